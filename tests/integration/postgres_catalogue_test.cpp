// The catalogue and schema rowsets on PostgreSQL: two schemas, keys within and
// across them, a view, a composite key, an empty table, a name with an apostrophe.
#include "database_fixture.h"
#include "rowset_columns.h"

namespace orvala::test {
namespace {

// Each test opens its own connection to the PostgreSQL test server. The unchanged base string is
// kept for tests that derive other connection strings from it.
class PostgresCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = serverConnection("postgres");
        ASSERT_FALSE(base.isEmpty());
        // "SELECT * from T" finds the tables of both schemas through the search path.
        db = openDatabase(settings, base + QStringLiteral("ConnSettings={SET search_path TO sales,stock,public};"));
        ASSERT_TRUE(db->isOpen());
    }

    QString base;
    SettingsStore settings;
    std::unique_ptr<data::OdbcDatabase> db;
};

TEST_F(PostgresCatalogue, TypeCodesOfRealColumns)
{
    // Compared with MariaDB, the same kinds of column get other sizes here (notes 8190, picture 0)
    // and extra columns appear (list_price, ref).
    expectColumns(db->catalogue(), QStringLiteral("product"),
                  {{"product_id", 3, 10}, {"name", 202, 60}, {"code", 130, 8}, {"notes", 203, 8190},
                   {"price", 131, 10}, {"list_price", 6, 10}, {"weight", 5, 17}, {"ratio", 4, 9},
                   {"small_qty", 2, 5}, {"big_qty", 20, 19}, {"active", 200, 5}, {"added_on", 133, 10},
                   {"added_at", 134, 8}, {"changed_at", 135, 26}, {"picture", 205, 0}, {"ref", 72, 37}});
    // order_totals is the view in sales; it gets probed like a table.
    expectColumns(db->catalogue(), QStringLiteral("order_totals"), {{"order_id", 3, 10}, {"quantity", 20, 19}});
}

TEST_F(PostgresCatalogue, ProbeOnEmptyTableAndQuotedName)
{
    expectColumns(db->catalogue(), QStringLiteral("empty_table"), {{"id", 3, 10}, {"label", 202, 20}});
    // An apostrophe in the table name must not break the probe.
    expectColumns(db->catalogue(), QStringLiteral("it's"), {{"id", 3, 10}});
}

TEST_F(PostgresCatalogue, BulkReadMatchesProbe)
{
    const QStringList tables = tableNames(db->catalogue());
    EXPECT_EQ(tables.size(), 9); // eight tables and a view
    expectBulkMatchesProbe(*db, tables, tables);
    expectBulkForeignKeysMatchRowset(*db);
}

TEST_F(PostgresCatalogue, ForeignKeysWithinAndAcrossSchemas)
{
    // Keys must be read across both schemas; ordinal 2 marks the second column of order_line's
    // two-column key to stock_level.
    const auto rows = db->catalogue().foreignKeys();
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(keyRows(*rows), (std::vector<std::string>{
                                  "sales.customer.customer_id <- sales.orders.customer_id#1",
                                  "sales.orders.order_id <- sales.order_line.order_id#1",
                                  "stock.product.product_id <- sales.order_line.product_id#1",
                                  "stock.product.product_id <- stock.stock_level.product_id#1",
                                  "stock.stock_level.product_id <- sales.order_line.product_id#2",
                                  "stock.stock_level.warehouse_id <- sales.order_line.warehouse_id#1",
                                  "stock.warehouse.warehouse_id <- stock.stock_level.warehouse_id#1",
                              }));
}

TEST_F(PostgresCatalogue, SchemataListsBothSchemas)
{
    data::DataError error;
    // Code 17 without restrictions: every schema must appear, not only those on the search path.
    const auto rows = db->openSchema(17, {}, &error);
    ASSERT_TRUE(rows.has_value()) << error.text().toStdString();
    QStringList schemas;
    for (int r = 0; r < rows->rows.size(); ++r)
        schemas.append(rows->value(r, QStringLiteral("SCHEMA_NAME")).value_or(QString()));
    EXPECT_TRUE(schemas.contains(QStringLiteral("sales")) && schemas.contains(QStringLiteral("stock"))
                && schemas.contains(QStringLiteral("public")))
        << schemas.join(QLatin1Char(',')).toStdString();
}

