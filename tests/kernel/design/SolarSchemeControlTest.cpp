#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationCal.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

// Records the order in which listeners are told.
struct Calls
{
    std::vector<int> order;
};

class UsingWaterProbe : public ListenerUsingWater
{
public:
    UsingWaterProbe(Calls* calls, int tag) : m_calls(calls), m_tag(tag) {}
    void OnUsingWaterChanged() override { m_calls->order.push_back(m_tag); }

private:
    Calls* m_calls;
    int m_tag;
};

class CollectProbe : public ListernerCollect
{
public:
    CollectProbe(Calls* calls, int tag) : m_calls(calls), m_tag(tag) {}
    void OnCollectChanged() override { m_calls->order.push_back(m_tag); }

private:
    Calls* m_calls;
    int m_tag;
};

TEST(SchemeControl, StartsWithTheWizardDefaults)
{
    CSolarSchemeControl control;
    for (int flag : control.HourFlags)
        EXPECT_EQ(flag, 1);
    double law[24] = {};
    GetWaterLaw(u"日平均"_s, law);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(control.HourPercent[h], law[h]) << h;
    const CSolarCollectAreaRecommendInfo& months = control.GetCollectAreaRecommendInfo();
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(months.MonthSelected[m], m == 3 || m == 9) << m;
    EXPECT_EQ(control.GetRatioValue(), 40.0);
    EXPECT_EQ(control.GetSolarFractionDesign(), 0.5);
    EXPECT_EQ(control.GetLossFractionDesign(), 0.3);
    EXPECT_EQ(control.GetRoofInfo().RoofArea, 700.0);
    EXPECT_EQ(control.GetCollectorUseInfo().CollectGap, 0.51);
    EXPECT_FALSE(control.IsUpdateEveryStep());
    EXPECT_EQ(control.GetUsingWaterTemperature(), 50.0);
    EXPECT_EQ(control.GetSchemeContext()->SystemXMLFile, CSolarSchemeContext().SystemXMLFile);
}

TEST(SchemeControl, SettersTellTheirListenersInOrderOnlyWhenUpdatingEveryStep)
{
    struct Case
    {
        const char* name;
        std::function<void(CSolarSchemeControl&)> set;
        bool collect; // which list hears it
    };
    const std::list<CSolarUsingWaterEquitmentInfo> groups(2);
    const Case cases[] = {
        {"SetCollectAreaRecommend", [](CSolarSchemeControl& c) { c.SetCollectAreaRecommend(12.5); }, true},
        {"SetCollectorArray", [](CSolarSchemeControl& c) { c.SetCollectorArray({2, 4}); }, true},
        {"SetUsingWaterEquitmentInfos", [&](CSolarSchemeControl& c) { c.SetUsingWaterEquitmentInfos(groups); },
         false},
    };
    for (const Case& c : cases) {
        Calls calls;
        UsingWaterProbe water1(&calls, 1), water2(&calls, 2);
        CollectProbe collect1(&calls, 11), collect2(&calls, 12);
        CSolarSchemeControl control;
        control.AddUsingWaterListenner(&water1);
        control.AddUsingWaterListenner(&water2);
        control.AddCollectListenner(&collect1);
        control.AddCollectListenner(&collect2);

        c.set(control);
        EXPECT_TRUE(calls.order.empty()) << c.name;

        control.SetUpdateEveryStepValue(true);
        c.set(control);
        EXPECT_EQ(calls.order, c.collect ? std::vector<int>({11, 12}) : std::vector<int>({1, 2})) << c.name;
    }
}

TEST(SchemeControl, StoresWhatTheNotifyingSettersAreGiven)
{
    CSolarSchemeControl control;
    control.SetCollectAreaRecommend(12.5);
    EXPECT_EQ(control.GetCollectAreaRecommend(), 12.5);
    std::list<CSolarUsingWaterEquitmentInfo> groups(2);
    groups.front().TempUse = 55.0;
    control.SetUsingWaterEquitmentInfos(groups);
    control.SetUsingWaterEquitmentInfos(control.GetUsingWaterEquitmentInfos());
    EXPECT_EQ(control.GetUsingWaterEquitmentInfos().size(), 2u);
    EXPECT_EQ(control.GetUsingWaterTemperature(), 55.0);
    // Clearing is asked for but keeps the groups.
    control.ClearUsingWaterEquitmentInfos();
    EXPECT_EQ(control.GetUsingWaterEquitmentInfos().size(), 2u);
}

