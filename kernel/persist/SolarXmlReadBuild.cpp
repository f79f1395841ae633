#include "persist/SolarXmlReadBuild.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Geometry.h"
#include "model/SolarBuilding.h"
#include "model/SolarEntityRoof.h"
#include "model/SolarEntityWall.h"
#include "model/SolarEntityWindow.h"
#include "persist/PropExchangeXML.h"

using namespace Qt::StringLiterals;

namespace {

using Section = CPropDataExchangeSection;

double ReadReal(CPropDataExchange* section, const QString& name, double start = 0.0)
{
    double value = start;
    section->ExchangeProp(name, CPropDataExchange::PropDouble, &value);
    return value;
}

// "x", "y", "z" of a section, each 0 when missing.
SPoint ReadPoint(CPropDataExchange* section)
{
    SPoint p;
    p.x = ReadReal(section, u"x"_s);
    p.y = ReadReal(section, u"y"_s);
    p.z = ReadReal(section, u"z"_s);
    return p;
}

// Where a window's middle lies on its wall. The y coordinate is optional:
// building files may give only x.
struct WindowCentre
{
    double x = 0.0;
    double y = 0.0;
    bool hasY = false;
};

// Position ratio of a window centred at c on the wall: the distance from
// the start to the middle over the distance from the middle to the end,
// taken along the axis the wall runs along most. Without a y for the
// middle, x is used. False when the middle sits on the wall's end.
bool WindowRatio(const CSolarEntityWall& wall, const WindowCentre& c, double* rou)
{
    const SPoint s = wall.GetStartPoint();
    const SPoint e = wall.GetEntPoint();
    const bool alongY = c.hasY && std::fabs(e.y - s.y) > std::fabs(e.x - s.x);
    const double start = alongY ? s.y : s.x;
    const double end = alongY ? e.y : e.x;
    const double middle = alongY ? c.y : c.x;
    if (std::fabs(end - middle) < 1e-8)
        return false;
    *rou = (middle - start) / (end - middle);
    return true;
}

void PlaceWindow(CSolarBuilding* building, CSolarEntityWall* wall, double sillHeight, double height,
                 double width, const WindowCentre& centre)
{
    double rou = 0.0;
    if (!WindowRatio(*wall, centre, &rou))
        return;
    CSolarEntityWindow* stored = building->AddWindow(CSolarEntityWindow(sillHeight, height, width, rou));
    wall->_AddWindow(stored);
    stored->_SetWall(wall);
}

// ---------------------------------------------------------------------------
// Own building file

void ReadOwnWindow(CPropDataExchange* section, CSolarBuilding* building, CSolarEntityWall* wall)
{
    const double sillHeight = ReadReal(section, u"SillHeight"_s); // mm
    const double height = ReadReal(section, u"Height"_s);         // mm
    const double width = ReadReal(section, u"Width"_s);           // mm
    Section point(section->GetSection(u"CenterPoint"_s, 1));
    WindowCentre centre;
    centre.x = ReadReal(point.get(), u"x"_s);
    centre.hasY = point->ExchangeProp(u"y"_s, CPropDataExchange::PropDouble, &centre.y) != 0;
    PlaceWindow(building, wall, sillHeight, height, width, centre);
}

void ReadOwnWall(CPropDataExchange* section, CSolarBuilding* building)
{
    SVector normal;
    {
        Section n(section->GetSection(u"Normal"_s, 1));
        normal.x = ReadReal(n.get(), u"x"_s);
        normal.y = ReadReal(n.get(), u"y"_s);
    }
    const double height = ReadReal(section, u"Height"_s); // mm
    SPoint start;
    SPoint end;
    {
        Section p(section->GetSection(u"StartPoint"_s, 1));
        start = ReadPoint(p.get());
    }
    {
        Section p(section->GetSection(u"EndPoint"_s, 1));
        end = ReadPoint(p.get());
    }
    CSolarEntityWall* wall = building->AddWall(CSolarEntityWall(start, end, start.z, height), normal);
    const int windows = section->GetSectionCount(u"Window"_s);
    for (int i = 1; i <= windows; ++i) {
        Section window(section->GetSection(u"Window"_s, i));
        ReadOwnWindow(window.get(), building, wall);
    }
}

void ReadOwnRoof(CPropDataExchange* section, CSolarBuilding* building)
{
    // The roof's "Normal" is not used: every face faces up.
    const int faces = section->GetSectionCount(u"Points"_s);
    for (int i = 1; i <= faces; ++i) {
        Section face(section->GetSection(u"Points"_s, i));
        SPolygon polygon;
        const int points = face->GetSectionCount(u"Point"_s);
        for (int k = 1; k <= points; ++k) {
            Section point(face->GetSection(u"Point"_s, k));
            polygon.points.push_back(ReadPoint(point.get()));
        }
        building->AddRoof(CSolarEntityRoof(polygon));
    }
}

void ReadOwnRoofHost(CPropDataExchange* section, CSolarBuilding* building)
{
    CRoofHostInfo host;
    {
        Section p(section->GetSection(u"StartPoint"_s, 1));
        host.MinPoint = ReadPoint(p.get());
    }
    {
        Section p(section->GetSection(u"EndPoint"_s, 1));
        host.MaxPoint = ReadPoint(p.get());
    }
    building->AddRoofHostInfo(host);
}

// ---------------------------------------------------------------------------
// gbXML

// Millimetres per unit of the gbXML "lengthUnit" attribute; metres when it
// is missing or unknown.
double GbLengthScale(const QString& unit)
{
    struct Unit
    {
        const char16_t* name;
        double mm;
    };
    static const Unit units[] = {
        {u"Meters", 1000.0},      {u"Millimeters", 1.0}, {u"Centimeters", 10.0},
        {u"Kilometers", 1.0e6},   {u"Feet", 304.8},      {u"Inches", 25.4},
        {u"Yards", 914.4},        {u"Miles", 1609344.0},
    };
    for (const Unit& u : units) {
        if (unit == QStringView(u.name))
            return u.mm;
    }
    return 1000.0;
}

struct GbReader
{
    CSolarBuilding* building = nullptr;
    double scale = 1000.0; // mm per file length unit

