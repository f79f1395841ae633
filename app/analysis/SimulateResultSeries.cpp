#include "analysis/SimulateResultSeries.h"

#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"
#include "simulation/SolarSimulationCal.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr SeriesColor kPalette[kSeriesPaletteSize] = {
    {166, 0, 42},    {250, 34, 29},   {255, 94, 45},   {249, 146, 144}, {255, 196, 195},
    {0, 191, 255},   {122, 197, 205}, {67, 205, 128},  {155, 205, 155}, {238, 180, 34},
    {139, 139, 122}, {158, 152, 0},   {255, 222, 123}, {255, 255, 0},   {181, 132, 14},
    {160, 255, 192}, {87, 255, 128},  {0, 192, 36},    {128, 255, 0},   {128, 192, 0},
    {18, 128, 0},    {87, 255, 87},   {67, 205, 128},  {192, 255, 160}, {128, 255, 87},
    {160, 255, 255}, {255, 160, 160},
};

// Irradiance W/m2 in an hour (W h/m2 in a period) to MJ/m2.
constexpr double kIrradianceToMJ = 0.0036;
// J to kWh.
constexpr double kJouleToKwh = 1.0 / 3600000.0;
constexpr double kSecondsToHours = 1.0 / 3600.0;

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

SolarSimulationResultTemplate<SolarSimulationResultTotal>* TotalTable()
{
    return GetSolarApplication()->GetSimulationCal()->GetSimulateResultTotal();
}

template <class T>
void SetLook(T& series, const QString& name, const QString& unit, int colour)
{
    series.name = name;
    series.unit = unit;
    series.color = SeriesPaletteColor(colour);
}

template <class Series, class... Args>
std::shared_ptr<Series> Make(const QString& name, const QString& unit, int colour, Args&&... args)
{
    auto series = std::make_shared<Series>(std::forward<Args>(args)...);
    SetLook(*series, name, unit, colour);
    return series;
}

// The system's only collector, or null.
CSolarConstructCollect* SingleCollector()
{
    const std::list<CSolarConstructCollect*> collectors = System()->FindContructCollect();
    return collectors.size() == 1 ? collectors.front() : nullptr;
}

// The year's value, then months 1..12, of value(record), each cut.
template <class Table, class Value>
void BuildYearAndMonths(std::list<double>& values, Table* table, Value value)
{
    values.clear();
    if (!table)
        return;
    values.push_back(CutToOneDecimal(value(*table->GetYearResult())));
    for (int month = 1; month <= 12; ++month)
        values.push_back(CutToOneDecimal(value(*table->GetMonthResult(month))));
}

QString RunningTimeName(const QString& component)
{
    return component + u"运行时间"_s;
}

} // namespace

SeriesColor SeriesPaletteColor(int index)
{
    int i = index % kSeriesPaletteSize;
    if (i < 0)
        i += kSeriesPaletteSize;
    return kPalette[i];
}

QString SeriesColorText(const SeriesColor& color)
{
    return Format("RGB(%d,%d,%d)", color.red, color.green, color.blue);
}

double CutToOneDecimal(double v)
{
    return std::trunc(v * 10.0) / 10.0;
}

SolarSimulateResultElementTemperature::SolarSimulateResultElementTemperature()
{
    name = u"温度"_s;
    unit = u"℃"_s;
}

double ElementTotalFunc::GetValueMonth(int month)
{
    return CutToOneDecimal(JConversionKwH((table->GetMonthResult(month)->*getter)()));
}

double ElementTotalFunc::GetValueQuarter(int quarter)
{
    return CutToOneDecimal(JConversionKwH((table->GetQuarterResult(quarter)->*getter)()));
}

double ElementTotalFunc::GetValueYear()
{
    return CutToOneDecimal(JConversionKwH((table->GetYearResult()->*getter)()));
}

double ElementOptothermalAnalysisFunc::GetValueHour(int hour)
{
    return CutToOneDecimal(table->GetHourResult(hour)->*field * factor);
}

double ElementOptothermalAnalysisFunc::GetValueMonth(int month)
{
    return CutToOneDecimal(table->GetMonthResult(month)->*field * factor);
}

double ElementOptothermalAnalysisFunc::GetValueQuarter(int quarter)
{
    return CutToOneDecimal(table->GetQuarterResult(quarter)->*field * factor);
}

double ElementOptothermalAnalysisFunc::GetValueYear()
{
    return CutToOneDecimal(table->GetYearResult()->*field * factor);
}

