#pragma once

#include <compare>
#include <cstdint>

#include <QDateTime>
#include <QString>

#include "KelvarnGlobal.h"
#include "model/Geometry.h"

// Calendar of the reference year 1999 (not a leap year: 365 days, 8760
// hours, 1 January is a Friday). Hours of the year run 1..8760 (hour 1 is
// 1 January 00:00 to 01:00), days 1..365, months 1..12.
//
// All arithmetic is plain calendar arithmetic with days of exactly 86400 s;
// it never depends on the process time zone.

// A moment of the zone-free civil calendar, counted in whole seconds from
// 1970-01-01 00:00:00. It takes the place of a date-and-time value: add
// and subtract seconds, take differences, read the calendar fields.
class KELVARN_API SolarTime
{
public:
    // 1970-01-01 00:00:00 (time 0).
    SolarTime() = default;
    explicit SolarTime(std::int64_t seconds) : m_seconds(seconds) {}
    // Fields out of their ranges carry over as in mktime: month 13 is
    // January of the next year, day 0 the last day of the previous month,
    // hour 24 the next day's midnight.
    SolarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Takes the date and clock fields of value as they stand (no time-zone
    // conversion); an invalid value gives time 0.
    static SolarTime FromDateTime(const QDateTime& value);

    // Seconds since 1970-01-01 00:00:00.
    std::int64_t GetTime() const { return m_seconds; }

    int GetYear() const;
    int GetMonth() const;     // 1..12
    int GetDay() const;       // 1..31
    int GetHour() const;      // 0..23
    int GetMinute() const;    // 0..59
    int GetSecond() const;    // 0..59
    int GetDayOfWeek() const; // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const; // 1..366

    // The same fields as a QDateTime in UTC.
    QDateTime ToDateTime() const;

    SolarTime operator+(std::int64_t seconds) const { return SolarTime(m_seconds + seconds); }
    SolarTime operator-(std::int64_t seconds) const { return SolarTime(m_seconds - seconds); }
    SolarTime& operator+=(std::int64_t seconds)
    {
        m_seconds += seconds;
        return *this;
    }
    SolarTime& operator-=(std::int64_t seconds)
    {
        m_seconds -= seconds;
        return *this;
    }
    // Seconds from other to this.
    std::int64_t operator-(const SolarTime& other) const { return m_seconds - other.m_seconds; }

    auto operator<=>(const SolarTime& other) const = default;
    bool operator==(const SolarTime& other) const = default;

private:
    std::int64_t m_seconds = 0;
};

// Days of the solar year used for typical-day results and shading checks.
enum SpecialDay : int {
    SpecialDaySpringEquinox = 0, // 20 March
    SpecialDaySummerSolstice = 1, // 21 June
    SpecialDayAutumnEquinox = 2, // 22 September
    SpecialDayWinterSolstice = 3, // 21 December
};

// 1 January 1999 00:00:00.
KELVARN_API SolarTime GetStandardTime();
// Start of hour `hour` of the year: standard time + (hour - 1) * 3600 s.
KELVARN_API SolarTime GetHourTime(int hour);
// Start of day `day` of the year: standard time + (day - 1) * 86400 s.
KELVARN_API SolarTime GetDayTime(int day);
// The same year, month, day, hour, minute and second as a QDateTime (UTC).
KELVARN_API QDateTime CTimeToColeTime(const SolarTime& time);

// Days of month 1..12 in 1999; 0 for any other month.
KELVARN_API int GetDayOfMonth(int month);

// The range functions below give first (inclusive) and last. Unless said
// otherwise last is one past the period (half-open). An argument outside
// its range leaves both outputs unchanged.

// Days of the year of a month: first = day of its 1st, last = first + days.
KELVARN_API void GetDayRangOfMonth(int month, int& first, int& last);
// Hours of a day: 24 * day - 23 and 24 * day + 1. No range check.
KELVARN_API void GetHourRangOfDay(int day, int& first, int& last);
// Hours of week `week` counted from 1 January: 168 * week - 167 and
// 168 * week, the week's own LAST hour (inclusive); week 53 ends at 8760.
// No range check.
KELVARN_API void GetHourRangOfWeek(int week, int& first, int& last);
// Hours of a month 1..12, half-open.
KELVARN_API void GetHourRangOfMonth(int month, int& first, int& last);
// Hours of quarter 1..4 (months 1-3, 4-6, 7-9, 10-12), half-open.
KELVARN_API void GetHourRangOfQuarter(int quarter, int& first, int& last);
// The 24 hours of a special day, half-open.
KELVARN_API void GetHourRangOfSpecialDay(SpecialDay day, int& first, int& last);

// Energy units.
KELVARN_API double JConversionKwH(double joules); // J -> kWh
KELVARN_API double JConversionMJ(double joules);  // J -> MJ

// x cut to two decimals toward zero (no rounding): trunc(x * 100) / 100.
// Values too large to carry hundredths, infinities and NaN come back as
// they are.
KELVARN_API double GetDataPointTwo(double x);
// x cut toward zero to the given number of decimals (0 to 15), with the
// same care for decimals that binary cannot hold exactly.
KELVARN_API double CutToDecimals(double x, int decimals);

// Horizontal unit direction of an azimuth (radians, from south, positive
// towards west): (-sin a, -cos a, 0).
KELVARN_API SVector GetAzimuthPosition(double azimuth);
// Azimuth of a direction, atan2(-x, -y), in (-pi, pi]. A direction without
// horizontal part gives 0.
KELVARN_API double GetAzimuth(const SVector& direction);

// Copies the 24 hourly values (percent of the day's volume, hours 0..23)
// of the named draw profile into values. A name that is none of the five
// ("正常情况", "上午高峰", "日峰值", "傍晚高峰", "日平均"; compared
// exactly) or a null array leaves the array untouched.
KELVARN_API void GetWaterLaw(const QString& name, double* values);
