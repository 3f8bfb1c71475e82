/*
 * Tests loadCatalogue against FakeDatabase. It opens the connection, asks for schema rowsets by
 * code and criteria, and reports progress, the open, and table or schema names through the
 * CatalogueLoadReport callbacks. Its options argument chooses the connect mode, whether views are
 * listed, and a schema name. The checks cover which rowset calls each mode makes, the names and
 * running counts reported, the progress texts, and how a failed open or an unanswered rowset ends.
 */
#include "data/catalogue_loader.h"

#include "../fake_database.h"

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::data;

namespace {

// Keeps what a load reports, in order.
struct Recorded {
    // Each field is filled by the callback of the same name built in report(). The lambdas capture
    // this, so a Recorded must outlive every load it is given to.
    QStringList progress;
    int opened = 0;
    QList<QStringList> tableBatches;
    QList<int> tableCounts;
    QStringList schemas;
    CatalogueLoadReport report()
    {
        CatalogueLoadReport r;
        r.progress = [this](const QString &text) { progress.append(text); };
        r.opened = [this] { ++opened; };
        // Each batch of names arrives with a running count. The count can exceed the names seen so
        // far, because a Null name is counted but not listed.
        r.tables = [this](const QStringList &names, int count) {
            tableBatches.append(names);
            tableCounts.append(count);
        };
        r.schemas = [this](const QStringList &names, int) { schemas += names; };
        return r;
    }
};

const QString kConnection = QStringLiteral("Provider=SQLOLEDB.1;Initial Catalog=Shop");
// The criteria for rowset 20 when listing tables: four slots, with only the fourth, TABLE, set.
const QStringList kTableType{"", "", "", "TABLE"};

} // namespace

TEST(CatalogueLoader, ConnectionThatDoesNotOpenLoadsNothing)
{
    FakeDatabase db;
    db.opens = false;
    Recorded seen;
    const CatalogueLoadOutcome outcome = loadCatalogue(db, kConnection, {2, false, {}}, seen.report());

    // A failed open keeps the driver's error, tries the connection string once, never fires opened
    // and asks for no rowset.
    EXPECT_FALSE(outcome.opened);
    EXPECT_EQ(outcome.error.text(), "28000: Login failed for user 'sa'");
    EXPECT_EQ(db.openedWith, QStringList({kConnection}));
    // The empty text at the end closes every load in these tests, whether or not it opened.
    EXPECT_EQ(seen.progress, QStringList({"Open connection", ""}));
    EXPECT_EQ(seen.opened, 0);
    EXPECT_TRUE(outcome.tables.isEmpty());
    EXPECT_TRUE(db.schemaCalls.isEmpty());
}

TEST(CatalogueLoader, ListsTablesOrViewsPerConnectMode)
{
    struct Case {
        int mode;
        bool views;
        QString schema;
        QList<QStringList> criteria; // rowset 20 calls expected
        QStringList tables;
    };
    const QStringList links{"", "", "", "LINK"};
    // Mode 2 lists tables and ignores a given schema; mode 4 with views asks for VIEW; mode 1 puts
    // the schema in the second criteria slot. Mode 3 makes a second call for LINK and appends
    // those names after its own tables or views.
    const Case cases[] = {
        {2, false, {}, {kTableType}, {"CUSTOMERS", "ORDERS"}},
        {4, true, {}, {{"", "", "", "VIEW"}}, {"V_SALES"}},
        // Only an Oracle schema connect passes the schema.
        {1, false, "HR", {{"", "HR", "", "TABLE"}}, {"EMP"}},
        {2, false, "HR", {kTableType}, {"CUSTOMERS", "ORDERS"}},
        // Access: own tables (or views) first, then the linked tables.
        {3, false, {}, {kTableType, links}, {"CUSTOMERS", "ORDERS", "REMOTE"}},
        {3, true, {}, {{"", "", "", "VIEW"}, links}, {"V_SALES", "REMOTE"}},
    };
    for (const Case &c : cases) {
        FakeDatabase db;
        db.answer(20, kTableType, FakeDatabase::names("TABLE_NAME", {"CUSTOMERS", "ORDERS"}));
        db.answer(20, QStringList{"", "", "", "VIEW"}, FakeDatabase::names("TABLE_NAME", {"V_SALES"}));
        db.answer(20, QStringList{"", "HR", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"EMP"}));
        db.answer(20, links, FakeDatabase::names("TABLE_NAME", {"REMOTE"}));
        Recorded seen;

        const CatalogueLoadOutcome outcome = loadCatalogue(db, kConnection, {c.mode, c.views, c.schema}, seen.report());
        EXPECT_TRUE(outcome.opened) << c.mode;
        QList<QStringList> criteria;
        for (const auto &call : db.schemaCalls) {
            EXPECT_EQ(call.code, 20);
            criteria.append(call.criteria);
        }
        EXPECT_EQ(criteria, c.criteria) << c.mode;
        EXPECT_EQ(outcome.tables, c.tables) << c.mode;
        QStringList reported;
        for (const QStringList &batch : seen.tableBatches)
            reported += batch;
        EXPECT_EQ(reported, c.tables) << c.mode;
        // The last running count equals the number of tables across all batches.
        EXPECT_EQ(seen.tableCounts.last(), c.tables.size()) << c.mode;
        EXPECT_TRUE(outcome.schemas.isEmpty());
        EXPECT_EQ(seen.opened, 1);
        EXPECT_EQ(seen.progress, QStringList({"Open connection", "Open Schema Recordset", "Search Tables", ""}));
    }
}

