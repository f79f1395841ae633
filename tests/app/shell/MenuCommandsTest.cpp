/*
 * Runs the document menu's commands through the frame's ExecuteCommand() and checks the screen
 * requests the frame records, in order, with their name, argument and component. Dialogs, choosers
 * and message boxes are answered by scripted prompts, whose answers have to be queued before the
 * command that asks for them runs. Each test function and data row starts a program of its own in
 * init() and ends it in cleanup(). Requests add up over the commands of one test, so a test that
 * looks at a later command alone clears them first.
 */
#include "support/AppTestHarness.h"

#include "analysis/SimulateRunner.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/CollectorArrays.h"
#include "settings/DialogSelConstructSetting.h"
#include "settings/DialogSystemChoice.h"
#include "shell/AboutDlg.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/MenuTable.h"
#include "views/SolarViewBuilding.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"
#include "wizard/DialogSchemeSearch.h"
#include "widgets/TaskPanel.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Looked up at each call instead of being kept, so a test that has just replaced the system or
// changed its components reads the current state.
CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

// Walks the menu depth first and appends the command ids in menu order. A popup adds nothing
// itself, only what its children give, and entries that are neither popup nor command are passed
// over. The list is not cleared first: the recursion relies on adding to the caller's list.
void CollectIds(const std::vector<MenuEntry>& entries, QList<int>& ids)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Popup)
            CollectIds(entry.children, ids);
        else if (entry.kind == MenuEntry::Command)
            ids << entry.id;
    }
}

// Gives the names alone, in the order they were requested; arguments and components have to be
// read from GetScreenRequests(). The result covers all requests since the last
// ClearScreenRequests().
QStringList Screens(const CMainFrame* frame)
{
    QStringList screens;
    for (const FrameScreenRequest& request : frame->GetScreenRequests())
        screens << request.screen;
    return screens;
}

