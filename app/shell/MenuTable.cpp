#include "shell/MenuTable.h"

#include "shell/CommandIds.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace CommandId;

namespace {

MenuEntry Item(int id, const QString& text)
{
    return MenuEntry{MenuEntry::Command, id, text, {}};
}

MenuEntry Separator()
{
    return MenuEntry{MenuEntry::Separator, 0, {}, {}};
}

MenuEntry Popup(const QString& text, std::vector<MenuEntry> children)
{
    return MenuEntry{MenuEntry::Popup, 0, text, std::move(children)};
}

void CollectCommands(const std::vector<MenuEntry>& entries, std::vector<CommandInfo>& out)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Popup) {
            CollectCommands(entry.children, out);
        } else if (entry.kind == MenuEntry::Command) {
            const bool known = std::any_of(out.begin(), out.end(),
                                           [&](const CommandInfo& c) { return c.id == entry.id; });
            if (!known)
                out.push_back(CommandInfo{entry.id, entry.text, StripMnemonic(entry.text), {}, {}});
        }
    }
}

// The screen each command opens first, where another part builds it.
QString CommandScreen(int id)
{
    switch (id) {
    case WizardDesign:
        return u"ShowWizardParamPage"_s;
    case ParamBase:
        return u"CDialogParamSetBase"_s;
    case ParamTemperatureEnvironment:
    case ParamTemperatureTapWater:
    case ParamTransparency:
        return u"CDialogTemperatureTapWater"_s;
    case ParamUsingWater:
        return u"CDialogSetUsingWaterParam"_s;
    case ParamTimeSet:
        return u"CDialogTimeSet"_s;
    case ParamEconomic:
        return u"CDialogEconomicAnalysisSetParam"_s;
    case SetCollector:
        return u"CDialogCollectorSetting"_s;
    case SetWaterPipe:
    case SetWaterPump:
        return u"CDialogSelConstructSetting"_s;
    case SetWaterTank:
        return u"CDialogWaterTankSetting"_s;
    case SetSystemControl:
        return u"CDialogSystemControlSetting"_s;
    case SetSystemChoice:
        return u"CDialogSystemChoice"_s;
    case ViewBuildSouthEast:
    case ViewBuildSouthWest:
    case ViewBuildNorthEast:
    case ViewBuildNorthWest:
        return u"CSolarViewBuilding"_s;
    case ModelReadGbXml:
        return u"CDialogModelReadXMLFile"_s;
    case ModelDynamicWatch:
        return u"CDialogModelDynamicWatch"_s;
    case ModelReadDxf:
        return u"CDialogModelReadDxfFile"_s;
    case DynamicAnalyse:
        return u"CDialogDynamicAnalyse"_s;
    case CostAnalysis:
        return u"CDialogCostAnalysis"_s;
    case Report:
        return u"OnReport"_s;
    case ReportPreview:
        return u"OnReportPreview"_s;
    case EconomicResult:
        return u"CDialogEconomicAnalysisResult"_s;
    case AnalyseCollector:
        return u"CDialogAnalyseCollector"_s;
    default:
        return QString();
    }
}

} // namespace

const std::vector<MenuEntry>& FrameMenu()
{
    static const std::vector<MenuEntry> menu = {
        Popup(u"&File"_s, {Item(FileNew, u"&New"_s), Item(FileOpen, u"&Open..."_s),
                           Item(FilePrintSetup, u"P&rint Setup..."_s), Separator(),
                           Item(FileMruFirst, u"Recent File"_s), Separator(),
                           Item(AppExit, u"E&xit"_s)}),
        Popup(u"&View"_s, {Item(ViewToolbar, u"工具栏"_s), Item(Customize, u"&Customize..."_s),
                           Item(ViewStatusBar, u"&Status Bar"_s)}),
        Popup(u"&Help"_s, {Item(AppAbout, u"&About Tesmora..."_s)}),
    };
    return menu;
}

