// The browser's statements and the spreadsheet export on real databases: the
// SQLite sample, the PostgreSQL test server and an Access file through MDBTools.
#include "cli_run.h"
#include "database_fixture.h"
#include "tools/browser/browser_connection.h"
#include "tools/browser/grid_export.h"
#include "tools/browser/grid_model.h"
#include "xlsx_openpyxl.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <functional>

namespace orvala::test {
namespace {

using namespace tools::browser;

// A Jet provider string whose Data Source is the sample file from ORVALA_SAMPLE_DB. The
// SqliteBrowser tests and the export command all open the sample through it.
const QString kSampleConnection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" ORVALA_SAMPLE_DB);
// The query builders read typed dates with this locale, month first: "02/01/2024" is 1 February
// 2024.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Every row of a query, each cell as the grid shows it, joined by "|".
QStringList rowsOf(data::OdbcDatabase &db, const std::optional<BrowserQuery> &query)
{
    // A nullopt query is recorded as a failure and gives no rows, so the caller's comparison fails
    // instead of crashing.
    EXPECT_TRUE(query);
    if (!query)
        return {};
    data::QueryCursor cursor(db.connection());
    data::DataError error;
    // The query's parameters are bound with its SQL, so values from the builders never need to be
    // pasted into the text here.
    EXPECT_TRUE(cursor.execute(query->sql(), query->parameters, &error)) << error.text().toStdString();
    QStringList rows;
    QVariantList row;
    // The loop ends when next returns false. The error check after it tells the end of the rows
    // apart from a read failure.
    while (cursor.next(row, &error)) {
        QStringList cells;
        for (const QVariant &v : row)
            cells.append(data::cellText(v));
        rows.append(cells.join(QLatin1Char('|')));
    }
    EXPECT_TRUE(error.message.isEmpty()) << error.text().toStdString();
    return rows;
}

qint64 countOf(data::OdbcDatabase &db, const std::optional<BrowserQuery> &query)
{
    data::DataError error;
    // countSql carries the same filter and parameters as sql(). The query is dereferenced without
    // a check, so callers must pass one that holds a value.
    const auto n = data::QueryCursor::scalar(db.connection(), query->countSql(), query->parameters, &error);
    EXPECT_TRUE(n) << error.text().toStdString();
    // A failed count gives -1, which no expected count can equal.
    return n.value_or(-1);
}

// The first cell of each data row (column A from row 2).
QStringList firstColumn(const XlsxSheet &sheet)
{
    QStringList values;
    // sheet.rows is the last row number and row 1 is the header. A missing cell yields an empty
    // value, so blank cells keep their place in the list.
    for (int r = 2; r <= sheet.rows; ++r)
        values.append(sheet.cells.value(QStringLiteral("A%1").arg(r)).value);
    return values;
}

TEST(SqliteBrowser, CommandsFindTheirRows)
{
    SettingsStore settings;
    auto db = openDatabase(settings, kSampleConnection);
    const NameQuoting q = nameQuoting(db->connection());

    // The plain open lists the categories in id order: 1, 2, 3.
    EXPECT_EQ(rowsOf(*db, openTableQuery("CATEGORIES", q)),
              QStringList({"1|Tea|Leaves and blends", "2|Coffee|Beans", "3|Cups|"}));
    // With true the rows come in descending name order: Tea, Cups, Coffee.
    EXPECT_EQ(rowsOf(*db, sortQuery("CATEGORIES", "NAME", true, q)),
              QStringList({"1|Tea|Leaves and blends", "3|Cups|", "2|Coffee|Beans"}));
    // The value with an apostrophe finds its row, by equality and by pattern.
    EXPECT_EQ(rowsOf(*db, selectValueQuery("CUSTOMERS", "NAME", 200, "O'Brien Teas", ValueMatch::Equal, "%", q, kUs)),
              QStringList({"2|O'Brien Teas|hello@obrien.example|Dublin|800|2024-02-11 14:00:00"}));
    // BeginWith "O'B" counts one customer, so the apostrophe also survives the pattern match.
    EXPECT_EQ(countOf(*db, selectValueQuery("CUSTOMERS", "NAME", 200, "O'B", ValueMatch::BeginWith, "%", q, kUs)), 1);
    // Contain "e" matches the letter anywhere in the name: three products.
    EXPECT_EQ(countOf(*db, selectValueQuery("PRODUCTS", "NAME", 200, "e", ValueMatch::Contain, "%", q, kUs)), 3);
    // An integer column (type 3) takes the numeric range.
    EXPECT_EQ(rowsOf(*db, rangeQuery("ORDER_LINES", "QUANTITY", 3, "6", "10", q, kUs)),
              QStringList({"1|1|1|10|45", "1|2|4|6|72"}));
    // A date column takes the date range, bound as a time stamp.
    const auto byDate = rangeQuery("PRODUCTS", "ADDED_ON", 133, "02/01/2024", "02/15/2024", q, kUs);
    // With kUs, "02/01/2024" to "02/15/2024" takes Sencha on 2024-02-01 and Moka Sidamo on
    // 2024-02-15, both ends included.
    EXPECT_EQ(countOf(*db, byDate), 2);
    EXPECT_EQ(rowsOf(*db, byDate).join(";"), "2|1|Sencha|6.2|0.1|1|2024-02-01;3|2|Moka Sidamo|8.9|0.5|1|2024-02-15");
}

// SQLite keeps dates as text, with or without a time: a day range takes every
// time of its days, Equal finds the value as the grid shows it, and `_` in a
// value is no wildcard.
TEST(SqliteBrowser, TextDatesAndUnderscoresAreFoundAsShown)
{
    // The database is built by piping SQL into the sqlite3 program, which must be on the path.
    // Closing the write channel ends its input, so it exits and waitForFinished can return.
    QTemporaryDir dir;
    const QString file = dir.filePath("dates.db");
    QProcess sqlite;
    sqlite.start("sqlite3", {file});
    sqlite.write("CREATE TABLE ev (id integer, day date, at datetime, mail text);\n"
                 "INSERT INTO ev VALUES (1, '2021-01-06 00:00:00', '2021-01-06 00:00:00', 'a_b@x'),"
                 " (2, '2021-01-06 10:30:00', '2021-01-06 10:30:00', 'axb@x'),"
                 " (3, '2021-01-06', '2021-01-06', 'ab@x'),"
                 " (4, '2021-02-01 23:59:59', '2021-02-01 23:59:59', 'a%b@x'),"
                 " (5, '2021-02-02', '2021-02-02', NULL);\n");
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished());
    SettingsStore settings;
    auto db = openDatabase(settings, QStringLiteral("Driver=SQLite3;Database=") + file);
    const NameQuoting q = nameQuoting(db->connection());
    // Without textDates the ranges below would compare as real dates; the SQLite connection must
    // report that it keeps dates as text.
    ASSERT_TRUE(q.textDates);

