#include "design/SolarCalcWeather.h"
#include "design/SolarSchemeControl.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "support/DefaultProject.h"

#include <cmath>
#include <limits>
#include <list>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double Rad(double degrees)
{
    return degrees * kPi / 180.0;
}

} // namespace

TEST(WizardSizing, CollectorCountRoundsUpUnlessTheAreaIsAWholeMultiple)
{
    struct Case
    {
        double area, width, length, count;
    };
    const Case cases[] = {
        {3.9, 2000, 1000, 2}, // 1.95 collectors: 2
        {4.0, 2000, 1000, 2}, // exactly two
        {4.5, 2000, 1000, 3},
        {2.0, 2000, 1000, 1},
        {1.0, 1950, 850, 1},  // 1 / 1.6575 m2
        {10.0, 1950, 850, 7}, // 6.03 collectors
        // Undefined inputs give 0, never -1 or NaN.
        {4.0, 0, 1000, 0},
        {4.0, 2000, 0, 0},
        {0.0, 2000, 1000, 0},
        {-4.0, 2000, 1000, 0},
        {kNaN, 2000, 1000, 0},
        {kInf, 2000, 1000, 0},
        {4.0, kInf, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " m2, " << c.width << " x " << c.length);
        EXPECT_EQ(WizardSizing::CalcCollectorCount(c.area, c.width, c.length), c.count);
    }
}

