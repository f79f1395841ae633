#pragma once

#include "model/Geometry.h"

#include <QString>

// Building outlines from DXF drawings: the first polyline (LWPOLYLINE) on
// the layer "DxfPolyLine", outside block definitions, its x and y taken as
// millimetres at z = 0. An outline is usable when it has at least three
// vertices and as many as its vertex count says.
enum class DxfOutlineResult
{
    Read,      // outline holds the polyline's corners
    CannotOpen,
    NoOutline, // no polyline on the layer, or the first one is not usable
};

// Reads the outline of the file at path; outline is emptied first.
DxfOutlineResult ReadDxfPolylineOutline(const QString& path, SPolygon& outline);
// The same from the file's bytes.
DxfOutlineResult ReadDxfPolylineOutlineFromBytes(const QByteArray& bytes, SPolygon& outline);
