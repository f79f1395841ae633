// Report sections on the designed system and the analysis: equipment
// tables, monthly temperatures, economics and the result charts.

#include "report/SolarReportCreate.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "platform/Format.h"
#include "report/RTFTableSolar.h"
#include "simulation/SolarSimulationCal.h"

using namespace Qt::StringLiterals;

namespace {

using Rows = std::list<std::pair<QString, QString>>;

QString SystemNameOfPicture(const QString& picture)
{
    if (picture == u"\\images\\system\\温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s)
        return u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;
    if (picture == u"\\images\\system\\定温放水+温差循环+直接换热+非承压水箱+直接辅助加热 700 400.bmp"_s)
        return u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;
    return QString();
}

// The labels with empty values: the component is missing.
Rows EmptyRows(std::initializer_list<const char16_t*> labels)
{
    Rows rows;
    for (const char16_t* label : labels)
        rows.emplace_back(QString::fromUtf16(label), QString());
    return rows;
}

} // namespace

void CSolarReportCreate::reportSystemDesignCollectWaterTank()
{
    const CSolarSchemeContext* X = system->GetSchemeContext();
    _Paragraph(ChapterHeading, u"二、系统设计参数"_s);
    _Paragraph(NumberedHeading, u"1、系统原理图"_s);
    CRTFTableSolar table(&document, 8);
    _WriteRows(table,
               {
                   {u"系统名称"_s, SystemNameOfPicture(X->SystemPicture)},
                   {u"集热与供热范围"_s, u"集中集热集中储热集中加热"_s},
                   {u"系统运行方式"_s, u"强制循环"_s},
               },
               3000, 5255, false);
    _Picture(systemDiagramPath, 80);
    document.rtf_write_par();
    _Paragraph(Caption, u"系统原理示意图（图2）"_s);
    document.rtf_write_par();

    _Paragraph(NumberedHeading, u"2、设备参数"_s);
    _Paragraph(Caption, u"集热器"_s);
    const std::list<CSolarConstructCollect*> collectors = system->FindContructCollect();
    if (collectors.empty()) {
        _WriteRows(table, EmptyRows({u"型号", u"类型", u"尺寸", u"布置个数", u"布置阵列", u"总面积",
                                     u"倾角（水平=0°，垂直=90°）", u"朝向（朝西=+90°，朝南=0°，朝东=-90°）"}));
    } else {
        const CSolarConstructCollect* C = collectors.front();
        const ConstructTypeCollect T = C->GetParam_Type_UserDefined();
        _WriteRows(table, {
                              {u"型号"_s, T.TypeFactory},
                              {u"类型"_s, T.Type},
                              {u"尺寸"_s, Format("%g * %g", T.dWidth, T.dHeight)},
                              {u"布置个数"_s, _DoubleToCString(C->GetParam_CollectNum(), 0) + u" 个"_s},
                              {u"布置阵列"_s, C->GetParam_CollectorArray()},
                              {u"总面积"_s, _DoubleToCString(C->GetParam_Area_UserDefined(), 2) + u" ㎡"_s},
                              {u"倾角（水平=0°，垂直=90°）"_s, _DoubleToCString(C->GetParam_S_UserDefined(), 2) + u"°"_s},
                              // Azimuths are measured from south, positive towards west.
                              {u"朝向（朝西=+90°，朝南=0°，朝东=-90°）"_s,
                               _DoubleToCString(C->GetParam_aT_UserDefined(), 2) + u"°"_s},
                          });
    }

    _Paragraph(Caption, u"水箱"_s);
    const auto* K = static_cast<const ConstructTypeWaterTank*>(GetConstructType(ContructKindWaterTank, CircleUseGongRe));
    if (!K) {
        _WriteRows(table, EmptyRows({u"型号", u"容积", u"形状", u"外径", u"内径", u"高", u"表面换热系数",
                                     u"保温层材料", u"保温厚度"}));
    } else {
        _WriteRows(table, {
                              {u"型号"_s, K->Name},
                              {u"容积"_s, _DoubleToCString(K->Capacity, 2) + u" L"_s},
                              {u"形状"_s, K->Shape},
                              {u"外径"_s, _DoubleToCString(K->OutsideDiameter, 2) + u" mm"_s},
                              {u"内径"_s, _DoubleToCString(K->InsideDiameter, 2) + u" mm"_s},
                              {u"高"_s, _DoubleToCString(K->dHeight, 2) + u" mm"_s},
                              {u"表面换热系数"_s, _DoubleToCString(K->RadiatingFactor, 2) + u" W/(㎡*℃)"_s},
                              {u"保温层材料"_s, K->WarmMaterial},
                              {u"保温厚度"_s, _DoubleToCString(K->Thickness, 2) + u" mm"_s},
                          });
    }
}

void CSolarReportCreate::reportSystemDesignPipeJiReGongRe()
{
    CRTFTableSolar table(&document, 8);
    const std::list<CSolarConstructWaterPipe*> pipes = system->FindContructWaterPipe();
    for (CircleUse use : {CircleUseJiRe, CircleUseGongRe}) {
        _Paragraph(Caption, use == CircleUseJiRe ? u"集热管路"_s : u"供热管路"_s);
        const auto* P = static_cast<const ConstructTypeWaterPipe*>(GetConstructType(ContructKindWaterPipe, use));
        if (!P) {
            _WriteRows(table, EmptyRows({u"型号", u"内径", u"表面换热系数", u"保温层材料", u"保温层厚度", u"长度"}));
            continue;
        }
        double length = 0.0; // mm
        for (const CSolarConstructWaterPipe* pipe : pipes) {
            if (pipe->GetContructPipeUse() == use)
                length += pipe->GetPipeLength();
        }
        _WriteRows(table, {
                              {u"型号"_s, P->ModalNum},
                              {u"内径"_s, _DoubleToCString(P->PipeInsideDiameter, 2) + u" mm"_s},
                              {u"表面换热系数"_s, _DoubleToCString(P->RadiatingFactor, 2) + u" W/(㎡*℃)"_s},
                              {u"保温层材料"_s, P->WarmMaterial},
                              {u"保温层厚度"_s, _DoubleToCString(P->Thickness, 2) + u" mm"_s},
                              {u"长度"_s, _DoubleToCString(length / 1000.0, 2) + u" m"_s},
                          });
    }
}

void CSolarReportCreate::reportSystemDesignPumpJiReGongRe()
{
    CRTFTableSolar table(&document, 8);
    for (CircleUse use : {CircleUseJiRe, CircleUseGongRe}) {
        _Paragraph(Caption, use == CircleUseJiRe ? u"集热循环水泵"_s : u"供热循环水泵"_s);
        const auto* U = static_cast<const ConstructTypeWaterPump*>(GetConstructType(ContructKindWaterPump, use));
        if (!U) {
            _WriteRows(table, EmptyRows({u"型号", u"额定功率", u"额定流量", u"扬程", u"压力降", u"造价"}));
            continue;
        }
        _WriteRows(table, {
                              {u"型号"_s, U->ModalNum},
                              {u"额定功率"_s, _DoubleToCString(U->RatingPower, 2) + u" W"_s},
                              {u"额定流量"_s, _DoubleToCString(U->FlowRate, 2) + u" L/min"_s},
                              {u"扬程"_s, _DoubleToCString(U->PumpLift, 2) + u" m"_s},
                              {u"压力降"_s, _DoubleToCString(U->PressureDown, 2) + u" Pa"_s},
                              {u"造价"_s, _DoubleToCString(U->Cost, 2) + u" 元"_s},
                          });
    }

    _Paragraph(Caption, u"辅助加热"_s);
    const std::list<CSolarConstructAssistHeat*> heaters = system->FindContructAssistHeat();
    if (heaters.size() == 1) {
        const CSolarConstructAssistHeat* heater = heaters.front();
        _WriteRows(table, {
                              {u"名称"_s, heater->GetContructName()},
                              {u"功率"_s, _DoubleToCString(heater->GetPower(), 2) + u" W"_s},
                          });
    } else {
        _WriteRows(table, {{QString(), QString()}, {QString(), QString()}});
    }
}

void CSolarReportCreate::reportCountParam()
{
    const CSolarParamEnvironment& environment = application->Environment;
    CRTFTableSolar table(&document, 8);
    const auto writeMonths = [&](const QString& heading, double (CSolarParamEnvironment::*value)(int) const) {
        _Paragraph(NumberedHeading, heading);
        table.cellTexts.clear();
        table.setSize(2, 12);
        for (int month = 1; month <= 12; ++month) {
            table.columnWidths.push_back(688);
            table.cellTexts.push_back(Format("%d月", month));
        }
        for (int month = 1; month <= 12; ++month)
            table.cellTexts.push_back(Format("%g", (environment.*value)(month)));
        table.write();
        document.rtf_write_par();
    };
    writeMonths(u"1、环境温度"_s, &CSolarParamEnvironment::GetTemperatureEnvironment);
    writeMonths(u"2、自来水温度"_s, &CSolarParamEnvironment::GetTemperatureTapWater);
}

void CSolarReportCreate::reportEconomicEnvironmentAnalysis()
{
    const SolarEconomyResult& E = *application->GetSimulationCal()->GetResultEconomy();
    const auto years = [](double value, bool reached) {
        return reached ? _DoubleToCString(value, 1) + u" 年"_s : u"无法回收"_s;
    };
    _Paragraph(ChapterHeading, u"三、分析结果"_s);
    _Paragraph(NumberedHeading, u"1、经济环境效益分析"_s);
    _Paragraph(Caption, u"经济分析"_s);
    CRTFTableSolar table(&document, 8);
    _WriteRows(table, {
                          {u"太阳能热水系统增投资"_s, _DoubleToCString(E.InvestIncrease, 1) + u" 元"_s},
                          {u"太阳能热水系统年节省量"_s, _DoubleToCString(E.HeatSaveYear, 1) + u" MJ"_s},
                          {u"系统寿命期内总节省费用"_s, _DoubleToCString(E.LifeSave, 1) + u" 元"_s},
                          {u"简单投资回收期"_s, years(E.PaybackStatic, E.IsPaybackStaticReached())},
                          {u"动态回收期"_s, years(E.PaybackDynamic, E.IsPaybackDynamicReached())},
                          {u"系统寿命期内二氧化碳减排量"_s, _DoubleToCString(E.Co2Reduce / 1000.0, 1) + u" 吨"_s},
                      });
    document.rtf_write_par();
    _Charts({{u"成本对比"_s, costComparisonPath}, {u"二氧化碳排放对比"_s, carbonEmissionPath}});
}

void CSolarReportCreate::_Charts(const std::list<std::pair<QString, QString>>& charts)
{
    for (const auto& [caption, path] : charts) {
        _Paragraph(Caption, caption);
        _Picture(path, 80);
        document.rtf_write_par();
        document.rtf_write_par();
    }
}

void CSolarReportCreate::reportPowerAnalysis()
{
    _Paragraph(NumberedHeading, u"2、能量分析"_s);
    _Charts({{u"太阳辐照度情况"_s, irradiancePath}, {u"得热情况"_s, heatGainPath}, {u"损热情况"_s, heatLossPath}});
}

void CSolarReportCreate::reportTemperatureAnalysis()
{
    _Paragraph(NumberedHeading, u"3、温度分析"_s);
    _Charts({{u"集热器温度"_s, collectorTemperaturePath},
             {u"水箱温度"_s, tankTemperaturePath},
             {u"用水管路温度"_s, pipeTemperaturePath}});
}

void CSolarReportCreate::reportControlAnalysis()
{
    _Paragraph(NumberedHeading, u"4、控制分析"_s);
    _Charts({{u"集热器停止工作时间"_s, collectorStopPath}});
}

void CSolarReportCreate::reportAnalysisResultTypicalDay()
{
    _Paragraph(NumberedHeading, u"5、典型日分析"_s);
    _Charts({{u"春分日水箱及用水端温度"_s, vernalEquinoxPath},
             {u"夏至日水箱及用水端温度"_s, summerSolsticePath},
             {u"秋分日水箱及用水端温度"_s, autumnEquinoxPath},
             {u"冬至日水箱及用水端温度"_s, winterSolsticePath}});
}
