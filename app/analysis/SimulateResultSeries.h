#pragma once

#include <QString>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "simulation/SolarSimulationResult.h"

struct EnergyStruct;

// Result series: what the charts read of a simulated year. A series has a
// display name, a unit and a colour and gives one number per hour, day,
// month, quarter or year, already converted to its unit. The adapters below
// read the kernel's result tables through non-owning pointers, so a series
// always shows the latest run; it must not outlive the component it reads.
// Series are held through std::shared_ptr.
//
// Hours run 1..8760, days 1..365, months 1..12, quarters 1..4.

// A series colour: plain red, green and blue bytes.
struct SeriesColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const SeriesColor&) const = default;
};

// The 27 default series colours; index wraps modulo 27 (negative indexes
// too), so the 13th pipe, index 27, takes colour 0.
constexpr int kSeriesPaletteSize = 27;
SeriesColor SeriesPaletteColor(int index);

// "RGB(r,g,b)", as the colour cells show a colour.
QString SeriesColorText(const SeriesColor& color);

// v cut to one decimal toward zero: trunc(v * 10) / 10 (12.99 gives 12.9,
// -1.25 gives -1.2).
double CutToOneDecimal(double v);

// What every series carries.
struct SolarSimulateResultBase
{
    virtual ~SolarSimulateResultBase() = default;

    QString name;
    QString unit;
    SeriesColor color;
};

// Hourly values.
struct SolarSimulateResultElement : SolarSimulateResultBase
{
    virtual double GetValueHour(int hour) = 0;
};

// Hourly temperatures: name "温度", unit "℃".
struct SolarSimulateResultElementTemperature : SolarSimulateResultElement
{
    SolarSimulateResultElementTemperature();
};

// Values by month, quarter and year.
struct SolarSimulateResultPeriodValues : SolarSimulateResultBase
{
    virtual double GetValueMonth(int month) = 0;
    virtual double GetValueQuarter(int quarter) = 0;
    virtual double GetValueYear() = 0;
};

// Energies (kWh, cut to one decimal).
struct SolarSimulateResultEnergy : SolarSimulateResultPeriodValues
{
};

// Fractions 0..1, unchanged.
struct SolarSimulateResultSolarFraction : SolarSimulateResultPeriodValues
{
};

// Irradiance and absorbed heat of the collector, by hour too.
struct SolarSimulateResultOptothermalAnalysis : SolarSimulateResultPeriodValues
{
    virtual double GetValueHour(int hour) = 0;
};

// Running times in whole hours.
struct SolarSimulateResultRunningTime : SolarSimulateResultPeriodValues
{
};

// ---------------------------------------------------------------------------
// Adapters over the kernel's result tables.

// The mean temperature (TempAverage) of a period record, unchanged. R is
// SolarSimulationResult (pipes), SolarSimulationResultCollect (collectors)
// or SolarSimulationResultWaterLayer (tank layers).
template <class R>
struct ElementTemperatureTemplate : SolarSimulateResultElementTemperature
{
    explicit ElementTemperatureTemplate(SolarSimulationResultTemplate<R>* table) : table(table) {}

    double GetValueHour(int hour) override { return table->GetHourResult(hour)->TempAverage; }
    virtual double GetValueDay(int day) { return table->GetDayResult(day)->TempAverage; }
    virtual double GetValueMonth(int month) { return table->GetMonthResult(month)->TempAverage; }
    virtual double GetValueYear() { return table->GetYearResult()->TempAverage; }

    SolarSimulationResultTemplate<R>* table;
};

// The highest water level of the hour (m), unchanged.
struct ElementWaterLevel : SolarSimulateResultElement
{
    explicit ElementWaterLevel(SolarSimulationResultTemplate<SolarSimulationResultWaterTank>* table)
        : table(table)
    {
    }

    double GetValueHour(int hour) override { return table->GetHourResult(hour)->HeightMax; }

    SolarSimulationResultTemplate<SolarSimulationResultWaterTank>* table;
};

// A getter of the system's total record.
using TotalGetter = double (SolarSimulationResultTotal::*)() const;

// An energy of the system's total table (J) in kWh, cut to one decimal.
struct ElementTotalFunc : SolarSimulateResultEnergy
{
    ElementTotalFunc(SolarSimulationResultTemplate<SolarSimulationResultTotal>* table, TotalGetter getter)
        : table(table), getter(getter)
    {
    }

    double GetValueMonth(int month) override;
    double GetValueQuarter(int quarter) override;
    double GetValueYear() override;

    SolarSimulationResultTemplate<SolarSimulationResultTotal>* table;
    TotalGetter getter;
};

// A fraction of the system's total table, unchanged.
struct ElementTotalFunc1 : SolarSimulateResultSolarFraction
{
    ElementTotalFunc1(SolarSimulationResultTemplate<SolarSimulationResultTotal>* table, TotalGetter getter)
        : table(table), getter(getter)
    {
    }

    double GetValueMonth(int month) override { return (table->GetMonthResult(month)->*getter)(); }
    double GetValueQuarter(int quarter) override { return (table->GetQuarterResult(quarter)->*getter)(); }
    double GetValueYear() override { return (table->GetYearResult()->*getter)(); }

    SolarSimulationResultTemplate<SolarSimulationResultTotal>* table;
    TotalGetter getter;
};

// A field of the collector record.
using CollectField = double SolarSimulationResultCollect::*;

