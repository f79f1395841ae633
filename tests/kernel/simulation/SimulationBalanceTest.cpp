// The heat balance of the whole system over a simulated year, and the
// warm-up that lets the reported year start from the state a year ends in.

#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"
#include "support/YearTotals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

SolarSimulationCal* Cal()
{
    return GetSolarApplication()->GetSimulationCal();
}

SolarSimulationSystemControl1* Control()
{
    return dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr());
}

// Heat held by the water of the collector, the pipes and the tank layers
// that hold water, J referred to 0 degC.
double StoredHeat(SolarSimulationSystemControl1* control)
{
    const double c = GetSolarApplication()->Thermal.GetWaterC();
    SolarSimulationEquationCollector* collector = control->GetCollector();
    double heat = collector->GetParamEqu()->GetWeight() * c * collector->GetTcurrent();
    for (int id = 1; id <= 8; ++id) {
        if (SolarSimulationEquationPipe* pipe = control->GetPipe(id))
            heat += pipe->GetParamEqu()->GetPipeWeight() * c * pipe->GetTcurrent();
    }
    for (Layer* layer = control->GetTankState().TopLayer; layer; layer = layer->GetNextEqu())
        heat += layer->GetWeight() * c * layer->GetTcurrent();
    return heat;
}

// The state a run without warm-up starts from.
double StoredHeatOfTheColdStart()
{
    SolarSimulationSystemControl::LoadFromProject();
    SolarSimulationSystemControl1* control = Control();
    if (!control) {
        ADD_FAILURE() << "no control for the project";
        return 0.0;
    }
    SolarSimulationResultTemplate<SolarSimulationResultTotal> totals;
    control->SetResultTotalPtr(&totals);
    SolarSimulationUtil::GetSingletonPtr()->Initialize();
    control->Initialize();
    return StoredHeat(control);
}

// Tap water that the make-up brought in and that the users drew, J at the
// month's tap-water temperature, from the valve's and the supply pump's
// running times of every hour of the last run.
struct TapWaterFlows
{
    double madeUp = 0.0;
    double drawn = 0.0;
};

TapWaterFlows TapWaterFlowsOfTheYear(SolarSimulationSystemControl1* control)
{
    CSolarApplication* app = GetSolarApplication();
    const double c = app->Thermal.GetWaterC();
    // Control type 0 lets the make-up into the tank at its own flow, type 1
    // through the collector at the loop's.
    const double makeUpFlow = control->GetMakeUpFlow() > 0.0 ? control->GetMakeUpFlow()
                                                             : control->GetCollector()->GetParamEqu()->GetCollectFlow();
    TapWaterFlows flows;
    for (int month = 1; month <= 12; ++month) {
        const double tap = app->Environment.GetTemperatureTapWater(month);
        int first = 0;
        int last = 0;
        GetHourRangOfMonth(month, first, last);
        for (int hour = first; hour < last; ++hour) {
            const double open = control->GetPenstockEqu()->GetSimulateResult()->GetQualityUnit(hour)->RunTime; // s
            const double drawing = control->GetPumpLoadEqu()->GetSimulateResult()->GetQualityUnit(hour)->RunTime;
            flows.madeUp += open * makeUpFlow * c * tap;
            flows.drawn += drawing * app->UsingWater.GetLoadFlow(hour) * c * tap;
        }
    }
    return flows;
}

SolarSimulationResultTotal YearOfTheLastRun()
{
    return *Cal()->GetSimulateResultTotal()->GetYearResult();
}

// Heat in (sun, heater, tap water let in) less heat out (losses, water
// delivered to the users and water drawn) less the rise of the stored heat.
double Imbalance(const SolarSimulationResultTotal& year, const TapWaterFlows& flows, double storedStart,
                 double storedEnd)
{
    const double in = year.HeatCollectAbsorb + year.HeatAssist + flows.madeUp;
    const double out = year.HeatLossCollect + year.HeatLossPipe + year.HeatLossWaterTank + year.HeatLoadSatisfyEnergy
                       + flows.drawn;
    return in - out - (storedEnd - storedStart);
}

void LoadProjectOfControlType(int type)
{
    if (type == 0)
        LoadDefaultProject();
    else
        LoadDrainBySetTemperatureProject();
}

class SimulationBalance : public testing::TestWithParam<int>
{
protected:
    void TearDown() override
    {
        Cal()->SetWarmUpDays(SolarSimulationCal::WarmUpDays);
        LoadDefaultProject();
    }
};

// Everything the sun and the heater put in and the tap water brought
// leaves as a loss, as water delivered or drawn, or stays in the water:
// from the cold start, and over a year carried on from a first one (whose
// start is the first year's end).
TEST_P(SimulationBalance, TheWholeSystemBalanceClosesOverAYear)
{
    LoadProjectOfControlType(GetParam());
    const double coldStart = StoredHeatOfTheColdStart();

    Cal()->SetWarmUpDays(0);
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal first = YearOfTheLastRun();
    const double firstEnd = StoredHeat(Control());
    const double firstOpen = Imbalance(first, TapWaterFlowsOfTheYear(Control()), coldStart, firstEnd);
    EXPECT_LT(std::fabs(firstOpen), 1e-4 * first.HeatCollectAbsorb) << "first year open by " << firstOpen / 1e6 << " MJ";

    Cal()->SetWarmUpDays(365);
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal carried = YearOfTheLastRun();
    const double carriedOpen = Imbalance(carried, TapWaterFlowsOfTheYear(Control()), firstEnd, StoredHeat(Control()));
    EXPECT_LT(std::fabs(carriedOpen), 1e-4 * carried.HeatCollectAbsorb)
        << "carried-on year open by " << carriedOpen / 1e6 << " MJ";

    // From the cold start the first year fills and heats the tank; a year
    // carried on ends about where it began.
    EXPECT_GT(firstEnd - coldStart, 0.0);
    EXPECT_LT(std::fabs(StoredHeat(Control()) - firstEnd), 0.01 * (firstEnd - coldStart));
}

