#include "model/SolarEntityCollector.h"

#include <cmath>
#include <iterator>

#include "model/ConstructType.h"
#include "model/PolygonDraw.h"
#include "model/SolarConstructCollect.h"
#include "model/ZorlGlDevice.h"

namespace {

constexpr double kPi = 3.141592653589793;

double ToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

} // namespace

CSolarEntityCollector::CSolarEntityCollector(const SPoint& center)
    : m_PointCenter(center)
{
}

ConstructTypeCollect* CSolarEntityCollector::GetCollectType() const
{
    return dynamic_cast<ConstructTypeCollect*>(m_pType);
}

CSolarConstructCollect* CSolarEntityCollector::GetCollectConstruct() const
{
    return dynamic_cast<CSolarConstructCollect*>(m_pConstruct);
}

SVector CSolarEntityCollector::GetNormal() const
{
    const double a = ToRadians(m_Ang_aT);
    const double s = m_Ang_S;
    if (std::fabs(s) < 1e-20)
        return SVector(0.0, 0.0, 1.0);
    // Horizontal part of unit length, vertical part cot(tilt).
    const double vertical = s > 90.0 ? 0.0 : std::tan(ToRadians(90.0 - s));
    SVector normal(-std::sin(a), -std::cos(a), vertical);
    normal.normalize();
    return normal;
}

void CSolarEntityCollector::CalFigures(std::list<SPoint>& corners) const
{
    corners.clear();
    const double a = ToRadians(m_Ang_aT);
    const double s = ToRadians(m_Ang_S);
    // The lower edge runs along h; the panel rises along d, away from the
    // direction it faces.
    const SVector h(std::cos(a) * m_Width / 2.0, -std::sin(a) * m_Width / 2.0, 0.0);
    const SVector d(std::sin(a) * std::cos(s) * m_Length, std::cos(a) * std::cos(s) * m_Length,
                    std::sin(s) * m_Length);
    const SPoint& c = m_PointCenter;
    corners.push_back(c + h);
    corners.push_back(c + h + d);
    corners.push_back(c + (d - h));
    corners.push_back(c + h * -1.0);
}

void CSolarEntityCollector::RenderFace() const
{
    std::list<SPoint> corners;
    CalFigures(corners);
    GlNormal(GetNormal());
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::TRIANGLE_FAN);
    for (const SPoint& corner : corners)
        GlVertex(corner);
    gl->End();
}

void CSolarEntityCollector::RenderFigure() const
{
    std::list<SPoint> corners;
    CalFigures(corners);
    ZorlGlDevice* gl = GetGlDevice();
    gl->Begin(ZGL::POLYGON);
    // Corners 2, 3, 4 and then 1.
    for (auto it = std::next(corners.begin()); it != corners.end(); ++it)
        GlVertex(*it);
    GlVertex(corners.front());
    gl->End();
}

void CSolarEntityCollector::RenderShadowVolume(const SVector& extrusion,
                                               const SVector& capTest) const
{
    std::list<SPoint> corners;
    CalFigures(corners);
    ExtrudePolygonShadowVolume(extrusion, corners, capTest);
}
