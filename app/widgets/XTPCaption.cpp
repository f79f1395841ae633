#include "widgets/XTPCaption.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kIconSize = 32;

} // namespace

CXTPCaption::CXTPCaption(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFont(SharedCaptionFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont CXTPCaption::SharedCaptionFont()
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.4);
    else
        font.setPixelSize(font.pixelSize() * 7 / 5);
    return font;
}

void CXTPCaption::SetCaptionStyle(int border, const QFont& font, const QString& caption, const QIcon& icon)
{
    m_border = border;
    m_caption = caption;
    m_icon = icon;
    setFont(font);
    setAccessibleName(caption);
    updateGeometry();
    update();
}

QSize CXTPCaption::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int iconWidth = m_icon.isNull() ? 0 : kIconSize + 8;
    const int height = std::max(metrics.height(), m_icon.isNull() ? 0 : kIconSize) + 2 * (m_border + 4);
    return QSize(metrics.horizontalAdvance(m_caption) + iconWidth + 2 * (m_border + 8), height);
}

QSize CXTPCaption::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void CXTPCaption::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    QLinearGradient band(area.topLeft(), area.bottomLeft());
    band.setColorAt(0.0, QColor(89, 135, 214));
    band.setColorAt(1.0, QColor(4, 57, 148));
    painter.fillRect(area, band);

    QRect inner = area.adjusted(m_border, m_border, -m_border, -m_border);
    if (!m_icon.isNull()) {
        const int size = std::min(kIconSize, inner.height());
        const QRect iconRect(inner.left() + 4, inner.center().y() - size / 2 + 1, size, size);
        m_icon.paint(&painter, iconRect);
        inner.setLeft(iconRect.right() + 8);
    }
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    QFrame::paintEvent(event);
}
