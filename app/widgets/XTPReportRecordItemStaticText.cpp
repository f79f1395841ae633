#include "widgets/XTPReportRecordItemStaticText.h"

#include <QPainter>

CXTPReportRecordItemStaticText::CXTPReportRecordItemStaticText(const QString& caption)
    : CXTPReportRecordItemText(caption)
{
}

QRect CXTPReportRecordItemStaticText::FrameRect(const QRect& cell) const
{
    // From (left + 1, top) to (left + width + 3, top + height + 2), the far
    // edges excluded.
    return QRect(QPoint(cell.left() + 1, cell.top()),
                 QPoint(cell.left() + m_nWidth + 2, cell.top() + m_nHeight + 1));
}

QRect CXTPReportRecordItemStaticText::SwatchRect(const QRect& cell) const
{
    return QRect(cell.left() + 2, cell.top() + 1, m_nWidth, m_nHeight);
}

QRect CXTPReportRecordItemStaticText::CaptionRect(const QRect& cell) const
{
    return cell.adjusted(m_nWidth + 3, 0, 0, 0);
}

void CXTPReportRecordItemStaticText::DrawCaption(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QRect& /*rect*/,
                                                 const CXTPReportPaintManager& manager) const
{
    const QRect cell = option.rect;
    painter->save();
    const QRect frame = FrameRect(cell);
    painter->fillRect(frame, Qt::white);
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->fillRect(SwatchRect(cell), QColor(m_color));
    painter->restore();
    manager.DrawItemCaption(painter, option, CaptionRect(cell), GetCaption());
}
