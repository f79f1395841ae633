#pragma once

#include <QPointer>
#include <QString>

class CFormViewSchemeIIBasic;

// The pages of the design wizard, in their order.
enum class WizardPage {
    ParamSetBase = 1,   // basic parameters
    Select,             // scheme selection
    WaterUsingState,    // hot-water use
    HeatCollectorPara,  // collector parameters
    WaterTankJiRe,      // collector-loop tank
    Pipe,               // pipes
    Pump,               // pumps
    AnalyseResult,      // analysis result
};

// What the frame shows of a page.
struct WizardPageInfo
{
    WizardPage page;
    QString caption;     // caption bar text
    QString captionIcon; // caption bar icon, relative to the program folder
    int captionId;       // control id of the caption bar
};

const WizardPageInfo& GetWizardPageInfo(WizardPage page);

// The one pointer per page: null until the page is first visited, then the
// page for as long as the child frame holds it.
QPointer<CFormViewSchemeIIBasic>& WizardPagePointer(WizardPage page);

// The page as its class, or null while it does not exist. Page classes say
// which page they are with a static kPage.
template <class Page>
Page* GetWizardPage()
{
    return qobject_cast<Page*>(WizardPagePointer(Page::kPage).data());
}

// Creates the page on its first visit; a page that exists is refreshed
// (CFormViewSchemeIIBasic::ReloadPage) when refresh is true. Then shows it
// with the docking panes hidden. A page that cannot be made (or is not yet
// part of the program) leaves the current view shown; the result is null
// then.
CFormViewSchemeIIBasic* ShowWizardPage(WizardPage page, bool refresh);

// Enters the wizard at page 1: disables the menu bar, keeps the toolbar
// hidden, and shows page 1 refreshed from the project.
void ShowWizardParamPage();
// Shows page 6, reloading both pipe sub-pages when it exists.
void ShowWizardPipePage();
// Shows page 7; with reload 1 in update-every-step mode an existing page
// first reloads its pump sub-pages.
void ShowWizardPumpPage(int reload);
// Leaves the wizard for the main view: menu bar enabled, toolbar hidden,
// docking panes shown.
void ShowMainViewFromWizard();
// The exit button of pages 1 to 7: asks whether to go back to the start
// view. Nothing written into the kernel is undone.
void OnWizardExit();
