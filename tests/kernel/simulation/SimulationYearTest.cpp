#include "model/SolarApplication.h"
#include "design/SolarCalcWeather.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using TotalTable = SolarSimulationResultTemplate<SolarSimulationResultTotal>;
using CollectTable = SolarSimulationResultTemplate<SolarSimulationResultCollect>;
using LayerTable = SolarSimulationResultTemplate<SolarSimulationResultWaterLayer>;
using Layer = SolarSimulationEquationWaterTankLayer;

// The double members of each record kind, so that whole tables can be
// checked and compared bit for bit.
std::vector<double> Fields(const SolarSimulationResult& r)
{
    return {r.TempMax, r.TempAverage, r.TempMin, r.Heat};
}

std::vector<double> Fields(const SolarSimulationResultTotal& r)
{
    return {r.HeatCollectAbsorb,      r.HeatTankGain, r.HeatLossPipe,
            r.HeatLossWaterTank,      r.HeatLossCollect, r.HeatLossCircle,
            r.HeatLoad,               r.HeatAssist,   r.HeatLoadSatisfyTemperature,
            r.HeatLoadSatisfyEnergy,  r.HeatOther,    r.HeatLoadUnmet};
}

std::vector<double> Fields(const SolarSimulationResultCollect& r)
{
    return {r.TempMax,         r.TempAverage,       r.TempMin,       r.Heat,
            r.RadiationPlane,  r.RadiationSurfaces, double(r.SunTime), r.RadiationHeat,
            r.HeatCollectAbsorb, r.HeatLossCollect, double(r.OverHeatStopTime), r.EffiMax,
            r.EffiMin,         r.EffiSum};
}

std::vector<double> Fields(const SolarSimulationResultWaterTank& r)
{
    return {r.Heat, r.HeightMin, r.HeightMax, r.HeatLossCircle, r.HeatTankGain};
}

std::vector<double> Fields(const SolarSimulationResultWaterLayer& r)
{
    return {r.TempMax, r.TempAverage, r.TempMin, r.Heat, r.ValidTime, r.TempSum};
}

std::vector<double> Fields(const SolarSimulationResultPump& r)
{
    return {double(r.RunTime)};
}

// Index of the first hour with a field that is NaN or infinite; 0 when none.
template <class R>
int FirstNonFiniteHour(SolarSimulationResultTemplate<R>* table)
{
    for (int h = 1; h <= 8760; ++h) {
        for (double v : Fields(*table->GetQualityUnit(h))) {
            if (!std::isfinite(v))
                return h;
        }
    }
    return 0;
}

// First hour whose records differ in any bit; 0 when the tables agree.
template <class R>
int FirstDifferentHour(SolarSimulationResultTemplate<R>* a, SolarSimulationResultTemplate<R>* b)
{
    for (int h = 1; h <= 8760; ++h) {
        const std::vector<double> x = Fields(*a->GetQualityUnit(h));
        const std::vector<double> y = Fields(*b->GetQualityUnit(h));
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (std::bit_cast<std::uint64_t>(x[i]) != std::bit_cast<std::uint64_t>(y[i]))
                return h;
        }
    }
    return 0;
}

// Every table a run writes, for the checks over all results.
struct RunTables
{
    TotalTable* total = nullptr;
    CollectTable* collector = nullptr;
    std::vector<SolarSimulationResultTemplate<SolarSimulationResult>*> pipes;
    SolarSimulationResultTemplate<SolarSimulationResultWaterTank>* tank = nullptr;
    std::vector<LayerTable*> layers;
    std::vector<SolarSimulationResultTemplate<SolarSimulationResultPump>*> pumps;
    SolarSimulationResultTemplate<SolarSimulationResultPenstock>* penstock = nullptr;
    SolarSimulationResultTemplate<SolarSimulationResultAssistHeat>* heater = nullptr;
};

