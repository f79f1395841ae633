#include "design/SolarCalcWeather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

double ToDeg(double rad)
{
    return rad / kDeg;
}

// Rb of the calculator's surface on the day of time, recovered from its
// public results: tilted = (Rb beam + (1 + cos b) / 2 diffuse) (1 + (1 - cos b) / 2 * 0.2).
// Needs the sun above the horizon at time.
double RecoveredRb(const CSolarCalcWeather& calc, const SolarTime& time)
{
    double beam = 0.0;
    double diffuse = 0.0;
    calc.CalSunRadiationPlaneUsingASHRAE(time, beam, diffuse, nullptr);
    const double cosTilt = std::cos(calc.GetTiltRad());
    const double tilted = calc.CalTiltedSurfacesRadiation(time, nullptr);
    const double surface = tilted / (1.0 + (1.0 - cosTilt) / 2.0 * 0.2);
    return (surface - (1.0 + cosTilt) / 2.0 * diffuse) / beam;
}

// Daily beam ratio by brute force: the extraterrestrial irradiance on the
// surface and on the horizontal integrated over the hour angle with the sun
// written as a unit vector (x east, y north, z up) and the surface as its
// normal. Independent of the closed form of the calculator.
double NumericRb(double latitudeDeg, double declinationRad, double tiltDeg, double azimuthDeg)
{
    const double phi = latitudeDeg * kDeg;
    const double delta = declinationRad;
    const double beta = tiltDeg * kDeg;
    const double gamma = azimuthDeg * kDeg;
    // Normal of a surface facing azimuth gamma (from south, west positive).
    const double nx = -std::sin(gamma) * std::sin(beta);
    const double ny = -std::cos(gamma) * std::sin(beta);
    const double nz = std::cos(beta);
    const int steps = 200000;
    double onSurface = 0.0;
    double onHorizontal = 0.0;
    for (int i = 0; i < steps; ++i) {
        const double omega = -kPi + (i + 0.5) * 2.0 * kPi / steps;
        const double sx = -std::cos(delta) * std::sin(omega);
        const double sy = std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(omega);
        const double sz = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
        if (sz <= 0.0)
            continue;
        onSurface += std::max(0.0, sx * nx + sy * ny + sz * nz);
        onHorizontal += sz;
    }
    return onSurface / onHorizontal;
}

// Sun position by the NOAA Global Monitoring Division's "General Solar
// Position Calculations": fractional year at the hour, Spencer's (1971)
// series for the equation of time and the declination, time zone UTC+8.
// The azimuth is taken with atan2 (from south, west positive).
struct ReferenceSun
{
    double altitude; // rad
    double azimuth;  // rad
};

ReferenceSun NoaaSunPosition(int dayOfYear, int hour, double longitudeDeg, double latitudeDeg)
{
    const double g = 2.0 * kPi / 365.0 * (dayOfYear - 1 + (hour - 12) / 24.0);
    const double eqTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g)
                                    - 0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g)); // min
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g)
                        - 0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g)
                        - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g); // rad
    const double trueSolarTime = hour * 60.0 + eqTime + 4.0 * longitudeDeg - 60.0 * 8.0; // min
    const double ha = (trueSolarTime / 4.0 - 180.0) * kDeg;
    const double phi = latitudeDeg * kDeg;
    ReferenceSun sun{};
    sun.altitude = std::asin(std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha));
    sun.azimuth = std::atan2(std::sin(ha), std::cos(ha) * std::sin(phi) - std::tan(decl) * std::cos(phi));
    return sun;
}

// Angle between two sun directions (rad).
double Separation(double alt1, double az1, double alt2, double az2)
{
    const double dot = std::cos(alt1) * std::cos(alt2) * std::cos(az1 - az2) + std::sin(alt1) * std::sin(alt2);
    return std::acos(std::min(1.0, dot));
}

double WrappedDifference(double a, double b)
{
    return std::remainder(a - b, 2.0 * kPi);
}