// ---------------------------------------------------------------------------

void BuildTemperatureElements(std::list<SimulateResultElementGroup>& groups)
{
    groups.clear();
    CSolarSystem* system = System();

    if (CSolarConstructCollect* collector = SingleCollector()) {
        SimulateResultElementGroup group;
        group.name = collector->GetContructName();
        auto series = std::make_shared<ElementTemperatureTemplate<SolarSimulationResultCollect>>(
            collector->GetSimulateResult());
        series->color = SeriesPaletteColor(5);
        group.elements.push_back(series);
        groups.push_back(std::move(group));
    }

    const std::list<CSolarConstructWaterTank*> tanks = system->FindContructWaterTank();
    if (tanks.size() == 1) {
        CSolarConstructWaterTank* tank = tanks.front();
        SimulateResultElementGroup group;
        group.name = tank->GetContructName();
        for (int layer = 1; layer <= tank->GetSimulateLayerCount(); ++layer) {
            SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>* table = tank->GetSimulateResult(layer);
            if (!table)
                continue;
            auto series = std::make_shared<ElementTemperatureTemplate<SolarSimulationResultWaterLayer>>(table);
            series->name = Format("水层%d", layer);
            series->color = SeriesPaletteColor(layer - 1);
            group.elements.push_back(series);
        }
        group.elements.push_back(
            Make<ElementWaterLevel>(u"水位高度"_s, u"m"_s, 10, tank->GetSimulateResult()));
        groups.push_back(std::move(group));
    }

    int n = 0;
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe()) {
        ++n;
        SimulateResultElementGroup group;
        group.name = pipe->GetContructName();
        auto series = std::make_shared<ElementTemperatureTemplate<SolarSimulationResult>>(pipe->GetSimulateResult());
        series->color = SeriesPaletteColor(14 + n);
        group.elements.push_back(series);
        groups.push_back(std::move(group));
    }
}

void BuildEnergyElements(std::list<std::shared_ptr<SolarSimulateResultEnergy>>& series)
{
    series.clear();
    struct Entry
    {
        const char16_t* name;
        TotalGetter getter;
        int colour;
    };
    const Entry entries[] = {
        {u"集热器吸收热量", &SolarSimulationResultTotal::GetHeatCollectAbsorb, 5},
        {u"集热器损耗量", &SolarSimulationResultTotal::GetHeatLossCollect, 4},
        {u"水箱损耗量", &SolarSimulationResultTotal::GetHeatLossWaterTank, 2},
        {u"管路损耗量", &SolarSimulationResultTotal::GetHeatLossPipe, 0},
        {u"辅助能源加热量", &SolarSimulationResultTotal::GetHeatAssist, 6},
        {u"用水负荷满足量", &SolarSimulationResultTotal::GetHeatLoadSatisfyEnergy, 12},
        {u"用水负荷", &SolarSimulationResultTotal::GetHeatLoad, 9},
    };
    for (const Entry& entry : entries)
        series.push_back(Make<ElementTotalFunc>(QString::fromUtf16(entry.name), u"Kw.h"_s, entry.colour,
                                                TotalTable(), entry.getter));
}

void BuildSolarFractionElements(std::list<std::shared_ptr<SolarSimulateResultSolarFraction>>& series)
{
    series.clear();
    series.push_back(Make<ElementTotalFunc1>(u"太阳能保证率"_s, u"%"_s, 6, TotalTable(),
                                             &SolarSimulationResultTotal::CalSolarFraction));
    series.push_back(Make<ElementTotalFunc1>(u"负荷能量满足率"_s, u"%"_s, 8, TotalTable(),
                                             &SolarSimulationResultTotal::CalLoadSatisfyFractionEnergy));
    series.push_back(Make<ElementTotalFunc1>(u"负荷温度满足率"_s, u"%"_s, 7, TotalTable(),
                                             &SolarSimulationResultTotal::CalLoadSatisfyFractionTemperature));
}

