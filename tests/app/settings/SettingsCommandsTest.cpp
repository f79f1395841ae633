#include "support/AppTestHarness.h"

#include "design/SolarSystemControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/ComponentTypeDialogs.h"
#include "settings/DialogCollectorSetting.h"
#include "settings/DialogSelConstructSetting.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "settings/DialogSystemChoice.h"
#include "settings/DialogSystemControlSetting.h"
#include "settings/DialogTemperatureTapWater.h"
#include "settings/DialogTimeSet.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "views/TesmoraView.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

struct Opened
{
    QString dialogClass;
    QString title;
    const CSolarConstruct* component = nullptr;
};

// The component a dialog works on, where it has one.
const CSolarConstruct* ComponentOf(QDialog& dialog)
{
    if (auto* pipe = qobject_cast<CDialogWaterPipeSetting*>(&dialog))
        return pipe->GetComponent();
    if (auto* pump = qobject_cast<CDialogWaterPumpSetting*>(&dialog))
        return pump->GetComponent();
    if (auto* tank = qobject_cast<CDialogWaterTankSetting*>(&dialog))
        return tank->GetComponent();
    if (auto* length = qobject_cast<CDialogPipeLengthSetting*>(&dialog))
        return length->GetPipe();
    if (auto* power = qobject_cast<CDialogAssistHeatPowerSetting*>(&dialog))
        return power->GetHeater();
    return nullptr;
}

} // namespace

// Each command of the parameter and system menus opens its dialog, for the
// component the command names.
class SettingsCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<AppTest::ScriptedProgram>();
        QVERIFY(m_program->started());
        m_prompts = &m_program->prompts();
        m_frame = m_program->frame();
        m_frame->ActivateFrameView(m_frame->GetMainView(), false);
    }

    void cleanup()
    {
        m_program.reset();
    }

    void commandsOpenTheirDialog_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("title");
        QTest::newRow("环境温度") << CommandId::ParamTemperatureEnvironment << u"CDialogTemperatureTapWater"_s
                                  << u"环境温度°C"_s;
        QTest::newRow("自来水温度") << CommandId::ParamTemperatureTapWater << u"CDialogTemperatureTapWater"_s
                                    << u"自来水温度(°C)"_s;
        QTest::newRow("大气透明度") << CommandId::ParamTransparency << u"CDialogTemperatureTapWater"_s
                                    << u"每个月大气透明度"_s;
        QTest::newRow("用水需求") << CommandId::ParamUsingWater << u"CDialogSetUsingWaterParam"_s << u"用水需求表"_s;
        QTest::newRow("时间表设置") << CommandId::ParamTimeSet << u"CDialogTimeSet"_s << u"用水时间表"_s;
        QTest::newRow("集热器") << CommandId::SetCollector << u"CDialogCollectorSetting"_s << u"集热器设置"_s;
        QTest::newRow("系统控制") << CommandId::SetSystemControl << u"CDialogSystemControlSetting"_s
                                  << u"系统控制设置"_s;
        QTest::newRow("选择系统") << CommandId::SetSystemChoice << u"CDialogSystemChoice"_s << u"选择系统"_s;
    }

    void commandsOpenTheirDialog()
    {
        QFETCH(int, command);
        QFETCH(QString, dialogClass);
        QFETCH(QString, title);
        m_prompts->RejectDialog();
        QVERIFY(m_frame->ExecuteCommand(command));
        QCOMPARE(m_prompts->questions().size(), size_t(1));
        QCOMPARE(m_prompts->questions().front().dialogClass, dialogClass);
        QCOMPARE(m_prompts->questions().front().text, title);
        QVERIFY(m_prompts->failures().isEmpty());
    }

    // Control type 1 opens the other control dialog.
    void secondControlType()
    {
        System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::TypeSystem2);
        m_prompts->RejectDialog();
        QVERIFY(m_frame->ExecuteCommand(CommandId::SetSystemControl));
        QCOMPARE(m_prompts->questions().front().dialogClass, u"CDialogSystemControlSettingOther"_s);
    }

    // "水管" and "集热循环泵": the chooser lists the kind, and its choice
    // opens the type dialog of that component; "水箱" with one tank opens
    // its dialog at once.
    void componentCommandsOpenTheChosenComponent_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("second pipe") << CommandId::SetWaterPipe << 1 << u"CDialogWaterPipeSetting"_s;
        QTest::newRow("first pump") << CommandId::SetWaterPump << 0 << u"CDialogWaterPumpSetting"_s;
        QTest::newRow("only tank") << CommandId::SetWaterTank << -1 << u"CDialogWaterTankSetting"_s;
    }

    void componentCommandsOpenTheChosenComponent()
    {
        QFETCH(int, command);
        QFETCH(int, choice);
        QFETCH(QString, dialogClass);
        QString chosen;
        if (choice >= 0) {
            m_prompts->AnswerDialog([&chosen, choice](QDialog& dialog) {
                auto& chooser = static_cast<CDialogSelConstructSetting&>(dialog);
                chooser.GetCombo()->setCurrentIndex(choice);
                chosen = chooser.GetCombo()->currentText();
                chooser.GetOkButton()->click();
            });
        }
        Opened opened;
        m_prompts->AnswerDialog([&opened](QDialog& dialog) {
            opened = {QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(),
                      ComponentOf(dialog)};
            dialog.reject();
        });
        QVERIFY(m_frame->ExecuteCommand(command));
        QVERIFY(m_prompts->failures().isEmpty());
        QCOMPARE(opened.dialogClass, dialogClass);
        const CSolarConstruct* expected = choice >= 0
                                              ? CMainFrame::FindConstructByName(chosen)
                                              : static_cast<CSolarConstruct*>(System()->FindContructWaterTank().front());
        QVERIFY(expected);
        QCOMPARE(opened.component, expected);
        if (choice >= 0)
            QCOMPARE(m_prompts->questions().front().dialogClass, u"CDialogSelConstructSetting"_s);
    }

    // The schematic's pipe length and heater power open for their component.
    void schematicDialogsTakeTheirComponent()
    {
        CSolarConstructWaterPipe* pipe = System()->FindContructWaterPipe().back();
        CSolarConstructAssistHeat* heater = System()->FindContructAssistHeat().front();
        std::vector<Opened> opened;
        const auto record = [&opened](QDialog& dialog) {
            opened.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle(),
                              ComponentOf(dialog)});
            dialog.reject();
        };
        m_prompts->AnswerDialog(record).AnswerDialog(record);
        m_frame->OpenDialogPipeLengthSetting(pipe);
        m_frame->OpenDialogAssistHeatPowerSetting(heater);
        QCOMPARE(opened.size(), size_t(2));
        QCOMPARE(opened[0].title, u"管路长度设置"_s);
        QCOMPARE(opened[0].component, static_cast<CSolarConstruct*>(pipe));
        QCOMPARE(opened[1].title, u"辅助加热功率设置"_s);
        QCOMPARE(opened[1].component, static_cast<CSolarConstruct*>(heater));
    }

private:
    std::unique_ptr<AppTest::ScriptedProgram> m_program;
    AppTest::ScriptedPrompts* m_prompts = nullptr; // the program's
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(SettingsCommandsTest);

#include "SettingsCommandsTest.moc"
