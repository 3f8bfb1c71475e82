// The generate-all run: the pages of each table after the data-access run, their
// files and failures joined to the run's result, and a run asked to stop midway.
#include "data/memory_catalogue.h"
#include "gen/generate_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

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
    std::optional<QList<data::CatalogueColumn>> columns(const QString &table, const QString &querySuffix) override
    {
        columnReads.append(table);
        return MemoryCatalogue::columns(table, querySuffix);
    }
    int foreignKeyReads = 0;
    QStringList columnReads; // each a probe query on a real database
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

// Each page reads its table's columns and those of the tables it links to; a
// table met again on a later page is not probed again.
TEST_F(GenerateRun, PagesProbeTheColumnsOfEachTableOnce)
{
    const RunResult result = runGeneration(inputs(RunKind::VbNetWithPages));
    ASSERT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();
    // Once for the data-access classes, once for the pages.
    for (const QString &table : options.tables)
        EXPECT_EQ(catalogue.columnReads.count(table), 2) << table.toStdString();
}

TEST_F(GenerateRun, RefusedPagesJoinTheSkippedStepsAndTheOthersAreWritten)
{
    options.tables.append(QStringLiteral("../ESCAPE"));
    const RunResult result = runGeneration(inputs(RunKind::VbNetWithPages));

    EXPECT_TRUE(std::any_of(result.skipped.cbegin(), result.skipped.cend(), [](const QString &step) {
        return step.contains(QLatin1String("\"../ESCAPE\"")) && step.contains(QLatin1String("file name"));
    })) << result.skipped.join(QLatin1Char('\n')).toStdString();
    for (const char *page : {"User_Interface/edit_ORDERS.aspx", "User_Interface/edit_CUSTOMERS.aspx.vb"})
        EXPECT_TRUE(result.filesWritten.contains(project(QString::fromLatin1(page)))) << page;
    EXPECT_EQ(result.filesWritten.count(project(QStringLiteral("Web.config"))), 1);
    EXPECT_FALSE(result.stopped);
}

// Asked to stop, a run ends before its next table; the file it was writing is not
// replaced by a part of itself, and what it wrote before stays.
TEST_F(GenerateRun, RunAskedToStopEndsAtTheNextTableAndKeepsTheFileOnDisk)
{
    struct Case {
        const char *name;
        int stopAtAsk; // the stopRequested() call that answers yes: one per table, classes then pages
        bool classesWritten;
    };
    const Case cases[] = {
        {"during the classes", 2, false},
        {"before the pages", 3, true},
    };
    for (const Case &c : cases) {
        QDir(options.projectFolder()).removeRecursively();
        const QString classes = project(QStringLiteral("Data_Access/SHOP_Classes.vb"));
        ASSERT_TRUE(QDir().mkpath(project(QStringLiteral("Data_Access"))));
        QFile earlier(classes);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier run's file\r\n");
        earlier.close();

        RunInputs run = inputs(RunKind::VbNetWithPages);
        int asks = 0;
        run.progress.stopRequested = [&] { return ++asks >= c.stopAtAsk; };
        const RunResult result = runGeneration(run);

        EXPECT_TRUE(result.stopped) << c.name;
        EXPECT_EQ(asks, c.stopAtAsk) << c.name << ": the run goes on after it was told to stop";
        EXPECT_EQ(result.filesWritten.contains(classes), c.classesWritten) << c.name;
        QFile onDisk(classes);
        ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray bytes = onDisk.readAll();
        if (c.classesWritten)
            EXPECT_TRUE(bytes.contains("End Namespace")) << c.name;
        else
            EXPECT_EQ(bytes, QByteArray("an earlier run's file\r\n")) << c.name;
        EXPECT_FALSE(QFile::exists(project(QStringLiteral("User_Interface/edit_ORDERS.aspx")))) << c.name;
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
