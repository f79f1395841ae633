#include "analysis/ReportCharts.h"

#include "analysis/SimulateResultSeries.h"
#include "model/ConstructType.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "platform/PathUtil.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Colours of the report's series where none is given: blue, orange, green.
const SeriesColor kSeriesColors[] = {SeriesPaletteColor(5), SeriesPaletteColor(2), SeriesPaletteColor(17)};

constexpr double kKgToTonnes = 0.001;

constexpr SeriesColor kCollectorColor{210, 105, 30};
constexpr SeriesColor kTankColor{107, 142, 35};

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

QStringList MonthCategories()
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QString::number(month);
    return months;
}

ResultChart Chart(ResultChartKind kind, const QString& titleX, const QString& titleY)
{
    ResultChart chart;
    chart.kind = kind;
    chart.axisX.title = titleX;
    chart.axisY.title = titleY;
    chart.legend = true;
    return chart;
}

ResultChartSeries& AddSeries(ResultChart& chart, const QString& name)
{
    const std::size_t index = chart.series.size();
    ResultChartSeries& series = chart.series.emplace_back();
    series.name = name;
    series.color = kSeriesColors[index % std::size(kSeriesColors)];
    return series;
}

// A legend only where a series has a name.
void HideLegendOfUnnamed(ResultChart& chart)
{
    chart.legend = false;
    for (const ResultChartSeries& series : chart.series)
        chart.legend = chart.legend || !series.name.isEmpty();
}

// Bars of the twelve months of a year-and-month list (the year is left out).
void AddMonthBars(ResultChart& chart, const QString& name, const std::list<double>& values)
{
    ResultChartSeries& series = AddSeries(chart, name);
    if (values.size() == 13)
        series.values.assign(std::next(values.begin()), values.end());
}

ResultChart MonthBars(const QString& titleX, const QString& titleY)
{
    ResultChart chart = Chart(ResultChartKind::Bars, titleX, titleY);
    chart.categories = MonthCategories();
    return chart;
}

// The energy of the auxiliary heater's type when the system has exactly
// one heater, else the default energy.
EnergyStruct HeaterEnergy()
{
    const std::list<CSolarConstructAssistHeat*> heaters = System()->FindContructAssistHeat();
    if (heaters.size() == 1 && heaters.front()->GetContructType())
        return heaters.front()->GetContructType()->Energy;
    return EnergyStruct();
}

const EnergyStruct& ConventionalEnergy()
{
    return GetSolarApplication()->GetParam()->Economic.Energy;
}

// Highest and lowest temperature of each day of a table, as two lines.
template <class R>
ResultChart DailyHighLow(SolarSimulationResultTemplate<R>* table, const QString& highest, const QString& lowest)
{
    ResultChart chart = Chart(ResultChartKind::Lines, u"天"_s, u"温度(℃)"_s);
    AddSeries(chart, highest);
    AddSeries(chart, lowest);
    ResultChartSeries& high = chart.series[0];
    ResultChartSeries& low = chart.series[1];
    high.labelsVisible = false;
    low.labelsVisible = false;
    if (!table)
        return chart;
    for (int day = 1; day <= 365; ++day) {
        const R* record = table->GetDayResult(day);
        high.points.emplace_back(day, record->TempMax);
        low.points.emplace_back(day, record->TempMin);
    }
    return chart;
}

// Monthly bars of energies of the total table in kWh.
ResultChart EnergyBars(std::initializer_list<std::pair<const char16_t*, TotalGetter>> energies)
{
    ResultChart chart = MonthBars(u"月"_s, u"能量(Kw.h)"_s);
    std::list<double> values;
    for (const auto& [name, getter] : energies) {
        BuildTotalValuesKwh(values, getter);
        AddMonthBars(chart, QString::fromUtf16(name), values);
    }
    return chart;
}

// The only tank of the system, or null.
CSolarConstructWaterTank* SingleTank()
{
    const std::list<CSolarConstructWaterTank*> tanks = System()->FindContructWaterTank();
    return tanks.size() == 1 ? tanks.front() : nullptr;
}

} // namespace

