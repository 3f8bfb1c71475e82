#include "data/catalogue_loader.h"

#include "../fake_database.h"
#include "app/messages.h"
#include "app/shared_values.h"
#include "app/yield_ui.h"

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::data;

namespace {

// Keeps what the load shows, as the windows would.
struct RecordingView : CatalogueLoadView {
    QString connected = QStringLiteral("Connected");
    QStringList progress;
    QStringList counts;
    int busy = 0;
    QString status = QStringLiteral("described");
    QString connectionText = QStringLiteral("text");
    QStringList tables{QStringLiteral("PREVIOUS")};
    QStringList schemas{QStringLiteral("OLD_SCHEMA")};
    int tableBatches = 0;

    void setConnectedText(const QString &t) override { connected = t; }
    void setProgressText(const QString &t) override { progress.append(t); }
    void setCountText(const QString &t) override { counts.append(t); }
    void setBusy(bool b) override { busy += b ? 1 : -1; }
    void setStatusText(const QString &t) override { status = t; }
    void setConnectionText(const QString &t) override { connectionText = t; }
    void clearTables() override { tables.clear(); }
    void appendTables(const QStringList &n) override
    {
        tables += n;
        ++tableBatches;
    }
    void clearSchemas() override { schemas.clear(); }
    void appendSchemas(const QStringList &n) override { schemas += n; }
};

struct CatalogueLoaderTest : ::testing::Test {
    FakeDatabase db;
    SharedValues values;
    RecordedMessages messages;
    CatalogueLoader loader{db, values, messages};
    RecordingView view;

    void SetUp() override
    {
        values.CurrentConnectionString = QStringLiteral("Provider=SQLOLEDB.1;Initial Catalog=Shop");
        values.SelectedSchema = QStringLiteral("HR");
        values.IsConnected = 1;
    }
    void TearDown() override { setYieldUiHook({}); }
    CatalogueLoadResult load(int mode, bool views = false, const QString &schema = {})
    {
        values.ConnectMode = mode;
        return loader.load({mode, views, schema}, view);
    }
};

const QStringList kTableType{"", "", "", "TABLE"};

} // namespace

TEST_F(CatalogueLoaderTest, ConnectionThatDoesNotOpenLoadsNothing)
{
    db.opens = false;
    EXPECT_EQ(load(2), CatalogueLoadResult::NotOpened);

    EXPECT_EQ(db.openedWith, QStringList({values.CurrentConnectionString}));
    EXPECT_EQ(messages.texts, QStringList({"Connection not opened"}));
    EXPECT_EQ(messages.details, QStringList({"28000: Login failed for user 'sa'"}));
    EXPECT_EQ(view.progress, QStringList({"Open connection", ""}));
    EXPECT_EQ(view.status, "Not connected");
    EXPECT_EQ(view.connectionText, "");
    EXPECT_EQ(view.connected, "");
    EXPECT_EQ(view.tables, QStringList({"PREVIOUS"}));
    EXPECT_EQ(values.IsConnected, 0);
    EXPECT_EQ(values.SelectedSchema, "HR");
    EXPECT_EQ(view.busy, 0);
    EXPECT_TRUE(db.schemaCalls.isEmpty());
}

