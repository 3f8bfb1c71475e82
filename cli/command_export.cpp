/*
 * Implements the export command, which repeats the database browser's narrowing and ordering on
 * the command line. The options are first checked against each other. The table's columns are then
 * probed, so each named column is known to exist and its type decides how values are compared. The
 * query starts as a plain table query and is replaced by a value-match or range query when a
 * criteria column is given; it then takes the ORDER BY of a sort query. It is counted on the
 * database's connection or streamed on a second one to CSV or xlsx.
 */
#include "cli/command_options.h"

#include "app/settings_store.h"
#include "data/connection_translation.h"
#include "data/login_timeout.h"
#include "data/streaming_connection.h"
#include "tools/browser/browser_connection.h"
#include "tools/browser/grid_export.h"

#include <QLocale>

namespace orvala::cli {

namespace {

using tools::browser::BrowserQuery;
using tools::browser::ValueMatch;

// Printed after each usage error; parentheses mark a required choice and brackets an optional one.
const char kExportUsage[] =
    "(--connection STR|- | --connection-env NAME) --table T [--sort COL [--desc]]\n"
    "       [--column C (--begins|--ends|--contains|--equals) VALUE] [--column C [--from X] [--to Y]]\n"
    "       (--xlsx OUT.xlsx | --csv) [--count]";

// Prints the message with the usage text and returns kExitUsage, so callers can return the result
// directly.
int usageError(std::FILE *err, const QString &message)
{
    printText(err, QStringLiteral("orvala export: %1\nUsage: orvala export %2\n")
                       .arg(message, QString::fromLatin1(kExportUsage)));
    return kExitUsage;
}

// Runtime failures print no usage text; the status defaults to incomplete, and database failures
// pass kExitDatabase.
int failure(std::FILE *err, const QString &message, int status = kExitIncomplete)
{
    printText(err, QStringLiteral("orvala export: %1\n").arg(message));
    return status;
}

} // namespace

// Exports a table, narrowed and ordered like the database browser does it, to
// an .xlsx file or as CSV to standard output; --count prints the row count only.
int runExportCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = {
        {QStringLiteral("table"), QStringLiteral("Table or view."), QStringLiteral("T")},
        {QStringLiteral("sort"), QStringLiteral("Order by this column."), QStringLiteral("COL")},
        {QStringLiteral("desc"), QStringLiteral("Descending order.")},
        {QStringLiteral("column"), QStringLiteral("Criteria column."), QStringLiteral("C")},
        {QStringLiteral("begins"), QStringLiteral("Values beginning with."), QStringLiteral("VALUE")},
        {QStringLiteral("ends"), QStringLiteral("Values ending with."), QStringLiteral("VALUE")},
        {QStringLiteral("contains"), QStringLiteral("Values containing."), QStringLiteral("VALUE")},
        {QStringLiteral("equals"), QStringLiteral("Values equal to."), QStringLiteral("VALUE")},
        {QStringLiteral("from"), QStringLiteral("Lowest value."), QStringLiteral("X")},
        {QStringLiteral("to"), QStringLiteral("Highest value."), QStringLiteral("Y")},
        {QStringLiteral("xlsx"), QStringLiteral("Write a spreadsheet file."), QStringLiteral("OUT")},
        {QStringLiteral("csv"), QStringLiteral("Write CSV to standard output.")},
        {QStringLiteral("count"), QStringLiteral("Print the row count only.")},
    };
    parser.addOptions(options);
    QString connectionText;
    if (!parseCommandOptions(parser, QStringLiteral("export"), QString::fromLatin1(kExportUsage), arguments, in, err,
                             &connectionText))
        return kExitUsage;
    auto set = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    auto value = [&](const char *name) { return parser.value(QString::fromLatin1(name)); };

    const QString table = value("table");
    if (table.isEmpty())
        return usageError(err, QStringLiteral("--table is required"));
    // Unless only counting, exactly one output must be chosen. With --count, the output options
    // are never used, because the count returns first.
    if (!set("count") && set("xlsx") == set("csv"))
        return usageError(err, QStringLiteral("give one of --xlsx OUT.xlsx and --csv (or --count)"));
    if (set("xlsx") && value("xlsx").isEmpty())
        return usageError(err, QStringLiteral("--xlsx needs a file name"));
    if (set("desc") && !set("sort"))
        return usageError(err, QStringLiteral("--desc needs --sort"));
    // Each match option that is present is counted. If several are present the last in this list
    // sets match and matchValue, but the run is rejected below.
    int matches = 0;
    ValueMatch match = ValueMatch::BeginWith;
    QString matchValue;
    for (const auto &[name, kind] : {std::pair{"begins", ValueMatch::BeginWith}, std::pair{"ends", ValueMatch::EndWith},
                                     std::pair{"contains", ValueMatch::Contain},
                                     std::pair{"equals", ValueMatch::Equal}}) {
        if (set(name)) {
            ++matches;
            match = kind;
            matchValue = value(name);
        }
    }
    const bool range = set("from") || set("to");
    // A criteria column takes one match value or a range, not both: --begins A --to Z fails here.
    if (matches > 1 || (matches && range))
        return usageError(err, QStringLiteral("give one of --begins, --ends, --contains, --equals or a --from/--to range"));
    // A criteria and --column must come together, so either one given without the other is
    // rejected.
    if ((matches || range) != set("column"))
        return usageError(err, set("column") ? QStringLiteral("--column needs a value or a --from/--to range")
                                             : QStringLiteral("a value or range needs --column"));

