#include "model/SolarCalendar.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr int kHoursPerWeek = 168;
constexpr int kHoursOfYear = 8760;
constexpr int kReferenceYear = 1999;

constexpr std::array<int, 12> kDaysOfMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days in 1999 before the 1st of month 1..12.
constexpr std::array<int, 12> kDaysBeforeMonth = [] {
    std::array<int, 12> before{};
    int sum = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        before[i] = sum;
        sum += kDaysOfMonth[i];
    }
    return before;
}();

bool IsMonth(int month)
{
    return month >= 1 && month <= 12;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian
// calendar (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                                   // [0, 399]
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // [0, 146096]
    return era * 146097 + doe - 719468;
}

struct CivilDate
{
    std::int64_t year;
    int month;
    int day;
};

CivilDate CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;                                   // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);            // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                 // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

std::int64_t DayNumber(std::int64_t seconds)
{
    return FloorDiv(seconds, kSecondsPerDay);
}

std::int64_t SecondOfDay(std::int64_t seconds)
{
    return seconds - DayNumber(seconds) * kSecondsPerDay;
}

// Hour range of the days [firstDay, endDay) of the year, 1-based days.
void HourRangeOfDays(int firstDay, int endDay, int& first, int& last)
{
    first = kHoursPerDay * (firstDay - 1) + 1;
    last = kHoursPerDay * (endDay - 1) + 1;
}

// Percent of the day's volume drawn in hours 0..23.
struct WaterLaw
{
    QString name;
    std::array<double, 24> values;
};

const std::array<WaterLaw, 5>& WaterLaws()
{
    static const std::array<WaterLaw, 5> laws = {{
        {u"正常情况"_s,
         {0, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}},
        {u"上午高峰"_s,
         {0, 0, 0, 2, 2, 2, 2, 12, 12, 12, 2, 2, 6, 6, 6, 2, 2, 6, 6, 6, 6, 2, 2, 2}},
        {u"日峰值"_s,
         {0, 0, 0, 2.3, 2.3, 2.3, 2.3, 8, 8, 8, 2.3, 2.3, 8, 8, 8, 2.3, 2.3, 8, 8, 8, 2.4, 2.4,
          2.4, 2.4}},
        {u"傍晚高峰"_s,
         {0, 0, 0, 2, 2, 2, 6, 6, 6, 6, 2, 2, 6, 6, 6, 2, 2, 12, 12, 12, 2, 2, 2, 2}},
        {u"日平均"_s,
         {4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17,
          4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17, 4.17}},
    }};
    return laws;
}

} // namespace

// ---- SolarTime ------------------------------------------------------------

SolarTime::SolarTime(int year, int month, int day, int hour, int minute, int second)
{
    // Carry a month outside 1..12 into the year, everything else linearly.
    std::int64_t y = year;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    const std::int64_t days = DaysFromCivil(y, static_cast<int>(m0) + 1, 1) + (day - 1);
    m_seconds = days * kSecondsPerDay + static_cast<std::int64_t>(hour) * kSecondsPerHour
        + static_cast<std::int64_t>(minute) * 60 + second;
}

SolarTime SolarTime::FromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return SolarTime();
    const QDate date = value.date();
    const QTime time = value.time();
    return SolarTime(date.year(), date.month(), date.day(), time.hour(), time.minute(),
                     time.second());
}

int SolarTime::GetYear() const
{
    return static_cast<int>(CivilFromDays(DayNumber(m_seconds)).year);
}

int SolarTime::GetMonth() const
{
    return CivilFromDays(DayNumber(m_seconds)).month;
}

int SolarTime::GetDay() const
{
    return CivilFromDays(DayNumber(m_seconds)).day;
}

int SolarTime::GetHour() const
{
    return static_cast<int>(SecondOfDay(m_seconds) / kSecondsPerHour);
}

int SolarTime::GetMinute() const
{
    return static_cast<int>(SecondOfDay(m_seconds) % kSecondsPerHour / 60);
}

int SolarTime::GetSecond() const
{
    return static_cast<int>(SecondOfDay(m_seconds) % 60);
}

int SolarTime::GetDayOfWeek() const
{
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    const std::int64_t days = DayNumber(m_seconds);
    return static_cast<int>((days + 4) - FloorDiv(days + 4, 7) * 7) + 1;
}

int SolarTime::GetDayOfYear() const
{
    const std::int64_t days = DayNumber(m_seconds);
    const CivilDate date = CivilFromDays(days);
    return static_cast<int>(days - DaysFromCivil(date.year, 1, 1)) + 1;
}