    // The first cell of each row, i.e. the id, joined by commas, so each expectation reads as a
    // list of ids.
    auto ids = [&](const std::optional<BrowserQuery> &query) {
        QStringList found;
        for (const QString &row : rowsOf(*db, query))
            found.append(row.section('|', 0, 0));
        return found.join(',');
    };
    for (const char *column : {"day", "at"}) {
        // The type passed is 133 for the date column and 135 for the datetime column; both must
        // behave alike.
        const int type = QByteArray(column) == "day" ? 133 : 135;
        SCOPED_TRACE(column);
        // Row 4 at 23:59:59 on 1 February is inside the range: the last day counts whole. Row 5 on
        // 2 February is outside.
        EXPECT_EQ(ids(rangeQuery("ev", column, type, "01/06/2021", "02/01/2021", q, kUs)), "1,2,3,4");
        // A range of one day takes every time of that day: midnight, 10:30 and the value with no
        // time.
        EXPECT_EQ(ids(rangeQuery("ev", column, type, "01/06/2021", "01/06/2021", q, kUs)), "1,2,3");
        // An empty upper bound leaves the range open: from 7 January on, rows 4 and 5.
        EXPECT_EQ(ids(rangeQuery("ev", column, type, "01/07/2021", "", q, kUs)), "4,5");
        // Equal on a bare day finds the values with or without a time on that day.
        EXPECT_EQ(ids(selectValueQuery("ev", column, type, "2021-01-06", ValueMatch::Equal, "%", q, kUs)), "1,2,3");
    }
    // Every value of the grid finds its own row (and those shown alike).
    const QStringList shown = rowsOf(*db, openTableQuery("ev", q));
    ASSERT_EQ(shown.size(), 5);
    // For each row, the first string is expected from its at value and the second from its day
    // value. Rows 1 and 3, midnight and no time, find each other by at; row 2 finds only itself.
    // By day, all three rows of 6 January find one another.
    const QStringList expected[] = {{"1,3", "1,2,3"}, {"2", "1,2,3"}, {"1,3", "1,2,3"}, {"4", "4"}, {"5", "5"}};
    for (int r = 0; r < 5; ++r) {
        // Cells 1 and 2 of the shown row are day and at; each is fed back as typed, exactly as the
        // grid shows it.
        const QString at = shown.at(r).section('|', 2, 2);
        const QString day = shown.at(r).section('|', 1, 1);
        EXPECT_EQ(ids(selectValueQuery("ev", "at", 135, at, ValueMatch::Equal, "%", q, kUs)), expected[r][0])
            << at.toStdString();
        EXPECT_EQ(ids(selectValueQuery("ev", "day", 133, day, ValueMatch::Equal, "%", q, kUs)), expected[r][1])
            << day.toStdString();
    }
    // Contain "_" finds only the address that holds an underscore, so the underscore is matched
    // literally.
    EXPECT_EQ(ids(selectValueQuery("ev", "mail", 200, "_", ValueMatch::Contain, "%", q, kUs)), "1");
    // "%" still matches anything: rows 1 to 4 all begin with "a" and contain "b". Row 5's NULL
    // mail is not found.
    EXPECT_EQ(ids(selectValueQuery("ev", "mail", 200, "a%b", ValueMatch::BeginWith, "%", q, kUs)), "1,2,3,4")
        << "% stays the wildcard";

