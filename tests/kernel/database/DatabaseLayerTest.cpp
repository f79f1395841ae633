#include "database/DatabaseConnection.h"
#include "database/DatabaseRecordset.h"
#include "database/SolarDataAdoCity.h"
#include "platform/PathUtil.h"
#include "support/FixtureDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString WriteFile(const QByteArray& bytes)
{
    const QString path = JoinPath(MakeScratchFolder(), u"file.db"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(DatabaseConnection, MissingFileFailsAndIsNotCreated)
{
    const QString path = JoinPath(MakeScratchFolder(), u"absent.db"_s);
    DatabaseConnection connection;
    DatabaseError error;
    EXPECT_FALSE(connection.Open(path, &error));
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_FALSE(error.Message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(DatabaseConnection, FileThatIsNoDatabaseFailsAtOpen)
{
    const QString path = WriteFile(QByteArray("this is a text file, not a database\n").repeated(200));
    DatabaseConnection connection;
    DatabaseError error;
    EXPECT_FALSE(connection.Open(path, &error));
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(error.Description.toStdString(), "file is not a database");
}

TEST(DatabaseConnection, OpensReadOnly)
{
    const QString path = MakeFixtureDatabase(u"CREATE TABLE t (ID INTEGER PRIMARY KEY, v);"
                                             "INSERT INTO t (v) VALUES (1);"_s);
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(path));
    DatabaseRecordset write;
    // A statement that would write is refused before it runs.
    EXPECT_FALSE(write.Open(connection, u"INSERT INTO t (v) VALUES (2)"_s));
    EXPECT_TRUE(write.Failed());

    DatabaseRecordset count;
    ASSERT_TRUE(count.Open(connection, u"SELECT count(*) AS n FROM t"_s));
    EXPECT_EQ(CSolarDataAdoCity::GetFieldInt(count, u"n"_s), 1);
}

TEST(DatabaseRecordset, DoubleQuotedTextIsAnIdentifierNotAString)
{
    const QString path = MakeFixtureDatabase(u"CREATE TABLE t (v);"_s);
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(path));
    DatabaseRecordset rs;
    EXPECT_FALSE(rs.Open(connection, u"SELECT \"no such column\" FROM t"_s));
    EXPECT_TRUE(rs.Failed());
    EXPECT_TRUE(rs.Error().Description.contains(u"no such column"_s));
}

TEST(DatabaseRecordset, ParametersAreBoundNotPasted)
{
    const QString path = MakeFixtureDatabase(u"CREATE TABLE t (ID INTEGER PRIMARY KEY, name TEXT);"
                                             "INSERT INTO t (name) VALUES ('a''b%'), ('a''bc'), ('x');"_s);
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(path));
    DatabaseRecordset rs;
    ASSERT_TRUE(rs.Open(connection, u"SELECT ID FROM t WHERE name = ?1 ORDER BY ID"_s,
                        {DatabaseValue::FromText(u"a'b%"_s)}));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(CSolarDataAdoCity::GetFieldInt(rs, u"ID"_s), 1);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.Failed());

    DatabaseRecordset wrongCount;
    EXPECT_FALSE(wrongCount.Open(connection, u"SELECT ID FROM t WHERE name = ?1"_s));
}

TEST(DatabaseRecordset, ColumnNamesIgnoreAsciiCaseOnlyAndFirstMatchWins)
{
    const QString path = MakeFixtureDatabase(u"CREATE TABLE t (v);"_s);
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(path));
    DatabaseRecordset rs;
    ASSERT_TRUE(rs.Open(connection, u"SELECT 1 AS \"Abc\", 2 AS \"abc\", 3 AS \"Μ0\""_s));
    EXPECT_EQ(CSolarDataAdoCity::GetFieldInt(rs, u"ABC"_s), 1);
    EXPECT_EQ(CSolarDataAdoCity::GetFieldInt(rs, u"Μ0"_s), 3);
    EXPECT_FALSE(rs.Failed());
    // Greek capital and small mu are different names.
    EXPECT_EQ(CSolarDataAdoCity::GetFieldInt(rs, u"μ0"_s), 0);
    EXPECT_TRUE(rs.Failed());
    EXPECT_EQ(rs.Error().Description.toStdString(), "记录集中没有字段: μ0");
    // After a failure the recordset is at its end.
    EXPECT_TRUE(rs.IsEOF());
}

namespace {

struct FieldCase
{
    const char* sqlValue;  // stored as given (the column has no type)
    const char* text;      // GetFieldString
    double number;         // GetFieldDouble; NAN: a database error
    int whole;             // GetFieldInt
    bool wholeFails;       // GetFieldInt is a database error
};

void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.sqlValue;
}

class FieldReaders : public testing::TestWithParam<FieldCase>
{
};

} // namespace

TEST_P(FieldReaders, ConvertAsTheVariantRulesSay)
{
    const FieldCase& c = GetParam();
    const QString path = MakeFixtureDatabase(u"CREATE TABLE t (v); INSERT INTO t VALUES ("_s
                                             + QString::fromUtf8(c.sqlValue) + u");"_s);
    DatabaseConnection connection;
    ASSERT_TRUE(connection.Open(path));

    DatabaseRecordset rs;
    ASSERT_TRUE(rs.Open(connection, u"SELECT v FROM t"_s));
    EXPECT_EQ(CSolarDataAdoCity::GetFieldString(rs, u"V"_s).toStdString(), c.text);
    EXPECT_FALSE(rs.Failed());

    const double number = CSolarDataAdoCity::GetFieldDouble(rs, u"v"_s);
    if (std::isnan(c.number)) {
        EXPECT_TRUE(rs.Failed());
        EXPECT_EQ(number, 0.0);
        EXPECT_EQ(rs.Error().Description.toStdString(), std::string("字段 v 的值不是数字: ") + c.text);
    } else {
        EXPECT_FALSE(rs.Failed());
        EXPECT_DOUBLE_EQ(number, c.number);
    }

    DatabaseRecordset again;
    ASSERT_TRUE(again.Open(connection, u"SELECT v FROM t"_s));
    const int whole = CSolarDataAdoCity::GetFieldInt(again, u"v"_s);
    EXPECT_EQ(again.Failed(), c.wholeFails);
    EXPECT_EQ(whole, c.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FieldReaders,
    testing::Values(FieldCase{"NULL", "", 0.0, 0, false},
                    FieldCase{"42", "42", 42.0, 42, false},
                    FieldCase{"-7", "-7", -7.0, -7, false},
                    FieldCase{"0.1", "0.1", 0.1, 0, false},
                    FieldCase{"3.7", "3.7", 3.7, 4, false},
                    FieldCase{"3.0", "3", 3.0, 3, false},
                    // Text: its numeric prefix, as the C library reads it.
                    FieldCase{"'12'", "12", 12.0, 12, false},
                    FieldCase{"' 2.5e1'", " 2.5e1", 25.0, 25, false},
                    FieldCase{"'0.5¥'", "0.5¥", 0.5, 0, false},
                    // Text that does not begin with a number is an error.
                    FieldCase{"'abc'", "abc", NAN, 0, true},
                    FieldCase{"''", "", NAN, 0, true},
                    FieldCase{"'¥0.5'", "¥0.5", NAN, 0, true},
                    FieldCase{"'nan'", "nan", NAN, 0, true},
                    // Beyond the int range.
                    FieldCase{"10000000000", "10000000000", 1e10, 0, true}));
