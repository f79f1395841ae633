#include "design/SolarCalSystem.h"
#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;
// 21 June 12:00 to 13:00: day 172, hour 171 x 24 + 13.
constexpr int kJuneNoon = 171 * 24 + 13;

class OpenCalSystem : public CSolarCalSystem
{
public:
    using CSolarCalSystem::CalOneHourResult;
};

// The application's system, design building, parameters and sun model are
// shared by the process: each test starts from an empty system and
// building and gives the parameters and the sun model back.
class CalSystemEstimate : public testing::Test
{
protected:
    void SetUp() override
    {
        CSolarApplication* app = GetSolarApplication();
        m_param = *app->GetParam();
        m_sun = *app->GetCalcWeather();
        app->GetModel()->GetDesignBuild()->Clear();
        app->GetSolarSystem()->ClearAll();

        // Two dwellings drawing 100 L a day each, at 60 and 45 degC: the
        // day's use temperature is 52.5 degC.
        UsingWaterDay day;
        day.demandUnits = {DemandUnit{u"户型1"_s, 1.0, 2.0, 50.0, 60.0},
                           DemandUnit{u"户型1"_s, 1.0, 1.0, 100.0, 45.0}};
        app->UsingWater.SetAll(1, 365, day);

        type.C0 = 0.75;
        type.A1 = 3.5;
        type.A2 = 0.015;
    }
    void TearDown() override
    {
        CSolarApplication* app = GetSolarApplication();
        app->GetModel()->GetDesignBuild()->Clear();
        app->GetSolarSystem()->ClearAll();
        *app->GetParam() = m_param;
        *app->GetCalcWeather() = m_sun;
    }

    CSolarConstructCollect* AddCollectorComponent(bool userDefined)
    {
        auto* collector = new CSolarConstructCollect();
        collector->SetIsParamUserDefined(userDefined);
        collector->SetParam_Area_UserDefined(4.0);
        collector->SetParam_aT_UserDefined(10.0);
        collector->SetParam_S_UserDefined(35.0);
        collector->SetParam_Type_UserDefined(type);
        GetSolarApplication()->GetSolarSystem()->AddContruct(collector);
        return collector;
    }

    CSolarEntityCollector* AddEntity(double width, double length, double azimuth, double tilt,
                                     ConstructTypeCollect* entityType)
    {
        CSolarEntityCollector entity;
        entity.SetWidth(width);
        entity.SetLength(length);
        entity.SetAng_aT(azimuth);
        entity.SetAng_S(tilt);
        CSolarEntityCollector* added = GetSolarApplication()->GetModel()->GetDesignBuild()->AddCollector(entity);
        if (entityType)
            added->SetType(entityType);
        return added;
    }

    // Mean collector temperature of a month with the day's 52.5 degC.
    static double MeanTemperature(int month)
    {
        return (2.0 * 52.5 + GetSolarApplication()->Environment.GetTemperatureTapWater(month)) / 3.0;
    }

    ConstructTypeCollect type;

private:
    CSolarParam m_param;
    CSolarCalcWeather m_sun;
};

TEST_F(CalSystemEstimate, NoCollectorComponentGivesNoRecord)
{
    AddEntity(1000.0, 2000.0, 0.0, 30.0, &type);
    OpenCalSystem estimate;
    estimate.InitCollectInfo();
    EXPECT_TRUE(estimate.GetCollectorDataRes().empty());
    estimate.CalculResult();
    EXPECT_TRUE(estimate.GetCollectorDataRes().empty());
}

TEST_F(CalSystemEstimate, UserDefinedComponentGivesOneRecordWhateverTheEntities)
{
    AddCollectorComponent(true);
    AddEntity(1000.0, 2000.0, 0.0, 30.0, &type);
    AddEntity(1000.0, 2000.0, 0.0, 30.0, &type);
    CSolarCalSystem estimate;
    estimate.InitCollectInfo();
    ASSERT_EQ(estimate.GetCollectorDataRes().size(), 1u);
    const CollectorData& data = estimate.GetCollectorDataRes().front().Data;
    EXPECT_TRUE(data.UserDefined);
    EXPECT_EQ(data.Area, 4.0);
    EXPECT_EQ(data.Azimuth, 10.0);
    EXPECT_EQ(data.Tilt, 35.0);
    EXPECT_TRUE(data.TypeCollect.SameType(type));

    // A second call starts again from an empty list.
    estimate.InitCollectInfo();
    EXPECT_EQ(estimate.GetCollectorDataRes().size(), 1u);
}

