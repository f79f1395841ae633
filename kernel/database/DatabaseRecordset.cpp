#include "database/DatabaseRecordset.h"

#include <QByteArray>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameColumnName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i].unicode()) != AsciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

// The engine's failure rc on db; the code's text stands in for a missing
// detailed text.
DatabaseError EngineError(sqlite3* db, int rc)
{
    DatabaseError error;
    error.Code = rc;
    error.Description = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    error.Message = QString::fromUtf8(sqlite3_errstr(rc));
    if (error.Description.isEmpty())
        error.Description = error.Message;
    return error;
}

} // namespace

DatabaseRecordset::~DatabaseRecordset()
{
    Close();
}

void DatabaseRecordset::SetError(const DatabaseError& error)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = error;
}

bool DatabaseRecordset::Open(const DatabaseConnection& connection, const QString& sql,
                             const std::vector<DatabaseValue>& params)
{
    Close();
    m_failed = false;
    m_error = DatabaseError();
    m_db = connection.Handle();
    auto fail = [this](int rc) {
        SetError(EngineError(m_db, rc));
        return false;
    };
    if (!m_db)
        return fail(SQLITE_MISUSE);

    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    // Only reading statements are run through a recordset.
    if (!sqlite3_stmt_readonly(m_statement))
        return fail(SQLITE_READONLY);

    const int expected = sqlite3_bind_parameter_count(m_statement);
    if (expected != static_cast<int>(params.size()))
        return fail(SQLITE_RANGE);
    for (int i = 0; i < expected; ++i) {
        const DatabaseValue& value = params[static_cast<size_t>(i)];
        switch (value.GetKind()) {
        case DatabaseValue::Kind::Null:
            rc = sqlite3_bind_null(m_statement, i + 1);
            break;
        case DatabaseValue::Kind::Integer:
            rc = sqlite3_bind_int64(m_statement, i + 1, value.GetInteger());
            break;
        case DatabaseValue::Kind::Real:
            rc = sqlite3_bind_double(m_statement, i + 1, value.GetReal());
            break;
        case DatabaseValue::Kind::Text: {
            const QByteArray bytes = value.GetText().toUtf8();
            rc = sqlite3_bind_text(m_statement, i + 1, bytes.constData(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            return fail(rc);
    }

    const int count = sqlite3_column_count(m_statement);
    m_columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m_columns.push_back(QString::fromUtf8(sqlite3_column_name(m_statement, i)));

    m_eof = false;
    Step();
    return !m_failed;
}

void DatabaseRecordset::Step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return;
    m_eof = true;
    if (rc != SQLITE_DONE)
        SetError(EngineError(m_db, rc));
}

void DatabaseRecordset::MoveNext()
{
    if (IsEOF())
        return;
    Step();
}

void DatabaseRecordset::Close()
{
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    m_columns.clear();
    m_eof = true;
    m_db = nullptr;
}

int DatabaseRecordset::FindColumn(const QString& column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (SameColumnName(m_columns[i], column))
            return static_cast<int>(i);
    }
    return -1;
}

DatabaseValue DatabaseRecordset::GetFieldValue(const QString& column)
{
    if (IsEOF()) {
        if (!m_failed) {
            DatabaseError error;
            error.Description = u"记录集没有当前行"_s;
            error.Message = error.Description;
            SetError(error);
        }
        return DatabaseValue();
    }
    const int index = FindColumn(column);
    if (index < 0) {
        DatabaseError error;
        error.Description = u"记录集中没有字段: "_s + column;
        error.Message = error.Description;
        SetError(error);
        return DatabaseValue();
    }
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_NULL:
        return DatabaseValue();
    case SQLITE_INTEGER:
        return DatabaseValue::FromInteger(sqlite3_column_int64(m_statement, index));
    case SQLITE_FLOAT:
        return DatabaseValue::FromReal(sqlite3_column_double(m_statement, index));
    case SQLITE_TEXT: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
        const int bytes = sqlite3_column_bytes(m_statement, index);
        return DatabaseValue::FromText(QString::fromUtf8(data, bytes));
    }
    default: {
        // A blob reads as its bytes taken as UTF-8 text.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
        const int bytes = sqlite3_column_bytes(m_statement, index);
        return DatabaseValue::FromText(QString::fromUtf8(data, bytes));
    }
    }
}
