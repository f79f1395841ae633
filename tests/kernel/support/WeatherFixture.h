#pragma once

#include <QString>

// Weather-station files built by the tests below a program folder:
// Weather/Stations.db, and for a station Weather/Data/<id>.db and
// Weather/Data/<id>.bin with a year of known hours.

// Stations: "新城" in "甲省" (id 1001, 120 E 30 N) and in "乙省" (1002,
// 110 E 35 N), "旧城" in "甲省" (1003, 121 E 31.5 N).
void WriteWeatherStations(const QString& programFolder);

// The year's hour 0..8759 of series `type` (0 or 1), one value per column.
struct WeatherFixtureHour
{
    double T, RH, D, RT, RR, TS, TD, PW;
};
WeatherFixtureHour WeatherFixtureValues(int hour, int type);

// Weather/Data/<id>.db with the 8760 hours of series 0 and 1.
void WriteWeatherDatabase(const QString& programFolder, int id);

// Weather/Data/<id>.bin with the first `hours` hours of series 0.
void WriteWeatherBinary(const QString& programFolder, int id, int hours = 8760);
