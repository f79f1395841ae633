// Derives the monthly atmospheric transparency (clearness number CN) of every
// city of the design database from its annual horizontal irradiation.
//
// The kernel's clear-sky model (CSolarCalcWeather, ASHRAE constants) gives
// beam and diffuse radiation proportional to CN, so with one CN for all
// twelve months the horizontal year total is CN times the total for CN = 1,
// and CN = Hht / total(CN = 1) meets the city's annual figure exactly.
//
// Usage: FitTransparency <database> [<solarData.sql>]
// Reads Citys from the database (one built from solarData.sql). Without a
// second argument it prints the INSERT statement of 大气透明系数; with one
// it replaces the block between the two marker lines of that file.

#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kBeginMarker = u"-- BEGIN FitTransparency output"_s;
const QString kEndMarker = u"-- END FitTransparency output"_s;

struct City
{
    int id = 0;
    QString name;
    double longitude = 0.0; // deg east
    double latitude = 0.0;  // deg north
    double hht = 0.0;       // MJ/m2 per year, horizontal
};

bool ReadCities(const QString& path, std::vector<City>& cities)
{
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s: %s\n", file.constData(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    const char* sql = "SELECT ID, 名称, 经度, 纬度, 水平面年总辐射量 FROM Citys ORDER BY ID";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot read Citys: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        City city;
        city.id = sqlite3_column_int(stmt, 0);
        city.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        city.longitude = sqlite3_column_double(stmt, 2);
        city.latitude = sqlite3_column_double(stmt, 3);
        city.hht = sqlite3_column_double(stmt, 4);
        cities.push_back(city);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    if (rc != SQLITE_DONE) {
        std::fprintf(stderr, "reading Citys failed\n");
        return false;
    }
    return true;
}

// Horizontal year total (MJ/m2) at the city with the same CN in every month.
double HorizontalYear(const City& city, double cn)
{
    CSolarParamEnvironment& environment = GetSolarApplication()->Environment;
    for (int month = 1; month <= 12; ++month)
        environment.SetCN(month, cn);
    CSolarCalcWeather weather;
    weather.SetGeography(city.longitude, city.latitude);
    weather.SetSurfacesInfoDeg(0.0, 0.0);
    return weather.CalTiltedSurfacesRadiationYear();
}

QString Number(double value)
{
    return QString::number(value, 'f', 4);
}

QString MakeInsert(const std::vector<City>& cities, bool& ok)
{
    ok = true;
    QStringList rows;
    int id = 0;
    for (const City& city : cities) {
        const double total = HorizontalYear(city, 1.0);
        if (!(total > 0.0) || !(city.hht > 0.0)) {
            std::fprintf(stderr, "no fit for %s\n", city.name.toUtf8().constData());
            ok = false;
            continue;
        }
        const double cn = std::round(city.hht / total * 10000.0) / 10000.0;
        const double check = HorizontalYear(city, cn);
        if (std::fabs(check - city.hht) > 0.001 * city.hht) {
            std::fprintf(stderr, "fit of %s misses: %g against %g\n", city.name.toUtf8().constData(),
                         check, city.hht);
            ok = false;
        }
        QStringList values;
        values << QString::number(++id) << u"'"_s + city.name + u"'"_s;
        for (int month = 1; month <= 12; ++month)
            values << Number(cn);
        values << Number(cn);
        rows << u"("_s + values.join(u", "_s) + u")"_s;
    }
    QString text = u"INSERT INTO \"大气透明系数\" (\"ID\", \"站名\", \"1月\", \"2月\", \"3月\", \"4月\", "
                   u"\"5月\", \"6月\",\n  \"7月\", \"8月\", \"9月\", \"10月\", \"11月\", \"12月\", \"年平均\") "
                   u"VALUES\n"_s;
    text += rows.join(u",\n"_s) + u";\n"_s;
    return text;
}

bool ReplaceBlock(const QString& sqlPath, const QString& block)
{
    QFile file(sqlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", sqlPath.toUtf8().constData());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype begin = text.indexOf(kBeginMarker);
    const qsizetype end = text.indexOf(kEndMarker);
    if (begin < 0 || end < begin) {
        std::fprintf(stderr, "markers not found in %s\n", sqlPath.toUtf8().constData());
        return false;
    }
    const qsizetype afterBegin = text.indexOf(u'\n', begin) + 1;
    const QString result = text.left(afterBegin) + block + text.mid(end);
    const QString temporary = sqlPath + u".tmp"_s;
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(result.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", temporary.toUtf8().constData());
        return false;
    }
    out.close();
    QFile::remove(sqlPath);
    if (!QFile::rename(temporary, sqlPath)) {
        std::fprintf(stderr, "cannot replace %s\n", sqlPath.toUtf8().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: FitTransparency <database> [<solarData.sql>]\n");
        return 2;
    }
    std::vector<City> cities;
    if (!ReadCities(QString::fromLocal8Bit(argv[1]), cities))
        return 1;
    bool ok = true;
    const QString block = MakeInsert(cities, ok);
    if (!ok)
        return 1;
    if (argc == 2) {
        std::fputs(block.toUtf8().constData(), stdout);
        return 0;
    }
    return ReplaceBlock(QString::fromLocal8Bit(argv[2]), block) ? 0 : 1;
}
