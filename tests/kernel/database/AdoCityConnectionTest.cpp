#include "DatabaseTestUtil.h"

#include "platform/PathUtil.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kTwoProvinces = u"INSERT INTO Provinces (id, 名称) VALUES (1, '北京'), (2, '河北');"_s;

} // namespace

TEST(AdoCityConnection, MissingFileShowsThreeMessagesAndStaysClosed)
{
    const QString path = JoinPath(MakeScratchFolder(), u"DataBase/solarData.db"_s);
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    EXPECT_FALSE(db.LinkDB(path));
    const std::vector<std::string> texts = MessageTexts(recorder);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "unable to open database file");
    EXPECT_EQ(texts[1], "unable to open database file");
    EXPECT_EQ(texts[2], (u"数据库"_s + path + u"连接失败!"_s).toStdString());
    EXPECT_FALSE(QFile::exists(path));

    recorder.clear();
    std::list<QString> names{u"old"_s};
    EXPECT_FALSE(db.GetAllProvinces(names));
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AdoCityConnection, NonDatabaseFileFailsInLinkDB)
{
    const QString path = JoinPath(MakeScratchFolder(), u"solarData.db"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    MessageRecorder recorder;
    CSolarDataAdoCity db;
    EXPECT_FALSE(db.LinkDB(path));
    const std::vector<std::string> texts = MessageTexts(recorder);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "file is not a database");
    EXPECT_EQ(texts[2], (u"数据库"_s + path + u"连接失败!"_s).toStdString());
}

TEST(AdoCityConnection, SecondLinkKeepsTheFirstDatabase)
{
    const QString first = MakeDesignFixtureDatabase(kTwoProvinces);
    const QString second = MakeDesignFixtureDatabase(u"INSERT INTO Provinces (id, 名称) VALUES (1, '山东');"_s);
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(db.LinkDB(first));
    EXPECT_TRUE(db.LinkDB(second));
    EXPECT_TRUE(db.LinkDB(u"/no/such/file.db"_s));
    std::list<QString> names;
    EXPECT_TRUE(db.GetAllProvinces(names));
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"北京", "河北"}));
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AdoCityConnection, CloseDBThenLinkDBOpensAgain)
{
    const QString path = MakeDesignFixtureDatabase(kTwoProvinces);
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(db.LinkDB(path));
    db.CloseDB();
    std::list<QString> names;
    EXPECT_FALSE(db.GetAllProvinces(names));
    db.CloseDB(); // closing a closed database changes nothing
    ASSERT_TRUE(db.LinkDB(path));
    EXPECT_TRUE(db.GetAllProvinces(names));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AdoCityConnection, CloseAdoImplementEndsEveryCopy)
{
    const QString path = MakeDesignFixtureDatabase(kTwoProvinces);
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(db.LinkDB(path));
    CSolarDataAdoCity copy = db; // shares the connection
    std::list<QString> names;
    EXPECT_TRUE(copy.GetAllProvinces(names));

    db.CloseAdoImplement();
    EXPECT_FALSE(db.GetAllProvinces(names));
    EXPECT_FALSE(copy.GetAllProvinces(names));
    db.CloseAdoImplement(); // a second call is harmless
    db.CloseDB();
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AdoCityConnection, FailingStatementShowsOneMessage)
{
    // A database without the design tables.
    const QString path = MakeFixtureDatabase(u"CREATE TABLE other (v);"_s);
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(db.LinkDB(path));
    std::list<QString> names{u"old"_s};
    EXPECT_FALSE(db.GetAllProvinces(names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{"no such table: Provinces"}));
}

