#pragma once

#include "design/SolarSchemeControl.h"
#include "wizard/FormViewSchemeIIBasic.h"

class CDialogSchemeIIPipePage;
class CDialogSchemeIIPipePageGongRe;
class CDialogSchemeIIPipePageJiRe;
class QComboBox;
class QLabel;
class QTabWidget;

// Hears changed user groups for the supply loop's sub-page.
class ListennerPipeGongRe : public ListenerUsingWater
{
public:
    explicit ListennerPipeGongRe(CDialogSchemeIIPipePage* page = nullptr) : m_pPage(page) {}
    void OnUsingWaterChanged() override;

private:
    CDialogSchemeIIPipePage* m_pPage;
};

// Hears a changed collector area or array for the collector loop's
// sub-page.
class ListennerPipeJiRe : public ListernerCollect
{
public:
    explicit ListennerPipeJiRe(CDialogSchemeIIPipePage* page = nullptr) : m_pPage(page) {}
    void OnCollectChanged() override;

private:
    CDialogSchemeIIPipePage* m_pPage;
};

// Wizard page 6: the collector loop and the supply loop, one tab each,
// with the total design length. Next checks both lengths, writes both
// loops into the scheme control and shows the pump page.
class CFormViewSchemeIIPipe : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::Pipe;

    CFormViewSchemeIIPipe();
    ~CFormViewSchemeIIPipe() override;

    void OnInitialUpdate() override;
    // Both sub-pages from the scheme control, the collector loop first.
    void ReloadPage() override;

    // "%.2f 米" of both design lengths.
    void UpdateTotalLength();
    void OnReference();
    void OnPrev();
    void OnNext();

    QTabWidget* GetTabs() const { return m_tabs; }
    CDialogSchemeIIPipePageJiRe* GetCollectorPage() const { return m_pageJiRe; }
    CDialogSchemeIIPipePageGongRe* GetSupplyPage() const { return m_pageGongRe; }
    QLabel* GetTotalLengthLabel() const { return m_length; }
    QComboBox* GetLayoutCombo() const { return m_layout; }

private:
    // False, after the message and with the tab and focus on the field,
    // when a loop's flow or length is no valid value.
    bool _CheckLoops();

    QTabWidget* m_tabs = nullptr;
    QLabel* m_length = nullptr;
    QComboBox* m_layout = nullptr;
    CDialogSchemeIIPipePageJiRe* m_pageJiRe = nullptr;
    CDialogSchemeIIPipePageGongRe* m_pageGongRe = nullptr;
    ListennerPipeGongRe m_listenerGongRe;
    ListennerPipeJiRe m_listenerJiRe;
};