    // The command line filters the same way.
    const QString connection = QStringLiteral("Driver=SQLite3;Database=") + file;
    // --from in ISO form and --to in US form both name 6 January, so the count is the three rows
    // of that day.
    const CliRun oneDay = runCli({"export", "--connection", connection, "--table", "ev", "--column", "at", "--from",
                                  "2021-01-06", "--to", "01/06/2021", "--count"});
    EXPECT_EQ(oneDay.exit, 0) << oneDay.err.toStdString();
    EXPECT_EQ(oneDay.out, "3\n");
    const CliRun underscore =
        runCli({"export", "--connection", connection, "--table", "ev", "--column", "mail", "--contains", "_", "--count"});
    EXPECT_EQ(underscore.out, "1\n") << underscore.err.toStdString();
}

TEST(SqliteBrowser, ExportWritesTypedCellsNamedAfterTheTable)
{
    SettingsStore settings;
    auto db = openDatabase(settings, kSampleConnection);
    QTemporaryDir dir;
    const QString path = dir.filePath("customers.xlsx");
    qint64 lastProgress = -1;
    const ExportOutcome outcome = exportToXlsx(db->connection(), openTableQuery("CUSTOMERS", nameQuoting(db->connection())),
                                               path, [&](qint64 rows) { lastProgress = rows; return true; });
    ASSERT_EQ(outcome.status, ExportOutcome::Status::Done) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.rows, 2);
    // The last count reported equals the rows written, so the final progress call covers every
    // row.
    EXPECT_EQ(lastProgress, 2);

    const XlsxSheet sheet = readXlsx(path);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.name, "CUSTOMERS");
    // Three rows: the header row plus the two customers.
    EXPECT_EQ(sheet.rows, 3);
    EXPECT_EQ(sheet.cells.value("A1").value, "CUSTOMER_ID");
    EXPECT_EQ(sheet.cells.value("F1").value, "CREATED_AT");
    const XlsxCell id = sheet.cells.value("A3");
    EXPECT_EQ(id.type, "n");
    EXPECT_EQ(id.value, "2");
    EXPECT_EQ(sheet.cells.value("B3").value, "O'Brien Teas");
    // Text that is not a number is written with a type other than "n".
    EXPECT_NE(sheet.cells.value("B3").type, "n");
    EXPECT_EQ(sheet.cells.value("E2").type, "n");
    EXPECT_EQ(sheet.cells.value("E2").value, "1500");
    const XlsxCell created = sheet.cells.value("F2");  // 2024-01-05 09:30
    EXPECT_EQ(created.type, "n");
    // 45296 is the day serial of 2024-01-05, and 9.5/24 is the day fraction for 09:30.
    EXPECT_DOUBLE_EQ(created.value.toDouble(), 45296 + 9.5 / 24);
    // A non-zero style index carries the date format; without it the cell would show a bare
    // number.
    EXPECT_NE(created.style, 0) << "a date format";
    EXPECT_EQ(sheet.cells.value("B2").value, QString::fromUtf8("Café du Coin"));
}

