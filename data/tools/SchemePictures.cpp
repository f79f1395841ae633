// Draws the pictures of the scheme library (data/images/scheme/): for every
// scheme an elevation with the collector and supply loops ("-大样图") and a
// view of the building with its collector field ("-示意图"). Given a second
// folder (data/images/), it also draws there the pictures of the component
// dialogs: a pipe, a pump and a tank in section, a flat-plate and an
// evacuated-tube collector.
//
// Usage: SchemePictures <scheme folder> [<component folder>]
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "PictureTools.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <utility>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum class Roof { Flat, Pitched };
enum class Collector { FlatPlate, Tube };

struct SchemePicture
{
    QString key;     // file name stem, the building use
    QString title;   // caption drawn on the pictures
    int storeys;
    Roof roof;
    Collector collector;
    int rows;        // collector rows on the roof
};

// Keep in step with 方案设计表 in data/DataBase/solarData.sql.
const SchemePicture kSchemes[] = {
    {u"住宅"_s, u"住宅 六层"_s, 6, Roof::Flat, Collector::FlatPlate, 3},
    {u"别墅"_s, u"别墅 两层"_s, 2, Roof::Pitched, Collector::FlatPlate, 1},
    {u"宿舍"_s, u"宿舍 五层"_s, 5, Roof::Flat, Collector::Tube, 4},
    {u"宾馆"_s, u"宾馆 八层"_s, 8, Roof::Flat, Collector::Tube, 4},
    {u"医院"_s, u"医院 五层"_s, 5, Roof::Flat, Collector::FlatPlate, 4},
    {u"养老院"_s, u"养老院 三层"_s, 3, Roof::Flat, Collector::FlatPlate, 3},
    {u"办公楼"_s, u"办公楼 六层"_s, 6, Roof::Flat, Collector::FlatPlate, 2},
    {u"公共浴室"_s, u"公共浴室 单层"_s, 1, Roof::Flat, Collector::Tube, 4},
};

constexpr int kWidth = 320;
constexpr int kHeight = 240;

const QColor kSky(232, 242, 252);
const QColor kGround(190, 178, 150);
const QColor kWall(246, 240, 228);
const QColor kLine(70, 70, 80);
const QColor kWindow(150, 190, 225);
const QColor kCollector(40, 70, 140);
const QColor kTube(90, 110, 150);
const QColor kTank(200, 200, 205);
const QColor kHot(210, 40, 40);
const QColor kCold(40, 90, 210);

QFont CaptionFont(int pixelSize)
{
    QFont font(u"WenQuanYi Micro Hei"_s);
    font.setPixelSize(pixelSize);
    return font;
}

