// Checks of the design database that the build ships (DataBase/solarData.db
// in the program folder): the cross-table rules the queries rely on, that
// the kernel's start-up and wizard queries find rows in it, and that the
// city rows are those of the station tables they are generated from.

#include "CityTables.h"
#include "database/SolarDataAdoCity.h"
#include "design/DesignTables.h"
#include "design/SolarSchemeContext.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kSystem0 = u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;
const QString kSystem1 = u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;

QString ShippedDatabasePath()
{
    return JoinPath(ShippedProgramFolder(), u"DataBase/solarData.db"_s);
}

QString SourceTable(const QString& name)
{
    return JoinPath(QString::fromUtf8(TESMORA_SOURCE_DIR), u"data/tools/"_s + name);
}

// Read-only raw access for the structural checks.
class ShippedDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = ShippedDatabasePath();
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString() << " is not built";
        const QByteArray file = path.toUtf8();
        ASSERT_EQ(sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db);
    }

    void TearDown() override { sqlite3_close(m_db); }

    // The rows of a query, every column as text (NULL as "<null>").
    std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
            return rows;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* text = sqlite3_column_text(stmt, i);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    double Number(const std::string& sql)
    {
        const auto rows = Rows(sql);
        if (rows.size() != 1 || rows[0].size() != 1) {
            ADD_FAILURE() << sql << " gives no single value";
            return std::nan("");
        }
        return std::stod(rows[0][0]);
    }

    sqlite3* m_db = nullptr;
};

struct Reference
{
    const char* table;
    const char* column;
    const char* target;
    const char* key;
    bool required; // NULL not allowed
};

// Every reference of the schema. Scheme references are all required: a
// missing one would silently carry the previous scheme's record.
const Reference kReferences[] = {
    {"Citys", "省id", "Provinces", "id", true},
    {"Citys", "气候分区", "城市气候分区表", "ID", true},
    {"方案设计表", "建筑用途ID", "建筑用途", "ID", true},
    {"方案设计表", "用水定额说明ID", "用水定额说明", "ID", true},
    {"方案设计表", "集热器类型ID", "Collector", "ID", true},
    {"方案设计表", "水箱类型ID", "WaterTank", "ID", true},
    {"方案设计表", "水箱保温材料ID", "水箱保温材料表", "ID", true},
    {"方案设计表", "能源类型ID", "能源类型表", "ID", true},
    {"方案设计表", "集热循环管路类型ID", "WaterPipe", "ID", true},
    {"方案设计表", "集热管路公称直径ID", "公称直径与计算内径对照表", "ID", true},
    {"方案设计表", "集热管路保温材料ID", "水箱保温材料表", "ID", true},
    {"方案设计表", "供热循环管路类型ID", "WaterPipe", "ID", true},
    {"方案设计表", "供热管路公称直径ID", "公称直径与计算内径对照表", "ID", true},
    {"方案设计表", "供热管路保温材料ID", "水箱保温材料表", "ID", true},
    {"方案设计表", "集热水泵类型ID", "WaterPump", "ID", true},
    {"方案设计表", "供热水泵类型ID", "WaterPump", "ID", true},
    {"用水定额说明", "热水用水定额及水温ID", "热水用水定额及水温", "ID", true},
    {"建筑用途用水定额说明关联表", "建筑用途ID", "建筑用途", "ID", true},
    {"建筑用途用水定额说明关联表", "相关设施ID", "用水定额说明", "ID", true},
    {"卫生器具", "卫生器具排水表ID", "卫生器具排水流量当量和排水管管径最小坡度表", "ID", true},
    {"卫生器具", "卫生器具用水定额表ID", "卫生器具的一次和小时热水用水定额及水温", "ID", true},
    {"建筑用途卫生器具关联表", "卫生器具ID", "卫生器具", "ID", true},
    {"建筑用途卫生器具关联表", "建筑用途ID", "建筑用途", "ID", true},
    {"大气透明系数", "站名", "Citys", "名称", true},
};

