#include "design/SolarSchemeControl.h"

#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

double RadToDeg(double rad)
{
    return rad * 180.0 / kPi;
}

// Roof rectangle a is filled before b: higher roofs first (steps of more
// than 10 mm), and among roofs of about one height the larger first.
bool FillsBefore(const CRoofHostInfo& a, const CRoofHostInfo& b)
{
    const double za = a.GetBaseZ();
    const double zb = b.GetBaseZ();
    if (zb + 10.0 < za)
        return true;
    return std::fabs(za - zb) < 10.0 && b.GetArea() < a.GetArea();
}

// Stable insertion sort: the order above is not transitive across
// heights, which rules out the library sorts.
std::vector<CRoofHostInfo> SortedForFilling(const std::list<CRoofHostInfo>& hosts)
{
    std::vector<CRoofHostInfo> sorted;
    sorted.reserve(hosts.size());
    for (const CRoofHostInfo& host : hosts) {
        auto at = sorted.end();
        while (at != sorted.begin() && FillsBefore(host, *(at - 1)))
            --at;
        sorted.insert(at, host);
    }
    return sorted;
}

// One loop's pipe of a scheme: its type with the scheme's insulation, its
// nominal size and its design length (m).
void TakeLoopPipe(ConstructTypeWaterPipe& type, PersonDesignPipeDiameter& diameter,
                  const ConstructTypeWaterPipe& schemeType, const PipeDiameterTable::Rel& size,
                  const WarmType& insulation, double length)
{
    type = schemeType;
    type.WarmMaterial = insulation.WarmMaterial;
    type.HeatConductingFactor = insulation.HeatConductingFactor;
    diameter.NominalDiameter = size.NominalDiameter;
    diameter.InnerDiameter = size.InnerDiameter;
    diameter.PipeLength = length;
}

} // namespace

namespace {

SchemeControlServices& Services()
{
    static SchemeControlServices services;
    return services;
}

} // namespace

void CSolarSchemeControl::SetServices(const SchemeControlServices& services)
{
    Services() = services;
}

const SchemeControlServices& CSolarSchemeControl::_Services()
{
    GetSolarApplication(); // the application sets them when it is built
    return Services();
}

CSolarSchemeControl::CSolarSchemeControl()
{
    Init();
    UpdateEveryStep = false;
}

void CSolarSchemeControl::Init()
{
    HourFlags.fill(1);
    HourPercent.fill(0.0);
    GetWaterLaw(u"日平均"_s, HourPercent.data());
    UsingWaterListeners.clear();
    CollectListeners.clear();
    SchemeContext = CSolarSchemeContext();
    UsingWaterInfos.clear();
    TypeCollect = ConstructTypeCollect();
    CollectAreaRecommendInfo = CSolarCollectAreaRecommendInfo();
    CollectAreaRecommendInfo.MonthSelected[3] = true; // April
    CollectAreaRecommendInfo.MonthSelected[9] = true; // October
    RatioValue = 40.0;
    SolarFractionDesign = 0.5;
    LossFractionDesign = 0.3;
    CollectAreaRecommend = 0.0;
    PipeDiameterGongRe = PersonDesignPipeDiameter();
    TypeWaterPipeGongRe = ConstructTypeWaterPipe();
    PipeDiameterJiRe = PersonDesignPipeDiameter();
    WaterTank = ConstructTypeWaterTank();
    TypeWaterPipeJiRe = ConstructTypeWaterPipe();
    AssistHeatEnergy = EnergyStruct();
    AssistHeatPower = 0.0;
    CollectorArrays.clear();
    SelectInfo = SelectInfoParamSet();
    ShelterConsiderDays.clear();
    m_RoofInfo = RoofInfo();
    CollectorUseInfo = StructCollectorUseInfo();
    CollectorUseInfo.CollectGap = 0.51;
    CollectorUseInfo.CollectNum = 0.0;
    CollectorUseInfo.AzimuthRad = 0.0;
    TypeWaterPumpJiRe = ConstructTypeWaterPump();
    TypeWaterPumpGongRe = ConstructTypeWaterPump();
    UsingWaterFeatures.clear();
}

namespace {

// Walks a copy of the list, so that a listener that registers another one
// does not disturb the walk.
template <class Listener>
void Notify(const std::list<Listener*>& registered, void (Listener::*changed)())
{
    const std::list<Listener*> listeners = registered;
    for (Listener* listener : listeners) {
        if (listener)
            (listener->*changed)();
    }
}

} // namespace

void CSolarSchemeControl::_NotifyUsingWater()
{
    if (UpdateEveryStep)
        Notify(UsingWaterListeners, &ListenerUsingWater::OnUsingWaterChanged);
}