TEST(SchemeControl, RemovingAListenerTakesOnlyItsFirstEntry)
{
    Calls calls;
    UsingWaterProbe twice(&calls, 1), other(&calls, 2);
    CSolarSchemeControl control;
    control.SetUpdateEveryStepValue(true);
    control.AddUsingWaterListenner(&twice);
    control.AddUsingWaterListenner(&other);
    control.AddUsingWaterListenner(&twice);
    control.DelUsingWaterListenner(&twice);
    control.SetUsingWaterEquitmentInfos({});
    EXPECT_EQ(calls.order, (std::vector<int>{2, 1}));

    // A copy keeps the same listeners without owning them.
    calls.order.clear();
    CSolarSchemeControl copy = control;
    copy.SetUsingWaterEquitmentInfos({});
    EXPECT_EQ(calls.order, (std::vector<int>{2, 1}));
}

TEST(SchemeControl, RemovingACollectListenerTakesOnlyItsFirstEntry)
{
    Calls calls;
    CollectProbe twice(&calls, 1), other(&calls, 2);
    CSolarSchemeControl control;
    control.SetUpdateEveryStepValue(true);
    control.AddCollectListenner(&twice);
    control.AddCollectListenner(&other);
    control.AddCollectListenner(&twice);
    control.DelCollectListenner(&twice);
    control.SetCollectAreaRecommend(10.0);
    EXPECT_EQ(calls.order, (std::vector<int>{2, 1}));
    // A listener not registered changes nothing.
    CollectProbe stranger(&calls, 3);
    control.DelCollectListenner(&stranger);
    calls.order.clear();
    control.SetCollectorArray({});
    EXPECT_EQ(calls.order, (std::vector<int>{2, 1}));
}

TEST(SchemeControl, ShadingDaysDefaultToTheEquinoxes)
{
    CSolarSchemeControl control;
    const std::list<ShelterConsiderDay> days = control.GetShelterConsiderDays();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days.front().Name, u"春分"_s);
    EXPECT_EQ(days.front().Time, SolarTime(1999, 3, 20, 9));
    EXPECT_EQ(days.back().Name, u"秋分"_s);
    EXPECT_EQ(days.back().Time, SolarTime(1999, 9, 22, 9));

    ShelterConsiderDay summer;
    summer.Name = u"夏至"_s;
    control.SetShelterConsiderDays({summer});
    ASSERT_EQ(control.GetShelterConsiderDays().size(), 1u);
    EXPECT_EQ(control.GetShelterConsiderDays().front().Name, u"夏至"_s);

    control.SetShelterConsiderDays({});
    EXPECT_EQ(control.GetShelterConsiderDays().size(), 2u);
}

