#pragma once

// stub: replaced by its own implementation (the main view with its tabs).

#include "shell/View.h"

// The main view: the system schematic and the building view.
class CTesmoraView : public CView
{
    Q_OBJECT
public:
    CTesmoraView();

    // Registers the view as the main frame's main view.
    bool OnCreate() override;
};
