/*
 * Operates the result pages as a user would, with clicks, key presses and scripted answers to
 * dialogs, and reads back the chart, the row lists and the unit slots. The base class provides the
 * simulated project, and each page test creates its own page on the stack. Chart contents are
 * fetched again through the helpers after a redraw, because earlier pointers belong to the
 * previous drawing. Dialogs and messages block the action that opens them, so their answers are
 * queued before that action. Tests that alter flags or colours bring them back by a new run or by
 * hand.
 */
#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/DialogAddConstruct.h"
#include "analysis/DialogDynamicAnalyzePeriod.h"
#include "analysis/DialogDynamicAnalyzeSunlight.h"
#include "analysis/DialogDynamicAnalyzeTemperature.h"
#include "analysis/UnitSlots.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructPenstock.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarSystem.h"
#include "simulation/SolarSimulationCal.h"
#include "widgets/MonthDayPicker.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Collects the named bar sets across the bar series, in drawing order. Sets without a label are
// left out, so the size equals the number of described series that are drawn as bars.
QList<QBarSet*> BarSets(CResultChartView* view)
{
    QList<QBarSet*> sets;
    for (QAbstractSeries* series : view->GetChart()->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (!set->label().isEmpty())
                    sets << set;
            }
        }
    }
    return sets;
}

// Line counterpart of the bar helper; an empty list means that the page is showing bars or
// nothing.
QList<QLineSeries*> Lines(CResultChartView* view)
{
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : view->GetChart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            lines << line;
    }
    return lines;
}

// Clicks the check box of a list row as a user would.
void ClickCheck(CResultSeriesList* list, int row)
{
    // The space key acts on the focused row, so the row is focused first. The key toggles: a
    // second call on the same row undoes the first.
    list->SetFocusedRow(row, 0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
}

// Chooses index in a drop-down list with the keyboard.
void ChooseEntry(QComboBox* box, int index)
{
    box->setFocus();
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices by the user, so it
    // is sent by hand. It is also sent when the index was already current.
    emit box->activated(index);
}

// Answers the colour dialog with colour.
AppTest::ScriptedPrompts::DialogAction PickColor(const QColor& colour)
{
    return [colour](QDialog& dialog) {
        // The cast to a reference throws if some other dialog comes up, so a wrong dialog cannot
        // pass unnoticed.
        auto& colours = dynamic_cast<QColorDialog&>(dialog);
        colours.setCurrentColor(colour);
        colours.accept();
    };
}

// Clicks the button of a row's colour cell.
void PressColorButton(CResultSeriesList* list, int row)
{
    // The page itself is never shown in these tests. The list gets a size and is shown first, so
    // that the button's rectangle lies within a laid out viewport.
    if (!list->isVisible()) {
        list->resize(600, 200);
        list->show();
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ColorButtonRect(row).center());
}

} // namespace

