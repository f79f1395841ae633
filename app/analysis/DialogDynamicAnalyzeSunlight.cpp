#include "analysis/DialogDynamicAnalyzeSunlight.h"

#include "analysis/DialogDynamicAnalyzePeriod.h"
#include "analysis/HourSpanControls.h"
#include "model/SolarCalendar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogDynamicAnalyzeSunlight::CDialogDynamicAnalyzeSunlight(QWidget* parent)
    : QWidget(parent)
{
    m_chart = new CResultChartView(this);
    m_chart->setMinimumHeight(300);

    HourSpanBoxes boxes;
    QGroupBox* hourBox = MakeHourSpanBox(u"逐时"_s, this, boxes, [this] { OnDayChosen(); });
    m_month = boxes.month;
    m_week = boxes.week;
    m_day = boxes.day;

    auto* sumBox = new QGroupBox(u"汇总"_s, this);
    auto* sumLayout = new QVBoxLayout(sumBox);
    m_periods = new QButtonGroup(this);
    const QString texts[3] = {u" 按月显示"_s, u" 按季度显示"_s, u" 按年显示"_s};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QRadioButton(texts[i], sumBox);
        m_periods->addButton(m_buttons[i], Months + i);
        sumLayout->addWidget(m_buttons[i]);
    }
    sumLayout->addStretch(1);

    auto* listBox = new QGroupBox(u"显示内容"_s, this);
    auto* listLayout = new QVBoxLayout(listBox);
    m_list = new CResultSeriesList(CResultSeriesList::ComponentColumns(), true, listBox);
    listLayout->addWidget(m_list);
    listBox->setMinimumHeight(170);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hourBox);
    bottom->addWidget(sumBox);
    bottom->addWidget(listBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(bottom);

    setTabOrder(m_chart, m_month);
    setTabOrder(m_day, m_buttons[0]);
    setTabOrder(m_buttons[0], m_list);

    std::list<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>> series;
    BuildIrradianceElements(series);
    m_series.assign(series.begin(), series.end());
    {
        const QSignalBlocker blocker(m_buttons[0]);
        m_buttons[0]->setChecked(true);
    }

    // The first series' unit first, then the first other unit.
    if (!m_series.empty())
        m_units.Assign(m_series.front()->unit);
    for (const auto& s : m_series) {
        if (m_units.Secondary().isEmpty())
            m_units.Assign(s->unit);
        m_list->AddRow(QString(), s->name, s->unit, s->color);
    }

    connect(m_periods, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            OnPeriodChosen(id);
    });
    connect(m_month, &QComboBox::activated, this, [this] { OnMonthChosen(); });
    connect(m_week, &QComboBox::activated, this, [this] { OnWeekChosen(); });
    connect(m_day, &QDateEdit::dateChanged, this, [this] { OnDayChosen(); });
    connect(m_list, &CResultSeriesList::CheckChanged, this, &CDialogDynamicAnalyzeSunlight::_OnCheckChanged);
    connect(m_list, &CResultSeriesList::ColorButtonPressed, this, &CDialogDynamicAnalyzeSunlight::_OnColorButton);

    m_mode = Months;
    DrawChart(Months);
}

QRadioButton* CDialogDynamicAnalyzeSunlight::GetPeriodButton(int mode) const
{
    return mode >= Months && mode <= Year ? m_buttons[mode - Months] : nullptr;
}

void CDialogDynamicAnalyzeSunlight::_UncheckPeriods()
{
    m_periods->setExclusive(false);
    for (QRadioButton* button : m_buttons) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    m_periods->setExclusive(true);
}

void CDialogDynamicAnalyzeSunlight::OnPeriodChosen(int mode)
{
    m_mode = mode;
    SelectNoChoice(m_month);
    SelectNoChoice(m_week);
    DrawChart(mode);
}

void CDialogDynamicAnalyzeSunlight::OnMonthChosen()
{
    _UncheckPeriods();
    m_mode = Month;
    SelectNoChoice(m_week);
    if (ReadMonthSpan(m_month, m_firstHour, m_endHour))
        DrawChart(Month);
}

void CDialogDynamicAnalyzeSunlight::OnWeekChosen()
{
    _UncheckPeriods();
    m_mode = Week;
    SelectNoChoice(m_month);
    if (ReadWeekSpan(m_week, m_firstHour, m_endHour))
        DrawChart(Week);
}

