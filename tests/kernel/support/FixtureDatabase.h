#pragma once

#include <QString>

// Small design databases built by the tests themselves.

// The schema of the design database (its CREATE TABLE statements), read
// from the shipped database's SQL source.
QString DesignDatabaseSchema();

// Runs sqlText on a new database file in a fresh scratch folder and returns
// the file's path. A failing statement fails the current test and gives an
// empty path.
QString MakeFixtureDatabase(const QString& sqlText);

// The schema followed by rows (INSERT statements).
QString MakeDesignFixtureDatabase(const QString& rowsSql);
