#include "design/SolarDesignFormulas.h"

#include <cmath>

namespace SolarDesign {

double SimultaneousOutflowProbability(double ng, double ac)
{
    if (!(ng > 0.0))
        return 0.0;
    if (ng <= 1.0)
        return 1.0;
    return (1.0 + ac * std::pow(ng - 1.0, 0.49)) / std::sqrt(ng);
}

double DesignFlow(double u, double ng)
{
    return 0.2 * u * ng; // L/s
}

double MeanIrradiance(double dailyIrradiation, double sunshineHours)
{
    if (!(dailyIrradiation > 0.0) || !(sunshineHours > 0.0))
        return 0.0;
    return dailyIrradiation / (sunshineHours * 3600.0); // W/m2
}

double ReducedTemperature(double tMean, double tAmbient, double irradiance)
{
    if (!(irradiance > 0.0))
        return 0.0;
    return (tMean - tAmbient) / irradiance; // m2 K/W
}

double CollectorEfficiency(double c0, double a1, double a2, double x, double irradiance)
{
    return c0 - a1 * x - a2 * irradiance * x * x;
}

bool CollectorAreaDirect(double solarFraction, double waterC, double waterP, double dailyWater,
                         double tUse, double tTap, double dailyIrradiation, double efficiency,
                         double lossFraction, double& area)
{
    area = 0.0;
    if (!(dailyIrradiation > 0.0) || !(efficiency > 0.0) || !(lossFraction < 1.0))
        return false;
    const double heat = solarFraction * waterC * waterP * dailyWater * (tUse - tTap) / 1000.0; // J/day
    if (heat > 0.0)
        area = heat / (dailyIrradiation * efficiency * (1.0 - lossFraction)); // m2
    return true;
}

double HazenWilliamsGradient(double c, double d, double q)
{
    if (!(c > 0.0) || !(d > 0.0) || !(q > 0.0))
        return 0.0;
    return 105.0 * std::pow(c, -1.85) * std::pow(d, -4.87) * std::pow(q, 1.85); // kPa/m
}

double FrictionHead(double c, double d, double q, double l)
{
    return HazenWilliamsGradient(c, d, q) * l * 101.972 / 1000.0; // m
}

bool RowShadingSpacing(double heightMm, double lengthMm, double altitude, double azimuthDifference,
                       double& spacing)
{
    spacing = 0.0;
    const double tanH = std::tan(altitude);
    if (!(altitude > 0.0) || !std::isfinite(tanH) || !(tanH > 0.0) || !std::isfinite(heightMm)
        || !std::isfinite(lengthMm) || !std::isfinite(azimuthDifference))
        return false;
    spacing = std::fabs(heightMm * std::cos(azimuthDifference) / tanH) / 1000.0
        + lengthMm * std::cos(altitude) / 1000.0; // m
    return true;
}

double CylinderInnerDiameter(double volumeL, double heightM)
{
    constexpr double pi = 3.141592653589793;
    if (!(volumeL >= 0.0) || !(heightM > 0.0) || !std::isfinite(volumeL) || !std::isfinite(heightM))
        return 0.0;
    return 2000.0 * std::sqrt(volumeL / (1000.0 * pi * heightM)); // mm
}

} // namespace SolarDesign
