// The VB.NET generation run as a whole: what it reads, in which order it reports,
// and how it goes on past failing steps. The text itself is covered by the golden cases.
#include "data/memory_catalogue.h"
#include "gen/vbnet/sections.h"
#include "gen/vbnet/vbnet_generator.h"

#include "app/text_file.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::vbnet;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Counts what the run asks of the catalogue.
class SpyCatalogue : public data::MemoryCatalogue {
public:
    // Records each read as "table|suffix" before passing on to the in-memory data, so a test can
    // check both what was read and in which order.
    std::optional<QList<data::CatalogueColumn>> columns(const QString &table, const QString &suffix) override
    {
        columnReads.append(table + QLatin1Char('|') + suffix);
        return MemoryCatalogue::columns(table, suffix);
    }
    // Counts every foreign-key read, so a test can show the keys are fetched once per run or not
    // at all.
    std::optional<QList<data::ForeignKeyRow>> foreignKeys() override
    {
        ++foreignKeyReads;
        return MemoryCatalogue::foreignKeys();
    }
    // Only records the table list. It does not call the base class.
    void prefetch(const QStringList &tables) override { prefetched.append(tables); }

    QStringList columnReads;
    int foreignKeyReads = 0;
    // One entry per prefetch call, each holding the tables asked for in that call.
    QList<QStringList> prefetched;
};

// Builds a key row whose primary side is column ID of pk and whose foreign side is fkColumn of
// fkTable. Both sides share one schema, which is empty unless given.
data::ForeignKeyRow fk(const QString &pk, const QString &fkTable, const QString &fkColumn, const QString &schema = {})
{
    return {schema, pk, QStringLiteral("ID"), schema, fkTable, fkColumn, 1};
}

// Two tables linked by one key: ORDERS.CUST_ID refers to CUSTOMERS.ID, with empty schemas.
SpyCatalogue shopCatalogue()
{
    SpyCatalogue c;
    const QList<data::CatalogueColumn> id = {{QStringLiteral("ID"), 3, 10}};
    c.setColumns(QStringLiteral("CUSTOMERS"), id);
    c.setColumns(QStringLiteral("ORDERS"), QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10},
                                                                        {QStringLiteral("CUST_ID"), 3, 10}});
    c.addForeignKey(fk(QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("CUST_ID")));
    return c;
}

class VbNetRun : public ::testing::Test {
protected:
    // Every test starts from these options: both shop tables selected, prefix SHOP_, and an output
    // path that ends in a separator. The separator matters because file names are appended
    // directly, as in options.path + "SHOP_tables.txt".
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        types.fill();
        options.tables = {QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS")};
        options.prefix = QStringLiteral("SHOP_");
        options.projectName = QStringLiteral("ShopWeb");
        options.path = out.path() + QDir::separator();
        options.sampleQuerySuffix = QStringLiteral(" where rownum<2");
        // The templates come from the source tree; scaffold files such as Styles.css are copied
        // from there.
        options.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
    }
    QString dataAccessFile() const { return options.projectFolder() + QStringLiteral("Data_Access/SHOP_Classes.vb"); }
    // Creates the folder for the data-access file before the run, so the test does not rely on the
    // scaffold making it.
    void makeDataAccessFolder() { ASSERT_TRUE(QDir().mkpath(options.projectFolder() + QStringLiteral("Data_Access"))); }

    QTemporaryDir out;
    ColumnTypeTables types;
    VbNetOptions options;
};

} // namespace

TEST_F(VbNetRun, EmptySelectionWritesNothingAndReadsNothing)
{
    makeDataAccessFolder();
    SpyCatalogue catalogue = shopCatalogue();
    options.tables.clear();
    QStringList preview;
    const VbNetResult result =
        runVbNetGeneration(options, catalogue, types, [&](const QString &l) { preview.append(l); });
    EXPECT_TRUE(result.noTables);
    // Only the scaffold is written.
    EXPECT_TRUE(QFile::exists(options.projectFolder() + QStringLiteral("Styles.css")));
    EXPECT_FALSE(QFile::exists(options.path + QStringLiteral("SHOP_tables.txt")));
    EXPECT_TRUE(preview.isEmpty());
    EXPECT_FALSE(QFile::exists(dataAccessFile()));
    // With nothing selected there are no catalogue reads at all, not even of the foreign keys.
    EXPECT_EQ(catalogue.foreignKeyReads, 0);
    EXPECT_TRUE(catalogue.columnReads.isEmpty());
}