void DrawCaption(QPainter& p, const QString& text)
{
    p.setFont(CaptionFont(14));
    p.setPen(kLine);
    p.drawText(QRectF(0, 4, kWidth, 20), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

// A tilted collector seen from the side, standing on (x, y).
void DrawCollectorSide(QPainter& p, double x, double y, double length, Collector kind)
{
    const double rise = length * 0.64;  // about 40 degrees
    const double run = length * 0.77;
    p.setPen(QPen(kLine, 1));
    p.setBrush(kind == Collector::FlatPlate ? kCollector : kTube);
    QPolygonF panel;
    panel << QPointF(x, y) << QPointF(x + run, y - rise) << QPointF(x + run + 2, y - rise + 2)
          << QPointF(x + 2, y + 2);
    p.drawPolygon(panel);
    p.drawLine(QPointF(x + run, y - rise), QPointF(x + run, y));
}

// Elevation: storeys, roof with collectors and tank, collector loop (red)
// and supply loop down the building (red out, blue back).
QImage DrawElevation(const SchemePicture& s)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(kSky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double groundY = 215;
    p.fillRect(QRectF(0, groundY, kWidth, kHeight - groundY), kGround);

    const double storeyH = s.storeys > 5 ? 20 : 26;
    const double bodyH = storeyH * s.storeys;
    const double left = 70, right = 250;
    const double top = groundY - bodyH;

    p.setPen(QPen(kLine, 1.5));
    p.setBrush(kWall);
    p.drawRect(QRectF(left, top, right - left, bodyH));
    p.setPen(QPen(kLine, 0.8));
    for (int i = 1; i < s.storeys; ++i)
        p.drawLine(QPointF(left, top + i * storeyH), QPointF(right, top + i * storeyH));
    p.setBrush(kWindow);
    for (int i = 0; i < s.storeys; ++i)
        for (double wx = left + 14; wx + 16 < right; wx += 30)
            p.drawRect(QRectF(wx, top + i * storeyH + storeyH * 0.3, 16, storeyH * 0.45));

    double roofY = top;
    double tankX = right - 44;
    if (s.roof == Roof::Pitched) {
        const double ridgeY = top - 40;
        p.setPen(QPen(kLine, 1.5));
        p.setBrush(QColor(170, 90, 70));
        QPolygonF roof;
        roof << QPointF(left - 10, top) << QPointF((left + right) / 2, ridgeY) << QPointF(right + 10, top);
        p.drawPolygon(roof);
        // Collector lying on the left (south) slope.
        p.setBrush(kCollector);
        QPolygonF panel;
        panel << QPointF(left + 20, top - 6) << QPointF(left + 70, ridgeY + 8) << QPointF(left + 74, ridgeY + 12)
              << QPointF(left + 24, top - 2);
        p.drawPolygon(panel);
        roofY = top;
        tankX = right - 60;
        // Tank under the roof.
        p.setBrush(kTank);
        p.drawRoundedRect(QRectF(tankX, top - 22, 36, 18), 4, 4);
        p.setPen(QPen(kHot, 2));
        p.drawLine(QPointF(left + 74, ridgeY + 12), QPointF(tankX, top - 16));
        p.setPen(QPen(kCold, 2));
        p.drawLine(QPointF(left + 24, top - 2), QPointF(tankX + 2, top - 6));
    } else {
        p.setPen(QPen(kLine, 1.5));
        p.drawLine(QPointF(left - 4, top), QPointF(right + 4, top));
        const double step = 100.0 / s.rows;
        for (int r = 0; r < s.rows; ++r)
            DrawCollectorSide(p, left + 8 + r * step, roofY - 4, std::min(step * 0.9, 34.0), s.collector);
        p.setPen(QPen(kLine, 1));
        p.setBrush(kTank);
        p.drawRoundedRect(QRectF(tankX, roofY - 30, 34, 28), 4, 4);
        p.setPen(QPen(kHot, 2));
        p.drawLine(QPointF(left + 8 + (s.rows - 1) * step + 20, roofY - 24), QPointF(tankX, roofY - 24));
        p.setPen(QPen(kCold, 2));
        p.drawLine(QPointF(left + 8, roofY - 2), QPointF(tankX, roofY - 6));
    }

    // Supply riser (hot) and return (cold) along the right wall.
    const double riserX = right - 12;
    p.setPen(QPen(kHot, 2));
    p.drawLine(QPointF(riserX, roofY - 4), QPointF(riserX, groundY - 6));
    p.setPen(QPen(kCold, 2, Qt::DashLine));
    p.drawLine(QPointF(riserX - 5, groundY - 6), QPointF(riserX - 5, roofY - 4));

    // Legend.
    p.setFont(CaptionFont(11));
    p.setPen(kHot);
    p.drawText(QPointF(258, 60), u"热水"_s);
    p.setPen(kCold);
    p.drawText(QPointF(258, 76), u"回水"_s);

    DrawCaption(p, s.title + u" 系统布置"_s);
    return image;
}

// A view from the south-west: the building as a box with its collector
// field on the roof.
QImage DrawView(const SchemePicture& s)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(kSky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 200, kWidth, 40), kGround);

    const double storeyH = s.storeys > 5 ? 18 : 24;
    const double h = storeyH * s.storeys;
    const QPointF a(60, 210), b(210, 210);   // front (south) bottom edge
    const QPointF depth(60, -30);            // towards the back
    const QPointF up(0, -h);

    p.setPen(QPen(kLine, 1.5));
    p.setBrush(kWall);
    p.drawPolygon(QPolygonF() << a << b << b + up << a + up);
    p.setBrush(kWall.darker(112));
    p.drawPolygon(QPolygonF() << b << b + depth << b + depth + up << b + up);

    p.setPen(QPen(kLine, 0.6));
    p.setBrush(kWindow);
    for (int i = 0; i < s.storeys; ++i)
        for (double wx = a.x() + 10; wx + 14 < b.x(); wx += 26)
            p.drawRect(QRectF(wx, a.y() - (i + 1) * storeyH + storeyH * 0.3, 14, storeyH * 0.45));

    p.setPen(QPen(kLine, 1.5));
    if (s.roof == Roof::Pitched) {
        const QPointF ridge(0, -38);
        const QPointF frontRidgeL = a + up + depth * 0.5 + ridge;
        const QPointF frontRidgeR = b + up + depth * 0.5 + ridge;
        p.setBrush(QColor(170, 90, 70));
        p.drawPolygon(QPolygonF() << a + up << b + up << frontRidgeR << frontRidgeL);
        p.setBrush(QColor(150, 80, 60));
        p.drawPolygon(QPolygonF() << b + up << b + up + depth << frontRidgeR);
        // Collectors on the south slope.
        p.setBrush(kCollector);
        for (int i = 0; i < 3; ++i) {
            const double t0 = 0.15 + i * 0.24, t1 = t0 + 0.2;
            const QPointF l0 = a + up + (b - a) * t0, l1 = a + up + (b - a) * t1;
            const QPointF r0 = frontRidgeL + (frontRidgeR - frontRidgeL) * t0;
            const QPointF r1 = frontRidgeL + (frontRidgeR - frontRidgeL) * t1;
            p.drawPolygon(QPolygonF() << l0 + (r0 - l0) * 0.15 << l1 + (r1 - l1) * 0.15
                                      << l1 + (r1 - l1) * 0.75 << l0 + (r0 - l0) * 0.75);
        }
    } else {
        p.setBrush(kWall.darker(125));
        p.drawPolygon(QPolygonF() << a + up << b + up << b + up + depth << a + up + depth);
        // Collector rows one behind the other, facing south; the back row
        // first so that the front rows cover it.
        for (int r = s.rows - 1; r >= 0; --r) {
            const double t = 0.12 + r * (0.8 / s.rows);
            const QPointF rowL = a + up + depth * t + (b - a) * 0.06;
            const QPointF rowR = a + up + depth * t + (b - a) * 0.80;
            const QPointF lift(4, -12);
            p.setPen(QPen(kLine, 0.8));
            p.setBrush(s.collector == Collector::FlatPlate ? kCollector : kTube);
            p.drawPolygon(QPolygonF() << rowL << rowR << rowR + lift << rowL + lift);
            if (s.collector == Collector::Tube) {
                p.setPen(QPen(QColor(200, 210, 230), 0.6));
                for (double k = 0.02; k < 1.0; k += 0.04) {
                    const QPointF base = rowL + (rowR - rowL) * k;
                    p.drawLine(base, base + lift);
                }
            }
        }
        // Tank at the back corner.
        p.setPen(QPen(kLine, 1));
        p.setBrush(kTank);
        const QPointF tankBase = b + up + depth * 0.7 + QPointF(-24, 0);
        p.drawRoundedRect(QRectF(tankBase.x() - 10, tankBase.y() - 22, 20, 22), 3, 3);
    }

    DrawCaption(p, s.title);
    return image;
}

