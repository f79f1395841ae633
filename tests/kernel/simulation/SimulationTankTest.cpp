#include "model/SolarApplication.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationEquationTank.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Layer = SolarSimulationEquationWaterTankLayer;

// A tank 1500 mm high, 1000 mm across, in five layers of 0.3 m.
class SimulationTank : public testing::Test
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
        m_type.dHeight = 1500.0;
        m_type.InsideDiameter = 1000.0;
        m_tank.SetContructType(&m_type);
        Node()->Initialize();
        m_state.Tank = Node();
        m_state.Clock = m_clock;
    }
    void TearDown() override
    {
        m_tank.SetContructType(nullptr);
        LoadDefaultProject();
    }

    SolarSimulationEquationTank* Node() { return m_tank._GetEquation(); }
    Layer* L(int i) { return Node()->GetEquation(i); }
    double Area() const { return std::numbers::pi * 0.25; } // m2 of floor

    // Levels from the given set points, then the layers wired.
    void Start(double minRun, double protectedLevel, double max)
    {
        m_minRun = minRun;
        m_protected = protectedLevel;
        m_max = max;
        InitTankLevels(m_state, m_minRun, m_protected, m_max);
        m_flows.CollectReturn = &m_return;
        m_flows.MakeUpFlow = 0.01;
        m_flows.WithMakeUp = true;
        m_flows.MakeUpMassFlow = 0.01;
        ConnectLayers(m_state, m_flows);
    }
    std::vector<int> ValidLayers()
    {
        std::vector<int> valid;
        for (int i = 1; i <= Node()->GetLayerCount(); ++i) {
            if (L(i)->IsValid())
                valid.push_back(i);
        }
        return valid;
    }
    // Energy (J from 0 degC) and mass (kg) of the water in the tank.
    double Energy()
    {
        double e = 0.0;
        for (Layer* layer = m_state.TopLayer; layer; layer = layer->GetNextEqu())
            e += layer->GetWeight() * 4187.0 * layer->GetTcurrent();
        return e;
    }
    double Mass()
    {
        double m = 0.0;
        for (Layer* layer = m_state.TopLayer; layer; layer = layer->GetNextEqu())
            m += layer->GetWeight();
        return m;
    }
    void SetLayerTemperatures(const std::vector<double>& topDown)
    {
        Layer* layer = m_state.TopLayer;
        for (double T : topDown) {
            layer->SetStartTemp(T);
            layer = layer->GetNextEqu();
        }
    }
    void Level(double massIn, double massOut)
    {
        UpdateLevel(m_state, massIn, massOut, m_flows, massOut > 0.0, massIn > 0.0, m_minRun, m_protected, m_max);
    }

    SolarSimulationUtil* m_clock = nullptr;
    ConstructTypeWaterTank m_type;
    CSolarConstructWaterTank m_tank;
    TankLevelState m_state;
    TankLayerFlows m_flows;
    double m_return = 50.0;
    double m_minRun = 0.0;
    double m_protected = 0.0;
    double m_max = 0.0;
};

TEST_F(SimulationTank, TankParameters)
{
    const EquationParamTank* p = Node()->GetTankParm();
    EXPECT_DOUBLE_EQ(p->GetHeight(), 1.5);
    EXPECT_DOUBLE_EQ(p->GetAreaBottom(), Area());
    EXPECT_DOUBLE_EQ(p->GetSurfaceArea(), std::numbers::pi * 1.0 * 1.5);
    EXPECT_DOUBLE_EQ(p->GetWeight(), 1000.0 * 1.5 * Area());
    // Film 40 W/(m2 K) in series with 40 mm of insulation at 0.032 W/(m K).
    EXPECT_DOUBLE_EQ(p->GetTankLossU(), 1.0 / (1.0 / 40.0 + 0.04 / 0.032));
    EXPECT_EQ(Node()->GetLayerCount(), 5);
    EXPECT_EQ(Node()->GetKind(), 1);
}

