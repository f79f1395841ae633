#include "DatabaseTestUtil.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Building uses, quotas, fixtures, catalogue rows and schemes made up for
// the test.
const QString kSchemes = uR"sql(
INSERT INTO 建筑用途 (ID, 名字) VALUES (1, '住宅'), (2, '宾馆');
INSERT INTO 热水用水定额及水温 (ID, 用水定额下限值, 用水定额上限值, 用水温度, 单位) VALUES
  (1, 85, 130, 60, 'L/(人·d)'), (2, 40, 80, 60, 'L/(床·d)'), (3, 10, 15, 55, 'L/(人·次)');
INSERT INTO 用水定额说明 (ID, 名字, 热水用水定额及水温ID) VALUES
  (1, '有自备热水供应', 1), (2, '无', 2), (3, '无', 3), (4, '未关联', 1);
INSERT INTO 建筑用途用水定额说明关联表 (ID, 建筑用途ID, 相关设施ID) VALUES (1, 1, 2), (2, 1, 1), (3, 2, 2), (4, 2, 3);

INSERT INTO 卫生器具排水流量当量和排水管管径最小坡度表 (ID, 额定流量最小值, 当量最小值, 排水管径, 最小坡度) VALUES
  (1, 1.0, 3.0, 50, 0.02), (2, 0.15, 0.45, 50, 0.025);
INSERT INTO 卫生器具的一次和小时热水用水定额及水温 (ID, 卫生器具别名, 一次用水量最大值, 小时用水量最大值, 使用水温最大值) VALUES
  (1, '住宅浴盆', 150, 300, 40), (2, '住宅淋浴器', 80, 140, 40);
INSERT INTO 卫生器具 (ID, 卫生器具名称, 卫生器具排水表ID, 卫生器具用水定额表ID) VALUES (2, '淋浴器', 2, 2), (1, '浴盆', 1, 1);
INSERT INTO 建筑用途卫生器具关联表 (ID, 卫生器具ID, 建筑用途ID) VALUES (1, 2, 1), (2, 1, 1), (3, 2, 2);

INSERT INTO Collector (ID, 类型, 制造商, 采光面积, 造价, "μ0", A1, A2, 宽度, 长度) VALUES
  (1, '真空管', '甲厂', 2.5, 3000, 0.7, 2.0, 0.01, 1900, 2000),
  (7, '坏行', '乙厂', 2.0, 1000, 0.7, 'abc', 0.01, 1000, 2000);
INSERT INTO WaterTank (ID, 水箱名称, 造价) VALUES (1, '方形水箱', 8000);
INSERT INTO 水箱保温材料表 (ID, 保温层材料名称, 保温层材料导热系数) VALUES (1, '聚氨酯', 0.024), (2, '橡塑', 0.034);
INSERT INTO 能源类型表 (ID, 能源名称, 价格, "单位名称(eng)", "单位名称(chi)", 效率, 热值) VALUES
  (1, '燃气', '2.5', 'm3', '立方米', '0.85', '35.6'), (3, '坏能源行', '1', 'x', 'x', 'abc', '1');
INSERT INTO WaterPipe (ID, 型号, 管路材料) VALUES (1, '集热管', '铜管'), (2, '供热管', 'PPR');
INSERT INTO 公称直径与计算内径对照表 (ID, 公称直径, 计算内径, 最大流速, 最小流速) VALUES (1, 'DN32', 33.0, 1.2, 0.6), (2, 'DN40', 40.0, 1.2, 0.6);
INSERT INTO WaterPump (ID, 型号) VALUES (1, '集热泵'), (2, '供热泵');

INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 建筑大样图文件名, 示意图文件名, 集热器特点文字描述, 系统原理图名称,
  系统XML文件名, 建筑模型XML文件名, 系统名称, "建筑面积（㎡）", 用水特点, "目标太阳能保证率(%)", 户数, 户均人数,
  "集热器面积（㎡）", 水箱容积（L）, 水箱高度（m）, 水箱保温材料厚度（mm）, 辅助加热功率（W）, 集热管路设计长度（m）,
  供热管路设计长度（m）, 集热器块数, 用水定额说明ID, 集热器类型ID, 水箱类型ID, 水箱保温材料ID, 能源类型ID,
  集热循环管路类型ID, 集热管路公称直径ID, 集热管路保温材料ID, 供热循环管路类型ID, 供热管路公称直径ID,
  供热管路保温材料ID, 集热水泵类型ID, 供热水泵类型ID) VALUES
  (1, 1, '方案甲', '\images\scheme\甲.bmp', '\images\scheme\甲示意.bmp', '平屋顶南向', '\images\system\甲.bmp',
   '\System\甲.xml', '\BuildModel\甲.xml', '温差循环+直接换热+非承压水箱+直接辅助加热系统', '1200', '集中用水', 55, 100, 3.2,
   120.5, 6000, 2.0, 50, 1500, 30, 80, 48, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 2);
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 集热器类型ID, 水箱类型ID) VALUES (2, 2, '方案乙', 99, 98);
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 系统名称, 户数, 集热器类型ID) VALUES
  (3, 1, '方案丙', '定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统', 20, NULL);
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称) VALUES (4, 9, '没有用途');
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 能源类型ID) VALUES (5, 1, '坏能源', 3);
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 集热器类型ID, 集热器块数) VALUES (6, 1, '坏集热器', 7, 0);
)sql"_s;