TEST_F(CalSystemEstimate, OneRecordPerCollectorEntity)
{
    AddCollectorComponent(false);
    AddEntity(1000.0, 2000.0, 15.0, 30.0, &type);
    AddEntity(500.0, 1200.0, -20.0, 45.0, nullptr);
    CSolarCalSystem estimate;
    estimate.InitCollectInfo();
    ASSERT_EQ(estimate.GetCollectorDataRes().size(), 2u);

    const CollectorData& first = estimate.GetCollectorDataRes().front().Data;
    EXPECT_FALSE(first.UserDefined);
    EXPECT_DOUBLE_EQ(first.EntityArea, 2.0); // 1000 mm x 2000 mm
    EXPECT_EQ(first.EntityAzimuth, 15.0);
    EXPECT_EQ(first.EntityTilt, 30.0);
    EXPECT_EQ(first.EntityC0, 0.75);
    EXPECT_EQ(first.TypeCollect.A1, 3.5);
    EXPECT_EQ(first.TypeCollect.A2, 0.015);

    const CollectorData& second = estimate.GetCollectorDataRes().back().Data;
    EXPECT_DOUBLE_EQ(second.EntityArea, 0.6);
    EXPECT_EQ(second.EntityAzimuth, -20.0);
    EXPECT_EQ(second.EntityTilt, 45.0);
    // No type: no efficiency.
    EXPECT_EQ(second.EntityC0, 0.0);
}

TEST_F(CalSystemEstimate, NightHourKeepsTheTemperaturesOnly)
{
    AddCollectorComponent(true);
    OpenCalSystem estimate;
    estimate.InitCollectInfo();
    estimate.CalOneHourResult(1); // 1 January 00:00 to 01:00
    const SolarResult::ResultUnit* unit = estimate.GetCollectorDataRes().front().Result.GetHourUnit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Energy, 0.0);
    EXPECT_EQ(unit->Efficiency, 0.0);
    EXPECT_EQ(unit->Radiation, 0.0);
    EXPECT_EQ(unit->ReducedTemp, 0.0);
    EXPECT_EQ(unit->TempEnvironment, GetSolarApplication()->Environment.GetTemperatureEnvironment(1));
    EXPECT_DOUBLE_EQ(unit->TempMean, MeanTemperature(1));
}

TEST_F(CalSystemEstimate, NoonHourFromTheEfficiencyCurve)
{
    CSolarApplication* app = GetSolarApplication();
    AddCollectorComponent(true);
    app->GetCalcWeather()->SetSurfacesInfoDeg(60.0, 0.0);
    OpenCalSystem estimate;
    estimate.InitCollectInfo();
    estimate.CalOneHourResult(kJuneNoon);

    // I on the record's surface (35 degrees, azimuth 10), G = I / 3600 s,
    // x = (Tm - Ta) / G, eta = C0 - A1 x - A2 G x^2, Q = A I eta.
    CSolarCalcWeather sun = *app->GetCalcWeather();
    sun.SetSurfacesInfoDeg(35.0, 10.0);
    const double i = sun.CalTiltedSurfacesRadiationHour(kJuneNoon); // MJ/m2
    ASSERT_GT(i, 0.0);
    const double g = i * 1.0e6 / 3600.0;
    const double ta = app->Environment.GetTemperatureEnvironment(6);
    const double x = (MeanTemperature(6) - ta) / g;
    const double eta = 0.75 - 3.5 * x - 0.015 * g * x * x;

    const SolarResult::ResultUnit* unit = estimate.GetCollectorDataRes().front().Result.GetHourUnit(kJuneNoon);
    ASSERT_NE(unit, nullptr);
    EXPECT_NEAR(unit->Radiation, g, 1e-9);
    EXPECT_NEAR(unit->ReducedTemp, x, 1e-15);
    EXPECT_NEAR(unit->Efficiency, eta, 1e-12);
    EXPECT_GT(unit->Efficiency, 0.0);
    EXPECT_LT(unit->Efficiency, 0.75);
    EXPECT_NEAR(unit->Energy, 4.0 * i * eta, 1e-12);
    EXPECT_EQ(unit->TempEnvironment, ta);
    EXPECT_EQ(unit->EnergyOther, 0.0);

    // The application's sun model keeps its own surface.
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetTiltRad(), kPi / 3.0);
}