TEST_F(PostgresCatalogue, CompositePrimaryKey)
{
    data::DataError error;
    // Restrictions are catalogue, schema and table in that order; an empty catalogue places no
    // limit on it.
    const auto rows = db->openSchema(28, {QString(), QStringLiteral("stock"), QStringLiteral("stock_level")}, &error);
    ASSERT_TRUE(rows.has_value()) << error.text().toStdString();
    ASSERT_EQ(rows->rows.size(), 2);
    EXPECT_EQ(rows->value(0, QStringLiteral("COLUMN_NAME")), QStringLiteral("warehouse_id"));
    EXPECT_EQ(rows->value(1, QStringLiteral("COLUMN_NAME")), QStringLiteral("product_id"));
    // The rowset's values compare as text, so the ordinal is "2", not 2.
    EXPECT_EQ(rows->value(1, QStringLiteral("ORDINAL")), QStringLiteral("2"));
    EXPECT_EQ(rows->value(0, QStringLiteral("PK_NAME")), QStringLiteral("stock_level_pkey"));

    // The key of the table the probe reads, in whichever schema of the search
    // path it lives, read alone or with the others in bulk.
    for (bool prefetched : {false, true}) {
        if (prefetched)
            db->catalogue().prefetch({QStringLiteral("order_line"), QStringLiteral("stock_level")});
        const auto keys = db->catalogue().primaryKeys(QStringLiteral("order_line"));
        ASSERT_TRUE(keys.has_value());
        ASSERT_EQ(keys->size(), 2);
        EXPECT_EQ(keys->at(0).name, QStringLiteral("order_line_pkey"));
        EXPECT_EQ(keys->at(0).column, QStringLiteral("order_id"));
        EXPECT_EQ(keys->at(1).column, QStringLiteral("line_no"));
        const auto stock = db->catalogue().primaryKeys(QStringLiteral("stock_level"));
        ASSERT_TRUE(stock.has_value());
        ASSERT_EQ(stock->size(), 2) << prefetched;
        EXPECT_EQ(stock->at(0).column, QStringLiteral("warehouse_id"));
        EXPECT_EQ(stock->at(1).column, QStringLiteral("product_id"));
        // A view has no primary key: that is an empty list, not a failure.
        const auto none = db->catalogue().primaryKeys(QStringLiteral("order_totals"));
        ASSERT_TRUE(none.has_value());
        EXPECT_TRUE(none->isEmpty());
    }
}

TEST_F(PostgresCatalogue, RestrictionsAreValuesEvenWithQuotes)
{
    // A rowset code, its restriction values by position, the column to collect and the values that
    // must come back in order.
    struct Case {
        int code;
        QStringList criteria;
        const char *column;
        QStringList expected;
    };
    // The "x' OR '1'='1" cases must match nothing, so a quote in a restriction is compared as part
    // of a value, and "VIEW" in fourth place keeps only views.
    const Case cases[] = {
        {20, {"", "", "it's"}, "TABLE_NAME", {"it's"}},
        {20, {"", "", "x' OR '1'='1"}, "TABLE_NAME", {}},
        {20, {"", "sales", "", "VIEW"}, "TABLE_NAME", {"order_totals"}},
        {28, {"", "sales", "it's"}, "COLUMN_NAME", {"id"}},
        {8, {"", "", "", "", "sales", "it's"}, "CONSTRAINT_NAME", {"it's_pkey"}},
        {10, {"", "", "", "", "stock", "stock_level", "PRIMARY KEY"}, "CONSTRAINT_NAME", {"stock_level_pkey"}},
        {10, {"", "x' OR '1'='1"}, "CONSTRAINT_NAME", {}},
    };
    for (const Case &c : cases) {
        data::DataError error;
        const auto rows = db->openSchema(c.code, c.criteria, &error);
        ASSERT_TRUE(rows.has_value()) << c.code << ": " << error.text().toStdString();
        QStringList values;
        for (int r = 0; r < rows->rows.size(); ++r)
            values.append(rows->value(r, QString::fromLatin1(c.column)).value_or(QString()));
        EXPECT_EQ(values, c.expected) << c.code << " " << c.criteria.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(PostgresCatalogue, RowsetsServedByTheDriverOrInformationSchema)
{
    // A rowset that cannot be served says so, with the provider message or the driver's own diagnostic.
    for (int code = 0; code <= 38; ++code) {
        data::DataError error;
        if (!db->openSchema(code, {}, &error, 50)) {
            EXPECT_FALSE(error.message.isEmpty()) << code;
        }
    }
    // These codes must fail with exactly this message.
    for (int code : {0, 18, 21, 31, 32, 38}) {
        data::DataError error;
        EXPECT_FALSE(db->openSchema(code, {}, &error).has_value()) << code;
        EXPECT_EQ(error.message.toStdString(), "Schema rowset not supported by this provider") << code;
    }
    // These codes must succeed; 13 and 33 to 37 are in neither list, so only the loop above covers
    // them.
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
        data::DataError error;
        EXPECT_TRUE(db->openSchema(code, {}, &error, 50).has_value()) << code << ": " << error.text().toStdString();
    }
}

TEST_F(PostgresCatalogue, EachServedRowsetHasItsColumns)
{
    expectRowsetColumns(*db, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30});
}

