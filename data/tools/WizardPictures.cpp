// Draws the pictures of the design wizard and its welcome page:
//   <resources>/pictures/welcome.png       background of the welcome page
//   <resources>/pictures/wizard-footer.png footer band of the wizard pages
//   <data>/images/map/地图-01.bmp … 04.bmp   solar resource zone maps
//   <data>/images/icon/Designguide.ico, Designdirect.ico, Readproject.ico
//                                          welcome page buttons
//   <data>/images/icon/CaptionBar.ico, <data>/images/CaptionBar.ico,
//   <data>/RES/CaptionBar.ico              caption bars of the pages
//   <data>/images/scheme/集热面积公式.bmp    formula of the collector area
//                                          estimate
//   <resources>/pictures/row-spacing.png   shading geometry of the row
//                                          spacing dialog
// The zone maps are schematic: an invented outline cut into four bands,
// not the outline of any real map.
//
// Usage: WizardPictures <resources folder> <data folder>
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "PictureTools.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QFont ChineseFont(int pixelSize, bool bold = false)
{
    QFont font(u"WenQuanYi Micro Hei"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

bool Save(const QImage& image, const QString& path, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    return SaveImage(image, path, format);
}

// --- welcome page ---------------------------------------------------------

// One building of the welcome picture: a lit front, a shaded side and a row
// of collectors on its roof.
void DrawBuilding(QPainter& p, double x, double groundY, double w, double h, double depth,
                  const QColor& wall)
{
    const QPointF side(depth, -depth * 0.45);
    QLinearGradient front(x, groundY - h, x + w, groundY);
    front.setColorAt(0.0, wall.lighter(118));
    front.setColorAt(1.0, wall.darker(108));
    p.setPen(QPen(wall.darker(160), 1.0));
    p.setBrush(front);
    p.drawRect(QRectF(x, groundY - h, w, h));

    QLinearGradient shade(x + w, groundY - h, x + w + depth, groundY);
    shade.setColorAt(0.0, wall.darker(135));
    shade.setColorAt(1.0, wall.darker(165));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF() << QPointF(x + w, groundY) << QPointF(x + w, groundY - h)
                              << QPointF(x + w, groundY - h) + side << QPointF(x + w, groundY) + side);
    p.setBrush(wall.lighter(130));
    p.drawPolygon(QPolygonF() << QPointF(x, groundY - h) << QPointF(x + w, groundY - h)
                              << QPointF(x + w, groundY - h) + side << QPointF(x, groundY - h) + side);

    // Windows, lit from the sky.
    const double storey = 26.0;
    for (double wy = groundY - h + 14; wy + 16 < groundY - 6; wy += storey) {
        for (double wx = x + 10; wx + 14 < x + w - 6; wx += 24) {
            QLinearGradient glass(wx, wy, wx + 14, wy + 16);
            glass.setColorAt(0.0, QColor(190, 222, 245));
            glass.setColorAt(1.0, QColor(96, 140, 186));
            p.setPen(QPen(wall.darker(170), 0.8));
            p.setBrush(glass);
            p.drawRect(QRectF(wx, wy, 14, 16));
        }
    }

    // Collector rows on the roof, tilted towards the sun.
    const int rows = std::max(1, int(depth / 14));
    for (int r = rows - 1; r >= 0; --r) {
        const double t = (r + 0.5) / rows;
        const QPointF base = QPointF(x + w * 0.08, groundY - h) + side * t;
        const double len = w * 0.82;
        const QPointF lift(3.0, -9.0);
        QLinearGradient panel(base, base + QPointF(len, 0) + lift);
        panel.setColorAt(0.0, QColor(24, 52, 120));
        panel.setColorAt(0.5, QColor(70, 118, 200));
        panel.setColorAt(1.0, QColor(28, 60, 130));
        p.setPen(QPen(QColor(20, 30, 60), 0.8));
        p.setBrush(panel);
        p.drawPolygon(QPolygonF() << base << base + QPointF(len, 0) << base + QPointF(len, 0) + lift
                                  << base + lift);
    }
}

QImage DrawWelcome()
{
    const int w = 1000, h = 700;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky from deep blue to a warm horizon.
    QLinearGradient sky(0, 0, 0, h * 0.72);
    sky.setColorAt(0.0, QColor(22, 74, 150));
    sky.setColorAt(0.55, QColor(108, 166, 222));
    sky.setColorAt(1.0, QColor(250, 226, 178));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // The sun with its glow.
    const QPointF sun(w * 0.80, h * 0.17);
    QRadialGradient glow(sun, h * 0.45);
    glow.setColorAt(0.0, QColor(255, 250, 220, 255));
    glow.setColorAt(0.12, QColor(255, 232, 150, 230));
    glow.setColorAt(0.35, QColor(255, 210, 120, 90));
    glow.setColorAt(1.0, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, h * 0.45, h * 0.45);
    p.setBrush(QColor(255, 252, 236));
    p.drawEllipse(sun, 34, 34);

    // Rays.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12.0;
        QLinearGradient ray(sun, sun + QPointF(std::cos(a), std::sin(a)) * 260);
        ray.setColorAt(0.0, QColor(255, 240, 190, 110));
        ray.setColorAt(1.0, QColor(255, 240, 190, 0));
        p.setBrush(ray);
        QPolygonF wedge;
        wedge << sun << sun + QPointF(std::cos(a - 0.04), std::sin(a - 0.04)) * 260
              << sun + QPointF(std::cos(a + 0.04), std::sin(a + 0.04)) * 260;
        p.drawPolygon(wedge);
    }

    // Soft clouds.
    QRandomGenerator random(20240517);
    for (int c = 0; c < 5; ++c) {
        const QPointF centre(60 + c * 170 + random.bounded(60), 60 + random.bounded(120));
        for (int k = 0; k < 7; ++k) {
            const QPointF puff = centre + QPointF(k * 22 - 66, (k % 2) * -10);
            const double r = 26 + random.bounded(18);
            QRadialGradient cloud(puff, r);
            cloud.setColorAt(0.0, QColor(255, 255, 255, 150));
            cloud.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.setBrush(cloud);
            p.drawEllipse(puff, r, r);
        }
    }

    // Far hills.
    QPainterPath hills;
    hills.moveTo(0, h * 0.62);
    for (int x = 0; x <= w; x += 10)
        hills.lineTo(x, h * 0.60 - 40 * std::sin(x / 130.0) - 18 * std::sin(x / 47.0 + 1.0));
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    QLinearGradient hillShade(0, h * 0.5, 0, h * 0.75);
    hillShade.setColorAt(0.0, QColor(120, 150, 170));
    hillShade.setColorAt(1.0, QColor(150, 176, 160));
    p.setBrush(hillShade);
    p.drawPath(hills);

    // Ground.
    const double groundY = h * 0.80;
    QLinearGradient ground(0, groundY, 0, h);
    ground.setColorAt(0.0, QColor(118, 168, 92));
    ground.setColorAt(1.0, QColor(58, 112, 52));
    p.fillRect(QRectF(0, groundY, w, h - groundY), ground);

    // A street of buildings with collectors on their roofs.
    struct House
    {
        double x, w, h, depth;
        QColor wall;
    };
    const House houses[] = {
        {20, 120, 190, 40, QColor(236, 222, 196)},  {160, 90, 260, 34, QColor(214, 204, 190)},
        {270, 150, 150, 46, QColor(242, 232, 214)}, {440, 110, 230, 38, QColor(224, 206, 180)},
        {570, 160, 170, 48, QColor(232, 226, 218)}, {750, 100, 280, 36, QColor(210, 196, 176)},
        {870, 120, 200, 40, QColor(240, 228, 206)},
    };
    for (const House& house : houses)
        DrawBuilding(p, house.x, groundY + 4, house.w, house.h, house.depth, house.wall);

    // Title.
    p.setFont(ChineseFont(40, true));
    p.setPen(QColor(0, 30, 70, 140));
    p.drawText(QPointF(52, 82), u"太阳能热水系统设计"_s);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QPointF(48, 78), u"太阳能热水系统设计"_s);
    p.setFont(ChineseFont(20));
    p.drawText(QPointF(52, 114), u"建筑一体化 · 全年逐时模拟"_s);
    return image;
}

