#pragma once

#include "wizard/FormViewSchemeIIBasic.h"

class CDialogSchemeIIPumpPageGongRe;
class CDialogSchemeIIPumpPageJiRe;
class QTabWidget;

// Wizard page 7: the circulation pump of each loop, one tab each. Next
// stores both pumps, shows the analysis result page and starts its run.
class CFormViewSchemeIIPump : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::Pump;

    CFormViewSchemeIIPump();

    void OnInitialUpdate() override;
    // Both pump sub-pages take their model's figures again, the collector
    // loop first.
    void ReloadPage() override;

    void OnPrev();
    void OnNext();

    QTabWidget* GetTabs() const { return m_tabs; }
    CDialogSchemeIIPumpPageJiRe* GetCollectorPage() const { return m_pageJiRe; }
    CDialogSchemeIIPumpPageGongRe* GetSupplyPage() const { return m_pageGongRe; }

private:
    QTabWidget* m_tabs = nullptr;
    CDialogSchemeIIPumpPageJiRe* m_pageJiRe = nullptr;
    CDialogSchemeIIPumpPageGongRe* m_pageGongRe = nullptr;
};
