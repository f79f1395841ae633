#include "model/SolarApplication.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationSystemControl2.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

// Counts the allocations of the whole test program (the library's too).
namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

// The control of a project, initialised as a run does it, at the start of
// hour `hour` of January.
class SimulationControl : public testing::Test
{
protected:
    void TearDown() override { LoadDefaultProject(); }

    SolarSimulationSystemControl1* Start(int hour, bool controlType1 = false)
    {
        if (controlType1)
            LoadDrainBySetTemperatureProject();
        else
            LoadDefaultProject();
        SolarSimulationSystemControl::LoadFromProject();
        m_control = dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr());
        EXPECT_NE(m_control, nullptr);
        m_clock = SolarSimulationUtil::GetSingletonPtr();
        m_control->SetResultTotalPtr(m_totals.get());
        m_clock->Initialize();
        m_control->Initialize();
        m_clock->UpdateMonth(1);
        Hour(hour);
        return m_control;
    }
    void Hour(int hour)
    {
        m_clock->UpdateHour(hour);
        m_control->UpdateHour();
        m_clock->SetCurTimeSecond((hour - 1) * 3600, 5);
    }
    void Temperatures(double collector, double bottom)
    {
        m_control->GetCollector()->SetStartTemp(collector);
        m_control->GetTankState().BottomLayer->SetStartTemp(bottom);
    }

    std::unique_ptr<SolarSimulationResultTemplate<SolarSimulationResultTotal>> m_totals =
        std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultTotal>>();
    SolarSimulationSystemControl1* m_control = nullptr;
    SolarSimulationUtil* m_clock = nullptr;
};

TEST_F(SimulationControl, TheCollectorPumpFollowsADifferentialThermostatWithHysteresis)
{
    Start(1);
    struct Step
    {
        double Tc, Tb; // degC
        bool on;       // afterwards
    };
    // Defaults: on above 5 K, off below 3 K, off above 70 degC in the tank
    // and back on only below 65 degC.
    const Step steps[] = {
        {45.0, 40.0, false}, {45.1, 40.0, true},  {43.0, 40.0, true},  {42.9, 40.0, false},
        {50.0, 40.0, true},  {80.0, 70.0, true},  {80.0, 70.1, false}, {80.0, 66.0, false},
        {80.0, 65.0, false}, {80.0, 64.9, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.Tc << " / " << s.Tb);
        Temperatures(s.Tc, s.Tb);
        m_control->UpdateSwitchStates();
        EXPECT_EQ(m_control->IsCollectorPumpOn(), s.on);
    }
}

TEST_F(SimulationControl, AtTheRunningMinimumTheMakeUpOpensForItsMinimumTime)
{
    // The run starts at the protected level, which is also the running
    // minimum; no draw in the first hour; the tank is cold.
    Start(1);
    ASSERT_FALSE(m_control->GetTankState().AboveMinRun);
    int open = 0;
    for (int step = 0; step < 30; ++step) {
        m_clock->SetCurTimeSecond(step * 5, 5);
        m_control->RunSimulationIterator();
        if (m_control->IsMakeUpOn())
            ++open;
        EXPECT_FALSE(m_control->IsLoadOn());
    }
    // TimeDelayM1 60 s in steps of 5 s; then the cold tank closes it.
    EXPECT_EQ(open, 12);
    EXPECT_TRUE(m_control->GetTankState().AboveMinRun);
    EXPECT_EQ(m_control->GetPenstockEqu()->GetCurrentHourRst()->RunTime, 60);
}

TEST_F(SimulationControl, BetweenTheLevelsTheMakeUpFollowsTheTankBottom)
{
    Start(1);
    for (int step = 0; step < 13; ++step)
        m_control->RunSimulationIterator();
    ASSERT_TRUE(m_control->GetTankState().AboveMinRun);
    ASSERT_FALSE(m_control->IsMakeUpOn());
    Temperatures(20.0, 50.0);
    m_control->UpdateSwitchStates();
    EXPECT_FALSE(m_control->IsMakeUpOn()); // not above 50 degC
    Temperatures(20.0, 50.1);
    m_control->UpdateSwitchStates();
    EXPECT_TRUE(m_control->IsMakeUpOn());
    EXPECT_EQ(m_control->GetMakeUpDelay(), 60);
    for (int step = 0; step < 12; ++step)
        m_control->RunSimulationIterator();
    Temperatures(20.0, 45.0);
    m_control->UpdateSwitchStates();
    EXPECT_TRUE(m_control->IsMakeUpOn()); // not below 45 degC
    Temperatures(20.0, 44.9);
    m_control->UpdateSwitchStates();
    EXPECT_FALSE(m_control->IsMakeUpOn());
}

