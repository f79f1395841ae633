#include "model/SolarEntityWall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/PolygonDraw.h"
#include "model/SolarEntityWindow.h"
#include "model/ZorlGlDevice.h"

CSolarEntityWall::CSolarEntityWall(const SPoint& start, const SPoint& end, double baseElevation,
                                   double height)
    : m_StartPoint(start), m_EntPoint(end), m_BaseElevation(baseElevation), m_Height(height)
{
}

SPoint CSolarEntityWall::GetStartPoint() const
{
    return SPoint(m_StartPoint.x, m_StartPoint.y, m_BaseElevation);
}

SPoint CSolarEntityWall::GetEntPoint() const
{
    return SPoint(m_EntPoint.x, m_EntPoint.y, m_BaseElevation);
}

SPoint CSolarEntityWall::GetStartPointTop() const
{
    return SPoint(m_StartPoint.x, m_StartPoint.y, m_BaseElevation + m_Height);
}

SPoint CSolarEntityWall::GetEntPointTop() const
{
    return SPoint(m_EntPoint.x, m_EntPoint.y, m_BaseElevation + m_Height);
}

void CSolarEntityWall::AddWindow(CSolarEntityWindow* window)
{
    _AddWindow(window);
    window->_SetWall(this);
}

void CSolarEntityWall::_AddWindow(CSolarEntityWindow* window)
{
    if (std::find(m_Windows.begin(), m_Windows.end(), window) == m_Windows.end())
        m_Windows.push_back(window);
}

void CSolarEntityWall::_DelWindow(CSolarEntityWindow* window)
{
    const auto it = std::find(m_Windows.begin(), m_Windows.end(), window);
    if (it != m_Windows.end())
        m_Windows.erase(it);
}

SExtent CSolarEntityWall::GetExtent() const
{
    SExtent extent;
    extent.AddPoint(GetStartPoint());
    extent.AddPoint(GetEntPoint());
    extent.AddPoint(GetStartPointTop());
    extent.AddPoint(GetEntPointTop());
    return extent;
}

void CSolarEntityWall::GetWindowPos(const CSolarEntityWindow* window, SPoint& left,
                                    SPoint& right) const
{
    const double dx = m_EntPoint.x - m_StartPoint.x;
    const double dy = m_EntPoint.y - m_StartPoint.y;
    const double wallLength = std::sqrt(dx * dx + dy * dy);
    const double rou = window->GetRou();
    if (!(wallLength > 0.0) || 1.0 + rou == 0.0) {
        left = right = GetStartPoint();
        return;
    }
    const double middle = rou * wallLength / (1.0 + rou); // mm from the start
    const double halfWidth = window->GetWidth() / 2.0;
    const double l = (middle - halfWidth) / wallLength;
    const double r = (middle + halfWidth) / wallLength;
    left = SPoint(m_StartPoint.x + l * dx, m_StartPoint.y + l * dy, m_BaseElevation);
    right = SPoint(m_StartPoint.x + r * dx, m_StartPoint.y + r * dy, m_BaseElevation);
}

namespace {

SPoint Raised(const SPoint& p, double dz)
{
    return SPoint(p.x, p.y, p.z + dz);
}

} // namespace

void CSolarEntityWall::RenderFace() const
{
    GlNormal(m_Normal);
    const SPoint s = GetStartPoint();
    const SPoint e = GetEntPoint();
    const double h = m_Height;
    if (m_Windows.empty()) {
        GlStrip(s, e, Raised(s, h), Raised(e, h));
        return;
    }

    // Openings from the start onwards; a copy is sorted so that drawing
    // never reorders the project's own list.
    std::vector<const CSolarEntityWindow*> windows(m_Windows.begin(), m_Windows.end());
    std::stable_sort(windows.begin(), windows.end(),
                     [](const CSolarEntityWindow* a, const CSolarEntityWindow* b) {
                         return a->GetRou() < b->GetRou();
                     });
    SPoint left = s;
    SPoint q;
    for (const CSolarEntityWindow* window : windows) {
        SPoint p;
        GetWindowPos(window, p, q);
        const double sill = window->GetSillHeight();
        const double head = sill + window->GetHeight();
        GlStrip(left, p, Raised(left, h), Raised(p, h));                   // pier
        GlStrip(Raised(p, head), Raised(q, head), Raised(p, h), Raised(q, h)); // above
        GlStrip(p, q, Raised(p, sill), Raised(q, sill));                   // below
        left = q;
    }
    GlStrip(q, e, Raised(q, h), Raised(e, h));
}

void CSolarEntityWall::RenderFigure() const
{
    const SPoint s = GetStartPoint();
    const SPoint e = GetEntPoint();
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::POLYGON);
    GlVertex(s);
    GlVertex(e);
    GlVertex(GetEntPointTop());
    GlVertex(GetStartPointTop());
    GlVertex(s);
    gl->End();
}

void CSolarEntityWall::RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const
{
    ExtrudePolygonShadowVolume(
        extrusion, {GetStartPoint(), GetEntPoint(), GetEntPointTop(), GetStartPointTop()}, capTest);
}
