#pragma once

#include "shell/View.h"

class CDialogWelcome;

// The start view: the welcome page filling the whole view.
class CFormViewScheme : public CView
{
    Q_OBJECT
public:
    CFormViewScheme();

    CDialogWelcome* GetWelcome() const { return m_pWelcome; }

private:
    CDialogWelcome* m_pWelcome = nullptr;
};
