#include "analysis/ResultChart.h"

#include "model/SolarCalendar.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Marks the footnote item among the chart's children.
constexpr int kFootnoteKey = 0;
constexpr char kFootnoteTag[] = "result-chart-footnote";
// Scroll bar steps over the whole span.
constexpr int kScrollSteps = 10000;
// Room one day label needs on the axis.
constexpr double kDayLabelWidth = 72.0; // px

QColor ToColor(const SeriesColor& color)
{
    return QColor(color.red, color.green, color.blue);
}

QLocale ChartLocale()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

struct Extent
{
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Add(double v)
    {
        if (!std::isfinite(v))
            return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool Empty() const { return low > high; }
};

// A value axis over extent, with room above for the value labels; bars
// start from 0.
QValueAxis* MakeValueAxis(Extent extent, bool fromZero, const ResultChartAxis& look)
{
    auto* axis = new QValueAxis;
    if (extent.Empty()) {
        extent.low = 0.0;
        extent.high = 1.0;
    }
    if (fromZero) {
        extent.low = std::min(extent.low, 0.0);
        extent.high = std::max(extent.high, 0.0);
    }
    double span = extent.high - extent.low;
    if (span <= 0.0)
        span = std::max(std::fabs(extent.high), 1.0);
    double low = extent.low;
    double high = extent.high + span * 0.12;
    if (!fromZero || extent.low < 0.0)
        low -= span * 0.05;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    axis->setLabelFormat(u"%g"_s);
    axis->setTitleText(look.title);
    axis->setVisible(look.visible);
    return axis;
}

// The day labels of a year-hours axis for the range it shows: one label
// at the start of every day, or of every n-th day where they would not fit.
void RelabelYearHours(QCategoryAxis* axis, double plotWidth)
{
    const double low = axis->min();
    const double high = axis->max();
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const double days = (high - low) / 24.0;
    const double fit = std::max(1.0, plotWidth / kDayLabelWidth);
    const int every = std::max(1, static_cast<int>(std::ceil(days / fit)));
    const QLocale locale = ChartLocale();
    axis->setStartValue(low);
    // Day d starts at the end of hour 24 (d - 1), i.e. at argument 24 (d - 1).
    const int firstDay = std::max(1, static_cast<int>(std::ceil(low / 24.0)) + 1);
    // A label whose half would stand past the end is left out.
    const double halfLabel = kDayLabelWidth / 2.0 * (high - low) / std::max(plotWidth, 1.0);
    for (int day = firstDay; day <= 366; ++day) {
        const double at = 24.0 * (day - 1);
        if (at > high - halfLabel && at > low)
            break;
        if ((day - 1) % every != 0)
            continue;
        const QDate date = GetDayTime(day).ToDateTime().date();
        axis->append(locale.toString(date, u"MMMM/d"_s), at);
    }
    axis->setRange(low, high);
}

QAbstractAxis* MakeXAxis(QChart& chart, const ResultChart& description, const Extent& arguments)
{
    const ResultChartAxis& look = description.axisX;
    if (description.kind == ResultChartKind::Bars || description.argument == ResultChartArgument::Categories) {
        auto* axis = new QBarCategoryAxis;
        axis->append(description.categories);
        axis->setTitleText(look.title);
        axis->setVisible(look.visible);
        return axis;
    }
    double low = arguments.Empty() ? 0.0 : arguments.low;
    double high = arguments.Empty() ? 1.0 : arguments.high;
    if (high <= low)
        high = low + 1.0;
    if (description.argument == ResultChartArgument::YearHours) {
        low -= 1.0;
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTitleText(look.title);
        axis->setVisible(look.visible);
        axis->setLabelsAngle(0);
        axis->setRange(low, high);
        QPointer<QCategoryAxis> guarded(axis);
        QChart* owner = &chart;
        auto relabel = [guarded, owner] {
            static bool busy = false;
            if (!guarded || busy)
                return;
            busy = true;
            const double width = owner->plotArea().width() > 10.0 ? owner->plotArea().width() : owner->size().width();
            RelabelYearHours(guarded, width);
            busy = false;
        };
        QObject::connect(axis, &QValueAxis::rangeChanged, axis, relabel);
        QObject::connect(&chart, &QChart::plotAreaChanged, axis, relabel);
        return axis;
    }
    // Room at both ends for the first and the last value label.
    const double pad = description.tickEveryArgument ? 0.5 : 0.0;
    auto* axis = new QValueAxis;
    axis->setRange(low - pad, high + pad);
    axis->setLabelFormat(u"%g"_s);
    axis->setTitleText(look.title);
    axis->setVisible(look.visible);
    axis->setTickType(QValueAxis::TicksDynamic);
    if (description.tickEveryArgument) {
        axis->setTickAnchor(std::floor(low));
        axis->setTickInterval(1.0);
    } else {
        // Ticks at round numbers over the exact span.
        const double raw = (high - low) / 6.0;
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        double interval = magnitude;
        for (double factor : {1.0, 2.0, 5.0, 10.0}) {
            interval = factor * magnitude;
            if (interval >= raw)
                break;
        }
        axis->setTickAnchor(std::ceil(low / interval) * interval);
        axis->setTickInterval(interval);
    }
    return axis;
}

void AddBars(QChart& chart, const ResultChart& description, QAbstractAxis* axisX, QAbstractAxis* axisY,
             QAbstractAxis* axisY2)
{
    // Bars of the second axis go into a second bar series. The chart gives
    // each bar series its own half of a category, side by side; the series
    // with fewer sets takes a narrower width there, so that all bars are
    // equally wide and those of one category stand together.
    const bool twoAxes = axisY2 != nullptr;
    auto* primary = new QBarSeries;
    QBarSeries* secondary = twoAxes ? new QBarSeries : nullptr;
    const int count = description.categories.size();
    for (const ResultChartSeries& series : description.series) {
        auto* set = new QBarSet(series.name);
        set->setColor(ToColor(series.color));
        set->setBorderColor(ToColor(series.color).darker(130));
        set->setLabelColor(series.labelsVisible ? QColor(Qt::black) : QColor(Qt::transparent));
        QFont labelFont = set->labelFont();
        labelFont.setPointSizeF(7.5);
        set->setLabelFont(labelFont);
        for (int i = 0; i < count; ++i)
            set->append(i < static_cast<int>(series.values.size()) ? series.values[i] : 0.0);
        (series.secondaryAxis && twoAxes ? secondary : primary)->append(set);
    }
    if (secondary && secondary->count() == 0) {
        delete secondary;
        secondary = nullptr;
    }
    const int mostSets = std::max(primary->count(), secondary ? secondary->count() : 0);
    // Upright labels where the bars stand too close for them.
    const int barCount = count * static_cast<int>(description.series.size());
    for (QBarSeries* bars : {primary, secondary}) {
        if (!bars)
            continue;
        bars->setBarWidth(mostSets > 0 ? 0.8 * std::max(bars->count(), 1) / mostSets : 0.8);
        bars->setLabelsVisible(true);
        if (barCount > 16)
            bars->setLabelsAngle(-90.0);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        bars->setLabelsFormat(u"@value"_s);
        bars->setLabelsPrecision(description.labelPrecision);
        chart.addSeries(bars);
        bars->attachAxis(axisX);
        bars->attachAxis(bars == primary ? axisY : axisY2);
    }
}

void AddLines(QChart& chart, const ResultChart& description, QAbstractAxis* axisX, QAbstractAxis* axisY,
              QAbstractAxis* axisY2)
{
    for (const ResultChartSeries& series : description.series) {
        auto* line = new QLineSeries;
        line->setName(series.name);
        QPen pen(ToColor(series.color));
        pen.setWidthF(2.0);
        line->setPen(pen);
        line->setColor(ToColor(series.color));
        for (const QPointF& point : series.points)
            line->append(point);
        line->setPointsVisible(series.markersVisible);
        if (series.markersVisible)
            line->setMarkerSize(7.0);
        line->setPointLabelsFormat(u"@yPoint"_s);
        line->setPointLabelsClipping(true);
        line->setPointLabelsColor(Qt::black);
        line->setPointLabelsVisible(series.labelsVisible);
        if (!series.labelsVisible) {
            for (int index : series.labelledPoints) {
                if (index >= 0 && index < line->count())
                    line->setPointConfiguration(index, QXYSeries::PointConfiguration::LabelVisibility, true);
            }
        }
        chart.addSeries(line);
        line->attachAxis(axisX);
        line->attachAxis(series.secondaryAxis && axisY2 ? axisY2 : axisY);
    }
}

void PlaceFootnote(QChart& chart, QGraphicsSimpleTextItem* note)
{
    const QRectF area = chart.rect();
    const QRectF box = note->boundingRect();
    note->setPos(area.right() - box.width() - 8.0, area.bottom() - box.height() - 4.0);
}

void SetFootnote(QChart& chart, const QString& text)
{
    for (QGraphicsItem* item : chart.childItems()) {
        if (item->data(kFootnoteKey).toString() == QLatin1String(kFootnoteTag))
            delete item;
    }
    if (text.isEmpty())
        return;
    auto* note = new QGraphicsSimpleTextItem(text, &chart);
    note->setData(kFootnoteKey, QString::fromLatin1(kFootnoteTag));
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    note->setFont(font);
    note->setBrush(QColor(255, 0, 0));
    note->setZValue(10.0);
    PlaceFootnote(chart, note);
    // One connection a chart keeps the footnote at its corner.
    if (chart.property("footnoteFollows").toBool())
        return;
    chart.setProperty("footnoteFollows", true);
    QChart* owner = &chart;
    QObject::connect(&chart, &QChart::geometryChanged, &chart, [owner] {
        for (QGraphicsItem* item : owner->childItems()) {
            if (item->data(kFootnoteKey).toString() == QLatin1String(kFootnoteTag))
                PlaceFootnote(*owner, static_cast<QGraphicsSimpleTextItem*>(item));
        }
    });
}

} // namespace

