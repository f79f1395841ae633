#include "model/SolarCalendar.h"
#include "model/SolarParamUsingWater.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

HourValues Law(const QString& name)
{
    HourValues percent;
    GetWaterLaw(name, percent.Values.data());
    HourValues fraction;
    for (int h = 0; h < 24; ++h)
        fraction[h] = percent[h] / 100.0;
    return fraction;
}

HourFlags FlagsOn(int firstHour, int lastHour)
{
    HourFlags flags;
    for (int h = firstHour; h <= lastHour; ++h)
        flags[h] = true;
    return flags;
}

// Three seasons:
//   days   1..90  : the default unit, 120 L/day, standard profile;
//   days  91..273 : 2 x 3 x 40 L at 50 °C and 1 x 2 x 60 L at 60 °C
//                   (360 L/day), "上午高峰" on 91..180 and "傍晚高峰" on
//                   181..273, auxiliary heating in hours 6 to 9 only;
//   days 274..365 : 10 x 2.5 x 50 L at 55 °C (1250 L/day), "日峰值".
CSolarParamUsingWater MakeSeasons()
{
    CSolarParamUsingWater use;

    UsingWaterDay summer;
    summer.demandUnits = {{u"A"_s, 2, 3, 40, 50}, {u"B"_s, 1, 2, 60, 60}};
    summer.UseWater.SetAll(91, 273, Law(u"上午高峰"_s));
    EXPECT_TRUE(summer.UseWater.Insert(181, 273, Law(u"傍晚高峰"_s)));
    summer.AssistHeat.SetAll(91, 273, FlagsOn(6, 9));
    EXPECT_TRUE(use.Insert(91, 273, summer));

    UsingWaterDay winter;
    winter.demandUnits = {{u"C"_s, 10, 2.5, 50, 55}};
    winter.UseWater.SetAll(274, 365, Law(u"日峰值"_s));
    EXPECT_TRUE(use.Insert(274, 365, winter));
    return use;
}

// Daily volume of the seasons above, worked out by hand.
double SeasonVolume(int day)
{
    if (day <= 90)
        return 120.0;
    if (day <= 273)
        return 360.0;
    return 1250.0;
}

int HourOf(int day, int clockHour)
{
    return 24 * (day - 1) + clockHour + 1;
}

TEST(HotWaterUse, DefaultTableStructure)
{
    const CSolarParamUsingWater use;
    EXPECT_EQ(use.StartDay, 1);
    EXPECT_EQ(use.EndDay, 365);
    ASSERT_EQ(use.Spans.size(), 1u);
    const DaySpan<UsingWaterDay>& span = use.Spans.front();
    EXPECT_EQ(span.StartDay, 1);
    EXPECT_EQ(span.EndDay, 365);

    ASSERT_EQ(span.Value.demandUnits.size(), 1u);
    const DemandUnit& unit = span.Value.demandUnits.front();
    EXPECT_EQ(unit.DemandName, u"户型1"_s);
    EXPECT_EQ(unit.DoorCount, 1.0);
    EXPECT_EQ(unit.HumanCount, 3.0);
    EXPECT_EQ(unit.VolWaterPerHumanPerDay, 40.0);
    EXPECT_EQ(unit.TempUsed, 50.0);

    ASSERT_EQ(span.Value.UseWater.Spans.size(), 1u);
    const HourValues& profile = span.Value.UseWater.Spans.front().Value;
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(profile[h], (h >= 3 && h <= 22) ? 0.05 : 0.0) << "hour " << h;
    EXPECT_NEAR(std::accumulate(profile.Values.begin(), profile.Values.end(), 0.0), 1.0, 1e-12);
    EXPECT_EQ(profile, StandardUseWaterProfile());

    EXPECT_EQ(span.Value.AssistHeat, DaySpanTable<HourFlags>());

    // A bare day draws nothing: its profile is all zero.
    const UsingWaterDay day;
    EXPECT_EQ(day.demandUnits, span.Value.demandUnits);
    EXPECT_EQ(day.UseWater, DaySpanTable<HourValues>());
}

TEST(HotWaterUse, DefaultHourlyQueries)
{
    const CSolarParamUsingWater use;
    for (int hour : {1, 2, 3, 24})
        EXPECT_EQ(use.GetLoadFlow(hour), 0.0) << "hour " << hour;
    // 1 x 3 x 40 L a day, 5 % of it in the hour.
    const double expected = 120.0 * 0.05 / 3600.0; // L/s
    EXPECT_NEAR(use.GetLoadFlow(4), expected, 1e-15);
    EXPECT_NEAR(use.GetLoadFlow(8760 - 1), expected, 1e-15);
    EXPECT_EQ(use.GetLoadFlow(8760), 0.0);
    EXPECT_NEAR(use.GetLoadFlowMax(), expected, 1e-15);
    for (int hour : {1, 4, 4000, 8760})
        EXPECT_EQ(use.GetTempUser(hour), 50.0) << "hour " << hour;
}

