#include "DatabaseTestUtil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Catalogue rows made up for the test.
const QString kCatalogue = uR"sql(
INSERT INTO Collector (ID, 类型, 制造商, 采光面积, 造价, "μ0", A1, A2, 宽度, 长度) VALUES
  (2, '真空管', '乙厂', 0, 1500, 0.62, 2.1, 0.01, 1800, 2100),
  (1, '平板式', '甲厂', 2.0, 2400, NULL, 3.5, 0.015, 1000, 2000);
INSERT INTO WaterTank (ID, 水箱名称, 水箱材料, 保温材料名称, 形状, 导热系数, 表面散热系数, 保温层材料导热系数, 保温层材料厚度, 内径, 外径, 造价) VALUES
  (1, '不锈钢水箱', '不锈钢', '聚氨酯', '圆柱', 16.3, 8.0, 0.025, 50, 1200, 1300, 5200);
INSERT INTO WaterPipe (ID, 型号, 管路材料, 保温材料名称, 保温材料厚度, 导热系数, 表面散热系数, 保温材料导热系数, 造价, 内径, 外径) VALUES
  (1, 'DN25铜管', '铜管', '橡塑', 20, 380, 10, 0.034, 45, 26, 28);
INSERT INTO WaterPump (ID, 型号, 流量参数, 额定流量, 额定功率, 扬程, 压力降, 造价) VALUES
  (1, '循环泵A', 0.6, 3.2, 120, 8, 2.5, 900);
INSERT INTO 水箱保温材料表 (ID, 保温层材料名称, 保温层材料导热系数) VALUES (2, '岩棉', 0.041), (1, '聚氨酯', 0.024);
INSERT INTO 能源类型表 (ID, 能源名称, 价格, "单位名称(eng)", "单位名称(chi)", 效率, 热值) VALUES
  (1, '电', '0.5¥', 'kwh', '千瓦小时', '0.95', '3.6'),
  (2, '煤', '¥', 'kg', '千克', 0.7, 29.3),
  (3, '坏效率', 1.0, 'm3', '立方米', 'abc', '35'),
  (4, '零热值', 1.0, 'm3', '立方米', '0.9', '0'),
  (5, '天然气', 2.5, 'm3', '立方米', 0.85, NULL);
)sql"_s;

class AdoCityCatalogue : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LinkFixture(db, kCatalogue)); }

    MessageRecorder recorder;
    CSolarDataAdoCity db;
};

} // namespace

