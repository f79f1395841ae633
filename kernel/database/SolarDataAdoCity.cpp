#include "database/SolarDataAdoCity.h"

#include "database/DatabaseConnection.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The connection holder, shared by copies of the object. The connection is
// there only while the database is open.
struct CSolarDataAdoCity::DatabaseLink
{
    std::unique_ptr<DatabaseConnection> Connection;
};

namespace {

DatabaseValue Bound(const QString& text)
{
    return DatabaseValue::FromText(text);
}

DatabaseValue Bound(int id)
{
    return DatabaseValue::FromInteger(id);
}

DatabaseError FieldError(const QString& text)
{
    DatabaseError error;
    error.Description = text;
    error.Message = text;
    return error;
}

// A reference column of the scheme table: NULL and 0 refer to nothing.
bool IsReference(const DatabaseValue& value, int id)
{
    return !value.IsNull() && id != 0;
}

// A figure of the energy table, stored as text: its numeric prefix as the
// C library reads it; *ok is false when it has none.
double EnergyFigure(const QString& text, bool* ok)
{
    bool read = false;
    const double value = ParseNumberPrefix(text, &read);
    *ok = read && std::isfinite(value);
    return *ok ? value : 0.0;
}

} // namespace

CSolarDataAdoCity::CSolarDataAdoCity() : m_link(std::make_shared<DatabaseLink>()) {}

bool CSolarDataAdoCity::LinkDB(const QString& path)
{
    if (!m_link)
        m_link = std::make_shared<DatabaseLink>();
    if (m_link->Connection)
        return true;

    auto connection = std::make_unique<DatabaseConnection>();
    DatabaseError error;
    if (!connection->Open(NormalizePath(path), &error)) {
        ShowMessage(error.Description);
        ShowMessage(error.Message);
        ShowMessage(u"数据库"_s + path + u"连接失败!"_s);
        return false;
    }
    m_link->Connection = std::move(connection);
    return true;
}

void CSolarDataAdoCity::CloseDB()
{
    if (m_link)
        m_link->Connection.reset(); // closes the connection
}

void CSolarDataAdoCity::CloseAdoImplement()
{
    CloseDB();
    m_link.reset();
}

bool CSolarDataAdoCity::_Query(const QString& sql, const std::vector<DatabaseValue>& params,
                               const std::function<void(DatabaseRecordset&)>& readRow)
{
    return QueryRows(m_link ? m_link->Connection.get() : nullptr, sql, params, readRow);
}

bool CSolarDataAdoCity::QueryRows(const DatabaseConnection* connection, const QString& sql,
                                  const std::vector<DatabaseValue>& params,
                                  const std::function<void(DatabaseRecordset&)>& readRow)
{
    if (!connection || !connection->IsOpen())
        return false;
    DatabaseRecordset rs;
    rs.Open(*connection, sql, params);
    // A failure puts the recordset at its end.
    for (; !rs.IsEOF(); rs.MoveNext())
        readRow(rs);
    rs.Close();
    if (!rs.Failed())
        return true;
    const DatabaseError& error = rs.Error();
    ShowMessage(error.Description.isEmpty() ? error.Message : error.Description);
    return false;
}

// ---------------------------------------------------------------------------
// Field readers

DatabaseValue CSolarDataAdoCity::GetFieldValue(DatabaseRecordset& recordset, const QString& column)
{
    return recordset.GetFieldValue(column);
}

QString CSolarDataAdoCity::GetFieldString(DatabaseRecordset& recordset, const QString& column)
{
    return recordset.GetFieldValue(column).ToText();
}

double CSolarDataAdoCity::GetFieldDouble(DatabaseRecordset& recordset, const QString& column)
{
    const DatabaseValue value = recordset.GetFieldValue(column);
    double number = 0.0;
    if (!value.ToDouble(&number)) {
        recordset.SetError(FieldError(u"字段 "_s + column + u" 的值不是数字: "_s + value.ToText()));
        return 0.0;
    }
    return number;
}

int CSolarDataAdoCity::GetFieldInt(DatabaseRecordset& recordset, const QString& column)
{
    const DatabaseValue value = recordset.GetFieldValue(column);
    int number = 0;
    if (!value.ToInt(&number)) {
        recordset.SetError(FieldError(u"字段 "_s + column + u" 的值不是整数: "_s + value.ToText()));
        return 0;
    }
    return number;
}