class AdoCityScheme : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LinkFixture(db, kSchemes)); }

    MessageRecorder recorder;
    CSolarDataAdoCity db;
};

const CSolarSchemeContext& At(const std::list<CSolarSchemeContext>& list, int index)
{
    return *std::next(list.begin(), index);
}

} // namespace

TEST_F(AdoCityScheme, SchemeRowFillsEveryMember)
{
    std::list<CSolarSchemeContext> schemes(2);
    ASSERT_TRUE(db.GetSolarSchemeList(schemes));
    ASSERT_EQ(schemes.size(), 5u);
    const CSolarSchemeContext& s = schemes.front();
    EXPECT_EQ(s.Name.toStdString(), "方案甲");
    EXPECT_EQ(s.FileNamePrinciple.toStdString(), "\\images\\scheme\\甲.bmp");
    EXPECT_EQ(s.FileNameBuildHint.toStdString(), "\\images\\scheme\\甲示意.bmp");
    EXPECT_EQ(s.CollectorDescribe.toStdString(), "平屋顶南向");
    EXPECT_EQ(s.BuildUse.toStdString(), "住宅");
    EXPECT_EQ(s.SystemPicture.toStdString(), "\\images\\system\\甲.bmp");
    EXPECT_EQ(s.SystemXMLFile.toStdString(), "\\System\\甲.xml");
    EXPECT_EQ(s.FileNameBuildModel.toStdString(), "\\BuildModel\\甲.xml");
    EXPECT_EQ(s.SystemControl.GetType(), CSolarSystemControl::TypeSystem1);
    EXPECT_EQ(s.BuildArea.toStdString(), "1200");
    EXPECT_EQ(s.TargetSolarFraction, 55.0);
    EXPECT_EQ(s.UsingWaterInfo.Name.toStdString(), "有自备热水供应");
    EXPECT_EQ(s.UsingWaterInfo.QuotaLow, 85.0);
    EXPECT_EQ(s.UsingWaterInfo.QuotaHigh, 130.0);
    EXPECT_EQ(s.UsingWaterInfo.DoorCount, 100.0);
    EXPECT_EQ(s.UsingWaterInfo.PeoplePerDoor, 3.2);
    EXPECT_EQ(s.UsingWaterFeatures.toStdString(), "集中用水");
    EXPECT_EQ(s.TypeCollect.Type.toStdString(), "真空管");
    EXPECT_EQ(s.TypeCollect.CostUnit, 1200.0); // 3000 / 2.5 m2
    EXPECT_EQ(s.CollectArea, 120.5);
    EXPECT_EQ(s.CollectNum, 48);
    EXPECT_EQ(s.TypeWaterTank.Name.toStdString(), "方形水箱");
    EXPECT_EQ(s.WarmTypeWaterTank.WarmMaterial.toStdString(), "聚氨酯");
    EXPECT_EQ(s.TankCapacity, 6000.0);
    EXPECT_EQ(s.TankHeight, 2.0);
    EXPECT_EQ(s.TankWarmThickness, 50.0);
    EXPECT_EQ(s.AssistHeatEnergy.EnergyType.toStdString(), "燃气");
    EXPECT_EQ(s.AssistHeatEnergy.EnergyHeatValue, 35.6);
    EXPECT_EQ(s.AssistHeatPower, 1.5); // 1500 W in kW
    EXPECT_EQ(s.TypeWaterPipeJiRe.ModalNum.toStdString(), "集热管");
    EXPECT_EQ(s.DiameterJiRe.NominalDiameter.toStdString(), "DN32");
    EXPECT_EQ(s.DiameterJiRe.InnerDiameter, 33.0);
    EXPECT_EQ(s.WarmTypeJiRe.WarmMaterial.toStdString(), "聚氨酯");
    EXPECT_EQ(s.PipeLengthJiRe, 30.0);
    EXPECT_EQ(s.TypeWaterPipeGongRe.ModalNum.toStdString(), "供热管");
    EXPECT_EQ(s.DiameterGongRe.NominalDiameter.toStdString(), "DN40");
    EXPECT_EQ(s.WarmTypeGongRe.WarmMaterial.toStdString(), "橡塑");
    EXPECT_EQ(s.PipeLengthGongRe, 80.0);
    EXPECT_EQ(s.TypeWaterPumpJiRe.ModalNum.toStdString(), "集热泵");
    EXPECT_EQ(s.TypeWaterPumpGongRe.ModalNum.toStdString(), "供热泵");
}