TEST_F(ShippedDatabase, EveryReferenceResolves)
{
    for (const Reference& r : kReferences) {
        const std::string unresolved = std::string("SELECT count(*) FROM \"") + r.table + "\" WHERE \""
                                       + r.column + "\" IS NOT NULL AND \"" + r.column
                                       + "\" NOT IN (SELECT \"" + r.key + "\" FROM \"" + r.target + "\")";
        EXPECT_EQ(Number(unresolved), 0) << r.table << "." << r.column << " -> " << r.target;
        if (r.required) {
            const std::string nulls = std::string("SELECT count(*) FROM \"") + r.table + "\" WHERE \""
                                      + r.column + "\" IS NULL";
            EXPECT_EQ(Number(nulls), 0) << r.table << "." << r.column << " is NULL";
        }
    }
}

// Columns the queries read as numbers must hold numbers (or NULL): a text
// there is a database error at run time.
TEST_F(ShippedDatabase, NumberColumnsHoldNumbers)
{
    const auto columns = Rows(
        "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
        "WHERE m.type = 'table' AND p.type IN ('REAL', 'INTEGER')");
    ASSERT_GT(columns.size(), 50u);
    for (const auto& c : columns) {
        const std::string sql = "SELECT count(*) FROM \"" + c[0] + "\" WHERE typeof(\"" + c[1]
                                + "\") NOT IN ('real', 'integer', 'null')";
        EXPECT_EQ(Number(sql), 0) << c[0] << "." << c[1];
    }
}

// The energy figures are read as text and converted by their numeric
// prefix, which would turn a typo into 0 without a message: every one must
// be a plain decimal number.
TEST_F(ShippedDatabase, EnergyFiguresAreNumericText)
{
    const auto rows = Rows("SELECT 能源名称, typeof(价格), 价格, typeof(效率), 效率, typeof(热值), 热值 FROM 能源类型表");
    ASSERT_GE(rows.size(), 4u);
    for (const auto& row : rows) {
        for (int i = 1; i < 7; i += 2) {
            EXPECT_EQ(row[i], "text") << row[0];
            bool ok = false;
            const double value = QString::fromStdString(row[i + 1]).toDouble(&ok);
            EXPECT_TRUE(ok) << row[0] << ": '" << row[i + 1] << "'";
            EXPECT_GT(value, 0.0) << row[0];
        }
        const double efficiency = std::stod(row[4]);
        EXPECT_LE(efficiency, 1.0) << row[0];
    }
}

TEST_F(ShippedDatabase, CitiesAreUniqueAndPlausible)
{
    EXPECT_EQ(Number("SELECT count(*) FROM Provinces"), 31);
    EXPECT_EQ(Number("SELECT count(*) - count(DISTINCT 名称) FROM Provinces"), 0);
    // The city queries look a city up by its name alone.
    EXPECT_EQ(Number("SELECT count(*) - count(DISTINCT 名称) FROM Citys"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM Provinces WHERE id NOT IN (SELECT 省id FROM Citys)"), 0)
        << "a province without cities";
    // Inside China, sunshine hours per day, a radiation total per year.
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE NOT (经度 BETWEEN 73 AND 136 AND 纬度 BETWEEN 3 AND 54)"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE NOT (年平均日照小时数 > 0 AND 年平均日照小时数 < 12)"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE NOT (水平面年总辐射量 BETWEEN 2500 AND 9000)"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE NOT (年平均环境温度 BETWEEN -10 AND 30)"), 0);
}

TEST_F(ShippedDatabase, ResourceZonesAreWholeNumbersOneToFour)
{
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE 资源区域 IS NULL OR 资源区域 NOT IN (1, 2, 3, 4)"), 0);
    // The zones follow the irradiation thresholds (MJ/m2 a) named beside the table.
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE 资源区域 <> CASE WHEN 水平面年总辐射量 >= 6700 THEN 1 "
                     "WHEN 水平面年总辐射量 >= 5400 THEN 2 WHEN 水平面年总辐射量 >= 4200 THEN 3 ELSE 4 END"),
              0);
}

TEST_F(ShippedDatabase, EveryCityHasOneTransparencyRow)
{
    EXPECT_EQ(Number("SELECT count(*) FROM Citys WHERE (SELECT count(*) FROM 大气透明系数 t WHERE t.站名 = Citys.名称) <> 1"),
              0);
    const auto rows = Rows("SELECT 站名, \"1月\", \"2月\", \"3月\", \"4月\", \"5月\", \"6月\", \"7月\", \"8月\", "
                           "\"9月\", \"10月\", \"11月\", \"12月\", 年平均 FROM 大气透明系数");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        double sum = 0.0;
        for (int month = 1; month <= 12; ++month) {
            const double value = std::stod(row[month]);
            EXPECT_GT(value, 0.2) << row[0] << " month " << month;
            // The program's transparency dialog accepts nothing above 1.
            EXPECT_LE(value, 1.0) << row[0] << " month " << month;
            sum += value;
        }
        EXPECT_NEAR(std::stod(row[13]), sum / 12.0, 1e-4) << row[0] << " annual mean";
    }
}

