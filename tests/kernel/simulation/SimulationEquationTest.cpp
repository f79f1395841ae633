#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "simulation/SolarSimulationEquation.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

class SimulationNodes : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadDefaultProject();
        m_clock = SolarSimulationUtil::GetSingletonPtr();
        m_clock->Initialize();
        m_clock->UpdateMonth(1);
        m_clock->UpdateHour(1);
        m_clock->SetCurTimeSecond(0, 5);
    }
    void TearDown() override { LoadDefaultProject(); }

    // A collector node of `area` m2 of the default type, initialised, its
    // inflow coupled to m_inlet.
    SolarSimulationEquationCollector* Collector(CSolarConstructCollect& component, double area)
    {
        component.SetParam_Area_UserDefined(area);
        SolarSimulationEquationCollector* node = component._GetEquation();
        node->GetFormula(1)->SetSource(&m_inlet);
        node->Initialize();
        return node;
    }

    SolarSimulationUtil* m_clock = nullptr;
    double m_inlet = 20.0; // degC
};

TEST_F(SimulationNodes, CollectorOfTwoSquareMetresOfTheDefaultType)
{
    CSolarConstructCollect component;
    SolarSimulationEquationCollector* node = Collector(component, 2.0);
    const EquationParamCollect* p = node->GetParamEqu();
    // ColM 1.5 kg/m2 x 2 m2 x 0.5; ColFlow 0.015 kg/(s m2) x 2 m2.
    EXPECT_DOUBLE_EQ(p->GetWeight(), 1.5);
    EXPECT_DOUBLE_EQ(p->GetCollectFlow(), 0.03);
    EXPECT_DOUBLE_EQ(p->GetExchWithFromPipe(), 0.02);
    EXPECT_DOUBLE_EQ(p->GetU(), 2.31);
    EXPECT_DOUBLE_EQ(p->GetLossRate(), 2.31 * 2.0 / (4187.0 * 1.5));
    EXPECT_EQ(node->GetKind(), 0);
    // Bounds: gain 1.5 x 4187 / (2 x 972.2 x 0.6) = 5.38 s, loss 27.2 s,
    // flow 0.2 x 1.5 / 0.03 = 10 s.
    EXPECT_EQ(node->EstimateStepTimeSpan(), 5);
}

