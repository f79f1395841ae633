#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"
#include "support/WizardDriver.h"

#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"
#include "simulation/SolarSimulationCal.h"
#include "wizard/DialogCollectorParaCalSpace.h"
#include "wizard/DialogCollectorParaCalSpaceTimeAdd.h"
#include "wizard/DialogPipeQgDesignGongRe.h"
#include "wizard/DialogPipeQgDesignGongReWS.h"
#include "wizard/DialogPipeQgDesignGongReWSAdd.h"
#include "wizard/DialogPipgDesignJiRe.h"
#include "wizard/DialogPipgQgDesignGongReKh.h"
#include "wizard/DialogSchemeIICollectAreaDesign.h"
#include "wizard/DialogWaterTankJiReAreaDesign.h"
#include "wizard/WizardCalc.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

using AppTest::Control;
using AppTest::Kernel;

namespace {

constexpr double kPi = 3.141592653589793;

CSolarConstructCollect* FirstCollector()
{
    return Kernel()->GetSolarSystem()->FindContructCollect().front();
}

// The collector area of a month by hand for fractions f and etaL.
double HandArea(int month, double tilt, double azimuth, double f, double lossFraction)
{
    const double savedF = Control()->GetSolarFractionDesign();
    const double savedLoss = Control()->GetLossFractionDesign();
    Control()->SetSolarFractionDesign(f);
    Control()->SetLossFractionDesign(lossFraction);
    const double area = AppTest::HandCollectorArea(month, tilt, azimuth);
    Control()->SetSolarFractionDesign(savedF);
    Control()->SetLossFractionDesign(savedLoss);
    return area;
}

double DailyRadiation(int month, double tilt, double azimuth)
{
    return AppTest::HandDailyRadiation(month, tilt, azimuth);
}

QString CellText(const QAbstractItemView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// The column captions the user reads above a grid.
QStringList Captions(const QAbstractItemView* grid)
{
    QStringList captions;
    const QAbstractItemModel* model = grid->model();
    for (int column = 0; column < model->columnCount(); ++column)
        captions << model->headerData(column, Qt::Horizontal).toString();
    return captions;
}

int Rows(const QAbstractItemView* grid)
{
    return grid->model()->rowCount();
}

Qt::CheckState Tick(const QAbstractItemView* grid, int row)
{
    return Qt::CheckState(grid->model()->index(row, 0).data(Qt::CheckStateRole).toInt());
}

void SetTick(QAbstractItemView* grid, int row, Qt::CheckState state)
{
    grid->model()->setData(grid->model()->index(row, 0), state, Qt::CheckStateRole);
}

// The row of a moment's name.
int RowOf(const QAbstractItemView* grid, const QString& name)
{
    for (int row = 0; row < Rows(grid); ++row) {
        if (CellText(grid, row, CDialogCollectorParaCalSpace::ColumnName) == name)
            return row;
    }
    return -1;
}

} // namespace

// The design dialogs of the collector, tank and pipe steps, driven as a
// user does, checked against the scheme control and the project.
class WizardDesignDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::UseDefaultProject();
        *Control() = CSolarSchemeControl();
        Control()->SetUsingWaterEquitmentInfos({AppTest::TenFlats()});
        m_sun = *Kernel()->GetCalcWeather();
        FirstCollector()->SetParam_S_UserDefined(35.0);
        FirstCollector()->SetParam_aT_UserDefined(20.0);
    }

    void cleanup() { *Kernel()->GetCalcWeather() = m_sun; }

    // The months are worked out for the first collector's surface, whatever
    // surface the sun model holds; f recomputes every month at once.
    void areaEstimateOnTheCollectorsSurface()
    {
        Kernel()->GetCalcWeather()->SetSurfacesInfoDeg(0.0, 0.0);
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), u"集热器面积估算"_s);
        QTableView* grid = dialog.GetGrid();
        QCOMPARE(Rows(grid), 12);
        for (int month = 1; month <= 12; ++month) {
            QCOMPARE(CellText(grid, month - 1, 1), QString::number(month));
            QCOMPARE(CellText(grid, month - 1, 2), Format("%.2f", DailyRadiation(month, 35.0, 20.0) / 1000000.0));
            QCOMPARE(CellText(grid, month - 1, 4), Format("%.2f", HandArea(month, 35.0, 20.0, 0.5, 0.3)));
            QCOMPARE(Tick(grid, month - 1), month == 4 || month == 10 ? Qt::Checked : Qt::Unchecked);
        }
        QCOMPARE(dialog.GetDemandEdit()->text(), u"1800"_s);
        QCOMPARE(dialog.GetSolarFractionEdit()->text(), u"50"_s);
        QCOMPARE(dialog.GetLossFractionEdit()->text(), u"30"_s);
        const double opening =
            CutToDecimals(std::max(HandArea(4, 35, 20, 0.5, 0.3), HandArea(10, 35, 20, 0.5, 0.3)), 2);
        QCOMPARE(dialog.GetAreaEdit()->text(), WizardCalc::GText(opening));
        // The application's own surface is left alone.
        QCOMPARE(Kernel()->GetCalcWeather()->GetTiltRad(), 0.0);

        // f from 50 to 60 %: every area grows by 6/5 at once.
        AppTest::TypeInto(dialog.GetSolarFractionEdit(), u"60"_s);
        QCOMPARE(Control()->GetSolarFractionDesign(), 0.6);
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(CellText(grid, month - 1, 4), Format("%.2f", HandArea(month, 35.0, 20.0, 0.6, 0.3)));
        // Ticking January moves the recommendation to the larger area.
        const QRect box = grid->visualRect(grid->model()->index(0, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        QVERIFY(Control()->GetCollectAreaRecommendInfo().MonthSelected[0]);
        double largest = 0.0;
        for (int month : {1, 4, 10})
            largest = std::max(largest, WizardCalc::ReadShown(Format("%.2f", HandArea(month, 35, 20, 0.6, 0.3))));
        QCOMPARE(dialog.GetAreaEdit()->text(), WizardCalc::GText(largest));

        // OK asks; Yes returns the recommendation and keeps f.
        prompts.AnswerMessage(MessageResult::Yes);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetRecommendedArea(), largest);
        QCOMPARE(prompts.texts(), QStringList{u"推荐集热面积将设置到向导设计中的\n集热设计面积中！"_s});
        QCOMPARE(Control()->GetSolarFractionDesign(), 0.6);
    }

    // Unticking every month gives 0; No keeps the dialog open; an edited
    // efficiency is stored on Yes.
    void areaEstimateTicksAndEfficiencies()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QTableView* grid = dialog.GetGrid();
        SetTick(grid, 3, Qt::Unchecked);
        // A double click on a row's month unticks October.
        const QRect october = grid->visualRect(grid->model()->index(9, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, october.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, october.center());
        QCOMPARE(Tick(grid, 9), Qt::Unchecked);
        QCOMPARE(dialog.GetAreaEdit()->text(), u"0"_s);
        QVERIFY(!Control()->GetCollectAreaRecommendInfo().MonthSelected[9]);

        SetTick(grid, 6, Qt::Checked);
        AppTest::EditCell(grid, grid->model()->index(6, 3), u"0.6"_s);
        QCOMPARE(CellText(grid, 6, 3), u"0.6"_s);
        // An efficiency outside 0..1 is refused in its cell.
        prompts.AnswerMessage(MessageResult::Ok);
        AppTest::EditCell(grid, grid->model()->index(7, 3), u"1.5"_s);
        QCOMPARE(prompts.texts().last(), u"8月 平均集热效率μcd：请输入 0 到 1 之间的数。"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        prompts.AnswerMessage(MessageResult::No);
        dialog.GetOkButton()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(Control()->GetCollectAreaRecommendInfo().Efficiency[6] != 0.6);
        prompts.AnswerMessage(MessageResult::Yes);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Control()->GetCollectAreaRecommendInfo().Efficiency[6], 0.6);
    }

    // A fraction that is no number in its range is refused at OK, named with
    // its range.
    void areaEstimateRefusesBadFractions_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("f empty") << 0 << QString() << u"【设计太阳能保证率f】请输入大于 0 且不大于 100 的数。"_s;
        QTest::newRow("f zero") << 0 << u"0"_s << u"【设计太阳能保证率f】请输入大于 0 且不大于 100 的数。"_s;
        QTest::newRow("f 150") << 0 << u"150"_s << u"【设计太阳能保证率f】请输入大于 0 且不大于 100 的数。"_s;
        QTest::newRow("loss 100") << 1 << u"100"_s << u"【设计用管路损失率μL】请输入不小于 0 且小于 100 的数。"_s;
        QTest::newRow("area negative") << 2 << u"-1"_s << u"【建议设计集热面积】请输入不小于 0 的数。"_s;
    }

    void areaEstimateRefusesBadFractions()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QLineEdit* edits[] = {dialog.GetSolarFractionEdit(), dialog.GetLossFractionEdit(), dialog.GetAreaEdit()};
        AppTest::TypeInto(edits[field], text);
        prompts.AnswerMessage(MessageResult::Ok);
        dialog.GetOkButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompts.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edits[field]);
    }

    // While a fraction is no number the months keep their areas.
    void areaEstimateKeepsTheMonthsWhileATextIsNoNumber()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        const QString april = CellText(dialog.GetGrid(), 3, 4);
        AppTest::TypeInto(dialog.GetSolarFractionEdit(), u"x"_s);
        AppTest::TypeInto(dialog.GetLossFractionEdit(), u"-"_s);
        QCOMPARE(CellText(dialog.GetGrid(), 3, 4), april);
        QCOMPARE(Control()->GetSolarFractionDesign(), 0.5);
        QCOMPARE(Control()->GetLossFractionDesign(), 0.3);
    }

    // Cancel puts f, the loss fraction and the month flags back.
    void areaEstimateCancelRestores()
    {
        const CSolarCollectAreaRecommendInfo before = Control()->GetCollectAreaRecommendInfo();
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetSolarFractionEdit(), u"70"_s);
        AppTest::TypeInto(dialog.GetLossFractionEdit(), u"20"_s);
        SetTick(dialog.GetGrid(), 0, Qt::Checked);
        QCOMPARE(Control()->GetSolarFractionDesign(), 0.7);
        dialog.GetCancelButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Control()->GetSolarFractionDesign(), 0.5);
        QCOMPARE(Control()->GetLossFractionDesign(), 0.3);
        QVERIFY(Control()->GetCollectAreaRecommendInfo().MonthSelected == before.MonthSelected);
    }

    // A collector whose efficiency never rises above 0 cannot size a month.
    void areaEstimateShowsMonthsItCannotSize()
    {
        ConstructTypeCollect type = Control()->GetConstructTypeCollect();
        type.C0 = 0.0;
        Control()->SetConstructTypeCollect(type);
        AppTest::ScriptedPrompts prompts;
        CDialogSchemeIICollectAreaDesign dialog;
        for (int row = 0; row < 12; ++row)
            QCOMPARE(CellText(dialog.GetGrid(), row, 4), u"—"_s);
        QCOMPARE(dialog.GetAreaEdit()->text(), u"0"_s);
    }

    // "冬至" at 09:00 added through the time dialog: its spacing by hand at
    // the project's site; a second "冬至" is refused.
    void spacingOfTheWinterSolsticeMorning()
    {
        const double length = 2000.0;
        const double height = std::sin(35.0 * kPi / 180.0) * length;
        AppTest::ScriptedPrompts prompts;
        CDialogCollectorParaCalSpace dialog(height, length);
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), u"间距计算"_s);
        QTableView* grid = dialog.GetGrid();
        QCOMPARE(Rows(grid), 2); // the equinoxes
        QCOMPARE(dialog.GetAzimuthEdit()->text(), u"20"_s);
        QCOMPARE(dialog.GetTiltEdit()->text(), u"35"_s);

        prompts.AnswerDialog([](QDialog& shown) {
            auto& time = static_cast<CDialogCollectorParaCalSpaceTimeAdd&>(shown);
            QCOMPARE(time.windowTitle(), u"添加遮挡考虑时刻"_s);
            QVERIFY(AppTest::ChooseComboText(time.GetTermCombo(), u"冬至"_s));
            QVERIFY(!time.GetDatePicker()->isEnabled());
            time.GetOkButton()->click();
        });
        QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
        const int row = RowOf(grid, u"冬至"_s);
        QVERIFY(row >= 0);
        SunPosData sun;
        Kernel()->GetCalcWeather()->CalSunPosData(SolarTime(1999, 12, 21, 9), sun);
        const double spacing = std::fabs(height * std::cos(sun.azimuth - 20.0 * kPi / 180.0) / std::tan(sun.altitude))
                / 1000.0
            + length * std::cos(sun.altitude) / 1000.0;
        QCOMPARE(CellText(grid, row, 2), u"9"_s);
        QCOMPARE(CellText(grid, row, 3), Format("%.4g", sun.altitude * 180.0 / kPi));
        QCOMPARE(CellText(grid, row, 4), Format("%.4g", sun.azimuth * 180.0 / kPi));
        QCOMPARE(CellText(grid, row, 5), Format("%.3g", spacing));
        // The winter morning's shadow is the longest of the three.
        QCOMPARE(dialog.GetFrontRearEdit()->text(), Format("%.4g", WizardCalc::ReadShown(Format("%.3g", spacing))));

        prompts.AnswerDialog([](QDialog& shown) {
            auto& time = static_cast<CDialogCollectorParaCalSpaceTimeAdd&>(shown);
            QVERIFY(AppTest::ChooseComboText(time.GetTermCombo(), u"冬至"_s));
            QVERIFY(AppTest::ChooseComboText(time.GetHourCombo(), u"12"_s));
            time.GetOkButton()->click();
        });
        prompts.AnswerMessage(MessageResult::Ok);
        QTest::mouseClick(dialog.GetAddButton(), Qt::LeftButton);
        QCOMPARE(prompts.texts().last(), u"已经存了!"_s);
        QCOMPARE(Rows(grid), 3);
        QVERIFY(AppTest::ShowActive(&dialog));

        // Rows sort by a header as numbers: the longest spacing last.
        QHeaderView* header = grid->horizontalHeader();
        const int spacingX = header->sectionViewportPosition(5) + header->sectionSize(5) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(spacingX, header->height() / 2));
        QCOMPARE(header->sortIndicatorSection(), 5);
        const int last = header->sortIndicatorOrder() == Qt::AscendingOrder ? 2 : 0;
        QCOMPARE(CellText(grid, last, 1), u"冬至"_s);

        // OK writes the moments, the azimuth and the layout.
        AppTest::TypeInto(dialog.GetPassageEdit(), u"0.6"_s);
        QCOMPARE(dialog.GetSideSpacingEdit()->text(), u"0.6"_s);
        AppTest::TypeInto(dialog.GetTiltEdit(), u"30"_s);
        QTest::keyClick(dialog.GetTiltEdit(), Qt::Key_Tab);
        QCOMPARE(FirstCollector()->GetParam_S_UserDefined(), 30.0);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Control()->GetShelterConsiderDays().size(), size_t(3));
        QCOMPARE(Control()->GetShelterConsiderDays().back().Time, SolarTime(1999, 12, 21, 9));
        QCOMPARE(FirstCollector()->GetParam_aT_UserDefined(), 20.0);
        const StructCollectorUseInfo& use = Control()->GetCollectorUseInfo();
        QCOMPARE(use.CollectGap, 0.6);
        QCOMPARE(use.CollectGap2, 0.6);
        QCOMPARE(use.RowSpace, WizardCalc::ReadShown(dialog.GetFrontRearEdit()->text()));
        QVERIFY(use.RowSpace > 0.0);
        QCOMPARE(use.AzimuthRad, 20.0 * kPi / 180.0);
        // 30 degrees stays 30 degrees (not 0.52 rad, 29.79 degrees).
        QCOMPARE(use.TiltRad, 30.0 * kPi / 180.0);
        QCOMPARE(dialog.GetHeight(), std::sin(30.0 * kPi / 180.0) * length);
        QVERIFY(!Kernel()->GetSimulationCal()->IsResultValid());
    }

    // Unticked rows, a sun below the horizon and an empty grid.
    void spacingRowsTicksAndDeletes()
    {
        // So far north that the sun stays down on 21 December.
        Kernel()->GetCalcWeather()->SetGeography(121.0, 80.0);
        std::list<ShelterConsiderDay> days = Control()->GetShelterConsiderDays();
        ShelterConsiderDay night;
        night.Name = u"冬至"_s;
        night.Time = SolarTime(1999, 12, 21, 9);
        days.push_back(night);
        Control()->SetShelterConsiderDays(days);
        AppTest::ScriptedPrompts prompts;
        CDialogCollectorParaCalSpace dialog(1000.0, 2000.0);
        QVERIFY(AppTest::ShowActive(&dialog));
        QTableView* grid = dialog.GetGrid();
        QCOMPARE(CellText(grid, RowOf(grid, u"冬至"_s), 5), u"—"_s);
        const QString withBoth = dialog.GetFrontRearEdit()->text();
        QVERIFY(withBoth != u"0"_s);
        for (int row = 0; row < Rows(grid); ++row)
            SetTick(grid, row, Qt::Unchecked);
        QCOMPARE(dialog.GetFrontRearEdit()->text(), u"0"_s);

        // Deleting goes by the row's name; an empty grid says so.
        while (Rows(grid) > 0) {
            grid->setCurrentIndex(grid->model()->index(0, 1));
            QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        }
        QVERIFY(dialog.GetMoments().empty());
        prompts.AnswerMessage(MessageResult::Ok);
        QTest::mouseClick(dialog.GetDeleteButton(), Qt::LeftButton);
        QCOMPARE(prompts.texts(), QStringList{u"报表中已经没有记录了"_s});
    }

    // The side spacing may not be narrower than the passage; bad numbers
    // are refused at OK; Cancel gives the collector its tilt back.
    void spacingChecksAndCancel()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogCollectorParaCalSpace dialog(1000.0, 2000.0);
        QVERIFY(AppTest::ShowActive(&dialog));
        AppTest::TypeInto(dialog.GetPassageEdit(), u"0.6"_s);
        AppTest::TypeInto(dialog.GetSideSpacingEdit(), u"0.5"_s);
        prompts.AnswerMessage(MessageResult::Ok);
        QTest::keyClick(dialog.GetSideSpacingEdit(), Qt::Key_Tab);
        QCOMPARE(prompts.texts(), QStringList{u"并列间距的值不应该小于检修通道的值,\n请重新输入"_s});
        QCOMPARE(dialog.GetSideSpacingEdit()->text(), u"0.6"_s);

        AppTest::TypeInto(dialog.GetAzimuthEdit(), u"200"_s);
        prompts.AnswerMessage(MessageResult::Ok);
        dialog.GetOkButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompts.texts().last(), u"【集热器方位角】请输入 -180 到 180 之间的数。"_s);
        QCOMPARE(QApplication::focusWidget(), dialog.GetAzimuthEdit());

        AppTest::TypeInto(dialog.GetTiltEdit(), u"45"_s);
        QTest::keyClick(dialog.GetTiltEdit(), Qt::Key_Tab);
        QCOMPARE(FirstCollector()->GetParam_S_UserDefined(), 45.0);
        const StructCollectorUseInfo before = Control()->GetCollectorUseInfo();
        dialog.GetCancelButton()->click();
        QCOMPARE(FirstCollector()->GetParam_S_UserDefined(), 35.0);
        QCOMPARE(FirstCollector()->GetParam_aT_UserDefined(), 20.0);
        QCOMPARE(Control()->GetCollectorUseInfo().CollectGap, before.CollectGap);
    }

    // An ordinary day is named by its month and day; a solar term takes
    // the hour the list shows.
    void momentOfTheTimeDialog()
    {
        CDialogCollectorParaCalSpaceTimeAdd ordinary;
        QVERIFY(AppTest::ShowActive(&ordinary));
        QCOMPARE(ordinary.GetMoment().Name, u"1/1"_s);
        QCOMPARE(ordinary.GetDatePicker()->displayFormat(), u"M-dd"_s);
        ordinary.GetDatePicker()->setDate(QDate(1999, 3, 21));
        QVERIFY(AppTest::ChooseComboText(ordinary.GetHourCombo(), u"12"_s));
        ordinary.GetOkButton()->click();
        QCOMPARE(ordinary.GetMoment().Name, u"3/21"_s);
        QCOMPARE(ordinary.GetMoment().Time, SolarTime(1999, 3, 21, 12));

        CDialogCollectorParaCalSpaceTimeAdd term;
        QVERIFY(AppTest::ShowActive(&term));
        QVERIFY(AppTest::ChooseComboText(term.GetHourCombo(), u"10"_s));
        QVERIFY(AppTest::ChooseComboText(term.GetTermCombo(), u"夏至"_s));
        term.GetOkButton()->click();
        QCOMPARE(term.GetMoment().Name, u"夏至"_s);
        QCOMPARE(term.GetMoment().Time, SolarTime(1999, 6, 21, 10));
    }

    // Ratio times design area; a cleared ratio keeps the estimate and is
    // refused at OK.
    void tankVolumeEstimate()
    {
        StructCollectorUseInfo use = Control()->GetCollectorUseInfo();
        use.CollectArea = 40.0;
        Control()->SetCollectorUseInfo(use);
        AppTest::ScriptedPrompts prompts;
        CDialogWaterTankJiReAreaDesign dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), u"水箱容积估算"_s);
        QCOMPARE(dialog.GetAreaEdit()->text(), u"40"_s);
        QCOMPARE(dialog.GetDemandEdit()->text(), u"1800"_s);
        QCOMPARE(dialog.GetRatioEdit()->text(), u"40"_s);
        QCOMPARE(dialog.GetEstimateEdit()->text(), u"1600"_s);
        AppTest::TypeInto(dialog.GetRatioEdit(), u"50"_s);
        QCOMPARE(dialog.GetEstimateEdit()->text(), u"2000"_s);
        AppTest::TypeInto(dialog.GetRatioEdit(), QString());
        QCOMPARE(dialog.GetEstimateEdit()->text(), u"2000"_s);
        prompts.AnswerMessage(MessageResult::Ok);
        dialog.GetOkButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompts.texts(), QStringList{u"【配比选用值】请输入大于 0 的数。"_s});
        QCOMPARE(Control()->GetRatioValue(), 40.0);
        AppTest::TypeInto(dialog.GetRatioEdit(), u"55,5"_s);
        dialog.GetOkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Control()->GetRatioValue(), 55.5);
        QCOMPARE(dialog.GetRatio(), 55.5);
    }

    // U, its coefficient, Ng and qg cut toward zero from the kernel's own.
    void supplyDesignFlowFigures()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogPipeQgDesignGongRe dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), u"计算参考——供热"_s);
        QTableWidget* grid = dialog.GetGroupGrid();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(CellText(grid, 0, 0), u"住宅"_s);
        QCOMPARE(CellText(grid, 0, 1), u"60.00"_s);
        QCOMPARE(CellText(grid, 0, 2), u"10"_s);
        QCOMPARE(CellText(grid, 0, 5), u"2.00"_s);
        // Ng = 2 equivalents per household x 10 households.
        QCOMPARE(dialog.GetNgEdit()->text(), u"20"_s);
        const double u = Control()->CalcU();
        QVERIFY(u > 0.0 && u < 1.0);
        QCOMPARE(dialog.GetUEdit()->text(), NumberToText(std::trunc(u * 100000.0) / 100000.0));
        // qg = 0.2 U Ng, cut to two decimals.
        QCOMPARE(dialog.GetQgEdit()->text(), NumberToText(std::trunc(0.2 * u * 20.0 * 100.0) / 100.0));
        U0_acTable table;
        QVERIFY(Kernel()->GetAdoCity()->GetU0_acTable(table));
        QCOMPARE(dialog.GetAcEdit()->text(),
                 NumberToText(std::trunc(table.Get_ac(Control()->CalcU0()) * 100000.0) / 100000.0));
        QCOMPARE(prompts.texts(), QStringList());
    }

    // Fixtures of a group: the edit reaches the scheme control at once and
    // stays after Cancel; without fixtures Ng and qg are 0.
    void fixturesOfAGroup()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogPipeQgDesignGongRe dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        dialog.GetGroupGrid()->selectRow(0);
        prompts.AnswerDialog([&](QDialog& shown) {
            auto& fixtures = static_cast<CDialogPipeQgDesignGongReWS&>(shown);
            QVERIFY(AppTest::GiveFocus(&fixtures));
            QCOMPARE(fixtures.windowTitle(), u"卫生器具设置"_s);
            QTableWidget* grid = fixtures.GetGrid();
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(CellText(grid, 0, 1), u"1.00"_s);
            QVERIFY(AppTest::EditCell(grid, grid->model()->index(0, 2), u"3"_s));
            QCOMPARE(fixtures.GetFixtures().front().Count, 3.0);
            grid->selectRow(0);
            QTest::mouseClick(fixtures.GetDeleteButton(), Qt::LeftButton);
            QCOMPARE(grid->rowCount(), 0);
            fixtures.GetOkButton()->click();
        });
        QTest::mouseClick(dialog.GetFixtureButton(), Qt::LeftButton);
        QVERIFY(Control()->GetUsingWaterEquitmentInfos().front().SanitaryFixtures.empty());
        QCOMPARE(dialog.GetNgEdit()->text(), u"0"_s);
        QCOMPARE(dialog.GetQgEdit()->text(), u"0"_s);
        dialog.GetCancelButton()->click();
        QVERIFY(Control()->GetUsingWaterEquitmentInfos().front().SanitaryFixtures.empty());
    }

    // A fixture added from the defaults (the last of its name), with the
    // equivalent and count typed.
    void addingAFixture()
    {
        std::list<CSolarSanitaryFixture> defaults;
        QVERIFY(Kernel()->GetAdoCity()->GetDefaultSanitaryFixture(defaults));
        QVERIFY(!defaults.empty());
        const QString name = defaults.back().Name;
        AppTest::ScriptedPrompts prompts;
        CDialogPipeQgDesignGongReWS fixtures({});
        QVERIFY(AppTest::ShowActive(&fixtures));
        prompts.AnswerDialog([&](QDialog& shown) {
            auto& add = static_cast<CDialogPipeQgDesignGongReWSAdd&>(shown);
            QVERIFY(AppTest::GiveFocus(&add));
            QCOMPARE(add.windowTitle(), u"增加卫生器具"_s);
            QVERIFY(AppTest::ChooseComboText(add.GetNameCombo(), name));
            QCOMPARE(add.GetEquivalentEdit()->text(), WizardCalc::GText(defaults.back().Equivalent));
            AppTest::TypeInto(add.GetEquivalentEdit(), u"0.75"_s);
            AppTest::TypeInto(add.GetCountEdit(), u"0"_s);
            prompts.AnswerMessage(MessageResult::Ok);
            add.GetOkButton()->click();
            QVERIFY(add.isVisible());
            AppTest::TypeInto(add.GetCountEdit(), u"2"_s);
            add.GetOkButton()->click();
        });
        QTest::mouseClick(fixtures.GetAddButton(), Qt::LeftButton);
        QCOMPARE(prompts.texts(), QStringList{u"【卫生器具个数】请输入大于 0 的数。"_s});
        QCOMPARE(fixtures.GetGrid()->rowCount(), 1);
        QCOMPARE(fixtures.GetFixtures().front().Name, name);
        QCOMPARE(fixtures.GetFixtures().front().Equivalent, 0.75);
        QCOMPARE(fixtures.GetFixtures().front().Count, 2.0);
    }

    // The grids of the supply design dialogs show their captions, not
    // column numbers.
    void supplyDesignGridsShowTheirCaptions()
    {
        AppTest::ScriptedPrompts prompts;
        CDialogPipeQgDesignGongRe dialog;
        QVERIFY(AppTest::ShowActive(&dialog));
        QCOMPARE(Captions(dialog.GetGroupGrid()).front(), u"用水说明"_s);
        QCOMPARE(Captions(dialog.GetGroupGrid()).size(), 8);
        CDialogPipeQgDesignGongReWS fixtures({});
        QCOMPARE(Captions(fixtures.GetGrid()), (QStringList{u"卫生器具名称"_s, u"当量"_s, u"卫生器具个数"_s}));
        DialogPipgQgDesignGongReKh kh;
        QCOMPARE(Captions(kh.GetGrid()), (QStringList{u"居住人数"_s, u"小时变化系数Kh"_s}));
    }

    void khTableAndCollectorFlow()
    {
        KhTable table;
        QVERIFY(Kernel()->GetAdoCity()->GetKnTableHouse(table));
        DialogPipgQgDesignGongReKh kh;
        QCOMPARE(kh.windowTitle(), u"小时变化系数表"_s);
        QCOMPARE(kh.GetGrid()->rowCount(), table.GetCount());
        QCOMPARE(CellText(kh.GetGrid(), 0, 1), Format("%.2f", table.Points.front().Kh));

        StructCollectorUseInfo use = Control()->GetCollectorUseInfo();
        use.CollectArea = 10.559;
        Control()->SetCollectorUseInfo(use);
        CDialogPipgDesignJiRe flow;
        QVERIFY(AppTest::ShowActive(&flow));
        QCOMPARE(flow.windowTitle(), u"集热循环流量计算参考"_s);
        // 10.559 -> 10.55, the type's 0.015 -> 0.01 (cut), 0.1055 -> 0.1.
        QCOMPARE(flow.GetAreaEdit()->text(), u"10.55"_s);
        QCOMPARE(flow.GetFlowPerAreaEdit()->text(), u"0.01"_s);
        QCOMPARE(flow.GetLoopFlowEdit()->text(), u"0.1"_s);
        AppTest::TypeInto(flow.GetFlowPerAreaEdit(), u"0.02"_s);
        QCOMPARE(flow.GetLoopFlowEdit()->text(), u"0.21"_s);
        AppTest::TypeInto(flow.GetFlowPerAreaEdit(), u"x"_s);
        QCOMPARE(flow.GetLoopFlowEdit()->text(), u"0.21"_s);
        const StructCollectorUseInfo after = Control()->GetCollectorUseInfo();
        QCOMPARE(after.CollectArea, 10.559);
    }

private:
    CSolarCalcWeather m_sun;
};

TESMORA_APP_TEST(WizardDesignDialogsTest);

#include "WizardDesignDialogsTest.moc"
