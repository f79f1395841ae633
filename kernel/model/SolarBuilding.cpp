#include "model/SolarBuilding.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/ConstructType.h"
#include "model/PolygonDraw.h"
#include "model/SolarModel.h"
#include "model/ZorlGlDevice.h"

// ---------------------------------------------------------------------------
// CRoofHostInfo

double CRoofHostInfo::GetWidth() const
{
    return std::fabs(MinPoint.x - MaxPoint.x);
}

double CRoofHostInfo::GetHeight() const
{
    return std::fabs(MinPoint.y - MaxPoint.y);
}

double CRoofHostInfo::GetArea() const
{
    return GetHeight() * GetWidth();
}

double CRoofHostInfo::GetBaseZ() const
{
    return MinPoint.z;
}

int CRoofHostInfo::SetMaxCollect(const ConstructTypeCollect& type, double tilt, double azimuth,
                                 int count, std::list<SPoint>& points, double gapX, double gapY)
{
    if (count < 1)
        return 0;

    // Footprint of one collector seen from above: the lower edge W and the
    // projected slope P, turned by the azimuth either way.
    const double projected = std::cos(tilt) * type.dHeight; // mm
    const double sinA = std::fabs(std::sin(azimuth));
    const double cosA = std::fabs(std::cos(azimuth));
    const double footX = sinA * projected + cosA * type.dWidth; // mm
    const double footY = cosA * projected + sinA * type.dWidth; // mm
    const double stepX = footX + gapX;
    const double stepY = footY + gapY;
    if (!(footX > 0.0) || !(footY > 0.0) || !(stepX > 0.0) || !(stepY > 0.0))
        return 0;

    const double minX = std::min(MinPoint.x, MaxPoint.x);
    const double maxX = std::max(MinPoint.x, MaxPoint.x);
    const double minY = std::min(MinPoint.y, MaxPoint.y);
    const double maxY = std::max(MinPoint.y, MaxPoint.y);
    const double z = GetBaseZ();

    double x = minX + gapX;
    double y = minY + gapY;
    int placed = 0;
    int firstRow = 0;
    bool inFirstRow = true;
    while (placed < count) {
        // The slot [x, x + stepX] x [y, y + footY] must lie on the roof.
        if (x < minX || y < minY || !(x + stepX < maxX) || !(y + footY < maxY))
            break;
        const double p = x + stepX;
        points.push_back(SPoint(p, y, z));
        ++placed;
        if (inFirstRow)
            ++firstRow;
        if (p + stepX > maxX) {
            x = minX + gapX;
            y += stepY;
            inFirstRow = false;
        } else {
            x = p;
        }
    }
    if (placed == 0)
        return 0;

    Columns = std::min(placed, firstRow);
    Rows = placed / Columns;
    Left = placed - Rows * Columns;
    return placed;
}

// ---------------------------------------------------------------------------
// CSolarBuilding

CSolarBuilding::CSolarBuilding(const CSolarBuilding& other)
    : m_Reserved(other.m_Reserved),
      m_Walls(other.m_Walls),
      m_Windows(other.m_Windows),
      m_Roofs(other.m_Roofs),
      m_Collectors(other.m_Collectors),
      m_RoofHosts(other.m_RoofHosts),
      m_ShelterPolygon(other.m_ShelterPolygon),
      m_ShelterHeight(other.m_ShelterHeight),
      m_CuboidLength(other.m_CuboidLength),
      m_CuboidWidth(other.m_CuboidWidth),
      m_BuildHeight(other.m_BuildHeight),
      m_CollectArrays(other.m_CollectArrays),
      m_Type(other.m_Type),
      m_pModel(other.m_pModel),
      m_Extent(other.m_Extent),
      m_NextCollectorId(other.m_NextCollectorId)
{
    _Relink(other);
}

CSolarBuilding& CSolarBuilding::operator=(const CSolarBuilding& other)
{
    if (this == &other)
        return *this;
    m_Reserved = other.m_Reserved;
    m_Walls = other.m_Walls;
    m_Windows = other.m_Windows;
    m_Roofs = other.m_Roofs;
    m_Collectors = other.m_Collectors;
    m_RoofHosts = other.m_RoofHosts;
    m_ShelterPolygon = other.m_ShelterPolygon;
    m_ShelterHeight = other.m_ShelterHeight;
    m_CuboidLength = other.m_CuboidLength;
    m_CuboidWidth = other.m_CuboidWidth;
    m_BuildHeight = other.m_BuildHeight;
    m_CollectArrays = other.m_CollectArrays;
    m_Type = other.m_Type;
    m_pModel = other.m_pModel;
    m_Extent = other.m_Extent;
    m_NextCollectorId = other.m_NextCollectorId;
    _Relink(other);
    return *this;
}

