#include "model/SolarApplication.h"
#include "model/SolarParam.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SolarParam, DefaultSiteAndConstants)
{
    const CSolarParam param;
    EXPECT_TRUE(param.BuildType.isEmpty());
    EXPECT_TRUE(param.StrBuildFloor.isEmpty());
    EXPECT_TRUE(param.BuildConstructType.isEmpty());

    const CSolarParamWeather& w = param.Weather;
    EXPECT_EQ(w.Province, u"北京"_s);
    EXPECT_EQ(w.City, u"北京"_s);
    EXPECT_EQ(w.ResourceArea, 2);

    const EnergyStruct& e = param.Economic.Energy;
    EXPECT_EQ(e.EnergyType, u"电"_s);
    EXPECT_EQ(e.PriceUnitChi, u"千瓦小时"_s);
    EXPECT_EQ(e.PriceUnitEng, u"kwh"_s);

    const CSolarParamEconomic& c = param.Economic;
    const struct
    {
        const char* name;
        double value;
        double expected;
    } numbers[] = {
        {"Longitude", w.Longitude, 116.24},
        {"Latitude", w.Latitude, 39.56},
        {"Hht", w.Hht, 5178.754},
        {"Sy", w.Sy, 7.5},
        {"TYearAverage", w.TYearAverage, 12.9},
        {"WaterC", param.Thermal.GetWaterC(), 4187.0},
        {"WaterP", param.Thermal.GetWaterP(), 1000.0},
        {"GroundReflect", param.Thermal.GetGroundReflect(), 0.0},
        {"EnergyPrice", e.EnergyPrice, 0.53},
        {"EnergyHeatValue", e.EnergyHeatValue, 3.6},
        {"Efficiency", e.Efficiency, 0.9},
        {"FCo2", e.FCo2, 0.866},
        {"DiscountrRate", c.DiscountrRate, 0.0594},
        {"FuelPriceIncreaseRate", c.FuelPriceIncreaseRate, 0.01},
        {"CostSaving", c.CostSaving, 15.0},
        {"NaturalGasPrice", c.NaturalGasPrice, 1.92},
        {"NaturalGasHeatValue", c.NaturalGasHeatValue, 35000.0},
        {"GasFireBoilerEfficiency", c.GasFireBoilerEfficiency, 0.8},
        {"MaintenanceCosts", c.MaintenanceCosts, 0.01},
        {"StandardCoalHeatValue", c.StandardCoalHeatValue, 29308.0},
        {"CO2EmissionFactor", c.CO2EmissionFactor, 0.404},
        {"AverEnvironment", param.Environment.AverEnvironment, 0.0},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.value, n.expected) << n.name;
}

TEST(SolarParam, MonthlyEnvironment)
{
    CSolarParamEnvironment env;
    EXPECT_EQ(env.GetTemperatureEnvironment(1), -3.7);
    EXPECT_EQ(env.GetTemperatureEnvironment(12), -1.5);
    EXPECT_EQ(env.GetTemperatureTapWater(6), 20.0);
    EXPECT_EQ(env.GetTemperatureTapWater(1), 10.0);
    EXPECT_EQ(env.GetCN(12), 0.6);

    // The twelve default temperatures sum to 147.2.
    EXPECT_NEAR(env.GetAverTemperatureEnvironment(), 147.2 / 12.0, 1e-12);
    EXPECT_NEAR(env.AverEnvironment, 12.2667, 1e-4);

    // The stored mean follows an edit only when computed again.
    env.SetTemperatureEnvironment(1, 8.3);
    EXPECT_EQ(env.GetTemperatureEnvironment(1), 8.3);
    EXPECT_NEAR(env.AverEnvironment, 147.2 / 12.0, 1e-12);
    EXPECT_NEAR(env.GetAverTemperatureEnvironment(), 159.2 / 12.0, 1e-12);

    env.SetTemperatureTapWater(7, 22.5);
    env.SetCN(3, 0.75);
    EXPECT_EQ(env.GetTemperatureTapWater(7), 22.5);
    EXPECT_EQ(env.TTapWater[6], 22.5);
    EXPECT_EQ(env.GetCN(3), 0.75);
    EXPECT_EQ(env.TCH[2], 0.75);
}

TEST(SolarParam, MonthOutsideTheYearIsIgnored)
{
    CSolarParamEnvironment env;
    const CSolarParamEnvironment before = env;
    for (int month : {0, 13, -1, 100}) {
        EXPECT_EQ(env.GetTemperatureEnvironment(month), 0.0) << month;
        EXPECT_EQ(env.GetTemperatureTapWater(month), 0.0) << month;
        EXPECT_EQ(env.GetCN(month), 0.0) << month;
        env.SetTemperatureEnvironment(month, 99.0);
        env.SetTemperatureTapWater(month, 99.0);
        env.SetCN(month, 99.0);
    }
    EXPECT_EQ(env, before);
}

TEST(SolarParam, ThermalSetters)
{
    CSolarParmThermal thermal;
    thermal.SetParmThermalWater(4200.0, 998.0);
    thermal.SetParmThermalGround(0.2);
    EXPECT_EQ(thermal.GetWaterC(), 4200.0);
    EXPECT_EQ(thermal.GetWaterP(), 998.0);
    EXPECT_EQ(thermal.GetGroundReflect(), 0.2);
}

