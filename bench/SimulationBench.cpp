// One full-year simulation of the default project: the default parameters,
// the default building and the shipped default system template, as the
// program has them after start-up.

#include <benchmark/benchmark.h>

#include <QString>

#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "simulation/SolarSimulationCal.h"

using namespace Qt::StringLiterals;

namespace {

bool LoadDefaultProject()
{
    GetSolarApplication();
    LoadDefaultSolarModel();
    return LoadSystemFormXMLFile(GetPathProgram() + u"System/温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s);
}

// Sum of the year totals (MJ): equal sums mean the same year.
double YearChecksum(const SolarSimulationResultTotal& year)
{
    const double fields[] = {year.HeatCollectAbsorb,          year.HeatTankGain,         year.HeatLossPipe,
                             year.HeatLossWaterTank,          year.HeatLossCollect,      year.HeatLossCircle,
                             year.HeatLoad,                   year.HeatAssist,           year.HeatLoadSatisfyTemperature,
                             year.HeatLoadSatisfyEnergy,      year.HeatLoadUnmet};
    double sum = 0.0;
    for (double f : fields)
        sum += f;
    return sum / 1.0e6;
}

void SimulateDefaultYear(benchmark::State& state)
{
    static const bool loaded = LoadDefaultProject();
    if (!loaded) {
        state.SkipWithError("the default system template could not be read");
        return;
    }
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    for (auto _ : state) {
        cal->Dirty();
        cal->RunSimulationCalculation();
        benchmark::DoNotOptimize(cal->GetSimulateResultTotal());
    }
    if (!cal->IsResultValid()) {
        state.SkipWithError("the default project was not simulated");
        return;
    }
    const SolarSimulationResultTotal year = *cal->GetSimulateResultTotal()->GetYearResult();
    const double subSteps = 8760.0 * 3600.0 / cal->GetStep();
    state.counters["sub_steps"] = subSteps;
    // Time per sub-step: the inverse of sub-steps per second.
    state.counters["time_per_sub_step"] =
        benchmark::Counter(subSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["year_checksum_MJ"] = YearChecksum(year);
    state.counters["solar_fraction"] = year.CalSolarFraction();
}

} // namespace

BENCHMARK(SimulateDefaultYear)->Unit(benchmark::kMillisecond)->MinTime(5.0);

BENCHMARK_MAIN();