void CSolarBuilding::_Relink(const CSolarBuilding& source)
{
    // The lists were copied in order: pair each source entity with its copy.
    std::map<const CSolarEntityWall*, CSolarEntityWall*> walls;
    auto wallCopy = m_Walls.begin();
    for (const CSolarEntityWall& wall : source.m_Walls)
        walls[&wall] = &*wallCopy++;
    std::map<const CSolarEntityWindow*, CSolarEntityWindow*> windows;
    auto windowCopy = m_Windows.begin();
    for (const CSolarEntityWindow& window : source.m_Windows)
        windows[&window] = &*windowCopy++;
    std::map<const CSolarEntityCollector*, CSolarEntityCollector*> collectors;
    auto collectorCopy = m_Collectors.begin();
    for (const CSolarEntityCollector& collector : source.m_Collectors)
        collectors[&collector] = &*collectorCopy++;

    for (CSolarEntityWall& wall : m_Walls) {
        for (CSolarEntityWindow*& window : wall.GetWindows()) {
            const auto it = windows.find(window);
            if (it != windows.end())
                window = it->second;
        }
    }
    for (CSolarEntityWindow& window : m_Windows) {
        const auto it = walls.find(window.GetWall());
        if (it != walls.end())
            window._SetWall(it->second);
    }
    for (CSolarBuildCollectArrayInfo& array : m_CollectArrays) {
        for (CSolarEntityCollector*& collector : array.Collectors) {
            const auto it = collectors.find(collector);
            if (it != collectors.end())
                collector = it->second;
        }
    }
}

void CSolarBuilding::_InvalidateExtent()
{
    m_Extent.Reset();
    if (m_pModel)
        m_pModel->_InvalidateExtent();
}

void CSolarBuilding::SetType(Type type)
{
    m_Type = type;
    _InvalidateExtent();
}

void CSolarBuilding::SetShelterInfo(const SPolygon& footprint, double height)
{
    m_ShelterPolygon = footprint;
    m_ShelterHeight = height;
    if (m_Type == BuildShelter)
        _InvalidateExtent();
}

void CSolarBuilding::GetShelterInfo(SPolygon& footprint, double& height) const
{
    footprint = m_ShelterPolygon;
    height = m_ShelterHeight;
}

void CSolarBuilding::SetShapeEasyCubiodInfo(double a, double b, double c)
{
    m_CuboidLength = a;
    m_CuboidWidth = b;
    m_BuildHeight = c;
    if (m_Reserved != 0)
        return;
    Clear();
    _InvalidateExtent();

    // Counter-clockwise seen from above, each wall facing out.
    AddWall(CSolarEntityWall(SPoint(0, 0, 0), SPoint(a, 0, 0), 0, c), SVector(0, -1, 0));
    AddWall(CSolarEntityWall(SPoint(a, 0, 0), SPoint(a, b, 0), 0, c), SVector(1, 0, 0));
    AddWall(CSolarEntityWall(SPoint(a, b, 0), SPoint(0, b, 0), 0, c), SVector(0, 1, 0));
    AddWall(CSolarEntityWall(SPoint(0, b, 0), SPoint(0, 0, 0), 0, c), SVector(-1, 0, 0));

    SPolygon first;
    first.points = {SPoint(0, 0, c), SPoint(a, 0, c), SPoint(a, b, c)};
    SPolygon second;
    second.points = {SPoint(0, 0, c), SPoint(a, b, c), SPoint(0, b, c)};
    AddRoof(CSolarEntityRoof(first))->SetNormal(SVector(0, 0, 1));
    AddRoof(CSolarEntityRoof(second))->SetNormal(SVector(0, 0, 1));
}

CSolarEntityWall* CSolarBuilding::AddWall(const CSolarEntityWall& wall, const SVector& normal)
{
    CSolarEntityWall& stored = m_Walls.emplace_back(wall);
    stored.SetNormal(normal);
    if (m_Type == BuildDesign)
        _InvalidateExtent();
    return &stored;
}

CSolarEntityWindow* CSolarBuilding::AddWindow(const CSolarEntityWindow& window)
{
    return &m_Windows.emplace_back(window);
}

CSolarEntityRoof* CSolarBuilding::AddRoof(const CSolarEntityRoof& roof)
{
    return &m_Roofs.emplace_back(roof);
}

CSolarEntityCollector* CSolarBuilding::AddCollector(const CSolarEntityCollector& collector)
{
    CSolarEntityCollector& stored = m_Collectors.emplace_back(collector);
    stored.SetEntityID(m_NextCollectorId++);
    return &stored;
}

void CSolarBuilding::AddRoofHostInfo(const CRoofHostInfo& host)
{
    m_RoofHosts.push_back(host);
}

SExtent CSolarBuilding::GetExtent() const
{
    if (!m_Extent.empty)
        return m_Extent;
    if (m_Type == BuildShelter) {
        for (const SPoint& corner : m_ShelterPolygon.points) {
            m_Extent.AddPoint(corner);
            m_Extent.AddPoint(SPoint(corner.x, corner.y, corner.z + m_ShelterHeight));
        }
    } else {
        for (const CSolarEntityWall& wall : m_Walls)
            m_Extent.AddExtent(wall.GetExtent());
    }
    return m_Extent;
}

