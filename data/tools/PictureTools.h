#pragma once

// What the picture generators share: drawing a small picture on a grid and
// writing a picture file.

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <functional>

using Drawing = std::function<void(QPainter&)>;

// A transparent square picture of size pixels, drawn antialiased by draw on
// a grid x grid square scaled to it.
inline QImage DrawOnGrid(int size, double grid, const Drawing& draw)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / grid, size / grid);
    draw(painter);
    return image;
}

// Writes image to path in format; false, after saying so on standard
// error, when it cannot.
inline bool SaveImage(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        return false;
    }
    return true;
}
