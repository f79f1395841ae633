/*
 * Builds chart descriptions by hand, draws them through the chart view or the picture renderer,
 * and checks the resulting Qt Charts objects or pixels. Two builders supply month bars and hourly
 * lines; the tests take such a description by value, change what they need and draw it. On-screen
 * tests read the chart back through the view, while layout and size tests look at the rendered
 * image. The hour test is the only one that shows a window, because scroll bar visibility and
 * mouse clicks need it.
 */
#include "support/AppTestHarness.h"

#include "analysis/ResultChart.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

// Values are 100 times the month plus the series index, so a bar tells which month and series it
// came from: December of the second series is 1201.
ResultChart MonthBars()
{
    ResultChart chart;
    chart.kind = ResultChartKind::Bars;
    for (int m = 1; m <= 12; ++m)
        chart.categories << u"%1月"_s.arg(m);
    chart.axisX.title = u"月份"_s;
    chart.axisY.title = u"能量 Kw.h"_s;
    for (int s = 0; s < 2; ++s) {
        // The reference is good only until the next emplace_back, so each pass takes a fresh one.
        ResultChartSeries& series = chart.series.emplace_back();
        series.name = s == 0 ? u"集热器吸收热量"_s : u"用水负荷"_s;
        series.color = SeriesPaletteColor(s == 0 ? 5 : 9);
        for (int m = 1; m <= 12; ++m)
            series.values.push_back(100.0 * m + s);
    }
    return chart;
}

// Hourly values of a month: arguments are hours of the year.
ResultChart MonthLines(int firstHour, int endHour)
{
    ResultChart chart;
    chart.kind = ResultChartKind::Lines;
    chart.argument = ResultChartArgument::YearHours;
    chart.axisX.title = u"时间/天"_s;
    chart.axisY.title = u"单位/℃"_s;
    chart.zoom = true;
    chart.scroll = true;
    ResultChartSeries& series = chart.series.emplace_back();
    series.name = u"集热器温度"_s;
    series.color = SeriesPaletteColor(5);
    series.labelsVisible = false;
    // endHour is exclusive: 745 to 1417 gives 672 points, the 28 days of February. The values run
    // from 20 to 43 and start again every 24 hours.
    for (int h = firstHour; h < endHour; ++h)
        series.points.emplace_back(h, 20.0 + (h % 24));
    // The window opens one before the first hour and is 72 hours wide, so 745 gives 744 to 816.
    chart.viewX = std::make_pair(double(firstHour - 1), double(firstHour - 1 + 72));
    return chart;
}

// Flattens the bar sets in series order and skips series of other kinds. Unnamed sets are
// included, and the pointers stay owned by the chart's series.
QList<QBarSet*> Sets(QChart* chart)
{
    QList<QBarSet*> sets;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            sets += bars->barSets();
    }
    return sets;
}

} // namespace

