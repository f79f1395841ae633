#pragma once

#include "widgets/ReportControl.h"

#include <QImage>

// A cell that shows a picture file stretched over the cell, 2 pixels in.
// The file is read at the first drawing; one that cannot be read is tried
// again at the next.
class CRecordItemBitmap : public CXTPReportRecordItem
{
public:
    explicit CRecordItemBitmap(const QString& path);

    const QString& GetPath() const { return m_strPath; }
    bool IsLoaded() const { return !m_bitmap.isNull(); }

    void Draw(QPainter* painter, const QStyleOptionViewItem& option,
              const CXTPReportPaintManager& manager) const override;

private:
    QString m_strPath;
    mutable QImage m_bitmap;
};
