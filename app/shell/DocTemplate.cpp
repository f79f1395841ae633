#include "shell/DocTemplate.h"

#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraDoc.h"

CMultiDocTemplate::CMultiDocTemplate(ViewClass viewClass)
    : m_viewClass(std::move(viewClass))
{
}

CTesmoraDoc* CMultiDocTemplate::OpenDocumentFile(CMainFrame* mainFrame, const QString& path)
{
    if (!mainFrame || !m_viewClass.create)
        return nullptr;

    auto* document = new CTesmoraDoc;
    auto* frame = new CChildFrame(document);
    mainFrame->SetChildFrame(frame);

    // The first view of a frame carries the first pane id.
    CView* view = m_viewClass.create();
    if (!view) {
        mainFrame->SetChildFrame(nullptr);
        return nullptr;
    }
    view->SetDocument(document);
    view->SetDlgCtrlID(PaneId::PaneFirst);
    frame->AddView(view);
    if (!view->OnCreate()) {
        mainFrame->SetChildFrame(nullptr);
        return nullptr;
    }

    const bool ready = path.isEmpty() ? document->OnNewDocument() : document->OnOpenDocument(path);
    if (!ready) {
        mainFrame->SetChildFrame(nullptr);
        return nullptr;
    }

    frame->SetActiveView(view);
    view->OnInitialUpdate();
    frame->RecalcLayout();
    return document;
}