void CSolarSchemeControl::_NotifyCollect()
{
    if (UpdateEveryStep)
        Notify(CollectListeners, &ListernerCollect::OnCollectChanged);
}

void CSolarSchemeControl::SetUsingWaterEquitmentInfos(const std::list<CSolarUsingWaterEquitmentInfo>& infos)
{
    if (&infos != &UsingWaterInfos)
        UsingWaterInfos = infos;
    _NotifyUsingWater();
}

double CSolarSchemeControl::GetUsingWaterTemperature() const
{
    return UsingWaterInfos.empty() ? 50.0 : UsingWaterInfos.front().TempUse;
}

void CSolarSchemeControl::SetCollectAreaRecommend(double area)
{
    CollectAreaRecommend = area;
    _NotifyCollect();
}

void CSolarSchemeControl::SetCollectorArray(const std::list<int>& arrays)
{
    if (&arrays != &CollectorArrays)
        CollectorArrays = arrays;
    _NotifyCollect();
}

const std::list<ShelterConsiderDay>& CSolarSchemeControl::GetShelterConsiderDays()
{
    if (ShelterConsiderDays.empty()) {
        ShelterConsiderDay spring;
        spring.Name = ShelterConsiderDay::GetSunTypeDayName(SpecialDaySpringEquinox);
        spring.Time = ShelterConsiderDay::GetSunTypeDayTime(SpecialDaySpringEquinox);
        ShelterConsiderDays.push_back(spring);
        ShelterConsiderDay autumn;
        autumn.Name = ShelterConsiderDay::GetSunTypeDayName(SpecialDayAutumnEquinox);
        autumn.Time = ShelterConsiderDay::GetSunTypeDayTime(SpecialDayAutumnEquinox);
        ShelterConsiderDays.push_back(autumn);
    }
    return ShelterConsiderDays;
}

namespace {

template <class Listener>
void RemoveFirst(std::list<Listener*>& listeners, Listener* listener)
{
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (*it == listener) {
            listeners.erase(it);
            return;
        }
    }
}

} // namespace

void CSolarSchemeControl::DelUsingWaterListenner(ListenerUsingWater* listener)
{
    RemoveFirst(UsingWaterListeners, listener);
}

void CSolarSchemeControl::DelCollectListenner(ListernerCollect* listener)
{
    RemoveFirst(CollectListeners, listener);
}

void CSolarSchemeControl::LoadFromContext(const CSolarSchemeContext& context)
{
    UsingWaterInfos.assign(1, context.UsingWaterInfo);

    UsingWaterFeatures = context.UsingWaterFeatures;
    TypeCollect = context.TypeCollect;
    CollectAreaRecommend = context.CollectArea;
    CollectorUseInfo.CollectNum = context.CollectNum;

    WaterTank = context.TypeWaterTank;
    WaterTank.WarmMaterial = context.WarmTypeWaterTank.WarmMaterial;
    WaterTank.HeatConductingFactor = context.WarmTypeWaterTank.HeatConductingFactor;
    WaterTank.Capacity = context.TankCapacity;
    WaterTank.dHeight = context.TankHeight * 1000.0; // m -> mm
    WaterTank.Thickness = context.TankWarmThickness;

    AssistHeatEnergy = context.AssistHeatEnergy;
    AssistHeatPower = context.AssistHeatPower;

    TakeLoopPipe(TypeWaterPipeJiRe, PipeDiameterJiRe, context.TypeWaterPipeJiRe, context.DiameterJiRe,
                 context.WarmTypeJiRe, context.PipeLengthJiRe);
    TakeLoopPipe(TypeWaterPipeGongRe, PipeDiameterGongRe, context.TypeWaterPipeGongRe, context.DiameterGongRe,
                 context.WarmTypeGongRe, context.PipeLengthGongRe);

    TypeWaterPumpJiRe = context.TypeWaterPumpJiRe;
    TypeWaterPumpGongRe = context.TypeWaterPumpGongRe;
}

bool CSolarSchemeControl::SetToProject()
{
    // Both files are read before anything changes: a template or a building
    // that cannot be read leaves the project as it was.
    CSolarBuilding building;
    if (!_ReadSchemeBuilding(building))
        return false;
    if (!SetSystem())
        return false;
    SetUserDemand();
    SetConstructCollectParam();
    SetConstructPipeParm();
    SetConstructPumpParm();
    if (_Services().SimulationDirty)
        _Services().SimulationDirty();
    // The collector layout needs the new components, so the building comes last.
    _SetBuildingToProject(building);
    return true;
}

