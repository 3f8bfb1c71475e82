/*
 * Runs the generate command through runCli against a JSON catalogue snapshot and checks its exit
 * code, its error text and the files it writes under --path. SetUp writes the snapshot into a
 * fresh temporary folder and points the program folder at the source tree's resources, and
 * TearDown sets it back, so each test starts clean. The exit codes expected are 0 when everything
 * is written, 1 when a table, template or file is skipped, 2 for a usage error, and 3 when the
 * catalogue or connection cannot be read. Output files are read back byte for byte and compared
 * with exact expected text.
 */
#include "app/program_paths.h"
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using orvala::test::CliRun;

// Puts the subcommand name first, so callers list only its options.
CliRun generate(const QStringList &arguments)
{
    return orvala::test::runCli(QStringList{QStringLiteral("generate")} + arguments);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing file reads as the marker "<missing>", so an expectation of empty or particular
    // contents cannot pass for a file that was never written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A catalogue snapshot with a table whose name holds a path separator.
const char kSnapshot[] = R"({
  "tables": [{"name": "ORDERS", "type": "TABLE"}, {"name": "CUSTOMERS", "type": "TABLE"},
             {"name": "sub/TRICK", "type": "TABLE"}],
  "columns": {"ORDERS": [{"name": "ID", "type": 3, "size": 10}],
              "CUSTOMERS": [{"name": "ID", "type": 3, "size": 10}],
              "sub/TRICK": [{"name": "ID", "type": 3, "size": 10}]},
  "foreignKeys": []
})";

// Each test gets its own work folder holding the snapshot; the output folder is only a path until
// generate makes it.
class GenerateCommand : public testing::Test {
protected:
    void SetUp() override
    {
        orvala::setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
        snapshot = work.filePath(QStringLiteral("shop.json"));
        QFile file(snapshot);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSnapshot);
        // Not created here, so tests can check whether a run created it.
        out = work.filePath(QStringLiteral("out"));
    }
    void TearDown() override { orvala::setProgramFolder(QString()); }

    // The three options every valid run needs; each test adds its selection and output-kind
    // options.
    QStringList base() const
    {
        return {QStringLiteral("--catalog"), snapshot, QStringLiteral("--prefix"), QStringLiteral("Shop_"),
                QStringLiteral("--path"), out};
    }

    QTemporaryDir work;
    QString snapshot;
    QString out;
};

} // namespace

