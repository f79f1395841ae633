#include "design/SolarCalSystem.h"

#include "design/SolarCalcWeather.h"
#include "design/SolarDesignFormulas.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarEntityCollector.h"
#include "model/SolarModel.h"
#include "model/SolarSystem.h"

#include <cstddef>
#include <cstdint>

namespace {

// Use temperature of a day that draws no hot water.
constexpr double kDefaultUseTemperature = 50.0; // degC

SolarResult::ResultUnit EnergyOnly(const SolarResult::ResultUnit& unit)
{
    SolarResult::ResultUnit energy;
    energy.Energy = unit.Energy;
    energy.EnergyOther = unit.EnergyOther;
    return energy;
}

void AddEnergy(SolarResult::ResultUnit& sum, const SolarResult::ResultUnit& unit)
{
    sum.Energy += unit.Energy;
    sum.EnergyOther += unit.EnergyOther;
}

} // namespace

SolarResult::SolarResult() : m_Units(kHoursOfYear)
{
}

SolarResult::ResultUnit* SolarResult::GetHourUnit(int hour)
{
    if (hour < 1 || hour > static_cast<int>(m_Units.size()))
        return nullptr;
    return &m_Units[static_cast<std::size_t>(hour - 1)];
}

const SolarResult::ResultUnit* SolarResult::GetHourUnit(int hour) const
{
    if (hour < 1 || hour > static_cast<int>(m_Units.size()))
        return nullptr;
    return &m_Units[static_cast<std::size_t>(hour - 1)];
}

SolarResult::ResultUnit SolarResult::GetHourOfEnergy(int hour) const
{
    const ResultUnit* unit = GetHourUnit(hour);
    return unit ? EnergyOnly(*unit) : ResultUnit();
}

SolarResult::ResultUnit SolarResult::GetDayOfEnergy(int day) const
{
    ResultUnit sum;
    if (day < 1 || day > kDaySpanLastDay)
        return sum;
    for (int hour = 24 * day - 23; hour <= 24 * day; ++hour)
        AddEnergy(sum, GetHourOfEnergy(hour));
    return sum;
}

SolarResult::ResultUnit SolarResult::GetMonthOfEnergy(int month) const
{
    ResultUnit sum;
    if (month < 1 || month > 12)
        return sum;
    int first = 0;
    int last = 0;
    GetDayRangOfMonth(month, first, last);
    for (int day = first; day < last; ++day)
        AddEnergy(sum, GetDayOfEnergy(day));
    return sum;
}

SolarResult::ResultUnit SolarResult::GetYearOfEnergy() const
{
    ResultUnit sum;
    for (const ResultUnit& unit : m_Units)
        AddEnergy(sum, unit);
    return sum;
}

void CollectorData::SetUserDefinedCol(const UserDefinedSt& values)
{
    Area = values.Area;
    Azimuth = values.Azimuth;
    Tilt = values.Tilt;
    TypeCollect = values.TypeCollect;
}

void CSolarCalSystem::InitCollectInfo()
{
    m_Results.clear();
    CSolarApplication* app = GetSolarApplication();
    const std::list<CSolarConstructCollect*> collectors = app->GetSolarSystem()->FindContructCollect();
    if (collectors.empty() || collectors.front() == nullptr)
        return;
    const CSolarConstructCollect* first = collectors.front();

    if (first->IsParamUserDefined()) {
        CollectorData::UserDefinedSt values;
        values.Area = first->GetParam_Area_UserDefined();
        values.Azimuth = first->GetParam_aT_UserDefined();
        values.Tilt = first->GetParam_S_UserDefined();
        values.TypeCollect = first->GetParam_Type_UserDefined();
        CollectorDataResult record;
        record.Data.UserDefined = true;
        record.Data.SetUserDefinedCol(values);
        m_Results.push_back(record);
        return;
    }

    for (const CSolarEntityCollector& entity : app->GetModel()->GetDesignBuild()->GetCollectors()) {
        CollectorDataResult record;
        CollectorData& data = record.Data;
        data.UserDefined = false;
        data.EntityArea = entity.GetWidth() * entity.GetLength() / 1000000.0; // mm2 to m2
        data.EntityAzimuth = entity.GetAng_aT();
        data.EntityTilt = entity.GetAng_S();
        // The whole curve of the entity's type; an entity without a type
        // has no known efficiency and yields nothing.
        if (const ConstructTypeCollect* type = entity.GetCollectType()) {
            data.TypeCollect = *type;
        } else {
            data.TypeCollect.C0 = 0.0;
            data.TypeCollect.A1 = 0.0;
            data.TypeCollect.A2 = 0.0;
        }
        data.EntityC0 = data.TypeCollect.C0;
        m_Results.push_back(record);
    }
}

void CSolarCalSystem::CalculResult()
{
    for (int hour = 1; hour <= kHoursOfYear; ++hour)
        CalOneHourResult(hour);
}

// Steady-state yield Q = A I eta with the quadratic efficiency curve of
// GB/T 4271 at the hour's mean irradiance G and the reduced temperature
// (Tm - Ta) / G.
void CSolarCalSystem::CalOneHourResult(int hour)
{
    if (hour < 1 || hour > kHoursOfYear || m_Results.empty())
        return;
    CSolarApplication* app = GetSolarApplication();
    const SolarTime time = GetStandardTime() + static_cast<std::int64_t>(hour - 1) * 3600;
    const int month = time.GetMonth();
    const int day = time.GetDayOfYear();

    const double tAmbient = app->Environment.GetTemperatureEnvironment(month); // degC
    const double tTap = app->Environment.GetTemperatureTapWater(month);        // degC
    const DaySpan<UsingWaterDay>* use = app->UsingWater.Find(day);
    const double tUse = use && !use->Value.demandUnits.empty() ? app->UsingWater.GetTempUser(hour)
                                                                : kDefaultUseTemperature; // degC
    const double tMean = (2.0 * tUse + tTap) / 3.0; // degC

    const bool userDefinedOnly = m_Results.front().Data.UserDefined;
    for (CollectorDataResult& record : m_Results) {
        const CollectorData& data = record.Data;
        const double area = data.UserDefined ? data.Area : data.EntityArea;       // m2
        const double tilt = data.UserDefined ? data.Tilt : data.EntityTilt;       // deg
        const double azimuth = data.UserDefined ? data.Azimuth : data.EntityAzimuth; // deg
        const double c0 = data.UserDefined ? data.TypeCollect.C0 : data.EntityC0;

        // A copy of the sun model: the application's surface stays as it is.
        CSolarCalcWeather sun = *app->GetCalcWeather();
        sun.SetSurfacesInfoDeg(tilt, azimuth);
        const double radiation = sun.CalTiltedSurfacesRadiation(time, nullptr); // MJ/m2 in the hour
        double g = radiation * 1000000.0 / 3600.0;                               // W/m2
        double x = 0.0;
        double eta = 0.0;
        if (g > 0.0) {
            x = SolarDesign::ReducedTemperature(tMean, tAmbient, g);
            eta = SolarDesign::CollectorEfficiency(c0, data.TypeCollect.A1, data.TypeCollect.A2, x, g);
            if (eta < 0.0)
                eta = 0.0;
        } else {
            g = 0.0;
        }

        SolarResult::ResultUnit* unit = record.Result.GetHourUnit(hour);
        unit->Energy = g > 0.0 ? area * radiation * eta : 0.0; // MJ
        unit->Efficiency = eta;
        unit->TempMean = tMean;
        unit->TempEnvironment = tAmbient;
        unit->ReducedTemp = x;
        unit->Radiation = g;

        if (userDefinedOnly)
            break;
    }
}