TEST_F(SimulationNodes, CollectorEfficiencyOverTheReducedTemperature)
{
    struct Case
    {
        const char* name;
        double G;       // W/m2 on the plane
        bool flowing;   // water flows in through term 1
        double tInlet;  // degC of the upstream node
        double tOwn;    // degC of the collector water
        double tAmb;    // degC
        double tIn;     // degC the efficiency is taken at
        double effic;   // expected
        bool collecting;
    };
    // Default type: C0 0.83, A1 2.31, A2 0.0214. x = (40 - 20) / 800 =
    // 0.025: 0.83 - 2.31 x 0.025 - 0.0214 x 800 x 0.025^2 = 0.76155.
    // Without flow the collector's own 100 degC: x = 0.1, 0.83 - 0.231 -
    // 0.1712 = 0.4278; a cold upstream pipe does not count.
    const Case cases[] = {
        {"sunny, flowing", 800.0, true, 40.0, 100.0, 20.0, 40.0, 0.76155, true},
        {"sunny, stagnant", 800.0, false, 40.0, 100.0, 20.0, 100.0, 0.4278, true},
        {"stagnant at its own 40 degC", 800.0, false, 10.0, 40.0, 20.0, 40.0, 0.76155, true},
        {"no sun", 0.0, true, 40.0, 40.0, 20.0, 40.0, 0.0, false},
        {"too hot to gain", 100.0, true, 120.0, 20.0, 0.0, 120.0, 0.0, false},
        {"stagnant and too hot to gain", 100.0, false, 20.0, 120.0, 0.0, 120.0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetSolarApplication()->Environment.SetTemperatureEnvironment(1, c.tAmb);
        CSolarConstructCollect component;
        SolarSimulationEquationCollector* node = Collector(component, 2.0);
        EquationParamCollect* p = node->GetParamEqu();
        m_inlet = c.tInlet;
        node->SetStartTemp(c.tOwn);
        node->GetFormula(1)->SetActive(c.flowing);
        p->SetRadiationSurfaces(c.G);
        const double rate = p->CalcColRate(1, &component);
        EXPECT_NEAR(p->GetEffic(), c.effic, 1e-12);
        EXPECT_EQ(p->GetIsCollectHeat(), c.collecting);
        EXPECT_DOUBLE_EQ(p->GetTempIn(), c.tIn);
        // Temperature rise of the collector water, K/s.
        EXPECT_NEAR(rate, c.effic * 2.0 * c.G / 1.5 / 4187.0, 1e-15);
    }
}

TEST_F(SimulationNodes, CollectorWithoutSunRelaxesToAmbientExponentially)
{
    CSolarConstructCollect component;
    SolarSimulationEquationCollector* node = Collector(component, 2.0);
    *m_clock->GetTempPtrEnvironment() = 20.0;
    node->UpdateHour(); // 1 January, 00:00: no sun
    EXPECT_FALSE(node->GetFormula(0)->IsActive());
    EXPECT_TRUE(node->GetFormula(2)->IsActive());

    const double k = node->GetParamEqu()->GetLossRate(); // 1/s
    node->SetStartTemp(60.0);
    double previous = 60.0;
    for (int step = 1; step <= 3 * 720; ++step) {
        node->UpdatePreTemperature();
        node->RunSimulateStep();
        const double T = node->GetTcurrent();
        ASSERT_LT(T, previous);
        ASSERT_GT(T, 20.0);
        previous = T;
        if (step % 720 == 0) {
            // Euler's factor (1 - k dt) per step against exp(-k dt): after n
            // steps the excess differs by about n (k dt)^2 / 2 of itself,
            // 0.5 % per hour here (k dt = 0.0037); allow 2 %.
            const double exact = 40.0 * std::exp(-k * 5.0 * step);
            EXPECT_NEAR(T - 20.0, exact, 0.02 * exact) << "hour " << step / 720;
        }
    }
}

TEST_F(SimulationNodes, OverheatStopsTheCollectorUntilItCoolsBelowTheRestart)
{
    CSolarConstructCollect component;
    SolarSimulationEquationCollector* node = Collector(component, 2.0);
    m_clock->UpdateHour(13); // 1 January, 12:00
    // Water flows in at 20 degC, so the collector gains at any of the
    // temperatures below.
    node->GetFormula(1)->SetActive(true);
    node->UpdateHour();
    ASSERT_TRUE(node->GetParamEqu()->GetIsCollectHeat());

    struct Step
    {
        double T;       // degC reached by the previous step
        bool stopped;   // after the step
    };
    const Step steps[] = {{109.9, false}, {110.5, true}, {100.0, true}, {105.0, true}, {99.9, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.T);
        node->SetStartTemp(s.T);
        node->RunSimulateStep();
        EXPECT_EQ(node->IsOverHeatStop(), s.stopped);
        EXPECT_EQ(node->GetFormula(0)->IsActive(), !s.stopped);
        EXPECT_EQ(node->GetFormula(2)->IsActive(), s.stopped);
    }
    // A new run starts without the stop of the last.
    node->SetStartTemp(110.5);
    node->RunSimulateStep();
    ASSERT_TRUE(node->IsOverHeatStop());
    node->Initialize();
    EXPECT_FALSE(node->IsOverHeatStop());
}

TEST_F(SimulationNodes, PipeVolumeAndMass)
{
    ConstructTypeWaterPipe type;
    type.PipeInsideDiameter = 20.0;
    type.PipeOutsideDiameter = 30.0;
    CSolarConstructWaterPipe pipe;
    pipe.SetContructType(&type);
    pipe.SetPipeLength(10000.0);
    SolarSimulationEquationPipe* node = pipe._GetEquation();
    node->Initialize();
    const EquationParamPipe* p = node->GetParamEqu();
    // pi / 4 x 0.02^2 x 10 m3 at 1000 kg/m3.
    EXPECT_NEAR(p->GetPipeVol(), 0.0031416, 1e-7);
    EXPECT_NEAR(p->GetPipeWeight(), 3.1416, 1e-4);
    EXPECT_NEAR(p->GetSurfaceArea(), std::numbers::pi * 0.02 * 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(p->GetPipeLossRate(), p->GetPipeLossU() * p->GetSurfaceArea() / (4187.0 * p->GetPipeWeight()));
    EXPECT_EQ(node->GetKind(), 2);
}

TEST_F(SimulationNodes, PipeOfLengthZeroPassesTheWaterThroughUnchanged)
{
    ConstructTypeWaterPipe type;
    CSolarConstructWaterPipe pipe;
    pipe.SetContructType(&type);
    pipe.SetPipeLength(0.0);
    SolarSimulationEquationPipe* node = pipe._GetEquation();
    node->Initialize();
    node->UpdateHour();
    double upstream = 55.0;
    Formula* inflow = node->GetFormula(1);
    inflow->SetSource(&upstream);
    inflow->SetCoefficient(node->GetParamEqu()->GetPipeExch(0.3));
    EXPECT_EQ(inflow->GetCoefficient(), 0.0);

    inflow->SetActive(true);
    node->UpdatePreTemperature();
    node->RunSimulateStep();
    node->RecordResult();
    EXPECT_EQ(node->GetTcurrent(), 55.0);
    EXPECT_EQ(node->GetResultHour()->Heat, 0.0);
    EXPECT_EQ(node->EstimateStepTimeSpan(), SolarSimulationEquation::NoStepLimit);

    // Without flow it keeps its water.
    upstream = 70.0;
    inflow->SetActive(false);
    node->UpdatePreTemperature();
    node->RunSimulateStep();
    EXPECT_EQ(node->GetTcurrent(), 55.0);
}

TEST_F(SimulationNodes, AnInflowThatWouldOvershootUsesTheExactUpdate)
{
    // 0.1 m of the default DN100 pipe holds 0.785 kg; 10 kg/s replaces it
    // 12.7 times a second, so one explicit step of 5 s would overshoot.
    ConstructTypeWaterPipe type;
    CSolarConstructWaterPipe pipe;
    pipe.SetContructType(&type);
    pipe.SetPipeLength(100.0);
    SolarSimulationEquationPipe* node = pipe._GetEquation();
    node->Initialize();
    *m_clock->GetTempPtrEnvironment() = 60.0;
    double upstream = 60.0;
    Formula* inflow = node->GetFormula(1);
    inflow->SetSource(&upstream);
    inflow->SetCoefficient(node->GetParamEqu()->GetPipeExch(10.0));
    inflow->SetActive(true);
    const double k = inflow->GetCoefficient() + node->GetFormula(0)->GetCoefficient(); // 1/s
    ASSERT_GT(k * 5.0, 1.0);

    node->SetStartTemp(10.0);
    node->RunSimulateStep();
    // Both sources at 60 degC: T = 60 - 50 exp(-k dt), between the two.
    EXPECT_NEAR(node->GetTcurrent(), 60.0 - 50.0 * std::exp(-k * 5.0), 1e-12);
    EXPECT_LE(node->GetTcurrent(), 60.0);

    // A slow inflow keeps the explicit step.
    inflow->SetCoefficient(node->GetParamEqu()->GetPipeExch(0.01));
    node->SetStartTemp(10.0);
    node->RunSimulateStep();
    EXPECT_DOUBLE_EQ(node->GetTcurrent(), 10.0 + 5.0 * node->GetSumRate());
    EXPECT_DOUBLE_EQ(node->GetSumRate(), node->GetFormulaValue(0) + node->GetFormulaValue(1));
}

TEST(SimulationStepBound, WholeSecondsTowardZeroAndNoLimitWhenNotFinite)
{
    struct Case
    {
        double seconds;
        int expected;
    };
    const Case cases[] = {
        {9.99, 9},
        {5.0, 5},
        {0.4, 0},
        {-3.5, -3},
        {std::numeric_limits<double>::infinity(), SolarSimulationEquation::NoStepLimit},
        {-std::numeric_limits<double>::infinity(), SolarSimulationEquation::NoStepLimit},
        {std::numeric_limits<double>::quiet_NaN(), SolarSimulationEquation::NoStepLimit},
        {1e12, SolarSimulationEquation::NoStepLimit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolarSimulationEquation::BoundSeconds(c.seconds), c.expected) << c.seconds;
}

TEST(SimulationFormula, TermValues)
{
    double source = 30.0;
    Formula f;
    EXPECT_FALSE(f.IsActive());
    EXPECT_EQ(f.Calc(10.0), 0.0);
    f.SetActive(true);
    f.SetCoefficient(0.5);
    EXPECT_EQ(f.Calc(10.0), 0.5); // a constant rate, K/s
    f.SetUseSource(true);
    f.SetSource(&source);
    EXPECT_EQ(f.Calc(10.0), 10.0); // 0.5 x (30 - 10)
    EXPECT_EQ(f.GetValue(), 10.0);
}

} // namespace

// Insulation data that give no positive wall resistance (an outside
// diameter at or below the inside one, a negative conductivity) leave a
// bare pipe; a conductivity or film coefficient of 0 insulates perfectly.
// Loss per metre of pipe, W/(m K), of wall, insulation and surface film in
// series, written out: d, D the bare pipe's inner and outer diameter and t
// the insulation (mm).
double SeriesLossPerMetre(double d, double D, double t, double kPipe, double kInsulation, double h)
{
    const double pi = std::numbers::pi;
    const double outside = (D + 2.0 * t) / 1000.0;
    return 1.0
           / (std::log(D / d) / (2.0 * pi * kPipe) + std::log(outside * 1000.0 / D) / (2.0 * pi * kInsulation)
              + 1.0 / (h * pi * outside));
}

struct PipeData
{
    const char* name;
    double d;           // mm, inside
    double D;           // mm, outside of the bare pipe
    double t;           // mm of insulation
    double kPipe;       // W/(m K)
    double kInsulation; // W/(m K)
    double h;           // W/(m2 K)
};

// The pipe node's loss per metre: PipeLossU over the inner surface.
double NodeLossPerMetre(const PipeData& p)
{
    ConstructTypeWaterPipe type;
    type.PipeInsideDiameter = p.d;
    type.PipeOutsideDiameter = p.D;
    type.Thickness = p.t;
    type.PipeConductingFactor = p.kPipe;
    type.HeatConductingFactor = p.kInsulation;
    type.RadiatingFactor = p.h;
    CSolarConstructWaterPipe pipe;
    pipe.SetContructType(&type);
    pipe.SetPipeLength(2000.0);
    SolarSimulationEquationPipe* node = pipe._GetEquation();
    node->Initialize();
    const EquationParamPipe* param = node->GetParamEqu();
    EXPECT_TRUE(std::isfinite(param->GetPipeLossU()));
    EXPECT_GE(param->GetPipeLossU(), 0.0);
    EXPECT_TRUE(std::isfinite(param->GetPipeLossRate()));
    EXPECT_GE(param->GetPipeLossRate(), 0.0);
    return param->GetPipeLossU() * param->GetSurfaceArea() / 2.0;
}

// The default pipe type, the DN25 steel-plastic pipe of the shipped
// catalogue, and that pipe as projects saved it before the catalogue gave
// the bare pipe's outside (the insulation's outside, 83.5 mm, then counts
// as bare pipe).
const PipeData kDefaultPipe{"default type", 100.0, 150.0, 45.0, 0.036, 0.02, 40.0};
const PipeData kCatalogueDn25{"DN25", 27.0, 33.5, 25.0, 45.0, 0.024, 11.63};
const PipeData kSavedDn25{"DN25 saved with the insulation's outside", 27.0, 83.5, 25.0, 45.0, 0.024, 11.63};

TEST_F(SimulationNodes, PipeLossOfWallInsulationAndFilmInSeries)
{
    struct Case
    {
        PipeData pipe;
        double expected; // W/(m K), rounded
    };
    const Case cases[] = {{kDefaultPipe, 0.180}, {kCatalogueDn25, 0.157}, {kSavedDn25, 0.301}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipe.name);
        const PipeData& p = c.pipe;
        const double perMetre = NodeLossPerMetre(p);
        EXPECT_NEAR(perMetre, SeriesLossPerMetre(p.d, p.D, p.t, p.kPipe, p.kInsulation, p.h), 1e-12);
        EXPECT_NEAR(perMetre, c.expected, 5e-4);

        // Every catalogue pipe is insulated beyond the critical radius
        // k / h, so more insulation loses less.
        ASSERT_GT((p.D / 2.0 + p.t) / 1000.0, p.kInsulation / p.h);
        PipeData thicker = p;
        thicker.t = 2.0 * p.t;
        EXPECT_LT(NodeLossPerMetre(thicker), perMetre);

        // Without insulation: wall and film alone.
        PipeData bare = p;
        bare.t = 0.0;
        const double pi = std::numbers::pi;
        const double wallAndFilm =
            1.0 / (std::log(p.D / p.d) / (2.0 * pi * p.kPipe) + 1.0 / (p.h * pi * p.D / 1000.0));
        EXPECT_NEAR(NodeLossPerMetre(bare), wallAndFilm, 1e-12 * wallAndFilm);
        EXPECT_GT(NodeLossPerMetre(bare), perMetre);
    }
}

// Data that a formula would turn into a negative or infinite coefficient:
// the loss stays finite and never negative, so a pipe never heats itself.
TEST_F(SimulationNodes, PipeLossOfDataOutsideThePhysics)
{
    const double pi = std::numbers::pi;
    // Film alone on the inner diameter and on the insulation's outside, and
    // insulation with film on the inner diameter.
    const double filmOnly = 40.0 * pi * 0.1;
    const double filmOutside = 40.0 * pi * 0.19;
    const double insulationOnInside = 1.0 / (std::log(190.0 / 100.0) / (2.0 * pi * 0.02) + 1.0 / (40.0 * pi * 0.19));
    struct Case
    {
        const char* name;
        PipeData pipe;
        double expected; // W/(m K)
    };
    const Case cases[] = {
        {"no inside diameter", {"", 0.0, 150.0, 45.0, 0.036, 0.02, 40.0}, 0.0},
        {"negative inside diameter", {"", -100.0, 150.0, 45.0, 0.036, 0.02, 40.0}, 0.0},
        {"outside equal to inside: no wall", {"", 100.0, 100.0, 45.0, 0.036, 0.02, 40.0}, insulationOnInside},
        {"outside below inside: no wall", {"", 100.0, 90.0, 45.0, 0.036, 0.02, 40.0}, insulationOnInside},
        {"no outside diameter", {"", 100.0, 0.0, 45.0, 0.036, 0.02, 40.0}, insulationOnInside},
        {"negative thickness: no insulation, no wall", {"", 100.0, 100.0, -45.0, 0.036, 0.02, 40.0}, filmOnly},
        {"wall without conduction", {"", 100.0, 150.0, 45.0, 0.0, 0.02, 40.0}, 0.0},
        {"insulation without conduction", {"", 100.0, 150.0, 45.0, 0.036, 0.0, 40.0}, 0.0},
        {"negative insulation conductivity", {"", 100.0, 100.0, 45.0, 0.036, -0.02, 40.0}, filmOutside},
        {"no surface emission", {"", 100.0, 150.0, 45.0, 0.036, 0.02, 0.0}, 0.0},
        {"negative surface emission", {"", 100.0, 150.0, 45.0, 0.036, 0.02, -40.0},
         1.0 / (std::log(1.5) / (2.0 * pi * 0.036) + std::log(1.6) / (2.0 * pi * 0.02))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(NodeLossPerMetre(c.pipe), c.expected, 1e-12);
    }
}
