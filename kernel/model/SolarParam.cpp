#include "model/SolarParam.h"

using namespace Qt::StringLiterals;

namespace {

// Index 0..11 of a month 1..12, or -1 outside the year.
int MonthIndex(int month)
{
    return (month >= 1 && month <= 12) ? month - 1 : -1;
}

double ReadMonth(const std::array<double, 12>& values, int month)
{
    const int i = MonthIndex(month);
    return i < 0 ? 0.0 : values[i];
}

void WriteMonth(std::array<double, 12>& values, int month, double value)
{
    const int i = MonthIndex(month);
    if (i >= 0)
        values[i] = value;
}

} // namespace

CSolarParamWeather::CSolarParamWeather()
    : Province(u"北京"_s)
    , City(u"北京"_s)
{
}

CSolarParamEnvironment::CSolarParamEnvironment()
    : TEnvironment{-3.7, -0.7, 5.8, 14.2, 19.9, 24.4, 26.2, 24.9, 20.0, 13.1, 4.6, -1.5}
    , TTapWater{10, 10, 15, 15, 15, 20, 20, 20, 15, 15, 15, 10}
    , TCH{0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6}
{
}

double CSolarParamEnvironment::GetTemperatureEnvironment(int month) const
{
    return ReadMonth(TEnvironment, month);
}

void CSolarParamEnvironment::SetTemperatureEnvironment(int month, double value)
{
    WriteMonth(TEnvironment, month, value);
}

double CSolarParamEnvironment::GetTemperatureTapWater(int month) const
{
    return ReadMonth(TTapWater, month);
}

void CSolarParamEnvironment::SetTemperatureTapWater(int month, double value)
{
    WriteMonth(TTapWater, month, value);
}

double CSolarParamEnvironment::GetCN(int month) const
{
    return ReadMonth(TCH, month);
}

void CSolarParamEnvironment::SetCN(int month, double value)
{
    WriteMonth(TCH, month, value);
}

double CSolarParamEnvironment::GetAverTemperatureEnvironment()
{
    double sum = 0.0;
    for (double t : TEnvironment)
        sum += t;
    AverEnvironment = sum / 12.0;
    return AverEnvironment;
}

void CSolarParmThermal::SetParmThermalWater(double specificHeat, double density)
{
    WaterC = specificHeat;
    WaterP = density;
}

void CSolarParmThermal::SetParmThermalGround(double reflectance)
{
    GroundReflect = reflectance;
}

EnergyStruct::EnergyStruct()
    : EnergyType(u"电"_s)
    , PriceUnitChi(u"千瓦小时"_s)
    , PriceUnitEng(u"kwh"_s)
{
}

double EnergyStruct::GetHeatValue() const
{
    if (EnergyHeatValue <= 0.0001 || Efficiency <= 0.0001)
        return 0.0;
    return EnergyPrice / (EnergyHeatValue * Efficiency);
}

double EnergyStruct::GetCost(double heat) const
{
    // Same guard as GetHeatValue: no division by a zero heat value or
    // efficiency.
    if (EnergyHeatValue <= 0.0001 || Efficiency <= 0.0001)
        return 0.0;
    return heat / 1000000.0 / (Efficiency * EnergyHeatValue) * EnergyPrice;
}
