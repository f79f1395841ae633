#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/ReportCharts.h"
#include "analysis/SimulateResultSeries.h"
#include "model/ConstructType.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarSystem.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"

#include <QDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

using AppTest::CutToTenth;
using AppTest::SimulationTotal;
using AppTest::System;

namespace {

const ReportPicture* FindPicture(const QString& fileName)
{
    for (const ReportPicture& picture : ReportPictures()) {
        if (picture.fileName == fileName)
            return &picture;
    }
    return nullptr;
}

QStringList SeriesNames(const ResultChart& chart)
{
    QStringList names;
    for (const ResultChartSeries& series : chart.series)
        names << series.name;
    return names;
}

// Points (lines) or values (bars) of each series.
QList<int> SeriesSizes(const ResultChart& chart)
{
    QList<int> sizes;
    for (const ResultChartSeries& series : chart.series)
        sizes << static_cast<int>(chart.kind == ResultChartKind::Lines ? series.points.size() : series.values.size());
    return sizes;
}

} // namespace

// The report's charts over the default project's simulated year: what each
// shows and that its figures are the results.
class ReportChartsTest : public AppTest::SimulatedProjectTest
{
    Q_OBJECT

private slots:
    // Each picture: its kind, axis titles, series and their lengths, and
    // whether the values are written on the points.
    void everyChartShowsItsSeries_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QString>("titleX");
        QTest::addColumn<QString>("titleY");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<bool>("labels");