// The station tables the city rows are generated from (data/tools/).
class ShippedCityRows : public ShippedDatabase
{
protected:
    void SetUp() override
    {
        ShippedDatabase::SetUp();
        QString error;
        ASSERT_TRUE(ReadStations(SourceTable(u"station-solar-irradiation.csv"_s), m_stations, error))
            << error.toStdString();
        std::vector<CityEntry> cities;
        ASSERT_TRUE(ReadCities(SourceTable(u"cities.csv"_s), cities, error)) << error.toStdString();
        for (const CityEntry& city : cities)
            m_cities.emplace(city.name.toStdString(), city);
        ASSERT_EQ(m_cities.size(), cities.size()) << "a city listed twice";
    }

    const CityEntry* City(const std::string& name) const
    {
        const auto found = m_cities.find(name);
        return found == m_cities.end() ? nullptr : &found->second;
    }

    std::map<int, IrradiationStation> m_stations;
    std::map<std::string, CityEntry> m_cities;
};

// Every city's irradiation is its named station's figure, that station
// follows the selection rule, and position and temperature are the city
// list's: a hand edit of the SQL or a table changed without rerunning the
// generator shows here.
TEST_F(ShippedCityRows, EveryCityIsItsStationTablesRow)
{
    const auto rows = Rows("SELECT 名称, 水平面年总辐射量, 资源区域, 经度, 纬度, 年平均环境温度 FROM Citys ORDER BY ID");
    ASSERT_GE(rows.size(), 60u);
    EXPECT_EQ(rows.size(), m_cities.size()) << "cities.csv and Citys list different cities";
    for (const auto& row : rows) {
        const CityEntry* city = City(row[0]);
        ASSERT_NE(city, nullptr) << row[0] << " is not in cities.csv";
        const auto station = m_stations.find(city->irradiationStation);
        ASSERT_NE(station, m_stations.end()) << row[0];
        EXPECT_TRUE(CheckStationChoice(*city, m_stations).isEmpty())
            << row[0] << ": " << CheckStationChoice(*city, m_stations).toStdString();
        const double irradiation = std::stod(row[1]);
        EXPECT_NEAR(irradiation, station->second.annual, 0.1) << row[0];
        EXPECT_EQ(std::stod(row[2]), ResourceZone(station->second.annual)) << row[0];
        EXPECT_NEAR(std::stod(row[3]), city->longitude, 0.005) << row[0];
        EXPECT_NEAR(std::stod(row[4]), city->latitude, 0.005) << row[0];
        EXPECT_NEAR(std::stod(row[5]), city->meanTemperature, 0.05) << row[0];
    }
}

// The kernel's clear-sky model with a city's transparencies gives its
// station's monthly irradiation. The fit is exact but for rounding CN to
// 4 decimals, a relative error of at most 0.00005 / CN, below 0.025 % for
// every CN above 0.2 (checked beside). The year adds to that the table's
// own rounding of its 13 figures to 0.1 MJ/m2 (the annual figure and the
// sum of the months differ by up to 0.65 MJ/m2, 0.02 % of the smallest
// annual figure), so it stays within 0.05 %. A month held at the bound 1
// can only fall short; its shortfall is allowed for in the year.
TEST_F(ShippedCityRows, TransparencyMeetsTheStationsMonths)
{
    const auto rows = Rows("SELECT c.名称, c.经度, c.纬度, t.\"1月\", t.\"2月\", t.\"3月\", t.\"4月\", t.\"5月\", "
                           "t.\"6月\", t.\"7月\", t.\"8月\", t.\"9月\", t.\"10月\", t.\"11月\", t.\"12月\" "
                           "FROM Citys c JOIN 大气透明系数 t ON t.站名 = c.名称 ORDER BY c.ID");
    ASSERT_GE(rows.size(), 60u);
    const double monthBound = 0.00025;
    const double yearBound = 0.0005;
    for (const auto& row : rows) {
        const CityEntry* city = City(row[0]);
        ASSERT_NE(city, nullptr) << row[0];
        const IrradiationStation& station = m_stations.at(city->irradiationStation);
        const double longitude = std::stod(row[1]);
        const double latitude = std::stod(row[2]);
        double year = 0.0;
        double shortfallAtBound = 0.0;
        for (int month = 1; month <= 12; ++month) {
            const double cn = std::stod(row[2 + month]);
            const double model = ClearSkyHorizontalMonth(longitude, latitude, month, cn);
            const double target = station.monthly[month - 1];
            year += model;
            if (cn < 1.0) {
                EXPECT_NEAR(model / target, 1.0, monthBound) << row[0] << " month " << month;
            } else {
                EXPECT_LE(model, target * (1.0 + monthBound)) << row[0] << " month " << month;
                shortfallAtBound += std::max(0.0, target - model);
            }
        }
        EXPECT_NEAR(year, station.annual, yearBound * station.annual + shortfallAtBound) << row[0];
    }
}