TEST_F(GenerateCommand, UsageErrors)
{
    // Two levels below the work folder, so "../../esc..." from here resolves to the work folder
    // itself, where the final check looks for any such entry.
    const QString deep = work.filePath(QStringLiteral("one/two"));
    // Each case pairs the arguments with a text its error output must contain. An empty --prefix
    // is expected to give the same message as a missing one.
    const struct {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--prefix"), QStringLiteral("S"), QStringLiteral("--path"), QStringLiteral("/tmp")},
         "give either --connection or --catalog"},
        {base() + QStringList{QStringLiteral("--connection"), QStringLiteral("DSN=x")},
         "give either --connection or --catalog"},
        {{QStringLiteral("--catalog"), QStringLiteral("x.json"), QStringLiteral("--path"), QStringLiteral("/tmp")},
         "--prefix is required"},
        {{QStringLiteral("--catalog"), QStringLiteral("x.json"), QStringLiteral("--prefix"), QStringLiteral("S")},
         "--path is required"},
        {base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS"), QStringLiteral("--all")},
         "give only one of --tables, --tables-file and --all"},
        {base() + QStringList{QStringLiteral("--tables-file"), QStringLiteral("t.txt"), QStringLiteral("--all")},
         "give only one of --tables, --tables-file and --all"},
        {{QStringLiteral("--connection"), QStringLiteral("DSN=x"), QStringLiteral("--connection-env"),
          QStringLiteral("PATH"), QStringLiteral("--prefix"), QStringLiteral("S"), QStringLiteral("--path"), out},
         "give either --connection or --connection-env"},
        {{QStringLiteral("--connection-env"), QStringLiteral("ORVALA_NO_SUCH_VARIABLE"), QStringLiteral("--prefix"),
          QStringLiteral("S"), QStringLiteral("--path"), out},
         "the environment variable 'ORVALA_NO_SUCH_VARIABLE' is not set or empty"},
        {{QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--prefix"), QStringLiteral("S"),
          QStringLiteral("--path"), out},
         "no connection string on standard input"},
        {{QStringLiteral("--catalog"), QStringLiteral("x.json"), QStringLiteral("--prefix"), QString(),
          QStringLiteral("--path"), QStringLiteral("/tmp")},
         "--prefix is required"},
        // Names that would put files outside --path (here still inside the test's folder).
        {{QStringLiteral("--catalog"), snapshot, QStringLiteral("--prefix"), QStringLiteral("../../escP"),
          QStringLiteral("--path"), deep, QStringLiteral("--all")},
         "--prefix '../../escP' is not a plain file-name part"},
        {{QStringLiteral("--catalog"), snapshot, QStringLiteral("--prefix"), QStringLiteral("S"),
          QStringLiteral("--path"), deep, QStringLiteral("--project"), QStringLiteral("../../escProj"),
          QStringLiteral("--all")},
         "--project '../../escProj' is not a plain folder name"},
        {base() + QStringList{QStringLiteral("--project"), QString(), QStringLiteral("--all")},
         "--project '' is not a plain folder name"},
        {base() + QStringList{QStringLiteral("--colour")}, "Unknown option 'colour'"},
        {base() + QStringList{QStringLiteral("ORDERS")}, "unexpected argument 'ORDERS'"},
    };
    // Every case must exit 2, name its problem and print nothing on standard output.
    for (const auto &c : cases) {
        const CliRun run = generate(c.arguments);
        EXPECT_EQ(run.exit, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // No case may create the output folder, so every usage error is found before anything is
    // written.
    EXPECT_FALSE(QFile::exists(out));
    // Neither an escaped file nor the "one" folder above deep may exist, so no refused name
    // reached the disk.
    EXPECT_EQ(QDir(work.path()).entryList({QStringLiteral("esc*"), QStringLiteral("one")}), QStringList());
}

// --all is what `orvala tables` lists: tables and linked tables, not views (an
// Access file's saved queries among them). A name is used exactly as the
// catalogue gives it, blanks and all.
TEST_F(GenerateCommand, AllTakesTheTablesNotTheViewsAndNamesStayAsTheyAre)
{
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Types TABLE and LINK are chosen by --all and VIEW is not; the first name starts with a
    // blank.
    file.write(R"({
      "tables": [{"name": " lead", "type": "TABLE"}, {"name": "SUMS", "type": "VIEW"},
                 {"name": "REMOTE", "type": "LINK"}],
      "columns": {" lead": [{"name": "ID", "type": 3, "size": 10}],
                  "SUMS": [{"name": "TOTAL", "type": 5, "size": 8}],
                  "REMOTE": [{"name": "ID", "type": 3, "size": 10}]},
      "foreignKeys": [],
      "primaryKeys": {" lead": [{"name": "PK", "column": "ID"}], "REMOTE": [{"name": "PK", "column": "ID"}]}
    })");
    file.close();
    const CliRun run = generate(base() + QStringList{QStringLiteral("--all"), QStringLiteral("--aspx")});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    // Sorted with CRLF line ends: " lead" comes first because a blank sorts before letters.
    EXPECT_EQ(bytesOf(out + QStringLiteral("/Shop_tables.txt")), " lead\r\nREMOTE\r\n");
    // Two blanks: one from the message and one leading the name.
    EXPECT_TRUE(run.err.contains(QStringLiteral("generating pages of  lead\n"))) << run.err.toStdString();
    const QString pages = out + QStringLiteral("/Shop_Web/User_Interface/");
    EXPECT_TRUE(QFile::exists(pages + QStringLiteral("edit_ lead.aspx")));
    EXPECT_TRUE(QFile::exists(pages + QStringLiteral("edit_REMOTE.aspx.vb")));
    EXPECT_FALSE(QFile::exists(pages + QStringLiteral("edit_SUMS.aspx")));
    // A view named on purpose is still generated.
    EXPECT_EQ(generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("SUMS")}).exit, 0);
}

