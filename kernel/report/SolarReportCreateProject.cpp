// Report sections on the project: cover, year summary, site and weather,
// climate-zone map and hot-water load.

#include "report/SolarReportCreate.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "report/RTFTableSolar.h"
#include "simulation/SolarSimulationCal.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kJoulesPerKwh = 3600000.0;

} // namespace

QString ResourceZoneName(int zone)
{
    switch (zone) {
    case 1:
        return u"I区 资源丰富区"_s;
    case 2:
        return u"Ⅱ区 资源丰富区"_s;
    case 3:
        return u"Ⅲ区 资源丰富区"_s;
    case 4:
        return u"Ⅳ区 资源丰富区"_s;
    default:
        return QString();
    }
}

void CSolarReportCreate::reportCover()
{
    setFormat(CoverTitle);
    for (int i = 0; i < 3; ++i)
        document.rtf_write_par();
    document.rtf_start_paragraph(u"太阳能热水系统设计分析报告书"_s, false, true);
    for (int i = 0; i < 16; ++i)
        document.rtf_write_par();
    _Paragraph(CoverSubtitle, u"设计分析报告书"_s);
    reportProjectInfo();
    setFormat(32, false, 0);
    document.rtf_start_paragraph(QString(), false, true);
}

void CSolarReportCreate::reportProjectInfo()
{
    // Blank lines to be filled in by hand.
    setFormat(GroupHeading);
    CRTFTableSolar table(&document, 8);
    table.applyStyle(2);
    table.setSize(3, 2);
    table.columnWidths = {1500, 7300};
    table.cellTexts = {u"项目名称 :"_s, QString(), u"建设单位 :"_s, QString(), u"设计单位 :"_s};
    table.write();
    document.rtf_write_par();

    _Paragraph(GroupHeading, u"设计依据："_s);

    document.setUp(0);
    CRTFTableSolar references(&document, 3);
    setFormat(21, false, 0);
    references.setSize(5, 1);
    references.columnWidths = {8800};
    references.cellTexts = {
        u"1、《民用建筑太阳能热水系统技术手册草案》"_s,
        u"2、《民用建筑太阳能热水系统应用技术规范》(GB 50364-2005)"_s,
        u"3、《建筑给水排水设计规范》(GB50015-2003) "_s,
        u"4、《太阳能热利用原理与计算机模拟》（西北工业大学出版社 主编）"_s,
        u"5、《太阳能供热采暖应用技术手册》（化学工业出版社 主编）"_s,
    };
    references.write();
    document.setUp(10);
    document.rtf_write_par();
}

void CSolarReportCreate::reportGeneralSituation()
{
    SolarSimulationCal* cal = application->GetSimulationCal();
    const SolarSimulationResultTotal R = *cal->GetSimulateResultTotal()->GetYearResult();
    const SolarEconomyResult& E = *cal->GetResultEconomy();
    const std::list<CSolarConstructCollect*> collectors = system->FindContructCollect();
    CSolarConstructCollect* C = collectors.empty() ? nullptr : collectors.front();

    const QString payback = E.IsPaybackDynamicReached() ? _DoubleToCString(E.PaybackDynamic, 1) + u" 年"_s
                                                        : u"无法回收"_s;
    const QString co2 = _DoubleToCString(E.Co2Reduce / 1000.0, 1) + u" 吨"_s;

    _Paragraph(GroupHeading, u"系统概况（年总量）："_s);
    CRTFTableSolar table(&document, 8);
    _WriteRows(table,
               {
                   {u"用水负荷量（Kw.h）"_s, _DoubleToCString(R.GetHeatLoad() / kJoulesPerKwh, 1)},
                   {u"全年太阳能保证率（%）"_s, _DoubleToCString(R.CalSolarFraction() * 100.0, 1)},
                   {u"负荷能量满足率（%）"_s, _DoubleToCString(R.CalLoadSatisfyFractionEnergy() * 100.0, 1)},
                   {u"动态回收周期"_s, payback},
               },
               3255, 5000);

    _Paragraph(GroupHeading, u"光热概况（年总量）："_s);
    setFormat(21, false, 0);
    // Without a collector its rows keep empty values.
    QString area;
    QString irradiation;
    QString collected;
    if (C) {
        const SolarSimulationResultCollect Y = *C->GetSimulateResult()->GetYearResult();
        const double m2 = C->GetParam_Area_UserDefined();
        area = _DoubleToCString(m2, 1);
        // The year record sums the hourly irradiance (W/m2), so it holds
        // W h/m2: times the area and 3600 J/(W h) gives joules.
        irradiation = _DoubleToCString(m2 * Y.RadiationSurfaces * 3600.0 / kJoulesPerKwh, 1);
        collected = _DoubleToCString(Y.HeatCollectAbsorb / kJoulesPerKwh, 1);
    }
    _WriteRows(table,
               {
                   {u"集热器面积（㎡）"_s, area},
                   {u"集热器表面太阳能辐照量（Kw.h）"_s, irradiation},
                   {u"集热器得热量（Kw.h）"_s, collected},
                   {u"管路及水箱损耗能量（Kw.h）"_s,
                    _DoubleToCString((R.GetHeatLossPipe() + R.GetHeatLossWaterTank()) / kJoulesPerKwh, 1)},
                   {u"辅助加热能量（Kw.h）"_s, _DoubleToCString(R.GetHeatAssist() / kJoulesPerKwh, 1)},
                   {u"系统寿命期内二氧化碳减排量"_s, co2},
               },
               3255, 5000);

    _Paragraph(GroupHeading, u"太阳能保证率："_s);
    _Picture(solarAssurancePath, 80);
    document.rtf_write_par();
    document.rtf_write_par();
}