TEST(SolarParam, EnergyCost)
{
    const EnergyStruct power;
    // 0.53 / (3.6 MJ x 0.9)
    EXPECT_NEAR(power.GetHeatValue(), 0.53 / 3.24, 1e-15);
    EXPECT_NEAR(power.GetHeatValue(), 0.16358, 1e-5);
    // 3.6 MJ of heat: 3.6 / 3.24 x 0.53
    EXPECT_NEAR(power.GetCost(3600000.0), 0.58889, 1e-5);
    EXPECT_EQ(power.GetCost(0.0), 0.0);

    const struct
    {
        const char* name;
        double heatValue;
        double efficiency;
    } idle[] = {
        {"tiny efficiency", 3.6, 0.00005},
        {"no efficiency", 3.6, 0.0},
        {"no heat value", 0.0, 0.9},
        {"negative heat value", -1.0, 0.9},
    };
    for (const auto& c : idle) {
        EnergyStruct e;
        e.EnergyHeatValue = c.heatValue;
        e.Efficiency = c.efficiency;
        EXPECT_EQ(e.GetHeatValue(), 0.0) << c.name;
        // No division by zero: the cost of heat from such an energy is 0.
        EXPECT_EQ(e.GetCost(3600000.0), 0.0) << c.name;
    }
}

// A parameter block in which every member differs from its default.
CSolarParam MakeEdited()
{
    CSolarParam p;
    p.BuildType = u"住宅"_s;
    p.StrBuildFloor = u"6层"_s;
    p.BuildConstructType = u"框架"_s;
    p.Weather.Province = u"广东"_s;
    p.Weather.City = u"广州"_s;
    p.Weather.Longitude = 113.27;
    p.Weather.Latitude = 23.13;
    p.Weather.Hht = 4500.5;
    p.Weather.Sy = 5.1;
    p.Weather.TYearAverage = 21.9;
    p.Weather.ResourceArea = 3;
    UsingWaterDay day;
    day.demandUnits.push_back({u"户型2"_s, 4, 2, 50, 55});
    day.UseWater.SetAll(1, 365, StandardUseWaterProfile());
    day.AssistHeat.Spans.front().Value[3] = true;
    EXPECT_TRUE(p.UsingWater.Insert(100, 200, day));
    for (int m = 1; m <= 12; ++m) {
        p.Environment.SetTemperatureEnvironment(m, 10.0 + m);
        p.Environment.SetTemperatureTapWater(m, 12.0 + m);
        p.Environment.SetCN(m, 0.5 + m / 100.0);
    }
    p.Environment.GetAverTemperatureEnvironment();
    p.Thermal.SetParmThermalWater(4180.0, 998.2);
    p.Thermal.SetParmThermalGround(0.2);
    p.Economic.Energy.EnergyType = u"天然气"_s;
    p.Economic.Energy.EnergyPrice = 2.5;
    p.Economic.Energy.EnergyHeatValue = 35.0;
    p.Economic.Energy.Efficiency = 0.85;
    p.Economic.Energy.FCo2 = 2.1;
    p.Economic.Energy.PriceUnitChi = u"立方米"_s;
    p.Economic.Energy.PriceUnitEng = u"m3"_s;
    p.Economic.DiscountrRate = 0.05;
    p.Economic.FuelPriceIncreaseRate = 0.02;
    p.Economic.CostSaving = 20.0;
    p.Economic.NaturalGasPrice = 3.0;
    p.Economic.NaturalGasHeatValue = 36000.0;
    p.Economic.GasFireBoilerEfficiency = 0.9;
    p.Economic.MaintenanceCosts = 0.02;
    p.Economic.StandardCoalHeatValue = 29000.0;
    p.Economic.CO2EmissionFactor = 0.5;
    return p;
}

TEST(SolarParam, CopyIsDeep)
{
    const CSolarParam source = MakeEdited();
    EXPECT_NE(source, CSolarParam());

    CSolarParam copy = source;
    EXPECT_EQ(copy, source);
    copy.UsingWater.Find(150)->Value.demandUnits.front().DoorCount = 1.0;
    copy.UsingWater.Find(150)->Value.UseWater.Find(150)->Value[5] = 0.3;
    copy.Weather.City = u"深圳"_s;
    EXPECT_EQ(source, MakeEdited());
    EXPECT_NE(copy, source);

    CSolarParam assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
}

TEST(SolarParam, SetParamCopiesEverything)
{
    CSolarApplication* app = GetSolarApplication();
    const CSolarParam original = *app->GetParam();

    CSolarParam edited = MakeEdited();
    app->SetParam(edited);
    EXPECT_EQ(*app->GetParam(), edited);
    ASSERT_EQ(app->GetParam()->UsingWater.Spans.size(), 3u);
    EXPECT_EQ(app->GetParam()->Weather.City, u"广州"_s);

    // The application keeps its own copy.
    edited.UsingWater.SetAll(1, 365, UsingWaterDay());
    edited.Environment.SetCN(1, 0.1);
    EXPECT_EQ(*app->GetParam(), MakeEdited());

    app->SetParam(original);
    EXPECT_EQ(*app->GetParam(), original);
}

} // namespace
