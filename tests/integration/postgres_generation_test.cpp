// Whole generation runs on the PostgreSQL fixture: two schemas with foreign keys
// within and across them, read through the ODBC catalogue.
#include "database_fixture.h"
#include "generation_helpers.h"

#include "app/column_type_tables.h"
#include "app/program_paths.h"
#include "gen/aspx/aspx_generator.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QDir>

namespace orvala::test {
namespace {

// Each test gets a fresh fixture, so every test opens its own connection and writes into its own
// QTemporaryDir; files left by one test are never read by another.
class PostgresGeneration : public ::testing::Test {
protected:
    void SetUp() override
    {
        // serverConnection gives the base connection text for the PostgreSQL server. An empty
        // result is a fatal failure in SetUp, so googletest skips the test body instead of running
        // generation without a database.
        const QString base = serverConnection("postgres");
        ASSERT_FALSE(base.isEmpty());
        // The generated probes name tables bare: the search path finds both schemas.
        connection = base + QStringLiteral("ConnSettings={SET search_path TO sales,stock,public};");
        // The database is opened with the settings member, and the search-path form of the text is
        // kept in connection so that the generator options and the command-line test connect the
        // same way.
        db = openDatabase(settings, connection);
        ASSERT_TRUE(db->isOpen());
        // The column-type tables are filled once per test and then passed to both the VB.NET and
        // the ASPX generator.
        types.fill();
    }

    // Builds the options for one VB.NET run. An empty schema means no schema filter, as the first
    // test's cases show. The prefix and project name fix the path PgWeb/Data_Access/PG_Classes.vb
    // that generate reads.
    gen::vbnet::VbNetOptions options(const QString &schema, bool joinClasses) const
    {
        gen::vbnet::VbNetOptions o;
        o.tables = tables;
        o.prefix = QStringLiteral("PG_");
        o.projectName = QStringLiteral("PgWeb");
        // The path is given with a trailing separator.
        o.path = out.path() + QDir::separator();
        o.joinClasses = joinClasses;
        o.connectionText = connection;
        o.dbTypeValue = QStringLiteral("ODBC");
        o.selectedSchema = schema;
        o.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
        return o;
    }

    // Reads the same output path after every run, so a caller comparing several runs must keep
    // each returned copy, as the schema test does in its hash.
    QByteArray generate(const QString &schema, bool joinClasses)
    {
        const auto result = gen::vbnet::runVbNetGeneration(options(schema, joinClasses), db->catalogue(), types);
        // EXPECT rather than ASSERT: a skipped table is reported by name, and the file is still
        // read so that the remaining checks run.
        EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();
        return fileBytes(out.filePath(QStringLiteral("PgWeb/Data_Access/PG_Classes.vb")));
    }

