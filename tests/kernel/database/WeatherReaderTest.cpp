#include "database/TavoSunCalcWeather.h"
#include "database/TavoSunCalcWeatherBinData.h"
#include "model/SolarCalendar.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"
#include "support/WeatherFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fixture's figures of hours first..first + count - 1 of series 0, from
// their definition.
TavoDataWeatherDay Expected(int first, int count, int type = 0)
{
    TavoDataWeatherDay e;
    double t = 0.0;
    double d = 0.0;
    double rh = 0.0;
    double rt = 0.0;
    e.maxT = -1e9;
    e.minT = 1e9;
    for (int h = first; h < first + count; ++h) {
        const WeatherFixtureHour v = WeatherFixtureValues(h, type);
        t += v.T;
        d += v.D;
        rh += v.RH;
        rt += v.RT;
        e.maxT = std::max(e.maxT, v.T);
        e.minT = std::min(e.minT, v.T);
    }
    e.avgT = t / count;
    e.avgD = d / count;
    e.avgRH = rh / count;
    e.TotRT = rt * 36.0 / 10000.0;
    return e;
}

class WeatherReaders : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString program = ProgramFolder();
        WriteWeatherStations(program);
        WriteWeatherDatabase(program, 1002);
        WriteWeatherBinary(program, 1002);
        WriteWeatherBinary(program, 1003, 100); // a file that ends after 100 hours
    }
};

TEST_F(WeatherReaders, StationsAreFoundByProvinceAndNameAndByPosition)
{
    struct ByName
    {
        const char* province;
        const char* name;
        int found;
        const char* id;
    };
    const ByName byName[] = {
        {"甲省", "新城", 1, "1001"},
        {"乙省", "新城", 1, "1002"},
        {"甲省", "旧城", 1, "1003"},
        {"乙省", "旧城", 0, ""},
        {"丙省", "新城", 0, ""},
        // The texts are bound, never pasted into the query.
        {"甲省' OR '1'='1", "新城", 0, ""},
    };
    for (const ByName& c : byName) {
        SCOPED_TRACE(c.province);
        TavoSunCalcWeatherBinData reader;
        EXPECT_EQ(reader.SetPlace(QString::fromUtf8(c.province), QString::fromUtf8(c.name)), c.found);
        TavoDataWeatherStation station;
        reader.GetStationInfo(station);
        EXPECT_EQ(station.STATION_ID, QString::fromUtf8(c.id));
    }
    struct ByPosition
    {
        double longitude;
        double latitude;
        const char* id;
    };
    // Squared degrees: (120.9, 31.4) lies 0.02 from 1003 and 2.77 from 1001.
    const ByPosition byPosition[] = {{120.9, 31.4, "1003"}, {119.0, 29.0, "1001"}, {100.0, 40.0, "1002"}};
    for (const ByPosition& c : byPosition) {
        SCOPED_TRACE(c.id);
        TavoSunCalcWeather reader;
        MessageRecorder messages; // the stations' data files may be missing
        EXPECT_EQ(reader.SetPlace(c.longitude, c.latitude), 1);
        TavoDataWeatherStation station;
        reader.GetStationInfo(station);
        EXPECT_EQ(station.STATION_ID, QString::fromUtf8(c.id));
    }
}

TEST_F(WeatherReaders, TheStationInfoIsTheStationFound)
{
    TavoSunCalcWeather reader;
    ASSERT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 1);
    TavoDataWeatherStation station;
    reader.GetStationInfo(station);
    EXPECT_EQ(station.PROVINCE, u"乙省"_s);
    EXPECT_EQ(station.NAME, u"新城"_s);
    EXPECT_EQ(station.TYPE, u"基本站"_s);
    EXPECT_DOUBLE_EQ(station.LONGITUDE, 110.0);
    EXPECT_DOUBLE_EQ(station.LATITUDE, 35.0);
    EXPECT_DOUBLE_EQ(station.ELEVATION, 380.0);
    EXPECT_DOUBLE_EQ(station.AIR_PRESSURE, 970.0);
}