// The band at the foot of every wizard page; the pages show its middle.
QImage DrawFooter()
{
    const int w = 1000, h = 150;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int band = 0; band < 3; ++band) {
        QPainterPath wave;
        const double base = 30 + band * 22;
        wave.moveTo(0, base);
        for (int x = 0; x <= w; x += 8)
            wave.lineTo(x, base + 12 * std::sin(x / (140.0 + band * 40) + band));
        wave.lineTo(w, h);
        wave.lineTo(0, h);
        QLinearGradient fill(0, base, w, h);
        fill.setColorAt(0.0, QColor(196 - band * 40, 220 - band * 30, 246 - band * 10, 150));
        fill.setColorAt(1.0, QColor(120 - band * 30, 160 - band * 30, 220 - band * 20, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(wave);
    }
    p.setPen(QPen(QColor(240, 180, 60), 2));
    QPainterPath line;
    line.moveTo(0, 42);
    for (int x = 0; x <= w; x += 8)
        line.lineTo(x, 42 + 10 * std::sin(x / 160.0 + 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    return image;
}

// --- resource zone maps ---------------------------------------------------

struct Zone
{
    const char16_t* numeral;
    const char16_t* name;
    const char16_t* range;
    QColor colour;
};

const Zone kZones[4] = {
    {u"Ⅰ", u"资源丰富区", u"≥6700 MJ/(㎡·a)", QColor(200, 60, 40)},
    {u"Ⅱ", u"资源较富区", u"5400～6700 MJ/(㎡·a)", QColor(236, 140, 40)},
    {u"Ⅲ", u"资源一般区", u"4200～5400 MJ/(㎡·a)", QColor(236, 206, 70)},
    {u"Ⅳ", u"资源贫乏区", u"<4200 MJ/(㎡·a)", QColor(120, 180, 110)},
};

// An invented rounded land outline.
QPainterPath LandOutline()
{
    QPainterPath land;
    land.moveTo(20, 120);
    land.cubicTo(30, 60, 110, 40, 170, 58);
    land.cubicTo(220, 30, 280, 20, 300, 60);
    land.cubicTo(330, 90, 300, 130, 296, 160);
    land.cubicTo(290, 200, 240, 226, 200, 220);
    land.cubicTo(160, 236, 110, 220, 90, 196);
    land.cubicTo(60, 186, 16, 170, 20, 120);
    land.closeSubpath();
    return land;
}

// The four zones cut out of the outline: I in the west, II in the north,
// IV in a basin in the middle south, III over the east and south.
QPainterPath ZoneShape(int zone)
{
    QPainterPath cut;
    switch (zone) {
    case 1:
        cut.moveTo(0, 0);
        cut.lineTo(120, 0);
        cut.cubicTo(110, 90, 140, 150, 120, 240);
        cut.lineTo(0, 240);
        break;
    case 2:
        cut.moveTo(120, 0);
        cut.lineTo(340, 0);
        cut.lineTo(340, 80);
        cut.cubicTo(260, 110, 180, 100, 132, 120);
        cut.cubicTo(126, 80, 114, 40, 120, 0);
        break;
    case 4:
        cut.addEllipse(QPointF(178, 172), 40, 30);
        break;
    default: {
        QPainterPath rest;
        rest.addRect(0, 0, 340, 240);
        rest = rest.subtracted(ZoneShape(1)).subtracted(ZoneShape(2)).subtracted(ZoneShape(4));
        return rest.intersected(LandOutline());
    }
    }
    cut.closeSubpath();
    return cut.intersected(LandOutline());
}

QImage DrawZoneMap(int zone)
{
    const int w = 360, h = 330;
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(QColor(236, 244, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setFont(ChineseFont(15, true));
    p.setPen(QColor(40, 50, 70));
    p.drawText(QRectF(0, 4, w, 22), Qt::AlignCenter,
               u"太阳能资源%1区示意图"_s.arg(QString::fromUtf16(kZones[zone - 1].numeral)));

    p.translate(10, 22);
    for (int z = 1; z <= 4; ++z) {
        QColor fill = kZones[z - 1].colour;
        if (z != zone)
            fill = QColor::fromHsv(fill.hue(), fill.saturation() / 4, 235);
        p.setPen(QPen(QColor(90, 90, 100), z == zone ? 1.6 : 0.8));
        p.setBrush(fill);
        p.drawPath(ZoneShape(z));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    p.drawPath(LandOutline());

    p.setFont(ChineseFont(16, true));
    const QPointF labels[4] = {{62, 132}, {214, 70}, {250, 178}, {170, 180}};
    for (int z = 1; z <= 4; ++z) {
        p.setPen(z == zone ? QColor(255, 255, 255) : QColor(90, 90, 100));
        p.drawText(labels[z - 1], QString::fromUtf16(kZones[z - 1].numeral));
    }
    p.resetTransform();

    // Legend.
    p.setFont(ChineseFont(12));
    for (int z = 1; z <= 4; ++z) {
        const double y = 284 + ((z - 1) / 2) * 22;
        const double x = 14 + ((z - 1) % 2) * 176;
        p.setPen(QPen(QColor(90, 90, 100), 0.8));
        p.setBrush(kZones[z - 1].colour);
        p.drawRect(QRectF(x, y, 14, 12));
        p.setPen(z == zone ? QColor(0, 0, 0) : QColor(90, 90, 100));
        p.drawText(QPointF(x + 20, y + 11), u"%1 %2"_s.arg(QString::fromUtf16(kZones[z - 1].numeral),
                                                           QString::fromUtf16(kZones[z - 1].name)));
    }
    p.setFont(ChineseFont(12, true));
    p.setPen(QColor(40, 50, 70));
    p.drawText(QRectF(0, 260, w, 18), Qt::AlignCenter,
               u"水平面年总辐射量 %1"_s.arg(QString::fromUtf16(kZones[zone - 1].range)));
    return image;
}

// --- icons ------------------------------------------------------------------

// Icons are drawn on a 32 x 32 grid.
QImage DrawIcon(int size, const Drawing& draw)
{
    return DrawOnGrid(size, 32.0, draw);
}

void DrawSun(QPainter& p, const QPointF& centre, double r)
{
    p.setPen(QPen(QColor(230, 130, 20), r * 0.22, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * r * 1.3,
                   centre + QPointF(std::cos(a), std::sin(a)) * r * 1.8);
    }
    QRadialGradient disc(centre, r);
    disc.setColorAt(0.0, QColor(255, 236, 120));
    disc.setColorAt(1.0, QColor(248, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(centre, r, r);
}

// The wizard: numbered steps climbing to the sun.
void DrawDesignGuide(QPainter& p)
{
    DrawSun(p, QPointF(24, 8), 4.5);
    const QColor steps[3] = {QColor(70, 130, 200), QColor(50, 110, 190), QColor(30, 90, 170)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(20, 50, 100), 1));
        p.setBrush(steps[i]);
        p.drawRect(QRectF(3 + i * 8, 28 - (i + 1) * 6, 8, (i + 1) * 6));
    }
    p.setPen(QPen(QColor(210, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(4, 18), QPointF(18, 8));
    p.drawLine(QPointF(18, 8), QPointF(13, 8.5));
    p.drawLine(QPointF(18, 8), QPointF(17, 13));
}

// Direct design: a pencil over a collector.
void DrawDesignDirect(QPainter& p)
{
    QLinearGradient panel(4, 14, 26, 28);
    panel.setColorAt(0.0, QColor(40, 80, 160));
    panel.setColorAt(1.0, QColor(90, 140, 220));
    p.setPen(QPen(QColor(20, 30, 70), 1));
    p.setBrush(panel);
    p.drawPolygon(QPolygonF() << QPointF(3, 28) << QPointF(9, 14) << QPointF(29, 14) << QPointF(23, 28));
    p.setPen(QPen(QColor(200, 220, 250), 0.8));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(3 + i * 5, 28), QPointF(9 + i * 5, 14));
    // Pencil.
    p.save();
    p.translate(20, 12);
    p.rotate(-45);
    p.setPen(QPen(QColor(60, 40, 20), 0.8));
    p.setBrush(QColor(250, 200, 60));
    p.drawRect(QRectF(-3, -14, 6, 16));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(-3, -17, 6, 3));
    p.setBrush(QColor(240, 220, 180));
    p.drawPolygon(QPolygonF() << QPointF(-3, 2) << QPointF(3, 2) << QPointF(0, 7));
    p.restore();
}

// Reading a project: an open folder with a document.
void DrawReadProject(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.setBrush(QColor(236, 190, 80));
    p.drawPolygon(QPolygonF() << QPointF(2, 8) << QPointF(11, 8) << QPointF(14, 11) << QPointF(28, 11)
                              << QPointF(28, 27) << QPointF(2, 27));
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 16, 18));
    p.setPen(QPen(QColor(120, 140, 170), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(11, 8 + i * 3.5), QPointF(21, 8 + i * 3.5));
    QLinearGradient front(0, 14, 0, 28);
    front.setColorAt(0.0, QColor(252, 214, 110));
    front.setColorAt(1.0, QColor(226, 170, 50));
    p.setPen(QPen(QColor(120, 80, 10), 1));
    p.setBrush(front);
    p.drawPolygon(QPolygonF() << QPointF(5, 15) << QPointF(31, 15) << QPointF(28, 27) << QPointF(2, 27));
}

void DrawCaptionIcon(QPainter& p)
{
    DrawSun(p, QPointF(16, 16), 8);
}


// --- design dialogs -------------------------------------------------------

// The collector area formula of a direct system (GB 50364-2005) with the
// meaning of its symbols, as the area estimate dialog uses it.
QImage DrawAreaFormula()
{
    const int w = 440, h = 224;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    QFont formula(u"DejaVu Serif"_s);
    formula.setPixelSize(19);
    formula.setItalic(true);
    p.setFont(formula);
    p.drawText(QRect(12, 16, 64, 50), Qt::AlignVCenter | Qt::AlignLeft, u"Ac ="_s);
    p.drawText(QRect(76, 14, 350, 24), Qt::AlignCenter, u"f · c · ρ · Qw · (tend − ti)"_s);
    p.drawText(QRect(76, 45, 350, 24), Qt::AlignCenter, u"1000 · JT · ηcd · (1 − ηL)"_s);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(86, 41.5), QPointF(416, 41.5));

    p.setPen(Qt::black);
    p.setFont(ChineseFont(14));
    const char16_t* lines[] = {
        u"Ac：集热器采光面积(㎡)；Qw：日平均热水用量(L)",
        u"f：设计太阳能保证率；c：水的比热容(J/(kg·°C))",
        u"ρ：水的密度(kg/m³)；tend：热水温度(°C)",
        u"ti：冷水温度(°C)；JT：集热器采光面上的日平均",
        u"辐照量(J/㎡)；ηcd：平均集热效率；ηL：管路损失率",
    };
    int y = 86;
    for (const char16_t* line : lines) {
        p.drawText(QRect(12, y, w - 24, 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(line));
        y += 26;
    }
    p.setPen(QColor(160, 170, 200));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

// Two rows of tilted collectors in section with the sun's ray over the
// upper edge of the front row: its height H, its length L, the sun's
// altitude h and the spacing D at which the shadow just reaches the back
// row.
QImage DrawRowSpacing()
{
    const int w = 300, h = 170;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double ground = 140;
    const double tilt = 40.0 * 3.14159265358979 / 180.0;
    const double length = 70;
    const double altitude = 28.0 * 3.14159265358979 / 180.0;
    const QPointF frontFoot(30, ground);
    const QPointF frontTop(frontFoot.x() + length * std::cos(tilt), ground - length * std::sin(tilt));
    const double height = ground - frontTop.y();
    const double shadow = height / std::tan(altitude);
    const QPointF backFoot(frontTop.x() + shadow, ground);
    const QPointF backTop(backFoot.x() + length * std::cos(tilt), ground - length * std::sin(tilt));

    // Ground and the two rows.
    p.setPen(QPen(QColor(110, 90, 60), 2));
    p.drawLine(QPointF(8, ground), QPointF(w - 8, ground));
    p.setPen(QPen(QColor(20, 60, 150), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(frontFoot, frontTop);
    p.drawLine(backFoot, backTop);
    p.setPen(QPen(QColor(80, 80, 80), 1.5));
    p.drawLine(frontTop, QPointF(frontTop.x(), ground));
    p.drawLine(backTop, QPointF(backTop.x(), ground));

    // The ray over the front row's upper edge.
    QPen ray(QColor(230, 150, 20), 1.5, Qt::DashLine);
    p.setPen(ray);
    const QPointF sunSide(frontTop.x() - 60 * std::cos(altitude), frontTop.y() - 60 * std::sin(altitude));
    p.drawLine(sunSide, backFoot);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 40));
    p.drawEllipse(sunSide, 9, 9);

    // Dimensions.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    const double dimY = ground + 14;
    p.drawLine(QPointF(frontFoot.x(), dimY), QPointF(backFoot.x(), dimY));
    p.drawLine(QPointF(frontFoot.x(), dimY - 4), QPointF(frontFoot.x(), dimY + 4));
    p.drawLine(QPointF(backFoot.x(), dimY - 4), QPointF(backFoot.x(), dimY + 4));
    p.drawArc(QRectF(backFoot.x() - 26, ground - 26, 52, 52), 180 * 16, -int(28 * 16));

    QFont label(u"DejaVu Serif"_s);
    label.setPixelSize(14);
    label.setItalic(true);
    p.setFont(label);
    p.drawText(QPointF((frontFoot.x() + backFoot.x()) / 2 - 5, dimY + 14), u"D"_s);
    p.drawText(QPointF(frontTop.x() + 4, (frontTop.y() + ground) / 2 + 5), u"H"_s);
    p.drawText(QPointF((frontFoot.x() + frontTop.x()) / 2 - 16, (frontFoot.y() + frontTop.y()) / 2 - 2), u"L"_s);
    p.drawText(QPointF(backFoot.x() - 40, ground - 6), u"h"_s);
    p.setPen(QColor(160, 170, 200));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: WizardPictures <resources folder> <data folder>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir data(QString::fromLocal8Bit(argv[2]));

    bool ok = true;
    ok = Save(DrawWelcome(), resources.filePath(u"pictures/welcome.png"_s), "PNG") && ok;
    ok = Save(DrawFooter(), resources.filePath(u"pictures/wizard-footer.png"_s), "PNG") && ok;
    for (int zone = 1; zone <= 4; ++zone)
        ok = Save(DrawZoneMap(zone), data.filePath(u"images/map/地图-0%1.bmp"_s.arg(zone)), "BMP") && ok;

    const struct
    {
        const char16_t* path;
        Drawing draw;
    } icons[] = {
        {u"images/icon/Designguide.ico", DrawDesignGuide},
        {u"images/icon/Designdirect.ico", DrawDesignDirect},
        {u"images/icon/Readproject.ico", DrawReadProject},
        {u"images/icon/CaptionBar.ico", DrawCaptionIcon},
        {u"images/CaptionBar.ico", DrawCaptionIcon},
        {u"RES/CaptionBar.ico", DrawCaptionIcon},
    };
    for (const auto& icon : icons)
        ok = Save(DrawIcon(32, icon.draw), data.filePath(QString::fromUtf16(icon.path)), "ICO") && ok;
    ok = Save(DrawAreaFormula(), data.filePath(u"images/scheme/集热面积公式.bmp"_s), "BMP") && ok;
    ok = Save(DrawRowSpacing(), resources.filePath(u"pictures/row-spacing.png"_s), "PNG") && ok;
    return ok ? 0 : 1;
}
