#include "shell/MainFrame.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "shell/AppResources.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/CustomizeSheet.h"
#include "shell/ShellPrompts.h"
#include "shell/Profile.h"
#include "shell/XTPExplorerPane.h"
#include "analysis/AssistWinThreadReport.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

CMainFrame* g_pMainFrame = nullptr;

// Counts every view the frames have created in this process.
int g_nViewCounter = 0;

// Eats the tool tips of the toolbar buttons while screen tips are off.
class ToolTipFilter : public QObject
{
public:
    using QObject::QObject;
    bool enabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!enabled && event->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

CMainFrame* GetMainFrame()
{
    return g_pMainFrame;
}

QString CMainFrame::CommandBarsSection()
{
    return u"CommandBars"_s;
}

QString CMainFrame::DockingLayoutSection()
{
    return u"NormalLayout"_s;
}

CMainFrame::CMainFrame()
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (!g_pMainFrame)
        g_pMainFrame = this;
}

CMainFrame::~CMainFrame()
{
    delete m_pDlgModelDynamicWatch.data();
    // The views go before the frame they refer to.
    delete m_pChildFrame.data();
    GetSolarApplication()->GetAdoCity()->CloseAdoImplement();
    delete m_pReportThread;
    if (g_pMainFrame == this)
        g_pMainFrame = nullptr;
}

bool CMainFrame::LoadFrame()
{
    setObjectName(u"XTPMainFrame"_s);
    setWindowTitle(u"Tesmora"_s);
    setWindowIcon(ApplicationIcon());
    resize(1000, 700);

    _CreateCommands();
    _RegisterMenuCommands();

    m_pMenuBar = new QMenuBar(this);
    m_pMenuBar->setObjectName(u"Menu Bar"_s);
    setMenuBar(m_pMenuBar);
    _ShowMenu(FrameMenu());

    m_pStandardBar = new QToolBar(u"Standard"_s, this);
    m_pStandardBar->setObjectName(u"Standard"_s);
    addToolBar(Qt::TopToolBarArea, m_pStandardBar);
    m_pStandardBar->hide();
    connect(m_pStandardBar, &QToolBar::visibilityChanged, this, [this] { UpdateCommandUI(); });

    for (int id : HiddenCommands()) {
        if (QAction* action = GetCommand(id))
            action->setVisible(false);
    }

    // The saved command bars are read before the docking panes exist, so
    // the panes keep their default places.
    m_commandBars = CCommandBarsState::Defaults();
    {
        std::unique_ptr<QSettings> profile = OpenProfile();
        _LoadCommandBars(*profile);
    }

    m_pDockViews = new QDockWidget(u"视图"_s, this);
    m_pDockViews->setObjectName(u"Pane%1"_s.arg(PaneId::Views));
    m_pDockComponents = new QDockWidget(u"构件组成"_s, this);
    m_pDockComponents->setObjectName(u"Pane%1"_s.arg(PaneId::Components));
    addDockWidget(Qt::LeftDockWidgetArea, m_pDockViews);
    splitDockWidget(m_pDockViews, m_pDockComponents, Qt::Vertical);
    resizeDocks({m_pDockViews, m_pDockComponents}, {40, 150}, Qt::Vertical);
    resizeDocks({m_pDockViews}, {200}, Qt::Horizontal);
    for (QDockWidget* pane : {m_pDockViews, m_pDockComponents}) {
        connect(pane, &QDockWidget::visibilityChanged, this, [this, pane](bool visible) {
            if (visible)
                _OnDockingPaneShow(pane);
            if (visible && !m_bPanesSized && m_pDockViews->isVisible() && m_pDockComponents->isVisible()) {
                // The views pane gets the height of its two items, the
                // components pane the rest.
                m_bPanesSized = true;
                const int views = m_pPaneViews->GetTaskPanel()->ContentHeight() + 6
                                  + m_pDockViews->height() - m_pDockViews->widget()->height();
                resizeDocks({m_pDockViews, m_pDockComponents},
                            {views, std::max(150, height() - views)}, Qt::Vertical);
            }
        });
    }

    m_pPaneViews = new CXTPExplorerPane;
    m_pPaneComponents = new CXTPExplorerPane;
    m_pPaneViews->Create(this);
    m_pPaneComponents->Create(this);
    for (CXTPExplorerPane* pane : {m_pPaneViews, m_pPaneComponents})
        connect(pane->GetTaskPanel(), &CTaskPanel::ItemNotify, this, &CMainFrame::OnTaskPanelNotify);

    m_ImageList.clear();
    RebuildTaskPanel();
    StartReportThread();
    WatchSimulationRuns();
    UpdateCommandUI();
    return true;
}