RunTables TablesOfProject()
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    RunTables t;
    t.total = app->GetSimulationCal()->GetSimulateResultTotal();
    t.collector = system->FindContructCollect().front()->GetSimulateResult();
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe())
        t.pipes.push_back(pipe->GetSimulateResult());
    CSolarConstructWaterTank* tank = system->FindContructWaterTank().front();
    t.tank = tank->GetSimulateResult();
    for (int i = 1; i <= tank->GetSimulateLayerCount(); ++i)
        t.layers.push_back(tank->GetSimulateResult(i));
    for (CSolarConstructWaterPump* pump : system->FindContructWaterPump())
        t.pumps.push_back(pump->GetSimulateResult());
    t.penstock = system->FindContructPenstock().front()->GetSimulateResult();
    t.heater = system->FindContructAssistHeat().front()->GetSimulateResult();
    return t;
}

void ExpectAllFinite(const RunTables& t)
{
    EXPECT_EQ(FirstNonFiniteHour(t.total), 0);
    EXPECT_EQ(FirstNonFiniteHour(t.collector), 0);
    for (auto* table : t.pipes)
        EXPECT_EQ(FirstNonFiniteHour(table), 0);
    EXPECT_EQ(FirstNonFiniteHour(t.tank), 0);
    for (auto* table : t.layers)
        EXPECT_EQ(FirstNonFiniteHour(table), 0);
    for (auto* table : t.pumps)
        EXPECT_EQ(FirstNonFiniteHour(table), 0);
    EXPECT_EQ(FirstNonFiniteHour(t.penstock), 0);
    EXPECT_EQ(FirstNonFiniteHour(t.heater), 0);
}

int g_dayCalls = 0;
void CountDay()
{
    ++g_dayCalls;
}

// Energy of the water in the tank, J relative to 0 degC, and its mass, kg.
struct TankContent
{
    double energy = 0.0;
    double mass = 0.0;
};

TankContent ContentOf(const TankLevelState& state, double c)
{
    TankContent content;
    for (Layer* layer = state.TopLayer; layer; layer = layer->GetNextEqu()) {
        content.energy += layer->GetWeight() * c * layer->GetTcurrent();
        content.mass += layer->GetWeight();
    }
    return content;
}

// The tank's heat balance over a year that the test drives itself through
// the control's four sub-step operations, with the energy flows computed
// from the node temperatures at the start of each sub-step, the layer
// masses and the flows of the clock and the control (J).
struct TankLedger
{
    double start = 0.0;
    double end = 0.0;
    double collectLoop = 0.0; // collector-loop return in, less the water it takes from the bottom
    double makeUp = 0.0;      // make-up water in
    double drawOff = 0.0;     // water drawn by the users
    double assist = 0.0;      // auxiliary heater
    double loss = 0.0;        // wall losses
    double overflowMass = 0.0;
    double largestContent = 0.0;
    long steps = 0;
    // Sub-steps in which the collector pump ran and the heater was on, and
    // those of them against the set points: a pump running at a temperature
    // difference below its stop difference or with the tank bottom above its
    // high limit (or, in control type 1, in a tank not filled above its
    // maximum), a heater on without a draw or with the tank bottom above
    // its stop temperature or in an hour that does not permit it.
    long pumpSteps = 0;
    long pumpAgainstSetPoints = 0;
    long heaterSteps = 0;
    long heaterAgainstSetPoints = 0;
    bool exponentialStep = false; // some layer needed the exponential update
    std::unique_ptr<TotalTable> totals = std::make_unique<TotalTable>();

    double Balance() const { return collectLoop + makeUp - drawOff + assist - loss; }
    double Throughput() const
    {
        return std::fabs(collectLoop) + std::fabs(makeUp) + std::fabs(drawOff) + assist + std::fabs(loss);
    }
};

