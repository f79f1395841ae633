#pragma once

#include "shell/View.h"

// The page tab 1 shows while the program has no building view: empty.
class CBuildingViewPlaceholder : public CView
{
    Q_OBJECT
public:
    CBuildingViewPlaceholder();
};
