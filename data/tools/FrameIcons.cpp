// Draws the pictures of the main frame: into resources/icons/ the
// application icon, the standard toolbar's buttons and the main view's two
// tab images, each at the sizes the frame uses; into data/images/icon/ the
// nine 16 x 16 icons of the task panel.
//
// Built with the project (target FrameIcons).
// Usage: FrameIcons <resources/icons folder> <data/images/icon folder>
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "PictureTools.h"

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

using namespace Qt::StringLiterals;

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the output size.
constexpr double kGrid = 16.0;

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

// The task panel's and the tabs' pictures.

const QColor kSteel(90, 90, 100);
const QColor kHot(200, 45, 40);
const QColor kWater(60, 120, 210);

// The system schematic: collector, tank and the loop between them.
void DrawGraph(QPainter& p)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 1.5, 15.0, 13.0));
    p.setBrush(QColor(52, 92, 168));
    p.drawRect(QRectF(2.0, 3.5, 5.0, 3.0));
    p.setBrush(QColor(226, 234, 244));
    p.drawRect(QRectF(10.0, 6.0, 3.5, 6.5));
    p.setPen(QPen(kHot, 1.0));
    p.setBrush(Qt::NoBrush);
    QPolygonF loop;
    loop << QPointF(7.0, 4.5) << QPointF(11.75, 4.5) << QPointF(11.75, 6.0);
    p.drawPolyline(loop);
    QPolygonF back;
    back << QPointF(10.0, 11.5) << QPointF(3.0, 11.5) << QPointF(3.0, 6.5);
    p.drawPolyline(back);
}

// The building: a block with windows.
void DrawBuild(QPainter& p)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(236, 224, 200));
    p.drawRect(QRectF(3.0, 4.0, 10.0, 11.0));
    p.setBrush(QColor(170, 60, 50));
    QPolygonF roof;
    roof << QPointF(1.5, 4.5) << QPointF(8.0, 1.0) << QPointF(14.5, 4.5);
    p.drawPolygon(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 160, 220));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(4.3 + column * 3.0, 5.8 + row * 3.0, 1.8, 1.8));
    }
}

// A flat-plate collector, tilted.
void DrawCollect(QPainter& p)
{
    QPolygonF panel;
    panel << QPointF(1.0, 13.0) << QPointF(5.0, 3.0) << QPointF(15.0, 3.0) << QPointF(11.0, 13.0);
    p.setPen(QPen(QColor(20, 40, 90), 0.8));
    p.setBrush(QColor(52, 92, 168));
    p.drawPolygon(panel);
    p.setPen(QPen(QColor(170, 196, 236), 0.6));
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        p.drawLine(QPointF(1.0 + 10.0 * t, 13.0), QPointF(5.0 + 10.0 * t, 3.0));
    }
    p.setPen(QPen(kSteel, 1.0));
    p.drawLine(QPointF(11.0, 13.0), QPointF(11.0, 15.0));
    p.drawLine(QPointF(3.0, 14.0), QPointF(13.0, 14.0));
}

// A pipe run with an elbow.
void DrawPipe(QPainter& p)
{
    QPainterPath run;
    run.moveTo(1.0, 4.0);
    run.lineTo(10.0, 4.0);
    run.quadTo(12.0, 4.0, 12.0, 6.0);
    run.lineTo(12.0, 15.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 4.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(run);
    p.setPen(QPen(kHot, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(run);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(4.5, 1.5, 1.5, 5.0));
    p.drawRect(QRectF(9.5, 9.0, 5.0, 1.5));
}

// A standing tank with its water.
void DrawTank(QPainter& p)
{
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(226, 234, 244));
    p.drawRoundedRect(QRectF(3.5, 1.0, 9.0, 14.0), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 160, 210));
    p.drawRoundedRect(QRectF(4.2, 5.5, 7.6, 8.8), 1.8, 1.8);
    p.setPen(QPen(kHot, 0.9));
    QPolygonF coil;
    for (int i = 0; i <= 6; ++i)
        coil << QPointF(5.0 + i, (i % 2) ? 11.0 : 12.8);
    p.drawPolyline(coil);
}

// A circulation pump: a circle with its arrow.
void DrawPump(QPainter& p)
{
    p.setPen(QPen(kSteel, 2.0));
    p.drawLine(QPointF(0.5, 8.0), QPointF(15.5, 8.0));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8.0, 8.0), 5.8, 5.8);
    QPolygonF arrow;
    arrow << QPointF(5.5, 4.5) << QPointF(12.0, 8.0) << QPointF(5.5, 11.5);
    p.setBrush(kOutline);
    p.drawPolygon(arrow);
}

