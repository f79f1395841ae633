#include "settings/CollectorArrays.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarEntityCollector.h"
#include "platform/Format.h"
#include "settings/CatalogueType.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

CSolarBuilding* DesignBuilding()
{
    return GetSolarApplication()->GetModel()->GetDesignBuild();
}

} // namespace

QString FormatOrientationText(double a)
{
    if (a == 0.0)
        return u"正南"_s;
    if (a > 0.0 && a < 90.0)
        return Format("南偏西%.2f度", a);
    if (a > -90.0 && a < 0.0)
        return Format("南偏东%.2f度", std::fabs(a));
    if (std::fabs(a - 90.0) < 0.001)
        return u"正西"_s;
    if (std::fabs(a + 90.0) < 0.001)
        return u"正东"_s;
    return QString();
}

CollectArrayInfo NewCollectArray()
{
    CollectArrayInfo array;
    array.Inclination = std::numbers::pi / 4.0;
    array.Azimuth = 0.0;
    return array;
}

int ArrayCollectorCount(const CollectArrayInfo& array)
{
    return array.ArrayRow * array.ArrayColumn + array.ArrayLeft;
}

double ArrayCollectorArea(const CollectArrayInfo& array, const ConstructTypeCollect& type)
{
    return ArrayCollectorCount(array) * type.dHeight * type.dWidth / 1000000.0;
}

void GetRoofExtents(const CSolarBuilding* building, SPoint& minimum, SPoint& maximum)
{
    minimum = SPoint();
    maximum = SPoint();
    if (!building)
        return;
    for (const CSolarEntityRoof& roof : building->GetRoofInfos()) {
        const SPolygon* polygon = roof.GetPolygon();
        if (!polygon || polygon->points.empty())
            continue;
        bool first = true;
        for (const SPoint& p : polygon->points) {
            if (first) {
                minimum = p;
                maximum = p;
                first = false;
                continue;
            }
            minimum.x = std::min(minimum.x, p.x);
            maximum.x = std::max(maximum.x, p.x);
            minimum.y = std::min(minimum.y, p.y);
            maximum.y = std::max(maximum.y, p.y);
        }
    }
}

void GetCollectorPitches(const CSolarBuilding* building, double rowSpacing, double sideSpacing,
                         double& sidePitch, double& rowPitch)
{
    if (building && !building->GetCollectors().empty()) {
        const CSolarEntityCollector& first = building->GetCollectors().front();
        sidePitch = first.GetWidth() + sideSpacing;
        rowPitch = std::cos(first.GetAng_S() * std::numbers::pi / 180.0) * first.GetLength() + rowSpacing;
        return;
    }
    sidePitch = 500.0 + sideSpacing;
    rowPitch = std::cos(std::numbers::pi / 4.0) * 1200.0 + rowSpacing;
}

void GenerateCollectorGrid(const CSolarBuilding* building, int rows, int columns, double x, double y,
                           double rowSpacing, double sideSpacing, std::vector<SPoint>& points, SPoint& center)
{
    SPoint minimum, maximum;
    GetRoofExtents(building, minimum, maximum);
    const double z = minimum.z;
    double sidePitch = 0.0, rowPitch = 0.0;
    GetCollectorPitches(building, rowSpacing, sideSpacing, sidePitch, rowPitch);
    center = SPoint(x, y, z);
    points.clear();
    const double x0 = x - (rows - 1) / 2.0 * sidePitch;
    const double y0 = y - (columns - 1) / 2.0 * rowPitch;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            points.emplace_back(x0 + i * sidePitch, y0 + j * rowPitch, z);
    }
}

CollectorRowTexts RowTexts(const CollectorArrayRow& row)
{
    CollectorRowTexts texts;
    texts.kind = row.type.Type;
    if (row.fromComponent) {
        texts.count = row.componentCount;
        texts.arrayText = row.componentArrayText;
        texts.orientation = FormatOrientationText(row.componentAzimuth);
        texts.area = Format("%g平方米", row.componentArea);
        return texts;
    }
    texts.count = ArrayCollectorCount(row.array);
    texts.arrayText = Format("%d * %d", row.array.ArrayRow, row.array.ArrayColumn);
    texts.orientation = FormatOrientationText(row.array.Azimuth * kDegreesPerRadian);
    texts.area = Format("%g平方米", ArrayCollectorArea(row.array, row.type));
    return texts;
}

