#include "support/AppTestHarness.h"

#include "settings/DialogModelDynamicWatch.h"
#include "views/SolarViewBuilding.h"

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

SVector SunAt(const SolarTime& time)
{
    SunPosData sun;
    GetSolarApplication()->GetCalcWeather()->CalSunPosData(time, sun);
    return SunLightPosition(sun.altitude, sun.azimuth);
}

bool Same(const SVector& a, const SVector& b)
{
    return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12
        && std::fabs(a.z - b.z) < 1e-12;
}

} // namespace

// The sun view dialog lights the 3-D view with the sun of a day and hour.
class SunViewDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseProgramFolder(); }

    void startsOnTheFirstOfJanuaryAtNine()
    {
        CDialogModelDynamicWatch dialog(nullptr, [] { return nullptr; });
        QCOMPARE(dialog.windowTitle(), u"模型动态查看"_s);
        QVERIFY(!dialog.isModal());
        QCOMPARE(dialog.GetDatePicker()->text(), u"1月-1日"_s);
        QCOMPARE(dialog.GetTimePicker()->time(), QTime(9, 0, 0));
        QVERIFY(dialog.GetChosenTime() == SolarTime(1999, 1, 1, 9, 0, 0));
        QCOMPARE(dialog.GetDatePicker()->minimumDate(), QDate(1999, 1, 1));
        QCOMPARE(dialog.GetDatePicker()->maximumDate(), QDate(1999, 12, 31));
        // Without a view the buttons have nothing to light.
        dialog.GetViewButton()->click();
        dialog.GetAnimateButton()->click();
    }

    // "查看" lights the view with the sun of the chosen day and clock hour,
    // taken as they stand.
    void viewLightsTheModelWithThatSun()
    {
        CSolarViewBuilding view;
        CDialogModelDynamicWatch dialog(nullptr, [&view] { return &view; });
        dialog.GetViewButton()->click();
        QVERIFY(Same(view.GetDraw()->GetLightPos(), SunAt(SolarTime(1999, 1, 1, 9, 0, 0))));

        dialog.GetDatePicker()->setDate(QDate(1999, 6, 21));
        dialog.GetTimePicker()->setTime(QTime(16, 30, 0));
        dialog.GetViewButton()->click();
        const SVector afternoon = view.GetDraw()->GetLightPos();
        QVERIFY(Same(afternoon, SunAt(SolarTime(1999, 6, 21, 16, 30, 0))));
        QVERIFY(afternoon.length() > 0.5);

        dialog.GetTimePicker()->setTime(QTime(23, 0, 0));
        dialog.GetViewButton()->click();
        QCOMPARE(view.GetDraw()->GetLightPos().length(), 0.0);
    }

    void animateStartsOnceForTheChosenDay()
    {
        CSolarViewBuilding view;
        CDialogModelDynamicWatch dialog(nullptr, [&view] { return &view; });
        dialog.GetDatePicker()->setDate(QDate(1999, 6, 21));
        dialog.GetAnimateButton()->click();
        QVERIFY(view.IsSunAnimating());
        QVERIFY(view.StepSunAnimation());
        QVERIFY(view.StepSunAnimation());
        QCOMPARE(view.GetAnimationHour(), 2);
        dialog.GetAnimateButton()->click(); // again: ignored
        QCOMPARE(view.GetAnimationHour(), 2);
        for (int hour = 2; hour < 9; ++hour)
            QVERIFY(view.StepSunAnimation());
        QVERIFY(Same(view.GetDraw()->GetLightPos(), SunAt(SolarTime(1999, 6, 21, 8, 0, 0))));
    }

    void exitAndEscapeHideItForTheNextTime()
    {
        auto dialog = std::make_unique<CDialogModelDynamicWatch>(nullptr, [] { return nullptr; });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(dialog->grab().save(AppTest::OutputFolder() + u"sun-view.png"_s));
        QTest::mouseClick(dialog->GetExitButton(), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QCOMPARE(dialog->GetDatePicker()->text(), u"1月-1日"_s);
    }

    void datePickerDropsDownTheMonthCalendar()
    {
        CDialogModelDynamicWatch dialog(nullptr, [] { return nullptr; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        AppTest::ScriptedPrompts prompts;
        prompts.AnswerDialog([](QDialog& popup) { popup.reject(); });
        QDateEdit* picker = dialog.GetDatePicker();
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_F4);
        QCOMPARE(prompts.questions().size(), size_t(1));
        QCOMPARE(prompts.questions()[0].dialogClass, u"CMonthDayPickerPopup"_s);
        QCOMPARE(picker->date(), QDate(1999, 1, 1));
    }
};

TESMORA_APP_TEST(SunViewDialogTest);

#include "SunViewDialogTest.moc"