QDateTime SolarTime::ToDateTime() const
{
    const CivilDate date = CivilFromDays(DayNumber(m_seconds));
    return QDateTime(QDate(static_cast<int>(date.year), date.month, date.day),
                     QTime(GetHour(), GetMinute(), GetSecond()), QTimeZone::utc());
}

// ---- Reference year -------------------------------------------------------

SolarTime GetStandardTime()
{
    return SolarTime(kReferenceYear, 1, 1);
}

SolarTime GetHourTime(int hour)
{
    return GetStandardTime() + (static_cast<std::int64_t>(hour) - 1) * kSecondsPerHour;
}

SolarTime GetDayTime(int day)
{
    return GetStandardTime() + (static_cast<std::int64_t>(day) - 1) * kSecondsPerDay;
}

QDateTime CTimeToColeTime(const SolarTime& time)
{
    return time.ToDateTime();
}

int GetDayOfMonth(int month)
{
    if (!IsMonth(month))
        return 0;
    return kDaysOfMonth[month - 1];
}

void GetDayRangOfMonth(int month, int& first, int& last)
{
    if (!IsMonth(month))
        return;
    first = kDaysBeforeMonth[month - 1] + 1;
    last = first + kDaysOfMonth[month - 1];
}

void GetHourRangOfDay(int day, int& first, int& last)
{
    first = kHoursPerDay * day - 23;
    last = kHoursPerDay * day + 1;
}

void GetHourRangOfWeek(int week, int& first, int& last)
{
    first = kHoursPerWeek * week - 167;
    last = week == 53 ? kHoursOfYear : kHoursPerWeek * week;
}

void GetHourRangOfMonth(int month, int& first, int& last)
{
    if (!IsMonth(month))
        return;
    const int firstDay = kDaysBeforeMonth[month - 1] + 1;
    HourRangeOfDays(firstDay, firstDay + kDaysOfMonth[month - 1], first, last);
}

void GetHourRangOfQuarter(int quarter, int& first, int& last)
{
    if (quarter < 1 || quarter > 4)
        return;
    int unused = 0;
    GetHourRangOfMonth(3 * quarter - 2, first, unused);
    GetHourRangOfMonth(3 * quarter, unused, last);
}

void GetHourRangOfSpecialDay(SpecialDay day, int& first, int& last)
{
    int month = 0;
    int dayOfMonth = 0;
    switch (day) {
    case SpecialDaySpringEquinox:
        month = 3;
        dayOfMonth = 20;
        break;
    case SpecialDaySummerSolstice:
        month = 6;
        dayOfMonth = 21;
        break;
    case SpecialDayAutumnEquinox:
        month = 9;
        dayOfMonth = 22;
        break;
    case SpecialDayWinterSolstice:
        month = 12;
        dayOfMonth = 21;
        break;
    default:
        return;
    }
    const int dayOfYear = kDaysBeforeMonth[month - 1] + dayOfMonth;
    first = kHoursPerDay * (dayOfYear - 1) + 1;
    last = first + kHoursPerDay;
}

// ---- Values ---------------------------------------------------------------

double JConversionKwH(double joules)
{
    return joules / 3600000.0; // kWh
}

double JConversionMJ(double joules)
{
    return joules / 1000000.0; // MJ
}

double GetDataPointTwo(double x)
{
    return CutToDecimals(x, 2);
}

double CutToDecimals(double x, int decimals)
{
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    // From 2^52 on every double is a whole number; past it the scaled value
    // could overflow. NaN and infinities fail the test and pass through too.
    if (!(std::fabs(x) * scale < 0x1p52))
        return x;
    // A decimal is seldom exact in binary: 0.29 * 100 is 28.999999999999996.
    // A scaled value within rounding noise of a whole number is that number,
    // so the cut never drops a digit the value has.
    double scaled = x * scale;
    const double whole = std::round(scaled);
    if (std::fabs(scaled - whole) <= 1e-11 * std::max(1.0, std::fabs(whole)))
        scaled = whole;
    return std::trunc(scaled) / scale;
}

SVector GetAzimuthPosition(double azimuth)
{
    return SVector(-std::sin(azimuth), -std::cos(azimuth), 0.0);
}

double GetAzimuth(const SVector& direction)
{
    if (direction.x == 0.0 && direction.y == 0.0)
        return 0.0;
    const double azimuth = std::atan2(-direction.x, -direction.y);
    // atan2 gives -pi for (+0, y > 0); the direction is due north either way.
    return azimuth == -std::numbers::pi ? std::numbers::pi : azimuth;
}

void GetWaterLaw(const QString& name, double* values)
{
    if (values == nullptr)
        return;
    for (const WaterLaw& law : WaterLaws()) {
        if (law.name == name) {
            std::copy(law.values.begin(), law.values.end(), values);
            return;
        }
    }
}
