#include "model/SolarCalendar.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <climits>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kUntouched = -4711;

// Sunday = 1 .. Saturday = 7 from Qt's Monday = 1 .. Sunday = 7.
int SundayFirst(const QDate& date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

// ---- SolarTime and the reference year -------------------------------------

TEST(CalendarTime, StandardTimeIsFirstOfJanuary1999)
{
    const SolarTime t = GetStandardTime();
    EXPECT_EQ(t.GetYear(), 1999);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 1);
    EXPECT_EQ(t.GetHour(), 0);
    EXPECT_EQ(t.GetMinute(), 0);
    EXPECT_EQ(t.GetSecond(), 0);
    EXPECT_EQ(t.GetDayOfWeek(), 6); // Friday
    EXPECT_EQ(t.GetDayOfYear(), 1);
    // 1999-01-01T00:00:00Z in seconds since the epoch (date -u -d 1999-01-01 +%s).
    EXPECT_EQ(t.GetTime(), 915148800);
}

// Every hour of the year against QDateTime in UTC, and back from its fields.
TEST(CalendarTime, EveryHourOfTheYearRoundTrips)
{
    const QDateTime origin(QDate(1999, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int h = 1; h <= 8760; ++h) {
        SCOPED_TRACE(h);
        const SolarTime t = GetHourTime(h);
        const QDateTime expected = origin.addSecs(static_cast<qint64>(h - 1) * 3600);
        const QDate date = expected.date();

        ASSERT_EQ(t.GetYear(), 1999);
        ASSERT_EQ(t.GetMonth(), date.month());
        ASSERT_EQ(t.GetDay(), date.day());
        ASSERT_EQ(t.GetHour(), (h - 1) % 24);
        ASSERT_EQ(t.GetMinute(), 0);
        ASSERT_EQ(t.GetSecond(), 0);
        ASSERT_EQ(t.GetDayOfYear(), (h - 1) / 24 + 1);
        ASSERT_EQ(t.GetDayOfWeek(), SundayFirst(date));
        ASSERT_EQ(CTimeToColeTime(t), expected);

        // Back from the fields and from the day.
        ASSERT_EQ(SolarTime(1999, t.GetMonth(), t.GetDay(), t.GetHour()), t);
        ASSERT_EQ(GetDayTime(t.GetDayOfYear()) + t.GetHour() * 3600, t);
        ASSERT_EQ((t - GetStandardTime()) / 3600 + 1, h);

        // The hour lies in its day's and its month's ranges.
        int first = 0;
        int last = 0;
        GetHourRangOfDay(t.GetDayOfYear(), first, last);
        ASSERT_TRUE(first <= h && h < last);
        GetHourRangOfMonth(t.GetMonth(), first, last);
        ASSERT_TRUE(first <= h && h < last);
    }
}

TEST(CalendarTime, LastHourAndLastDay)
{
    EXPECT_EQ(GetHourTime(8760), SolarTime(1999, 12, 31, 23));
    EXPECT_EQ(GetDayTime(365), SolarTime(1999, 12, 31));
    EXPECT_EQ(GetDayTime(1), GetStandardTime());
    EXPECT_EQ(GetHourTime(8761), SolarTime(2000, 1, 1));
}

// The civil-date arithmetic against QDate over two centuries, leap days
// and century rules included.
TEST(CalendarTime, FieldsAgreeWithQDateOverTwoCenturies)
{
    const QDate start(1900, 1, 1);
    const QDate end(2100, 12, 31);
    const SolarTime startTime(1900, 1, 1);
    qint64 n = 0;
    for (QDate d = start; d <= end; d = d.addDays(1), ++n) {
        const SolarTime t = startTime + n * 86400 + 12 * 3600 + 34 * 60 + 56;
        ASSERT_EQ(t.GetYear(), d.year()) << qPrintable(d.toString(Qt::ISODate));
        ASSERT_EQ(t.GetMonth(), d.month()) << qPrintable(d.toString(Qt::ISODate));
        ASSERT_EQ(t.GetDay(), d.day()) << qPrintable(d.toString(Qt::ISODate));
        ASSERT_EQ(t.GetDayOfYear(), d.dayOfYear()) << qPrintable(d.toString(Qt::ISODate));
        ASSERT_EQ(t.GetDayOfWeek(), SundayFirst(d)) << qPrintable(d.toString(Qt::ISODate));
        ASSERT_EQ(t.GetHour(), 12);
        ASSERT_EQ(t.GetMinute(), 34);
        ASSERT_EQ(t.GetSecond(), 56);
        ASSERT_EQ(SolarTime(d.year(), d.month(), d.day(), 12, 34, 56), t);
    }
}

TEST(CalendarTime, FieldsOutOfRangeCarryOver)
{
    struct Case
    {
        SolarTime given;
        SolarTime expected;
    };
    const std::vector<Case> cases = {
        {SolarTime(1999, 13, 1), SolarTime(2000, 1, 1)},
        {SolarTime(1999, 0, 1), SolarTime(1998, 12, 1)},
        {SolarTime(1999, -11, 1), SolarTime(1998, 1, 1)},
        {SolarTime(1999, 3, 0), SolarTime(1999, 2, 28)},
        {SolarTime(2000, 3, 0), SolarTime(2000, 2, 29)},
        {SolarTime(1999, 1, 1, 24), SolarTime(1999, 1, 2)},
        {SolarTime(1999, 1, 1, 0, 0, -1), SolarTime(1998, 12, 31, 23, 59, 59)},
        {SolarTime(1999, 1, 366), SolarTime(2000, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.given, c.expected) << c.given.GetTime() << " vs " << c.expected.GetTime();
}

TEST(CalendarTime, TimesBeforeTheEpoch)
{
    const SolarTime t(-1);
    EXPECT_EQ(t.GetYear(), 1969);
    EXPECT_EQ(t.GetMonth(), 12);
    EXPECT_EQ(t.GetDay(), 31);
    EXPECT_EQ(t.GetHour(), 23);
    EXPECT_EQ(t.GetMinute(), 59);
    EXPECT_EQ(t.GetSecond(), 59);
    EXPECT_EQ(t.GetDayOfWeek(), 4); // Wednesday
    EXPECT_EQ(SolarTime().GetTime(), 0);
    EXPECT_EQ(SolarTime().GetYear(), 1970);
}

TEST(CalendarTime, ArithmeticAndOrder)
{
    SolarTime t = GetStandardTime();
    t += 86400;
    EXPECT_EQ(t, GetDayTime(2));
    t -= 3600;
    EXPECT_EQ(t, GetHourTime(24));
    EXPECT_EQ(GetDayTime(3) - GetDayTime(1), 2 * 86400);
    EXPECT_EQ(GetDayTime(3) - 86400, GetDayTime(2));
    EXPECT_LT(GetHourTime(5), GetHourTime(6));
    EXPECT_GT(GetHourTime(5), GetStandardTime());
}

TEST(CalendarTime, FromDateTimeTakesTheFieldsAsTheyStand)
{
    const QDateTime utc(QDate(1999, 6, 21), QTime(9, 30, 15), QTimeZone::utc());
    EXPECT_EQ(SolarTime::FromDateTime(utc), SolarTime(1999, 6, 21, 9, 30, 15));
    // A zoned value keeps its clock reading; the zone is not applied.
    const QDateTime shanghai(QDate(1999, 6, 21), QTime(9, 0), QTimeZone("Asia/Shanghai"));
    if (shanghai.isValid()) {
        EXPECT_EQ(SolarTime::FromDateTime(shanghai), SolarTime(1999, 6, 21, 9));
    }
    EXPECT_EQ(SolarTime::FromDateTime(QDateTime()), SolarTime());
    const SolarTime t(1999, 9, 22, 9);
    EXPECT_EQ(SolarTime::FromDateTime(CTimeToColeTime(t)), t);
    // UTC, whatever the process time zone.
    EXPECT_EQ(CTimeToColeTime(t).offsetFromUtc(), 0);
    EXPECT_EQ(CTimeToColeTime(t).toUTC().time(), QTime(9, 0));
}

// ---- Ranges ----------------------------------------------------------------

// Days and hours of each month of 1999 as the calendar gives them.
TEST(CalendarRanges, MonthsOf1999)
{
    struct Row
    {
        int month, days, dayFirst, dayLast, hourFirst, hourLast;
    };
    const std::vector<Row> rows = {
        {1, 31, 1, 32, 1, 745},          {2, 28, 32, 60, 745, 1417},
        {3, 31, 60, 91, 1417, 2161},     {4, 30, 91, 121, 2161, 2881},
        {5, 31, 121, 152, 2881, 3625},   {6, 30, 152, 182, 3625, 4345},
        {7, 31, 182, 213, 4345, 5089},   {8, 31, 213, 244, 5089, 5833},
        {9, 30, 244, 274, 5833, 6553},   {10, 31, 274, 305, 6553, 7297},
        {11, 30, 305, 335, 7297, 8017},  {12, 31, 335, 366, 8017, 8761},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.month);
        EXPECT_EQ(GetDayOfMonth(r.month), r.days);
        int first = 0;
        int last = 0;
        GetDayRangOfMonth(r.month, first, last);
        EXPECT_EQ(first, r.dayFirst);
        EXPECT_EQ(last, r.dayLast);
        GetHourRangOfMonth(r.month, first, last);
        EXPECT_EQ(first, r.hourFirst);
        EXPECT_EQ(last, r.hourLast);
        // First day of the month agrees with the date of its first hour.
        EXPECT_EQ(GetHourTime(r.hourFirst), SolarTime(1999, r.month, 1));
        EXPECT_EQ(GetDayTime(r.dayFirst), SolarTime(1999, r.month, 1));
    }
}

TEST(CalendarRanges, MonthsOutsideTheYearAreRefused)
{
    for (int month : {0, 13, -1, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(GetDayOfMonth(month), 0);
        int first = kUntouched;
        int last = kUntouched;
        GetDayRangOfMonth(month, first, last);
        EXPECT_EQ(first, kUntouched);
        EXPECT_EQ(last, kUntouched);
        GetHourRangOfMonth(month, first, last);
        EXPECT_EQ(first, kUntouched);
        EXPECT_EQ(last, kUntouched);
    }
}

TEST(CalendarRanges, DaysAreHalfOpen)
{
    struct Row
    {
        int day, first, last;
    };
    for (const Row& r : std::vector<Row>{{1, 1, 25}, {2, 25, 49}, {79, 1873, 1897}, {365, 8737, 8761}}) {
        int first = 0;
        int last = 0;
        GetHourRangOfDay(r.day, first, last);
        EXPECT_EQ(first, r.first) << r.day;
        EXPECT_EQ(last, r.last) << r.day;
    }
    // Consecutive days tile the year without gap or overlap.
    int previousLast = 1;
    for (int day = 1; day <= 365; ++day) {
        int first = 0;
        int last = 0;
        GetHourRangOfDay(day, first, last);
        ASSERT_EQ(first, previousLast) << day;
        ASSERT_EQ(last - first, 24) << day;
        previousLast = last;
    }
    EXPECT_EQ(previousLast, 8761);
}

// Weeks end at their own last hour, not one past it.
TEST(CalendarRanges, WeeksEndOnTheirLastHour)
{
    struct Row
    {
        int week, first, last;
    };
    for (const Row& r : std::vector<Row>{{1, 1, 168}, {2, 169, 336}, {52, 8569, 8736}, {53, 8737, 8760}}) {
        int first = 0;
        int last = 0;
        GetHourRangOfWeek(r.week, first, last);
        EXPECT_EQ(first, r.first) << r.week;
        EXPECT_EQ(last, r.last) << r.week;
    }
}

TEST(CalendarRanges, Quarters)
{
    struct Row
    {
        int quarter, first, last;
    };
    const std::vector<Row> rows = {{1, 1, 2161}, {2, 2161, 4345}, {3, 4345, 6553}, {4, 6553, 8761}};
    for (const Row& r : rows) {
        int first = 0;
        int last = 0;
        GetHourRangOfQuarter(r.quarter, first, last);
        EXPECT_EQ(first, r.first) << r.quarter;
        EXPECT_EQ(last, r.last) << r.quarter;
        // The same as its first month's start and its last month's end.
        int monthFirst = 0;
        int monthLast = 0;
        GetHourRangOfMonth(3 * r.quarter - 2, monthFirst, monthLast);
        EXPECT_EQ(first, monthFirst);
        GetHourRangOfMonth(3 * r.quarter, monthFirst, monthLast);
        EXPECT_EQ(last, monthLast);
    }
    for (int quarter : {0, 5, -1, INT_MAX}) {
        int first = kUntouched;
        int last = kUntouched;
        GetHourRangOfQuarter(quarter, first, last);
        EXPECT_EQ(first, kUntouched) << quarter;
        EXPECT_EQ(last, kUntouched) << quarter;
    }
}

TEST(CalendarRanges, SpecialDays)
{
    struct Row
    {
        SpecialDay day;
        QDate date;
        int first, last;
    };
    const std::vector<Row> rows = {
        {SpecialDaySpringEquinox, QDate(1999, 3, 20), 1873, 1897},
        {SpecialDaySummerSolstice, QDate(1999, 6, 21), 4105, 4129},
        {SpecialDayAutumnEquinox, QDate(1999, 9, 22), 6337, 6361},
        {SpecialDayWinterSolstice, QDate(1999, 12, 21), 8497, 8521},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.day));
        int first = 0;
        int last = 0;
        GetHourRangOfSpecialDay(r.day, first, last);
        EXPECT_EQ(first, r.first);
        EXPECT_EQ(last, r.last);
        EXPECT_EQ(first, 24 * (r.date.dayOfYear() - 1) + 1);
        EXPECT_EQ(GetHourTime(first), SolarTime(1999, r.date.month(), r.date.day()));
    }
    for (int value : {-1, 4, 100}) {
        int first = kUntouched;
        int last = kUntouched;
        GetHourRangOfSpecialDay(static_cast<SpecialDay>(value), first, last);
        EXPECT_EQ(first, kUntouched) << value;
        EXPECT_EQ(last, kUntouched) << value;
    }
}

// ---- Values ---------------------------------------------------------------

TEST(CalendarValues, EnergyUnits)
{
    EXPECT_DOUBLE_EQ(JConversionKwH(3600000.0), 1.0);
    EXPECT_DOUBLE_EQ(JConversionKwH(-7200000.0), -2.0);
    EXPECT_DOUBLE_EQ(JConversionKwH(1.0), 1.0 / 3600000.0);
    EXPECT_DOUBLE_EQ(JConversionMJ(2500000.0), 2.5);
    EXPECT_DOUBLE_EQ(JConversionMJ(0.0), 0.0);
}

TEST(CalendarValues, DataPointTwoCutsTowardZero)
{
    struct Row
    {
        double x, expected;
    };
    const std::vector<Row> rows = {
        {3.14159, 3.14},
        {2.999, 2.99}, // cut, not rounded to 3.00
        {-1.239, -1.23},
        {-2.999, -2.99},
        {0.0, 0.0},
        {1.5, 1.5},
        {-0.009, 0.0},
        // Two-place decimals whose binary hundredfold lies just below the
        // whole number keep their last cent.
        {0.29, 0.29},
        {1.15, 1.15},
        {4.35, 4.35},
        {-1.15, -1.15},
        {0.1 + 0.2, 0.3},
        {2.9999999, 2.99},
        {123456789.987, 123456789.98},
        // Its hundredfold lies past the 32-bit range.
        {30000000.129, 30000000.12},
        {-30000000.129, -30000000.12},
        {1e13 + 0.5, 1e13 + 0.5},
        // From 2^52 on doubles have no fraction: unchanged, no overflow.
        {4503599627370496.0, 4503599627370496.0},
        {1e300, 1e300},
        {-1e300, -1e300},
        {1.7976931348623157e308, 1.7976931348623157e308},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetDataPointTwo(r.x), r.expected) << r.x;

    EXPECT_EQ(GetDataPointTwo(HUGE_VAL), HUGE_VAL);
    EXPECT_EQ(GetDataPointTwo(-HUGE_VAL), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(GetDataPointTwo(std::nan(""))));
}

// ---- Directions -----------------------------------------------------------

TEST(CalendarDirections, AzimuthToDirection)
{
    const SVector south = GetAzimuthPosition(0.0);
    EXPECT_EQ(south.x, 0.0);
    EXPECT_TRUE(std::signbit(south.x)); // -sin(0) is -0
    EXPECT_EQ(south.y, -1.0);
    EXPECT_EQ(south.z, 0.0);

    struct Row
    {
        double azimuth;
        SVector expected;
    };
    const double pi = std::numbers::pi;
    const std::vector<Row> rows = {
        {pi / 2, SVector(-1, 0, 0)},  // west
        {-pi / 2, SVector(1, 0, 0)},  // east
        {pi, SVector(0, 1, 0)},       // north
        {pi / 4, SVector(-std::sqrt(0.5), -std::sqrt(0.5), 0)},
    };
    for (const Row& r : rows) {
        const SVector v = GetAzimuthPosition(r.azimuth);
        EXPECT_NEAR(v.x, r.expected.x, 1e-15) << r.azimuth;
        EXPECT_NEAR(v.y, r.expected.y, 1e-15) << r.azimuth;
        EXPECT_EQ(v.z, 0.0);
        EXPECT_NEAR(v.length(), 1.0, 1e-15);
    }
}

TEST(CalendarDirections, DirectionToAzimuth)
{
    const double pi = std::numbers::pi;
    struct Row
    {
        SVector direction;
        double expected;
    };
    const std::vector<Row> rows = {
        {SVector(-1, 0, 0), pi / 2},
        {SVector(1, 0, 0), -pi / 2},
        {SVector(0, -1, 0), 0.0},
        {SVector(0, -5, 3), 0.0}, // length and z do not matter
        {SVector(0, 1, 0), pi},   // due north is +pi, never -pi
        {SVector(-0.0, 1, 0), pi},
        {SVector(-1, -1, 0), pi / 4},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(GetAzimuth(r.direction), r.expected)
            << r.direction.x << ", " << r.direction.y;

    // No horizontal part: no direction, azimuth 0.
    EXPECT_EQ(GetAzimuth(SVector(0, 0, 1)), 0.0);
    EXPECT_EQ(GetAzimuth(SVector()), 0.0);
    EXPECT_EQ(GetAzimuth(SVector(-0.0, -0.0, 0)), 0.0);
}

TEST(CalendarDirections, AzimuthRoundTrip)
{
    for (int step = -179; step <= 180; ++step) {
        const double azimuth = step * std::numbers::pi / 180.0;
        EXPECT_NEAR(GetAzimuth(GetAzimuthPosition(azimuth)), azimuth, 1e-12) << step;
    }
}

// ---- Draw profiles --------------------------------------------------------

// The five profiles written as their hour groups (percent of the day's
// volume): 0-2, 3-6, 7-9, 10-11, 12-14, 15-16, 17-19, 20, 21-23.
TEST(CalendarWaterLaw, Profiles)
{
    auto expand = [](std::vector<std::pair<int, double>> groups) {
        std::vector<double> hours;
        for (const auto& [count, value] : groups)
            hours.insert(hours.end(), count, value);
        return hours;
    };
    struct Row
    {
        QString name;
        std::vector<double> hours;
        double sum;
    };
    const std::vector<Row> rows = {
        {u"正常情况"_s,
         expand({{3, 0}, {4, 5}, {3, 5}, {2, 5}, {3, 5}, {2, 5}, {3, 5}, {1, 5}, {2, 5}, {1, 0}}),
         100.0},
        {u"上午高峰"_s,
         expand({{3, 0}, {4, 2}, {3, 12}, {2, 2}, {3, 6}, {2, 2}, {3, 6}, {1, 6}, {3, 2}}), 100.0},
        {u"日峰值"_s,
         expand({{3, 0}, {4, 2.3}, {3, 8}, {2, 2.3}, {3, 8}, {2, 2.3}, {3, 8}, {1, 2.4}, {3, 2.4}}),
         100.0},
        {u"傍晚高峰"_s,
         expand({{3, 0}, {3, 2}, {1, 6}, {3, 6}, {2, 2}, {3, 6}, {2, 2}, {3, 12}, {1, 2}, {3, 2}}),
         100.0},
        {u"日平均"_s, expand({{24, 4.17}}), 100.08},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(qPrintable(r.name));
        ASSERT_EQ(r.hours.size(), 24u);
        std::vector<double> values(24, -1.0);
        GetWaterLaw(r.name, values.data());
        EXPECT_EQ(values, r.hours);
        EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0.0), r.sum, 1e-9);
    }

    double morning[24] = {};
    GetWaterLaw(u"上午高峰"_s, morning);
    EXPECT_EQ(morning[7], 12.0);
    EXPECT_EQ(morning[8], 12.0);
    EXPECT_EQ(morning[9], 12.0);
}

TEST(CalendarWaterLaw, UnknownNameLeavesTheArray)
{
    for (const QString& name : {u""_s, u"正常"_s, u"日平均 "_s, u"Normal"_s}) {
        std::vector<double> values(24);
        std::iota(values.begin(), values.end(), 100.0);
        const std::vector<double> before = values;
        GetWaterLaw(name, values.data());
        EXPECT_EQ(values, before) << qPrintable(name);
    }
    GetWaterLaw(u"日平均"_s, nullptr); // no crash
}
