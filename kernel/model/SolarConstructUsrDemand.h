#pragma once

#include "model/SolarConstruct.h"

// The users' draw-off.
class KELVARN_API CSolarConstructUsrDemand : public CSolarConstruct
{
public:
    CSolarConstructUsrDemand() : CSolarConstruct(ContructKindUsrDemand) {}
};
