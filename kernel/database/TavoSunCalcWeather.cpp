#include "database/TavoSunCalcWeather.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseRecordset.h"
#include "database/SolarDataAdoCity.h"
#include "model/SolarCalendar.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Db = CSolarDataAdoCity;

DatabaseValue Int(int value)
{
    return DatabaseValue::FromInteger(value);
}

} // namespace

std::unique_ptr<DatabaseConnection> OpenWeatherDatabase(const QString& path)
{
    auto connection = std::make_unique<DatabaseConnection>();
    DatabaseError error;
    if (!connection->Open(path, &error)) {
        ShowMessage(error.Description);
        ShowMessage(error.Message);
        ShowMessage(path + u"连接失败!"_s);
        return nullptr;
    }
    return connection;
}

// ---------------------------------------------------------------- station list

WeatherStationsLink::WeatherStationsLink(const QString& programFolder)
    : m_connection(OpenWeatherDatabase(JoinPath(programFolder, u"Weather/Stations.db"_s)))
{
}

WeatherStationsLink::~WeatherStationsLink() = default;

bool WeatherStationsLink::IsOpen() const
{
    return m_connection && m_connection->IsOpen();
}

int WeatherStationsLink::FindStation(const QString& province, const QString& name) const
{
    int id = -1;
    const bool ok = Db::QueryRows(
        m_connection.get(),
        u"SELECT STATION_ID FROM STATION_INFO WHERE NAME = ?1 AND PROVINCE = ?2 ORDER BY rowid LIMIT 1"_s,
        {DatabaseValue::FromText(name), DatabaseValue::FromText(province)},
        [&id](DatabaseRecordset& rs) { id = Db::GetFieldInt(rs, u"STATION_ID"_s); });
    return ok ? id : -1;
}

int WeatherStationsLink::NearestStation(double longitude, double latitude) const
{
    int id = -1;
    const bool ok = Db::QueryRows(m_connection.get(),
                                 u"SELECT STATION_ID FROM STATION_INFO"
                                 u" ORDER BY (LATITUDE - ?1) * (LATITUDE - ?1) + (LONGITUDE - ?2) * (LONGITUDE - ?2),"
                                 u" rowid LIMIT 1"_s,
                                 {DatabaseValue::FromReal(latitude), DatabaseValue::FromReal(longitude)},
                                 [&id](DatabaseRecordset& rs) { id = Db::GetFieldInt(rs, u"STATION_ID"_s); });
    return ok ? id : -1;
}

bool WeatherStationsLink::ReadStation(int id, TavoDataWeatherStation& station) const
{
    bool found = false;
    Db::QueryRows(m_connection.get(), u"SELECT * FROM STATION_INFO WHERE STATION_ID = ?1 ORDER BY rowid LIMIT 1"_s,
                 {Int(id)}, [&](DatabaseRecordset& rs) {
                     station.PROVINCE = Db::GetFieldString(rs, u"PROVINCE"_s);
                     station.NAME = Db::GetFieldString(rs, u"NAME"_s);
                     station.STATION_ID = Db::GetFieldString(rs, u"STATION_ID"_s);
                     station.TYPE = Db::GetFieldString(rs, u"TYPE"_s);
                     station.LONGITUDE = Db::GetFieldDouble(rs, u"LONGITUDE"_s);
                     station.LATITUDE = Db::GetFieldDouble(rs, u"LATITUDE"_s);
                     station.ELEVATION = Db::GetFieldDouble(rs, u"ELEVATION"_s);
                     station.AIR_PRESSURE = Db::GetFieldDouble(rs, u"AIR_PRESSURE"_s);
                     found = true;
                 });
    return found;
}

// ---------------------------------------------------------------- SQLite reader

TavoSunCalcWeather::TavoSunCalcWeather()
    : m_ProgramFolder(ProgramFolder())
{
    m_Link = std::make_shared<WeatherStationsLink>(m_ProgramFolder);
}

TavoSunCalcWeather::~TavoSunCalcWeather() = default;
TavoSunCalcWeather::TavoSunCalcWeather(const TavoSunCalcWeather&) = default;
TavoSunCalcWeather& TavoSunCalcWeather::operator=(const TavoSunCalcWeather&) = default;

void TavoSunCalcWeather::CloseDBLink()
{
    m_Link.reset();
    m_Data.reset();
}