// The five result pages over the default project's simulated year.
class ResultPagesTest : public AppTest::SimulatedProjectTest
{
    Q_OBJECT

private slots:
    // Heat page: months at first; three or more ticked rows hide the month
    // labels only; unticking every row leaves the axis titles.
    void heatPageTicksAndLabels()
    {
        CDialogDynamicAnalyzeHeat page;
        CResultSeriesList* list = page.GetSeriesList();
        QCOMPARE(list->rowCount(), 7);
        QVERIFY(page.GetPeriodButton(CDialogDynamicAnalyzePeriod::Months)->isChecked());
        QList<QBarSet*> sets = BarSets(page.GetChartView());
        QCOMPARE(sets.size(), 7);
        QCOMPARE(sets[0]->count(), 12);
        // Bars count from 0 and months from 1, so bar 0 is January.
        QCOMPARE(sets[0]->at(0), page.GetSeries()[0]->GetValueMonth(1));
        QCOMPARE(sets[0]->labelColor().alpha(), 0);

        // Quarters keep their labels.
        page.GetPeriodButton(CDialogDynamicAnalyzePeriod::Quarters)->click();
        // The sets are read again because the change of period has redrawn the chart.
        sets = BarSets(page.GetChartView());
        QCOMPARE(sets[0]->count(), 4);
        QVERIFY(sets[0]->labelColor().alpha() > 0);
        QCOMPARE(page.GetChartView()->GetDescription().axisX.title, u"季度"_s);

        // Two rows ticked: the month labels return.
        page.GetPeriodButton(CDialogDynamicAnalyzePeriod::Months)->click();
        // All seven rows start ticked, so toggling rows 2 to 6 leaves rows 0 and 1.
        for (int row = 2; row < 7; ++row)
            ClickCheck(list, row);
        sets = BarSets(page.GetChartView());
        QCOMPARE(sets.size(), 2);
        QVERIFY(sets[0]->labelColor().alpha() > 0);
        // Ticks row 2 again, which makes three rows and so reaches the limit at which month labels
        // disappear.
        ClickCheck(list, 2);
        QCOMPARE(BarSets(page.GetChartView())[0]->labelColor().alpha(), 0);

        // Rows 0 to 2 are the ones still ticked here; toggling any other row would add it back.
        for (int row = 0; row < 3; ++row)
            ClickCheck(list, row);
        QCOMPARE(list->CheckedCount(), 0);
        QVERIFY(BarSets(page.GetChartView()).isEmpty());
        QCOMPARE(page.GetChartView()->GetDescription().axisY.title, u"能量 Kw.h"_s);
        QCOMPARE(page.GetChartView()->GetDescription().axisX.title, u"月份"_s);
    }

    // Summary percentages and control hours are cut, not rounded.
    void pointValuesAreCut()
    {
        using Kind = CDialogDynamicAnalyzePeriod::Kind;
        struct Case
        {
            Kind kind;
            double value;
            double drawn;
        };
        // Summary values are fractions that become percentages before the cut: 0.56789 is 56.789
        // and is drawn as 56.7, where rounding would give 56.8. Control hours are cut as they are,
        // and heat values pass through unchanged.
        const Case cases[] = {
            {Kind::Total, 0.56789, 56.7},
            {Kind::Total, 1.0, 100.0},
            {Kind::ControlInfo, 12.99, 12.9},
            {Kind::Heat, 12.99, 12.99},
        };
        for (const Case& c : cases)
            QCOMPARE(PeriodPointValue(c.kind, c.value), c.drawn);

        CDialogDynamicAnalyzeTotal total;
        total.GetPeriodButton(CDialogDynamicAnalyzePeriod::Year)->click();
        const QList<QBarSet*> sets = BarSets(total.GetChartView());
        QCOMPARE(sets.size(), 3);
        // Ties the drawn bar to the function checked above, so the chart and the table of cases
        // cannot drift apart.
        QCOMPARE(sets[0]->at(0), PeriodPointValue(Kind::Total, total.GetSeries()[0]->GetValueYear()));
        QCOMPARE(total.GetChartView()->GetDescription().axisY.title, u"百分比 %"_s);
        QCOMPARE(total.GetChartView()->GetDescription().categories, QStringList({u"年"_s}));
    }

    // The control page matches rows by position, remembers its period and
    // leaves no series when nothing is ticked.
    void controlPageByPosition()
    {
        CDialogDynamicAnalyzeControlInfo page;
        CResultSeriesList* list = page.GetSeriesList();
        QVERIFY(list->rowCount() >= 2);
        page.GetPeriodButton(CDialogDynamicAnalyzePeriod::Quarters)->click();
        QCOMPARE(page.GetRememberedPeriod(), CDialogDynamicAnalyzePeriod::Quarters);
        // Unticks the first row, so the first bar set must now belong to series 1. Names would not
        // do as keys, since two collectors give running times of the same name.
        ClickCheck(list, 0);
        const QList<QBarSet*> sets = BarSets(page.GetChartView());
        QCOMPARE(sets.size(), list->rowCount() - 1);
        QCOMPARE(sets[0]->label(), page.GetSeries()[1]->name);
        QCOMPARE(sets[0]->count(), 4);
        QCOMPARE(page.GetChartView()->GetDescription().axisX.title, u"时间"_s);
        QCOMPARE(page.GetChartView()->GetDescription().axisY.title, u"h"_s);
        // Begins at row 1 because row 0 is already unticked and another key press would tick it
        // again.
        for (int row = 1; row < list->rowCount(); ++row)
            ClickCheck(list, row);
        // Either outcome counts as empty: no series at all, or series that hold only unnamed sets.
        QVERIFY(page.GetChartView()->GetChart()->series().isEmpty()
                || BarSets(page.GetChartView()).isEmpty());
    }

