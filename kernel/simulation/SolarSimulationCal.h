#pragma once

#include "KelvarnGlobal.h"

// stub: replaced by its own implementation.
class KELVARN_API SolarSimulationCal
{
public:
    SolarSimulationCal() = default;
};
