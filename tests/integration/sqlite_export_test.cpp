// The export on SQLite files made for each fault it must survive: a row that
// fails to read, a full disk, a value the driver stops handing out partway,
// digits a double cannot hold, a non-ASCII column name, a filtered export's
// memory, and filter values that are no numbers.
#include "cli_run.h"
#include "database_fixture.h"
#include "data/login_timeout.h"
#include "data/streaming_connection.h"
#include "tools/browser/browser_connection.h"
#include "tools/browser/grid_export.h"
#include "xlsx_openpyxl.h"

#include <QDir>
#include <QProcess>

#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// While set, SQLGetData fails where it would hand out the second piece of a
// value, as a driver that loses its connection partway through one.
std::atomic<bool> failSecondPieces{false};

} // namespace

// Every SQLGetData of this test program passes through here.
extern "C" SQLRETURN SQL_API SQLGetData(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, SQLPOINTER value,
                                        SQLLEN size, SQLLEN *indicator)
{
    using Real = SQLRETURN(SQL_API *)(SQLHSTMT, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN, SQLLEN *);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "SQLGetData"));
    // The call before handed out a first piece of this very column.
    static thread_local std::pair<SQLHSTMT, SQLUSMALLINT> partial{};
    const bool continues = partial == std::pair{statement, column};
    partial = {};
    if (failSecondPieces && continues)
        return SQL_ERROR;
    const SQLRETURN rc = real(statement, column, type, value, size, indicator);
    if (rc == SQL_SUCCESS_WITH_INFO)
        partial = {statement, column};
    return rc;
}

