/*
 * Implements the schema command: it parses the rowset and criteria options, turns the rowset into
 * a code, checks the criteria against that rowset's restriction columns, then opens the database
 * and prints the rowset. The connection string is read while the options are parsed, and the
 * rowset and criteria checks come before any connection is tried, so a wrong rowset or too many
 * criteria returns status 2 without opening the database. Output is a tab-separated header of
 * column names, then one line per row with each cell flattened by cellText.
 */
#include "cli/command_options.h"

#include "app/settings_store.h"
#include "data/schema_rowset_table.h"

namespace orvala::cli {

namespace {

// Tabs and line breaks inside a value would break the row format.
QString cellText(const std::optional<QString> &value)
{
    // A missing value (nullopt) prints as an empty cell. Outer blanks are trimmed first, then
    // inner tabs and line breaks each become one space, so "a\tb\n" prints as "a b".
    QString text = value.value_or(QString()).trimmed();
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// Prints a schema rowset as tab-separated rows under a header line.
int runSchemaCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err)
{
    const QString usage =
        QString::fromLatin1(kConnectionUsage) + QStringLiteral(" --rowset NAME|CODE [--criteria a,b,...]");
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("rowset"), QStringLiteral("Rowset name or code."), QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("criteria"), QStringLiteral("Restriction values."), QStringLiteral("LIST")});
    QString connection;
    if (!parseCommandOptions(parser, QStringLiteral("schema"), usage, arguments, in, err, &connection))
        return kExitUsage;
    const QString rowsetName = parser.value(QStringLiteral("rowset"));
    bool isNumber = false;
    // A numeric argument is used as the code itself, so "20" skips the name lookup; any other text
    // goes through schemaRowsetCode.
    int code = rowsetName.toInt(&isNumber);
    if (!isNumber)
        code = data::schemaRowsetCode(rowsetName);
    const data::SchemaRowsetInfo info = data::schemaRowsetInfo(code);
    // A negative code in the info is how an unmatched name or code shows here; it is reported as a
    // usage error (2), not a database one.
    if (info.code < 0) {
        printText(err, QStringLiteral("orvala schema: unknown rowset '%1'\n").arg(rowsetName));
        return kExitUsage;
    }
    // Without --criteria the list is empty. Empty parts are kept, so "a,,b" gives three values
    // with an empty middle one.
    const QStringList criteria = parser.isSet(QStringLiteral("criteria"))
                                     ? parser.value(QStringLiteral("criteria")).split(QLatin1Char(','))
                                     : QStringList();
    // Fewer criteria than restriction columns is allowed; only an excess is refused, and the
    // message lists the rowset's restriction column names.
    if (criteria.size() > info.restrictions.size()) {
        printText(err, QStringLiteral("orvala schema: %1 takes at most %2 criteria (%3)\n")
                           .arg(info.name)
                           .arg(info.restrictions.size())
                           .arg(info.restrictions.join(QLatin1Char(','))));
        return kExitUsage;
    }
    SettingsStore settings;
    auto database = openDatabase(settings, connection, err);
    if (!database)
        return kExitDatabase;
    data::DataError error;
    const auto rowset = database->openSchema(code, criteria, &error);
    if (!rowset) {
        printText(err, QStringLiteral("orvala schema: %1\n").arg(error.text()));
        return kExitDatabase;
    }
    // The header takes the column names as they are; they do not go through cellText.
    printText(out, rowset->columns.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    for (const auto &row : rowset->rows) {
        QStringList cells;
        for (const auto &value : row)
            cells.append(cellText(value));
        printText(out, cells.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }
    return kExitDone;
}

} // namespace orvala::cli
