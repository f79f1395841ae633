#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterTank.h"
#include "simulation/SolarSimulationCal.h"
#include "simulation/SolarSimulationSystemControl1.h"
#include "simulation/SolarSimulationSystemControl2.h"
#include "simulation/SolarSimulationUtil.h"
#include "support/DefaultProject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

int g_days = 0;
void CountDay()
{
    ++g_days;
}

CSolarSystem* System()
{
    return GetSolarApplication()->GetSolarSystem();
}

CSolarConstructWaterPipe* PipeWithId(int id)
{
    for (CSolarConstructWaterPipe* pipe : System()->FindContructWaterPipe()) {
        if (pipe->GetConstructId() == id)
            return pipe;
    }
    return nullptr;
}

class SimulationRun : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadDefaultProject();
        g_days = 0;
        Cal()->SetHandle(&CountDay);
    }
    void TearDown() override
    {
        Cal()->SetHandle(nullptr);
        LoadDefaultProject();
    }
    static SolarSimulationCal* Cal() { return GetSolarApplication()->GetSimulationCal(); }
};

// Projects that cannot be simulated: each run shows its message, runs no
// day and leaves the results not current and the total table untouched.
struct RefusedCase
{
    const char* name;
    std::function<void()> spoil;
    QString message;
};

TEST_F(SimulationRun, ProjectsThatCannotBeSimulatedAreRefusedOnEveryRun)
{
    const QString unsupported = u"系统不支持!"_s;
    const RefusedCase cases[] = {
        {"no control for the scheme",
         [] { System()->GetSchemeContext()->SystemControl.SetSystem(u"太阳能热水系统"_s); }, unsupported},
        {"supply pipe 6 missing", [] { PipeWithId(6)->SetConstructId(16); }, unsupported},
        {"collector-loop pipe 1 missing", [] { PipeWithId(1)->SetConstructId(0); }, unsupported},
        {"pipe without catalogue type", [] { PipeWithId(3)->SetContructType(nullptr); }, unsupported},
        {"tank without catalogue type",
         [] { System()->FindContructWaterTank().front()->SetContructType(nullptr); }, unsupported},
        {"no auxiliary heater",
         [] {
             CSolarConstruct* heater = System()->FindContructAssistHeat().front();
             System()->GetContructList()->remove(heater);
             delete heater;
         },
         unsupported},
        {"template of control type 1 under control type 0",
         [] { BuildDrainBySetTemperatureSystem(System()); }, unsupported},
        {"collector area 0",
         [] { System()->FindContructCollect().front()->SetParam_Area_UserDefined(0.0); },
         u"集热器面积为零，无法计算!"_s},
        {"collector holding no water",
         [] {
             CSolarConstructCollect* collector = System()->FindContructCollect().front();
             ConstructTypeCollect type = collector->GetParam_Type_UserDefined();
             type.ColM = 0.0;
             collector->SetParam_Type_UserDefined(type);
         },
         u"集热器单位面积容水量为零，无法计算!"_s},
        {"tank of height 0",
         [] { System()->FindContructWaterTank().front()->GetContructType()->dHeight = 0.0; },
         u"水箱尺寸为零，无法计算!"_s},
        {"tank of diameter 0",
         [] { System()->FindContructWaterTank().front()->GetContructType()->InsideDiameter = 0.0; },
         u"水箱尺寸为零，无法计算!"_s},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDefaultProject();
        c.spoil();
        SolarSimulationResultTotal* hour100 = Cal()->GetSimulateResultTotal()->GetQualityUnit(100);
        hour100->HeatLoad = 1234.5;
        MessageRecorder recorder;
        Cal()->RunSimulationCalculation();
        Cal()->RunSimulationCalculation();
        ASSERT_EQ(recorder.texts().size(), 2u);
        EXPECT_EQ(recorder.texts()[0], c.message);
        EXPECT_EQ(recorder.texts()[1], c.message);
        EXPECT_EQ(g_days, 0);
        EXPECT_FALSE(Cal()->IsResultValid());
        EXPECT_EQ(hour100->HeatLoad, 1234.5);
        hour100->HeatLoad = 0.0;
    }
}

