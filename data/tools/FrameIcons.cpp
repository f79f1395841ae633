// Draws the pictures of the main frame (resources/icons/): the application
// icon and the standard toolbar's buttons, each at the sizes the frame uses.
//
// Build: g++ -std=c++20 -fPIC FrameIcons.cpp $(pkg-config --cflags --libs Qt6Gui) -o FrameIcons
// Usage: FrameIcons <output folder>
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the output size.
using Drawing = std::function<void(QPainter&)>;

const QColor kOutline(60, 60, 60);

void Page(QPainter& p, const QRectF& r, qreal fold)
{
    QPolygonF sheet;
    sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
          << r.bottomRight() << r.bottomLeft();
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    QPolygonF corner;
    corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
           << QPointF(r.right(), r.top() + fold);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(corner);
}

void DrawApplication(QPainter& p)
{
    // Sun above a tilted collector.
    p.setPen(QPen(QColor(230, 140, 20), 1.0, Qt::SolidLine, Qt::RoundCap));
    const QPointF sun(11.0, 4.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        p.drawLine(sun + QPointF(2.6 * std::cos(a), 2.6 * std::sin(a)),
                   sun + QPointF(3.8 * std::cos(a), 3.8 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 180, 30));
    p.drawEllipse(sun, 2.1, 2.1);

    QPolygonF panel;
    panel << QPointF(1.0, 14.5) << QPointF(5.0, 7.5) << QPointF(10.5, 9.0) << QPointF(7.0, 15.5);
    p.setPen(QPen(QColor(20, 50, 110), 0.8));
    p.setBrush(QColor(40, 100, 190));
    p.drawPolygon(panel);
    p.setPen(QPen(QColor(170, 200, 240), 0.5));
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        p.drawLine(QPointF(1.0 + 6.0 * t, 14.5 + 1.0 * t), QPointF(5.0 + 5.5 * t, 7.5 + 1.5 * t));
    }
}

void DrawNew(QPainter& p)
{
    Page(p, QRectF(3.0, 1.5, 10.0, 13.0), 3.5);
}

void DrawOpen(QPainter& p)
{
    p.setPen(QPen(QColor(140, 100, 20), 0.8));
    p.setBrush(QColor(240, 200, 80));
    QPolygonF back;
    back << QPointF(1.0, 3.5) << QPointF(5.5, 3.5) << QPointF(7.0, 5.0) << QPointF(14.0, 5.0)
         << QPointF(14.0, 13.5) << QPointF(1.0, 13.5);
    p.drawPolygon(back);
    p.setBrush(QColor(250, 220, 120));
    QPolygonF front;
    front << QPointF(3.0, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5) << QPointF(1.0, 13.5);
    p.drawPolygon(front);
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 0.8));
    p.setBrush(QColor(50, 90, 170));
    QPolygonF disk;
    disk << QPointF(1.5, 1.5) << QPointF(12.5, 1.5) << QPointF(14.5, 3.5) << QPointF(14.5, 14.5)
         << QPointF(1.5, 14.5);
    p.drawPolygon(disk);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 1.5, 8.0, 5.0));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.0, 9.5, 8.0, 5.0));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(9.0, 2.5, 2.0, 3.0));
}

void DrawCut(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.0, 1.5), QPointF(10.0, 10.0));
    p.drawLine(QPointF(11.0, 1.5), QPointF(6.0, 10.0));
    p.setPen(QPen(QColor(180, 30, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.0), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.0), 2.3, 2.3);
}

void DrawCopy(QPainter& p)
{
    Page(p, QRectF(1.5, 1.5, 8.5, 10.5), 2.5);
    Page(p, QRectF(6.0, 4.5, 8.5, 10.5), 2.5);
}

void DrawPaste(QPainter& p)
{
    p.setPen(QPen(QColor(100, 70, 30), 0.8));
    p.setBrush(QColor(180, 130, 70));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10.0, 12.5), 1.0, 1.0);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.0, 1.0, 5.0, 3.0));
    Page(p, QRectF(6.5, 6.0, 8.0, 9.5), 2.5);
}

void DrawPrint(QPainter& p)
{
    Page(p, QRectF(4.0, 1.0, 8.0, 6.0), 2.0);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(1.0, 6.5, 14.0, 6.0), 1.0, 1.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.0, 10.5, 8.0, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 180, 60));
    p.drawEllipse(QPointF(12.5, 8.5), 0.8, 0.8);
}

void DrawAbout(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 140), 0.8));
    p.setBrush(QColor(50, 110, 200));
    p.drawEllipse(QPointF(8.0, 8.0), 7.0, 7.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 4.5), 1.2, 1.2);
    p.drawRoundedRect(QRectF(6.9, 6.8, 2.2, 6.5), 0.6, 0.6);
}

bool Save(const QString& folder, const QString& stem, int size, const Drawing& draw)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
    }
    const QString path = folder + u"/%1-%2.png"_s.arg(stem).arg(size);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: FrameIcons <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    struct Picture
    {
        const char16_t* stem;
        Drawing draw;
        std::initializer_list<int> sizes;
    };
    const Picture pictures[] = {
        {u"tesmora", DrawApplication, {16, 32, 48, 64}},
        {u"new", DrawNew, {16, 32}},
        {u"open", DrawOpen, {16, 32}},
        {u"save", DrawSave, {16, 32}},
        {u"cut", DrawCut, {16, 32}},
        {u"copy", DrawCopy, {16, 32}},
        {u"paste", DrawPaste, {16, 32}},
        {u"print", DrawPrint, {16, 32}},
        {u"about", DrawAbout, {16, 32}},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        for (int size : picture.sizes)
            ok = Save(folder, QString::fromUtf16(picture.stem), size, picture.draw) && ok;
    }
    return ok ? 0 : 1;
}
