#include "model/SolarSystem.h"

#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructPlateHeatExchanger.h"
#include "model/SolarConstructUsrDemand.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarModel.h"

#include <algorithm>

CSolarSystem::CSolarSystem()
    : m_CollectTypes(this), m_WaterTankTypes(this), m_WaterPipeTypes(this), m_WaterPumpTypes(this),
      m_AssistHeatTypes(this)
{
}

namespace {

// Deletes the components of the list and empties it.
void DeleteConstructs(std::list<CSolarConstruct*>& constructs)
{
    std::list<CSolarConstruct*> doomed;
    doomed.swap(constructs);
    for (CSolarConstruct* construct : doomed)
        delete construct;
}

// The collectors of building that belong to one of the components stop
// pointing at it.
void UnlinkCollectors(CSolarBuilding& building, const std::list<CSolarConstruct*>& constructs)
{
    for (CSolarEntityCollector& collector : building.m_Collectors) {
        CSolarConstruct* owner = collector.GetConstruct();
        if (owner && std::find(constructs.begin(), constructs.end(), owner) != constructs.end())
            collector._SetContruct(nullptr);
    }
}

// The collectors and collector arrays of building that hold an entry of
// table let go of it.
void ReleaseEntries(CSolarBuilding& building, const std::list<ConstructTypeCollect>& table)
{
    const auto inTable = [&table](const ConstructType* type) {
        return type && std::any_of(table.begin(), table.end(),
                                   [type](const ConstructTypeCollect& entry) { return &entry == type; });
    };
    for (CSolarEntityCollector& collector : building.m_Collectors) {
        if (inTable(collector.GetConstructType()))
            collector.SetType(nullptr);
    }
    for (CSolarBuilding::CSolarBuildCollectArrayInfo& array : building.m_CollectArrays) {
        if (inTable(array.CollectType))
            array.CollectType = nullptr;
    }
}

} // namespace

CSolarSystem::~CSolarSystem()
{
    // Components go first: they point into the catalogue tables. (The
    // application's model is gone before its system, so it is not touched.)
    DeleteConstructs(m_Constructs);
}

void CSolarSystem::AddContruct(CSolarConstruct* construct)
{
    if (!construct || std::find(m_Constructs.begin(), m_Constructs.end(), construct) != m_Constructs.end())
        return;
    m_Constructs.push_back(construct);
    construct->SetSystem(this);
}

void CSolarSystem::ClearAllConstruct()
{
    // The application's design building links its collectors to the
    // components; they must not point at deleted ones.
    CSolarApplication* app = GetSolarApplication();
    if (app->GetSolarSystem() == this)
        UnlinkCollectors(*app->GetModel()->GetDesignBuild(), m_Constructs);
    if (m_pConstructsGoing)
        m_pConstructsGoing();
    DeleteConstructs(m_Constructs);
}

void CSolarSystem::ClearAll()
{
    ClearAllConstruct();
    // The application's design building holds entries of the collector
    // table; they must not outlive the table.
    CSolarApplication* app = GetSolarApplication();
    if (app->GetSolarSystem() == this)
        ReleaseEntries(*app->GetModel()->GetDesignBuild(), m_CollectTypes);
    m_nNextTypeId = 1;
    m_CollectTypes.clear();
    m_WaterTankTypes.clear();
    m_WaterPipeTypes.clear();
    m_WaterPumpTypes.clear();
    m_AssistHeatTypes.clear();
}

template <class T>
std::list<T*> CSolarSystem::_FindKind(ContructKind kind) const
{
    std::list<T*> found;
    for (CSolarConstruct* construct : m_Constructs) {
        // The kind decides; the cast guards against a kind set by hand.
        if (construct->GetKind() != kind)
            continue;
        if (auto* typed = dynamic_cast<T*>(construct))
            found.push_back(typed);
    }
    return found;
}

std::list<CSolarConstructCollect*> CSolarSystem::FindContructCollect() const
{
    return _FindKind<CSolarConstructCollect>(ContructKindCollect);
}

std::list<CSolarConstructWaterTank*> CSolarSystem::FindContructWaterTank() const
{
    return _FindKind<CSolarConstructWaterTank>(ContructKindWaterTank);
}

std::list<CSolarConstructWaterPipe*> CSolarSystem::FindContructWaterPipe() const
{
    return _FindKind<CSolarConstructWaterPipe>(ContructKindWaterPipe);
}

std::list<CSolarConstructWaterPump*> CSolarSystem::FindContructWaterPump() const
{
    return _FindKind<CSolarConstructWaterPump>(ContructKindWaterPump);
}

std::list<CSolarConstructUsrDemand*> CSolarSystem::FindContructUsrDemand() const
{
    return _FindKind<CSolarConstructUsrDemand>(ContructKindUsrDemand);
}

std::list<CSolarConstructAssistHeat*> CSolarSystem::FindContructAssistHeat() const
{
    return _FindKind<CSolarConstructAssistHeat>(ContructKindAssistHeat);
}

std::list<CSolarConstructPenstock*> CSolarSystem::FindContructPenstock() const
{
    return _FindKind<CSolarConstructPenstock>(ContructKindPenstock);
}

std::list<CSolarConstructPlateHeatExchanger*> CSolarSystem::FindContructPlateHeatE() const
{
    return _FindKind<CSolarConstructPlateHeatExchanger>(ContructKindPlateHeatExchanger);
}