TEST_F(SimulationRun, AnUnsupportedProjectLeavesNoControlFromTheRunBefore)
{
    SolarSimulationSystemControl::LoadFromProject();
    ASSERT_NE(dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr()), nullptr);
    System()->GetSchemeContext()->SystemControl.SetType(CSolarSystemControl::TypeNone);
    SolarSimulationSystemControl::LoadFromProject();
    EXPECT_EQ(SolarSimulationSystemControl::GetSingletonPtr(), nullptr);
}

TEST_F(SimulationRun, ReplacingTheComponentsDropsTheControlThatPointsIntoThem)
{
    SolarSimulationSystemControl::LoadFromProject();
    ASSERT_NE(SolarSimulationSystemControl::GetSingletonPtr(), nullptr);
    // Another system's components are none of the control's business.
    {
        CSolarSystem other;
        BuildDefaultSystem(&other);
        other.ClearAllConstruct();
    }
    ASSERT_NE(SolarSimulationSystemControl::GetSingletonPtr(), nullptr);
    System()->ClearAllConstruct();
    EXPECT_EQ(SolarSimulationSystemControl::GetSingletonPtr(), nullptr);
}

TEST_F(SimulationRun, EachSchemeGetsItsOwnControl)
{
    SolarSimulationSystemControl::LoadFromProject();
    auto* first = SolarSimulationSystemControl::GetSingletonPtr();
    EXPECT_EQ(dynamic_cast<SolarSimulationSystemControl2*>(first), nullptr);
    EXPECT_NE(dynamic_cast<SolarSimulationSystemControl1*>(first), nullptr);

    LoadDrainBySetTemperatureProject();
    SolarSimulationSystemControl::LoadFromProject();
    EXPECT_NE(dynamic_cast<SolarSimulationSystemControl2*>(SolarSimulationSystemControl::GetSingletonPtr()), nullptr);
}

TEST_F(SimulationRun, TheControlClampsACopyOfTheSetPoints)
{
    CSolarSystemControl::SystemParam1* param = System()->GetSchemeContext()->SystemControl.GetParam1();
    ASSERT_NE(param, nullptr);
    param->WaterLevelMax = 0.5;
    param->WaterLevelProtected = 0.1;
    SolarSimulationSystemControl::LoadFromProject();
    auto* control = dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr());
    ASSERT_NE(control, nullptr);
    // Edits after the load do not reach the run.
    param->RangeP1On = 9.0;
    auto table = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultTotal>>();
    control->SetResultTotalPtr(table.get());
    SolarSimulationUtil::GetSingletonPtr()->Initialize();
    control->Initialize();
    // The default tank is 1.0 m high in five layers of 0.2 m.
    EXPECT_DOUBLE_EQ(control->GetParam().WaterLevelMax, 1.0);
    EXPECT_DOUBLE_EQ(control->GetParam().WaterLevelProtected, 0.2);
    EXPECT_DOUBLE_EQ(control->GetParam().RangeP1On, 5.0);
    EXPECT_EQ(param->WaterLevelMax, 0.5);
    EXPECT_EQ(param->WaterLevelProtected, 0.1);
    // The pipe that supplies the users.
    EXPECT_EQ(control->GetPipeConnectToUser(), PipeWithId(6));
}

