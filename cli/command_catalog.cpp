/*
 * Implements the catalog command. It parses the command's options together with the connection
 * options and requires --json and exactly one of --tables and --all. It then opens the database
 * and writes the catalogue snapshot to standard output, covering the named tables, or every table
 * when the list is empty.
 */
#include "cli/command_options.h"

#include "app/settings_store.h"
#include "data/memory_catalogue.h"

#include <QSet>

namespace orvala::cli {

// Dumps the catalogue of the chosen tables as a JSON snapshot.
int runCatalogCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    const QString usage = QString::fromLatin1(kConnectionUsage) + QStringLiteral(" [--tables A,B,... | --all] --json");
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("tables"), QStringLiteral("Tables to dump."), QStringLiteral("LIST")});
    parser.addOption({QStringLiteral("all"), QStringLiteral("Dump every table.")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Write the JSON snapshot.")});
    QString connection;
    if (!parseCommandOptions(parser, QStringLiteral("catalog"), usage, arguments, in, err, &connection))
        return kExitUsage;
    if (!parser.isSet(QStringLiteral("json"))) {
        printText(err, QStringLiteral("orvala catalog: --json is required (the only output format)\nUsage: orvala catalog %1\n")
                           .arg(usage));
        return kExitUsage;
    }
    // Equal results mean both options or neither were given, and both cases are usage errors.
    if (parser.isSet(QStringLiteral("tables")) == parser.isSet(QStringLiteral("all"))) {
        printText(err, QStringLiteral("orvala catalog: give either --tables or --all\nUsage: orvala catalog %1\n").arg(usage));
        return kExitUsage;
    }
    // Empty pieces from stray commas are dropped, so "A,,B," names two tables.
    const QStringList tables = parser.isSet(QStringLiteral("tables"))
                                   ? parser.value(QStringLiteral("tables")).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                   : QStringList();
    SettingsStore settings;
    auto database = openDatabase(settings, connection, err);
    if (!database)
        return kExitDatabase;
    // Every named table is checked before anything is written, so the output never lacks a
    // requested table. An unknown name exits as incomplete, not as a usage error.
    if (!tables.isEmpty()) {
        QSet<QString> known;
        for (const data::CatalogueTable &t : database->catalogue().tables())
            known.insert(t.name);
        for (const QString &t : tables)
            if (!known.contains(t)) {
                printText(err, QStringLiteral("orvala catalog: no table or view named '%1'\n").arg(t));
                return kExitIncomplete;
            }
    }
    // The empty list given for --all asks for every table.
    const QByteArray json = data::catalogueSnapshot(database->catalogue(), tables);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), out);
    return kExitDone;
}

} // namespace orvala::cli