// The look-ups walk these tables in order: Kh and ac interpolate between
// neighbouring points, the pipe size is the first row within its limit.
TEST_F(ShippedDatabase, OrderedTablesAscendInIdOrder)
{
    struct Ordered
    {
        const char* sql; // key, then a second value, in ID order
        bool secondFalls;
    };
    const Ordered tables[] = {
        {"SELECT 居住人数m, Kh FROM 热水小时变化系数Kh值表 WHERE 热水小时变化系数Kh值表ID = 1 ORDER BY ID", true},
        {"SELECT 居住人数m, Kh FROM 热水小时变化系数Kh值表 WHERE 热水小时变化系数Kh值表ID = 2 ORDER BY ID", true},
        {"SELECT U0, ac FROM 给水当量同时出流概率计算式ac系数取值表 ORDER BY ID", false},
        {"SELECT 计算内径, 最大流速 FROM 公称直径与计算内径对照表 ORDER BY ID", false},
    };
    for (const Ordered& t : tables) {
        const auto rows = Rows(t.sql);
        ASSERT_GE(rows.size(), 2u) << t.sql;
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_LT(std::stod(rows[i - 1][0]), std::stod(rows[i][0])) << t.sql << " row " << i;
            if (t.secondFalls)
                EXPECT_GE(std::stod(rows[i - 1][1]), std::stod(rows[i][1])) << t.sql << " row " << i;
            else
                EXPECT_LE(std::stod(rows[i - 1][1]), std::stod(rows[i][1])) << t.sql << " row " << i;
        }
    }
    EXPECT_EQ(Number("SELECT count(*) FROM 公称直径与计算内径对照表 WHERE NOT (最小流速 >= 0 AND 最小流速 <= 最大流速)"), 0);
}

TEST_F(ShippedDatabase, EveryBuildingUseHasSchemesQuotasAndFixtures)
{
    EXPECT_EQ(Number("SELECT count(*) FROM 建筑用途 WHERE ID NOT IN (SELECT 建筑用途ID FROM 方案设计表)"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM 建筑用途 WHERE ID NOT IN (SELECT 建筑用途ID FROM 建筑用途用水定额说明关联表)"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM 建筑用途 WHERE ID NOT IN (SELECT 建筑用途ID FROM 建筑用途卫生器具关联表)"), 0);
    EXPECT_EQ(Number("SELECT count(*) - count(DISTINCT 名字) FROM 建筑用途"), 0);
    EXPECT_EQ(Number("SELECT count(*) FROM 热水用水定额及水温 WHERE NOT (用水定额下限值 > 0 AND 用水定额下限值 <= 用水定额上限值)"), 0);
}