TEST_F(SimulationRun, ARunSimulatesTheProjectSiteAndTheCollectorPlane)
{
    CSolarApplication* app = GetSolarApplication();
    // The sun dialog aimed the calculator elsewhere.
    app->GetCalcWeather()->SetGeography(100.0, 20.0);
    app->GetCalcWeather()->SetSurfacesInfoDeg(0.0, 0.0);
    CSolarConstructCollect* collector = System()->FindContructCollect().front();
    collector->SetParam_S_UserDefined(40.0);
    collector->SetParam_aT_UserDefined(-15.0);

    SolarSimulationSystemControl::LoadFromProject();
    auto* control = SolarSimulationSystemControl::GetSingletonPtr();
    ASSERT_NE(control, nullptr);
    auto table = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultTotal>>();
    control->SetResultTotalPtr(table.get());
    SolarSimulationUtil::GetSingletonPtr()->Initialize();
    control->Initialize();

    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLongitude(), app->Weather.Longitude);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetLatitude(), app->Weather.Latitude);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetTiltRad(), 40.0 * std::numbers::pi / 180.0);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetAzimuthRad(), -15.0 * std::numbers::pi / 180.0);
}

// The run works each hour's sun out once and keeps it for the hours the
// warm-up and the year both pass; a run after a change of the collector's
// plane takes the sun on the new plane, and a run back on the first plane
// the same as before, bit for bit.
TEST_F(SimulationRun, EachRunTakesTheSunOnItsOwnCollectorPlane)
{
    CSolarConstructCollect* collector = System()->FindContructCollect().front();
    std::vector<std::vector<double>> runs;
    for (double tilt : {20.0, 60.0, 20.0}) {
        collector->SetParam_S_UserDefined(tilt);
        Cal()->Dirty();
        Cal()->RunSimulationCalculation();
        ASSERT_TRUE(Cal()->IsResultValid());
        auto* control = dynamic_cast<SolarSimulationSystemControl1*>(SolarSimulationSystemControl::GetSingletonPtr());
        ASSERT_NE(control, nullptr);
        std::vector<double> sun;
        for (int hour = 1; hour <= 8760; ++hour)
            sun.push_back(control->GetCollector()->GetSimulateResult()->GetQualityUnit(hour)->RadiationSurfaces);
        // Noon of 1 January and of 1 July on this plane, from the sun
        // calculator itself.
        const CSolarCalcWeather* weather = GetSolarApplication()->GetCalcWeather();
        for (int hour : {13, 181 * 24 + 13})
            EXPECT_DOUBLE_EQ(sun[hour - 1], weather->CalTiltedSurfacesRadiationHour(hour) * 1.0e6 / 3600.0)
                << "tilt " << tilt << ", hour " << hour;
        runs.push_back(std::move(sun));
    }
    EXPECT_NE(runs[0], runs[1]);
    EXPECT_EQ(runs[0], runs[2]);
}

TEST_F(SimulationRun, TheSubStepIsTheSmallestBoundWithinOneToFiveSeconds)
{
    struct Case
    {
        const char* name;
        double colM;    // kg/m2
        double colFlow; // kg/(s m2)
        int step;       // s
    };
    // The collector's flow bound is 0.1 ColM / ColFlow s (a fifth of its
    // water mass, ColM A / 2, over the flow ColFlow A); the other bounds
    // of the default system lie above 5 s for these types.
    const Case cases[] = {
        {"default type: the gain bound 5.38 s", 1.5, 0.015, 5},
        {"flow bound 3.3 s", 3.0, 0.09, 3},
        {"flow bound below 1 s", 15.0, 3.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadDefaultProject();
        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        ConstructTypeCollect type = collector->GetParam_Type_UserDefined();
        type.ColM = c.colM;
        type.ColFlow = c.colFlow;
        collector->SetParam_Type_UserDefined(type);
        SolarSimulationSystemControl::LoadFromProject();
        auto* control = SolarSimulationSystemControl::GetSingletonPtr();
        ASSERT_NE(control, nullptr);
        auto table = std::make_unique<SolarSimulationResultTemplate<SolarSimulationResultTotal>>();
        control->SetResultTotalPtr(table.get());
        SolarSimulationUtil::GetSingletonPtr()->Initialize();
        control->Initialize();
        EXPECT_EQ(std::clamp(control->EstimateStepTimeSpan(), 1, 5), c.step);
    }
}

} // namespace