TEST_F(SimulationTank, InitialLevelsClampTheSetPointsIntoTheTank)
{
    struct Case
    {
        const char* name;
        double minRun, protectedLevel, max;                     // set points, m
        double expectMinRun, expectProtected, expectMax;        // clamped, m
        std::vector<int> valid;                                 // layers holding water
        double topHeight;                                       // m
    };
    const Case cases[] = {
        {"defaults: one layer at least, maximum at the rim", 0.1, 0.1, 0.5, 0.3, 0.3, 1.5, {5}, 0.3},
        {"a maximum above 90 % stays", 0.3, 0.3, 1.4, 0.3, 0.3, 1.4, {5}, 0.3},
        {"a maximum above the rim is the rim", 0.3, 0.3, 2.0, 0.3, 0.3, 1.5, {5}, 0.3},
        // 0.75 - 0.3 = 0.45 and 0.45 - 0.3 = 0.15 are above 0.1; 0.15 - 0.3 is not.
        {"start at half the height", 0.75, 0.75, 1.5, 0.75, 0.75, 1.5, {3, 4, 5}, 0.15},
        {"levels above half the height are lowered", 1.2, 1.0, 1.5, 0.75, 0.75, 1.5, {3, 4, 5}, 0.15},
        {"running minimum below the protected level", 0.1, 0.35, 1.5, 0.35, 0.35, 1.5, {5}, 0.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.minRun, c.protectedLevel, c.max);
        EXPECT_DOUBLE_EQ(m_minRun, c.expectMinRun);
        EXPECT_DOUBLE_EQ(m_protected, c.expectProtected);
        EXPECT_DOUBLE_EQ(m_max, c.expectMax);
        EXPECT_DOUBLE_EQ(m_state.Level, c.expectProtected);
        EXPECT_EQ(ValidLayers(), c.valid);
        EXPECT_NEAR(m_state.TopHeight, c.topHeight, 1e-12);
        EXPECT_NEAR(m_state.TopWeight, Area() * c.topHeight * 1000.0, 1e-9);
        EXPECT_NEAR(m_state.LayerHeight, 0.3, 1e-15);
        EXPECT_NEAR(m_state.MergeHeight, 0.1, 1e-15);
        // The top layer holds only its water.
        EXPECT_DOUBLE_EQ(m_state.TopLayer->GetWeight(), m_state.TopWeight);
        EXPECT_TRUE(m_state.AboveProtected);
        EXPECT_FALSE(m_state.AboveMinRun);
        EXPECT_FALSE(m_state.AboveMax);
    }
}

TEST_F(SimulationTank, TheTopLayerSplitsAboveFourThirdsAndMergesBelowOneThird)
{
    Start(0.3, 0.3, 1.5);
    SetLayerTemperatures({40.0});
    const double kgPerMetre = Area() * 1000.0;

    Level(0.09 * kgPerMetre, 0.0); // top 0.39 m: no split yet
    EXPECT_EQ(ValidLayers(), (std::vector<int>{5}));
    Level(0.02 * kgPerMetre, 0.0); // top 0.41 m
    EXPECT_EQ(ValidLayers(), (std::vector<int>{4, 5}));
    EXPECT_EQ(m_state.TopLayer, L(4));
    EXPECT_NEAR(m_state.TopHeight, 0.11, 1e-12);
    EXPECT_DOUBLE_EQ(L(5)->GetWeight(), m_state.LayerWeight);
    EXPECT_DOUBLE_EQ(L(4)->GetWeight(), m_state.TopWeight);
    EXPECT_DOUBLE_EQ(L(4)->GetTcurrent(), 40.0);
    EXPECT_NEAR(m_state.Level, 0.41, 1e-12);

    // Start at 0.75 m: top layer 3 with 0.15 m; draw it down to 0.09 m.
    Start(0.75, 0.75, 1.5);
    SetLayerTemperatures({60.0, 30.0, 20.0});
    Level(0.0, 0.04 * kgPerMetre); // 0.11 m: no merge
    EXPECT_EQ(ValidLayers(), (std::vector<int>{3, 4, 5}));
    Level(0.0, 0.02 * kgPerMetre);
    EXPECT_EQ(ValidLayers(), (std::vector<int>{4, 5}));
    EXPECT_EQ(m_state.TopLayer, L(4));
    EXPECT_NEAR(m_state.TopHeight, 0.39, 1e-12);
    // Height-weighted mean: (60 x 0.09 + 30 x 0.3) / 0.39.
    EXPECT_NEAR(L(4)->GetTcurrent(), (60.0 * 0.09 + 30.0 * 0.3) / 0.39, 1e-9);
    EXPECT_DOUBLE_EQ(L(4)->GetWeight(), m_state.TopWeight);
}

