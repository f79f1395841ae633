#include "widgets/ReportControl.h"

#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

const CXTPReportRecordItem* RecordItem(const QModelIndex& index)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    if (!model)
        return nullptr;
    const QStandardItem* item = model->itemFromIndex(index);
    return item && item->type() == CXTPReportRecordItem::ItemType
               ? static_cast<const CXTPReportRecordItem*>(item)
               : nullptr;
}

QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

int CXTPReportPaintManager::ColumnWidth(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (const auto* table = qobject_cast<const QTableView*>(option.widget))
        return table->columnWidth(index.column());
    if (const auto* tree = qobject_cast<const QTreeView*>(option.widget)) {
        int width = tree->columnWidth(index.column());
        // The tree's indent of the row, in the first column.
        if (index.column() == 0) {
            for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
                width -= tree->indentation();
            if (tree->rootIsDecorated())
                width -= tree->indentation();
        }
        return width;
    }
    return option.rect.width();
}

CXTPReportRecordItem::CXTPReportRecordItem()
{
    setEditable(false);
}

CXTPReportRecordItem::CXTPReportRecordItem(const QString& caption)
    : QStandardItem(caption)
{
    setEditable(false);
}

void CXTPReportRecordItem::HasCheckbox(bool has)
{
    setCheckable(has);
    if (has)
        setCheckState(Qt::Unchecked);
    else
        setData(QVariant(), Qt::CheckStateRole);
}

void CXTPReportRecordItem::Draw(QPainter* painter, const QStyleOptionViewItem& option,
                                const CXTPReportPaintManager& manager) const
{
    const QRect caption = manager.DrawStandard(painter, option);
    DrawCaption(painter, option, caption, manager);
}

void CXTPReportRecordItem::DrawCaption(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QRect& rect, const CXTPReportPaintManager& manager) const
{
    manager.DrawItemCaption(painter, option, rect, GetCaption());
}

int CXTPReportRecordItem::Compare(const CXTPReportRecordItem* other) const
{
    return GetCaption().localeAwareCompare(other->GetCaption());
}

QString CXTPReportRecordItem::GetGroupCaption() const
{
    return GetCaption();
}

bool CXTPReportRecordItem::operator<(const QStandardItem& other) const
{
    if (other.type() == ItemType)
        return Compare(static_cast<const CXTPReportRecordItem*>(&other)) < 0;
    return QStandardItem::operator<(other);
}

CXTPReportPaintManager::CXTPReportPaintManager(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CXTPReportPaintManager::Attach(QAbstractItemView* view)
{
    setParent(view);
    view->setItemDelegate(this);
    if (auto* table = qobject_cast<QTableView*>(view)) {
        table->setWordWrap(true);
        auto* header = new CXTPReportHeader(this, table);
        header->setSectionsClickable(table->horizontalHeader()->sectionsClickable());
        table->setHorizontalHeader(header);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        tree->setWordWrap(true);
        tree->setHeader(new CXTPReportHeader(this, tree));
        tree->setUniformRowHeights(false);
    }
}

void CXTPReportPaintManager::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    if (const CXTPReportRecordItem* item = RecordItem(index)) {
        item->Draw(painter, opt, *this);
    } else {
        const QString caption = opt.text;
        DrawItemCaption(painter, opt, DrawStandard(painter, opt), caption);
    }
    painter->restore();
}

QRect CXTPReportPaintManager::CaptionArea(const QStyleOptionViewItem& option)
{
    // The cell less its check box and icon, which stand at its left.
    const QStyle* style = StyleOf(option);
    QRect area = option.rect;
    if (option.features & QStyleOptionViewItem::HasCheckIndicator) {
        const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
        area.setLeft(std::max(area.left(), check.right() + 1));
    }
    if (option.features & QStyleOptionViewItem::HasDecoration) {
        const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, option.widget);
        area.setLeft(std::max(area.left(), icon.right() + 1));
    }
    return area;
}

QRect CXTPReportPaintManager::DrawStandard(QPainter* painter, const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem opt = option;
    opt.text.clear();
    StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    return CaptionArea(option);
}

void CXTPReportPaintManager::SetCaptionPen(QPainter* painter, const QStyleOptionViewItem& option)
{
    painter->setFont(option.font);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal
                                                                              : QPalette::Disabled,
                                         selected ? QPalette::HighlightedText : QPalette::Text));
}

void CXTPReportPaintManager::DrawItemCaption(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QRect& rect, const QString& caption) const
{
    if (caption.isEmpty())
        return;
    painter->save();
    SetCaptionPen(painter, option);
    const QString shown = option.fontMetrics.elidedText(caption, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(option.displayAlignment) | Qt::TextSingleLine, shown);
    painter->restore();
}

