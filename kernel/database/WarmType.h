#pragma once

#include <QString>

#include "KelvarnGlobal.h"

// One insulation material of the design database (tanks and pipes).
struct KELVARN_API WarmType
{
    QString WarmMaterial;               // name of the material
    double HeatConductingFactor = 0.0;  // W/(m K)
};