TEST_F(AdoCityScheme, SchemesComeByIdAndOnlyWithABuildUse)
{
    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(db.GetSolarSchemeList(schemes));
    std::list<QString> names;
    for (const CSolarSchemeContext& s : schemes)
        names.push_back(s.Name);
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"方案甲", "方案乙", "方案丙", "坏能源", "坏集热器"}));
    EXPECT_EQ(At(schemes, 1).BuildUse.toStdString(), "宾馆");
}

TEST_F(AdoCityScheme, SystemNameSetsTheControlTypeAndIsKept)
{
    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(db.GetSolarSchemeList(schemes));
    const CSolarSchemeContext& first = At(schemes, 0);
    const CSolarSchemeContext& third = At(schemes, 2);
    EXPECT_EQ(first.SystemControl.GetType(), CSolarSystemControl::TypeSystem1);
    ASSERT_NE(first.SystemControl.GetParam(), nullptr);
    EXPECT_EQ(first.SystemControl.GetParam()->strName, CSolarSystemControl::SystemName1());
    EXPECT_EQ(third.SystemControl.GetType(), CSolarSystemControl::TypeSystem2);
    ASSERT_NE(third.SystemControl.GetParam(), nullptr);
    EXPECT_EQ(third.SystemControl.GetParam()->strName, CSolarSystemControl::SystemName2());
}

// Each scheme starts from the defaults: nothing of the scheme before it
// shows in a field whose reference is NULL or finds no row. References that
// name a missing (or unusable) row are reported together.
TEST_F(AdoCityScheme, UnresolvedReferencesKeepTheDefaultsAndAreReported)
{
    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(db.GetSolarSchemeList(schemes));
    const CSolarSchemeContext defaults;

    const CSolarSchemeContext& second = At(schemes, 1);
    EXPECT_TRUE(second.TypeCollect.SameType(defaults.TypeCollect));
    EXPECT_TRUE(second.TypeWaterTank.SameType(defaults.TypeWaterTank));

    // A NULL collector reference after a scheme that had one.
    const CSolarSchemeContext& third = At(schemes, 2);
    EXPECT_TRUE(third.TypeCollect.SameType(defaults.TypeCollect));
    EXPECT_EQ(third.UsingWaterInfo.Name, defaults.UsingWaterInfo.Name);
    EXPECT_EQ(third.UsingWaterInfo.DoorCount, 20.0);
    EXPECT_TRUE(third.AssistHeatEnergy == defaults.AssistHeatEnergy);
    EXPECT_EQ(third.DiameterJiRe.NominalDiameter, defaults.DiameterJiRe.NominalDiameter);

    // An energy row without a usable efficiency counts as missing.
    EXPECT_TRUE(At(schemes, 3).AssistHeatEnergy == defaults.AssistHeatEnergy);

    // A collector row that cannot be read shows its own message; the list
    // goes on.
    const CSolarSchemeContext& last = At(schemes, 4);
    EXPECT_TRUE(last.TypeCollect.SameType(defaults.TypeCollect));
    EXPECT_EQ(last.CollectNum, 0);

    EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{"字段 A1 的值不是数字: abc",
                                                                "以下方案的数据引用无效:\n方案乙\n坏能源"}));
}

TEST(AdoCitySchemeErrors, ErrorOnTheSchemeRowEndsTheList)
{
    const QString rows = uR"sql(
INSERT INTO 建筑用途 (ID, 名字) VALUES (1, '住宅');
INSERT INTO 方案设计表 (ID, 建筑用途ID, 方案名称, 户数) VALUES (1, 1, '甲', 10), (2, 1, '乙', '很多'), (3, 1, '丙', 5);
)sql"_s;
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(LinkFixture(db, rows));
    std::list<CSolarSchemeContext> schemes;
    EXPECT_FALSE(db.GetSolarSchemeList(schemes));
    ASSERT_EQ(schemes.size(), 1u);
    EXPECT_EQ(schemes.front().Name.toStdString(), "甲");
    EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{"字段 户数 的值不是数字: 很多"}));
}