TEST_F(SimulationTank, LevelChangesKeepMassAndEnergy)
{
    Start(0.75, 0.75, 1.5);
    SetLayerTemperatures({62.0, 48.0, 31.0});
    const double kgPerMetre = Area() * 1000.0;
    // Make-up enters at the bottom temperature of the step, draw-off leaves
    // at the top's: the balance of each update, through splits and merges.
    struct Update
    {
        double in, out; // kg
    };
    const Update updates[] = {{0.2 * kgPerMetre, 0.0}, {0.0, 0.3 * kgPerMetre}, {0.05 * kgPerMetre, 0.01 * kgPerMetre},
                              {0.0, 0.2 * kgPerMetre}, {0.4 * kgPerMetre, 0.0}};
    for (const Update& u : updates) {
        const double energy = Energy();
        const double mass = Mass();
        const double bottom = m_state.BottomLayer->GetTpre();
        const double top = m_state.TopLayer->GetTcurrent();
        Level(u.in, u.out);
        EXPECT_NEAR(Mass(), mass + u.in - u.out, 1e-9);
        EXPECT_NEAR(Mass(), m_state.Level * kgPerMetre, 1e-9);
        EXPECT_NEAR(Energy(), energy + 4187.0 * (u.in * bottom - u.out * top), 1e-9 * energy);
    }
}