CSolarCalcWeather Calculator(double longitude, double latitude, double tilt, double azimuth)
{
    CSolarCalcWeather calc;
    calc.SetGeography(longitude, latitude);
    calc.SetSurfacesInfoDeg(tilt, azimuth);
    return calc;
}

double HorizontalHour(const CSolarCalcWeather& calc, const SolarTime& time)
{
    double beam = 0.0;
    double diffuse = 0.0;
    calc.CalSunRadiationPlaneUsingASHRAE(time, beam, diffuse, nullptr);
    return beam + diffuse;
}

double HorizontalDay(const CSolarCalcWeather& calc, int day)
{
    double sum = 0.0;
    for (int h = 0; h < 24; ++h)
        sum += HorizontalHour(calc, GetDayTime(day) + h * 3600);
    return sum;
}

// The clearness numbers are read from the application's parameters: every
// test starts at CN 0.6 in all months and leaves them as they were.
class SolarCalcWeatherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetSolarApplication()->Environment;
        for (int month = 1; month <= 12; ++month)
            GetSolarApplication()->Environment.SetCN(month, 0.6);
    }
    void TearDown() override { GetSolarApplication()->Environment = m_saved; }

private:
    CSolarParamEnvironment m_saved;
};

TEST_F(SolarCalcWeatherTest, StartsAtItsOwnSiteWithAHorizontalSurface)
{
    const CSolarCalcWeather calc;
    EXPECT_EQ(calc.GetLongitude(), 121.0);
    EXPECT_EQ(calc.GetLatitude(), 23.0);
    EXPECT_DOUBLE_EQ(calc.GetLatitudeRad(), 0.40142572795869574);
    EXPECT_EQ(calc.GetTiltRad(), 0.0);
    EXPECT_EQ(calc.GetAzimuthRad(), 0.0);

    CSolarCalcWeather moved;
    moved.SetGeography(116.24, 39.56);
    moved.SetSurfacesInfoDeg(30.0, -45.0);
    EXPECT_EQ(moved.GetLongitude(), 116.24);
    EXPECT_DOUBLE_EQ(moved.GetLatitudeRad(), 39.56 * kDeg);
    EXPECT_DOUBLE_EQ(moved.GetTiltRad(), 30.0 * kDeg);
    EXPECT_DOUBLE_EQ(moved.GetAzimuthRad(), -45.0 * kDeg);
}

// Reference values for 1 January 1999 12:00 at 121 E, 23 N with CN 0.6,
// worked from the model's formulas outside this code (a separate script)
// to four decimals (angles, minutes) and five (MJ/m2).
TEST_F(SolarCalcWeatherTest, NewYearsNoonMatchesTheWorkedExample)
{
    const CSolarCalcWeather calc;
    const SolarTime noon(1999, 1, 1, 12);
    SunPosData pos;
    ASSERT_TRUE(calc.CalSunPosData(noon, pos));
    EXPECT_NEAR(ToDeg(pos.declination), -23.0544, 5e-5);
    EXPECT_NEAR(pos.equationOfTime, -2.9906, 5e-5);
    EXPECT_NEAR(ToDeg(pos.hourAngle), 0.2523, 5e-5);
    EXPECT_NEAR(ToDeg(pos.altitude), 43.9450, 5e-5);
    EXPECT_NEAR(ToDeg(pos.azimuth), 0.3225, 5e-5);
    EXPECT_NEAR(pos.dayAngle, -79.0 * 2.0 * kPi / 365.2422, 1e-15);

    double beam = 0.0;
    double diffuse = 0.0;
    ASSERT_TRUE(calc.CalSunRadiationPlaneUsingASHRAE(noon, beam, diffuse, nullptr));
    EXPECT_NEAR(beam, 1.50256, 5e-6);
    EXPECT_NEAR(diffuse, 0.12558, 5e-6);

    // A given position is used as it stands.
    double beamGiven = 0.0;
    double diffuseGiven = 0.0;
    calc.CalSunRadiationPlaneUsingASHRAE(noon, beamGiven, diffuseGiven, &pos);
    EXPECT_EQ(beamGiven, beam);
    EXPECT_EQ(diffuseGiven, diffuse);
}