// ---------------------------------------------------------------------------

std::optional<std::pair<double, double>> ResultChartSpan(const ResultChart& description)
{
    if (description.kind != ResultChartKind::Lines)
        return std::nullopt;
    Extent extent;
    for (const ResultChartSeries& series : description.series) {
        for (const QPointF& point : series.points)
            extent.Add(point.x());
    }
    if (extent.Empty())
        return std::nullopt;
    const double pad = description.tickEveryArgument ? 0.5 : 0.0;
    // An hour of the year is drawn at its end: the span starts with the
    // first hour's beginning.
    const double start = description.argument == ResultChartArgument::YearHours ? 1.0 : 0.0;
    return std::make_pair(extent.low - pad - start, extent.high + pad);
}

void ApplyResultChart(QChart& chart, const ResultChart& description)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setLocale(ChartLocale());
    chart.setLocalizeNumbers(false);
    chart.setTitle(description.title);
    chart.legend()->setVisible(description.legend);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    // Room at the right for the last day label.
    chart.setMargins(QMargins(6, 6, description.kind == ResultChartKind::Lines ? 24 : 6, 6));
    SetFootnote(chart, description.footnote);

    Extent arguments;
    Extent primary;
    Extent secondary;
    bool anySecondary = false;
    for (const ResultChartSeries& series : description.series) {
        Extent& values = series.secondaryAxis ? secondary : primary;
        anySecondary = anySecondary || series.secondaryAxis;
        if (description.kind == ResultChartKind::Bars) {
            for (double v : series.values)
                values.Add(v);
        } else {
            for (const QPointF& point : series.points) {
                arguments.Add(point.x());
                values.Add(point.y());
            }
        }
    }

    const bool bars = description.kind == ResultChartKind::Bars;
    QAbstractAxis* axisX = MakeXAxis(chart, description, arguments);
    QValueAxis* axisY = MakeValueAxis(primary, bars, description.axisY);
    QValueAxis* axisY2 = nullptr;
    chart.addAxis(axisX, Qt::AlignBottom);
    chart.addAxis(axisY, Qt::AlignLeft);
    if (anySecondary) {
        axisY2 = MakeValueAxis(secondary, bars, description.axisY2);
        chart.addAxis(axisY2, Qt::AlignRight);
    }

    if (bars)
        AddBars(chart, description, axisX, axisY, axisY2);
    else
        AddLines(chart, description, axisX, axisY, axisY2);

    if (!bars && description.viewX) {
        if (auto* values = qobject_cast<QValueAxis*>(axisX))
            values->setRange(description.viewX->first, description.viewX->second);
    }
}