TEST(SqliteBrowser, ExportOfAnEmptyResultAndRefusedSheetNames)
{
    SettingsStore settings;
    auto db = openDatabase(settings, kSampleConnection);
    const NameQuoting q = nameQuoting(db->connection());
    QTemporaryDir dir;

    const QString empty = dir.filePath("empty.xlsx");
    // No customer is named "nobody", so the result is empty.
    const auto none = selectValueQuery("CUSTOMERS", "NAME", 200, "nobody", ValueMatch::Equal, "%", q, kUs);
    const ExportOutcome outcome = exportToXlsx(db->connection(), *none, empty);
    ASSERT_EQ(outcome.status, ExportOutcome::Status::Done) << outcome.detail.toStdString();
    const XlsxSheet sheet = readXlsx(empty);
    EXPECT_EQ(sheet.rows, 1) << "the header row alone";
    // Six cells: one header cell per column of CUSTOMERS, and no data cells.
    EXPECT_EQ(sheet.cells.size(), 6);

    BrowserQuery longName = openTableQuery("CUSTOMERS", q);
    // A 32-character table name is refused as a sheet name before any file is written.
    longName.table = QString(32, QLatin1Char('T'));
    const QString refused = dir.filePath("refused.xlsx");
    EXPECT_EQ(exportToXlsx(db->connection(), longName, refused).status, ExportOutcome::Status::SheetRefused);
    EXPECT_FALSE(QFile::exists(refused));

    // The query cannot be read again: its table is gone.
    const QString failed = dir.filePath("failed.xlsx");
    // The table does not exist, so the read fails. The detail names the table, and no partial file
    // is left behind.
    const ExportOutcome gone = exportToXlsx(db->connection(), openTableQuery("NO_SUCH_TABLE", q), failed);
    EXPECT_EQ(gone.status, ExportOutcome::Status::ReadFailed);
    EXPECT_TRUE(gone.detail.contains("NO_SUCH_TABLE")) << gone.detail.toStdString();
    EXPECT_FALSE(QFile::exists(failed));
}

TEST(SqliteBrowser, ExportCommand)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("lines.xlsx");
    const QStringList base = {"export", "--connection", kSampleConnection};

    CliRun csv = runCli(base + QStringList{"--table", "CUSTOMERS", "--column", "NAME", "--begins", "O'", "--csv"});
    EXPECT_EQ(csv.exit, 0) << csv.err.toStdString();
    // CSV output has a header row and CRLF line ends, and the apostrophe reaches the file
    // unquoted.
    EXPECT_EQ(csv.out, "CUSTOMER_ID,NAME,EMAIL,CITY,CREDIT_LIMIT,CREATED_AT\r\n"
                       "2,O'Brien Teas,hello@obrien.example,Dublin,800,2024-02-11 14:00:00\r\n");

    CliRun sorted = runCli(base + QStringList{"--table", "ORDER_LINES", "--sort", "QUANTITY", "--desc", "--column",
                                              "QUANTITY", "--from", "5", "--xlsx", out});
    ASSERT_EQ(sorted.exit, 0) << sorted.err.toStdString();
    const XlsxSheet sheet = readXlsx(out);
    EXPECT_EQ(sheet.name, "ORDER_LINES");
    EXPECT_EQ(firstColumn(sheet), QStringList({"1", "1", "2"}));
    EXPECT_EQ(sheet.cells.value("D2").value, "10");

    CliRun count = runCli(base + QStringList{"--table", "PRODUCTS", "--column", "ADDED_ON", "--from", "2024-02-01",
                                             "--count"});
    EXPECT_EQ(count.exit, 0) << count.err.toStdString();
    // An open upper bound from 1 February counts three products.
    EXPECT_EQ(count.out, "3\n");

    // In these cases exit 1 comes with table, column or value errors and exit 2 with missing or
    // conflicting arguments. The message only has to appear somewhere in stderr.
    struct Failure {
        QStringList arguments;
        int exit;
        const char *message;
    };
    const Failure failures[] = {
        {{"--table", "NO_SUCH", "--csv"}, 1, "cannot read table NO_SUCH"},
        {{"--table", "PRODUCTS", "--sort", "NOPE", "--csv"}, 1, "table PRODUCTS has no column NOPE"},
        {{"--table", "PRODUCTS", "--column", "PRICE_X", "--equals", "1", "--csv"}, 1, "has no column PRICE_X"},
        {{"--table", "PRODUCTS", "--column", "UNIT_PRICE", "--from", "cheap", "--csv"}, 1,
         "\"cheap\" is not a number for column UNIT_PRICE"},
        {{"--table", "PRODUCTS", "--column", "ADDED_ON", "--to", "someday", "--count"}, 1, "is not a date"},
        {{"--table", QString(40, QLatin1Char('X')), "--xlsx", out}, 1, "cannot read table"},
        {{"--table", "PRODUCTS"}, 2, "give one of --xlsx OUT.xlsx and --csv"},
        {{"--table", "PRODUCTS", "--csv", "--xlsx", out}, 2, "give one of"},
        {{"--csv"}, 2, "--table is required"},
        {{"--table", "PRODUCTS", "--column", "NAME", "--csv"}, 2, "--column needs a value"},
        {{"--table", "PRODUCTS", "--column", "NAME", "--begins", "a", "--from", "b", "--csv"}, 2, "give one of"},
        {{"--table", "PRODUCTS", "--desc", "--csv"}, 2, "--desc needs --sort"},
    };
    for (const Failure &f : failures) {
        const CliRun run = runCli(base + f.arguments);
        EXPECT_EQ(run.exit, f.exit) << f.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(f.message))) << run.err.toStdString();
    }
    const CliRun badConnection = runCli({"export", "--connection", "Driver=SQLite3;Database=/nonexistent/dir/x.db",
                                         "--table", "T", "--csv"});
    // A database that cannot be opened gives exit 3, apart from both groups above.
    EXPECT_EQ(badConnection.exit, 3) << "the database could not be opened";
    EXPECT_TRUE(badConnection.err.contains("cannot connect")) << badConnection.err.toStdString();
}

// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    // Each pass waits up to 20 ms for events, so the loop does not spin. done() is asked once more
    // at the end, so the state at time-out decides the result.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The grid model reads in batches as asked and stops a long query on request.
TEST(SqliteBrowser, GridModelFetchesInBatchesAndCancels)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("rows.db");
    QProcess sqlite;
    sqlite.start("sqlite3", {file});
    // r gets 1000 rows through a recursive insert. The view slow counts up to two thousand
    // million, so a query on it runs long enough to be stopped.
    sqlite.write("CREATE TABLE r (i integer);\n"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO r SELECT i FROM n;\n"
                 "CREATE VIEW slow AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000000)"
                 " SELECT max(i) AS m FROM n;\n");
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished());

    GridModel model;
    model.setConnection("Driver=SQLite3;Database=" + file, 15);
    int opened = 0;
    std::optional<qint64> counted;
    QString failed;
    QObject::connect(&model, &GridModel::queryOpened, [&] { ++opened; });
    QObject::connect(&model, &GridModel::counted, [&](qint64 n) { counted = n; });
    QObject::connect(&model, &GridModel::queryFailed, [&](const QString &m) { failed = m; });
    // run returns at once and the query goes on in the background, so the model is already busy.
    model.run(openTableQuery("r", {}));
    EXPECT_TRUE(model.isBusy());
    // Waits for both the first opening and the count, which arrive as separate signals.
    ASSERT_TRUE(waitFor([&] { return opened == 1 && counted; }));
    // The first batch shows kBatchRows rows, not all 1000.
    EXPECT_EQ(model.rowCount(), GridModel::kBatchRows);
    EXPECT_EQ(model.index(0, 0).data().toString(), "1");
    EXPECT_EQ(counted, 1000);
    // At most ten further batches are asked for, stopping early once all 1000 rows are in.
    for (int batch = 0; batch < 10 && model.rowCount() < 1000; ++batch) {
        ASSERT_TRUE(model.canFetchMore({}));
        const int before = model.rowCount();
        model.fetchMore({});
        // While a batch is being read no further fetch is offered, so batches cannot overlap.
        EXPECT_FALSE(model.canFetchMore({})) << "one batch at a time";
        ASSERT_TRUE(waitFor([&] { return model.rowCount() > before; }));
    }
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.index(999, 0).data().toString(), "1000");

    // A query that runs for minutes stops at once; the rows shown stay.
    model.run(openTableQuery("slow", {}));
    // The condition is never true, so this waits the full 300 ms and the slow query is surely
    // running when the cancel comes.
    waitFor([] { return false; }, 300);
    QElapsedTimer clock;
    clock.start();
    // The clock starts just before the cancel, so the limit checked below covers only the time the
    // stop takes.
    model.cancel();
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(failed, "Stopped by the user");
    EXPECT_FALSE(model.isBusy());
    // The stopped query leaves the earlier 1000 rows of r on show.
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.shownQuery().table, "r");
}