void CMainFrame::_CreateCommands()
{
    for (const auto* table : {&CommandTable(), &FrameOnlyCommands()}) {
        for (const CommandInfo& info : *table) {
            auto* action = new QAction(info.text, this);
            action->setData(info.id);
            action->setIcon(CommandIcon(info.icon));
            action->setEnabled(false);
            // Shortcuts work wherever the command is shown, toolbar hidden or not.
            addAction(action);
            connect(action, &QAction::triggered, this, [this, id = info.id] { ExecuteCommand(id); });
            m_commands[info.id].action = action;
        }
    }

    GetCommand(CommandId::ViewToolbar)->setCheckable(true);
    SetCommandHandler(CommandId::ViewToolbar, [this] {
        m_pStandardBar->setVisible(!m_pStandardBar->isVisible());
    });
    SetCommandHandler(CommandId::Customize, [this] { OnCustomize(); });
    SetCommandHandler(CommandId::AppExit, [this] { close(); });
}

QAction* CMainFrame::GetCommand(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second.action;
}

void CMainFrame::SetCommandHandler(int id, std::function<void()> handler,
                                   std::function<bool()> enabled)
{
    const auto it = m_commands.find(id);
    if (it == m_commands.end())
        return;
    it->second.handler = std::move(handler);
    it->second.enabled = std::move(enabled);
    UpdateCommandUI();
}

bool CMainFrame::ExecuteCommand(int id)
{
    const auto it = m_commands.find(id);
    if (it == m_commands.end() || !it->second.handler)
        return false;
    if (it->second.enabled && !it->second.enabled())
        return false;
    // The handler may replace itself; run a copy.
    const std::function<void()> handler = it->second.handler;
    handler();
    UpdateCommandUI();
    return true;
}

void CMainFrame::UpdateCommandUI()
{
    for (auto& [id, command] : m_commands) {
        const CommandInfo* info = FindCommandInfo(id);
        const bool enabled = command.handler && (!command.enabled || command.enabled())
                             && (!info || IsScreenBuilt(info->screen));
        command.action->setEnabled(enabled);
    }
    if (m_pStandardBar)
        GetCommand(CommandId::ViewToolbar)->setChecked(m_pStandardBar->isVisible());
}

void CMainFrame::_ShowMenu(const std::vector<MenuEntry>& menu)
{
    for (QMenu* old : m_pMenuBar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    m_pMenuBar->clear();
    for (const MenuEntry& entry : menu) {
        if (entry.kind != MenuEntry::Popup)
            continue;
        QMenu* popup = m_pMenuBar->addMenu(entry.text);
        _FillMenu(popup, entry.children);
    }
    _ApplyShortcuts();
}

void CMainFrame::_FillMenu(QMenu* menu, const std::vector<MenuEntry>& entries)
{
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Popup:
            _FillMenu(menu->addMenu(entry.text), entry.children);
            break;
        case MenuEntry::Command:
            if (QAction* action = GetCommand(entry.id)) {
                // One command may be named differently in the two menus.
                action->setText(entry.text);
                menu->addAction(action);
            }
            break;
        }
    }
}

void CMainFrame::SetChildFrame(CChildFrame* frame)
{
    if (m_pChildFrame == frame)
        return;
    if (m_pChildFrame) {
        CChildFrame* old = m_pChildFrame;
        m_pChildFrame = nullptr;
        takeCentralWidget();
        delete old;
    }
    m_pChildFrame = frame;
    if (frame) {
        setCentralWidget(frame);
        _ShowMenu(DocumentMenu());
    } else {
        m_pCurrentView = nullptr;
        _ShowMenu(FrameMenu());
    }
    UpdateCommandUI();
}