void CDialogDynamicAnalyzeSunlight::OnDayChosen()
{
    SelectNoChoice(m_month);
    SelectNoChoice(m_week);
    _UncheckPeriods();
    m_mode = Day;
    m_day->setDisplayFormat(u"M-dd"_s);
    GetHourRangOfDay(DayOfReferenceYear(m_day->date()), m_firstHour, m_endHour);
    DrawChart(Day);
}

void CDialogDynamicAnalyzeSunlight::_OnCheckChanged(int row, bool checked)
{
    const QString unit = m_list->GetUnit(row);
    if (checked) {
        m_units.Assign(unit);
    } else {
        bool otherHasUnit = false;
        QString replacement;
        for (int r = 0; r < m_list->rowCount(); ++r) {
            if (r == row || !m_list->IsChecked(r))
                continue;
            const QString other = m_list->GetUnit(r);
            otherHasUnit = otherHasUnit || other == unit;
            if (replacement.isEmpty() && other != unit)
                replacement = other;
        }
        if (!(otherHasUnit && m_units.Holds(unit)))
            m_units.Release(unit, replacement);
    }
    DrawChart(m_mode);
}

void CDialogDynamicAnalyzeSunlight::_OnColorButton(int row)
{
    if (row < 0 || row >= static_cast<int>(m_series.size()))
        return;
    std::vector<SeriesColor> inUse;
    for (const auto& s : m_series)
        inUse.push_back(s->color);
    if (ChangeRowColor(m_list, row, *m_series[row], inUse))
        DrawChart(m_mode);
}

void CDialogDynamicAnalyzeSunlight::DrawChart(int mode)
{
    ResultChart chart;
    if (m_list->rowCount() == 0) {
        m_chart->Draw(chart);
        return;
    }
    const bool hourly = mode == Day || mode == Week || mode == Month;
    chart.kind = hourly ? ResultChartKind::Lines : ResultChartKind::Bars;
    chart.argument = mode == Day ? ResultChartArgument::Values : ResultChartArgument::YearHours;
    chart.tickEveryArgument = mode == Day;
    if (!hourly)
        chart.categories = PeriodCategories(mode - Months);
    if (mode == Week || mode == Month)
        // Three days from the first hour's beginning.
        chart.viewX = std::make_pair(double(m_firstHour - 1), double(m_firstHour - 1 + 72));
    chart.axisX.title = u"时间"_s;

    const QString& primary = m_units.Primary();
    const QString& secondary = m_units.Secondary();
    chart.axisY.title = u"单位/"_s + primary;
    chart.axisY2.title = u"单位/"_s + secondary;
    bool axisY = !primary.isEmpty();
    bool axisX = true;
    bool axisY2 = !secondary.isEmpty();

    {
        QStringList unitsDrawn;
        for (int n = 0; n < static_cast<int>(m_series.size()) && n < m_list->rowCount(); ++n) {
            if (!m_list->IsChecked(n))
                continue;
            SolarSimulateResultOptothermalAnalysis& series = *m_series[n];
            ResultChartSeries& drawn = chart.series.emplace_back();
            drawn.name = series.name;
            drawn.color = series.color;
            if (hourly) {
                for (int hour = m_firstHour; hour < m_endHour; ++hour)
                    drawn.points.emplace_back(hour, CutToOneDecimal(series.GetValueHour(hour)));
                // Labels of the first series of a unit only; none over a
                // week or a month.
                drawn.labelsVisible = mode == Day && !unitsDrawn.contains(series.unit);
                unitsDrawn << series.unit;
            } else {
                for (double v : PeriodValues(series, mode - Months))
                    drawn.values.push_back(CutToOneDecimal(v));
            }
            if (!primary.isEmpty() && series.unit == primary) {
                axisX = axisY = true;
            } else if (!secondary.isEmpty() && series.unit == secondary) {
                drawn.secondaryAxis = true;
            } else {
                axisX = axisY = axisY2 = false;
            }
        }
    }
    chart.axisX.visible = axisX;
    chart.axisY.visible = axisY;
    chart.axisY2.visible = axisY2;
    chart.zoom = hourly;
    chart.scroll = true;
    m_chart->Draw(chart);
}