// ---------------------------------------------------------------------------
// Row readers

namespace {

using Db = CSolarDataAdoCity;

// A row callback that reads each row into one working record (so fields a
// reader does not set keep the values they had) and appends a copy of it
// to rows unless reading the row failed.
template <class T, class Reader>
auto AppendRows(std::list<T>& rows, Reader read)
{
    return [&rows, read, working = T()](DatabaseRecordset& rs) mutable {
        read(rs, working);
        if (!rs.Failed())
            rows.push_back(working);
    };
}

// A row callback for a look-up by id: each row is read over a copy of
// record, which takes it when it was read whole and read says it is valid.
// *found (when given) tells whether that happened; it starts false.
template <class T, class Reader>
auto LoadById(T& record, bool* found, Reader read)
{
    if (found)
        *found = false;
    return [&record, found, read](DatabaseRecordset& rs) {
        T row = record;
        const bool valid = read(rs, row);
        if (rs.Failed() || !valid)
            return;
        record = row;
        if (found)
            *found = true;
    };
}

// A reader that accepts every row.
template <class T>
auto Always(void (*read)(DatabaseRecordset&, T&))
{
    return [read](DatabaseRecordset& rs, T& row) {
        read(rs, row);
        return true;
    };
}

void ReadTypeCollect(DatabaseRecordset& rs, ConstructTypeCollect& type)
{
    type.A1 = Db::GetFieldDouble(rs, u"A1"_s);
    type.A2 = Db::GetFieldDouble(rs, u"A2"_s);
    type.C0 = Db::GetFieldDouble(rs, u"μ0"_s);
    type.Cost = Db::GetFieldDouble(rs, u"造价"_s);
    type.Type = Db::GetFieldString(rs, u"类型"_s);
    type.DayLightingArea = Db::GetFieldDouble(rs, u"采光面积"_s);
    type.Manufacturer = Db::GetFieldString(rs, u"制造商"_s);
    type.dWidth = Db::GetFieldDouble(rs, u"宽度"_s);
    type.dHeight = Db::GetFieldDouble(rs, u"长度"_s);
    // The table gives the price of one collector; the investment sum needs
    // the price per m2 of its aperture. Without an area, the type's default.
    type.CostUnit = type.DayLightingArea > 0.0 ? type.Cost / type.DayLightingArea
                                               : ConstructTypeCollect().CostUnit;
}

void ReadTypeWaterTank(DatabaseRecordset& rs, ConstructTypeWaterTank& type)
{
    type.Name = Db::GetFieldString(rs, u"水箱名称"_s);
    type.TankMaterial = Db::GetFieldString(rs, u"水箱材料"_s);
    type.TankConductingFactor = Db::GetFieldDouble(rs, u"导热系数"_s);
    type.RadiatingFactor = Db::GetFieldDouble(rs, u"表面散热系数"_s);
    type.WarmMaterial = Db::GetFieldString(rs, u"保温材料名称"_s);
    type.HeatConductingFactor = Db::GetFieldDouble(rs, u"保温层材料导热系数"_s);
    type.Thickness = Db::GetFieldDouble(rs, u"保温层材料厚度"_s);
    type.Shape = Db::GetFieldString(rs, u"形状"_s);
    type.InsideDiameter = Db::GetFieldDouble(rs, u"内径"_s);
    type.OutsideDiameter = Db::GetFieldDouble(rs, u"外径"_s);
    type.Cost = Db::GetFieldDouble(rs, u"造价"_s);
}

void ReadTypePipe(DatabaseRecordset& rs, ConstructTypeWaterPipe& type)
{
    type.ModalNum = Db::GetFieldString(rs, u"型号"_s);
    type.StrPipeMaterial = Db::GetFieldString(rs, u"管路材料"_s);
    type.WarmMaterial = Db::GetFieldString(rs, u"保温材料名称"_s);
    type.Thickness = Db::GetFieldDouble(rs, u"保温材料厚度"_s);
    type.PipeConductingFactor = Db::GetFieldDouble(rs, u"导热系数"_s);
    type.RadiatingFactor = Db::GetFieldDouble(rs, u"表面散热系数"_s);
    type.HeatConductingFactor = Db::GetFieldDouble(rs, u"保温材料导热系数"_s);
    type.Cost = Db::GetFieldDouble(rs, u"造价"_s);
    type.PipeInsideDiameter = Db::GetFieldDouble(rs, u"内径"_s);
    type.PipeOutsideDiameter = Db::GetFieldDouble(rs, u"外径"_s);
}

void ReadTypePump(DatabaseRecordset& rs, ConstructTypeWaterPump& type)
{
    type.ModalNum = Db::GetFieldString(rs, u"型号"_s);
    type.FlowParam = Db::GetFieldDouble(rs, u"流量参数"_s);
    type.FlowRate = Db::GetFieldDouble(rs, u"额定流量"_s);
    type.RatingPower = Db::GetFieldDouble(rs, u"额定功率"_s);
    type.PumpLift = Db::GetFieldDouble(rs, u"扬程"_s);
    type.PressureDown = Db::GetFieldDouble(rs, u"压力降"_s);
    type.Cost = Db::GetFieldDouble(rs, u"造价"_s);
}

void ReadName(DatabaseRecordset& rs, QString& name)
{
    name = Db::GetFieldString(rs, u"名称"_s);
}

void ReadWarmType(DatabaseRecordset& rs, WarmType& type)
{
    type.WarmMaterial = Db::GetFieldString(rs, u"保温层材料名称"_s);
    type.HeatConductingFactor = Db::GetFieldDouble(rs, u"保温层材料导热系数"_s);
}

// Reads one energy row. False when its efficiency or heat value is no
// positive number: such a row cannot price any heat.
bool ReadEnergyStruct(DatabaseRecordset& rs, EnergyStruct& energy)
{
    bool ok = false;
    energy.EnergyType = Db::GetFieldString(rs, u"能源名称"_s);
    energy.EnergyPrice = EnergyFigure(Db::GetFieldString(rs, u"价格"_s), &ok);
    energy.PriceUnitEng = Db::GetFieldString(rs, u"单位名称(eng)"_s);
    energy.PriceUnitChi = Db::GetFieldString(rs, u"单位名称(chi)"_s);
    bool efficiencyOk = false;
    energy.Efficiency = EnergyFigure(Db::GetFieldString(rs, u"效率"_s), &efficiencyOk);
    bool heatValueOk = false;
    energy.EnergyHeatValue = EnergyFigure(Db::GetFieldString(rs, u"热值"_s), &heatValueOk);
    return efficiencyOk && heatValueOk && energy.Efficiency > 0.0 && energy.EnergyHeatValue > 0.0;
}

void ReadDiameterRel(DatabaseRecordset& rs, PipeDiameterTable::Rel& rel)
{
    rel.InnerDiameter = Db::GetFieldDouble(rs, u"计算内径"_s);
    rel.SpeedMax = Db::GetFieldDouble(rs, u"最大流速"_s);
    rel.SpeedMin = Db::GetFieldDouble(rs, u"最小流速"_s);
    rel.NominalDiameter = Db::GetFieldString(rs, u"公称直径"_s);
}

void ReadUsingWaterInfo(DatabaseRecordset& rs, CSolarUsingWaterEquitmentInfo& info)
{
    info.Name = Db::GetFieldString(rs, u"名字"_s);
    info.QuotaLow = Db::GetFieldDouble(rs, u"用水定额下限值"_s);
    info.QuotaHigh = Db::GetFieldDouble(rs, u"用水定额上限值"_s);
    info.TempUse = Db::GetFieldDouble(rs, u"用水温度"_s);
    info.Unit = Db::GetFieldString(rs, u"单位"_s);
}

void ReadSanitaryFixture(DatabaseRecordset& rs, const QString& nameColumn, CSolarSanitaryFixture& fixture)
{
    fixture.Name = Db::GetFieldString(rs, nameColumn);
    fixture.WaterPerUse = Db::GetFieldDouble(rs, u"一次用水量最大值"_s);
    fixture.WaterPerHour = Db::GetFieldDouble(rs, u"小时用水量最大值"_s);
    fixture.TempUse = Db::GetFieldDouble(rs, u"使用水温最大值"_s);
    fixture.FlowRated = Db::GetFieldDouble(rs, u"额定流量最小值"_s);
    fixture.Equivalent = Db::GetFieldDouble(rs, u"当量最小值"_s);
    fixture.DrainDiameter = Db::GetFieldDouble(rs, u"排水管径"_s);
    fixture.MinSlope = Db::GetFieldDouble(rs, u"最小坡度"_s);
    fixture.Count = 1.0;
}

// Rows come in table order (by ID) wherever the tables have no other order.
const QString kSelectCollectors = u"SELECT * FROM Collector ORDER BY ID"_s;
const QString kSelectTanks = u"SELECT * FROM WaterTank ORDER BY ID"_s;
const QString kSelectPumps = u"SELECT * FROM WaterPump ORDER BY ID"_s;
const QString kSelectPipes = u"SELECT * FROM WaterPipe ORDER BY ID"_s;

// The quota descriptions with their quotas, through the building uses they
// are linked to.
const QString kQuotaJoin = u"SELECT 用水定额说明.名字 AS 名字, 热水用水定额及水温.* "
                           "FROM 热水用水定额及水温 "
                           "INNER JOIN 用水定额说明 ON 热水用水定额及水温.ID = 用水定额说明.热水用水定额及水温ID "
                           "INNER JOIN 建筑用途用水定额说明关联表 ON 用水定额说明.ID = 建筑用途用水定额说明关联表.相关设施ID "
                           "INNER JOIN 建筑用途 ON 建筑用途用水定额说明关联表.建筑用途ID = 建筑用途.ID "_s;
const QString kQuotaOrder = u" ORDER BY 建筑用途.ID, 用水定额说明.ID, 建筑用途用水定额说明关联表.ID"_s;

const QString kFixtureJoin =
    u"FROM 卫生器具 "
    "INNER JOIN 卫生器具排水流量当量和排水管管径最小坡度表 "
    "ON 卫生器具排水流量当量和排水管管径最小坡度表.ID = 卫生器具.卫生器具排水表ID "
    "INNER JOIN 卫生器具的一次和小时热水用水定额及水温 "
    "ON 卫生器具.卫生器具用水定额表ID = 卫生器具的一次和小时热水用水定额及水温.ID "_s;

} // namespace

