#include "analysis/DialogDynamicAnalyzePeriod.h"

#include "platform/Format.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::vector<CResultSeriesList::Column> ListColumns(CDialogDynamicAnalyzePeriod::Kind kind)
{
    if (kind == CDialogDynamicAnalyzePeriod::Kind::ControlInfo)
        return CResultSeriesList::ComponentColumns();
    return {{u"选择"_s, 10}, {u"项目"_s, 35}, {u"单位"_s, 25}, {u"颜色"_s, 40}};
}

template <class T>
std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>> AsPeriodValues(const std::list<std::shared_ptr<T>>& list)
{
    return std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>>(list.begin(), list.end());
}

} // namespace

QStringList PeriodCategories(int period)
{
    switch (period) {
    case CDialogDynamicAnalyzePeriod::Months: {
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << Format("%d月", m);
        return months;
    }
    case CDialogDynamicAnalyzePeriod::Quarters:
        return {u"春季"_s, u"夏季"_s, u"秋季"_s, u"冬季"_s};
    default:
        return {u"年"_s};
    }
}

std::vector<double> PeriodValues(SolarSimulateResultPeriodValues& series, int period)
{
    std::vector<double> values;
    switch (period) {
    case CDialogDynamicAnalyzePeriod::Months:
        for (int m = 1; m <= 12; ++m)
            values.push_back(series.GetValueMonth(m));
        break;
    case CDialogDynamicAnalyzePeriod::Quarters:
        for (int q = 1; q <= 4; ++q)
            values.push_back(series.GetValueQuarter(q));
        break;
    default:
        values.push_back(series.GetValueYear());
        break;
    }
    return values;
}

