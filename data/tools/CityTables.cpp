#include "CityTables.h"

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEarthRadiusKm = 6371.0;

// A comma-separated file with a header line; no field holds a comma.
class CsvTable
{
public:
    bool Read(const QString& path, QString& error)
    {
        m_path = path;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = u"cannot read "_s + path;
            return false;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        int number = 0;
        for (QString line : lines) {
            ++number;
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty())
                continue;
            const QStringList fields = line.split(u',');
            if (m_header.isEmpty()) {
                m_header = fields;
                continue;
            }
            if (fields.size() != m_header.size()) {
                error = Where(number) + u": "_s + QString::number(fields.size()) + u" fields, the header has "_s
                        + QString::number(m_header.size());
                return false;
            }
            m_rows.push_back(fields);
            m_lineNumbers.push_back(number);
        }
        return true;
    }

    size_t Rows() const { return m_rows.size(); }
    QString Where(int line) const { return m_path + u":"_s + QString::number(line); }
    QString WhereRow(size_t row) const { return Where(m_lineNumbers[row]); }

    bool Text(size_t row, const QString& column, QString& value, QString& error) const
    {
        const qsizetype index = m_header.indexOf(column);
        if (index < 0) {
            error = m_path + u": no column "_s + column;
            return false;
        }
        value = m_rows[row][index].trimmed();
        return true;
    }

    // The field as a number (int or double); an empty field gives fallback
    // when one is allowed.
    template <typename T>
    bool Value(size_t row, const QString& column, T& value, QString& error, const T* fallback = nullptr) const
    {
        QString text;
        if (!Text(row, column, text, error))
            return false;
        if (text.isEmpty() && fallback) {
            value = *fallback;
            return true;
        }
        bool ok = false;
        if constexpr (std::is_same_v<T, int>)
            value = text.toInt(&ok);
        else
            value = text.toDouble(&ok);
        if (!ok || !std::isfinite(static_cast<double>(value))) {
            error = WhereRow(row) + u": "_s + column + u" is not a number: '"_s + text + u"'"_s;
            return false;
        }
        return true;
    }

private:
    QString m_path;
    QStringList m_header;
    std::vector<QStringList> m_rows;
    std::vector<int> m_lineNumbers;
};

// "39°48'" to decimal degrees; false unless it has that form.
bool DegreesMinutes(const QString& text, double& degrees)
{
    const qsizetype mark = text.indexOf(u'°');
    if (mark <= 0 || !text.endsWith(u'\''))
        return false;
    bool okDegrees = false;
    bool okMinutes = false;
    const int whole = text.left(mark).toInt(&okDegrees);
    const int minutes = text.mid(mark + 1, text.size() - mark - 2).toInt(&okMinutes);
    if (!okDegrees || !okMinutes || minutes < 0 || minutes >= 60)
        return false;
    degrees = whole + minutes / 60.0;
    return true;
}

double Hundredths(double value)
{
    return std::round(value * 100.0) / 100.0;
}

bool NamedAfter(const IrradiationStation& station, const CityEntry& city)
{
    return station.name.startsWith(city.name);
}

bool EnoughYears(const IrradiationStation& station)
{
    return station.completeYears >= (station.observed ? 10 : 20);
}

double DistanceFromCity(const CityEntry& city, const IrradiationStation& station)
{
    return DistanceKm(city.latitude, city.longitude, station.latitude, station.longitude);
}

bool WithinNearestLimits(const CityEntry& city, const IrradiationStation& station)
{
    return station.observed && station.completeYears >= 10 && DistanceFromCity(city, station) <= 60.0
           && std::fabs(station.altitude - city.altitude) <= 400.0;
}

QString InsertStatement(const QString& head, const QStringList& rows, const QStringList& comments)
{
    QString text = head;
    for (qsizetype i = 0; i < rows.size(); ++i)
        text += rows[i] + (i + 1 < rows.size() ? u", -- "_s : u"; -- "_s) + comments.value(i) + u"\n"_s;
    return text;
}

} // namespace

int ResourceZone(double annualIrradiation)
{
    if (annualIrradiation >= 6700.0)
        return 1;
    if (annualIrradiation >= 5400.0)
        return 2;
    if (annualIrradiation >= 4200.0)
        return 3;
    return 4;
}

