#pragma once

#include "settings/WaterUseDialog.h"
#include "widgets/FieldCheck.h"

class CCheckedCellDelegate;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// How each stage's daily hot water is spread over the 24 hours: one row per
// span of days of every stage, with its dates, the stage's daily volume, the
// daily pattern and the hourly shares in percent.
class CDialogTimeSet : public CWaterUseDialog
{
    Q_OBJECT

public:
    explicit CDialogTimeSet(QWidget* parent = nullptr);

    // Columns of the grid.
    enum Column : int {
        ColumnStage = 0,
        ColumnStart = 1,
        ColumnEnd = 2,
        ColumnVolume = 3,
        ColumnPattern = 4,
        ColumnFirstHour = 5, // hour 0; hour h is column 5 + h
    };

    // The share of one hour in percent.
    static FieldSpec HourField(int hour);

    QTreeView* GetGrid() const { return m_grid; }
    QStandardItemModel* GetModel() const { return m_model; }
    QPushButton* GetAddStageButton() const { return m_addStage; }

    // The cell of span `span` of stage `stage` in column.
    QModelIndex CellOf(int stage, int span, int column) const;

    void OnAddStage();
    // Opens the month calendar of the reference year below a date cell and
    // splits the cell's span at the day picked.
    void OnDropDown(const QModelIndex& index);

protected:
    bool CheckBeforeWriting() override;
    // F4 and Alt+Down on a date cell open its calendar.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void _FillRows();
    void _Refill(int stage, int span, int column);
    void _OnCellChanged(QStandardItem* item);
    DaySpan<UsingWaterDay>* _Stage(int stage);
    DaySpan<HourValues>* _Span(int stage, int span);

    QTreeView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    CCheckedCellDelegate* m_delegate = nullptr;
    QPushButton* m_addStage = nullptr;
    bool m_filling = false;
};
