#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class T>
std::unique_ptr<T> Named(const QString& name)
{
    auto c = std::make_unique<T>();
    c->SetContructName(name);
    return c;
}

} // namespace

// Label and tooltip texts, exactly as the diagram shows them.
TEST(SolarConstructText, LabelsAndTooltips)
{
    ConstructTypeWaterTank tankType;
    ConstructTypeWaterPipe pipeType;
    ConstructTypeWaterPump pumpType;

    struct Case
    {
        const char* what;
        std::function<QString()> text;
        QString expected;
    };
    auto collector = Named<CSolarConstructCollect>(u"A"_s);
    auto tank = Named<CSolarConstructWaterTank>(u"T"_s);
    auto bareTank = Named<CSolarConstructWaterTank>(u"T"_s);
    auto pipe = Named<CSolarConstructWaterPipe>(u"P"_s);
    auto bare = Named<CSolarConstructWaterPipe>(u"P"_s);
    auto pump = Named<CSolarConstructWaterPump>(u"泵"_s);
    auto barePump = Named<CSolarConstructWaterPump>(u"泵"_s);
    auto heater = Named<CSolarConstructAssistHeat>(u"H"_s);
    auto plate = Named<CSolarConstructPlateHeatExchanger>(u"E"_s);
    tank->SetContructType(&tankType);
    pipe->SetContructType(&pipeType);
    pump->SetContructType(&pumpType);
    plate->SetDialogText(u"换热"_s);

    const Case cases[] = {
        {"collector tooltip", [&] { return collector->GetTooltip(); },
         u"自定义\n面积：15.00㎡\n方位角：0.00\n倾角：23.00\n类型：平板式\nμ0：0.83\na1：2.31\na2：0.02"_s},
        {"collector label", [&] { return collector->GetWrittingText(); },
         u"A\n面积:15.00 ㎡\n倾角:23.00°\n方位角:0.00°"_s},
        {"tank label", [&] { return tank->GetWrittingText(); }, u"非承压 T\n容积:4500 L\n高度:1.0 m"_s},
        {"tank tooltip", [&] { return tank->GetTooltip(); },
         u"容量：4500.00L\n材料：超级金属\n保温材料导热系数：0.03W/(m*℃)\n造价：3100.00元/个"_s},
        {"pressure tank label", [&] { tank->SetWaterTankIsBeing(true); return tank->GetWrittingText(); },
         u"承压 T\n容积:4500 L\n高度:1.0 m"_s},
        {"tank without type", [&] { return bareTank->GetWrittingText(); }, u"非承压 T"_s},
        {"tank tooltip without type", [&] { return bareTank->GetTooltip(); }, QString()},
        {"pipe label", [&] { return pipe->GetWrittingText(); }, u"P(5.0 m)"_s},
        {"pipe tooltip", [&] { return pipe->GetTooltip(); },
         u"型号：自定义-DN250\n材料：钢塑复合管\n保温材料导热系数：0.02W/(m*℃)\n造价：5.00元/m\n长度：5.00m"_s},
        {"pipe tooltip without type", [&] { return bare->GetTooltip(); }, QString()},
        {"pump label", [&] { return pump->GetWrittingText(); }, u"泵\n功率:200.00 W"_s},
        {"pump tooltip", [&] { return pump->GetTooltip(); }, u"型号：300W集热循环泵\n压力降：20.00\n造价：3000.00元/个"_s},
        {"pump without type", [&] { return barePump->GetWrittingText(); }, u"泵"_s},
        {"heater label", [&] { return heater->GetWrittingText(); }, u"H\n功率:8.00 KW"_s},
        {"heater tooltip", [&] { return heater->GetTooltip(); }, u"功率：8.00 KW"_s},
        {"plate tooltip", [&] { return plate->GetTooltip(); }, u"板式换热器浮上去显示文字！"_s},
        {"plate label", [&] { return plate->GetWrittingText(); }, u"换热"_s},
        {"collector not user-defined", [&] { collector->SetIsParamUserDefined(false); return collector->GetTooltip(); },
         QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.what;
}

TEST(SolarConstruct, DefaultsAndKinds)
{
    CSolarConstructCollect collector;
    EXPECT_EQ(collector.GetKind(), ContructKindCollect);
    EXPECT_DOUBLE_EQ(collector.GetParam_CollectNum(), 7.5);
    EXPECT_EQ(collector.GetParam_CollectorArray(), u"2 * 4"_s);
    EXPECT_EQ(collector.GetEquParm()->GetTempOverHeatProtectStop(), 110.0);
    EXPECT_EQ(collector.GetEquParm()->GetTempOverHeatProtectOpen(), 100.0);
    EXPECT_EQ(collector.GetContructGraph(), collector.GetContructGraph());
    EXPECT_NE(collector.GetEquation(), nullptr);
    EXPECT_EQ(CSolarConstructAssistHeat().GetContructName(), u"辅助加热"_s);
    EXPECT_EQ(CSolarConstructAssistHeat().GetEquation(), nullptr);
    EXPECT_EQ(CSolarConstructPenstock().GetKind(), ContructKindPenstock);
    EXPECT_EQ(CSolarConstructUsrDemand().GetKind(), ContructKindUsrDemand);
    EXPECT_EQ(CSolarConstructWaterPipe().GetContructPipeUse(), CircleUseJiRe);
    EXPECT_EQ(CSolarConstructWaterPipe().GetPipeLength(), 5000.0);
}

TEST(SolarConstruct, PipePreConnectIgnoresNull)
{
    CSolarConstructWaterPipe pipe;
    CSolarConstructCollect collector;
    pipe.SetPreConnect(&collector, ContructKindCollect, 1);
    pipe.SetPreConnect(nullptr, ContructKindWaterTank, 2);
    EXPECT_EQ(pipe.GetPreConnect(), &collector);
}

TEST(SolarConstruct, TankTypeReferenceCounts)
{
    ConstructTypeWaterTank a;
    ConstructTypeWaterTank b;
    const int a0 = a.RefCount;
    const int b0 = b.RefCount;
    {
        CSolarConstructWaterTank tank;
        tank.SetContructType(&a);
        tank.SetContructType(&a);
        EXPECT_EQ(a.RefCount, a0 + 1); // two AddRef, one DelRef
        tank.SetContructType(&b);
        EXPECT_EQ(a.RefCount, a0);
        EXPECT_EQ(b.RefCount, b0 + 1);
    }
}

TEST(SolarConstruct, EntitiesPointBackToTheirComponent)
{
    CSolarConstructCollect collector;
    CSolarEntityCollector entity;
    collector.AddEntity(&entity);
    ASSERT_EQ(collector.GetEntities().size(), 1u);
    EXPECT_EQ(entity.GetConstruct(), &collector);
}

TEST(SolarSystem, FindByKindKeepsListOrder)
{
    CSolarSystem system;
    EXPECT_TRUE(system.FindContructCollect().empty());
    auto* c1 = new CSolarConstructCollect;
    auto* pipe = new CSolarConstructWaterPipe;
    auto* c2 = new CSolarConstructCollect;
    system.AddContruct(c1);
    system.AddContruct(pipe);
    system.AddContruct(c2);
    system.AddContruct(nullptr);
    system.AddContruct(c1); // already owned: must not be deleted twice
    EXPECT_EQ(system.GetContructList()->size(), 3u);
    EXPECT_EQ(system.FindContructCollect(), (std::list<CSolarConstructCollect*>{c1, c2}));
    EXPECT_EQ(system.FindContructWaterPipe(), (std::list<CSolarConstructWaterPipe*>{pipe}));
    EXPECT_TRUE(system.FindContructPlateHeatE().empty());
    EXPECT_EQ(c1->GetSystem(), &system);

    // A kind set by hand that does not match the class is not handed out
    // as the wrong class.
    pipe->SetContructKind(ContructKindWaterTank);
    EXPECT_TRUE(system.FindContructWaterTank().empty());
}

TEST(SolarSystem, TypeIdsAndClearAll)
{
    CSolarSystem system;
    EXPECT_EQ(system.NextTypeId(), 1);
    EXPECT_EQ(system.NextTypeId(), 2);
    ConstructTypeCollect* entered = FindOrAddCollectType(*system.GetCollectTypes(), ConstructTypeCollect());
    EXPECT_EQ(entered->ID, 3);
    // Ids are shared by all five kinds.
    EXPECT_EQ(FindOrAddWaterTankType(*system.GetWaterTankTypes(), ConstructTypeWaterTank())->ID, 4);
    system.AddContruct(new CSolarConstructWaterTank);
    system.ClearAll();
    EXPECT_TRUE(system.GetContructList()->empty());
    EXPECT_TRUE(system.GetCollectTypes()->empty());
    EXPECT_EQ(FindOrAddCollectType(*system.GetCollectTypes(), ConstructTypeCollect())->ID, 1);
    EXPECT_EQ(system.GetCollectTypes()->GetSystem(), &system);
}

// The design building's collectors and arrays point into the collector
// table: emptying the tables must not leave them pointing at freed entries
// (their destruction would then give the count back to freed memory).
TEST(SolarSystem, ClearAllTakesItsEntriesFromTheModelsCollectors)
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    CSolarBuilding* building = app->GetModel()->GetDesignBuild();
    building->Clear();
    building->m_CollectArrays.clear();

    ConstructTypeCollect* entry = FindOrAddCollectType(*system->GetCollectTypes(), ConstructTypeCollect());
    ConstructTypeCollect own; // held from outside the tables
    own.Type = u"own"_s;
    CSolarEntityCollector* held = building->AddCollector(CSolarEntityCollector());
    held->SetType(entry);
    CSolarEntityCollector* other = building->AddCollector(CSolarEntityCollector());
    other->SetType(&own);
    CSolarBuilding::CSolarBuildCollectArrayInfo& array = building->m_CollectArrays.emplace_back();
    array.CollectType = entry;
    array.Collectors.push_back(held);

    system->ClearAll();
    EXPECT_TRUE(system->GetCollectTypes()->empty());
    EXPECT_EQ(held->GetConstructType(), nullptr);
    EXPECT_EQ(building->m_CollectArrays.front().CollectType, nullptr);
    EXPECT_EQ(building->m_CollectArrays.front().Collectors.front(), held);
    EXPECT_EQ(other->GetConstructType(), &own);
    EXPECT_EQ(own.RefCount, 1);

    building->Clear();
    building->m_CollectArrays.clear();
    EXPECT_EQ(own.RefCount, 0);
}

// Emptying the component list must not leave the design building's
// collectors pointing at the deleted components.
TEST(SolarSystem, ClearAllConstructUnlinksTheModelsCollectors)
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    CSolarBuilding* building = app->GetModel()->GetDesignBuild();
    building->Clear();
    system->ClearAllConstruct();

    auto* component = new CSolarConstructCollect;
    system->AddContruct(component);
    CSolarConstructCollect elsewhere; // not a component of the system
    CSolarEntityCollector* linked = building->AddCollector(CSolarEntityCollector());
    linked->SetContruct(component);
    CSolarEntityCollector* other = building->AddCollector(CSolarEntityCollector());
    other->SetContruct(&elsewhere);

    system->ClearAllConstruct();
    EXPECT_TRUE(system->GetContructList()->empty());
    EXPECT_EQ(linked->GetConstruct(), nullptr);
    EXPECT_EQ(other->GetConstruct(), &elsewhere);
    building->Clear();
}
