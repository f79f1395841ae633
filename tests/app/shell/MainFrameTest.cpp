#include "support/AppTestHarness.h"

#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/CustomizeSheet.h"
#include "shell/MainFrame.h"
#include "shell/MenuTable.h"
#include "shell/TesmoraApp.h"
#include "shell/View.h"
#include "shell/XTPExplorerPane.h"
#include "views/TesmoraView.h"
#include "wizard/WizardNavigation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// A view that records what the frame tells it.
class ProbeView : public CView
{
public:
    int idAtCreate = -1;
    int idAtInitialUpdate = -1;
    int activations = 0;
    int deactivations = 0;
    bool failCreate = false;

    bool OnCreate() override
    {
        idAtCreate = GetDlgCtrlID();
        return !failCreate;
    }
    void OnInitialUpdate() override { idAtInitialUpdate = GetDlgCtrlID(); }
    void OnActivateView(bool activate, CView*, CView*) override
    {
        ++(activate ? activations : deactivations);
    }
};

ProbeView* g_lastProbe = nullptr;
bool g_nextProbeFails = false;

ViewClass ProbeClass()
{
    return ViewClass{[]() -> CView* {
        auto* view = new ProbeView;
        view->failCreate = g_nextProbeFails;
        g_lastProbe = view;
        return view;
    }};
}

// The texts of a menu's entries, "-" for separators, sub-menus as "title>".
QStringList Entries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions) {
        if (action->isSeparator())
            texts << u"-"_s;
        else if (action->menu())
            texts << action->text() + u">"_s;
        else
            texts << action->text();
    }
    return texts;
}

