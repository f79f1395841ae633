// Full runs of the default project (the default parameters, the default
// building and the shipped default system template, as the program has them
// after start-up), in the run's own spans and in the plain sub-steps kept
// as their reference.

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

// One run as the program makes it: the warm-up, then the reported year.
// The time per sub-step is the run's time over the sub-steps of the plain
// stepping it stands for (warm-up included), so the two figures compare.
void SimulateDefaultYear(benchmark::State& state, SolarSimulationSystemControl::Stepping stepping)
{
    static const bool loaded = LoadDefaultProject();
    if (!loaded) {
        state.SkipWithError("the default system template could not be read");
        return;
    }
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    cal->SetStepping(stepping);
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
    const double subSteps = (365.0 + cal->GetWarmUpDays()) * 24.0 * 3600.0 / cal->GetStep();
    state.counters["sub_steps"] = subSteps;
    // Time per sub-step: the inverse of sub-steps per second.
    state.counters["time_per_sub_step"] =
        benchmark::Counter(subSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["year_checksum_MJ"] = YearChecksum(year);
    state.counters["solar_fraction"] = year.CalSolarFraction();
    cal->SetStepping(SolarSimulationSystemControl::Stepping::Spans);
}

} // namespace

BENCHMARK_CAPTURE(SimulateDefaultYear, spans, SolarSimulationSystemControl::Stepping::Spans)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(SimulateDefaultYear, plain, SolarSimulationSystemControl::Stepping::Plain)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

BENCHMARK_MAIN();