QImage RenderResultChart(const ResultChart& description, const QSize& size)
{
    QChart chart;
    ApplyResultChart(chart, description);
    QGraphicsScene scene;
    scene.addItem(&chart);
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    // Laid out (axes, labels, legend) at its size before it is painted;
    // day labels follow the plot area once it is known.
    for (int pass = 0; pass < 3; ++pass) {
        if (QGraphicsLayout* layout = chart.layout())
            layout->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    scene.removeItem(&chart);
    return image;
}

// The chart view of CResultChartView: the left button drags a zoom span
// (X only), the right button opens "还原", the keys zoom and scroll.
class CResultChartCanvas : public QChartView
{
public:
    explicit CResultChartCanvas(CResultChartView* owner)
        : QChartView(new QChart, owner), m_owner(owner)
    {
        setRenderHint(QPainter::Antialiasing);
        setFocusPolicy(Qt::StrongFocus);
    }

    void SetZoomable(bool zoomable)
    {
        m_zoomable = zoomable;
        setRubberBand(zoomable ? QChartView::HorizontalRubberBand : QChartView::NoRubberBand);
    }
    void SetScrollable(bool scrollable) { m_scrollable = scrollable; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QChartView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // QChartView would zoom out on the right button.
        if (event->button() == Qt::RightButton) {
            event->accept();
            ShowMenu(event->globalPosition().toPoint());
            return;
        }
        QChartView::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() == QContextMenuEvent::Mouse) {
            event->accept();
            return;
        }
        ShowMenu(mapToGlobal(rect().center()));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_zoomable) {
            if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
                ZoomBy(0.5);
                return;
            }
            if (event->key() == Qt::Key_Minus) {
                ZoomBy(2.0);
                return;
            }
        }
        if (m_scrollable && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            if (const auto view = m_owner->GetViewX()) {
                const double step = (view->second - view->first) / 4.0;
                const double move = event->key() == Qt::Key_Left ? -step : step;
                m_owner->ZoomX(view->first + move, view->second + move);
            }
            return;
        }
        QChartView::keyPressEvent(event);
    }

