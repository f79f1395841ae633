#pragma once

#include "widgets/ReportControl.h"

#include <QRgb>

// A text cell with a framed colour swatch in front of its text (the
// legend of a chart's series).
class CXTPReportRecordItemStaticText : public CXTPReportRecordItemText
{
public:
    explicit CXTPReportRecordItemStaticText(const QString& caption);

    QRgb GetColor() const { return m_color; }
    void SetColor(QRgb color) { m_color = color & 0xFFFFFF; }
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int height) { m_nHeight = height; }
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int width) { m_nWidth = width; }

    // The swatch's frame and fill, and where the caption goes, in cell.
    QRect FrameRect(const QRect& cell) const;
    QRect SwatchRect(const QRect& cell) const;
    QRect CaptionRect(const QRect& cell) const;

    void DrawCaption(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const CXTPReportPaintManager& manager) const override;

private:
    QRgb m_color = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
};