TEST_F(SolarCalcWeatherTest, HourAngleAtNoonIsLongitudeOffsetPlusEquationOfTime)
{
    const CSolarCalcWeather calc;
    for (int day : {1, 45, 80, 172, 266, 355, 365}) {
        SunPosData pos;
        calc.CalSunPosData(GetDayTime(day) + 12 * 3600, pos);
        EXPECT_NEAR(ToDeg(pos.hourAngle), 1.0 + pos.equationOfTime / 4.0, 1e-12) << "day " << day;
    }
    // Minutes and seconds do not count: the position is that of the whole hour.
    SunPosData atHour;
    SunPosData later;
    calc.CalSunPosData(SolarTime(1999, 5, 3, 9, 0, 0), atHour);
    calc.CalSunPosData(SolarTime(1999, 5, 3, 9, 59, 59), later);
    EXPECT_EQ(later.altitude, atHour.altitude);
    EXPECT_EQ(later.azimuth, atHour.azimuth);
}

// The model evaluates a declination fit at the start of each day with the
// vernal equinox fixed at day 80, while NOAA's series is evaluated at the
// hour itself. The declination moves up to 0.4 deg a day near the
// equinoxes, so the half-day offset alone is worth up to 0.2 deg, the fits
// differ by about 0.1 deg more, and the two equations of time by up to
// 0.35 min (0.09 deg of hour angle). On this grid the altitude and the
// direction of the sun differ by at most 0.29 deg and the azimuth below 75
// deg altitude by at most 0.41 deg: the tolerance is 0.5 deg. (Near the
// zenith the azimuth itself is ill-conditioned; the direction is compared.)
TEST_F(SolarCalcWeatherTest, SunPositionAgreesWithTheNoaaEquations)
{
    const double tolerance = 0.5 * kDeg;
    for (double latitude : {-60.0, -35.0, 0.0, 23.0, 40.0, 66.5, 80.0}) {
        for (double longitude : {87.6, 121.0, 135.0}) {
            CSolarCalcWeather calc;
            calc.SetGeography(longitude, latitude);
            for (int day : {1, 32, 79, 105, 172, 200, 265, 300, 355}) {
                for (int hour = 0; hour < 24; ++hour) {
                    SunPosData pos;
                    calc.CalSunPosData(GetDayTime(day) + hour * 3600, pos);
                    const ReferenceSun ref = NoaaSunPosition(day, hour, longitude, latitude);
                    SCOPED_TRACE(testing::Message() << "lat " << latitude << " lon " << longitude
                                                    << " day " << day << " hour " << hour);
                    EXPECT_NEAR(pos.altitude, ref.altitude, tolerance);
                    EXPECT_LE(Separation(pos.altitude, pos.azimuth, ref.altitude, ref.azimuth), tolerance);
                    if (ref.altitude > 0.0 && ref.altitude < 75.0 * kDeg) {
                        EXPECT_LE(std::fabs(WrappedDifference(pos.azimuth, ref.azimuth)), tolerance);
                    }
                }
            }
        }
    }
}

TEST_F(SolarCalcWeatherTest, SunBelowTheHorizonGivesNoRadiation)
{
    CSolarCalcWeather calc = Calculator(121.0, 23.0, 60.0, 30.0);
    // 00:00, 03:00 and 22:00 of days in winter and summer at 23 N.
    for (int hour : {1, 4, 23, 4105, 8737, 8759}) {
        const SolarTime time = GetHourTime(hour);
        SunPosData pos;
        calc.CalSunPosData(time, pos);
        ASSERT_LT(pos.altitude, 0.0) << "hour " << hour;
        double beam = -1.0;
        double diffuse = -1.0;
        calc.CalSunRadiationPlaneUsingASHRAE(time, beam, diffuse, &pos);
        EXPECT_EQ(beam, 0.0);
        EXPECT_EQ(diffuse, 0.0);
        EXPECT_EQ(calc.CalTiltedSurfacesRadiationHour(hour), 0.0);
    }
    // A position exactly on the horizon counts as below it.
    SunPosData onHorizon;
    onHorizon.altitude = 0.0;
    double beam = -1.0;
    double diffuse = -1.0;
    calc._CalSunRadiationPlaneUsingASHRAE(5, onHorizon, beam, diffuse);
    EXPECT_EQ(beam, 0.0);
    EXPECT_EQ(diffuse, 0.0);
}

