#pragma once

#include <list>

#include "KelvarnGlobal.h"
#include "design/SolarSchemeContext.h"
#include "model/ConstructType.h"
#include "model/SolarConstruct.h"

class CSolarConstructAssistHeat;
class CSolarConstructCollect;
class CSolarConstructPenstock;
class CSolarConstructPlateHeatExchanger;
class CSolarConstructUsrDemand;
class CSolarConstructWaterPipe;
class CSolarConstructWaterPump;
class CSolarConstructWaterTank;

// The designed system: its components (owned), the five catalogue tables
// that the components point into, the scheme context and the id counter of
// the catalogue entries.
class KELVARN_API CSolarSystem
{
public:
    CSolarSystem();
    ~CSolarSystem();
    CSolarSystem(const CSolarSystem&) = delete;
    CSolarSystem& operator=(const CSolarSystem&) = delete;

    std::list<CSolarConstruct*>* GetContructList() { return &m_Constructs; }
    // Takes ownership; null and a component already listed are ignored.
    void AddContruct(CSolarConstruct* construct);
    // Deletes the components. The application's collectors that belonged
    // to one of them belong to none afterwards.
    void ClearAllConstruct();
    // Components, catalogue tables and the id counter; the scheme context
    // stays. The application's collectors and collector arrays that held an
    // entry of the collector table hold no type afterwards.
    void ClearAll();
    // Called by ClearAllConstruct before the components are deleted, for
    // whoever keeps pointers into them (the application's system drops the
    // last simulation run's control through it). Null: nobody.
    void SetConstructsGoingHandler(void (*handler)()) { m_pConstructsGoing = handler; }
    int NextTypeId() { return m_nNextTypeId++; }
    // The id the next catalogue entry gets (a project load continues after
    // the highest id it read).
    void SetNextTypeId(int id) { m_nNextTypeId = id; }

    CSolarSchemeContext* GetSchemeContext() { return &m_SchemeContext; }
    void SetSchemeContext(const CSolarSchemeContext& context) { m_SchemeContext = context; }

    ContructTypeTable<ConstructTypeCollect>* GetCollectTypes() { return &m_CollectTypes; }
    ContructTypeTable<ConstructTypeWaterTank>* GetWaterTankTypes() { return &m_WaterTankTypes; }
    ContructTypeTable<ConstructTypeWaterPipe>* GetWaterPipeTypes() { return &m_WaterPipeTypes; }
    ContructTypeTable<ConstructTypeWaterPump>* GetWaterPumpTypes() { return &m_WaterPumpTypes; }
    ContructTypeTable<ConstructTypeAssistHeat>* GetWaterAssistHeatTypes() { return &m_AssistHeatTypes; }

    // The components of one kind, in list order.
    std::list<CSolarConstructCollect*> FindContructCollect() const;
    std::list<CSolarConstructWaterTank*> FindContructWaterTank() const;
    std::list<CSolarConstructWaterPipe*> FindContructWaterPipe() const;
    std::list<CSolarConstructWaterPump*> FindContructWaterPump() const;
    std::list<CSolarConstructUsrDemand*> FindContructUsrDemand() const;
    std::list<CSolarConstructAssistHeat*> FindContructAssistHeat() const;
    std::list<CSolarConstructPenstock*> FindContructPenstock() const;
    std::list<CSolarConstructPlateHeatExchanger*> FindContructPlateHeatE() const;

private:
    template <class T>
    std::list<T*> _FindKind(ContructKind kind) const;

    std::list<CSolarConstruct*> m_Constructs;
    ContructTypeTable<ConstructTypeCollect> m_CollectTypes;
    ContructTypeTable<ConstructTypeWaterTank> m_WaterTankTypes;
    ContructTypeTable<ConstructTypeWaterPipe> m_WaterPipeTypes;
    ContructTypeTable<ConstructTypeWaterPump> m_WaterPumpTypes;
    ContructTypeTable<ConstructTypeAssistHeat> m_AssistHeatTypes;
    CSolarSchemeContext m_SchemeContext;
    int m_nNextTypeId = 1;
    void (*m_pConstructsGoing)() = nullptr;
};
