#include "design/SolarCalcWeather.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/SolarApplication.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kYearDays = 365.2422;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;

// Fixed reflectance of the ground in front of the receiving surface.
constexpr double kGroundReflectance = 0.2;

// Monthly constants of the ASHRAE clear-sky model (ASHRAE Handbook of
// Fundamentals, clear-day solar flux): apparent extraterrestrial irradiance
// A (kW/m2), atmospheric extinction B and diffuse factor C. Index 0 = January.
constexpr double kAshraeA[12] = {1.23, 1.213, 1.186, 1.135, 1.104, 1.088,
                                 1.085, 1.107, 1.152, 1.192, 1.22, 1.233};
constexpr double kAshraeB[12] = {0.142, 0.144, 0.156, 0.18, 0.196, 0.205,
                                 0.207, 0.201, 0.177, 0.16, 0.149, 0.142};
constexpr double kAshraeC[12] = {0.058, 0.06, 0.071, 0.097, 0.121, 0.134,
                                 0.136, 0.122, 0.092, 0.073, 0.063, 0.057};

double ClampUnit(double value)
{
    return std::clamp(value, -1.0, 1.0);
}

// Equation of time (min) of a day angle x (rad), Fourier fit over the year.
double EquationOfTime(double x)
{
    return 0.0028 - 1.9857 * std::sin(x) + 9.9059 * std::sin(2.0 * x) - 7.0924 * std::cos(x)
           - 0.6882 * std::cos(2.0 * x);
}

// Solar altitude and azimuth (rad; azimuth from south, west positive) from
// latitude phi, declination delta and hour angle omega (all rad), by the
// spherical triangle of the horizon system (Duffie & Beckman, Solar
// Engineering of Thermal Processes, eqs. 1.6.5 and 1.6.6).
void AltitudeAzimuth(double phi, double delta, double omega, double& altitude, double& azimuth)
{
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinDelta = std::sin(delta);
    const double cosDelta = std::cos(delta);
    altitude = std::asin(ClampUnit(sinPhi * sinDelta + cosPhi * cosDelta * std::cos(omega)));

    const double denominator = std::cos(altitude) * cosPhi;
    if (std::fabs(denominator) > 1e-9) {
        azimuth = std::acos(ClampUnit((std::sin(altitude) * sinPhi - sinDelta) / denominator));
        if (std::sin(omega) < 0.0)
            azimuth = -azimuth; // before solar noon: east of south
    } else {
        // Sun at the zenith or site at a pole: the cosine form is 0/0 there,
        // the tangent form stays defined (at the north pole it gives omega).
        azimuth = std::atan2(std::sin(omega) * cosDelta,
                             sinPhi * cosDelta * std::cos(omega) - cosPhi * sinDelta);
    }
}

// Beam normal irradiance (kW/m2) of the ASHRAE clear sky: A CN exp(-B / sin h);
// 0 with the sun not above the horizon.
double BeamNormal(double a, double b, double clearness, double altitude)
{
    if (!(altitude > 0.0))
        return 0.0;
    return a * clearness * std::exp(-b / std::sin(altitude));
}

// Sunset hour angle (rad) on the horizontal; 0 in polar night, pi in
// polar day.
double SunsetHourAngle(double phi, double delta)
{
    const double p = std::cos(delta) * std::cos(phi);
    if (std::fabs(p) >= 0.001) {
        const double x = -(std::sin(delta) * std::sin(phi)) / p;
        if (x < -1.0)
            return kPi;
        if (x > 1.0)
            return 0.0;
        return std::acos(x);
    }
    return ((delta >= 0.0 && phi > 0.0) || (delta < 0.0 && phi < 0.0)) ? kPi : 0.0;
}

