#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/SimulateRunner.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "simulation/SolarSimulationCal.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

SolarSimulationCal* Simulation()
{
    return GetSolarApplication()->GetSimulationCal();
}

// Writes what it hears into a shared log, under its tag.
class RecordingListener : public CExcuteSimulateListenner
{
public:
    RecordingListener(QStringList& log, const QString& tag) : m_log(log), m_tag(tag) {}

    void OnSimulateStart() override { m_log << m_tag + u":start"_s; }
    void OnSimulateStep() override { m_log << m_tag + u":step"_s; }
    void OnSimulateEnd(bool resultValid) override
    {
        m_log << m_tag + (resultValid ? u":end valid"_s : u":end stale"_s);
    }

private:
    QStringList& m_log;
    QString m_tag;
};

// The entries of log with tag, steps counted.
QStringList Heard(const QStringList& log, const QString& tag, int* steps = nullptr)
{
    QStringList heard;
    int count = 0;
    for (const QString& entry : log) {
        if (!entry.startsWith(tag + u':'))
            continue;
        if (entry.endsWith(u":step"_s)) {
            ++count;
            if (heard.isEmpty() || heard.last() != tag + u":step"_s)
                heard << entry;
        } else {
            heard << entry;
        }
    }
    if (steps)
        *steps = count;
    return heard;
}

CDialogPoressBar* ShownProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CDialogPoressBar*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The run of the reference year on its worker, as its listeners hear it.
class SimulateRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(AppTest::LoadDefaultProject());
    }

    void cleanup()
    {
        GetSimulationRunner().WaitForIdle();
        AppTest::FlushDeferredDeletes();
    }

    // A year that is computed: progress first, then the starter; start,
    // 365 days in order, end with current results.
    void aComputedYearIsHeardDayByDay()
    {
        QStringList log;
        RecordingListener progress(log, u"progress"_s);
        RecordingListener starter(log, u"starter"_s);
        QVERIFY(GetSimulationRunner().Start(&starter, &progress));
        // The starter knows of the run before the worker touches anything.
        QCOMPARE(log, QStringList({u"progress:start"_s, u"starter:start"_s}));
        GetSimulationRunner().WaitForIdle();

        int progressSteps = 0;
        int starterSteps = 0;
        QCOMPARE(Heard(log, u"progress"_s, &progressSteps),
                 QStringList({u"progress:start"_s, u"progress:step"_s, u"progress:end valid"_s}));
        QCOMPARE(Heard(log, u"starter"_s, &starterSteps),
                 QStringList({u"starter:start"_s, u"starter:step"_s, u"starter:end valid"_s}));
        QCOMPARE(progressSteps, 365);
        QCOMPARE(starterSteps, 365);
        // Each day reaches the progress listener before the starter.
        for (int i = 2; i < 2 + 2 * 365; i += 2) {
            QCOMPARE(log[i], u"progress:step"_s);
            QCOMPARE(log[i + 1], u"starter:step"_s);
        }
        QCOMPARE(GetSimulationRunner().GetDaysDone(), 365);
        QVERIFY(Simulation()->IsResultValid());
    }

    // Current results: the run is only its start and its end.
    void currentResultsGiveNoSteps()
    {
        AppTest::RunSimulation();
        QVERIFY(Simulation()->IsResultValid());
        QStringList log;
        RecordingListener starter(log, u"starter"_s);
        QVERIFY(GetSimulationRunner().Start(&starter));
        GetSimulationRunner().WaitForIdle();
        QCOMPARE(log, QStringList({u"starter:start"_s, u"starter:end valid"_s}));
    }

    // While a run is under way nobody starts another one; the refused
    // starter hears nothing.
    void aSecondStartIsRefused()
    {
        QStringList log;
        RecordingListener first(log, u"first"_s);
        RecordingListener second(log, u"second"_s);
        QVERIFY(GetSimulationRunner().Start(&first));
        QVERIFY(GetSimulationRunner().IsRunning());
        QVERIFY(!GetSimulationRunner().Start(&second));
        GetSimulationRunner().WaitForIdle();
        QVERIFY(Heard(log, u"second"_s).isEmpty());
        QCOMPARE(Heard(log, u"first"_s).last(), u"first:end valid"_s);
        // The next one may start.
        QVERIFY(GetSimulationRunner().Start(&second));
        GetSimulationRunner().WaitForIdle();
        QCOMPARE(Heard(log, u"second"_s), QStringList({u"second:start"_s, u"second:end valid"_s}));
    }

    // The runner's own progress dialog: shown at the start at 0, counts the
    // days, gone at the end; a second run starts again from 0.
    void theProgressDialogCountsTheDays()
    {
        for (int run = 0; run < 2; ++run) {
            Simulation()->Dirty();
            QStringList log;
            RecordingListener starter(log, u"starter"_s);
            QVERIFY(GetSimulationRunner().Start(&starter));
            CDialogPoressBar* dialog = ShownProgressDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"模拟运算进度条"_s);
            QCOMPARE(dialog->GetProgressBar()->minimum(), 0);
            QCOMPARE(dialog->GetProgressBar()->maximum(), 365);
            QCOMPARE(dialog->GetProgressBar()->value(), 0);
            if (run == 0)
                dialog->grab().save(AppTest::OutputFolder() + u"SimulateProgress.png"_s);
            QPointer<CDialogPoressBar> watched(dialog);
            int highest = 0;
            // Escape does not close it while the year runs.
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            while (GetSimulationRunner().IsRunning()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                if (watched)
                    highest = std::max(highest, watched->GetProgressBar()->value());
            }
            AppTest::FlushDeferredDeletes();
            QVERIFY(!watched);
            QVERIFY(highest > 0);
            QVERIFY(highest <= 365);
        }
    }

    // A project the kernel refuses ends the run with results that are not
    // current, after the kernel's message.
    void aRefusedProjectEndsWithStaleResults()
    {
        AppTest::MessageCapture messages;
        GetSolarApplication()->GetSolarSystem()->FindContructCollect().front()->SetParam_Area_UserDefined(0.0);
        QStringList log;
        RecordingListener starter(log, u"starter"_s);
        QVERIFY(GetSimulationRunner().Start(&starter));
        GetSimulationRunner().WaitForIdle();
        QCOMPARE(log, QStringList({u"starter:start"_s, u"starter:end stale"_s}));
        QCOMPARE(messages.texts(), QStringList({u"集热器面积为零，无法计算!"_s}));
    }

    // A listener that goes away during the run hears no more of it.
    void aListenerThatGoesLeavesTheRun()
    {
        QStringList log;
        RecordingListener stays(log, u"stays"_s);
        auto goes = std::make_unique<RecordingListener>(log, u"goes"_s);
        QVERIFY(GetSimulationRunner().Start({goes.get(), &stays}));
        goes.reset();
        GetSimulationRunner().WaitForIdle();
        QCOMPARE(Heard(log, u"goes"_s), QStringList({u"goes:start"_s}));
        QCOMPARE(Heard(log, u"stays"_s).last(), u"stays:end valid"_s);
    }
};

TESMORA_APP_TEST(SimulateRunnerTest);

#include "SimulateRunnerTest.moc"
