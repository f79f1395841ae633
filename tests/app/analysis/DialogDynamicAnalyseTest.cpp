#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/DialogDynamicAnalyse.h"
#include "analysis/DialogDynamicAnalyzePeriod.h"
#include "analysis/DialogDynamicAnalyzeSunlight.h"
#include "analysis/DialogDynamicAnalyzeTemperature.h"
#include "model/SolarApplication.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "simulation/SolarSimulationCal.h"

#include <QBarSeries>
#include <QComboBox>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

SolarSimulationCal* Simulation()
{
    return GetSolarApplication()->GetSimulationCal();
}

// Waits in the dialog's own loop until its run has ended.
bool WaitForRunEnd(CDialogDynamicAnalyse& dialog)
{
    for (int i = 0; i < 600 && !dialog.HasRunEnded(); ++i)
        QTest::qWait(20);
    return dialog.HasRunEnded() && dialog.isEnabled();
}

void SavePage(CDialogDynamicAnalyse& dialog, int tab, const QString& name)
{
    dialog.GetTabs()->setCurrentIndex(tab);
    QTest::qWait(50);
    dialog.grab().save(AppTest::OutputFolder() + name);
}

} // namespace

// "动态分析" from the menu: pages first, then the run, then the redraw.
class DialogDynamicAnalyseTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::ClearProfile();
        QVERIFY(AppTest::LoadDefaultProject());
    }

    void cleanup()
    {
        GetSimulationRunner().WaitForIdle();
        AppTest::FlushDeferredDeletes();
    }

    // The menu command opens the dialog; it runs the year once shown and
    // shows the new results on every page; "退出" does nothing meanwhile.
    void theMenuCommandRunsAndRedraws()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        QVERIFY(program.started());
        QVERIFY(AppTest::LoadDefaultProject());
        QVERIFY(!Simulation()->IsResultValid());
        bool checked = false;
        prompts.AnswerDialog([&checked](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogDynamicAnalyse&>(shown);
            QCOMPARE(dialog.windowTitle(), u"动态分析"_s);
            QStringList tabs;
            for (int i = 0; i < dialog.GetTabs()->count(); ++i)
                tabs << dialog.GetTabs()->tabText(i);
            QCOMPARE(tabs, QStringList({u"温度分析"_s, u"热量分析"_s, u"综合分析"_s, u"太阳光热分析"_s,
                                        u"控制信息分析"_s}));
            // The run starts once the dialog shows.
            QTRY_VERIFY(dialog.IsRunning());
            QVERIFY(!dialog.isEnabled());
            dialog.GetExitButton()->click();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            QVERIFY(dialog.isVisible());
            QVERIFY(WaitForRunEnd(dialog));
            QVERIFY(Simulation()->IsResultValid());

            // The heat page shows the new months.
            auto* heat = dialog.GetHeatPage();
            QVERIFY(heat->GetPeriodButton(CDialogDynamicAnalyzePeriod::Months)->isChecked());
            auto* bars = qobject_cast<QBarSeries*>(heat->GetChartView()->GetChart()->series().value(0));
            QVERIFY(bars);
            QCOMPARE(bars->barSets().value(0)->at(5), heat->GetSeries().front()->GetValueMonth(6));
            QVERIFY(heat->GetSeries().front()->GetValueMonth(6) > 0.0);
            // The temperature page: day 1 of the collector.
            auto* temperature = dialog.GetTemperaturePage();
            auto* line = qobject_cast<QLineSeries*>(temperature->GetChartView()->GetChart()->series().value(0));
            QVERIFY(line);
            QCOMPARE(line->count(), 24);
            QCOMPARE(line->color(), QColor(0, 191, 255));
            QCOMPARE(temperature->GetChartView()->GetDescription().footnote, u"第1天"_s);

            SavePage(dialog, 0, u"DynamicAnalyseTemperature.png"_s);
            SavePage(dialog, 1, u"DynamicAnalyseHeat.png"_s);
            SavePage(dialog, 2, u"DynamicAnalyseTotal.png"_s);
            SavePage(dialog, 3, u"DynamicAnalyseSunlight.png"_s);
            SavePage(dialog, 4, u"DynamicAnalyseControlInfo.png"_s);
            // February on the temperature page, three days at first.
            temperature->GetMonthBox()->setCurrentIndex(1);
            emit temperature->GetMonthBox()->activated(1);
            SavePage(dialog, 0, u"DynamicAnalyseTemperatureMonth.png"_s);
            checked = true;
            dialog.GetExitButton()->click();
        });
        QVERIFY(program.frame()->ExecuteCommand(CommandId::DynamicAnalyse));
        QVERIFY(checked);
    }
};

TESMORA_APP_TEST(DialogDynamicAnalyseTest);

#include "DialogDynamicAnalyseTest.moc"
