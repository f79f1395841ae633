#include "DatabaseTestUtil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Provinces and cities with the figures of their rows (made up for the
// test, in the ranges real ones have).
const QString kLocations = uR"sql(
INSERT INTO Provinces (id, 名称) VALUES (2, '河北'), (1, '北京'), (3, '空省');
INSERT INTO 城市气候分区表 (ID, 气候分区名称) VALUES (1, '寒冷地区'), (2, '严寒地区');
INSERT INTO Citys (ID, 名称, 省id, 经度, 纬度, 年平均日照小时数, 水平面年总辐射量, 年平均环境温度, 资源区域, 气候分区) VALUES
  (1, '北京', 1, 116.47, 39.8, 7.5, 5570.5, 12.3, 3.7, 1),
  (3, '承德', 2, 117.95, 40.98, 7.6, 5400.0, 9.1, NULL, 2),
  (2, '石家庄', 2, 114.42, 38.03, 6.8, 5200.0, 13.4, 2, 1),
  (4, '无分区', 2, 115.0, 38.0, 6.0, 5000.0, 12.0, 3, 9),
  (5, '双行', 2, 1.0, 1.0, 1.0, 1.0, 1.0, 1, 1),
  (6, '双行', 2, 2.0, 2.0, 2.0, 2.0, 2.0, 4, 2);
INSERT INTO 大气透明系数 (ID, 站名, "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月", 年平均) VALUES
  (1, '北京', 0.61, 0.62, 0.63, 0.64, 0.65, 0.66, 0.67, 0.68, 0.69, 0.70, 0.71, 0.72, 0.665),
  (2, '承德', 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5),
  (3, '承德', 0.4, NULL, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4);
)sql"_s;

class AdoCityLocation : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LinkFixture(db, kLocations)); }

    MessageRecorder recorder;
    CSolarDataAdoCity db;
};

} // namespace

TEST_F(AdoCityLocation, ProvincesAndCitiesComeInTableOrder)
{
    std::list<QString> names{u"old"_s};
    EXPECT_TRUE(db.GetAllProvinces(names));
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"北京", "河北", "空省"}));

    EXPECT_TRUE(db.GetAllCitys(u"河北"_s, names));
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"石家庄", "承德", "无分区", "双行", "双行"}));

    EXPECT_TRUE(db.GetAllCitys(u"空省"_s, names));
    EXPECT_TRUE(names.empty());
    names = {u"old"_s};
    EXPECT_TRUE(db.GetAllCitys(QString(), names));
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(AdoCityLocation, CityParamsFillEveryField)
{
    TableWeather weather;
    EXPECT_TRUE(db.GetCityParams(u"北京"_s, weather));
    EXPECT_EQ(weather.Longitude, 116.47);
    EXPECT_EQ(weather.Latitude, 39.8);
    EXPECT_EQ(weather.Sy, 7.5);
    EXPECT_EQ(weather.Hht, 5570.5);
    EXPECT_EQ(weather.TYearAverage, 12.3);
    EXPECT_EQ(weather.ResourceArea, 3); // 3.7 cut toward zero
    EXPECT_EQ(weather.ClimateZoneName.toStdString(), "寒冷地区");

    EXPECT_TRUE(db.GetCityParams(u"承德"_s, weather));
    EXPECT_EQ(weather.ResourceArea, 0); // NULL
    EXPECT_EQ(weather.ClimateZoneName.toStdString(), "严寒地区");

    // Two rows of one name: the last one wins.
    EXPECT_TRUE(db.GetCityParams(u"双行"_s, weather));
    EXPECT_EQ(weather.Longitude, 2.0);
    EXPECT_EQ(weather.ResourceArea, 4);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(AdoCityLocation, CityWithoutDataLeavesTheRecordAndSaysSo)
{
    TableWeather weather;
    weather.Longitude = 99.0;
    weather.ClimateZoneName = u"旧"_s;
    // A name that Citys does not hold, and a city whose zone has no row.
    for (const QString& city : {u"不存在"_s, u"无分区"_s}) {
        recorder.clear();
        EXPECT_FALSE(db.GetCityParams(city, weather));
        EXPECT_EQ(weather.Longitude, 99.0);
        EXPECT_EQ(weather.ClimateZoneName.toStdString(), "旧");
        EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{(u"没有找到城市数据: "_s + city).toStdString()}));
    }
}

TEST_F(AdoCityLocation, TransparencyGivesThirteenValuesPerRow)
{
    std::vector<double> values{9.0};
    EXPECT_TRUE(db.GetAtmosphericTransparencyList(u"北京"_s, values));
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values[0], 0.61);
    EXPECT_EQ(values[11], 0.72);
    EXPECT_EQ(values[12], 0.665);

    EXPECT_TRUE(db.GetAtmosphericTransparencyList(u"承德"_s, values));
    ASSERT_EQ(values.size(), 26u);
    EXPECT_EQ(values[0], 0.5);
    EXPECT_EQ(values[13], 0.4);
    EXPECT_EQ(values[14], 0.0); // NULL
    EXPECT_EQ(values[25], 0.4);

    EXPECT_TRUE(db.GetAtmosphericTransparencyList(u"石家庄"_s, values));
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST(AdoCityLocationErrors, TextInANumberColumnKeepsTheRowsBefore)
{
    const QString rows = uR"sql(
INSERT INTO 城市气候分区表 (ID, 气候分区名称) VALUES (1, '寒冷地区');
INSERT INTO Citys (ID, 名称, 省id, 经度, 资源区域, 气候分区) VALUES (1, '甲', 1, 100, 2, 1), (2, '甲', 1, 'east', 3, 1);
INSERT INTO 大气透明系数 (ID, 站名, "1月", "5月") VALUES (1, '甲', 0.6, 0.6), (2, '甲', 0.6, '高');
)sql"_s;
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(LinkFixture(db, rows));

    TableWeather weather;
    EXPECT_FALSE(db.GetCityParams(u"甲"_s, weather));
    EXPECT_EQ(weather.Longitude, 100.0); // from the first row
    EXPECT_EQ(weather.ResourceArea, 2);

    std::vector<double> values;
    EXPECT_FALSE(db.GetAtmosphericTransparencyList(u"甲"_s, values));
    EXPECT_EQ(values.size(), 13u);

    EXPECT_EQ(MessageTexts(recorder),
              (std::vector<std::string>{"字段 经度 的值不是数字: east", "字段 5月 的值不是数字: 高"}));
}
