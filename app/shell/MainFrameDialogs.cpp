// The frame functions: how the main frame opens the screens of the other
// parts of the program. The menu commands, the task panel and the schematic
// call these and nothing else, so a screen is hooked in here alone.
//
// Each function records its request first (tests read the requests). The
// menu greys the commands of a screen named in kScreensNotBuilt; to hook a
// screen in, fill its function below and take its name off that list.

#include "shell/MainFrame.h"

#include "analysis/DialogAnalyseCollector.h"
#include "analysis/DialogCostAnalysis.h"
#include "analysis/DialogDynamicAnalyse.h"
#include "analysis/DialogEconomicAnalysisResult.h"
#include "analysis/DialogEconomicAnalysisSetParam.h"
#include "analysis/ReportCommand.h"

#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarParam.h"
#include "settings/CollectorArrays.h"
#include "settings/ComponentTypeDialogs.h"
#include "settings/DialogCollectorSetting.h"
#include "settings/DialogModelDynamicWatch.h"
#include "settings/DialogModelReadDxfFile.h"
#include "settings/DialogModelReadXMLFile.h"
#include "settings/DialogParamSetBase.h"
#include "settings/DialogSelConstructSetting.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "settings/DialogSystemChoice.h"
#include "settings/DialogSystemControlSetting.h"
#include "settings/DialogTemperatureTapWater.h"
#include "settings/DialogTimeSet.h"
#include "shell/ShellPrompts.h"
#include "views/SolarViewBuilding.h"
#include "views/SolarViewSystem.h"
#include "views/TesmoraView.h"
#include "wizard/WizardNavigation.h"

#include <QDialog>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Screens whose functions below are still empty.
const QStringList kScreensNotBuilt = {
};

FrameScreenRequest Request(const QString& screen, int argument = -1,
                           CSolarConstruct* construct = nullptr)
{
    FrameScreenRequest request;
    request.screen = screen;
    request.argument = argument;
    request.construct = construct;
    return request;
}

} // namespace

bool CMainFrame::IsScreenBuilt(const QString& screen)
{
    return screen.isEmpty() || !kScreensNotBuilt.contains(screen);
}

void CMainFrame::_NoteScreen(const FrameScreenRequest& request)
{
    m_screenRequests.push_back(request);
}

void CMainFrame::_RedrawSystemView()
{
    if (CSolarViewSystem* view = GetSystemView())
        view->update();
}

// "向导设计" and the welcome page: the wizard's first page.
void CMainFrame::ShowWizardParamPage()
{
    _NoteScreen(Request(u"ShowWizardParamPage"_s));
    ::ShowWizardParamPage();
}