TEST(PostgresBrowser, QuotedNamesApostrophesAndRanges)
{
    SettingsStore settings;
    QString connection = serverConnection("postgres");
    ASSERT_FALSE(connection.isEmpty());
    // Only the database name in the server's connection string is swapped, to reach the browse
    // database.
    connection.replace("Database=orvala", "Database=browse");
    auto db = openDatabase(settings, connection);
    const NameQuoting q = nameQuoting(db->connection());
    ASSERT_EQ(q.quoteChar, "\"");

    // The table name holds a non-ASCII letter and the column name is a reserved word, so both have
    // to be quoted; false gives ascending order a, b, c.
    EXPECT_EQ(rowsOf(*db, sortQuery(QString::fromUtf8("Umsätze"), "order", false, q)), QStringList({"2|a", "1|b", "3|c"}));
    EXPECT_EQ(rowsOf(*db, selectValueQuery("Order Details", "customer", 200, "O'Brien", ValueMatch::Equal, "%", q, kUs)),
              QStringList({"1|O'Brien|12.50|0.25|2024-03-05|2024-03-05 10:30:00"}));
    // A bare apostrophe as the Contain value matches the one O'Brien row.
    EXPECT_EQ(countOf(*db, selectValueQuery("Order Details", "customer", 200, "'", ValueMatch::Contain, "%", q, kUs)), 1);
    // Type 131 amounts from 10 upward, with no upper bound: two rows.
    EXPECT_EQ(countOf(*db, rangeQuery("Order Details", "amount", 131, "10", "", q, kUs)), 2);
    EXPECT_EQ(countOf(*db, rangeQuery("Order Details", "Line No", 3, "", "2", q, kUs)), 2);
    EXPECT_EQ(countOf(*db, rangeQuery("Order Details", "ordered_on", 133, "01/01/2024", "", q, kUs)), 2);
    // The whole day 5 March is taken, so the 10:30 value falls inside.
    EXPECT_EQ(countOf(*db, rangeQuery("Order Details", "changed_at", 135, "03/05/2024", "03/05/2024", q, kUs)), 1)
        << "the whole day, its 10:30 included";
    EXPECT_EQ(countOf(*db, selectValueQuery("Order Details", "changed_at", 135, "2024-03-05 10:30:00",
                                            ValueMatch::Equal, "%", q, kUs)),
              1);
    EXPECT_EQ(countOf(*db, selectValueQuery("Order Details", "Line No", 3, "3", ValueMatch::Equal, "%", q, kUs)), 1);

    // The export keeps the types: decimals and doubles as numbers, dates as dates, NULL empty.
    QTemporaryDir dir;
    const QString path = dir.filePath("details.xlsx");
    const ExportOutcome outcome = exportToXlsx(db->connection(), sortQuery("Order Details", "Line No", false, q), path);
    ASSERT_EQ(outcome.status, ExportOutcome::Status::Done) << outcome.detail.toStdString();
    const XlsxSheet sheet = readXlsx(path);
    EXPECT_EQ(sheet.name, "Order Details");
    EXPECT_EQ(sheet.cells.value("A1").value, "Line No");
    // C2 is written as a number, and 12.50 loses its trailing zero as a number.
    EXPECT_EQ(sheet.cells.value("C2").type, "n");
    EXPECT_EQ(sheet.cells.value("C2").value, "12.5");
    EXPECT_EQ(sheet.cells.value("D2").value, "0.25");
    // 45356 is the day serial of 2024-03-05; the non-zero style gives it a date format.
    EXPECT_EQ(sheet.cells.value("E2").value, "45356");
    EXPECT_NE(sheet.cells.value("E2").style, 0);
    // 45356.4375 is that day plus 10.5/24 for 10:30.
    EXPECT_DOUBLE_EQ(sheet.cells.value("F2").value.toDouble(), 45356.4375);
    // A NULL leaves no cell at all rather than an empty string.
    EXPECT_FALSE(sheet.cells.contains("D3")) << "NULL is an empty cell";
    EXPECT_FALSE(sheet.cells.contains("B4"));
    EXPECT_EQ(sheet.rows, 4);

    // A decimal stays a number where a double holds its digits; else its digits stay, as text.
    const QString ledger = dir.filePath("ledger.xlsx");
    const ExportOutcome decimals = exportToXlsx(db->connection(), sortQuery("ledger", "id", false, q), ledger);
    ASSERT_EQ(decimals.status, ExportOutcome::Status::Done) << decimals.detail.toStdString();
    // 12345678901234567890 is above 2 to the power 53, so a double cannot hold all its digits and
    // it stays text. 42 fits and is an int. The exact value's ten decimals keep it text, while
    // 0.123456789, 1.25 and -0.5 become floats.
    EXPECT_EQ(openpyxlCells(ledger),
              (QStringList{"sheet|ledger", "A1|str|'id'", "B1|str|'big'", "C1|str|'exact'", "D1|str|'small'",
                           "A2|int|1", "B2|str|'12345678901234567890'", "C2|float|0.123456789", "D2|float|1.25",
                           "A3|int|2", "B3|int|42", "C3|str|'12345678901234567890.5000000000'", "D3|float|-0.5"}));
}

