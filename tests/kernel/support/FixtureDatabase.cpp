#include "support/FixtureDatabase.h"

#include "platform/PathUtil.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// The tables of the shipped design database, taken from its SQL source so
// that fixtures and the shipped file can never disagree on a name.
QString ReadShippedSchema()
{
    QFile file(QStringLiteral(TESMORA_SOURCE_DIR "/data/DataBase/solarData.sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the design database source";
        return QString();
    }
    const QByteArray source = file.readAll();
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    QString schema;
    if (sqlite3_exec(db, source.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "design database source fails: " << (error ? error : "");
        sqlite3_free(error);
    } else {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            schema += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            schema += u";\n"_s;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return schema;
}

} // namespace

QString DesignDatabaseSchema()
{
    static const QString schema = ReadShippedSchema();
    return schema;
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