TEST_F(GenerateCommand, UnreadableSourcesGenerateNothing)
{
    const CliRun broken = generate({QStringLiteral("--catalog"), work.filePath(QStringLiteral("none.json")),
                                    QStringLiteral("--prefix"), QStringLiteral("S"), QStringLiteral("--path"), out,
                                    QStringLiteral("--all")});
    // A catalogue file that does not exist exits 3, and the message names the file.
    EXPECT_EQ(broken.exit, 3);
    EXPECT_TRUE(broken.err.contains(QStringLiteral("none.json"))) << broken.err.toStdString();
    // A data source that does not exist: the driver manager's diagnostic is shown.
    const CliRun odbc = generate({QStringLiteral("--connection"), QStringLiteral("DSN=no_such_orvala_source"),
                                  QStringLiteral("--prefix"), QStringLiteral("S"), QStringLiteral("--path"), out,
                                  QStringLiteral("--all")});
    EXPECT_EQ(odbc.exit, 3);
    // IM002 is the ODBC state for a data source name that is not found.
    EXPECT_TRUE(odbc.err.contains(QStringLiteral("IM002"))) << odbc.err.toStdString();
    // The same from standard input: the first line, without its line end, is the string.
    const CliRun piped = orvala::test::runCli(
        {QStringLiteral("generate"), QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--prefix"),
         QStringLiteral("S"), QStringLiteral("--path"), out, QStringLiteral("--all")},
        "DSN=no_such_orvala_source\r\nignored\n");
    EXPECT_EQ(piped.exit, 3);
    EXPECT_TRUE(piped.err.contains(QStringLiteral("IM002"))) << piped.err.toStdString();
    // None of the three runs creates the output folder, so failing to read the source stops the
    // run before any writing.
    EXPECT_FALSE(QFile::exists(out));
}

// A table left out (unknown, or refused as a file name) is reported and the
// others are written; the run did not do everything, so it exits 1.
TEST_F(GenerateCommand, WritesTheProjectForTheChosenTables)
{
    // Two valid tables, one refused for its slash and one the catalogue lacks; the connection
    // string holds an ampersand so its escaping in Web.config can be checked.
    const CliRun run = generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,sub/TRICK,NOPE,CUSTOMERS"),
                                                      QStringLiteral("--web-config"), QStringLiteral("--cnxstr"),
                                                      QStringLiteral("DSN=shop;PWD=a&b")});
    // Exit 1 even though files were written, because two tables were left out.
    EXPECT_EQ(run.exit, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Skipped: the name \"sub/TRICK\" cannot be used in a file name")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("no table \"NOPE\" in the catalogue")));
    // Tables sorted as the selected list keeps them; the refused ones left out.
    EXPECT_EQ(bytesOf(out + QStringLiteral("/Shop_tables.txt")), "CUSTOMERS\r\nORDERS\r\n");
    // Project name defaults to the prefix + "Web"; the template folder is the program's.
    EXPECT_TRUE(bytesOf(out + QStringLiteral("/Shop_Web/User_Interface/menu.aspx")).contains("Inherits=\"Shop_Web.menu\""));
    const QByteArray config = bytesOf(out + QStringLiteral("/Shop_Web/Web.config"));
    // The ampersand becomes &amp; inside the XML attribute.
    EXPECT_TRUE(config.contains("<add key=\"Shop_cnxstr\" value=\"DSN=shop;PWD=a&amp;b\" />")) << config.toStdString();
    // OleDB is what Web.config holds when no --db-type is given.
    EXPECT_TRUE(config.contains("<add key=\"Shop_DBType\" value=\"OleDB\" />"));
    // The refused name never became a subfolder.
    EXPECT_FALSE(QDir(out).exists(QStringLiteral("sub")));
}

