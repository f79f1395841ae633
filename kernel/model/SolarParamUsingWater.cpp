#include "model/SolarParamUsingWater.h"

#include "model/SolarCalendar.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Day of the year (1..365) and clock hour (0..23) of an hour of the year;
// false for an hour outside 1..8760.
bool SplitHour(int hour, int* day, int* clockHour)
{
    if (hour < 1 || hour > kHoursOfYear)
        return false;
    // The reference year starts at midnight of 1 January and has no leap
    // day, so hours fall into days by plain division.
    *day = (hour - 1) / 24 + 1;
    *clockHour = (hour - 1) % 24;
    return true;
}

template <class T>
const T* ValueOfDay(const DaySpanTable<T>& table, int day)
{
    const DaySpan<T>* span = table.Find(day);
    return span ? &span->Value : nullptr;
}

} // namespace

double DemandUnit::GetDayVolume() const
{
    return DoorCount * HumanCount * VolWaterPerHumanPerDay;
}

UsingWaterDay::UsingWaterDay()
{
    demandUnits.push_back(DemandUnit{u"户型1"_s, 1.0, 3.0, 40.0, 50.0});
}

double UsingWaterDay::GetDayVolume() const
{
    double volume = 0.0;
    for (const DemandUnit& unit : demandUnits)
        volume += unit.GetDayVolume();
    return volume;
}

HourValues StandardUseWaterProfile()
{
    HourValues profile;
    for (std::size_t h = 3; h <= 22; ++h)
        profile[h] = 0.05;
    return profile;
}

CSolarParamUsingWater::CSolarParamUsingWater()
{
    UsingWaterDay& day = Spans.front().Value;
    day.UseWater.SetAll(kDaySpanFirstDay, kDaySpanLastDay, StandardUseWaterProfile());
}

CSolarParamUsingWater::CSolarParamUsingWater(const DaySpanTable<UsingWaterDay>& table)
    : DaySpanTable<UsingWaterDay>(table)
{
}

double CSolarParamUsingWater::GetLoadFlow(int hour) const
{
    int day = 0;
    int clockHour = 0;
    if (!SplitHour(hour, &day, &clockHour))
        return 0.0;
    const UsingWaterDay* use = ValueOfDay(*this, day);
    const HourValues* profile = use ? ValueOfDay(use->UseWater, day) : nullptr;
    if (!profile)
        return 0.0;
    return use->GetDayVolume() * (*profile)[clockHour] / 3600.0;
}

double CSolarParamUsingWater::GetLoadFlowMax() const
{
    double flowMax = 0.0;
    for (int hour = 1; hour <= kHoursOfYear; ++hour)
        flowMax = std::max(flowMax, GetLoadFlow(hour));
    return flowMax;
}

double CSolarParamUsingWater::GetTempUser(int hour) const
{
    int day = 0;
    int clockHour = 0;
    if (!SplitHour(hour, &day, &clockHour))
        return 0.0;
    const UsingWaterDay* use = ValueOfDay(*this, day);
    if (!use || use->demandUnits.empty())
        return 0.0;
    double volume = 0.0;
    double weighted = 0.0;
    double plain = 0.0;
    for (const DemandUnit& unit : use->demandUnits) {
        const double v = unit.GetDayVolume();
        volume += v;
        weighted += v * unit.TempUsed;
        plain += unit.TempUsed;
    }
    // A day that draws nothing still has a use temperature: the plain mean.
    if (volume == 0.0)
        return plain / static_cast<double>(use->demandUnits.size());
    return weighted / volume;
}

bool CSolarParamUsingWater::GetHeatStatus(int hour) const
{
    int day = 0;
    int clockHour = 0;
    if (!SplitHour(hour, &day, &clockHour))
        return false;
    const UsingWaterDay* use = ValueOfDay(*this, day);
    const HourFlags* flags = use ? ValueOfDay(use->AssistHeat, day) : nullptr;
    return flags && (*flags)[clockHour];
}
