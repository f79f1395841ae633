#pragma once

#include <QString>

#include <vector>

#include "KelvarnGlobal.h"
#include "database/DatabaseConnection.h"
#include "database/DatabaseValue.h"

struct sqlite3_stmt;

// The rows of one SELECT, read forward. Outside values are bound
// parameters (?1, ?2, ...), never part of the SQL text.
//
// The first failure (of the statement or of reading a field) is kept; from
// then on the recordset is at its end and every field reads as null.
class KELVARN_API DatabaseRecordset
{
public:
    DatabaseRecordset() = default;
    ~DatabaseRecordset();
    DatabaseRecordset(const DatabaseRecordset&) = delete;
    DatabaseRecordset& operator=(const DatabaseRecordset&) = delete;

    // Prepares sql on connection, binds params and moves to the first row.
    bool Open(const DatabaseConnection& connection, const QString& sql,
              const std::vector<DatabaseValue>& params = {});
    void Close();

    bool IsEOF() const { return m_eof || m_failed; }
    void MoveNext();

    // The value of the named column of the current row. Names are compared
    // ignoring ASCII case; the first column of that name wins. A name the
    // row lacks is a failure.
    DatabaseValue GetFieldValue(const QString& column);

    // Index of the named column, or -1.
    int FindColumn(const QString& column) const;

    // Records a failure (the first one is kept).
    void SetError(const DatabaseError& error);
    bool Failed() const { return m_failed; }
    const DatabaseError& Error() const { return m_error; }

private:
    void Step();

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::vector<QString> m_columns;
    bool m_eof = true;
    bool m_failed = false;
    DatabaseError m_error;
};