double DistanceKm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    const double toRad = kPi / 180.0;
    const double cosine = std::sin(latitude1 * toRad) * std::sin(latitude2 * toRad)
                          + std::cos(latitude1 * toRad) * std::cos(latitude2 * toRad)
                                * std::cos((longitude1 - longitude2) * toRad);
    return kEarthRadiusKm * std::acos(std::clamp(cosine, -1.0, 1.0));
}

bool ReadStations(const QString& path, std::map<int, IrradiationStation>& stations, QString& error)
{
    stations.clear();
    CsvTable table;
    if (!table.Read(path, error))
        return false;
    for (size_t row = 0; row < table.Rows(); ++row) {
        IrradiationStation s;
        int observed = 0;
        if (!table.Value(row, u"station"_s, s.number, error) || !table.Text(row, u"province"_s, s.province, error)
            || !table.Text(row, u"name"_s, s.name, error) || !table.Value(row, u"latitude"_s, s.latitude, error)
            || !table.Value(row, u"longitude"_s, s.longitude, error)
            || !table.Value(row, u"altitude_m"_s, s.altitude, error)
            || !table.Value(row, u"first_year"_s, s.firstYear, error)
            || !table.Value(row, u"last_year"_s, s.lastYear, error)
            || !table.Value(row, u"complete_years"_s, s.completeYears, error)
            || !table.Value(row, u"ghi_observed"_s, observed, error)
            || !table.Value(row, u"ghi_annual_MJ_m2"_s, s.annual, error))
            return false;
        for (int month = 1; month <= 12; ++month) {
            const QString column = u"ghi_%1_MJ_m2"_s.arg(month, 2, 10, QChar(u'0'));
            if (!table.Value(row, column, s.monthly[month - 1], error))
                return false;
        }
        s.observed = observed == 1;
        if (!stations.emplace(s.number, s).second) {
            error = table.WhereRow(row) + u": station "_s + QString::number(s.number) + u" twice"_s;
            return false;
        }
    }
    return true;
}

bool ReadCities(const QString& path, std::vector<CityEntry>& cities, QString& error)
{
    cities.clear();
    CsvTable table;
    if (!table.Read(path, error))
        return false;
    const int noZone = 0;
    const double none = 0.0;
    for (size_t row = 0; row < table.Rows(); ++row) {
        CityEntry c;
        QString basis;
        double latitude = 0.0;
        double longitude = 0.0;
        if (!table.Value(row, u"id"_s, c.id, error) || !table.Text(row, u"name"_s, c.name, error)
            || !table.Value(row, u"province_id"_s, c.provinceId, error)
            || !table.Value(row, u"zone"_s, c.zone, error, &noZone)
            || !table.Value(row, u"code_station"_s, c.codeStation, error)
            || !table.Text(row, u"code_station_name"_s, c.codeStationName, error)
            || !table.Text(row, u"code_latitude"_s, c.codeLatitude, error)
            || !table.Text(row, u"code_longitude"_s, c.codeLongitude, error)
            || !table.Value(row, u"code_altitude_m"_s, c.altitude, error)
            || !table.Text(row, u"code_period"_s, c.codePeriod, error)
            || !table.Value(row, u"code_mean_temperature_C"_s, c.meanTemperature, error)
            || !table.Value(row, u"code_coldest_month_C"_s, c.coldestMonth, error)
            || !table.Value(row, u"code_hottest_month_14h_C"_s, c.hottestMonth14h, error)
            || !table.Value(row, u"irradiation_station"_s, c.irradiationStation, error)
            || !table.Text(row, u"irradiation_basis"_s, basis, error)
            || !table.Value(row, u"former_sunshine_h_a"_s, c.formerSunshineHours, error, &none)
            || !table.Value(row, u"former_irradiation_MJ_m2"_s, c.formerIrradiation, error, &none))
            return false;
        if (!DegreesMinutes(c.codeLatitude, latitude) || !DegreesMinutes(c.codeLongitude, longitude)) {
            error = table.WhereRow(row) + u": position not in degrees and minutes"_s;
            return false;
        }
        c.latitude = Hundredths(latitude);
        c.longitude = Hundredths(longitude);
        if (basis == u"name"_s) {
            c.basis = StationBasis::Name;
        } else if (basis == u"nearest"_s) {
            c.basis = StationBasis::Nearest;
        } else {
            error = table.WhereRow(row) + u": irradiation_basis is neither name nor nearest"_s;
            return false;
        }
        if (c.zone < 0 || c.zone > 5) {
            error = table.WhereRow(row) + u": zone outside 1..5"_s;
            return false;
        }
        cities.push_back(c);
    }
    return true;
}

