#include "support/AppTestHarness.h"

#include "design/SolarSchemeRecords.h"
#include "model/SolarCalendar.h"
#include "wizard/WizardCalc.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// What the wizard's design dialogs show, without their widgets.
class WizardCalcTest : public QObject
{
    Q_OBJECT

private slots:
    void cutsTowardZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("cut");
        QTest::newRow("U to five") << 0.1234567 << 5 << 0.12345;
        QTest::newRow("qg to two") << 1.239 << 2 << 1.23;
        QTest::newRow("negative") << -1.239 << 2 << -1.23;
        QTest::newRow("three") << 12.3459 << 3 << 12.345;
        QTest::newRow("whole") << 7.0 << 2 << 7.0;
        QTest::newRow("huge") << 1e300 << 2 << 1e300;
        // Decimals binary holds just below their value keep their last digit.
        QTest::newRow("area 0.29") << 0.29 << 2 << 0.29;
        QTest::newRow("flow 1.15") << 1.15 << 2 << 1.15;
        QTest::newRow("U 0.00005") << 0.00005 << 5 << 0.00005;
    }

    void cutsTowardZero()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, cut);
        QCOMPARE(CutToDecimals(value, decimals), cut);
    }

    // The area dialog opens on the recorded areas (cut to two decimals) and
    // after a change reads the "%.2f" cells (cut to three).
    void recommendedAreaOverTheTickedMonths()
    {
        CSolarCollectAreaRecommendInfo info;
        info.MonthSelected[3] = true;
        info.MonthSelected[9] = true;
        info.AreaRecommend[3] = 10.5;
        info.AreaRecommend[9] = 12.349;
        info.AreaRecommend[6] = 99.0; // not ticked
        QCOMPARE(WizardCalc::InitialRecommendedArea(info), 12.34);

        QStringList cells;
        std::vector<bool> ticked(12, false);
        for (int month = 0; month < 12; ++month)
            cells << WizardCalc::AreaCellText(info.AreaRecommend[month], month != 1);
        QCOMPARE(cells[9], u"12.35"_s);
        QCOMPARE(cells[1], u"—"_s);
        ticked[3] = ticked[9] = true;
        QCOMPARE(WizardCalc::RecommendedAreaFromCells(cells, ticked), 12.35);
        ticked[1] = true; // a month without area adds nothing
        QCOMPARE(WizardCalc::RecommendedAreaFromCells(cells, ticked), 12.35);
        QCOMPARE(WizardCalc::RecommendedAreaFromCells(cells, std::vector<bool>(12, false)), 0.0);
    }

    void frontRearSpacingOverTheTickedMoments()
    {
        WizardCalc::MomentRow up;
        up.sunUp = true;
        up.spacing = 3.4641;
        WizardCalc::MomentRow down; // sun below the horizon
        QCOMPARE(WizardCalc::SpacingCellText(up), u"3.46"_s);
        QCOMPARE(WizardCalc::SpacingCellText(down), u"—"_s);
        const QStringList cells{u"3.46"_s, u"—"_s, u"5.12"_s};
        QCOMPARE(WizardCalc::FrontRearSpacing(cells, {true, true, false}), 3.46);
        QCOMPARE(WizardCalc::FrontRearSpacing(cells, {true, true, true}), 5.12);
        QCOMPARE(WizardCalc::FrontRearSpacing(cells, {false, true, false}), 0.0);
        QCOMPARE(WizardCalc::AngleCellText(43.94503), u"43.95"_s);
    }

    void collectorLoopFlowCutsItsInputs()
    {
        // 0.0159 -> 0.01, 10.559 -> 10.55: 0.1055 -> 0.10.
        QCOMPARE(WizardCalc::CollectorLoopFlow(0.0159, 10.559), 0.1);
        QCOMPARE(WizardCalc::CollectorLoopFlow(0.02, 10.5), 0.21);
        QCOMPARE(WizardCalc::CollectorLoopFlow(0.0, 10.5), 0.0);
    }
};

TESMORA_APP_TEST(WizardCalcTest);

#include "WizardCalcTest.moc"
