#include "simulation/SolarSimulationResult.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Days of the months of 1999 (not a leap year), kept here so the expected
// hour ranges do not come from the calendar code under test.
constexpr int kDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// First hour of a month (1-based) and one past its last hour.
std::pair<int, int> MonthHours(int month)
{
    int first = 1;
    for (int m = 1; m < month; ++m)
        first += kDaysOfMonth[m - 1] * 24;
    return {first, first + kDaysOfMonth[month - 1] * 24};
}

std::pair<int, int> QuarterHours(int quarter)
{
    return {MonthHours(3 * quarter - 2).first, MonthHours(3 * quarter).second};
}

// Values written into hour h: distinct for every hour so that an off-by-one
// range shows in the sums.
double LoadOf(int h) { return 1000.0 * h; }
double AssistOf(int h) { return 7.0 * h + 0.5; }
double TempOf(int h) { return (h * 37) % 91 - 20.0; }

using TotalTable = SolarSimulationResultTemplate<SolarSimulationResultTotal>;
using CollectTable = SolarSimulationResultTemplate<SolarSimulationResultCollect>;

class SimulationResultTotals : public testing::Test
{
protected:
    void SetUp() override
    {
        m_table = std::make_unique<TotalTable>();
        for (int h = 1; h <= 8760; ++h) {
            SolarSimulationResultTotal* r = m_table->GetQualityUnit(h);
            r->HeatLoad = LoadOf(h);
            r->HeatAssist = AssistOf(h);
            r->HeatOther = 1.0;
            // Four sub-steps of 900 s at different temperatures.
            for (int s = 0; s < 4; ++s)
                r->HourRecordTemp(TempOf(h) + s, 900);
        }
    }

    // The period record summed directly over hours first .. last - 1.
    static SolarSimulationResultTotal DirectSum(int first, int last)
    {
        SolarSimulationResultTotal expected;
        for (int h = first; h < last; ++h) {
            expected.HeatLoad += LoadOf(h);
            expected.HeatAssist += AssistOf(h);
            expected.HeatOther += 1.0;
            expected.TempAverage += TempOf(h) + 1.5; // mean of the four sub-steps
            expected.TempMax = std::max(expected.TempMax, TempOf(h) + 3);
            expected.TempMin = std::min(expected.TempMin, TempOf(h));
        }
        expected.TempAverage /= (last - first);
        return expected;
    }

    static void ExpectSame(const SolarSimulationResultTotal& expected, const SolarSimulationResultTotal* actual)
    {
        ASSERT_NE(actual, nullptr);
        EXPECT_DOUBLE_EQ(actual->GetHeatLoad(), expected.HeatLoad);
        EXPECT_DOUBLE_EQ(actual->GetHeatAssist(), expected.HeatAssist);
        EXPECT_DOUBLE_EQ(actual->HeatOther, expected.HeatOther);
        EXPECT_NEAR(actual->TempAverage, expected.TempAverage, 1e-9);
        EXPECT_DOUBLE_EQ(actual->TempMax, expected.TempMax);
        EXPECT_DOUBLE_EQ(actual->TempMin, expected.TempMin);
    }

    static void ExpectInitial(const SolarSimulationResultTotal* r)
    {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->TempMax, -100.0);
        EXPECT_EQ(r->TempMin, 100.0);
        EXPECT_EQ(r->TempAverage, 0.0);
        EXPECT_EQ(r->Heat, 0.0);
        EXPECT_EQ(r->HeatLoad, 0.0);
        EXPECT_EQ(r->HeatAssist, 0.0);
        EXPECT_EQ(r->HeatOther, 0.0);
    }

    std::unique_ptr<TotalTable> m_table;
};

TEST_F(SimulationResultTotals, EveryMonthSumsItsHoursOf1999)
{
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const auto [first, last] = MonthHours(month);
        ExpectSame(DirectSum(first, last), m_table->GetMonthResult(month));
    }
}

