#include "widgets/RecordItemBitmap.h"

#include <QPainter>

CRecordItemBitmap::CRecordItemBitmap(const QString& path)
    : m_strPath(path)
{
}

void CRecordItemBitmap::Draw(QPainter* painter, const QStyleOptionViewItem& option,
                             const CXTPReportPaintManager& manager) const
{
    CXTPReportRecordItem::Draw(painter, option, manager);
    const QRect rect = option.rect.adjusted(2, 2, -2, -2);
    if (m_bitmap.isNull())
        m_bitmap = QImage(m_strPath);
    if (m_bitmap.isNull() || rect.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(rect, m_bitmap);
    painter->restore();
}