TEST(HotWaterUse, DefaultHeatingHoursOverTheYear)
{
    const CSolarParamUsingWater use;
    int on = 0;
    for (int hour = 1; hour <= 8760; ++hour) {
        const int clock = (hour - 1) % 24;
        ASSERT_EQ(use.GetHeatStatus(hour), clock >= 8 && clock <= 17) << "hour " << hour;
        on += use.GetHeatStatus(hour) ? 1 : 0;
    }
    EXPECT_EQ(on, 3650);
    EXPECT_TRUE(use.GetHeatStatus(8745)); // day 365, 8:00 to 9:00
}

TEST(HotWaterUse, TempUserIsVolumeWeighted)
{
    CSolarParamUsingWater use;
    UsingWaterDay day;
    day.demandUnits = {{u"A"_s, 2, 3, 40, 50}, {u"B"_s, 1, 2, 60, 60}};
    use.SetAll(1, 365, day);
    EXPECT_EQ(day.GetDayVolume(), 360.0);
    // (240 x 50 + 120 x 60) / 360
    EXPECT_NEAR(use.GetTempUser(100), 160.0 / 3.0, 1e-12);
    EXPECT_NEAR(use.GetTempUser(1), 160.0 / 3.0, 1e-12);
}

TEST(HotWaterUse, DayWithoutDrawHasPlainMeanTemperature)
{
    const struct
    {
        const char* name;
        std::list<DemandUnit> units;
        double temperature;
    } cases[] = {
        {"no households", {{u"A"_s, 0, 3, 40, 50}, {u"B"_s, 0, 2, 60, 60}}, 55.0},
        {"no persons or litres", {{u"A"_s, 2, 0, 40, 45}, {u"B"_s, 1, 2, 0, 65}, {u"C"_s, 3, 1, 0, 40}}, 50.0},
        {"no units", {}, 0.0},
    };
    for (const auto& c : cases) {
        CSolarParamUsingWater use;
        UsingWaterDay day;
        day.demandUnits = c.units;
        day.UseWater.SetAll(1, 365, StandardUseWaterProfile());
        use.SetAll(1, 365, day);
        EXPECT_EQ(day.GetDayVolume(), 0.0) << c.name;
        for (int hour : {1, 12, 8760}) {
            const double t = use.GetTempUser(hour);
            EXPECT_FALSE(std::isnan(t)) << c.name;
            EXPECT_NEAR(t, c.temperature, 1e-12) << c.name << ", hour " << hour;
            EXPECT_EQ(use.GetLoadFlow(hour), 0.0) << c.name;
        }
        EXPECT_EQ(use.GetLoadFlowMax(), 0.0) << c.name;
    }
}

TEST(HotWaterUse, HoursOutsideTheYearAreIdle)
{
    const CSolarParamUsingWater use = MakeSeasons();
    for (int hour : {0, -1, -24, 8761, 8785, INT_MIN, INT_MAX}) {
        EXPECT_EQ(use.GetLoadFlow(hour), 0.0) << "hour " << hour;
        EXPECT_EQ(use.GetTempUser(hour), 0.0) << "hour " << hour;
        EXPECT_FALSE(use.GetHeatStatus(hour)) << "hour " << hour;
    }
}

TEST(HotWaterUse, YearOfDrawsEqualsDailyVolumes)
{
    // The four built-in profiles used here sum to 100 %.
    for (const QString& name : {u"上午高峰"_s, u"傍晚高峰"_s, u"日峰值"_s}) {
        const HourValues law = Law(name);
        EXPECT_NEAR(std::accumulate(law.Values.begin(), law.Values.end(), 0.0), 1.0, 1e-12);
    }

    const CSolarParamUsingWater use = MakeSeasons();
    double year = 0.0;
    for (int hour = 1; hour <= 8760; ++hour)
        year += use.GetLoadFlow(hour) * 3600.0;
    // 120 L x 90 days + 360 L x 183 days + 1250 L x 92 days
    EXPECT_NEAR(year, 191680.0, 1e-7);

    double days = 0.0;
    for (const DaySpan<UsingWaterDay>& span : use.Spans)
        days += span.Value.GetDayVolume() * (span.EndDay - span.StartDay + 1);
    EXPECT_NEAR(days, 191680.0, 1e-9);
}

