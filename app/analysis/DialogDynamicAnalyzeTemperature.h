#pragma once

#include "analysis/DialogAddConstruct.h"
#include "analysis/ResultChart.h"
#include "analysis/ResultSeriesList.h"
#include "analysis/UnitSlots.h"

#include <QWidget>

#include <list>
#include <vector>

class QComboBox;
class QDateEdit;
class QPushButton;

// "温度分析": hourly temperature curves of the observed series for one
// day, one week or one month, with a second Y axis for a second unit. The
// user adds series with "添加" (CDialogAddConstruct), removes the focused
// one with "删除", and picks the span with the month box, the week box or
// the day picker. The page opens on day 1 with the first series of the
// first component that has one.
class CDialogDynamicAnalyzeTemperature : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Day = 0, Week = 1, Month = 2 };

    explicit CDialogDynamicAnalyzeTemperature(QWidget* parent = nullptr);

    // Rebuilds the chart from the observed series, the span and the units.
    void DrawChart();

    void OnAdd();
    void OnRemove();
    void OnMonthChosen();
    void OnWeekChosen();
    void OnDayChosen();

    CResultChartView* GetChartView() const { return m_chart; }
    CResultSeriesList* GetObservedList() const { return m_list; }
    QComboBox* GetMonthBox() const { return m_month; }
    QComboBox* GetWeekBox() const { return m_week; }
    QDateEdit* GetDayPicker() const { return m_day; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetRemoveButton() const { return m_remove; }

    int GetFirstHour() const { return m_firstHour; }
    int GetEndHour() const { return m_endHour; }
    int GetDayNumber() const { return m_dayNumber; }
    int GetMode() const { return m_mode; }
    const CUnitSlots& GetUnitSlots() const { return m_units; }
    const std::list<SimulateResultElementGroup>& GetGroups() const { return m_groups; }
    const std::vector<ObservedTemperature>& GetObserved() const { return m_observed; }

private:
    void _Observe(const ObservedTemperature& pair);
    void _OnColorButton(int row);

    CResultChartView* m_chart = nullptr;
    CResultSeriesList* m_list = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_week = nullptr;
    QDateEdit* m_day = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;

    std::list<SimulateResultElementGroup> m_groups;
    std::vector<ObservedTemperature> m_observed;
    int m_firstHour = 1;
    int m_endHour = 25;
    int m_dayNumber = 1;
    int m_mode = Day;
    CUnitSlots m_units;
};
