/*
 * Checks the builders that turn the simulation's result records into named and coloured series and
 * into plain value lists. Expected values are worked out again from the same records with the
 * harness's own conversion and cut, so a builder is compared with its source and not with stored
 * numbers. Hours, months and quarters count from 1. The test slots run in order over one project,
 * so those that add components or overwrite totals reload or recalculate before they end.
 */
#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/SimulateResultSeries.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "simulation/SolarSimulationCal.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

using AppTest::CutToTenth;
using AppTest::SimulationTotal;
using AppTest::System;

namespace {

// One expected energy series: its name, the getter that reads it from a total record, and its
// palette index. The getter is called through ->* on hour, month, quarter and year records alike.
struct EnergyCase
{
    const char16_t* name;
    TotalGetter getter;
    int colour;
};

// The rows stand in the order in which the builder must deliver its series, because the tests walk
// both side by side.
const EnergyCase kEnergies[] = {
    {u"集热器吸收热量", &SolarSimulationResultTotal::GetHeatCollectAbsorb, 5},
    {u"集热器损耗量", &SolarSimulationResultTotal::GetHeatLossCollect, 4},
    {u"水箱损耗量", &SolarSimulationResultTotal::GetHeatLossWaterTank, 2},
    {u"管路损耗量", &SolarSimulationResultTotal::GetHeatLossPipe, 0},
    {u"辅助能源加热量", &SolarSimulationResultTotal::GetHeatAssist, 6},
    {u"用水负荷满足量", &SolarSimulationResultTotal::GetHeatLoadSatisfyEnergy, 12},
    {u"用水负荷", &SolarSimulationResultTotal::GetHeatLoad, 9},
};

// The collector joins the system without having been part of the simulated year, so a caller has
// to reload the project when it is done.
CSolarConstructCollect* AddCollector(const QString& name)
{
    auto* collector = new CSolarConstructCollect;
    collector->SetContructName(name);
    System()->AddContruct(collector);
    return collector;
}

} // namespace

// The series the charts read, over the default project's simulated year.
class SimulateResultSeriesTest : public AppTest::SimulatedProjectTest
{
    Q_OBJECT

private slots:
    // Each energy is the kernel's period record in kWh cut to one decimal.
    void energiesAreTheKernelPeriodsCut()
    {
        std::list<std::shared_ptr<SolarSimulateResultEnergy>> series;
        BuildEnergyElements(series);
        // Checked before the walk: a shorter list ends the test here, so the iterator cannot run
        // past the end.
        QCOMPARE(series.size(), std::size(kEnergies));
        auto it = series.begin();
        for (const EnergyCase& energy : kEnergies) {
            // Takes the current series and moves the iterator on to stay level with the table.
            SolarSimulateResultEnergy& s = **it++;
            QCOMPARE(s.name, QString::fromUtf16(energy.name));
            QCOMPARE(s.unit, u"Kw.h"_s);
            QCOMPARE(s.color, SeriesPaletteColor(energy.colour));
            // The conversion to kWh comes first and the cut second. Cutting the joules would leave
            // more than one decimal after the conversion.
            for (int month = 1; month <= 12; ++month)
                QCOMPARE(s.GetValueMonth(month),
                         CutToTenth(JConversionKwH((SimulationTotal()->GetMonthResult(month)->*energy.getter)())));
            for (int quarter = 1; quarter <= 4; ++quarter)
                QCOMPARE(s.GetValueQuarter(quarter),
                         CutToTenth(JConversionKwH((SimulationTotal()->GetQuarterResult(quarter)->*energy.getter)())));
            QCOMPARE(s.GetValueYear(),
                     CutToTenth(JConversionKwH((SimulationTotal()->GetYearResult()->*energy.getter)())));
        }
    }

    // The 8760 hours add up to the year, and the twelve cut months to the
    // cut year within twelve cuts.
    void monthsAndHoursAddUpToTheYear()
    {
        std::list<std::shared_ptr<SolarSimulateResultEnergy>> series;
        BuildEnergyElements(series);
        auto it = series.begin();
        for (const EnergyCase& energy : kEnergies) {
            double hours = 0.0;
            // Sums the raw joules, since cut values would lose a little in each of the 8760 hours.
            for (int hour = 1; hour <= 8760; ++hour)
                hours += (SimulationTotal()->GetHourResult(hour)->*energy.getter)();
            const double year = (SimulationTotal()->GetYearResult()->*energy.getter)();
            // The tolerance is relative, with a floor of 1 J so that a year of zero does not
            // demand an exact zero. A year of 3.6e9 J allows a difference of 3.6 J.
            QVERIFY2(std::fabs(hours - year) <= 1e-9 * std::max(1.0, std::fabs(year)), qPrintable(it->get()->name));
            // The iterator moves on only here, because the message above still needs the name of
            // the current series.
            SolarSimulateResultEnergy& s = **it++;
            double months = 0.0;
            for (int month = 1; month <= 12; ++month)
                months += s.GetValueMonth(month);
            // A cut loses less than 0.1, so twelve months fall short by less than 1.2 in all. The
            // cut of the year itself works the other way.
            QVERIFY2(std::fabs(months - s.GetValueYear()) <= 1.2, qPrintable(s.name));
        }
    }

