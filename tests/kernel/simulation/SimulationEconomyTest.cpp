#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarParam.h"
#include "simulation/SolarEconomyResult.h"
#include "simulation/SolarSimulationResult.h"
#include "support/DefaultProject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SimulationEconomy, PresentWorthFactor)
{
    struct Case
    {
        double i, e, n, factor;
    };
    const Case cases[] = {
        // (1 - (1.01 / 1.0594)^15) / (0.0594 - 0.01), the default economics.
        {0.0594, 0.01, 15.0, 10.352964},
        // Equal rates: 15 / 1.05.
        {0.05, 0.05, 15.0, 14.285714},
        // Neither discounting nor a price rise: the plain sum of n years.
        {0.0, 0.0, 10.0, 10.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SolarPresentWorthFactor(c.i, c.e, c.n), c.factor, 1e-6) << c.i << " " << c.e;
}

// Hand-computed with the default conventional energy (0.53 per kWh of
// 3.6 MJ at efficiency 0.9: 0.163580 per MJ), I = 10000, S = 20000 MJ,
// maintenance 1 % a year, i = 0.0594, e = 0.01, 15 years, standard coal
// 29308 kJ/kg and factor 0.404.
TEST(SimulationEconomy, TheDefaultEconomicsOfASavingYear)
{
    const CSolarParamEconomic economic;
    SolarEconomyResult r;
    SolarCalcEconomy(10000.0, 20000.0e6, economic, r);
    EXPECT_DOUBLE_EQ(r.InvestIncrease, 10000.0);
    EXPECT_NEAR(r.PriceHeat, 0.53 / (3.6 * 0.9), 1e-15);
    EXPECT_DOUBLE_EQ(r.HeatSaveYear, 20000.0);
    EXPECT_NEAR(r.MoneySave, 3271.6049, 1e-4);
    EXPECT_NEAR(r.PresentWorth, 10.352964, 1e-6);
    // Net 3271.6049 - 100 = 3171.6049 a year.
    EXPECT_NEAR(r.LifeSave, 22835.51, 0.01);
    EXPECT_NEAR(r.PaybackStatic, 3.0566, 1e-4);
    EXPECT_NEAR(r.PaybackRatio, 3.15298, 1e-5);
    // ln(1 - 0.0494 x 3.15298) / ln(1.01 / 1.0594).
    EXPECT_NEAR(r.PaybackDynamic, 3.5457, 1e-4);
    // 20000 x 15 / 29.308 x 0.404 x 44 / 12.
    EXPECT_NEAR(r.Co2Reduce, 15163.10, 0.01);
    EXPECT_TRUE(r.IsPaybackStaticReached());
    EXPECT_TRUE(r.IsPaybackDynamicReached());
}

TEST(SimulationEconomy, PaybackThatIsNeverReached)
{
    struct Case
    {
        const char* name;
        double invest;
        double savedMJ;
        double efficiency; // of the conventional energy
        double discount;
        bool staticReached, ratioReached, dynamicReached;
    };
    const Case cases[] = {
        // The heater used more than the demand: no saving at all.
        {"nothing saved", 10000.0, -500.0, 0.9, 0.0594, false, false, false},
        // An energy without efficiency has no price: no money is saved.
        {"energy without efficiency", 10000.0, 20000.0, 0.0, 0.0594, false, false, false},
        // The saving covers the maintenance only.
        {"saving below maintenance", 10000.0, 500.0, 0.9, 0.0594, true, false, false},
        // Discounted at 40 %, the savings never add up to the investment
        // (1 - (i - e) A = 1 - 0.39 x 3.153 < 0).
        {"discounting outruns the saving", 10000.0, 20000.0, 0.9, 0.40, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSolarParamEconomic economic;
        economic.Energy.Efficiency = c.efficiency;
        economic.DiscountrRate = c.discount;
        SolarEconomyResult r;
        SolarCalcEconomy(c.invest, c.savedMJ * 1e6, economic, r);
        EXPECT_EQ(r.IsPaybackStaticReached(), c.staticReached);
        EXPECT_EQ(r.IsPaybackRatioReached(), c.ratioReached);
        EXPECT_EQ(r.IsPaybackDynamicReached(), c.dynamicReached);
        // Never reported as a negative or zero period.
        for (double period : {r.PaybackStatic, r.PaybackRatio, r.PaybackDynamic})
            EXPECT_GT(period, 0.0);
        EXPECT_GE(r.LifeSave, 0.0);
    }
}

TEST(SimulationEconomy, WithoutInvestmentEverythingIsPaidBackAtOnce)
{
    for (double invest : {0.0, -500.0}) {
        SolarEconomyResult r;
        SolarCalcEconomy(invest, 20000.0e6, CSolarParamEconomic(), r);
        EXPECT_EQ(r.InvestIncrease, 0.0);
        EXPECT_EQ(r.PaybackStatic, 0.0);
        EXPECT_EQ(r.PaybackRatio, 0.0);
        EXPECT_EQ(r.PaybackDynamic, 0.0);
    }
}

TEST(SimulationEconomy, InvestmentOfTheSolarComponents)
{
    LoadDefaultProject();
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    // Default types: collector 1000 per m2 on 15 m2, tank 3100, pipes 5 per
    // metre on 5 m each (six pipes), pumps 3000 each (two); valve, heater
    // and user cost nothing here.
    EXPECT_DOUBLE_EQ(SolarCalcInvestIncrease(system), 15000.0 + 3100.0 + 6 * 25.0 + 2 * 3000.0);
    // A pipe costs by its length.
    system->FindContructWaterPipe().front()->SetPipeLength(12000.0);
    system->FindContructCollect().front()->SetParam_Area_UserDefined(10.0);
    EXPECT_DOUBLE_EQ(SolarCalcInvestIncrease(system), 10000.0 + 3100.0 + 5 * 25.0 + 60.0 + 2 * 3000.0);
    EXPECT_EQ(SolarCalcInvestIncrease(nullptr), 0.0);
    LoadDefaultProject();
}

TEST(SimulationEconomy, SolarFractionOfTheHeatDelivered)
{
    struct Case
    {
        const char* name;
        double load, unmet, assist; // MJ
        double fraction;
    };
    const Case cases[] = {
        {"all delivered", 100.0, 0.0, 30.0, 0.7},
        // 80 delivered, 30 of it by the heater; the 20 not delivered is not solar.
        {"part not delivered", 100.0, 20.0, 30.0, 50.0 / 80.0},
        {"heater covers all", 100.0, 0.0, 120.0, 0.0},
        {"nothing delivered", 100.0, 100.0, 0.0, 0.0},
        {"no demand", 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolarSimulationResultTotal r;
        r.HeatLoad = c.load * 1e6;
        r.HeatLoadUnmet = c.unmet * 1e6;
        r.HeatAssist = c.assist * 1e6;
        EXPECT_NEAR(r.CalSolarFraction(), c.fraction, 1e-12);
        EXPECT_DOUBLE_EQ(r.GetHeatSave(), (c.load - c.unmet - c.assist) * 1e6);
    }
}

TEST(SimulationEconomy, CostAndCarbonOfTheHeat)
{
    SolarSimulationResultTotal r;
    r.HeatLoad = 3.6e6;   // 1 kWh of heat
    r.HeatAssist = 1.8e6; // half of it by the heater
    r.HeatLoadSatisfyTemperature = 2.7e6;
    r.HeatLoadSatisfyEnergy = 3.0e6;
    const EnergyStruct power; // 0.53 per kWh, 3.6 MJ, efficiency 0.9, 0.866 per kWh
    // 1 kWh of heat takes 1 / 0.9 kWh of electricity.
    EXPECT_NEAR(r.GetCostEnergy(power), 0.53 / 0.9, 1e-12);
    EXPECT_NEAR(r.GetCostSolar(power, power), 0.5 * 0.53 / 0.9, 1e-12);
    EXPECT_NEAR(r.GetQco2Energy(power), 0.866 / 0.9 * 44.0 / 12.0, 1e-12);
    EXPECT_NEAR(r.GetQco2Solar(power, power), 0.5 * 0.866 / 0.9 * 44.0 / 12.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.CalLoadSatisfyFractionTemperature(), 0.75);
    EXPECT_DOUBLE_EQ(r.CalLoadSatisfyFractionEnergy(), 3.0 / 3.6);

    // An energy that gives no heat costs and emits nothing, instead of a
    // division by zero.
    EnergyStruct none;
    none.Efficiency = 0.0;
    EXPECT_EQ(r.GetCostEnergy(none), 0.0);
    EXPECT_EQ(r.GetQco2Energy(none), 0.0);
    EXPECT_EQ(r.GetQco2Solar(none, none), 0.0);
    SolarSimulationResultTotal empty;
    EXPECT_EQ(empty.CalLoadSatisfyFractionEnergy(), 0.0);
}

} // namespace
