#pragma once

#include "KelvarnGlobal.h"

// stub: replaced by its own implementation.
class KELVARN_API CSolarSchemeControl
{
public:
    CSolarSchemeControl() = default;
};
