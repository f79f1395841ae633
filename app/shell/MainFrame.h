#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

#include "shell/ChildFrame.h"
#include "shell/CommandBarsState.h"
#include "shell/MenuTable.h"
#include "shell/View.h"

class CAssistWinThreadReport;
class CChildFrame;
class CSolarConstruct;
class CSolarConstructAssistHeat;
class CSolarConstructWaterPipe;
class CSolarConstructWaterPump;
class CSolarConstructWaterTank;
class CSolarSchemeContext;
class CSolarViewSystem;
class CTaskPanelGroup;
class CTaskPanelItem;
class CTesmoraDoc;
class CTesmoraView;
class CXTPExplorerPane;
struct CSolarParamWeather;
class QAction;
class QDialog;
class QDockWidget;
class QMenu;
class QMenuBar;
class QSettings;
class QToolBar;

// One call of a frame function that opens a screen of another part of the
// program, as the frame records it.
struct FrameScreenRequest
{
    QString screen;                       // the screen's class (or function) name
    int argument = -1;                    // climate mode, chooser list, view type
    CSolarConstruct* construct = nullptr; // the component it is opened for
};

// The program's one top-level window: menu bar, the hidden standard toolbar,
// the two docking panes of the task panel, and the child frame in its client
// area whose views it creates and switches.
//
// How another screen finds its place without touching the frame's insides:
// - A dialog opened by a menu command, the task panel or the schematic has
//   one frame function named after its class in MainFrameDialogs.cpp
//   (OpenDialogWaterPipeSetting, ...). Until its screen exists the function
//   only records the request; its part fills the body and takes the class
//   off the list of screens not built there. The commands of a screen not
//   built stay greyed in the menus; ExecuteCommand still routes them.
// - A view of the child frame is made with CreateFrameView and shown with
//   ActivateFrameView; the main view's tabs are reached through
//   GetMainView() (the building view's class is named once in
//   TesmoraView.cpp).
// - A command of its own is registered with SetCommandHandler.
class CMainFrame : public QMainWindow, public CChildFrameHost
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

    // Fills both task panels from the kernel's components and forgets the
    // schematic's selected figure (its component may be gone).
    void RebuildTaskPanel();
    // Gives every component item the name of the component at its place,
    // after a dialog may have renamed one; the items themselves stay.
    void RefreshTaskPanelCaptions();
    // The task panel item of an id (100 and 101 switch the main view's tab
    // and give null); null for an id no item has.
    CTaskPanelItem* TaskItemFromId(int id);
    // The component groups: collectors, tanks, pumps, pipes, others.
    CTaskPanelGroup* GetTaskGroup(int index) const;
    // Click and double-click of a task panel item, by its id.
    void SelectTaskItemInSchematic(int id);
    void OpenTaskItemDialog(int id);
    // The task panel's notification: code 1 clicked, code 8 double-clicked.
    void OnTaskPanelNotify(int code, CTaskPanelItem* item);
    // Selects, in the component groups, the first item named as construct
    // (the schematic's click).
    void SelectTaskItemsOf(const CSolarConstruct* construct);

    // The first component of the kernel's list with that name, or null.
    static CSolarConstruct* FindConstructByName(const QString& name);

    // Project files. OpenProject asks about unsaved work, then for a file,
    // and loads it; false when nothing was loaded. OpenProjectFile loads a
    // file without asking (the command line). SaveProject asks for a path
    // and saves; false when cancelled or failed.
    bool OpenProject();
    bool OpenProjectFile(const QString& path);
    bool SaveProject();
    // "读取工程" as the menu runs it: OpenProject, then the results are out
    // of date when a project was loaded.
    void OnOpenProject();
    // Whether the project would save differently from when it was last
    // opened, saved or started.
    bool IsProjectModified() const;
    // The project as it is now counts as saved.
    void MarkProjectUnmodified();
    // A simulation run marks the pumps and valves it calculates in what the
    // project saves; a run is no edit, so a project unmodified when its run
    // starts stays unmodified when it ends.
    void WatchSimulationRuns();
    // Asks "当前工程已修改，是否保存？" when the project is modified; false
    // when the caller must stop (cancelled, or the save failed).
    bool SaveModifiedProject();

    // The file name suffix of project files and the proposed name.
    static QString ProjectSuffix();
    static QString ProposedProjectName();
    // path with ".tmprj" appended unless it ends so (in any case).
    static QString WithProjectSuffix(const QString& path);

    // The main view's tabs: 0 the schematic, 1 the building view.
    void SelectMainViewTab(int tab);
    CSolarViewSystem* GetSystemView() const;
    CView* GetBuildingView() const;

    // The report progress window.
    void StartReportThread();
    void ShowReportProgress();
    void SetReportProgressText(QString caption, QString message);
    // Hides the report progress window again when the caller's work is done.
    void HideReportProgress();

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

    // Commands. A command is enabled while it has a handler, its enable
    // check (if any) says so and the screen it opens is built; commands
    // without handler stay disabled.
    QAction* GetCommand(int id) const;
    void SetCommandHandler(int id, std::function<void()> handler,
                           std::function<bool()> enabled = {});
    // Runs the command's handler as the menu would, also when its screen is
    // not built yet; false when it has no handler or its enable check says
    // no.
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

    // Frame functions: one per screen of another part (MainFrameDialogs.cpp).
    // The int results are QDialog results.
    void ShowWizardParamPage();
    void OpenDialogParamSetBase();
    // mode 0 tap water, 1 transparency, 2 ambient temperature.
    void OpenDialogTemperatureTapWater(int mode);
    void OpenDialogSetUsingWaterParam();
    void OpenDialogTimeSet();
    void OpenDialogEconomicAnalysisSetParam();
    void OpenDialogCollectorSetting();
    // listKind 0 pipes, 1 tanks, 2 pumps; the chosen name on Accepted.
    int OpenDialogSelConstructSetting(int listKind, QString& chosenName);
    void OpenDialogWaterPipeSetting(CSolarConstructWaterPipe* pipe);
    void OpenDialogWaterTankSetting(CSolarConstructWaterTank* tank);
    void OpenDialogWaterPumpSetting(CSolarConstructWaterPump* pump);
    void OpenDialogPipeLengthSetting(CSolarConstructWaterPipe* pipe);
    void OpenDialogAssistHeatPowerSetting(CSolarConstructAssistHeat* heater);
    void OpenDialogSystemControlSetting();
    void OpenDialogSystemControlSettingOther();
    // The chosen scheme on Accepted.
    int OpenDialogSystemChoice(CSolarSchemeContext& chosen);
    int OpenDialogModelReadXMLFile();
    int OpenDialogModelReadDxfFile();
    void ShowDialogModelDynamicWatch();
    void OpenDialogDynamicAnalyse();
    void OpenDialogCostAnalysis();
    void OpenDialogEconomicAnalysisResult();
    void OpenDialogAnalyseCollector(const CSolarParamWeather& weather);
    void OnReport();
    void OnReportPreview();
    // "系统控制" and the schematic's "控制参数": by the scheme's control type
    // 0 or 1; other types open nothing.
    void OpenSystemControlByType();

    // Sets the building view's camera direction and repaints it.
    void SetBuildingViewType(int viewType);
    // Writes the arrays' collector area into the collector components.
    void UpdateCollectorAreaFromArrays();

    // Whether the screen of that name is built (see MainFrameDialogs.cpp);
    // true for an empty name.
    static bool IsScreenBuilt(const QString& screen);
    // The frame functions called so far, in order.
    const std::vector<FrameScreenRequest>& GetScreenRequests() const { return m_screenRequests; }
    void ClearScreenRequests() { m_screenRequests.clear(); }

    // CChildFrameHost
    void SetChildFrameWindow(CChildFrame* frame) override { SetChildFrame(frame); }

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
    // Handlers of the document menu's commands (MainFrameCommands.cpp).
    void _RegisterMenuCommands();
    void _OnWaterPipeOrPump(int listKind);
    void _OnWaterTank();
    void _OnSystemChoice();
    void _OnModelReadXmlFile();
    void _OnModelReadDxfFile();
    void _OnBuildingDirection(int viewType);
    void _OnWebPage();
    void _NoteScreen(const FrameScreenRequest& request);
    // Redraws the schematic, whose labels show what a dialog may have changed.
    void _RedrawSystemView();
    // The task panel group of a component kind, the group's first item id
    // and the kind's icon; no group for a kind the panel does not list.
    struct TaskSlot
    {
        CTaskPanelGroup* group = nullptr;
        int firstId = 0;
        int image = 0;
    };
    TaskSlot _TaskSlotOf(int kind) const;
    // The project serialised as a save would write it.
    static QByteArray _ProjectSnapshot();
    // Loads a checked file; false leaves everything as it was.
    bool _LoadProjectFile(const QString& path);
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

    // The five component groups of the task panel.
    CTaskPanelGroup* m_pGroupCollect = nullptr;
    CTaskPanelGroup* m_pGroupWaterTank = nullptr;
    CTaskPanelGroup* m_pGroupWaterPump = nullptr;
    CTaskPanelGroup* m_pGroupWaterPipe = nullptr;
    CTaskPanelGroup* m_pGroupOther = nullptr;

    std::vector<FrameScreenRequest> m_screenRequests;
    QByteArray m_savedSnapshot; // the project as last opened, saved or started
    bool m_bRunOnUnmodified = false; // the run under way started on an unmodified project
    bool m_bPanesSized = false;
};

// The application's main window, or null while there is none.
CMainFrame* GetMainFrame();
