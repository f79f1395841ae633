#pragma once

#include <QFrame>
#include <QIcon>
#include <QString>

// A caption bar: a raised band across the top of a page with an icon and a
// centred caption, painted in the blue gradient of the program's Office
// 2003 look.
class CXTPCaption : public QFrame
{
    Q_OBJECT
public:
    explicit CXTPCaption(QWidget* parent = nullptr);

    // The border around the contents (pixels), the caption's font, its text
    // and its icon (a null icon shows none).
    void SetCaptionStyle(int border, const QFont& font, const QString& caption, const QIcon& icon);

    QString GetCaption() const { return m_caption; }
    QIcon GetIcon() const { return m_icon; }

    // The font caption bars share: the application font, bold and larger.
    static QFont SharedCaptionFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_border = 4;
    QString m_caption;
    QIcon m_icon;
};
