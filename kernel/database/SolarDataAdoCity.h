#pragma once

#include <QString>

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "KelvarnGlobal.h"
#include "database/DatabaseRecordset.h"
#include "database/DatabaseValue.h"
#include "database/WarmType.h"
#include "design/SolarSchemeContext.h"
#include "model/ConstructType.h"
#include "model/SolarParam.h"

// The climate record of one city of the design database.
struct KELVARN_API TableWeather
{
    double Longitude = 0.0;     // degrees east
    double Latitude = 0.0;      // degrees north
    double Sy = 0.0;            // mean sunshine hours of the year
    double Hht = 0.0;           // annual total radiation on the horizontal, MJ/m2
    double TYearAverage = 0.0;  // annual mean ambient temperature, degC
    int ResourceArea = 0;       // solar resource zone, 1 to 4
    QString ClimateZoneName;
};

// One pipe material with its Hazen-Williams coefficient.
struct KELVARN_API NodeCh
{
    QString Material;       // compared with a pipe type's StrPipeMaterial
    QString MaterialGroup;  // the materials the coefficient applies to
    double Ch = 0.0;
};

// Read-only access to the design database. Every query returns false while
// the database is not open (without a message) and shows one message and
// returns false on a database error, keeping what it read before.
//
// Copies share one connection holder.
class KELVARN_API CSolarDataAdoCity
{
public:
    CSolarDataAdoCity();

    // Opens the database file at path. True when the database is open
    // afterwards; an open database stays as it is, whatever the path.
    bool LinkDB(const QString& path);
    // Closes the connection; LinkDB may open it again.
    void CloseDB();
    // Closes the connection and lets go of the connection holder; every
    // query returns false afterwards.
    void CloseAdoImplement();

    // Field readers of the current row, by column name (ASCII case ignored,
    // first match wins). NULL gives the empty text, 0.0 or 0. A missing
    // column, or a text with no numeric prefix read as a number, is a
    // database error recorded in the recordset.
    static DatabaseValue GetFieldValue(DatabaseRecordset& recordset, const QString& column);
    static QString GetFieldString(DatabaseRecordset& recordset, const QString& column);
    static double GetFieldDouble(DatabaseRecordset& recordset, const QString& column);
    static int GetFieldInt(DatabaseRecordset& recordset, const QString& column);

    // Runs sql with params on connection and hands each row to readRow
    // until the end or the first failure recorded in the recordset; then
    // shows that failure, if any. False without an open connection
    // (without a message) and on a failure.
    static bool QueryRows(const DatabaseConnection* connection, const QString& sql,
                          const std::vector<DatabaseValue>& params,
                          const std::function<void(DatabaseRecordset&)>& readRow);

    // Locations and climate.
    bool GetAllProvinces(std::list<QString>& names);
    bool GetAllCitys(const QString& province, std::list<QString>& names);
    bool GetCityParams(const QString& city, TableWeather& weather);
    bool GetAtmosphericTransparencyList(const QString& station, std::vector<double>& values);

    // Component catalogues.
    bool GetAllTypeCollector(std::list<ConstructTypeCollect>& types);
    bool GetAllTypeWaterTank(std::list<ConstructTypeWaterTank>& types);
    bool GetAllTypeWaterPump(std::list<ConstructTypeWaterPump>& types);
    bool GetAllTypeWaterPipe(std::list<ConstructTypeWaterPipe>& types);
    bool GetWaterTankWarmType(std::list<WarmType>& types);
    void GetEnergyStruct(std::list<EnergyStruct>& energies);

    // Schemes, building uses, hot-water quotas and sanitary fixtures.
    bool GetSolarSchemeList(std::list<CSolarSchemeContext>& schemes);
    bool GetAllBuildUse(std::list<QString>& names);
    bool GetUsingWaterEquitmentInfoList(const QString& buildUse,
                                        std::list<CSolarUsingWaterEquitmentInfo>& infos);
    bool GetUsingWaterEquitmentInfoList(std::list<CSolarUsingWaterEquitmentInfo>& infos);
    bool GetDefaultSanitaryFixture(std::list<CSolarSanitaryFixture>& fixtures);
    bool GetFixtureAccordBuildUse(const QString& buildUse, std::list<CSolarSanitaryFixture>& fixtures);

    // Design tables.
    bool GetKnTableHouse(KhTable& table);
    bool GetU0_acTable(U0_acTable& table);
    bool GetPipeDiameterTable(PipeDiameterTable& table);
    // The built-in Hazen-Williams rows; needs no database.
    bool GetCh(std::list<NodeCh>& rows);

private:
    struct DatabaseLink;

    // By-id loaders of the scheme list: fill record from the row with that
    // id and leave it untouched when there is none. *found (when given)
    // tells whether a row was read.
    bool _GetTypeCollect(int id, ConstructTypeCollect& type, bool* found = nullptr);
    bool _GetTypeWaterTank(int id, ConstructTypeWaterTank& type, bool* found = nullptr);
    bool _GetWarmType(int id, WarmType& type, bool* found = nullptr);
    bool _GetTypeEnergyStruct(int id, EnergyStruct& energy, bool* found = nullptr);
    bool _GetTypePipe(int id, ConstructTypeWaterPipe& type, bool* found = nullptr);
    bool _GetTypePump(int id, ConstructTypeWaterPump& type, bool* found = nullptr);
    bool _GetDiameterPipe(int id, PipeDiameterTable::Rel& rel, bool* found = nullptr);
    bool _GetUsingWaterInfos(int id, CSolarUsingWaterEquitmentInfo& info, bool* found = nullptr);

    // QueryRows on the design database.
    bool _Query(const QString& sql, const std::vector<DatabaseValue>& params,
                const std::function<void(DatabaseRecordset&)>& readRow);

    std::shared_ptr<DatabaseLink> m_link;
};