CChildFrame* CMainFrame::MDIGetActive() const
{
    return m_pChildFrame;
}

CView* CMainFrame::GetCurrentView() const
{
    return m_pCurrentView;
}

void CMainFrame::SetCurrentView(CView* view)
{
    m_pCurrentView = view;
}

CTesmoraView* CMainFrame::GetMainView() const
{
    return m_pMainView;
}

void CMainFrame::SetMainView(CTesmoraView* view)
{
    m_pMainView = view;
}

CView* CMainFrame::GetStartView() const
{
    return m_pStartView;
}

void CMainFrame::SetStartView(CView* view)
{
    m_pStartView = view;
}

QDialog* CMainFrame::GetDialogModelDynamicWatch() const
{
    return m_pDlgModelDynamicWatch;
}

void CMainFrame::SelectMainViewTab(int tab)
{
    if (CTesmoraView* view = GetMainView())
        view->SelectTab(tab);
}

CSolarViewSystem* CMainFrame::GetSystemView() const
{
    CTesmoraView* view = GetMainView();
    return view ? view->GetSystemView() : nullptr;
}

CView* CMainFrame::GetBuildingView() const
{
    CTesmoraView* view = GetMainView();
    return view ? view->GetBuildingView() : nullptr;
}

CTesmoraDoc* CMainFrame::GetActiveDocument() const
{
    return m_pChildFrame ? m_pChildFrame->GetActiveDocument() : nullptr;
}

CView* CMainFrame::CreateFrameView(const ViewClass& viewClass)
{
    CChildFrame* child = MDIGetActive();
    if (!child)
        return nullptr;
    CView* view = viewClass.CreateObject();
    if (!view)
        return nullptr;

    view->SetDocument(child->GetActiveDocument());
    ++g_nViewCounter;
    view->SetDlgCtrlID(PaneId::PaneFirst + g_nViewCounter);
    child->AddView(view);
    if (!view->OnCreate()) {
        delete view;
        return nullptr;
    }

    // Only the visible view carries the first pane id.
    view->SetDlgCtrlID(0);
    view->OnInitialUpdate();
    child->RecalcLayout();
    view->update();
    return view;
}

void CMainFrame::ActivateFrameView(CView* view, bool hidePanes)
{
    CChildFrame* child = MDIGetActive();
    if (!view || view == m_pCurrentView || !child || child->indexOf(view) < 0)
        return;

    if (m_pCurrentView)
        m_pCurrentView->SetDlgCtrlID(0);
    view->SetDlgCtrlID(PaneId::PaneFirst);
    child->SetActiveView(view, true);
    m_pCurrentView = view;
    child->RecalcLayout();
    _ShowPanes(!hidePanes);
    UpdateCommandUI();
}

QDockWidget* CMainFrame::GetDockingPane(int id) const
{
    switch (id) {
    case PaneId::Views:
        return m_pDockViews;
    case PaneId::Components:
        return m_pDockComponents;
    default:
        return nullptr;
    }
}

void CMainFrame::_ShowPanes(bool show)
{
    for (QDockWidget* pane : {m_pDockViews, m_pDockComponents}) {
        if (!pane)
            continue;
        if (show)
            _OnDockingPaneShow(pane);
        pane->setVisible(show);
    }
}

void CMainFrame::_OnDockingPaneShow(QDockWidget* pane)
{
    if (pane->widget())
        return;
    if (pane == m_pDockViews && m_pPaneViews)
        pane->setWidget(m_pPaneViews);
    else if (pane == m_pDockComponents && m_pPaneComponents)
        pane->setWidget(m_pPaneComponents);
}

void CMainFrame::SetDialogModelDynamicWatch(QDialog* dialog)
{
    if (m_pDlgModelDynamicWatch == dialog)
        return;
    delete m_pDlgModelDynamicWatch.data();
    m_pDlgModelDynamicWatch = dialog;
}

void CMainFrame::ApplyCommandBarsState(const CCommandBarsState& state)
{
    const QByteArray layout = m_commandBars.layout;
    m_commandBars = state;
    m_commandBars.layout = layout;
    _RebuildToolbar();
    _ApplyShortcuts();
}