QString CheckStationChoice(const CityEntry& city, const std::map<int, IrradiationStation>& stations)
{
    const auto chosen = stations.find(city.irradiationStation);
    if (chosen == stations.end())
        return u"station "_s + QString::number(city.irradiationStation) + u" is not in the table"_s;
    const IrradiationStation& station = chosen->second;
    bool namedObservingStation = false;
    bool namedStationQualifies = false;
    for (const auto& [number, s] : stations) {
        if (NamedAfter(s, city) && EnoughYears(s)) {
            namedStationQualifies = true;
            namedObservingStation = namedObservingStation || s.observed;
        }
    }
    if (city.basis == StationBasis::Name) {
        if (!NamedAfter(station, city))
            return u"the station's name "_s + station.name + u" is not the city's"_s;
        if (!EnoughYears(station))
            return u"too few complete years"_s;
        if (namedObservingStation && !station.observed)
            return u"an observing station of the city's name was passed over"_s;
        return {};
    }
    if (namedStationQualifies)
        return u"a station of the city's name qualifies"_s;
    if (!WithinNearestLimits(city, station))
        return u"the station is not an observing one within 60 km and 400 m"_s;
    const double distance = DistanceFromCity(city, station);
    for (const auto& [number, s] : stations) {
        if (number != station.number && WithinNearestLimits(city, s) && DistanceFromCity(city, s) < distance)
            return u"station "_s + QString::number(number) + u" is nearer"_s;
    }
    return {};
}

double ClearSkyHorizontalMonth(double longitude, double latitude, int month, double clearness)
{
    CSolarParamEnvironment& environment = GetSolarApplication()->Environment;
    const double kept = environment.GetCN(month);
    environment.SetCN(month, clearness);
    CSolarCalcWeather weather;
    weather.SetGeography(longitude, latitude);
    weather.SetSurfacesInfoDeg(0.0, 0.0);
    const double total = weather.CalTiltedSurfacesRadiationMonth(month);
    environment.SetCN(month, kept);
    return total;
}

bool ReplaceBlock(const QString& path, const QString& beginMarker, const QString& endMarker,
                  const QString& block, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"cannot read "_s + path;
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype begin = text.indexOf(beginMarker);
    const qsizetype end = text.indexOf(endMarker);
    if (begin < 0 || end < begin) {
        error = u"markers "_s + beginMarker + u" and "_s + endMarker + u" not found in "_s + path;
        return false;
    }
    const qsizetype afterBegin = text.indexOf(u'\n', begin) + 1;
    const QString result = text.left(afterBegin) + block + text.mid(end);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(result.toUtf8()) < 0 || !out.commit()) {
        error = u"cannot write "_s + path;
        return false;
    }
    return true;
}

int RunBlockGenerator(int argc, char* argv[], const char* tool, const QString& head, const QString& beginMarker,
                      const QString& endMarker, RowMaker make)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <cities.csv> <station-solar-irradiation.csv> [<solarData.sql>]\n", tool);
        return 2;
    }
    QString error;
    std::vector<CityEntry> cities;
    std::map<int, IrradiationStation> stations;
    if (!ReadCities(QString::fromLocal8Bit(argv[1]), cities, error)
        || !ReadStations(QString::fromLocal8Bit(argv[2]), stations, error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    QStringList rows;
    QStringList comments;
    if (!make(cities, stations, rows, comments))
        return 1;
    const QString block = InsertStatement(head, rows, comments);
    if (argc == 3) {
        std::fputs(block.toUtf8().constData(), stdout);
        return 0;
    }
    if (!ReplaceBlock(QString::fromLocal8Bit(argv[3]), beginMarker, endMarker, block, error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