TEST(SchemeControl, LoadFromContextTakesTheSchemesDesignValues)
{
    CSolarSchemeContext context;
    context.Name = u"别的方案"_s;
    context.UsingWaterInfo.Name = u"住宅"_s;
    context.UsingWaterFeatures = u"集中"_s;
    context.TypeCollect.Manufacturer = u"M"_s;
    context.CollectArea = 36.0;
    context.CollectNum = 18;
    context.TypeWaterTank.Name = u"水箱A"_s;
    context.WarmTypeWaterTank = {u"岩棉"_s, 0.045};
    context.TankCapacity = 2500.0;
    context.TankHeight = 1.8;
    context.TankWarmThickness = 50.0;
    context.AssistHeatPower = 9.0;
    context.DiameterJiRe.NominalDiameter = u"DN25"_s;
    context.DiameterJiRe.InnerDiameter = 26.0;
    context.WarmTypeJiRe = {u"橡塑"_s, 0.034};
    context.PipeLengthJiRe = 30.0;
    context.DiameterGongRe.NominalDiameter = u"DN32"_s;
    context.DiameterGongRe.InnerDiameter = 33.0;
    context.PipeLengthGongRe = 45.0;
    context.TypeWaterPumpJiRe.ID = 7;
    context.TypeWaterPumpJiRe.RefCount = 3;
    context.TypeWaterPumpGongRe.ModalNum = u"供热泵B"_s;

    CSolarSchemeControl control;
    control.SetUsingWaterEquitmentInfos(std::list<CSolarUsingWaterEquitmentInfo>(3));
    control.LoadFromContext(context);

    ASSERT_EQ(control.GetUsingWaterEquitmentInfos().size(), 1u);
    EXPECT_EQ(control.GetUsingWaterEquitmentInfos().front().Name, u"住宅"_s);
    EXPECT_EQ(control.GetUsingWaterFeatures(), u"集中"_s);
    EXPECT_EQ(control.GetConstructTypeCollect().Manufacturer, u"M"_s);
    EXPECT_EQ(control.GetCollectAreaRecommend(), 36.0);
    EXPECT_EQ(control.GetCollectorUseInfo().CollectNum, 18.0);
    const ConstructTypeWaterTank& tank = control.GetWaterTank();
    EXPECT_EQ(tank.Name, u"水箱A"_s);
    EXPECT_EQ(tank.WarmMaterial, u"岩棉"_s);
    EXPECT_EQ(tank.HeatConductingFactor, 0.045);
    EXPECT_EQ(tank.Capacity, 2500.0);
    EXPECT_EQ(tank.dHeight, 1800.0); // 1.8 m
    EXPECT_EQ(tank.Thickness, 50.0);
    EXPECT_EQ(control.GetAssistHeatPower(), 9.0);
    EXPECT_EQ(control.GetPipeDiameterTableJiRe().NominalDiameter, u"DN25"_s);
    EXPECT_EQ(control.GetPipeDiameterTableJiRe().InnerDiameter, 26.0);
    EXPECT_EQ(control.GetPipeDiameterTableJiRe().PipeLength, 30.0);
    EXPECT_EQ(control.GetConstructTypeWaterPipeJiRe().WarmMaterial, u"橡塑"_s);
    EXPECT_EQ(control.GetConstructTypeWaterPipeJiRe().HeatConductingFactor, 0.034);
    EXPECT_EQ(control.GetPipeDiameterTableGongRe().InnerDiameter, 33.0);
    EXPECT_EQ(control.GetPipeDiameterTableGongRe().PipeLength, 45.0);
    EXPECT_EQ(control.GetTypeWaterPumpJiRe().ID, 7);
    EXPECT_EQ(control.GetTypeWaterPumpJiRe().RefCount, 3);
    EXPECT_EQ(control.GetTypeWaterPumpGongRe().ModalNum, u"供热泵B"_s);
    // The scheme context itself is the caller's to set.
    EXPECT_EQ(control.GetSchemeContext()->Name, CSolarSchemeContext().Name);
}

// ---------------------------------------------------------------------------
// Writing the design into the application's project.

void WriteProgramFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = JoinPath(GetPathProgram(), relative);
    ASSERT_TRUE(EnsureFolderForFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A small system: one collector, a tank, a pipe of each loop, a pump of
// each loop, a heater and a valve.
const QByteArray kTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SolarSystem><Constructs>"
    "<Collect id=\"7\"><Name>集热器</Name><ConstructIDFromPipe>1</ConstructIDFromPipe></Collect>"
    "<WaterTank id=\"8\"><Name>水箱</Name></WaterTank>"
    "<Pipe id=\"1\"><CircleType>JiRe</CircleType><DefaultPercent>0.5</DefaultPercent></Pipe>"
    "<Pipe id=\"5\"><CircleType>GongRe</CircleType><DefaultPercent>0.25</DefaultPercent></Pipe>"
    "<Pump id=\"14\"><CircleType>JiRe</CircleType></Pump>"
    "<Pump id=\"15\"><CircleType>GongRe</CircleType></Pump>"
    "<AuxillaryHearting id=\"9\"/><Penstock id=\"11\"/>"
    "</Constructs></SolarSystem>";

// A 10 m x 8 m box whose flat roof can take collectors.
const QByteArray kBuilding =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Model><Walls>"
    "<Wall><Normal><x>0</x><y>-1</y></Normal><Height>3000</Height>"
    "<StartPoint><x>0</x><y>0</y><z>0</z></StartPoint><EndPoint><x>10000</x><y>0</y><z>0</z></EndPoint></Wall>"
    "<Wall><Normal><x>1</x><y>0</y></Normal><Height>3000</Height>"
    "<StartPoint><x>10000</x><y>0</y><z>0</z></StartPoint><EndPoint><x>10000</x><y>8000</y><z>0</z></EndPoint></Wall>"
    "</Walls><Roofs><Roof><Points>"
    "<Point><x>0</x><y>0</y><z>3000</z></Point><Point><x>10000</x><y>0</y><z>3000</z></Point>"
    "<Point><x>10000</x><y>8000</y><z>3000</z></Point><Point><x>0</x><y>8000</y><z>3000</z></Point>"
    "</Points></Roof></Roofs><RoofHostInfos><RoofHostInfo>"
    "<StartPoint><x>0</x><y>0</y><z>3000</z></StartPoint><EndPoint><x>10000</x><y>8000</y><z>3000</z></EndPoint>"
    "</RoofHostInfo></RoofHostInfos></Model>";

class SchemeToProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
        WriteProgramFile(u"System/控制测试系统.xml"_s, kTemplate);
        WriteProgramFile(u"BuildModel/控制测试建筑.xml"_s, kBuilding);
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        CSolarApplication* app = GetSolarApplication();
        *app->GetSchemeControl() = CSolarSchemeControl();
        app->GetSolarSystem()->ClearAll();
        app->GetSolarSystem()->SetSchemeContext(CSolarSchemeContext());
        app->GetParam()->UsingWater = CSolarParamUsingWater();
        app->GetModel()->GetDesignBuild()->Clear();
        app->GetModel()->GetDesignBuild()->m_CollectArrays.clear();
    }

    static CSolarSchemeControl* Control() { return GetSolarApplication()->GetSchemeControl(); }
    static CSolarSystem* System() { return GetSolarApplication()->GetSolarSystem(); }
    static CSolarBuilding* Building() { return GetSolarApplication()->GetModel()->GetDesignBuild(); }

    // The design that the tests push.
    static void Design()
    {
        CSolarSchemeContext context;
        context.Name = u"控制测试方案"_s;
        context.SystemXMLFile = u"\\System\\控制测试系统.xml"_s;
        context.FileNameBuildModel = u"控制测试建筑.xml"_s;
        Control()->SetSchemeContext(context);

        std::list<CSolarUsingWaterEquitmentInfo> groups(2);
        groups.front().DoorCount = 20;
        groups.front().PeoplePerDoor = 3;
        groups.front().QuotaLow = 60;
        groups.front().TempUse = 55;
        groups.back().DoorCount = 4;
        Control()->SetUsingWaterEquitmentInfos(groups);
        for (int h = 0; h < 24; ++h)
            Control()->HourPercent[h] = h == 12 ? 100.0 : 0.0;

        PersonDesignPipeDiameter jiRe;
        jiRe.InnerDiameter = 25.0;
        jiRe.PipeLength = 20.0;
        Control()->SetPipeDiameterTableJiRe(jiRe);
        PersonDesignPipeDiameter gongRe;
        gongRe.InnerDiameter = 32.0;
        gongRe.PipeLength = 40.0;
        Control()->SetPipeDiameterTableGongRe(gongRe);

        ConstructTypeWaterPump pumpJiRe;
        pumpJiRe.RatingPower = 120.0;
        Control()->SetTypeWaterPumpJiRe(pumpJiRe);
        ConstructTypeWaterPump pumpGongRe;
        pumpGongRe.RatingPower = 300.0;
        Control()->SetTypeWaterPumpGongRe(pumpGongRe);
        ConstructTypeWaterTank tank;
        tank.Capacity = 2000.0;
        Control()->SetWaterTank(tank);
        Control()->SetAssistHeatPower(6.0);

        StructCollectorUseInfo use;
        use.Manufacturer = u"阳光"_s;
        use.CollectArea = 30.0;
        use.TiltRad = kPi / 6.0;
        use.AzimuthRad = -kPi / 12.0;
        use.CollectNum = 4.0;
        use.CollectorArray = u"2 * 2"_s;
        use.RowSpace = 1.0;
        Control()->SetCollectorUseInfo(use);
    }
};