std::unique_ptr<TankLedger> DriveYearWithLedger()
{
    auto ledger = std::make_unique<TankLedger>();
    SolarSimulationSystemControl::LoadFromProject();
    auto* control = dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr());
    if (!control) {
        ADD_FAILURE() << "no control for the project";
        return ledger;
    }
    SolarSimulationUtil* clock = SolarSimulationUtil::GetSingletonPtr();
    control->SetResultTotalPtr(ledger->totals.get());
    clock->Initialize();
    control->Initialize();
    const int step = std::clamp(control->EstimateStepTimeSpan(), 1, 5);
    const double c = clock->GetWaterC();
    const TankLevelState& state = control->GetTankState();
    const double lossRate = state.Tank->GetTankParm()->GetTankLossRate();
    const bool makeUpIntoTank = control->GetMakeUpFlow() > 0.0;

    ledger->start = ContentOf(state, c).energy;
    int hour = 1;
    int elapsed = 0;
    for (int month = 1; month <= 12; ++month) {
        clock->UpdateMonth(month);
        for (int d = 0; d < GetDayOfMonth(month); ++d) {
            clock->UpdateDay((hour - 1) / 24 + 1);
            for (int h = 0; h < 24; ++h, ++hour) {
                clock->UpdateHour(hour);
                control->UpdateHour();
                for (int s = 0; s < 3600; s += step, elapsed += step) {
                    clock->SetCurTimeSecond(elapsed, step);
                    const double dt = clock->GetCurStepD();
                    const TankContent before = ContentOf(state, c);
                    const double tReturn = control->GetPipe(2)->GetTcurrent();
                    const double tBottom = state.BottomLayer->GetTcurrent();
                    const double tTop = state.TopLayer->GetTcurrent();
                    const bool topIsBottom = state.TopLayer == state.BottomLayer;
                    const bool aboveMax = state.AboveMax;

                    control->UpdateSwitchStates();
                    const SolarSimulationSystemControl1::SetPoints& p = control->GetParam();
                    if (control->IsCollectorPumpOn()) {
                        ++ledger->pumpSteps;
                        const double dT = control->GetCollector()->GetTcurrent() - tBottom;
                        // Control type 1 circulates only in a tank filled above its maximum.
                        const bool tooCold = dT < p.RangeP1Off || tBottom > p.HighCircleOverHeatOn;
                        if (tooCold || (!makeUpIntoTank && !aboveMax))
                            ++ledger->pumpAgainstSetPoints;
                    }
                    if (control->IsAssistHeatOn()) {
                        ++ledger->heaterSteps;
                        if (!clock->IsAssistHeatPermitted() || !clock->IsLoadFlow()
                            || tBottom > p.AssistHeatTurnOff)
                            ++ledger->heaterAgainstSetPoints;
                    }
                    control->ApplySwitchStates();
                    control->StepEquations();

                    double loss = 0.0;
                    for (Layer* layer = state.TopLayer; layer; layer = layer->GetNextEqu()) {
                        loss += layer->GetWeight() * c * lossRate * (layer->GetTpre() - clock->GetTempEnvironment()) * dt;
                        double k = 0.0;
                        for (int i = 0; i < layer->GetFormulaCount(); ++i) {
                            const Formula* f = layer->GetFormula(i);
                            if (f->IsActive() && f->IsUseSource())
                                k += f->GetCoefficient();
                        }
                        ledger->exponentialStep = ledger->exponentialStep || k * dt > 1.0;
                    }
                    ledger->loss += loss;
                    // Pipe 2 returns the collector loop to the tank in both controls.
                    if (control->GetPipe(2)->GetFormula(1)->IsActive())
                        ledger->collectLoop += clock->GetCollectFlow() * c * dt * (tReturn - tBottom);
                    if (makeUpIntoTank && control->IsMakeUpOn())
                        ledger->makeUp += control->GetMakeUpFlow() * c * dt * (clock->GetTempWaterTap() - tBottom);
                    if (control->IsLoadOn() && !topIsBottom)
                        ledger->drawOff -= clock->GetLoadFlow() * c * dt * (tTop - tBottom);
                    if (control->IsAssistHeatOn())
                        ledger->assist += clock->GetAssistHeatPower() * dt;

                    // The level update: water in at the bottom temperature of
                    // the step (what fits), water out at the top's.
                    const double topAfterStep = state.TopLayer->GetTcurrent();
                    const double bottomPre = state.BottomLayer->GetTpre();
                    control->UpdateTankVolume();
                    const TankContent after = ContentOf(state, c);
                    const double massOut = control->IsLoadOn() ? dt * clock->GetLoadFlow() : 0.0;
                    const double massIn = after.mass - before.mass + massOut;
                    ledger->makeUp += massIn * c * bottomPre;
                    ledger->drawOff += massOut * c * topAfterStep;
                    if (control->IsMakeUpOn()) {
                        const double nominal =
                            dt * (makeUpIntoTank ? control->GetMakeUpFlow() : clock->GetCollectFlow());
                        ledger->overflowMass += nominal - massIn;
                    }
                    ledger->largestContent = std::max(ledger->largestContent, std::fabs(after.energy));
                    ++ledger->steps;
                }
                control->NotifyEndHour();
            }
        }
    }
    ledger->end = ContentOf(state, c).energy;
    return ledger;
}

