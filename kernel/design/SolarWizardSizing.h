#pragma once

#include <QString>

#include <array>
#include <list>

#include "KelvarnGlobal.h"

class CSolarSchemeControl;
class CSolarSystem;
struct SunPosData;

// Sizing steps of the design wizard: collector count and array layout,
// roof area, row spacing, tank volume and size, heater power and pump
// head. Every function gives 0 (or false) where its inputs leave the
// result undefined, never NaN.
namespace WizardSizing {

// Most collectors one design may hold.
inline constexpr double kMaxCollectorCount = 100000.0;

// Collectors of width x length (mm) needed to cover an area (m2): a whole
// number, rounded up unless the area is an exact multiple of one
// collector (both taken in whole mm2). 0 for a size or an area that is not
// a finite number above 0.
KELVARN_API double CalcCollectorCount(double areaM2, double widthMm, double lengthMm);

// Array text of count collectors: r = trunc(sqrt(N)) rows of N / r, and one
// more row of N mod r when that is not 0 ("3 * 3, 1" for 10). sizes gets
// r, N / r and the rest when there is one. A count below 1, above
// kMaxCollectorCount or not finite gives an empty text and no sizes.
KELVARN_API QString MakeArrayText(double count, std::list<int>& sizes);

// Reads an array text "m * n, m * n, ..." into sizes (m and n of each part
// in turn) and gives the number of collectors it holds. A part without
// "*" is one row of that many: a last one goes in as its single size (one
// row, as the layout reads an unpaired last size), an earlier one as 1 and
// its size. Parts that do not read as numbers count 0.
KELVARN_API double ParseArrayText(const QString& text, std::list<int>& sizes);

// Roof area that count collectors need: each takes its roof depth
// width cos(tilt) plus the row spacing, times its length plus the side
// spacing; cut to two decimals toward zero. 0 for a negative or undefined
// input.
KELVARN_API double CalcRoofAreaNeeded(double count, double widthMm, double lengthMm,
                                      double tiltRad, double rowSpacingM,
                                      double sideSpacingM); // m2

// Spacing (m) between collector rows of height and length (mm) at which
// the front row begins to shade the back row for the sun position given;
// collectorAzimuthRad from south, west positive, as the sun's azimuth.
// False, with spacing 0, when the sun is not above the horizon.
KELVARN_API bool CalcMomentSpacing(double heightMm, double lengthMm, const SunPosData& sun,
                                   double collectorAzimuthRad, double& spacingM);

// Default tank volume: half of the day's hot water plus the collector area
// times the litres per m2 of collector.
KELVARN_API double CalcDefaultTankVolume(double qrdL, double areaM2, double ratio); // L

// Tank height for a volume: V / 10000 m, whole metres from 1 m on, at
// least 0.1 m.
KELVARN_API double TankHeight(double volumeL); // m
// Heater power for a tank volume: 50 kW per 10000 L, whole steps, at least
// 50 kW.
KELVARN_API double AuxiliaryHeatPower(double volumeL); // kW
// Inner diameter of a tank of that volume and height.
KELVARN_API double TankInnerDiameter(double volumeL, double heightM); // mm

// Reference head of a circulation pump: the pipe's Hazen-Williams friction
// head for coefficient ch, inner diameter (mm), flow (L/s) and length (m)
// times the safety factor, plus the building height; cut to two decimals.
KELVARN_API double CalcPumpReferenceHead(double ch, double innerDiameterMm, double flowLs,
                                         double lengthM, double factor,
                                         double buildingHeightM); // m

// Fills the scheme control's monthly area recommendation for the surface
// of the system's first collector (its tilt and azimuth), or of the
// control's collector layout when the system has no collector. The sun
// model's own surface is left as it was. computable, when given, tells
// which months could be sized. True when every month could.
KELVARN_API bool CalcCollectAreaRecommendForSystem(CSolarSchemeControl& control,
                                                   CSolarSystem& system,
                                                   std::array<bool, 12>* computable = nullptr);

} // namespace WizardSizing