TEST_F(SimulationTank, AnInflowEntersTheFirstLayerColderThanItself)
{
    struct Case
    {
        double T;  // degC of the inflow
        int inlet; // receiving layer
    };
    // Layers 3, 4, 5 at 60, 50, 40 degC.
    const Case cases[] = {{70.0, 3}, {55.0, 4}, {45.0, 5}, {30.0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        Start(0.75, 0.75, 1.5);
        SetLayerTemperatures({60.0, 50.0, 40.0});
        Layer* inlet = SelectInletLayer(m_state, c.T, Layer::TermCollectIn, Layer::TermCollectDown);
        EXPECT_EQ(inlet, L(c.inlet));
        for (int i = 3; i <= 5; ++i) {
            EXPECT_EQ(L(i)->GetFormula(Layer::TermCollectIn)->IsActive(), i == c.inlet) << i;
            EXPECT_EQ(L(i)->GetFormula(Layer::TermCollectDown)->IsActive(), i > c.inlet) << i;
        }
    }
}

TEST_F(SimulationTank, TheLevelNeverRisesAboveTheRim)
{
    Start(0.75, 0.75, 1.5);
    SetLayerTemperatures({50.0, 50.0, 50.0});
    const double kgPerMetre = Area() * 1000.0;
    // Fill in large steps, far more than fits.
    for (int i = 0; i < 12; ++i)
        Level(0.2 * kgPerMetre, 0.0);
    EXPECT_NEAR(m_state.Level, 1.5, 1e-12);
    EXPECT_NEAR(Mass(), 1.5 * kgPerMetre, 1e-9);
    EXPECT_EQ(m_state.TopLayer, L(1));
    EXPECT_LE(m_state.TopHeight, m_state.LayerHeight + 1e-12);
    EXPECT_TRUE(m_state.AboveMax);

    // Below the rim by less than one sub-step of make-up (0.01 kg/s x 5 s)
    // the tank counts as full.
    Level(0.0, 0.03);
    EXPECT_TRUE(m_state.AboveMax);
    Level(0.0, 0.1);
    EXPECT_FALSE(m_state.AboveMax);
}

TEST_F(SimulationTank, TheLayerCountIsLimitedAndKept)
{
    Layer* first = L(1);
    Node()->SetLayerCount(5);
    EXPECT_EQ(L(1), first);
    Node()->SetLayerCount(30);
    EXPECT_EQ(Node()->GetLayerCount(), 20);
    EXPECT_EQ(L(20)->GetNextEqu(), nullptr);
    EXPECT_EQ(L(1)->GetPreEqu(), nullptr);
    EXPECT_EQ(L(7)->GetPreEqu(), L(6));
    EXPECT_EQ(L(7)->GetIndex(), 7);
    EXPECT_EQ(L(7)->GetFatherTank(), Node());
    EXPECT_EQ(Node()->GetEquation(21), nullptr);
    EXPECT_EQ(m_tank.GetSimulateLayerCount(), 20);
    EXPECT_NE(m_tank.GetSimulateResult(20), nullptr);
    Node()->SetLayerCount(5);
}

TEST_F(SimulationTank, ADoubleTankSystemLosesEightyPercent)
{
    const double single = Node()->GetTankParm()->GetTankLossRate();
    CSolarSystemControl::SystemParam* param =
        GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl.GetParam();
    ASSERT_NE(param, nullptr);
    param->strName = u"双水箱+温差循环"_s;
    Node()->Initialize();
    EXPECT_DOUBLE_EQ(Node()->GetTankParm()->GetTankLossRate(), single * 0.8);
}

} // namespace

// The loss a layer books is the heat its temperature step takes away, for a
// single tank and for the tank of a double-tank system alike.
TEST_F(SimulationTank, TheBookedLossIsTheHeatTheLayerLoses)
{
    const QString names[] = {u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s, u"双水箱+温差循环"_s};
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl.GetParam()->strName = name;
        Node()->Initialize();
        Start(0.1, 0.6, 1.5); // layers 4 and 5 full
        Layer* layer = L(5);
        layer->SetStartTemp(60.0);
        layer->UpdatePreTemperature();
        layer->RunSimulateStep();
        const double lost = layer->GetWeight() * 4187.0 * (layer->GetTpre() - layer->GetTcurrent()); // J
        ASSERT_GT(lost, 0.0);
        EXPECT_NEAR(layer->GetLossHeat(), lost, 1e-9 * lost);
    }
}

// Insulation data that give no positive wall resistance leave a bare wall;
// the loss coefficient is never negative.
TEST_F(SimulationTank, WallLossCoefficientOfInsulationData)
{
    struct Case
    {
        const char* name;
        double thickness;  // mm
        double insulation; // W/(m K)
        double expected;   // W/(m2 K)
    };
    const Case cases[] = {
        {"catalogue default", 40.0, 0.032, 1.0 / (1.0 / 40.0 + 0.04 / 0.032)},
        {"no insulation", 0.0, 0.032, 40.0},
        {"negative thickness", -40.0, 0.032, 40.0},
        {"negative conductivity", 40.0, -0.032, 40.0},
        {"no conduction", 40.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_type.Thickness = c.thickness;
        m_type.HeatConductingFactor = c.insulation;
        Node()->Initialize();
        EXPECT_NEAR(Node()->GetTankParm()->GetTankLossU(), c.expected, 1e-12);
        EXPECT_GE(Node()->GetTankParm()->GetTankLossRate(), 0.0);
    }
}
