/*
 * Table-driven checks of how an ODBC SQL type, its type name and an unsigned flag become a numeric
 * ADO code. It also checks the schema rowset table, looked up by code and by lower-case name, with
 * -1 for anything unknown.
 */
#include "data/ado_types.h"
#include "data/schema_rowset_table.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gtest/gtest.h>

namespace orvala::data {
namespace {

TEST(AdoTypes, OdbcTypesMapToAdoCodes)
{
    // One case gives the driver's SQL type, the type name it reports, the unsigned flag and the
    // expected code.
    struct Case {
        int sqlType;
        const char *typeName;
        bool isUnsigned;
        int ado;
    };
    // The unsigned flag changes the code for the smallint, int, tinyint and bigint types. The
    // date, time and timestamp variants share one code each.
    const Case cases[] = {
        {SQL_SMALLINT, "int2", false, 2},       {SQL_SMALLINT, "smallint", true, 18},
        {SQL_INTEGER, "int4", false, 3},        {SQL_INTEGER, "int", true, 19},
        {SQL_REAL, "real", false, 4},           {SQL_FLOAT, "float", false, 5},
        {SQL_DOUBLE, "double", false, 5},       {SQL_BIT, "bit", false, 11},
        {SQL_DECIMAL, "decimal", false, 131},   {SQL_NUMERIC, "numeric", false, 131},
        {SQL_TINYINT, "tinyint", false, 16},    {SQL_TINYINT, "tinyint", true, 17},
        {SQL_BIGINT, "bigint", false, 20},      {SQL_BIGINT, "bigint", true, 21},
        {SQL_GUID, "uuid", false, 72},          {SQL_BINARY, "binary", false, 128},
        {SQL_VARBINARY, "varbinary", false, 204}, {SQL_LONGVARBINARY, "bytea", false, 205},
        {SQL_CHAR, "char", false, 129},         {SQL_WCHAR, "nchar", false, 130},
        {SQL_VARCHAR, "varchar", false, 200},   {SQL_LONGVARCHAR, "text", false, 201},
        {SQL_WVARCHAR, "nvarchar", false, 202}, {SQL_WLONGVARCHAR, "ntext", false, 203},
        {SQL_TYPE_DATE, "date", false, 133},    {SQL_DATE, "date", false, 133},
        {SQL_TYPE_TIME, "time", false, 134},    {SQL_TYPE_TIMESTAMP, "datetime", false, 135},
        {SQL_TIMESTAMP, "timestamp", false, 135},
        // Money types by name, whatever SQL type the driver reports for them.
        {SQL_DECIMAL, "money", false, 6},       {SQL_NUMERIC, "SMALLMONEY", false, 6},
        {SQL_VARCHAR, "Currency", false, 6},    {SQL_DOUBLE, " money ", false, 6},
        {-150, "sql_variant", false, 12},
        // Decimals that a driver reports as text (SQLite's) are decimals.
        {SQL_VARCHAR, "decimal(12,2)", false, 131}, {SQL_WVARCHAR, "DECIMAL", false, 131},
        {SQL_VARCHAR, "numeric (8, 3)", false, 131}, {SQL_VARCHAR, "decimals", false, 200},
    };
    // The message streams the SQL type and the name, so a failure shows which row broke.
    for (const Case &c : cases)
        EXPECT_EQ(adoTypeCode(c.sqlType, QString::fromLatin1(c.typeName), c.isUnsigned), c.ado)
            << c.sqlType << " " << c.typeName;
}

TEST(SchemaRowsetTable, NamesAndRestrictionsByCode)
{
    struct Case {
        int code;
        const char *name;
        const char *restrictions;
    };
    const Case cases[] = {
        {0, "Asserts", "CONSTRAINT_CATALOG,CONSTRAINT_SCHEMA,CONSTRAINT_NAME"},
        {17, "Schemata", "CATALOG_NAME,SCHEMA_NAME,SCHEMA_OWNER"},
        {18, "SQLLanguages", ""},
        {20, "Tables", "TABLE_CATALOG,TABLE_SCHEMA,TABLE_NAME,TABLE_TYPE"},
        {27, "ForeignKeys", "PK_TABLE_CATALOG,PK_TABLE_SCHEMA,PK_TABLE_NAME,FK_TABLE_CATALOG,FK_TABLE_SCHEMA,FK_TABLE_NAME"},
        {28, "PrimaryKeys", "PK_TABLE_CATALOG,PK_TABLE_SCHEMA,PK_TABLE_NAME"},
        {38, "Members", "CATALOG_NAME,SCHEMA_NAME,CUBE_NAME,DIMENSION_UNIQUE_NAME,HIERARCHY_UNIQUE_NAME,LEVEL_UNIQUE_NAME,"
                        "LEVEL_NUMBER,MEMBER_NAME,MEMBER_UNIQUE_NAME,MEMBER_CAPTION,MEMBER_TYPE,TREE OPERATOR"},
    };
    for (const Case &c : cases) {
        const SchemaRowsetInfo info = schemaRowsetInfo(c.code);
        EXPECT_EQ(info.code, c.code);
        EXPECT_EQ(info.name.toStdString(), c.name);
        EXPECT_EQ(info.restrictions.join(QLatin1Char(',')).toStdString(), c.restrictions);
        // The lookup by name gets the lower-cased name and must still find the code, so names
        // match regardless of case.
        EXPECT_EQ(schemaRowsetCode(QString::fromLatin1(c.name).toLower()), c.code);
    }
    // Every valid code has at most twelve restrictions. "Members" has exactly twelve, so it sits
    // at that limit.
    for (int code = 0; code < kSchemaRowsetCount; ++code)
        EXPECT_LE(schemaRowsetInfo(code).restrictions.size(), 12) << code;
    // Codes outside the table, here 39 and -1, give an info whose code is -1 rather than failing.
    EXPECT_EQ(schemaRowsetInfo(39).code, -1);
    EXPECT_EQ(schemaRowsetInfo(-1).code, -1);
    EXPECT_EQ(schemaRowsetCode(QStringLiteral("NoSuchRowset")), -1);
}

} // namespace
} // namespace orvala::data