void CSolarReportCreate::reportProjectBasicInfo()
{
    const CSolarParamWeather W = application->Weather;
    const CSolarSchemeContext* X = system->GetSchemeContext();

    _Paragraph(ChapterHeading, u"一、项目信息"_s);
    _Paragraph(NumberedHeading, u"1、基本参数"_s);
    CRTFTableSolar table(&document, 8);
    _WriteRows(table, {
                          {u"省份"_s, W.Province},
                          {u"城市"_s, W.City},
                          {u"建筑用途"_s, X->BuildUse},
                          {u"建筑物名称"_s, X->Name},
                      });

    _Paragraph(NumberedHeading, u"2、气象信息"_s);
    _WriteRows(table, {
                          {u"经度"_s, _DoubleToCString(W.Longitude, 2) + u"°"_s},
                          {u"纬度"_s, _DoubleToCString(W.Latitude, 2) + u"°"_s},
                          {u"总水平辐照量"_s, _DoubleToCString(W.Hht, 2) + u" MJ/(㎡.h.year)"_s},
                          {u"年平均日照时数"_s, _DoubleToCString(W.Sy, 2) + u" h/day"_s},
                          {u"所属资源带"_s, ResourceZoneName(W.ResourceArea)},
                      });
}

void CSolarReportCreate::reportSystemDesignSystemDiagram()
{
    _Picture(mapPath, 100);
    document.rtf_write_par();
    _Paragraph(Caption, u"中国太阳能源分布带（图1）"_s);
    document.rtf_write_par();

    _Paragraph(NumberedHeading, u"3、热水负荷"_s);

    // A copy: the report changes nothing of the project.
    CSolarParamEnvironment environment = application->Environment;
    const double T = environment.GetAverTemperatureEnvironment();
    const double c = application->Thermal.GetWaterC();
    std::vector<QString> texts = {u"用水额定说明"_s,         u"功能区数"_s,         u"功能区平均人数"_s,
                                  u"人均热水用水量（L/d）"_s, u"热水设计温度（℃）"_s, u"年用水量（吨）"_s,
                                  u"相对年用电量（万度）"_s};
    int units = 0;
    double totalWater = 0.0;
    double totalPower = 0.0;
    for (const DaySpan<UsingWaterDay>& span : application->UsingWater.Spans) {
        const int days = span.EndDay - span.StartDay + 1;
        for (const DemandUnit& unit : span.Value.demandUnits) {
            const double water = unit.HumanCount * unit.DoorCount * unit.VolWaterPerHumanPerDay * days / 1000.0; // t
            const double power = (unit.TempUsed - T) * (water * 1000.0 * c) / kJoulesPerKwh / 10000.0; // 10^4 kWh
            texts.push_back(CRTFDocument::rtf_escape_text(unit.DemandName));
            texts.push_back(_DoubleToCString(unit.DoorCount, 1));
            texts.push_back(_DoubleToCString(unit.HumanCount, 1));
            texts.push_back(_DoubleToCString(unit.VolWaterPerHumanPerDay, 2));
            texts.push_back(_DoubleToCString(unit.TempUsed, 2));
            texts.push_back(_DoubleToCString(water, 2));
            texts.push_back(_DoubleToCString(power, 2));
            totalWater += water;
            totalPower += power;
            ++units;
        }
    }
    texts.insert(texts.end(), {u"总计"_s, u"------"_s, u"------"_s, u"------"_s, u"------"_s,
                               _DoubleToCString(totalWater, 2), _DoubleToCString(totalPower, 2)});

    CRTFTableSolar table(&document, 8);
    table.setSize(units + 2, 7);
    table.columnWidths = {1358, 1000, 1000, 1358, 1179, 1179, 1179};
    table.cellTexts = std::move(texts);
    table.write();
    document.rtf_write_par();
}
