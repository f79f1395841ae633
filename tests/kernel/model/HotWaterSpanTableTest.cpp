#include "model/SolarParamUsingWater.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Span
{
    int first;
    int last;
    int value;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Span& s)
{
    return os << s.first << ".." << s.last << "=" << s.value;
}

// A table over 1..365 holding the given covering spans, built with the
// table's own operations.
DaySpanTable<int> MakeTable(const std::vector<Span>& spans)
{
    DaySpanTable<int> table;
    table.SetAll(1, 365, 0);
    for (const Span& s : spans)
        EXPECT_TRUE(table.Insert(s.first, s.last, s.value));
    return table;
}

std::vector<Span> SpansOf(const DaySpanTable<int>& table)
{
    std::vector<Span> result;
    for (const DaySpan<int>& s : table.Spans)
        result.push_back({s.StartDay, s.EndDay, s.Value});
    return result;
}

// The spans are in day order and cover StartDay..EndDay without gap.
::testing::AssertionResult Covers(const DaySpanTable<int>& table)
{
    int next = table.StartDay;
    for (const DaySpan<int>& s : table.Spans) {
        if (s.StartDay != next || s.EndDay < s.StartDay)
            return ::testing::AssertionFailure() << "span " << s.StartDay << ".." << s.EndDay
                                                 << " where day " << next << " was due";
        next = s.EndDay + 1;
    }
    if (next != table.EndDay + 1)
        return ::testing::AssertionFailure() << "table ends at day " << next - 1;
    return ::testing::AssertionSuccess();
}

struct InsertCase
{
    const char* name;
    std::vector<Span> before;
    Span inserted;
    std::vector<Span> after;
};

const std::vector<Span> kThree = {{1, 99, 1}, {100, 200, 2}, {201, 365, 3}};

const InsertCase kInsertCases[] = {
    {"SplitsOneSpanInThree", {}, {100, 200, 7}, {{1, 99, 0}, {100, 200, 7}, {201, 365, 0}}},
    {"ReplacesWholeSpan", {}, {1, 365, 7}, {{1, 365, 7}}},
    {"CutsHeadOfSpan", {}, {1, 10, 7}, {{1, 10, 7}, {11, 365, 0}}},
    {"CutsTailOfSpan", {}, {300, 365, 7}, {{1, 299, 0}, {300, 365, 7}}},
    {"SingleLastDay", {}, {365, 365, 7}, {{1, 364, 0}, {365, 365, 7}}},
    {"TwoStepsCoverTheYear", {{1, 99, 5}}, {100, 365, 7}, {{1, 99, 5}, {100, 365, 7}}},
    {"RemovesSpanInBetween", kThree, {50, 300, 7}, {{1, 49, 1}, {50, 300, 7}, {301, 365, 3}}},
    {"AbsorbsBothEnds", kThree, {100, 365, 7}, {{1, 99, 1}, {100, 365, 7}}},
    {"AbsorbsFirstCutsLast", kThree, {100, 250, 7}, {{1, 99, 1}, {100, 250, 7}, {251, 365, 3}}},
    {"CutsFirstAbsorbsLast", kThree, {50, 200, 7}, {{1, 49, 1}, {50, 200, 7}, {201, 365, 3}}},
    {"OverAllSpans", kThree, {1, 365, 7}, {{1, 365, 7}}},
    {"AcrossOneBoundary", kThree, {99, 100, 7}, {{1, 98, 1}, {99, 100, 7}, {101, 200, 2}, {201, 365, 3}}},
    {"ReplacesMiddleSpan", kThree, {100, 200, 7}, {{1, 99, 1}, {100, 200, 7}, {201, 365, 3}}},
};

class HotWaterSpanInsert : public ::testing::TestWithParam<InsertCase>
{
};

TEST_P(HotWaterSpanInsert, GivesExpectedSpans)
{
    const InsertCase& c = GetParam();
    DaySpanTable<int> table = MakeTable(c.before);
    ASSERT_TRUE(table.Insert(c.inserted.first, c.inserted.last, c.inserted.value));
    EXPECT_EQ(SpansOf(table), c.after);
    EXPECT_TRUE(Covers(table));
}

