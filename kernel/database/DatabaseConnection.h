#pragma once

#include <QString>

#include "KelvarnGlobal.h"

struct sqlite3;

// A failure of the database engine or of reading a field.
struct KELVARN_API DatabaseError
{
    int Code = 0;         // engine result code; 0 for a field-reading error
    QString Description;  // the detailed text of this failure
    QString Message;      // the text of the error code
};

// A read-only connection to one SQLite database file. Opening never creates
// a file, and a file that is no database fails at open.
class KELVARN_API DatabaseConnection
{
public:
    DatabaseConnection() = default;
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    // Opens path (closing any previous database). On failure *error (when
    // given) says why and the connection stays closed.
    bool Open(const QString& path, DatabaseError* error = nullptr);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }

    sqlite3* Handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};
