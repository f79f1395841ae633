#include "wizard/WizardNavigation.h"

#include "model/SolarApplication.h"
#include "design/SolarSchemeControl.h"
#include "platform/MessageHook.h"
#include "shell/MainFrame.h"
#include "views/TesmoraView.h"
#include "wizard/FormViewSchemeIIAnalyseResult.h"
#include "wizard/FormViewSchemeIIBasic.h"
#include "wizard/FormViewSchemeIIHeatCollectorPara.h"
#include "wizard/FormViewSchemeIIParamSetBase.h"
#include "wizard/FormViewSchemeIIPipe.h"
#include "wizard/FormViewSchemeIIPump.h"
#include "wizard/FormViewSchemeIISelect.h"
#include "wizard/FormViewSchemeIIWaterTankJiRe.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"

#include <QMenuBar>
#include <QToolBar>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageCount = 8;

int Index(WizardPage page)
{
    return static_cast<int>(page) - 1;
}

// The class of each page.
ViewClass PageClass(WizardPage page)
{
    switch (page) {
    case WizardPage::ParamSetBase:
        return RuntimeView<CFormViewSchemeIIParamSetBase>();
    case WizardPage::Select:
        return RuntimeView<CFormViewSchemeIISelect>();
    case WizardPage::WaterUsingState:
        return RuntimeView<CFormViewSchemeIIWaterUsingState>();
    case WizardPage::HeatCollectorPara:
        return RuntimeView<CFormViewSchemeIIHeatCollectorPara>();
    case WizardPage::WaterTankJiRe:
        return RuntimeView<CFormViewSchemeIIWaterTankJiRe>();
    case WizardPage::Pipe:
        return RuntimeView<CFormViewSchemeIIPipe>();
    case WizardPage::Pump:
        return RuntimeView<CFormViewSchemeIIPump>();
    case WizardPage::AnalyseResult:
        return RuntimeView<CFormViewSchemeIIAnalyseResult>();
    }
    return ViewClass{};
}

void SetMenuBarEnabled(CMainFrame* frame, bool enabled)
{
    if (QMenuBar* bar = frame->GetMenuBar())
        bar->setEnabled(enabled);
    if (QToolBar* toolbar = frame->GetStandardToolBar())
        toolbar->hide();
}

} // namespace

const WizardPageInfo& GetWizardPageInfo(WizardPage page)
{
    static const std::array<WizardPageInfo, kPageCount> pages = {{
        {WizardPage::ParamSetBase, u"向导设计—参数设置"_s, u"\\images\\icon\\CaptionBar.ico"_s, 1231},
        {WizardPage::Select, u"向导设计—方案选择"_s, u"\\images\\icon\\CaptionBar.ico"_s, 1202},
        {WizardPage::WaterUsingState, u"向导设计—热水使用情况"_s, u"\\images\\icon\\CaptionBar.ico"_s, 1204},
        {WizardPage::HeatCollectorPara, u"向导设计—集热器参数"_s, u"\\RES\\CaptionBar.ico"_s, 104},
        {WizardPage::WaterTankJiRe, u"向导设计—集热水箱"_s, u"\\images\\CaptionBar.ico"_s, 1206},
        {WizardPage::Pipe, u"向导设计—方案选择"_s, u"\\images\\icon\\CaptionBar.ico"_s, 100},
        {WizardPage::Pump, u"向导设计—水泵设置"_s, u"\\images\\icon\\CaptionBar.ico"_s, 110},
        {WizardPage::AnalyseResult, u"向导设计—分析结果"_s, u"\\images\\CaptionBar.ico"_s, 1207},
    }};
    return pages[Index(page)];
}

QPointer<CFormViewSchemeIIBasic>& WizardPagePointer(WizardPage page)
{
    static std::array<QPointer<CFormViewSchemeIIBasic>, kPageCount> pointers;
    return pointers[Index(page)];
}

CFormViewSchemeIIBasic* ShowWizardPage(WizardPage page, bool refresh)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return nullptr;
    QPointer<CFormViewSchemeIIBasic>& pointer = WizardPagePointer(page);
    if (!pointer) {
        // The frame creates views of the page classes only.
        pointer = static_cast<CFormViewSchemeIIBasic*>(frame->CreateFrameView(PageClass(page)));
    } else if (refresh) {
        pointer->ReloadPage();
    }
    frame->ActivateFrameView(pointer, true);
    return pointer;
}

void ShowWizardParamPage()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    SetMenuBarEnabled(frame, false);
    ShowWizardPage(WizardPage::ParamSetBase, true);
}

void ShowWizardPipePage()
{
    ShowWizardPage(WizardPage::Pipe, true);
}

void ShowWizardPumpPage(int reload)
{
    const bool refresh = reload == 1 && GetSolarApplication()->GetSchemeControl()->IsUpdateEveryStep();
    ShowWizardPage(WizardPage::Pump, refresh);
}

void ShowMainViewFromWizard()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    SetMenuBarEnabled(frame, true);
    frame->ActivateFrameView(frame->GetMainView(), false);
}

void OnWizardExit()
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (ShowMessage(u"向导设计尚未完成，是否返回首页？"_s, MessageButtons::YesNo, MessageIcon::Question)
        != MessageResult::Yes)
        return;
    SetMenuBarEnabled(frame, true);
    frame->ActivateFrameView(frame->GetStartView(), true);
}
