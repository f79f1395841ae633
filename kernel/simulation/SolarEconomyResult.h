#pragma once

#include <QString>

#include "KelvarnGlobal.h"

class CSolarSystem;
struct CSolarParamEconomic;

// The economic result of a simulated year, in the currency of the energy
// price; heat in MJ. A payback period that is never reached is +infinity.
struct KELVARN_API SolarEconomyResult
{
    bool IsPaybackStaticReached() const;
    bool IsPaybackDynamicReached() const;
    bool IsPaybackRatioReached() const;

    double InvestIncrease = 0.0; // investment of the solar components, not negative
    QString EnergyType;          // conventional energy compared against
    double PriceHeat = 0.0;      // per MJ of useful heat of that energy
    double HeatSaveYear = 0.0;   // MJ per year
    double MoneySave = 0.0;      // per year
    double LifeSave = 0.0;       // net saving over the analysis period, not negative
    double PresentWorth = 0.0;   // present-worth factor of the yearly saving
    double PaybackStatic = 0.0;  // years
    double PaybackDynamic = 0.0; // years, with discounting and fuel-price rise
    double PaybackRatio = 0.0;   // investment / yearly net saving
    double Co2Reduce = 0.0;      // kg over the analysis period
};

// Present-worth factor of a yearly amount rising at rate e, discounted at
// rate i, over n years: (1 - ((1 + e) / (1 + i))^n) / (i - e), or
// n / (1 + i) when the rates are equal (within 1e-5).
KELVARN_API double SolarPresentWorthFactor(double i, double e, double n);

// The economics of a year that saved heatSaved (J) of conventional heat
// with an investment `invest`.
KELVARN_API void SolarCalcEconomy(double invest, double heatSaved, const CSolarParamEconomic& economic,
                                  SolarEconomyResult& result);

// Investment of the solar components of system: collectors by area,
// tanks and pumps by piece, pipes by length.
KELVARN_API double SolarCalcInvestIncrease(CSolarSystem* system);