        const QString dayY = u"温度变化（℃）"_s;
        const QStringList day = {u"集热器"_s, u"水箱供水层"_s};
        for (const char* file : {"VernalEquinoxTemperature.bmp", "SummerSolsticeTemperature.bmp",
                                 "AutumnEquinoxTemperature.bmp", "WinterSolsticeTemperature.bmp"})
            QTest::newRow(file) << QString::fromLatin1(file) << true << u"小时"_s << dayY << day
                                << QList<int>{24, 24} << false;
        QTest::newRow("solar fraction") << u"SolarAssurance.bmp"_s << false << u"月份"_s << u"保证率(%)"_s
                                        << QStringList{QString()} << QList<int>{13} << true;
        QTest::newRow("cost") << u"CostComparison.bmp"_s << false << u"月份"_s << u"成本(元)"_s
                              << QStringList{u"辅助能源成本"_s, u"太阳能成本"_s} << QList<int>{12, 12} << true;
        QTest::newRow("CO2") << u"CarbonEmissionComparison.bmp"_s << false << u"月份"_s << u"二氧化碳排放量(吨)"_s
                             << QStringList{u"辅助能源二氧化碳排放量"_s, u"太阳能二氧化碳排放量"_s}
                             << QList<int>{12, 12} << true;
        QTest::newRow("collector") << u"TemperatureCollect.bmp"_s << true << u"天"_s << u"温度(℃)"_s
                                   << QStringList{u"集热器最高温度"_s, u"集热器最低温度"_s}
                                   << QList<int>{365, 365} << false;
        QTest::newRow("supply pipe") << u"TemperatureWaterPipe.bmp"_s << true << u"天"_s << u"温度(℃)"_s
                                     << QStringList{u"用水管路最高温度"_s, u"用水管路最低温度"_s}
                                     << QList<int>{365, 365} << false;
        QTest::newRow("tank") << u"TemperatureWaterTank.bmp"_s << true << u"天"_s << u"温度(℃)"_s
                              << QStringList{u"水箱最高温度"_s, u"水箱最低温度"_s} << QList<int>{365, 365} << false;
        QTest::newRow("heat gained") << u"GetHeatInfo.bmp"_s << false << u"月"_s << u"能量(Kw.h)"_s
                                     << QStringList{u"集热器吸收热量"_s, u"水箱吸收热量"_s} << QList<int>{12, 12}
                                     << true;
        QTest::newRow("heat lost") << u"LostHeatInfo.bmp"_s << false << u"月"_s << u"能量(Kw.h)"_s
                                   << QStringList{u"集热器损耗"_s, u"水箱损耗"_s, u"管路损耗"_s}
                                   << QList<int>{12, 12, 12} << true;
        QTest::newRow("stop time") << u"CollectStopTime.bmp"_s << false << u"月"_s << u"时间(h)"_s
                                   << QStringList{QString()} << QList<int>{12} << true;
        QTest::newRow("irradiance") << u"SolarIrradianceInfo.bmp"_s << false << u"月"_s << u"辐照度(MJ/㎡)"_s
                                    << QStringList{u"水平面总辐照度"_s, u"斜面总辐照度"_s} << QList<int>{12, 12}
                                    << true;
    }

    void everyChartShowsItsSeries()
    {
        QFETCH(QString, file);
        QFETCH(bool, lines);
        QFETCH(QString, titleX);
        QFETCH(QString, titleY);
        QFETCH(QStringList, series);
        QFETCH(QList<int>, sizes);
        QFETCH(bool, labels);
        const ReportPicture* picture = FindPicture(file);
        QVERIFY(picture && picture->draw);
        const ResultChart chart = picture->draw();
        QCOMPARE(chart.kind, lines ? ResultChartKind::Lines : ResultChartKind::Bars);
        QCOMPARE(chart.axisX.title, titleX);
        QCOMPARE(chart.axisY.title, titleY);
        QCOMPARE(SeriesNames(chart), series);
        QCOMPARE(SeriesSizes(chart), sizes);
        for (const ResultChartSeries& one : chart.series) {
            QCOMPARE(one.labelsVisible, labels);
            // The special days label every second hour, the year's days none.
            QCOMPARE(one.labelledPoints.size(), size_t(titleX == u"小时"_s ? 12 : 0));
        }
        // A legend where the series have names.
        QCOMPARE(chart.legend, !series.front().isEmpty());
        if (!lines)
            QCOMPARE(chart.categories.size(), sizes.front());

        const QImage image = RenderResultChart(chart, kReportChartSize);
        QCOMPARE(image.size(), QSize(700, 350));
        QDir().mkpath(AppTest::OutputFolder() + u"report-charts"_s);
        QVERIFY(image.save(AppTest::OutputFolder() + u"report-charts/"_s + QString(file).replace(u".bmp"_s, u".png"_s)));
    }

    // The fifteen pictures, each into its own member of the generator.
    void everyPictureHasItsMember()
    {
        const std::vector<ReportPicture>& pictures = ReportPictures();
        QCOMPARE(pictures.size(), size_t(15));
        CSolarReportCreate report;
        for (const ReportPicture& picture : pictures)
            report.*picture.member = picture.fileName;
        const QString members[] = {
            report.systemDiagramPath,   report.solarAssurancePath,       report.vernalEquinoxPath,
            report.summerSolsticePath,  report.autumnEquinoxPath,        report.winterSolsticePath,
            report.costComparisonPath,  report.carbonEmissionPath,       report.irradiancePath,
            report.heatGainPath,        report.heatLossPath,             report.collectorTemperaturePath,
            report.tankTemperaturePath, report.pipeTemperaturePath,      report.collectorStopPath,
        };
        for (const QString& member : members)
            QVERIFY(!member.isEmpty());
        QVERIFY(report.mapPath.isEmpty());
        QCOMPARE(report.systemDiagramPath, u"SolarSystemDiagram.bmp"_s);
        QVERIFY(!pictures.back().draw);
        QCOMPARE(report.irradiancePath, u"SolarIrradianceInfo.bmp"_s);
        QCOMPARE(report.collectorStopPath, u"CollectStopTime.bmp"_s);
    }

    // The figures are the results, cut to one decimal: fraction in percent,
    // cost and CO2 (tonnes) from the heater's and the project's energies,
    // stop hours, hourly temperatures of the special days.
    void figuresAreTheResults()
    {
        const ResultChart fraction = DrawSolarAssurance();
        QCOMPARE(fraction.categories.front(), u"年"_s);
        QCOMPARE(fraction.series.front().values.front(),
                 std::trunc(SimulationTotal()->GetYearResult()->CalSolarFraction() * 1000.0) / 10.0);
        QCOMPARE(fraction.series.front().values[7],
                 std::trunc(SimulationTotal()->GetMonthResult(7)->CalSolarFraction() * 1000.0) / 10.0);
        QVERIFY(fraction.series.front().values.front() > 0.0);

        const std::list<CSolarConstructAssistHeat*> heaters = System()->FindContructAssistHeat();
        QCOMPARE(heaters.size(), size_t(1));
        const EnergyStruct heater = heaters.front()->GetContructType()->Energy;
        const EnergyStruct& conventional = GetSolarApplication()->GetParam()->Economic.Energy;
        const ResultChart cost = DrawCostComparison();
        const ResultChart co2 = DrawCarbonEmissionComparison();
        for (int month : {1, 6, 12}) {
            const SolarSimulationResultTotal* record = SimulationTotal()->GetMonthResult(month);
            QCOMPARE(cost.series[0].values[month - 1], CutToTenth(record->GetCostEnergy(heater)));
            QCOMPARE(cost.series[1].values[month - 1], CutToTenth(record->GetCostSolar(conventional, heater)));
            QCOMPARE(co2.series[0].values[month - 1], CutToTenth(record->GetQco2Energy(heater) * 0.001));
            QCOMPARE(co2.series[1].values[month - 1], CutToTenth(record->GetQco2Solar(conventional, heater) * 0.001));
        }

        CSolarConstructCollect* collector = System()->FindContructCollect().front();
        const ResultChart stop = DrawCollectStopTime();
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(stop.series.front().values[month - 1],
                     CutToTenth(collector->GetSimulateResult()->GetMonthResult(month)->OverHeatStopTime / 3600.0));

        CSolarConstructWaterTank* tank = System()->FindContructWaterTank().front();
        const int supply = tank->GetSimulateLayerCount();
        QStringList firstHours;
        for (SpecialDay day : {SpecialDaySpringEquinox, SpecialDaySummerSolstice, SpecialDayAutumnEquinox,
                               SpecialDayWinterSolstice}) {
            int first = 0;
            int last = 0;
            GetHourRangOfSpecialDay(day, first, last);
            const ResultChart chart = DrawSpecialDayTemperature(day);
            QCOMPARE(chart.series[0].color, (SeriesColor{210, 105, 30}));
            QCOMPARE(chart.series[1].color, (SeriesColor{107, 142, 35}));
            for (int i : {0, 11, 23}) {
                QCOMPARE(chart.series[0].points[i],
                         QPointF(i + 1, CutToTenth(collector->GetSimulateResult()->GetHourResult(first + i)->TempAverage)));
                QCOMPARE(chart.series[1].points[i].y(),
                         CutToTenth(tank->GetSimulateResult(supply)->GetHourResult(first + i)->TempAverage));
            }
            firstHours << QString::number(first);
        }
        // Four different days.
        firstHours.removeDuplicates();
        QCOMPARE(firstHours.size(), 4);
    }

    // Without a single collector or tank their charts stay empty and are
    // still drawn.
    void chartsWithoutTheirComponentStayEmpty()
    {
        auto* second = new CSolarConstructCollect;
        second->SetContructName(u"集热器2"_s);
        System()->AddContruct(second);
        auto* tank = new CSolarConstructWaterTank;
        tank->SetContructName(u"水箱2"_s);
        System()->AddContruct(tank);

        const ResultChart day = DrawSpecialDayTemperature(SpecialDaySummerSolstice);
        QVERIFY(day.series.empty());
        for (const ResultChart& chart : {DrawCollectStopTime(), DrawSolarIrradianceInfo(), DrawTemperatureWaterTank()}) {
            for (const ResultChartSeries& series : chart.series) {
                QVERIFY(series.values.empty());
                QVERIFY(series.points.empty());
            }
            QCOMPARE(RenderResultChart(chart, kReportChartSize).size(), QSize(700, 350));
        }
        QCOMPARE(RenderResultChart(day, kReportChartSize).size(), QSize(700, 350));
        QVERIFY(AppTest::LoadDefaultProject());
        AppTest::RunSimulation();
    }

    // The zone maps of the program folder; none for another zone.
    void zoneMaps()
    {
        for (int zone = 1; zone <= 4; ++zone) {
            const QString path = ReportZoneMapPath(zone);
            QVERIFY2(path.endsWith(u"images/map/地图-0%1.bmp"_s.arg(zone)), qPrintable(path));
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        }
        QCOMPARE(ReportZoneMapPath(0), QString());
        QCOMPARE(ReportZoneMapPath(5), QString());
    }
};

TESMORA_APP_TEST(ReportChartsTest);

#include "ReportChartsTest.moc"