TEST_F(VbNetRun, ReadsCatalogueOnceAndEchoesEveryLine)
{
    makeDataAccessFolder();
    SpyCatalogue catalogue = shopCatalogue();
    options.joinClasses = true;
    QStringList preview, events;
    VbNetProgress progress;
    progress.start = [&](int max) { events.append(QStringLiteral("start %1").arg(max)); };
    progress.value = [&](int v) { events.append(QStringLiteral("value %1").arg(v)); };
    progress.table = [&](const QString &t) { events.append(t); };
    progress.finish = [&] { events.append(QStringLiteral("finish")); };

    const VbNetResult result =
        runVbNetGeneration(options, catalogue, types, [&](const QString &l) { preview.append(l); }, progress);

    EXPECT_FALSE(result.noTables);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(u'\n').toStdString();
    // Scaffold and table-list file first, the data-access file last (no Web.config asked for).
    ASSERT_FALSE(result.filesWritten.isEmpty());
    EXPECT_EQ(result.filesWritten.back(), dataAccessFile());
    EXPECT_TRUE(result.filesWritten.contains(options.path + QStringLiteral("SHOP_tables.txt")));
    EXPECT_EQ(catalogue.foreignKeyReads, 1);
    // Prefetch is called once, with the whole selection in its original order.
    EXPECT_THAT(catalogue.prefetched, ElementsAre(options.tables));
    // Each table's column list is read once, with the sample-query suffix.
    EXPECT_THAT(catalogue.columnReads,
                ElementsAre(QStringLiteral("CUSTOMERS| where rownum<2"), QStringLiteral("ORDERS| where rownum<2")));
    // start sets the maximum to the table count of 2. Each table then reports its value and its
    // name. value 0 starts a second pass that repeats both tables, and finish comes only once, at
    // the end.
    EXPECT_THAT(events, ElementsAre(QStringLiteral("start 2"), QStringLiteral("value 1"), QStringLiteral("CUSTOMERS"),
                                    QStringLiteral("value 2"), QStringLiteral("ORDERS"), QStringLiteral("value 0"),
                                    QStringLiteral("value 1"), QStringLiteral("CUSTOMERS"), QStringLiteral("value 2"),
                                    QStringLiteral("ORDERS"), QStringLiteral("finish")));

    // The file on disk must equal the preview line for line, so every line written is also passed
    // to the callback.
    const auto lines = readTextFile(dataAccessFile());
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, preview);
    EXPECT_EQ(lines->back(), QStringLiteral("End Namespace"));
    // The single key shows up in both directions: the parent lookup matches CUSTOMERS.ID to the
    // order's CUST_ID, and the child lookup matches ORDERS.CUST_ID to the customer's ID.
    EXPECT_TRUE(lines->contains(QStringLiteral("                z_CUSTOMERS.Where.ID = z_CUST_ID")));
    EXPECT_TRUE(lines->contains(QStringLiteral("                y_ORDERS.Where.CUST_ID = z_ID")));
}