template <class T>
T* Only(const std::list<T*>& list)
{
    return list.size() == 1 ? list.front() : nullptr;
}

TEST_F(SchemeToProject, WritesSystemUseTypesParametersAndBuilding)
{
    Design();
    MessageRecorder recorder;
    ASSERT_TRUE(Control()->SetToProject());
    EXPECT_TRUE(recorder.messages().empty());

    EXPECT_EQ(System()->GetSchemeContext()->Name, u"控制测试方案"_s);
    ASSERT_EQ(System()->GetContructList()->size(), 8u);

    // Hot-water use: one span of the year, one unit per group.
    const CSolarParamUsingWater& use = GetSolarApplication()->GetParam()->UsingWater;
    ASSERT_EQ(use.Spans.size(), 1u);
    EXPECT_EQ(use.Spans.front().StartDay, 1);
    EXPECT_EQ(use.Spans.front().EndDay, 365);
    const UsingWaterDay& day = use.Spans.front().Value;
    ASSERT_EQ(day.demandUnits.size(), 2u);
    for (const DemandUnit& unit : day.demandUnits)
        EXPECT_EQ(unit.DemandName, u"户型1"_s);
    EXPECT_EQ(day.demandUnits.front().DoorCount, 20.0);
    EXPECT_EQ(day.demandUnits.front().HumanCount, 3.0);
    EXPECT_EQ(day.demandUnits.front().VolWaterPerHumanPerDay, 60.0);
    EXPECT_EQ(day.demandUnits.front().TempUsed, 55.0);
    EXPECT_EQ(day.demandUnits.back().DoorCount, 4.0);
    ASSERT_EQ(day.UseWater.Spans.size(), 1u);
    EXPECT_EQ(day.UseWater.Spans.front().Value[12], 1.0);
    EXPECT_EQ(day.UseWater.Spans.front().Value[11], 0.0);
    ASSERT_EQ(day.AssistHeat.Spans.size(), 1u);
    for (std::size_t h = 0; h < 24; ++h)
        EXPECT_EQ(day.AssistHeat.Spans.front().Value[h], h >= 8 && h <= 17) << h;

    // Collector parameters, angles in degrees.
    CSolarConstructCollect* collect = Only(System()->FindContructCollect());
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->GetParam_Area_UserDefined(), 30.0);
    EXPECT_NEAR(collect->GetParam_aT_UserDefined(), -15.0, 1e-12);
    EXPECT_NEAR(collect->GetParam_S_UserDefined(), 30.0, 1e-12);
    EXPECT_EQ(collect->GetParam_CollectNum(), 4.0);
    EXPECT_EQ(collect->GetParam_CollectorArray(), u"2 * 2"_s);
    EXPECT_EQ(collect->GetParam_Type_UserDefined().Manufacturer, u"阳光"_s);
    EXPECT_FALSE(collect->IsParamUserDefined());

    // The tank moves from the template's default type to the design's.
    CSolarConstructWaterTank* tank = Only(System()->FindContructWaterTank());
    ASSERT_TRUE(tank && tank->GetContructType());
    EXPECT_EQ(tank->GetContructType()->Capacity, 2000.0);
    EXPECT_EQ(tank->GetContructType()->RefCount, 1);
    EXPECT_EQ(System()->GetWaterTankTypes()->front().RefCount, 0);

    CSolarConstructAssistHeat* heat = Only(System()->FindContructAssistHeat());
    ASSERT_TRUE(heat);
    EXPECT_EQ(heat->GetPower(), 6000.0); // 6 kW

    // Pipes: each loop's diameter and its share of the loop's length.
    for (CSolarConstructWaterPipe* pipe : System()->FindContructWaterPipe()) {
        ASSERT_TRUE(pipe->GetContructType());
        if (pipe->GetContructPipeUse() == CircleUseJiRe) {
            EXPECT_EQ(pipe->GetPipeLength(), 10000.0); // 0.5 of 20 m
            EXPECT_EQ(pipe->GetContructType()->PipeInsideDiameter, 25.0);
            EXPECT_EQ(pipe->GetContructType()->PipeOutsideDiameter, 35.0);
        } else {
            EXPECT_EQ(pipe->GetPipeLength(), 10000.0); // 0.25 of 40 m
            EXPECT_EQ(pipe->GetContructType()->PipeInsideDiameter, 32.0);
            EXPECT_EQ(pipe->GetContructType()->PipeOutsideDiameter, 42.0);
        }
    }
    for (CSolarConstructWaterPump* pump : System()->FindContructWaterPump()) {
        ASSERT_TRUE(pump->GetContructType());
        EXPECT_EQ(pump->GetContructType()->RatingPower, pump->GetContructPumpUse() == CircleUseJiRe ? 120.0 : 300.0);
    }

    // The building of the scheme, with the collectors laid out on its roof.
    EXPECT_EQ(Building()->m_Walls.size(), 2u);
    EXPECT_EQ(Building()->GetCollectors().size(), 4u);
    ASSERT_EQ(Building()->GetCollectArrayInfos().size(), 1u);
    EXPECT_EQ(Building()->GetCollectArrayInfos().front().Collectors.size(), 4u);

    // The wizard's own state is what it was.
    EXPECT_EQ(Control()->GetSchemeContext()->Name, u"控制测试方案"_s);
    EXPECT_EQ(Control()->GetUsingWaterEquitmentInfos().size(), 2u);
    EXPECT_FALSE(GetSolarApplication()->GetSimulationCal()->IsResultValid());
}