    // Selected as the generator window keeps them: sorted, ignoring case.
    const QStringList tables{QStringLiteral("customer"), QStringLiteral("order_line"), QStringLiteral("orders"),
                             QStringLiteral("product"),  QStringLiteral("stock_level"), QStringLiteral("warehouse")};
    // The base text plus the search_path setting, filled in SetUp.
    QString connection;
    SettingsStore settings;
    std::unique_ptr<data::OdbcDatabase> db;
    ColumnTypeTables types;
    // Output folder for every generated file, unique to each test.
    QTemporaryDir out;
};

// Navigation members of the classes with and without the schema filter: keys
// across the schemas count only when no schema is chosen.
TEST_F(PostgresGeneration, SchemaFilterDecidesTheNavigationMembers)
{
    // %1 is both the member name and its type, so a parent property is named after the parent
    // table and returns that table's class; a child list returns an ArrayList.
    const QString parentOfLine = QStringLiteral("    Public ReadOnly Property %1() As %1");
    const QString childList = QStringLiteral("    Public ReadOnly Property %1() As ArrayList");
    // Each case gives a schema filter, a class, one exact generated line, and whether that line
    // must appear. The false rows show keys to tables outside the chosen schema being dropped.
    const struct {
        const char *schema;
        const char *table;
        QString line;
        bool present;
    } cases[] = {
        {"", "order_line", parentOfLine.arg(QStringLiteral("orders")), true},
        {"", "order_line", parentOfLine.arg(QStringLiteral("product")), true},
        {"", "order_line", parentOfLine.arg(QStringLiteral("stock_level")), true},
        // A key of two columns: both pairs become criteria of the one property.
        {"", "order_line", QStringLiteral("                z_stock_level.Where.warehouse_id = z_warehouse_id"), true},
        {"", "order_line", QStringLiteral("                z_stock_level.Where.product_id = z_product_id"), true},
        {"", "product", childList.arg(QStringLiteral("order_line")), true},
        {"", "product", childList.arg(QStringLiteral("stock_level")), true},
        {"", "customer", childList.arg(QStringLiteral("orders")), true},
        {"sales", "order_line", parentOfLine.arg(QStringLiteral("orders")), true},
        {"sales", "order_line", parentOfLine.arg(QStringLiteral("product")), false},
        {"sales", "order_line", parentOfLine.arg(QStringLiteral("stock_level")), false},
        {"sales", "customer", childList.arg(QStringLiteral("orders")), true},
        {"sales", "product", QStringLiteral("    'Foreign Keys"), false},
        {"sales", "warehouse", QStringLiteral("    'Foreign Keys"), false},
        {"stock", "stock_level", parentOfLine.arg(QStringLiteral("warehouse")), true},
        {"stock", "product", childList.arg(QStringLiteral("order_line")), false},
    };
    // Keyed by schema. The no-filter run is stored under a null QString and is found by an empty
    // text, because both compare and hash as equal strings.
    QHash<QString, QByteArray> files;
    for (const QString &schema : {QString(), QStringLiteral("sales"), QStringLiteral("stock")})
        files.insert(schema, generate(schema, false));
    for (const auto &c : cases) {
        // classLines returns only the lines of the named class.
        const QStringList lines = classLines(files.value(QLatin1String(c.schema)), QLatin1String(c.table));
        // Without this check, a class missing from the file would make every "absent" case pass
        // with nothing tested.
        ASSERT_FALSE(lines.isEmpty()) << "no class " << c.table << " with schema '" << c.schema << "'";
        // Comparing contains() with the flag checks both presence and absence with one
        // expectation.
        EXPECT_EQ(lines.contains(c.line), c.present)
            << "schema '" << c.schema << "', class " << c.table << ": " << c.line.toStdString();
    }
}

TEST_F(PostgresGeneration, FileHoldsTheClassesOfEveryTableAndTheJoinClasses)
{
    // No schema filter, and join classes on.
    const QByteArray all = generate(QString(), true);
    QStringList expected;
    // Each selected table must give three classes: its criteria class, its order class and the
    // table class itself.
    for (const QString &t : tables)
        expected << t + QStringLiteral("_Criteria") << t + QStringLiteral("_Order") << t;
    // One join class per key, named child_parent; of these, only orders_customer is also expected
    // with an order class.
    expected << QStringLiteral("orders_customer_Order") << QStringLiteral("orders_customer")
             << QStringLiteral("order_line_orders") << QStringLiteral("order_line_product")
             << QStringLiteral("order_line_stock_level") << QStringLiteral("stock_level_product")
             << QStringLiteral("stock_level_warehouse");
    for (const QString &name : expected)
        EXPECT_FALSE(classLines(all, name).isEmpty()) << "no class " << name.toStdString();
    // The join over the key of two columns joins on both pairs; lower-case names need no quotes.
    const QStringList join = classLines(all, QStringLiteral("order_line_stock_level"));
    // After the first pair, z_sep becomes " and ", so the two key pairs are joined into one
    // condition.
    EXPECT_TRUE(join.contains(QStringLiteral(
        "            z_sql = z_sql & z_sep & \"order_line.warehouse_id=stock_level.warehouse_id\": z_sep = \" and \"")));
    EXPECT_TRUE(join.contains(QStringLiteral(
        "            z_sql = z_sql & z_sep & \"order_line.product_id=stock_level.product_id\": z_sep = \" and \"")));

    // With sales chosen, only the join whose tables both pass the schema filter is still
    // generated.
    const QByteArray sales = generate(QStringLiteral("sales"), true);
    EXPECT_FALSE(classLines(sales, QStringLiteral("order_line_orders")).isEmpty());
    EXPECT_TRUE(classLines(sales, QStringLiteral("order_line_product")).isEmpty());
    EXPECT_TRUE(classLines(sales, QStringLiteral("stock_level_warehouse")).isEmpty());
}

TEST_F(PostgresGeneration, EditPageOfATableWithKeysAcrossSchemas)
{
    // The edit page is built for order_line, whose keys point into both schemas.
    gen::aspx::AspxOptions o;
    o.table = QStringLiteral("order_line");
    o.projectName = QStringLiteral("PgWeb");
    o.path = out.path() + QDir::separator();
    o.offeredTables = tables;
    o.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
    // The foreign keys of the whole database are read once and passed in. The ASSERT comes before
    // the dereference in the next call.
    const auto rows = db->catalogue().foreignKeys();
    ASSERT_TRUE(rows.has_value());
    const auto result = gen::aspx::runAspxGeneration(o, db->catalogue(), types, *rows);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join(QLatin1Char('\n')).toStdString();
    // The two files are the markup and the code-behind, whose names the generator builds from the
    // table name.
    ASSERT_EQ(result.filesWritten.size(), 2);
    // Both files are read as Latin-1 text.
    const QString markup = QString::fromLatin1(fileBytes(o.userInterfaceFolder() + gen::aspx::markupFileName(o.table)));
    const QString code = QString::fromLatin1(fileBytes(o.userInterfaceFolder() + gen::aspx::codeBehindFileName(o.table)));
    // A choice list for each referencing column, filled from its parent across the schemas.
    for (const char *column : {"order_id", "product_id"})
        EXPECT_TRUE(markup.contains(QStringLiteral("<asp:dropdownlist id=\"Ddl_f_%1\"").arg(QLatin1String(column))))
            << column;
    // The code-behind makes one instance of each parent class, which it uses to fill that parent's
    // choice list.
    EXPECT_TRUE(code.contains(QStringLiteral("Dim z_product As New product()"))) << code.toStdString();
    EXPECT_TRUE(code.contains(QStringLiteral("Dim z_orders As New orders()")));
}

TEST_F(PostgresGeneration, CommandLineRunWithConnection)
{
    // Points the command line at the source resources for its templates, and is reset straight
    // after the run so that later tests see no program folder.
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
    // The tables are given unsorted, and the schema filter is sales. The run asks for join classes
    // and a Web.config.
    const CliRun run = runCli({QStringLiteral("generate"), QStringLiteral("--connection"), connection,
                               QStringLiteral("--tables"), QStringLiteral("orders,customer,order_line"),
                               QStringLiteral("--prefix"), QStringLiteral("PG_"), QStringLiteral("--path"), out.path(),
                               QStringLiteral("--schema"), QStringLiteral("sales"), QStringLiteral("--join-classes"),
                               QStringLiteral("--web-config")});
    setProgramFolder(QString());
    // On failure, the command's error output is printed.
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    // The table list file holds the names sorted, each ending in CRLF, including the last.
    EXPECT_EQ(fileBytes(out.filePath(QStringLiteral("PG_tables.txt"))), "customer\r\norder_line\r\norders\r\n");
    const QByteArray classes = fileBytes(out.filePath(QStringLiteral("PG_Web/Data_Access/PG_Classes.vb")));
    EXPECT_FALSE(classLines(classes, QStringLiteral("order_line_orders")).isEmpty());
    EXPECT_FALSE(classLines(classes, QStringLiteral("orders_customer")).isEmpty());
    // An ODBC string selects the generated application's ODBC provider.
    EXPECT_TRUE(fileBytes(out.filePath(QStringLiteral("PG_Web/Web.config")))
                    .contains("<add key=\"PG_DBType\" value=\"ODBC\" />"));
    // A menu page is written into the user-interface folder as well.
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("PG_Web/User_Interface/menu.aspx"))));
}

} // namespace
} // namespace orvala::test
