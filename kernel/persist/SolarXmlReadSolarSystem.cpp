#include "persist/SolarXmlReadSolarSystem.h"

#include "model/ConstructType.h"
#include "model/ContructGraph.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "persist/PropExchangeXML.h"

using namespace Qt::StringLiterals;

namespace {

int ReadIntProp(CPropDataExchange* section, const QString& name)
{
    int value = 0;
    section->ExchangeProp(name, CPropDataExchange::PropInt, &value);
    return value;
}

double ReadDoubleProp(CPropDataExchange* section, const QString& name)
{
    double value = 0.0;
    section->ExchangeProp(name, CPropDataExchange::PropDouble, &value);
    return value;
}

QString ReadTextProp(CPropDataExchange* section, const QString& name)
{
    QString value;
    section->ExchangeProp(name, CPropDataExchange::PropString, &value);
    return value;
}

QPoint ReadPoint(CPropDataExchange* point)
{
    const int x = ReadIntProp(point, u"X"_s);
    const int y = ReadIntProp(point, u"Y"_s);
    return QPoint(x, y);
}

// Outline, handles and label box of one component element.
ContructGraph ReadGraph(CPropDataExchange* section)
{
    ContructGraph graph;

    CPropDataExchangeSection outline(section->GetSection(u"Quadrilateral"_s, 1));
    const int positions = outline->GetSectionCount(u"Position"_s);
    for (int i = 1; i <= positions; ++i) {
        CPropDataExchangeSection position(outline->GetSection(u"Position"_s, i));
        // A position must have four corners; the outline ends at one that
        // has not.
        if (position->GetSectionCount(u"Point"_s) != 4)
            break;
        ContructGraph::Quadrilateral corners;
        for (int k = 0; k < 4; ++k) {
            CPropDataExchangeSection point(position->GetSection(u"Point"_s, k + 1));
            corners[k] = ReadPoint(point.get());
        }
        graph.AddQuadrilateral(corners);
    }

    CPropDataExchangeSection grating(section->GetSection(u"Grating"_s, 1));
    const int handles = grating->GetSectionCount(u"Point"_s);
    for (int i = 1; i <= handles; ++i) {
        CPropDataExchangeSection point(grating->GetSection(u"Point"_s, i));
        graph.AddGratingPoint(ReadPoint(point.get()));
    }
    return graph;
}

QRect ReadTextPoint(CPropDataExchange* section)
{
    CPropDataExchangeSection box(section->GetSection(u"TextPoint"_s, 1));
    const int left = ReadIntProp(box.get(), u"Left"_s);
    const int right = ReadIntProp(box.get(), u"Right"_s);
    const int top = ReadIntProp(box.get(), u"Top"_s);
    const int bottom = ReadIntProp(box.get(), u"Bottom"_s);
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

CircleUse CircleUseOf(const QString& circleType)
{
    return circleType == u"JiRe"_s ? CircleUseJiRe : CircleUseGongRe;
}

} // namespace

bool LoadSystemFormXMLFile(const QString& path)
{
    CPropExchangeXML exchange(u"SolarSystem"_s);
    if (!exchange.LoadFromFile(path, 1)) {
        exchange.Release();
        return false;
    }
    {
        SolarXmlReadSolarSystem reader;
        CPropDataExchangeSection constructs(exchange.GetSection(u"Constructs"_s, 1));
        reader.doPropExchange(constructs.get());
    }
    exchange.Release();
    return true;
}

SolarXmlReadSolarSystem::SolarXmlReadSolarSystem() : targetSystem(GetSolarApplication()->GetSolarSystem()) {}

SolarXmlReadSolarSystem::~SolarXmlReadSolarSystem()
{
    _ClearPending();
}

// Copies the links and ids; components not yet handed over stay with the
// original.
SolarXmlReadSolarSystem::SolarXmlReadSolarSystem(const SolarXmlReadSolarSystem& other)
    : targetSystem(other.targetSystem), readConstructs(other.readConstructs), pipeLinks(other.pipeLinks),
      collectLinks(other.collectLinks), tankLinks(other.tankLinks), pumpIds(other.pumpIds),
      userDemandIds(other.userDemandIds), penstockIds(other.penstockIds), assistHeatIds(other.assistHeatIds)
{
}

SolarXmlReadSolarSystem& SolarXmlReadSolarSystem::operator=(const SolarXmlReadSolarSystem& other)
{
    if (this != &other) {
        targetSystem = other.targetSystem;
        readConstructs = other.readConstructs;
        pipeLinks = other.pipeLinks;
        collectLinks = other.collectLinks;
        tankLinks = other.tankLinks;
        pumpIds = other.pumpIds;
        userDemandIds = other.userDemandIds;
        penstockIds = other.penstockIds;
        assistHeatIds = other.assistHeatIds;
    }
    return *this;
}

void SolarXmlReadSolarSystem::_ClearPending()
{
    for (CSolarConstruct* construct : pendingConstructs)
        delete construct;
    pendingConstructs.clear();
}

bool SolarXmlReadSolarSystem::doPropExchange(CPropDataExchange* constructs)
{
    _ClearPending();
    readConstructs.clear();
    collectLinks.clear();
    pipeLinks.clear();
    tankLinks.clear();
    pumpIds.clear();
    userDemandIds.clear();
    penstockIds.clear();
    assistHeatIds.clear();

    using Step = void (SolarXmlReadSolarSystem::*)(CPropDataExchange*);
    struct Kind
    {
        QString element;
        Step step;
    };
    // The system lists the kinds in this order, each in document order.
    const Kind kinds[] = {
        {u"Collect"_s, &SolarXmlReadSolarSystem::doPropCollect},
        {u"WaterTank"_s, &SolarXmlReadSolarSystem::doProWaterTank},
        {u"Pipe"_s, &SolarXmlReadSolarSystem::doPropPipe},
        {u"Pump"_s, &SolarXmlReadSolarSystem::doProPump},
        {u"UserDemand"_s, &SolarXmlReadSolarSystem::doProUserDemand},
        {u"Penstock"_s, &SolarXmlReadSolarSystem::doProPenstock},
        {u"AuxillaryHearting"_s, &SolarXmlReadSolarSystem::doProAssistHeat},
        {u"PlateHeatExchanger"_s, &SolarXmlReadSolarSystem::doProPlateHeatExchanger},
    };

    int collectCount = 0;
    if (constructs) {
        for (const Kind& kind : kinds) {
            const int count = constructs->GetSectionCount(kind.element);
            if (kind.element == u"Collect"_s)
                collectCount = count;
            for (int i = 1; i <= count; ++i) {
                CPropDataExchangeSection section(constructs->GetSection(kind.element, i));
                (this->*kind.step)(section.get());
            }
        }
    }

    // Hand the whole template to the system at once.
    targetSystem->ClearAllConstruct();
    std::list<CSolarConstruct*> ready;
    ready.swap(pendingConstructs);
    for (CSolarConstruct* construct : ready)
        targetSystem->AddContruct(construct);

    ForSetPreConstruct();
    return collectCount > 0;
}

ContructGraph SolarXmlReadSolarSystem::_ReadCommon(CPropDataExchange* section, CSolarConstruct* construct,
                                                  bool hasCircle)
{
    int id = 0;
    section->ExchangeParam(u"id"_s, CPropDataExchange::PropInt, &id);
    construct->SetConstructId(id);
    construct->SetContructName(ReadTextProp(section, u"Name"_s));
    if (hasCircle) {
        const CircleUse use = CircleUseOf(ReadTextProp(section, u"CircleType"_s));
        if (auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(construct))
            pipe->SetContructPipeUse(use);
        else if (auto* pump = dynamic_cast<CSolarConstructWaterPump*>(construct))
            pump->SetContructPumpUse(use);
    }
    // The component is queued at once so that it is freed with the reader
    // should it never reach the system.
    pendingConstructs.push_back(construct);
    return ReadGraph(section);
}

void SolarXmlReadSolarSystem::_ReadLabel(CPropDataExchange* section, CSolarConstruct* construct, ContructGraph& graph)
{
    graph.SetTextPoint(ReadTextPoint(section));
    construct->SetGraph(graph);
}

void SolarXmlReadSolarSystem::doPropCollect(CPropDataExchange* section)
{
    ConstructTypeCollect* type = FindOrAddCollectType(*targetSystem->GetCollectTypes(), ConstructTypeCollect());
    auto* collect = new CSolarConstructCollect;
    collect->SetContructKind(ContructKindCollect);
    ContructGraph graph = _ReadCommon(section, collect, false);
    const int fromPipe = ReadIntProp(section, u"ConstructIDFromPipe"_s);
    _ReadLabel(section, collect, graph);
    collect->SetContructType(type);
    collectLinks.push_back({collect->GetConstructId(), fromPipe});
}

void SolarXmlReadSolarSystem::doProWaterTank(CPropDataExchange* section)
{
    ConstructTypeWaterTank* type =
        FindOrAddWaterTankType(*targetSystem->GetWaterTankTypes(), ConstructTypeWaterTank());
    auto* tank = new CSolarConstructWaterTank;
    tank->SetContructKind(ContructKindWaterTank);
    ContructGraph graph = _ReadCommon(section, tank, false);
    TankLink link;
    link.id = tank->GetConstructId();
    link.toPipeToCollect = ReadIntProp(section, u"ConstructIDToPipeToCollect"_s);
    link.fromPipeFromCollect = ReadIntProp(section, u"ConstructIDFromPipeFromCollect"_s);
    link.toPipeToLoad = ReadIntProp(section, u"ConstructIDToPipeToLoad"_s);
    link.fromPipeFromLoad = ReadIntProp(section, u"ConstructIDFromPipeFromLoad"_s);
    _ReadLabel(section, tank, graph);
    tank->SetContructType(type);
    tankLinks.push_back(link);
}

void SolarXmlReadSolarSystem::doPropPipe(CPropDataExchange* section)
{
    ConstructTypeWaterPipe* type = FindOrAddPipeType(*targetSystem->GetWaterPipeTypes(), ConstructTypeWaterPipe());
    auto* pipe = new CSolarConstructWaterPipe;
    pipe->SetContructKind(ContructKindWaterPipe);
    ContructGraph graph = _ReadCommon(section, pipe, true);
    const int from = ReadIntProp(section, u"ConstructIDFrom"_s);
    pipe->SetContructPipePecent(ReadDoubleProp(section, u"DefaultPercent"_s));
    _ReadLabel(section, pipe, graph);
    pipe->SetContructType(type);
    pipeLinks.push_back({pipe->GetConstructId(), from});
}

void SolarXmlReadSolarSystem::doProPump(CPropDataExchange* section)
{
    ConstructTypeWaterPump* type = FindOrAddPumpType(*targetSystem->GetWaterPumpTypes(), ConstructTypeWaterPump());
    auto* pump = new CSolarConstructWaterPump;
    pump->SetContructKind(ContructKindWaterPump);
    ContructGraph graph = _ReadCommon(section, pump, true);
    _ReadLabel(section, pump, graph);
    pump->SetContructType(type);
    pumpIds.push_back(pump->GetConstructId());
}

void SolarXmlReadSolarSystem::doProUserDemand(CPropDataExchange* section)
{
    auto* demand = new CSolarConstructUsrDemand;
    demand->SetContructKind(ContructKindUsrDemand);
    ContructGraph graph = _ReadCommon(section, demand, false);
    _ReadLabel(section, demand, graph);
    userDemandIds.push_back(demand->GetConstructId());
}

void SolarXmlReadSolarSystem::doProPenstock(CPropDataExchange* section)
{
    auto* penstock = new CSolarConstructPenstock;
    penstock->SetContructKind(ContructKindPenstock);
    ContructGraph graph = _ReadCommon(section, penstock, false);
    _ReadLabel(section, penstock, graph);
    penstockIds.push_back(penstock->GetConstructId());
}

void SolarXmlReadSolarSystem::doProAssistHeat(CPropDataExchange* section)
{
    ConstructTypeAssistHeat* type =
        FindOrAddAssistHeatType(*targetSystem->GetWaterAssistHeatTypes(), ConstructTypeAssistHeat());
    auto* heat = new CSolarConstructAssistHeat;
    heat->SetContructKind(ContructKindAssistHeat);
    ContructGraph graph = _ReadCommon(section, heat, false);
    _ReadLabel(section, heat, graph);
    heat->SetContructType(type);
    assistHeatIds.push_back(heat->GetConstructId());
}

void SolarXmlReadSolarSystem::doProPlateHeatExchanger(CPropDataExchange* section)
{
    auto* exchanger = new CSolarConstructPlateHeatExchanger;
    exchanger->SetContructKind(ContructKindPlateHeatExchanger);
    ContructGraph graph = _ReadCommon(section, exchanger, false);
    _ReadLabel(section, exchanger, graph);
}

CSolarConstruct* SolarXmlReadSolarSystem::_FindRead(int id) const
{
    // Id 0 is what a missing link reads as: it names nothing.
    if (id == 0)
        return nullptr;
    for (CSolarConstruct* construct : readConstructs) {
        if (construct->GetConstructId() == id)
            return construct;
    }
    return nullptr;
}

void SolarXmlReadSolarSystem::ForSetPreConstruct()
{
    readConstructs = *targetSystem->GetContructList();
    for (CSolarConstruct* construct : readConstructs) {
        const int id = construct->GetConstructId();
        switch (construct->GetKind()) {
        case ContructKindCollect: {
            auto* collect = dynamic_cast<CSolarConstructCollect*>(construct);
            if (!collect)
                break;
            for (const ConstructLink& link : collectLinks) {
                if (link.id != id)
                    continue;
                // A collector's feed is a pipe; any other kind cannot be held.
                if (auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(_FindRead(link.fromId)))
                    collect->SetPreConnect(pipe);
            }
            break;
        }
        case ContructKindWaterPipe: {
            auto* pipe = dynamic_cast<CSolarConstructWaterPipe*>(construct);
            if (!pipe)
                break;
            for (const ConstructLink& link : pipeLinks) {
                if (link.id != id)
                    continue;
                if (CSolarConstruct* from = _FindRead(link.fromId))
                    pipe->SetPreConnect(from);
            }
            break;
        }
        case ContructKindWaterTank: {
            auto* tank = dynamic_cast<CSolarConstructWaterTank*>(construct);
            if (!tank)
                break;
            for (const TankLink& link : tankLinks) {
                if (link.id != id)
                    continue;
                // The pipes that flow into the tank: back from the
                // collectors and back from the load.
                auto* collectorSide = dynamic_cast<CSolarConstructWaterPipe*>(_FindRead(link.fromPipeFromCollect));
                auto* loadSide = dynamic_cast<CSolarConstructWaterPipe*>(_FindRead(link.fromPipeFromLoad));
                tank->SetPreConnect(collectorSide, loadSide);
            }
            break;
        }
        default:
            break;
        }
    }
}