// The tank balance must close to rounding. Every sub-step's flows, summed
// over the layers, equal the change of the layers' energy exactly in real
// arithmetic (the inflow and push-down terms telescope to inflow less
// bottom water; splits and merges move mass at one temperature); what is
// left is the rounding of sums of tank energies of size E: some 20
// roundings of E per sub-step, each at most E times the double epsilon.
void ExpectTankBalanceCloses(const TankLedger& ledger)
{
    ASSERT_GT(ledger.steps, 0);
    EXPECT_FALSE(ledger.exponentialStep) << "the ledger assumes the explicit step";
    const double tolerance =
        20.0 * ledger.steps * std::numeric_limits<double>::epsilon() * ledger.largestContent; // J
    const double change = ledger.end - ledger.start;
    EXPECT_NEAR(change, ledger.Balance(), tolerance)
        << "collector loop " << ledger.collectLoop << " make-up " << ledger.makeUp << " draw-off " << ledger.drawOff
        << " heater " << ledger.assist << " losses " << ledger.loss;
    // The bound is far below the energies that flow.
    EXPECT_LT(tolerance, 1e-4 * ledger.Throughput());
    // The collector loop heats the tank and the heater works in winter.
    EXPECT_GT(ledger.collectLoop, 0.0);
    EXPECT_GT(ledger.drawOff, 0.0);
    EXPECT_GT(ledger.loss, 0.0);
    // The make-up closes before the water reaches the rim.
    EXPECT_LT(std::fabs(ledger.overflowMass), 1e-3); // kg over the year
    // The pump and the heater run, and only as their set points allow.
    EXPECT_GT(ledger.pumpSteps, 0);
    EXPECT_EQ(ledger.pumpAgainstSetPoints, 0);
    EXPECT_GT(ledger.heaterSteps, 0);
    EXPECT_EQ(ledger.heaterAgainstSetPoints, 0);
}

// Runs of the application's simulation as the ledgers drive the year, from
// the cold start in the plain sub-steps, while in scope.
class ScopedPlainColdStart
{
public:
    ScopedPlainColdStart()
    {
        GetSolarApplication()->GetSimulationCal()->SetWarmUpDays(0);
        GetSolarApplication()->GetSimulationCal()->SetStepping(SolarSimulationSystemControl::Stepping::Plain);
    }
    ~ScopedPlainColdStart()
    {
        GetSolarApplication()->GetSimulationCal()->SetWarmUpDays(SolarSimulationCal::WarmUpDays);
        GetSolarApplication()->GetSimulationCal()->SetStepping(SolarSimulationSystemControl::Stepping::Spans);
    }
    ScopedPlainColdStart(const ScopedPlainColdStart&) = delete;
    ScopedPlainColdStart& operator=(const ScopedPlainColdStart&) = delete;
};

