#include "database/DatabaseConnection.h"

#include <QByteArray>

#include <sqlite3.h>

DatabaseConnection::~DatabaseConnection()
{
    Close();
}

namespace {

DatabaseError EngineError(sqlite3* db, int code)
{
    DatabaseError error;
    error.Code = code;
    error.Description = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    error.Message = QString::fromUtf8(sqlite3_errstr(code));
    return error;
}

} // namespace

bool DatabaseConnection::Open(const QString& path, DatabaseError* error)
{
    Close();
    const QByteArray file = path.toUtf8();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        // Double-quoted texts are identifiers only, never string literals.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // The engine reads the file only when first asked: make it do so now,
        // so that a file that is no database fails here.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(probe);
            if (rc == SQLITE_ROW)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(probe);
    }
    if (rc != SQLITE_OK) {
        if (error)
            *error = EngineError(db, rc);
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    return true;
}

void DatabaseConnection::Close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}
