// The document menu's commands: what the frame does itself, and which frame
// function (MainFrameDialogs.cpp) each command reaches.

#include "shell/MainFrame.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/DialogWorkPath.h"
#include "shell/AboutDlg.h"
#include "shell/CommandIds.h"
#include "shell/ShellPrompts.h"
#include "views/TesmoraView.h"

#include <QDialog>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace CommandId;

namespace {

// The first of items whose name is name, or null.
template <class T>
T* FirstNamed(const std::list<T*>& items, const QString& name)
{
    for (T* item : items) {
        if (item->GetContructName() == name)
            return item;
    }
    return nullptr;
}

} // namespace

void CMainFrame::_RegisterMenuCommands()
{
    // "文件"
    SetCommandHandler(CommandId::OpenProject, [this] { OnOpenProject(); });
    SetCommandHandler(CommandId::SaveProject, [this] { this->SaveProject(); });
    // The first page disables the menu bar and hides the toolbar.
    SetCommandHandler(WizardDesign, [this] { ShowWizardParamPage(); });
    SetCommandHandler(WorkPath, [this] {
        CDialogWorkPath dialog(this);
        dialog.DoModal();
    });

    // "视图"
    SetCommandHandler(ViewSystem, [this] { SelectMainViewTab(0); });
    SetCommandHandler(ViewBuildSouthEast, [this] { _OnBuildingDirection(7); });
    SetCommandHandler(ViewBuildSouthWest, [this] { _OnBuildingDirection(6); });
    SetCommandHandler(ViewBuildNorthEast, [this] { _OnBuildingDirection(8); });
    SetCommandHandler(ViewBuildNorthWest, [this] { _OnBuildingDirection(9); });

    // "参数"
    SetCommandHandler(ParamBase, [this] { OpenDialogParamSetBase(); });
    SetCommandHandler(ParamTemperatureEnvironment, [this] { OpenDialogTemperatureTapWater(2); });
    SetCommandHandler(ParamTemperatureTapWater, [this] { OpenDialogTemperatureTapWater(0); });
    SetCommandHandler(ParamTransparency, [this] { OpenDialogTemperatureTapWater(1); });
    SetCommandHandler(ParamUsingWater, [this] { OpenDialogSetUsingWaterParam(); });
    SetCommandHandler(ParamTimeSet, [this] { OpenDialogTimeSet(); });
    SetCommandHandler(ParamEconomic, [this] { OpenDialogEconomicAnalysisSetParam(); });

    // "系统设置"
    SetCommandHandler(SetCollector, [this] { OpenDialogCollectorSetting(); });
    SetCommandHandler(SetWaterPipe, [this] { _OnWaterPipeOrPump(0); });
    SetCommandHandler(SetWaterTank, [this] { _OnWaterTank(); });
    SetCommandHandler(SetWaterPump, [this] { _OnWaterPipeOrPump(2); });
    SetCommandHandler(SetSystemControl, [this] { OpenSystemControlByType(); });
    SetCommandHandler(SetSystemChoice, [this] { _OnSystemChoice(); });

    // "模型"
    SetCommandHandler(ModelReadGbXml, [this] { _OnModelReadXmlFile(); });
    SetCommandHandler(ModelDynamicWatch, [this] { ShowDialogModelDynamicWatch(); });
    SetCommandHandler(ModelReadDxf, [this] { _OnModelReadDxfFile(); });

    // "计算"
    SetCommandHandler(DynamicAnalyse, [this] { OpenDialogDynamicAnalyse(); });
    SetCommandHandler(CostAnalysis, [this] { OpenDialogCostAnalysis(); });
    SetCommandHandler(Report, [this] { OnReport(); });
    SetCommandHandler(ReportPreview, [this] { OnReportPreview(); });
    SetCommandHandler(EconomicResult, [this] { OpenDialogEconomicAnalysisResult(); });

    // "工具"
    SetCommandHandler(AnalyseCollector, [this] {
        OpenDialogAnalyseCollector(GetSolarApplication()->GetParam()->Weather);
    });

    // "帮助": "关于" belongs to the application object.
    SetCommandHandler(HelpFormula, [this] { _OnWebPage(); });
    SetCommandHandler(HelpContact, [this] { _OnWebPage(); });
}

