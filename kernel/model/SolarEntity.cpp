#include "model/SolarEntity.h"

#include "model/ConstructType.h"
#include "model/SolarConstruct.h"

CSolarEntity::CSolarEntity(const CSolarEntity& other)
    : m_EntityID(other.m_EntityID), m_pConstruct(other.m_pConstruct), m_pType(other.m_pType)
{
    if (m_pType)
        m_pType->AddRef();
}

CSolarEntity& CSolarEntity::operator=(const CSolarEntity& other)
{
    if (this == &other)
        return *this;
    if (other.m_pType)
        other.m_pType->AddRef();
    if (m_pType)
        m_pType->DelRef();
    m_EntityID = other.m_EntityID;
    m_pConstruct = other.m_pConstruct;
    m_pType = other.m_pType;
    return *this;
}

CSolarEntity::~CSolarEntity()
{
    if (m_pType)
        m_pType->DelRef();
    m_pType = nullptr;
    m_pConstruct = nullptr;
}

void CSolarEntity::SetType(ConstructType* type)
{
    if (type)
        type->AddRef();
    if (m_pType)
        m_pType->DelRef();
    m_pType = type;
}

void CSolarEntity::SetContruct(CSolarConstruct* construct)
{
    m_pConstruct = construct;
    if (construct)
        construct->_AddEntity(this);
}