void CSolarBuilding::Clear()
{
    if (m_Type != BuildDesign)
        return;
    m_Walls.clear();
    m_Windows.clear();
    m_Roofs.clear();
    m_Collectors.clear();
    m_RoofHosts.clear();
    // The arrays keep their layout, but their collectors are gone.
    for (CSolarBuildCollectArrayInfo& array : m_CollectArrays)
        array.Collectors.clear();
    _InvalidateExtent();
}

// ---------------------------------------------------------------------------
// Drawing

namespace {

struct Colour
{
    int red;
    int green;
    int blue;
};

constexpr Colour kWallColour{112, 128, 144};
constexpr Colour kWindowColour{141, 182, 205};
constexpr Colour kRoofColour{33, 136, 104};
constexpr Colour kCollectorColour{0, 0, 200};
constexpr Colour kShelterColour{133, 133, 133};
constexpr Colour kOutlineColour{0, 0, 0};

void SetMaterial(const Colour& colour)
{
    GlMaterial(colour.red, colour.green, colour.blue);
}

} // namespace

void CSolarBuilding::Render() const
{
    ZorlGlDevice* gl = GetGlDevice();
    gl->PolygonMode(ZGL::FRONT_AND_BACK, ZGL::FILL);
    if (m_Type != BuildShelter) {
        SetMaterial(kWallColour);
        for (const CSolarEntityWall& wall : m_Walls)
            wall.RenderFace();
        SetMaterial(kWindowColour);
        for (const CSolarEntityWindow& window : m_Windows)
            window.RenderFace();
        SetMaterial(kRoofColour);
        for (const CSolarEntityRoof& roof : m_Roofs)
            roof.RenderFace();
        SetMaterial(kCollectorColour);
        for (const CSolarEntityCollector& collector : m_Collectors)
            collector.RenderFace();
        return;
    }

    const std::vector<SPoint> footprint(m_ShelterPolygon.points.begin(),
                                        m_ShelterPolygon.points.end());
    const double height = m_ShelterHeight;
    SetMaterial(kShelterColour);
    GlNormal(SVector(0, 0, 1));
    std::vector<SPoint> top;
    for (const SPoint& corner : footprint)
        top.push_back(SPoint(corner.x, corner.y, height));
    GlFilledOutline(ZGL::POLYGON, top);

    // Side normals point out of the footprint, whichever way it runs.
    const double outward = GetNewellNormal(footprint).z < 0.0 ? -1.0 : 1.0;
    gl->Begin(ZGL::QUADS);
    const std::size_t count = footprint.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SPoint& c = footprint[i];
        const SPoint& n = footprint[(i + 1) % count];
        SVector normal(n.y - c.y, c.x - n.x, 0);
        normal.normalize();
        GlNormal(normal * outward);
        GlVertex(SPoint(c.x, c.y, 0));
        GlVertex(SPoint(n.x, n.y, 0));
        GlVertex(SPoint(n.x, n.y, height));
        GlVertex(SPoint(c.x, c.y, height));
    }
    gl->End();
}

void CSolarBuilding::RenderFigure() const
{
    if (m_Type == BuildShelter)
        return;
    ZorlGlDevice* gl = GetGlDevice();
    gl->PolygonMode(ZGL::FRONT_AND_BACK, ZGL::LINE);
    SetMaterial(kOutlineColour);
    for (const CSolarEntityWall& wall : m_Walls)
        wall.RenderFigure();
    for (const CSolarEntityRoof& roof : m_Roofs)
        roof.RenderFigure();
    for (const CSolarEntityCollector& collector : m_Collectors)
        collector.RenderFigure();
    gl->PolygonMode(ZGL::FRONT_AND_BACK, ZGL::FILL);
}

void CSolarBuilding::RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const
{
    if (m_Type != BuildShelter) {
        for (const CSolarEntityWall& wall : m_Walls)
            wall.RenderShadowVolume(extrusion, capTest);
        for (const CSolarEntityCollector& collector : m_Collectors)
            collector.RenderShadowVolume(extrusion, capTest);
        return;
    }

    const std::vector<SPoint> footprint(m_ShelterPolygon.points.begin(),
                                        m_ShelterPolygon.points.end());
    if (footprint.size() < 3)
        return;
    const SVector up(0, 0, m_ShelterHeight);
    const std::size_t count = footprint.size();
    for (std::size_t i = 0; i < count; ++i) {
        const SPoint& c = footprint[i];
        const SPoint& n = footprint[(i + 1) % count];
        ExtrudePolygonShadowVolume(extrusion, {c, n, n + up, c + up}, capTest);
    }
    std::list<SPoint> top;
    for (const SPoint& corner : footprint)
        top.push_back(corner + up);
    ExtrudePolygonShadowVolume(extrusion, top, capTest);
}
