// Writing the design report of the default project with every picture
// supplied: fourteen charts of 700 x 350, the schematic of 700 x 450 and a
// zone map, drawn here as the program would draw them (axes, grid, bars,
// lines and labels), so that the pictures compress like real charts. The
// year is simulated once, outside the timed loop.

#include <benchmark/benchmark.h>

#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "persist/SolarXmlReadSolarSystem.h"
#include "report/SolarReportCreate.h"
#include "simulation/SolarSimulationCal.h"

using namespace Qt::StringLiterals;

namespace {

bool SimulateDefaultProject()
{
    GetSolarApplication();
    LoadDefaultSolarModel();
    if (!LoadSystemFormXMLFile(GetPathProgram() + u"System/温差循环+直接换热+非承压水箱+直接辅助加热.xml"_s))
        return false;
    SolarSimulationCal* cal = GetSolarApplication()->GetSimulationCal();
    cal->RunSimulationCalculation();
    return cal->IsResultValid();
}

// A chart: axes with ticks and labels, a grid, twelve bars and a line.
QString DrawChart(const QString& path, int seed)
{
    QImage image(700, 350, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(60, 30, 610, 270);
    p.setPen(QColor(220, 220, 220));
    for (int i = 0; i <= 5; ++i)
        p.drawLine(QPointF(plot.left(), plot.top() + i * plot.height() / 5),
                   QPointF(plot.right(), plot.top() + i * plot.height() / 5));
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    QPolygonF line;
    for (int m = 0; m < 12; ++m) {
        const double value = 0.5 + 0.45 * std::sin((m + seed) * 0.55);
        const double x = plot.left() + (m + 0.2) * plot.width() / 12;
        const QRectF bar(x, plot.bottom() - value * plot.height(), plot.width() / 12 * 0.6, value * plot.height());
        p.fillRect(bar, QColor(70 + 10 * seed % 150, 130, 200));
        line << QPointF(x + bar.width() / 2, plot.bottom() - (1.0 - value * 0.8) * plot.height());
        p.drawText(QRectF(x - 5, plot.bottom() + 4, 40, 16), Qt::AlignCenter, QString::number(m + 1));
        p.drawText(bar.adjusted(-10, -18, 10, 0).topLeft() + QPointF(0, 12), QString::number(value * 100.0, 'f', 1));
    }
    p.setPen(QPen(QColor(200, 60, 30), 2));
    p.drawPolyline(line);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 325, 700, 20), Qt::AlignCenter, u"月份"_s);
    p.end();
    image.save(path, "BMP");
    return path;
}

// The schematic: boxes for the components joined by pipes.
QString DrawSchematic(const QString& path)
{
    QImage image(700, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF boxes[] = {{40, 60, 160, 90}, {300, 160, 120, 160}, {520, 200, 140, 80}, {320, 380, 80, 40}};
    const char16_t* names[] = {u"集热器", u"集热水箱", u"用户", u"辅助加热"};
    p.setPen(QPen(QColor(30, 90, 180), 3));
    p.drawLine(QPointF(200, 105), QPointF(300, 200));
    p.drawLine(QPointF(420, 240), QPointF(520, 240));
    p.drawLine(QPointF(360, 320), QPointF(360, 380));
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 240, 250));
        p.drawRect(boxes[i]);
        p.drawText(boxes[i], Qt::AlignCenter, QString::fromUtf16(names[i]));
    }
    p.end();
    image.save(path, "BMP");
    return path;
}

// A zone map: shaded regions with outlines.
QString DrawMap(const QString& path)
{
    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(QColor(240, 248, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int zone = 0; zone < 4; ++zone) {
        QPolygonF region;
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * M_PI / 24;
            const double r = 90 + 25 * std::sin(3 * a + zone);
            region << QPointF(170 + zone * 120 + r * std::cos(a) * 0.8, 250 + r * std::sin(a));
        }
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.setBrush(QColor(250 - zone * 40, 200 - zone * 30, 80 + zone * 20));
        p.drawPolygon(region);
    }
    p.end();
    image.save(path, "BMP");
    return path;
}

void WriteDefaultReport(benchmark::State& state)
{
    static const bool simulated = SimulateDefaultProject();
    if (!simulated) {
        state.SkipWithError("the default project was not simulated");
        return;
    }
    QTemporaryDir folder;
    const QString dir = folder.path() + u"/"_s;
    CSolarReportCreate report;
    QString* charts[] = {&report.solarAssurancePath,       &report.vernalEquinoxPath,   &report.summerSolsticePath,
                         &report.autumnEquinoxPath,        &report.winterSolsticePath,  &report.costComparisonPath,
                         &report.carbonEmissionPath,       &report.irradiancePath,      &report.heatGainPath,
                         &report.heatLossPath,             &report.collectorTemperaturePath,
                         &report.tankTemperaturePath,      &report.pipeTemperaturePath, &report.collectorStopPath};
    int seed = 0;
    for (QString* path : charts) {
        *path = DrawChart(dir + u"chart"_s + QString::number(seed) + u".bmp"_s, seed);
        ++seed;
    }
    report.systemDiagramPath = DrawSchematic(dir + u"SolarSystemDiagram.bmp"_s);
    report.mapPath = DrawMap(dir + u"地图-02.bmp"_s);

    const QString target = dir + u"太阳能热水器分析报告书.doc"_s;
    for (auto _ : state) {
        if (report.CreateStandandSolarReporter(target) != 1) {
            state.SkipWithError("the report was not written");
            return;
        }
    }
    state.counters["report_bytes"] = static_cast<double>(QFileInfo(target).size());
}

BENCHMARK(WriteDefaultReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Text on the pictures needs fonts, so a GUI application without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