// Rb recovered from the public results against values worked outside this
// code (five decimals; 0.5 is the exact value for a west wall at the
// equator on the equinox) and against brute-force integration of the sun vector over the day. The
// surfaces facing away from the noon sun (north walls, steep west and east
// faces) see the sun only early and late in the day: the integration must
// take exactly those hours.
TEST_F(SolarCalcWeatherTest, DailyBeamRatioMatchesWorkedValuesAndIntegration)
{
    struct Case
    {
        int day;
        double latitude, tilt, azimuth;
        double worked; // 0 when only the integration is known
    };
    const std::vector<Case> cases = {
        {1, 23.0, 30.0, 0.0, 1.55448},
        {1, 23.0, 30.0, 45.0, 1.36552},
        {1, 23.0, 30.0, -45.0, 1.36552},
        {80, 0.0, 90.0, 90.0, 0.5},
        {1, 23.0, 0.0, 0.0, 1.0},
        {172, 40.0, 90.0, 180.0, 0.0},   // north wall in summer
        {172, 40.0, 90.0, -90.0, 0.0},   // east wall
        {200, 35.0, 60.0, 120.0, 0.0},   // steep, facing west-north-west
        {172, 10.0, 90.0, 80.0, 0.0},    // west wall, sun north of the zenith at noon
        {172, -35.0, 35.0, 180.0, 0.0},  // southern collector facing north
        {172, 60.0, 45.0, 0.0, 0.0},
        {172, 75.0, 90.0, 180.0, 0.0},   // polar day, north wall
        {172, 75.0, 120.0, 20.0, 0.0},   // overhanging face
        {355, 40.0, 60.0, 180.0, 0.0},   // north face in winter: never lit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " lat " << c.latitude << " tilt " << c.tilt
                                        << " azimuth " << c.azimuth);
        const CSolarCalcWeather calc = Calculator(120.0, c.latitude, c.tilt, c.azimuth);
        const SolarTime noon = GetDayTime(c.day) + 12 * 3600;
        SunPosData pos;
        calc.CalSunPosData(noon, pos);
        ASSERT_GT(pos.altitude, 0.0);
        const double rb = RecoveredRb(calc, noon);
        if (c.worked != 0.0) {
            EXPECT_NEAR(rb, c.worked, 5e-6);
        }
        EXPECT_NEAR(rb, NumericRb(c.latitude, pos.declination, c.tilt, c.azimuth), 1e-5);
    }
}

TEST_F(SolarCalcWeatherTest, HorizontalSurfaceEqualsBeamPlusDiffuse)
{
    for (double latitude : {23.0, 40.0, -35.0, 60.0}) {
        const CSolarCalcWeather calc = Calculator(110.0, latitude, 0.0, 0.0);
        for (int hour = 1; hour <= 8760; ++hour) {
            const SolarTime time = GetHourTime(hour);
            const double horizontal = HorizontalHour(calc, time);
            ASSERT_NEAR(calc.CalTiltedSurfacesRadiationHour(hour), horizontal, 1e-12 * (1.0 + horizontal))
                << "lat " << latitude << " hour " << hour;
        }
    }
}