// Both readers give the hours of the fixture and its day, month and year
// figures, the binary one from sums in single precision (exact for these
// values).
TEST_F(WeatherReaders, HoursAndTheirAggregates)
{
    TavoSunCalcWeather database;
    TavoSunCalcWeatherBinData binary;
    ASSERT_EQ(database.SetPlace(u"乙省"_s, u"新城"_s), 1);
    ASSERT_EQ(binary.SetPlace(u"乙省"_s, u"新城"_s), 1);
    MessageRecorder messages;

    for (int hour : {0, 13, 4000, 8759}) {
        SCOPED_TRACE(hour);
        const WeatherFixtureHour v = WeatherFixtureValues(hour, 0);
        TavoDataWeatherHour a;
        TavoDataWeatherHour b;
        database.GetWeatherHour(hour, a);
        binary.GetWeatherHour(hour, b);
        for (const TavoDataWeatherHour& r : {a, b}) {
            EXPECT_EQ(r.Hour, hour);
            EXPECT_EQ(r.HourOfDay, hour % 24);
            EXPECT_EQ(r.T, v.T);
            EXPECT_EQ(r.RH, v.RH);
            EXPECT_EQ(r.D, v.D);
            EXPECT_EQ(r.RT, v.RT);
            EXPECT_EQ(r.RR, v.RR);
            EXPECT_EQ(r.TS, v.TS);
            EXPECT_EQ(r.TD, v.TD);
            EXPECT_EQ(r.PW, v.PW);
        }
    }
    for (int day : {1, 59, 365}) {
        SCOPED_TRACE(day);
        const TavoDataWeatherDay e = Expected(24 * (day - 1), 24);
        TavoDataWeatherDay a;
        TavoDataWeatherDay b;
        database.GetWeatherDay(day, a);
        binary.GetWeatherDay(day, b);
        for (const TavoDataWeatherDay& r : {a, b}) {
            EXPECT_NEAR(r.avgT, e.avgT, 1e-9);
            EXPECT_EQ(r.maxT, e.maxT);
            EXPECT_EQ(r.minT, e.minT);
            EXPECT_NEAR(r.avgD, e.avgD, 1e-9);
            EXPECT_NEAR(r.avgRH, e.avgRH, 1e-9);
            EXPECT_NEAR(r.TotRT, e.TotRT, 1e-9);
        }
    }
    for (int month : {1, 2, 12}) {
        SCOPED_TRACE(month);
        int first = 0;
        int last = 0;
        GetHourRangOfMonth(month, first, last);
        const TavoDataWeatherDay e = Expected(first - 1, last - first);
        TavoDataWeatherMonth a;
        TavoDataWeatherMonth b;
        database.GetWeatherMonth(month, a);
        binary.GetWeatherMonth(month, b);
        for (const TavoDataWeatherMonth& r : {a, b}) {
            EXPECT_NEAR(r.avgT, e.avgT, 1e-9);
            EXPECT_NEAR(r.avgD, e.avgD, 1e-9);
            EXPECT_NEAR(r.avgRH, e.avgRH, 1e-9);
            EXPECT_NEAR(r.TotRT, e.TotRT, 1e-9);
        }
    }
    const TavoDataWeatherDay e = Expected(0, 8760);
    TavoDataWeatherYear a;
    TavoDataWeatherYear b;
    database.GetWeatherYear(a);
    binary.GetWeatherYear(b);
    for (const TavoDataWeatherYear& r : {a, b}) {
        EXPECT_NEAR(r.avgT, e.avgT, 1e-9);
        EXPECT_NEAR(r.avgD, e.avgD, 1e-9);
        EXPECT_NEAR(r.avgRH, e.avgRH, 1e-9);
        EXPECT_NEAR(r.TotRT, e.TotRT, 1e-6);
    }
    // 73 rounds of 5 days of 12 sunny hours at 100, 200, ... 500 W/m2:
    // 1,314,000 W h/m2, or 4730.4 MJ/m2.
    EXPECT_NEAR(a.TotRT, 4730.4, 1e-6);
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(WeatherReaders, TheDatabaseReaderReadsTheSeriesItIsSetTo)
{
    TavoSunCalcWeather reader;
    ASSERT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 1);
    reader.SetTypical(static_cast<ZorlpWeatherTypicalYear>(1));
    TavoDataWeatherHour hour;
    reader.GetWeatherHour(13, hour);
    EXPECT_EQ(hour.T, WeatherFixtureValues(13, 1).T);
    TavoDataWeatherDay day;
    reader.GetWeatherDay(1, day);
    EXPECT_NEAR(day.avgT, Expected(0, 24, 1).avgT, 1e-9);
}

