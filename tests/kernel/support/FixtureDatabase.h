#pragma once

#include <QString>

// Small design databases built by the tests themselves.

// The schema of the design database: every table and column the queries
// read, with SQLite types (UTF-8 SQL text).
extern const char kDesignDatabaseSchema[];

// The schema as a QString.
QString DesignDatabaseSchema();

// Runs sqlText on a new database file in a fresh scratch folder and returns
// the file's path. A failing statement fails the current test and gives an
// empty path.
QString MakeFixtureDatabase(const QString& sqlText);

// The schema followed by rows (INSERT statements).
QString MakeDesignFixtureDatabase(const QString& rowsSql);