// The collector loop's heat balance over the year of the last run, from
// the result records alone: the solar heat absorbed, less the collector's
// own losses, less the losses of the collector-loop pipes, less the heat the
// loop carried into the tank, is what the loop's water holds more at the end
// of the year than at its start (all its nodes start at the January
// tap-water temperature). The records are booked with the sub-steps' own
// rates, so the balance closes to the rounding of the sums.
void ExpectCollectorLoopBalanceCloses()
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    const double c = app->Thermal.GetWaterC();
    const double tStart = app->Environment.GetTemperatureTapWater(1);
    SolarSimulationEquationCollector* collector = system->FindContructCollect().front()->_GetEquation();
    const double mass = collector->GetParamEqu()->GetWeight();
    double stored = mass * c * (collector->GetTcurrent() - tStart); // J
    double pipeLoss = 0.0;
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe()) {
        if (pipe->GetContructPipeUse() != CircleUseJiRe)
            continue;
        SolarSimulationEquationPipe* node = pipe->_GetEquation();
        stored += node->GetParamEqu()->GetPipeWeight() * c * (node->GetTcurrent() - tStart);
        pipeLoss += pipe->GetSimulateResult()->GetYearResult()->Heat;
    }
    const SolarSimulationResultTotal year = *app->GetSimulationCal()->GetSimulateResultTotal()->GetYearResult();
    ASSERT_GT(year.HeatCollectAbsorb, 0.0);
    const double booked = year.HeatCollectAbsorb - year.HeatLossCollect - pipeLoss - year.HeatTankGain;
    EXPECT_NEAR(booked, stored, 1e-6 * year.HeatCollectAbsorb)
        << "absorbed " << year.HeatCollectAbsorb << " collector loss " << year.HeatLossCollect << " loop pipes "
        << pipeLoss << " into the tank " << year.HeatTankGain;
}

// Demand of the default hot-water use over 1999, from its definition:
// 120 L a day at 50 degC from each month's tap-water temperature, the
// default project's (J). Days per month are written out here.
double DefaultYearDemand()
{
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const double tap[12] = {10, 10, 15, 15, 15, 20, 20, 20, 15, 15, 15, 10};
    double demand = 0.0;
    for (int m = 0; m < 12; ++m)
        demand += days[m] * 120.0 * 4187.0 * (50.0 - tap[m]);
    return demand;
}

class SimulationYear : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The project of start-up, with the shipped template.
        s_templateLoaded = LoadDefaultProjectFromTemplate();
        SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
        g_dayCalls = 0;
        cal->SetHandle(&CountDay);
        cal->RunSimulationCalculation();
        s_dayCallsFirstRun = g_dayCalls;
        s_totals = std::make_unique<TotalTable>(*cal->GetSimulateResultTotal());
        RunTables tables = TablesOfProject();
        s_collector = std::make_unique<CollectTable>(*tables.collector);
        s_bottomLayer = std::make_unique<LayerTable>(*tables.layers.back());
        s_economy = *cal->GetResultEconomy();
    }
    static void TearDownTestSuite()
    {
        GetSolarApplication()->GetSimulationCal()->SetHandle(nullptr);
        s_totals.reset();
        s_collector.reset();
        s_bottomLayer.reset();
    }

    static SolarSimulationCal* Cal() { return GetSolarApplication()->GetSimulationCal(); }

    void SetUp() override { ASSERT_TRUE(s_templateLoaded) << qPrintable(DefaultSystemTemplatePath()); }

    static inline bool s_templateLoaded = false;
    static inline int s_dayCallsFirstRun = 0;
    static inline std::unique_ptr<TotalTable> s_totals;
    static inline std::unique_ptr<CollectTable> s_collector;
    static inline std::unique_ptr<LayerTable> s_bottomLayer;
    static inline SolarEconomyResult s_economy;
};

