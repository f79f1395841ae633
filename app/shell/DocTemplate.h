#pragma once

#include <QString>

#include "shell/View.h"

class CChildFrame;
class CMainFrame;
class CTesmoraDoc;

// The program's one document template: a document, the child frame that
// shows it and the view class made inside that frame.
class CMultiDocTemplate
{
public:
    explicit CMultiDocTemplate(ViewClass viewClass);

    // Creates the document, its child frame in the main frame and the first
    // view. An empty path makes a new document. Null when the document cannot
    // be made or opened; nothing is left behind then.
    CTesmoraDoc* OpenDocumentFile(CMainFrame* mainFrame, const QString& path);

private:
    ViewClass m_viewClass;
};