// ---------------------------------------------------------------------------
// Locations and climate

bool CSolarDataAdoCity::GetAllProvinces(std::list<QString>& names)
{
    names.clear();
    return _Query(u"SELECT 名称 FROM Provinces ORDER BY id"_s, {}, AppendRows(names, ReadName));
}

bool CSolarDataAdoCity::GetAllCitys(const QString& province, std::list<QString>& names)
{
    names.clear();
    return _Query(u"SELECT Citys.名称 AS 名称 FROM Citys INNER JOIN Provinces ON Provinces.id = Citys.省id "
                  "WHERE Provinces.名称 = ?1 ORDER BY Citys.ID"_s,
                  {Bound(province)}, AppendRows(names, ReadName));
}

bool CSolarDataAdoCity::GetCityParams(const QString& city, TableWeather& weather)
{
    bool found = false;
    const auto readCity = [&](DatabaseRecordset& rs) {
        // Several rows of one name: the last one wins.
        TableWeather row = weather;
        row.Longitude = GetFieldDouble(rs, u"经度"_s);
        row.Latitude = GetFieldDouble(rs, u"纬度"_s);
        row.Sy = GetFieldDouble(rs, u"年平均日照小时数"_s);
        row.Hht = GetFieldDouble(rs, u"水平面年总辐射量"_s);
        row.TYearAverage = GetFieldDouble(rs, u"年平均环境温度"_s);
        const double zone = GetFieldDouble(rs, u"资源区域"_s);
        // Cut toward zero; a zone outside the int range cannot be meant.
        row.ResourceArea = (zone > -2147483648.0 && zone < 2147483648.0) ? static_cast<int>(zone) : 0;
        row.ClimateZoneName = GetFieldString(rs, u"气候分区名称"_s);
        if (rs.Failed())
            return;
        weather = row;
        found = true;
    };
    if (!_Query(u"SELECT Citys.经度 AS 经度, Citys.纬度 AS 纬度, Citys.年平均日照小时数 AS 年平均日照小时数, "
                "Citys.水平面年总辐射量 AS 水平面年总辐射量, Citys.年平均环境温度 AS 年平均环境温度, "
                "Citys.资源区域 AS 资源区域, 城市气候分区表.气候分区名称 AS 气候分区名称 "
                "FROM Citys INNER JOIN 城市气候分区表 ON Citys.气候分区 = 城市气候分区表.ID "
                "WHERE Citys.名称 = ?1 ORDER BY Citys.ID"_s,
                {Bound(city)}, readCity))
        return false;
    if (!found) {
        ShowMessage(u"没有找到城市数据: "_s + city);
        return false;
    }
    return true;
}

