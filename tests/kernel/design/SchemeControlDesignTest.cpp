#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "support/FixtureDatabase.h"
#include "support/TestSupport.h"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;

// Kh 4.8 at 20 residents and 4.0 at 40 (set 1 only); ac = 0.01 x U0 between
// U0 1 % and 3 %; two pipe sizes.
const QString kKhRows =
    u"INSERT INTO 热水小时变化系数Kh值表 (热水小时变化系数Kh值表ID, 居住人数m, Kh) VALUES "
    "(1, 20, 4.8), (1, 40, 4.0), (2, 20, 1.0), (2, 40, 1.0);"_s;
const QString kAcRows =
    u"INSERT INTO 给水当量同时出流概率计算式ac系数取值表 (U0, ac) VALUES (1.0, 0.01), (3.0, 0.03);"_s;
const QString kPipeRows =
    u"INSERT INTO 公称直径与计算内径对照表 (公称直径, 计算内径, 最大流速, 最小流速) VALUES "
    "('DN20', 20, 1.0, 0), ('DN40', 40, 1.2, 0);"_s;

CSolarSanitaryFixture Fixture(double equivalent, double count)
{
    CSolarSanitaryFixture fixture;
    fixture.Equivalent = equivalent;
    fixture.Count = count;
    return fixture;
}

CSolarUsingWaterEquitmentInfo Group(double doors, double people, double quota,
                                    std::list<CSolarSanitaryFixture> fixtures)
{
    CSolarUsingWaterEquitmentInfo group;
    group.DoorCount = doors;
    group.PeoplePerDoor = people;
    group.QuotaLow = quota;
    group.TempUse = 50.0;
    group.SanitaryFixtures = std::move(fixtures);
    return group;
}

// 10 households of 3, 60 L, one fixture of equivalent 1 and count 2 each.
CSolarUsingWaterEquitmentInfo TenFlats()
{
    return Group(10.0, 3.0, 60.0, {Fixture(1.0, 2.0)});
}

// The application's database, parameters and sun model are shared by the
// whole process: every test gets them back as they were.
class SchemeControlDesign : public testing::Test
{
protected:
    void SetUp() override
    {
        CSolarApplication* app = GetSolarApplication();
        app->GetAdoCity()->CloseDB();
        m_param = *app->GetParam();
        m_sun = *app->GetCalcWeather();
    }
    void TearDown() override
    {
        CSolarApplication* app = GetSolarApplication();
        app->GetAdoCity()->CloseDB();
        *app->GetParam() = m_param;
        *app->GetCalcWeather() = m_sun;
    }

    void LinkFixture(const QString& rows)
    {
        const QString path = MakeDesignFixtureDatabase(rows);
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(GetSolarApplication()->GetAdoCity()->LinkDB(path));
    }

    CSolarSchemeControl control;

private:
    CSolarParam m_param;
    CSolarCalcWeather m_sun;
};

