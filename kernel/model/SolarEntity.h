#pragma once

#include "KelvarnGlobal.h"

class CSolarConstruct;
class ConstructType;

// An entity of the building model that belongs to a system component and is
// of a catalogue type. Neither is owned. While an entity holds a type it
// counts as one holder of that type.
class KELVARN_API CSolarEntity
{
public:
    CSolarEntity() = default;
    // A copy is one more holder of the type.
    CSolarEntity(const CSolarEntity& other);
    CSolarEntity& operator=(const CSolarEntity& other);
    // Gives the type back; the component's entity list is left alone.
    ~CSolarEntity();

    int GetEntityID() const { return m_EntityID; }
    void SetEntityID(int id) { m_EntityID = id; }

    CSolarConstruct* GetConstruct() const { return m_pConstruct; }
    ConstructType* GetConstructType() const { return m_pType; }

    // Stores the component and appends this entity to the component's
    // entity list. A null component is stored and listed nowhere.
    void SetContruct(CSolarConstruct* construct);
    // Stores the component pointer only.
    void _SetContruct(CSolarConstruct* construct) { m_pConstruct = construct; }

    // Takes the type and raises its reference count by one. A type held
    // before is given back.
    void SetType(ConstructType* type);

protected:
    int m_EntityID = -1;
    CSolarConstruct* m_pConstruct = nullptr;
    ConstructType* m_pType = nullptr;
};
