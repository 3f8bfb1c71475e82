// The generate-all run: the pages of each table after the data-access run, their
// files and failures joined to the run's result, and the hook a window sends them through.
#include "data/memory_catalogue.h"
#include "gen/generate_run.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen;

namespace {

class CountingCatalogue : public data::MemoryCatalogue {
public:
    std::optional<QList<data::ForeignKeyRow>> foreignKeys() override
    {
        ++foreignKeyReads;
        return MemoryCatalogue::foreignKeys();
    }
    int foreignKeyReads = 0;
};

struct GenerateRun : ::testing::Test {
    QTemporaryDir out;
    CountingCatalogue catalogue;
    ColumnTypeTables types;
    vbnet::VbNetOptions options;

    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        types.fill();
        for (const QString &t : {QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS")}) {
            catalogue.addTable({t, QStringLiteral("TABLE")});
            catalogue.setColumns(t, QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10},
                                                                 {QStringLiteral("CUSTOMER_ID"), 3, 10}});
            catalogue.addPrimaryKey(t, {QStringLiteral("PK_") + t, QStringLiteral("ID")});
        }
        catalogue.addForeignKey({QString(), QStringLiteral("CUSTOMERS"), QStringLiteral("ID"), QString(),
                                 QStringLiteral("ORDERS"), QStringLiteral("CUSTOMER_ID"), 1});
        options.tables = {QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")};
        options.prefix = QStringLiteral("SHOP_");
        options.projectName = QStringLiteral("ShopWeb");
        options.path = out.path() + QDir::separator();
        options.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
    }
    RunInputs inputs(RunKind kind) { return {kind, options, catalogue, types}; }
    QString project(const QString &file) const { return options.projectFolder() + QDir::toNativeSeparators(file); }
};

} // namespace

TEST_F(GenerateRun, PagesFollowTheDataAccessRunWithWebConfigAndKeysReadOnce)
{
    RunInputs run = inputs(RunKind::VbNetWithPages);
    QStringList order; // data-access tables, then page tables, as announced
    run.progress.table = [&](const QString &t) { order.append(QStringLiteral("class ") + t); };
    run.pagesOf = [&](const QString &t) { order.append(QStringLiteral("pages ") + t); };
    const RunResult result = runGeneration(run);

    EXPECT_EQ(order, (QStringList{QStringLiteral("class ORDERS"), QStringLiteral("class CUSTOMERS"),
                                  QStringLiteral("pages ORDERS"), QStringLiteral("pages CUSTOMERS")}));
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();
    // Web.config is written although the options did not ask for it: the pages read it.
    EXPECT_TRUE(result.filesWritten.contains(project(QStringLiteral("Web.config"))));
    const QStringList pages = {project(QStringLiteral("User_Interface/edit_ORDERS.aspx")),
                               project(QStringLiteral("User_Interface/edit_ORDERS.aspx.vb")),
                               project(QStringLiteral("User_Interface/edit_CUSTOMERS.aspx")),
                               project(QStringLiteral("User_Interface/edit_CUSTOMERS.aspx.vb"))};
    ASSERT_GT(result.filesWritten.size(), pages.size());
    EXPECT_EQ(result.filesWritten.mid(result.filesWritten.size() - pages.size()), pages);
    EXPECT_TRUE(result.filesWritten.contains(project(QStringLiteral("Data_Access/SHOP_Classes.vb"))));
    // One read for the data-access classes, one shared by every table's pages.
    EXPECT_EQ(catalogue.foreignKeyReads, 2);

    // Without pages: no page and no Web.config.
    QDir(options.projectFolder()).removeRecursively();
    order.clear();
    RunInputs plain = inputs(RunKind::VbNet);
    plain.pagesOf = run.pagesOf;
    const RunResult dataOnly = runGeneration(plain);
    EXPECT_FALSE(order.contains(QStringLiteral("pages ORDERS")));
    EXPECT_FALSE(dataOnly.filesWritten.contains(project(QStringLiteral("Web.config"))));
    EXPECT_FALSE(QFile::exists(pages[0]));
}

