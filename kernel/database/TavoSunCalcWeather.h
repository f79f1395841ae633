#pragma once

#include <QString>

#include <memory>

#include "KelvarnGlobal.h"

class DatabaseConnection;

// Readers of measured hourly weather of a station, an alternative to the
// clear-sky model that nothing in the program calls. The files lie below
// the program folder:
//   Weather/Stations.db       the station list, table STATION_INFO
//   Weather/Data/<id>.db      a station's hours, table DATA_HOUR
//   Weather/Data/<id>.bin     the same hours as 8760 records of 76 bytes
// Hours of the year are numbered 0 (1 January, 00:00) to 8759 here.

// A station of STATION_INFO.
struct KELVARN_API TavoDataWeatherStation
{
    QString PROVINCE;
    QString NAME;
    QString STATION_ID;
    QString TYPE;
    double LONGITUDE = 0.0;    // deg east
    double LATITUDE = 0.0;     // deg north
    double ELEVATION = 0.0;    // m
    double AIR_PRESSURE = 0.0;
};

// One hour of DATA_HOUR: T air temperature (degC), RH relative humidity
// (%), RT global radiation on the horizontal (W/m2); D, RR, TS, TD and PW
// as the station's files give them.
struct KELVARN_API TavoDataWeatherHour
{
    int HourOfDay = 0; // 0..23
    int Hour = 0;      // 0..8759
    double T = 0.0;
    double RH = 0.0;
    double D = 0.0;
    double RT = 0.0;
    double RR = 0.0;
    double TS = 0.0;
    double TD = 0.0;
    double PW = 0.0;
};

// A day: means and extremes of T, means of D and RH, and the radiation
// total TotRT = sum of RT x 36 / 10000 (MJ/m2 for RT in W/m2).
struct KELVARN_API TavoDataWeatherDay
{
    double avgT = 0.0;
    double maxT = 0.0;
    double minT = 0.0;
    double avgD = 0.0;
    double avgRH = 0.0;
    double TotRT = 0.0;
};

struct KELVARN_API TavoDataWeatherMonth
{
    double avgT = 0.0;
    double avgD = 0.0;
    double avgRH = 0.0;
    double TotRT = 0.0;
};

struct KELVARN_API TavoDataWeatherYear
{
    double avgT = 0.0;
    double avgD = 0.0;
    double avgRH = 0.0;
    double TotRT = 0.0;
};

// The kind of year series, the TYPE column of DATA_HOUR.
enum ZorlpWeatherTypicalYear : int { TypicalYearDefault = 0 };

// The connection to the station list, opened when made. A list that cannot
// be opened shows the failure's description, its message and the path
// followed by "连接失败!".
class KELVARN_API WeatherStationsLink
{
public:
    explicit WeatherStationsLink(const QString& programFolder);
    ~WeatherStationsLink();
    WeatherStationsLink(const WeatherStationsLink&) = delete;
    WeatherStationsLink& operator=(const WeatherStationsLink&) = delete;

    bool IsOpen() const;
    // The STATION_ID of the first station of that province and name; -1
    // when there is none or the list cannot be read (then its message is
    // shown).
    int FindStation(const QString& province, const QString& name) const;
    // The station nearest to the position in squared degrees (the first of
    // the list among equals); -1 as above.
    int NearestStation(double longitude, double latitude) const;
    // The station of that id into station; false when there is none.
    bool ReadStation(int id, TavoDataWeatherStation& station) const;

private:
    std::unique_ptr<DatabaseConnection> m_connection;
};

// Opens the database file at path; on failure shows its description, its
// message and the path followed by "连接失败!" and gives null.
std::unique_ptr<DatabaseConnection> OpenWeatherDatabase(const QString& path);

// The reader of the stations' SQLite files. Copies share the connections.
class KELVARN_API TavoSunCalcWeather
{
public:
    // Opens the station list of the program folder.
    TavoSunCalcWeather();
    ~TavoSunCalcWeather();
    TavoSunCalcWeather(const TavoSunCalcWeather&);
    TavoSunCalcWeather& operator=(const TavoSunCalcWeather&);

    // Lets go of the station list and the station's data.
    void CloseDBLink();
    // Finds the station and opens its data: 1, or 0 when there is none.
    int SetPlace(const QString& province, const QString& name);
    int SetPlace(double longitude, double latitude);
    // The year series the queries read.
    void SetTypical(ZorlpWeatherTypicalYear kind) { m_Typical = kind; }

    // Hour 0..8759, day 1..365, month 1..12 of the station's data. Without
    // data the record is left as it is; a query that fails shows its
    // message and leaves what it filled.
    void GetWeatherHour(int hour, TavoDataWeatherHour& record);
    void GetWeatherDay(int day, TavoDataWeatherDay& record);
    void GetWeatherMonth(int month, TavoDataWeatherMonth& record);
    void GetWeatherYear(TavoDataWeatherYear& record);
    // The station SetPlace found.
    void GetStationInfo(TavoDataWeatherStation& station);

private:
    void InitDatabase(const int& stationId);
    // Means (and for a day extremes) of hours first..last - 1.
    template <class R>
    bool _Aggregate(int first, int last, R& out);

    TavoDataWeatherHour m_Hour;
    TavoDataWeatherDay m_Day;
    TavoDataWeatherMonth m_Month;
    TavoDataWeatherYear m_Year;
    TavoDataWeatherStation m_Station;
    ZorlpWeatherTypicalYear m_Typical = TypicalYearDefault;
    std::shared_ptr<WeatherStationsLink> m_Link;
    QString m_ProgramFolder;
    std::shared_ptr<DatabaseConnection> m_Data;
    int m_StationId = -1;
};
