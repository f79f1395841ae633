#pragma once

#include "widgets/ReportControl.h"

// The paint manager of the scheme list and the monthly climate table: rows
// of a fixed height or grown to their word-wrapped text, and captions
// wrapped and centred in their cells.
class CXTPReportPaintManagerSchemeList : public CXTPReportPaintManager
{
    Q_OBJECT
public:
    explicit CXTPReportPaintManagerSchemeList(int fixedRowHeight = 0, QObject* parent = nullptr);

    // Above 0 every record row is that high; 0 lets each row fit its text.
    int GetFixedRowHeight() const { return m_nFixedRowHeight; }
    void SetFixedRowHeight(int height) { m_nFixedRowHeight = height; }

    int GetRowHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawItemCaption(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                         const QString& caption) const override;

    // Where DrawItemCaption puts caption in a cell rect.
    static QRect CaptionRect(const QRect& cell, const QFontMetrics& metrics, const QString& caption);

private:
    int m_nFixedRowHeight;
};