int CXTPReportPaintManager::StandardRowHeight(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = u"Xg"_s;
    opt.features &= ~QStyleOptionViewItem::WrapText;
    int height = StyleOf(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget).height();
    // A table's rows are never lower than its header allows.
    if (const auto* table = qobject_cast<const QTableView*>(opt.widget))
        height = std::max(height, table->verticalHeader()->minimumSectionSize());
    return height;
}

bool CXTPReportPaintManager::IsGroupRow(const QModelIndex& index)
{
    return index.isValid() && index.model()->hasChildren(index.siblingAtColumn(0));
}

int CXTPReportPaintManager::GetRowHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return StandardRowHeight(option, index);
}

QSize CXTPReportPaintManager::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (IsGroupRow(index))
        return size;
    size.setHeight(GetRowHeight(option, index));
    return size;
}

void CXTPReportPaintManager::DrawColumnHeader(QPainter* painter, const QRect& rect, int logicalIndex,
                                              const QHeaderView* header) const
{
    const QPalette& palette = header->palette();
    const QColor background = palette.color(QPalette::Button);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    painter->save();
    painter->fillRect(rect, background);

    QRect content = rect;
    if (m_columnStyle == ColumnShaded) {
        const int length = rect.height() - 6;
        painter->fillRect(QRect(rect.right(), rect.top() + 2, 1, length), dark);
        const auto blend = [&](double share) {
            return QColor::fromRgbF(background.redF() + (dark.redF() - background.redF()) * share,
                                    background.greenF() + (dark.greenF() - background.greenF()) * share,
                                    background.blueF() + (dark.blueF() - background.blueF()) * share);
        };
        const int bottom = rect.bottom() + 1;
        painter->fillRect(QRect(rect.left(), bottom - 3, rect.width(), 1), blend(0.25));
        painter->fillRect(QRect(rect.left(), bottom - 2, rect.width(), 1), blend(0.40));
        painter->fillRect(QRect(rect.left(), bottom - 1, rect.width(), 1), blend(0.60));
        painter->fillRect(QRect(rect.left(), rect.top() + 2, 1, length), light);
        content.setBottom(rect.bottom() - 5);
    } else {
        painter->setPen(light);
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        painter->setPen(dark);
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        content.setBottom(rect.bottom() - 1);
    }

    const QAbstractItemModel* model = header->model();
    const QIcon icon = model ? model->headerData(logicalIndex, header->orientation(), Qt::DecorationRole)
                                   .value<QIcon>()
                             : QIcon();
    if (!icon.isNull()) {
        const QRect iconRect(content.left() + 2, content.top() + (content.height() - 16) / 2, 16, 16);
        icon.paint(painter, iconRect);
        content.setLeft(iconRect.right() + 3);
    }

    const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() == logicalIndex;
    QRect text = content.adjusted(3, 0, -3, 0);
    if (sorted)
        text.setRight(text.right() - 10);
    const QString caption =
        model ? model->headerData(logicalIndex, header->orientation(), Qt::DisplayRole).toString() : QString();
    if (!caption.isEmpty() && text.width() > 0) {
        painter->setFont(header->font());
        painter->setPen(palette.color(QPalette::ButtonText));
        const QString shown = header->fontMetrics().elidedText(caption, Qt::ElideRight, text.width());
        painter->drawText(text, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
    if (sorted) {
        // The triangle follows the caption, pointing by the direction.
        const int width = std::min(text.width(), header->fontMetrics().horizontalAdvance(caption));
        const int x = text.center().x() + width / 2 + 4;
        const int y = content.center().y();
        QPolygon triangle;
        if (header->sortIndicatorOrder() == Qt::AscendingOrder)
            triangle << QPoint(x, y + 2) << QPoint(x + 6, y + 2) << QPoint(x + 3, y - 2);
        else
            triangle << QPoint(x, y - 2) << QPoint(x + 6, y - 2) << QPoint(x + 3, y + 2);
        painter->setPen(Qt::NoPen);
        painter->setBrush(dark);
        painter->drawPolygon(triangle);
    }
    painter->restore();
}

CXTPReportHeader::CXTPReportHeader(const CXTPReportPaintManager* manager, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_pManager(manager)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void CXTPReportHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (m_pManager)
        m_pManager->DrawColumnHeader(painter, rect, logicalIndex, this);
    else
        QHeaderView::paintSection(painter, rect, logicalIndex);
}
