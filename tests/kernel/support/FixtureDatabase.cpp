#include "support/FixtureDatabase.h"

#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

// Every table has an integer ID (the table order the queries sort by).
// Columns read as numbers are REAL, so that a text which is no number stays
// text and shows up as a database error; the energy figures are TEXT because
// they are read as text and converted.
const char kDesignDatabaseSchema[] = R"sql(
CREATE TABLE "Provinces" (
  "id" INTEGER PRIMARY KEY,
  "名称" TEXT
);
CREATE TABLE "Citys" (
  "ID" INTEGER PRIMARY KEY,
  "名称" TEXT,
  "省id" INTEGER,
  "经度" REAL,
  "纬度" REAL,
  "年平均日照小时数" REAL,
  "水平面年总辐射量" REAL,
  "年平均环境温度" REAL,
  "资源区域" REAL,
  "气候分区" INTEGER
);
CREATE TABLE "城市气候分区表" (
  "ID" INTEGER PRIMARY KEY,
  "气候分区名称" TEXT
);
CREATE TABLE "大气透明系数" (
  "ID" INTEGER PRIMARY KEY,
  "站名" TEXT,
  "1月" REAL, "2月" REAL, "3月" REAL, "4月" REAL, "5月" REAL, "6月" REAL,
  "7月" REAL, "8月" REAL, "9月" REAL, "10月" REAL, "11月" REAL, "12月" REAL,
  "年平均" REAL
);
CREATE TABLE "Collector" (
  "ID" INTEGER PRIMARY KEY,
  "类型" TEXT,
  "制造商" TEXT,
  "采光面积" REAL,
  "造价" REAL,
  "μ0" REAL,
  "A1" REAL,
  "A2" REAL,
  "宽度" REAL,
  "长度" REAL
);
CREATE TABLE "WaterTank" (
  "ID" INTEGER PRIMARY KEY,
  "水箱名称" TEXT,
  "水箱材料" TEXT,
  "保温材料名称" TEXT,
  "形状" TEXT,
  "导热系数" REAL,
  "表面散热系数" REAL,
  "保温层材料导热系数" REAL,
  "保温层材料厚度" REAL,
  "内径" REAL,
  "外径" REAL,
  "造价" REAL
);
CREATE TABLE "WaterPipe" (
  "ID" INTEGER PRIMARY KEY,
  "型号" TEXT,
  "管路材料" TEXT,
  "保温材料名称" TEXT,
  "保温材料厚度" REAL,
  "导热系数" REAL,
  "表面散热系数" REAL,
  "保温材料导热系数" REAL,
  "造价" REAL,
  "内径" REAL,
  "外径" REAL
);
CREATE TABLE "WaterPump" (
  "ID" INTEGER PRIMARY KEY,
  "型号" TEXT,
  "流量参数" REAL,
  "额定流量" REAL,
  "额定功率" REAL,
  "扬程" REAL,
  "压力降" REAL,
  "造价" REAL
);
CREATE TABLE "水箱保温材料表" (
  "ID" INTEGER PRIMARY KEY,
  "保温层材料名称" TEXT,
  "保温层材料导热系数" REAL
);
CREATE TABLE "能源类型表" (
  "ID" INTEGER PRIMARY KEY,
  "能源名称" TEXT,
  "价格" TEXT,
  "单位名称(eng)" TEXT,
  "单位名称(chi)" TEXT,
  "效率" TEXT,
  "热值" TEXT
);
CREATE TABLE "建筑用途" (
  "ID" INTEGER PRIMARY KEY,
  "名字" TEXT
);
CREATE TABLE "方案设计表" (
  "ID" INTEGER PRIMARY KEY,
  "建筑用途ID" INTEGER,
  "方案名称" TEXT,
  "建筑大样图文件名" TEXT,
  "示意图文件名" TEXT,
  "集热器特点文字描述" TEXT,
  "系统原理图名称" TEXT,
  "系统XML文件名" TEXT,
  "建筑模型XML文件名" TEXT,
  "系统名称" TEXT,
  "建筑面积（㎡）" TEXT,
  "用水特点" TEXT,
  "目标太阳能保证率(%)" REAL,
  "户数" REAL,
  "户均人数" REAL,
  "集热器面积（㎡）" REAL,
  "水箱容积（L）" REAL,
  "水箱高度（m）" REAL,
  "水箱保温材料厚度（mm）" REAL,
  "辅助加热功率（W）" REAL,
  "集热管路设计长度（m）" REAL,
  "供热管路设计长度（m）" REAL,
  "集热器块数" INTEGER,
  "用水定额说明ID" INTEGER,
  "集热器类型ID" INTEGER,
  "水箱类型ID" INTEGER,
  "水箱保温材料ID" INTEGER,
  "能源类型ID" INTEGER,
  "集热循环管路类型ID" INTEGER,
  "集热管路公称直径ID" INTEGER,
  "集热管路保温材料ID" INTEGER,
  "供热循环管路类型ID" INTEGER,
  "供热管路公称直径ID" INTEGER,
  "供热管路保温材料ID" INTEGER,
  "集热水泵类型ID" INTEGER,
  "供热水泵类型ID" INTEGER
);
CREATE TABLE "热水用水定额及水温" (
  "ID" INTEGER PRIMARY KEY,
  "用水定额下限值" REAL,
  "用水定额上限值" REAL,
  "用水温度" REAL,
  "单位" TEXT
);
CREATE TABLE "用水定额说明" (
  "ID" INTEGER PRIMARY KEY,
  "名字" TEXT,
  "热水用水定额及水温ID" INTEGER
);
CREATE TABLE "建筑用途用水定额说明关联表" (
  "ID" INTEGER PRIMARY KEY,
  "建筑用途ID" INTEGER,
  "相关设施ID" INTEGER
);
CREATE TABLE "卫生器具" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具名称" TEXT,
  "卫生器具排水表ID" INTEGER,
  "卫生器具用水定额表ID" INTEGER
);
CREATE TABLE "卫生器具排水流量当量和排水管管径最小坡度表" (
  "ID" INTEGER PRIMARY KEY,
  "额定流量最小值" REAL,
  "当量最小值" REAL,
  "排水管径" REAL,
  "最小坡度" REAL
);
CREATE TABLE "卫生器具的一次和小时热水用水定额及水温" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具别名" TEXT,
  "一次用水量最大值" REAL,
  "小时用水量最大值" REAL,
  "使用水温最大值" REAL
);
CREATE TABLE "建筑用途卫生器具关联表" (
  "ID" INTEGER PRIMARY KEY,
  "卫生器具ID" INTEGER,
  "建筑用途ID" INTEGER
);
CREATE TABLE "热水小时变化系数Kh值表" (
  "ID" INTEGER PRIMARY KEY,
  "热水小时变化系数Kh值表ID" INTEGER,
  "居住人数m" REAL,
  "Kh" REAL
);
CREATE TABLE "给水当量同时出流概率计算式ac系数取值表" (
  "ID" INTEGER PRIMARY KEY,
  "U0" REAL,
  "ac" REAL
);
CREATE TABLE "公称直径与计算内径对照表" (
  "ID" INTEGER PRIMARY KEY,
  "公称直径" TEXT,
  "计算内径" REAL,
  "最大流速" REAL,
  "最小流速" REAL
);
)sql";

QString DesignDatabaseSchema()
{
    return QString::fromUtf8(kDesignDatabaseSchema);
}

QString MakeFixtureDatabase(const QString& sqlText)
{
    const QString path = JoinPath(MakeScratchFolder(), u"fixture.db"_s);
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        ADD_FAILURE() << "cannot create " << file.constData() << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return QString();
    }
    char* error = nullptr;
    const QByteArray sql = sqlText.toUtf8();
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        ADD_FAILURE() << "fixture SQL failed: " << (error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        sqlite3_close(db);
        return QString();
    }
    sqlite3_close(db);
    return path;
}

QString MakeDesignFixtureDatabase(const QString& rowsSql)
{
    return MakeFixtureDatabase(DesignDatabaseSchema() + rowsSql);
}
