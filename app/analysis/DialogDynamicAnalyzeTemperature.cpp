#include "analysis/DialogDynamicAnalyzeTemperature.h"

#include "analysis/HourSpanControls.h"
#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString UnitTitle(const QString& unit)
{
    return u"单位/"_s + unit;
}

} // namespace

CDialogDynamicAnalyzeTemperature::CDialogDynamicAnalyzeTemperature(QWidget* parent)
    : QWidget(parent)
{
    BuildTemperatureElements(m_groups);

    m_chart = new CResultChartView(this);
    m_chart->setMinimumHeight(300);

    HourSpanBoxes boxes;
    QGroupBox* timeBox = MakeHourSpanBox(u"观察时间"_s, this, boxes, [this] { OnDayChosen(); });
    m_month = boxes.month;
    m_week = boxes.week;
    m_day = boxes.day;

    auto* observedBox = new QGroupBox(u"观察内容"_s, this);
    auto* observedLayout = new QHBoxLayout(observedBox);
    m_list = new CResultSeriesList(CResultSeriesList::ComponentColumns(), false, observedBox);
    m_add = new QPushButton(u"添加"_s, observedBox);
    m_remove = new QPushButton(u"删除"_s, observedBox);
    m_add->setAutoDefault(false);
    m_remove->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    observedLayout->addWidget(m_list, 1);
    observedLayout->addLayout(buttons);
    observedBox->setMinimumHeight(170);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(timeBox);
    bottom->addWidget(observedBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(bottom);

    setTabOrder(m_chart, m_month);
    setTabOrder(m_day, m_list);
    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_remove);

    // The first series of the first component that has one.
    for (const SimulateResultElementGroup& group : m_groups) {
        if (!group.elements.empty()) {
            _Observe({&group, group.elements.front().get()});
            break;
        }
    }

    connect(m_month, &QComboBox::activated, this, [this] { OnMonthChosen(); });
    connect(m_week, &QComboBox::activated, this, [this] { OnWeekChosen(); });
    connect(m_day, &QDateEdit::dateChanged, this, [this] { OnDayChosen(); });
    connect(m_add, &QPushButton::clicked, this, &CDialogDynamicAnalyzeTemperature::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CDialogDynamicAnalyzeTemperature::OnRemove);
    connect(m_list, &CResultSeriesList::InsertPressed, this, &CDialogDynamicAnalyzeTemperature::OnAdd);
    connect(m_list, &CResultSeriesList::DeletePressed, this, &CDialogDynamicAnalyzeTemperature::OnRemove);
    connect(m_list, &CResultSeriesList::ColorButtonPressed, this, &CDialogDynamicAnalyzeTemperature::_OnColorButton);

    DrawChart();
}

void CDialogDynamicAnalyzeTemperature::_Observe(const ObservedTemperature& pair)
{
    m_observed.push_back(pair);
    m_units.Assign(pair.second->unit);
    m_list->AddRow(pair.first->name, pair.second->name, pair.second->unit, pair.second->color);
}

void CDialogDynamicAnalyzeTemperature::OnAdd()
{
    CDialogAddConstruct dialog(m_groups, m_observed, window());
    if (dialog.DoModal() != QDialog::Accepted || !dialog.GetSelectedGroup())
        return;
    _Observe({dialog.GetSelectedGroup(), dialog.GetSelectedElement()});
    DrawChart();
}

void CDialogDynamicAnalyzeTemperature::OnRemove()
{
    const int row = m_list->FocusedRow();
    if (row < 0 || row >= static_cast<int>(m_observed.size())) {
        ShowMessage(u"报表中已经没有记录了"_s);
        return;
    }
    m_list->RemoveRow(row);
    m_observed.erase(m_observed.begin() + row);

    const QString primary = m_units.Primary();
    const QString secondary = m_units.Secondary();
    bool hasPrimary = false;
    bool hasSecondary = false;
    QString replacement;
    for (const ObservedTemperature& pair : m_observed) {
        const QString& unit = pair.second->unit;
        hasPrimary = hasPrimary || unit == primary;
        hasSecondary = hasSecondary || unit == secondary;
        if (replacement.isEmpty() && unit != primary && unit != secondary)
            replacement = unit;
    }
    if (!hasPrimary)
        m_units.Release(primary, replacement);
    if (!hasSecondary)
        m_units.Release(secondary, replacement);
    DrawChart();
}

