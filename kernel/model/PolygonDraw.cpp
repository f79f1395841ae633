#include "model/PolygonDraw.h"

#include <algorithm>
#include <cmath>

#include "model/ZorlGlDevice.h"

namespace {

constexpr double kFacing = 1e-20;   // dot products at or below face the light
constexpr double kTurn = 1e-9;      // radians counted as no turn
constexpr double kTwoPi = 6.283185307179586;

// Plane coordinates of the corners, so that the outline runs
// counter-clockwise about its Newell normal.
std::vector<std::array<double, 2>> PlaneCoordinates(const std::vector<SPoint>& corners,
                                                    const SVector& normal)
{
    const SVector n = normal.normal();
    // Any axis not along the normal gives the first in-plane direction.
    const SVector helper = std::fabs(n.x) < 0.6 ? SVector(1, 0, 0) : SVector(0, 1, 0);
    const SVector u = helper.crossProduct(n).normal();
    const SVector w = n.crossProduct(u);
    std::vector<std::array<double, 2>> plane;
    plane.reserve(corners.size());
    for (const SPoint& p : corners) {
        const SVector r(p.x, p.y, p.z);
        plane.push_back({r.docProduct(u), r.docProduct(w)});
    }
    return plane;
}

double Cross2(const std::array<double, 2>& a, const std::array<double, 2>& b,
              const std::array<double, 2>& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

bool SamePlanePoint(const std::array<double, 2>& a, const std::array<double, 2>& b)
{
    return a[0] == b[0] && a[1] == b[1];
}

// True when p lies inside or on triangle abc (counter-clockwise).
bool InTriangle(const std::array<double, 2>& p, const std::array<double, 2>& a,
                const std::array<double, 2>& b, const std::array<double, 2>& c)
{
    return Cross2(a, b, p) >= 0.0 && Cross2(b, c, p) >= 0.0 && Cross2(c, a, p) >= 0.0;
}

std::vector<SPoint> ToVector(const std::list<SPoint>& corners)
{
    return std::vector<SPoint>(corners.begin(), corners.end());
}

} // namespace

SVector GetNewellNormal(const std::vector<SPoint>& corners)
{
    SVector n;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SPoint& c = corners[i];
        const SPoint& d = corners[(i + 1) % count];
        n.x += (c.y - d.y) * (c.z + d.z);
        n.y += (c.z - d.z) * (c.x + d.x);
        n.z += (c.x - d.x) * (c.y + d.y);
    }
    return n;
}

bool IsConvexOutline(const std::vector<SPoint>& corners)
{
    const SVector normal = GetNewellNormal(corners);
    if (normal.length() <= kFacing)
        return true; // nothing to fill
    const std::vector<std::array<double, 2>> plane = PlaneCoordinates(corners, normal);

    // Edge directions without the zero-length ones of repeated corners.
    std::vector<std::array<double, 2>> edges;
    const std::size_t count = plane.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& a = plane[i];
        const auto& b = plane[(i + 1) % count];
        if (!SamePlanePoint(a, b))
            edges.push_back({b[0] - a[0], b[1] - a[1]});
    }
    double turning = 0.0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& e = edges[i];
        const auto& f = edges[(i + 1) % edges.size()];
        const double angle =
            std::atan2(e[0] * f[1] - e[1] * f[0], e[0] * f[0] + e[1] * f[1]);
        if (angle < -kTurn)
            return false;
        turning += angle;
    }
    // Once round, not a star that winds twice.
    return std::fabs(turning - kTwoPi) < 1e-6;
}