TEST(HotWaterUse, MonthOfDrawsEqualsDailyVolumes)
{
    const CSolarParamUsingWater use = MakeSeasons();
    for (int month = 1; month <= 12; ++month) {
        int firstHour = 0, lastHour = 0, firstDay = 0, lastDay = 0;
        GetHourRangOfMonth(month, firstHour, lastHour);
        GetDayRangOfMonth(month, firstDay, lastDay);
        double drawn = 0.0;
        for (int hour = firstHour; hour < lastHour; ++hour)
            drawn += use.GetLoadFlow(hour) * 3600.0;
        double expected = 0.0;
        for (int day = firstDay; day < lastDay; ++day)
            expected += SeasonVolume(day);
        EXPECT_NEAR(drawn, expected, 1e-8) << "month " << month;
    }
}

TEST(HotWaterUse, HourlyTablesFollowTheirSpans)
{
    const CSolarParamUsingWater use = MakeSeasons();
    // "上午高峰": 12 % in hours 7 to 9, 6 % in 17 to 19.
    EXPECT_NEAR(use.GetLoadFlow(HourOf(91, 7)), 360.0 * 0.12 / 3600.0, 1e-15);
    EXPECT_NEAR(use.GetLoadFlow(HourOf(180, 17)), 360.0 * 0.06 / 3600.0, 1e-15);
    // "傍晚高峰" from day 181: 12 % in hours 17 to 19.
    EXPECT_NEAR(use.GetLoadFlow(HourOf(181, 17)), 360.0 * 0.12 / 3600.0, 1e-15);
    // Back to the standard profile before day 91.
    EXPECT_NEAR(use.GetLoadFlow(HourOf(90, 7)), 120.0 * 0.05 / 3600.0, 1e-15);
    // "日峰值" in the last season: 8 % in hours 7 to 9.
    EXPECT_NEAR(use.GetLoadFlow(HourOf(365, 8)), 1250.0 * 0.08 / 3600.0, 1e-15);

    // The temperature changes with the day span, at midnight.
    EXPECT_EQ(use.GetTempUser(HourOf(90, 23)), 50.0);
    EXPECT_NEAR(use.GetTempUser(HourOf(91, 0)), 160.0 / 3.0, 1e-12);
    EXPECT_NEAR(use.GetTempUser(HourOf(273, 23)), 160.0 / 3.0, 1e-12);
    EXPECT_EQ(use.GetTempUser(HourOf(274, 0)), 55.0);

    // Heating hours 6 to 9 in the summer span, 8 to 17 elsewhere.
    for (int clock = 0; clock < 24; ++clock) {
        EXPECT_EQ(use.GetHeatStatus(HourOf(90, clock)), clock >= 8 && clock <= 17) << clock;
        EXPECT_EQ(use.GetHeatStatus(HourOf(91, clock)), clock >= 6 && clock <= 9) << clock;
        EXPECT_EQ(use.GetHeatStatus(HourOf(273, clock)), clock >= 6 && clock <= 9) << clock;
        EXPECT_EQ(use.GetHeatStatus(HourOf(274, clock)), clock >= 8 && clock <= 17) << clock;
    }
}

TEST(HotWaterUse, LoadFlowMaxOverTheYear)
{
    // Largest share of the largest day: 1250 L x 8 %.
    EXPECT_NEAR(MakeSeasons().GetLoadFlowMax(), 1250.0 * 0.08 / 3600.0, 1e-15);

    // Negative draws (a mistyped household count) never give a negative
    // maximum.
    CSolarParamUsingWater use;
    use.Spans.front().Value.demandUnits.front().DoorCount = -2.0;
    EXPECT_LT(use.GetLoadFlow(4), 0.0);
    EXPECT_EQ(use.GetLoadFlowMax(), 0.0);
}

TEST(HotWaterUse, CopiesAreDeep)
{
    const CSolarParamUsingWater source = MakeSeasons();
    const CSolarParamUsingWater pristine = MakeSeasons();

    CSolarParamUsingWater copy = source;
    EXPECT_EQ(copy, source);
    UsingWaterDay& summer = copy.Find(100)->Value;
    summer.demandUnits.front().DoorCount = 9.0;
    summer.UseWater.Find(100)->Value[7] = 0.5;
    summer.AssistHeat.Find(100)->Value[20] = true;
    EXPECT_TRUE(copy.Insert(10, 20, UsingWaterDay()));
    EXPECT_NE(copy, source);
    EXPECT_EQ(source, pristine);

    // Assignment replaces the whole content.
    CSolarParamUsingWater assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    EXPECT_EQ(assigned.Spans.size(), 3u);
    assigned = CSolarParamUsingWater();
    EXPECT_EQ(assigned.Spans.size(), 1u);
    EXPECT_EQ(source, pristine);

    // A plain table of days converts to and from the hot-water use.
    DaySpanTable<UsingWaterDay> table = source;
    CSolarParamUsingWater back;
    back = table;
    EXPECT_EQ(back, source);
}

} // namespace
