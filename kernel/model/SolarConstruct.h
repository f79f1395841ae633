#pragma once

#include <QString>

#include <list>

#include "KelvarnGlobal.h"
#include "model/ContructGraph.h"

class CSolarEntity;
class CSolarSystem;
class SolarSimulationEquation;

// Kinds of the components of a system diagram.
enum ContructKind : int {
    ContructKindCollect = 0,
    ContructKindWaterTank = 1,
    ContructKindWaterPipe = 2,
    ContructKindWaterPump = 3,
    ContructKindUsrDemand = 4,
    ContructKindAssistHeat = 5,
    ContructKindPenstock = 6,
    ContructKindPlateHeatExchanger = 7,
};

// The loop a pipe or pump serves.
enum CircleUse : int {
    CircleUseGongRe = 0, // hot-water supply (load) loop
    CircleUseJiRe = 1,   // collector loop
};

// One component of the system diagram. The system owns its components and
// deletes them through this class.
class KELVARN_API CSolarConstruct
{
public:
    CSolarConstruct();
    virtual ~CSolarConstruct();
    CSolarConstruct(const CSolarConstruct&) = delete;
    CSolarConstruct& operator=(const CSolarConstruct&) = delete;

    virtual ContructGraph* GetContructGraph() { return m_pGraph; }
    // The heat-balance node of the component; null for kinds without one.
    virtual SolarSimulationEquation* GetEquation() { return nullptr; }
    // Resets the result tables before a simulation run.
    virtual void InitResult() {}
    virtual QString GetTooltip() { return m_strName; }
    virtual QString GetWrittingText() { return m_strDialogText; }

    ContructKind GetKind() const { return m_Kind; }
    void SetContructKind(ContructKind kind) { m_Kind = kind; }
    QString GetContructName() const { return m_strName; }
    void SetContructName(const QString& name) { m_strName = name; }
    QString GetDialogText() const { return m_strDialogText; }
    void SetDialogText(const QString& text) { m_strDialogText = text; }
    int GetConstructId() const { return m_nId; }
    void SetConstructId(int id) { m_nId = id; }
    ContructGraph GetGraph() const { return m_Graph; }
    void SetGraph(const ContructGraph& graph) { m_Graph = graph; }
    CSolarSystem* GetSystem() const { return m_pSystem; }

    // Appends entity and makes this component its owner component.
    void AddEntity(CSolarEntity* entity);
    // Appends entity to the list only.
    void _AddEntity(CSolarEntity* entity);
    const std::list<CSolarEntity*>& GetEntities() const { return m_Entities; }

protected:
    explicit CSolarConstruct(ContructKind kind);

private:
    friend class CSolarSystem;
    void SetSystem(CSolarSystem* system) { m_pSystem = system; }

    std::list<CSolarEntity*> m_Entities; // not owned
    ContructGraph* m_pGraph;
    ContructKind m_Kind = ContructKindCollect;
    QString m_strName;
    QString m_strDialogText;
    ContructGraph m_Graph;
    CSolarSystem* m_pSystem = nullptr;
    int m_nId = 0;
};
