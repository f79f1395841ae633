#pragma once

#include <QString>

#include <array>

#include "KelvarnGlobal.h"
#include "model/SolarParamUsingWater.h"

// Location of the site and its climate summary.
struct KELVARN_API CSolarParamWeather
{
    CSolarParamWeather();

    bool operator==(const CSolarParamWeather&) const = default;

    QString Province;
    QString City;
    double Longitude = 116.24;  // degrees east
    double Latitude = 39.56;    // degrees north
    double Hht = 5178.754;      // MJ/m2 per year on the horizontal plane
    double Sy = 7.5;            // mean sunshine hours per day
    double TYearAverage = 12.9; // °C
    int ResourceArea = 2;       // solar resource zone
};

// Monthly ambient and tap-water temperatures and sky clearness numbers.
// Months are 1 (January) to 12; a month outside that range reads as 0 and
// is not written.
struct KELVARN_API CSolarParamEnvironment
{
    CSolarParamEnvironment();

    double GetTemperatureEnvironment(int month) const; // °C
    void SetTemperatureEnvironment(int month, double value);
    double GetTemperatureTapWater(int month) const; // °C
    void SetTemperatureTapWater(int month, double value);
    double GetCN(int month) const;
    void SetCN(int month, double value);
    // Mean of the twelve monthly ambient temperatures; also kept in
    // AverEnvironment.
    double GetAverTemperatureEnvironment(); // °C

    bool operator==(const CSolarParamEnvironment&) const = default;

    double AverEnvironment = 0.0;         // °C, as last computed
    std::array<double, 12> TEnvironment;  // °C, January first
    std::array<double, 12> TTapWater;     // °C
    std::array<double, 12> TCH;           // clearness number CN
};

// Thermal constants of water and ground.
struct KELVARN_API CSolarParmThermal
{
    double GetWaterC() const { return WaterC; }
    double GetWaterP() const { return WaterP; }
    double GetGroundReflect() const { return GroundReflect; }
    void SetParmThermalWater(double specificHeat, double density);
    void SetParmThermalGround(double reflectance);

    bool operator==(const CSolarParmThermal&) const = default;

    double WaterC = 4187.0;      // J/(kg K)
    double WaterP = 1000.0;      // kg/m3
    double GroundReflect = 0.0;  // fraction
};

// One kind of auxiliary (conventional) energy.
struct KELVARN_API EnergyStruct
{
    EnergyStruct();

    // Cost of one MJ of useful heat: price / (heat value x efficiency);
    // 0 when the heat value or the efficiency is not above 0.0001.
    double GetHeatValue() const; // per MJ
    // Cost of delivering heat J of useful heat; 0 where GetHeatValue is.
    double GetCost(double heat) const;

    bool operator==(const EnergyStruct&) const = default;

    QString EnergyType;
    double EnergyPrice = 0.53;    // per unit
    double EnergyHeatValue = 3.6; // MJ per unit
    double Efficiency = 0.9;      // fraction
    double FCo2 = 0.866;          // CO2 per unit
    QString PriceUnitChi;
    QString PriceUnitEng;
};

// Economic parameters and the conventional energy the system saves.
struct KELVARN_API CSolarParamEconomic
{
    bool operator==(const CSolarParamEconomic&) const = default;

    EnergyStruct Energy;
    double DiscountrRate = 0.0594;          // per year, fraction
    double FuelPriceIncreaseRate = 0.01;    // per year, fraction
    double CostSaving = 15.0;               // years analysed
    double NaturalGasPrice = 1.92;
    double NaturalGasHeatValue = 35000.0;
    double GasFireBoilerEfficiency = 0.8;   // fraction
    double MaintenanceCosts = 0.01;         // per year, fraction of investment
    double StandardCoalHeatValue = 29308.0; // kJ/kg
    double CO2EmissionFactor = 0.404;
};

// Project-wide input data of a design.
class KELVARN_API CSolarParam
{
public:
    bool operator==(const CSolarParam&) const = default;

    QString BuildType;
    QString StrBuildFloor;
    QString BuildConstructType;
    CSolarParamWeather Weather;
    CSolarParamUsingWater UsingWater;
    CSolarParamEnvironment Environment;
    CSolarParmThermal Thermal;
    CSolarParamEconomic Economic;
};
