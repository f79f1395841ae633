#pragma once

#include "KelvarnGlobal.h"
#include "model/SolarCalendar.h"

// Position of the sun at one moment. Azimuths are measured from south,
// positive towards west.
struct KELVARN_API SunPosData
{
    double dayAngle = 0.0;       // rad, 2 pi (d - 79) / 365.2422
    double declination = 0.0;    // rad
    double equationOfTime = 0.0; // min
    double hourAngle = 0.0;      // rad, negative before solar noon
    double altitude = 0.0;       // rad above the horizon
    double azimuth = 0.0;        // rad from south, west positive
};

// Sun position and clear-sky radiation over the reference year (1999) for
// one site and one receiving surface: the ASHRAE clear-sky model with
// monthly constants and the project's monthly clearness numbers on the
// horizontal, and the daily beam ratio Rb for the tilted surface.
//
// Times are taken at the whole clock hour for a time-zone meridian of 120
// degrees east. Radiation results are MJ/m2 (per hour, day, month or year).
// The day's Rb is cached; the setters empty the cache.
class KELVARN_API CSolarCalcWeather
{
public:
    // 121 degrees east, 23 degrees north, horizontal surface facing south.
    CSolarCalcWeather();

    // Site in degrees east and degrees north.
    void SetGeography(double longitude, double latitude);
    // Receiving surface: tilt from the horizontal and azimuth (0 = facing
    // south, west positive), both in degrees.
    void SetSurfacesInfoDeg(double tilt, double azimuth);

    double GetLongitude() const { return longitude; }     // deg east
    double GetLatitude() const { return latitude; }       // deg north
    double GetLatitudeRad() const { return latitudeRad; } // rad
    double GetTiltRad() const { return tiltRad; }         // rad
    double GetAzimuthRad() const { return azimuthRad; }   // rad

    // Sun position at the start of the clock hour of time. Always true.
    bool CalSunPosData(const SolarTime& time, SunPosData& pos) const;

    // Clear-sky beam and diffuse on the horizontal for the hour starting at
    // time (MJ/m2). pos may be null; it is then computed from time. Always
    // true.
    bool CalSunRadiationPlaneUsingASHRAE(const SolarTime& time, double& beam, double& diffuse,
                                         const SunPosData* pos) const;
    // The same for month index 0..11 and a known position. Any other month
    // index gives 0 for both.
    void _CalSunRadiationPlaneUsingASHRAE(int monthIndex, const SunPosData& pos, double& beam,
                                          double& diffuse) const;

    // Radiation on the receiving surface in the hour starting at time
    // (MJ/m2). pos may be null; it is then computed from time.
    double CalTiltedSurfacesRadiation(const SolarTime& time, const SunPosData* pos) const;
    // Hour 1..8760 of the reference year (MJ/m2 in the hour).
    double CalTiltedSurfacesRadiationHour(int hour) const;
    // Day 1..365 (MJ/m2 per day).
    double CalTiltedSurfacesRadiationDay(int day) const;
    // Month 1..12 (MJ/m2 per month); 0 for any other month.
    double CalTiltedSurfacesRadiationMonth(int month) const;
    // The twelve months (MJ/m2 per year).
    double CalTiltedSurfacesRadiationYear() const;

    // Called after the project parameters change. The clearness numbers are
    // read at every evaluation, so nothing needs doing here.
    void CheckCN();

private:
    // Day angle of day 1..365: 2 pi (day - 80) / 365.2422.
    static double _cal_RiJiao_rad(int day);
    // Declination (rad) of a day angle (rad).
    static double _cal_declination_rad(double dayAngle);
    bool _HadCalRb(int day) const;
    void _CalRb(int day) const;
    // Whole days from referenceTime to time, truncated toward zero.
    int _DaysFromReference(const SolarTime& time) const;

    SolarTime referenceTime;
    double longitude;   // deg east
    double latitude;    // deg north
    double latitudeRad; // rad
    double tiltRad;     // rad
    double azimuthRad;  // rad, 0 = south, west positive
    mutable int rbDay = 0;    // day of year for which rb holds; 0 = none
    mutable double rb = 0.0;  // beam ratio of that day
};