TEST_F(PostgresCatalogue, WrongPasswordGivesTheServerDiagnostic)
{
    data::OdbcDatabase other(settings);
    QString wrong = base;
    // Only a password written in braces is replaced; ASSERT_NE below stops the test if the base
    // string has none.
    wrong.replace(QRegularExpression(QStringLiteral("PWD=\\{.*\\};")), QStringLiteral("PWD=wrong;"));
    ASSERT_NE(wrong, base);
    data::DataError error;
    EXPECT_FALSE(other.open(wrong, &error));
    EXPECT_FALSE(other.isOpen());
    // State 08001 together with the server's own text, not a generic failure.
    EXPECT_EQ(error.state, QStringLiteral("08001"));
    EXPECT_TRUE(error.message.contains(QLatin1String("password authentication failed"))) << error.text().toStdString();
}

// Tables created with quoted names: mixed case and reserved words, in a database of their own.
TEST(PostgresQuotedNames, MixedCaseAndReservedWordTablesAreRead)
{
    QString connection = serverConnection("postgres");
    ASSERT_TRUE(connection.contains(QLatin1String("Database=orvala;")));
    // Same server and credentials, another database; the ASSERT above guarantees the text to
    // replace is there.
    connection.replace(QLatin1String("Database=orvala;"), QLatin1String("Database=orvala_names;"));
    SettingsStore settings;
    auto db = openDatabase(settings, connection);
    ASSERT_TRUE(db->isOpen());
    QStringList tables = tableNames(db->catalogue());
    // Sorted because ordinary byte order puts the capitalised "Orders" before the lower-case
    // names.
    tables.sort();
    ASSERT_EQ(tables, QStringList({"Orders", "group", "order", "user"}));

    // Expected columns per table, listed in an order other than the sorted one.
    const std::pair<const char *, std::vector<ColumnCase>> expected[] = {
        {"Orders", {{"OrderId", 3, 10}, {"Note", 202, 20}}},
        {"order", {{"id", 3, 10}, {"user", 202, 10}}},
        {"user", {{"id", 3, 10}, {"group", 3, 10}}},
        {"group", {{"id", 3, 10}}},
    };
    for (const auto &[table, columns] : expected)
        expectColumns(db->catalogue(), QString::fromUtf8(table), columns);
    expectBulkMatchesProbe(*db, tables, tables);

    // Whichever table comes first, the bulk read serves the run.
    db->catalogue().prefetch(tables);
    for (const auto &[table, columns] : expected)
        expectColumns(db->catalogue(), QString::fromUtf8(table), columns);
    // The key of "user" must be read, and its columns include the reserved word "group".
    const auto key = db->catalogue().primaryKeys(QStringLiteral("user"));
    ASSERT_TRUE(key.has_value());
    ASSERT_EQ(key->size(), 2);
    EXPECT_EQ(key->at(0).column, QStringLiteral("id"));
    EXPECT_EQ(key->at(1).column, QStringLiteral("group"));
}

} // namespace
} // namespace orvala::test