bool CSolarDataAdoCity::GetAtmosphericTransparencyList(const QString& station, std::vector<double>& values)
{
    values.clear();
    return _Query(u"SELECT * FROM 大气透明系数 WHERE 站名 = ?1 ORDER BY ID"_s, {Bound(station)},
                  [&values](DatabaseRecordset& rs) {
                      double row[13] = {};
                      for (int month = 1; month <= 12; ++month)
                          row[month - 1] = GetFieldDouble(rs, Format("%d月", month));
                      row[12] = GetFieldDouble(rs, u"年平均"_s);
                      if (!rs.Failed())
                          values.insert(values.end(), std::begin(row), std::end(row));
                  });
}

// ---------------------------------------------------------------------------
// Component catalogues

// Fields a table does not give keep the type's defaults.

bool CSolarDataAdoCity::GetAllTypeCollector(std::list<ConstructTypeCollect>& types)
{
    return _Query(kSelectCollectors, {}, AppendRows(types, ReadTypeCollect));
}

bool CSolarDataAdoCity::GetAllTypeWaterTank(std::list<ConstructTypeWaterTank>& types)
{
    return _Query(kSelectTanks, {}, AppendRows(types, ReadTypeWaterTank));
}

bool CSolarDataAdoCity::GetAllTypeWaterPump(std::list<ConstructTypeWaterPump>& types)
{
    return _Query(kSelectPumps, {}, AppendRows(types, ReadTypePump));
}