void CMainFrame::_OnBuildingDirection(int viewType)
{
    SelectMainViewTab(1);
    SetBuildingViewType(viewType);
}

// "水管" (list 0) and "集热循环泵" (list 2): the chooser first, even for one
// component; then the first component of the chosen name.
void CMainFrame::_OnWaterPipeOrPump(int listKind)
{
    QString name;
    const int result = OpenDialogSelConstructSetting(listKind, name);
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    if (listKind == 0) {
        const std::list<CSolarConstructWaterPipe*> pipes = system->FindContructWaterPipe();
        if (result != QDialog::Accepted)
            return;
        if (CSolarConstructWaterPipe* pipe = FirstNamed(pipes, name))
            OpenDialogWaterPipeSetting(pipe);
    } else {
        const std::list<CSolarConstructWaterPump*> pumps = system->FindContructWaterPump();
        if (result != QDialog::Accepted)
            return;
        if (CSolarConstructWaterPump* pump = FirstNamed(pumps, name))
            OpenDialogWaterPumpSetting(pump);
    }
}

// "水箱": one tank opens at once, several through the chooser.
void CMainFrame::_OnWaterTank()
{
    const std::list<CSolarConstructWaterTank*> tanks =
        GetSolarApplication()->GetSolarSystem()->FindContructWaterTank();
    if (tanks.empty()) {
        ShowMessage(u"不存在水箱！"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (tanks.size() == 1) {
        OpenDialogWaterTankSetting(tanks.front());
        return;
    }
    QString name;
    if (OpenDialogSelConstructSetting(1, name) != QDialog::Accepted)
        return;
    if (CSolarConstructWaterTank* tank = FirstNamed(tanks, name))
        OpenDialogWaterTankSetting(tank);
}

// "系统控制" (and the schematic's "控制参数"): by the scheme's control type.
void CMainFrame::OpenSystemControlByType()
{
    switch (GetSolarApplication()->GetSolarSystem()->GetSchemeContext()->SystemControl.GetType()) {
    case CSolarSystemControl::TypeSystem1:
        OpenDialogSystemControlSetting();
        break;
    case CSolarSystemControl::TypeSystem2:
        OpenDialogSystemControlSettingOther();
        break;
    default:
        break;
    }
}

// "选择系统": the chosen scheme replaces the system.
void CMainFrame::_OnSystemChoice()
{
    CSolarSchemeContext chosen;
    if (OpenDialogSystemChoice(chosen) != QDialog::Accepted)
        return;
    CSolarApplication* kernel = GetSolarApplication();
    kernel->GetSchemeControl()->SetSchemeContext(chosen);
    // A template that cannot be read is reported by the kernel and leaves
    // the system as it was; nothing else then changes either.
    if (!kernel->GetSchemeControl()->SetSystem())
        return;
    kernel->GetSimulationCal()->Dirty();
    RebuildTaskPanel();
    UpdateCollectorAreaFromArrays();
    _RedrawSystemView();
}

void CMainFrame::_OnModelReadXmlFile()
{
    if (OpenDialogModelReadXMLFile() != QDialog::Accepted)
        return;
    if (CView* view = GetBuildingView())
        view->update();
}

void CMainFrame::_OnModelReadDxfFile()
{
    if (OpenDialogModelReadDxfFile() != QDialog::Accepted)
        return;
    SelectMainViewTab(1);
    if (CView* view = GetBuildingView())
        view->update();
}

// "计算公式" and "联系我们"; whether the page opened is not reported.
void CMainFrame::_OnWebPage()
{
    ShellPrompts().OpenUrl(QUrl(GetMakerWebPage()));
}
