#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "design/SolarSystemControl.h"
#include "model/SolarApplication.h"
#include "settings/DialogSystemControlSetting.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using V = SystemControlValues;

namespace {

CSolarSystemControl& Control()
{
    return GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl;
}

// The defaults of the first control's block, which pass every check.
SystemControlValues Defaults()
{
    const CSolarSystemControl::SystemParam1 block;
    SystemControlValues v;
    v[V::RangeP1On] = block.RangeP1On;
    v[V::RangeP1Off] = block.RangeP1Off;
    v[V::LowCircleSetting] = block.LowCircleSetting;
    v[V::HighCircleOverHeatOn] = block.HighCircleOverHeatOn;
    v[V::HighCircleOverHeatOff] = block.HighCircleOverHeatOff;
    v[V::M1TurnOn] = block.M1TurnOn;
    v[V::M1TurnOff] = block.M1TurnOff;
    v[V::TimeDelayM1] = block.TimeDelayM1;
    v[V::WaterLevelMinRun] = block.WaterLevelMinRun;
    v[V::WaterLevelProtected] = block.WaterLevelProtected;
    v[V::WaterLevelMax] = block.WaterLevelMax;
    v[V::AssistHeatTurnOn] = block.AssistHeatTurnOn;
    v[V::AssistHeatTurnOff] = block.AssistHeatTurnOff;
    v[V::TimeDelayAssistHeat] = block.TimeDelayAssistHeat;
    return v;
}

struct Change
{
    V::Field field;
    double value;
};

} // namespace

Q_DECLARE_METATYPE(QList<Change>)