void BuildIrradianceElements(std::list<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>>& series)
{
    series.clear();
    CSolarConstructCollect* collector = SingleCollector();
    if (!collector)
        return;
    SolarSimulationResultTemplate<SolarSimulationResultCollect>* table = collector->GetSimulateResult();
    series.push_back(Make<ElementOptothermalAnalysisFunc>(u"水平面太阳辐照度"_s, u"MJ/㎡"_s, 6, table,
                                                          &SolarSimulationResultCollect::RadiationPlane,
                                                          kIrradianceToMJ));
    series.push_back(Make<ElementOptothermalAnalysisFunc>(u"斜面太阳辐照度"_s, u"MJ/㎡"_s, 7, table,
                                                          &SolarSimulationResultCollect::RadiationSurfaces,
                                                          kIrradianceToMJ));
    series.push_back(Make<ElementOptothermalAnalysisFunc>(u"集热器实际吸收热量"_s, u"Kw.h"_s, 8, table,
                                                          &SolarSimulationResultCollect::HeatCollectAbsorb,
                                                          kJouleToKwh));
}

void BuildRunningTimeElements(std::list<std::shared_ptr<SolarSimulateResultRunningTime>>& series)
{
    series.clear();
    CSolarSystem* system = System();
    const QString hours = u"h"_s;
    for (CSolarConstructCollect* collector : system->FindContructCollect()) {
        series.push_back(Make<ElementRunningTimeCollectFunc>(u"日照时间"_s, hours, 25, collector->GetSimulateResult(),
                                                             &SolarSimulationResultCollect::SunTime));
        series.push_back(Make<ElementRunningTimeCollectFunc>(u"集热器停止时间"_s, hours, 26,
                                                             collector->GetSimulateResult(),
                                                             &SolarSimulationResultCollect::OverHeatStopTime));
    }
    for (CSolarConstructWaterPump* pump : system->FindContructWaterPump()) {
        if (!pump->IsCalculation())
            continue;
        const QString name = pump->GetContructName();
        series.push_back(Make<ElementRunningTimePumpFunc>(RunningTimeName(name), hours,
                                                          name == u"集热水泵"_s ? 9 : 13, pump->GetSimulateResult(),
                                                          &SolarSimulationResultPump::RunTime));
    }
    for (CSolarConstructPenstock* valve : system->FindContructPenstock()) {
        if (!valve->IsCalculation())
            continue;
        const QString name = valve->GetContructName();
        series.push_back(Make<ElementRunningTimePenstockFunc>(RunningTimeName(name), hours,
                                                              name == u"集热水阀门"_s ? 14 : 13,
                                                              valve->GetSimulateResult(),
                                                              &SolarSimulationResultPenstock::RunTime));
    }
    for (CSolarConstructAssistHeat* heater : system->FindContructAssistHeat()) {
        if (!heater->IsCalculation())
            continue;
        series.push_back(Make<ElementRunningTimeAssistHeatFunc>(RunningTimeName(heater->GetContructName()), hours, 12,
                                                                heater->GetSimulateResult(),
                                                                &SolarSimulationResultAssistHeat::RunTime));
    }
}

// ---------------------------------------------------------------------------

void BuildTotalValuesByEnergy(std::list<double>& values, const EnergyStruct& energy, TotalEnergyGetter getter,
                              double factor)
{
    BuildYearAndMonths(values, TotalTable(), [&](const SolarSimulationResultTotal& record) {
        return (record.*getter)(energy) * factor;
    });
}

void BuildTotalValuesByTwoEnergies(std::list<double>& values, const EnergyStruct& a, const EnergyStruct& b,
                                   TotalTwoEnergiesGetter getter, double factor)
{
    BuildYearAndMonths(values, TotalTable(), [&](const SolarSimulationResultTotal& record) {
        return (record.*getter)(a, b) * factor;
    });
}

void BuildTotalValuesKwh(std::list<double>& values, TotalGetter getter)
{
    BuildYearAndMonths(values, TotalTable(), [&](const SolarSimulationResultTotal& record) {
        return JConversionKwH((record.*getter)());
    });
}

void BuildCollectorStopHours(std::list<double>& values)
{
    values.clear();
    if (CSolarConstructCollect* collector = SingleCollector()) {
        BuildYearAndMonths(values, collector->GetSimulateResult(), [](const SolarSimulationResultCollect& record) {
            return record.OverHeatStopTime * kSecondsToHours;
        });
    }
}

void BuildCollectorIrradianceValues(std::list<double>& values, CollectField field)
{
    values.clear();
    if (CSolarConstructCollect* collector = SingleCollector()) {
        BuildYearAndMonths(values, collector->GetSimulateResult(), [field](const SolarSimulationResultCollect& record) {
            return record.*field * kIrradianceToMJ;
        });
    }
}