TEST_F(ShippedDatabase, SchemesNameAControlledSystemAndShippedPictures)
{
    const auto rows = Rows("SELECT 方案名称, 系统名称, 系统XML文件名, 系统原理图名称, 建筑大样图文件名, 示意图文件名, "
                           "建筑模型XML文件名 FROM 方案设计表 ORDER BY ID");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const QString system = QString::fromStdString(row[1]);
        EXPECT_TRUE(system == kSystem0 || system == kSystem1) << row[0] << ": " << row[1];
        // The template and the system picture are named after the system.
        const QString stem = system.left(system.size() - 2);
        EXPECT_EQ(QString::fromStdString(row[2]), u"\\System\\"_s + stem + u".xml"_s) << row[0];
        EXPECT_EQ(QString::fromStdString(row[3]), u"\\images\\system\\"_s + stem + u" 700 400.bmp"_s) << row[0];
        EXPECT_FALSE(row[6].empty() || row[6] == "<null>") << row[0];
        for (int i = 4; i <= 5; ++i) {
            const QString picture = JoinPath(ShippedProgramFolder(), QString::fromStdString(row[i]));
            EXPECT_TRUE(QFileInfo::exists(picture)) << row[0] << ": " << picture.toStdString();
        }
    }
}

// The queries of the kernel over the shipped file.
class ShippedDatabaseQueries : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.LinkDB(ShippedDatabasePath())) << MessagesText(); }
    void TearDown() override
    {
        EXPECT_TRUE(m_recorder.messages().empty()) << MessagesText();
        m_db.CloseAdoImplement();
    }

    std::string MessagesText() const
    {
        std::string text;
        for (const QString& message : m_recorder.texts())
            text += message.toStdString() + "\n";
        return text;
    }

    MessageRecorder m_recorder;
    CSolarDataAdoCity m_db;
};

TEST_F(ShippedDatabaseQueries, LocationQueriesCoverEveryCity)
{
    std::list<QString> provinces;
    ASSERT_TRUE(m_db.GetAllProvinces(provinces));
    ASSERT_EQ(provinces.size(), 31u);
    // The project's default site is the first province and its city.
    EXPECT_EQ(provinces.front(), u"北京"_s);
    int cities = 0;
    for (const QString& province : provinces) {
        std::list<QString> names;
        ASSERT_TRUE(m_db.GetAllCitys(province, names));
        EXPECT_FALSE(names.empty()) << province.toStdString();
        for (const QString& city : names) {
            ++cities;
            TableWeather weather;
            weather.ResourceArea = -1;
            ASSERT_TRUE(m_db.GetCityParams(city, weather));
            EXPECT_GE(weather.ResourceArea, 1) << city.toStdString();
            EXPECT_LE(weather.ResourceArea, 4) << city.toStdString();
            EXPECT_FALSE(weather.ClimateZoneName.isEmpty()) << city.toStdString();
            EXPECT_GT(weather.Hht, 0.0) << city.toStdString();
            std::vector<double> transparency;
            ASSERT_TRUE(m_db.GetAtmosphericTransparencyList(city, transparency));
            EXPECT_EQ(transparency.size(), 13u) << city.toStdString();
        }
    }
    EXPECT_GE(cities, 34);
    std::list<QString> beijing;
    ASSERT_TRUE(m_db.GetAllCitys(u"北京"_s, beijing));
    EXPECT_NE(std::find(beijing.begin(), beijing.end(), u"北京"_s), beijing.end());
}