int TavoSunCalcWeather::SetPlace(const QString& province, const QString& name)
{
    const int id = m_Link ? m_Link->FindStation(province, name) : -1;
    if (id == -1)
        return 0;
    InitDatabase(id);
    return 1;
}

int TavoSunCalcWeather::SetPlace(double longitude, double latitude)
{
    const int id = m_Link ? m_Link->NearestStation(longitude, latitude) : -1;
    if (id == -1)
        return 0;
    InitDatabase(id);
    return 1;
}

void TavoSunCalcWeather::InitDatabase(const int& stationId)
{
    m_Data.reset();
    m_StationId = stationId;
    m_Station = TavoDataWeatherStation();
    if (m_Link)
        m_Link->ReadStation(stationId, m_Station);
    m_Data = OpenWeatherDatabase(JoinPath(m_ProgramFolder, u"Weather/Data/"_s + QString::number(stationId) + u".db"_s));
}

void TavoSunCalcWeather::GetWeatherHour(int hour, TavoDataWeatherHour& record)
{
    Db::QueryRows(m_Data.get(), u"SELECT * FROM DATA_HOUR WHERE HOUR = ?1 AND TYPE = ?2 ORDER BY rowid"_s,
                 {Int(hour), Int(m_Typical)}, [&](DatabaseRecordset& rs) {
                     record.HourOfDay = hour % 24;
                     record.Hour = hour;
                     record.T = Db::GetFieldDouble(rs, u"T"_s);
                     record.RH = Db::GetFieldDouble(rs, u"RH"_s);
                     record.D = Db::GetFieldDouble(rs, u"D"_s);
                     record.RT = Db::GetFieldDouble(rs, u"RT"_s);
                     record.RR = Db::GetFieldDouble(rs, u"RR"_s);
                     record.TS = Db::GetFieldDouble(rs, u"TS"_s);
                     record.TD = Db::GetFieldDouble(rs, u"TD"_s);
                     record.PW = Db::GetFieldDouble(rs, u"PW"_s);
                 });
    m_Hour = record;
}

template <class R>
bool TavoSunCalcWeather::_Aggregate(int first, int last, R& out)
{
    // A day has the extremes of T besides the means.
    constexpr bool day = std::is_same_v<R, TavoDataWeatherDay>;
    const QString head = day ? u"SELECT avg(T) AS avgT, max(T) AS maxT, min(T) AS minT,"_s : u"SELECT avg(T) AS avgT,"_s;
    return Db::QueryRows(m_Data.get(),
                        head
                            + u" avg(D) AS avgD, avg(RH) AS avgRH, sum(RT) * 36 / 10000 AS TotRT"
                              u" FROM DATA_HOUR WHERE HOUR >= ?1 AND HOUR < ?2 AND TYPE = ?3"_s,
                        {Int(first), Int(last), Int(m_Typical)}, [&](DatabaseRecordset& rs) {
                            out.avgT = Db::GetFieldDouble(rs, u"avgT"_s);
                            if constexpr (day) {
                                out.maxT = Db::GetFieldDouble(rs, u"maxT"_s);
                                out.minT = Db::GetFieldDouble(rs, u"minT"_s);
                            }
                            out.avgD = Db::GetFieldDouble(rs, u"avgD"_s);
                            out.avgRH = Db::GetFieldDouble(rs, u"avgRH"_s);
                            out.TotRT = Db::GetFieldDouble(rs, u"TotRT"_s);
                        });
}

void TavoSunCalcWeather::GetWeatherDay(int day, TavoDataWeatherDay& record)
{
    _Aggregate(24 * day - 24, 24 * day, record);
    m_Day = record;
}

void TavoSunCalcWeather::GetWeatherMonth(int month, TavoDataWeatherMonth& record)
{
    int first = 0;
    int last = 0;
    GetHourRangOfMonth(month, first, last); // hours 1..8760, half-open
    _Aggregate(first - 1, last - 1, record);
    m_Month = record;
}

void TavoSunCalcWeather::GetWeatherYear(TavoDataWeatherYear& record)
{
    _Aggregate(0, 8760, record);
    m_Year = record;
}

void TavoSunCalcWeather::GetStationInfo(TavoDataWeatherStation& station)
{
    if (m_StationId != -1)
        station = m_Station;
}
