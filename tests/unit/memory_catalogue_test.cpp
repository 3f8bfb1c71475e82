/*
 * Checks that MemoryCatalogue reads a JSON catalogue snapshot into tables, columns, keys and SQL
 * naming, that catalogueSnapshot writes one back that reads the same, and that fromJson and
 * fromFile refuse input that is not a snapshot. Each catalogue here is built only from bytes, so
 * no database is involved.
 */
#include "data/memory_catalogue.h"

#include <gtest/gtest.h>

using namespace orvala::data;

TEST(MemoryCatalogue, ReadsAndWritesTheSnapshotFormat)
{
    // The view BROKEN has null columns and someFutureMember is not part of the format, yet the
    // snapshot must still load: the unknown member is ignored and a null column list stays
    // distinct from a listed table.
    const QByteArray json = R"({
      "tables": [{"name": "CUSTOMERS", "type": "TABLE"}, {"name": "ORDERS", "type": "TABLE"},
                 {"name": "BROKEN", "type": "VIEW"}],
      "columns": {
        "CUSTOMERS": [{"name": "ID", "type": 3, "size": 10}, {"name": "NAME", "type": 200, "size": 40}],
        "ORDERS": [{"name": "ORDER_ID", "type": 3, "size": 10}, {"name": "CUST_ID", "type": 3, "size": 10}],
        "BROKEN": null
      },
      "foreignKeys": [{"pkSchema": "", "pkTable": "CUSTOMERS", "pkColumn": "ID", "fkSchema": "",
                       "fkTable": "ORDERS", "fkColumn": "CUST_ID", "ordinal": 1}],
      "primaryKeys": {"ORDERS": [{"name": "PK_ORDERS", "column": "ORDER_ID"}]},
      "dbms": "MariaDB", "identifierQuote": "`",
      "someFutureMember": 42
    })";
    QString error;
    auto c = MemoryCatalogue::fromJson(json, &error);
    ASSERT_TRUE(c) << error.toStdString();
    ASSERT_EQ(c->tables().size(), 3);
    EXPECT_EQ(c->tables()[2].type, QStringLiteral("VIEW"));
    ASSERT_TRUE(c->columns(QStringLiteral("CUSTOMERS")));
    EXPECT_EQ(c->columns(QStringLiteral("CUSTOMERS"))->at(1).name, QStringLiteral("NAME"));
    EXPECT_EQ(c->columns(QStringLiteral("CUSTOMERS"))->at(1).size, 40);
    // A null column list and a table with no entry both read as an empty optional, not an empty
    // list, and the round trip below keeps that for BROKEN.
    EXPECT_FALSE(c->columns(QStringLiteral("BROKEN")));
    EXPECT_FALSE(c->columns(QStringLiteral("NOT_LISTED")));
    ASSERT_EQ(c->foreignKeys()->size(), 1);
    EXPECT_EQ(c->foreignKeys()->at(0).fkColumn, QStringLiteral("CUST_ID"));
    EXPECT_EQ(c->primaryKeys(QStringLiteral("ORDERS"))->at(0).name, QStringLiteral("PK_ORDERS"));
    EXPECT_EQ(c->sqlNaming().dbms, DbmsKind::MariaDb);
    EXPECT_EQ(c->sqlNaming().identifierQuote, QStringLiteral("`"));

    // Written back and read again, the snapshot describes the same catalogue.
    auto again = MemoryCatalogue::fromJson(catalogueSnapshot(*c, {}), &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(again->tables().size(), 3);
    EXPECT_FALSE(again->columns(QStringLiteral("BROKEN")));
    EXPECT_EQ(again->columns(QStringLiteral("ORDERS"))->at(1).name, QStringLiteral("CUST_ID"));
    EXPECT_EQ(again->foreignKeys()->size(), 1);
    EXPECT_EQ(again->sqlNaming().dbms, DbmsKind::MariaDb);
    EXPECT_EQ(again->sqlNaming().identifierQuote, QStringLiteral("`"));

    // A subset keeps only the keys between the chosen tables.
    auto subset = MemoryCatalogue::fromJson(catalogueSnapshot(*c, {QStringLiteral("ORDERS")}), &error);
    ASSERT_TRUE(subset);
    EXPECT_EQ(subset->tables().size(), 1);
    EXPECT_TRUE(subset->foreignKeys()->isEmpty());
}

TEST(MemoryCatalogue, SnapshotWithoutSqlNamingQuotesTheStandardWay)
{
    // With no dbms or identifierQuote members, the naming falls back to DbmsKind::Other and the
    // double quote.
    auto c = MemoryCatalogue::fromJson(R"({"tables": []})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sqlNaming().dbms, DbmsKind::Other);
    EXPECT_EQ(c->sqlNaming().identifierQuote, QStringLiteral("\""));
}

TEST(MemoryCatalogue, RejectsWhatIsNotASnapshot)
{
    QString error;
    // Each refusal writes error; broken JSON gets a message starting "not JSON", and an array at
    // the top level is refused as well as an object without "tables".
    EXPECT_FALSE(MemoryCatalogue::fromJson("{not json", &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("not JSON")));
    EXPECT_FALSE(MemoryCatalogue::fromJson("[]", &error));
    EXPECT_FALSE(MemoryCatalogue::fromJson("{\"columns\": {}}", &error));
    EXPECT_EQ(error, QStringLiteral("a catalogue snapshot needs a \"tables\" array"));
    EXPECT_FALSE(MemoryCatalogue::fromFile(QStringLiteral("/no/such/file.json"), &error));
}