// ---- Component pictures --------------------------------------------------

constexpr int kPartWidth = 240;
constexpr int kPartHeight = 180;

const QColor kPartBack(250, 250, 246);
const QColor kInsulation(236, 206, 110);
const QColor kSteel(168, 172, 180);
const QColor kWater(120, 170, 225);

void PartCanvas(QPainter& p, QImage& image)
{
    image = QImage(kPartWidth, kPartHeight, QImage::Format_RGB888);
    image.fill(kPartBack);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
}

// A dimension line from a to b with arrow heads and its text beside it.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textAt)
{
    p.setPen(QPen(kLine, 1));
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const auto& [tip, angle] : {std::pair{a, line.angle()}, std::pair{b, line.angle() + 180.0}}) {
        QLineF wing1 = QLineF::fromPolar(7, angle + 25).translated(tip);
        QLineF wing2 = QLineF::fromPolar(7, angle - 25).translated(tip);
        p.drawLine(wing1);
        p.drawLine(wing2);
    }
    p.setFont(CaptionFont(12));
    p.drawText(textAt, text);
}

// A pipe cut across: bore with water, wall, insulation.
QImage DrawPipe()
{
    QImage image;
    QPainter p;
    PartCanvas(p, image);
    const QPointF c(90, 92);
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(kInsulation);
    p.drawEllipse(c, 70, 70);
    p.setBrush(kSteel);
    p.drawEllipse(c, 40, 40);
    p.setBrush(kWater);
    p.drawEllipse(c, 32, 32);
    Dimension(p, c + QPointF(-32, 0), c + QPointF(32, 0), u"内径"_s, c + QPointF(-14, -6));
    Dimension(p, QPointF(c.x() - 40, c.y() + 52), QPointF(c.x() + 40, c.y() + 52), u"外径"_s,
              QPointF(c.x() - 14, c.y() + 48));
    p.setFont(CaptionFont(12));
    p.setPen(kLine);
    p.drawLine(c + QPointF(50, -45), QPointF(176, 38));
    p.drawText(QPointF(178, 42), u"保温层"_s);
    p.drawLine(c + QPointF(28, -28), QPointF(176, 70));
    p.drawText(QPointF(178, 74), u"管壁"_s);
    p.drawLine(c + QPointF(14, 14), QPointF(176, 118));
    p.drawText(QPointF(178, 122), u"热水"_s);
    p.end();
    return image;
}