TEST_F(ShippedDatabaseQueries, CatalogueQueriesReturnRows)
{
    std::list<ConstructTypeCollect> collectors;
    ASSERT_TRUE(m_db.GetAllTypeCollector(collectors));
    ASSERT_FALSE(collectors.empty());
    for (const ConstructTypeCollect& c : collectors) {
        // The collector page picks its picture by these words.
        EXPECT_TRUE(c.Type.contains(u"平板"_s) || c.Type.contains(u"真空"_s)) << c.Type.toStdString();
        EXPECT_GT(c.C0, 0.0);
        EXPECT_LT(c.C0, 1.0);
        EXPECT_GT(c.dWidth * c.dHeight, 0.0);
    }
    std::list<ConstructTypeWaterTank> tanks;
    ASSERT_TRUE(m_db.GetAllTypeWaterTank(tanks));
    EXPECT_FALSE(tanks.empty());
    std::list<ConstructTypeWaterPump> pumps;
    ASSERT_TRUE(m_db.GetAllTypeWaterPump(pumps));
    EXPECT_FALSE(pumps.empty());
    std::list<WarmType> insulation;
    ASSERT_TRUE(m_db.GetWaterTankWarmType(insulation));
    ASSERT_FALSE(insulation.empty());
    std::list<EnergyStruct> energies;
    m_db.GetEnergyStruct(energies);
    ASSERT_FALSE(energies.empty());
    for (const EnergyStruct& e : energies) {
        EXPECT_GT(e.EnergyPrice, 0.0) << e.EnergyType.toStdString();
        EXPECT_GT(e.EnergyHeatValue, 0.0) << e.EnergyType.toStdString();
        EXPECT_GT(e.Efficiency, 0.0) << e.EnergyType.toStdString();
    }
    EXPECT_EQ(energies.front().EnergyType, u"电"_s);

    // Pipe materials are those of the Hazen-Williams rows (not the default
    // row), so that the pump page finds their coefficient; insulation names
    // are those of the insulation list.
    std::list<NodeCh> ch;
    ASSERT_TRUE(m_db.GetCh(ch));
    std::set<QString> materials;
    for (const NodeCh& row : ch)
        if (row.Material != u"默认"_s)
            materials.insert(row.Material);
    std::set<QString> insulationNames;
    for (const WarmType& w : insulation)
        insulationNames.insert(w.WarmMaterial);
    std::list<ConstructTypeWaterPipe> pipes;
    ASSERT_TRUE(m_db.GetAllTypeWaterPipe(pipes));
    ASSERT_FALSE(pipes.empty());
    for (const ConstructTypeWaterPipe& p : pipes) {
        EXPECT_EQ(materials.count(p.StrPipeMaterial), 1u) << p.ModalNum.toStdString();
        EXPECT_EQ(insulationNames.count(p.WarmMaterial), 1u) << p.ModalNum.toStdString();
        EXPECT_GT(p.PipeOutsideDiameter, p.PipeInsideDiameter) << p.ModalNum.toStdString();
        // 外径 is the bare pipe's; its insulation reaches past the critical
        // radius k / h, where more insulation loses less.
        EXPECT_GT((p.PipeOutsideDiameter / 2.0 + p.Thickness) / 1000.0, p.HeatConductingFactor / p.RadiatingFactor)
            << p.ModalNum.toStdString();
    }
    for (const ConstructTypeWaterTank& t : tanks)
        EXPECT_EQ(insulationNames.count(t.WarmMaterial), 1u) << t.Name.toStdString();
}

TEST_F(ShippedDatabaseQueries, WizardQueriesReturnRowsForEveryBuildingUse)
{
    std::list<QString> uses;
    ASSERT_TRUE(m_db.GetAllBuildUse(uses));
    ASSERT_FALSE(uses.empty());
    // The default scheme context's building use.
    EXPECT_EQ(uses.front(), u"住宅"_s);
    for (const QString& use : uses) {
        std::list<CSolarUsingWaterEquitmentInfo> groups;
        ASSERT_TRUE(m_db.GetUsingWaterEquitmentInfoList(use, groups));
        EXPECT_FALSE(groups.empty()) << use.toStdString();
        for (const CSolarUsingWaterEquitmentInfo& g : groups) {
            EXPECT_GT(g.QuotaLow, 0.0) << g.Name.toStdString();
            EXPECT_FALSE(g.Unit.isEmpty()) << g.Name.toStdString();
        }
        std::list<CSolarSanitaryFixture> fixtures;
        ASSERT_TRUE(m_db.GetFixtureAccordBuildUse(use, fixtures));
        EXPECT_FALSE(fixtures.empty()) << use.toStdString();
        for (const CSolarSanitaryFixture& f : fixtures) {
            EXPECT_FALSE(f.Name.isEmpty());
            EXPECT_GT(f.Equivalent, 0.0) << f.Name.toStdString();
            EXPECT_GT(f.TempUse, 0.0) << f.Name.toStdString();
        }
    }
    std::list<CSolarUsingWaterEquitmentInfo> all;
    ASSERT_TRUE(m_db.GetUsingWaterEquitmentInfoList(all));
    EXPECT_FALSE(all.empty());
    std::list<CSolarSanitaryFixture> defaults;
    ASSERT_TRUE(m_db.GetDefaultSanitaryFixture(defaults));
    EXPECT_FALSE(defaults.empty());

    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(m_db.GetSolarSchemeList(schemes));
    ASSERT_FALSE(schemes.empty());
    std::set<QString> usesWithScheme;
    for (const CSolarSchemeContext& s : schemes) {
        usesWithScheme.insert(s.BuildUse);
        const CSolarSystemControl::SystemParam* param = s.SystemControl.GetParam();
        ASSERT_NE(param, nullptr) << s.Name.toStdString();
        EXPECT_EQ(s.SystemControl.GetType(), param->strName == kSystem1 ? 1 : 0) << s.Name.toStdString();
        EXPECT_TRUE(param->strName == kSystem0 || param->strName == kSystem1) << s.Name.toStdString();
        EXPECT_GT(s.UsingWaterInfo.QuotaLow, 0.0) << s.Name.toStdString();
        EXPECT_GT(s.CollectArea, 0.0) << s.Name.toStdString();
        EXPECT_GT(s.CollectNum, 0) << s.Name.toStdString();
        EXPECT_GT(s.TankCapacity, 0.0) << s.Name.toStdString();
        EXPECT_GT(s.AssistHeatPower, 0.0) << s.Name.toStdString();
        EXPECT_FALSE(s.DiameterJiRe.NominalDiameter.isEmpty()) << s.Name.toStdString();
        EXPECT_FALSE(s.DiameterGongRe.NominalDiameter.isEmpty()) << s.Name.toStdString();
        EXPECT_FALSE(s.WarmTypeWaterTank.WarmMaterial.isEmpty()) << s.Name.toStdString();
        EXPECT_FALSE(s.FileNameBuildModel.isEmpty()) << s.Name.toStdString();
    }
    EXPECT_EQ(usesWithScheme, std::set<QString>(uses.begin(), uses.end()));
}

