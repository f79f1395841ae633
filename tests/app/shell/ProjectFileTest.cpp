/*
 * Checks saving and opening of project files, the question about unsaved work, and starting with a
 * file on the command line. The tests declare the scripted prompts before the program, so the
 * prompts are there for questions asked during start-up and outlive the program. Answers are
 * queued in the order in which the program will ask. A changed pipe length serves as the mark in
 * most checks: it makes the project modified, and its value afterwards tells whether a file was
 * loaded or the project left alone.
 */
#include "support/AppTestHarness.h"

#include "analysis/SimulateRunner.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructWaterPipe.h"
#include "shell/ChildFrame.h"
#include "simulation/SolarSimulationCal.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraDoc.h"
#include "views/TesmoraView.h"
#include "widgets/TaskPanel.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looked up at each call, because opening a project or starting a program can replace the
// components; a pointer kept across that could be stale. The system must have at least one pipe,
// as front() of an empty container is undefined.
CSolarConstructWaterPipe* FirstPipe()
{
    return GetSolarApplication()->GetSolarSystem()->FindContructWaterPipe().front();
}

const QString kQuestion = u"当前工程已修改，是否保存？"_s;

} // namespace

// "读取工程", "保存工程", the command line's file and the question about
// unsaved work.
class ProjectFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, ahead of any program the test creates. The folder
    // is checked here because most tests write their project files into it.
    void init()
    {
        AppTest::PrepareStart();
        QVERIFY(m_dir.isValid());
    }

    void projectSuffixIsAppendedInAnyCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        // The suffix is compared without regard to case and kept as typed. Only the end of the
        // name counts: "a.xml" becomes "a.xml.tmprj", and "a.tmprj.bak" gets a second ".tmprj"
        // because its own stands in the middle.
        QTest::newRow("none") << u"/w/工程"_s << u"/w/工程.tmprj"_s;
        QTest::newRow("lower") << u"/w/a.tmprj"_s << u"/w/a.tmprj"_s;
        QTest::newRow("upper") << u"/w/a.TMPRJ"_s << u"/w/a.TMPRJ"_s;
        QTest::newRow("mixed") << u"/w/a.TmPrJ"_s << u"/w/a.TmPrJ"_s;
        QTest::newRow("other suffix") << u"/w/a.xml"_s << u"/w/a.xml.tmprj"_s;
        QTest::newRow("suffix inside") << u"/w/a.tmprj.bak"_s << u"/w/a.tmprj.bak.tmprj"_s;
    }

    void projectSuffixIsAppendedInAnyCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QCOMPARE(CMainFrame::WithProjectSuffix(typed), path);
    }

    // Both choosers start in the work folder with "Tesmora.tmprj" and match
    // either case of the suffix.
    void choosersProposeTheWorkFolder()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        // Empty names cancel the choosers. The answers have to stand in the order of the two
        // commands below, open first and save second.
        prompts.AnswerOpenFile(QString()).AnswerSaveFile(QString());
        QVERIFY(program.frame()->ExecuteCommand(CommandId::OpenProject));
        QVERIFY(program.frame()->ExecuteCommand(CommandId::SaveProject));
        QCOMPARE(prompts.questions().size(), size_t(2));
        // In the same order as the questions, so index 0 is the open chooser and 1 the save
        // chooser. The descriptions differ, the patterns are the same.
        const QStringList filters{u"tmprj Files (*.tmprj *.TMPRJ)"_s, u"太阳能热水系统 (*.tmprj *.TMPRJ)"_s};
        for (int i = 0; i < 2; ++i) {
            const FileDialogRequest& request = prompts.questions()[i].request;
            QCOMPARE(request.directory, GetWorkDirectory());
            // Made on first use, so the chooser opens in it.
            QVERIFY(QFileInfo(request.directory).isDir());
            QCOMPARE(request.fileName, u"Tesmora.tmprj"_s);
            QCOMPARE(request.defaultSuffix, u"tmprj"_s);
            QCOMPARE(request.filter, filters[i]);
        }
        // Cancelled choosers change nothing and leave the start view.
        QCOMPARE(program.frame()->GetCurrentView(), program.frame()->GetStartView());
    }

    // Save, change, open: the saved values are back, the main view shows
    // with its panes, and the project counts as unmodified.
    void openGivesTheSavedProject()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        QVERIFY(!frame->IsProjectModified());

        // The two values live in different places, one in a component and one in the application's
        // parameters, so both parts of the project have to make the way through the file.
        FirstPipe()->SetPipeLength(12345.0);
        GetSolarApplication()->GetParam()->BuildType = u"宾馆"_s;
        QVERIFY(frame->IsProjectModified());
        // Typed without the suffix and with a space in the name, so the file written and the
        // document's path have to be the completed name and not the typed one.
        const QString typed = m_dir.filePath(u"工程 甲"_s);
        prompts.AnswerSaveFile(typed);
        QVERIFY(frame->ExecuteCommand(CommandId::SaveProject));
        const QString path = typed + u".tmprj"_s;
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!frame->IsProjectModified());
        QCOMPARE(frame->GetActiveDocument()->GetPathName(), path);

        // Other values than the saved ones, so the checks after opening cannot pass on leftovers.
        // The change also makes the project modified, which brings up the question.
        FirstPipe()->SetPipeLength(1.0);
        GetSolarApplication()->GetParam()->BuildType = u"住宅"_s;
        // The question comes before the chooser. "No" drops the changes and goes on to open the
        // file.
        prompts.AnswerMessage(MessageResult::No).AnswerOpenFile(path);
        QVERIFY(frame->ExecuteCommand(CommandId::OpenProject));
        QCOMPARE(prompts.texts(), QStringList{kQuestion});
        QCOMPARE(prompts.entries().front().message.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(FirstPipe()->GetPipeLength(), 12345.0);
        QCOMPARE(GetSolarApplication()->GetParam()->BuildType, u"宾馆"_s);
        // Loading sets values too, but must not count as an edit; otherwise the next open or close
        // would ask for no reason.
        QVERIFY(!frame->IsProjectModified());

        QCOMPARE(frame->GetCurrentView(), static_cast<CView*>(frame->GetMainView()));
        QVERIFY(frame->GetDockingPane(PaneId::Views)->isVisible());
        QVERIFY(frame->GetDockingPane(PaneId::Components)->isVisible());
        QCOMPARE(frame->GetTaskGroup(3)->GetItemCount(),
                 int(GetSolarApplication()->GetSolarSystem()->FindContructWaterPipe().size()));
        QCOMPARE(frame->windowTitle(), u"Vantrel软件"_s);
    }

    void upperCaseProjectFileOpens()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        FirstPipe()->SetPipeLength(2222.0);
        const QString path = m_dir.filePath(u"UPPER.TMPRJ"_s);
        prompts.AnswerSaveFile(path);
        // Called directly because its result tells whether the project was saved. ExecuteCommand()
        // returns true even when the chooser was cancelled.
        QVERIFY(frame->SaveProject());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + u".tmprj"_s));

        FirstPipe()->SetPipeLength(1.0);
        // Stops the question about unsaved work, for which no answer is queued here.
        frame->MarkProjectUnmodified();
        prompts.AnswerOpenFile(path);
        QVERIFY(frame->OpenProject());
        QCOMPARE(FirstPipe()->GetPipeLength(), 2222.0);
    }

    // A file that cannot be read leaves project, panel and view as they
    // were, with one message.
    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("messages"); // the parser adds its own first
        QTest::newRow("missing") << u"缺少.tmprj"_s << QByteArray() << u"文件不存在: "_s << 1;
        // A folder of that name exists, yet it is reported like a missing file, since a project
        // has to be a regular file.
        QTest::newRow("folder") << u"目录.tmprj"_s << QByteArray() << u"文件不存在: "_s << 1;
        // Not well formed, so the parser reports it first and the frame second. The "other
        // document" row is valid XML with the wrong root element: the parser is content and the
        // frame's message is the only one.
        QTest::newRow("not XML") << u"坏.tmprj"_s << QByteArray("<a><b></a>") << u"读取工程文件失败: "_s << 2;
        QTest::newRow("other document") << u"别的.tmprj"_s << QByteArray("<?xml version=\"1.0\"?><Other/>")
                                        << u"读取工程文件失败: "_s << 1;
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, messages);
        const QString path = m_dir.filePath(name);
        if (name == u"目录.tmprj"_s)
            QDir().mkpath(path);
        else if (!bytes.isEmpty()) {
            // Closed at the end of this block, which puts the bytes on disk before the program
            // reads the file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        // The item's address is kept to detect a rebuild: a rebuilt panel would have new items, so
        // finding the same pointer later means the panel was left alone.
        CTaskPanelItem* item = frame->TaskItemFromId(106);
        QVERIFY(item);
        FirstPipe()->SetPipeLength(4321.0);
        // The new length is wanted as a mark but not as unsaved work, so that the chooser is the
        // first thing asked.
        frame->MarkProjectUnmodified();

        prompts.AnswerOpenFile(path);
        for (int i = 0; i < messages; ++i)
            prompts.AnswerMessage(MessageResult::Ok);
        QVERIFY(frame->ExecuteCommand(CommandId::OpenProject));
        QCOMPARE(prompts.texts().size(), messages);
        // The two kinds of message name the file differently: the "读取" one gives the absolute
        // path, the other repeats the path as it was passed in.
        QCOMPARE(prompts.texts().last(), message + (message.startsWith(u"读取"_s)
                                                        ? QFileInfo(path).absoluteFilePath()
                                                        : path));
        QCOMPARE(FirstPipe()->GetPipeLength(), 4321.0);
        QCOMPARE(frame->TaskItemFromId(106), item); // not rebuilt
        QCOMPARE(frame->GetCurrentView(), frame->GetStartView());
        QVERIFY(!frame->GetDockingPane(PaneId::Components)->isVisible());
    }

    void fileWithoutReadPermission()
    {
        const QString path = m_dir.filePath(u"锁.tmprj"_s);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<SaveTesmoraProject/>");
        }
        // Takes away all permissions, so the file exists but cannot be opened.
        QFile::setPermissions(path, QFileDevice::Permissions());
        {
            QFile probe(path);
            // Some users, such as root, and some file systems do not heed the permissions. There
            // the failure cannot be produced, and the test is skipped instead of failing.
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission");
        }
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        prompts.AnswerMessage(MessageResult::Ok);
        QVERIFY(!program.frame()->OpenProjectFile(path));
        QCOMPARE(prompts.texts(), QStringList{u"无法读取文件: "_s + path});
    }

    // The answers to the question: Cancel keeps everything and asks no
    // more; Yes saves first, and a cancelled save stops the open.
    void unsavedWorkQuestionBeforeOpening()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        FirstPipe()->SetPipeLength(7777.0);

        prompts.AnswerMessage(MessageResult::Cancel);
        QVERIFY(!frame->OpenProject());
        QCOMPARE(prompts.questions().size(), size_t(1));

        prompts.AnswerMessage(MessageResult::Yes).AnswerSaveFile(QString());
        QVERIFY(!frame->OpenProject());
        // The count goes on from the first round: 1 + 2 = 3, the question and the save chooser. An
        // open chooser after the cancelled save would have made it 4.
        QCOMPARE(prompts.questions().size(), size_t(3));
        QVERIFY(frame->IsProjectModified());

        const QString path = m_dir.filePath(u"先存.tmprj"_s);
        prompts.AnswerMessage(MessageResult::Yes).AnswerSaveFile(path).AnswerOpenFile(QString());
        // False although the save succeeded: the result speaks for the opening, and that chooser
        // was cancelled. The project stays saved and loaded as it was.
        QVERIFY(!frame->OpenProject());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!frame->IsProjectModified());
        QCOMPARE(FirstPipe()->GetPipeLength(), 7777.0);

        // Unmodified: straight to the chooser.
        prompts.AnswerOpenFile(QString());
        // No message answer is queued, since the save above has left the project unmodified.
        QVERIFY(!frame->OpenProject());
    }

    // A run marks what it calculates in the project's components, but it
    // is no edit: an unmodified project stays so, an edited one stays edited.
    void simulationRunIsNoEdit()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        // Takes the base class's default handling for all notifications. It has to outlive the
        // run, which is why the test waits for the runner before leaving.
        struct Quiet : CExcuteSimulateListenner
        {
        } starter;
        // Makes any earlier result invalid, so a valid one after the wait can only come from this
        // run.
        GetSolarApplication()->GetSimulationCal()->Dirty();
        QVERIFY(GetSimulationRunner().Start(&starter));
        GetSimulationRunner().WaitForIdle();
        QVERIFY(GetSolarApplication()->GetSimulationCal()->IsResultValid());
        QVERIFY(!frame->IsProjectModified());

        // Closing asks nothing.
        QVERIFY(frame->close());
    }

    void editedProjectStaysModifiedOverARun()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        FirstPipe()->SetPipeLength(4321.0);
        struct Quiet : CExcuteSimulateListenner
        {
        } starter;
        GetSolarApplication()->GetSimulationCal()->Dirty();
        QVERIFY(GetSimulationRunner().Start(&starter));
        GetSimulationRunner().WaitForIdle();
        // The counterpart of simulationRunIsNoEdit(): keeping the run from counting as an edit
        // must not wipe out an edit made before it.
        QVERIFY(frame->IsProjectModified());
    }

    void closingAsksAboutUnsavedWork()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        CMainFrame* frame = program.frame();
        FirstPipe()->SetPipeLength(8888.0);

        prompts.AnswerMessage(MessageResult::Cancel);
        QVERIFY(!frame->close());
        QVERIFY(frame->isVisible());

        // A failed save keeps the window too.
        QTemporaryDir locked;
        // An ordinary file used as if it were a folder. Nothing can be created beneath it, so the
        // save fails for any user, which missing permissions would not ensure.
        const QString blocked = locked.filePath(u"文件"_s);
        {
            QFile file(blocked);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The order of one attempt to close: the question about unsaved work, the save chooser,
        // then the message that the save failed.
        prompts.AnswerMessage(MessageResult::Yes)
            .AnswerSaveFile(blocked + u"/下面.tmprj"_s)
            .AnswerMessage(MessageResult::Ok);
        QVERIFY(!frame->close());
        QCOMPARE(prompts.texts().last(), u"保存工程文件失败: "_s + blocked + u"/下面.tmprj"_s);
        QVERIFY(frame->IsProjectModified());

        prompts.AnswerMessage(MessageResult::No);
        QVERIFY(frame->close());
        // The closed window is deleted later through the event loop. The pending deletions are
        // carried out here so that the program's frame can be seen to be gone.
        AppTest::FlushDeferredDeletes();
        QVERIFY(!program.frame());
    }

    void closingUnmodifiedAsksNothing()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        QVERIFY(program.frame()->close());
        AppTest::FlushDeferredDeletes();
        QCOMPARE(prompts.questions().size(), size_t(0));
    }

    // A name the suffix was added to, that names a file already there, is
    // asked about before it is replaced.
    void appendedNameOfAnExistingFileIsAskedAbout()
    {
        // The typed name has a suffix of its own and does not exist as a file. The chooser gets to
        // see this name alone, so it cannot warn about "版本.v1.tmprj"; the frame has to ask itself.
        const QString typed = m_dir.filePath(u"版本.v1"_s);
        const QString path = typed + u".tmprj"_s;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        prompts.AnswerSaveFile(typed).AnswerMessage(MessageResult::No);
        QVERIFY(!program.frame()->SaveProject());
        QCOMPARE(prompts.texts().last(), path + u" 已存在。\n要替换它吗？"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Closed before the second save, because on some systems an open file cannot be replaced.
        old.close();

        prompts.AnswerSaveFile(typed).AnswerMessage(MessageResult::Yes);
        QVERIFY(program.frame()->SaveProject());
        // The old content is 3 bytes, so a size above 100 shows that a project was written over
        // it.
        QVERIFY(QFileInfo(path).size() > 100);
    }

    // "Tesmora <file>" opens the project and shows the main view instead
    // of the start view.
    void commandLineOpensTheProject()
    {
        const QString path = m_dir.filePath(u"命令行.TMPRJ"_s);
        {
            AppTest::ScriptedPrompts prompts;
            AppTest::StartedProgram program;
            FirstPipe()->SetPipeLength(3456.0);
            prompts.AnswerSaveFile(path);
            QVERIFY(program.frame()->SaveProject());
        }
        // Changes the length held in memory, so that 3456 after the start can only have come from
        // the file.
        FirstPipe()->SetPipeLength(1.0);

        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program({path});
        QVERIFY(program.started());
        CMainFrame* frame = program.frame();
        QCOMPARE(FirstPipe()->GetPipeLength(), 3456.0);
        QCOMPARE(frame->GetCurrentView(), static_cast<CView*>(frame->GetMainView()));
        QCOMPARE(frame->MDIGetActive()->currentWidget(), static_cast<QWidget*>(frame->GetMainView()));
        QVERIFY(frame->GetDockingPane(PaneId::Components)->isVisible());
        // Opening a file at start must not do without the start view: it exists, though the main
        // view is the one shown.
        QVERIFY(frame->GetStartView());
        QVERIFY(!frame->IsProjectModified());
        QCOMPARE(frame->windowTitle(), u"Vantrel软件"_s);
        QCOMPARE(prompts.questions().size(), size_t(0));
    }

    void badCommandLineFileStartsWithTheDefault()
    {
        const QString path = m_dir.filePath(u"没有.tmprj"_s);
        AppTest::ScriptedPrompts prompts;
        // Queued before the program is created, because the message comes up while it starts.
        prompts.AnswerMessage(MessageResult::Ok);
        AppTest::StartedProgram program({path});
        QVERIFY(program.started());
        QCOMPARE(prompts.texts(), QStringList{u"文件不存在: "_s + path});
        CMainFrame* frame = program.frame();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->GetCurrentView(), frame->GetStartView());
        // The failed file must not leave an empty system behind: the default project is loaded and
        // has its pipes.
        QVERIFY(!GetSolarApplication()->GetSolarSystem()->FindContructWaterPipe().empty());
        QVERIFY(!frame->IsProjectModified());
    }

private:
    // One folder for the whole test object, so files stay from one test to the next and each test
    // uses names of its own.
    QTemporaryDir m_dir;
};

TESMORA_APP_TEST(ProjectFileTest);

#include "ProjectFileTest.moc"
