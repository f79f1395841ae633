#include "DefaultProject.h"

#include "TestSupport.h"
#include "design/SolarSchemeContext.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "platform/PathUtil.h"
#include "simulation/SolarSimulationCal.h"

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One template: ids of its components and how the pipes and pumps connect
// (component id -> id of the component that feeds it).
struct SystemTemplate
{
    int collector;
    int collectorFrom;
    int tank;
    int tankFromCollect;
    int heater;
    int user;
    int userFrom;
    int penstock;
    std::vector<int> collectPipes;
    std::vector<int> loadPipes;
    int pumpCollect;
    int pumpLoad;
    std::map<int, int> feeds;
};

const SystemTemplate& Template0()
{
    static const SystemTemplate t{7, 4, 8, 2, 9, 10, 6, 11, {1, 2, 3, 4}, {5, 6}, 14, 15,
                                  {{1, 7}, {2, 1}, {3, 8}, {4, 14}, {5, 8}, {6, 15}, {14, 3}, {15, 5}}};
    return t;
}

const SystemTemplate& Template1()
{
    static const SystemTemplate t{9, 5, 10, 2, 13, 12, 8, 15, {1, 2, 3, 4, 5}, {7, 8}, 17, 18,
                                  {{1, 9}, {2, 1}, {3, 10}, {4, 17}, {5, 4}, {7, 10}, {8, 18}, {17, 3}, {18, 7}}};
    return t;
}

template <class T>
T* Add(CSolarSystem* system, int id, const QString& name)
{
    auto* construct = new T();
    construct->SetConstructId(id);
    construct->SetContructName(name);
    system->AddContruct(construct);
    return construct;
}

void Build(CSolarSystem* system, const SystemTemplate& t)
{
    system->ClearAllConstruct();
    ConstructTypeCollect* collectType = FindOrAddCollectType(*system->GetCollectTypes(), ConstructTypeCollect());
    ConstructTypeWaterTank* tankType = FindOrAddWaterTankType(*system->GetWaterTankTypes(), ConstructTypeWaterTank());
    ConstructTypeWaterPipe* pipeType = FindOrAddPipeType(*system->GetWaterPipeTypes(), ConstructTypeWaterPipe());
    ConstructTypeWaterPump* pumpType = FindOrAddPumpType(*system->GetWaterPumpTypes(), ConstructTypeWaterPump());
    ConstructTypeAssistHeat* heatType =
        FindOrAddAssistHeatType(*system->GetWaterAssistHeatTypes(), ConstructTypeAssistHeat());

    // The template reader's order: collectors, tanks, pipes, pumps, users,
    // valves, heaters.
    std::map<int, CSolarConstruct*> byId;
    auto* collector = Add<CSolarConstructCollect>(system, t.collector, u"集热器"_s);
    collector->SetContructType(collectType);
    byId[t.collector] = collector;
    auto* tank = Add<CSolarConstructWaterTank>(system, t.tank, u"集热水箱"_s);
    tank->SetContructType(tankType);
    byId[t.tank] = tank;
    std::vector<CSolarConstructWaterPipe*> pipes;
    auto addPipes = [&](const std::vector<int>& ids, CircleUse use, const QString& prefix) {
        int n = 1;
        for (int id : ids) {
            auto* pipe = Add<CSolarConstructWaterPipe>(system, id, prefix + QString::number(n++));
            pipe->SetContructType(pipeType);
            pipe->SetContructPipeUse(use);
            byId[id] = pipe;
            pipes.push_back(pipe);
        }
    };
    addPipes(t.collectPipes, CircleUseJiRe, u"集热管"_s);
    addPipes(t.loadPipes, CircleUseGongRe, u"供热管"_s);
    auto* pumpCollect = Add<CSolarConstructWaterPump>(system, t.pumpCollect, u"集热循环泵"_s);
    pumpCollect->SetContructType(pumpType);
    pumpCollect->SetContructPumpUse(CircleUseJiRe);
    byId[t.pumpCollect] = pumpCollect;
    auto* pumpLoad = Add<CSolarConstructWaterPump>(system, t.pumpLoad, u"供热泵"_s);
    pumpLoad->SetContructType(pumpType);
    pumpLoad->SetContructPumpUse(CircleUseGongRe);
    byId[t.pumpLoad] = pumpLoad;
    byId[t.user] = Add<CSolarConstructUsrDemand>(system, t.user, u"用户"_s);
    byId[t.penstock] = Add<CSolarConstructPenstock>(system, t.penstock, u"补水阀"_s);
    auto* heater = Add<CSolarConstructAssistHeat>(system, t.heater, u"辅助加热"_s);
    heater->SetContructType(heatType);
    byId[t.heater] = heater;

    for (CSolarConstructWaterPipe* pipe : pipes)
        pipe->SetPreConnect(byId[t.feeds.at(pipe->GetConstructId())]);
    collector->SetPreConnect(static_cast<CSolarConstructWaterPipe*>(byId[t.collectorFrom]));
    tank->SetPreConnect(static_cast<CSolarConstructWaterPipe*>(byId[t.tankFromCollect]), nullptr);
}

