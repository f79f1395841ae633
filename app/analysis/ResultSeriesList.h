#pragma once

#include "analysis/SimulateResultSeries.h"

#include <QTableView>

#include <optional>
#include <vector>

class CSeriesListPaintManager;
class QStandardItem;
class QStandardItemModel;

// The series list of the result pages, a report grid: one row per series
// with four cells: a first cell (a check box cell, or a component name),
// the series name, its unit, and a colour swatch cell (the swatch in the
// series colour, the text "RGB(r,g,b)" and a "… " button at its right end).
// Columns cannot be moved, resized or sorted; their widths follow their
// weights.
//
// Keys: Space ticks the focused row's box; Enter on a row (or a click on
// the button) asks for its colour; Delete and Insert are the page's own
// (see DeletePressed, InsertPressed).
class CResultSeriesList : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        QString header;
        int weight; // relative width
    };

    // The columns of a list whose rows are components' series: 构件, 内容,
    // 单位, 颜色.
    static std::vector<Column> ComponentColumns();

    // checkable: the first cell is a check box cell (empty text).
    CResultSeriesList(const std::vector<Column>& columns, bool checkable, QWidget* parent = nullptr);

    int rowCount() const;
    // Appends a row, checked when it has a check box.
    int AddRow(const QString& first, const QString& name, const QString& unit, const SeriesColor& color);
    void RemoveRow(int row);
    void ClearRows();

    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    int CheckedCount() const;
    QString GetFirst(int row) const;
    QString GetName(int row) const;
    QString GetUnit(int row) const;
    SeriesColor GetColor(int row) const;
    void SetColor(int row, const SeriesColor& color);
    // The text of the colour cell.
    QString GetColorText(int row) const;
    // The focused row, or -1 when none has the focus.
    int FocusedRow() const;
    void SetFocusedRow(int row, int column = 1);
    // The colour cell's button, in viewport coordinates.
    QRect ColorButtonRect(int row) const;

    static constexpr int ColorColumn = 3;

signals:
    void CheckChanged(int row, bool checked);
    void ColorButtonPressed(int row);
    void DeletePressed();
    void InsertPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStandardItem* _Cell(int row, int column) const;

    QStandardItemModel* m_model = nullptr;
    CSeriesListPaintManager* m_manager = nullptr;
    bool m_checkable;
    bool m_filling = false;
};

// Asks for a new colour of a series through the colour dialog, starting
// from current. Nothing when the user cancels; when another series (or
// this one) already has the chosen colour: the message
// "这种颜色已经使用了\n 可以选择其它颜色" and nothing.
std::optional<SeriesColor> ChooseSeriesColor(QWidget* parent, const SeriesColor& current,
                                             const std::vector<SeriesColor>& inUse);

// The colour change of a list row: asks as ChooseSeriesColor does and, on
// a new colour, gives it to the row's cell and to series. True when the
// colour changed.
bool ChangeRowColor(CResultSeriesList* list, int row, SolarSimulateResultBase& series,
                    const std::vector<SeriesColor>& inUse);
