#pragma once

#include <QHeaderView>
#include <QStandardItem>
#include <QStyledItemDelegate>

class CXTPReportPaintManager;
class QAbstractItemView;

// The report grid of the dialogs and wizard pages: a QTableView or
// QTreeView over a QStandardItemModel whose cells are the record items below,
// drawn, measured and given their header by a paint manager.

// One cell: its caption, an optional two-state check box, its own drawing,
// comparison (for sorting) and group caption.
class CXTPReportRecordItem : public QStandardItem
{
public:
    static constexpr int ItemType = QStandardItem::UserType + 120;

    CXTPReportRecordItem();
    explicit CXTPReportRecordItem(const QString& caption);

    int type() const override { return ItemType; }

    QString GetCaption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // A two-state check box, unchecked.
    void HasCheckbox(bool has);
    bool IsChecked() const { return checkState() == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(checked ? Qt::Checked : Qt::Unchecked); }

    // Draws the whole cell into option.rect: the manager's standard drawing
    // (background, check box, icon, focus) and then the caption.
    virtual void Draw(QPainter* painter, const QStyleOptionViewItem& option,
                      const CXTPReportPaintManager& manager) const;
    // Draws the caption; rect is the caption's part of the cell.
    virtual void DrawCaption(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                             const CXTPReportPaintManager& manager) const;
    // Below 0, 0 or above 0 as this cell sorts before, with or after other.
    virtual int Compare(const CXTPReportRecordItem* other) const;
    // The caption of the group this cell puts its row in when the grid is
    // grouped by its column.
    virtual QString GetGroupCaption() const;

    bool operator<(const QStandardItem& other) const override;
};

// A text cell.
class CXTPReportRecordItemText : public CXTPReportRecordItem
{
public:
    using CXTPReportRecordItem::CXTPReportRecordItem;
};

// The delegate of one grid: draws its cells and column headers and gives
// the row heights. The standard manager draws captions on one line with an
// end ellipsis and gives rows the style's height.
class CXTPReportPaintManager : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum ColumnStyle { ColumnShaded, ColumnFlat };

    explicit CXTPReportPaintManager(QObject* parent = nullptr);

    // Installs the manager in view, which owns it from then on: cells,
    // column header and rows that follow their height.
    void Attach(QAbstractItemView* view);

    ColumnStyle GetColumnStyle() const { return m_columnStyle; }
    void SetColumnStyle(ColumnStyle style) { m_columnStyle = style; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The standard drawing of a cell (option initialised for its index)
    // without the caption; returns the caption's rectangle.
    QRect DrawStandard(QPainter* painter, const QStyleOptionViewItem& option) const;
    // The part of option's cell left to the caption.
    static QRect CaptionArea(const QStyleOptionViewItem& option);
    // Draws caption into rect with the cell's alignment and colours.
    virtual void DrawItemCaption(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                 const QString& caption) const;
    // The height of index's row as far as this cell decides it (the view
    // takes the largest over the row's cells).
    virtual int GetRowHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Draws the header of column logicalIndex into rect.
    virtual void DrawColumnHeader(QPainter* painter, const QRect& rect, int logicalIndex,
                                  const QHeaderView* header) const;

    // The standard height of a one-line row.
    int StandardRowHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The width of index's column in the view that shows it, less the
    // tree's indent of the row.
    static int ColumnWidth(const QStyleOptionViewItem& option, const QModelIndex& index);
    // The font and the text colour of option's caption.
    static void SetCaptionPen(QPainter* painter, const QStyleOptionViewItem& option);
    // Whether index heads a group (a row with rows under it).
    static bool IsGroupRow(const QModelIndex& index);

private:
    ColumnStyle m_columnStyle = ColumnShaded;
};

// The column header of a grid, drawn by its paint manager.
class CXTPReportHeader : public QHeaderView
{
    Q_OBJECT
public:
    CXTPReportHeader(const CXTPReportPaintManager* manager, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const CXTPReportPaintManager* m_pManager;
};
