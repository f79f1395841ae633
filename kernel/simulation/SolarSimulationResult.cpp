#include "simulation/SolarSimulationResult.h"

#include "model/SolarCalendar.h"
#include "model/SolarParam.h"

// ---------------------------------------------------------------- base

void SolarSimulationResult::Accumulate(const SolarSimulationResult& other)
{
    if (other.TempMax > TempMax)
        TempMax = other.TempMax;
    if (other.TempMin < TempMin)
        TempMin = other.TempMin;
    TempAverage += other.TempAverage;
    Heat += other.Heat;
}

void SolarSimulationResult::Average(int count)
{
    if (count > 0)
        TempAverage /= count;
}

void SolarSimulationResult::Init()
{
    TempMax = -100.0;
    TempAverage = 0.0;
    TempMin = 100.0;
    Heat = 0.0;
}

// ---------------------------------------------------------------- collector

void SolarSimulationResultCollect::Accumulate(const SolarSimulationResultCollect& other)
{
    SolarSimulationResult::Accumulate(other);
    RadiationPlane += other.RadiationPlane;
    RadiationSurfaces += other.RadiationSurfaces;
    SunTime += other.SunTime;
    RadiationHeat += other.RadiationHeat;
    HeatCollectAbsorb += other.HeatCollectAbsorb;
    HeatLossCollect += other.HeatLossCollect;
    OverHeatStopTime += other.OverHeatStopTime;
    EffiSum += other.EffiSum;
    if (other.EffiSeen) {
        if (!EffiSeen) {
            EffiMax = other.EffiMax;
            EffiMin = other.EffiMin;
            EffiSeen = true;
        } else {
            if (other.EffiMax > EffiMax)
                EffiMax = other.EffiMax;
            if (other.EffiMin < EffiMin)
                EffiMin = other.EffiMin;
        }
    }
}

void SolarSimulationResultCollect::Init()
{
    SolarSimulationResult::Init();
    RadiationPlane = 0.0;
    RadiationSurfaces = 0.0;
    SunTime = 0;
    RadiationHeat = 0.0;
    HeatCollectAbsorb = 0.0;
    HeatLossCollect = 0.0;
    OverHeatStopTime = 0;
    EffiMax = 0.0;
    EffiMin = 0.0;
    EffiSum = 0.0;
    EffiSeen = false;
}

void SolarSimulationResultCollect::HourRecordEffi(const double& eff, const double& seconds)
{
    if (!(eff > 0.0))
        return;
    EffiSum += eff * seconds * s_d_1_3600;
    if (!EffiSeen) {
        EffiMax = eff;
        EffiMin = eff;
        EffiSeen = true;
        return;
    }
    if (eff > EffiMax)
        EffiMax = eff;
    if (eff < EffiMin)
        EffiMin = eff;
}

// ---------------------------------------------------------------- tank

void SolarSimulationResultWaterTank::Accumulate(const SolarSimulationResultWaterTank& other)
{
    SolarSimulationResult::Accumulate(other);
    if (other.HeightMin < HeightMin)
        HeightMin = other.HeightMin;
    if (other.HeightMax > HeightMax)
        HeightMax = other.HeightMax;
    HeatLossCircle += other.HeatLossCircle;
    HeatTankGain += other.HeatTankGain;
}

void SolarSimulationResultWaterTank::Init()
{
    SolarSimulationResult::Init();
    HeightMin = 100.0;
    HeightMax = -100.0;
    HeatLossCircle = 0.0;
    HeatTankGain = 0.0;
}

// ---------------------------------------------------------------- tank layer

void SolarSimulationResultWaterLayer::Accumulate(const SolarSimulationResultWaterLayer& other)
{
    SolarSimulationResult::Accumulate(other);
    ValidTime += other.ValidTime;
    TempSum += other.TempSum;
}

void SolarSimulationResultWaterLayer::Average(int /*count*/)
{
    TempAverage = ValidTime > 0.0 ? TempSum / ValidTime : 0.0;
}

void SolarSimulationResultWaterLayer::Init()
{
    SolarSimulationResult::Init();
    ValidTime = 0.0;
    TempSum = 0.0;
}

// ---------------------------------------------------------------- pump, valve, heater

void SolarSimulationResultPump::Accumulate(const SolarSimulationResultPump& other)
{
    SolarSimulationResult::Accumulate(other);
    RunTime += other.RunTime;
}

void SolarSimulationResultPump::Init()
{
    SolarSimulationResult::Init();
    RunTime = 0;
}

// ---------------------------------------------------------------- system total

