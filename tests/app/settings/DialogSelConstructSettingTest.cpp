#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/DialogSelConstructSetting.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

template <class T>
QStringList Names(const std::list<T*>& components)
{
    QStringList names;
    for (const T* component : components)
        names << component->GetContructName();
    return names;
}

} // namespace

// The component chooser and the pipe length and heater power dialogs.
class DialogSelConstructSettingTest : public QObject
{
    Q_OBJECT

private slots:
    // The data functions read the system too.
    void initTestCase() { AppTest::UseDefaultProject(false); }
    void init() { AppTest::UseDefaultProject(false); }

    // The chooser lists the components of its kind in system order, the
    // first selected; OK hands back the shown name.
    void chooserListsTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("pipes") << 0 << Names(System()->FindContructWaterPipe());
        QTest::newRow("tanks") << 1 << Names(System()->FindContructWaterTank());
        QTest::newRow("pumps") << 2 << Names(System()->FindContructWaterPump());
        QTest::newRow("no such kind") << 3 << QStringList();
    }

    void chooserListsTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        QVERIFY(kind == 3 || names.size() >= 1);
        CDialogSelConstructSetting chooser(kind);
        QCOMPARE(chooser.windowTitle(), u"选择"_s);
        QCOMPARE(AppTest::ComboEntries(chooser.GetCombo()), names);
        QVERIFY(AppTest::ShowActive(&chooser));
        QTest::keyClick(chooser.GetCombo(), Qt::Key_Return);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.GetChosenText(), names.isEmpty() ? QString() : names.front());
    }

    void chooserTakesTheChosenName()
    {
        const QStringList pipes = Names(System()->FindContructWaterPipe());
        QVERIFY(pipes.size() >= 2);
        CDialogSelConstructSetting chooser(0);
        QVERIFY(AppTest::ShowActive(&chooser));
        QTest::keyClick(chooser.GetCombo(), Qt::Key_Down);
        chooser.GetOkButton()->click();
        QCOMPARE(chooser.GetChosenText(), pipes[1]);
    }

    // A pipe of 12500 mm shows 12.5 m; 20 m is stored as 20000 mm.
    void pipeLengthInMetres()
    {
        CSolarConstructWaterPipe* pipe = System()->FindContructWaterPipe().front();
        pipe->SetPipeLength(12500.0);
        AppTest::MessageCapture messages;
        CDialogPipeLengthSetting dialog(pipe);
        QCOMPARE(dialog.windowTitle(), u"管路长度设置"_s);
        QCOMPARE(dialog.GetNameEdit()->text(), pipe->GetContructName());
        QVERIFY(dialog.GetNameEdit()->isReadOnly());
        QCOMPARE(dialog.GetLengthEdit()->text(), u"12.5"_s);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetLengthEdit(), u"20"_s);
        QTest::keyClick(dialog.GetLengthEdit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(pipe->GetPipeLength(), 20000.0);
        QVERIFY(messages.texts().isEmpty());
    }

    void refusedLengthsAndPowers_data()
    {
        QTest::addColumn<bool>("heater");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString length = u"【管路长度】请输入 0 到 100000 之间的数。"_s;
        const QString power = u"【功率】请输入 0 到 1000000000 之间的数。"_s;
        QTest::newRow("negative length") << false << u"-1"_s << length;
        QTest::newRow("length not a number") << false << u"12m"_s << length;
        QTest::newRow("negative power") << true << u"-500"_s << power;
        QTest::newRow("power emptied") << true << QString() << power;
    }

    void refusedLengthsAndPowers()
    {
        QFETCH(bool, heater);
        QFETCH(QString, text);
        QFETCH(QString, message);
        CSolarConstructWaterPipe* pipe = System()->FindContructWaterPipe().front();
        CSolarConstructAssistHeat* assist = System()->FindContructAssistHeat().front();
        const double length = pipe->GetPipeLength();
        const double watts = assist->GetPower();
        AppTest::MessageCapture messages;
        std::unique_ptr<CSettingsDialog> dialog;
        QLineEdit* edit = nullptr;
        if (heater) {
            auto* power = new CDialogAssistHeatPowerSetting(assist);
            edit = power->GetPowerEdit();
            dialog.reset(power);
        } else {
            auto* pipeLength = new CDialogPipeLengthSetting(pipe);
            edit = pipeLength->GetLengthEdit();
            dialog.reset(pipeLength);
        }
        QVERIFY(AppTest::ShowActive(dialog.get()));
        edit->setText(text);
        dialog->GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(pipe->GetPipeLength(), length);
        QCOMPARE(assist->GetPower(), watts);
    }

    void heaterPower()
    {
        CSolarConstructAssistHeat* heater = System()->FindContructAssistHeat().front();
        heater->SetPower(8000.0);
        CDialogAssistHeatPowerSetting dialog(heater);
        QCOMPARE(dialog.windowTitle(), u"辅助加热功率设置"_s);
        QCOMPARE(dialog.GetPowerEdit()->text(), u"8000"_s);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetPowerEdit(), u"12500,5"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(heater->GetPower(), 12500.5);

        CDialogAssistHeatPowerSetting again(heater);
        QVERIFY(AppTest::ShowActive(&again));
        again.GetPowerEdit()->setText(u"1"_s);
        QTest::keyClick(&again, Qt::Key_Escape);
        QCOMPARE(heater->GetPower(), 12500.5);
    }
};

TESMORA_APP_TEST(DialogSelConstructSettingTest);

#include "DialogSelConstructSettingTest.moc"