    // Fractions unchanged, "%" only as their unit.
    void fractionsAreTheKernelFractions()
    {
        std::list<std::shared_ptr<SolarSimulateResultSolarFraction>> series;
        BuildSolarFractionElements(series);
        const TotalGetter getters[] = {&SolarSimulationResultTotal::CalSolarFraction,
                                       &SolarSimulationResultTotal::CalLoadSatisfyFractionEnergy,
                                       &SolarSimulationResultTotal::CalLoadSatisfyFractionTemperature};
        const QStringList names = {u"太阳能保证率"_s, u"负荷能量满足率"_s, u"负荷温度满足率"_s};
        const int colours[] = {6, 8, 7};
        // Ensures that i stays within the three-entry tables used in the loop.
        QCOMPARE(series.size(), 3u);
        int i = 0;
        for (const auto& s : series) {
            QCOMPARE(s->name, names[i]);
            QCOMPARE(s->unit, u"%"_s);
            QCOMPARE(s->color, SeriesPaletteColor(colours[i]));
            // Neither multiplied by 100 nor cut: 0.56789 stays as it is, and the summary page
            // makes 56.7 of it when drawing.
            QCOMPARE(s->GetValueMonth(7), (SimulationTotal()->GetMonthResult(7)->*getters[i])());
            QCOMPARE(s->GetValueYear(), (SimulationTotal()->GetYearResult()->*getters[i])());
            ++i;
        }
    }

    // Hourly temperatures are the hour records' means; irradiance is W/m2
    // x 0.0036 cut, absorbed heat J / 3.6e6 cut.
    void hourlySeriesFollowTheHourRecords()
    {
        std::list<SimulateResultElementGroup> groups;
        BuildTemperatureElements(groups);
        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        CSolarConstructWaterTank* tank = System()->FindContructWaterTank().front();
        const SimulateResultElementGroup& collectorGroup = groups.front();
        // The tank follows the collector in the group order.
        const SimulateResultElementGroup& tankGroup = *std::next(groups.begin());
        std::list<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>> irradiance;
        BuildIrradianceElements(irradiance);
        QCOMPARE(irradiance.size(), 3u);
        // Copied from the list into a vector for access by index; the series themselves are
        // shared, not duplicated.
        const std::vector<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>> light(irradiance.begin(),
                                                                                        irradiance.end());
        // Takes in both ends of the year, hours 1 and 8760, where an index off by one would show.
        for (int hour : {1, 12, 13, 2000, 4380, 8760}) {
            const SolarSimulationResultCollect& record = *collector->GetSimulateResult()->GetHourResult(hour);
            // Temperatures are compared with the record directly, so the series must not cut them;
            // the cut happens when they are drawn.
            QCOMPARE(collectorGroup.elements[0]->GetValueHour(hour), record.TempAverage);
            // A watt held for an hour is 3600 J, or 0.0036 MJ: 500 W/m2 give 1.8 MJ/m2.
            QCOMPARE(light[0]->GetValueHour(hour), CutToTenth(record.RadiationPlane * 0.0036));
            QCOMPARE(light[1]->GetValueHour(hour), CutToTenth(record.RadiationSurfaces * 0.0036));
            QCOMPARE(light[2]->GetValueHour(hour), CutToTenth(record.HeatCollectAbsorb / 3600000.0));
            // Elements count from 0 and tank layers from 1, so element 2 reads layer 3.
            QCOMPARE(tankGroup.elements[2]->GetValueHour(hour), tank->GetSimulateResult(3)->GetHourResult(hour)->TempAverage);
            // The level comes from the record of the tank as a whole, requested without a layer
            // number.
            QCOMPARE(tankGroup.elements.back()->GetValueHour(hour), tank->GetSimulateResult()->GetHourResult(hour)->HeightMax);
        }
        // The month record uses the same factor as the hour record, and the cut is applied once to
        // the month's value, not to its hours.
        QCOMPARE(light[0]->GetValueMonth(6),
                 CutToTenth(collector->GetSimulateResult()->GetMonthResult(6)->RadiationPlane * 0.0036));
        QCOMPARE(light[0]->unit, u"MJ/㎡"_s);
        QCOMPARE(light[2]->unit, u"Kw.h"_s);
    }

