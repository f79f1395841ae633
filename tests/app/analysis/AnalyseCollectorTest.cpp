#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/DialogAnalyseCollector.h"
#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValueAxis>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// The radiation of one surface from a calculator of the test's own.
double Year(double longitude, double latitude, double tilt, double azimuth)
{
    CSolarCalcWeather calculator;
    calculator.SetGeography(longitude, latitude);
    calculator.SetSurfacesInfoDeg(tilt, azimuth);
    return calculator.CalTiltedSurfacesRadiationYear();
}

double Field(const CDialogAnalyseCollector& dialog, int index)
{
    return dialog.GetField(index)->text().toDouble();
}

QLineSeries* Line(const CDialogAnalyseCollector& dialog)
{
    return qobject_cast<QLineSeries*>(dialog.GetChartView()->GetChart()->series().value(0));
}

// Sets a comparison step through the button's drop-down and its dialog.
void SetStep(CDialogAnalyseCollector& dialog, QToolButton* button, int step)
{
    AppTest::ScriptedPrompts prompts;
    prompts.AnswerDialog([step](QDialog& shown) {
        auto& spacing = dynamic_cast<CDialogSetAngleSpacing&>(shown);
        spacing.GetField()->setText(QString::number(step));
        spacing.GetOkButton()->click();
    });
    QTimer::singleShot(0, &dialog, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_F4);
    Q_UNUSED(dialog);
}

} // namespace