TEST_F(GenerateRun, HookResultsJoinTheListOnceAndCarryRefusalsAndSkippedSteps)
{
    RunInputs run = inputs(RunKind::VbNetWithPages);
    options.tables.append(QStringLiteral("../ESCAPE"));
    run.options = options;
    QStringList events;
    // A file of every table's pages, and one the data-access run wrote already.
    const QString shared = project(QStringLiteral("User_Interface/menu_links.txt"));
    const QString config = project(QStringLiteral("Web.config"));
    run.pages.begin = [&] {
        events.append(QStringLiteral("begin"));
        return true;
    };
    run.pages.table = [&](const QString &table, const QList<data::ForeignKeyRow> &keys) {
        events.append(table + QStringLiteral(" keys=%1").arg(keys.size()));
        aspx::AspxResult pages;
        if (table.startsWith(QLatin1Char('.'))) {
            pages.refused = QStringLiteral("refused ") + table;
            return std::optional(pages);
        }
        pages.filesWritten = {shared, config, project(table)};
        pages.skipped = {QStringLiteral("skipped in ") + table};
        return std::optional(pages);
    };
    run.pages.end = [&] { events.append(QStringLiteral("end")); };
    const RunResult result = runGeneration(run);

    EXPECT_EQ(events, (QStringList{QStringLiteral("begin"), QStringLiteral("ORDERS keys=1"),
                                   QStringLiteral("CUSTOMERS keys=1"), QStringLiteral("../ESCAPE keys=1"),
                                   QStringLiteral("end")}));
    EXPECT_EQ(result.filesWritten.count(config), 1);
    ASSERT_EQ(result.filesWritten.count(shared), 1);
    const QStringList tail = result.filesWritten.mid(result.filesWritten.indexOf(shared));
    EXPECT_EQ(tail, (QStringList{shared, project(QStringLiteral("ORDERS")), project(QStringLiteral("CUSTOMERS"))}))
        << tail.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(result.skipped.size(), 3);
    EXPECT_EQ(result.skipped.mid(result.skipped.size() - 3),
              (QStringList{QStringLiteral("skipped in ORDERS"), QStringLiteral("skipped in CUSTOMERS"),
                           QStringLiteral("refused ../ESCAPE")}));
}

TEST_F(GenerateRun, HookCanDeclineThePagesOrStopThemMidway)
{
    struct Case {
        const char *name;
        bool begins;
        int stopAt; // the call whose window is gone; -1: none
        QStringList expected;
    };
    const Case cases[] = {
        {"window did not open", false, -1, {QStringLiteral("begin")}},
        {"window gone at the first table", true, 0,
         {QStringLiteral("begin"), QStringLiteral("ORDERS"), QStringLiteral("end")}},
    };
    for (const Case &c : cases) {
        catalogue.foreignKeyReads = 0;
        QStringList events;
        RunInputs run = inputs(RunKind::VbNetWithPages);
        run.pages.begin = [&] {
            events.append(QStringLiteral("begin"));
            return c.begins;
        };
        run.pages.table = [&](const QString &table, const QList<data::ForeignKeyRow> &) {
            const int call = int(events.size()) - 1;
            events.append(table);
            return call == c.stopAt ? std::nullopt : std::optional(aspx::AspxResult{});
        };
        run.pages.end = [&] { events.append(QStringLiteral("end")); };
        const RunResult result = runGeneration(run);
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(catalogue.foreignKeyReads, c.begins ? 2 : 1) << c.name;
        EXPECT_FALSE(result.filesWritten.isEmpty()) << c.name; // the data-access run stands
    }
}

// Foreign keys that cannot be read leave the pages without their links to other
// tables: said once for the page step, as the data-access step says it.
TEST_F(GenerateRun, UnreadableForeignKeysAreReportedForThePagesToo)
{
    catalogue.setForeignKeysReadable(false);
    const RunResult result = runGeneration(inputs(RunKind::VbNetWithPages));
    EXPECT_EQ(result.skipped, (QStringList{QStringLiteral("foreign keys could not be read"),
                                           QStringLiteral("Foreign keys not read: the edit pages have no links to other tables")}));
    EXPECT_TRUE(result.filesWritten.contains(project(QStringLiteral("User_Interface/edit_ORDERS.aspx"))));
}

// A prefix or project name that is a path would put files outside the output
// folder: the run writes nothing at all.
TEST_F(GenerateRun, APrefixOrProjectThatIsAPathIsRefused)
{
    options.path = out.path() + QStringLiteral("/one/two/"); // an escape would still land in the test's folder
    for (const auto &[prefix, project] : {std::pair{QStringLiteral("../../escP"), QStringLiteral("ShopWeb")},
                                          std::pair{QStringLiteral("SHOP_"), QStringLiteral("../escProj")}}) {
        options.prefix = prefix;
        options.projectName = project;
        for (const RunKind kind : {RunKind::VbNet, RunKind::Vb6, RunKind::VbNetWithPages}) {
            const RunResult result = runGeneration(inputs(kind));
            EXPECT_TRUE(result.filesWritten.isEmpty());
            ASSERT_EQ(result.skipped.size(), 1);
            EXPECT_TRUE(result.skipped[0].contains(QStringLiteral("cannot be used in a file name")));
        }
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