    // Groups, names and palette colours of the temperature series.
    void temperatureGroupsOfTheDefaultSystem()
    {
        std::list<SimulateResultElementGroup> groups;
        BuildTemperatureElements(groups);
        const int layers = System()->FindContructWaterTank().front()->GetSimulateLayerCount();
        QCOMPARE(layers, 5);
        QStringList names;
        for (const auto& group : groups)
            names << group.name;
        QCOMPARE(names, QStringList({u"集热器"_s, u"集热水箱"_s, u"集热管1"_s, u"集热管2"_s, u"集热管3"_s,
                                     u"集热管4"_s, u"供热管1"_s, u"供热管2"_s}));
        auto group = groups.begin();
        QCOMPARE(group->elements.size(), 1u);
        QCOMPARE(group->elements[0]->name, u"温度"_s);
        QCOMPARE(group->elements[0]->unit, u"℃"_s);
        QCOMPARE(group->elements[0]->color, (SeriesColor{0, 191, 255}));
        ++group;
        // One element per layer, and the water level after them.
        QCOMPARE(group->elements.size(), std::size_t(layers + 1));
        for (int k = 1; k <= layers; ++k) {
            QCOMPARE(group->elements[k - 1]->name, u"水层%1"_s.arg(k));
            QCOMPARE(group->elements[k - 1]->color, SeriesPaletteColor(k - 1));
        }
        QCOMPARE(group->elements.back()->name, u"水位高度"_s);
        QCOMPARE(group->elements.back()->unit, u"m"_s);
        QCOMPARE(group->elements.back()->color, SeriesPaletteColor(10));
        // Pipe n takes palette index 14 + n, so the six default pipes use 15 to 20.
        for (int n = 1; n <= 6; ++n) {
            ++group;
            QCOMPARE(group->elements[0]->color, SeriesPaletteColor(14 + n));
        }
    }

    // The palette wraps: the 13th pipe takes index 27, colour 0.
    void thePaletteWraps()
    {
        QCOMPARE(SeriesPaletteColor(5), (SeriesColor{0, 191, 255}));
        QCOMPARE(SeriesPaletteColor(26), (SeriesColor{255, 160, 160}));
        // The palette has 27 colours, 0 to 26, so index 27 is colour 0 again and 28 is colour 1.
        QCOMPARE(SeriesPaletteColor(27), (SeriesColor{166, 0, 42}));
        QCOMPARE(SeriesPaletteColor(28), SeriesPaletteColor(1));
        QCOMPARE(SeriesColorText(SeriesPaletteColor(5)), u"RGB(0,191,255)"_s);

        // The default system already has six pipes. Seven more bring the last to index 14 + 13 =
        // 27, the first that wraps.
        for (int n = 7; n <= 13; ++n) {
            auto* pipe = new CSolarConstructWaterPipe;
            pipe->SetContructName(u"管%1"_s.arg(n));
            System()->AddContruct(pipe);
        }
        std::list<SimulateResultElementGroup> groups;
        BuildTemperatureElements(groups);
        QCOMPARE(groups.back().name, u"管13"_s);
        QCOMPARE(groups.back().elements[0]->color, SeriesPaletteColor(0));
        // Loading drops the added pipes together with the results, so the year has to be simulated
        // again for the tests that follow.
        QVERIFY(AppTest::LoadDefaultProject());
        AppTest::RunSimulation();
    }

    // Two collectors: no collector group, no irradiance, no collector
    // lists; the tank keeps its group.
    void twoCollectorsGiveNoCollectorSeries()
    {
        AddCollector(u"集热器2"_s);
        std::list<SimulateResultElementGroup> groups;
        BuildTemperatureElements(groups);
        // With the collector group gone, the tank moves to the front.
        QCOMPARE(groups.front().name, u"集热水箱"_s);
        std::list<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>> irradiance;
        BuildIrradianceElements(irradiance);
        QVERIFY(irradiance.empty());
        // The list starts with a value in it, so that an early return without clearing it would be
        // noticed.
        std::list<double> values{1.0};
        BuildCollectorStopHours(values);
        QVERIFY(values.empty());
        values = {1.0};
        BuildCollectorIrradianceValues(values, &SolarSimulationResultCollect::RadiationPlane);
        QVERIFY(values.empty());
        // Both collectors still have their running times.
        std::list<std::shared_ptr<SolarSimulateResultRunningTime>> times;
        BuildRunningTimeElements(times);
        // One sunlight entry for each collector, both under the same name.
        QCOMPARE(std::count_if(times.begin(), times.end(), [](const auto& s) { return s->name == u"日照时间"_s; }), 2);
        QVERIFY(AppTest::LoadDefaultProject());
        AppTest::RunSimulation();
    }