    // Pumps and valves a run calculated join the control page at the
    // run's end; the rows it had keep their ticks.
    void controlPageTakesInCalculatedComponents()
    {
        // With the flags of pumps and valves cleared, the page starts with two rows, those of the
        // collector.
        for (CSolarConstructWaterPump* pump : GetSolarApplication()->GetSolarSystem()->FindContructWaterPump())
            pump->SetIsCalculation(false);
        for (CSolarConstructPenstock* valve : GetSolarApplication()->GetSolarSystem()->FindContructPenstock())
            valve->SetIsCalculation(false);
        CDialogDynamicAnalyzeControlInfo page;
        QCOMPARE(page.GetSeriesList()->rowCount(), 2);
        // Unticks an existing row, to see whether its state survives the refresh.
        ClickCheck(page.GetSeriesList(), 1);
        // The recalculation marks the pumps and valves it handles as calculated again, which is
        // where the three further rows come from.
        GetSolarApplication()->GetSimulationCal()->Dirty();
        AppTest::RunSimulation();
        // The page takes in the new rows on this call; they are appended after the old ones and
        // arrive ticked.
        page.RefreshSeries();
        CResultSeriesList* list = page.GetSeriesList();
        QCOMPARE(list->rowCount(), 5);
        QCOMPARE(list->GetName(2), u"集热循环泵运行时间"_s);
        QVERIFY(list->IsChecked(0));
        QVERIFY(!list->IsChecked(1));
        QVERIFY(list->IsChecked(2));
        page.DrawChart(CDialogDynamicAnalyzePeriod::Months);
        // Five rows less the one unticked before the run.
        QCOMPARE(BarSets(page.GetChartView()).size(), 4);
    }

    // A colour in use is refused with the message; a new one goes to the
    // row, the series and the chart.
    void colourChanges()
    {
        CDialogDynamicAnalyzeHeat page;
        CResultSeriesList* list = page.GetSeriesList();
        const SeriesColor before = page.GetSeries()[0]->color;
        {
            AppTest::ScriptedPrompts prompts;
            // The row's own present colour also counts as being in use, so choosing it again
            // brings the message.
            prompts.AnswerDialog(PickColor(QColor(before.red, before.green, before.blue)))
                .AnswerMessage(MessageResult::Ok);
            PressColorButton(list, 0);
            QCOMPARE(prompts.texts(), QStringList({u"这种颜色已经使用了\n 可以选择其它颜色"_s}));
            // The second attempt takes the colour of another row and must be refused as well.
            const SeriesColor other = page.GetSeries()[3]->color;
            prompts.AnswerDialog(PickColor(QColor(other.red, other.green, other.blue))).AnswerMessage(MessageResult::Ok);
            PressColorButton(list, 0);
        }
        QCOMPARE(page.GetSeries()[0]->color, before);
        {
            AppTest::ScriptedPrompts prompts;
            // No message answer is queued, because a colour that no series has is accepted without
            // one.
            prompts.AnswerDialog(PickColor(QColor(1, 2, 3)));
            PressColorButton(list, 0);
            QVERIFY(prompts.texts().isEmpty());
        }
        QCOMPARE(page.GetSeries()[0]->color, (SeriesColor{1, 2, 3}));
        QCOMPARE(list->GetColorText(0), u"RGB(1,2,3)"_s);
        QCOMPARE(BarSets(page.GetChartView())[0]->color(), QColor(1, 2, 3));
        // Cancelled: nothing changes.
        {
            AppTest::ScriptedPrompts prompts;
            prompts.RejectDialog();
            // The keyboard way in: Return on the focused row opens the same colour dialog.
            list->SetFocusedRow(0);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        }
        QCOMPARE(list->GetColorText(0), u"RGB(1,2,3)"_s);
        // Gives the series its first colour back, so that the test leaves it as it was found.
        page.GetSeries()[0]->color = before;
    }

