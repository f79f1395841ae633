#pragma once

#include <QString>
#include <QModelIndex>
#include <QStringList>
#include <QTreeView>

#include <vector>

class QStandardItem;
class QStandardItemModel;
class QWidget;

// The grid of the water demand and time table dialogs: one group row per
// stage, headed by the stage's caption, and below it one row per household
// type or hourly span. Column 0 holds the caption on every row and is
// hidden; a group row shows its caption across the whole row.
namespace StageGrid {

// The grid view: draws each group row as one band with its caption.
class CGroupedGridView : public QTreeView
{
public:
    using QTreeView::QTreeView;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Roles of the first shown cell (column 1) of every row.
inline constexpr int kStageRole = 0x0100 + 10; // stage index in day order
inline constexpr int kItemRole = 0x0100 + 11;  // household type or span index; -1 on a group row

QTreeView* Make(QWidget* parent, QStandardItemModel* model, const QStringList& headers);

// What the grid shows of one stage: its caption and, for every row, the
// texts of columns 1 on.
struct Group
{
    QString caption;
    std::vector<QStringList> rows;
};

// Shows groups; firstEditable is the first column a user may edit. When
// the grid already has the same groups and rows, only texts that differ
// are set, so a fill may run while the model reports a change.
void Fill(QStandardItemModel* model, const std::vector<Group>& groups, int firstEditable);

// Stage and item of the row of a cell; false for no cell.
bool RowOf(const QModelIndex& index, int& stage, int& item);
// The cell of stage, item and column after a rebuild (the group row for
// item -1), or the nearest row there is.
QModelIndex Find(const QStandardItemModel* model, int stage, int item, int column);

} // namespace StageGrid