TEST_F(ShippedDatabaseQueries, DesignTablesLoad)
{
    KhTable kh;
    ASSERT_TRUE(m_db.GetKnTableHouse(kh));
    EXPECT_EQ(kh.GetCount(), 9);
    // GB 50015-2003 Table 5.3.1: Kh 5.12 for up to 100 residents, 2.34 from 6000 on.
    EXPECT_DOUBLE_EQ(kh.GetKh(72.0), 5.12);
    EXPECT_DOUBLE_EQ(kh.GetKh(10000.0), 2.34);
    U0_acTable ac;
    ASSERT_TRUE(m_db.GetU0_acTable(ac));
    EXPECT_EQ(ac.GetCount(), 12);
    PipeDiameterTable pipes;
    ASSERT_TRUE(m_db.GetPipeDiameterTable(pipes));
    ASSERT_FALSE(pipes.Rows.empty());
    // 1.02 L/s: DN32 (35.75 mm) would run at 1.016 m/s, above its 1.0 m/s
    // limit, so DN40 (41 mm, 0.773 m/s) is the size; 0.99 L/s fits DN32.
    EXPECT_EQ(pipes.GetBestDiameter(1.02).NominalDiameter, u"DN40"_s);
    EXPECT_EQ(pipes.GetBestDiameter(0.99).NominalDiameter, u"DN32"_s);
}

// The design formula that reads the database on its own: U0 of the first
// residential scheme's group with the fixtures of 住宅, through the
// application's database object.
TEST(ShippedDatabaseDesign, ResidentialU0FromShippedTables)
{
    MessageRecorder recorder;
    CSolarDataAdoCity* db = GetSolarApplication()->GetAdoCity();
    db->CloseDB();
    ASSERT_TRUE(db->LinkDB(ShippedDatabasePath()));
    std::list<CSolarSchemeContext> schemes;
    ASSERT_TRUE(db->GetSolarSchemeList(schemes));
    ASSERT_FALSE(schemes.empty());
    CSolarUsingWaterEquitmentInfo group = schemes.front().UsingWaterInfo;
    ASSERT_TRUE(db->GetFixtureAccordBuildUse(u"住宅"_s, group.SanitaryFixtures));
    const double u0 = group.GetU0();
    db->CloseDB();
    EXPECT_TRUE(recorder.messages().empty());
    // 24 households of 3 at 60 L; fixtures of 住宅: bath 1.0, shower 0.5,
    // wash basin 0.5, sink 0.7 = 2.7 equivalents; Kh(72) = 5.12:
    // U0 = 5.12 x 60 x 3 x 100 / (0.2 x 2.7 x 86400) = 1.975309 %.
    EXPECT_NEAR(u0, 1.975309, 1e-5);
}

} // namespace
