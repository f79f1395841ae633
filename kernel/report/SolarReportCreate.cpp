#include "report/SolarReportCreate.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/OpenDocumentHook.h"
#include "platform/PathUtil.h"
#include "report/RTFTableSolar.h"
#include "simulation/SolarSimulationCal.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString kReportFileName = u"太阳能热水器分析报告书.doc"_s;

} // namespace

CSolarReportCreate::CSolarReportCreate() = default;

CSolarReportCreate::~CSolarReportCreate() = default;

void CSolarReportCreate::ReportOutput()
{
    const QString folder = GetWorkDirectory();
    // The work folder is created when first needed.
    if (!QFileInfo::exists(folder) && !EnsureFolder(folder)) {
        ShowMessage(u"未找到工作目录!"_s);
        return;
    }
    const QString path = JoinPath(folder, kReportFileName);
    if (CreateStandandSolarReporter(path) == 0 || m_cancelled)
        return;
    if (ShowMessage(u"是否立刻用word打开报告？"_s, MessageButtons::YesNo, MessageIcon::Information, u"询问"_s)
        != MessageResult::Yes)
        return;
    if (!OpenDocument(path))
        ShowMessage(u"无法打开报告书：\n"_s + path, MessageButtons::Ok, MessageIcon::Warning, u"警告"_s);
}

int CSolarReportCreate::CreateStandandSolarReporter(const QString& path)
{
    CSolarApplication* app = GetSolarApplication();
    // Figures come from the last run only while it belongs to the project.
    if (m_cancelled || !app->GetSimulationCal()->IsResultValid())
        return 0;
    if (document.rtf_open(path, QString(), QString()) == 1)
        return 0;
    application = app;
    system = app->GetSolarSystem();
    components = *system->GetContructList();
    if (!reportContent() || m_cancelled) {
        document.rtf_cancel();
        return 0;
    }
    return document.rtf_close() == 4096 ? 1 : 0;
}

bool CSolarReportCreate::reportContent()
{
    using Section = void (CSolarReportCreate::*)();
    static constexpr Section sections[] = {
        &CSolarReportCreate::reportCover,
        &CSolarReportCreate::reportGeneralSituation,
        &CSolarReportCreate::reportProjectBasicInfo,
        &CSolarReportCreate::reportSystemDesignSystemDiagram,
        &CSolarReportCreate::reportSystemDesignCollectWaterTank,
        &CSolarReportCreate::reportSystemDesignPipeJiReGongRe,
        &CSolarReportCreate::reportSystemDesignPumpJiReGongRe,
        &CSolarReportCreate::reportCountParam,
        &CSolarReportCreate::reportEconomicEnvironmentAnalysis,
        &CSolarReportCreate::reportPowerAnalysis,
        &CSolarReportCreate::reportTemperatureAnalysis,
        &CSolarReportCreate::reportControlAnalysis,
        &CSolarReportCreate::reportAnalysisResultTypicalDay,
    };
    for (Section section : sections) {
        if (m_cancelled)
            return false;
        (this->*section)();
    }
    return true;
}

void CSolarReportCreate::setFormat(int size, bool bold, int alignment)
{
    RTF_PARAGRAPH_FORMAT& P = document.paragraphFormat;
    P.fontNumber = 13;
    P.fontSize = size;
    P.bold = bold;
    P.alignment = alignment;
}

void CSolarReportCreate::_Paragraph(const QString& text)
{
    document.rtf_start_paragraph(CRTFDocument::rtf_escape_text(text), false, true);
    document.rtf_write_par();
}

void CSolarReportCreate::_Paragraph(const TextStyle& style, const QString& text)
{
    setFormat(style);
    _Paragraph(text);
}

void CSolarReportCreate::_Picture(const QString& path, int percent)
{
    document.paragraphFormat.alignment = 1;
    document.rtf_load_image(path, percent, percent, false);
}

void CSolarReportCreate::_WriteRows(CRTFTableSolar& table, const std::list<std::pair<QString, QString>>& rows,
                                    int labelWidth, int valueWidth, bool parAfter)
{
    table.cellTexts.clear();
    table.setSize(static_cast<int>(rows.size()), 2);
    table.columnWidths.push_back(labelWidth);
    table.columnWidths.push_back(valueWidth);
    for (const auto& [label, value] : rows) {
        table.cellTexts.push_back(CRTFDocument::rtf_escape_text(label));
        table.cellTexts.push_back(CRTFDocument::rtf_escape_text(value));
    }
    table.write();
    if (parAfter)
        document.rtf_write_par();
}

ConstructType* CSolarReportCreate::GetConstructType(ContructKind kind, CircleUse use)
{
    ConstructType* found = nullptr;
    for (CSolarConstruct* construct : components) {
        if (construct->GetKind() != kind)
            continue;
        switch (kind) {
        case ContructKindCollect:
            return static_cast<CSolarConstructCollect*>(construct)->GetContructType();
        case ContructKindWaterTank:
            // The last tank counts.
            found = static_cast<CSolarConstructWaterTank*>(construct)->GetContructType();
            break;
        case ContructKindWaterPipe: {
            auto* pipe = static_cast<CSolarConstructWaterPipe*>(construct);
            if (pipe->GetContructPipeUse() == use)
                return pipe->GetContructType();
            break;
        }
        case ContructKindWaterPump: {
            auto* pump = static_cast<CSolarConstructWaterPump*>(construct);
            if (pump->GetContructPumpUse() == use)
                return pump->GetContructType();
            break;
        }
        default:
            return nullptr;
        }
    }
    return found;
}

QString CSolarReportCreate::_DoubleToCString(double value, int decimals)
{
    switch (decimals) {
    case 0:
        return Format("%.f", value);
    case 1:
        return Format("%.1f", value);
    case 2:
        return Format("%.2f", value);
    case 3:
        return Format("%.3f", value);
    default:
        return Format("%g", value);
    }
}