// A circulation pump: motor, pump casing with inlet and outlet, flow arrow.
QImage DrawPump()
{
    QImage image;
    QPainter p;
    PartCanvas(p, image);
    p.setPen(QPen(kLine, 1.2));
    // Pipes in and out.
    p.setBrush(kSteel.lighter(110));
    p.drawRect(QRectF(14, 118, 70, 22));
    p.drawRect(QRectF(156, 118, 70, 22));
    p.drawRect(QRectF(80, 112, 8, 34));
    p.drawRect(QRectF(152, 112, 8, 34));
    // Casing.
    p.setBrush(QColor(70, 110, 170));
    p.drawEllipse(QPointF(120, 129), 36, 30);
    // Motor on top, with cooling fins.
    p.setBrush(QColor(95, 135, 190));
    p.drawRoundedRect(QRectF(96, 30, 48, 74), 6, 6);
    p.setPen(QPen(QColor(60, 90, 140), 1));
    for (double y = 40; y < 98; y += 8)
        p.drawLine(QPointF(100, y), QPointF(140, y));
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(112, 104, 16, 8));
    // Flow direction.
    p.setPen(QPen(kHot, 2.5));
    p.drawLine(QPointF(20, 164), QPointF(210, 164));
    p.setBrush(kHot);
    p.drawPolygon(QPolygonF() << QPointF(220, 164) << QPointF(206, 158) << QPointF(206, 170));
    p.setFont(CaptionFont(12));
    p.setPen(kLine);
    p.drawText(QPointF(160, 60), u"电机"_s);
    p.drawText(QPointF(166, 106), u"泵体"_s);
    p.end();
    return image;
}

// An upright tank cut open: insulation round the wall, water inside, with
// its inner diameter and height.
QImage DrawTank()
{
    QImage image;
    QPainter p;
    PartCanvas(p, image);
    const QRectF outer(50, 18, 110, 150);
    const QRectF inner = outer.adjusted(10, 10, -10, -10);
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(kInsulation);
    p.drawRoundedRect(outer, 8, 8);
    p.setBrush(kSteel);
    p.drawRect(inner.adjusted(-3, -3, 3, 3));
    p.setBrush(kWater);
    p.drawRect(inner);
    p.setPen(QPen(kWater.lighter(130), 1));
    for (double y = inner.top() + 16; y < inner.bottom(); y += 18)
        p.drawLine(QPointF(inner.left() + 6, y), QPointF(inner.right() - 6, y));
    Dimension(p, QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()),
              u"内径"_s, QPointF(inner.center().x() - 12, inner.center().y() - 6));
    Dimension(p, QPointF(182, inner.top()), QPointF(182, inner.bottom()), u"高度"_s,
              QPointF(188, inner.center().y() + 4));
    p.setPen(QPen(kLine, 0.8, Qt::DashLine));
    p.drawLine(QPointF(inner.right() + 3, inner.top()), QPointF(188, inner.top()));
    p.drawLine(QPointF(inner.right() + 3, inner.bottom()), QPointF(188, inner.bottom()));
    p.setFont(CaptionFont(12));
    p.setPen(kLine);
    p.drawText(QPointF(4, 14), u"保温层"_s);
    p.drawLine(QPointF(28, 18), QPointF(54, 34));
    p.end();
    return image;
}