TEST_F(SimulationResultTotals, MonthAndQuarterBoundaries)
{
    // Boundaries of 1999: January 1..744, February 745..1416, December
    // 8017..8760; quarters end after March, June, September and December.
    struct Case
    {
        const char* name;
        int index;
        bool quarter;
        int firstHour;
        int lastHour; // inclusive
    };
    const Case cases[] = {
        {"January", 1, false, 1, 744},      {"February", 2, false, 745, 1416},
        {"March", 3, false, 1417, 2160},    {"June", 6, false, 3625, 4344},
        {"July", 7, false, 4345, 5088},     {"December", 12, false, 8017, 8760},
        {"Q1", 1, true, 1, 2160},           {"Q2", 2, true, 2161, 4344},
        {"Q3", 3, true, 4345, 6552},        {"Q4", 4, true, 6553, 8760},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto range = c.quarter ? QuarterHours(c.index) : MonthHours(c.index);
        EXPECT_EQ(range.first, c.firstHour);
        EXPECT_EQ(range.second, c.lastHour + 1);
        const SolarSimulationResultTotal* r =
            c.quarter ? m_table->GetQuarterResult(c.index) : m_table->GetMonthResult(c.index);
        ExpectSame(DirectSum(c.firstHour, c.lastHour + 1), r);
    }
}

TEST_F(SimulationResultTotals, DaysAndYear)
{
    ExpectSame(DirectSum(1, 25), m_table->GetDayResult(1));
    ExpectSame(DirectSum(745, 769), m_table->GetDayResult(32));
    ExpectSame(DirectSum(8737, 8761), m_table->GetDayResult(365));
    // The year's mean is the sum of the 8760 hourly means / 8760.
    ExpectSame(DirectSum(1, 8761), m_table->GetYearResult());

    // The quarters add up to the year.
    double load = 0.0;
    for (int q = 1; q <= 4; ++q)
        load += m_table->GetQuarterResult(q)->GetHeatLoad();
    EXPECT_DOUBLE_EQ(load, m_table->GetYearResult()->GetHeatLoad());
}

TEST_F(SimulationResultTotals, OutOfRangeIndexesGiveTheInitialRecord)
{
    ExpectInitial(m_table->GetMonthResult(0));
    ExpectInitial(m_table->GetMonthResult(13));
    ExpectInitial(m_table->GetMonthResult(-5));
    ExpectInitial(m_table->GetQuarterResult(0));
    ExpectInitial(m_table->GetQuarterResult(5));
    ExpectInitial(m_table->GetDayResult(0));
    ExpectInitial(m_table->GetDayResult(366));
    ExpectInitial(m_table->GetHourResult(0));
    ExpectInitial(m_table->GetHourResult(8761));
    ExpectInitial(m_table->GetQualityUnit(-1));

    // Writing through an out-of-range hour touches no hour of the year.
    m_table->GetQualityUnit(8761)->HeatLoad = 5.0;
    ExpectSame(DirectSum(1, 8761), m_table->GetYearResult());
    EXPECT_DOUBLE_EQ(m_table->GetQualityUnit(8760)->HeatLoad, LoadOf(8760));
}

TEST_F(SimulationResultTotals, PeriodQueriesShareOneScratchRecord)
{
    SolarSimulationResultTotal* january = m_table->GetMonthResult(1);
    const SolarSimulationResultTotal januaryCopy = *january;
    SolarSimulationResultTotal* february = m_table->GetMonthResult(2);
    EXPECT_EQ(january, february);
    EXPECT_NE(januaryCopy.HeatLoad, february->HeatLoad);

    // Through the interface the same records come back.
    SolarSimulationResult8760* table = m_table.get();
    EXPECT_EQ(table->GetHourResult(10), m_table->GetQualityUnit(10));
    EXPECT_EQ(table->GetYearResult(), static_cast<SolarSimulationResult*>(february));
}

