#pragma once

#include <array>
#include <list>
#include <vector>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

// Polygon helpers of the model drawing. Everything is sent to the current
// drawing device (model/ZorlGlDevice.h) in model millimetres.

// Newell's normal of a closed outline: perpendicular to its plane, pointing
// to the side from which the corners run counter-clockwise, of length twice
// the area. Also right for non-convex outlines and collinear first corners.
KELVARN_API SVector GetNewellNormal(const std::vector<SPoint>& corners);

// True when the outline, seen along its normal, turns one way only and goes
// round once. Collinear and repeated corners are allowed.
KELVARN_API bool IsConvexOutline(const std::vector<SPoint>& corners);

// Triangles covering a simple outline (ear clipping in its plane), each as
// three corner indices, wound as the outline runs. n corners give n - 2
// triangles; fewer than three give none.
KELVARN_API std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<SPoint>& corners);

// Draws the volume that the corners' face sweeps along the extrusion
// vector: its sides and its swept end, facing out of the volume. The face
// itself is left open (it is drawn opaque); the cap test vector is kept
// for callers and changes nothing.
KELVARN_API void ExtrudePolygonShadowVolume(const SVector& extrusion,
                                            const std::list<SPoint>& corners,
                                            const SVector& capTest);

// Inside the library: single drawing calls.
void GlVertex(const SPoint& point);
void GlNormal(const SVector& normal);
// Front and back ambient-and-diffuse material from byte values, alpha 1.
void GlMaterial(int red, int green, int blue);
// One triangle strip of four vertices.
void GlStrip(const SPoint& a, const SPoint& b, const SPoint& c, const SPoint& d);
// One primitive of the given mode through the corners when the outline is
// convex; otherwise its triangles (TRIANGLES), wound the same way.
void GlFilledOutline(unsigned convexMode, const std::vector<SPoint>& corners);
