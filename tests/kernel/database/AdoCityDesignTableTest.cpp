#include "DatabaseTestUtil.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Rows stored out of order: the look-ups walk them sorted, so the queries
// sort them (ties by ID). Figures are made up for the test.
const QString kTables = uR"sql(
INSERT INTO 热水小时变化系数Kh值表 (ID, 热水小时变化系数Kh值表ID, 居住人数m, Kh) VALUES
  (1, 1, 1000, 3.28), (2, 1, 100, 5.12), (3, 2, 50, 9.9), (4, 1, 500, 3.70), (5, 1, 100, 5.00);
INSERT INTO 给水当量同时出流概率计算式ac系数取值表 (ID, U0, ac) VALUES
  (1, 2.0, 0.01097), (2, 1.0, 0.00323), (3, 1.5, 0.00697);
INSERT INTO 公称直径与计算内径对照表 (ID, 公称直径, 计算内径, 最大流速, 最小流速) VALUES
  (1, 'DN25', 26.0, 1.0, 0.5), (2, 'DN15', 15.0, 0.8, 0.3), (3, 'DN20', 21.0, 0.9, 0.4);
)sql"_s;

class AdoCityDesignTable : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LinkFixture(db, kTables)); }

    MessageRecorder recorder;
    CSolarDataAdoCity db;
};

} // namespace

TEST_F(AdoCityDesignTable, KhPointsOfSetOneSortedByResidents)
{
    KhTable table;
    ASSERT_TRUE(db.GetKnTableHouse(table));
    std::vector<std::pair<double, double>> points;
    for (const KhTable::Point& p : table.Points)
        points.emplace_back(p.Residents, p.Kh);
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{
                          {100, 5.12}, {100, 5.00}, {500, 3.70}, {1000, 3.28}}));

    // Appends: a second call holds every point twice.
    ASSERT_TRUE(db.GetKnTableHouse(table));
    EXPECT_EQ(table.GetCount(), 8);
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(AdoCityDesignTable, AcPointsSortedByU0)
{
    U0_acTable table;
    ASSERT_TRUE(db.GetU0_acTable(table));
    std::vector<std::pair<double, double>> points;
    for (const U0_acTable::Point& p : table.Points)
        points.emplace_back(p.U0, p.ac);
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{1.0, 0.00323}, {1.5, 0.00697}, {2.0, 0.01097}}));
    // Interpolated between the sorted points.
    EXPECT_NEAR(table.Get_ac(1.25), 0.0051, 1e-12);
}

TEST_F(AdoCityDesignTable, DiametersSortedByInnerDiameter)
{
    PipeDiameterTable table;
    ASSERT_TRUE(db.GetPipeDiameterTable(table));
    ASSERT_EQ(table.Rows.size(), 3u);
    std::vector<std::string> nominal;
    for (const PipeDiameterTable::Rel& rel : table.Rows)
        nominal.push_back(rel.NominalDiameter.toStdString());
    EXPECT_EQ(nominal, (std::vector<std::string>{"DN15", "DN20", "DN25"}));
    const PipeDiameterTable::Rel& first = table.Rows.front();
    EXPECT_EQ(first.InnerDiameter, 15.0);
    EXPECT_EQ(first.SpeedMax, 0.8);
    EXPECT_EQ(first.SpeedMin, 0.3);
    // The smallest pipe that carries the flow: 0.25 L/s is 1.41 m/s in DN15,
    // 0.72 m/s in DN20.
    EXPECT_EQ(table.GetBestDiameter(0.25).NominalDiameter.toStdString(), "DN20");
}

TEST(AdoCityDesignTableCh, BuiltInRowsAppend)
{
    CSolarDataAdoCity db; // never opened
    std::list<NodeCh> rows;
    ASSERT_TRUE(db.GetCh(rows));
    ASSERT_TRUE(db.GetCh(rows));
    ASSERT_EQ(rows.size(), 10u);
    std::vector<std::string> materials;
    std::vector<double> ch;
    for (const NodeCh& row : rows) {
        materials.push_back(row.Material.toStdString());
        ch.push_back(row.Ch);
    }
    EXPECT_EQ(materials[0], "钢塑复合管");
    EXPECT_EQ(rows.front().MaterialGroup.toStdString(), "普通钢管、铸铁管");
    EXPECT_EQ(materials[2], materials[3]);
    EXPECT_EQ(materials[9], "默认");
    EXPECT_EQ(ch, (std::vector<double>{100, 130, 130, 140, 130, 100, 130, 130, 140, 130}));
}
