// The catalogue and schema rowsets on SQLite through its ODBC driver, on the
// sample database and on small databases made for one case.
#include "database_fixture.h"
#include "rowset_columns.h"

#include "data/schema_rowsets.h"

#include <algorithm>

namespace orvala::test {
namespace {

QString sampleConnection()
{
    // The sample database path comes from the build through ORVALA_SAMPLE_DB.
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" ORVALA_SAMPLE_DB);
}

// A fresh SQLite file made by running the statements through the driver, which is asked to make it.
QString scratchDatabase(const QTemporaryDir &dir, const SettingsStore &settings, const QStringList &statements)
{
    // The connection text is returned so that callers open their own database. The one opened here
    // goes out of scope when the function returns.
    const QString connection =
        QStringLiteral("Driver=SQLite3;Database=") + dir.filePath(QStringLiteral("t.sqlite")) + QStringLiteral(";NoCreat=0");
    auto db = openDatabase(settings, connection);
    for (const QString &sql : statements) {
        // Each statement runs on its own OdbcStatement.
        data::OdbcStatement statement(db->connection());
        data::DataError error;
        // EXPECT keeps going, so every statement runs and each failure is printed with its SQL and
        // the driver's message.
        EXPECT_TRUE(statement.executeDirect(sql, {}, &error)) << sql.toStdString() << ": " << error.text().toStdString();
    }
    return connection;
}

// Each test opens the sample database. settings is declared before db, so it is constructed first
// and is ready when the db initializer passes it to openDatabase.
class SqliteCatalogue : public ::testing::Test {
protected:
    SettingsStore settings;
    std::unique_ptr<data::OdbcDatabase> db = openDatabase(settings, sampleConnection());
};

// The expected order is the database's own, not alphabetical; the one view comes last with type
// VIEW.
TEST_F(SqliteCatalogue, ListsTablesAndViewsInDatabaseOrder)
{
    const auto tables = db->catalogue().tables();
    QStringList described;
    for (const auto &t : tables)
        described.append(t.name + QLatin1Char('/') + t.type);
    EXPECT_EQ(described.join(QLatin1Char(' ')).toStdString(),
              "CATEGORIES/TABLE PRODUCTS/TABLE EMPLOYEES/TABLE CUSTOMERS/TABLE ORDERS/TABLE ORDER_LINES/TABLE "
              "WAREHOUSES/TABLE TRANSFERS/TABLE ORDER_TOTALS/VIEW");
}

// Each triple names a column and two numbers that expectColumns compares with the catalogue's
// answer for that column.
TEST_F(SqliteCatalogue, TypeCodesOfRealColumns)
{
    expectColumns(db->catalogue(), QStringLiteral("PRODUCTS"),
                  {{"PRODUCT_ID", 3, 10}, {"CATEGORY_ID", 3, 10}, {"NAME", 200, 60}, {"UNIT_PRICE", 6, 255},
                   {"WEIGHT_KG", 5, 54}, {"IN_STOCK", 2, 6}, {"ADDED_ON", 133, 10}});
    expectColumns(db->catalogue(), QStringLiteral("CUSTOMERS"),
                  {{"CUSTOMER_ID", 3, 10}, {"NAME", 200, 60}, {"EMAIL", 200, 80}, {"CITY", 200, 40},
                   {"CREDIT_LIMIT", 5, 12}, {"CREATED_AT", 135, 32}});
    expectColumns(db->catalogue(), QStringLiteral("ORDERS"),
                  {{"ORDER_ID", 3, 10}, {"CUSTOMER_ID", 3, 10}, {"EMPLOYEE_ID", 3, 10}, {"ORDERED_ON", 133, 10},
                   {"STATUS", 200, 12}, {"NOTES", 201, 65536}});
}

// A missing table gives an empty optional and an error message taken from the driver, both from
// the probe and from catalogue().columns; neither throws.
TEST_F(SqliteCatalogue, ProbeFailureIsReportedNotFatal)
{
    data::DataError error;
    EXPECT_FALSE(db->odbcCatalogue().probeColumns(QStringLiteral("NO_SUCH_TABLE"), QString(), &error).has_value());
    EXPECT_TRUE(error.message.contains(QLatin1String("no such table"))) << error.text().toStdString();
    EXPECT_FALSE(db->catalogue().columns(QStringLiteral("NO_SUCH_TABLE")).has_value());
}

// Every sample table is passed both as the list to read and as the list expected to come through
// the bulk read. The bulk foreign keys are then checked against the rowset.
TEST_F(SqliteCatalogue, BulkReadMatchesProbeOnSample)
{
    const QStringList tables = tableNames(db->catalogue());
    expectBulkMatchesProbe(*db, tables, tables);
    expectBulkForeignKeysMatchRowset(*db);
}

// keyRows writes each key row as parent <- child, followed by # and the column's position in the
// key. The EMPLOYEES key to itself appears exactly once.
TEST_F(SqliteCatalogue, ForeignKeysOfWholeDatabase)
{
    const auto rows = db->catalogue().foreignKeys();
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(keyRows(*rows), (std::vector<std::string>{
                                  ".CATEGORIES.CATEGORY_ID <- .PRODUCTS.CATEGORY_ID#1",
                                  ".CUSTOMERS.CUSTOMER_ID <- .ORDERS.CUSTOMER_ID#1",
                                  ".EMPLOYEES.EMPLOYEE_ID <- .EMPLOYEES.MANAGER_ID#1",
                                  ".EMPLOYEES.EMPLOYEE_ID <- .ORDERS.EMPLOYEE_ID#1",
                                  ".ORDERS.ORDER_ID <- .ORDER_LINES.ORDER_ID#1",
                                  ".PRODUCTS.PRODUCT_ID <- .ORDER_LINES.PRODUCT_ID#1",
                                  ".PRODUCTS.PRODUCT_ID <- .TRANSFERS.PRODUCT_ID#1",
                                  ".WAREHOUSES.WAREHOUSE_ID <- .TRANSFERS.FROM_WAREHOUSE_ID#1",
                                  ".WAREHOUSES.WAREHOUSE_ID <- .TRANSFERS.TO_WAREHOUSE_ID#1",
                              }));
}

// The first pass asks directly and the second asks after a prefetch. Both must give the key
// columns in key order, ORDER_ID before LINE_NO.
TEST_F(SqliteCatalogue, CompositePrimaryKeyInKeyOrder)
{
    for (bool prefetched : {false, true}) {
        if (prefetched)
            db->catalogue().prefetch({QStringLiteral("ORDER_LINES")});
        const auto keys = db->catalogue().primaryKeys(QStringLiteral("ORDER_LINES"));
        ASSERT_TRUE(keys.has_value());
        ASSERT_EQ(keys->size(), 2);
        EXPECT_EQ(keys->at(0).column, QStringLiteral("ORDER_ID"));
        EXPECT_EQ(keys->at(1).column, QStringLiteral("LINE_NO"));
    }
}

TEST_F(SqliteCatalogue, UnsupportedRowsetsGiveTheProviderMessage)
{
    // For each of these rowset codes, openSchema must return no rowset and this exact message.
    for (int code : {0, 2, 18, 21, 32, 38}) {
        data::DataError error;
        EXPECT_FALSE(db->openSchema(code, {}, &error).has_value()) << code;
        EXPECT_EQ(error.message, QStringLiteral("Schema rowset not supported by this provider")) << code;
    }
}

TEST_F(SqliteCatalogue, EachServedRowsetHasItsColumns)
{
    // The rowset codes the SQLite path must serve, each checked for its columns.
    expectRowsetColumns(*db, {1, 4, 12, 14, 16, 17, 19, 20, 22, 23, 26, 27, 28, 29, 30});
}

// Restrictions are positional, and the fourth is the table type.
TEST_F(SqliteCatalogue, TablesRowsetFiltersByTypeAndStopsAtMaxRows)
{
    data::DataError error;
    auto views = db->openSchema(20, {QString(), QString(), QString(), QStringLiteral("VIEW")}, &error);
    ASSERT_TRUE(views.has_value()) << error.text().toStdString();
    ASSERT_EQ(views->rows.size(), 1);
    EXPECT_EQ(views->value(0, QStringLiteral("TABLE_NAME")), QStringLiteral("ORDER_TOTALS"));
    EXPECT_EQ(views->columns.mid(0, 4),
              (QStringList{"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"}));

    // A type with no tables gives an empty rowset, not a failure.
    auto links = db->openSchema(20, {QString(), QString(), QString(), QStringLiteral("LINK")}, &error);
    ASSERT_TRUE(links.has_value());
    EXPECT_TRUE(links->rows.isEmpty());

    // The last argument caps the rows at 3. The sample has more tables, so truncated must be set.
    auto firstThree = db->openSchema(20, {}, &error, 3);
    ASSERT_TRUE(firstThree.has_value());
    EXPECT_EQ(firstThree->rows.size(), 3);
    EXPECT_TRUE(firstThree->truncated);
}

TEST_F(SqliteCatalogue, ForeignKeyRowsetWithParentRestriction)
{
    data::DataError error;
    // The third restriction names the parent table: both keys to WAREHOUSES come from TRANSFERS.
    const auto rows = db->openSchema(27, {QString(), QString(), QStringLiteral("WAREHOUSES")}, &error);
    ASSERT_TRUE(rows.has_value()) << error.text().toStdString();
    ASSERT_EQ(rows->rows.size(), 2);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(rows->value(r, QStringLiteral("PK_TABLE_NAME")), QStringLiteral("WAREHOUSES"));
        EXPECT_EQ(rows->value(r, QStringLiteral("FK_TABLE_NAME")), QStringLiteral("TRANSFERS"));
    }
}

TEST_F(SqliteCatalogue, ForeignKeysOfSomeTablesAskOnlyForThoseTables)
{
    // odbcCatalogue exposes the table-by-table read next to the catalogue's own choice of path.
    auto &catalogue = db->odbcCatalogue();
    const auto all = catalogue.foreignKeys();
    ASSERT_TRUE(all.has_value());
    // The table-by-table path, and the one the catalogue takes, agree with the whole list filtered.
    const QList<QStringList> cases = {{QStringLiteral("ORDERS")},
                                      {QStringLiteral("EMPLOYEES")}, // a key to itself, found from both ends once
                                      {QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")},
                                      {QStringLiteral("WAREHOUSES"), QStringLiteral("TRANSFERS")},
                                      {}};
    for (const QStringList &tables : cases) {
        // Both lists are sorted before comparing, because the table-by-table read need not return
        // rows in whole-list order.
        std::vector<std::string> expected = keyRows(data::foreignKeysTouching(*all, tables));
        std::sort(expected.begin(), expected.end());
        data::DataError error;
        const auto perTable = catalogue.foreignKeysOfFromRowset(tables, &error);
        ASSERT_TRUE(perTable.has_value()) << error.text().toStdString();
        std::vector<std::string> got = keyRows(*perTable);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << tables.join(QLatin1Char(',')).toStdString();
        const auto chosen = catalogue.foreignKeysOf(tables);
        ASSERT_TRUE(chosen.has_value());
        // Unsorted here: foreignKeysOf must keep the order of the filtered whole list.
        EXPECT_EQ(keyRows(*chosen), keyRows(data::foreignKeysTouching(*all, tables)));
    }
}

TEST_F(SqliteCatalogue, WalkOverEveryTableReadsTheKeysOfEachTable)
{
    // Only TABLE rows; the sample has at least five.
    const auto tables = db->openSchema(20, {QString(), QString(), QString(), QStringLiteral("TABLE")});
    ASSERT_TRUE(tables.has_value());
    ASSERT_GE(tables->rows.size(), 5);
    data::DataError error;
    // With no restriction, the catalogue still returns primary keys for several tables, so it
    // reads them table by table.
    const auto keys = db->openSchema(28, {}, &error); // primary keys: the driver wants one table at a time
    ASSERT_TRUE(keys.has_value()) << error.text().toStdString();
    QSet<QString> keyed;
    for (int r = 0; r < keys->rows.size(); ++r)
        keyed.insert(keys->value(r, QStringLiteral("TABLE_NAME")).value_or(QString()));
    EXPECT_TRUE(keyed.contains(QStringLiteral("CUSTOMERS")));
    EXPECT_TRUE(keyed.contains(QStringLiteral("ORDER_LINES")));
}

TEST(SqliteScratch, BulkTypesMatchProbeForManyDeclaredTypes)
{
    SettingsStore settings;
    QTemporaryDir dir;
    // Many spellings of declared types, a view with a computed column, and a table name holding an
    // apostrophe.
    const QString connection = scratchDatabase(dir, settings, {
        QStringLiteral("CREATE TABLE typed (a integer, b int, c smallint, d tinyint, e bigint, f varchar(40), "
                       "g varchar, h char(5), i text, j numeric(10,2), k numeric, l decimal(8,3), m real, n float, "
                       "o double, p date, q time, r timestamp, s datetime, t boolean, u bit, v blob, w money, "
                       "x nvarchar(20), y nchar(3), z clob, ac, af double precision, ag mediumint, ah longvarchar, "
                       "ai varbinary(10), am character varying(12), an smallmoney, ao currency)"),
        QStringLiteral("CREATE TABLE odd (a integer(5), b int unsigned, c uuid)"),
        QStringLiteral("CREATE VIEW typed_view AS SELECT a, a + 1 AS next_a, f FROM typed"),
        QStringLiteral("CREATE TABLE \"it's here\" (id integer primary key)"),
    });
    auto db = openDatabase(settings, connection);
    // The third argument lists the tables expected through the bulk read; the view and the quoted
    // name are among them.
    const QStringList all{"typed", "odd", "typed_view", "it's here"};
    // "odd" holds declared types the bulk read does not type: it goes through the probe.
    expectBulkMatchesProbe(*db, all, {"typed", "typed_view", "it's here"});
    // After a prefetch of all four, "odd" still yields all three columns through the probe.
    db->catalogue().prefetch(all);
    const auto odd = db->catalogue().columns(QStringLiteral("odd"));
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->size(), 3);
}

TEST(SqliteScratch, ProbeOnEmptyTableAndQuotedName)
{
    SettingsStore settings;
    QTemporaryDir dir;
    const QString connection = scratchDatabase(
        dir, settings, {QStringLiteral("CREATE TABLE empty_one (id integer, label varchar(20))"),
                        QStringLiteral("CREATE TABLE \"O'Brien Teas\" (id integer, \"Tea Name\" varchar(30))")});
    auto db = openDatabase(settings, connection);
    // The empty table has no rows, yet its column types come back from the probe.
    expectColumns(db->catalogue(), QStringLiteral("empty_one"), {{"id", 3, 10}, {"label", 200, 20}});
    expectColumns(db->catalogue(), QStringLiteral("O'Brien Teas"), {{"id", 3, 10}, {"Tea Name", 200, 30}});

    // A restriction value with an apostrophe is a value, not SQL.
    data::DataError error;
    // The apostrophe is matched as part of the name, and the one table is found.
    const auto rows = db->openSchema(20, {QString(), QString(), QStringLiteral("O'Brien Teas")}, &error);
    ASSERT_TRUE(rows.has_value()) << error.text().toStdString();
    ASSERT_EQ(rows->rows.size(), 1);
    EXPECT_EQ(rows->value(0, QStringLiteral("TABLE_NAME")), QStringLiteral("O'Brien Teas"));
    // A text built to turn into an always-true condition matches no table and returns an empty
    // rowset, not every table.
    const auto none = db->openSchema(20, {QString(), QString(), QStringLiteral("x' OR '1'='1")}, &error);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->rows.isEmpty());
}

TEST(SqliteScratch, ForeignKeysToImpliedAndCompositeKeys)
{
    SettingsStore settings;
    QTemporaryDir dir;
    // Both references omit the parent columns: one to a single-column key, one to a two-column
    // key.
    const QString connection = scratchDatabase(
        dir, settings,
        {QStringLiteral("CREATE TABLE parent (a integer, b integer, PRIMARY KEY (a, b))"),
         QStringLiteral("CREATE TABLE single (id integer PRIMARY KEY)"),
         QStringLiteral("CREATE TABLE child (x integer, y integer, s integer REFERENCES single, "
                        "FOREIGN KEY (x, y) REFERENCES parent)")});
    auto db = openDatabase(settings, connection);
    const auto rows = db->catalogue().foreignKeys();
    ASSERT_TRUE(rows.has_value());
    // The parent columns are those of the parent's primary key (the driver's own rows leave them empty).
    EXPECT_EQ(keyRows(*rows), (std::vector<std::string>{".parent.a <- .child.x#1", ".parent.b <- .child.y#2",
                                                        ".single.id <- .child.s#1"}));
}

} // namespace
} // namespace orvala::test
