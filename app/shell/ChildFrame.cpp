#include "shell/ChildFrame.h"

#include "shell/CommandIds.h"
#include "shell/TesmoraDoc.h"
#include "shell/View.h"

CChildFrame::CChildFrame(CTesmoraDoc* document, QWidget* parent)
    : QStackedWidget(parent)
    , m_pDocument(document)
{
    if (m_pDocument)
        m_pDocument->setParent(this);
}

QSize CChildFrame::sizeHint() const
{
    QWidget* shown = currentWidget();
    return shown ? shown->sizeHint() : QStackedWidget::sizeHint();
}

QSize CChildFrame::minimumSizeHint() const
{
    QWidget* shown = currentWidget();
    return shown ? shown->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

void CChildFrame::AddView(CView* view)
{
    if (!view)
        return;
    // A new view does not take the place of the one shown.
    addWidget(view);
}

void CChildFrame::SetActiveView(CView* view, bool notify)
{
    CView* old = m_pActiveView;
    if (view == old)
        return;
    m_pActiveView = view;
    if (!notify)
        return;
    if (old)
        old->OnActivateView(false, view, old);
    if (view)
        view->OnActivateView(true, view, old);
}

void CChildFrame::RecalcLayout()
{
    for (CView* view : GetViews()) {
        if (view->GetDlgCtrlID() == PaneId::PaneFirst) {
            if (currentWidget() != view) {
                setCurrentWidget(view);
                updateGeometry();
            }
            return;
        }
    }
}

QList<CView*> CChildFrame::GetViews() const
{
    QList<CView*> views;
    for (int i = 0; i < count(); ++i) {
        if (auto* view = qobject_cast<CView*>(widget(i)))
            views.push_back(view);
    }
    return views;
}