    // The temperature page opens on day 1 of the collector; months, weeks
    // and days give their hours; "--" is refused.
    void temperatureSpans()
    {
        CDialogDynamicAnalyzeTemperature page;
        QCOMPARE(page.GetObserved().size(), 1u);
        QCOMPARE(page.GetObservedList()->GetFirst(0), u"集热器"_s);
        QCOMPARE(page.GetFirstHour(), 1);
        // The end hour is exclusive: day 1 is hours 1 to 24.
        QCOMPARE(page.GetEndHour(), 25);
        QList<QLineSeries*> lines = Lines(page.GetChartView());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->count(), 24);
        QCOMPARE(lines[0]->at(0).x(), 1.0);
        // The drawn value is cut to one decimal, while the observed series keeps the full one.
        QCOMPARE(lines[0]->at(0).y(), CutToOneDecimal(page.GetObserved()[0].second->GetValueHour(1)));
        // Joined from the group's name and the name of its element.
        QCOMPARE(lines[0]->name(), u"集热器温度"_s);
        QCOMPARE(page.GetChartView()->GetDescription().footnote, u"第1天"_s);
        QCOMPARE(page.GetMonthBox()->currentText(), u"--"_s);
        QCOMPARE(page.GetMonthBox()->itemText(1), u"2 月"_s);
        QCOMPARE(page.GetWeekBox()->currentText(), u"--"_s);
        // 52 weeks and the "--" entry, which stands last. The weeks cover 364 days, so the last
        // day of the year belongs to none.
        QCOMPARE(page.GetWeekBox()->count(), 53);
        // Week 13 begins at hour 12 * 168 + 1 = 2017, which is day 85 or 26 March, hence the month
        // in brackets.
        QCOMPARE(page.GetWeekBox()->itemText(12), u"13 (3月)"_s);
        QCOMPARE(page.GetDayPicker()->displayFormat(), u"M-d"_s);

        struct Case
        {
            int month; // month box index, -1 for none
            int week;  // week box index, -1 for none
            int first;
            int end;
        };
        // February follows 31 * 24 = 744 hours and lasts 672, so it is 745 up to 1417. Week 52
        // starts at 51 * 168 + 1 = 8569 and ends before 8737.
        const Case cases[] = {
            {1, -1, 745, 1417},
            {-1, 0, 1, 169},
            {-1, 51, 8569, 8737},
        };
        for (const Case& c : cases) {
            if (c.month >= 0)
                ChooseEntry(page.GetMonthBox(), c.month);
            else
                ChooseEntry(page.GetWeekBox(), c.week);
            QCOMPARE(page.GetFirstHour(), c.first);
            QCOMPARE(page.GetEndHour(), c.end);
            lines = Lines(page.GetChartView());
            QCOMPARE(lines[0]->count(), c.end - c.first);
            // The last point is one before the exclusive end: 1416 for February.
            QCOMPARE(lines[0]->at(lines[0]->count() - 1).x(), double(c.end - 1));
            QVERIFY(!lines[0]->pointLabelsVisible());
            QCOMPARE(page.GetChartView()->GetDescription().axisX.title, u"时间/天"_s);
            QCOMPARE(page.GetChartView()->GetViewX()->first, double(c.first - 1));
            // Longer spans open on their first three days: 744 to 816 for February.
            QCOMPARE(page.GetChartView()->GetViewX()->second, double(c.first - 1 + 72));
            // The other box went back to "--".
            QCOMPARE((c.month >= 0 ? page.GetWeekBox() : page.GetMonthBox())->currentText(), u"--"_s);
        }