void SolarSimulationResultTotal::Accumulate(const SolarSimulationResultTotal& other)
{
    SolarSimulationResult::Accumulate(other);
    HeatCollectAbsorb += other.HeatCollectAbsorb;
    HeatTankGain += other.HeatTankGain;
    HeatLossPipe += other.HeatLossPipe;
    HeatLossWaterTank += other.HeatLossWaterTank;
    HeatLossCollect += other.HeatLossCollect;
    HeatLossCircle += other.HeatLossCircle;
    HeatLoad += other.HeatLoad;
    HeatAssist += other.HeatAssist;
    HeatLoadSatisfyTemperature += other.HeatLoadSatisfyTemperature;
    HeatLoadSatisfyEnergy += other.HeatLoadSatisfyEnergy;
    HeatOther += other.HeatOther;
    HeatLoadUnmet += other.HeatLoadUnmet;
}

void SolarSimulationResultTotal::Init()
{
    SolarSimulationResult::Init();
    HeatCollectAbsorb = 0.0;
    HeatTankGain = 0.0;
    HeatLossPipe = 0.0;
    HeatLossWaterTank = 0.0;
    HeatLossCollect = 0.0;
    HeatLossCircle = 0.0;
    HeatLoad = 0.0;
    HeatAssist = 0.0;
    HeatLoadSatisfyTemperature = 0.0;
    HeatLoadSatisfyEnergy = 0.0;
    HeatOther = 0.0;
    HeatLoadUnmet = 0.0;
}

// ---------------------------------------------------------------- figures of a total

namespace {

// MJ of useful heat per unit of energy e; 0 for an energy that gives none.
double UsefulHeatPerUnit(const EnergyStruct& e)
{
    return (e.EnergyHeatValue > 0.0001 && e.Efficiency > 0.0001) ? e.EnergyHeatValue * e.Efficiency : 0.0;
}

// CO2 (kg) of heat (J) of useful heat from energy e: the units burnt times
// the energy's carbon factor, as CO2.
double Co2OfHeat(double heat, const EnergyStruct& e)
{
    const double perUnit = UsefulHeatPerUnit(e);
    return perUnit > 0.0 ? heat / 1000000.0 / perUnit * e.FCo2 * 44.0 / 12.0 : 0.0;
}

// Cost of heat (J) of useful heat from energy e.
double CostOfHeat(double heat, const EnergyStruct& e)
{
    const double perUnit = UsefulHeatPerUnit(e);
    return perUnit > 0.0 ? heat / 1000000.0 / perUnit * e.EnergyPrice : 0.0;
}

} // namespace

double SolarSimulationResultTotal::GetHeatDelivered() const
{
    return HeatLoad - HeatLoadUnmet;
}

double SolarSimulationResultTotal::GetHeatSave() const
{
    return GetHeatDelivered() - HeatAssist;
}

double SolarSimulationResultTotal::CalSolarFraction() const
{
    const double delivered = GetHeatDelivered();
    const double solar = delivered - HeatAssist;
    return (delivered > 0.0 && solar > 0.0) ? solar / delivered : 0.0;
}

double SolarSimulationResultTotal::CalLoadSatisfyFractionTemperature() const
{
    return HeatLoad > 0.0 ? HeatLoadSatisfyTemperature / HeatLoad : 0.0;
}

double SolarSimulationResultTotal::CalLoadSatisfyFractionEnergy() const
{
    return HeatLoad > 0.0 ? HeatLoadSatisfyEnergy / HeatLoad : 0.0;
}

double SolarSimulationResultTotal::GetCostEnergy(const EnergyStruct& e) const
{
    return CostOfHeat(HeatLoad, e);
}

double SolarSimulationResultTotal::GetCostSolar(const EnergyStruct& /*e1*/, const EnergyStruct& e2) const
{
    return CostOfHeat(HeatOther + HeatAssist, e2);
}

double SolarSimulationResultTotal::GetQco2Energy(const EnergyStruct& e) const
{
    return Co2OfHeat(HeatLoad, e);
}

double SolarSimulationResultTotal::GetQco2Solar(const EnergyStruct& e1, const EnergyStruct& e2) const
{
    return Co2OfHeat(HeatOther, e1) + Co2OfHeat(HeatAssist, e2);
}

// ---------------------------------------------------------------- tables

bool SolarResultMonthHours(int month, int& first, int& last)
{
    if (month < 1 || month > 12)
        return false;
    GetHourRangOfMonth(month, first, last);
    return true;
}

bool SolarResultQuarterHours(int quarter, int& first, int& last)
{
    if (quarter < 1 || quarter > 4)
        return false;
    GetHourRangOfQuarter(quarter, first, last);
    return true;
}

template class SolarSimulationResultTemplate<SolarSimulationResult>;
template class SolarSimulationResultTemplate<SolarSimulationResultCollect>;
template class SolarSimulationResultTemplate<SolarSimulationResultWaterTank>;
template class SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>;
template class SolarSimulationResultTemplate<SolarSimulationResultPump>;
template class SolarSimulationResultTemplate<SolarSimulationResultPenstock>;
template class SolarSimulationResultTemplate<SolarSimulationResultAssistHeat>;
template class SolarSimulationResultTemplate<SolarSimulationResultTotal>;
