#pragma once

#include "analysis/ResultChart.h"
#include "model/SolarCalendar.h"

#include <QSize>
#include <QString>

#include <vector>

class CSolarReportCreate;

// The result charts of the design report, described from the kernel's
// current results (nothing is simulated here). Values are cut to one
// decimal; the year-and-month charts show the twelve months 1 to 12.

// Hourly temperatures of a special day (hours 1 to 24): "集热器" for the
// system's only collector, "水箱供水层" for the supply layer (the last
// simulated layer) of its only tank.
ResultChart DrawSpecialDayTemperature(SpecialDay day);
// Solar fraction in percent: "年", then months 1 to 12.
ResultChart DrawSolarAssurance();
// Monthly cost: "辅助能源成本" (the whole demand from the auxiliary
// heater's energy) and "太阳能成本" (what is still bought with solar).
ResultChart DrawCostComparison();
// The same for the CO2 emitted.
ResultChart DrawCarbonEmissionComparison();
// Daily highest and lowest temperatures, days 1 to 365, without labels: of
// the first collector, of the pipe that feeds the users and of the supply
// layer of the only tank.
ResultChart DrawTemperatureCollect();
ResultChart DrawTemperatureWaterPipe();
ResultChart DrawTemperatureWaterTank();
// Monthly heat absorbed by collector and tank (kWh).
ResultChart DrawGetHeatInfo();
// Monthly heat lost by collector, tank and pipes (kWh).
ResultChart DrawLostHeatInfo();
// Monthly stop time of the only collector (h).
ResultChart DrawCollectStopTime();
// Monthly irradiance on the horizontal and on the collector's plane of the
// only collector (MJ/m2).
ResultChart DrawSolarIrradianceInfo();

// One picture of the report: its file name, the generator's member that
// takes its path, and how it is drawn (null for the system schematic,
// which the schematic view writes).
struct ReportPicture
{
    QString fileName;
    QString CSolarReportCreate::*member;
    ResultChart (*draw)();
};

// The fourteen charts in drawing order, then the schematic.
const std::vector<ReportPicture>& ReportPictures();

// Pixel sizes of the charts and of the schematic.
constexpr QSize kReportChartSize(700, 350);
constexpr QSize kReportSchematicSize(700, 450);

// The map of solar resource zone 1 to 4 in the program folder
// ("images/map/地图-0N.bmp"); empty for any other zone.
QString ReportZoneMapPath(int zone);