// A collector seen from the front and a little above.
QImage DrawCollectorPart(Collector kind)
{
    QImage image;
    QPainter p;
    PartCanvas(p, image);
    const QPolygonF frame = QPolygonF() << QPointF(40, 150) << QPointF(200, 150) << QPointF(178, 30)
                                        << QPointF(62, 30);
    // Stand.
    p.setPen(QPen(kLine, 2));
    p.drawLine(QPointF(70, 150), QPointF(84, 172));
    p.drawLine(QPointF(170, 150), QPointF(156, 172));
    p.drawLine(QPointF(178, 30), QPointF(196, 172));
    p.drawLine(QPointF(62, 30), QPointF(44, 172));
    p.setPen(QPen(kLine, 1.2));
    if (kind == Collector::FlatPlate) {
        p.setBrush(QColor(185, 190, 198));
        p.drawPolygon(frame);
        const QPolygonF absorber = QPolygonF() << QPointF(48, 144) << QPointF(192, 144) << QPointF(172, 36)
                                               << QPointF(68, 36);
        p.setBrush(kCollector);
        p.drawPolygon(absorber);
        // Risers between the headers.
        p.setPen(QPen(QColor(120, 150, 210), 1));
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0;
            p.drawLine(QPointF(48 + 144 * t, 144), QPointF(68 + 104 * t, 36));
        }
        p.setPen(QPen(kHot, 3));
        p.drawLine(QPointF(66, 40), QPointF(174, 40));
        p.setPen(QPen(kCold, 3));
        p.drawLine(QPointF(50, 140), QPointF(190, 140));
    } else {
        // Manifold along the top, glass tubes below it.
        p.setBrush(QColor(190, 190, 196));
        p.drawRoundedRect(QRectF(56, 20, 128, 16), 6, 6);
        for (int i = 0; i < 9; ++i) {
            const double top = 66 + i * 13.5;
            const double bottom = 46 + i * 18.5;
            QPainterPath tube;
            tube.moveTo(top - 5, 36);
            tube.lineTo(bottom - 6, 148);
            tube.arcTo(QRectF(bottom - 6, 142, 12, 12), 180, 180);
            tube.lineTo(top + 5, 36);
            tube.closeSubpath();
            p.setBrush(QColor(40, 55, 85));
            p.drawPath(tube);
            p.setPen(QPen(QColor(170, 190, 220), 1));
            p.drawLine(QPointF(top - 1, 38), QPointF(bottom - 2, 146));
            p.setPen(QPen(kLine, 1.2));
        }
        p.setPen(QPen(kLine, 1.5));
        p.drawLine(QPointF(44, 150), QPointF(196, 150));
    }
    p.end();
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    return SaveImage(image, path, "BMP");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: SchemePictures <scheme folder> [<component folder>]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const SchemePicture& s : kSchemes) {
        ok = Save(DrawElevation(s), out.filePath(s.key + u"-大样图.bmp"_s)) && ok;
        ok = Save(DrawView(s), out.filePath(s.key + u"-示意图.bmp"_s)) && ok;
    }
    if (argc == 3) {
        const QDir parts(QString::fromLocal8Bit(argv[2]));
        if (!parts.exists() && !QDir().mkpath(parts.path())) {
            std::fprintf(stderr, "cannot create %s\n", argv[2]);
            return 1;
        }
        ok = Save(DrawPipe(), parts.filePath(u"Construct_Pipe.bmp"_s)) && ok;
        ok = Save(DrawPump(), parts.filePath(u"Construct_Pump.bmp"_s)) && ok;
        ok = Save(DrawTank(), parts.filePath(u"水箱.bmp"_s)) && ok;
        ok = Save(DrawCollectorPart(Collector::FlatPlate), parts.filePath(u"集热器_平板.bmp"_s)) && ok;
        ok = Save(DrawCollectorPart(Collector::Tube), parts.filePath(u"集热器_真空管.bmp"_s)) && ok;
    }
    return ok ? 0 : 1;
}