ResultChart DrawSpecialDayTemperature(SpecialDay day)
{
    ResultChart chart = Chart(ResultChartKind::Lines, u"小时"_s, u"温度变化（℃）"_s);
    chart.tickEveryArgument = true;

    int first = 0;
    int last = 0;
    GetHourRangOfSpecialDay(day, first, last);
    auto addDay = [&](SolarSimulateResultElement& element, const QString& name, const SeriesColor& color) {
        ResultChartSeries& series = AddSeries(chart, name);
        series.color = color;
        // The values of every second hour: 24 labels of a line overlap at
        // the pictures' width.
        series.labelsVisible = false;
        for (int hour = first; hour < last; ++hour) {
            const int index = hour - first;
            series.points.emplace_back(index + 1, CutToOneDecimal(element.GetValueHour(hour)));
            if (index % 2 == 0)
                series.labelledPoints.push_back(index);
        }
    };

    // The builder gives the collector's group first when there is exactly
    // one collector, then the tank's when there is exactly one tank; the
    // pipes' groups are not drawn.
    std::list<SimulateResultElementGroup> groups;
    BuildTemperatureElements(groups);
    auto group = groups.begin();
    const std::list<CSolarConstructCollect*> collectors = System()->FindContructCollect();
    if (collectors.size() == 1 && group != groups.end()) {
        for (const std::shared_ptr<SolarSimulateResultElement>& element : group->elements)
            addDay(*element, u"集热器"_s, kCollectorColor);
        ++group;
    }
    if (CSolarConstructWaterTank* tank = SingleTank(); tank && group != groups.end()) {
        const int supplyLayer = tank->GetSimulateLayerCount() - 1;
        if (supplyLayer >= 0 && supplyLayer < static_cast<int>(group->elements.size()))
            addDay(*group->elements[supplyLayer], u"水箱供水层"_s, kTankColor);
    }
    return chart;
}

ResultChart DrawSolarAssurance()
{
    ResultChart chart = Chart(ResultChartKind::Bars, u"月份"_s, u"保证率(%)"_s);
    chart.categories = QStringList{u"年"_s} + MonthCategories();
    ResultChartSeries& series = AddSeries(chart, QString());
    SolarSimulationResultTemplate<SolarSimulationResultTotal>* total =
        GetSolarApplication()->GetSimulationCal()->GetSimulateResultTotal();
    auto percent = [](double fraction) { return std::trunc(fraction * 1000.0) / 10.0; };
    series.values.push_back(percent(total->GetYearResult()->CalSolarFraction()));
    for (int month = 1; month <= 12; ++month)
        series.values.push_back(percent(total->GetMonthResult(month)->CalSolarFraction()));
    HideLegendOfUnnamed(chart);
    return chart;
}

ResultChart DrawCostComparison()
{
    ResultChart chart = MonthBars(u"月份"_s, u"成本(元)"_s);
    const EnergyStruct heater = HeaterEnergy();
    std::list<double> values;
    BuildTotalValuesByEnergy(values, heater, &SolarSimulationResultTotal::GetCostEnergy, 1.0);
    AddMonthBars(chart, u"辅助能源成本"_s, values);
    BuildTotalValuesByTwoEnergies(values, ConventionalEnergy(), heater, &SolarSimulationResultTotal::GetCostSolar, 1.0);
    AddMonthBars(chart, u"太阳能成本"_s, values);
    return chart;
}

ResultChart DrawCarbonEmissionComparison()
{
    // The kernel gives kg; the chart shows tonnes, as the report's CO2 rows.
    ResultChart chart = MonthBars(u"月份"_s, u"二氧化碳排放量(吨)"_s);
    const EnergyStruct heater = HeaterEnergy();
    std::list<double> values;
    BuildTotalValuesByEnergy(values, heater, &SolarSimulationResultTotal::GetQco2Energy, kKgToTonnes);
    AddMonthBars(chart, u"辅助能源二氧化碳排放量"_s, values);
    BuildTotalValuesByTwoEnergies(values, ConventionalEnergy(), heater, &SolarSimulationResultTotal::GetQco2Solar,
                                  kKgToTonnes);
    AddMonthBars(chart, u"太阳能二氧化碳排放量"_s, values);
    return chart;
}

ResultChart DrawTemperatureCollect()
{
    const std::list<CSolarConstructCollect*> collectors = System()->FindContructCollect();
    return DailyHighLow(collectors.empty() ? nullptr : collectors.front()->GetSimulateResult(), u"集热器最高温度"_s,
                        u"集热器最低温度"_s);
}

ResultChart DrawTemperatureWaterPipe()
{
    SolarSimulationSystemControl* control = SolarSimulationSystemControl::GetSingletonPtr();
    CSolarConstructWaterPipe* pipe = control ? control->GetPipeConnectToUser() : nullptr;
    return DailyHighLow(pipe ? pipe->GetSimulateResult() : nullptr, u"用水管路最高温度"_s, u"用水管路最低温度"_s);
}

