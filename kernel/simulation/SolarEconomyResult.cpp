#include "simulation/SolarEconomyResult.h"

#include <cmath>
#include <limits>

#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarParam.h"
#include "model/SolarSystem.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Mass of CO2 per mass of carbon.
constexpr double kCo2PerCarbon = 44.0 / 12.0;

} // namespace

bool SolarEconomyResult::IsPaybackStaticReached() const
{
    return std::isfinite(PaybackStatic);
}

bool SolarEconomyResult::IsPaybackDynamicReached() const
{
    return std::isfinite(PaybackDynamic);
}

bool SolarEconomyResult::IsPaybackRatioReached() const
{
    return std::isfinite(PaybackRatio);
}

double SolarPresentWorthFactor(double i, double e, double n)
{
    // Present worth of a geometric series (uniform-gradient annuity with
    // escalation; e.g. Duffie & Beckman, Solar Engineering of Thermal
    // Processes, ch. 11, the P1 factor).
    if (std::fabs(i - e) < 0.00001)
        return n / (1.0 + i);
    return (1.0 - std::pow((1.0 + e) / (1.0 + i), n)) / (i - e);
}

void SolarCalcEconomy(double invest, double heatSaved, const CSolarParamEconomic& economic, SolarEconomyResult& result)
{
    const double I = invest > 0.0 ? invest : 0.0;
    result.InvestIncrease = I;
    result.EnergyType = economic.Energy.EnergyType;

    const double p = economic.Energy.GetHeatValue(); // per MJ of useful heat
    result.PriceHeat = p;
    const double S = heatSaved / 1000000.0; // MJ per year
    result.HeatSaveYear = S;
    const double saving = S * p;
    result.MoneySave = saving;

    const double i = economic.DiscountrRate;
    const double e = economic.FuelPriceIncreaseRate;
    const double N = economic.CostSaving;
    const double f = SolarPresentWorthFactor(i, e, N);
    result.PresentWorth = f;

    const double net = saving - economic.MaintenanceCosts * I; // per year
    const double life = net * f - I;
    result.LifeSave = life > 0.0 ? life : 0.0;

    // Nothing to pay back is paid back at once; a saving that never
    // covers the investment never pays it back.
    if (I <= 0.0)
        result.PaybackStatic = 0.0;
    else
        result.PaybackStatic = saving > 0.0 ? I / saving : kNever;

    double A = 0.0;
    if (I <= 0.0)
        A = 0.0;
    else
        A = net > 0.0 ? I / net : kNever;
    result.PaybackRatio = A;

    double dynamic = 0.0;
    if (I <= 0.0) {
        dynamic = 0.0;
    } else if (!std::isfinite(A)) {
        dynamic = kNever;
    } else if (std::fabs(i - e) < 0.00001 || std::fabs(1.0 + i) < 0.00001) {
        dynamic = A * (1.0 + i);
    } else if (1.0 - (i - e) * A > 0.0) {
        dynamic = std::log(1.0 - (i - e) * A) / std::log((1.0 + e) / (1.0 + i));
    } else {
        // The discounted savings converge below the investment.
        dynamic = kNever;
    }
    result.PaybackDynamic = dynamic < 0.0 ? 0.0 : dynamic;

    // Standard-coal equivalent of the saved heat (MJ/kg) and its carbon.
    const double D = economic.StandardCoalHeatValue > 0.00001 ? economic.StandardCoalHeatValue / 1000.0 : 1.0;
    result.Co2Reduce = S * N / D * economic.CO2EmissionFactor * kCo2PerCarbon; // kg
}

double SolarCalcInvestIncrease(CSolarSystem* system)
{
    double invest = 0.0;
    if (!system)
        return invest;
    // By kind, through checked casts: a component whose kind was set to
    // another class's kind adds nothing.
    for (CSolarConstruct* construct : *system->GetContructList()) {
        switch (construct->GetKind()) {
        case ContructKindCollect:
            if (auto* collector = dynamic_cast<CSolarConstructCollect*>(construct))
                invest += collector->GetParam_Type_UserDefined().CostUnit * collector->GetParam_Area_UserDefined();
            break;
        case ContructKindWaterTank:
            if (auto* tank = dynamic_cast<CSolarConstructWaterTank*>(construct); tank && tank->GetContructType())
                invest += tank->GetContructType()->Cost;
            break;
        case ContructKindWaterPipe:
            if (auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(construct); pipe && pipe->GetContructType())
                invest += pipe->GetContructType()->Cost * pipe->GetPipeLength() / 1000.0; // per metre
            break;
        case ContructKindWaterPump:
            if (auto* pump = dynamic_cast<CSolarConstructWaterPump*>(construct); pump && pump->GetContructType())
                invest += pump->GetContructType()->Cost;
            break;
        default:
            break;
        }
    }
    return invest;
}