// A collector field times factor, cut to one decimal: irradiance (W/m2 in
// an hour, W h/m2 in a period) x 0.0036 is MJ/m2; absorbed heat (J) x
// 1/3,600,000 is kWh.
struct ElementOptothermalAnalysisFunc : SolarSimulateResultOptothermalAnalysis
{
    ElementOptothermalAnalysisFunc(SolarSimulationResultTemplate<SolarSimulationResultCollect>* table,
                                   CollectField field, double factor)
        : table(table), field(field), factor(factor)
    {
    }

    double GetValueHour(int hour) override;
    double GetValueMonth(int month) override;
    double GetValueQuarter(int quarter) override;
    double GetValueYear() override;

    SolarSimulationResultTemplate<SolarSimulationResultCollect>* table;
    CollectField field;
    double factor;
};

// A count of seconds of a component's record in whole hours (integer
// division, toward zero). R is the record of a collector, pump, valve or
// auxiliary heater.
template <class R>
struct ElementRunningTimeFunc : SolarSimulateResultRunningTime
{
    using Field = std::int32_t R::*;

    ElementRunningTimeFunc(SolarSimulationResultTemplate<R>* table, Field field) : table(table), field(field) {}

    double GetValueMonth(int month) override { return Hours(table->GetMonthResult(month)->*field); }
    double GetValueQuarter(int quarter) override { return Hours(table->GetQuarterResult(quarter)->*field); }
    double GetValueYear() override { return Hours(table->GetYearResult()->*field); }

    static double Hours(std::int32_t seconds) { return static_cast<double>(seconds / 3600); }

    SolarSimulationResultTemplate<R>* table;
    Field field;
};

using ElementRunningTimeCollectFunc = ElementRunningTimeFunc<SolarSimulationResultCollect>;
using ElementRunningTimePumpFunc = ElementRunningTimeFunc<SolarSimulationResultPump>;
using ElementRunningTimePenstockFunc = ElementRunningTimeFunc<SolarSimulationResultPenstock>;
using ElementRunningTimeAssistHeatFunc = ElementRunningTimeFunc<SolarSimulationResultAssistHeat>;

// The series of one component: its display name and its hourly series.
struct SimulateResultElementGroup
{
    QString name;
    std::vector<std::shared_ptr<SolarSimulateResultElement>> elements;
};

// ---------------------------------------------------------------------------
// Builders. Each reads the current kernel system and results (it does not
// run the simulation), empties its output list first and appends in order.
// Components with the same name stay apart, in the system's order.

// Temperatures by component: the collector (only when the system has
// exactly one; "温度", colour 5); the tank (only when exactly one) with a
// series "水层%d" per simulated layer k (colour k - 1) and "水位高度" (m,
// colour 10); every pipe n = 1, 2, ... ("温度", colour 14 + n).
void BuildTemperatureElements(std::list<SimulateResultElementGroup>& groups);

// The seven energies of the total table (unit "Kw.h"): "集热器吸收热量",
// "集热器损耗量", "水箱损耗量", "管路损耗量", "辅助能源加热量",
// "用水负荷满足量", "用水负荷".
void BuildEnergyElements(std::list<std::shared_ptr<SolarSimulateResultEnergy>>& series);

// "太阳能保证率", "负荷能量满足率", "负荷温度满足率" (fractions, unit "%").
void BuildSolarFractionElements(std::list<std::shared_ptr<SolarSimulateResultSolarFraction>>& series);

// Only with exactly one collector: "水平面太阳辐照度" and "斜面太阳辐照度"
// (MJ per m2 in the hour or period, unit "MJ/㎡") and "集热器实际吸收热量"
// ("Kw.h"); otherwise empty.
void BuildIrradianceElements(std::list<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>>& series);

// Running times in hours (unit "h"): "日照时间" and "集热器停止时间" of
// every collector, then "%s运行时间" of every pump, valve and auxiliary
// heater that takes part in the calculation.
void BuildRunningTimeElements(std::list<std::shared_ptr<SolarSimulateResultRunningTime>>& series);

// ---------------------------------------------------------------------------
// Year-and-month value lists of the report charts: 13 values, the year's
// first, then months 1 to 12, each cut to one decimal after scaling.

using TotalEnergyGetter = double (SolarSimulationResultTotal::*)(const EnergyStruct&) const;
using TotalTwoEnergiesGetter = double (SolarSimulationResultTotal::*)(const EnergyStruct&,
                                                                      const EnergyStruct&) const;

// getter(record, energy) x factor, of the total table; getters
// GetCostEnergy, GetQco2Energy.
void BuildTotalValuesByEnergy(std::list<double>& values, const EnergyStruct& energy, TotalEnergyGetter getter,
                              double factor);
// getter(record, a, b) x factor; getters GetCostSolar, GetQco2Solar.
void BuildTotalValuesByTwoEnergies(std::list<double>& values, const EnergyStruct& a, const EnergyStruct& b,
                                   TotalTwoEnergiesGetter getter, double factor);
// An energy of the total table in kWh.
void BuildTotalValuesKwh(std::list<double>& values, TotalGetter getter);
// The collector's overheat stop time in hours; empty unless the system has
// exactly one collector.
void BuildCollectorStopHours(std::list<double>& values);
// field of the collector record x 0.0036 (MJ/m2); empty unless the system
// has exactly one collector.
void BuildCollectorIrradianceValues(std::list<double>& values, CollectField field);