    // A "CartesianPoint": its first three "Coordinate" children. A missing
    // coordinate keeps the value it had (raw holds file units).
    SPoint ReadCartesianPoint(CPropDataExchange* point, double raw[3]) const
    {
        for (int i = 0; i < 3; ++i)
            point->ExchangeProp(u"Coordinate"_s, CPropDataExchange::PropDouble, &raw[i]);
        return SPoint(raw[0] * scale, raw[1] * scale, raw[2] * scale);
    }

    // The "CartesianPoint" children of "PlanarGeometry"/"PolyLoop", in order.
    std::vector<SPoint> ReadPolyLoop(CPropDataExchange* owner) const
    {
        std::vector<SPoint> points;
        Section planar(owner->GetSection(u"PlanarGeometry"_s, 1));
        Section loop(planar->GetSection(u"PolyLoop"_s, 1));
        const int count = loop->GetSectionCount(u"CartesianPoint"_s);
        double raw[3] = {0.0, 0.0, 0.0};
        for (int i = 1; i <= count; ++i) {
            Section point(loop->GetSection(u"CartesianPoint"_s, i));
            points.push_back(ReadCartesianPoint(point.get(), raw));
        }
        return points;
    }

    // The first "CartesianPoint" of a section, from (0, 0, 0).
    SPoint ReadFirstPoint(CPropDataExchange* owner) const
    {
        Section point(owner->GetSection(u"CartesianPoint"_s, 1));
        double raw[3] = {0.0, 0.0, 0.0};
        return ReadCartesianPoint(point.get(), raw);
    }

    void ReadOpening(CPropDataExchange* opening, CSolarEntityWall* wall) const
    {
        double height = 0.0;
        double width = 0.0;
        double sillHeight = 0.0;
        {
            Section rect(opening->GetSection(u"RectangularGeometry"_s, 1));
            height = ReadReal(rect.get(), u"Height"_s) * scale;
            width = ReadReal(rect.get(), u"Width"_s) * scale;
            // The origin lies in the surface's plane: its second coordinate
            // is the height above the wall's foot.
            sillHeight = ReadFirstPoint(rect.get()).y;
        }
        const std::vector<SPoint> corners = ReadPolyLoop(opening);
        if (corners.empty())
            return; // no corners, no position on the wall
        WindowCentre centre;
        for (const SPoint& p : corners) {
            centre.x += p.x;
            centre.y += p.y;
        }
        centre.x /= static_cast<double>(corners.size());
        centre.y /= static_cast<double>(corners.size());
        centre.hasY = true;
        PlaceWindow(building, wall, sillHeight, height, width, centre);
    }