std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<SPoint>& corners)
{
    std::vector<std::array<int, 3>> triangles;
    if (corners.size() < 3)
        return triangles;
    const std::vector<std::array<double, 2>> plane =
        PlaneCoordinates(corners, GetNewellNormal(corners));

    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(corners.size()); ++i)
        left.push_back(i);

    while (left.size() > 3) {
        const int n = static_cast<int>(left.size());
        int ear = -1;
        int fallback = 0;
        double fallbackTurn = -HUGE_VAL;
        for (int k = 0; k < n && ear < 0; ++k) {
            const auto& a = plane[left[(k + n - 1) % n]];
            const auto& b = plane[left[k]];
            const auto& c = plane[left[(k + 1) % n]];
            const double turn = Cross2(a, b, c);
            if (turn > fallbackTurn) {
                fallbackTurn = turn;
                fallback = k;
            }
            if (turn < 0.0)
                continue; // reflex corner
            bool empty = true;
            for (int m = 0; m < n && empty; ++m) {
                const auto& p = plane[left[m]];
                if (m == k || m == (k + n - 1) % n || m == (k + 1) % n)
                    continue;
                if (SamePlanePoint(p, a) || SamePlanePoint(p, b) || SamePlanePoint(p, c))
                    continue;
                if (turn > 0.0 && InTriangle(p, a, b, c))
                    empty = false;
            }
            if (empty)
                ear = k;
        }
        // A self-crossing outline may have no ear: cut its most convex corner.
        if (ear < 0)
            ear = fallback;
        triangles.push_back({left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + ear);
    }
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

void GlVertex(const SPoint& point)
{
    GetGlDevice()->Vertex3f(static_cast<float>(point.x), static_cast<float>(point.y),
                            static_cast<float>(point.z));
}

void GlNormal(const SVector& normal)
{
    GetGlDevice()->Normal3f(static_cast<float>(normal.x), static_cast<float>(normal.y),
                            static_cast<float>(normal.z));
}

void GlMaterial(int red, int green, int blue)
{
    const float colour[4] = {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                             static_cast<float>(blue) / 255.0f, 1.0f};
    GetGlDevice()->Materialfv(ZGL::FRONT_AND_BACK, ZGL::AMBIENT_AND_DIFFUSE, colour);
}

void GlStrip(const SPoint& a, const SPoint& b, const SPoint& c, const SPoint& d)
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::TRIANGLE_STRIP);
    GlVertex(a);
    GlVertex(b);
    GlVertex(c);
    GlVertex(d);
    gl->End();
}

void GlFilledOutline(unsigned convexMode, const std::vector<SPoint>& corners)
{
    ZorlGlDevice* gl = GetGlDevice();
    if (IsConvexOutline(corners)) {
        gl->Begin(convexMode);
        for (const SPoint& corner : corners)
            GlVertex(corner);
        gl->End();
        return;
    }
    gl->Begin(ZGL::TRIANGLES);
    for (const std::array<int, 3>& triangle : TriangulateOutline(corners)) {
        for (int index : triangle)
            GlVertex(corners[index]);
    }
    gl->End();
}

void ExtrudePolygonShadowVolume(const SVector& extrusion, const std::list<SPoint>& corners,
                                const SVector& capTest)
{
    if (corners.size() < 3)
        return;
    const std::vector<SPoint> face = ToVector(corners);
    const SVector normal = GetNewellNormal(face);
    const bool away = normal.docProduct(extrusion) > kFacing;

    // Each side quad faces out of the swept volume.
    ZorlGlDevice* gl = GetGlDevice();
    const std::size_t count = face.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SPoint& c = face[i];
        const SPoint& n = face[(i + 1) % count];
        gl->Begin(ZGL::QUADS);
        if (away) {
            GlVertex(c);
            GlVertex(n);
            GlVertex(n + extrusion);
            GlVertex(c + extrusion);
        } else {
            GlVertex(n);
            GlVertex(c);
            GlVertex(c + extrusion);
            GlVertex(n + extrusion);
        }
        gl->End();
    }

    // No cap at the face: the face is drawn opaque, so no ray enters the
    // volume through it, and a cap there, facing into the volume, would
    // count against every other volume that shades the face.
    (void)capTest;

    // The swept end closes the volume, facing out of it, so that wherever
    // it is seen (not hidden under the ground) it casts no false shade.
    std::vector<SPoint> end;
    end.reserve(count);
    for (const SPoint& corner : face)
        end.push_back(corner + extrusion);
    if (!away)
        std::reverse(end.begin(), end.end());
    GlFilledOutline(ZGL::POLYGON, end);
}
