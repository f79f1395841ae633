#pragma once

#include <QString>

// The two units a result chart shows at once: the primary (left Y axis)
// and the secondary (right Y axis). Each slot has an age: 0 empty, 1 the
// newer, 2 the older; a third unit replaces the older one.
class CUnitSlots
{
public:
    // Puts unit into a slot: nothing when a slot holds it already; else the
    // empty slot (the primary first), or the older one when both are full.
    void Assign(const QString& unit);
    // Empties the slot that holds unit (the primary is tested first), then
    // assigns replacement. Nothing when no slot holds unit.
    void Release(const QString& unit, const QString& replacement);

    const QString& Primary() const { return m_primary; }
    const QString& Secondary() const { return m_secondary; }
    int PrimaryAge() const { return m_primaryAge; }
    int SecondaryAge() const { return m_secondaryAge; }
    // Whether a slot holds unit (never for an empty unit).
    bool Holds(const QString& unit) const;

private:
    QString m_primary;
    QString m_secondary;
    int m_primaryAge = 0;
    int m_secondaryAge = 0;
};
