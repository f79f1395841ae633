#pragma once

#include <QObject>

#include <vector>

class QTableView;

// Sizes a table's columns to fill its width in proportion to their
// weights, as the report grids do; a column of weight 0 keeps its width.
// Parented to the table and applied again whenever the table is resized.
class CProportionalColumns : public QObject
{
    Q_OBJECT
public:
    CProportionalColumns(QTableView* table, std::vector<int> weights);

    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_table;
    // Events reach it while the table's children are deleted, when the
    // table is no longer a table: it is compared, never asked.
    QObject* m_viewport;
    std::vector<int> m_weights;
};
