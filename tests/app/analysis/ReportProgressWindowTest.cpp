#include "support/AppTestHarness.h"

#include "analysis/AssistWinThreadReport.h"
#include "model/SolarApplication.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/TesmoraView.h"
#include "simulation/SolarSimulationCal.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

// The main frame's report progress window, as the report and the wizard's
// model import show it.
class ReportProgressWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<AppTest::ScriptedProgram>();
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        m_frame = m_program->frame();
        m_frame->setGeometry(100, 80, 1000, 700);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
        m_window = m_frame->GetReportThread()->GetProgressWindow();
        QVERIFY(m_window);
    }

    void cleanup()
    {
        m_program.reset();
    }

    // Hidden after start-up; shown with the texts last set, centred over
    // the main window, modal to it, brought to the front once but never
    // kept on top; a marquee and no "取消" for the model import.
    void shownCentredWithTheTextsLastSet()
    {
        QVERIFY(!m_window->isVisible());
        m_frame->SetReportProgressText(u"模型导入"_s, u"正在导入模型……"_s);
        QVERIFY(!m_window->isVisible());
        m_frame->ShowReportProgress();
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowTitle(), u"模型导入"_s);
        QCOMPARE(m_window->GetMessageLabel()->text(), u"正在导入模型……"_s);
        QCOMPARE(m_window->GetCaption(), u"模型导入"_s);
        QVERIFY(!m_window->IsCancelVisible());
        QCOMPARE(m_window->GetProgressBar()->maximum(), 0);
        QCOMPARE(m_window->windowModality(), Qt::WindowModal);
        QCOMPARE(m_window->parentWidget(), m_frame);
        QVERIFY(!(m_window->windowFlags() & Qt::WindowStaysOnTopHint));
        const QPoint offset = m_window->frameGeometry().center() - m_frame->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
        // Escape and the close box do nothing without "取消".
        QSignalSpy cancelled(m_window, &CDialogReportProgressBar::CancelRequested);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(cancelled.count(), 0);
        m_frame->HideReportProgress();
        QVERIFY(!m_window->isVisible());

        m_frame->SetReportProgressText(u"报告书生成"_s, u"正在生成报告书……"_s);
        m_frame->ShowReportProgress();
        QCOMPARE(m_window->windowTitle(), u"报告书生成"_s);
        QCOMPARE(m_window->GetMessageLabel()->text(), u"正在生成报告书……"_s);
        m_window->hide();
    }

    // With "取消": the button, Escape and the close box ask once; the window
    // stays until its caller hides it.
    void cancelAsksOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("取消") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelAsksOnce()
    {
        QFETCH(int, how);
        m_window->SetCancelVisible(true);
        m_frame->ShowReportProgress();
        QVERIFY(m_window->GetCancelButton()->isVisible());
        QCOMPARE(m_window->GetCancelButton()->text(), u"取消"_s);
        QSignalSpy cancelled(m_window, &CDialogReportProgressBar::CancelRequested);
        for (int i = 0; i < 2; ++i) {
            if (how == 0)
                QTest::mouseClick(m_window->GetCancelButton(), Qt::LeftButton);
            else if (how == 1)
                QTest::keyClick(m_window, Qt::Key_Escape);
            else
                m_window->close();
        }
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->GetCancelButton()->isEnabled());
        m_window->SetCancelVisible(false);
        m_window->hide();
    }

    // What the user sees during "报告书": the window over the main window,
    // the bar counting the days (grabbed from the screen under Xvfb).
    void screenShowsTheWindowOverTheMainWindow()
    {
        QTemporaryDir work;
        SetWorkDirectory(work.path());
        GetSolarApplication()->GetSimulationCal()->Dirty();
        m_prompts->AnswerMessage(MessageResult::No);
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
        QTest::qWait(100);
        QImage shot;
        QRect windowArea;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (!shot.isNull() || !m_window->isVisible() || m_window->GetProgressBar()->value() < 120)
                return;
            if (QGuiApplication::platformName() == u"xcb"_s) {
                shot = m_frame->screen()->grabWindow(0).toImage();
                windowArea = m_window->frameGeometry();
            } else {
                shot = m_frame->grab().toImage();
                QImage window = m_window->grab().toImage();
                windowArea = QRect(m_window->pos() - m_frame->pos(), window.size());
                QPainter painter(&shot);
                painter.drawImage(windowArea.topLeft(), window);
            }
        });
        timer.start();
        m_frame->GetCommand(CommandId::Report)->trigger();
        timer.stop();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(AppTest::OutputFolder() + u"report-progress.png"_s));
        // The window stands inside the main window.
        QVERIFY(QRect(QPoint(0, 0), shot.size()).contains(windowArea));
    }

private:
    std::unique_ptr<AppTest::ScriptedProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
    CDialogReportProgressBar* m_window = nullptr;
};

TESMORA_APP_TEST(ReportProgressWindowTest);

#include "ReportProgressWindowTest.moc"
