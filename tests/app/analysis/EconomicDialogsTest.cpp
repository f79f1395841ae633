#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/DialogEconomicAnalysisResult.h"
#include "analysis/DialogEconomicAnalysisSetParam.h"
#include "model/SolarApplication.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "simulation/SolarEconomyResult.h"
#include "simulation/SolarSimulationCal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

SolarSimulationCal* Simulation()
{
    return GetSolarApplication()->GetSimulationCal();
}

CSolarParamEconomic& Economic()
{
    return GetSolarApplication()->GetParam()->Economic;
}

QStringList Shown(const CDialogEconomicAnalysisResult& dialog)
{
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts << dialog.GetField(i)->text();
    return texts;
}

// Runs the result dialog from the menu; action sees it after its run.
void OpenResultDialog(CMainFrame* frame, AppTest::ScriptedPrompts& prompts,
                      std::function<void(CDialogEconomicAnalysisResult&)> action)
{
    bool ran = false;
    prompts.AnswerDialog([&](QDialog& shown) {
        auto& dialog = dynamic_cast<CDialogEconomicAnalysisResult&>(shown);
        QTRY_VERIFY(dialog.HasRunEnded());
        action(dialog);
        ran = true;
        dialog.GetExitButton()->click();
    });
    QVERIFY(frame->ExecuteCommand(CommandId::EconomicResult));
    QVERIFY(ran);
}

void TypeInto(QLineEdit* field, const QString& text)
{
    field->selectAll();
    field->setFocus();
    QTest::keyClicks(field, text);
}

} // namespace