private:
    void ShowMenu(const QPoint& global)
    {
        if (!m_zoomable)
            return;
        QMenu menu(this);
        QAction* reset = menu.addAction(u"还原"_s);
        if (menu.exec(global) == reset)
            m_owner->ResetZoom();
    }

    void ZoomBy(double factor)
    {
        if (const auto view = m_owner->GetViewX()) {
            const double centre = (view->first + view->second) / 2.0;
            const double half = (view->second - view->first) * factor / 2.0;
            m_owner->ZoomX(centre - half, centre + half);
        } else if (factor < 1.0) {
            chart()->zoomIn();
        } else {
            chart()->zoomOut();
        }
    }

    CResultChartView* m_owner;
    bool m_zoomable = false;
    bool m_scrollable = false;
};

CResultChartView::CResultChartView(QWidget* parent)
    : QWidget(parent)
{
    m_canvas = new CResultChartCanvas(this);
    m_scroll = new QScrollBar(Qt::Horizontal, this);
    m_scroll->setVisible(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_scroll);
    setFocusProxy(m_canvas);
    connect(m_scroll, &QScrollBar::valueChanged, this, &CResultChartView::_OnScroll);
    ApplyResultChart(*m_canvas->chart(), m_description);
}

QChart* CResultChartView::GetChart() const
{
    return m_canvas->chart();
}

void CResultChartView::Draw(const ResultChart& description)
{
    m_description = description;
    QChart* chart = m_canvas->chart();
    chart->zoomReset();
    ApplyResultChart(*chart, description);
    m_canvas->SetZoomable(description.zoom);
    m_canvas->SetScrollable(description.scroll && description.kind == ResultChartKind::Lines);
    // Laid out now, so nothing is drawn at the size a new axis starts with.
    if (QGraphicsLayout* layout = chart->layout())
        layout->activate();
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            connect(values, &QValueAxis::rangeChanged, this, &CResultChartView::_UpdateScrollBar);
    }
    _UpdateScrollBar();
}

std::optional<std::pair<double, double>> CResultChartView::GetViewX() const
{
    for (QAbstractAxis* axis : GetChart()->axes(Qt::Horizontal)) {
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            return std::make_pair(values->min(), values->max());
    }
    return std::nullopt;
}

void CResultChartView::ZoomX(double low, double high)
{
    if (!(high > low))
        return;
    if (const auto span = ResultChartSpan(m_description); span && m_description.scroll) {
        // Scrolling stays within the span.
        const double width = std::min(high - low, span->second - span->first);
        if (low < span->first) {
            low = span->first;
            high = low + width;
        }
        if (high > span->second) {
            high = span->second;
            low = high - width;
        }
    }
    for (QAbstractAxis* axis : GetChart()->axes(Qt::Horizontal)) {
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            values->setRange(low, high);
    }
}

void CResultChartView::ResetZoom()
{
    QChart* chart = GetChart();
    chart->zoomReset();
    if (const auto span = ResultChartSpan(m_description)) {
        double low = span->first;
        double high = span->second;
        if (high <= low)
            high = low + 1.0;
        for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
            if (auto* values = qobject_cast<QValueAxis*>(axis))
                values->setRange(low, high);
        }
    }
    _UpdateScrollBar();
}

void CResultChartView::_UpdateScrollBar()
{
    const auto span = ResultChartSpan(m_description);
    const auto view = GetViewX();
    const bool show = m_description.scroll && span && view && span->second > span->first
        && (view->second - view->first) < (span->second - span->first) - 1e-9;
    m_updatingScroll = true;
    if (show) {
        const double whole = span->second - span->first;
        const int page = std::max(1, static_cast<int>(std::lround((view->second - view->first) / whole * kScrollSteps)));
        m_scroll->setRange(0, std::max(0, kScrollSteps - page));
        m_scroll->setPageStep(page);
        m_scroll->setSingleStep(std::max(1, page / 8));
        m_scroll->setValue(static_cast<int>(std::lround((view->first - span->first) / whole * kScrollSteps)));
    }
    m_scroll->setVisible(show);
    m_updatingScroll = false;
}

void CResultChartView::_OnScroll(int value)
{
    if (m_updatingScroll)
        return;
    const auto span = ResultChartSpan(m_description);
    const auto view = GetViewX();
    if (!span || !view)
        return;
    const double whole = span->second - span->first;
    const double width = view->second - view->first;
    const double low = span->first + whole * value / kScrollSteps;
    ZoomX(low, low + width);
}
