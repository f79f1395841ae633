#include "views/TesmoraView.h"

#include "shell/AppResources.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/SolarViewBuilding.h"
#include "views/SolarViewSystem.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTabControlId = 250;

// The tab images, in the order of their indexes.
QIcon TabImage(int image)
{
    switch (image) {
    case 0:
        return CommandIcon(u"graph"_s);
    case 1:
        return CommandIcon(u"build"_s);
    default:
        return QIcon();
    }
}

} // namespace

ViewClass CTesmoraView::BuildingViewClass()
{
    return RuntimeView<CSolarViewBuilding>();
}

CTesmoraView::CTesmoraView()
{
    setObjectName(u"TesmoraView"_s);
}

bool CTesmoraView::OnCreate()
{
    m_pTabControl = new QTabWidget(this);
    m_pTabControl->setObjectName(u"TabControl%1"_s.arg(kTabControlId));
    m_pTabControl->setTabPosition(QTabWidget::North);
    m_pTabControl->setDocumentMode(true);
    m_pTabControl->setIconSize(QSize(16, 16));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabControl);

    if (CMainFrame* frame = GetMainFrame())
        frame->SetMainView(this);

    m_pSystemView = qobject_cast<CSolarViewSystem*>(
        AddView(RuntimeView<CSolarViewSystem>(), u"太阳能系统原理图"_s, 0));
    m_pBuildingView = AddView(BuildingViewClass(), u"建筑示意图"_s, 1);
    connect(m_pTabControl, &QTabWidget::currentChanged, this, &CTesmoraView::_OnTabChanged);
    return true;
}

CView* CTesmoraView::AddView(const ViewClass& viewClass, const QString& caption, int image)
{
    if (!m_pTabControl)
        return nullptr;
    CView* view = viewClass.CreateObject();
    if (!view)
        return nullptr;
    view->SetDocument(GetDocument());
    view->SetDlgCtrlID(PaneId::PaneFirst + m_pTabControl->count());
    view->setParent(m_pTabControl);
    if (!view->OnCreate()) {
        delete view;
        return nullptr;
    }
    m_pTabControl->addTab(view, TabImage(image), caption);
    view->OnInitialUpdate();
    return view;
}

void CTesmoraView::SelectTab(int tab)
{
    if (m_pTabControl && tab >= 0 && tab < m_pTabControl->count())
        m_pTabControl->setCurrentIndex(tab);
}

void CTesmoraView::_OnTabChanged(int index)
{
    // Keyboard and commands follow the visible tab.
    auto* view = qobject_cast<CView*>(m_pTabControl->widget(index));
    if (!view)
        return;
    if (CMainFrame* frame = GetMainFrame()) {
        if (CChildFrame* child = frame->MDIGetActive())
            child->SetActiveView(view, true);
    }
    if (isVisible())
        view->setFocus(Qt::OtherFocusReason);
}
