#pragma once

#include "KelvarnGlobal.h"

// Sizing formulas of a solar hot-water system, free of any state. Every
// function gives 0 (never NaN or infinity) where its inputs leave the result
// undefined; the callers say so to the user where it matters.
namespace SolarDesign {

// Probability of simultaneous outflow of a pipe serving ng load
// equivalents with the coefficient ac:
// U = (1 + ac (Ng - 1)^0.49) / sqrt(Ng), GB 50015-2003 formula 3.6.4-2.
// Ng <= 0 gives 0 (no fixture, no flow); 0 < Ng <= 1 gives 1 (one fixture
// runs at full flow).
KELVARN_API double SimultaneousOutflowProbability(double ng, double ac); // fraction

// Design flow of the pipe: qg = 0.2 U Ng, GB 50015-2003 formula 3.6.4-3
// (0.2 L/s is the flow of one load equivalent).
KELVARN_API double DesignFlow(double u, double ng); // L/s

// Mean daily irradiance on the collector while the sun shines: the daily
// irradiation spread over the sunshine hours, G = J / (Sy 3600)
// (the average-efficiency method of GB 50364). 0 when either is not above 0.
KELVARN_API double MeanIrradiance(double dailyIrradiation /* J/m2 */,
                                  double sunshineHours /* h per day */); // W/m2

// Reduced temperature difference x = (t - ta) / G; 0 when G is not above 0.
KELVARN_API double ReducedTemperature(double tMean /* degC */, double tAmbient /* degC */,
                                      double irradiance /* W/m2 */); // m2 K/W

// Instantaneous efficiency of the quadratic collector curve of GB/T 4271:
// eta = c0 - a1 x - a2 G x^2.
KELVARN_API double CollectorEfficiency(double c0, double a1 /* W/(m2 K) */,
                                       double a2 /* W/(m2 K2) */, double x /* m2 K/W */,
                                       double irradiance /* W/m2 */);

// Collector area of a direct system, GB 50364-2005:
// Ac = f c rho Qrd (tend - ti) / (1000 J eta (1 - etaL)), the 1000 turning
// litres into m3. Gives false (and area 0) when the month cannot be sized:
// J <= 0, eta <= 0 or etaL >= 1. A demand that needs no heating
// (tend <= ti or Qrd <= 0) gives area 0 and true.
KELVARN_API bool CollectorAreaDirect(double solarFraction, double waterC /* J/(kg K) */,
                                     double waterP /* kg/m3 */, double dailyWater /* L/day */,
                                     double tUse /* degC */, double tTap /* degC */,
                                     double dailyIrradiation /* J/m2 */, double efficiency,
                                     double lossFraction, double& area /* m2 */);

// Hydraulic gradient of a water pipe, the Hazen-Williams form of
// GB 50015-2003 formula 3.6.10: i = 105 C^-1.85 d^-4.87 q^1.85, with C the
// pipe material's coefficient, d the calculated inner diameter (m) and q the
// flow (m3/s). 0 when C, d or q is not above 0.
KELVARN_API double HazenWilliamsGradient(double c, double d /* m */,
                                         double q /* m3/s */); // kPa/m

// Friction head of a pipe run of length l (m) from that gradient:
// i l 101.972 / 1000 (kPa to mm of water column, then to m).
KELVARN_API double FrictionHead(double c, double d /* m */, double q /* m3/s */,
                                double l /* m */); // m

// Spacing between two rows of collectors at which the front row's shadow
// just reaches the back row, for a sun of altitude h and an azimuth
// difference between sun and collector of dAz (both rad):
// D = |H cos(dAz) / tan h| + L cos h, with H the height of the front row's
// upper edge above its foot and L the collector's length up the slope
// (both mm). False (and 0) while the sun is not above the horizon.
KELVARN_API bool RowShadingSpacing(double heightMm, double lengthMm, double altitude,
                                   double azimuthDifference, double& spacing /* m */);

// Inner diameter of an upright cylindrical tank of a volume (L) and a
// height (m): 2000 sqrt(V / (1000 pi h)). 0 when V < 0 or h is not above 0.
KELVARN_API double CylinderInnerDiameter(double volumeL, double heightM); // mm

} // namespace SolarDesign