TEST_F(SimulationYear, RunsTheYearOnceWithOneCallPerDay)
{
    EXPECT_EQ(s_dayCallsFirstRun, 365);
    EXPECT_TRUE(Cal()->IsResultValid());
    EXPECT_EQ(Cal()->GetStep(), 5);

    // Nothing changed: the next call returns at once.
    g_dayCalls = 0;
    Cal()->RunSimulationCalculation();
    EXPECT_EQ(g_dayCalls, 0);
    EXPECT_EQ(FirstDifferentHour(Cal()->GetSimulateResultTotal(), s_totals.get()), 0);
}

TEST_F(SimulationYear, EveryResultIsFinite)
{
    ExpectAllFinite(TablesOfProject());
    for (double v : {s_economy.InvestIncrease, s_economy.PriceHeat, s_economy.HeatSaveYear, s_economy.MoneySave,
                     s_economy.LifeSave, s_economy.PresentWorth, s_economy.PaybackStatic, s_economy.Co2Reduce})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SimulationYear, DemandAndFiguresOfTheYear)
{
    SolarSimulationResultTotal year = *s_totals->GetYearResult();
    EXPECT_NEAR(year.HeatLoad, DefaultYearDemand(), 1e-9 * DefaultYearDemand());
    // The default collector field is large for one household: most of the
    // demand is solar, the heater works in the cold months only.
    EXPECT_GT(year.CalSolarFraction(), 0.3);
    EXPECT_LT(year.CalSolarFraction(), 1.0);
    EXPECT_GT(year.HeatAssist, 0.0);
    EXPECT_EQ(s_totals->GetMonthResult(7)->HeatAssist, 0.0);
    EXPECT_GE(year.HeatLoadUnmet, 0.0);
    EXPECT_LE(year.HeatLoadUnmet, year.HeatLoad);
    EXPECT_GT(year.HeatCollectAbsorb, year.HeatTankGain);
    // The economics use the same year.
    EXPECT_DOUBLE_EQ(s_economy.HeatSaveYear, year.GetHeatSave() / 1e6);
    // Collectors 15 m2 x 1000, tank 3100, six pipes of 5 m x 5 per metre,
    // two pumps x 3000: the default catalogue types.
    EXPECT_DOUBLE_EQ(s_economy.InvestIncrease, 15000.0 + 3100.0 + 6 * 25.0 + 2 * 3000.0);
    // Collector: sun only by day, hours of radiation as the records say.
    SolarSimulationResultCollect col = *s_collector->GetYearResult();
    EXPECT_GT(col.SunTime, 3600 * 4000);
    EXPECT_LT(col.SunTime, 3600 * 4800);
    EXPECT_GT(col.EffiMax, col.EffiMin);
    EXPECT_GT(col.EffiMin, 0.0);
    // The bottom layer always holds water.
    EXPECT_DOUBLE_EQ(s_bottomLayer->GetYearResult()->ValidTime, 8760.0);
}

TEST_F(SimulationYear, ResultsAreBitIdenticalRunToRun)
{
    // A dialog may have aimed the sun calculator elsewhere meanwhile.
    GetSolarApplication()->GetCalcWeather()->SetGeography(0.0, 0.0);
    GetSolarApplication()->GetCalcWeather()->SetSurfacesInfoDeg(90.0, 45.0);
    Cal()->Dirty();
    EXPECT_FALSE(Cal()->IsResultValid());
    g_dayCalls = 0;
    Cal()->RunSimulationCalculation();
    EXPECT_EQ(g_dayCalls, 365);
    RunTables tables = TablesOfProject();
    EXPECT_EQ(FirstDifferentHour(tables.total, s_totals.get()), 0);
    EXPECT_EQ(FirstDifferentHour(tables.collector, s_collector.get()), 0);
    EXPECT_EQ(FirstDifferentHour(tables.layers.back(), s_bottomLayer.get()), 0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Cal()->GetResultEconomy()->MoneySave),
              std::bit_cast<std::uint64_t>(s_economy.MoneySave));
}