TEST_F(VbNetRun, FailingStepsAreRecordedAndTheRunGoesOn)
{
    struct Case {
        const char *name;
        bool foreignKeysReadable;
        bool ordersColumnsReadable;
        bool fileWritable;
        QString skippedText;
    };
    // Each case breaks exactly one step. The run must report one skipped message for it and still
    // call finish once.
    const Case cases[] = {
        {"foreign keys unreadable", false, true, true, QStringLiteral("foreign keys could not be read")},
        {"columns unreadable", true, false, true, QStringLiteral("columns of ORDERS could not be read")},
        {"file cannot be opened", true, true, false, QStringLiteral("cannot write ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh output folder, so files from one case do not affect the next.
        QTemporaryDir dir;
        options.path = dir.path() + QDir::separator();
        // A folder standing where the file should go makes opening the file for writing fail.
        if (!c.fileWritable) { // a folder where the file should go
            ASSERT_TRUE(QDir().mkpath(dataAccessFile()));
        }
        SpyCatalogue catalogue = shopCatalogue();
        catalogue.setForeignKeysReadable(c.foreignKeysReadable);
        // Setting ORDERS' columns to nullopt makes the read of its columns fail.
        if (!c.ordersColumnsReadable)
            catalogue.setColumns(QStringLiteral("ORDERS"), std::nullopt);
        QStringList preview;
        int finished = 0;
        VbNetProgress progress;
        progress.finish = [&] { ++finished; };

        const VbNetResult result =
            runVbNetGeneration(options, catalogue, types, [&](const QString &l) { preview.append(l); }, progress);

        ASSERT_EQ(result.skipped.size(), 1);
        EXPECT_THAT(result.skipped.front().toStdString(), HasSubstr(c.skippedText.toStdString()));
        EXPECT_EQ(finished, 1);
        // When the file cannot be opened, no line is echoed either, so the preview only holds
        // lines that reached the file.
        if (!c.fileWritable) {
            EXPECT_TRUE(preview.isEmpty());
            EXPECT_FALSE(result.filesWritten.contains(dataAccessFile()));
            continue;
        }
        EXPECT_EQ(preview.back(), QStringLiteral("End Namespace"));
        // Without foreign keys neither class gets navigation members.
        EXPECT_EQ(preview.contains(QStringLiteral("    'Foreign Keys")), c.foreignKeysReadable);
        EXPECT_EQ(preview.contains(QStringLiteral("    Private z_CUST_ID As Integer")), c.ordersColumnsReadable);
        // A bound of 2 comes from the two ORDERS columns. When they cannot be read, a bound of 0
        // shows that the class is still written, with no columns.
        EXPECT_TRUE(preview.contains(QStringLiteral("    For i = 1 To %1").arg(c.ordersColumnsReadable ? 2 : 0)));
    }
}

TEST_F(VbNetRun, SchemaFilterKeepsOnlyKeysOfTheSelectedSchema)
{
    makeDataAccessFolder();
    // The key's schemas are empty while SHOP is selected, so the filter drops the key and no
    // Foreign Keys section is written.
    SpyCatalogue catalogue = shopCatalogue(); // its key has empty schemas
    options.selectedSchema = QStringLiteral("SHOP");
    QStringList preview;
    runVbNetGeneration(options, catalogue, types, [&](const QString &l) { preview.append(l); });
    EXPECT_FALSE(preview.contains(QStringLiteral("    'Foreign Keys")));
}

TEST(VbNetTableClass, AHundredAndFirstParentIsDropped)
{
    data::MemoryCatalogue catalogue;
    QStringList selected = {QStringLiteral("HUB")};
    // T001 to T101 are each parents of HUB through a column named after them, which gives HUB 101
    // parents. The names are padded to three digits.
    for (int i = 1; i <= 101; ++i) {
        const QString t = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        selected.append(t);
        catalogue.addForeignKey(fk(t, QStringLiteral("HUB"), t + QStringLiteral("_ID")));
    }
    catalogue.setColumns(QStringLiteral("HUB"), QList<data::CatalogueColumn>{});
    ColumnTypeTables types;
    types.fill();
    VbNetOptions options;
    options.tables = selected;
    GenerationContext ctx(options, catalogue, types);
    // The pairs are set directly on the context, restricted to the selected tables.
    ctx.setPairs(foreignKeyPairs(*catalogue.foreignKeys(), selected, QString()));

    gen::MemorySink sink;
    gen::LineTableWriter w(sink);
    writeTableClass(w, ctx, QStringLiteral("HUB"), ctx.classColumns(QStringLiteral("HUB")));
    // Only the first 100 parents, in list order, get a private field and a property; T101 gets
    // neither.
    const QStringList fields = sink.lines.filter(QRegularExpression(QStringLiteral("^    Private z_T\\d+ As T\\d+$")));
    ASSERT_EQ(fields.size(), 100);
    EXPECT_EQ(fields.back(), QStringLiteral("    Private z_T100 As T100"));
    EXPECT_FALSE(sink.lines.contains(QStringLiteral("    Public ReadOnly Property T101() As T101")));
    EXPECT_TRUE(sink.lines.contains(QStringLiteral("    Public ReadOnly Property T100() As T100")));
}

// Each setPairs call rebuilds the parent and child lists from the pairs given, and an empty list
// clears them.
TEST(VbNetContext, ParentAndChildListsFollowChangedPairs)
{
    data::MemoryCatalogue catalogue;
    ColumnTypeTables types;
    VbNetOptions options;
    GenerationContext ctx(options, catalogue, types);
    const QString orders = QStringLiteral("ORDERS"), customers = QStringLiteral("CUSTOMERS");
    EXPECT_TRUE(ctx.parents(orders).isEmpty());

    const ForeignKeyPair bought = {customers, QStringLiteral("ID"), orders, QStringLiteral("CUST_ID")};
    ctx.setPairs({bought});
    EXPECT_EQ(ctx.parents(orders), QStringList{customers});
    EXPECT_EQ(ctx.children(customers), QStringList{orders});

    const QString staff = QStringLiteral("STAFF");
    ctx.setPairs({bought, {staff, QStringLiteral("ID"), orders, QStringLiteral("SOLD_BY")}});
    // Parents keep the order of the pairs: customers first, then staff.
    EXPECT_EQ(ctx.parents(orders), (QStringList{customers, staff}));
    EXPECT_EQ(ctx.pairsOf(staff).size(), 1);

    ctx.setPairs({});
    EXPECT_TRUE(ctx.parents(orders).isEmpty());
    EXPECT_TRUE(ctx.children(customers).isEmpty());
}
