#pragma once

#include "model/ConstructType.h"

// Whether two catalogue types are the same entry in everything a dialog
// lets the user change: SameType, and the members SameType leaves out
// (names, flow parameter, surface coefficient, gross area and the like).
bool SameCatalogueEntry(const ConstructTypeCollect& a, const ConstructTypeCollect& b);
bool SameCatalogueEntry(const ConstructTypeWaterTank& a, const ConstructTypeWaterTank& b);
bool SameCatalogueEntry(const ConstructTypeWaterPipe& a, const ConstructTypeWaterPipe& b);
bool SameCatalogueEntry(const ConstructTypeWaterPump& a, const ConstructTypeWaterPump& b);

// The first entry of table that is the same entry as type (see above);
// otherwise a copy of type appended with the next type id of the table's
// system. Every dialog that gives a component or an entity a type takes it
// from here, so equal types share one entry and an edit is never lost on an
// entry that differs only where SameType does not look.
template <class T, class System>
T* FindOrAddCatalogueType(ContructTypeTable<T, System>& table, const T& type)
{
    for (T& entry : table) {
        if (SameCatalogueEntry(entry, type))
            return &entry;
    }
    T& added = table.emplace_back(type);
    added.ID = table.GetSystem() ? table.GetSystem()->NextTypeId() : 0;
    return &added;
}

// Volume of a tank of the inner diameter and height (mm), in litres:
// 3.14 x (d / 200)^2 x (h / 100).
double CalcTankVolumeFromSize(double innerDiameter, double height); // L