TEST_F(CalSystemEstimate, LossesAboveTheGainGiveZeroNotNegative)
{
    type.C0 = 0.1;
    type.A1 = 50.0;
    AddCollectorComponent(true);
    OpenCalSystem estimate;
    estimate.InitCollectInfo();
    estimate.CalOneHourResult(kJuneNoon);
    const SolarResult::ResultUnit* unit = estimate.GetCollectorDataRes().front().Result.GetHourUnit(kJuneNoon);
    EXPECT_GT(unit->Radiation, 0.0);
    EXPECT_EQ(unit->Efficiency, 0.0);
    EXPECT_EQ(unit->Energy, 0.0);
}

TEST_F(CalSystemEstimate, EveryEntityOverTheYear)
{
    AddCollectorComponent(false);
    AddEntity(1000.0, 2000.0, 0.0, 30.0, &type);
    AddEntity(1000.0, 2000.0, 90.0, 90.0, &type); // a west wall
    AddEntity(1000.0, 2000.0, 0.0, 30.0, nullptr);
    CSolarCalSystem estimate;
    estimate.InitCollectInfo();
    estimate.CalculResult();
    ASSERT_EQ(estimate.GetCollectorDataRes().size(), 3u);

    auto it = estimate.GetCollectorDataRes().begin();
    const SolarResult& south = (it++)->Result;
    const SolarResult& west = (it++)->Result;
    const SolarResult& untyped = it->Result;

    // The year's useful heat lies between 0 and C0 times the radiation on
    // the 2 m2, and the west wall gathers less than the tilted south face.
    CSolarCalcWeather sun = *GetSolarApplication()->GetCalcWeather();
    sun.SetSurfacesInfoDeg(30.0, 0.0);
    const double radiation = 2.0 * sun.CalTiltedSurfacesRadiationYear(); // MJ
    const double year = south.GetYearOfEnergy().Energy;
    EXPECT_GT(year, 0.2 * radiation);
    EXPECT_LT(year, 0.75 * radiation);
    EXPECT_LT(west.GetYearOfEnergy().Energy, year);
    EXPECT_EQ(untyped.GetYearOfEnergy().Energy, 0.0);

    double months = 0.0;
    for (int month = 1; month <= 12; ++month)
        months += south.GetMonthOfEnergy(month).Energy;
    EXPECT_NEAR(months, year, 1e-9 * year);
}

TEST(CalSystemResult, TotalsOfHoursDaysMonthsAndTheYear)
{
    SolarResult result;
    EXPECT_EQ(result.GetYearOfEnergy().Energy, 0.0);
    for (int hour = 1; hour <= 8760; ++hour) {
        SolarResult::ResultUnit* unit = result.GetHourUnit(hour);
        ASSERT_NE(unit, nullptr);
        unit->Energy = 1.0;
        unit->EnergyOther = 2.0;
        unit->Efficiency = 0.5;
        unit->TempMean = 40.0;
        unit->Radiation = 600.0;
    }
    EXPECT_EQ(result.GetHourUnit(0), nullptr);
    EXPECT_EQ(result.GetHourUnit(8761), nullptr);

    struct Case
    {
        const char* what;
        SolarResult::ResultUnit unit;
        double hours;
    };
    const Case cases[] = {
        {"hour 1", result.GetHourOfEnergy(1), 1.0},
        {"hour 8760", result.GetHourOfEnergy(8760), 1.0},
        {"hour 0", result.GetHourOfEnergy(0), 0.0},
        {"day 1", result.GetDayOfEnergy(1), 24.0},
        {"day 365", result.GetDayOfEnergy(365), 24.0},
        {"day 366", result.GetDayOfEnergy(366), 0.0},
        {"February", result.GetMonthOfEnergy(2), 28.0 * 24.0},
        {"December", result.GetMonthOfEnergy(12), 31.0 * 24.0},
        {"month 13", result.GetMonthOfEnergy(13), 0.0},
        {"year", result.GetYearOfEnergy(), 8760.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.unit.Energy, c.hours);
        EXPECT_EQ(c.unit.EnergyOther, 2.0 * c.hours);
        // Totals carry energy only.
        EXPECT_EQ(c.unit.Efficiency, 0.0);
        EXPECT_EQ(c.unit.TempMean, 0.0);
        EXPECT_EQ(c.unit.Radiation, 0.0);
    }
}

} // namespace