namespace orvala::test {
namespace {

using namespace tools::browser;

// A SQLite file made from `script`.
QString makeDatabase(const QTemporaryDir &dir, const QByteArray &script)
{
    const QString file = dir.filePath("export.db");
    QProcess sqlite;
    sqlite.start("sqlite3", {file});
    sqlite.write(script);
    sqlite.closeWriteChannel();
    EXPECT_TRUE(sqlite.waitForFinished(60000));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    return "Driver=SQLite3;Database=" + file;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Runs `body` in a child process; returns its exit status.
template<typename Body>
int inChild(Body body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const QByteArray kNumbers = "CREATE TABLE N (I integer, V integer);\n"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)\n"
                            "  INSERT INTO N SELECT i, i * 2 FROM n;\n"
                            // Row 4 000 of this view fails as SQLite computes it (integer overflow).
                            "CREATE VIEW FAILING AS SELECT I, CASE WHEN I = 4000 THEN abs(-9223372036854775808)"
                            " ELSE V END AS V FROM N;\n";

TEST(SqliteExport, ARowThatFailsKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString connection = makeDatabase(dir, kNumbers);
    const QString out = dir.filePath("OUT.xlsx");
    putFile(out, "the old workbook");

    const CliRun xlsx = runCli({"export", "--connection", connection, "--table", "FAILING", "--xlsx", out});
    EXPECT_EQ(xlsx.exit, 3) << "the database could not be read";
    EXPECT_TRUE(xlsx.err.contains("Row 4000 could not be read")) << xlsx.err.toStdString();
    EXPECT_TRUE(xlsx.err.contains("overflow")) << xlsx.err.toStdString();
    EXPECT_EQ(fileBytes(out), "the old workbook");
    EXPECT_EQ(filesIn(dir.path()), QStringList({"OUT.xlsx", "export.db"}));

    const CliRun csv = runCli({"export", "--connection", connection, "--table", "FAILING", "--csv"});
    EXPECT_EQ(csv.exit, 3);
    EXPECT_TRUE(csv.err.contains("Row 4000 could not be read")) << csv.err.toStdString();

    // The same export of the whole table replaces the old file.
    const CliRun whole = runCli({"export", "--connection", connection, "--table", "N", "--xlsx", out});
    ASSERT_EQ(whole.exit, 0) << whole.err.toStdString();
    const QStringList cells = openpyxlCells(out);
    EXPECT_EQ(cells.size(), 1 + 2 * 5001);
    EXPECT_EQ(cells.value(cells.size() - 1), "B5001|int|10000");
}

TEST(SqliteExport, AFullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString connection = makeDatabase(dir, kNumbers);
    const QString out = dir.filePath("OUT.xlsx");
    putFile(out, "the old workbook");
    // A child whose files cannot grow past 16 KiB: the workbook's writes fail as on a full disk.
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const CliRun run = runCli({"export", "--connection", connection, "--table", "N", "--xlsx", out});
        return run.exit == 1 && run.err.contains("cannot write") && run.err.contains("OUT.xlsx") ? 0 : 10 + run.exit;
    });
    EXPECT_EQ(status, 0) << "exit 1 with the file named";
    EXPECT_EQ(fileBytes(out), "the old workbook");
    EXPECT_EQ(filesIn(dir.path()), QStringList({"OUT.xlsx", "export.db"}));
}

TEST(SqliteExport, AValueCutOffPartwayFailsItsRow)
{
    QTemporaryDir dir;
    const QString connection =
        makeDatabase(dir, "CREATE TABLE LONGS (N integer, T text);\n"
                          "INSERT INTO LONGS VALUES (1, 'short'), (2, 'short too'),\n"
                          "  (3, printf('%.*c', 20000, 'x')), (4, 'after');\n");
    SettingsStore settings;
    auto db = openDatabase(settings, connection);
    const BrowserQuery query = openTableQuery("LONGS", nameQuoting(db->connection()));
    const QString out = dir.filePath("LONGS.xlsx");
    putFile(out, "old");

    // The driver hands out the first piece of the 20 000 characters, then fails.
    failSecondPieces = true;
    const ExportOutcome xlsx = exportToXlsx(db->connection(), query, out);
    std::FILE *csvOut = std::tmpfile();
    const ExportOutcome csv = exportToCsv(db->connection(), query, csvOut);
    std::fclose(csvOut);
    data::QueryCursor cursor(db->connection());
    data::DataError error;
    ASSERT_TRUE(cursor.execute(query.sql(), query.parameters, &error));
    QVariantList row;
    int rowsShown = 0;
    while (cursor.next(row, &error))
        ++rowsShown;
    failSecondPieces = false;

    EXPECT_EQ(xlsx.status, ExportOutcome::Status::ReadFailed) << xlsx.rows << " rows; " << xlsx.detail.toStdString();
    EXPECT_TRUE(xlsx.detail.startsWith("Row 3 could not be read")) << xlsx.detail.toStdString();
    EXPECT_EQ(fileBytes(out), "old");
    EXPECT_EQ(csv.status, ExportOutcome::Status::ReadFailed);
    EXPECT_TRUE(csv.detail.startsWith("Row 3 could not be read")) << csv.detail.toStdString();
    EXPECT_EQ(rowsShown, 2) << "the grid stops at the row too";
    EXPECT_FALSE(error.message.isEmpty());

    // Read whole, the long value comes out in full.
    const ExportOutcome whole = exportToXlsx(db->connection(), query, out);
    ASSERT_EQ(whole.status, ExportOutcome::Status::Done) << whole.detail.toStdString();
    EXPECT_TRUE(openpyxlCells(out).contains("B4|str|'" + QString(20000, 'x') + "'"));
}

TEST(SqliteExport, EveryValueKeepsItsTypeAndItsDigits)
{
    QTemporaryDir dir;
    const QString connection = makeDatabase(
        dir, "CREATE TABLE \"Valeurs\" (\"café\" integer, BIG decimal(20,0), AMOUNT numeric(12,2), HUGE bigint,\n"
             "  RATIO real, DAY date, AT timestamp, NOTE text);\n"
             "INSERT INTO \"Valeurs\" VALUES (1, 1234567890123456789, 12.5, 9007199254740993, 0.1,\n"
             "  '2024-03-05', '2024-03-05 10:30:00', NULL);\n"
             "INSERT INTO \"Valeurs\" VALUES (2, 42, -0.25, 7, 1e300, '2020-02-30', 'not a time', ' x ');\n");
    const QString out = dir.filePath("Valeurs.xlsx");
    const CliRun run = runCli({"export", "--connection", connection, "--table", "Valeurs", "--xlsx", out});
    ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(openpyxlCells(out),
              (QStringList{"sheet|Valeurs",
                           QString::fromUtf8("A1|str|'café'"), "B1|str|'BIG'", "C1|str|'AMOUNT'", "D1|str|'HUGE'",
                           "E1|str|'RATIO'", "F1|str|'DAY'", "G1|str|'AT'", "H1|str|'NOTE'",
                           // An integer that a double would change keeps its digits as text. (The
                           // SQLite driver gives decimal columns as text; numeric ones as doubles.)
                           "A2|int|1", "B2|str|'1234567890123456789'", "C2|float|12.5",
                           "D2|str|'9007199254740993'", "E2|float|0.1",
                           "F2|datetime|datetime.datetime(2024, 3, 5, 0, 0)",
                           "G2|datetime|datetime.datetime(2024, 3, 5, 10, 30)",
                           "A3|int|2", "B3|str|'42'", "C3|float|-0.25", "D3|int|7", "E3|float|1e+300",
                           // '2020-02-30' and 'not a time': the driver gives NULL.
                           "H3|str|' x '"}));

    // The CSV header has the name as the database holds it, with no NUL after it.
    const CliRun csv = runCli({"export", "--connection", connection, "--table", "Valeurs", "--csv"});
    ASSERT_EQ(csv.exit, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out.section("\r\n", 0, 0), QString::fromUtf8("café,BIG,AMOUNT,HUGE,RATIO,DAY,AT,NOTE"));
    EXPECT_EQ(csv.out.section("\r\n", 1, 1), "1,1234567890123456789,12.5,9007199254740993,0.1,2024-03-05,"
                                             "2024-03-05 10:30:00,");
}

TEST(SqliteExport, AFilteredExportStreamsInFlatMemory)
{
    QTemporaryDir dir;
    const QString connection =
        makeDatabase(dir, "CREATE TABLE R (I integer, NAME text, PAD text);\n"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000)\n"
                          "  INSERT INTO R SELECT i, 'name ' || i, 'padding padding padding padding' FROM n;\n");
    // In a child, so that its peak memory is its own: what the rows add to it.
    const int grewMegabytes = inChild([&] {
        SettingsStore settings;
        auto db = openDatabase(settings, connection);
        const auto filtered = rangeQuery("R", "I", 3, "2", "", nameQuoting(db->connection()), QLocale::c(), nullptr);
        if (!filtered || filtered->parameters.isEmpty())
            return 255;
        data::OdbcConnection rows;
        data::DataError error;
        if (!data::connectForStreaming(rows, connection, data::loginTimeoutSeconds(settings), &error))
            return 254;
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        std::FILE *sink = std::fopen("/dev/null", "w");
        const ExportOutcome outcome = exportToCsv(rows, *filtered, sink);
        std::fclose(sink);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        if (outcome.status != ExportOutcome::Status::Done || outcome.rows != 399999)
            return 253;
        return static_cast<int>(std::min<long>((after.ru_maxrss - before.ru_maxrss) / 1024, 250));
    });
    EXPECT_LT(grewMegabytes, 20) << "the driver held the filtered rows in memory";
}

TEST(SqliteExport, FilterValuesThatAreNoNumbersAreRefused)
{
    QTemporaryDir dir;
    const QString connection = makeDatabase(dir, kNumbers);
    for (const char *value : {"NaN", "inf", "-inf", "1e999"}) {
        const CliRun run = runCli({"export", "--connection", connection, "--table", "N", "--column", "V", "--from",
                                   value, "--csv"});
        EXPECT_EQ(run.exit, 1) << value;
        EXPECT_TRUE(run.err.contains("is not a number for column V")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << value;
    }
    const CliRun noName = runCli({"export", "--connection", connection, "--table", "N", "--xlsx", ""});
    EXPECT_EQ(noName.exit, 2);
    EXPECT_TRUE(noName.err.contains("--xlsx needs a file name")) << noName.err.toStdString();
    const CliRun count = runCli({"export", "--connection", connection, "--table", "N", "--column", "V", "--from",
                                 "9990", "--count"});
    EXPECT_EQ(count.exit, 0) << count.err.toStdString();
    EXPECT_EQ(count.out, "6\n");
}

} // namespace
} // namespace orvala::test
