#include "analysis/UnitSlots.h"

void CUnitSlots::Assign(const QString& unit)
{
    if (unit == m_primary || unit == m_secondary)
        return;
    const bool primaryFull = !m_primary.isEmpty();
    const bool secondaryFull = !m_secondary.isEmpty();
    if (!primaryFull && !secondaryFull) {
        m_primary = unit;
        m_primaryAge = 1;
        m_secondaryAge = 0;
    } else if (primaryFull && !secondaryFull) {
        m_secondary = unit;
        m_primaryAge = 2;
        m_secondaryAge = 1;
    } else if (!primaryFull && secondaryFull) {
        m_primary = unit;
        m_primaryAge = 1;
        m_secondaryAge = 2;
    } else if (m_primaryAge == 2) {
        m_primary = unit;
        m_primaryAge = 1;
        m_secondaryAge = 2;
    } else {
        m_secondary = unit;
        m_secondaryAge = 1;
        m_primaryAge = 2;
    }
}

void CUnitSlots::Release(const QString& unit, const QString& replacement)
{
    if (unit == m_primary) {
        m_primary.clear();
        m_primaryAge = 0;
    } else if (unit == m_secondary) {
        m_secondary.clear();
        m_secondaryAge = 0;
    } else {
        return;
    }
    Assign(replacement);
}

bool CUnitSlots::Holds(const QString& unit) const
{
    return !unit.isEmpty() && (unit == m_primary || unit == m_secondary);
}