TEST_F(SolarCalcWeatherTest, TiltedTotalsBehaveLikeASurfaceAtLatitudeTilt)
{
    // Beijing, collector tilted at the latitude facing south.
    const CSolarCalcWeather flat = Calculator(116.24, 39.56, 0.0, 0.0);
    const CSolarCalcWeather south = Calculator(116.24, 39.56, 40.0, 0.0);
    const CSolarCalcWeather north = Calculator(116.24, 39.56, 40.0, 180.0);
    const CSolarCalcWeather southWall = Calculator(116.24, 39.56, 90.0, 0.0);
    const CSolarCalcWeather northWall = Calculator(116.24, 39.56, 90.0, 180.0);

    // Winter: the tilted surface catches more than the horizontal; summer: less.
    EXPECT_GT(south.CalTiltedSurfacesRadiationDay(15), 1.3 * HorizontalDay(flat, 15));
    EXPECT_LT(south.CalTiltedSurfacesRadiationDay(172), HorizontalDay(flat, 172));
    EXPECT_GT(south.CalTiltedSurfacesRadiationYear(), flat.CalTiltedSurfacesRadiationYear());

    // South beats north in winter; the north faces get diffuse and ground light only.
    for (int month : {1, 2, 11, 12}) {
        EXPECT_GT(south.CalTiltedSurfacesRadiationMonth(month), 2.0 * north.CalTiltedSurfacesRadiationMonth(month));
        EXPECT_GT(southWall.CalTiltedSurfacesRadiationMonth(month),
                  3.0 * northWall.CalTiltedSurfacesRadiationMonth(month));
        EXPECT_GT(north.CalTiltedSurfacesRadiationMonth(month), 0.0);
    }
    // In midsummer the north wall also sees the early and late sun: more
    // than its share of the sky and ground, (1 + cos 90) / 2 x 1.1 of the diffuse.
    double diffuseShare = 0.0;
    for (int h = 0; h < 24; ++h) {
        double beam = 0.0;
        double diffuse = 0.0;
        northWall.CalSunRadiationPlaneUsingASHRAE(GetDayTime(172) + h * 3600, beam, diffuse, nullptr);
        diffuseShare += diffuse * 0.5 * 1.1;
    }
    EXPECT_GT(northWall.CalTiltedSurfacesRadiationDay(172), 2.0 * diffuseShare);
}

TEST_F(SolarCalcWeatherTest, YearIsTheSumOfMonthsAndOfDays)
{
    const CSolarCalcWeather calc = Calculator(104.06, 30.67, 30.0, 20.0);
    double months = 0.0;
    for (int month = 1; month <= 12; ++month)
        months += calc.CalTiltedSurfacesRadiationMonth(month);
    double days = 0.0;
    for (int day = 1; day <= 365; ++day)
        days += calc.CalTiltedSurfacesRadiationDay(day);
    double hours = 0.0;
    for (int hour = 1; hour <= 8760; ++hour)
        hours += calc.CalTiltedSurfacesRadiationHour(hour);
    const double year = calc.CalTiltedSurfacesRadiationYear();
    EXPECT_GT(year, 1000.0);
    EXPECT_NEAR(year, months, 1e-9 * year);
    EXPECT_NEAR(year, days, 1e-9 * year);
    EXPECT_NEAR(year, hours, 1e-9 * year);

    double february = 0.0;
    for (int day = 32; day <= 59; ++day)
        february += calc.CalTiltedSurfacesRadiationDay(day);
    EXPECT_NEAR(calc.CalTiltedSurfacesRadiationMonth(2), february, 1e-12 * february);
    double december = 0.0;
    for (int day = 335; day <= 365; ++day)
        december += calc.CalTiltedSurfacesRadiationDay(day);
    EXPECT_NEAR(calc.CalTiltedSurfacesRadiationMonth(12), december, 1e-12 * december);

    // A day is its 24 hours.
    double day100 = 0.0;
    for (int hour = 24 * 99 + 1; hour <= 24 * 100; ++hour)
        day100 += calc.CalTiltedSurfacesRadiationHour(hour);
    EXPECT_NEAR(calc.CalTiltedSurfacesRadiationDay(100), day100, 1e-12 * day100);
}