// After the warm-up the year's own totals close: what is stored at the
// start and the end of the year, and the tap water let in and drawn, nearly
// cancel.
TEST_P(SimulationBalance, AfterTheWarmUpTheYearTotalsAloneClose)
{
    LoadProjectOfControlType(GetParam());
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal year = YearOfTheLastRun();
    const double open = year.HeatCollectAbsorb + year.HeatAssist - year.HeatLossCollect - year.HeatLossPipe
                        - year.HeatLossWaterTank - year.HeatLoadSatisfyEnergy;
    EXPECT_LT(std::fabs(open), 0.005 * year.HeatCollectAbsorb) << "open by " << open / 1e6 << " MJ";
}

INSTANTIATE_TEST_SUITE_P(ControlTypes, SimulationBalance, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "ControlType" + std::to_string(info.param);
                         });

// The year after the warm-up is, within 0.2 % (solar fraction within
// 0.002), the year carried on from a whole previous one: for the default
// project, and for a tank of four times its volume, which the warm-up must
// first fill. The collector's losses and the heat carried by make-up and
// draw-off water are left out: they hang on whether the collector loses or
// gains through a whole hour and on when the make-up opens, and differ by
// up to 0.8 % between two years that are both carried on.
struct WarmUpCase
{
    const char* name;
    void (*load)();
};

class SimulationWarmUpOf : public testing::TestWithParam<WarmUpCase>
{
protected:
    void TearDown() override
    {
        Cal()->SetWarmUpDays(SolarSimulationCal::WarmUpDays);
        LoadDefaultProject();
    }
};

TEST_P(SimulationWarmUpOf, TheReportedYearIsAYearCarriedOn)
{
    GetParam().load();
    Cal()->SetWarmUpDays(365);
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal carried = YearOfTheLastRun();
    Cal()->SetWarmUpDays(SolarSimulationCal::WarmUpDays);
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal year = YearOfTheLastRun();

    for (const YearTotal& t : SmoothYearTotals()) {
        SCOPED_TRACE(t.name);
        EXPECT_NEAR(year.*t.field, carried.*t.field, 0.002 * std::fabs(carried.*t.field));
    }
    EXPECT_NEAR(year.HeatAssist, carried.HeatAssist, 0.002 * carried.HeatAssist);
    EXPECT_NEAR(year.HeatLoadUnmet, carried.HeatLoadUnmet, 0.002 * carried.HeatLoadUnmet);
    EXPECT_NEAR(year.CalSolarFraction(), carried.CalSolarFraction(), 0.002);
    // The cold start's deficit is gone: the heater no longer fills and heats
    // the tank's first water.
    EXPECT_GT(year.CalSolarFraction(), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Projects, SimulationWarmUpOf,
                         testing::Values(WarmUpCase{"DefaultProject", &LoadDefaultProject},
                                         WarmUpCase{"FourTimesTheTank", &LoadDefaultProjectWithFourTimesTheTank}),
                         [](const testing::TestParamInfo<WarmUpCase>& info) { return std::string(info.param.name); });

// The warm-up books nothing: every hour's records hold that hour of the
// reported year alone, so each mean temperature lies between the hour's
// extremes and no pump runs longer than the hour.
TEST(SimulationWarmUp, NothingOfTheWarmUpIsBooked)
{
    LoadDefaultProject();
    Cal()->SetWarmUpDays(365);
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    SolarSimulationSystemControl1* control = Control();
    ASSERT_NE(control, nullptr);
    std::vector<SolarSimulationResultTemplate<SolarSimulationResult>*> temperatures;
    for (int id = 1; id <= 6; ++id)
        temperatures.push_back(control->GetPipe(id)->GetSimulateResult());
    int wrong = 0;
    for (int hour = 1; hour <= 8760; ++hour) {
        const SolarSimulationResultCollect* c = control->GetCollector()->GetSimulateResult()->GetQualityUnit(hour);
        wrong += c->TempAverage > c->TempMax + 1e-9 || c->TempAverage < c->TempMin - 1e-9;
        for (auto* table : temperatures) {
            const SolarSimulationResult* p = table->GetQualityUnit(hour);
            wrong += p->TempAverage > p->TempMax + 1e-9 || p->TempAverage < p->TempMin - 1e-9;
        }
        wrong += control->GetPumpCollectEqu()->GetSimulateResult()->GetQualityUnit(hour)->RunTime > 3600;
        wrong += control->GetPenstockEqu()->GetSimulateResult()->GetQualityUnit(hour)->RunTime > 3600;
    }
    EXPECT_EQ(wrong, 0);
    Cal()->SetWarmUpDays(SolarSimulationCal::WarmUpDays);
}

// The DN25 steel-plastic pipe of the catalogue in place of the default
// pipe: six 5 m pipes with their insulation lose less than the system
// delivers.
TEST(SimulationPipes, InsulatedDn25PipesLoseLessThanIsDelivered)
{
    LoadDefaultProjectWithDn25Pipes();
    Cal()->RunSimulationCalculation();
    ASSERT_TRUE(Cal()->IsResultValid());
    const SolarSimulationResultTotal year = YearOfTheLastRun();
    EXPECT_GT(year.HeatLossPipe, 0.0);
    EXPECT_LT(year.HeatLossPipe, year.GetHeatDelivered());
    LoadDefaultProject();
}

} // namespace
