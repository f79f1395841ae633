#pragma once

#include "analysis/SimulateResultSeries.h"

#include <QTableWidget>

#include <optional>
#include <vector>

// The series list of the result pages: one row per series with four
// cells: a first cell (a check box, or a component name), the series name,
// its unit, and a colour cell (a swatch in the series colour, the text
// "RGB(r,g,b)" and a "… " button at its right end). Columns cannot be
// moved, resized or sorted.
//
// Keys: Space ticks the focused row's box; Enter on a row (or a click on
// the button) asks for its colour; Delete and Insert are the page's own
// (see DeletePressed, InsertPressed).
class CResultSeriesList : public QTableWidget
{
    Q_OBJECT

public:
    struct Column
    {
        QString header;
        int weight; // relative width
    };

    // checkable: the first cell has a check box (empty text).
    CResultSeriesList(const std::vector<Column>& columns, bool checkable, QWidget* parent = nullptr);

    // Appends a row, checked when it has a check box.
    int AddRow(const QString& first, const QString& name, const QString& unit, const SeriesColor& color);
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    int CheckedCount() const;
    QString GetName(int row) const;
    QString GetUnit(int row) const;
    SeriesColor GetColor(int row) const;
    void SetColor(int row, const SeriesColor& color);
    // The text of the colour cell.
    QString GetColorText(int row) const;
    // The focused row, or -1 when none has the focus.
    int FocusedRow() const;

    static constexpr int ColorColumn = 3;

signals:
    void CheckChanged(int row, bool checked);
    void ColorButtonPressed(int row);
    void DeletePressed();
    void InsertPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _FitColumns();

    std::vector<Column> m_columns;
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
