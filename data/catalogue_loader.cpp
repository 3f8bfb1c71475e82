/*
 * Opens a database connection and lists either its tables, views and linked tables or its schemas,
 * as the request's connect mode decides. readNames scans the rows of each ADO schema rowset, hands
 * the names to the report callbacks in batches limited by count and time, and appends them to the
 * outcome. One counter runs across every rowset of a load, so the counts reported keep rising from
 * the first rowset to the last.
 */
#include "data/catalogue_loader.h"

#include "data/schema_rowset_table.h"

#include <QElapsedTimer>

namespace orvala::data {

namespace {

// Names are reported at least this often, and in batches no larger than this.
constexpr int kBatchMilliseconds = 30;
constexpr int kBatchNames = 2000;

// The progress callback is optional; a load without one stays silent.
void say(const CatalogueLoadReport &report, const QString &text)
{
    if (report.progress)
        report.progress(text);
}

// Appends the names of one column to `names`, reporting them in batches. A name
// that cannot be read is skipped; it still counts as a row read.
void readNames(const Rowset &rowset, const QString &column, QStringList &names, int &counter,
               const std::function<void(const QStringList &, int)> &report)
{
    // A missing column gives -1, so no names are taken, yet every row is still counted.
    const int c = rowset.column(column);
    QStringList batch;
    QElapsedTimer sinceReport;
    sinceReport.start();
    // The batch is reported before it is added to names, together with the number of rows read so
    // far.
    auto flush = [&] {
        if (report)
            report(batch, counter);
        names += batch;
        batch.clear();
        sinceReport.restart();
    };
    for (const auto &row : rowset.rows) {
        ++counter;
        if (c >= 0 && c < row.size() && row.at(c))
            batch.append(*row.at(c));
        // Checked on each row: a batch goes out at 2000 names, or sooner once 30 ms have passed
        // since the last report.
        if (batch.size() >= kBatchNames || sinceReport.elapsed() >= kBatchMilliseconds)
            flush();
    }
    // Runs even on an empty batch, so the callback always gets a final call.
    flush();
}

} // namespace

CatalogueLoadOutcome loadCatalogue(Database &database, const QString &connectionString,
                                   const CatalogueLoadRequest &request, const CatalogueLoadReport &report)
{
    CatalogueLoadOutcome outcome;
    say(report, QStringLiteral("Open connection"));
    // On failure, opened stays false and the progress text is cleared with an empty message.
    if (!database.open(connectionString, &outcome.error) || !database.isOpen()) {
        say(report, QString());
        return outcome;
    }
    outcome.opened = true;
    if (report.opened)
        report.opened();
    say(report, QStringLiteral("Open Schema Recordset"));
    int counter = 0;

    if (request.connectMode != 0) {
        say(report, QStringLiteral("Search Tables"));
        const QString type = request.views ? QStringLiteral("VIEW") : QStringLiteral("TABLE");
        // Only mode 1 restricts by schema; the restriction list is catalog, schema, table name and
        // table type.
        const QString schema = request.connectMode == 1 ? request.schema : QString();
        if (const auto rowset = database.openSchema(adSchemaTables, {QString(), schema, QString(), type}))
            readNames(*rowset, QStringLiteral("TABLE_NAME"), outcome.tables, counter, report.tables);
        if (request.connectMode == 3) {
            // Access: the linked tables follow the tables or views.
            const QStringList links{QString(), QString(), QString(), QStringLiteral("LINK")};
            if (const auto rowset = database.openSchema(adSchemaTables, links))
                readNames(*rowset, QStringLiteral("TABLE_NAME"), outcome.tables, counter, report.tables);
        }
    } else {
        say(report, QStringLiteral("Search Schemas"));
        // Mode 0 lists schemas instead of tables.
        if (const auto rowset = database.openSchema(adSchemaSchemata))
            readNames(*rowset, QStringLiteral("SCHEMA_NAME"), outcome.schemas, counter, report.schemas);
    }
    say(report, QString());
    return outcome;
}

} // namespace orvala::data