INSTANTIATE_TEST_SUITE_P(HotWater, HotWaterSpanInsert, ::testing::ValuesIn(kInsertCases),
                         [](const ::testing::TestParamInfo<InsertCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HotWaterSpanTable, RefusesEmptyOrOutsideRanges)
{
    const struct
    {
        int first;
        int last;
    } refused[] = {{0, 10}, {20, 10}, {300, 366}, {-5, 400}, {366, 366}};
    for (const auto& r : refused) {
        DaySpanTable<int> table = MakeTable(kThree);
        EXPECT_FALSE(table.Insert(r.first, r.last, 7)) << r.first << ".." << r.last;
        EXPECT_EQ(SpansOf(table), kThree) << r.first << ".." << r.last;
    }
}

TEST(HotWaterSpanTable, RangeFollowsSetAll)
{
    DaySpanTable<int> table;
    int* stored = table.SetAll(10, 20, 4);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, 4);
    EXPECT_EQ(stored, &table.Spans.front().Value);
    EXPECT_EQ(table.StartDay, 10);
    EXPECT_EQ(table.EndDay, 20);
    EXPECT_EQ(SpansOf(table), (std::vector<Span>{{10, 20, 4}}));

    EXPECT_FALSE(table.Insert(5, 15, 7));
    EXPECT_FALSE(table.Insert(15, 25, 7));
    EXPECT_TRUE(table.Insert(10, 20, 7));
    EXPECT_EQ(SpansOf(table), (std::vector<Span>{{10, 20, 7}}));
}

TEST(HotWaterSpanTable, FindGivesTheHoldingSpan)
{
    DaySpanTable<int> table = MakeTable(kThree);
    ASSERT_NE(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(1)->Value, 1);
    EXPECT_EQ(table.Find(99)->Value, 1);
    EXPECT_EQ(table.Find(100)->Value, 2);
    EXPECT_EQ(table.Find(365)->Value, 3);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(366), nullptr);
}

// Inserts random ranges and compares every day with a plain array of days.
TEST(HotWaterSpanTable, RandomInsertsKeepCoverageAndValues)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> dayOf(-5, 370);
    DaySpanTable<int> table;
    table.SetAll(1, 365, 0);
    std::vector<int> model(366, 0);
    for (int step = 1; step <= 500; ++step) {
        const int first = dayOf(random);
        const int last = dayOf(random);
        const bool valid = first <= last && first >= 1 && last <= 365;
        ASSERT_EQ(table.Insert(first, last, step), valid) << first << ".." << last;
        if (valid) {
            for (int d = first; d <= last; ++d)
                model[d] = step;
        }
        ASSERT_TRUE(Covers(table)) << "after " << first << ".." << last;
        for (int d = 1; d <= 365; ++d) {
            const DaySpan<int>* span = table.Find(d);
            ASSERT_NE(span, nullptr);
            ASSERT_EQ(span->Value, model[d]) << "day " << d << " after " << first << ".." << last;
        }
    }
}

// A list edited from outside may lose a span; the table must not crash.
TEST(HotWaterSpanTable, GapLeftFromOutsideIsRefusedNotCrashed)
{
    DaySpanTable<int> table = MakeTable(kThree);
    table.Spans.erase(std::next(table.Spans.begin()));
    EXPECT_EQ(table.Find(150), nullptr);
    EXPECT_FALSE(table.Insert(150, 160, 7));
    EXPECT_FALSE(table.Insert(50, 150, 7));
    EXPECT_EQ(SpansOf(table), (std::vector<Span>{{1, 99, 1}, {201, 365, 3}}));
    // Ranges inside the remaining spans still work.
    EXPECT_TRUE(table.Insert(250, 260, 7));
}

TEST(HotWaterSpanTable, DefaultTables)
{
    const DaySpanTable<HourValues> values;
    ASSERT_EQ(values.Spans.size(), 1u);
    EXPECT_EQ(values.StartDay, 1);
    EXPECT_EQ(values.EndDay, 365);
    EXPECT_EQ(values.Spans.front().StartDay, 1);
    EXPECT_EQ(values.Spans.front().EndDay, 365);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(values.Spans.front().Value[h], 0.0) << "hour " << h;

    // Every flag of a new table is set: hours 8 to 17 on, the others off.
    const DaySpanTable<HourFlags> flags;
    ASSERT_EQ(flags.Spans.size(), 1u);
    EXPECT_EQ(flags.Spans.front().StartDay, 1);
    EXPECT_EQ(flags.Spans.front().EndDay, 365);
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(flags.Spans.front().Value[h], h >= 8 && h <= 17) << "hour " << h;
}

} // namespace