QMenu* Popup(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// The main frame: menus, toolbar, panes, view switching and saved states.
class MainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::ClearProfile();
        AppTest::UseProgramFolder();
        m_messages = std::make_unique<AppTest::MessageCapture>();
        m_app = std::make_unique<CTesmoraApp>(QStringList());
        QVERIFY(m_app->InitInstance());
        m_frame = m_app->GetMainWnd();
    }

    void cleanup()
    {
        m_app->ExitInstance();
        m_app.reset();
        const QStringList texts = m_messages->texts();
        m_messages.reset();
        QCOMPARE(texts, QStringList());
    }

    void documentMenuListsEveryCommand()
    {
        QMenuBar* bar = m_frame->GetMenuBar();
        QCOMPARE(bar->objectName(), u"Menu Bar"_s);
        QCOMPARE(Entries(Popup(bar, u"文件"_s)->actions()),
                 QStringList({u"读取工程"_s, u"保存工程"_s, u"向导设计"_s, u"工作目录"_s}));
        QCOMPARE(Entries(Popup(bar, u"视图"_s)->actions()),
                 QStringList({u"系统图"_s, u"建筑示意图>"_s}));
        QMenu* building = Popup(bar, u"视图"_s)->actions().at(1)->menu();
        QCOMPARE(Entries(building->actions()),
                 QStringList({u"东南"_s, u"西南"_s, u"东北"_s, u"西北"_s}));
        QCOMPARE(Entries(Popup(bar, u"参数"_s)->actions()),
                 QStringList({u"基本参数"_s, u"环境温度"_s, u"自来水温度"_s, u"大气透明度"_s, u"-"_s,
                              u"用水需求"_s, u"时间表设置"_s, u"经济分析参数"_s}));
        QCOMPARE(Entries(Popup(bar, u"系统设置"_s)->actions()),
                 QStringList({u"集热器"_s, u"水管"_s, u"水箱"_s, u"集热循环泵"_s, u"系统控制"_s,
                              u"选择系统"_s}));
        QCOMPARE(Entries(Popup(bar, u"模型"_s)->actions()),
                 QStringList({u"读取gbXML文件"_s, u"动态观察"_s}));
        QCOMPARE(Entries(Popup(bar, u"计算"_s)->actions()),
                 QStringList({u"动态分析"_s, u"成本分析"_s, u"报告书"_s, u"Rendova"_s,
                              u"经济分析结果"_s}));
        QCOMPARE(Entries(Popup(bar, u"工具"_s)->actions()), QStringList({u"集热器布置位置分析"_s}));
        QCOMPARE(Entries(Popup(bar, u"帮助"_s)->actions()),
                 QStringList({u"关于"_s, u"计算公式"_s, u"联系我们"_s}));
        QCOMPARE(m_frame->GetCommand(CommandId::ModelReadGbXml)->data().toInt(), 32813);
    }

    // Commands nobody handles are disabled and do nothing when run; those
    // whose screen is not built are greyed but still routed by id.
    void commandsWithoutHandlerAreDisabled()
    {
        m_frame->UpdateCommandUI();
        QVERIFY(m_frame->GetCommand(CommandId::AppAbout)->isEnabled());
        QVERIFY(m_frame->GetCommand(CommandId::OpenProject)->isEnabled());
        for (int id : {CommandId::FileSave, CommandId::ViewStatusBar}) {
            QVERIFY2(!m_frame->GetCommand(id)->isEnabled(), qPrintable(QString::number(id)));
            QVERIFY(!m_frame->ExecuteCommand(id));
            m_frame->GetCommand(id)->trigger();
        }
        // The one document exists, so "new" makes no second one.
        QVERIFY(!m_frame->GetCommand(CommandId::FileNew)->isEnabled());
        QVERIFY(!m_frame->ExecuteCommand(CommandId::FileNew));

        // A command whose screen is not built yet: greyed, but routed.
        const CommandInfo* pending = nullptr;
        for (const CommandInfo& info : CommandTable()) {
            if (!info.screen.isEmpty() && !CMainFrame::IsScreenBuilt(info.screen)
                && m_frame->GetCommand(info.id)) {
                pending = &info;
                break;
            }
        }
        if (pending) {
            QVERIFY(!m_frame->GetCommand(pending->id)->isEnabled());
            m_frame->GetCommand(pending->id)->trigger();
            QVERIFY(m_frame->GetScreenRequests().empty());
            QVERIFY(m_frame->ExecuteCommand(pending->id));
            QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
            QCOMPARE(m_frame->GetScreenRequests().front().screen, pending->screen);
        }

        bool ran = false;
        m_frame->SetCommandHandler(CommandId::FileSave, [&] { ran = true; });
        QVERIFY(m_frame->GetCommand(CommandId::FileSave)->isEnabled());
        m_frame->GetCommand(CommandId::FileSave)->trigger();
        QVERIFY(ran);
    }

    void toolbarIsHiddenWithoutPrint()
    {
        QToolBar* bar = m_frame->GetStandardToolBar();
        QCOMPARE(bar->objectName(), u"Standard"_s);
        QCOMPARE(bar->windowTitle(), u"Standard"_s);
        QVERIFY(!bar->isVisible());
        QList<int> ids;
        for (QAction* action : bar->actions())
            ids << (action->isSeparator() ? 0 : action->data().toInt());
        QCOMPARE(ids, QList<int>({CommandId::FileNew, CommandId::FileOpen, CommandId::FileSave, 0,
                                  CommandId::EditCut, CommandId::EditCopy, CommandId::EditPaste, 0,
                                  CommandId::FilePrint, CommandId::AppAbout}));
        QVERIFY(!m_frame->GetCommand(CommandId::FilePrint)->isVisible());
        for (int id : HiddenCommands()) {
            QAction* action = m_frame->GetCommand(id);
            QVERIFY(!action || !action->isVisible());
        }
        QVERIFY(!m_frame->GetCommand(CommandId::AppAbout)->icon().isNull());

        QVERIFY(m_frame->ExecuteCommand(CommandId::ViewToolbar));
        QVERIFY(bar->isVisible());
        QVERIFY(m_frame->GetCommand(CommandId::ViewToolbar)->isChecked());
    }

    void panesAreDockedLeftOneBelowTheOther()
    {
        QDockWidget* views = m_frame->GetDockingPane(PaneId::Views);
        QDockWidget* components = m_frame->GetDockingPane(PaneId::Components);
        QVERIFY(views && components);
        QCOMPARE(views->windowTitle(), u"视图"_s);
        QCOMPARE(components->windowTitle(), u"构件组成"_s);
        QCOMPARE(m_frame->dockWidgetArea(views), Qt::LeftDockWidgetArea);
        QCOMPARE(m_frame->dockWidgetArea(components), Qt::LeftDockWidgetArea);
        QVERIFY(!m_frame->GetDockingPane(4004));

        // Shown with the main view; each pane then holds its task panel.
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        QVERIFY(views->isVisible() && components->isVisible());
        QCOMPARE(views->widget(), m_frame->GetViewsPane());
        QCOMPARE(components->widget(), m_frame->GetComponentsPane());
        QVERIFY(views->geometry().bottom() < components->geometry().top());
    }

    // A smaller window takes its width from the main view, not from the
    // task panes: the wizard pages hidden behind the main view do not make
    // it wider.
    void smallerWindowKeepsThePanesWidth()
    {
        for (WizardPage page : {WizardPage::ParamSetBase, WizardPage::Select, WizardPage::WaterUsingState,
                                WizardPage::HeatCollectorPara, WizardPage::WaterTankJiRe, WizardPage::Pipe,
                                WizardPage::Pump, WizardPage::AnalyseResult})
            QVERIFY(ShowWizardPage(page, false));
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QDockWidget* views = m_frame->GetDockingPane(PaneId::Views);
        QDockWidget* components = m_frame->GetDockingPane(PaneId::Components);
        QTRY_VERIFY(views->width() >= 150);
        const int wide = views->width();
        m_frame->resize(800, 600);
        QTRY_COMPARE(m_frame->width(), 800);
        QTest::qWait(20);
        QCOMPARE(views->width(), wide);
        QCOMPARE(components->width(), wide);
    }

    void createdViewsGetFreshIdsThenZero()
    {
        CView* first = m_frame->CreateFrameView(ProbeClass());
        QVERIFY(first);
        const int firstId = g_lastProbe->idAtCreate;
        CView* second = m_frame->CreateFrameView(ProbeClass());
        QVERIFY(second);
        QVERIFY(firstId > PaneId::PaneFirst);
        QCOMPARE(g_lastProbe->idAtCreate, firstId + 1);
        QCOMPARE(g_lastProbe->idAtInitialUpdate, 0);
        QCOMPARE(first->GetDlgCtrlID(), 0);
        QCOMPARE(second->GetDlgCtrlID(), 0);
        QCOMPARE(second->GetDocument(), m_frame->GetActiveDocument());
        // Creating does not change what is shown.
        QCOMPARE(m_frame->MDIGetActive()->currentWidget(), m_frame->GetStartView());
    }

    void failedViewLeavesNothingBehind()
    {
        const int before = m_frame->MDIGetActive()->count();
        g_nextProbeFails = true;
        CView* view = m_frame->CreateFrameView(ProbeClass());
        g_nextProbeFails = false;
        QVERIFY(!view);
        QCOMPARE(m_frame->MDIGetActive()->count(), before);
        QVERIFY(!m_frame->CreateFrameView(ViewClass{[]() -> CView* { return nullptr; }}));
        QVERIFY(!m_frame->CreateFrameView(ViewClass{}));

        // A null view changes nothing.
        CView* current = m_frame->GetCurrentView();
        m_frame->ActivateFrameView(nullptr, false);
        QCOMPARE(m_frame->GetCurrentView(), current);
        QVERIFY(!m_frame->GetDockingPane(PaneId::Views)->isVisible());
    }

    void activatingShowsExactlyOneView()
    {
        auto* page = static_cast<ProbeView*>(m_frame->CreateFrameView(ProbeClass()));
        CChildFrame* child = m_frame->MDIGetActive();

        const auto check = [&](CView* shown) {
            QCOMPARE(m_frame->GetCurrentView(), shown);
            QCOMPARE(child->GetActiveView(), shown);
            QCOMPARE(child->currentWidget(), shown);
            int visible = 0;
            for (CView* view : child->GetViews()) {
                visible += view->isVisible() ? 1 : 0;
                QCOMPARE(view->GetDlgCtrlID(), view == shown ? PaneId::PaneFirst : 0);
            }
            QCOMPARE(visible, 1);
        };

        m_frame->ActivateFrameView(page, true);
        check(page);
        QCOMPARE(page->activations, 1);
        QVERIFY(!m_frame->GetDockingPane(PaneId::Views)->isVisible());

        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        check(m_frame->GetMainView());
        QCOMPARE(page->deactivations, 1);
        QVERIFY(m_frame->GetDockingPane(PaneId::Views)->isVisible());
        QVERIFY(m_frame->GetDockingPane(PaneId::Components)->isVisible());

        m_frame->ActivateFrameView(m_frame->GetStartView(), true);
        check(m_frame->GetStartView());
        QVERIFY(!m_frame->GetDockingPane(PaneId::Components)->isVisible());
    }

    // Activating the current view keeps the view and the panes as they are.
    void activatingTheCurrentViewChangesNothing()
    {
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->GetDockingPane(PaneId::Components)->hide();
        m_frame->ActivateFrameView(m_frame->GetMainView(), true);
        QVERIFY(m_frame->GetDockingPane(PaneId::Views)->isVisible());
        QVERIFY(!m_frame->GetDockingPane(PaneId::Components)->isVisible());
        QCOMPARE(m_frame->GetCurrentView(), m_frame->GetMainView());
    }

    // Toolbar and shortcuts come back after a restart; the docking layout does not.
    void commandBarsAreRestoredButNotTheDockingLayout()
    {
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        m_frame->GetStandardToolBar()->show();
        CCommandBarsState state = m_frame->GetCommandBarsState();
        state.AssignKey(CommandId::DynamicAnalyse, QKeySequence(u"F9"_s));
        state.AddToolbarCommand(CommandId::DynamicAnalyse);
        state.largeIcons = true;
        m_frame->ApplyCommandBarsState(state);
        QDockWidget* components = m_frame->GetDockingPane(PaneId::Components);
        m_frame->addDockWidget(Qt::RightDockWidgetArea, components);
        QCOMPARE(m_frame->dockWidgetArea(components), Qt::RightDockWidgetArea);

        m_frame->close();
        AppTest::FlushDeferredDeletes();
        m_app->ExitInstance();
        QVERIFY(m_app->InitInstance());
        m_frame = m_app->GetMainWnd();

        QVERIFY(m_frame->GetStandardToolBar()->isVisible());
        QCOMPARE(m_frame->GetStandardToolBar()->iconSize(), QSize(32, 32));
        QCOMPARE(m_frame->GetCommand(CommandId::DynamicAnalyse)->shortcut(), QKeySequence(u"F9"_s));
        QCOMPARE(m_frame->GetStandardToolBar()->actions().last(),
                 m_frame->GetCommand(CommandId::DynamicAnalyse));
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        QCOMPARE(m_frame->dockWidgetArea(m_frame->GetDockingPane(PaneId::Components)),
                 Qt::LeftDockWidgetArea);
    }

    void closingDestroysTheSunViewDialog()
    {
        auto* dialog = new QDialog(m_frame);
        QPointer<QDialog> watch(dialog);
        m_frame->SetDialogModelDynamicWatch(dialog);
        dialog->show();
        m_frame->close();
        AppTest::FlushDeferredDeletes();
        QVERIFY(!watch);
    }

    void aboutCommandOpensTheAboutBox()
    {
        QString title;
        QTimer::singleShot(0, [&] {
            if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
                title = about->windowTitle();
                about->accept();
            }
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::AppAbout));
        QCOMPARE(title, u"关于Vantrel软件"_s);
    }

    // Before the document exists the frame shows its own short menu.
    void frameMenuWithoutDocument()
    {
        CMainFrame frame;
        QVERIFY(frame.LoadFrame());
        QMenuBar* bar = frame.GetMenuBar();
        QStringList titles;
        for (QAction* action : bar->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({u"&File"_s, u"&View"_s, u"&Help"_s}));
        QCOMPARE(Entries(Popup(bar, u"&View"_s)->actions()),
                 QStringList({u"工具栏"_s, u"&Customize..."_s, u"&Status Bar"_s}));
        QCOMPARE(Entries(Popup(bar, u"&Help"_s)->actions()), QStringList({u"&About Tesmora..."_s}));
        QVERIFY(!frame.GetCommand(CommandId::ViewStatusBar)->isEnabled());
        QVERIFY(!frame.CreateFrameView(ProbeClass()));
        // The application's frame keeps its document menu and title.
        QCOMPARE(GetMainFrame(), m_frame);
        QCOMPARE(m_frame->GetCommand(CommandId::AppAbout)->text(), u"关于"_s);
    }

    // The customise sheet's options reach the toolbar when it is accepted.
    void customizeSheetAppliesOnOk()
    {
        for (bool accept : {false, true}) {
            QTimer::singleShot(0, [accept] {
                auto* sheet = qobject_cast<CCustomizeSheet*>(QApplication::activeModalWidget());
                if (!sheet)
                    return;
                for (QCheckBox* box : sheet->findChildren<QCheckBox*>()) {
                    if (box->text() == u"大图标"_s)
                        box->setChecked(true);
                }
                accept ? sheet->accept() : sheet->reject();
            });
            QVERIFY(m_frame->ExecuteCommand(CommandId::Customize));
            QCOMPARE(m_frame->GetCommandBarsState().largeIcons, accept);
            QCOMPARE(m_frame->GetStandardToolBar()->iconSize().width(), accept ? 32 : 16);
        }
    }

    void contextMenuOffersCustomize()
    {
        std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
        QVERIFY(menu->actions().contains(m_frame->GetCommand(CommandId::Customize)));
        QVERIFY(m_frame->GetCommand(CommandId::Customize)->isEnabled());
    }

private:
    std::unique_ptr<AppTest::MessageCapture> m_messages;
    std::unique_ptr<CTesmoraApp> m_app;
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(MainFrameTest);

#include "MainFrameTest.moc"