TEST_F(SimulationResultTotals, HourRecordsAreNotCopiesAndInitResetsThem)
{
    EXPECT_DOUBLE_EQ(m_table->GetHourResult(100)->TempMax, TempOf(100) + 3);
    EXPECT_DOUBLE_EQ(m_table->GetQualityUnit(100)->GetHeatLoad(), LoadOf(100));

    TotalTable copy(*m_table);
    m_table->Init();
    ExpectInitial(m_table->GetQualityUnit(100));
    ExpectInitial(m_table->GetYearResult());
    // The copy keeps its own records.
    EXPECT_DOUBLE_EQ(copy.GetQualityUnit(100)->GetHeatLoad(), LoadOf(100));
}

TEST_F(SimulationResultTotals, AddOtherTableOfTheSameKindOnly)
{
    TotalTable other(*m_table);
    m_table->AddOther8760Result(&other);
    EXPECT_DOUBLE_EQ(m_table->GetQualityUnit(1)->HeatLoad, 2 * LoadOf(1));
    EXPECT_DOUBLE_EQ(m_table->GetYearResult()->HeatLoad, 2 * DirectSum(1, 8761).HeatLoad);

    // A table of another record type, the bare interface, or null: ignored.
    auto collectors = std::make_unique<CollectTable>();
    SolarSimulationResult8760 bare;
    m_table->AddOther8760Result(collectors.get());
    m_table->AddOther8760Result(&bare);
    m_table->AddOther8760Result(nullptr);
    EXPECT_DOUBLE_EQ(m_table->GetQualityUnit(1)->HeatLoad, 2 * LoadOf(1));
}

TEST(SimulationResultInterface, BareInterfaceHoldsNothing)
{
    SolarSimulationResult8760 bare;
    EXPECT_EQ(bare.GetHourResult(1), nullptr);
    EXPECT_EQ(bare.GetDayResult(1), nullptr);
    EXPECT_EQ(bare.GetMonthResult(1), nullptr);
    EXPECT_EQ(bare.GetQuarterResult(1), nullptr);
    EXPECT_EQ(bare.GetYearResult(), nullptr);
}

TEST(SimulationResultRecords, HourRecordTempIsTimeWeighted)
{
    SolarSimulationResult r;
    r.HourRecordTemp(20.0, 1800);
    r.HourRecordTemp(40.0, 1200);
    r.HourRecordTemp(60.0, 600);
    EXPECT_NEAR(r.TempAverage, (20.0 * 1800 + 40.0 * 1200 + 60.0 * 600) / 3600.0, 1e-12);
    EXPECT_EQ(r.TempMax, 60.0);
    EXPECT_EQ(r.TempMin, 20.0);
    r.SetZero();
    EXPECT_EQ(r.TempMax, -100.0);
    EXPECT_EQ(r.TempMin, 100.0);
    EXPECT_EQ(r.TempAverage, 0.0);
}

