#include "model/SolarConstruct.h"

#include "model/SolarEntity.h"

CSolarConstruct::CSolarConstruct() : m_pGraph(&m_Graph) {}

CSolarConstruct::CSolarConstruct(ContructKind kind) : m_pGraph(&m_Graph), m_Kind(kind) {}

CSolarConstruct::~CSolarConstruct() = default;

void CSolarConstruct::AddEntity(CSolarEntity* entity)
{
    if (!entity)
        return;
    m_Entities.push_back(entity);
    entity->_SetContruct(this);
}

void CSolarConstruct::_AddEntity(CSolarEntity* entity)
{
    if (entity)
        m_Entities.push_back(entity);
}