TEST_F(GenerateCommand, WebConfigOnlyWhenAsked)
{
    // A Web.config already in the project folder; without --web-config it must keep exactly its
    // bytes.
    QDir().mkpath(out + QStringLiteral("/Site"));
    QFile mine(out + QStringLiteral("/Site/Web.config"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    const CliRun run = generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,CUSTOMERS"), QStringLiteral("--project"), QStringLiteral("Site"),
                                                      QStringLiteral("--db-type"), QStringLiteral("Oracle")});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(bytesOf(out + QStringLiteral("/Site/Web.config")), "mine");
    // --project names the folder everything goes into, here "Site" instead of the default.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Site/Data_Access/admin.vb")));
}

TEST_F(GenerateCommand, NoTableLeavesTheScaffoldAndFails)
{
    // The only selected table is refused, so none remains.
    const CliRun run = generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("sub/TRICK")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Choose at least one table!")));
    // The shared files are still written, but the table list is not.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Shop_Web/Styles.css")));
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/Shop_tables.txt")));
}

TEST_F(GenerateCommand, MissingTemplatesAreReportedAndExitOne)
{
    QTemporaryDir empty;
    // An empty program folder has no templates; TearDown sets the folder back afterwards.
    orvala::setProgramFolder(empty.path());
    const CliRun run = generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,CUSTOMERS")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("skipped: could not read the template")));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Styles.css")));
    // Missing templates are skipped and reported, while the table list is still written.
    EXPECT_EQ(bytesOf(out + QStringLiteral("/Shop_tables.txt")), "CUSTOMERS\r\nORDERS\r\n");
}

TEST_F(GenerateCommand, CheckListsFilesWithoutWriting)
{
    const QStringList arguments = base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,CUSTOMERS"), QStringLiteral("--web-config")};
    // Runs with --check and maps each output line's path, relative to the output folder, to its
    // status.
    const auto listing = [&] {
        const CliRun run = generate(arguments + QStringList{QStringLiteral("--check")});
        EXPECT_EQ(run.exit, 0) << run.err.toStdString();
        QMap<QString, QString> status; // file relative to the output folder -> status
        for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The first run of non-blanks is the status and the rest after the blanks is the path;
            // for example, "new /…/out/Shop_Web/Styles.css" gives status "new" under the key
            // "Shop_Web/Styles.css".
            const auto match = QRegularExpression(QStringLiteral("^(\\S+) +(.+)$")).match(line); // paths may hold blanks
            EXPECT_TRUE(match.hasMatch()) << line.toStdString();
            status.insert(QDir(out).relativeFilePath(match.captured(2)), match.captured(1));
        }
        return status;
    };

    const auto before = listing();
    // --check lists the files but creates nothing, not even the output folder.
    EXPECT_FALSE(QFile::exists(out));
    for (const char *file : {"Shop_tables.txt", "Shop_Web/Web.config", "Shop_Web/Styles.css",
                             "Shop_Web/Ressources/pic/logo.gif", "Shop_Web/User_Interface/menu.aspx"})
        EXPECT_TRUE(before.contains(QString::fromLatin1(file))) << file;
    for (const QString &status : before)
        EXPECT_EQ(status, QStringLiteral("new"));

    // A real run, then one generated file edited by hand, so the second listing has something to
    // compare against.
    ASSERT_EQ(generate(arguments).exit, 0);
    QFile styles(out + QStringLiteral("/Shop_Web/Styles.css"));
    ASSERT_TRUE(styles.open(QIODevice::Append));
    styles.write("/* edited */\r\n");
    styles.close();

    const auto after = listing();
    // The same set of files is listed; only the edited one reads "changed".
    EXPECT_EQ(after.keys(), before.keys());
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_EQ(it.value(), it.key() == QLatin1String("Shop_Web/Styles.css") ? QStringLiteral("changed")
                                                                               : QStringLiteral("unchanged"))
            << it.key().toStdString();
    // The check did not overwrite the edit.
    EXPECT_TRUE(bytesOf(out + QStringLiteral("/Shop_Web/Styles.css")).endsWith("/* edited */\r\n"));
}