TEST_F(SchemeToProject, WithoutUserGroupsTheUseHasNoDemandUnit)
{
    Control()->SetUserDemand();
    const CSolarParamUsingWater& use = GetSolarApplication()->GetParam()->UsingWater;
    ASSERT_EQ(use.Spans.size(), 1u);
    EXPECT_TRUE(use.Spans.front().Value.demandUnits.empty());
}

TEST_F(SchemeToProject, PushingTwiceKeepsOneDesignType)
{
    Design();
    ASSERT_TRUE(Control()->SetToProject());
    const std::size_t tanks = System()->GetWaterTankTypes()->size();
    const std::size_t pipes = System()->GetWaterPipeTypes()->size();
    ASSERT_TRUE(Control()->SetToProject());
    EXPECT_EQ(System()->GetWaterTankTypes()->size(), tanks);
    EXPECT_EQ(System()->GetWaterPipeTypes()->size(), pipes);
    EXPECT_EQ(Building()->GetCollectors().size(), 4u);
}

// A project that a failed push must leave alone.
struct ProjectBefore
{
    ProjectBefore()
    {
        auto* valve = new CSolarConstructPenstock;
        valve->SetConstructId(99);
        GetSolarApplication()->GetSolarSystem()->AddContruct(valve);
        CSolarSchemeContext context;
        context.Name = u"原方案"_s;
        GetSolarApplication()->GetSolarSystem()->SetSchemeContext(context);
        use = GetSolarApplication()->GetParam()->UsingWater;
    }