// Daily beam ratio Rb of a surface (tilt beta, azimuth gamma from south,
// west positive): the day's extraterrestrial irradiation on the surface over
// that on the horizontal (Duffie & Beckman, section 2.19; Klein and
// Theilacker, J. Solar Energy Eng. 103, 1981). The incidence factor over the
// day is a + b cos w + c sin w; it is integrated over the hours in which the
// sun is above the horizon and in front of the surface. All angles in rad.
double DailyBeamRatio(double phi, double delta, double beta, double gamma)
{
    const double omegaS = SunsetHourAngle(phi, delta);
    const double sinDelta = std::sin(delta);
    const double cosDelta = std::cos(delta);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinBeta = std::sin(beta);
    const double cosBeta = std::cos(beta);

    const double a = sinDelta * (cosBeta * sinPhi - sinBeta * cosPhi * std::cos(gamma));
    const double b = cosDelta * (cosBeta * cosPhi + sinBeta * sinPhi * std::cos(gamma));
    const double c = sinBeta * std::sin(gamma) * cosDelta;
    const double r = std::hypot(b, c);

    // Integral of the incidence factor from w1 to w2.
    const auto integral = [a, b, c](double w1, double w2) {
        return b * (std::sin(w2) - std::sin(w1)) + a * (w2 - w1) - c * (std::cos(w2) - std::cos(w1));
    };

    double sum = 0.0;
    if (r < 1e-12) {
        // The factor is the constant a all day.
        if (a > 0.0)
            sum = integral(-omegaS, omegaS);
    } else {
        const double v = -a / r;
        if (v <= -1.0) {
            sum = integral(-omegaS, omegaS); // the surface faces the sun all day
        } else if (v < 1.0) {
            // Facing the sun on the arc (theta - t1, theta + t1) of the circle,
            // cut by the day [-omegaS, omegaS]; the arc may wrap past +-pi.
            const double theta = std::atan2(c, b);
            const double t1 = std::acos(v);
            for (int k = -1; k <= 1; ++k) {
                const double lo = std::max(-omegaS, theta - t1 + k * kTwoPi);
                const double hi = std::min(omegaS, theta + t1 + k * kTwoPi);
                if (hi > lo)
                    sum += integral(lo, hi);
            }
        }
        // v >= 1: the surface never faces the sun.
    }

    const double d = 2.0 * (cosPhi * cosDelta * std::sin(omegaS) + omegaS * sinPhi * sinDelta);
    if (std::fabs(d) <= 0.001)
        return 0.0;
    return std::max(0.0, sum / d);
}

} // namespace

CSolarCalcWeather::CSolarCalcWeather()
    : referenceTime(GetStandardTime()),
      longitude(121.0),
      latitude(23.0),
      latitudeRad(23.0 * kPi / 180.0),
      tiltRad(0.0),
      azimuthRad(0.0)
{
}

void CSolarCalcWeather::SetGeography(double longitudeDeg, double latitudeDeg)
{
    longitude = longitudeDeg;
    latitude = latitudeDeg;
    latitudeRad = latitudeDeg * kPi / 180.0;
    rbDay = 0;
    rb = 0.0;
}

void CSolarCalcWeather::SetSurfacesInfoDeg(double tilt, double azimuth)
{
    tiltRad = tilt * kPi / 180.0;
    azimuthRad = azimuth * kPi / 180.0;
    rbDay = 0;
    rb = 0.0;
}

int CSolarCalcWeather::_DaysFromReference(const SolarTime& time) const
{
    return static_cast<int>((time - referenceTime) / kSecondsPerDay);
}

double CSolarCalcWeather::_cal_RiJiao_rad(int day)
{
    return kTwoPi * (day - 80) / kYearDays;
}

double CSolarCalcWeather::_cal_declination_rad(double x)
{
    // Fourier fit of the declination over the year (deg).
    const double deg = 0.3723 + 23.2567 * std::sin(x) + 0.1149 * std::sin(2.0 * x)
                       - 0.1712 * std::sin(3.0 * x) - 0.758 * std::cos(x)
                       + 0.3656 * std::cos(2.0 * x) + 0.0201 * std::cos(3.0 * x);
    return deg * kDegToRad;
}

bool CSolarCalcWeather::CalSunPosData(const SolarTime& time, SunPosData& pos) const
{
    const int d = _DaysFromReference(time);
    const double x = (d - 79) * kTwoPi / kYearDays;
    pos.dayAngle = x;
    pos.declination = _cal_declination_rad(x);
    pos.equationOfTime = EquationOfTime(x);
    // The whole clock hour, for the time-zone meridian 120 deg east.
    const int hour = time.GetHour();
    pos.hourAngle = (15.0 * hour + longitude - 120.0 + pos.equationOfTime / 4.0 - 180.0) * kDegToRad;
    AltitudeAzimuth(latitudeRad, pos.declination, pos.hourAngle, pos.altitude, pos.azimuth);
    return true;
}

