#pragma once

#include "shell/View.h"

class CChildFrameHost;
class CTesmoraDoc;

// The program's one document template: a document, the child frame that
// shows it and the view class made inside that frame.
class CMultiDocTemplate
{
public:
    explicit CMultiDocTemplate(ViewClass viewClass);

    // Creates the document, its child frame in host and the first view.
    // Null when they cannot be made; nothing is left behind then.
    CTesmoraDoc* OpenDocumentFile(CChildFrameHost* host);

private:
    ViewClass m_viewClass;
};