TEST_F(GenerateCommand, AspxWritesConfigurationAndOnePagePairPerTable)
{
    const CliRun run = generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,CUSTOMERS"),
                                                      QStringLiteral("--aspx")});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QString project = out + QStringLiteral("/Shop_Web/");
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("Data_Access/Shop_Classes.vb")));
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("Web.config")));
    for (const char *t : {"CUSTOMERS", "ORDERS"}) {
        EXPECT_TRUE(QFile::exists(project + QStringLiteral("User_Interface/edit_%1.aspx").arg(QLatin1String(t))));
        EXPECT_TRUE(QFile::exists(project + QStringLiteral("User_Interface/edit_%1.aspx.vb").arg(QLatin1String(t))));
    }
    // Pages come after the data-access run, in the selected list's order.
    EXPECT_LT(run.err.indexOf(QStringLiteral("generating ORDERS")),
              run.err.indexOf(QStringLiteral("generating pages of CUSTOMERS")));
    EXPECT_LT(run.err.indexOf(QStringLiteral("generating pages of CUSTOMERS")),
              run.err.indexOf(QStringLiteral("generating pages of ORDERS")));
}

TEST_F(GenerateCommand, Vb6WritesOneClassFilePerTableInstead)
{
    // --all takes the table whose name cannot be a file name too: it is refused, the run exits 1.
    const CliRun run = generate(base() + QStringList{QStringLiteral("--all"), QStringLiteral("--vb6")});
    EXPECT_EQ(run.exit, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Skipped: the name \"sub/TRICK\" cannot be used in a file name")));
    const QString project = out + QStringLiteral("/Shop_Web/");
    // Each table gets its own class file at the project's top level, and there is no shared
    // Shop_Classes.vb.
    EXPECT_TRUE(bytesOf(project + QStringLiteral("Shop_ORDERS.cls")).startsWith("VERSION 1.0 CLASS\r\n"));
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("Shop_CUSTOMERS.cls")));
    EXPECT_FALSE(QFile::exists(project + QStringLiteral("Data_Access/Shop_Classes.vb")));

    const CliRun both = generate(base() + QStringList{QStringLiteral("--all"), QStringLiteral("--vb6"),
                                                       QStringLiteral("--aspx")});
    // Asking for both output kinds is a usage error.
    EXPECT_EQ(both.exit, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("give either --aspx or --vb6")));
}