TEST(CatalogueLoader, OracleConnectListsSchemasAndNoTables)
{
    FakeDatabase db;
    db.answer(17, std::nullopt, FakeDatabase::names("SCHEMA_NAME", {"HR", "SCOTT"}));
    Recorded seen;
    // Mode 0 asks only for rowset 17, with no criteria, and reports schema names in place of
    // tables.
    const CatalogueLoadOutcome outcome = loadCatalogue(db, kConnection, {0, false, {}}, seen.report());
    EXPECT_TRUE(outcome.opened);
    EXPECT_TRUE(outcome.tables.isEmpty());
    EXPECT_EQ(outcome.schemas, QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(seen.schemas, QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(seen.progress, QStringList({"Open connection", "Open Schema Recordset", "Search Schemas", ""}));
    ASSERT_EQ(db.schemaCalls.size(), 1);
    EXPECT_EQ(db.schemaCalls[0].code, 17);
    EXPECT_TRUE(db.schemaCalls[0].criteria.isEmpty());
}

TEST(CatalogueLoader, RowsetThatFailsStillEndsOpened)
{
    // A Null name is skipped but counted.
    FakeDatabase db;
    Rowset withNull = FakeDatabase::names("TABLE_NAME", {"A"});
    // Adds a row whose single value is Null.
    withNull.rows.append({std::nullopt});
    db.answer(20, std::nullopt, withNull);
    Recorded seen;
    const CatalogueLoadOutcome outcome = loadCatalogue(db, kConnection, {2, false, {}}, seen.report());
    EXPECT_EQ(outcome.tables, QStringList({"A"}));
    // Two rows were read but only one name kept, so the count is 2 against 1 table.
    EXPECT_EQ(seen.tableCounts.last(), 2);

    // The fake supports no rowset at all.
    FakeDatabase none;
    // With no rowset answered, the load still counts as opened and lists no schemas. The report
    // argument is left out here, so its callbacks are optional.
    const CatalogueLoadOutcome empty = loadCatalogue(none, kConnection, {0, false, {}});
    EXPECT_TRUE(empty.opened);
    EXPECT_TRUE(empty.schemas.isEmpty());
}

TEST(CatalogueLoader, LargeCatalogueIsReportedInBatches)
{
    QStringList names;
    for (int i = 0; i < 20000; ++i)
        names.append(QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')));
    FakeDatabase db;
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", names));
    Recorded seen;

    const CatalogueLoadOutcome outcome = loadCatalogue(db, kConnection, {2, false, {}}, seen.report());
    EXPECT_EQ(outcome.tables, names);
    EXPECT_GT(seen.tableBatches.size(), 1);
    // 20000 names in at most 200 batches means at least 100 names per batch on average. The counts
    // never decrease and end at the total.
    EXPECT_LE(seen.tableBatches.size(), 20000 / 100) << "a batch holds many names, not one";
    for (int i = 1; i < seen.tableCounts.size(); ++i)
        EXPECT_GE(seen.tableCounts[i], seen.tableCounts[i - 1]);
    EXPECT_EQ(seen.tableCounts.last(), 20000);
}
