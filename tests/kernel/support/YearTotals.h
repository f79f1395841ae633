#pragma once

#include "simulation/SolarSimulationResult.h"

#include <array>

// A year total of the system, by name.
struct YearTotal
{
    const char* name;
    double SolarSimulationResultTotal::*field;
};

// The year totals that follow the system's heat flows smoothly. Left out:
// the auxiliary heat and the demand not met (a morning's heating more or
// less), the collector's loss (a collector takes its gain or its loss for
// a whole hour from whether it gains at the hour's start) and the heat
// carried by make-up and draw-off water (a small difference of large
// flows).
inline const std::array<YearTotal, 7>& SmoothYearTotals()
{
    static const std::array<YearTotal, 7> totals{{
        {"absorbed", &SolarSimulationResultTotal::HeatCollectAbsorb},
        {"into the tank", &SolarSimulationResultTotal::HeatTankGain},
        {"pipe loss", &SolarSimulationResultTotal::HeatLossPipe},
        {"tank loss", &SolarSimulationResultTotal::HeatLossWaterTank},
        {"demand", &SolarSimulationResultTotal::HeatLoad},
        {"met by temperature", &SolarSimulationResultTotal::HeatLoadSatisfyTemperature},
        {"delivered", &SolarSimulationResultTotal::HeatLoadSatisfyEnergy},
    }};
    return totals;
}