// --tables-file reads the table list a run wrote, so a later run repeats its selection.
TEST_F(GenerateCommand, TablesFileRepeatsTheSelectionOfARun)
{
    ASSERT_EQ(generate(base() + QStringList{QStringLiteral("--tables"), QStringLiteral("ORDERS,CUSTOMERS")}).exit, 0);
    const QString list = out + QStringLiteral("/Shop_tables.txt");
    const QString again = work.filePath(QStringLiteral("again"));
    // The second run writes into another folder and takes its tables from the first run's list;
    // the class files must then match byte for byte.
    const CliRun run = generate({QStringLiteral("--catalog"), snapshot, QStringLiteral("--prefix"), QStringLiteral("Shop_"),
                                 QStringLiteral("--path"), again, QStringLiteral("--tables-file"), list});
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(bytesOf(again + QStringLiteral("/Shop_tables.txt")), "CUSTOMERS\r\nORDERS\r\n");
    EXPECT_EQ(bytesOf(again + QStringLiteral("/Shop_Web/Data_Access/Shop_Classes.vb")),
              bytesOf(out + QStringLiteral("/Shop_Web/Data_Access/Shop_Classes.vb")));

    // A list naming a table the catalogue no longer has: the others are written, the run exits 1.
    QFile edited(list);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    // A blank line and a name the catalogue no longer has.
    edited.write("ORDERS\r\n\r\nGONE\r\n");
    edited.close();
    const CliRun stale = generate(base() + QStringList{QStringLiteral("--tables-file"), list});
    EXPECT_EQ(stale.exit, 1);
    EXPECT_TRUE(stale.err.contains(QStringLiteral("no table \"GONE\" in the catalogue"))) << stale.err.toStdString();
    // The list is rewritten in place with only the tables that were found; the blank line and GONE
    // are gone.
    EXPECT_EQ(bytesOf(list), "ORDERS\r\n");

    // A list typed on this system, with LF line ends.
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write("ORDERS\nCUSTOMERS\n");
    edited.close();
    const CliRun typed = generate(base() + QStringList{QStringLiteral("--tables-file"), list});
    EXPECT_EQ(typed.exit, 0) << typed.err.toStdString();
    // A list with LF line ends is accepted and rewritten sorted, with CRLF.
    EXPECT_EQ(bytesOf(list), "CUSTOMERS\r\nORDERS\r\n");

    const CliRun missing = generate(base() + QStringList{QStringLiteral("--tables-file"), work.filePath(QStringLiteral("none.txt"))});
    // A list that cannot be read exits 1, not 3.
    EXPECT_EQ(missing.exit, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot read the table list"))) << missing.err.toStdString();
}

// A name holding a line break would put lines of its own into generated code: its
// table is refused and reported, the others are written, and the run exits 1.
TEST_F(GenerateCommand, NameWithALineBreakRefusesItsTable)
{
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // JSON decodes the \n and \r\n inside these names into real line breaks; in the expected
    // messages they appear escaped.
    file.write(R"({
      "tables": [{"name": "ORDERS", "type": "TABLE"}, {"name": "NOTES", "type": "TABLE"},
                 {"name": "BAD\nNAME", "type": "TABLE"}],
      "columns": {"ORDERS": [{"name": "ID", "type": 3, "size": 10}],
                  "NOTES": [{"name": "ID", "type": 3, "size": 10},
                            {"name": "Text\r\nEnd Class", "type": 200, "size": 20}],
                  "BAD\nNAME": [{"name": "ID", "type": 3, "size": 10}]},
      "foreignKeys": []
    })");
    file.close();
    const QString project = out + QStringLiteral("/Shop_Web/");
    // For each output kind, the files that the valid table ORDERS must get.
    const struct {
        const char *option;
        QStringList written;
    } cases[] = {
        {"--aspx",
         {QStringLiteral("Data_Access/Shop_Classes.vb"), QStringLiteral("User_Interface/edit_ORDERS.aspx"),
          QStringLiteral("User_Interface/edit_ORDERS.aspx.vb")}},
        {"--vb6", {QStringLiteral("Shop_ORDERS.cls")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // The output is removed before each case, so files from the previous option cannot satisfy
        // the next.
        QDir(out).removeRecursively();
        const CliRun run = generate(base() + QStringList{QStringLiteral("--all"), QString::fromLatin1(c.option)});
        EXPECT_EQ(run.exit, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral(
            "Skipped: table \"NOTES\": the name \"Text\\r\\nEnd Class\" holds a line break, which generated code cannot hold")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("Skipped: the table name \"BAD\\nNAME\" holds a line break, which generated code cannot hold")));
        for (const QString &path : c.written)
            EXPECT_TRUE(QFile::exists(project + path)) << path.toStdString();
        EXPECT_FALSE(QFile::exists(project + QStringLiteral("Shop_NOTES.cls")));
        EXPECT_FALSE(QFile::exists(project + QStringLiteral("User_Interface/edit_NOTES.aspx.vb")));
        const QByteArray classes = bytesOf(project + QStringLiteral("Data_Access/Shop_Classes.vb"));
        // With --vb6 there is no such file and bytesOf gives its marker, which contains neither
        // name, so the check holds for both options.
        EXPECT_FALSE(classes.contains("NOTES") || classes.contains("BAD")) << "a refused table gets no class";
    }
}
