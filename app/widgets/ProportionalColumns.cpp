#include "widgets/ProportionalColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <numeric>

CProportionalColumns::CProportionalColumns(QTableView* table, std::vector<int> weights)
    : QObject(table)
    , m_table(table)
    , m_viewport(table->viewport())
    , m_weights(std::move(weights))
{
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->viewport()->installEventFilter(this);
    Apply();
}

void CProportionalColumns::Apply()
{
    const int columns = std::min<int>(m_table->model() ? m_table->model()->columnCount() : 0,
                                      int(m_weights.size()));
    int fixed = 0;
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        if (m_weights[c] == 0)
            fixed += m_table->columnWidth(c);
        total += m_weights[c];
    }
    if (total == 0)
        return;
    const int room = std::max(0, m_table->viewport()->width() - fixed);
    int used = 0;
    int last = -1;
    for (int c = 0; c < columns; ++c) {
        if (m_weights[c] == 0)
            continue;
        const int width = room * m_weights[c] / total;
        m_table->setColumnWidth(c, width);
        used += width;
        last = c;
    }
    // The rounding goes to the last stretching column.
    if (last >= 0)
        m_table->setColumnWidth(last, m_table->columnWidth(last) + room - used);
}

bool CProportionalColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_viewport)
        Apply();
    return QObject::eventFilter(watched, event);
}