    void ReadExteriorWall(CPropDataExchange* surface) const
    {
        double height = 0.0;
        SPoint origin;
        {
            Section rect(surface->GetSection(u"RectangularGeometry"_s, 1));
            height = ReadReal(rect.get(), u"Height"_s) * scale;
            origin = ReadFirstPoint(rect.get());
        }
        // The wall runs from its origin to the first corner of the loop on
        // the origin's level that is not the origin.
        SPoint end;
        for (const SPoint& q : ReadPolyLoop(surface)) {
            end = q;
            if (q.z == origin.z && (q.x != origin.x || q.y != origin.y))
                break;
        }
        CSolarEntityWall* wall =
            building->AddWall(CSolarEntityWall(origin, end, origin.z, height), SVector(0.0, 0.0, 0.0));
        const int openings = surface->GetSectionCount(u"Opening"_s);
        for (int i = 1; i <= openings; ++i) {
            Section opening(surface->GetSection(u"Opening"_s, i));
            QString type;
            opening->ExchangeParam(u"openingType"_s, CPropDataExchange::PropString, &type);
            if (type == u"OperableWindow"_s)
                ReadOpening(opening.get(), wall);
        }
    }

    void ReadRoof(CPropDataExchange* surface) const
    {
        SPolygon face;
        const std::vector<SPoint> points = ReadPolyLoop(surface);
        face.points.assign(points.begin(), points.end());
        building->AddRoof(CSolarEntityRoof(face));

        // Only flat roofs of at least 3 m2 take collectors.
        double tilt = 0.0; // degrees
        {
            Section rect(surface->GetSection(u"RectangularGeometry"_s, 1));
            tilt = ReadReal(rect.get(), u"Tilt"_s);
        }
        if (tilt > 0.0)
            return;
        if (face.GetArea() < 3000000.0) // mm2
            return;
        CRoofHostInfo host;
        host.MinPoint = SPoint(points.front().x, points.front().y, points.front().z);
        host.MaxPoint = host.MinPoint;
        for (const SPoint& p : points) {
            host.MinPoint.x = std::min(host.MinPoint.x, p.x);
            host.MinPoint.y = std::min(host.MinPoint.y, p.y);
            host.MaxPoint.x = std::max(host.MaxPoint.x, p.x);
            host.MaxPoint.y = std::max(host.MaxPoint.y, p.y);
        }
        building->AddRoofHostInfo(host);
    }
};

} // namespace

int ReadXmlBuildFile(const QString& path, CSolarBuilding* building)
{
    if (!building)
        return 0;
    CPropExchangeXML xml(u"Model"_s);
    if (!xml.LoadFromFile(path, 1))
        return 0;
    if (xml.GetElementName() != u"Model"_s) {
        xml.Release();
        return 0;
    }
    int walls = 0;
    {
        Section roofs(xml.GetSection(u"Roofs"_s, 1));
        Section wallList(xml.GetSection(u"Walls"_s, 1));
        Section windows(xml.GetSection(u"Windows"_s, 1)); // windows live in their walls
        Section hosts(xml.GetSection(u"RoofHostInfos"_s, 1));

        walls = wallList->GetSectionCount(u"Wall"_s);
        if (walls > 0)
            building->Clear();
        for (int i = 1; i <= walls; ++i) {
            Section wall(wallList->GetSection(u"Wall"_s, i));
            ReadOwnWall(wall.get(), building);
        }
        const int roofCount = roofs->GetSectionCount(u"Roof"_s);
        for (int i = 1; i <= roofCount; ++i) {
            Section roof(roofs->GetSection(u"Roof"_s, i));
            ReadOwnRoof(roof.get(), building);
        }
        const int hostCount = hosts->GetSectionCount(u"RoofHostInfo"_s);
        for (int i = 1; i <= hostCount; ++i) {
            Section host(hosts->GetSection(u"RoofHostInfo"_s, i));
            ReadOwnRoofHost(host.get(), building);
        }
    }
    xml.Release();
    return walls > 0 ? 1 : 0;
}

int ReadGbXmlBuildFile(const QString& path, CSolarBuilding* building)
{
    if (!building)
        return 0;
    CPropExchangeXML xml(u"gbXML"_s);
    if (!xml.LoadFromFile(path, 1))
        return 0;
    if (xml.GetElementName() != u"gbXML"_s) {
        xml.Release();
        return 0;
    }
    GbReader reader;
    reader.building = building;
    QString unit;
    xml.ExchangeParam(u"lengthUnit"_s, CPropDataExchange::PropString, &unit);
    reader.scale = GbLengthScale(unit);
    {
        Section campus(xml.GetSection(u"Campus"_s, 1));
        const int surfaces = campus->GetSectionCount(u"Surface"_s);
        for (int i = 1; i <= surfaces; ++i) {
            Section surface(campus->GetSection(u"Surface"_s, i));
            QString type;
            surface->ExchangeParam(u"surfaceType"_s, CPropDataExchange::PropString, &type);
            if (type == u"ExteriorWall"_s)
                reader.ReadExteriorWall(surface.get());
            else if (type == u"Roof"_s)
                reader.ReadRoof(surface.get());
        }
    }
    xml.Release();
    return 1;
}