bool CSolarSchemeControl::SetSystem()
{
    const QString path = JoinPath(GetPathProgram(), SchemeContext.SystemXMLFile);
    const auto load = _Services().LoadSystemTemplate;
    if (!load || !load(path)) {
        ShowMessage(u"读取系统模板失败: "_s + path);
        return false;
    }
    GetSolarApplication()->GetSolarSystem()->SetSchemeContext(SchemeContext);
    return true;
}

void CSolarSchemeControl::SetUserDemand()
{
    UsingWaterDay day;
    day.demandUnits.clear(); // one unit per user group, none without
    for (const CSolarUsingWaterEquitmentInfo& info : UsingWaterInfos) {
        DemandUnit unit;
        unit.DemandName = u"户型1"_s;
        unit.DoorCount = info.DoorCount;
        unit.HumanCount = info.PeoplePerDoor;
        unit.VolWaterPerHumanPerDay = info.QuotaLow;
        unit.TempUsed = info.TempUse;
        day.demandUnits.push_back(unit);
    }
    HourValues shares;
    for (std::size_t h = 0; h < 24; ++h)
        shares[h] = HourPercent[h] / 100.0; // percent -> fraction
    day.UseWater.SetAll(kDaySpanFirstDay, kDaySpanLastDay, shares);
    day.AssistHeat.SetAll(kDaySpanFirstDay, kDaySpanLastDay, DaySpanDefaultValue<::HourFlags>());

    GetSolarApplication()->GetParam()->UsingWater.SetAll(kDaySpanFirstDay, kDaySpanLastDay, day);
}

void CSolarSchemeControl::SetConstructCollectParam()
{
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    const std::list<CSolarConstruct*> constructs = *system->GetContructList();
    for (CSolarConstruct* construct : constructs) {
        switch (construct->GetKind()) {
        case ContructKindCollect:
            if (auto* collect = dynamic_cast<CSolarConstructCollect*>(construct)) {
                const ConstructTypeCollect& chosen = CollectorUseInfo;
                collect->SetParam_Type_UserDefined(*FindOrAddCollectType(*system->GetCollectTypes(), chosen));
                collect->SetParam_Area_UserDefined(CollectorUseInfo.CollectArea);
                collect->SetParam_aT_UserDefined(RadToDeg(CollectorUseInfo.AzimuthRad));
                collect->SetParam_S_UserDefined(RadToDeg(CollectorUseInfo.TiltRad));
                collect->SetParam_CollectNum(CollectorUseInfo.CollectNum);
                collect->SetParam_CollectorArray(CollectorUseInfo.CollectorArray);
            }
            break;
        case ContructKindWaterTank:
            if (auto* tank = dynamic_cast<CSolarConstructWaterTank*>(construct))
                tank->SetContructType(FindOrAddWaterTankType(*system->GetWaterTankTypes(), WaterTank));
            break;
        case ContructKindAssistHeat:
            if (auto* heat = dynamic_cast<CSolarConstructAssistHeat*>(construct))
                heat->SetPower(AssistHeatPower * 1000.0); // kW -> W
            break;
        default:
            break;
        }
    }
}

void CSolarSchemeControl::SetConstructPipeParm()
{
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    for (CSolarConstructWaterPipe* pipe : system->FindContructWaterPipe()) {
        ConstructTypeWaterPipe* type = nullptr;
        const PersonDesignPipeDiameter* diameter = nullptr;
        switch (pipe->GetContructPipeUse()) {
        case CircleUseGongRe:
            type = &TypeWaterPipeGongRe;
            diameter = &PipeDiameterGongRe;
            break;
        case CircleUseJiRe:
            type = &TypeWaterPipeJiRe;
            diameter = &PipeDiameterJiRe;
            break;
        default:
            continue;
        }
        type->PipeInsideDiameter = diameter->InnerDiameter;        // mm
        type->PipeOutsideDiameter = diameter->InnerDiameter + 10.0; // mm
        pipe->SetContructType(FindOrAddPipeType(*system->GetWaterPipeTypes(), *type));
        pipe->SetPipeLength(diameter->PipeLength * pipe->GetContructPipePecent() * 1000.0); // m -> mm
    }
}

void CSolarSchemeControl::SetConstructPumpParm()
{
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    for (CSolarConstructWaterPump* pump : system->FindContructWaterPump()) {
        switch (pump->GetContructPumpUse()) {
        case CircleUseGongRe:
            pump->SetContructType(FindOrAddPumpType(*system->GetWaterPumpTypes(), TypeWaterPumpGongRe));
            break;
        case CircleUseJiRe:
            pump->SetContructType(FindOrAddPumpType(*system->GetWaterPumpTypes(), TypeWaterPumpJiRe));
            break;
        default:
            break;
        }
    }
}

