#include "design/DesignTables.h"
#include "support/TestSupport.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Hourly variation coefficients of dwellings by number of residents, after
// the residential Kh table of GB 50015 (building water supply and drainage
// design code). Expected values between points are interpolated by hand.
KhTable MakeKhTable()
{
    KhTable table;
    table.Points = {{100, 5.12}, {150, 4.49}, {250, 3.93}, {500, 3.28}, {1000, 2.86}};
    return table;
}

// ac coefficients by U0 (percent), after the ac table of GB 50015.
U0_acTable MakeAcTable()
{
    U0_acTable table;
    table.Points = {{1.0, 0.00323}, {1.5, 0.00697}, {2.0, 0.01097}, {2.5, 0.01512}, {3.0, 0.01939}};
    return table;
}

PipeDiameterTable MakePipeTable()
{
    PipeDiameterTable table;
    table.Rows = {
        {u"DN15"_s, 15.0, 0.6, 1.0},
        {u"DN20"_s, 20.0, 0.6, 1.0},
        {u"DN25"_s, 25.0, 0.8, 1.2},
        {u"DN32"_s, 32.0, 0.8, 1.2},
    };
    return table;
}

struct LookUpCase
{
    const char* name;
    double x;
    double expected;
};

TEST(DesignTablesKh, AtBetweenAndBeyondPoints)
{
    const KhTable table = MakeKhTable();
    EXPECT_EQ(table.GetCount(), 5);
    const LookUpCase cases[] = {
        {"negative count", -5.0, 0.0},
        {"no residents", 0.0, 0.0},
        {"below the first point", 30.0, 5.12},
        {"at the first point", 100.0, 5.12},
        {"half way to the second", 125.0, 5.12 + (4.49 - 5.12) * 0.5},
        {"at an inner point", 250.0, 3.93},
        {"a fifth into a span", 300.0, 3.93 + (3.28 - 3.93) * 0.2},
        {"at the last point", 1000.0, 2.86},
        {"beyond the last point", 5000.0, 2.86},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(table.GetKh(c.x), c.expected, 1e-12);
    }
}

TEST(DesignTablesKh, EmptyTableGivesZero)
{
    const KhTable table;
    for (double m : {-1.0, 0.0, 30.0, 1e6})
        EXPECT_EQ(table.GetKh(m), 0.0) << m;
}

TEST(DesignTablesAc, AtBetweenAndBeyondPoints)
{
    const U0_acTable table = MakeAcTable();
    const LookUpCase cases[] = {
        {"negative U0 (no zero rule here)", -3.0, 0.00323},
        {"below the first point", 0.5, 0.00323},
        {"at the first point", 1.0, 0.00323},
        {"half way", 1.25, 0.00323 + (0.00697 - 0.00323) * 0.5},
        {"at an inner point", 2.0, 0.01097},
        {"at the last point", 3.0, 0.01939},
        {"beyond the last point", 10.0, 0.01939},
    };
    for (const LookUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(table.Get_ac(c.x), c.expected, 1e-12);
    }
}

TEST(DesignTablesAc, EmptyTableGivesTwo)
{
    const U0_acTable table;
    for (double u : {-1.0, 0.0, 1.5, 100.0})
        EXPECT_EQ(table.Get_ac(u), 2.0) << u;
}

TEST(DesignTablesPipe, SpeedOfAFlow)
{
    PipeDiameterTable::Rel row{u"DN20"_s, 20.0, 0.6, 1.0};
    // 4 x 0.001 / (pi x 0.0004) m/s for 1 L/s in 20 mm.
    EXPECT_NEAR(row.GetSpeed(1.0), 3.1831, 1e-4);
    EXPECT_EQ(row.GetSpeed(0.0), 0.0);
    row.InnerDiameter = 0.0;
    EXPECT_TRUE(std::isinf(row.GetSpeed(1.0)));
}

TEST(DesignTablesPipe, BestDiameterWalksTheRowsInOrder)
{
    const PipeDiameterTable table = MakePipeTable();
    struct Case
    {
        const char* name;
        double q; // L/s
        const char16_t* expected;
    };
    // Speeds worked out with v = 4 q / (pi d^2).
    const Case cases[] = {
        {"slower than the first window", 0.01, u"DN15"},     // 0.057 m/s in DN15
        {"inside the first window", 0.15, u"DN15"},          // 0.849 m/s
        {"too fast for DN15, inside DN20", 0.25, u"DN20"},   // 1.415, then 0.796
        {"too fast for DN15, below DN20's window", 0.18, u"DN20"}, // 1.019, then 0.573
        {"needs DN25", 0.5, u"DN25"},                        // 2.83, 1.59, 1.019
        {"too fast for every row", 5.0, u"DN32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PipeDiameterTable::Rel row = table.GetBestDiameter(c.q);
        EXPECT_EQ(row.NominalDiameter, QString::fromUtf16(c.expected));
    }
    // The result is a copy of the whole row.
    const PipeDiameterTable::Rel row = table.GetBestDiameter(0.5);
    EXPECT_EQ(row.InnerDiameter, 25.0);
    EXPECT_EQ(row.SpeedMin, 0.8);
    EXPECT_EQ(row.SpeedMax, 1.2);
}

TEST(DesignTablesPipe, WindowLimitsAreInclusive)
{
    PipeDiameterTable table = MakePipeTable();
    const double q = 0.2;
    table.Rows.front().SpeedMax = table.Rows.front().GetSpeed(q);
    EXPECT_EQ(table.GetBestDiameter(q).NominalDiameter, u"DN15"_s);
    table.Rows.front().SpeedMax = std::nextafter(table.Rows.front().SpeedMax, 0.0);
    EXPECT_EQ(table.GetBestDiameter(q).NominalDiameter, u"DN20"_s);
}

TEST(DesignTablesPipe, RowWithoutDiameterIsSkipped)
{
    PipeDiameterTable table = MakePipeTable();
    table.Rows.front().InnerDiameter = 0.0;
    EXPECT_EQ(table.GetBestDiameter(0.15).NominalDiameter, u"DN20"_s);
}

TEST(DesignTablesPipe, EmptyTableGivesAnEmptyRowAndSaysSo)
{
    MessageRecorder recorder;
    const PipeDiameterTable table;
    const PipeDiameterTable::Rel row = table.GetBestDiameter(0.3);
    EXPECT_TRUE(row.NominalDiameter.isEmpty());
    EXPECT_EQ(row.InnerDiameter, 0.0);
    EXPECT_EQ(row.SpeedMin, 0.0);
    EXPECT_EQ(row.SpeedMax, 0.0);
    ASSERT_EQ(recorder.texts().size(), 1u);
    EXPECT_EQ(recorder.texts().front(), u"read data failed"_s);
}

} // namespace