TEST_F(SimulationControl, ControlType1LetsMakeUpInByTheCollectorTemperature)
{
    Start(1, true);
    for (int step = 0; step < 13; ++step)
        m_control->RunSimulationIterator();
    ASSERT_TRUE(m_control->GetTankState().AboveMinRun);
    Temperatures(50.0, 60.0);
    m_control->UpdateSwitchStates();
    EXPECT_FALSE(m_control->IsMakeUpOn());
    Temperatures(50.1, 20.0);
    m_control->UpdateSwitchStates();
    EXPECT_TRUE(m_control->IsMakeUpOn());
    // The collector loop runs only in a tank above its maximum level.
    ASSERT_FALSE(m_control->GetTankState().AboveMax);
    Temperatures(80.0, 20.0);
    m_control->UpdateSwitchStates();
    EXPECT_FALSE(m_control->IsCollectorPumpOn());
}

TEST_F(SimulationControl, TheHeaterRunsInPermittedHoursWithADrawBetweenItsSetPoints)
{
    struct Case
    {
        const char* name;
        int hour;      // of 1 January; the default permits 08:00 to 18:00
        bool noDraw;   // the hour's share of the day's draw set to 0
        bool wasOn;
        double Tb;     // degC of the tank bottom
        bool on;       // afterwards
    };
    // Defaults: on below 45 degC, off above 50 degC.
    const Case cases[] = {
        {"permitted, drawing, cold", 13, false, false, 44.9, true},
        {"permitted, drawing, at the start point", 13, false, false, 45.0, false},
        {"not permitted (03:00), drawing, cold", 4, false, false, 10.0, false},
        {"not permitted (18:00), drawing, cold", 19, false, false, 10.0, false},
        {"first permitted hour (08:00)", 9, false, false, 10.0, true},
        {"last permitted hour (17:00)", 18, false, false, 10.0, true},
        {"permitted, no draw, cold", 14, true, false, 10.0, false},
        {"on, permitted, drawing, at the stop point", 13, false, true, 50.0, true},
        {"on, permitted, drawing, above the stop point", 13, false, true, 50.1, false},
        {"on, the hour no longer permitted", 19, false, true, 20.0, false},
        {"on, the draw stops", 14, true, true, 20.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        HourValues& shares = GetSolarApplication()->UsingWater.Spans.front().Value.UseWater.Spans.front().Value;
        if (c.noDraw)
            shares[(c.hour - 1) % 24] = 0.0;
        if (c.wasOn) {
            // Switch it on in the permitted, drawing, cold hour 13.
            Hour(13);
            Temperatures(20.0, 10.0);
            m_control->UpdateSwitchStates();
            ASSERT_TRUE(m_control->IsAssistHeatOn());
        }
        Hour(c.hour);
        Temperatures(20.0, c.Tb);
        m_control->UpdateSwitchStates();
        EXPECT_EQ(m_control->IsAssistHeatOn(), c.on);
        EXPECT_EQ(m_control->IsLoadOn(), !c.noDraw);
    }
}

TEST_F(SimulationControl, SupplyWithinFiveKelvinOfTheUseTemperatureCountsAsMet)
{
    struct Case
    {
        double supply; // degC at the users' pipe
        bool met;
    };
    // Use temperature 50 degC: 45.01 is 4.99 K short, 45.0 is 5 K short.
    const Case cases[] = {{45.01, true}, {45.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supply);
        Start(4);
        m_control->GetPipe(6)->SetStartTemp(c.supply);
        m_control->UpdateSwitchStates();
        ASSERT_TRUE(m_control->IsLoadOn());
        m_control->ApplySwitchStates();
        m_control->StepEquations();
        const SolarSimulationResultTotal* total = m_control->GetCurrentTotal();
        const double perKelvin = 5.0 * m_clock->GetLoadFlow() * 4187.0; // J/K in the step
        EXPECT_DOUBLE_EQ(total->HeatLoadSatisfyEnergy, perKelvin * (c.supply - 10.0));
        EXPECT_DOUBLE_EQ(total->HeatLoadSatisfyTemperature, c.met ? perKelvin * (50.0 - 10.0) : 0.0);
        // The demand of the hour: 120 L x 0.05 from 10 to 50 degC.
        EXPECT_NEAR(total->HeatLoad, 6.0 * 4187.0 * 40.0, 1e-6);
    }
}

TEST_F(SimulationControl, ASubStepAndASpanAllocateNothing)
{
    // Noon of a January day with draw-off, heater and make-up at work.
    Start(13);
    Temperatures(60.0, 20.0);
    const long before = g_allocations.load();
    ASSERT_GT(before, 0) << "the counter sees the allocations of the set-up";
    for (int step = 0; step < 720; ++step) {
        m_clock->SetCurTimeSecond(12 * 3600 + step * 5, 5);
        m_control->RunSimulationIterator();
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(m_control->GetPumpCollectEqu()->GetCurrentHourRst()->RunTime, 0);
    EXPECT_GT(m_control->GetPumpLoadEqu()->GetCurrentHourRst()->RunTime, 0);

    // And the hour after it in spans.
    m_control->NotifyEndHour();
    Hour(14);
    const long spansBefore = g_allocations.load();
    m_control->SetStepping(SolarSimulationSystemControl::Stepping::Spans);
    m_control->RunHour(5);
    EXPECT_EQ(g_allocations.load() - spansBefore, 0);
    EXPECT_EQ(m_control->GetPumpLoadEqu()->GetCurrentHourRst()->RunTime, 3600);
}

TEST_F(SimulationControl, WithoutDemandUnitsThereIsNoDemand)
{
    Start(1);
    GetSolarApplication()->UsingWater.Spans.front().Value.demandUnits.clear();
    Hour(4);
    EXPECT_FALSE(m_clock->IsLoadFlow());
    EXPECT_EQ(m_clock->GetLoadFlow(), 0.0);
    const double load = m_control->GetCurrentTotal()->HeatLoad;
    EXPECT_EQ(load, 0.0);
    EXPECT_FALSE(std::signbit(load));
    m_control->UpdateSwitchStates();
    EXPECT_FALSE(m_control->IsLoadOn());
}

TEST_F(SimulationControl, TheLoopsAreWiredAsTheSchemeDraws)
{
    Start(1);
    const TankLevelState& tank = m_control->GetTankState();
    auto source = [this](int pipe) { return m_control->GetPipe(pipe)->GetFormula(1)->GetSource(); };
    // Tank bottom -> 3 -> 4 -> collector -> 1 -> 2 -> tank; bottom -> 5 -> 6.
    EXPECT_EQ(source(3), tank.BottomLayer->GetTprePtr());
    EXPECT_EQ(source(4), m_control->GetPipe(3)->GetTprePtr());
    EXPECT_EQ(m_control->GetCollector()->GetFormula(1)->GetSource(), m_control->GetPipe(4)->GetTprePtr());
    EXPECT_EQ(source(1), m_control->GetCollector()->GetTprePtr());
    EXPECT_EQ(source(2), m_control->GetPipe(1)->GetTprePtr());
    EXPECT_EQ(tank.BottomLayer->GetFormula(Layer::TermCollectIn)->GetSource(), m_control->GetPipe(2)->GetTprePtr());
    EXPECT_EQ(source(5), tank.BottomLayer->GetTprePtr());
    EXPECT_EQ(source(6), m_control->GetPipe(5)->GetTprePtr());

    Start(1, true);
    const TankLevelState& tank2 = m_control->GetTankState();
    // Tank bottom -> 3 -> 4 -> 5 -> collector -> 1 -> 2; bottom -> 7 -> 8.
    EXPECT_EQ(source(5), m_control->GetPipe(4)->GetTprePtr());
    EXPECT_EQ(m_control->GetCollector()->GetFormula(1)->GetSource(), m_control->GetPipe(5)->GetTprePtr());
    EXPECT_EQ(source(7), tank2.BottomLayer->GetTprePtr());
    EXPECT_EQ(source(8), m_control->GetPipe(7)->GetTprePtr());
    EXPECT_EQ(m_control->GetPipe(6), nullptr);
}

} // namespace