    SettingsStore settings;
    auto database = openDatabase(settings, connectionText, err);
    if (!database)
        return kExitDatabase;
    const data::OdbcConnection &connection = database->connection();

    data::DataError probeError;
    // An empty result means the table could not be read. The column list serves both the existence
    // checks and the type lookup.
    const auto columns = database->odbcCatalogue().probeColumns(table, QString(), &probeError);
    if (!columns)
        return failure(err, QStringLiteral("cannot read table %1: %2").arg(table, probeError.text()));
    // Searches by exact name and returns the column's type code, which later picks the comparison
    // and the date handling.
    auto columnType = [&](const QString &name) -> std::optional<int> {
        for (const data::CatalogueColumn &c : *columns)
            if (c.name == name)
                return c.type;
        return std::nullopt;
    };
    // Both --sort and --column must name columns of the table. Because of this check, the type
    // lookup for the criteria column below always finds a value.
    for (const char *option : {"sort", "column"}) {
        if (set(option) && !columnType(value(option)))
            return failure(err, QStringLiteral("table %1 has no column %2").arg(table, value(option)));
    }

    const tools::browser::NameQuoting quoting = tools::browser::nameQuoting(connection);
    const QLocale locale = QLocale::system();
    BrowserQuery query = tools::browser::openTableQuery(table, quoting);
    tools::browser::QueryError queryError;
    if (set("column")) {
        const QString column = value("column");
        const int type = *columnType(column);
        std::optional<BrowserQuery> filtered;
        if (matches) {
            // The value is read with the system locale, as in the browser's criteria boxes.
            filtered = tools::browser::selectValueQuery(table, column, type, matchValue, match, QStringLiteral("%"),
                                                        quoting, locale, &queryError);
        } else {
            QString from = value("from");
            QString to = value("to");
            // For date columns each bound goes through the browser's date-box conversion. An empty
            // bound stays empty, leaving that end of the range open, and an unreadable bound stops
            // the export before any query runs.
            if (tools::browser::typeFamily(type) == tools::browser::TypeFamily::Date) {
                for (QString *box : {&from, &to}) {
                    if (box->isEmpty())
                        continue;
                    const auto text = tools::browser::dateBoxText(*box, locale);
                    if (!text)
                        return failure(err, QStringLiteral("\"%1\" is not a date for column %2").arg(*box, column));
                    *box = *text;
                }
            }
            filtered = tools::browser::rangeQuery(table, column, type, from, to, quoting, locale, &queryError);
        }
        // The builders return nothing for a value that does not fit the column, with the reason in
        // queryError.
        if (!filtered)
            return failure(err, queryError.message);
        query = *filtered;
    }
    // Only the ORDER BY of the sort query is taken, so the filter built above stays in place.
    if (set("sort"))
        query.orderBy = tools::browser::sortQuery(table, value("sort"), set("desc"), quoting).orderBy;

    // The count runs on the connection the columns were read from, using the query's count
    // statement and the filter's parameters.
    if (set("count")) {
        data::DataError error;
        const auto count = data::QueryCursor::scalar(connection, query.countSql(), query.parameters, &error);
        if (!count)
            return failure(err, error.text(), kExitDatabase);
        printText(out, QString::number(*count) + QLatin1Char('\n'));
        return 0;
    }

    // The rows are read on a connection of their own that streams them.
    data::OdbcConnection rows;
    data::DataError error;
    // The streaming connection uses the login timeout from the settings.
    if (!data::connectForStreaming(rows, *data::toOdbcConnectionString(connectionText, settings),
                                   data::loginTimeoutSeconds(settings), &error))
        return failure(err, QStringLiteral("cannot connect: %1").arg(error.text()), kExitDatabase);
    using Status = tools::browser::ExportOutcome::Status;
    const tools::browser::ExportOutcome outcome =
        set("csv") ? tools::browser::exportToCsv(rows, query, out)
                   : tools::browser::exportToXlsx(rows, query, value("xlsx"));
    // Read failures exit as database errors; a refused sheet, a failed write or a cancel exit as
    // incomplete.
    switch (outcome.status) {
    case Status::Done:
        break;
    case Status::SheetRefused:
        return failure(err, QStringLiteral("Excel cannot be open: %1").arg(outcome.detail));
    case Status::ReadFailed:
        return failure(err, QStringLiteral("Export failed: %1").arg(outcome.detail), kExitDatabase);
    case Status::WriteFailed:
    case Status::Cancelled:
        return failure(err, QStringLiteral("Export failed: %1").arg(outcome.detail));
    }
    // A full sheet counts as a failure even though a file was written, so a cut-off export never
    // exits 0; skipped cells only warn.
    if (outcome.sheetFull)
        return failure(err, QStringLiteral("the result has more rows than a sheet holds; the first %1 were written")
                                .arg(outcome.rows));
    if (outcome.skippedCells)
        printText(err, QStringLiteral("orvala export: %1 cells longer than a sheet cell holds were left empty\n")
                           .arg(outcome.skippedCells));
    // The summary goes to err, so standard output carries only the CSV.
    if (set("xlsx"))
        printText(err, QStringLiteral("orvala export: %1 rows written to %2\n").arg(outcome.rows).arg(value("xlsx")));
    return 0;
}

} // namespace orvala::cli