std::list<CollectorArrayRow> ReadCollectorArrayRows()
{
    std::list<CollectorArrayRow> rows;
    if (const CSolarBuilding* building = DesignBuilding()) {
        for (const CollectArrayInfo& array : building->GetCollectArrayInfos()) {
            CollectorArrayRow& row = rows.emplace_back();
            row.array = array;
            row.array.Collectors.clear();
            row.type = array.CollectType ? *array.CollectType : ConstructTypeCollect();
            row.type.RefCount = 0;
        }
    }
    if (!rows.empty())
        return rows;
    for (const CSolarConstructCollect* collector : GetSolarApplication()->GetSolarSystem()->FindContructCollect()) {
        CollectorArrayRow& row = rows.emplace_back();
        row.array = NewCollectArray();
        row.type = collector->GetParam_Type_UserDefined();
        row.fromComponent = true;
        row.componentArrayText = collector->GetParam_CollectorArray();
        row.componentCount = static_cast<int>(collector->GetParam_CollectNum());
        row.componentArea = collector->GetParam_Area_UserDefined();
        row.componentAzimuth = collector->GetParam_aT_UserDefined();
    }
    return rows;
}

void WriteArraysToBuilding(std::list<CollectorArrayRow>& rows)
{
    CSolarBuilding* building = DesignBuilding();
    if (!building)
        return;
    building->m_Collectors.clear();
    building->m_CollectArrays.clear();
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    const std::list<CSolarConstructCollect*> components = system->FindContructCollect();
    CSolarConstructCollect* component = components.empty() ? nullptr : components.front();
    for (CollectorArrayRow& row : rows) {
        if (row.fromComponent)
            continue;
        ConstructTypeCollect* type = FindOrAddCatalogueType(*system->GetCollectTypes(), row.type);
        row.array.Collectors.clear();
        for (const SPoint& point : row.array.CollectSPoints) {
            // The entity has the size of its type and the array's angles.
            CSolarEntityCollector collector(point);
            collector.SetWidth(type->dWidth);
            collector.SetLength(type->dHeight);
            collector.SetAng_S(row.array.Inclination * kDegreesPerRadian);
            collector.SetAng_aT(row.array.Azimuth * kDegreesPerRadian);
            CSolarEntityCollector* stored = building->AddCollector(collector);
            stored->SetType(type);
            if (component)
                stored->SetContruct(component);
            row.array.Collectors.push_back(stored);
        }
        row.array.CollectType = type;
        building->m_CollectArrays.push_back(row.array);
    }
}

double TotalArrayArea(const CSolarBuilding* building)
{
    double area = 0.0;
    if (!building)
        return area;
    for (const CollectArrayInfo& array : building->GetCollectArrayInfos()) {
        if (array.CollectType)
            area += ArrayCollectorArea(array, *array.CollectType);
    }
    return area;
}

void SetCollectorComponentsArea(double area)
{
    for (CSolarConstructCollect* collector : GetSolarApplication()->GetSolarSystem()->FindContructCollect()) {
        collector->SetParam_Area_UserDefined(area);
        collector->SetIsParamUserDefined(false);
    }
}

void UpdateCollectorAreaFromArrays()
{
    const CSolarBuilding* building = DesignBuilding();
    if (!building || building->GetCollectArrayInfos().empty())
        return;
    SetCollectorComponentsArea(TotalArrayArea(building));
}

bool UpdateArrayCollectorType(ConstructTypeCollect& type, const std::list<ConstructTypeCollect>& catalogue,
                              const QString& kind, const QString& maker, const ConstructTypeCollect& numbers)
{
    for (const ConstructTypeCollect& entry : catalogue) {
        if (entry.Type != kind || entry.Manufacturer != maker)
            continue;
        type = entry;
        type.AreaFigure = numbers.AreaFigure;
        type.DayLightingArea = numbers.DayLightingArea;
        type.A1 = numbers.A1;
        type.A2 = numbers.A2;
        type.C0 = numbers.C0;
        type.dWidth = numbers.dWidth;
        type.dHeight = numbers.dHeight;
        type.Cost = numbers.Cost;
        return true;
    }
    return false;
}