void CSolarSchemeControl::LoadSolarCollectorModel(const QString&)
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    CSolarBuilding* building = app->GetModel()->GetDesignBuild();

    std::vector<CRoofHostInfo> hosts = SortedForFilling(building->GetRoofHostInfo());
    building->m_CollectArrays.clear();

    const ConstructTypeCollect& chosen = CollectorUseInfo;
    const double gap = CollectorUseInfo.CollectGap * 1000.0;    // m -> mm
    const double rowSpace = CollectorUseInfo.RowSpace * 1000.0; // m -> mm
    int left = static_cast<int>(CollectorUseInfo.CollectNum);
    for (CRoofHostInfo& host : hosts) {
        if (left <= 0)
            break;
        std::list<SPoint> points;
        const int placed = host.SetMaxCollect(chosen, CollectorUseInfo.TiltRad, CollectorUseInfo.AzimuthRad, left,
                                              points, gap, rowSpace);
        left -= placed;
        // A roof that takes no collector gets no array.
        if (placed <= 0)
            continue;

        CSolarBuilding::CSolarBuildCollectArrayInfo& array = building->m_CollectArrays.emplace_back();
        array.ArrayRow = host.Rows;
        array.ArrayColumn = host.Columns;
        array.ArrayLeft = host.Left;
        array.ArrayFrontBack = rowSpace;
        array.ArrayLeftRight = gap;
        array.ArrayCenter = SPoint((host.MinPoint.x + host.MaxPoint.x) / 2.0, (host.MinPoint.y + host.MaxPoint.y) / 2.0,
                                   (host.MinPoint.z + host.MaxPoint.z) / 2.0);
        array.Inclination = CollectorUseInfo.TiltRad;
        array.Azimuth = CollectorUseInfo.AzimuthRad;
        array.CollectType = FindOrAddCollectType(*system->GetCollectTypes(), chosen);
        for (const SPoint& point : points) {
            CSolarEntityCollector* entity = building->AddCollector(CSolarEntityCollector(point));
            entity->SetType(array.CollectType);
            array.CollectSPoints.push_back(point);
            array.Collectors.push_back(entity);
        }
    }

    for (CSolarConstructCollect* collect : system->FindContructCollect())
        collect->SetIsParamUserDefined(false);
}

void CSolarSchemeControl::LoadSolarCollectorModel(const SPoint& origin)
{
    CSolarApplication* app = GetSolarApplication();
    CSolarSystem* system = app->GetSolarSystem();
    CSolarBuilding* building = app->GetModel()->GetDesignBuild();
    building->SetShapeEasyCubiodInfo(m_RoofInfo.Length * 1000.0, m_RoofInfo.Width * 1000.0,
                                     m_RoofInfo.Height * 1000.0); // m -> mm

    // Rows of collectors: (rows, per row) pairs; an unpaired last value is
    // one row of that many.
    std::vector<int> perRow;
    for (auto it = CollectorArrays.begin(); it != CollectorArrays.end();) {
        const int first = *it++;
        if (it == CollectorArrays.end()) {
            perRow.push_back(first);
            break;
        }
        const int count = *it++;
        for (int r = 0; r < first; ++r)
            perRow.push_back(count);
    }

    std::list<CSolarConstructCollect*> collects = system->FindContructCollect();
    CSolarConstructCollect* owner = collects.empty() ? nullptr : collects.front();
    ConstructTypeCollect* type = FindOrAddCollectType(*system->GetCollectTypes(), ConstructTypeCollect());

    const double width = TypeCollect.dWidth;   // mm, along the row
    const double length = TypeCollect.dHeight; // mm, up the slope
    const double tilt = CollectorUseInfo.TiltRad;
    const double azimuth = CollectorUseInfo.AzimuthRad;
    const double step = width + CollectorUseInfo.CollectGap2 * 1000.0;                 // mm
    const double depth = length * std::cos(tilt) + CollectorUseInfo.RowSpace * 1000.0; // mm
    // The row runs across the facing direction; rows follow one another
    // away from it, so that each row stands behind the one in front.
    const double rowX = std::cos(azimuth);
    const double rowY = -std::sin(azimuth);
    const double backX = std::sin(azimuth);
    const double backY = std::cos(azimuth);

    for (std::size_t r = 0; r < perRow.size(); ++r) {
        const double back = static_cast<double>(r + 1) * depth;
        for (int j = 0; j < perRow[r]; ++j) {
            const double along = width / 2.0 + j * step;
            const SPoint center(origin.x + along * rowX + back * backX, origin.y + along * rowY + back * backY,
                                origin.z);
            CSolarEntityCollector* entity = building->AddCollector(CSolarEntityCollector(center));
            entity->SetType(type);
            if (owner)
                owner->AddEntity(entity);
        }
    }
}
