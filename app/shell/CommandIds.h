#pragma once

// Command ids of the menus, the toolbar and the frame. The numbers are the
// program's command ids; profiles store shortcuts and toolbar buttons by them.
namespace CommandId {

// Framework commands.
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileSave = 57603;
constexpr int FilePrintSetup = 57606;
constexpr int FilePrint = 57607;
constexpr int FilePrintDirect = 57608;
constexpr int FilePrintPreview = 57609;
constexpr int FileMruFirst = 57616; // recent files 57616 .. 57619
constexpr int EditCopy = 57634;
constexpr int EditCut = 57635;
constexpr int EditPaste = 57637;
constexpr int WindowCascade = 57650;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int Customize = 35001;

// "文件"
constexpr int OpenProject = 32801;
constexpr int SaveProject = 32802;
constexpr int WizardDesign = 32831;
constexpr int WorkPath = 32835;
// "视图"
constexpr int ViewSystem = 32803;
constexpr int ViewBuildSouthEast = 32818;
constexpr int ViewBuildSouthWest = 32819;
constexpr int ViewBuildNorthEast = 32820;
constexpr int ViewBuildNorthWest = 32821;
// "参数"
constexpr int ParamBase = 32771;
constexpr int ParamTemperatureEnvironment = 32850;
constexpr int ParamTemperatureTapWater = 32851;
constexpr int ParamTransparency = 32852;
constexpr int ParamUsingWater = 32805;
constexpr int ParamTimeSet = 32806;
constexpr int ParamEconomic = 32838;
// "系统设置"
constexpr int SetCollector = 32807;
constexpr int SetWaterPipe = 32810;
constexpr int SetWaterTank = 32808;
constexpr int SetWaterPump = 32809;
constexpr int SetSystemControl = 32836;
constexpr int SetSystemChoice = 32857;
// "模型"
constexpr int ModelReadGbXml = 32813;
constexpr int ModelDynamicWatch = 32814;
constexpr int ModelReadDxf = 32812; // in no menu or toolbar
// "计算"
constexpr int DynamicAnalyse = 32825;
constexpr int CostAnalysis = 32823;
constexpr int Report = 32816;
constexpr int ReportPreview = 32854;
constexpr int EconomicResult = 32837;
// "工具"
constexpr int AnalyseCollector = 32817;
// "帮助"
constexpr int HelpFormula = 32841;
constexpr int HelpContact = 32855;

} // namespace CommandId

// Window ids of the frame.
namespace PaneId {
constexpr int Views = 4002;      // docking pane "视图"
constexpr int Components = 4003; // docking pane "构件组成"
constexpr int PaneFirst = 0xE900; // id of the visible view in the child frame
} // namespace PaneId