// Default parameters, scheme and building; no components yet.
void LoadProjectBase(CSolarSystemControl::Type type)
{
    CSolarApplication* app = GetSolarApplication();
    app->SetParam(CSolarParam());
    CSolarSystem* system = app->GetSolarSystem();
    system->ClearAll();
    CSolarSchemeContext context;
    context.SystemControl.SetSystem(type == CSolarSystemControl::TypeSystem2 ? CSolarSystemControl::SystemName2()
                                                                             : CSolarSystemControl::SystemName1());
    system->SetSchemeContext(context);
    LoadDefaultSolarModel();
    app->GetSimulationCal()->Dirty();
}

void LoadProject(CSolarSystemControl::Type type)
{
    LoadProjectBase(type);
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    if (type == CSolarSystemControl::TypeSystem2)
        BuildDrainBySetTemperatureSystem(system);
    else
        BuildDefaultSystem(system);
}

} // namespace

void BuildDefaultSystem(CSolarSystem* system)
{
    Build(system, Template0());
}

void BuildDrainBySetTemperatureSystem(CSolarSystem* system)
{
    Build(system, Template1());
}

void LoadDefaultProject()
{
    LoadProject(CSolarSystemControl::TypeSystem1);
}

bool LoadDefaultProjectFromTemplate()
{
    LoadProjectBase(CSolarSystemControl::TypeSystem1);
    GetSolarApplication()->GetSolarSystem()->ClearAllConstruct();
    return LoadSystemFormXMLFile(DefaultSystemTemplatePath());
}

void LoadDefaultProjectWithDn25Pipes()
{
    LoadDefaultProject();
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    ConstructTypeWaterPipe dn25;
    dn25.ModalNum = u"钢塑复合管DN25 聚氨酯保温25mm"_s;
    dn25.PipeConductingFactor = 45.0;
    dn25.RadiatingFactor = 11.63;
    dn25.HeatConductingFactor = 0.024;
    dn25.Thickness = 25.0;
    dn25.PipeInsideDiameter = 27.0;
    dn25.PipeOutsideDiameter = 33.5;
    ConstructTypeWaterPipe* type = FindOrAddPipeType(*system->GetWaterPipeTypes(), dn25);
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe())
        pipe->SetContructType(type);
    GetSolarApplication()->GetSimulationCal()->Dirty();
}

void LoadDefaultProjectWithFourTimesTheTank()
{
    LoadDefaultProject();
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    for (CSolarConstructWaterTank* tank : system->FindContructWaterTank()) {
        ConstructTypeWaterTank large = *tank->GetContructType();
        const double wall = large.OutsideDiameter - large.InsideDiameter;
        large.Capacity *= 4.0;
        large.InsideDiameter *= 2.0;
        large.OutsideDiameter = large.InsideDiameter + wall;
        tank->SetContructType(FindOrAddWaterTankType(*system->GetWaterTankTypes(), large));
    }
    GetSolarApplication()->GetSimulationCal()->Dirty();
}

void LoadDrainBySetTemperatureProject()
{
    LoadProject(CSolarSystemControl::TypeSystem2);
}

QString DefaultSystemTemplatePath()
{
    return JoinPath(ShippedProgramFolder(), u"System/温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s);
}