bool CSolarDataAdoCity::GetAllTypeWaterPipe(std::list<ConstructTypeWaterPipe>& types)
{
    return _Query(kSelectPipes, {}, AppendRows(types, ReadTypePipe));
}

bool CSolarDataAdoCity::GetWaterTankWarmType(std::list<WarmType>& types)
{
    types.clear();
    return _Query(u"SELECT * FROM 水箱保温材料表 ORDER BY ID"_s, {}, AppendRows(types, ReadWarmType));
}

void CSolarDataAdoCity::GetEnergyStruct(std::list<EnergyStruct>& energies)
{
    energies.clear();
    _Query(u"SELECT * FROM 能源类型表 ORDER BY ID"_s, {}, [&energies](DatabaseRecordset& rs) {
        EnergyStruct energy;
        const bool valid = ReadEnergyStruct(rs, energy);
        if (rs.Failed())
            return;
        if (!valid) {
            ShowMessage(u"能源类型数据无效，已跳过: "_s + energy.EnergyType);
            return;
        }
        energies.push_back(energy);
    });
}

// ---------------------------------------------------------------------------
// By-id loaders of the scheme list

bool CSolarDataAdoCity::_GetTypeCollect(int id, ConstructTypeCollect& type, bool* found)
{
    return _Query(u"SELECT * FROM Collector WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(type, found, Always(ReadTypeCollect)));
}

bool CSolarDataAdoCity::_GetTypeWaterTank(int id, ConstructTypeWaterTank& type, bool* found)
{
    return _Query(u"SELECT * FROM WaterTank WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(type, found, Always(ReadTypeWaterTank)));
}

bool CSolarDataAdoCity::_GetWarmType(int id, WarmType& type, bool* found)
{
    return _Query(u"SELECT * FROM 水箱保温材料表 WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(type, found, Always(ReadWarmType)));
}

bool CSolarDataAdoCity::_GetTypeEnergyStruct(int id, EnergyStruct& energy, bool* found)
{
    // A row without a usable efficiency or heat value counts as not found.
    return _Query(u"SELECT * FROM 能源类型表 WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(energy, found, ReadEnergyStruct));
}

bool CSolarDataAdoCity::_GetTypePipe(int id, ConstructTypeWaterPipe& type, bool* found)
{
    return _Query(u"SELECT * FROM WaterPipe WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(type, found, Always(ReadTypePipe)));
}

bool CSolarDataAdoCity::_GetTypePump(int id, ConstructTypeWaterPump& type, bool* found)
{
    return _Query(u"SELECT * FROM WaterPump WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(type, found, Always(ReadTypePump)));
}

bool CSolarDataAdoCity::_GetDiameterPipe(int id, PipeDiameterTable::Rel& rel, bool* found)
{
    return _Query(u"SELECT * FROM 公称直径与计算内径对照表 WHERE ID = ?1"_s, {Bound(id)},
                  LoadById(rel, found, Always(ReadDiameterRel)));
}

bool CSolarDataAdoCity::_GetUsingWaterInfos(int id, CSolarUsingWaterEquitmentInfo& info, bool* found)
{
    return _Query(kQuotaJoin + u"WHERE 用水定额说明.ID = ?1"_s + kQuotaOrder, {Bound(id)},
                  LoadById(info, found, Always(ReadUsingWaterInfo)));
}

// ---------------------------------------------------------------------------
// Schemes, building uses, quotas and fixtures

bool CSolarDataAdoCity::GetSolarSchemeList(std::list<CSolarSchemeContext>& schemes)
{
    schemes.clear();
    QStringList unresolved;
    const auto readScheme = [&](DatabaseRecordset& rs) {
        // Each scheme starts from the defaults, so nothing of the previous
        // scheme leaks into a field whose reference finds no row.
        CSolarSchemeContext scheme;
        bool valid = true;
        // Resolves the reference column with loader; a reference to a row
        // that does not exist marks the scheme.
        auto resolve = [&](const QString& column, auto&& loader) {
            const DatabaseValue value = GetFieldValue(rs, column);
            const int id = GetFieldInt(rs, column);
            if (rs.Failed() || !IsReference(value, id))
                return;
            bool found = false;
            if (loader(id, &found) && !found)
                valid = false;
        };

        scheme.Name = GetFieldString(rs, u"方案名称"_s);
        scheme.FileNamePrinciple = GetFieldString(rs, u"建筑大样图文件名"_s);
        scheme.FileNameBuildHint = GetFieldString(rs, u"示意图文件名"_s);
        scheme.CollectorDescribe = GetFieldString(rs, u"集热器特点文字描述"_s);
        scheme.BuildUse = GetFieldString(rs, u"名字"_s);
        scheme.SystemPicture = GetFieldString(rs, u"系统原理图名称"_s);
        scheme.SystemXMLFile = GetFieldString(rs, u"系统XML文件名"_s);
        scheme.FileNameBuildModel = GetFieldString(rs, u"建筑模型XML文件名"_s);
        const QString systemName = GetFieldString(rs, u"系统名称"_s);
        if (!rs.Failed())
            scheme.SystemControl.SetSystem(systemName);
        scheme.BuildArea = GetFieldString(rs, u"建筑面积（㎡）"_s);
        scheme.TargetSolarFraction = GetFieldDouble(rs, u"目标太阳能保证率(%)"_s);
        resolve(u"用水定额说明ID"_s, [&](int id, bool* found) {
            return _GetUsingWaterInfos(id, scheme.UsingWaterInfo, found);
        });
        scheme.UsingWaterInfo.DoorCount = GetFieldDouble(rs, u"户数"_s);
        scheme.UsingWaterInfo.PeoplePerDoor = GetFieldDouble(rs, u"户均人数"_s);
        scheme.UsingWaterFeatures = GetFieldString(rs, u"用水特点"_s);
        resolve(u"集热器类型ID"_s,
                [&](int id, bool* found) { return _GetTypeCollect(id, scheme.TypeCollect, found); });
        scheme.CollectArea = GetFieldDouble(rs, u"集热器面积（㎡）"_s);
        scheme.CollectNum = GetFieldInt(rs, u"集热器块数"_s);
        resolve(u"水箱类型ID"_s,
                [&](int id, bool* found) { return _GetTypeWaterTank(id, scheme.TypeWaterTank, found); });
        resolve(u"水箱保温材料ID"_s,
                [&](int id, bool* found) { return _GetWarmType(id, scheme.WarmTypeWaterTank, found); });
        scheme.TankCapacity = GetFieldDouble(rs, u"水箱容积（L）"_s);
        scheme.TankHeight = GetFieldDouble(rs, u"水箱高度（m）"_s);
        scheme.TankWarmThickness = GetFieldDouble(rs, u"水箱保温材料厚度（mm）"_s);
        resolve(u"能源类型ID"_s,
                [&](int id, bool* found) { return _GetTypeEnergyStruct(id, scheme.AssistHeatEnergy, found); });
        scheme.AssistHeatPower = GetFieldDouble(rs, u"辅助加热功率（W）"_s) / 1000.0; // kW
        resolve(u"集热循环管路类型ID"_s,
                [&](int id, bool* found) { return _GetTypePipe(id, scheme.TypeWaterPipeJiRe, found); });
        resolve(u"集热管路公称直径ID"_s,
                [&](int id, bool* found) { return _GetDiameterPipe(id, scheme.DiameterJiRe, found); });
        resolve(u"集热管路保温材料ID"_s,
                [&](int id, bool* found) { return _GetWarmType(id, scheme.WarmTypeJiRe, found); });
        scheme.PipeLengthJiRe = GetFieldDouble(rs, u"集热管路设计长度（m）"_s);
        resolve(u"供热循环管路类型ID"_s,
                [&](int id, bool* found) { return _GetTypePipe(id, scheme.TypeWaterPipeGongRe, found); });
        resolve(u"供热管路公称直径ID"_s,
                [&](int id, bool* found) { return _GetDiameterPipe(id, scheme.DiameterGongRe, found); });
        resolve(u"供热管路保温材料ID"_s,
                [&](int id, bool* found) { return _GetWarmType(id, scheme.WarmTypeGongRe, found); });
        scheme.PipeLengthGongRe = GetFieldDouble(rs, u"供热管路设计长度（m）"_s);
        resolve(u"集热水泵类型ID"_s,
                [&](int id, bool* found) { return _GetTypePump(id, scheme.TypeWaterPumpJiRe, found); });
        resolve(u"供热水泵类型ID"_s,
                [&](int id, bool* found) { return _GetTypePump(id, scheme.TypeWaterPumpGongRe, found); });
        if (rs.Failed())
            return;
        if (!valid)
            unresolved.append(scheme.Name);
        schemes.push_back(scheme);
    };
    const bool ok = _Query(u"SELECT 方案设计表.*, 建筑用途.名字 AS 名字 FROM 建筑用途 "
                           "INNER JOIN 方案设计表 ON 建筑用途.ID = 方案设计表.建筑用途ID "
                           "ORDER BY 方案设计表.ID"_s,
                           {}, readScheme);
    if (!unresolved.isEmpty())
        ShowMessage(u"以下方案的数据引用无效:\n"_s + unresolved.join(u'\n'));
    return ok;
}

bool CSolarDataAdoCity::GetAllBuildUse(std::list<QString>& names)
{
    names.clear();
    return _Query(u"SELECT 名字 FROM 建筑用途 ORDER BY ID"_s, {},
                  AppendRows(names, [](DatabaseRecordset& rs, QString& name) {
                      name = GetFieldString(rs, u"名字"_s);
                  }));
}

bool CSolarDataAdoCity::GetUsingWaterEquitmentInfoList(const QString& buildUse,
                                                       std::list<CSolarUsingWaterEquitmentInfo>& infos)
{
    infos.clear();
    return _Query(kQuotaJoin + u"WHERE 建筑用途.名字 = ?1"_s + kQuotaOrder, {Bound(buildUse)},
                  AppendRows(infos, [&buildUse](DatabaseRecordset& rs, CSolarUsingWaterEquitmentInfo& info) {
                      ReadUsingWaterInfo(rs, info);
                      if (info.Name == u"无"_s)
                          info.Name = buildUse + u"相关设施"_s;
                  }));
}

bool CSolarDataAdoCity::GetUsingWaterEquitmentInfoList(std::list<CSolarUsingWaterEquitmentInfo>& infos)
{
    infos.clear();
    int unnamed = 1;
    return _Query(kQuotaJoin + kQuotaOrder, {},
                  AppendRows(infos, [&unnamed](DatabaseRecordset& rs, CSolarUsingWaterEquitmentInfo& info) {
                      ReadUsingWaterInfo(rs, info);
                      if (!rs.Failed() && info.Name == u"无"_s)
                          info.Name = u"相关设施"_s + QString::number(unnamed++);
                  }));
}

bool CSolarDataAdoCity::GetDefaultSanitaryFixture(std::list<CSolarSanitaryFixture>& fixtures)
{
    return _Query(u"SELECT 卫生器具.*, 卫生器具排水流量当量和排水管管径最小坡度表.*, "
                  "卫生器具的一次和小时热水用水定额及水温.* "_s
                      + kFixtureJoin + u"ORDER BY 卫生器具.ID"_s,
                  {}, AppendRows(fixtures, [](DatabaseRecordset& rs, CSolarSanitaryFixture& fixture) {
                      ReadSanitaryFixture(rs, u"卫生器具名称"_s, fixture);
                  }));
}

bool CSolarDataAdoCity::GetFixtureAccordBuildUse(const QString& buildUse,
                                                 std::list<CSolarSanitaryFixture>& fixtures)
{
    fixtures.clear();
    return _Query(u"SELECT 卫生器具排水流量当量和排水管管径最小坡度表.*, 卫生器具的一次和小时热水用水定额及水温.* "_s
                      + kFixtureJoin
                      + u"INNER JOIN 建筑用途卫生器具关联表 ON 卫生器具.ID = 建筑用途卫生器具关联表.卫生器具ID "
                        "INNER JOIN 建筑用途 ON 建筑用途卫生器具关联表.建筑用途ID = 建筑用途.ID "
                        "WHERE 建筑用途.名字 = ?1 ORDER BY 卫生器具.ID, 建筑用途卫生器具关联表.ID"_s,
                  {Bound(buildUse)}, AppendRows(fixtures, [](DatabaseRecordset& rs, CSolarSanitaryFixture& fixture) {
                      ReadSanitaryFixture(rs, u"卫生器具别名"_s, fixture);
                  }));
}

// ---------------------------------------------------------------------------
// Design tables: read sorted by the value the look-ups walk them by.

bool CSolarDataAdoCity::GetKnTableHouse(KhTable& table)
{
    return _Query(u"SELECT * FROM 热水小时变化系数Kh值表 WHERE 热水小时变化系数Kh值表ID = 1 "
                  "ORDER BY 居住人数m, ID"_s,
                  {}, AppendRows(table.Points, [](DatabaseRecordset& rs, KhTable::Point& point) {
                      point.Residents = GetFieldDouble(rs, u"居住人数m"_s);
                      point.Kh = GetFieldDouble(rs, u"Kh"_s);
                  }));
}

bool CSolarDataAdoCity::GetU0_acTable(U0_acTable& table)
{
    return _Query(u"SELECT * FROM 给水当量同时出流概率计算式ac系数取值表 ORDER BY U0, ID"_s, {},
                  AppendRows(table.Points, [](DatabaseRecordset& rs, U0_acTable::Point& point) {
                      point.ac = GetFieldDouble(rs, u"ac"_s);
                      point.U0 = GetFieldDouble(rs, u"U0"_s);
                  }));
}

bool CSolarDataAdoCity::GetPipeDiameterTable(PipeDiameterTable& table)
{
    return _Query(u"SELECT * FROM 公称直径与计算内径对照表 ORDER BY 计算内径, ID"_s, {},
                  AppendRows(table.Rows, ReadDiameterRel));
}

bool CSolarDataAdoCity::GetCh(std::list<NodeCh>& rows)
{
    // Hazen-Williams coefficients of common pipe materials (GB 50015).
    rows.push_back({u"钢塑复合管"_s, u"普通钢管、铸铁管"_s, 100.0});
    rows.push_back({u"铜管"_s, u"铜管、不锈钢管"_s, 130.0});
    rows.push_back({u".,.g"_s, u"衬水泥、树脂的铸铁管"_s, 130.0});
    rows.push_back({u".,.g"_s, u"塑料管、内衬(涂)塑料管"_s, 140.0});
    rows.push_back({u"默认"_s, u"默认"_s, 130.0});
    return true;
}