TEST_F(WeatherReaders, TheBinaryReaderLeavesARecordOutsideItsRangeAsItIs)
{
    TavoSunCalcWeatherBinData reader;
    ASSERT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 1);
    MessageRecorder messages;
    TavoDataWeatherHour hour;
    hour.T = 42.0;
    TavoDataWeatherDay day;
    day.avgT = 42.0;
    TavoDataWeatherMonth month;
    month.avgT = 42.0;
    reader.GetWeatherHour(-1, hour);
    reader.GetWeatherHour(8760, hour);
    reader.GetWeatherDay(0, day);
    reader.GetWeatherDay(366, day);
    reader.GetWeatherMonth(0, month);
    reader.GetWeatherMonth(13, month);
    EXPECT_EQ(hour.T, 42.0);
    EXPECT_EQ(day.avgT, 42.0);
    EXPECT_EQ(month.avgT, 42.0);
    EXPECT_TRUE(messages.texts().empty());
}

// A file of 100 hours (station 1003) and no file at all (station 1001):
// every query says so and leaves its record as it is, also for an hour the
// short file holds.
TEST_F(WeatherReaders, AShortOrMissingBinaryFileIsReportedAndNotRead)
{
    struct Case
    {
        const char* name;
        int id;
    };
    for (const Case& c : {Case{"short", 1003}, Case{"missing", 1001}}) {
        SCOPED_TRACE(c.name);
        TavoSunCalcWeatherBinData reader;
        reader.InitDatabase(c.id);
        const QString path = JoinPath(ProgramFolder(), u"Weather/Data/"_s + QString::number(c.id) + u".bin"_s);
        const QString message = u"气象数据文件不完整: "_s + path;
        MessageRecorder messages;
        TavoDataWeatherHour hour;
        hour.T = 42.0;
        reader.GetWeatherHour(10, hour);
        TavoDataWeatherDay day;
        day.avgT = 42.0;
        reader.GetWeatherDay(1, day);
        TavoDataWeatherYear year;
        year.TotRT = 42.0;
        reader.GetWeatherYear(year);
        EXPECT_EQ(hour.T, 42.0);
        EXPECT_EQ(day.avgT, 42.0);
        EXPECT_EQ(year.TotRT, 42.0);
        EXPECT_EQ(messages.texts(), (std::vector<QString>{message, message, message}));
    }
}

TEST_F(WeatherReaders, AMissingStationListIsReportedAndFindsNothing)
{
    const QString empty = MakeScratchFolder();
    SetProgramFolderOverride(empty);
    MessageRecorder messages;
    TavoSunCalcWeather reader;
    const std::vector<QString> texts = messages.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], JoinPath(ProgramFolder(), u"Weather/Stations.db"_s) + u"连接失败!"_s);
    EXPECT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 0);
    EXPECT_EQ(reader.SetPlace(110.0, 35.0), 0);
    TavoDataWeatherDay day;
    day.avgT = 42.0;
    reader.GetWeatherDay(1, day);
    EXPECT_EQ(day.avgT, 42.0);
    SetProgramFolderOverride(TestProgramFolder());
}

// Copies share the station list and the data: a copy outlives its original.
TEST_F(WeatherReaders, ACopyKeepsWorkingAfterItsOriginalIsGone)
{
    auto original = std::make_unique<TavoSunCalcWeather>();
    ASSERT_EQ(original->SetPlace(u"乙省"_s, u"新城"_s), 1);
    TavoSunCalcWeather copy(*original);
    TavoSunCalcWeatherBinData binaryCopy;
    {
        TavoSunCalcWeatherBinData binary;
        binaryCopy = binary;
    }
    original.reset();
    TavoDataWeatherHour hour;
    copy.GetWeatherHour(13, hour);
    EXPECT_EQ(hour.T, WeatherFixtureValues(13, 0).T);
    EXPECT_EQ(copy.SetPlace(u"甲省"_s, u"旧城"_s) + binaryCopy.SetPlace(u"甲省"_s, u"旧城"_s), 2);
    copy.CloseDBLink();
    EXPECT_EQ(copy.SetPlace(u"甲省"_s, u"旧城"_s), 0);
}

} // namespace
