#include "model/SolarModel.h"

#include <algorithm>
#include <iterator>

#include "model/PolygonDraw.h"
#include "model/SolarApplication.h"
#include "model/ZorlGlDevice.h"

CSolarModel::CSolarModel()
{
    m_DesignBuild.m_pModel = this;
}

CSolarModel::CSolarModel(const CSolarModel& other)
    : m_DesignBuild(other.m_DesignBuild),
      m_ShelterBuilds(other.m_ShelterBuilds),
      m_Extent(other.m_Extent)
{
    _Adopt();
}

CSolarModel& CSolarModel::operator=(const CSolarModel& other)
{
    if (this == &other)
        return *this;
    m_DesignBuild = other.m_DesignBuild;
    m_ShelterBuilds = other.m_ShelterBuilds;
    m_Extent = other.m_Extent;
    _Adopt();
    return *this;
}

void CSolarModel::_Adopt()
{
    m_DesignBuild.m_pModel = this;
    for (CSolarBuilding& shelter : m_ShelterBuilds)
        shelter.m_pModel = this;
}

CSolarBuilding* CSolarModel::AddShelterBuild()
{
    CSolarBuilding& shelter = m_ShelterBuilds.emplace_back();
    shelter.m_pModel = this;
    shelter.SetType(CSolarBuilding::BuildShelter);
    _InvalidateExtent();
    return &shelter;
}

void CSolarModel::ClearShelterBuilds()
{
    m_ShelterBuilds.clear();
    _InvalidateExtent();
}

SExtent CSolarModel::GetExtent() const
{
    if (!m_Extent.empty)
        return m_Extent;
    // An empty building adds nothing, so it never pulls the box to the origin.
    const SExtent design = m_DesignBuild.GetExtent();
    if (!design.empty)
        m_Extent.AddExtent(design);
    for (const CSolarBuilding& shelter : m_ShelterBuilds) {
        const SExtent box = shelter.GetExtent();
        if (!box.empty)
            m_Extent.AddExtent(box);
    }
    return m_Extent;
}

namespace {

// One move of the default building's outline.
struct OutlineMove
{
    double dx; // mm
    double dy; // mm
    bool window;
};

// The outline of every storey, from (0, 1500), counter-clockwise seen from
// above.
constexpr OutlineMove kOutline[] = {
    {3300, 0, true},   {0, -1500, false}, {8400, 0, true},   {0, 2300, true},
    {600, 0, false},   {0, 1250, false},  {-600, 0, false},  {0, 3650, true},
    {-1200, 0, false}, {0, 1500, false},  {-3300, 0, false}, {0, 1400, false},
    {-2200, 0, false}, {0, 2100, false},  {-3600, 0, false}, {0, -6000, true},
    {-1400, 0, false}, {0, -4700, true},
};

struct Storey
{
    double base;   // mm
    double height; // mm
};

constexpr Storey kStoreys[] = {{0, 3300}, {3300, 4000}, {7300, 5500}};

constexpr double kRoofLevel = 12800;    // mm
constexpr double kWindowSill = 900;     // mm
constexpr double kWindowHeight = 1200;  // mm
constexpr double kWindowWidth = 1500;   // mm
constexpr double kWindowRatio = 0.5;    // a third of the way along the wall

// Outward normal of a wall running along the move.
SVector MoveNormal(const OutlineMove& move)
{
    if (move.dx > 0)
        return SVector(0, -1, 0);
    if (move.dx < 0)
        return SVector(0, 1, 0);
    if (move.dy > 0)
        return SVector(1, 0, 0);
    return SVector(-1, 0, 0);
}

} // namespace

void LoadDefaultSolarModel(CSolarModel* model)
{
    CSolarBuilding* building = model->GetDesignBuild();

    // Fan form: an inner point, the top storey's corners, the first corner again.
    SPolygon roof;
    roof.points.push_back(SPoint(6300, 2800, kRoofLevel));

    const std::size_t storeyCount = std::size(kStoreys);
    for (std::size_t s = 0; s < storeyCount; ++s) {
        const Storey& storey = kStoreys[s];
        SPoint current(0, 1500, 0);
        for (const OutlineMove& move : kOutline) {
            const SPoint next(current.x + move.dx, current.y + move.dy, 0);
            CSolarEntityWall* wall = building->AddWall(
                CSolarEntityWall(current, next, storey.base, storey.height), MoveNormal(move));
            if (move.window) {
                CSolarEntityWindow* window = building->AddWindow(
                    CSolarEntityWindow(kWindowSill, kWindowHeight, kWindowWidth, kWindowRatio));
                wall->AddWindow(window);
            }
            if (s + 1 == storeyCount)
                roof.points.push_back(SPoint(next.x, next.y, kRoofLevel));
            current = next;
        }
    }
    roof.points.push_back(SPoint(3300, 1500, kRoofLevel));

    CSolarEntityRoof* stored = building->AddRoof(CSolarEntityRoof(roof));
    stored->SetNormal(SVector(0, 0, 1));
}

void LoadDefaultSolarModel()
{
    LoadDefaultSolarModel(GetSolarApplication()->GetModel());
}

void CSolarModel::Render() const
{
    const SExtent extent = GetExtent();
    if (!extent.empty) {
        const SPoint& lo = extent.minCorner;
        const SPoint& hi = extent.maxCorner;
        const double s = std::max(hi.x - lo.x, hi.y - lo.y);
        const double cx = (lo.x + hi.x) / 2.0;
        const double cy = (lo.y + hi.y) / 2.0;
        constexpr double kGroundLevel = -100.0; // mm
        GlMaterial(238, 230, 133);
        ZorlGlDevice* gl = GetGlDevice();
        gl->PolygonMode(ZGL::FRONT_AND_BACK, ZGL::FILL);
        GlNormal(SVector(0, 0, 1));
        gl->Begin(ZGL::QUADS);
        GlVertex(SPoint(cx - 2 * s, cy - 2 * s, kGroundLevel));
        GlVertex(SPoint(cx + 2 * s, cy - 2 * s, kGroundLevel));
        GlVertex(SPoint(cx + 2 * s, cy + 2 * s, kGroundLevel));
        GlVertex(SPoint(cx - 2 * s, cy + 2 * s, kGroundLevel));
        gl->End();
    }
    m_DesignBuild.Render();
    for (const CSolarBuilding& shelter : m_ShelterBuilds)
        shelter.Render();
}

void CSolarModel::RenderFigure() const
{
    m_DesignBuild.RenderFigure();
    for (const CSolarBuilding& shelter : m_ShelterBuilds)
        shelter.RenderFigure();
}

void CSolarModel::RenderShadowVolume(const SVector& extrusion, const SVector& capTest) const
{
    m_DesignBuild.RenderShadowVolume(extrusion, capTest);
    for (const CSolarBuilding& shelter : m_ShelterBuilds)
        shelter.RenderShadowVolume(extrusion, capTest);
}
