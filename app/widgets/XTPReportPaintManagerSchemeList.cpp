#include "widgets/XTPReportPaintManagerSchemeList.h"

#include <QPainter>

namespace {

constexpr int kWrapFlags = Qt::TextWordWrap | Qt::AlignHCenter;

} // namespace

CXTPReportPaintManagerSchemeList::CXTPReportPaintManagerSchemeList(int fixedRowHeight, QObject* parent)
    : CXTPReportPaintManager(parent)
    , m_nFixedRowHeight(fixedRowHeight)
{
}

int CXTPReportPaintManagerSchemeList::GetRowHeight(const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    if (m_nFixedRowHeight > 0)
        return m_nFixedRowHeight;

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString caption = opt.text;
    // The caption's part of a cell as wide as the column less 4 pixels.
    opt.rect = QRect(0, 0, std::max(1, ColumnWidth(option, index) - 4), 1000);
    const QRect area = CaptionArea(opt);
    int measured = 0;
    if (!caption.isEmpty())
        measured = opt.fontMetrics.boundingRect(QRect(0, 0, std::max(1, area.width()), 100000),
                                                kWrapFlags, caption).height();
    return std::max(measured + 5, StandardRowHeight(option, index));
}

QRect CXTPReportPaintManagerSchemeList::CaptionRect(const QRect& cell, const QFontMetrics& metrics,
                                                    const QString& caption)
{
    QRect rect = cell.adjusted(4, 2, -4, 0);
    const int textHeight = metrics.boundingRect(rect, kWrapFlags, caption).height();
    // Halved toward zero: a text taller than the cell widens the rectangle.
    const int shift = (rect.height() - textHeight) / 2;
    rect.setTop(rect.top() + shift);
    rect.setBottom(rect.bottom() - shift);
    return rect;
}

void CXTPReportPaintManagerSchemeList::DrawItemCaption(QPainter* painter, const QStyleOptionViewItem& option,
                                                       const QRect& rect, const QString& caption) const
{
    if (caption.isEmpty())
        return;
    painter->save();
    SetCaptionPen(painter, option);
    // Wrapped lines are centred whatever the column's own alignment; there
    // is no ellipsis.
    painter->drawText(CaptionRect(rect, option.fontMetrics, caption), kWrapFlags | Qt::AlignTop, caption);
    painter->restore();
}
