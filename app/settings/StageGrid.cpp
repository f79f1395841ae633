#include "settings/StageGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace StageGrid {

void CGroupedGridView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    if (index.parent().isValid() || !model()->hasChildren(index)) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    QStyleOptionViewItem band = option;
    band.rect = QRect(0, option.rect.top(), viewport()->width(), option.rect.height());
    const QModelIndex caption = index.siblingAtColumn(1);
    const bool selected = selectionModel() && selectionModel()->isSelected(caption);
    painter->save();
    painter->fillRect(band.rect, selected ? palette().highlight() : palette().alternateBase());
    QFont bold = font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(selected ? palette().highlightedText().color() : palette().text().color());
    painter->drawText(band.rect.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      caption.data().toString());
    if (currentIndex().isValid() && currentIndex().parent() == index.parent()
        && currentIndex().row() == index.row() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.rect = band.rect.adjusted(1, 1, -1, -1);
        focus.state = QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->drawLine(band.rect.bottomLeft(), band.rect.bottomRight());
    painter->restore();
}

QTreeView* Make(QWidget* parent, QStandardItemModel* model, const QStringList& headers)
{
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    auto* grid = new CGroupedGridView(parent);
    grid->setModel(model);
    // Before the column is hidden: set afterwards, the header keeps room for it.
    grid->header()->setStretchLastSection(false);
    grid->setColumnHidden(0, true);
    grid->setRootIsDecorated(false);
    grid->setItemsExpandable(false);
    grid->setExpandsOnDoubleClick(false);
    grid->setAllColumnsShowFocus(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setTabKeyNavigation(true);
    grid->header()->setSectionsMovable(false);
    grid->header()->setDefaultAlignment(Qt::AlignCenter);
    return grid;
}

namespace {

QStandardItem* Cell(const QString& text, bool editable)
{
    auto* cell = new QStandardItem(text);
    cell->setEditable(editable);
    cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

void SetText(QStandardItemModel* model, const QModelIndex& index, const QString& text)
{
    if (index.data().toString() != text)
        model->setData(index, text);
}

bool SameShape(const QStandardItemModel* model, const std::vector<Group>& groups)
{
    if (model->rowCount() != int(groups.size()))
        return false;
    for (int g = 0; g < int(groups.size()); ++g) {
        if (model->rowCount(model->index(g, 0)) != int(groups[g].rows.size()))
            return false;
    }
    return true;
}

} // namespace

void Fill(QStandardItemModel* model, const std::vector<Group>& groups, int firstEditable)
{
    const int columns = model->columnCount();
    if (SameShape(model, groups)) {
        for (int g = 0; g < int(groups.size()); ++g) {
            const QModelIndex group = model->index(g, 0);
            SetText(model, group, groups[g].caption);
            SetText(model, model->index(g, 1), groups[g].caption);
            for (int r = 0; r < int(groups[g].rows.size()); ++r) {
                SetText(model, model->index(r, 0, group), groups[g].caption);
                const QStringList& cells = groups[g].rows[r];
                for (int column = 1; column < columns && column - 1 < cells.size(); ++column)
                    SetText(model, model->index(r, column, group), cells[column - 1]);
            }
        }
        return;
    }
    model->removeRows(0, model->rowCount());
    for (int g = 0; g < int(groups.size()); ++g) {
        QList<QStandardItem*> groupRow;
        for (int column = 0; column < columns; ++column)
            groupRow << new QStandardItem(column <= 1 ? groups[g].caption : QString());
        for (QStandardItem* cell : groupRow)
            cell->setEditable(false);
        groupRow[1]->setData(g, kStageRole);
        groupRow[1]->setData(-1, kItemRole);
        model->appendRow(groupRow);
        for (int r = 0; r < int(groups[g].rows.size()); ++r) {
            QList<QStandardItem*> row{Cell(groups[g].caption, false)};
            const QStringList& cells = groups[g].rows[r];
            for (int column = 1; column < columns; ++column)
                row << Cell(column - 1 < cells.size() ? cells[column - 1] : QString(), column >= firstEditable);
            row[1]->setData(g, kStageRole);
            row[1]->setData(r, kItemRole);
            groupRow[0]->appendRow(row);
        }
    }
}

bool RowOf(const QModelIndex& index, int& stage, int& item)
{
    if (!index.isValid())
        return false;
    const QModelIndex first = index.siblingAtColumn(1);
    stage = first.data(kStageRole).toInt();
    item = first.data(kItemRole).toInt();
    return true;
}

QModelIndex Find(const QStandardItemModel* model, int stage, int item, int column)
{
    const int groups = model->rowCount();
    if (groups == 0)
        return QModelIndex();
    const int groupRow = std::clamp(stage, 0, groups - 1);
    const QModelIndex group = model->index(groupRow, 0);
    if (item < 0)
        return model->index(groupRow, 1);
    const int rows = model->rowCount(group);
    if (rows == 0)
        return model->index(groupRow, 1);
    return model->index(std::clamp(item, 0, rows - 1), column, group);
}

} // namespace StageGrid
