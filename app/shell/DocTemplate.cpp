#include "shell/DocTemplate.h"

#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/TesmoraDoc.h"

CMultiDocTemplate::CMultiDocTemplate(ViewClass viewClass)
    : m_viewClass(std::move(viewClass))
{
}

CTesmoraDoc* CMultiDocTemplate::OpenDocumentFile(CChildFrameHost* host)
{
    if (!host || !m_viewClass.create)
        return nullptr;

    auto* document = new CTesmoraDoc;
    auto* frame = new CChildFrame(document);
    host->SetChildFrameWindow(frame);

    // The first view of a frame carries the first pane id.
    CView* view = m_viewClass.create();
    if (!view) {
        host->SetChildFrameWindow(nullptr);
        return nullptr;
    }
    view->SetDocument(document);
    view->SetDlgCtrlID(PaneId::PaneFirst);
    frame->AddView(view);
    if (!view->OnCreate() || !document->OnNewDocument()) {
        host->SetChildFrameWindow(nullptr);
        return nullptr;
    }

    frame->SetActiveView(view);
    view->OnInitialUpdate();
    frame->RecalcLayout();
    return document;
}