TEST(SimulationResultRecords, CollectorEfficiencyExtremesSkipHoursWithoutEfficiency)
{
    auto table = std::make_unique<CollectTable>();
    // Hour 1: nothing positive. Hour 2: 0.6 and 0.4. Hour 3: a small but
    // real efficiency of 0.0005. Hour 4: 0.7.
    table->GetQualityUnit(1)->HourRecordEffi(0.0, 3600.0);
    table->GetQualityUnit(1)->HourRecordEffi(-0.2, 3600.0);
    table->GetQualityUnit(2)->HourRecordEffi(0.6, 1800.0);
    table->GetQualityUnit(2)->HourRecordEffi(0.4, 1800.0);
    table->GetQualityUnit(3)->HourRecordEffi(0.0005, 3600.0);
    table->GetQualityUnit(3)->HourRecordEffi(0.0008, 3600.0);
    table->GetQualityUnit(4)->HourRecordEffi(0.7, 3600.0);

    const SolarSimulationResultCollect* h1 = table->GetQualityUnit(1);
    EXPECT_EQ(h1->EffiMax, 0.0);
    EXPECT_EQ(h1->EffiMin, 0.0);
    EXPECT_EQ(h1->EffiSum, 0.0);
    EXPECT_EQ(table->GetQualityUnit(2)->EffiMax, 0.6);
    EXPECT_EQ(table->GetQualityUnit(2)->EffiMin, 0.4);
    EXPECT_NEAR(table->GetQualityUnit(2)->EffiSum, 0.5, 1e-12);
    EXPECT_EQ(table->GetQualityUnit(3)->EffiMin, 0.0005);
    EXPECT_EQ(table->GetQualityUnit(3)->EffiMax, 0.0008);

    const SolarSimulationResultCollect* day = table->GetDayResult(1);
    EXPECT_EQ(day->EffiMax, 0.7);
    EXPECT_EQ(day->EffiMin, 0.0005);
    EXPECT_NEAR(day->EffiSum, 0.5 + 0.0013 + 0.7, 1e-12);

    // A day without any efficiency keeps 0 and 0.
    EXPECT_EQ(table->GetDayResult(2)->EffiMax, 0.0);
    EXPECT_EQ(table->GetDayResult(2)->EffiMin, 0.0);
}

TEST(SimulationResultRecords, CollectorSumsAndCounters)
{
    auto table = std::make_unique<CollectTable>();
    for (int h = 1; h <= 24; ++h) {
        SolarSimulationResultCollect* r = table->GetQualityUnit(h);
        r->RadiationPlane = h >= 7 && h <= 18 ? 100.0 * h : 0.0;
        r->RadiationSurfaces = 2.0 * r->RadiationPlane;
        r->SunTime = r->RadiationPlane > 0 ? 3600 : 0;
        r->OverHeatStopTime = h == 13 ? 600 : 0;
        r->HourRecordHeat(10.0);
        r->HeatCollectAbsorb += 10.0;
    }
    const SolarSimulationResultCollect* day = table->GetDayResult(1);
    double plane = 0.0;
    for (int h = 7; h <= 18; ++h)
        plane += 100.0 * h;
    EXPECT_DOUBLE_EQ(day->RadiationPlane, plane); // W h/m2
    EXPECT_DOUBLE_EQ(day->RadiationSurfaces, 2.0 * plane);
    EXPECT_EQ(day->SunTime, 12 * 3600);
    EXPECT_EQ(day->OverHeatStopTime, 600);
    EXPECT_DOUBLE_EQ(day->Heat, 240.0);
    EXPECT_DOUBLE_EQ(day->HeatCollectAbsorb, 240.0);
}

TEST(SimulationResultRecords, LayerMeanIsOverTheTimeItHeldWater)
{
    auto table = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>>();
    // Hour 1: water all hour at 40. Hour 2: water for the first half hour
    // at 60, in 5 s sub-steps. Hour 3: empty.
    for (int s = 0; s < 720; ++s) {
        table->GetQualityUnit(1)->HourRecordTemp(40.0, 5);
        table->GetQualityUnit(1)->RecordValid(5);
    }
    for (int s = 0; s < 360; ++s) {
        table->GetQualityUnit(2)->HourRecordTemp(60.0, 5);
        table->GetQualityUnit(2)->RecordValid(5);
    }
    EXPECT_NEAR(table->GetQualityUnit(1)->TempAverage, 40.0, 1e-9);
    EXPECT_NEAR(table->GetQualityUnit(2)->TempAverage, 60.0, 1e-9);
    EXPECT_NEAR(table->GetQualityUnit(2)->ValidTime, 0.5, 1e-12);
    EXPECT_EQ(table->GetQualityUnit(3)->TempAverage, 0.0);

    const SolarSimulationResultWaterLayer* day = table->GetDayResult(1);
    EXPECT_NEAR(day->ValidTime, 1.5, 1e-9);
    EXPECT_NEAR(day->TempAverage, (40.0 * 1.0 + 60.0 * 0.5) / 1.5, 1e-9);
    EXPECT_EQ(day->TempMax, 60.0);
    EXPECT_EQ(day->TempMin, 40.0);
    // A day on which the layer never held water.
    EXPECT_EQ(table->GetDayResult(2)->TempAverage, 0.0);
    EXPECT_EQ(table->GetDayResult(2)->ValidTime, 0.0);
}

