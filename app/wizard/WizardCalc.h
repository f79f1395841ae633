#pragma once

#include "model/SolarCalendar.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CSolarConstructCollect;
class CSolarSchemeControl;
struct CSolarCollectAreaRecommendInfo;

// What the design dialogs of the wizard's collector, tank and pipe steps
// show, worked out without any widget.
namespace WizardCalc {

// A number as a field shows it with "%g" (six significant digits).
QString GText(double value);
// The value of such a text; 0 when it is no number.
double ReadShown(const QString& text);

// The text that stands for a value that cannot be given.
QString NoValueText();

// The first collector component of the project's system, or null.
CSolarConstructCollect* FirstCollector();

// --- collector area estimate ---------------------------------------------

// A month's area cell: "%.2f", or NoValueText() for a month that could not
// be sized.
QString AreaCellText(double area, bool computable);
// The recommendation when the dialog opens: the largest recorded area over
// the months ticked in the record, cut to two decimals.
double InitialRecommendedArea(const CSolarCollectAreaRecommendInfo& info);
// The recommendation after a change: the largest area as the cells show
// it over the ticked rows, from 0, cut to three decimals.
double RecommendedAreaFromCells(const QStringList& areaCells, const std::vector<bool>& ticked);

// --- row spacing ---------------------------------------------------------

// One moment of the spacing dialog: the sun's position at the whole hour
// and the spacing that keeps the back row out of the front row's shadow.
struct MomentRow
{
    double altitudeDeg = 0.0;
    double azimuthDeg = 0.0; // from south, west positive
    bool sunUp = false;
    double spacing = 0.0;    // m; 0 while the sun is down
};
// The row of time for collectors of height and length (mm) facing
// collectorAzimuthRad, at the project's site.
MomentRow CalcMomentRow(const SolarTime& time, double heightMm, double lengthMm,
                        double collectorAzimuthRad);
// The cells of a row: altitude and azimuth "%.4g", spacing "%.3g" or
// NoValueText() while the sun is down.
QString AngleCellText(double degrees);
QString SpacingCellText(const MomentRow& row);
// The front-rear spacing: the largest spacing as the cells show it over
// the ticked rows, from 0.
double FrontRearSpacing(const QStringList& spacingCells, const std::vector<bool>& ticked);

// --- pipe design flow ----------------------------------------------------

// The supply pipe's design second flow as the reference dialog shows it,
// each figure cut toward zero.
struct DesignFlowFigures
{
    double u = 0.0;  // probability of simultaneous outflow, 5 decimals
    double ac = 0.0; // its coefficient for the groups' U0, 5 decimals
    double ng = 0.0; // load equivalents, 2 decimals
    double qg = 0.0; // L/s, 2 decimals
};
// From the scheme control's user groups. A design table that cannot be read
// has been reported by the kernel and leaves U, ac and qg at 0.
DesignFlowFigures CalcDesignFlowFigures(const CSolarSchemeControl& control);

// The collector loop's circulation flow from the flow per m2 of collector
// (kg/(m2 s)) and the collector area (m2), both and the result cut to two
// decimals.
double CollectorLoopFlow(double flowPerArea, double area); // L/s

} // namespace WizardCalc