// "经济分析参数" and "经济分析结果".
class EconomicDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::ClearProfile();
        m_prompts = std::make_unique<AppTest::ScriptedPrompts>();
        m_program = std::make_unique<AppTest::StartedProgram>();
        QVERIFY(m_program->started());
        QVERIFY(AppTest::LoadDefaultProject());
    }

    void cleanup()
    {
        GetSimulationRunner().WaitForIdle();
        m_program.reset();
        m_prompts.reset();
    }

    // With current results the dialog's run ends at once and it shows the
    // kernel's economic result: the economics of I = 10 000, S = 20 000 MJ
    // with the default energy and rates.
    void theResultOfKnownInputs()
    {
        AppTest::RunSimulation();
        QVERIFY(Simulation()->IsResultValid());
        SolarCalcEconomy(10000.0, 20000.0 * 1e6, Economic(), *Simulation()->GetResultEconomy());
        OpenResultDialog(m_program->frame(), *m_prompts, [](CDialogEconomicAnalysisResult& dialog) {
            QCOMPARE(dialog.windowTitle(), u"经济分析结果"_s);
            QCOMPARE(Shown(dialog), QStringList({u"20000.00"_s, u"3271.60"_s, u"3.06"_s, u"22835.51"_s, u"3.55"_s,
                                                 u"15.16"_s}));
            QVERIFY(dialog.GetStatus()->text().isEmpty());
            dialog.grab().save(AppTest::OutputFolder() + u"EconomicAnalysisResult.png"_s);
        });
    }

    // Out-of-date results: the dialog runs the year and shows the run's own
    // economics.
    void aRunShowsTheKernelsEconomics()
    {
        QVERIFY(!Simulation()->IsResultValid());
        OpenResultDialog(m_program->frame(), *m_prompts, [](CDialogEconomicAnalysisResult& dialog) {
            QVERIFY(Simulation()->IsResultValid());
            const SolarEconomyResult& result = *Simulation()->GetResultEconomy();
            QCOMPARE(Shown(dialog), EconomicResultTexts(result));
            QCOMPARE(dialog.GetField(0)->text(), QString::asprintf("%.2f", result.HeatSaveYear));
            QCOMPARE(dialog.GetField(5)->text(), QString::asprintf("%.2f", result.Co2Reduce / 1000.0));
        });
    }

    // A payback never reached, and a run the kernel refuses.
    void unreachedPaybackAndNoResults()
    {
        SolarEconomyResult result;
        result.PaybackStatic = std::numeric_limits<double>::infinity();
        result.PaybackDynamic = std::numeric_limits<double>::infinity();
        const QStringList texts = EconomicResultTexts(result);
        QCOMPARE(texts[2], u"无法回收"_s);
        QCOMPARE(texts[4], u"无法回收"_s);
        QCOMPARE(texts[0], u"0.00"_s);

        // The kernel refuses a system without components.
        GetSolarApplication()->GetSolarSystem()->ClearAllConstruct();
        AppTest::MessageCapture messages;
        CDialogEconomicAnalysisResult dialog(m_program->frame());
        dialog.show();
        QTRY_VERIFY(dialog.HasRunEnded());
        QCOMPARE(messages.texts(), QStringList({u"系统不支持!"_s}));
        QCOMPARE(Shown(dialog), QStringList(6, u"—"_s));
        QCOMPARE(dialog.GetStatus()->text(), u"没有有效的模拟结果"_s);
    }

    // The parameter dialog opens on the project's kind and figures; OK
    // without a change changes nothing and keeps the results current.
    void parametersOpenOnTheProject()
    {
        Economic().Energy.Efficiency = 0.95;
        Economic().Energy.EnergyPrice = 0.61;
        Economic().MaintenanceCosts = 0.05;
        AppTest::RunSimulation();
        const CSolarParamEconomic before = Economic();
        m_prompts->AnswerDialog([](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogEconomicAnalysisSetParam&>(shown);
            QCOMPARE(dialog.windowTitle(), u"经济分析参数"_s);
            QCOMPARE(dialog.GetEnergyBox()->currentText(), u"电"_s);
            QCOMPARE(dialog.GetField(0)->text(), u"95"_s);
            QCOMPARE(dialog.GetField(1)->text(), u"0.61"_s);
            QCOMPARE(dialog.GetField(2)->text(), u"3.6"_s);
            QCOMPARE(dialog.GetPriceUnit()->text(), u"元/kwh"_s);
            QCOMPARE(dialog.GetField(3)->text(), u"5"_s);
            QCOMPARE(dialog.GetField(4)->text(), u"1"_s);
            QCOMPARE(dialog.GetField(5)->text(), u"5.94"_s);
            dialog.grab().save(AppTest::OutputFolder() + u"EconomicAnalysisSetParam.png"_s);
            dialog.GetOkButton()->click();
        });
        QVERIFY(m_program->frame()->ExecuteCommand(CommandId::ParamEconomic));
        QVERIFY(Economic() == before);
        QVERIFY(Simulation()->IsResultValid());
    }

    // Another kind shows its database figures; OK takes its record with the
    // edited figures, rates as fractions, and dirties the results.
    void anotherKindAndEditedRates()
    {
        AppTest::RunSimulation();
        m_prompts->AnswerDialog([](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogEconomicAnalysisSetParam&>(shown);
            QComboBox* kinds = dialog.GetEnergyBox();
            kinds->setFocus();
            kinds->setCurrentIndex(kinds->findText(u"天然气"_s));
            QCOMPARE(dialog.GetField(0)->text(), u"80"_s);
            QCOMPARE(dialog.GetField(1)->text(), u"1.92"_s);
            QCOMPARE(dialog.GetField(2)->text(), u"35.544"_s);
            QCOMPARE(dialog.GetPriceUnit()->text(), u"元/m3"_s);
            TypeInto(dialog.GetField(0), u"85"_s);
            TypeInto(dialog.GetField(3), u"5"_s);
            QTest::keyClick(dialog.GetField(3), Qt::Key_Return);
        });
        QVERIFY(m_program->frame()->ExecuteCommand(CommandId::ParamEconomic));
        QCOMPARE(Economic().Energy.EnergyType, u"天然气"_s);
        QCOMPARE(Economic().Energy.PriceUnitEng, u"m3"_s);
        QCOMPARE(Economic().Energy.Efficiency, 0.85);
        QCOMPARE(Economic().Energy.EnergyPrice, 1.92);
        QCOMPARE(Economic().MaintenanceCosts, 0.05);
        QVERIFY(!Simulation()->IsResultValid());

        // Reopened: the new kind and 5 again.
        m_prompts->AnswerDialog([](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogEconomicAnalysisSetParam&>(shown);
            QCOMPARE(dialog.GetEnergyBox()->currentText(), u"天然气"_s);
            QCOMPARE(dialog.GetField(0)->text(), u"85"_s);
            QCOMPARE(dialog.GetField(3)->text(), u"5"_s);
            dialog.GetCancelButton()->click();
        });
        QVERIFY(m_program->frame()->ExecuteCommand(CommandId::ParamEconomic));
    }

    // A field out of its range names itself, keeps the dialog open and
    // writes nothing.
    void refusedFields_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("efficiency 0") << 0 << u"0"_s;
        QTest::newRow("efficiency 101") << 0 << u"101"_s;
        QTest::newRow("price below 0") << 1 << u"-1"_s;
        QTest::newRow("heat value 0") << 2 << u"0"_s;
        QTest::newRow("maintenance 120") << 3 << u"120"_s;
        QTest::newRow("fuel rise -60") << 4 << u"-60"_s;
        QTest::newRow("discount not a number") << 5 << u"abc"_s;
    }

    void refusedFields()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        AppTest::RunSimulation();
        const CSolarParamEconomic before = Economic();
        m_prompts->AnswerDialog([&](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogEconomicAnalysisSetParam&>(shown);
            dialog.GetField(field)->setText(text);
            dialog.GetOkButton()->click();
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget(), dialog.GetField(field));
            dialog.GetCancelButton()->click();
        });
        m_prompts->AnswerMessage(MessageResult::Ok);
        QVERIFY(m_program->frame()->ExecuteCommand(CommandId::ParamEconomic));
        QCOMPARE(m_prompts->texts().value(0), kEconomicFields[field].Message());
        QVERIFY(Economic() == before);
        QVERIFY(Simulation()->IsResultValid());
    }

private:
    std::unique_ptr<AppTest::ScriptedPrompts> m_prompts;
    std::unique_ptr<AppTest::StartedProgram> m_program;
};

TESMORA_APP_TEST(EconomicDialogsTest);

#include "EconomicDialogsTest.moc"