    void ExpectUnchanged() const
    {
        CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
        ASSERT_EQ(system->GetContructList()->size(), 1u);
        EXPECT_EQ(system->GetContructList()->front()->GetConstructId(), 99);
        EXPECT_EQ(system->GetSchemeContext()->Name, u"原方案"_s);
        EXPECT_TRUE(GetSolarApplication()->GetParam()->UsingWater == use);
        EXPECT_TRUE(GetSolarApplication()->GetModel()->GetDesignBuild()->m_Walls.empty());
    }

    CSolarParamUsingWater use;
};

TEST_F(SchemeToProject, StopsBeforeChangingAnythingWhenTheTemplateCannotBeRead)
{
    WriteProgramFile(u"System/控制测试坏模板.xml"_s, "<SolarSystem><Constructs>");
    struct Case
    {
        QString file;
        std::size_t messages; // the parser's and ours
    };
    const Case cases[] = {{u"\\System\\控制测试缺失.xml"_s, 1}, {u"\\System\\控制测试坏模板.xml"_s, 2}};
    for (const Case& c : cases) {
        Reset();
        Design();
        CSolarSchemeContext context = *Control()->GetSchemeContext();
        context.SystemXMLFile = c.file;
        Control()->SetSchemeContext(context);
        ProjectBefore before;

        MessageRecorder recorder;
        EXPECT_FALSE(Control()->SetToProject());
        ASSERT_EQ(recorder.messages().size(), c.messages);
        EXPECT_EQ(recorder.messages().back().text, u"读取系统模板失败: "_s + JoinPath(GetPathProgram(), c.file));
        before.ExpectUnchanged();
    }
}

TEST_F(SchemeToProject, StopsBeforeChangingAnythingWhenTheBuildingCannotBeRead)
{
    WriteProgramFile(u"BuildModel/控制测试坏建筑.xml"_s, "<Model><Wall>");
    struct Case
    {
        QString file;
        std::size_t messages; // the parser's and ours
    };
    const Case cases[] = {{u"控制测试无此建筑.xml"_s, 1}, {u"控制测试坏建筑.xml"_s, 2}};
    for (const Case& c : cases) {
        Reset();
        Design();
        CSolarSchemeContext context = *Control()->GetSchemeContext();
        context.FileNameBuildModel = c.file;
        Control()->SetSchemeContext(context);
        ProjectBefore before;

        MessageRecorder recorder;
        EXPECT_FALSE(Control()->SetToProject());
        ASSERT_EQ(recorder.messages().size(), c.messages);
        EXPECT_EQ(recorder.messages().back().text,
                  u"读取建筑模型失败: "_s + JoinPath(GetPathProgram(), u"BuildModel/"_s + c.file));
        before.ExpectUnchanged();
    }
}

// ---------------------------------------------------------------------------
// Collector layout on the design building.

CRoofHostInfo Host(double x, double width, double depth, double z)
{
    CRoofHostInfo host;
    host.MinPoint = SPoint(x, 0.0, z);
    host.MaxPoint = SPoint(x + width, depth, z);
    return host;
}

