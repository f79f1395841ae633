#pragma once

#include "analysis/ResultChart.h"
#include "analysis/ResultSeriesList.h"
#include "analysis/SimulateResultSeries.h"

#include <QWidget>

#include <memory>
#include <vector>

class QRadioButton;

// A page of the dynamic analysis that charts yearly results by month, by
// quarter or for the year as bars: a chart above, the period radios
// (" 按月显示", " 按季度显示", " 按年显示") and the series list below. The
// series are built once, when the page is made; the user ticks the series
// to draw and picks their colours. Three pages: heat ("热量分析"), summary
// ("综合分析") and control information ("控制信息分析").
class CDialogDynamicAnalyzePeriod : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Heat, Total, ControlInfo };

    // Periods.
    static constexpr int Months = 0;
    static constexpr int Quarters = 1;
    static constexpr int Year = 2;

    // Draws the chart of period (Months, Quarters or Year) from the ticked
    // rows; the radios and the remembered period stay as they are.
    void DrawChart(int period);

    // After a run: the control information page takes in running-time
    // series that the run added (pumps and valves the run calculated),
    // keeping the ticks and colours of the rows it had.
    void RefreshSeries();

    Kind GetKind() const { return m_kind; }
    CResultChartView* GetChartView() const { return m_chart; }
    CResultSeriesList* GetSeriesList() const { return m_list; }
    QRadioButton* GetPeriodButton(int period) const;
    // The period of the checked radio, -1 when none is checked.
    int CheckedPeriod() const;
    // The period the control information page remembers.
    int GetRememberedPeriod() const { return m_period; }
    const std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>>& GetSeries() const { return m_series; }

protected:
    CDialogDynamicAnalyzePeriod(Kind kind, QWidget* parent);

private:
    void _OnPeriodChosen(int period);
    void _OnColorButton(int row);
    // The period to redraw after a tick or a colour: the checked radio, or
    // the remembered one on the control information page; -1 for none.
    int _RedrawPeriod() const;
    std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>> _BuildSeries() const;
    void _FillList();

    Kind m_kind;
    CResultChartView* m_chart = nullptr;
    CResultSeriesList* m_list = nullptr;
    QRadioButton* m_buttons[3] = {};
    std::vector<std::shared_ptr<SolarSimulateResultPeriodValues>> m_series;
    int m_period = Months;
};

// "热量分析": the seven energies of the system (kWh).
class CDialogDynamicAnalyzeHeat : public CDialogDynamicAnalyzePeriod
{
    Q_OBJECT
public:
    explicit CDialogDynamicAnalyzeHeat(QWidget* parent = nullptr) : CDialogDynamicAnalyzePeriod(Kind::Heat, parent) {}
};

// "综合分析": solar fraction and the two load satisfaction rates (%).
class CDialogDynamicAnalyzeTotal : public CDialogDynamicAnalyzePeriod
{
    Q_OBJECT
public:
    explicit CDialogDynamicAnalyzeTotal(QWidget* parent = nullptr) : CDialogDynamicAnalyzePeriod(Kind::Total, parent) {}
};

// "控制信息分析": sunshine, collector stop and running times (h).
class CDialogDynamicAnalyzeControlInfo : public CDialogDynamicAnalyzePeriod
{
    Q_OBJECT
public:
    explicit CDialogDynamicAnalyzeControlInfo(QWidget* parent = nullptr)
        : CDialogDynamicAnalyzePeriod(Kind::ControlInfo, parent)
    {
    }
};

// The categories of a period's bars: "1月" .. "12月"; "春季", "夏季",
// "秋季", "冬季"; "年".
QStringList PeriodCategories(int period);
// A series value as a page draws it: unchanged (heat), a fraction as a
// percentage cut to one decimal (summary: 0.56789 gives 56.7), cut to one
// decimal (control information: 12.99 gives 12.9).
double PeriodPointValue(CDialogDynamicAnalyzePeriod::Kind kind, double value);
// The values of series for period, in category order.
std::vector<double> PeriodValues(SolarSimulateResultPeriodValues& series, int period);
