#include "settings/CatalogueType.h"

bool SameCatalogueEntry(const ConstructTypeCollect& a, const ConstructTypeCollect& b)
{
    return a.SameType(b) && a.TypeFactory == b.TypeFactory && IsNearlyEqual(a.AreaFigure, b.AreaFigure)
        && IsNearlyEqual(a.AreaEffectiveCollect, b.AreaEffectiveCollect) && IsNearlyEqual(a.ColM, b.ColM)
        && IsNearlyEqual(a.ColFlow, b.ColFlow) && IsNearlyEqual(a.CostUnit, b.CostUnit);
}

bool SameCatalogueEntry(const ConstructTypeWaterTank& a, const ConstructTypeWaterTank& b)
{
    return a.SameType(b) && IsNearlyEqual(a.RadiatingFactor, b.RadiatingFactor);
}

bool SameCatalogueEntry(const ConstructTypeWaterPipe& a, const ConstructTypeWaterPipe& b)
{
    return a.SameType(b) && a.ModalNum == b.ModalNum;
}

bool SameCatalogueEntry(const ConstructTypeWaterPump& a, const ConstructTypeWaterPump& b)
{
    return a.SameType(b) && IsNearlyEqual(a.FlowParam, b.FlowParam) && a.ModalNum == b.ModalNum;
}

double CalcTankVolumeFromSize(double innerDiameter, double height)
{
    const double radius = innerDiameter / 200.0; // dm
    return 3.14 * radius * radius * (height / 100.0); // dm3 = L
}