TEST(WizardSizing, ArrayTextIsASquareWithTheRestInALastRow)
{
    struct Case
    {
        double count;
        const char16_t* text;
        std::list<int> sizes;
    };
    const Case cases[] = {
        {10, u"3 * 3, 1", {3, 3, 1}},
        {9, u"3 * 3", {3, 3}},
        {2, u"1 * 2", {1, 2}},
        {1, u"1 * 1", {1, 1}},
        {7, u"2 * 3, 1", {2, 3, 1}},
        {12.6, u"3 * 4", {3, 4}}, // whole collectors only
        {0, u"", {}},
        {0.5, u"", {}},
        {-3, u"", {}},
        {kNaN, u"", {}},
        {1e12, u"", {}}, // more collectors than a design may hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::list<int> sizes{99};
        EXPECT_EQ(WizardSizing::MakeArrayText(c.count, sizes), QString::fromUtf16(c.text));
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST(WizardSizing, ArrayTextReadsBackToItsCollectorsAndSizes)
{
    struct Case
    {
        const char16_t* text;
        double total;
        std::list<int> sizes;
    };
    const Case cases[] = {
        {u"2 * 3, 2 * 2", 10, {2, 3, 2, 2}},
        {u"2 * 3", 6, {2, 3}},
        {u"3 * 3, 1", 10, {3, 3, 1}},
        {u"10", 10, {10}},           // one row of ten
        {u"4, 2 * 3", 10, {1, 4, 2, 3}}, // an earlier lone part is one row too
        {u" 2*5 ", 10, {2, 5}},
        {u"2 * 5,", 10, {2, 5}},
        {u"", 0, {}},
        // Unreadable, negative, fractional or huge numbers make the whole
        // text unreadable.
        {u"2 * x", 0, {}},
        {u"-2 * -5", 0, {}},
        {u"2.5 * 4", 0, {}},
        {u"1e20 * 0, 10", 0, {}},
        {u"2 * 3 * 4", 0, {}},
        {u"2 * 3,, 4", 0, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        std::list<int> sizes{99};
        EXPECT_EQ(WizardSizing::ParseArrayText(text, sizes), c.total);
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST(WizardSizing, RoofAreaOfTheArray)
{
    // 10 collectors 2000 x 1000 mm at 30 degrees, rows 0.523 m apart and
    // 0.5 m side by side: 10 x (2 cos 30 + 0.523) x (1 + 0.5)
    // = 10 x 2.255051 x 1.5 = 33.8258, cut to 33.82.
    EXPECT_DOUBLE_EQ(WizardSizing::CalcRoofAreaNeeded(10, 2000, 1000, Rad(30), 0.523, 0.5), 33.82);
    // Flat: 4 x (2 + 0) x (1 + 0) = 8.
    EXPECT_DOUBLE_EQ(WizardSizing::CalcRoofAreaNeeded(4, 2000, 1000, 0.0, 0.0, 0.0), 8.0);
    EXPECT_EQ(WizardSizing::CalcRoofAreaNeeded(0, 2000, 1000, Rad(30), 0.5, 0.5), 0.0);
    EXPECT_EQ(WizardSizing::CalcRoofAreaNeeded(-1, 2000, 1000, Rad(30), 0.5, 0.5), 0.0);
    EXPECT_EQ(WizardSizing::CalcRoofAreaNeeded(10, 2000, 1000, Rad(30), -0.5, 0.5), 0.0);
    EXPECT_EQ(WizardSizing::CalcRoofAreaNeeded(10, 2000, 1000, kNaN, 0.5, 0.5), 0.0);
    EXPECT_EQ(WizardSizing::CalcRoofAreaNeeded(kInf, 2000, 1000, 0.0, 0.5, 0.5), 0.0);
}

TEST(WizardSizing, MomentSpacingFromTheSunsPosition)
{
    struct Case
    {
        const char* what;
        double height, length; // mm
        double altitude, sunAzimuth, collectorAzimuth; // deg
        bool sunUp;
        double spacing; // m
    };
    // D = |H cos(As - Ac) / tan h| / 1000 + L cos h / 1000.
    const Case cases[] = {
        // 1000 / tan 30 / 1000 + 2000 cos 30 / 1000 = 1.732051 + 1.732051.
        {"due south at 30 degrees", 1000, 2000, 30, 0, 0, true, 3.464102},
        // Sun 60 degrees west of a collector facing 20 degrees west:
        // cos 40 = 0.766044; 0.5 x 0.766044 / tan 45 + 2 x cos 45
        // = 0.383022 + 1.414214.
        {"sun west of the collector", 500, 2000, 45, 60, 20, true, 1.797236},
        // 120 degrees apart: cos is -0.5; the first term counts as 0.5.
        {"sun behind the collector", 1000, 2000, 30, 120, 0, true, 0.866025 + 1.732051},
        {"sun on the horizon", 1000, 2000, 0, 0, 0, false, 0.0},
        {"sun below the horizon", 1000, 2000, -10, 0, 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SunPosData sun;
        sun.altitude = Rad(c.altitude);
        sun.azimuth = Rad(c.sunAzimuth);
        double spacing = -1.0;
        EXPECT_EQ(WizardSizing::CalcMomentSpacing(c.height, c.length, sun, Rad(c.collectorAzimuth),
                                                  spacing),
                  c.sunUp);
        EXPECT_NEAR(spacing, c.spacing, 1e-6);
    }
}

TEST(WizardSizing, MomentSpacingOnTheWinterSolsticeMorning)
{
    // 21 December 09:00 at the default site (121 E, 23 N), collector facing
    // south: the sun stands low in the south-east.
    CSolarCalcWeather weather;
    SunPosData sun;
    weather.CalSunPosData(SolarTime(1999, 12, 21, 9), sun);
    ASSERT_GT(sun.altitude, 0.0);
    ASSERT_LT(sun.azimuth, 0.0);
    const double expected = std::fabs(1000.0 * std::cos(sun.azimuth) / std::tan(sun.altitude)) / 1000.0
        + 2000.0 * std::cos(sun.altitude) / 1000.0;
    double spacing = 0.0;
    EXPECT_TRUE(WizardSizing::CalcMomentSpacing(1000, 2000, sun, 0.0, spacing));
    EXPECT_DOUBLE_EQ(spacing, expected);
    // Turning the collector towards the sun (east, negative) lengthens the
    // shadow along its facing direction.
    double turned = 0.0;
    EXPECT_TRUE(WizardSizing::CalcMomentSpacing(1000, 2000, sun, sun.azimuth, turned));
    EXPECT_GT(turned, spacing);
}

TEST(WizardSizing, TankVolumeHeightPowerAndDiameter)
{
    // (3000 + 40 x 40) x 0.5.
    EXPECT_DOUBLE_EQ(WizardSizing::CalcDefaultTankVolume(3000, 40, 40), 2300.0);
    EXPECT_DOUBLE_EQ(WizardSizing::CalcDefaultTankVolume(0, 40, 50), 1000.0);
    EXPECT_EQ(WizardSizing::CalcDefaultTankVolume(kNaN, 40, 50), 0.0);
    EXPECT_EQ(WizardSizing::CalcDefaultTankVolume(-5000, 40, 50), 0.0);

    struct Case
    {
        double volume, height, power;
    };
    const Case cases[] = {
        {5000, 0.5, 50}, {15000, 1.0, 50}, {25000, 2.0, 100}, {500, 0.1, 50},
        {2300, 0.23, 50}, {9999, 0.9999, 50}, {10000, 1.0, 50}, {0, 0.1, 50},
        {-1, 0.0, 0.0}, {kNaN, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_DOUBLE_EQ(WizardSizing::TankHeight(c.volume), c.height);
        EXPECT_DOUBLE_EQ(WizardSizing::AuxiliaryHeatPower(c.volume), c.power);
    }

    // 1000 L over 1 m: 2000 sqrt(1 / pi) = 1128.38 mm; with 50 mm of
    // insulation the outside is 1128.38 + 100 + 10.
    EXPECT_NEAR(WizardSizing::TankInnerDiameter(1000, 1.0), 1128.379, 1e-3);
    EXPECT_NEAR(WizardSizing::TankInnerDiameter(1000, 1.0) + 2 * 50 + 10, 1238.379, 1e-3);
    EXPECT_EQ(WizardSizing::TankInnerDiameter(1000, 0.0), 0.0);
    EXPECT_EQ(WizardSizing::TankInnerDiameter(1000, -1.0), 0.0);
    EXPECT_EQ(WizardSizing::TankInnerDiameter(-1000, 1.0), 0.0);
}

TEST(WizardSizing, PumpReferenceHead)
{
    // C 130, 20 mm, 0.5 L/s, 10 m: friction 1.9318 m; x 1.3 + 21 m of
    // building = 23.5113, cut to 23.51; x 1.03 + 21 = 22.9897 -> 22.98.
    EXPECT_DOUBLE_EQ(WizardSizing::CalcPumpReferenceHead(130, 20, 0.5, 10, 1.3, 21), 23.51);
    EXPECT_DOUBLE_EQ(WizardSizing::CalcPumpReferenceHead(130, 20, 0.5, 10, 1.03, 21), 22.98);
    // No flow or no pipe: only the building height.
    EXPECT_DOUBLE_EQ(WizardSizing::CalcPumpReferenceHead(130, 20, 0.0, 10, 1.3, 21), 21.0);
    EXPECT_DOUBLE_EQ(WizardSizing::CalcPumpReferenceHead(130, 0, 0.5, 10, 1.3, 21), 21.0);
    EXPECT_EQ(WizardSizing::CalcPumpReferenceHead(130, 20, kInf, 10, 1.3, 21), 0.0);
}

namespace {

// The application's project and sun model are shared by the process.
class WizardAreaRecommendation : public testing::Test
{
protected:
    void SetUp() override
    {
        LoadDefaultProject();
        m_sun = *GetSolarApplication()->GetCalcWeather();
        CSolarUsingWaterEquitmentInfo group;
        group.DoorCount = 10.0;
        group.PeoplePerDoor = 3.0;
        group.QuotaLow = 60.0;
        group.TempUse = 50.0;
        control.SetUsingWaterEquitmentInfos({group});
    }
    void TearDown() override { *GetSolarApplication()->GetCalcWeather() = m_sun; }

    // Mean daily radiation of a month on a surface (J/m2).
    static double DailyRadiation(int month, double tilt, double azimuth)
    {
        CSolarCalcWeather sun = *GetSolarApplication()->GetCalcWeather();
        sun.SetSurfacesInfoDeg(tilt, azimuth);
        return sun.CalTiltedSurfacesRadiationMonth(month) * 1000000.0 / GetDayOfMonth(month);
    }

    CSolarSchemeControl control;

private:
    CSolarCalcWeather m_sun;
};

} // namespace

TEST_F(WizardAreaRecommendation, UsesTheFirstCollectorsSurface)
{
    CSolarSystem* system = GetSolarApplication()->GetSolarSystem();
    const std::list<CSolarConstructCollect*> collects = system->FindContructCollect();
    ASSERT_FALSE(collects.empty());
    collects.front()->SetParam_S_UserDefined(35.0);
    collects.front()->SetParam_aT_UserDefined(20.0);
    // A surface left by someone else must not be used.
    GetSolarApplication()->GetCalcWeather()->SetSurfacesInfoDeg(60.0, -45.0);

    std::array<bool, 12> computable{};
    EXPECT_TRUE(WizardSizing::CalcCollectAreaRecommendForSystem(control, *system, &computable));
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_TRUE(computable[month - 1]);
        EXPECT_DOUBLE_EQ(control.GetCollectAreaRecommendInfo().RadiationDay[month - 1],
                         DailyRadiation(month, 35.0, 20.0));
        EXPECT_GT(control.GetCollectAreaRecommendInfo().AreaRecommend[month - 1], 0.0);
    }
    // Turned 20 degrees west, the surface differs from one facing south.
    EXPECT_NE(DailyRadiation(1, 35.0, 20.0), DailyRadiation(1, 35.0, 0.0));
    EXPECT_DOUBLE_EQ(GetSolarApplication()->GetCalcWeather()->GetTiltRad(), Rad(60.0));
    EXPECT_DOUBLE_EQ(GetSolarApplication()->GetCalcWeather()->GetAzimuthRad(), Rad(-45.0));
}

TEST_F(WizardAreaRecommendation, WithoutCollectorTheLayoutsSurface)
{
    CSolarSystem emptySystem;
    StructCollectorUseInfo use = control.GetCollectorUseInfo();
    use.TiltRad = Rad(40.0);
    use.AzimuthRad = Rad(-15.0);
    control.SetCollectorUseInfo(use);

    EXPECT_TRUE(WizardSizing::CalcCollectAreaRecommendForSystem(control, emptySystem));
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_NEAR(control.GetCollectAreaRecommendInfo().RadiationDay[month - 1],
                    DailyRadiation(month, 40.0, -15.0), 1e-6);
    }
}
