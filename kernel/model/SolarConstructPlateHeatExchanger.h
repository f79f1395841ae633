#pragma once

#include "model/SolarConstruct.h"

// A plate heat exchanger of the diagram; it has no simulation node.
class KELVARN_API CSolarConstructPlateHeatExchanger : public CSolarConstruct
{
public:
    CSolarConstructPlateHeatExchanger() : CSolarConstruct(ContructKindPlateHeatExchanger) {}

    QString GetTooltip() override;
};