TEST_F(SimulationYear, TankEnergyBalanceClosesOverTheYear)
{
    ScopedPlainColdStart plain;
    Cal()->RunSimulationCalculation();
    TotalTable driven(*Cal()->GetSimulateResultTotal());
    std::unique_ptr<TankLedger> ledger = DriveYearWithLedger();
    ExpectTankBalanceCloses(*ledger);
    // The year driven here is the driver's plain year without warm-up.
    EXPECT_EQ(FirstDifferentHour(ledger->totals.get(), &driven), 0);
}

TEST_F(SimulationYear, TheCollectorLoopBooksTheHeatItCarriesIntoTheTank)
{
    ScopedPlainColdStart coldStart;
    for (SolarSimulationSystemControl::Stepping stepping :
         {SolarSimulationSystemControl::Stepping::Plain, SolarSimulationSystemControl::Stepping::Spans}) {
        SCOPED_TRACE(stepping == SolarSimulationSystemControl::Stepping::Plain ? "plain" : "spans");
        Cal()->SetStepping(stepping);
        Cal()->RunSimulationCalculation();
        ExpectCollectorLoopBalanceCloses();
    }
}

TEST_F(SimulationYear, TheShippedTemplateSimulatesAsTheSystemBuiltInCode)
{
    LoadDefaultProject();
    Cal()->RunSimulationCalculation();
    EXPECT_EQ(FirstDifferentHour(Cal()->GetSimulateResultTotal(), s_totals.get()), 0);
    ASSERT_TRUE(LoadDefaultProjectFromTemplate());
}

int g_dirtyOnDay = 0;
// An edit on day 100, and a second run asked for while the first is under way.
void DirtyOnDay100()
{
    if (++g_dirtyOnDay == 100) {
        GetSolarApplication()->GetSimulationCal()->Dirty();
        GetSolarApplication()->GetSimulationCal()->RunSimulationCalculation();
    }
}

TEST_F(SimulationYear, AnEditDuringTheRunLeavesTheResultsStaleAndASecondRunIsRefused)
{
    Cal()->Dirty();
    g_dirtyOnDay = 0;
    Cal()->SetHandle(&DirtyOnDay100);
    Cal()->RunSimulationCalculation();
    EXPECT_EQ(g_dirtyOnDay, 365);
    EXPECT_FALSE(Cal()->IsResultValid());
    // The next call runs again and is current.
    Cal()->RunSimulationCalculation();
    EXPECT_EQ(g_dirtyOnDay, 730);
    EXPECT_TRUE(Cal()->IsResultValid());
    Cal()->SetHandle(&CountDay);
}

TEST(SimulationYearOfControlType1, RunsFiniteAndItsTankBalanceCloses)
{
    LoadDrainBySetTemperatureProject();
    ScopedPlainColdStart plain;
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    g_dayCalls = 0;
    cal->SetHandle(&CountDay);
    cal->RunSimulationCalculation();
    cal->SetHandle(nullptr);
    EXPECT_EQ(g_dayCalls, 365);
    ASSERT_TRUE(cal->IsResultValid());
    ExpectAllFinite(TablesOfProject());
    SolarSimulationResultTotal year = *cal->GetSimulateResultTotal()->GetYearResult();
    EXPECT_NEAR(year.HeatLoad, DefaultYearDemand(), 1e-9 * DefaultYearDemand());
    EXPECT_GT(year.HeatTankGain, 0.0);
    // The make-up water that the collector heats counts from the tap.
    ExpectCollectorLoopBalanceCloses();

    TotalTable totals(*cal->GetSimulateResultTotal());
    std::unique_ptr<TankLedger> ledger = DriveYearWithLedger();
    ExpectTankBalanceCloses(*ledger);
    EXPECT_EQ(FirstDifferentHour(ledger->totals.get(), &totals), 0);
    LoadDefaultProject();
}

} // namespace
