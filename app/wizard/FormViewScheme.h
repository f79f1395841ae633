#pragma once

// stub: replaced by its own implementation (the start view).

#include "shell/View.h"

// The start view with the welcome page.
class CFormViewScheme : public CView
{
    Q_OBJECT
public:
    CFormViewScheme();
};