void CMainFrame::OpenDialogParamSetBase()
{
    _NoteScreen(Request(u"CDialogParamSetBase"_s));
    CDialogParamSetBase dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogTemperatureTapWater(int mode)
{
    _NoteScreen(Request(u"CDialogTemperatureTapWater"_s, mode));
    CDialogTemperatureTapWater dialog(mode, this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogSetUsingWaterParam()
{
    _NoteScreen(Request(u"CDialogSetUsingWaterParam"_s));
    CDialogSetUsingWaterParam dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogTimeSet()
{
    _NoteScreen(Request(u"CDialogTimeSet"_s));
    CDialogTimeSet dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogEconomicAnalysisSetParam()
{
    _NoteScreen(Request(u"CDialogEconomicAnalysisSetParam"_s));
    CDialogEconomicAnalysisSetParam dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogCollectorSetting()
{
    _NoteScreen(Request(u"CDialogCollectorSetting"_s));
    CDialogCollectorSetting dialog(this);
    dialog.DoModal();
    _RedrawSystemView();
}

int CMainFrame::OpenDialogSelConstructSetting(int listKind, QString& chosenName)
{
    _NoteScreen(Request(u"CDialogSelConstructSetting"_s, listKind));
    CDialogSelConstructSetting dialog(listKind, this);
    const int result = dialog.DoModal();
    if (result == QDialog::Accepted)
        chosenName = dialog.GetChosenText();
    return result;
}

void CMainFrame::OpenDialogWaterPipeSetting(CSolarConstructWaterPipe* pipe)
{
    _NoteScreen(Request(u"CDialogWaterPipeSetting"_s, -1, pipe));
    CDialogWaterPipeSetting dialog(pipe, this);
    dialog.DoModal();
    _RedrawSystemView();
}

void CMainFrame::OpenDialogWaterTankSetting(CSolarConstructWaterTank* tank)
{
    _NoteScreen(Request(u"CDialogWaterTankSetting"_s, -1, tank));
    CDialogWaterTankSetting dialog(tank, this);
    // The tank takes the type's name, which its task panel item shows.
    if (dialog.DoModal() == QDialog::Accepted)
        RefreshTaskPanelCaptions();
    _RedrawSystemView();
}

void CMainFrame::OpenDialogWaterPumpSetting(CSolarConstructWaterPump* pump)
{
    _NoteScreen(Request(u"CDialogWaterPumpSetting"_s, -1, pump));
    CDialogWaterPumpSetting dialog(pump, this);
    dialog.DoModal();
    _RedrawSystemView();
}

void CMainFrame::OpenDialogPipeLengthSetting(CSolarConstructWaterPipe* pipe)
{
    _NoteScreen(Request(u"CDialogPipeLengthSetting"_s, -1, pipe));
    CDialogPipeLengthSetting dialog(pipe, this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogAssistHeatPowerSetting(CSolarConstructAssistHeat* heater)
{
    _NoteScreen(Request(u"CDialogAssistHeatPowerSetting"_s, -1, heater));
    CDialogAssistHeatPowerSetting dialog(heater, this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogSystemControlSetting()
{
    _NoteScreen(Request(u"CDialogSystemControlSetting"_s));
    CDialogSystemControlSetting dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogSystemControlSettingOther()
{
    _NoteScreen(Request(u"CDialogSystemControlSettingOther"_s));
    CDialogSystemControlSettingOther dialog(this);
    dialog.DoModal();
}

int CMainFrame::OpenDialogSystemChoice(CSolarSchemeContext& chosen)
{
    _NoteScreen(Request(u"CDialogSystemChoice"_s));
    CDialogSystemChoice dialog(this);
    const int result = dialog.DoModal();
    if (result == QDialog::Accepted)
        chosen = dialog.GetChosenScheme();
    return result;
}

// "读取gbXML文件". Every file read repaints the building view at once, as
// the dialog stays open for the next.
int CMainFrame::OpenDialogModelReadXMLFile()
{
    _NoteScreen(Request(u"CDialogModelReadXMLFile"_s));
    CDialogModelReadXMLFile dialog(this);
    connect(&dialog, &CDialogModelReadXMLFile::ModelChanged, this, [this] {
        if (auto* view = qobject_cast<CSolarViewBuilding*>(GetBuildingView()))
            view->Repaint();
    });
    return DoModal(dialog);
}

// The DXF outline import (command 32812).
int CMainFrame::OpenDialogModelReadDxfFile()
{
    _NoteScreen(Request(u"CDialogModelReadDxfFile"_s));
    CDialogModelReadDxfFile dialog(this);
    return DoModal(dialog);
}

// "动态观察": the modeless sun view dialog, kept with
// SetDialogModelDynamicWatch.
void CMainFrame::ShowDialogModelDynamicWatch()
{
    _NoteScreen(Request(u"CDialogModelDynamicWatch"_s));
    const bool first = !GetDialogModelDynamicWatch();
    if (first) {
        SetDialogModelDynamicWatch(new CDialogModelDynamicWatch(this, [this] {
            return qobject_cast<CSolarViewBuilding*>(GetBuildingView());
        }));
    }
    QDialog* dialog = GetDialogModelDynamicWatch();
    dialog->show();
    // Once, shown with its frame, at the main view's top-right corner.
    CTesmoraView* view = GetMainView();
    if (first && view) {
        const QPoint corner = view->mapToGlobal(view->rect().topRight());
        dialog->move(corner.x() - dialog->frameGeometry().width() + 1, corner.y());
    }
    dialog->raise();
    dialog->activateWindow();
}

void CMainFrame::OpenDialogDynamicAnalyse()
{
    _NoteScreen(Request(u"CDialogDynamicAnalyse"_s));
    CDialogDynamicAnalyse dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogCostAnalysis()
{
    _NoteScreen(Request(u"CDialogCostAnalysis"_s));
    CDialogCostAnalysis dialog(this);
    dialog.DoModal();
}

void CMainFrame::OpenDialogEconomicAnalysisResult()
{
    _NoteScreen(Request(u"CDialogEconomicAnalysisResult"_s));
    CDialogEconomicAnalysisResult dialog(this);
    dialog.DoModal();
}

// "集热器布置位置分析", opened with the project's weather record.
void CMainFrame::OpenDialogAnalyseCollector(const CSolarParamWeather& weather)
{
    _NoteScreen(Request(u"CDialogAnalyseCollector"_s));
    CDialogAnalyseCollector dialog(weather.Province, weather.City, this);
    dialog.DoModal();
}

// "报告书".
void CMainFrame::OnReport()
{
    _NoteScreen(Request(u"OnReport"_s));
    CReportCommand command(*this);
    command.Run();
}

// "Rendova": the report preview.
void CMainFrame::OnReportPreview()
{
    _NoteScreen(Request(u"OnReportPreview"_s));
    RunReportPreview();
}

// The direction commands: the building view's camera takes viewType (7
// south-east, 6 south-west, 8 north-east, 9 north-west) and is repainted. The
// frame has already shown the building tab.
void CMainFrame::SetBuildingViewType(int viewType)
{
    _NoteScreen(Request(u"CSolarViewBuilding"_s, viewType));
    if (auto* view = qobject_cast<CSolarViewBuilding*>(GetBuildingView()))
        view->SetViewType(viewType);
}

// Part of "选择系统", after the task panel is rebuilt.
void CMainFrame::UpdateCollectorAreaFromArrays()
{
    _NoteScreen(Request(u"UpdateCollectorAreaFromArrays"_s));
    ::UpdateCollectorAreaFromArrays();
}
