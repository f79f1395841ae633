#include "database/TavoSunCalcWeather.h"
#include "platform/PathUtil.h"
#include "support/FixtureDatabase.h"
#include "support/MarkedRecord.h"
#include "support/TestSupport.h"
#include "support/WeatherFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

// A file of the station files: a database made from sql, or raw bytes.
struct FileContent
{
    const char* name;
    const char* sql;   // null: bytes instead
    QByteArray bytes;
};

void PutFile(const QString& path, const FileContent& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (content.sql) {
        ASSERT_TRUE(QFile::copy(MakeFixtureDatabase(QString::fromUtf8(content.sql)), path));
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.bytes);
}

const char* const kStationColumns = "PROVINCE TEXT, NAME TEXT, STATION_ID, TYPE TEXT, LONGITUDE, LATITUDE,"
                                    " ELEVATION REAL, AIR_PRESSURE REAL";
const char* const kHourColumns = "HOUR INTEGER, TYPE INTEGER, T, RH REAL, D REAL, RT REAL, RR REAL, TS REAL,"
                                 " TD REAL, PW REAL";

class WeatherDatabaseTables : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeScratchFolder();
        SetProgramFolderOverride(folder);
    }
    void TearDown() override { SetProgramFolderOverride(TestProgramFolder()); }

    QString folder;
};

} // namespace

// A station list that is no database, is empty, lacks the table or the id
// column, or holds an id that is no number: every failure is shown, and
// the station is not found.
TEST_F(WeatherDatabaseTables, BrokenStationListsFindNoStation)
{
    const QByteArray table = QByteArray("CREATE TABLE STATION_INFO (") + kStationColumns + ");";
    const QByteArray textId = table + "INSERT INTO STATION_INFO VALUES ('乙省', '新城', 'abc', '', 110, 35, 0, 0);";
    const QByteArray noId = "CREATE TABLE STATION_INFO (PROVINCE TEXT, NAME TEXT, LONGITUDE REAL, LATITUDE REAL);"
                            "INSERT INTO STATION_INFO VALUES ('乙省', '新城', 110, 35);";
    const QByteArray textPosition =
        table + "INSERT INTO STATION_INFO VALUES ('乙省', '新城', 'abc', '', 'east', 'north', 0, 0);";
    struct Case
    {
        FileContent list;
        int openMessages; // shown when the list is opened
    };
    const Case cases[] = {
        {{"not SQLite", nullptr, "station list\n"}, 3},
        {{"empty file", nullptr, QByteArray()}, 0},
        {{"no table", "CREATE TABLE OTHER (A INTEGER);", {}}, 0},
        {{"no id column", noId.constData(), {}}, 0},
        {{"text in the id", textId.constData(), {}}, 0},
        {{"text in the id and the position", textPosition.constData(), {}}, 0},
    };
    const QString path = JoinPath(folder, u"Weather/Stations.db"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.name);
        PutFile(path, c.list);
        MessageRecorder messages;
        TavoSunCalcWeather reader;
        ASSERT_EQ(messages.messages().size(), static_cast<std::size_t>(c.openMessages));
        if (c.openMessages > 0) {
            EXPECT_EQ(messages.texts().back(), path + u"连接失败!"_s);
        }
        const bool opened = c.openMessages == 0;
        messages.clear();
        EXPECT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 0);
        EXPECT_EQ(messages.messages().size(), opened ? 1u : 0u);
        messages.clear();
        EXPECT_EQ(reader.SetPlace(110.0, 35.0), 0);
        EXPECT_EQ(messages.messages().size(), opened ? 1u : 0u);
        TavoDataWeatherStation station;
        station.NAME = u"unchanged"_s;
        reader.GetStationInfo(station);
        EXPECT_EQ(station.NAME, u"unchanged"_s);
    }
}

// A station's data file that is no database, is empty, lacks the table or
// a column, or holds text or NULL where numbers belong. Every failing query
// is shown; one that fails before a row leaves its record as it was.
TEST_F(WeatherDatabaseTables, BrokenStationDataIsShownAndLeavesTheRecord)
{
    WriteWeatherStations(folder);
    const QByteArray table = QByteArray("CREATE TABLE DATA_HOUR (") + kHourColumns + ");";
    const QByteArray textT = table + "INSERT INTO DATA_HOUR VALUES (13, 0, 'warm', 50, 1, 300, 1, 21, 18, 2);";
    const QByteArray nullT = table + "INSERT INTO DATA_HOUR VALUES (13, 0, NULL, 50, 1, 300, 1, 21, 18, 2);";
    const QByteArray noT = "CREATE TABLE DATA_HOUR (HOUR INTEGER, TYPE INTEGER, RH REAL);"
                           "INSERT INTO DATA_HOUR VALUES (13, 0, 50);";
    struct Case
    {
        FileContent data;
        int openMessages;
        int hourMessages; // shown by the hour's query
        bool hourKept;    // the hour's record left as it was
        int dayMessages;
        bool dayKept;
    };
    const Case cases[] = {
        {{"not SQLite", nullptr, "hourly data\n"}, 3, 0, true, 0, true},
        {{"empty file", nullptr, QByteArray()}, 0, 1, true, 1, true},
        {{"no table", "CREATE TABLE OTHER (A INTEGER);", {}}, 0, 1, true, 1, true},
        {{"no T column", noT.constData(), {}}, 0, 1, false, 1, true},
        {{"text in T", textT.constData(), {}}, 0, 1, false, 1, false},
        // NULL reads as 0, as everywhere in the database layer.
        {{"NULL in T", nullT.constData(), {}}, 0, 0, false, 0, false},
    };
    const QString path = JoinPath(folder, u"Weather/Data/1002.db"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.name);
        PutFile(path, c.data);
        TavoSunCalcWeather reader;
        MessageRecorder messages;
        ASSERT_EQ(reader.SetPlace(u"乙省"_s, u"新城"_s), 1);
        ASSERT_EQ(messages.messages().size(), static_cast<std::size_t>(c.openMessages));
        messages.clear();
        TavoDataWeatherHour hour = MarkedRecord<TavoDataWeatherHour>();
        reader.GetWeatherHour(13, hour);
        EXPECT_EQ(messages.messages().size(), static_cast<std::size_t>(c.hourMessages));
        EXPECT_EQ(StillMarked(hour), c.hourKept);
        messages.clear();
        TavoDataWeatherDay day = MarkedRecord<TavoDataWeatherDay>();
        reader.GetWeatherDay(1, day);
        EXPECT_EQ(messages.messages().size(), static_cast<std::size_t>(c.dayMessages));
        EXPECT_EQ(StillMarked(day), c.dayKept);
    }
}
