#include "support/WeatherFixture.h"

#include "platform/PathUtil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Runs sql on a new database file at path.
void WriteDatabase(const QString& path, const QByteArray& sql)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QString DataPath(const QString& programFolder, int id, const QString& suffix)
{
    return JoinPath(programFolder, u"Weather/Data/"_s + QString::number(id) + suffix);
}

} // namespace

void WriteWeatherStations(const QString& programFolder)
{
    WriteDatabase(JoinPath(programFolder, u"Weather/Stations.db"_s),
                  "CREATE TABLE STATION_INFO (PROVINCE TEXT, NAME TEXT, STATION_ID INTEGER, TYPE TEXT,"
                  " LONGITUDE REAL, LATITUDE REAL, ELEVATION REAL, AIR_PRESSURE REAL);"
                  "INSERT INTO STATION_INFO VALUES"
                  " ('甲省', '新城', 1001, '基本站', 120.0, 30.0, 12.0, 1012.5),"
                  " ('乙省', '新城', 1002, '基本站', 110.0, 35.0, 380.0, 970.0),"
                  " ('甲省', '旧城', 1003, '一般站', 121.0, 31.5, 5.0, 1013.0);");
}

WeatherFixtureHour WeatherFixtureValues(int hour, int type)
{
    // Whole numbers and halves, so that sums are exact in single precision.
    const int day = hour / 24;
    const int h = hour % 24;
    WeatherFixtureHour v;
    v.T = (day % 10) + h - 5 + 100 * type; // degC
    v.RH = 40 + h;                         // %
    v.D = 0.5 * (hour % 4);
    v.RT = (h >= 6 && h < 18) ? 100.0 * (1 + day % 5) : 0.0; // W/m2
    v.RR = 1.0;
    v.TS = v.T + 1.0;
    v.TD = v.T - 2.0;
    v.PW = 0.25 * (hour % 8);
    return v;
}

void WriteWeatherDatabase(const QString& programFolder, int id)
{
    QByteArray sql = "CREATE TABLE DATA_HOUR (HOUR INTEGER, TYPE INTEGER, T REAL, RH REAL, D REAL, RT REAL,"
                     " RR REAL, TS REAL, TD REAL, PW REAL);"
                     "BEGIN;";
    for (int type = 0; type <= 1; ++type) {
        for (int hour = 0; hour < 8760; ++hour) {
            const WeatherFixtureHour v = WeatherFixtureValues(hour, type);
            sql += QStringLiteral("INSERT INTO DATA_HOUR VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10);")
                       .arg(hour)
                       .arg(type)
                       .arg(v.T)
                       .arg(v.RH)
                       .arg(v.D)
                       .arg(v.RT)
                       .arg(v.RR)
                       .arg(v.TS)
                       .arg(v.TD)
                       .arg(v.PW)
                       .toUtf8();
        }
    }
    sql += "COMMIT;";
    WriteDatabase(DataPath(programFolder, id, u".db"_s), sql);
}

void WriteWeatherBinary(const QString& programFolder, int id, int hours)
{
    const QString path = DataPath(programFolder, id, u".bin"_s);
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes(hours * 76, '\0');
    for (int hour = 0; hour < hours; ++hour) {
        const WeatherFixtureHour v = WeatherFixtureValues(hour, 0);
        const double fields[] = {v.T, v.RH, v.D, v.RT, v.RR, v.TS, v.TD, v.PW};
        for (int f = 0; f < 8; ++f)
            qToLittleEndian<std::uint32_t>(std::bit_cast<std::uint32_t>(static_cast<float>(fields[f])),
                                           bytes.data() + hour * 76 + 4 * f);
        // The 44 bytes after the floats are not read: fill them with noise.
        for (int b = 32; b < 76; ++b)
            bytes[hour * 76 + b] = static_cast<char>(0xA5);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
