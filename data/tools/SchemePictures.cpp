// Draws the pictures of the scheme library (data/images/scheme/): for every
// scheme an elevation with the collector and supply loops ("-大样图") and a
// view of the building with its collector field ("-示意图").
//
// Usage: SchemePictures <output folder>
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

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

bool Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: SchemePictures <output folder>\n");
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
    return ok ? 0 : 1;
}
