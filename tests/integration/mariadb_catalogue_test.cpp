// Type codes (signed and unsigned) and foreign keys on MariaDB.
#include "database_fixture.h"
#include "rowset_columns.h"

namespace orvala::test {
namespace {

// Each test gets its own connection to the MariaDB test server; a missing server or failed open
// stops the test in SetUp.
class MariadbCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString connection = serverConnection("mariadb");
        ASSERT_FALSE(connection.isEmpty());
        db = openDatabase(settings, connection);
        ASSERT_TRUE(db->isOpen());
    }

    SettingsStore settings;
    std::unique_ptr<data::OdbcDatabase> db;
};

TEST_F(MariadbCatalogue, TypeCodesOfRealColumns)
{
    // Signed and unsigned columns of the same width must get different type codes, e.g. tiny_qty
    // 16 against tiny_flags 17, and big_qty 20 with size 20 against big_u 21 with size 19.
    expectColumns(db->catalogue(), QStringLiteral("product"),
                  {{"product_id", 3, 10}, {"name", 202, 60}, {"code", 130, 8}, {"notes", 203, 65535},
                   {"price", 131, 10}, {"weight", 5, 15}, {"ratio", 4, 7}, {"tiny_qty", 16, 3},
                   {"tiny_flags", 17, 3}, {"small_qty", 2, 5}, {"small_u", 18, 5}, {"int_u", 19, 10},
                   {"big_qty", 20, 20}, {"big_u", 21, 19}, {"active", 11, 1}, {"added_on", 133, 10},
                   {"added_at", 134, 8}, {"changed_at", 135, 19}, {"stamp", 135, 19}, {"picture", 205, 65535},
                   {"raw", 204, 16}});
}

TEST_F(MariadbCatalogue, ListsTheTablesOfItsOwnDatabase)
{
    // tableNames keeps the catalogue's order, so this also checks the order, and that only this
    // database's tables are listed.
    EXPECT_EQ(tableNames(db->catalogue()),
              (QStringList{"product", "product_names", "stock_level", "transfer", "warehouse"}));
    data::DataError error;
    // Restricted to information_schema's TABLES, the rowset finds exactly one row, though that
    // table is not among those listed above.
    const auto schemaTables = db->openSchema(20, {QStringLiteral("information_schema"), QString(), QStringLiteral("TABLES")}, &error);
    ASSERT_TRUE(schemaTables.has_value()) << error.text().toStdString();
    EXPECT_EQ(schemaTables->rows.size(), 1);
}

TEST_F(MariadbCatalogue, BulkReadMatchesProbe)
{
    const QStringList mine{"product", "warehouse", "stock_level", "transfer", "product_names"};
    // Every table of this database is both asked for and required.
    expectBulkMatchesProbe(*db, mine, mine);
    expectBulkForeignKeysMatchRowset(*db);
}

TEST_F(MariadbCatalogue, ForeignKeysOfWholeDatabase)
{
    const auto rows = db->catalogue().foreignKeys();
    ASSERT_TRUE(rows.has_value());
    // MariaDB gives no schema, hence the leading dots; transfer's two-column key to stock_level
    // shows as ordinals 1 and 2.
    EXPECT_EQ(keyRows(*rows), (std::vector<std::string>{
                                  ".product.product_id <- .stock_level.product_id#1",
                                  ".stock_level.product_id <- .transfer.product_id#2",
                                  ".stock_level.warehouse_id <- .transfer.warehouse_id#1",
                                  ".warehouse.warehouse_id <- .stock_level.warehouse_id#1",
                              }));
}

TEST_F(MariadbCatalogue, CompositePrimaryKey)
{
    // Prefetched first, so the key is read from whatever the prefetch gathered.
    db->catalogue().prefetch({QStringLiteral("stock_level")});
    const auto keys = db->catalogue().primaryKeys(QStringLiteral("stock_level"));
    ASSERT_TRUE(keys.has_value());
    // Columns must come in key order, warehouse_id then product_id, not in table order.
    ASSERT_EQ(keys->size(), 2);
    EXPECT_EQ(keys->at(0).column, QStringLiteral("warehouse_id"));
    EXPECT_EQ(keys->at(1).column, QStringLiteral("product_id"));
    EXPECT_EQ(keys->at(0).name, QStringLiteral("PRIMARY"));
}

TEST_F(MariadbCatalogue, EachServedRowsetHasItsColumns)
{
    // The rowset codes this server is expected to serve.
    expectRowsetColumns(*db, {1, 4, 12, 13, 14, 16, 17, 19, 20, 22, 23, 26, 27, 28, 29, 30});
}

} // namespace
} // namespace orvala::test
