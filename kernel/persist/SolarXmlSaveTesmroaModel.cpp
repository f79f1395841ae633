#include "persist/SolarXmlSaveTesmroa.h"

#include <algorithm>
#include <climits>
#include <map>

#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"
#include "persist/SolarXmlSaveTesmroaUtil.h"

using namespace Qt::StringLiterals;
using namespace ProjectFileExchange;

namespace {

// "Center" holds x, y and then z under a second "Y"; reading the same name
// twice in a row gives the second element.
void doPropCollector(CSolarEntityCollector& collector, CPropDataExchange* item)
{
    {
        SPoint center = collector.GetPointCenter();
        CPropDataExchangeSection section(item->GetSection(u"Center"_s, 1));
        Exchange(section.get(), u"X"_s, center.x);
        Exchange(section.get(), u"Y"_s, center.y);
        Exchange(section.get(), u"Y"_s, center.z);
        if (item->IsLoading())
            collector.SetPointCenter(center);
    }
    ExchangeVia(item, u"Width"_s, &collector, &CSolarEntityCollector::GetWidth, &CSolarEntityCollector::SetWidth);
    ExchangeVia(item, u"Length"_s, &collector, &CSolarEntityCollector::GetLength, &CSolarEntityCollector::SetLength);
    ExchangeVia(item, u"Orientations"_s, &collector, &CSolarEntityCollector::GetAng_aT,
                &CSolarEntityCollector::SetAng_aT);
    ExchangeVia(item, u"DipAngel"_s, &collector, &CSolarEntityCollector::GetAng_S, &CSolarEntityCollector::SetAng_S);
}

// Appends every point of the sections name of parent to points.
template <class Points>
void ReadPoints(CPropDataExchange* parent, const QString& name, Points& points)
{
    const int count = parent->GetSectionCount(name);
    for (int i = 1; i <= count; ++i) {
        SPoint point;
        ExchangePoint(parent, name, point, i);
        points.push_back(point);
    }
}

// Reading takes the index-th "Polygon" and appends its corners.
void ExchangePolygon(CPropDataExchange* parent, SPolygon& polygon, int index = 1)
{
    CPropDataExchangeSection section(parent->GetSection(u"Polygon"_s, index));
    if (!section->IsLoading()) {
        for (SPoint& point : polygon.points)
            ExchangePoint(section.get(), u"Point"_s, point);
        return;
    }
    ReadPoints(section.get(), u"Point"_s, polygon.points);
}

// ---------------------------------------------------------------------------
// Saving

void SaveBuildCollectors(CPropDataExchange* design, CSolarBuilding& building)
{
    for (CSolarEntityCollector& collector : building.m_Collectors) {
        CPropDataExchangeSection item(design->GetSection(u"Collector"_s, 1));
        doPropCollector(collector, item.get());
        int id = collector.GetEntityID();
        Exchange(item.get(), u"CollectEntID"_s, id);
    }
}

void SaveBuildWalls(CPropDataExchange* design, CSolarBuilding& building)
{
    for (CSolarEntityWall& wall : building.m_Walls) {
        CPropDataExchangeSection item(design->GetSection(u"Wall"_s, 1));
        SPoint start = wall.GetStartPointStored();
        SPoint end = wall.GetEntPointStored();
        double base = wall.GetBaseElevation();
        double height = wall.GetHeight();
        ExchangePoint(item.get(), u"StartPoint"_s, start);
        ExchangePoint(item.get(), u"TerminalPoint"_s, end);
        Exchange(item.get(), u"WallThickness"_s, base);
        Exchange(item.get(), u"WallHeight"_s, height);
        for (CSolarEntityWindow* window : wall.GetWindows()) {
            CPropDataExchangeSection w(item->GetSection(u"Window"_s, 1));
            double sill = window->GetSillHeight();
            double windowHeight = window->GetHeight();
            double width = window->GetWidth();
            double rou = window->GetRou();
            Exchange(w.get(), u"SillHeight"_s, sill);
            Exchange(w.get(), u"Height"_s, windowHeight);
            Exchange(w.get(), u"Width"_s, width);
            Exchange(w.get(), u"Rou"_s, rou);
        }
    }
}

void SaveBuildRoofs(CPropDataExchange* design, CSolarBuilding& building)
{
    CPropDataExchangeSection roofs(design->GetSection(u"Roofs"_s, 1));
    for (CSolarEntityRoof& roof : building.m_Roofs) {
        CPropDataExchangeSection item(roofs->GetSection(u"Roof"_s, 1));
        ExchangePolygon(item.get(), *roof.GetPolygon());
        SPoint normal(roof.GetNormal().x, roof.GetNormal().y, roof.GetNormal().z);
        ExchangePoint(item.get(), u"Vector"_s, normal);
    }
}

void ExchangeArrayFields(CPropDataExchange* item, CSolarBuilding::CSolarBuildCollectArrayInfo& array)
{
    Exchange(item, u"ArrayRow"_s, array.ArrayRow);
    Exchange(item, u"ArrayColumn"_s, array.ArrayColumn);
    Exchange(item, u"ArrayLeft"_s, array.ArrayLeft);
    Exchange(item, u"ArrayFrontBack"_s, array.ArrayFrontBack);
    Exchange(item, u"ArrayLeftRight"_s, array.ArrayLeftRight);
    ExchangePoint(item, u"ArrayCenter"_s, array.ArrayCenter);
    Exchange(item, u"Inclination"_s, array.Inclination);
    Exchange(item, u"Azimuth"_s, array.Azimuth);
}

void SaveCollectArrays(CPropDataExchange* design, CSolarBuilding& building)
{
    for (CSolarBuilding::CSolarBuildCollectArrayInfo& array : building.m_CollectArrays) {
        CPropDataExchangeSection item(design->GetSection(u"CollectArray"_s, 1));
        ExchangeArrayFields(item.get(), array);
        int typeId = array.CollectType ? array.CollectType->ID : -1;
        Exchange(item.get(), u"CollectTypeID"_s, typeId);
        for (SPoint& point : array.CollectSPoints)
            ExchangePoint(item.get(), u"CollectSPoint"_s, point);
        for (CSolarEntityCollector* collector : array.Collectors) {
            int id = collector ? collector->GetEntityID() : -1;
            Exchange(item.get(), u"CollectEntityID"_s, id);
        }
    }
}

void doPropBuildCuboid(CPropDataExchange* design, CSolarBuilding& building)
{
    CPropDataExchangeSection cuboid(design->GetSection(u"Cuboid"_s, 1));
    Exchange(cuboid.get(), u"Length"_s, building.m_CuboidLength);
    Exchange(cuboid.get(), u"Width"_s, building.m_CuboidWidth);
    Exchange(cuboid.get(), u"Height"_s, building.m_BuildHeight);
}

void SaveBuildShelters(CPropDataExchange* shelters, CSolarModel& model)
{
    for (const CSolarBuilding& shelter : model.GetShelterBuilds()) {
        SPolygon footprint;
        double height = 0.0;
        shelter.GetShelterInfo(footprint, height);
        ExchangePolygon(shelters, footprint);
        Exchange(shelters, u"Height"_s, height);
    }
}

// ---------------------------------------------------------------------------
// Loading

void LoadBuildCollectors(CPropDataExchange* design, CSolarBuilding& building)
{
    const int count = design->GetSectionCount(u"Collector"_s);
    for (int i = 1; i <= count; ++i) {
        CSolarEntityCollector* collector = building.AddCollector(CSolarEntityCollector());
        CPropDataExchangeSection item(design->GetSection(u"Collector"_s, i));
        doPropCollector(*collector, item.get());
        int id = -1;
        Exchange(item.get(), u"CollectEntID"_s, id);
        collector->SetEntityID(id);
    }
}

// The file holds no wall normal: the outline of a building runs
// counter-clockwise seen from above, so the outward normal is the wall's
// direction turned a quarter clockwise.
SVector WallNormal(const SPoint& start, const SPoint& end)
{
    SVector normal(end.y - start.y, start.x - end.x, 0.0);
    normal.normalize();
    return normal;
}

void LoadBuildWalls(CPropDataExchange* design, CSolarBuilding& building)
{
    const int count = design->GetSectionCount(u"Wall"_s);
    for (int i = 1; i <= count; ++i) {
        CPropDataExchangeSection item(design->GetSection(u"Wall"_s, i));
        SPoint start;
        SPoint end;
        double base = 0.0;
        double height = 0.0;
        ExchangePoint(item.get(), u"StartPoint"_s, start);
        ExchangePoint(item.get(), u"TerminalPoint"_s, end);
        Exchange(item.get(), u"WallThickness"_s, base);
        Exchange(item.get(), u"WallHeight"_s, height);
        CSolarEntityWall* wall = building.AddWall(CSolarEntityWall(start, end, base, height), WallNormal(start, end));

        const int windows = item->GetSectionCount(u"Window"_s);
        for (int n = 1; n <= windows; ++n) {
            CPropDataExchangeSection w(item->GetSection(u"Window"_s, n));
            double sill = 0.0;
            double windowHeight = 0.0;
            double width = 0.0;
            double rou = 0.0;
            Exchange(w.get(), u"SillHeight"_s, sill);
            Exchange(w.get(), u"Height"_s, windowHeight);
            Exchange(w.get(), u"Width"_s, width);
            Exchange(w.get(), u"Rou"_s, rou);
            CSolarEntityWindow* window = building.AddWindow(CSolarEntityWindow(sill, windowHeight, width, rou));
            wall->_AddWindow(window);
            window->_SetWall(wall);
        }
    }
}

void LoadBuildRoofs(CPropDataExchange* design, CSolarBuilding& building)
{
    CPropDataExchangeSection roofs(design->GetSection(u"Roofs"_s, 1));
    const int count = roofs->GetSectionCount(u"Roof"_s);
    for (int i = 1; i <= count; ++i) {
        CPropDataExchangeSection item(roofs->GetSection(u"Roof"_s, i));
        CSolarEntityRoof* roof = building.AddRoof(CSolarEntityRoof());
        ExchangePolygon(item.get(), *roof->GetPolygon());
        const SVector current = roof->GetNormal();
        SPoint normal(current.x, current.y, current.z);
        ExchangePoint(item.get(), u"Vector"_s, normal);
        roof->SetNormal(SVector(normal.x, normal.y, normal.z));
    }
}

void LoadCollectArrays(CPropDataExchange* design, CSolarBuilding& building, CSolarSystem& system)
{
    // The first collector (list order) of each id.
    std::map<int, CSolarEntityCollector*> collectors;
    for (CSolarEntityCollector& collector : building.m_Collectors)
        collectors.emplace(collector.GetEntityID(), &collector);

    building.m_CollectArrays.clear();
    const int count = design->GetSectionCount(u"CollectArray"_s);
    for (int i = 1; i <= count; ++i) {
        CPropDataExchangeSection item(design->GetSection(u"CollectArray"_s, i));
        CSolarBuilding::CSolarBuildCollectArrayInfo array;
        ExchangeArrayFields(item.get(), array);
        int typeId = -1;
        Exchange(item.get(), u"CollectTypeID"_s, typeId);
        for (ConstructTypeCollect& type : *system.GetCollectTypes()) {
            if (type.ID == typeId) {
                array.CollectType = &type;
                break;
            }
        }
        ReadPoints(item.get(), u"CollectSPoint"_s, array.CollectSPoints);
        const int ids = item->GetSectionCount(u"CollectEntityID"_s);
        for (int n = 0; n < ids; ++n) {
            int id = -1;
            Exchange(item.get(), u"CollectEntityID"_s, id);
            const auto found = collectors.find(id);
            if (found != collectors.end())
                array.Collectors.push_back(found->second);
        }
        building.m_CollectArrays.push_back(array);
    }
}

// New collectors must not take an id of the file.
void ContinueCollectorIds(CSolarBuilding& building)
{
    int highest = -1;
    for (const CSolarEntityCollector& collector : building.m_Collectors)
        highest = std::max(highest, collector.GetEntityID());
    building.SetNextCollectorId(highest < INT_MAX ? highest + 1 : INT_MAX);
}

void LoadBuildShelters(CPropDataExchange* shelters, CSolarModel& model)
{
    model.ClearShelterBuilds();
    const int count = shelters->GetSectionCount(u"Polygon"_s);
    for (int i = 1; i <= count; ++i) {
        SPolygon footprint;
        ExchangePolygon(shelters, footprint, i);
        // The i-th "Height" belongs to the i-th "Polygon".
        double height = 0.0;
        CPropDataExchangeSection value(shelters->FindSection(u"Height"_s, i));
        value->ExchangeValue(CPropDataExchange::PropDouble, &height);
        model.AddShelterBuild()->SetShelterInfo(footprint, height);
    }
}

void doPropBuildDesign(CPropDataExchange* modelSection, CSolarBuilding& building, CSolarSystem& system)
{
    CPropDataExchangeSection design(modelSection->GetSection(u"BuildDesign"_s, 1));
    if (!design->IsLoading()) {
        SaveBuildCollectors(design.get(), building);
        SaveBuildWalls(design.get(), building);
        SaveBuildRoofs(design.get(), building);
        SaveCollectArrays(design.get(), building);
        doPropBuildCuboid(design.get(), building);
        return;
    }
    building.Clear();
    LoadBuildCollectors(design.get(), building);
    LoadBuildWalls(design.get(), building);
    LoadBuildRoofs(design.get(), building);
    LoadCollectArrays(design.get(), building, system);
    doPropBuildCuboid(design.get(), building);
    ContinueCollectorIds(building);
}

// A file without "BuildShelters" keeps the shelter buildings as they are.
void doPropBuildShelters(CPropDataExchange* modelSection, CSolarModel& model)
{
    if (modelSection->IsLoading() && modelSection->GetSectionCount(u"BuildShelters"_s) == 0)
        return;
    CPropDataExchangeSection shelters(modelSection->GetSection(u"BuildShelters"_s, 1));
    if (shelters->IsLoading())
        LoadBuildShelters(shelters.get(), model);
    else
        SaveBuildShelters(shelters.get(), model);
}

} // namespace

void SolarXmlSaveTesmroa::doPropModel(CPropDataExchange* root, CSolarModel& model, CSolarSystem& system)
{
    CPropDataExchangeSection section(root->GetSection(u"Model"_s, 1));
    doPropBuildDesign(section.get(), *model.GetDesignBuild(), system);
    doPropBuildShelters(section.get(), model);
}