// The two system control dialogs and their checks.
class DialogSystemControlSettingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(false); }

    void checksInTheirOrder_data()
    {
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        const QString pump = u"集热循环水泵P1中，【启动温差】必须大于【关闭温差】"_s;
        const QString overheat = u"集热循环水泵P1中，【防过热启动温度】必须大于【防过热停止温度】"_s;
        const QString valve = u"补水电磁阀M1中，【启动控制温度】必须大于【关闭控制温度】"_s;
        const QString level = u"水位中，【满水位】必须大于【最低运行水位】和【保护水位】"_s;
        const QString heater = u"辅助加热中，【启动温度】必须小于【关闭温度】"_s;
        QTest::newRow("defaults") << QList<Change>{} << QString() << -1;
        QTest::newRow("equal differences") << QList<Change>{{V::RangeP1On, 5}, {V::RangeP1Off, 5}} << pump
                                           << int(V::RangeP1On);
        QTest::newRow("overheat reversed") << QList<Change>{{V::HighCircleOverHeatOff, 75}} << overheat
                                           << int(V::HighCircleOverHeatOn);
        QTest::newRow("valve equal") << QList<Change>{{V::M1TurnOff, 50}} << valve << int(V::M1TurnOn);
        QTest::newRow("full at protection") << QList<Change>{{V::WaterLevelProtected, 0.5}} << level
                                            << int(V::WaterLevelMax);
        QTest::newRow("full at minimum") << QList<Change>{{V::WaterLevelMinRun, 0.5}} << level
                                         << int(V::WaterLevelMax);
        QTest::newRow("protection above minimum") << QList<Change>{{V::WaterLevelProtected, 0.3}} << QString()
                                                  << -1;
        QTest::newRow("protection below minimum")
            << QList<Change>{{V::WaterLevelMinRun, 0.3}, {V::WaterLevelProtected, 0.05}} << QString() << -1;
        QTest::newRow("heater equal") << QList<Change>{{V::AssistHeatTurnOff, 45}} << heater
                                      << int(V::AssistHeatTurnOn);
        QTest::newRow("first failure wins")
            << QList<Change>{{V::AssistHeatTurnOff, 40}, {V::M1TurnOff, 60}, {V::WaterLevelMax, 0}} << valve
            << int(V::M1TurnOn);
        // No check covers the set temperature and the delays.
        QTest::newRow("unchecked fields")
            << QList<Change>{{V::LowCircleSetting, -50}, {V::TimeDelayM1, 0}, {V::TimeDelayAssistHeat, 86400}}
            << QString() << -1;
    }

    void checksInTheirOrder()
    {
        QFETCH(QList<Change>, changes);
        QFETCH(QString, message);
        QFETCH(int, focus);
        SystemControlValues values = Defaults();
        for (const Change& change : changes)
            values[change.field] = change.value;
        const std::optional<SystemControlFailure> failure = ValidateSystemControlParams(values);
        QCOMPARE(failure.has_value(), !message.isEmpty());
        if (failure) {
            QCOMPARE(failure->message, message);
            QCOMPARE(int(failure->focus), focus);
        }

        // The dialog shows the same message with the focus on that field
        // and leaves the block as it was.
        AppTest::MessageCapture messages;
        CDialogSystemControlSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        for (const Change& change : changes)
            dialog.GetEdit(change.field)->setText(QString::number(change.value));
        dialog.GetOkButton()->click();
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(messages.texts().isEmpty());
            SystemControlValues written;
            QVERIFY(ReadSystemControlValues(Control(), 0, written));
            QCOMPARE(written.values, values.values);
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(messages.texts(), QStringList{message});
            QCOMPARE(QApplication::focusWidget(), dialog.GetEdit(V::Field(focus)));
            SystemControlValues kept;
            QVERIFY(ReadSystemControlValues(Control(), 0, kept));
            QCOMPARE(kept.values, Defaults().values);
        }
    }

    // OK writes every field into the block of control type 0.
    void okWritesTheBlock()
    {
        CDialogSystemControlSetting dialog;
        QCOMPARE(dialog.windowTitle(), u"系统控制设置"_s);
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(dialog.GetEdit(V::WaterLevelMax)->text(), u"0.5"_s);
        AppTest::TypeInto(dialog.GetEdit(V::RangeP1On), u"7,5"_s);
        AppTest::TypeInto(dialog.GetEdit(V::LowCircleSetting), u"48"_s);
        AppTest::TypeInto(dialog.GetEdit(V::TimeDelayAssistHeat), u"120"_s);
        AppTest::TypeInto(dialog.GetEdit(V::WaterLevelMax), u"1.25"_s);
        QTest::keyClick(dialog.GetEdit(V::WaterLevelMax), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CSolarSystemControl::SystemParam1* block = Control().GetParam1();
        QCOMPARE(block->RangeP1On, 7.5);
        QCOMPARE(block->LowCircleSetting, 48.0);
        QCOMPARE(block->TimeDelayAssistHeat, 120);
        QCOMPARE(block->WaterLevelMax, 1.25);
        QCOMPARE(block->RangeP1Off, 3.0);
    }

    void fieldsOutOfRange_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << int(V::RangeP1On) << u"abc"_s << u"【启动温差】请输入 -50 到 150 之间的数。"_s;
        QTest::newRow("too hot") << int(V::AssistHeatTurnOff) << u"151"_s << u"【关闭温度】请输入 -50 到 150 之间的数。"_s;
        QTest::newRow("negative level") << int(V::WaterLevelMinRun) << u"-0.1"_s
                                        << u"【最低运行水位】请输入 0 到 100 之间的数。"_s;
        QTest::newRow("part of a second") << int(V::TimeDelayM1) << u"2.5"_s
                                          << u"【开启延迟时间】请输入 0 到 86400 之间的整数。"_s;
        QTest::newRow("over a day") << int(V::TimeDelayAssistHeat) << u"86401"_s
                                    << u"【启动延迟时间】请输入 0 到 86400 之间的整数。"_s;
    }

    void fieldsOutOfRange()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppTest::MessageCapture messages;
        CDialogSystemControlSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QLineEdit* edit = dialog.GetEdit(V::Field(field));
        edit->setText(text);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), text);
        QVERIFY(dialog.isVisible());
    }

    // The second dialog has no set temperature and no heater delay, its
    // valve group reads "顶水电磁阀M1", and it writes the type-1 block.
    void secondDialogEditsTheOtherBlock()
    {
        Control().SetType(CSolarSystemControl::TypeSystem2);
        AppTest::MessageCapture messages;
        CDialogSystemControlSettingOther dialog;
        QCOMPARE(dialog.windowTitle(), u"系统控制设置"_s);
        QVERIFY(!dialog.Shows(V::LowCircleSetting));
        QVERIFY(!dialog.Shows(V::TimeDelayAssistHeat));
        QVERIFY(dialog.Shows(V::TimeDelayM1));
        QStringList titles;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            titles << box->title();
        QCOMPARE(titles, (QStringList{u"集热循环水泵P1"_s, u"顶水电磁阀M1"_s, u"水位"_s, u"辅助加热"_s}));
        QVERIFY(AppTest::ShowActive(&dialog));

        dialog.GetEdit(V::M1TurnOff)->setText(u"55"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(messages.texts(), QStringList{u"补水电磁阀M1中，【启动控制温度】必须大于【关闭控制温度】"_s});
        dialog.GetEdit(V::M1TurnOff)->setText(u"40"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Control().GetParam2()->M1TurnOff, 40.0);
    }

    void cancelLeavesTheBlock()
    {
        CDialogSystemControlSetting dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetEdit(V::RangeP1On)->setText(u"9"_s);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Control().GetParam1()->RangeP1On, 5.0);
    }
};

TESMORA_APP_TEST(DialogSystemControlSettingTest);

#include "DialogSystemControlSettingTest.moc"
