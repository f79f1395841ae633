#include "persist/SolarXmlReadBuildBDL.h"

#include "model/Geometry.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "persist/PropDataExchange.h"

using namespace Qt::StringLiterals;

namespace {

double ReadReal(CPropDataExchange* section, const QString& name)
{
    double value = 0.0;
    section->ExchangeProp(name, CPropDataExchange::PropDouble, &value);
    return value;
}

SVector ReadNormal(CPropDataExchange* owner)
{
    CPropDataExchangeSection normal(owner->GetSection(u"Normal"_s, 1));
    return SVector(ReadReal(normal.get(), u"x"_s), ReadReal(normal.get(), u"y"_s),
                   ReadReal(normal.get(), u"z"_s));
}

// Three "Coordinate" properties read in a row: x, y, z.
SPoint ReadCoordinates(CPropDataExchange* point)
{
    double c[3] = {0.0, 0.0, 0.0};
    for (double& v : c)
        point->ExchangeProp(u"Coordinate"_s, CPropDataExchange::PropDouble, &v);
    return SPoint(c[0], c[1], c[2]);
}

} // namespace

SolarXmlReadBuildBDL::SolarXmlReadBuildBDL()
    : m_pBuilding(GetSolarApplication()->GetModel()->GetDesignBuild())
{
}

bool SolarXmlReadBuildBDL::doPropExchange(CPropDataExchange* exchange)
{
    if (!exchange)
        return false;
    CPropDataExchangeSection component(exchange->GetSection(u"Component"_s, 1));
    const int walls = component->GetSectionCount(u"Wall"_s);
    if (walls > 0)
        m_pBuilding->Clear();
    for (int i = 1; i <= walls; ++i) {
        CPropDataExchangeSection wall(component->GetSection(u"Wall"_s, i));
        doPropWall(wall.get());
    }
    const int roofs = component->GetSectionCount(u"Roof"_s);
    for (int i = 1; i <= roofs; ++i) {
        CPropDataExchangeSection roof(component->GetSection(u"Roof"_s, i));
        doPropRoof(roof.get());
    }
    return walls > 0;
}

void SolarXmlReadBuildBDL::doPropWall(CPropDataExchange* wall)
{
    CPropDataExchangeSection geometry(wall->GetSection(u"LinearGeometry"_s, 1));
    const SVector normal = ReadNormal(geometry.get());
    const double height = ReadReal(geometry.get(), u"Height"_s);
    SPoint first;
    SPoint second;
    {
        CPropDataExchangeSection point(geometry->GetSection(u"CartesianPoint"_s, 1));
        first = ReadCoordinates(point.get());
    }
    {
        CPropDataExchangeSection point(geometry->GetSection(u"CartesianPoint"_s, 2));
        second = ReadCoordinates(point.get());
    }
    m_pBuilding->AddWall(CSolarEntityWall(first, second, first.z, height), normal);
}

void SolarXmlReadBuildBDL::doPropRoof(CPropDataExchange* roof)
{
    CPropDataExchangeSection geometry(roof->GetSection(u"PolygonGeometry"_s, 1));
    const SVector normal = ReadNormal(geometry.get());
    SPolygon polygon;
    {
        CPropDataExchangeSection loop(geometry->GetSection(u"PolyLoop"_s, 1));
        const int count = loop->GetSectionCount(u"CartesianPoint"_s);
        for (int i = 1; i <= count; ++i) {
            CPropDataExchangeSection point(loop->GetSection(u"CartesianPoint"_s, i));
            polygon.points.push_back(ReadCoordinates(point.get()));
        }
    }
    m_pBuilding->AddRoof(CSolarEntityRoof(polygon))->SetNormal(normal);
}