void CSolarCalcWeather::_CalSunRadiationPlaneUsingASHRAE(int monthIndex, const SunPosData& pos,
                                                         double& beam, double& diffuse) const
{
    beam = 0.0;
    diffuse = 0.0;
    if (monthIndex < 0 || monthIndex > 11 || !(pos.altitude > 0.0))
        return;
    const double clearness = GetSolarApplication()->Environment.GetCN(monthIndex + 1);
    const double beamNormal = BeamNormal(kAshraeA[monthIndex], kAshraeB[monthIndex], clearness,
                                         pos.altitude); // kW/m2
    // kW/m2 during one hour -> MJ/m2
    beam = beamNormal * std::cos(kPi / 2.0 - pos.altitude) * 3.6;
    diffuse = kAshraeC[monthIndex] * beamNormal * 3.6;
}

bool CSolarCalcWeather::CalSunRadiationPlaneUsingASHRAE(const SolarTime& time, double& beam,
                                                        double& diffuse, const SunPosData* pos) const
{
    SunPosData own;
    if (pos == nullptr) {
        CalSunPosData(time, own);
        pos = &own;
    }
    _CalSunRadiationPlaneUsingASHRAE(time.GetMonth() - 1, *pos, beam, diffuse);
    return true;
}

bool CSolarCalcWeather::_HadCalRb(int day) const
{
    return day != 0 && day == rbDay;
}

void CSolarCalcWeather::_CalRb(int day) const
{
    const double delta = _cal_declination_rad(_cal_RiJiao_rad(day));
    rb = DailyBeamRatio(latitudeRad, delta, tiltRad, azimuthRad);
    rbDay = day;
}

double CSolarCalcWeather::CalTiltedSurfacesRadiation(const SolarTime& time, const SunPosData* pos) const
{
    const int day = _DaysFromReference(time) + 1;
    if (!_HadCalRb(day))
        _CalRb(day);

    double beam = 0.0;
    double diffuse = 0.0;
    CalSunRadiationPlaneUsingASHRAE(time, beam, diffuse, pos);

    // Beam by the day's ratio, isotropic sky diffuse, and the ground's
    // reflection of both.
    const double cosTilt = std::cos(tiltRad);
    const double surface = rb * beam + (1.0 + cosTilt) / 2.0 * diffuse;    // MJ/m2
    return surface + (1.0 - cosTilt) / 2.0 * kGroundReflectance * surface; // MJ/m2
}

double CSolarCalcWeather::CalTiltedSurfacesRadiationHour(int hour) const
{
    return CalTiltedSurfacesRadiation(GetStandardTime() + (hour - 1) * kSecondsPerHour, nullptr);
}

double CSolarCalcWeather::CalTiltedSurfacesRadiationDay(int day) const
{
    const SolarTime start = referenceTime + (day - 1) * kSecondsPerDay;
    double sum = 0.0;
    for (int hour = 0; hour < 24; ++hour)
        sum += CalTiltedSurfacesRadiation(start + hour * kSecondsPerHour, nullptr);
    return sum;
}

double CSolarCalcWeather::CalTiltedSurfacesRadiationMonth(int month) const
{
    if (month < 1 || month > 12)
        return 0.0;
    const int year = referenceTime.GetYear();
    const SolarTime first(year, month, 1);
    const SolarTime next = month == 12 ? SolarTime(year + 1, 1, 1) : SolarTime(year, month + 1, 1);
    const int firstDay = _DaysFromReference(first) + 1;
    const int days = static_cast<int>((next - first) / kSecondsPerDay);
    double sum = 0.0;
    for (int day = firstDay; day < firstDay + days; ++day)
        sum += CalTiltedSurfacesRadiationDay(day);
    return sum;
}

double CSolarCalcWeather::CalTiltedSurfacesRadiationYear() const
{
    double sum = 0.0;
    for (int month = 1; month <= 12; ++month)
        sum += CalTiltedSurfacesRadiationMonth(month);
    return sum;
}

void CSolarCalcWeather::CheckCN()
{
}