// Answers the component chooser with name (shown as it would be listed),
// or cancels it.
AppTest::ScriptedPrompts::DialogAction Choose(const QString& name, int result = QDialog::Accepted)
{
    // Captures by value: the action runs later, when the dialog comes up inside ExecuteCommand(),
    // and by then the caller's temporary name is gone.
    return [name, result](QDialog& dialog) {
        if (result != QDialog::Accepted) {
            dialog.reject();
            return;
        }
        // The cast is unchecked, so this action must be queued at the place where the chooser is
        // the next dialog. A component dialog reached by mistake would be treated as a chooser.
        auto& chooser = static_cast<CDialogSelConstructSetting&>(dialog);
        QComboBox* combo = chooser.GetCombo();
        // A name missing from the list is added, which lets a test confirm the chooser with a name
        // that belongs to no component, as the "unknown name" row does.
        if (combo->findText(name) < 0)
            combo->addItem(name);
        combo->setCurrentIndex(combo->findText(name));
        // Goes through the button as a user would, instead of calling accept() on the dialog.
        chooser.GetOkButton()->click();
    };
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // The widget is not owned and the filter needs no removal: Qt drops an event filter when the
    // filter object is destroyed, so a counter on the stack stops counting at the end of its test.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others. Returning false passes the
        // event on, so the widget still paints as usual.
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// The document menu's commands: what each runs, and the frame's own logic
// around the screens of other parts.
class MenuCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, and skips the test
    // when a check in here fails. The tests can therefore count requests from zero.
    void init()
    {
        // The screens themselves are rejected as they come up.
        m_program = std::make_unique<AppTest::ScriptedProgram>(true);
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        m_frame = m_program->frame();
        // The tests read the main view's tabs, its building and system views and the task panel
        // beside it, so the main view is made the current one first.
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
    }

    // Ends the program before the next init() starts another. m_prompts and m_frame refer to the
    // program reset here and must not be used until init() has set them again.
    void cleanup()
    {
        m_program.reset();
    }

    // Every command of the menu is handled by the frame, by the
    // application, or reaches the frame function of its screen; the menu
    // greys exactly the commands whose screen is not built.
    void everyMenuCommandIsRouted()
    {
        QList<int> ids;
        CollectIds(DocumentMenu(), ids);
        for (int id : ids) {
            const CommandInfo* info = FindCommandInfo(id);
            // An id in the menu table needs an entry in the command table too; the text and screen
            // read below come from it.
            QVERIFY(info);
            const QString what = u"%1 %2"_s.arg(id).arg(info->text);
            if (id == CommandId::WorkPath)
                continue; // the work folder dialog has a test of its own
            if (id == CommandId::AppAbout) {
                m_prompts->AnswerDialog([](QDialog& dialog) { dialog.accept(); });
            } else if (id == CommandId::OpenProject) {
                // An empty file name stands for a cancelled chooser, so the routing is exercised
                // without opening or saving a project.
                m_prompts->AnswerOpenFile(QString());
            } else if (id == CommandId::SaveProject) {
                m_prompts->AnswerSaveFile(QString());
            } else if (id == CommandId::HelpFormula || id == CommandId::HelpContact) {
                m_prompts->AnswerUrl(true);
            } else if (id == CommandId::ParamBase || id == CommandId::ModelReadGbXml
                       || id == CommandId::ParamEconomic || id == CommandId::CostAnalysis
                       || id == CommandId::AnalyseCollector) {
                m_prompts->RejectDialog();
            } else if (id == CommandId::DynamicAnalyse || id == CommandId::EconomicResult) {
                // Closed once its run is over.
                m_prompts->AnswerDialog([](QDialog& dialog) {
                    GetSimulationRunner().WaitForIdle();
                    dialog.reject();
                });
            } else if (id == CommandId::Report) {
                m_prompts->AnswerMessage(MessageResult::No); // open it now?
            } else if (id == CommandId::ReportPreview) {
                m_prompts->AnswerMessage(MessageResult::Ok); // no report, or no preview program
            }

            // Requests of the previous command would otherwise still be at the front, and the
            // checks below would compare the wrong screen.
            m_frame->ClearScreenRequests();
            m_frame->UpdateCommandUI();
            // The enabled state is compared after UpdateCommandUI() has refreshed it. Commands
            // with an empty screen name are compared as well, so IsScreenBuilt() has to give the
            // right answer for an empty name.
            QCOMPARE(m_frame->GetCommand(id)->isEnabled(), CMainFrame::IsScreenBuilt(info->screen));
            // Called for greyed commands too: a command whose screen is not built must still be
            // handled and must still record its request.
            QVERIFY2(m_frame->ExecuteCommand(id), qPrintable(what));
            if (!info->screen.isEmpty()) {
                // Only the first request is compared, because a command can record more than one,
                // such as a chooser followed by the dialog of the chosen component.
                QVERIFY2(!m_frame->GetScreenRequests().empty(), qPrintable(what));
                QCOMPARE(m_frame->GetScreenRequests().front().screen, info->screen);
            } else {
                QVERIFY2(m_frame->GetScreenRequests().empty(), qPrintable(what));
            }
            // An answer left over means the command did not ask what was expected. It would also
            // be taken by the next command that asks and make that one fail instead.
            QCOMPARE(m_prompts->pending(), 0);
            m_frame->GetMenuBar()->setEnabled(true); // after "向导设计"
        }
        QVERIFY(m_prompts->failures().isEmpty());
    }

    void climateCommandsPassTheirMode_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("mode");
        // The modes do not follow the order of the rows: they run 2, 0, 1. The number is what the
        // request carries as its argument, so the pairs have to agree with the frame.
        QTest::newRow("环境温度") << CommandId::ParamTemperatureEnvironment << 2;
        QTest::newRow("自来水温度") << CommandId::ParamTemperatureTapWater << 0;
        QTest::newRow("大气透明度") << CommandId::ParamTransparency << 1;
    }

    void climateCommandsPassTheirMode()
    {
        QFETCH(int, command);
        QFETCH(int, mode);
        QVERIFY(m_frame->ExecuteCommand(command));
        // One request in total: these commands go straight to their screen, with no chooser before
        // it.
        QCOMPARE(m_frame->GetScreenRequests().size(), size_t(1));
        QCOMPARE(m_frame->GetScreenRequests().front().argument, mode);
    }

    // "水管" and "集热循环泵": the chooser first, then the first component of
    // the chosen name; a cancelled chooser or an unknown name opens nothing.
    void pipeAndPumpAskTheChooserFirst_data()
    {
        // listKind is the argument the chooser is requested with: 0 for pipes, 2 for pumps, and 1
        // for tanks in tankCommandByNumberOfTanks(). An empty "opened" means that nothing may
        // follow the chooser.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("listKind");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("opened");
        // The dialog codes are cast to int because Qt Test wants the type of a value to match its
        // column exactly, and the column is declared as int.
        QTest::newRow("pipe") << CommandId::SetWaterPipe << 0 << u"集热管3"_s << int(QDialog::Accepted)
                              << u"CDialogWaterPipeSetting"_s;
        QTest::newRow("pump") << CommandId::SetWaterPump << 2 << u"供热泵"_s << int(QDialog::Accepted)
                              << u"CDialogWaterPumpSetting"_s;
        QTest::newRow("cancelled") << CommandId::SetWaterPipe << 0 << u"集热管3"_s
                                   << int(QDialog::Rejected) << QString();
        // Choose() adds this name to the list and confirms it, so the chooser itself succeeds. The
        // lookup of the component is what comes back empty, and the request count stays at 1.
        QTest::newRow("unknown name") << CommandId::SetWaterPump << 2 << u"无此泵"_s
                                      << int(QDialog::Accepted) << QString();
    }

    void pipeAndPumpAskTheChooserFirst()
    {
        QFETCH(int, command);
        QFETCH(int, listKind);
        QFETCH(QString, chosen);
        QFETCH(int, answer);
        QFETCH(QString, opened);
        m_prompts->AnswerDialog(Choose(chosen, answer));
        QVERIFY(m_frame->ExecuteCommand(command));
        const std::vector<FrameScreenRequest>& requests = m_frame->GetScreenRequests();
        // The chooser is recorded whether it is confirmed or cancelled, so these two checks hold
        // for all four rows.
        QCOMPARE(requests.front().screen, u"CDialogSelConstructSetting"_s);
        QCOMPARE(requests.front().argument, listKind);
        if (opened.isEmpty()) {
            QCOMPARE(requests.size(), size_t(1));
            return;
        }
        QCOMPARE(requests.size(), size_t(2));
        QCOMPARE(requests[1].screen, opened);
        QCOMPARE(requests[1].construct, CMainFrame::FindConstructByName(chosen));
        // The comparison above would also pass if both sides were null; this makes sure that a
        // component was really found.
        QVERIFY(requests[1].construct);
    }

    // After a component dialog of the menu the schematic is drawn again, so
    // that its labels show what the dialog changed.
    void componentDialogsRedrawTheSchematic_data()
    {
        QTest::addColumn<int>("command");
        // Left empty for collectors and tank, whose commands are expected to open the component
        // dialog without a chooser. Then one dialog answer is queued instead of two.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("collectors") << CommandId::SetCollector << QString();
        QTest::newRow("tank") << CommandId::SetWaterTank << QString();
        QTest::newRow("pipe") << CommandId::SetWaterPipe << u"集热管1"_s;
        QTest::newRow("pump") << CommandId::SetWaterPump << u"供热泵"_s;
    }

    void componentDialogsRedrawTheSchematic()
    {
        QFETCH(int, command);
        QFETCH(QString, chosen);
        // The window has to be really on screen, since a hidden widget gets no paint events and
        // the count would stay at 0 whatever the command does.
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        CSolarViewSystem* view = m_frame->GetSystemView();
        QTRY_VERIFY(view->isVisible());
        // Lets the paints caused by showing the window pass before the counter is attached.
        // Counted in, they would satisfy the last check without any redraw by the command.
        QTest::qWait(50);
        PaintCounter painted(view);
        if (!chosen.isEmpty())
            m_prompts->AnswerDialog(Choose(chosen));
        // Queued after the chooser's answer because answers are used in the order they were given:
        // the chooser comes up first, the component dialog second.
        m_prompts->AnswerDialog([](QDialog& dialog) { dialog.accept(); });
        QVERIFY(m_frame->ExecuteCommand(command));
        QVERIFY(m_prompts->failures().isEmpty());
        // Qt delivers a requested repaint through the event loop, so the count may still be 0 when
        // the command returns; the check is repeated until the paint arrives or time runs out.
        QTRY_VERIFY(painted.count > 0);
    }

    // "动态观察" puts the sun view at the main view's top-right corner the
    // first time only.
    void sunViewOpensAtTheMainViewsTopRight()
    {
        m_frame->resize(1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        QWidget* view = m_frame->GetMainView();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelDynamicWatch));
        QDialog* dialog = m_frame->GetDialogModelDynamicWatch();
        QVERIFY(dialog && dialog->isVisible());
        // frameGeometry() includes the window's frame, so the outer edge is what lines up.
        // QRect::topRight() gives the last pixel inside, x + width - 1, on both sides, so the two
        // corners compare equal without a correction.
        QCOMPARE(dialog->frameGeometry().topRight(), view->mapToGlobal(view->rect().topRight()));
        dialog->hide();
        // A place clearly away from the corner: if the second command positioned the dialog again,
        // it would not be found at (10, 300).
        dialog->move(10, 300);
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelDynamicWatch));
        QCOMPARE(dialog->pos(), QPoint(10, 300));
        dialog->hide();
    }

    // With one pipe the chooser is still shown.
    void onePipeStillShowsTheChooser()
    {
        std::list<CSolarConstruct*>& list = *System()->GetContructList();
        // erase() returns the element after the removed one, so the iterator is advanced by hand
        // only for components that stay. The list holds plain pointers, hence the delete before
        // each erase.
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->GetKind() == ContructKindWaterPipe && (*it)->GetContructName() != u"集热管1"_s) {
                delete *it;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        // The panel was built while the other pipes still existed, so it is rebuilt before a
        // command runs.
        m_frame->RebuildTaskPanel();
        // Makes sure the case is the intended one: the default project had a pipe of exactly this
        // name and it is the one left.
        QCOMPARE(System()->FindContructWaterPipe().size(), size_t(1));
        m_prompts->AnswerDialog(Choose(u"集热管1"_s));
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetWaterPipe));
        // Pipes differ from tanks here: with a single tank the command skips the chooser, see
        // tankCommandByNumberOfTanks().
        QCOMPARE(Screens(m_frame),
                 QStringList({u"CDialogSelConstructSetting"_s, u"CDialogWaterPipeSetting"_s}));
    }

    // Two components of one name: the first in the kernel's list wins.
    void theFirstComponentOfANameWins()
    {
        auto* second = new CSolarConstructWaterPump;
        second->SetContructName(u"集热循环泵"_s);
        // The pump is handed to the system and not deleted here. It carries the same name as one
        // the project is expected to have already, so the name alone no longer tells the two
        // apart.
        System()->AddContruct(second);
        m_prompts->AnswerDialog(Choose(u"集热循环泵"_s));
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetWaterPump));
        // front() is read after the addition, so the check follows the list's real order. The cast
        // to the base class is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(m_frame->GetScreenRequests().back().construct,
                 static_cast<CSolarConstruct*>(System()->FindContructWaterPump().front()));
    }

    void tankCommandByNumberOfTanks()
    {
        // One tank: its dialog at once.
        CSolarConstructWaterTank* first = System()->FindContructWaterTank().front();
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetWaterTank));
        QCOMPARE(Screens(m_frame), QStringList{u"CDialogWaterTankSetting"_s});
        QCOMPARE(m_frame->GetScreenRequests().front().construct, static_cast<CSolarConstruct*>(first));

        // Two: the chooser with list 1, then the chosen tank.
        auto* second = new CSolarConstructWaterTank;
        second->SetContructName(u"供热水箱"_s);
        System()->AddContruct(second);
        // The request for the single tank is still recorded; without clearing, front() below would
        // be that one and not the chooser.
        m_frame->ClearScreenRequests();
        m_prompts->AnswerDialog(Choose(u"供热水箱"_s));
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetWaterTank));
        QCOMPARE(Screens(m_frame),
                 QStringList({u"CDialogSelConstructSetting"_s, u"CDialogWaterTankSetting"_s}));
        QCOMPARE(m_frame->GetScreenRequests().front().argument, 1);
        QCOMPARE(m_frame->GetScreenRequests().back().construct, static_cast<CSolarConstruct*>(second));

        // None: the message and nothing else.
        std::list<CSolarConstruct*>& list = *System()->GetContructList();
        // Deletes both tanks, so "first" and "second" must not be used after this loop.
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->GetKind() == ContructKindWaterTank) {
                delete *it;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        m_frame->RebuildTaskPanel();
        m_frame->ClearScreenRequests();
        m_prompts->AnswerMessage(MessageResult::Ok);
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetWaterTank));
        QCOMPARE(m_prompts->texts().last(), u"不存在水箱！"_s);
        QCOMPARE(m_prompts->entries().back().message.buttons, MessageButtons::Ok);
        // The message is a prompt and not a screen request, so the list stays empty although the
        // command was handled.
        QVERIFY(m_frame->GetScreenRequests().empty());
    }

    void systemControlByControlType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("type 0") << 0 << QStringList{u"CDialogSystemControlSetting"_s};
        QTest::newRow("type 1") << 1 << QStringList{u"CDialogSystemControlSettingOther"_s};
        // Any other type opens nothing, yet ExecuteCommand() still returns true: its result says
        // that the command was handled, not that a screen came up.
        QTest::newRow("other type") << 2 << QStringList();
    }

    void systemControlByControlType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, screens);
        // Set directly in the system's scheme context, which is where the command has to look for
        // the type when it picks the screen.
        System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::Type(type));
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetSystemControl));
        QCOMPARE(Screens(m_frame), screens);
    }

    // "选择系统" confirmed: the chosen scheme's template replaces the system,
    // the task panel lists its components before the collector area is
    // written, and the scheme context is the chosen one.
    void systemChoiceReplacesTheSystem()
    {
        std::list<CSolarSchemeContext> schemes;
        QVERIFY(GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(schemes));
        // Points into the local list of schemes, which therefore has to live until the last check.
        // The elements of a std::list do not move, so the address stays valid.
        const CSolarSchemeContext* drain = nullptr;
        for (const CSolarSchemeContext& scheme : schemes) {
            if (scheme.SystemXMLFile.contains(u"定温放水"_s)) {
                drain = &scheme;
                break;
            }
        }
        QVERIFY(drain);
        // The building's arrays give every collector component their area,
        // after the panel lists the new system's components.
        CollectorArrayRow row;
        row.array = NewCollectArray();
        // Has to agree with the 2 and 3 passed to the grid below. They give 2 x 3 = 6 places, and
        // the 12.0 expected at the end comes to 2.0 for each of them.
        row.array.ArrayRow = 2;
        row.array.ArrayColumn = 3;
        GenerateCollectorGrid(GetSolarApplication()->GetModel()->GetDesignBuild(), 2, 3, 5000, 5000, 0, 0,
                              row.array.CollectSPoints, row.array.ArrayCenter);
        std::list<CollectorArrayRow> rows{row};
        // Stored in the building before the command runs, because the area is taken from there
        // while the system is being replaced.
        WriteArraysToBuilding(rows);
        // Capturing by reference works here because the action runs inside ExecuteCommand() below,
        // while "drain" is still in scope.
        m_prompts->AnswerDialog([&](QDialog& dialog) {
            auto& choice = static_cast<CDialogSystemChoice&>(dialog);
            choice.GetCombo()->setCurrentIndex(choice.GetCombo()->findText(SchemeSystemName(*drain)));
            choice.GetOkButton()->click();
        });
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetSystemChoice));
        // The area step is recorded among the requests like a screen, which makes its place after
        // the dialog visible to the test.
        QCOMPARE(Screens(m_frame),
                 QStringList({u"CDialogSystemChoice"_s, u"UpdateCollectorAreaFromArrays"_s}));
        QCOMPARE(int(System()->FindContructWaterPipe().size()), 7);
        // Group 3 holds the pipes. Its count must match the new system's 7, which shows that the
        // panel was rebuilt and does not still list the old components.
        QCOMPARE(m_frame->GetTaskGroup(3)->GetItemCount(), 7);
        for (const CSolarConstructCollect* collector : System()->FindContructCollect())
            QCOMPARE(collector->GetParam_Area_UserDefined(), 12.0);
        // The scheme is held in two places, the system and the scheme control, and both have to be
        // the chosen one after the change.
        QCOMPARE(System()->GetSchemeContext()->SystemXMLFile, drain->SystemXMLFile);
        QCOMPARE(GetSolarApplication()->GetSchemeControl()->GetSchemeContext()->Name, drain->Name);
    }

    void systemChoiceCancelledChangesNothing()
    {
        const CSolarConstruct* before = System()->GetContructList()->front();
        // No answer is queued: the program was started so that screens are rejected as they come
        // up, which is the cancel wanted here.
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetSystemChoice));
        QCOMPARE(Screens(m_frame), QStringList{u"CDialogSystemChoice"_s});
        // Compares addresses: the list must still begin with the same object, not with an equal
        // one from a reloaded template.
        QCOMPARE(System()->GetContructList()->front(), before);
    }

    void buildingDirectionsShowTheBuildingTab_data()
    {
        // The number is checked twice below, as the argument of the request and as the view type
        // of the building's camera, so it has to arrive at both ends.
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("viewType");
        QTest::newRow("东南") << CommandId::ViewBuildSouthEast << 7;
        QTest::newRow("西南") << CommandId::ViewBuildSouthWest << 6;
        QTest::newRow("东北") << CommandId::ViewBuildNorthEast << 8;
        QTest::newRow("西北") << CommandId::ViewBuildNorthWest << 9;
    }

    void buildingDirectionsShowTheBuildingTab()
    {
        QFETCH(int, command);
        QFETCH(int, viewType);
        CTesmoraView* view = m_frame->GetMainView();
        // Tab 0 is the system and tab 1 the building. Checked before the command so that the
        // change to 1 is known to come from it.
        QCOMPARE(view->GetTabControl()->currentIndex(), 0);
        QVERIFY(m_frame->ExecuteCommand(command));
        QCOMPARE(view->GetTabControl()->currentIndex(), 1);
        // The child frame's active view has to follow the tab; switching the tab alone would leave
        // the two out of step.
        QCOMPARE(m_frame->MDIGetActive()->GetActiveView(), view->GetBuildingView());
        QCOMPARE(Screens(m_frame), QStringList{u"CSolarViewBuilding"_s});
        QCOMPARE(m_frame->GetScreenRequests().front().argument, viewType);
        auto* building = qobject_cast<CSolarViewBuilding*>(view->GetBuildingView());
        QVERIFY(building);
        QCOMPARE(building->GetCamera()->m_ViewType, viewType);

        // The way back: the system command has to undo both the tab and the active view.
        QVERIFY(m_frame->ExecuteCommand(CommandId::ViewSystem));
        QCOMPARE(view->GetTabControl()->currentIndex(), 0);
        QCOMPARE(m_frame->MDIGetActive()->GetActiveView(), static_cast<CView*>(view->GetSystemView()));
    }

    // The DXF import shows the building tab only when it was confirmed.
    void dxfImportShowsTheBuildingTabOnOk()
    {
        CTesmoraView* view = m_frame->GetMainView();
        m_prompts->RejectDialog();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelReadDxf));
        QCOMPARE(view->GetTabControl()->currentIndex(), 0);
        m_prompts->AcceptDialog();
        QVERIFY(m_frame->ExecuteCommand(CommandId::ModelReadDxf));
        QCOMPARE(view->GetTabControl()->currentIndex(), 1);
        // Two entries because the requests were not cleared in between; the cancelled import is
        // recorded as well as the confirmed one.
        QCOMPARE(Screens(m_frame),
                 QStringList({u"CDialogModelReadDxfFile"_s, u"CDialogModelReadDxfFile"_s}));
        // In no menu.
        QList<int> ids;
        // Being in no menu, the import is not reached by everyMenuCommandIsRouted(), so its
        // behaviour is covered here alone.
        CollectIds(DocumentMenu(), ids);
        QVERIFY(!ids.contains(CommandId::ModelReadDxf));
    }

    void webCommandsOpenTheMakersPage()
    {
        // A page that fails to open is not reported.
        m_prompts->AnswerUrl(false).AnswerUrl(false);
        QVERIFY(m_frame->ExecuteCommand(CommandId::HelpFormula));
        QVERIFY(m_frame->ExecuteCommand(CommandId::HelpContact));
        // Exactly the two page requests: a message about the failure would have appeared as a
        // further question.
        QCOMPARE(m_prompts->questions().size(), size_t(2));
        for (const AppTest::ScriptedPrompts::Question& question : m_prompts->questions()) {
            QCOMPARE(question.url.toString(), GetMakerWebPage());
            QVERIFY(question.url.toString().endsWith(u"/home/space.php?do=mtag&tagid=35"_s));
        }
    }

    void wizardCommandLocksTheMenuBar()
    {
        // Shown first, so that finding it hidden afterwards is the work of the command and not the
        // state it started in.
        m_frame->GetStandardToolBar()->show();
        QVERIFY(m_frame->ExecuteCommand(CommandId::WizardDesign));
        QVERIFY(!m_frame->GetStandardToolBar()->isVisible());
        QVERIFY(!m_frame->GetMenuBar()->isEnabled());
        QCOMPARE(Screens(m_frame), QStringList{u"ShowWizardParamPage"_s});
        m_frame->GetMenuBar()->setEnabled(true);
    }

private:
    // Owns the running program. The prompts and the frame below are borrowed from it and are set
    // again by each init().
    std::unique_ptr<AppTest::ScriptedProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(MenuCommandsTest);

#include "MenuCommandsTest.moc"