const std::vector<MenuEntry>& DocumentMenu()
{
    static const std::vector<MenuEntry> menu = {
        Popup(u"文件"_s, {Item(OpenProject, u"读取工程"_s), Item(SaveProject, u"保存工程"_s),
                          Item(WizardDesign, u"向导设计"_s), Item(WorkPath, u"工作目录"_s)}),
        Popup(u"视图"_s, {Item(ViewSystem, u"系统图"_s),
                          Popup(u"建筑示意图"_s, {Item(ViewBuildSouthEast, u"东南"_s),
                                                  Item(ViewBuildSouthWest, u"西南"_s),
                                                  Item(ViewBuildNorthEast, u"东北"_s),
                                                  Item(ViewBuildNorthWest, u"西北"_s)})}),
        Popup(u"参数"_s, {Item(ParamBase, u"基本参数"_s), Item(ParamTemperatureEnvironment, u"环境温度"_s),
                          Item(ParamTemperatureTapWater, u"自来水温度"_s),
                          Item(ParamTransparency, u"大气透明度"_s), Separator(),
                          Item(ParamUsingWater, u"用水需求"_s), Item(ParamTimeSet, u"时间表设置"_s),
                          Item(ParamEconomic, u"经济分析参数"_s)}),
        Popup(u"系统设置"_s, {Item(SetCollector, u"集热器"_s), Item(SetWaterPipe, u"水管"_s),
                              Item(SetWaterTank, u"水箱"_s), Item(SetWaterPump, u"集热循环泵"_s),
                              Item(SetSystemControl, u"系统控制"_s),
                              Item(SetSystemChoice, u"选择系统"_s)}),
        Popup(u"模型"_s, {Item(ModelReadGbXml, u"读取gbXML文件"_s), Item(ModelDynamicWatch, u"动态观察"_s)}),
        Popup(u"计算"_s, {Item(DynamicAnalyse, u"动态分析"_s), Item(CostAnalysis, u"成本分析"_s),
                          Item(Report, u"报告书"_s), Item(ReportPreview, u"Rendova"_s),
                          Item(EconomicResult, u"经济分析结果"_s)}),
        Popup(u"工具"_s, {Item(AnalyseCollector, u"集热器布置位置分析"_s)}),
        Popup(u"帮助"_s, {Item(AppAbout, u"关于"_s), Item(HelpFormula, u"计算公式"_s),
                          Item(HelpContact, u"联系我们"_s)}),
    };
    return menu;
}

const std::vector<CommandInfo>& CommandTable()
{
    static const std::vector<CommandInfo> table = [] {
        std::vector<CommandInfo> out;
        CollectCommands(DocumentMenu(), out);
        CollectCommands(FrameMenu(), out);
        // Toolbar pictures and tips; the toolbar-only commands come last.
        struct Extra
        {
            int id;
            const char16_t* text;
            const char16_t* tip;
            const char16_t* icon;
        };
        const Extra extras[] = {
            {FileNew, u"&New", u"New", u"new"},
            {FileOpen, u"&Open...", u"Open", u"open"},
            {FileSave, u"&Save", u"Save", u"save"},
            {EditCut, u"Cu&t", u"Cut", u"cut"},
            {EditCopy, u"&Copy", u"Copy", u"copy"},
            {EditPaste, u"&Paste", u"Paste", u"paste"},
            {FilePrint, u"&Print...", u"Print", u"print"},
            {AppAbout, u"关于", u"About", u"about"},
        };
        for (const Extra& extra : extras) {
            auto it = std::find_if(out.begin(), out.end(),
                                   [&](const CommandInfo& c) { return c.id == extra.id; });
            if (it == out.end()) {
                out.push_back(CommandInfo{extra.id, QString::fromUtf16(extra.text), {}, {}, {}});
                it = out.end() - 1;
            }
            it->tip = QString::fromUtf16(extra.tip);
            it->icon = QString::fromUtf16(extra.icon);
        }
        for (CommandInfo& info : out)
            info.screen = CommandScreen(info.id);
        return out;
    }();
    return table;
}

const std::vector<CommandInfo>& FrameOnlyCommands()
{
    static const std::vector<CommandInfo> table = {
        CommandInfo{ModelReadDxf, u"读取DXF文件"_s, {}, {}, CommandScreen(ModelReadDxf)},
    };
    return table;
}

const CommandInfo* FindCommandInfo(int id)
{
    for (const auto* table : {&CommandTable(), &FrameOnlyCommands()}) {
        for (const CommandInfo& info : *table) {
            if (info.id == id)
                return &info;
        }
    }
    return nullptr;
}

const std::vector<int>& StandardToolbarButtons()
{
    static const std::vector<int> buttons = {FileNew, FileOpen, FileSave, 0, EditCut, EditCopy,
                                             EditPaste, 0, FilePrint, AppAbout};
    return buttons;
}

const std::vector<CommandKey>& DefaultShortcuts()
{
    static const std::vector<CommandKey> keys = {
        {FileNew, QKeySequence(u"Ctrl+N"_s)},   {FileOpen, QKeySequence(u"Ctrl+O"_s)},
        {FileSave, QKeySequence(u"Ctrl+S"_s)},  {FilePrint, QKeySequence(u"Ctrl+P"_s)},
        {EditCut, QKeySequence(u"Ctrl+X"_s)},   {EditCopy, QKeySequence(u"Ctrl+C"_s)},
        {EditPaste, QKeySequence(u"Ctrl+V"_s)},
    };
    return keys;
}

const std::vector<int>& HiddenCommands()
{
    static const std::vector<int> hidden = {WindowCascade, FilePrint, FilePrintPreview};
    return hidden;
}

QString StripMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // "&&" stands for one '&'.
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}
