#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <iterator>
#include <list>

#include "KelvarnGlobal.h"

// Days of the reference year covered by a default table.
inline constexpr int kDaySpanFirstDay = 1;
inline constexpr int kDaySpanLastDay = 365;
// Hours of the reference year: 1 is 1 January 00:00 to 01:00.
inline constexpr int kHoursOfYear = 8760;

// Share of the day's hot-water volume drawn in each clock hour; element h
// (0..23) is the hour from h:00 to h+1:00. A profile normally sums to 1.
struct HourValues
{
    std::array<double, 24> Values{};

    double& operator[](std::size_t hour) { return Values[hour]; }
    const double& operator[](std::size_t hour) const { return Values[hour]; }
    bool operator==(const HourValues&) const = default;
};

// Whether auxiliary heating may run in each clock hour 0..23.
struct HourFlags
{
    std::array<bool, 24> Flags{};

    bool& operator[](std::size_t hour) { return Flags[hour]; }
    const bool& operator[](std::size_t hour) const { return Flags[hour]; }
    bool operator==(const HourFlags&) const = default;
};

// The value a default table holds on all its days.
template <class T>
T DaySpanDefaultValue()
{
    return T{};
}

// Auxiliary heating is allowed from 8:00 to 18:00 (hours 8 to 17).
template <>
inline HourFlags DaySpanDefaultValue<HourFlags>()
{
    HourFlags flags;
    for (std::size_t h = 8; h <= 17; ++h)
        flags[h] = true;
    return flags;
}

// Days StartDay..EndDay (inclusive) holding one value.
template <class T>
struct DaySpan
{
    int StartDay = kDaySpanFirstDay;
    int EndDay = kDaySpanLastDay;
    T Value{};

    bool Holds(int day) const { return StartDay <= day && day <= EndDay; }
    bool operator==(const DaySpan&) const = default;
};

// Ordered spans of days that together cover StartDay..EndDay of the table
// without gaps or overlaps. SetAll and Insert keep that invariant.
template <class T>
class DaySpanTable
{
public:
    DaySpanTable() { Spans.push_back(DaySpan<T>{StartDay, EndDay, DaySpanDefaultValue<T>()}); }

    // The span holding day, or null when none does.
    DaySpan<T>* Find(int day)
    {
        for (DaySpan<T>& span : Spans) {
            if (span.Holds(day))
                return &span;
        }
        return nullptr;
    }
    const DaySpan<T>* Find(int day) const
    {
        for (const DaySpan<T>& span : Spans) {
            if (span.Holds(day))
                return &span;
        }
        return nullptr;
    }

    // Makes the table cover first..last with one span holding value.
    T* SetAll(int first, int last, const T& value)
    {
        StartDay = first;
        EndDay = last;
        Spans.clear();
        Spans.push_back(DaySpan<T>{first, last, value});
        return &Spans.back().Value;
    }

    // Puts value on the days first..last; the other days keep their values.
    // Refused (false, table unchanged) for an empty range or one reaching
    // outside the table.
    bool Insert(int first, int last, const T& value)
    {
        if (last < first || first < StartDay || last > EndDay)
            return false;
        auto a = _FindIterator(first);
        auto b = _FindIterator(last);
        if (a == Spans.end() || b == Spans.end())
            return false;
        // b must not lie before a; with the invariant broken from outside,
        // refuse rather than splice an unordered list.
        auto afterB = std::next(b);
        bool ordered = false;
        for (auto it = a; it != Spans.end(); ++it) {
            if (it == b) {
                ordered = true;
                break;
            }
        }
        if (!ordered)
            return false;

        if (a == b) {
            if (a->StartDay < first && last < a->EndDay) {
                // Split in three: old, new, old.
                DaySpan<T> head = *a;
                head.EndDay = first - 1;
                Spans.insert(a, head);
                Spans.insert(a, DaySpan<T>{first, last, value});
                a->StartDay = last + 1;
            } else if (a->StartDay < first) {
                a->EndDay = first - 1;
                Spans.insert(afterB, DaySpan<T>{first, last, value});
            } else if (last < a->EndDay) {
                a->StartDay = last + 1;
                Spans.insert(a, DaySpan<T>{first, last, value});
            } else {
                a->Value = value;
            }
            return true;
        }

        Spans.erase(std::next(a), b);
        if (b->EndDay > last) {
            b->StartDay = last + 1;
            afterB = b;
        } else {
            afterB = Spans.erase(b);
        }
        if (a->StartDay < first)
            a->EndDay = first - 1;
        else
            Spans.erase(a);
        Spans.insert(afterB, DaySpan<T>{first, last, value});
        return true;
    }

    bool operator==(const DaySpanTable&) const = default;

    std::list<DaySpan<T>> Spans;
    int StartDay = kDaySpanFirstDay;
    int EndDay = kDaySpanLastDay;

private:
    typename std::list<DaySpan<T>>::iterator _FindIterator(int day)
    {
        for (auto it = Spans.begin(); it != Spans.end(); ++it) {
            if (it->Holds(day))
                return it;
        }
        return Spans.end();
    }
};

// One group of households drawing hot water.
struct KELVARN_API DemandUnit
{
    QString DemandName;
    double DoorCount = 0.0;              // households
    double HumanCount = 0.0;             // persons per household
    double VolWaterPerHumanPerDay = 0.0; // L per person and day
    double TempUsed = 0.0;               // °C

    // DoorCount x HumanCount x VolWaterPerHumanPerDay.
    double GetDayVolume() const; // L/day

    bool operator==(const DemandUnit&) const = default;
};

// The hot-water use of the days of one span: its demand units, the hourly
// draw profile and the hours in which auxiliary heating may run.
struct KELVARN_API UsingWaterDay
{
    UsingWaterDay();

    // Sum of the units' daily volumes; 0 without units.
    double GetDayVolume() const; // L/day

    bool operator==(const UsingWaterDay&) const = default;

    std::list<DemandUnit> demandUnits;
    DaySpanTable<HourValues> UseWater;
    DaySpanTable<HourFlags> AssistHeat;
};

// The standard draw profile: 0.05 in hours 3 to 22 and 0 in hours 0, 1, 2
// and 23 (sum 1).
KELVARN_API HourValues StandardUseWaterProfile();

// The hot-water use of the reference year, queried hour by hour.
// Hours outside 1..8760 draw nothing, at 0 °C, without auxiliary heating.
class KELVARN_API CSolarParamUsingWater : public DaySpanTable<UsingWaterDay>
{
public:
    CSolarParamUsingWater();
    CSolarParamUsingWater(const DaySpanTable<UsingWaterDay>& table);
    using DaySpanTable<UsingWaterDay>::operator=;

    // Mean hot-water draw during the hour.
    double GetLoadFlow(int hour) const; // L/s
    // Largest GetLoadFlow over the year, never below 0.
    double GetLoadFlowMax() const; // L/s
    // Use temperature of the draw in the hour.
    double GetTempUser(int hour) const; // °C
    // Whether auxiliary heating may run in the hour.
    bool GetHeatStatus(int hour) const;

    bool operator==(const CSolarParamUsingWater&) const = default;
};
