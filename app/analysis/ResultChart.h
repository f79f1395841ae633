#pragma once

#include "analysis/SimulateResultSeries.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QChart;
class QScrollBar;
class CResultChartCanvas;

// The one chart routine of the result screens and the report pictures. A
// caller describes a chart (ResultChart) and hands it to a CResultChartView
// on screen, or to RenderResultChart for a picture:
//
//     ResultChart chart;
//     chart.kind = ResultChartKind::Bars;
//     chart.categories = {u"1月"_s, ...};
//     chart.axisX.title = u"月份"_s;
//     chart.axisY.title = u"能量 Kw.h"_s;
//     ResultChartSeries& series = chart.series.emplace_back();
//     series.name = u"集热器吸收热量"_s;
//     series.color = SeriesPaletteColor(5);
//     series.values = {...};                       // one per category
//     view->Draw(chart);                           // on a page
//     QImage picture = RenderResultChart(chart, QSize(700, 350)); // report
//
// Bars: one bar set per series, side by side in each category. Lines:
// points (argument, value). Series on the secondary axis are drawn against
// a second Y axis on the right (for a second unit). Value labels show each
// point's value as the series gives it.

enum class ResultChartKind { Bars, Lines };

// The X axis of a line chart.
enum class ResultChartArgument {
    Values,     // numbers (hours of a day, degrees)
    Categories, // the texts of ResultChart::categories at arguments 0, 1, 2 ...
    YearHours,  // hours of the reference year (1999), labelled by day "MMMM/d"
};

struct ResultChartSeries
{
    QString name;
    SeriesColor color;
    // Bars: one value per category.
    std::vector<double> values;
    // Lines: (argument, value) per point.
    std::vector<QPointF> points;
    bool secondaryAxis = false;
    // Value labels of every point.
    bool labelsVisible = true;
    // Lines: with labelsVisible false, the labels of these points only.
    std::vector<int> labelledPoints;
    // Lines: point symbols.
    bool markersVisible = false;
};

struct ResultChartAxis
{
    QString title;
    bool visible = true;
};

struct ResultChart
{
    ResultChartKind kind = ResultChartKind::Bars;
    ResultChartArgument argument = ResultChartArgument::Values;
    // Bars, and lines over categories.
    QStringList categories;
    std::vector<ResultChartSeries> series;

    QString title;    // above the chart; empty for none
    QString footnote; // red, at the bottom right ("第1天"); empty for none
    ResultChartAxis axisX;
    ResultChartAxis axisY;
    // Shown while a series is on it and it is visible.
    ResultChartAxis axisY2;
    // Lines over Values: a tick at every whole argument.
    bool tickEveryArgument = false;
    // Lines: the X range shown first (the whole span stays reachable).
    std::optional<std::pair<double, double>> viewX;

    // Significant digits of the value labels of bars.
    int labelPrecision = 12;

    bool legend = false;
    // Zoom on X only: drag a span with the left button (or + and -); the
    // right button's "还原" shows the whole span again.
    bool zoom = false;
    // Lines: a scroll bar (and the arrow keys) moves the X range through
    // the span.
    bool scroll = false;
};

// The chart as described: replaces everything the chart held.
void ApplyResultChart(QChart& chart, const ResultChart& description);

// The chart drawn into a picture of size pixels (white background).
QImage RenderResultChart(const ResultChart& description, const QSize& size);

// The whole X span of a line chart's points (first and last argument,
// half a step more at each end with tickEveryArgument), nothing for a
// chart without points.
std::optional<std::pair<double, double>> ResultChartSpan(const ResultChart& description);

// A chart on screen: the chart over a horizontal scroll bar (shown for
// charts that scroll).
class CResultChartView : public QWidget
{
    Q_OBJECT

public:
    explicit CResultChartView(QWidget* parent = nullptr);

    // Draws description, replacing what was shown.
    void Draw(const ResultChart& description);
    const ResultChart& GetDescription() const { return m_description; }

    QChart* GetChart() const;
    QScrollBar* GetScrollBar() const { return m_scroll; }
    // The X range shown now (lines), or nothing.
    std::optional<std::pair<double, double>> GetViewX() const;
    // Shows the X range [low, high] (lines) as a zoom would.
    void ZoomX(double low, double high);
    // "还原": the whole span again.
    void ResetZoom();

private:
    void _UpdateScrollBar();
    void _OnScroll(int value);

    CResultChartCanvas* m_canvas = nullptr;
    QScrollBar* m_scroll = nullptr;
    ResultChart m_description;
    bool m_updatingScroll = false;
};
