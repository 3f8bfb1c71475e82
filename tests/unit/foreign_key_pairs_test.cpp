/*
 * Tests foreignKeyPairs, which keeps the foreign-key rows whose two tables are among the selected
 * names, optionally in one schema. They also test the parent and child table lists built from
 * those pairs.
 */
#include "gen/vbnet/foreign_key_pairs.h"

#include <gtest/gtest.h>

using namespace orvala::gen::vbnet;
using orvala::data::ForeignKeyRow;

namespace {
ForeignKeyRow row(const QString &pk, const QString &fk, const QString &schema = {})
{
    // The child table fk holds column pk_ID referring to ID in table pk, and both tables are in
    // the same schema.
    return {schema, pk, QStringLiteral("ID"), schema, fk, pk + QStringLiteral("_ID"), 1};
}
} // namespace

TEST(ForeignKeyPairs, FilterAndParentChildLists)
{
    const QList<ForeignKeyRow> rows = {
        row(QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS")),
        row(QStringLiteral("EMPLOYEES"), QStringLiteral("EMPLOYEES")), // self-reference
        row(QStringLiteral("WAREHOUSES"), QStringLiteral("TRANSFERS")),
        row(QStringLiteral("WAREHOUSES"), QStringLiteral("TRANSFERS")), // second key to the same table
        row(QStringLiteral("PRODUCTS"), QStringLiteral("ORDERS")),      // PRODUCTS not selected
        row(QStringLiteral("customers"), QStringLiteral("ORDERS")),     // names compare exactly
    };
    const QStringList selected = {QStringLiteral("CUSTOMERS"), QStringLiteral("EMPLOYEES"), QStringLiteral("ORDERS"),
                                  QStringLiteral("TRANSFERS"), QStringLiteral("WAREHOUSES")};
    const auto pairs = foreignKeyPairs(rows, selected, QString());
    // Only three of the six rows become pairs: PRODUCTS is not selected, and "customers" does not
    // match "CUSTOMERS".
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(parentTableList(pairs, QStringLiteral("ORDERS")), QStringList{QStringLiteral("CUSTOMERS")});
    EXPECT_EQ(childTableList(pairs, QStringLiteral("CUSTOMERS")), QStringList{QStringLiteral("ORDERS")});
    // WAREHOUSES appears once, though two keys link it to TRANSFERS.
    EXPECT_EQ(parentTableList(pairs, QStringLiteral("TRANSFERS")), QStringList{QStringLiteral("WAREHOUSES")});
    // The self-referencing key puts EMPLOYEES in neither of its own lists.
    EXPECT_TRUE(parentTableList(pairs, QStringLiteral("EMPLOYEES")).isEmpty());
    EXPECT_TRUE(childTableList(pairs, QStringLiteral("EMPLOYEES")).isEmpty());

    // Schema filter: both schemas must equal the selected one.
    const QList<ForeignKeyRow> schemaRows = {row(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("SHOP")),
                                             {QStringLiteral("SHOP"), QStringLiteral("A"), QStringLiteral("ID"),
                                              QStringLiteral("OTHER"), QStringLiteral("B"), QStringLiteral("A_ID"), 1}};
    // With a schema given, the row whose child is in OTHER is dropped; with an empty schema both
    // rows pass.
    EXPECT_EQ(foreignKeyPairs(schemaRows, {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("SHOP")).size(), 1);
    EXPECT_EQ(foreignKeyPairs(schemaRows, {QStringLiteral("A"), QStringLiteral("B")}, QString()).size(), 2);
}

TEST(ForeignKeyPairs, ListsHoldAtMostOneHundredNames)
{
    QList<ForeignKeyRow> rows;
    QStringList selected = {QStringLiteral("HUB")};
    for (int i = 0; i < 101; ++i) {
        // Three-digit padding gives T000..T100, so alphabetical and creation order agree.
        const QString t = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        selected.append(t);
        rows.append(row(t, QStringLiteral("HUB")));
    }
    const auto parents = parentTableList(foreignKeyPairs(rows, selected, QString()), QStringLiteral("HUB"));
    // HUB has 101 parents, but the list keeps 100 and drops T100.
    ASSERT_EQ(parents.size(), 100);
    EXPECT_EQ(parents.back(), QStringLiteral("T099"));
}