CDialogDynamicAnalyzePeriod::CDialogDynamicAnalyzePeriod(Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    m_series = _BuildSeries();

    m_chart = new CResultChartView(this);
    m_chart->setMinimumHeight(300);

    auto* periodBox = new QGroupBox(u"生成方式"_s, this);
    auto* periodLayout = new QVBoxLayout(periodBox);
    const QString texts[3] = {u" 按月显示"_s, u" 按季度显示"_s, u" 按年显示"_s};
    auto* group = new QButtonGroup(this);
    for (int period = Months; period <= Year; ++period) {
        m_buttons[period] = new QRadioButton(texts[period], periodBox);
        group->addButton(m_buttons[period], period);
        periodLayout->addWidget(m_buttons[period]);
        connect(m_buttons[period], &QRadioButton::toggled, this, [this, period](bool on) {
            if (on)
                _OnPeriodChosen(period);
        });
    }
    periodLayout->addStretch(1);

    auto* listBox = new QGroupBox(u"显示内容"_s, this);
    auto* listLayout = new QVBoxLayout(listBox);
    m_list = new CResultSeriesList(ListColumns(kind), true, listBox);
    listLayout->addWidget(m_list);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(periodBox);
    bottom->addWidget(listBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(bottom);
    listBox->setMinimumHeight(170);

    {
        const QSignalBlocker blocker(m_buttons[Months]);
        m_buttons[Months]->setChecked(true);
    }
    m_period = Months;
    _FillList();
    connect(m_list, &CResultSeriesList::CheckChanged, this, [this](int, bool) {
        const int period = _RedrawPeriod();
        if (period >= 0)
            DrawChart(period);
    });
    connect(m_list, &CResultSeriesList::ColorButtonPressed, this, &CDialogDynamicAnalyzePeriod::_OnColorButton);
    setTabOrder(m_chart, m_buttons[Months]);
    setTabOrder(m_buttons[Months], m_list);
    DrawChart(Months);
}

std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>> CDialogDynamicAnalyzePeriod::_BuildSeries() const
{
    switch (m_kind) {
    case Kind::Heat: {
        std::list<std::shared_ptr<SolarSimulateResultEnergy>> series;
        BuildEnergyElements(series);
        return AsPeriodValues(series);
    }
    case Kind::Total: {
        std::list<std::shared_ptr<SolarSimulateResultSolarFraction>> series;
        BuildSolarFractionElements(series);
        return AsPeriodValues(series);
    }
    case Kind::ControlInfo:
        break;
    }
    std::list<std::shared_ptr<SolarSimulateResultRunningTime>> series;
    BuildRunningTimeElements(series);
    return AsPeriodValues(series);
}

void CDialogDynamicAnalyzePeriod::_FillList()
{
    m_list->ClearRows();
    for (const auto& series : m_series)
        m_list->AddRow(QString(), series->name, series->unit, series->color);
}

QRadioButton* CDialogDynamicAnalyzePeriod::GetPeriodButton(int period) const
{
    return period >= Months && period <= Year ? m_buttons[period] : nullptr;
}

int CDialogDynamicAnalyzePeriod::CheckedPeriod() const
{
    for (int period = Months; period <= Year; ++period) {
        if (m_buttons[period]->isChecked())
            return period;
    }
    return -1;
}

int CDialogDynamicAnalyzePeriod::_RedrawPeriod() const
{
    return m_kind == Kind::ControlInfo ? m_period : CheckedPeriod();
}

void CDialogDynamicAnalyzePeriod::_OnPeriodChosen(int period)
{
    if (m_kind == Kind::ControlInfo)
        m_period = period;
    DrawChart(period);
}

double PeriodPointValue(CDialogDynamicAnalyzePeriod::Kind kind, double value)
{
    switch (kind) {
    case CDialogDynamicAnalyzePeriod::Kind::Heat:
        return value;
    case CDialogDynamicAnalyzePeriod::Kind::Total:
        return CutToOneDecimal(value * 100.0); // percent
    case CDialogDynamicAnalyzePeriod::Kind::ControlInfo:
        break;
    }
    return CutToOneDecimal(value);
}

void CDialogDynamicAnalyzePeriod::DrawChart(int period)
{
    ResultChart chart;
    chart.kind = ResultChartKind::Bars;
    chart.categories = PeriodCategories(period);
    const int checked = m_list->CheckedCount();
    auto add = [&](SolarSimulateResultPeriodValues& series) {
        ResultChartSeries& bars = chart.series.emplace_back();
        bars.name = series.name;
        bars.color = series.color;
        for (double v : PeriodValues(series, period))
            bars.values.push_back(PeriodPointValue(m_kind, v));
        bars.labelsVisible = !(m_kind == Kind::Heat && checked > 2 && period == Months);
    };
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (!m_list->IsChecked(row))
            continue;
        if (m_kind == Kind::ControlInfo) {
            // By position.
            if (row < static_cast<int>(m_series.size()))
                add(*m_series[row]);
            continue;
        }
        // By name: every series of that name.
        const QString name = m_list->GetName(row);
        for (const auto& series : m_series) {
            if (series->name == name)
                add(*series);
        }
    }

    switch (m_kind) {
    case Kind::Heat:
        chart.axisY.title = u"能量 Kw.h"_s;
        break;
    case Kind::Total:
        chart.axisY.title = u"百分比 %"_s;
        break;
    case Kind::ControlInfo:
        chart.axisY.title = m_series.empty() ? QString() : m_series.front()->unit;
        break;
    }
    if (m_kind == Kind::ControlInfo)
        chart.axisX.title = u"时间"_s;
    else
        chart.axisX.title = period == Months ? u"月份"_s : period == Quarters ? u"季度"_s : u"年"_s;
    chart.zoom = m_kind != Kind::ControlInfo;
    m_chart->Draw(chart);
}

void CDialogDynamicAnalyzePeriod::_OnColorButton(int row)
{
    if (row < 0 || row >= static_cast<int>(m_series.size()))
        return;
    std::vector<SeriesColor> inUse;
    for (const auto& series : m_series)
        inUse.push_back(series->color);
    if (!ChangeRowColor(m_list, row, *m_series[row], inUse))
        return;
    const int period = _RedrawPeriod();
    if (period >= 0)
        DrawChart(period);
}

void CDialogDynamicAnalyzePeriod::RefreshSeries()
{
    if (m_kind != Kind::ControlInfo)
        return;
    std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>> fresh = _BuildSeries();
    auto names = [](const std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>>& list) {
        QStringList out;
        for (const auto& series : list)
            out << series->name;
        return out;
    };
    if (names(fresh) == names(m_series))
        return;
    // Rows the page had keep their tick and colour.
    std::vector<std::pair<bool, SeriesColor>> kept;
    const QStringList old = names(m_series);
    for (const auto& series : fresh) {
        const int at = old.indexOf(series->name);
        if (at >= 0) {
            series->color = m_series[at]->color;
            kept.emplace_back(m_list->IsChecked(at), series->color);
        } else {
            kept.emplace_back(true, series->color);
        }
    }
    m_series = std::move(fresh);
    const QSignalBlocker blocker(m_list);
    _FillList();
    for (int row = 0; row < static_cast<int>(kept.size()); ++row)
        m_list->SetChecked(row, kept[row].first);
}