    // Running times: collectors always, pumps only while they take part in
    // the calculation; whole hours.
    void runningTimesOfTheCalculatedComponents()
    {
        std::list<std::shared_ptr<SolarSimulateResultRunningTime>> times;
        BuildRunningTimeElements(times);
        QStringList names;
        for (const auto& s : times) {
            names << s->name;
            QCOMPARE(s->unit, u"h"_s);
        }
        QCOMPARE(names.mid(0, 2), QStringList({u"日照时间"_s, u"集热器停止时间"_s}));
        QVERIFY(names.contains(u"集热循环泵运行时间"_s));
        QVERIFY(names.contains(u"供热泵运行时间"_s));
        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        // The division comes before the cast to double, which is what gives whole hours; the
        // report's stop hours divide by 3600.0 and keep a decimal.
        QCOMPARE(times.front()->GetValueYear(),
                 static_cast<double>(collector->GetSimulateResult()->GetYearResult()->SunTime / 3600));
        QCOMPARE(times.front()->color, SeriesPaletteColor(25));

        CSolarConstructWaterPump* pump = System()->FindContructWaterPump().front();
        pump->SetIsCalculation(false);
        // Builds into the list that still holds the earlier series, so the builder has to replace
        // its contents and not append.
        BuildRunningTimeElements(times);
        for (const auto& s : times)
            QVERIFY(s->name != pump->GetContructName() + u"运行时间"_s);
        // The pump belongs to the shared project, so its flag is set again for the tests after
        // this one.
        pump->SetIsCalculation(true);
    }

    // The report's lists: year first, then the twelve months, each cut.
    void yearAndMonthListsCutAfterScaling()
    {
        std::list<double> values;
        BuildTotalValuesKwh(values, &SolarSimulationResultTotal::GetHeatLoad);
        QCOMPARE(values.size(), 13u);
        QCOMPARE(values.front(), CutToTenth(JConversionKwH(SimulationTotal()->GetYearResult()->HeatLoad)));
        // The year is at position 0, so month m stands at position m and this is March.
        QCOMPARE(*std::next(values.begin(), 3),
                 CutToTenth(JConversionKwH(SimulationTotal()->GetMonthResult(3)->HeatLoad)));

        BuildCollectorStopHours(values);
        // The same list is filled again: still 13 values, not 26.
        QCOMPARE(values.size(), 13u);
        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        QCOMPARE(values.front(),
                 CutToTenth(collector->GetSimulateResult()->GetYearResult()->OverHeatStopTime / 3600.0));

        const EnergyStruct energy;
        BuildTotalValuesByEnergy(values, energy, &SolarSimulationResultTotal::GetCostEnergy, 1.0);
        QCOMPARE(values.front(), CutToTenth(SimulationTotal()->GetYearResult()->GetCostEnergy(energy)));
        // The factor is applied before the cut: 1290 becomes 1.29 and then 1.2.
        BuildTotalValuesByTwoEnergies(values, energy, energy, &SolarSimulationResultTotal::GetQco2Solar, 0.001);
        QCOMPARE(*std::next(values.begin(), 12),
                 CutToTenth(SimulationTotal()->GetMonthResult(12)->GetQco2Solar(energy, energy) * 0.001));

        // 1234567 J is 0.3429 kWh: 0.3.
        SimulationTotal()->Init();
        // The first unit of the year counts towards January and the year alone, so the first two
        // values are 0.3 and the other eleven months are zero.
        SimulationTotal()->GetQualityUnit(1)->HeatLoad = 1234567.0;
        BuildTotalValuesKwh(values, &SolarSimulationResultTotal::GetHeatLoad);
        QCOMPARE(values, std::list<double>({0.3, 0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The totals were overwritten above, so the run is marked as outdated and repeated to
        // bring the real year back.
        GetSolarApplication()->GetSimulationCal()->Dirty();
        AppTest::RunSimulation();
    }

    // Covers the shared cut on its own. Negative values move towards zero as well: -1.25 becomes
    // -1.2, where rounding down would give -1.3. A value just below the next tenth stays down, as
    // 12.99 does at 12.9.
    void cutTowardZero()
    {
        QCOMPARE(CutToOneDecimal(12.37), 12.3);
        QCOMPARE(CutToOneDecimal(12.99), 12.9);
        QCOMPARE(CutToOneDecimal(-1.25), -1.2);
        QCOMPARE(CutToOneDecimal(0.56789 * 100.0), 56.7);
    }
};

TESMORA_APP_TEST(SimulateResultSeriesTest);

#include "SimulateResultSeriesTest.moc"