TEST_F(SchemeControlDesign, NoUserGroupGivesZeroEverywhere)
{
    MessageRecorder recorder;
    bool ok = false;
    EXPECT_EQ(control.CalcQrdFromEquitmentInfos(), 0.0);
    EXPECT_EQ(control.CalNg(), 0.0);
    EXPECT_EQ(control.CalcU(&ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(control.CalcQg(&ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, OneGroupOfTenFlats)
{
    LinkFixture(kKhRows + kAcRows);
    control.SetUsingWaterEquitmentInfos({TenFlats()});
    MessageRecorder recorder;

    // Qrd = 60 x 3 x 10 = 1800 L a day; Ng = 1 x 2 x 10 = 20.
    EXPECT_DOUBLE_EQ(control.CalcQrdFromEquitmentInfos(), 1800.0);
    EXPECT_DOUBLE_EQ(control.CalNg(), 20.0);
    // Kh(30) = 4.4; U0 = 4.4 x 60 x 3 x 100 / (0.2 x 2 x 86400) = 2.291667 %;
    // ac = 0.022917; U = (1 + 0.022917 x 19^0.49) / sqrt(20) with
    // 19^0.49 = 4.232425: U = 0.245295, qg = 0.2 x U x 20 = 0.981180 L/s.
    bool ok = false;
    EXPECT_NEAR(control.CalcU(&ok), 0.245295, 1e-6);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(control.CalcQg(&ok), 0.981180, 1e-6);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, TwoGroupsWeighTheirU0ByEquivalents)
{
    LinkFixture(kKhRows + kAcRows + kPipeRows);
    // B: 5 households of 2, 100 L, four fixtures of equivalent 0.5 each.
    control.SetUsingWaterEquitmentInfos({TenFlats(), Group(5.0, 2.0, 100.0, {Fixture(0.5, 4.0)})});
    MessageRecorder recorder;

    // Qrd = 1800 + 100 x 2 x 5 = 2800 L; Ng = 20 + 2 x 5 = 30.
    EXPECT_DOUBLE_EQ(control.CalcQrdFromEquitmentInfos(), 2800.0);
    EXPECT_DOUBLE_EQ(control.CalNg(), 30.0);
    // U0 of A = 2.291667 %; of B, Kh(10) = 4.8 (first point):
    // 4.8 x 100 x 2 x 100 / (0.2 x 2 x 86400) = 2.777778 %.
    // U0 = (20 x 2.291667 + 10 x 2.777778) / 30 = 2.453704 %, ac = 0.024537;
    // U = (1 + 0.024537 x 29^0.49) / sqrt(30), 29^0.49 = 5.206849:
    // U = 0.205900, qg = 0.2 x U x 30 = 1.235400 L/s.
    bool ok = false;
    EXPECT_NEAR(control.CalcU0(&ok), 2.453704, 1e-6);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(control.CalcU(&ok), 0.205900, 1e-6);
    EXPECT_NEAR(control.CalcQg(&ok), 1.235400, 1e-6);
    EXPECT_TRUE(ok);

    // That flow runs at 3.93 m/s in the 20 mm pipe (over its 1.0) and at
    // 0.98 m/s in the 40 mm one (within 1.2).
    PipeDiameterTable::Rel rel;
    EXPECT_TRUE(control.CalcBestPipeDiameter(1.235400, rel));
    EXPECT_EQ(rel.NominalDiameter, u"DN40"_s);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, AtMostOneEquivalentNeedsNoTable)
{
    // Database closed: neither table is read, and none is needed.
    MessageRecorder recorder;
    struct Case
    {
        double equivalent;
        double u;
        double qg;
    };
    const Case cases[] = {
        {0.5, 1.0, 0.2},  // Ng = 1: U = 1 whatever ac, qg = 0.2 L/s
        {0.25, 1.0, 0.1}, // Ng = 0.5: one fixture running, qg = 0.1 L/s
        {0.0, 0.0, 0.0},  // Ng = 0: nothing runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equivalent);
        control.SetUsingWaterEquitmentInfos({Group(1.0, 3.0, 60.0, {Fixture(c.equivalent, 2.0)})});
        bool ok = false;
        EXPECT_DOUBLE_EQ(control.CalcU(&ok), c.u);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(control.CalcQg(&ok), c.qg);
        EXPECT_TRUE(ok);
    }
    // A group without any fixture has no equivalents either.
    control.SetUsingWaterEquitmentInfos({Group(10.0, 3.0, 60.0, {})});
    EXPECT_EQ(control.CalcU(), 0.0);
    EXPECT_EQ(control.CalcQg(), 0.0);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, UnreadableTablesFailInsteadOfFallingBack)
{
    control.SetUsingWaterEquitmentInfos({TenFlats()});
    struct Case
    {
        const char* what;
        QString rows; // empty: the database stays closed
        bool khRead;
    };
    const Case cases[] = {
        {"database closed", QString(), false},
        {"no Kh rows", kAcRows, false},
        {"no ac rows", kKhRows, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetSolarApplication()->GetAdoCity()->CloseDB();
        if (!c.rows.isEmpty())
            LinkFixture(c.rows);
        MessageRecorder recorder;
        bool ok = true;
        EXPECT_EQ(control.CalcU(&ok), 0.0);
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(control.CalcQg(&ok), 0.0);
        EXPECT_FALSE(ok);
        // One message per call.
        ASSERT_EQ(recorder.messages().size(), 2u);
        ok = !c.khRead;
        EXPECT_EQ(control.CalcU0(&ok) > 0.0, c.khRead);
        EXPECT_EQ(ok, c.khRead);
        ASSERT_EQ(recorder.messages().size(), c.khRead ? 2u : 3u);
        for (const KernelMessage& message : recorder.messages()) {
            EXPECT_EQ(message.text, u"read data failed"_s);
            EXPECT_EQ(message.buttons, MessageButtons::Ok);
        }
    }
}

TEST_F(SchemeControlDesign, PipeSizeFromTheDatabaseTable)
{
    {
        // No table: a failure and an empty row, said once.
        MessageRecorder recorder;
        PipeDiameterTable::Rel rel;
        rel.NominalDiameter = u"DN99"_s;
        rel.InnerDiameter = 99.0;
        EXPECT_FALSE(control.CalcBestPipeDiameter(0.5, rel));
        EXPECT_TRUE(rel.NominalDiameter.isEmpty());
        EXPECT_EQ(rel.InnerDiameter, 0.0);
        EXPECT_EQ(recorder.texts(), std::vector<QString>{u"read data failed"_s});
    }
    LinkFixture(kPipeRows);
    MessageRecorder recorder;
    struct Case
    {
        double q; // L/s
        const char16_t* size;
    };
    // 0.3 L/s is 0.95 m/s in 20 mm; 0.5 L/s is 1.59 m/s there and 0.40 m/s
    // in 40 mm; 2 L/s is 1.59 m/s even in 40 mm, the last row.
    const Case cases[] = {{0.0, u"DN20"}, {0.3, u"DN20"}, {0.5, u"DN40"}, {2.0, u"DN40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        PipeDiameterTable::Rel rel;
        EXPECT_TRUE(control.CalcBestPipeDiameter(c.q, rel));
        EXPECT_EQ(rel.NominalDiameter, QString::fromUtf16(c.size));
    }
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, HazenWilliamsCoefficientOfAPipeMaterial)
{
    // The built-in rows need no database.
    struct Case
    {
        const char16_t* material;
        double ch;
    };
    const Case cases[] = {
        {u"钢塑复合管", 100.0}, {u"铜管", 130.0}, {u".,.g", 130.0}, // first of the two rows
        {u"默认", 130.0},       {u"PP-R", 130.0}, {u"", 130.0},     // the default row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.material).toStdString());
        EXPECT_DOUBLE_EQ(control.GetPipeMaterialCh(QString::fromUtf16(c.material)), c.ch);
    }
}

// A flat's design flow recomputed by hand from GB 50015-2003 with the
// figures of the shipped database:
//   40 households of 3.5 persons, quota 60 L per person and day, each with
//   the four fixtures of 住宅: bath 1.0, shower 0.5, wash basin 0.5 and sink
//   0.7 equivalents (Table 3.1.14, hot-water figures), so Ng = 40 x 2.7 = 108;
//   m = 140 residents: Kh between (100, 5.12) and (150, 4.49) of Table 5.3.1,
//   Kh = 5.12 - 0.63 x 40 / 50 = 4.616;
//   3.6.4-1: U0 = q0 m Kh / (0.2 Ng T 3600) = 60 x 140 x 4.616 /
//   (0.2 x 108 x 24 x 3600) = 38774.4 / 1866240 = 2.077675 %;
//   Table C: ac between (2.0, 0.01097) and (2.5, 0.01512),
//   ac = 0.01097 + 0.00415 x 0.077675 / 0.5 = 0.0116147;
//   3.6.4-2: U = (1 + ac (Ng - 1)^0.49) / sqrt(Ng) = (1 + 0.0116147 x
//   107^0.49) / sqrt(108), 107^0.49 = 9.871839: U = 1.114661 / 10.392305
//   = 0.107258;
//   3.6.4-3: qg = 0.2 U Ng = 0.2 x 0.107258 x 108 = 2.31677 L/s;
//   pipe: 4 q / (pi d^2) = 1.755 m/s in DN40 (41 mm, over 1.0) and 1.050 m/s
//   in DN50 (53 mm, within 1.2): DN50.
TEST_F(SchemeControlDesign, FlatsDesignFlowByHandWithTheShippedTables)
{
    CSolarDataAdoCity* ado = GetSolarApplication()->GetAdoCity();
    ASSERT_TRUE(ado->LinkDB(ShippedProgramFolder() + u"DataBase/solarData.db"_s));
    std::list<CSolarSanitaryFixture> fixtures;
    ASSERT_TRUE(ado->GetFixtureAccordBuildUse(u"住宅"_s, fixtures));
    ASSERT_EQ(fixtures.size(), 4u);

    control.SetUsingWaterEquitmentInfos({Group(40.0, 3.5, 60.0, fixtures)});
    MessageRecorder recorder;
    EXPECT_NEAR(control.CalNg(), 108.0, 1e-9);
    EXPECT_NEAR(control.GetUsingWaterEquitmentInfos().front().GetU0(), 2.077675, 1e-6);
    bool ok = false;
    EXPECT_NEAR(control.CalcU0(&ok), 2.077675, 1e-6);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(control.CalcU(&ok), 0.107258, 1e-6);
    const double qg = control.CalcQg(&ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(qg, 2.31677, 1e-5);
    PipeDiameterTable::Rel rel;
    EXPECT_TRUE(control.CalcBestPipeDiameter(qg, rel));
    EXPECT_EQ(rel.NominalDiameter, u"DN50"_s);
    EXPECT_DOUBLE_EQ(rel.InnerDiameter, 53.0);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(SchemeControlDesign, AreaWithoutUserGroupsIsZeroOnTheHorizontal)
{
    CSolarCalcWeather horizontal = *GetSolarApplication()->GetCalcWeather();
    horizontal.SetSurfacesInfoDeg(0.0, 0.0);
    std::array<bool, 12> computable{};
    const bool all = control.CalcCollectAreaRecommendInfo(0.0, 0.0, &computable);
    const CSolarCollectAreaRecommendInfo& info = control.GetCollectAreaRecommendInfo();
    bool every = true;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const int i = month - 1;
        EXPECT_DOUBLE_EQ(info.RadiationDay[i],
                         horizontal.CalTiltedSurfacesRadiationMonth(month) * 1.0e6 / GetDayOfMonth(month));
        EXPECT_GT(info.RadiationDay[i], 0.0);
        EXPECT_EQ(info.AreaRecommend[i], 0.0);
        // With the default climate the collector loses more than it gains at
        // 50 degC in the darkest winter months on the horizontal: those months
        // are not computable; the others are.
        EXPECT_EQ(computable[i], info.Efficiency[i] > 0.0);
        if (month >= 3 && month <= 10) {
            EXPECT_TRUE(computable[i]);
        }
        every = every && computable[i];
    }
    EXPECT_EQ(all, every);
}

TEST_F(SchemeControlDesign, AreaOfAMonthUsesTheMeanIrradianceOfTheSunshineHours)
{
    CSolarApplication* app = GetSolarApplication();
    CSolarUsingWaterEquitmentInfo flats = TenFlats();
    flats.TempUse = 55.0;
    control.SetUsingWaterEquitmentInfos({flats});
    ConstructTypeCollect type;
    type.C0 = 0.78;
    type.A1 = 4.0;
    type.A2 = 0.015;
    control.SetConstructTypeCollect(type);

    ASSERT_TRUE(control.CalcCollectAreaRecommendInfo(30.0, 0.0));

    // July from its steps: J the mean day on the 30 degree surface,
    // G = J / (Sy 3600), x = (55 - Ta) / G, eta = C0 - A1 x - A2 G x^2,
    // A = f c rho Qrd (55 - Ttap) / (1000 J eta (1 - etaL)).
    CSolarCalcWeather surface = *app->GetCalcWeather();
    surface.SetSurfacesInfoDeg(30.0, 0.0);
    const double j = surface.CalTiltedSurfacesRadiationMonth(7) * 1.0e6 / 31.0;
    const double g = j / (app->Weather.Sy * 3600.0);
    const double ta = app->Environment.GetTemperatureEnvironment(7);
    const double tTap = app->Environment.GetTemperatureTapWater(7);
    const double x = (55.0 - ta) / g;
    const double eta = 0.78 - 4.0 * x - 0.015 * g * x * x;
    const double area = 0.5 * 4187.0 * 1000.0 * 1800.0 * (55.0 - tTap) / (1000.0 * j * eta * 0.7);

    const CSolarCollectAreaRecommendInfo& info = control.GetCollectAreaRecommendInfo();
    EXPECT_NEAR(info.RadiationDay[6], j, 1e-6);
    EXPECT_NEAR(info.Efficiency[6], eta, 1e-12);
    EXPECT_NEAR(info.AreaRecommend[6], area, 1e-9);
    // The heat loss counts: with J in place of G the efficiency would stay
    // at C0 and the area come out more than 5 % smaller.
    EXPECT_LT(eta, 0.78 * 0.95);
}

TEST_F(SchemeControlDesign, AreaIsForTheSurfacePassedIn)
{
    CSolarApplication* app = GetSolarApplication();
    control.SetUsingWaterEquitmentInfos({TenFlats()});
    // The sun model aims at a north wall; the area asks for 40 degrees south.
    app->GetCalcWeather()->SetSurfacesInfoDeg(90.0, 180.0);
    ASSERT_TRUE(control.CalcCollectAreaRecommendInfo(40.0, 0.0));

    CSolarCalcWeather surface = *app->GetCalcWeather();
    surface.SetSurfacesInfoDeg(40.0, 0.0);
    const CSolarCollectAreaRecommendInfo& info = control.GetCollectAreaRecommendInfo();
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_DOUBLE_EQ(info.RadiationDay[month - 1],
                         surface.CalTiltedSurfacesRadiationMonth(month) * 1.0e6 / GetDayOfMonth(month));
    }
    // The application's surface is left as it was.
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetTiltRad(), kPi / 2.0);
    EXPECT_DOUBLE_EQ(app->GetCalcWeather()->GetAzimuthRad(), kPi);
}

TEST_F(SchemeControlDesign, MonthsThatCannotBeSizedGetAreaZero)
{
    CSolarApplication* app = GetSolarApplication();
    control.SetUsingWaterEquitmentInfos({TenFlats()});
    ConstructTypeCollect poor;
    poor.C0 = 0.05;
    poor.A1 = 10.0;
    poor.A2 = 0.0;
    struct Case
    {
        const char* what;
        void (*prepare)(CSolarSchemeControl&, const ConstructTypeCollect&);
    };
    const Case cases[] = {
        {"no sunshine hours", [](CSolarSchemeControl&, const ConstructTypeCollect&) {
             GetSolarApplication()->Weather.Sy = 0.0;
         }},
        {"no efficiency", [](CSolarSchemeControl& c, const ConstructTypeCollect& type) {
             c.SetConstructTypeCollect(type);
         }},
        {"everything lost", [](CSolarSchemeControl& c, const ConstructTypeCollect&) {
             c.SetLossFractionDesign(1.0);
         }},
    };
    const CSolarParam param = *app->GetParam();
    const ConstructTypeCollect standard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *app->GetParam() = param;
        control.SetConstructTypeCollect(standard);
        control.SetLossFractionDesign(0.3);
        c.prepare(control, poor);
        std::array<bool, 12> computable;
        computable.fill(true);
        EXPECT_FALSE(control.CalcCollectAreaRecommendInfo(30.0, 0.0, &computable));
        const CSolarCollectAreaRecommendInfo& info = control.GetCollectAreaRecommendInfo();
        for (int i = 0; i < 12; ++i) {
            EXPECT_FALSE(computable[i]) << i;
            EXPECT_EQ(info.AreaRecommend[i], 0.0) << i;
            EXPECT_TRUE(std::isfinite(info.Efficiency[i])) << i;
        }
    }
}

TEST_F(SchemeControlDesign, PolarNightHasNoRadiationAndNoArea)
{
    CSolarApplication* app = GetSolarApplication();
    control.SetUsingWaterEquitmentInfos({TenFlats()});
    app->GetCalcWeather()->SetGeography(0.0, 89.0);
    std::array<bool, 12> computable{};
    EXPECT_FALSE(control.CalcCollectAreaRecommendInfo(0.0, 0.0, &computable));
    const CSolarCollectAreaRecommendInfo& info = control.GetCollectAreaRecommendInfo();
    // December: the sun never rises.
    EXPECT_EQ(info.RadiationDay[11], 0.0);
    EXPECT_FALSE(computable[11]);
    EXPECT_EQ(info.AreaRecommend[11], 0.0);
    EXPECT_EQ(info.Efficiency[11], 0.0);
    // June: the sun never sets.
    EXPECT_TRUE(computable[5]);
    EXPECT_GT(info.AreaRecommend[5], 0.0);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(std::isfinite(info.AreaRecommend[i])) << i;
}

} // namespace