TEST_F(CatalogueLoaderTest, ListsTablesOrViewsPerConnectMode)
{
    struct Case {
        int mode;
        bool views;
        QString schema;
        QList<QStringList> criteria; // rowset 20 calls expected
        QStringList tables;
    };
    const QStringList links{"", "", "", "LINK"};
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
        FakeDatabase fresh;
        fresh.answer(20, kTableType, FakeDatabase::names("TABLE_NAME", {"CUSTOMERS", "ORDERS"}));
        fresh.answer(20, QStringList{"", "", "", "VIEW"}, FakeDatabase::names("TABLE_NAME", {"V_SALES"}));
        fresh.answer(20, QStringList{"", "HR", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"EMP"}));
        fresh.answer(20, links, FakeDatabase::names("TABLE_NAME", {"REMOTE"}));
        CatalogueLoader l(fresh, values, messages);
        RecordingView v;
        values.SelectedSchema = QStringLiteral("HR");
        values.IsConnected = 0;
        values.ConnectMode = c.mode;

        EXPECT_EQ(l.load({c.mode, c.views, c.schema}, v), CatalogueLoadResult::Connected);
        QList<QStringList> criteria;
        for (const auto &call : fresh.schemaCalls) {
            EXPECT_EQ(call.code, 20);
            criteria.append(call.criteria);
        }
        EXPECT_EQ(criteria, c.criteria) << c.mode;
        EXPECT_EQ(v.tables, c.tables) << c.mode;
        EXPECT_EQ(v.schemas, QStringList({"OLD_SCHEMA"}));
        EXPECT_EQ(v.progress, QStringList({"Open connection", "Open Schema Recordset", "Search Tables", ""}));
        EXPECT_EQ(v.counts.last(), "");
        EXPECT_EQ(v.counts.at(v.counts.size() - 2), QString::number(c.tables.size()));
        EXPECT_EQ(v.connected, "Connected");
        EXPECT_EQ(v.busy, 0);
        EXPECT_EQ(values.IsConnected, 1);
        EXPECT_EQ(values.SelectedSchema, "");
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(CatalogueLoaderTest, OracleConnectListsSchemasAndEmptiesTables)
{
    db.answer(17, std::nullopt, FakeDatabase::names("SCHEMA_NAME", {"HR", "SCOTT"}));
    EXPECT_EQ(load(0), CatalogueLoadResult::Connected);
    EXPECT_EQ(view.tables, QStringList());
    EXPECT_EQ(view.schemas, QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(view.progress, QStringList({"Open connection", "Open Schema Recordset", "Search Schemas", ""}));
    ASSERT_EQ(db.schemaCalls.size(), 1);
    EXPECT_EQ(db.schemaCalls[0].code, 17);
    EXPECT_TRUE(db.schemaCalls[0].criteria.isEmpty());
}

TEST_F(CatalogueLoaderTest, RowsetThatFailsStillEndsConnected)
{
    // The fake supports no rowset at all; a Null name is skipped but counted.
    Rowset withNull = FakeDatabase::names("TABLE_NAME", {"A"});
    withNull.rows.append({std::nullopt});
    db.answer(20, std::nullopt, withNull);
    EXPECT_EQ(load(2), CatalogueLoadResult::Connected);
    EXPECT_EQ(view.tables, QStringList({"A"}));
    EXPECT_EQ(view.counts.at(view.counts.size() - 2), "2");

    FakeDatabase none;
    CatalogueLoader l(none, values, messages);
    RecordingView v;
    EXPECT_EQ(l.load({0, false, {}}, v), CatalogueLoadResult::Connected);
    EXPECT_TRUE(v.schemas.isEmpty());
    EXPECT_EQ(values.IsConnected, 1);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(CatalogueLoaderTest, LargeCatalogueArrivesInBatchesWithEventsBetween)
{
    QStringList names;
    for (int i = 0; i < 20000; ++i)
        names.append(QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0')));
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", names));
    int yields = 0;
    setYieldUiHook([&] { ++yields; });

    EXPECT_EQ(load(2), CatalogueLoadResult::Connected);
    EXPECT_EQ(view.tables, names);
    EXPECT_GT(view.tableBatches, 1);
    EXPECT_LT(yields, 2000);
    // The count keeps moving: increasing, up to the last name, then cleared.
    ASSERT_GE(view.counts.size(), 3);
    EXPECT_EQ(view.counts.first(), "");
    EXPECT_EQ(view.counts.last(), "");
    for (int i = 2; i < view.counts.size() - 1; ++i)
        EXPECT_GT(view.counts[i].toInt(), view.counts[i - 1].toInt());
    EXPECT_EQ(view.counts.at(view.counts.size() - 2), "20000");
}

TEST_F(CatalogueLoaderTest, LoadStartedWhileEventsRunSupersedesTheFirst)
{
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"NEW_TABLE"}));
    bool started = false;
    CatalogueLoadResult second{};
    setYieldUiHook([&] {
        if (started)
            return;
        started = true; // the user clicks another connect command while the first runs
        second = loader.load({2, false, {}}, view);
    });

    EXPECT_EQ(load(3), CatalogueLoadResult::Superseded);
    EXPECT_EQ(second, CatalogueLoadResult::Connected);
    EXPECT_EQ(db.openedWith.size(), 1);
    EXPECT_EQ(view.tables, QStringList({"NEW_TABLE"}));
    EXPECT_EQ(view.busy, 0);
}
