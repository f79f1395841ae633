#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "KelvarnGlobal.h"
#include "database/TavoSunCalcWeather.h"

// The reader of the stations' binary hourly files, Weather/Data/<id>.bin:
// 8760 records of 76 bytes, hour 0 (1 January, 00:00) first, no header;
// each record holds T, RH, D, RT, RR, TS, TD and PW as little-endian 32-bit
// floats, then 44 bytes that are not read. The file is opened by each
// query. A file that is missing or shorter than 8760 records leaves the
// record as it is and shows "气象数据文件不完整: " and its path. Copies share
// the station list.
class KELVARN_API TavoSunCalcWeatherBinData
{
public:
    static constexpr int HourCount = 8760;
    static constexpr int RecordSize = 76; // bytes

    // Opens the station list of the program folder.
    TavoSunCalcWeatherBinData();
    ~TavoSunCalcWeatherBinData();
    TavoSunCalcWeatherBinData(const TavoSunCalcWeatherBinData&);
    TavoSunCalcWeatherBinData& operator=(const TavoSunCalcWeatherBinData&);

    // Lets go of the station list.
    void CloseDBLink();
    // Finds the station and takes its file: 1, or 0 when there is none.
    int SetPlace(const QString& province, const QString& name);
    int SetPlace(double longitude, double latitude);
    // Takes the file of the station.
    void InitDatabase(const int& stationId);

    // Hour 0..8759, day 1..365, month 1..12; outside, the record is left as
    // it is. Sums are taken in single precision.
    void GetWeatherHour(int hour, TavoDataWeatherHour& record);
    void GetWeatherDay(int day, TavoDataWeatherDay& record);
    void GetWeatherMonth(int month, TavoDataWeatherMonth& record);
    void GetWeatherYear(TavoDataWeatherYear& record);
    // The station of the current id, from the station list.
    void GetStationInfo(TavoDataWeatherStation& station);

private:
    // The eight floats of each of the `count` records from hour `first`;
    // false (after showing the message) when the file is missing or short.
    bool _ReadHours(int first, int count, std::vector<float>& values) const;
    // Means of T, D, RH and TotRT of the hours; for a day also the extremes.
    template <class R>
    bool _Aggregate(int first, int count, R& record) const;
    void GetSumDataFromVector(const std::vector<float>& values, float& sum) const;

    std::shared_ptr<WeatherStationsLink> m_Link;
    QString m_ProgramFolder;
    QString m_DataPath;
    int m_StationId = -1;
};
