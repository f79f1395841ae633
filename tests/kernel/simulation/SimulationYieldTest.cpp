#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationCal.h"
#include "support/DefaultProject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The default project with every demand unit's household count scaled, so
// that the collector field is sized for the draw rather than far above it.
void LoadDefaultProjectWithDemand(double scale)
{
    LoadDefaultProject();
    for (auto& span : GetSolarApplication()->UsingWater.Spans) {
        for (DemandUnit& unit : span.Value.demandUnits)
            unit.DoorCount *= scale;
    }
}

// Yearly solar heat of the collector field by the daily-average efficiency
// method of GB 50364 (Technical standard for solar water heating system of
// civil buildings): Q = A x J_T x eta_cd x (1 - eta_L), month by month, with
// J_T the clear-sky irradiation on the collector plane of the sun
// calculator, eta_cd the collector type's efficiency curve at the mean of
// the tap-water and use temperatures and the month's mean irradiance while
// the sun is on the plane, and eta_L = 0.25 for the pipe and tank losses
// (the standard's 0.20 to 0.30). J.
double EstimateYearSolarHeat(double useTemperature)
{
    CSolarApplication* app = GetSolarApplication();
    const CSolarConstructCollect* collector = app->GetSolarSystem()->FindContructCollect().front();
    const ConstructTypeCollect type = collector->GetParam_Type_UserDefined();
    const double area = collector->GetParam_Area_UserDefined(); // m2
    const CSolarCalcWeather* weather = app->GetCalcWeather();
    constexpr double kLossFraction = 0.25;
    double q = 0.0;
    for (int month = 1; month <= 12; ++month) {
        const double irradiation = weather->CalTiltedSurfacesRadiationMonth(month) * 1e6; // J/m2
        int first = 0;
        int last = 0;
        GetHourRangOfMonth(month, first, last);
        double sunSeconds = 0.0;
        for (int hour = first; hour < last; ++hour) {
            if (weather->CalTiltedSurfacesRadiationHour(hour) > 0.0)
                sunSeconds += 3600.0;
        }
        const double G = irradiation / sunSeconds; // W/m2
        const double tMean = (app->Environment.GetTemperatureTapWater(month) + useTemperature) / 2.0;
        const double x = (tMean - app->Environment.GetTemperatureEnvironment(month)) / G;
        const double efficiency = type.C0 - type.A1 * x - type.A2 * G * x * x;
        q += area * irradiation * efficiency * (1.0 - kLossFraction);
    }
    return q;
}

// Where the heat of the year goes, as physics orders it: the solar heat
// delivered came through the tank, and what reached the tank was absorbed
// by the collector and not lost on the way.
void ExpectHeatFlowsInOrder(const SolarSimulationResultTotal& year)
{
    EXPECT_GT(year.GetHeatSave(), 0.0);
    EXPECT_LE(year.GetHeatSave(), year.HeatTankGain);
    EXPECT_LE(year.HeatTankGain, year.HeatCollectAbsorb - year.HeatLossCollect);
    EXPECT_LE(year.GetHeatDelivered(), year.HeatLoad);
}

// Every hour: the tank's water stays between the coldest water that enters
// or surrounds it and the collector's hottest, the heater runs only in
// hours with a draw, and no switch runs longer than the hour.
void ExpectHoursPhysical()
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    double coldest = 1e9;
    for (int month = 1; month <= 12; ++month)
        coldest = std::min({coldest, app->Environment.GetTemperatureTapWater(month),
                            app->Environment.GetTemperatureEnvironment(month)});
    auto* collector = system->FindContructCollect().front()->GetSimulateResult();
    const double hottest = collector->GetYearResult()->TempMax;
    EXPECT_LE(hottest, 110.0 + 1.0); // the overheat stop, plus one sub-step
    CSolarConstructWaterTank* tank = system->FindContructWaterTank().front();
    auto* heater = system->FindContructAssistHeat().front()->GetSimulateResult();
    const CSolarParamUsingWater& use = app->UsingWater;
    for (int hour = 1; hour <= 8760; ++hour) {
        for (int i = 1; i <= tank->GetSimulateLayerCount(); ++i) {
            const SolarSimulationResultWaterLayer* layer = tank->GetSimulateResult(i)->GetQualityUnit(hour);
            if (layer->ValidTime <= 0.0)
                continue;
            ASSERT_LE(layer->TempMax, hottest) << "hour " << hour << " layer " << i;
            ASSERT_GE(layer->TempMin, coldest) << "hour " << hour << " layer " << i;
        }
        const int heaterTime = heater->GetQualityUnit(hour)->RunTime;
        ASSERT_TRUE(heaterTime >= 0 && heaterTime <= 3600) << "hour " << hour;
        if (!(use.GetLoadFlow(hour) > 0.0)) {
            ASSERT_EQ(heaterTime, 0) << "hour " << hour;
        }
    }
}

TEST(SimulationYield, AFieldSizedForTheDrawYieldsWhatTheDailyEfficiencyMethodEstimates)
{
    // 1200 L a day on the 15 m2 of the default collector field: 80 L per m2,
    // inside the 40 to 100 L per m2 that GB 50364 gives for direct systems.
    LoadDefaultProjectWithDemand(10.0);
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    cal->RunSimulationCalculation();
    ASSERT_TRUE(cal->IsResultValid());
    const SolarSimulationResultTotal year = *cal->GetSimulateResultTotal()->GetYearResult();
    ExpectHeatFlowsInOrder(year);
    ExpectHoursPhysical();

    // The solar heat delivered lies within -40 % .. +20 % of the estimate.
    // The method is an average over the month: the simulation's collector
    // sees the tank bottom that the auxiliary heater keeps at 45-50 degC in
    // winter, and its 100 mm pipes lose more than a quarter in the cold
    // months, so it comes out below the estimate (about 0.8 of it).
    const double estimate = EstimateYearSolarHeat(50.0);
    EXPECT_GT(year.GetHeatSave(), 0.6 * estimate);
    EXPECT_LT(year.GetHeatSave(), 1.2 * estimate);
    LoadDefaultProject();
}

TEST(SimulationYield, TheDefaultProjectIsBoundByItsDemand)
{
    // 120 L a day on 15 m2: the tank reaches its high limit most days, so
    // the solar heat is the demand met, far below what the field could give.
    LoadDefaultProject();
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    cal->RunSimulationCalculation();
    ASSERT_TRUE(cal->IsResultValid());
    const SolarSimulationResultTotal year = *cal->GetSimulateResultTotal()->GetYearResult();
    ExpectHeatFlowsInOrder(year);
    ExpectHoursPhysical();
    EXPECT_LT(year.GetHeatSave(), 0.25 * EstimateYearSolarHeat(50.0));
}

} // namespace