TEST(SimulationResultRecords, TankLevelsAndHeats)
{
    auto table = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultWaterTank>>();
    table->GetQualityUnit(1)->RecordTankHeight(0.8);
    table->GetQualityUnit(1)->RecordTankHeight(1.2);
    table->GetQualityUnit(2)->RecordTankHeight(0.3);
    table->GetQualityUnit(2)->HeatLossCircle = 5.0;
    table->GetQualityUnit(3)->HeatTankGain = 7.0;
    table->GetQualityUnit(3)->HourRecordHeat(2.0);

    EXPECT_EQ(table->GetQualityUnit(1)->HeightMin, 0.8);
    EXPECT_EQ(table->GetQualityUnit(1)->HeightMax, 1.2);
    const SolarSimulationResultWaterTank* day = table->GetDayResult(1);
    EXPECT_EQ(day->HeightMin, 0.3);
    EXPECT_EQ(day->HeightMax, 1.2);
    EXPECT_EQ(day->HeatLossCircle, 5.0);
    EXPECT_EQ(day->HeatTankGain, 7.0);
    EXPECT_EQ(day->Heat, 2.0);
    // No level recorded on day 2.
    EXPECT_EQ(table->GetDayResult(2)->HeightMin, 100.0);
    EXPECT_EQ(table->GetDayResult(2)->HeightMax, -100.0);
}

TEST(SimulationResultRecords, RunTimesOfPumpValveAndHeater)
{
    auto pumps = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultPump>>();
    auto valves = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultPenstock>>();
    auto heaters = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultAssistHeat>>();
    for (int h = 1; h <= 8760; ++h) {
        pumps->GetQualityUnit(h)->RunTime = 100;
        valves->GetQualityUnit(h)->RunTime = h % 2 ? 3600 : 0;
        heaters->GetQualityUnit(h)->RunTime = 1;
    }
    EXPECT_EQ(pumps->GetMonthResult(2)->RunTime, 672 * 100);
    EXPECT_EQ(valves->GetDayResult(1)->RunTime, 12 * 3600);
    EXPECT_EQ(valves->GetYearResult()->RunTime, 4380 * 3600);
    EXPECT_EQ(heaters->GetQuarterResult(1)->RunTime, 2160);

    // A valve table takes only valve tables.
    auto valves2 = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultPenstock>>(*valves);
    valves->AddOther8760Result(valves2.get());
    valves->AddOther8760Result(pumps.get());
    EXPECT_EQ(valves->GetQualityUnit(1)->RunTime, 7200);
}

TEST(SimulationResultRecords, PipeTableUsesTheBaseRecord)
{
    auto pipes = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResult>>();
    for (int h = 1; h <= 24; ++h) {
        pipes->GetQualityUnit(h)->HourRecordTemp(h, 3600);
        pipes->GetQualityUnit(h)->HourRecordHeat(-1.5);
    }
    const SolarSimulationResult* day = pipes->GetDayResult(1);
    EXPECT_DOUBLE_EQ(day->TempAverage, 12.5);
    EXPECT_EQ(day->TempMax, 24.0);
    EXPECT_EQ(day->TempMin, 1.0);
    EXPECT_DOUBLE_EQ(day->Heat, -36.0);
    // Hours that no run has written hold their initial values.
    EXPECT_EQ(pipes->GetDayResult(2)->TempMax, -100.0);
    EXPECT_EQ(pipes->GetDayResult(2)->TempAverage, 0.0);
}

} // namespace