        // "--": the message, the span kept, the mode changed.
        {
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerMessage(MessageResult::Ok);
            // Index 12 comes after the twelve months and is the "--" entry.
            ChooseEntry(page.GetMonthBox(), 12);
            QCOMPARE(prompts.texts(), QStringList({u"在此情况不下，不能选这项\n请重新选择!"_s}));
        }
        QCOMPARE(page.GetMode(), int(CDialogDynamicAnalyzeTemperature::Month));
        // The end of week 52, chosen last in the loop, is still in force although the mode now
        // says month.
        QCOMPARE(page.GetEndHour(), 8737);

        // 3 March through the month calendar: day 62.
        {
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerDialog([](QDialog& dialog) {
                auto& popup = dynamic_cast<CMonthDayPickerPopup&>(dialog);
                // 1999 has no leap day: 31 + 28 + 3 = 62. The hours are then 61 * 24 + 1 = 1465 up
                // to 1489.
                popup.GetCalendar()->setSelectedDate(QDate(1999, 3, 3));
                popup.accept();
            });
            page.GetDayPicker()->setFocus();
            // F4 opens the calendar popup, which blocks here until the script above has accepted
            // it.
            QTest::keyClick(page.GetDayPicker(), Qt::Key_F4);
        }
        QCOMPARE(page.GetDayNumber(), 62);
        QCOMPARE(page.GetFirstHour(), 1465);
        QCOMPARE(page.GetEndHour(), 1489);
        QCOMPARE(page.GetDayPicker()->displayFormat(), u"M-dd"_s);
        QCOMPARE(page.GetChartView()->GetDescription().footnote, u"第62天"_s);
        QCOMPARE(page.GetMonthBox()->currentText(), u"--"_s);
        QCOMPARE(page.GetWeekBox()->currentText(), u"--"_s);
        QCOMPARE(Lines(page.GetChartView())[0]->count(), 24);
    }

    // Adding and removing observed series, with their units.
    void temperatureAddAndRemove()
    {
        CDialogDynamicAnalyzeTemperature page;
        // The observed collector is red and refused; a tank layer is taken.
        {
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerDialog([](QDialog& dialog) {
                auto& add = dynamic_cast<CDialogAddConstruct&>(dialog);
                QCOMPARE(add.windowTitle(), u"添加构件"_s);
                QTreeWidget* tree = add.GetTree();
                // The first group is the collector, and its only child is the temperature that the
                // page observes from the start.
                QTreeWidgetItem* collector = tree->topLevelItem(0)->child(0);
                QCOMPARE(collector->foreground(0).color(), QColor(255, 65, 65));
                QVERIFY(tree->topLevelItem(1)->child(0)->foreground(0).color() != QColor(255, 65, 65));
                tree->setCurrentItem(collector);
                QTest::keyClick(tree, Qt::Key_Return);
                // The refusal must leave the dialog open, so that another series can be chosen in
                // the same visit.
                QVERIFY(add.isVisible());
                // The water level, then its group: the level stays chosen.
                QTreeWidgetItem* tank = tree->topLevelItem(1);
                // A tank's last child is its water level; the layers come before it.
                tree->setCurrentItem(tank->child(tank->childCount() - 1));
                tree->setCurrentItem(tank);
                QTest::keyClick(tree, Qt::Key_Return);
            }).AnswerMessage(MessageResult::Ok);
            // Returns after the script has finished, so the checks below already see the added
            // series.
            page.GetAddButton()->click();
            QCOMPARE(prompts.texts(),
                     QStringList({u"已经选择过了!请重新选择其他\n项(字体为黑色的未选)，或点取消"_s}));
        }
        QCOMPARE(page.GetObserved().size(), 2u);
        QCOMPARE(page.GetObserved()[1].second->name, u"水位高度"_s);
        QCOMPARE(page.GetObservedList()->GetUnit(1), u"m"_s);
        // The page holds two units, one for each vertical axis. "℃" came first and has the
        // primary, so "m" goes to the secondary on the right.
        QCOMPARE(page.GetUnitSlots().Primary(), u"℃"_s);
        QCOMPARE(page.GetUnitSlots().Secondary(), u"m"_s);
        QList<QLineSeries*> lines = Lines(page.GetChartView());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1]->attachedAxes().value(1)->alignment(), Qt::AlignRight);
        QCOMPARE(page.GetChartView()->GetDescription().axisY2.title, u"单位/m"_s);

        // Cancel adds nothing.
        {
            AppTest::ScriptedPrompts prompts;
            prompts.RejectDialog();
            page.GetAddButton()->click();
        }
        QCOMPARE(page.GetObserved().size(), 2u);

        // Removing the collector releases the primary with no unit to
        // replace it; "m" stays on the secondary axis.
        page.GetObservedList()->SetFocusedRow(0);
        // The remaining series does not move to the left-hand axis: a unit keeps its slot when the
        // other slot is emptied.
        page.GetRemoveButton()->click();
        QCOMPARE(page.GetObserved().size(), 1u);
        QCOMPARE(page.GetUnitSlots().Primary(), QString());
        QCOMPARE(page.GetUnitSlots().Secondary(), u"m"_s);

        page.GetObservedList()->SetFocusedRow(0);
        page.GetObservedList()->setFocus();
        // The Delete key has to have the same effect as the remove button, including the release
        // of the unit.
        QTest::keyClick(page.GetObservedList(), Qt::Key_Delete);
        QVERIFY(page.GetObserved().empty());
        QCOMPARE(page.GetUnitSlots().Secondary(), QString());
        {
            AppTest::ScriptedPrompts prompts;
            prompts.AnswerMessage(MessageResult::Ok);
            // With nothing left to remove, the button answers with a message.
            page.GetRemoveButton()->click();
            QCOMPARE(prompts.texts(), QStringList({u"报表中已经没有记录了"_s}));
        }
    }

    // Units: A, B, then C replaces the older A, a fourth replaces B;
    // releasing moves a waiting unit in.
    void unitSlots()
    {
        // One step and the state expected after it. The table runs in sequence on a single object,
        // so a row depends on the rows above it.
        struct Step
        {
            const char* action; // "+u" assign, "-u:r" release u with r
            const char16_t* primary;
            const char16_t* secondary;
        };
        // "+C" finds both slots taken and replaces A, the older; "+D" then replaces B, which is
        // older than C. Assigning a unit already held changes nothing. "-X:E" names a unit in
        // neither slot, so the waiting E is not let in.
        const Step steps[] = {
            {"+A", u"A", u""}, {"+A", u"A", u""}, {"+B", u"A", u"B"},  {"+C", u"C", u"B"},
            {"+D", u"C", u"D"}, {"+C", u"C", u"D"}, {"-C:B", u"B", u"D"}, {"-X:E", u"B", u"D"},
            {"-D:", u"B", u""}, {"-B:", u"", u""},
        };
        CUnitSlots units;
        for (const Step& step : steps) {
            const QString action = QString::fromLatin1(step.action);
            if (action.startsWith(u'+')) {
                units.Assign(action.mid(1));
            } else {
                // "-C:B" splits into C and its replacement B. "-D:" still gives two parts, the
                // second empty, because split() keeps empty parts; parts[1] therefore exists for
                // the release steps in the table.
                const QStringList parts = action.mid(1).split(u':');
                units.Release(parts[0], parts[1]);
            }
            QCOMPARE(units.Primary(), QString::fromUtf16(step.primary));
            QCOMPARE(units.Secondary(), QString::fromUtf16(step.secondary));
        }
        // Only the secondary filled: a new unit takes the primary.
        units.Assign(u"A"_s);
        units.Assign(u"B"_s);
        units.Release(u"A"_s, QString());
        units.Assign(u"C"_s);
        QCOMPARE(units.Primary(), u"C"_s);
        // The greater age is the older unit. B has been in place longer than C, so D goes to the
        // secondary.
        QCOMPARE(units.PrimaryAge(), 1);
        QCOMPARE(units.SecondaryAge(), 2);
        units.Assign(u"D"_s);
        QCOMPARE(units.Secondary(), u"D"_s);
    }

    // Sunlight page: months at first; days by hour number; unticking
    // releases units; the year after a day is one bar a series.
    void sunlightModes()
    {
        CDialogDynamicAnalyzeSunlight page;
        QCOMPARE(page.GetMode(), int(CDialogDynamicAnalyzeSunlight::Months));
        QVERIFY(page.GetPeriodButton(CDialogDynamicAnalyzeSunlight::Months)->isChecked());
        QCOMPARE(page.GetMonthBox()->currentText(), u"--"_s);
        QCOMPARE(page.GetWeekBox()->currentText(), u"--"_s);
        QList<QBarSet*> sets = BarSets(page.GetChartView());
        QCOMPARE(sets.size(), 3);
        QCOMPARE(sets[0]->count(), 12);
        // The first two series share the irradiance unit and the third is an energy, so both slots
        // are filled from the start.
        QCOMPARE(page.GetUnitSlots().Primary(), u"MJ/㎡"_s);
        QCOMPARE(page.GetUnitSlots().Secondary(), u"Kw.h"_s);

        // Day 2 comes first, so that setting 1 January afterwards is a real change of date,
        // whatever the picker showed before.
        for (int day : {2, 1}) {
            page.GetDayPicker()->setDate(QDate(1999, 1, day));
            QCOMPARE(page.GetMode(), int(CDialogDynamicAnalyzeSunlight::Day));
            QVERIFY(!page.GetPeriodButton(CDialogDynamicAnalyzeSunlight::Months)->isChecked());
            const QList<QLineSeries*> lines = Lines(page.GetChartView());
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines[0]->count(), 24);
            // The x values are hours of the year, not of the day: 25 to 48 for 2 January, 1 to 24
            // for 1 January.
            QCOMPARE(lines[0]->at(0).x(), double(24 * (day - 1) + 1));
            QCOMPARE(lines[0]->at(23).x(), double(24 * day));
            QCOMPARE(lines[2]->attachedAxes().value(1)->alignment(), Qt::AlignRight);
        }
        // A week: hours 168n - 167 .. 168n.
        ChooseEntry(page.GetWeekBox(), 1);
        // Index 1 is week 2, so n = 2 gives 336 - 167 = 169 to 336, with an exclusive end of 337.
        QCOMPARE(page.GetFirstHour(), 169);
        QCOMPARE(page.GetEndHour(), 337);
        QCOMPARE(Lines(page.GetChartView())[0]->count(), 168);

        page.GetPeriodButton(CDialogDynamicAnalyzeSunlight::Year)->click();
        // Choosing a period by button also takes the week box back to its neutral entry.
        QCOMPARE(page.GetWeekBox()->currentText(), u"--"_s);
        sets = BarSets(page.GetChartView());
        QCOMPARE(sets.size(), 3);
        QCOMPARE(sets[0]->count(), 1);
        QCOMPARE(sets[0]->at(0), CutToOneDecimal(page.GetSeries()[0]->GetValueYear()));

        CResultSeriesList* list = page.GetSeriesList();
        // Row 2 is the only user of "Kw.h", so unticking it empties the secondary slot.
        ClickCheck(list, 2);
        QCOMPARE(page.GetUnitSlots().Secondary(), QString());
        ClickCheck(list, 0);
        QCOMPARE(page.GetUnitSlots().Primary(), u"MJ/㎡"_s); // row 1 still uses it
        ClickCheck(list, 1);
        QCOMPARE(page.GetUnitSlots().Primary(), QString());
        QVERIFY(BarSets(page.GetChartView()).isEmpty());
        ClickCheck(list, 2);
        // With both slots empty the unit takes the primary, although the same series was on the
        // right-hand axis before.
        QCOMPARE(page.GetUnitSlots().Primary(), u"Kw.h"_s);
        QCOMPARE(BarSets(page.GetChartView()).size(), 1);
    }
};

TESMORA_APP_TEST(ResultPagesTest);

#include "ResultPagesTest.moc"
