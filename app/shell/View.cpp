#include "shell/View.h"

CView::CView(QWidget* parent)
    : QWidget(parent)
{
}

void CView::OnActivateView(bool /*activate*/, CView* /*activateView*/, CView* /*deactiveView*/)
{
}

CView* ViewClass::CreateObject() const
{
    if (!create)
        return nullptr;
    try {
        return create();
    } catch (...) {
        return nullptr;
    }
}
