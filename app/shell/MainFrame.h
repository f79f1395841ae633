#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

#include "shell/CommandBarsState.h"
#include "shell/MenuTable.h"
#include "shell/View.h"

class CAssistWinThreadReport;
class CChildFrame;
class CTesmoraDoc;
class CTesmoraView;
class CXTPExplorerPane;
class QAction;
class QDialog;
class QDockWidget;
class QMenu;
class QMenuBar;
class QSettings;
class QToolBar;

// The program's one top-level window: menu bar, the hidden standard toolbar,
// the two docking panes of the task panel, and the child frame in its client
// area whose views it creates and switches.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds the window: command bars, docking panes, task panel and report
    // thread. False when the command bars cannot be made; the frame is then
    // unusable and is deleted by the caller.
    bool LoadFrame();

    // Creates a view of viewClass in the child frame, hidden behind the
    // current one; null (and nothing left behind) when it cannot be made.
    CView* CreateFrameView(const ViewClass& viewClass);
    // Shows view as the child frame's active view. hidePanes hides both
    // docking panes, otherwise both are shown. Null, or the view already
    // shown, changes nothing.
    void ActivateFrameView(CView* view, bool hidePanes);

    // Fills both task panels from the kernel's components.
    void RebuildTaskPanel();

    // The report progress window.
    void StartReportThread();
    void ShowReportProgress();
    void SetReportProgressText(QString caption, QString message);

    // The child frame; the document template places it in the client area.
    CChildFrame* MDIGetActive() const;
    void SetChildFrame(CChildFrame* frame);
    CTesmoraDoc* GetActiveDocument() const;

    CView* GetCurrentView() const;
    void SetCurrentView(CView* view);
    CTesmoraView* GetMainView() const;
    void SetMainView(CTesmoraView* view);
    CView* GetStartView() const;
    void SetStartView(CView* view);

    // The modeless sun view dialog, owned by the frame once set.
    QDialog* GetDialogModelDynamicWatch() const;
    void SetDialogModelDynamicWatch(QDialog* dialog);

    QMenuBar* GetMenuBar() const { return m_pMenuBar; }
    QToolBar* GetStandardToolBar() const { return m_pStandardBar; }
    QDockWidget* GetDockingPane(int id) const;
    CXTPExplorerPane* GetViewsPane() const { return m_pPaneViews; }
    CXTPExplorerPane* GetComponentsPane() const { return m_pPaneComponents; }
    std::vector<QIcon>& GetImageList() { return m_ImageList; }
    CAssistWinThreadReport* GetReportThread() const { return m_pReportThread; }

    // Commands. A command is enabled while it has a handler (and its enable
    // check, if any, says so); commands without handler stay disabled.
    QAction* GetCommand(int id) const;
    void SetCommandHandler(int id, std::function<void()> handler,
                           std::function<bool()> enabled = {});
    // Runs the command's handler; false when it has none or is disabled.
    bool ExecuteCommand(int id);
    // Refreshes enabled and checked states of every command.
    void UpdateCommandUI();

    // Customisation of the command bars.
    const CCommandBarsState& GetCommandBarsState() const { return m_commandBars; }
    void ApplyCommandBarsState(const CCommandBarsState& state);
    void OnCustomize();

    // Profile names of the saved states.
    static QString CommandBarsSection();
    static QString DockingLayoutSection();

    // The context menu of the command bars, ending with "&Customize...".
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Command
    {
        QAction* action = nullptr;
        std::function<void()> handler;
        std::function<bool()> enabled;
    };

    void _CreateCommands();
    void _ShowMenu(const std::vector<MenuEntry>& menu);
    void _FillMenu(QMenu* menu, const std::vector<MenuEntry>& entries);
    void _RebuildToolbar();
    void _ApplyShortcuts();
    void _SaveCommandBars(QSettings& profile);
    void _LoadCommandBars(QSettings& profile);
    // A pane is about to be shown: attach its task panel window.
    void _OnDockingPaneShow(QDockWidget* pane);
    void _ShowPanes(bool show);

    CXTPExplorerPane* m_pPaneViews = nullptr;
    CXTPExplorerPane* m_pPaneComponents = nullptr;
    QDockWidget* m_pDockViews = nullptr;
    QDockWidget* m_pDockComponents = nullptr;
    std::vector<QIcon> m_ImageList;

    QPointer<CView> m_pCurrentView;
    QPointer<CTesmoraView> m_pMainView;
    QPointer<CView> m_pStartView;
    QPointer<QDialog> m_pDlgModelDynamicWatch;
    QMenuBar* m_pMenuBar = nullptr;
    QToolBar* m_pStandardBar = nullptr;
    CAssistWinThreadReport* m_pReportThread = nullptr;

    QPointer<CChildFrame> m_pChildFrame;
    QObject* m_pToolTipFilter = nullptr; // on the toolbar's buttons
    std::map<int, Command> m_commands;
    CCommandBarsState m_commandBars;
};

// The application's main window, or null while there is none.
CMainFrame* GetMainFrame();
