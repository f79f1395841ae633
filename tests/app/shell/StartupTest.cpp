#include "support/AppTestHarness.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "shell/ChildFrame.h"
#include "shell/KernelMessageBridge.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"
#include "shell/TesmoraDoc.h"
#include "views/TesmoraView.h"
#include "wizard/FormViewScheme.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QStringList MenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

bool DatabaseOpen()
{
    std::list<QString> provinces;
    return GetSolarApplication()->GetAdoCity()->GetAllProvinces(provinces) && !provinces.empty();
}

} // namespace

// Start-up and shut-down of the program as main() runs them.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::ClearProfile();
    }

    void startupBuildsKernelStateAndShowsStartView()
    {
        AppTest::UseProgramFolder();
        AppTest::MessageCapture messages;
        CTesmoraApp app{QStringList()};
        QVERIFY(app.InitInstance());
        QCOMPARE(messages.texts(), QStringList());

        // Kernel: design database open, default building, default template.
        QVERIFY(DatabaseOpen());
        CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
        QVERIFY(!system->FindContructCollect().empty());
        QVERIFY(!system->FindContructWaterTank().empty());
        QVERIFY(!GetSolarApplication()->GetModel()->GetDesignBuild()->GetRoofInfos().empty());

        // Frame: shown, one document, the start view visible, panes hidden.
        CMainFrame* frame = app.GetMainWnd();
        QVERIFY(frame);
        QCOMPARE(GetMainFrame(), frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->windowTitle(), u"Vantrel软件"_s);
        QVERIFY(frame->GetActiveDocument());
        QVERIFY(!frame->GetActiveDocument()->IsModified());
        QVERIFY(frame->GetMainView());
        QVERIFY(qobject_cast<CFormViewScheme*>(frame->GetStartView()));
        QCOMPARE(frame->GetCurrentView(), frame->GetStartView());
        QCOMPARE(frame->MDIGetActive()->currentWidget(), frame->GetStartView());
        QVERIFY(frame->MDIGetActive()->isVisible());
        QVERIFY(!frame->GetMainView()->isVisible());
        QVERIFY(!frame->GetDockingPane(4002)->isVisible());
        QVERIFY(!frame->GetDockingPane(4003)->isVisible());
        QVERIFY(!frame->GetStandardToolBar()->isVisible());
        QCOMPARE(MenuTitles(frame->GetMenuBar()),
                 QStringList({u"文件"_s, u"视图"_s, u"参数"_s, u"系统设置"_s, u"模型"_s, u"计算"_s,
                              u"工具"_s, u"帮助"_s}));

        QCOMPARE(app.ExitInstance(), 0);
        QVERIFY(!GetMainFrame());
        QVERIFY(!DatabaseOpen());
    }

    void closingTheFrameSavesStatesAndClosesDatabase()
    {
        AppTest::UseProgramFolder();
        AppTest::MessageCapture messages;
        CTesmoraApp app{QStringList()};
        QVERIFY(app.InitInstance());
        QVERIFY(DatabaseOpen());

        app.GetMainWnd()->close();
        AppTest::FlushDeferredDeletes();
        QVERIFY(!app.GetMainWnd());
        QVERIFY(!DatabaseOpen());

        std::unique_ptr<QSettings> profile = OpenProfile();
        QCOMPARE(profile->organizationName(), u"Local AppWizard-Generated Applications"_s);
        QVERIFY(!profile->value(u"CommandBars/Layout"_s).toByteArray().isEmpty());
        QVERIFY(!profile->value(u"NormalLayout/State"_s).toByteArray().isEmpty());
        app.ExitInstance();
        QCOMPARE(messages.texts(), QStringList());
    }

    void missingDatabaseStillStartsWithEmptyLists()
    {
        AppTest::UseProgramFolder(/*withDatabase=*/false);
        AppTest::MessageCapture messages;
        CTesmoraApp app{QStringList()};
        QVERIFY(app.InitInstance());
        QVERIFY(app.GetMainWnd()->isVisible());

        // The kernel's three messages, the last naming the file.
        const QStringList texts = messages.texts();
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.last(), u"数据库"_s + CTesmoraApp::DesignDatabasePath() + u"连接失败!"_s);

        CSolarDataAdoCity* db = GetSolarApplication()->GetAdoCity();
        std::list<QString> provinces{u"留下"_s};
        QVERIFY(!db->GetAllProvinces(provinces));
        QVERIFY(provinces.empty());
        std::list<QString> uses;
        QVERIFY(!db->GetAllBuildUse(uses));
        QVERIFY(uses.empty());
        std::list<CSolarSchemeContext> schemes;
        QVERIFY(!db->GetSolarSchemeList(schemes));
        QVERIFY(schemes.empty());
        app.ExitInstance();
    }

    void missingTemplateStartsWithoutComponents()
    {
        AppTest::UseProgramFolder(true, /*withTemplates=*/false);
        GetSolarApplication()->GetSolarSystem()->ClearAll();
        AppTest::MessageCapture messages;
        CTesmoraApp app{QStringList()};
        QVERIFY(app.InitInstance());
        QVERIFY(GetSolarApplication()->GetSolarSystem()->GetContructList()->empty());
        QVERIFY(app.GetMainWnd()->isVisible());
        app.ExitInstance();
    }

    void secondStartAfterShutDownOpensDatabaseAgain()
    {
        AppTest::UseProgramFolder();
        AppTest::MessageCapture messages;
        for (int run = 0; run < 2; ++run) {
            CTesmoraApp app{QStringList()};
            QVERIFY(app.InitInstance());
            QVERIFY(DatabaseOpen());
            app.ExitInstance();
            QVERIFY(!DatabaseOpen());
        }
        QCOMPARE(messages.texts(), QStringList());
    }

    void numbersUseTheCLocale()
    {
        // The harness started under a decimal-comma locale.
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("C"));
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        QCOMPARE(QByteArray(text), QByteArray("1.5"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList() << int(CCommandLineInfo::FileNew) << QString();
        QTest::newRow("options only") << QStringList{u"-style"_s, u"-reverse"_s}
                                      << int(CCommandLineInfo::FileNew) << QString();
        QTest::newRow("file") << QStringList{u"-x"_s, u"工程 1.tmprj"_s, u"b"_s}
                              << int(CCommandLineInfo::FileOpen) << u"工程 1.tmprj"_s;
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, command);
        QFETCH(QString, file);
        CCommandLineInfo info;
        CTesmoraApp::ParseCommandLine(arguments, info);
        QCOMPARE(int(info.m_nShellCommand), command);
        QCOMPARE(info.m_strFileName, file);
    }

    void recentFileListKeepsFourNewest()
    {
        CRecentFileList list;
        for (int i = 1; i <= 6; ++i)
            list.Add(u"/p/%1.tmprj"_s.arg(i));
        list.Add(u"/p/4.tmprj"_s);
        const QStringList expected{u"/p/4.tmprj"_s, u"/p/6.tmprj"_s, u"/p/5.tmprj"_s, u"/p/3.tmprj"_s};
        QCOMPARE(list.Files(), expected);

        std::unique_ptr<QSettings> profile = OpenProfile();
        list.Save(*profile);
        CRecentFileList read;
        read.Load(*profile);
        QCOMPARE(read.Files(), expected);
        QCOMPARE(profile->value(u"Recent File List/File1"_s).toString(), u"/p/4.tmprj"_s);
    }

    // A message raised on a worker waits for the answer given on the GUI thread.
    void workerMessagesAreAnsweredOnTheGuiThread()
    {
        AppTest::MessageCapture messages(MessageResult::No);
        MessageResult answer = MessageResult::Ok;
        std::atomic<bool> done{false};
        std::thread worker([&] {
            answer = ShowMessage(u"继续计算？"_s, MessageButtons::YesNo, MessageIcon::Question);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker.join();
        QCOMPARE(answer, MessageResult::No);
        QCOMPARE(messages.texts(), QStringList{u"继续计算？"_s});
        QCOMPARE(messages.entries().front().thread, QThread::currentThread());
        QCOMPARE(messages.entries().front().message.buttons, MessageButtons::YesNo);
    }

    // The message box itself: caption, Chinese buttons, the button clicked.
    void messageBoxReturnsTheClickedButton()
    {
        CKernelMessageBridge bridge;
        bridge.Install();
        QString caption;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            QAbstractButton* no = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
                if (button->text() == u"否"_s)
                    no = button;
            }
            if (no)
                no->click();
        });
        const MessageResult answer = ShowMessage(u"覆盖文件？"_s, MessageButtons::YesNo);
        bridge.Uninstall();
        QCOMPARE(answer, MessageResult::No);
        QCOMPARE(caption, u"Tesmora"_s);
        buttons.sort();
        QStringList expected{u"是"_s, u"否"_s};
        expected.sort();
        QCOMPARE(buttons, expected);
    }
};

TESMORA_APP_TEST(StartupTest);

#include "StartupTest.moc"