// With the database closed every query returns false without a message;
// those that empty their output leave it empty, the others leave it as it
// was.
TEST(AdoCityConnection, ClosedDatabaseAnswersEveryQueryWithFalse)
{
    MessageRecorder recorder;
    CSolarDataAdoCity db;

    std::list<QString> names{u"x"_s};
    EXPECT_FALSE(db.GetAllProvinces(names));
    EXPECT_TRUE(names.empty());
    names = {u"x"_s};
    EXPECT_FALSE(db.GetAllCitys(u"北京"_s, names));
    EXPECT_TRUE(names.empty());
    names = {u"x"_s};
    EXPECT_FALSE(db.GetAllBuildUse(names));
    EXPECT_TRUE(names.empty());

    TableWeather weather;
    weather.Longitude = 1.5;
    EXPECT_FALSE(db.GetCityParams(u"北京"_s, weather));
    EXPECT_EQ(weather.Longitude, 1.5);

    std::vector<double> values{1.0};
    EXPECT_FALSE(db.GetAtmosphericTransparencyList(u"北京"_s, values));
    EXPECT_TRUE(values.empty());

    std::list<ConstructTypeCollect> collectors(1);
    EXPECT_FALSE(db.GetAllTypeCollector(collectors));
    EXPECT_EQ(collectors.size(), 1u);
    std::list<ConstructTypeWaterTank> tanks(1);
    EXPECT_FALSE(db.GetAllTypeWaterTank(tanks));
    EXPECT_EQ(tanks.size(), 1u);
    std::list<ConstructTypeWaterPump> pumps(1);
    EXPECT_FALSE(db.GetAllTypeWaterPump(pumps));
    EXPECT_EQ(pumps.size(), 1u);
    std::list<ConstructTypeWaterPipe> pipes(1);
    EXPECT_FALSE(db.GetAllTypeWaterPipe(pipes));
    EXPECT_EQ(pipes.size(), 1u);
    std::list<WarmType> warm(1);
    EXPECT_FALSE(db.GetWaterTankWarmType(warm));
    EXPECT_TRUE(warm.empty());
    std::list<EnergyStruct> energies(1);
    db.GetEnergyStruct(energies);
    EXPECT_TRUE(energies.empty());

    std::list<CSolarSchemeContext> schemes(1);
    EXPECT_FALSE(db.GetSolarSchemeList(schemes));
    EXPECT_TRUE(schemes.empty());
    std::list<CSolarUsingWaterEquitmentInfo> infos(1);
    EXPECT_FALSE(db.GetUsingWaterEquitmentInfoList(u"住宅"_s, infos));
    EXPECT_TRUE(infos.empty());
    infos.resize(1);
    EXPECT_FALSE(db.GetUsingWaterEquitmentInfoList(infos));
    EXPECT_TRUE(infos.empty());
    std::list<CSolarSanitaryFixture> fixtures(1);
    EXPECT_FALSE(db.GetDefaultSanitaryFixture(fixtures));
    EXPECT_EQ(fixtures.size(), 1u);
    EXPECT_FALSE(db.GetFixtureAccordBuildUse(u"住宅"_s, fixtures));
    EXPECT_TRUE(fixtures.empty());

    KhTable kh;
    kh.Points.resize(1);
    EXPECT_FALSE(db.GetKnTableHouse(kh));
    EXPECT_EQ(kh.Points.size(), 1u);
    U0_acTable ac;
    EXPECT_FALSE(db.GetU0_acTable(ac));
    EXPECT_TRUE(ac.Points.empty());
    PipeDiameterTable diameters;
    EXPECT_FALSE(db.GetPipeDiameterTable(diameters));
    EXPECT_TRUE(diameters.Rows.empty());

    // The Hazen-Williams rows are built in.
    std::list<NodeCh> ch;
    EXPECT_TRUE(db.GetCh(ch));
    EXPECT_EQ(ch.size(), 5u);

    EXPECT_TRUE(recorder.messages().empty());
}

// Every query whose filter is a text from outside matches it literally: a
// quote and a percent sign are ordinary characters.
TEST(AdoCityConnection, NamesWithQuoteAndPercentAreMatchedLiterally)
{
    const QString rows = uR"sql(
INSERT INTO Provinces (id, 名称) VALUES (1, 'Sh''an%'), (2, 'Sh');
INSERT INTO 城市气候分区表 (ID, 气候分区名称) VALUES (1, '寒冷地区');
INSERT INTO Citys (ID, 名称, 省id, 经度, 气候分区) VALUES
  (1, 'O''Hare%', 1, 101.5, 1), (2, 'O''Hare', 2, 102.5, 1), (3, 'O', 2, 103.5, 1);
INSERT INTO 大气透明系数 (ID, 站名, "1月") VALUES (1, 'O''Hare%', 0.7), (2, 'O', 0.2);
INSERT INTO 建筑用途 (ID, 名字) VALUES (1, '宾馆''s 100%'), (2, '宾馆');
INSERT INTO 热水用水定额及水温 (ID, 用水定额下限值) VALUES (1, 120);
INSERT INTO 用水定额说明 (ID, 名字, 热水用水定额及水温ID) VALUES (1, '客房', 1);
INSERT INTO 建筑用途用水定额说明关联表 (建筑用途ID, 相关设施ID) VALUES (1, 1), (2, 1);
INSERT INTO 卫生器具排水流量当量和排水管管径最小坡度表 (ID, 当量最小值) VALUES (1, 0.75);
INSERT INTO 卫生器具的一次和小时热水用水定额及水温 (ID, 卫生器具别名) VALUES (1, '淋浴器');
INSERT INTO 卫生器具 (ID, 卫生器具名称, 卫生器具排水表ID, 卫生器具用水定额表ID) VALUES (1, '淋浴器', 1, 1);
INSERT INTO 建筑用途卫生器具关联表 (卫生器具ID, 建筑用途ID) VALUES (1, 1), (1, 2);
)sql"_s;
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(LinkFixture(db, rows));

    std::list<QString> names;
    EXPECT_TRUE(db.GetAllCitys(u"Sh'an%"_s, names));
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"O'Hare%"}));
    EXPECT_TRUE(db.GetAllCitys(u"Sh%"_s, names));
    EXPECT_TRUE(names.empty());

    TableWeather weather;
    EXPECT_TRUE(db.GetCityParams(u"O'Hare%"_s, weather));
    EXPECT_EQ(weather.Longitude, 101.5);

    std::vector<double> values;
    EXPECT_TRUE(db.GetAtmosphericTransparencyList(u"O'Hare%"_s, values));
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values[0], 0.7);

    std::list<CSolarUsingWaterEquitmentInfo> infos;
    EXPECT_TRUE(db.GetUsingWaterEquitmentInfoList(u"宾馆's 100%"_s, infos));
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_TRUE(db.GetUsingWaterEquitmentInfoList(u"宾馆%"_s, infos));
    EXPECT_TRUE(infos.empty());

    std::list<CSolarSanitaryFixture> fixtures;
    EXPECT_TRUE(db.GetFixtureAccordBuildUse(u"宾馆's 100%"_s, fixtures));
    EXPECT_EQ(fixtures.size(), 1u);
    EXPECT_TRUE(db.GetFixtureAccordBuildUse(u"宾馆%"_s, fixtures));
    EXPECT_TRUE(fixtures.empty());

    EXPECT_TRUE(recorder.messages().empty());
}