// "斜面集热分析工具".
class AnalyseCollectorTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(AppTest::LoadDefaultProject());
    }

    // From the menu: the project's city with its coordinates, tilt at the
    // latitude, twelve months of radiation; the calculator as it was after.
    void opensOnTheProjectsCity()
    {
        AppTest::ScriptedPrompts prompts;
        AppTest::StartedProgram program;
        QVERIFY(program.started());
        CSolarCalcWeather* shared = GetSolarApplication()->GetCalcWeather();
        shared->SetGeography(100.0, 30.0);
        shared->SetSurfacesInfoDeg(15.0, -20.0);
        prompts.AnswerDialog([](QDialog& shown) {
            auto& dialog = dynamic_cast<CDialogAnalyseCollector&>(shown);
            QCOMPARE(dialog.windowTitle(), u"斜面集热分析工具"_s);
            QCOMPARE(dialog.GetProvinceBox()->currentText(), u"北京"_s);
            QCOMPARE(dialog.GetCityBox()->currentText(), u"北京"_s);
            QCOMPARE(Field(dialog, 0), 116.47);
            QCOMPARE(Field(dialog, 1), 39.8);
            QCOMPARE(Field(dialog, 2), 39.8);
            QCOMPARE(Field(dialog, 3), 0.0);
            auto* bars = qobject_cast<QBarSeries*>(dialog.GetChartView()->GetChart()->series().value(0));
            QVERIFY(bars);
            QBarSet* set = bars->barSets().value(0);
            QCOMPARE(set->label(), u"集热量"_s);
            QCOMPARE(set->count(), 12);
            CSolarCalcWeather own;
            own.SetGeography(116.47, 39.8);
            own.SetSurfacesInfoDeg(39.8, 0.0);
            for (int m = 1; m <= 12; ++m)
                QCOMPARE(set->at(m - 1), own.CalTiltedSurfacesRadiationMonth(m));
            QVERIFY(dialog.GetChartView()->GetChart()->legend()->isVisible());
            QCOMPARE(dialog.GetChartView()->GetChart()->title(), u"集热量分析图表"_s);
            dialog.grab().save(AppTest::OutputFolder() + u"AnalyseCollector.png"_s);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QVERIFY(program.frame()->ExecuteCommand(CommandId::AnalyseCollector));
        QCOMPARE(shared->GetLongitude(), 100.0);
        QCOMPARE(shared->GetLatitude(), 30.0);
        QVERIFY(std::fabs(shared->GetTiltRad() * kDegreesPerRadian - 15.0) < 1e-9);
        QVERIFY(std::fabs(shared->GetAzimuthRad() * kDegreesPerRadian + 20.0) < 1e-9);
    }

    // Another city of the province, a city not in the database, and a
    // typed orientation that goes to the calculator as typed (west +).
    void citiesAndOrientation()
    {
        {
            CDialogAnalyseCollector dialog(u"河北"_s, u"沧州"_s);
            QCOMPARE(dialog.GetCityBox()->currentText(), u"沧州"_s);
            QCOMPARE(Field(dialog, 1), 38.33);
            dialog.GetCityBox()->setCurrentIndex(dialog.GetCityBox()->findText(u"邢台"_s));
            emit dialog.GetCityBox()->activated(dialog.GetCityBox()->currentIndex());
            QCOMPARE(dialog.GetCityBox()->currentText(), u"邢台"_s);
            QCOMPARE(Field(dialog, 0), 114.5);
            QCOMPARE(Field(dialog, 2), 37.07);
        }
        {
            CDialogAnalyseCollector dialog(u"河北"_s, u"无此城"_s);
            QCOMPARE(dialog.GetCityBox()->currentText(), u"保定"_s);
            QCOMPARE(Field(dialog, 1), 38.85);
            dialog.GetField(3)->setText(u"30"_s);
            dialog.GetCompareTiltButton()->click();
            // The tilt comparison at the typed orientation.
            QLineSeries* line = Line(dialog);
            QCOMPARE(line->at(3).y(), Year(115.52, 38.85, 30.0, 30.0));
        }
    }

    // The comparisons: 7 orientations on text arguments, 37 on a numeric
    // axis with step 5; 10 tilts, 13 with step 7; the best one labelled.
    void comparisons()
    {
        CDialogAnalyseCollector dialog(u"北京"_s, u"北京"_s);
        dialog.GetCompareOrientationButton()->click();
        QLineSeries* line = Line(dialog);
        QCOMPARE(line->count(), 7);
        auto* categories = qobject_cast<QBarCategoryAxis*>(dialog.GetChartView()->GetChart()->axes(Qt::Horizontal).value(0));
        QVERIFY(categories);
        QCOMPARE(categories->categories(), QStringList({u"-90"_s, u"-60"_s, u"-30"_s, u"0"_s, u"30"_s, u"60"_s, u"90"_s}));
        QCOMPARE(dialog.GetChartView()->GetDescription().axisX.title, u"朝向"_s);
        // Facing south is best; its label is its own value.
        QCOMPARE(dialog.GetChartView()->GetDescription().series[0].labelledPoints, std::vector<int>({3}));
        QCOMPARE(line->at(3).y(), Year(116.47, 39.8, 39.8, 0.0));

        SetStep(dialog, dialog.GetCompareOrientationButton(), 5);
        QCOMPARE(dialog.GetOrientationStep(), 5);
        dialog.GetCompareOrientationButton()->click();
        line = Line(dialog);
        QCOMPARE(line->count(), 37);
        QVERIFY(qobject_cast<QValueAxis*>(dialog.GetChartView()->GetChart()->axes(Qt::Horizontal).value(0)));
        QCOMPARE(line->at(0).x(), -90.0);
        QCOMPARE(line->at(36).x(), 90.0);

        dialog.GetCompareTiltButton()->click();
        QCOMPARE(Line(dialog)->count(), 10);
        QCOMPARE(dialog.GetChartView()->GetDescription().axisX.title, u"倾角"_s);
        SetStep(dialog, dialog.GetCompareTiltButton(), 7);
        dialog.GetCompareTiltButton()->click();
        line = Line(dialog);
        QCOMPARE(line->count(), 13);
        const int best = dialog.GetChartView()->GetDescription().series[0].labelledPoints.at(0);
        for (int i = 0; i < line->count(); ++i)
            QVERIFY(line->at(i).y() <= line->at(best).y());
        QCOMPARE(line->pointConfiguration(best).value(QXYSeries::PointConfiguration::LabelVisibility), QVariant(true));
        dialog.show();
        QTest::qWait(100);
        dialog.grab().save(AppTest::OutputFolder() + u"AnalyseCollectorTilts.png"_s);
    }

    // A value out of range names its field and computes nothing; a step
    // outside 1..90 is refused by its dialog.
    void refusedEntries()
    {
        CDialogAnalyseCollector dialog(u"北京"_s, u"北京"_s);
        const double january = dialog.GetChartView()->GetDescription().series[0].values[0];
        const struct
        {
            int field;
            const char16_t* text;
        } cases[] = {{0, u"181"}, {1, u"-91"}, {2, u"95"}, {3, u"200"}, {1, u"北"}};
        for (const auto& c : cases) {
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerMessage(MessageResult::Ok);
            const QString before = dialog.GetField(c.field)->text();
            dialog.GetField(c.field)->setText(QString::fromUtf16(c.text));
            dialog.GetCalculateButton()->click();
            QCOMPARE(prompts.texts(), QStringList({kPlacementFields[c.field].Message()}));
            QCOMPARE(dialog.GetChartView()->GetDescription().series[0].values[0], january);
            dialog.GetField(c.field)->setText(before);
        }

        for (const QString& text : {u"0"_s, u"91"_s, u"2.5"_s}) {
            CDialogSetOrientationSpacing spacing(30);
            QCOMPARE(spacing.windowTitle(), u"朝向间隔设置"_s);
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerMessage(MessageResult::Ok);
            spacing.GetField()->setText(text);
            spacing.GetOkButton()->click();
            QCOMPARE(prompts.texts(), QStringList({spacing.GetFieldSpec().Message()}));
            QCOMPARE(spacing.GetStep(), 30);
        }
        CDialogSetDipAngleSpacing tilts(10);
        QCOMPARE(tilts.windowTitle(), u"倾角间隔设置"_s);
    }
};

TESMORA_APP_TEST(AnalyseCollectorTest);

#include "AnalyseCollectorTest.moc"