TEST(AccessBrowser, TableNameWithABlank)
{
    SettingsStore settings;
    QTemporaryDir dir;
    const QString file = dir.filePath("ASampleDatabase.accdb");
    // A copy is used, as in the catalogue tests.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVALA_ACCESS_FIXTURES "/ASampleDatabase.accdb"), file));
    auto db = openDatabase(settings, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    const NameQuoting q = nameQuoting(db->connection());

    const auto all = openTableQuery("Asset Items", q);
    const QStringList rows = rowsOf(*db, all);
    ASSERT_FALSE(rows.isEmpty());
    // The count query agrees with the number of rows actually read.
    EXPECT_EQ(countOf(*db, all), rows.size());

    // The driver takes no parameter markers: values go in as literals, and a
    // value it could not quote is refused rather than pasted. (Its SQL counts
    // no narrowed rows and compares no currency, so those are not asked here.)
    const QStringList furnTown =
        rowsOf(*db, selectValueQuery("Asset Items", "Make", 200, "Furn", ValueMatch::BeginWith, "%", q, kUs));
    EXPECT_FALSE(furnTown.isEmpty());
    EXPECT_LT(furnTown.size(), rows.size());
    // Cell 2 of each row is Make, the third column of Asset Items.
    for (const QString &row : furnTown)
        EXPECT_TRUE(row.section('|', 2, 2).startsWith("Furn")) << row.toStdString();
    const QStringList longWarranty = rowsOf(*db, rangeQuery("Asset Items", "Warranty", 3, "5", "", q, kUs));
    EXPECT_FALSE(longWarranty.isEmpty());
    EXPECT_LT(longWarranty.size(), rows.size());
    for (const QString &row : longWarranty)
        EXPECT_GE(row.section('|', 9, 9).toInt(), 5) << row.toStdString();
    data::QueryCursor quoted(db->connection());
    data::DataError error;
    const auto obrien = selectValueQuery("Asset Items", "Make", 200, "O'Brien", ValueMatch::Equal, "%", q, kUs);
    // A value holding an apostrophe cannot be written as a literal for this driver, so executing
    // the query fails instead of running altered SQL.
    EXPECT_FALSE(quoted.execute(obrien->sql(), obrien->parameters, &error));
    EXPECT_EQ(error.message, "This database driver cannot search for a value holding ' or \\");

    const QString path = dir.filePath("assets.xlsx");
    const ExportOutcome outcome = exportToXlsx(db->connection(), all, path);
    ASSERT_EQ(outcome.status, ExportOutcome::Status::Done) << outcome.detail.toStdString();
    // Every row read by the browser is exported.
    EXPECT_EQ(outcome.rows, rows.size());
    const XlsxSheet sheet = readXlsx(path);
    EXPECT_EQ(sheet.name, "Asset Items");
    EXPECT_EQ(sheet.cells.value("A1").value, "Asset No");
    // The sheet holds one header row plus one row per record.
    EXPECT_EQ(sheet.rows, rows.size() + 1);
}

} // namespace
} // namespace orvala::test
