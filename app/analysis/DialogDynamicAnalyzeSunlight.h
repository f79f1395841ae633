#pragma once

#include "analysis/ResultChart.h"
#include "analysis/ResultSeriesList.h"
#include "analysis/SimulateResultSeries.h"
#include "analysis/UnitSlots.h"

#include <QWidget>

#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QRadioButton;

// "太阳光热分析": the collector's irradiance and absorbed heat, hour by hour
// for a day, a week or a month (lines), or summed by month, quarter or year
// (bars). The page opens on the months. Two units at once, on the left and
// the right Y axis.
class CDialogDynamicAnalyzeSunlight : public QWidget
{
    Q_OBJECT

public:
    // Display modes.
    enum Mode { Day = 0, Week = 1, Month = 2, Months = 3, Quarters = 4, Year = 5 };

    explicit CDialogDynamicAnalyzeSunlight(QWidget* parent = nullptr);

    // Rebuilds the chart in mode; the stored mode, the radios and the boxes
    // stay as they are.
    void DrawChart(int mode);

    void OnPeriodChosen(int mode);
    void OnMonthChosen();
    void OnWeekChosen();
    void OnDayChosen();

    int GetMode() const { return m_mode; }
    int GetFirstHour() const { return m_firstHour; }
    int GetEndHour() const { return m_endHour; }
    const CUnitSlots& GetUnitSlots() const { return m_units; }
    CResultChartView* GetChartView() const { return m_chart; }
    CResultSeriesList* GetSeriesList() const { return m_list; }
    QComboBox* GetMonthBox() const { return m_month; }
    QComboBox* GetWeekBox() const { return m_week; }
    QDateEdit* GetDayPicker() const { return m_day; }
    // Mode Months, Quarters or Year.
    QRadioButton* GetPeriodButton(int mode) const;
    const std::vector<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>>& GetSeries() const
    {
        return m_series;
    }

private:
    void _UncheckPeriods();
    void _OnCheckChanged(int row, bool checked);
    void _OnColorButton(int row);

    CResultChartView* m_chart = nullptr;
    CResultSeriesList* m_list = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_week = nullptr;
    QDateEdit* m_day = nullptr;
    QButtonGroup* m_periods = nullptr;
    QRadioButton* m_buttons[3] = {};

    int m_mode = Months;
    int m_firstHour = 1;
    int m_endHour = 25;
    CUnitSlots m_units;
    std::vector<std::shared_ptr<SolarSimulateResultOptothermalAnalysis>> m_series;
};
