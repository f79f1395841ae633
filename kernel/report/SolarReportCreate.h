#pragma once

#include <QString>

#include <atomic>
#include <list>

#include "KelvarnGlobal.h"
#include "model/SolarConstruct.h"
#include "report/RTFDocument.h"

class CRTFTableSolar;
class CSolarApplication;
class CSolarSystem;
class ConstructType;

// The design and analysis report of the current project: one RTF document
// (under a ".doc" name) in thirteen sections, with every figure read from
// the kernel's state when it runs: parameters, the system and its
// components, and the year results and economics of the last simulation.
//
// The caller runs the simulation first; a report is written only while
// the results are current, so after a refused run none is written. It
// then draws the pictures, stores their full paths in the members below
// (any may be empty or name a missing file: the report then shows an
// error line in its place) and calls ReportOutput, or writes to a path of
// its own with CreateStandandSolarReporter. Either may run on a worker
// thread while nothing changes the project; the messages go through the
// message hook and the opening through the open-document hook.
// Name of solar resource zone 1 to 4 ("Ⅱ区 资源丰富区"); empty for any other.
KELVARN_API QString ResourceZoneName(int zone);

class KELVARN_API CSolarReportCreate
{
public:
    CSolarReportCreate();
    ~CSolarReportCreate();
    CSolarReportCreate(const CSolarReportCreate&) = delete;
    CSolarReportCreate& operator=(const CSolarReportCreate&) = delete;

    // Finds the work folder (creates it when missing; "未找到工作目录!" when
    // that fails), writes "太阳能热水器分析报告书.doc" there, then asks
    // "是否立刻用word打开报告？" and on Yes opens it through the
    // open-document hook (a failure is shown with the report's path).
    // Nothing is asked when the report was not written.
    void ReportOutput();
    // Writes the report to path through a temporary file beside it: 1 when
    // written, 0 when not (results not current, the file could not be
    // opened or written, or Cancel was called); the file at path is then
    // as it was before.
    int CreateStandandSolarReporter(const QString& path);
    // Asks a report under way (on another thread) to stop; it then leaves
    // no file and asks nothing. Also stops one not yet started.
    void Cancel() { m_cancelled = true; }

    // Pictures (full paths), filled by the caller.
    QString mapPath;                  // solar resource zone map (100 %)
    QString systemDiagramPath;        // system schematic, 700 x 450
    // Charts, 700 x 350 each:
    QString solarAssurancePath;       // solar fraction of the year and months
    QString vernalEquinoxPath;        // temperatures on 20 March
    QString summerSolsticePath;       // 21 June
    QString autumnEquinoxPath;        // 22 September
    QString winterSolsticePath;       // 21 December
    QString costComparisonPath;       // monthly energy cost without and with solar
    QString carbonEmissionPath;       // monthly CO2 without and with solar
    QString irradiancePath;           // monthly irradiance, horizontal and tilted
    QString heatGainPath;             // monthly heat absorbed
    QString heatLossPath;             // monthly heat losses
    QString collectorTemperaturePath; // daily collector temperatures
    QString tankTemperaturePath;      // daily tank temperatures
    QString pipeTemperaturePath;      // daily temperatures of the pipe to the users
    QString collectorStopPath;        // monthly collector stop time

private:
    // The thirteen sections in report order; false when cancelled.
    bool reportContent();
    void reportCover();
    void reportProjectInfo();
    void reportGeneralSituation();
    void reportProjectBasicInfo();
    void reportSystemDesignSystemDiagram();
    void reportSystemDesignCollectWaterTank();
    void reportSystemDesignPipeJiReGongRe();
    void reportSystemDesignPumpJiReGongRe();
    void reportCountParam();
    void reportEconomicEnvironmentAnalysis();
    void reportPowerAnalysis();
    void reportTemperatureAnalysis();
    void reportControlAnalysis();
    void reportAnalysisResultTypicalDay();

    // Font 13 at size (half-points), bold, alignment 0 left / 1 centre.
    void setFormat(int size, bool bold, int alignment);
    // The report's text styles, all in font 13.
    struct TextStyle
    {
        int size; // half-points
        bool bold;
        int alignment;
    };
    static constexpr TextStyle CoverTitle{52, true, 1};
    static constexpr TextStyle CoverSubtitle{32, true, 1};
    static constexpr TextStyle ChapterHeading{32, true, 0};
    static constexpr TextStyle GroupHeading{24, true, 0};
    static constexpr TextStyle NumberedHeading{21, false, 0};
    static constexpr TextStyle Caption{21, false, 1};
    void setFormat(const TextStyle& style) { setFormat(style.size, style.bold, style.alignment); }
    // A paragraph (escaped), then \par.
    void _Paragraph(const QString& text);
    // The style, then the paragraph.
    void _Paragraph(const TextStyle& style, const QString& text);
    // A centred picture without frame, at percent of its size.
    void _Picture(const QString& path, int percent);
    // Texts erased, rows x 2 with the two widths appended again, filled
    // with the (label, value) rows, written, then \par unless parAfter is
    // false. Texts are escaped here.
    void _WriteRows(CRTFTableSolar& table, const std::list<std::pair<QString, QString>>& rows,
                    int labelWidth = 3000, int valueWidth = 5255, bool parAfter = true);
    // Per chart: the caption, the picture at 80 %, two \par.
    void _Charts(const std::list<std::pair<QString, QString>>& charts);
    // The catalogue type of a component: the first collector, the last
    // tank, the first pipe or pump of the loop use; null when there is none.
    ConstructType* GetConstructType(ContructKind kind, CircleUse use);
    static QString _DoubleToCString(double value, int decimals);

    CSolarSystem* system = nullptr;
    CSolarApplication* application = nullptr;
    std::list<CSolarConstruct*> components;
    CRTFDocument document;
    std::atomic<bool> m_cancelled{false};
};