void CMainFrame::_RebuildToolbar()
{
    if (!m_pStandardBar)
        return;
    for (QAction* action : m_pStandardBar->actions()) {
        // Popup buttons are made for the toolbar; commands belong to the frame.
        if (action->data().isNull() && action->menu())
            action->deleteLater();
    }
    m_pStandardBar->clear();

    for (const CCommandBarsState::ToolbarItem& item : m_commandBars.Toolbar()) {
        switch (item.kind) {
        case CCommandBarsState::ToolbarItem::Separator:
            m_pStandardBar->addSeparator();
            break;
        case CCommandBarsState::ToolbarItem::Command:
            if (QAction* action = GetCommand(item.id))
                m_pStandardBar->addAction(action);
            break;
        case CCommandBarsState::ToolbarItem::Menu:
            for (const MenuEntry& entry : DocumentMenu()) {
                if (entry.kind != MenuEntry::Popup || entry.text != item.menu)
                    continue;
                auto* popup = new QMenu(entry.text, this);
                _FillMenu(popup, entry.children);
                auto* action = new QAction(entry.text, m_pStandardBar);
                action->setMenu(popup);
                connect(action, &QObject::destroyed, popup, &QObject::deleteLater);
                m_pStandardBar->addAction(action);
                if (auto* button = qobject_cast<QToolButton*>(m_pStandardBar->widgetForAction(action)))
                    button->setPopupMode(QToolButton::InstantPopup);
                break;
            }
            break;
        }
    }

    const int size = m_commandBars.largeIcons ? 32 : 16;
    m_pStandardBar->setIconSize(QSize(size, size));

    if (!m_pToolTipFilter)
        m_pToolTipFilter = new ToolTipFilter(m_pStandardBar);
    auto* filter = static_cast<ToolTipFilter*>(m_pToolTipFilter);
    filter->enabled = m_commandBars.showScreenTips;
    for (QToolButton* button : m_pStandardBar->findChildren<QToolButton*>()) {
        button->removeEventFilter(filter);
        button->installEventFilter(filter);
    }
}

void CMainFrame::_ApplyShortcuts()
{
    for (auto& [id, command] : m_commands) {
        const QList<QKeySequence> keys = m_commandBars.Keys(id);
        command.action->setShortcuts(keys);
        QString tip;
        if (const CommandInfo* info = FindCommandInfo(id))
            tip = info->tip;
        if (tip.isEmpty())
            tip = StripMnemonic(command.action->text());
        if (m_commandBars.showShortcutsInTips && !keys.isEmpty())
            tip += u" (%1)"_s.arg(keys.front().toString(QKeySequence::NativeText));
        command.action->setToolTip(tip);
    }
}

void CMainFrame::_LoadCommandBars(QSettings& profile)
{
    CCommandBarsState stored = m_commandBars;
    if (stored.Load(profile, CommandBarsSection())) {
        m_commandBars = stored;
        if (!m_commandBars.layout.isEmpty())
            restoreState(m_commandBars.layout);
    }
    _RebuildToolbar();
    _ApplyShortcuts();
}

void CMainFrame::_SaveCommandBars(QSettings& profile)
{
    m_commandBars.layout = saveState();
    m_commandBars.Save(profile, CommandBarsSection());
}

void CMainFrame::OnCustomize()
{
    CCustomizeSheet sheet(m_commandBars, this);
    if (DoModal(sheet) == QDialog::Accepted)
        ApplyCommandBarsState(sheet.GetState());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // No unsaved work goes without a question; a cancelled or failed save
    // keeps the window open.
    if (GetActiveDocument() && !SaveModifiedProject()) {
        event->ignore();
        return;
    }
    {
        std::unique_ptr<QSettings> profile = OpenProfile();
        _SaveCommandBars(*profile);
        profile->setValue(DockingLayoutSection() + u"/State"_s, saveState());
        profile->sync();
    }
    event->accept();
}

QMenu* CMainFrame::createPopupMenu()
{
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(GetCommand(CommandId::Customize));
    return menu;
}