TEST_F(AdoCityScheme, BuildUsesInTableOrder)
{
    std::list<QString> names{u"old"_s};
    ASSERT_TRUE(db.GetAllBuildUse(names));
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"住宅", "宾馆"}));
}

TEST_F(AdoCityScheme, QuotaListOfABuildUseNamesItsUnnamedRows)
{
    std::list<CSolarUsingWaterEquitmentInfo> infos(3);
    ASSERT_TRUE(db.GetUsingWaterEquitmentInfoList(u"住宅"_s, infos));
    ASSERT_EQ(infos.size(), 2u);
    const CSolarUsingWaterEquitmentInfo& named = infos.front();
    EXPECT_EQ(named.Name.toStdString(), "有自备热水供应");
    EXPECT_EQ(named.QuotaLow, 85.0);
    EXPECT_EQ(named.QuotaHigh, 130.0);
    EXPECT_EQ(named.TempUse, 60.0);
    EXPECT_EQ(named.Unit.toStdString(), "L/(人·d)");
    // Fields the join does not give keep the defaults.
    EXPECT_EQ(named.HoursOfUse, 24.0);
    EXPECT_EQ(named.SanitaryFixtures.size(), 1u);
    EXPECT_EQ(infos.back().Name.toStdString(), "住宅相关设施");
    EXPECT_EQ(infos.back().QuotaLow, 40.0);

    ASSERT_TRUE(db.GetUsingWaterEquitmentInfoList(u"没有"_s, infos));
    EXPECT_TRUE(infos.empty());
}

TEST_F(AdoCityScheme, QuotaListOfAllUsesNumbersTheUnnamedRows)
{
    std::list<CSolarUsingWaterEquitmentInfo> infos;
    ASSERT_TRUE(db.GetUsingWaterEquitmentInfoList(infos));
    std::list<QString> names;
    for (const CSolarUsingWaterEquitmentInfo& info : infos)
        names.push_back(info.Name);
    // By building use, then by description; a description linked to two
    // uses comes twice, one linked to none never.
    EXPECT_EQ(Utf8(names), (std::vector<std::string>{"有自备热水供应", "相关设施1", "相关设施2", "相关设施3"}));
    EXPECT_EQ(infos.back().QuotaLow, 10.0);
}

TEST_F(AdoCityScheme, DefaultFixturesAppendWithTheirOwnNames)
{
    std::list<CSolarSanitaryFixture> fixtures;
    ASSERT_TRUE(db.GetDefaultSanitaryFixture(fixtures));
    ASSERT_EQ(fixtures.size(), 2u);
    const CSolarSanitaryFixture& bath = fixtures.front();
    EXPECT_EQ(bath.Name.toStdString(), "浴盆");
    EXPECT_EQ(bath.WaterPerUse, 150.0);
    EXPECT_EQ(bath.WaterPerHour, 300.0);
    EXPECT_EQ(bath.TempUse, 40.0);
    EXPECT_EQ(bath.FlowRated, 1.0);
    EXPECT_EQ(bath.Equivalent, 3.0);
    EXPECT_EQ(bath.DrainDiameter, 50.0);
    EXPECT_EQ(bath.MinSlope, 0.02);
    EXPECT_EQ(bath.Count, 1.0);
    EXPECT_EQ(fixtures.back().Name.toStdString(), "淋浴器");
    EXPECT_EQ(fixtures.back().Equivalent, 0.45);

    // Not emptied: a second call gives every fixture twice.
    ASSERT_TRUE(db.GetDefaultSanitaryFixture(fixtures));
    EXPECT_EQ(fixtures.size(), 4u);
}

TEST_F(AdoCityScheme, FixturesOfABuildUseUseTheirAlias)
{
    std::list<CSolarSanitaryFixture> fixtures;
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(db.GetFixtureAccordBuildUse(u"住宅"_s, fixtures));
        ASSERT_EQ(fixtures.size(), 2u);
        EXPECT_EQ(fixtures.front().Name.toStdString(), "住宅浴盆");
        EXPECT_EQ(fixtures.front().Count, 1.0);
        EXPECT_EQ(fixtures.back().Name.toStdString(), "住宅淋浴器");
        EXPECT_EQ(fixtures.back().WaterPerUse, 80.0);
        EXPECT_EQ(fixtures.back().Count, 1.0);
    }
    ASSERT_TRUE(db.GetFixtureAccordBuildUse(u"宾馆"_s, fixtures));
    EXPECT_EQ(fixtures.size(), 1u);
}