TEST_F(SolarCalcWeatherTest, MonthOutsideTheYearGivesZero)
{
    const CSolarCalcWeather calc = Calculator(121.0, 23.0, 30.0, 0.0);
    for (int month : {0, -1, 13, 100})
        EXPECT_EQ(calc.CalTiltedSurfacesRadiationMonth(month), 0.0) << "month " << month;
    SunPosData pos;
    calc.CalSunPosData(SolarTime(1999, 6, 1, 12), pos);
    for (int index : {-1, 12}) {
        double beam = -1.0;
        double diffuse = -1.0;
        calc._CalSunRadiationPlaneUsingASHRAE(index, pos, beam, diffuse);
        EXPECT_EQ(beam, 0.0);
        EXPECT_EQ(diffuse, 0.0);
    }
}

TEST_F(SolarCalcWeatherTest, ClearnessNumberOfTheMonthIsReadAtEachEvaluation)
{
    const CSolarCalcWeather calc;
    const SolarTime juneNoon(1999, 6, 15, 12);
    const SolarTime januaryNoon(1999, 1, 15, 12);
    double juneBeam = 0.0, juneDiffuse = 0.0, januaryBeam = 0.0, januaryDiffuse = 0.0;
    calc.CalSunRadiationPlaneUsingASHRAE(juneNoon, juneBeam, juneDiffuse, nullptr);
    calc.CalSunRadiationPlaneUsingASHRAE(januaryNoon, januaryBeam, januaryDiffuse, nullptr);

    GetSolarApplication()->Environment.SetCN(6, 0.3);
    double beam = 0.0, diffuse = 0.0;
    calc.CalSunRadiationPlaneUsingASHRAE(juneNoon, beam, diffuse, nullptr);
    EXPECT_NEAR(beam, juneBeam / 2.0, 1e-15);
    EXPECT_NEAR(diffuse, juneDiffuse / 2.0, 1e-15);
    calc.CalSunRadiationPlaneUsingASHRAE(januaryNoon, beam, diffuse, nullptr);
    EXPECT_EQ(beam, januaryBeam);
    EXPECT_EQ(diffuse, januaryDiffuse);
}

TEST_F(SolarCalcWeatherTest, SettersEmptyTheDaysBeamRatio)
{
    const SolarTime tenOClock = GetDayTime(1) + 10 * 3600;
    const SolarTime elevenOClock = GetDayTime(1) + 11 * 3600;

    CSolarCalcWeather calc = Calculator(121.0, 23.0, 30.0, 0.0);
    calc.CalTiltedSurfacesRadiation(tenOClock, nullptr); // fills the day's ratio
    calc.SetSurfacesInfoDeg(60.0, -70.0);
    EXPECT_EQ(calc.CalTiltedSurfacesRadiation(elevenOClock, nullptr),
              Calculator(121.0, 23.0, 60.0, -70.0).CalTiltedSurfacesRadiation(elevenOClock, nullptr));

    calc.SetGeography(100.0, 45.0);
    EXPECT_EQ(calc.CalTiltedSurfacesRadiation(elevenOClock, nullptr),
              Calculator(100.0, 45.0, 60.0, -70.0).CalTiltedSurfacesRadiation(elevenOClock, nullptr));

    // The next day gets its own ratio.
    const SolarTime nextDay = elevenOClock + 86400;
    EXPECT_EQ(calc.CalTiltedSurfacesRadiation(nextDay, nullptr),
              Calculator(100.0, 45.0, 60.0, -70.0).CalTiltedSurfacesRadiation(nextDay, nullptr));
}

