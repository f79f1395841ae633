#include "wizard/WizardCalc.h"

#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "design/SolarSchemeRecords.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace WizardCalc {

namespace {

constexpr double kPi = 3.141592653589793;

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

} // namespace

QString GText(double value)
{
    return Format("%g", value);
}

double ReadShown(const QString& text)
{
    return ParseNumberPrefix(text);
}

QString NoValueText()
{
    return u"—"_s;
}

CSolarConstructCollect* FirstCollector()
{
    const std::list<CSolarConstructCollect*> collects = GetSolarApplication()->GetSolarSystem()->FindContructCollect();
    return collects.empty() ? nullptr : collects.front();
}

QString AreaCellText(double area, bool computable)
{
    return computable ? Format("%.2f", area) : NoValueText();
}

double InitialRecommendedArea(const CSolarCollectAreaRecommendInfo& info)
{
    double largest = 0.0;
    for (std::size_t i = 0; i < info.AreaRecommend.size(); ++i) {
        if (info.MonthSelected[i])
            largest = std::max(largest, info.AreaRecommend[i]);
    }
    return CutToDecimals(largest, 2); // m2
}

double RecommendedAreaFromCells(const QStringList& areaCells, const std::vector<bool>& ticked)
{
    double largest = 0.0;
    for (qsizetype i = 0; i < areaCells.size() && std::size_t(i) < ticked.size(); ++i) {
        if (ticked[std::size_t(i)])
            largest = std::max(largest, ReadShown(areaCells[i]));
    }
    return CutToDecimals(largest, 3); // m2
}

MomentRow CalcMomentRow(const SolarTime& time, double heightMm, double lengthMm,
                        double collectorAzimuthRad)
{
    SunPosData sun;
    GetSolarApplication()->GetCalcWeather()->CalSunPosData(time, sun);
    MomentRow row;
    row.altitudeDeg = Degrees(sun.altitude);
    row.azimuthDeg = Degrees(sun.azimuth);
    row.sunUp = WizardSizing::CalcMomentSpacing(heightMm, lengthMm, sun, collectorAzimuthRad, row.spacing);
    return row;
}

QString AngleCellText(double degrees)
{
    return Format("%.4g", degrees);
}

QString SpacingCellText(const MomentRow& row)
{
    return row.sunUp ? Format("%.3g", row.spacing) : NoValueText();
}

double FrontRearSpacing(const QStringList& spacingCells, const std::vector<bool>& ticked)
{
    double largest = 0.0;
    for (qsizetype i = 0; i < spacingCells.size() && std::size_t(i) < ticked.size(); ++i) {
        if (ticked[std::size_t(i)] && spacingCells[i] != NoValueText())
            largest = std::max(largest, ReadShown(spacingCells[i]));
    }
    return largest; // m
}

DesignFlowFigures CalcDesignFlowFigures(const CSolarSchemeControl& control)
{
    DesignFlowFigures figures;
    figures.ng = CutToDecimals(control.CalNg(), 2);
    bool ok = true;
    const double u = control.CalcU(&ok);
    if (!ok)
        return figures;
    figures.u = CutToDecimals(u, 5);
    // The coefficient the kernel's U rests on: the one of the groups' U0.
    // At most one load equivalent needs none.
    if (control.CalNg() > 1.0) {
        const double u0 = control.CalcU0(&ok); // percent
        U0_acTable table;
        if (ok && GetSolarApplication()->GetAdoCity()->GetU0_acTable(table) && !table.Points.empty())
            figures.ac = CutToDecimals(table.Get_ac(u0), 5);
    }
    figures.qg = CutToDecimals(control.CalcQg(&ok), 2); // L/s
    return figures;
}

double CollectorLoopFlow(double flowPerArea, double area)
{
    return GetDataPointTwo(GetDataPointTwo(flowPerArea) * GetDataPointTwo(area)); // L/s
}

} // namespace WizardCalc