// The chart routine of the result pages and the report pictures.
class ResultChartTest : public QObject
{
    Q_OBJECT

private slots:
    // One bar set per series, in order, with its values and colour; the
    // axes carry their titles.
    void barsOnePerSeries()
    {
        CResultChartView view;
        view.Draw(MonthBars());
        QChart* chart = view.GetChart();
        const QList<QBarSet*> sets = Sets(chart);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0]->label(), u"集热器吸收热量"_s);
        QCOMPARE(sets[0]->color(), QColor(0, 191, 255));
        QCOMPARE(sets[1]->at(11), 1201.0);
        // value(0) gives null when there is no axis, so a missing axis fails at the check below
        // and is not dereferenced.
        auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->categories().value(2), u"3月"_s);
        QCOMPARE(x->titleText(), u"月份"_s);
        QCOMPARE(chart->axes(Qt::Vertical).value(0)->titleText(), u"能量 Kw.h"_s);
        QVERIFY(!chart->legend()->isVisible());
        QVERIFY(qobject_cast<QBarSeries*>(chart->series().value(0))->isLabelsVisible());
    }

    // Hidden value labels; a second unit on the right-hand axis with its
    // bars beside the others.
    void hiddenLabelsAndASecondAxis()
    {
        ResultChart description = MonthBars();
        description.series[0].labelsVisible = false;
        description.series[1].secondaryAxis = true;
        description.axisY2.title = u"单位/Kw.h"_s;
        CResultChartView view;
        view.Draw(description);
        QChart* chart = view.GetChart();
        QCOMPARE(chart->axes(Qt::Vertical).size(), 2);
        QList<QBarSet*> real;
        for (QBarSet* set : Sets(chart)) {
            // Only named sets stand for described series, so the unnamed ones must not enter the
            // count.
            if (!set->label().isEmpty())
                real << set;
        }
        QCOMPARE(real.size(), 2);
        // Label visibility in Qt belongs to the whole bar series. Hiding one set's labels
        // therefore shows as a fully transparent label colour.
        QCOMPARE(real[0]->labelColor().alpha(), 0);
        QVERIFY(real[1]->labelColor().alpha() > 0);
        // The second unit's bars are drawn against the right-hand axis.
        for (QAbstractSeries* series : chart->series()) {
            auto* bars = qobject_cast<QBarSeries*>(series);
            const bool holdsSecond = bars->barSets().contains(real[1]);
            // Entry 1 is the vertical axis, which relies on the horizontal one having been
            // attached first.
            QAbstractAxis* y = series->attachedAxes().value(1);
            QCOMPARE(y->alignment(), holdsSecond ? Qt::AlignRight : Qt::AlignLeft);
        }
    }

    // With a second axis the bars of one category stand together, equally
    // wide: the second unit's bar is no nearer to the next category's bars
    // than to its own category's.
    void secondAxisBarsStandWithTheirCategory()
    {
        ResultChart description = MonthBars();
        ResultChartSeries& third = description.series.emplace_back();
        third.name = u"集热器实际吸收热量"_s;
        third.color = SeriesPaletteColor(8);
        third.secondaryAxis = true;
        description.axisY2.title = u"单位/Kw.h"_s;
        for (ResultChartSeries& series : description.series) {
            // Label text over the bars would split their colour runs, and equal values let one
            // pixel row cross the bars of a unit together.
            series.labelsVisible = false;
            series.values.assign(12, 500.0);
        }
        const QImage picture = RenderResultChart(description, QSize(1000, 400)).convertToFormat(QImage::Format_RGB32);
        // The position in this list is the series number, so the order must follow the
        // description's series.
        const QList<QRgb> colours{QColor(0, 191, 255).rgb(), QColor(238, 180, 34).rgb(), QColor(155, 205, 155).rgb()};

        // The bars' runs along the row that crosses most bar colour.
        struct Run
        {
            // An unbroken stretch of one bar colour in a pixel row. Both columns are inclusive, so
            // last - first is the width less one.
            int series, first, last;
        };
        QList<Run> runs;
        for (int y = 0; y < picture.height(); ++y) {
            QList<Run> row;
            for (int x = 0; x < picture.width(); ++x) {
                // The alpha bits are forced to opaque to match QColor::rgb(). Background and
                // blended edge pixels give -1 and are skipped.
                const int series = colours.indexOf(picture.pixel(x, y) | 0xff000000);
                if (series < 0)
                    continue;
                // A gap of even one pixel, or a change of colour, starts a new run.
                if (!row.isEmpty() && row.back().series == series && row.back().last == x - 1)
                    row.back().last = x;
                else
                    row.push_back({series, x, x});
            }
            if (row.size() > runs.size())
                runs = row;
        }
        // Twelve categories of three bars; the index arithmetic below depends on exactly 36 runs.
        QCOMPARE(runs.size(), 36);
        for (int i = 0; i < 36; ++i) {
            QCOMPARE(runs[i].series, i % 3);
            QVERIFY(std::abs((runs[i].last - runs[i].first) - (runs[0].last - runs[0].first)) <= 2);
        }
        // Stops at the second last category, because the comparison needs the first bar of the
        // following one: category 10 reads up to runs[33].
        for (int category = 0; category + 1 < 12; ++category) {
            const Run& second = runs[3 * category + 1];
            const Run& own = runs[3 * category + 2];
            const Run& next = runs[3 * category + 3];
            // Two pixels of slack absorb rounding at the bar edges. A gap of 3 inside the category
            // passes with 1 or more to the next.
            QVERIFY2(own.first - second.last <= next.first - own.last + 2,
                     qPrintable(u"category %1: %2 px to its own, %3 px to the next"_s.arg(category + 1)
                                    .arg(own.first - second.last)
                                    .arg(next.first - own.last)));
        }
    }

    // A month of hours: three days first, the scroll bar through the month,
    // zoom within the span, "还原" back to the whole span.
    void hoursZoomScrollAndRestore()
    {
        CResultChartView view;
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Draw(MonthLines(745, 1417));
        auto shown = view.GetViewX();
        QVERIFY(shown);
        QCOMPARE(shown->first, 744.0);
        QCOMPARE(shown->second, 816.0);
        QVERIFY(view.GetScrollBar()->isVisible());
        auto* x = qobject_cast<QCategoryAxis*>(view.GetChart()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QVERIFY(x->categoriesLabels().contains(u"二月/2"_s));

        // At its maximum the bar puts the end of the window on the last hour and keeps the width:
        // 1344 to 1416.
        view.GetScrollBar()->setValue(view.GetScrollBar()->maximum());
        shown = view.GetViewX();
        QCOMPARE(shown->second, 1416.0);
        QVERIFY(std::fabs((shown->second - shown->first) - 72.0) < 1e-6);

        view.ZoomX(1000.0, 1010.0);
        QCOMPARE(view.GetViewX()->first, 1000.0);
        // Scrolling never leaves the span.
        view.ZoomX(700.0, 710.0);
        // 700 lies before the span, which begins at 744, so the start is held there.
        QCOMPARE(view.GetViewX()->first, 744.0);

        // The right button's only entry.
        QChartView* canvas = view.findChild<QChartView*>();
        QStringList entries;
        // Queued before the click, since the menu runs its own event loop and the click returns
        // only once the menu has closed. The handler therefore runs while the menu is open.
        QTimer::singleShot(0, this, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(canvas->viewport(), Qt::RightButton, {}, QPoint(400, 200));
        QCOMPARE(entries, QStringList({u"还原"_s}));
        shown = view.GetViewX();
        QCOMPARE(shown->first, 744.0);
        // The whole span is 672 hours wide, and with all of it in view there is nothing left to
        // scroll.
        QCOMPARE(shown->second, 1416.0);
        QVERIFY(!view.GetScrollBar()->isVisible());
    }

    // Only the chosen points carry labels.
    void oneLabelledPoint()
    {
        ResultChart description;
        description.kind = ResultChartKind::Lines;
        ResultChartSeries& series = description.series.emplace_back();
        series.labelsVisible = false;
        series.points = {{-30, 1.0}, {0, 3.0}, {30, 2.0}};
        // Point indices count from zero, so this labels the point at x = 0 with value 3, although
        // labels are off for the series.
        series.labelledPoints = {1};
        CResultChartView view;
        view.Draw(description);
        auto* line = qobject_cast<QLineSeries*>(view.GetChart()->series().value(0));
        QVERIFY(!line->pointLabelsVisible());
        QCOMPARE(line->pointConfiguration(1).value(QXYSeries::PointConfiguration::LabelVisibility), QVariant(true));
        QVERIFY(line->pointConfiguration(0).isEmpty());
    }

    // A report picture: the size asked for, legend shown, drawn.
    void aPictureOfTheAskedSize()
    {
        ResultChart description = MonthBars();
        description.legend = true;
        const QImage picture = RenderResultChart(description, QSize(700, 350));
        QCOMPARE(picture.size(), QSize(700, 350));
        picture.save(AppTest::OutputFolder() + u"ResultChartPicture.png"_s);
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == QColor(0, 191, 255))
                    ++coloured;
            }
        }
        // Only exact matches of the first series' colour count, so an empty or wrongly coloured
        // picture fails.
        QVERIFY(coloured > 1000);

        // Lines over days of the year, as the report draws a year.
        ResultChart days = MonthLines(1, 8761);
        // Without this the picture would show only the first 72 of the 8760 hours.
        days.viewX.reset();
        days.legend = true;
        days.series[0].name = u"集热器最高温度"_s;
        const QImage year = RenderResultChart(days, QSize(700, 350));
        year.save(AppTest::OutputFolder() + u"ResultChartYearPicture.png"_s);
        QCOMPARE(year.size(), QSize(700, 350));
    }
};

TESMORA_APP_TEST(ResultChartTest);

#include "ResultChartTest.moc"