void CDialogDynamicAnalyzeTemperature::OnMonthChosen()
{
    SelectNoChoice(m_week);
    m_mode = Month;
    if (ReadMonthSpan(m_month, m_firstHour, m_endHour))
        DrawChart();
}

void CDialogDynamicAnalyzeTemperature::OnWeekChosen()
{
    SelectNoChoice(m_month);
    m_mode = Week;
    if (ReadWeekSpan(m_week, m_firstHour, m_endHour))
        DrawChart();
}

void CDialogDynamicAnalyzeTemperature::OnDayChosen()
{
    SelectNoChoice(m_month);
    SelectNoChoice(m_week);
    m_mode = Day;
    m_day->setDisplayFormat(u"M-dd"_s);
    m_dayNumber = DayOfReferenceYear(m_day->date());
    GetHourRangOfDay(m_dayNumber, m_firstHour, m_endHour);
    DrawChart();
}

void CDialogDynamicAnalyzeTemperature::_OnColorButton(int row)
{
    if (row < 0 || row >= static_cast<int>(m_observed.size()))
        return;
    std::vector<SeriesColor> inUse;
    for (const ObservedTemperature& pair : m_observed)
        inUse.push_back(pair.second->color);
    if (ChangeRowColor(m_list, row, *m_observed[row].second, inUse))
        DrawChart();
}

void CDialogDynamicAnalyzeTemperature::DrawChart()
{
    ResultChart chart;
    chart.kind = ResultChartKind::Lines;
    const bool day = m_mode == Day;
    if (day) {
        chart.argument = ResultChartArgument::Values;
        chart.tickEveryArgument = true;
        chart.footnote = Format("第%d天", m_dayNumber);
    } else {
        chart.argument = ResultChartArgument::YearHours;
        // Three days from the first hour's beginning.
        chart.viewX = std::make_pair(double(m_firstHour - 1), double(m_firstHour - 1 + 72));
    }

    const QString& primary = m_units.Primary();
    const QString& secondary = m_units.Secondary();
    // The last series that decides wins.
    bool axisY = !primary.isEmpty();
    bool axisX = true;
    chart.axisY.title = UnitTitle(primary);
    chart.axisX.title = day ? u"时间/小时"_s : u"时间/天"_s;
    chart.axisY2.title = UnitTitle(secondary);
    chart.axisY2.visible = !secondary.isEmpty();

    bool firstPrimary = true;
    bool firstSecondary = true;
    for (const ObservedTemperature& pair : m_observed) {
        SolarSimulateResultElement& element = *pair.second;
        ResultChartSeries& line = chart.series.emplace_back();
        line.name = pair.first->name + element.name;
        line.color = element.color;
        int ordinal = 0;
        for (int hour = m_firstHour; hour < m_endHour; ++hour) {
            const double x = day ? ++ordinal : hour;
            line.points.emplace_back(x, CutToOneDecimal(element.GetValueHour(hour)));
        }
        line.labelsVisible = day;
        if (!primary.isEmpty() && element.unit == primary) {
            axisX = axisY = true;
            if (!firstPrimary)
                line.labelsVisible = false;
            firstPrimary = false;
        } else if (!secondary.isEmpty() && element.unit == secondary) {
            line.secondaryAxis = true;
            line.markersVisible = day;
            if (!firstSecondary)
                line.labelsVisible = false;
            firstSecondary = false;
        } else {
            axisX = axisY = false;
        }
    }
    chart.axisY.visible = axisY;
    chart.axisX.visible = axisX;
    chart.zoom = true;
    chart.scroll = true;
    m_chart->Draw(chart);
}