TEST_F(SolarCalcWeatherTest, PolarSitesStayFinite)
{
    // Polar night at 80 N around the winter solstice: nothing at any hour.
    const CSolarCalcWeather arctic = Calculator(20.0, 80.0, 60.0, 0.0);
    EXPECT_EQ(arctic.CalTiltedSurfacesRadiationDay(355), 0.0);
    // Midnight sun at 80 N in June: light at 00:00.
    double beam = 0.0, diffuse = 0.0;
    arctic.CalSunRadiationPlaneUsingASHRAE(GetDayTime(172), beam, diffuse, nullptr);
    EXPECT_GT(beam, 0.0);
    EXPECT_GT(arctic.CalTiltedSurfacesRadiationDay(172), 0.0);

    for (double latitude : {90.0, -90.0, 89.999, -66.56}) {
        for (double tilt : {0.0, 45.0, 90.0, 180.0}) {
            for (double azimuth : {0.0, 90.0, 180.0}) {
                const CSolarCalcWeather calc = Calculator(121.0, latitude, tilt, azimuth);
                SCOPED_TRACE(testing::Message() << "lat " << latitude << " tilt " << tilt << " az " << azimuth);
                for (int hour = 1; hour <= 8760; hour += 7) {
                    SunPosData pos;
                    calc.CalSunPosData(GetHourTime(hour), pos);
                    ASSERT_TRUE(std::isfinite(pos.altitude) && std::isfinite(pos.azimuth)) << "hour " << hour;
                    const double value = calc.CalTiltedSurfacesRadiationHour(hour);
                    ASSERT_TRUE(std::isfinite(value) && value >= 0.0) << "hour " << hour;
                }
                const double year = calc.CalTiltedSurfacesRadiationYear();
                EXPECT_TRUE(std::isfinite(year) && year >= 0.0);
            }
        }
    }

    // Horizontal at the north pole: the day's ratio is 1 in summer, so the
    // surface gets the horizontal radiation; the winter has none.
    const CSolarCalcWeather pole = Calculator(0.0, 90.0, 0.0, 0.0);
    for (int hour = 4105; hour < 4129; ++hour) { // 21 June
        const double horizontal = HorizontalHour(pole, GetHourTime(hour));
        EXPECT_GT(horizontal, 0.0);
        EXPECT_NEAR(pole.CalTiltedSurfacesRadiationHour(hour), horizontal, 1e-12);
    }
    EXPECT_EQ(pole.CalTiltedSurfacesRadiationMonth(12), 0.0);
    // At the pole the sun's azimuth follows the hour angle.
    SunPosData pos;
    pole.CalSunPosData(GetHourTime(4105 + 15), pos);
    EXPECT_NEAR(WrappedDifference(pos.azimuth, pos.hourAngle), 0.0, 1e-9);
}

// At solar noon the cosine of the sun's azimuth is +-1 and rounding may
// carry it past; at the zenith the azimuth's own formula is 0 / 0.
TEST_F(SolarCalcWeatherTest, SunOnTheMeridianOrAtTheZenithStaysFinite)
{
    for (int day : {1, 100, 172, 355}) {
        const SolarTime noon = GetDayTime(day) + 12 * 3600;
        SunPosData probe;
        CSolarCalcWeather().CalSunPosData(noon, probe);
        // Longitude that puts the sun on the meridian at 12:00.
        const double longitude = 120.0 - probe.equationOfTime / 4.0;
        for (int latitude = -89; latitude <= 89; ++latitude) {
            CSolarCalcWeather calc;
            calc.SetGeography(longitude, latitude);
            SunPosData pos;
            calc.CalSunPosData(noon, pos);
            SCOPED_TRACE(testing::Message() << "day " << day << " lat " << latitude);
            ASSERT_TRUE(std::isfinite(pos.azimuth));
            const bool sunToTheSouth = latitude * kDeg > pos.declination;
            // acos near +-1 magnifies rounding close to the zenith.
            EXPECT_NEAR(std::fabs(pos.azimuth), sunToTheSouth ? 0.0 : kPi, 1e-4);
        }

        // The site right under the noon sun.
        const CSolarCalcWeather zenith = Calculator(longitude, ToDeg(probe.declination), 30.0, 0.0);
        SunPosData pos;
        zenith.CalSunPosData(noon, pos);
        EXPECT_NEAR(pos.altitude, kPi / 2.0, 1e-6);
        EXPECT_TRUE(std::isfinite(pos.azimuth));
        const double value = zenith.CalTiltedSurfacesRadiation(noon, nullptr);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_GT(value, 0.0);
    }
}

} // namespace