TEST_F(SchemeToProject, FillsHigherRoofsFirstAndLargerAmongAboutEqualHeights)
{
    // 10, 20 and 50 m2 at 12800, 12805 and 9000 mm.
    Building()->AddRoofHostInfo(Host(0.0, 5000.0, 2000.0, 12800.0));
    Building()->AddRoofHostInfo(Host(10000.0, 5000.0, 4000.0, 12805.0));
    Building()->AddRoofHostInfo(Host(20000.0, 10000.0, 5000.0, 9000.0));
    auto* collect = new CSolarConstructCollect;
    System()->AddContruct(collect);

    StructCollectorUseInfo use;
    use.CollectNum = 1000.0; // more than fit
    use.CollectGap = 0.1;
    use.RowSpace = 0.2;
    use.TiltRad = kPi / 4.0;
    Control()->SetCollectorUseInfo(use);
    Control()->LoadSolarCollectorModel(QString());

    const auto& arrays = Building()->GetCollectArrayInfos();
    ASSERT_EQ(arrays.size(), 3u);
    std::vector<double> centres;
    std::size_t collectors = 0;
    for (const auto& array : arrays) {
        centres.push_back(array.ArrayCenter.x);
        EXPECT_EQ(array.Collectors.size(), array.CollectSPoints.size());
        EXPECT_EQ(static_cast<std::size_t>(array.ArrayRow * array.ArrayColumn + array.ArrayLeft),
                  array.Collectors.size());
        EXPECT_EQ(array.ArrayFrontBack, 200.0);
        EXPECT_EQ(array.ArrayLeftRight, 100.0);
        EXPECT_EQ(array.Inclination, kPi / 4.0);
        ASSERT_TRUE(array.CollectType);
        collectors += array.Collectors.size();
    }
    EXPECT_EQ(centres, (std::vector<double>{12500.0, 2500.0, 25000.0}));
    EXPECT_EQ(Building()->GetCollectors().size(), collectors);
    // Every placed collector holds the array's catalogue entry.
    EXPECT_EQ(arrays.front().CollectType->RefCount, static_cast<int>(collectors));
    EXPECT_FALSE(collect->IsParamUserDefined());
}

TEST_F(SchemeToProject, NoCollectorsNoArrays)
{
    Building()->AddRoofHostInfo(Host(0.0, 5000.0, 4000.0, 3000.0));
    Building()->AddRoofHostInfo(Host(0.0, 100.0, 100.0, 6000.0)); // takes none
    StructCollectorUseInfo use;
    use.CollectNum = 0.0;
    Control()->SetCollectorUseInfo(use);
    Control()->LoadSolarCollectorModel(QString());
    EXPECT_TRUE(Building()->GetCollectArrayInfos().empty());

    // A roof too small for one collector gets no empty array.
    use.CollectNum = 2.0;
    Control()->SetCollectorUseInfo(use);
    Control()->LoadSolarCollectorModel(QString());
    ASSERT_EQ(Building()->GetCollectArrayInfos().size(), 1u);
    EXPECT_EQ(Building()->GetCollectArrayInfos().front().Collectors.size(), 2u);
}

TEST_F(SchemeToProject, PointLayoutPutsRowsBehindEachOther)
{
    auto* collect = new CSolarConstructCollect;
    System()->AddContruct(collect);
    RoofInfo roof;
    roof.Length = 20.0;
    roof.Width = 10.0;
    roof.Height = 6.0;
    Control()->SetRoofInfo(roof);
    Control()->SetCollectorArray({1, 2, 3}); // one row of 2, then an unpaired row of 3
    StructCollectorUseInfo use;
    use.TiltRad = kPi / 3.0; // cos 0.5
    use.RowSpace = 1.0;
    use.CollectGap2 = 0.5;
    Control()->SetCollectorUseInfo(use);
    Control()->LoadSolarCollectorModel(SPoint(100.0, 200.0, 6000.0));

    EXPECT_EQ(Building()->m_CuboidLength, 20000.0);
    const std::list<CSolarEntityCollector>& placed = Building()->GetCollectors();
    ASSERT_EQ(placed.size(), 5u);
    // Default collector 2000 x 1000 mm: step along the row 2000 + 500, row
    // depth 1000 cos 60 + 1000 = 1500.
    const std::vector<SPoint> expected = {
        {1100.0, 1700.0, 6000.0}, {3600.0, 1700.0, 6000.0}, {1100.0, 3200.0, 6000.0},
        {3600.0, 3200.0, 6000.0}, {6100.0, 3200.0, 6000.0},
    };
    std::size_t i = 0;
    for (const CSolarEntityCollector& entity : placed) {
        EXPECT_NEAR(entity.GetPointCenter().x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(entity.GetPointCenter().y, expected[i].y, 1e-9) << i;
        EXPECT_EQ(entity.GetPointCenter().z, 6000.0);
        EXPECT_EQ(entity.GetConstruct(), collect);
        ++i;
    }
    EXPECT_EQ(collect->GetEntities().size(), 5u);
}

} // namespace