TEST_F(AdoCityCatalogue, CollectorsAppendInTableOrder)
{
    std::list<ConstructTypeCollect> types;
    ASSERT_TRUE(db.GetAllTypeCollector(types));
    ASSERT_EQ(types.size(), 2u);
    const ConstructTypeCollect& flat = types.front();
    const ConstructTypeCollect defaults;
    EXPECT_EQ(flat.Type.toStdString(), "平板式");
    EXPECT_EQ(flat.Manufacturer.toStdString(), "甲厂");
    EXPECT_EQ(flat.DayLightingArea, 2.0);
    EXPECT_EQ(flat.Cost, 2400.0);
    EXPECT_EQ(flat.C0, 0.0); // NULL, not the default
    EXPECT_EQ(flat.A1, 3.5);
    EXPECT_EQ(flat.A2, 0.015);
    EXPECT_EQ(flat.dWidth, 1000.0);
    EXPECT_EQ(flat.dHeight, 2000.0);
    EXPECT_EQ(flat.CostUnit, 1200.0); // 2400 / 2.0 m2
    EXPECT_EQ(flat.TypeFactory, defaults.TypeFactory);
    EXPECT_EQ(flat.ColM, defaults.ColM);
    EXPECT_EQ(flat.ID, 0);
    EXPECT_EQ(flat.RefCount, 0);

    const ConstructTypeCollect& tube = types.back();
    EXPECT_EQ(tube.C0, 0.62);
    // No aperture area: the price per m2 cannot be derived; the default.
    EXPECT_EQ(tube.CostUnit, defaults.CostUnit);

    // The list is not emptied: a second call gives every collector twice.
    ASSERT_TRUE(db.GetAllTypeCollector(types));
    EXPECT_EQ(types.size(), 4u);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(AdoCityCatalogue, TanksPipesAndPumpsReadTheirColumns)
{
    std::list<ConstructTypeWaterTank> tanks;
    ASSERT_TRUE(db.GetAllTypeWaterTank(tanks));
    ASSERT_EQ(tanks.size(), 1u);
    const ConstructTypeWaterTank& tank = tanks.front();
    const ConstructTypeWaterTank tankDefaults;
    EXPECT_EQ(tank.Name.toStdString(), "不锈钢水箱");
    EXPECT_EQ(tank.TankMaterial.toStdString(), "不锈钢");
    EXPECT_EQ(tank.WarmMaterial.toStdString(), "聚氨酯");
    EXPECT_EQ(tank.Shape.toStdString(), "圆柱");
    EXPECT_EQ(tank.TankConductingFactor, 16.3);
    EXPECT_EQ(tank.RadiatingFactor, 8.0);
    EXPECT_EQ(tank.HeatConductingFactor, 0.025);
    EXPECT_EQ(tank.Thickness, 50.0);
    EXPECT_EQ(tank.InsideDiameter, 1200.0);
    EXPECT_EQ(tank.OutsideDiameter, 1300.0);
    EXPECT_EQ(tank.Cost, 5200.0);
    // Not in the table: the defaults of the type.
    EXPECT_EQ(tank.Capacity, tankDefaults.Capacity);
    EXPECT_EQ(tank.TankPly, tankDefaults.TankPly);
    EXPECT_EQ(tank.dHeight, tankDefaults.dHeight);

    std::list<ConstructTypeWaterPipe> pipes;
    ASSERT_TRUE(db.GetAllTypeWaterPipe(pipes));
    ASSERT_EQ(pipes.size(), 1u);
    const ConstructTypeWaterPipe& pipe = pipes.front();
    EXPECT_EQ(pipe.ModalNum.toStdString(), "DN25铜管");
    EXPECT_EQ(pipe.StrPipeMaterial.toStdString(), "铜管");
    EXPECT_EQ(pipe.WarmMaterial.toStdString(), "橡塑");
    EXPECT_EQ(pipe.Thickness, 20.0);
    EXPECT_EQ(pipe.PipeConductingFactor, 380.0);
    EXPECT_EQ(pipe.RadiatingFactor, 10.0);
    EXPECT_EQ(pipe.HeatConductingFactor, 0.034);
    EXPECT_EQ(pipe.Cost, 45.0);
    EXPECT_EQ(pipe.PipeInsideDiameter, 26.0);
    EXPECT_EQ(pipe.PipeOutsideDiameter, 28.0);

    std::list<ConstructTypeWaterPump> pumps;
    ASSERT_TRUE(db.GetAllTypeWaterPump(pumps));
    ASSERT_EQ(pumps.size(), 1u);
    const ConstructTypeWaterPump& pump = pumps.front();
    EXPECT_EQ(pump.ModalNum.toStdString(), "循环泵A");
    EXPECT_EQ(pump.FlowParam, 0.6);
    EXPECT_EQ(pump.FlowRate, 3.2);
    EXPECT_EQ(pump.RatingPower, 120.0);
    EXPECT_EQ(pump.PumpLift, 8.0);
    EXPECT_EQ(pump.PressureDown, 2.5);
    EXPECT_EQ(pump.Cost, 900.0);
    EXPECT_EQ(pump.FlowMax, ConstructTypeWaterPump().FlowMax);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(AdoCityCatalogue, InsulationListIsEmptiedFirst)
{
    std::list<WarmType> types(3);
    ASSERT_TRUE(db.GetWaterTankWarmType(types));
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types.front().WarmMaterial.toStdString(), "聚氨酯");
    EXPECT_EQ(types.front().HeatConductingFactor, 0.024);
    EXPECT_EQ(types.back().WarmMaterial.toStdString(), "岩棉");
}

TEST_F(AdoCityCatalogue, EnergyFiguresReadAsTextAndUnusableRowsAreSkipped)
{
    std::list<EnergyStruct> energies(2);
    db.GetEnergyStruct(energies);
    ASSERT_EQ(energies.size(), 2u);

    const EnergyStruct& power = energies.front();
    EXPECT_EQ(power.EnergyType.toStdString(), "电");
    EXPECT_EQ(power.EnergyPrice, 0.5); // "0.5¥"
    EXPECT_EQ(power.PriceUnitEng.toStdString(), "kwh");
    EXPECT_EQ(power.PriceUnitChi.toStdString(), "千瓦小时");
    EXPECT_EQ(power.Efficiency, 0.95);
    EXPECT_EQ(power.EnergyHeatValue, 3.6);
    EXPECT_EQ(power.FCo2, EnergyStruct().FCo2);

    const EnergyStruct& coal = energies.back();
    EXPECT_EQ(coal.EnergyType.toStdString(), "煤");
    EXPECT_EQ(coal.EnergyPrice, 0.0); // "¥" alone, no message
    EXPECT_EQ(coal.Efficiency, 0.7);
    EXPECT_EQ(coal.EnergyHeatValue, 29.3);

    EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{"能源类型数据无效，已跳过: 坏效率",
                                                                "能源类型数据无效，已跳过: 零热值",
                                                                "能源类型数据无效，已跳过: 天然气"}));
}

TEST(AdoCityCatalogueErrors, TextInANumberColumnEndsTheListWithOneMessage)
{
    const QString rows = uR"sql(
INSERT INTO Collector (ID, 类型, A1) VALUES (1, '甲', 2.0), (2, '乙', 'abc'), (3, '丙', 2.5);
)sql"_s;
    MessageRecorder recorder;
    CSolarDataAdoCity db;
    ASSERT_TRUE(LinkFixture(db, rows));
    std::list<ConstructTypeCollect> types;
    EXPECT_FALSE(db.GetAllTypeCollector(types));
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types.front().Type.toStdString(), "甲");
    EXPECT_EQ(MessageTexts(recorder), (std::vector<std::string>{"字段 A1 的值不是数字: abc"}));
}