// The users' hot water: a shower head with drops.
void DrawDemand(QPainter& p)
{
    p.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.0, 2.0), QPointF(8.0, 2.0));
    p.drawLine(QPointF(8.0, 2.0), QPointF(8.0, 4.0));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(60, 60, 66));
    QPolygonF head;
    head << QPointF(4.0, 7.5) << QPointF(6.0, 4.0) << QPointF(10.0, 4.0) << QPointF(12.0, 7.5);
    p.drawPolygon(head);
    p.setPen(QPen(kWater, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double x = 5.0 + i * 2.0;
        p.drawLine(QPointF(x, 9.5), QPointF(x - 0.5, 11.0));
        p.drawLine(QPointF(x - 0.8, 13.0), QPointF(x - 1.3, 14.5));
    }
}

// The auxiliary heater: an element under a flame.
void DrawAssistHeat(QPainter& p)
{
    QPainterPath flame;
    flame.moveTo(8.0, 1.0);
    flame.cubicTo(12.5, 5.0, 13.0, 8.0, 11.5, 10.0);
    flame.cubicTo(10.5, 11.5, 5.5, 11.5, 4.5, 10.0);
    flame.cubicTo(3.0, 8.0, 4.5, 5.5, 6.5, 4.5);
    flame.cubicTo(6.5, 6.0, 7.5, 6.5, 8.0, 6.0);
    flame.cubicTo(9.0, 4.5, 8.5, 3.0, 8.0, 1.0);
    p.setPen(QPen(QColor(180, 60, 20), 0.7));
    p.setBrush(QColor(245, 140, 30));
    p.drawPath(flame);
    p.setPen(QPen(kHot, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF element;
    for (int i = 0; i <= 6; ++i)
        element << QPointF(2.0 + i * 2.0, (i % 2) ? 12.5 : 15.0);
    p.drawPolyline(element);
}

// A valve on a mains pipe.
void DrawPenstock(QPainter& p)
{
    p.setPen(QPen(kWater, 2.0));
    p.drawLine(QPointF(0.5, 10.0), QPointF(15.5, 10.0));
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(QColor(40, 40, 48));
    QPolygonF bowtie;
    bowtie << QPointF(3.0, 6.5) << QPointF(13.0, 13.5) << QPointF(13.0, 6.5) << QPointF(3.0, 13.5);
    p.drawPolygon(bowtie);
    p.setPen(QPen(kOutline, 1.2));
    p.drawLine(QPointF(8.0, 10.0), QPointF(8.0, 3.0));
    p.drawLine(QPointF(5.0, 3.0), QPointF(11.0, 3.0));
}

bool Save(const QString& folder, const QString& stem, int size, const Drawing& draw)
{
    const QString path = folder + u"/%1-%2.png"_s.arg(stem).arg(size);
    return SaveImage(DrawOnGrid(size, kGrid, draw), path, "PNG");
}

bool SaveIcon(const QString& folder, const QString& name, const Drawing& draw)
{
    return SaveImage(DrawOnGrid(16, kGrid, draw), folder + u"/"_s + name, "ICO");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: FrameIcons <resources/icons folder> <data/images/icon folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString iconFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    QDir().mkpath(iconFolder);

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
        // The main view's tabs.
        {u"graph", DrawGraph, {16}},
        {u"build", DrawBuild, {16}},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        for (int size : picture.sizes)
            ok = Save(folder, QString::fromUtf16(picture.stem), size, picture.draw) && ok;
    }

    // The task panel's image list, in its order.
    struct Icon
    {
        const char16_t* file;
        Drawing draw;
    };
    const Icon icons[] = {
        {u"graph.ico", DrawGraph},   {u"build.ico", DrawBuild},   {u"collect.ico", DrawCollect},
        {u"pipe.ico", DrawPipe},     {u"tank.ico", DrawTank},     {u"pump.ico", DrawPump},
        {u"demand.ico", DrawDemand}, {u"AssistHeat.ico", DrawAssistHeat},
        {u"Penstock.ico", DrawPenstock},
    };
    for (const Icon& icon : icons)
        ok = SaveIcon(iconFolder, QString::fromUtf16(icon.file), icon.draw) && ok;
    return ok ? 0 : 1;
}
