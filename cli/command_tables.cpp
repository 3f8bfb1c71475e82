/*
 * Implements the tables command: after the options and connection string are parsed it opens the
 * database and queries the tables schema rowset twice, first for the chosen type (TABLE, or VIEW
 * with --views) and then for LINK, printing each TABLE_NAME on a line of its own. The two lists
 * follow each other unsorted, and a failed query stops with status 3 after any names of the first
 * query were printed.
 */
#include "cli/command_options.h"

#include "app/settings_store.h"
#include "data/schema_rowset_table.h"

namespace orvala::cli {

// Lists table names (or view names) as the main window's table list shows them:
// the chosen type first, then linked tables where the database has them.
int runTablesCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("views"), QStringLiteral("List views instead of tables.")});
    QString connection;
    if (!parseCommandOptions(parser, QStringLiteral("tables"),
                             QString::fromLatin1(kConnectionUsage) + QStringLiteral(" [--views]"), arguments, in, err,
                             &connection))
        return kExitUsage;
    SettingsStore settings;
    auto database = openDatabase(settings, connection, err);
    if (!database)
        return kExitDatabase;
    const QString type = parser.isSet(QStringLiteral("views")) ? QStringLiteral("VIEW") : QStringLiteral("TABLE");
    for (const QString &t : {type, QStringLiteral("LINK")}) {
        data::DataError error;
        // Only the fourth restriction, the table type, is set; the three empty values leave the
        // other columns free.
        const auto rowset = database->openSchema(data::adSchemaTables, {QString(), QString(), QString(), t}, &error);
        if (!rowset) {
            printText(err, QStringLiteral("orvala tables: %1\n").arg(error.text()));
            return kExitDatabase;
        }
        for (int r = 0; r < rowset->rows.size(); ++r)
            printText(out, rowset->value(r, QStringLiteral("TABLE_NAME")).value_or(QString()) + QLatin1Char('\n'));
    }
    return kExitDone;
}

} // namespace orvala::cli
