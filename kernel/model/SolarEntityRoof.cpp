#include "model/SolarEntityRoof.h"

#include <iterator>
#include <vector>

#include "model/PolygonDraw.h"
#include "model/ZorlGlDevice.h"

CSolarEntityRoof::CSolarEntityRoof(const SPolygon& polygon)
    : m_Polygon(polygon)
{
}

namespace {

// The corners that bound the face: without the inner point in fan form.
std::vector<SPoint> OutlineCorners(const CSolarEntityRoof& roof)
{
    const std::list<SPoint>& points = roof.GetPolygon()->points;
    auto first = points.begin();
    if (roof.IsFanForm())
        ++first;
    return std::vector<SPoint>(first, points.end());
}

} // namespace

bool CSolarEntityRoof::IsFanForm() const
{
    const std::list<SPoint>& points = m_Polygon.points;
    return points.size() >= 4 && points.back() == *std::next(points.begin());
}

void CSolarEntityRoof::RenderFace() const
{
    GlNormal(m_Normal);
    const std::vector<SPoint> corners(m_Polygon.points.begin(), m_Polygon.points.end());
    if (IsFanForm()) {
        ZorlGlDevice* gl = GetGlDevice();
        gl->Begin(ZGL::TRIANGLE_FAN);
        for (const SPoint& corner : corners)
            GlVertex(corner);
        gl->End();
        return;
    }
    GlFilledOutline(ZGL::TRIANGLE_FAN, corners);
}

void CSolarEntityRoof::RenderFigure() const
{
    if (m_Polygon.points.size() < 3)
        return;
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::POLYGON);
    for (const SPoint& corner : OutlineCorners(*this))
        GlVertex(corner);
    gl->End();
}

void CSolarEntityRoof::RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const
{
    const std::vector<SPoint> corners = OutlineCorners(*this);
    ExtrudePolygonShadowVolume(extrusion, std::list<SPoint>(corners.begin(), corners.end()),
                               capTest);
}