ResultChart DrawTemperatureWaterTank()
{
    CSolarConstructWaterTank* tank = SingleTank();
    return DailyHighLow(tank ? tank->GetSimulateResult(tank->GetSimulateLayerCount()) : nullptr, u"水箱最高温度"_s,
                        u"水箱最低温度"_s);
}

ResultChart DrawGetHeatInfo()
{
    return EnergyBars({{u"集热器吸收热量", &SolarSimulationResultTotal::GetHeatCollectAbsorb},
                       {u"水箱吸收热量", &SolarSimulationResultTotal::GetHeatTankGain}});
}

ResultChart DrawLostHeatInfo()
{
    return EnergyBars({{u"集热器损耗", &SolarSimulationResultTotal::GetHeatLossCollect},
                       {u"水箱损耗", &SolarSimulationResultTotal::GetHeatLossWaterTank},
                       {u"管路损耗", &SolarSimulationResultTotal::GetHeatLossPipe}});
}

ResultChart DrawCollectStopTime()
{
    ResultChart chart = MonthBars(u"月"_s, u"时间(h)"_s);
    std::list<double> values;
    BuildCollectorStopHours(values);
    AddMonthBars(chart, QString(), values);
    HideLegendOfUnnamed(chart);
    return chart;
}

ResultChart DrawSolarIrradianceInfo()
{
    ResultChart chart = MonthBars(u"月"_s, u"辐照度(MJ/㎡)"_s);
    std::list<double> values;
    BuildCollectorIrradianceValues(values, &SolarSimulationResultCollect::RadiationPlane);
    AddMonthBars(chart, u"水平面总辐照度"_s, values);
    BuildCollectorIrradianceValues(values, &SolarSimulationResultCollect::RadiationSurfaces);
    AddMonthBars(chart, u"斜面总辐照度"_s, values);
    return chart;
}

const std::vector<ReportPicture>& ReportPictures()
{
    static const std::vector<ReportPicture> pictures = {
        {u"VernalEquinoxTemperature.bmp"_s, &CSolarReportCreate::vernalEquinoxPath,
         [] { return DrawSpecialDayTemperature(SpecialDaySpringEquinox); }},
        {u"SummerSolsticeTemperature.bmp"_s, &CSolarReportCreate::summerSolsticePath,
         [] { return DrawSpecialDayTemperature(SpecialDaySummerSolstice); }},
        {u"AutumnEquinoxTemperature.bmp"_s, &CSolarReportCreate::autumnEquinoxPath,
         [] { return DrawSpecialDayTemperature(SpecialDayAutumnEquinox); }},
        {u"WinterSolsticeTemperature.bmp"_s, &CSolarReportCreate::winterSolsticePath,
         [] { return DrawSpecialDayTemperature(SpecialDayWinterSolstice); }},
        {u"SolarAssurance.bmp"_s, &CSolarReportCreate::solarAssurancePath, &DrawSolarAssurance},
        {u"CostComparison.bmp"_s, &CSolarReportCreate::costComparisonPath, &DrawCostComparison},
        {u"CarbonEmissionComparison.bmp"_s, &CSolarReportCreate::carbonEmissionPath, &DrawCarbonEmissionComparison},
        {u"TemperatureCollect.bmp"_s, &CSolarReportCreate::collectorTemperaturePath, &DrawTemperatureCollect},
        {u"TemperatureWaterPipe.bmp"_s, &CSolarReportCreate::pipeTemperaturePath, &DrawTemperatureWaterPipe},
        {u"TemperatureWaterTank.bmp"_s, &CSolarReportCreate::tankTemperaturePath, &DrawTemperatureWaterTank},
        {u"GetHeatInfo.bmp"_s, &CSolarReportCreate::heatGainPath, &DrawGetHeatInfo},
        {u"LostHeatInfo.bmp"_s, &CSolarReportCreate::heatLossPath, &DrawLostHeatInfo},
        {u"CollectStopTime.bmp"_s, &CSolarReportCreate::collectorStopPath, &DrawCollectStopTime},
        {u"SolarIrradianceInfo.bmp"_s, &CSolarReportCreate::irradiancePath, &DrawSolarIrradianceInfo},
        {u"SolarSystemDiagram.bmp"_s, &CSolarReportCreate::systemDiagramPath, nullptr},
    };
    return pictures;
}

QString ReportZoneMapPath(int zone)
{
    if (zone < 1 || zone > 4)
        return QString();
    return JoinPath(GetPathProgram(), u"images/map/地图-0%1.bmp"_s.arg(zone));
}
