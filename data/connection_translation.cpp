/*
 * Parses connection strings into attributes that remember where each value is written, and
 * translates provider strings into ODBC strings. Every reader here goes through
 * parseConnectionAttributes and connectionAttribute: the translation, the database-file lookups,
 * and the password helpers that splice values by valueStart and valueLength. Driver names are read
 * from the SettingsStore at each call. Values the translation writes pass through
 * odbcAttributeValue and braced, which use the same "}}" rule the parser reads back.
 */
#include "data/connection_translation.h"

#include "app/settings_store.h"

#include <QFileInfo>
#include <QList>
#include <QPair>

#include <algorithm>

namespace orvala::data {

namespace {

using Attributes = QList<ConnectionAttribute>;

// Only the key's presence counts, so "NoCreat=" with an empty value still matches.
bool hasAttribute(const Attributes &attributes, const char *key)
{
    for (const ConnectionAttribute &a : attributes)
        if (a.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Where a value closed by `close` ends (the index of its closing character),
// with a doubled closing character read as one; -1 when it never closes.
qsizetype closingAt(const QString &text, qsizetype from, QChar close, QString *value)
{
    // Example: for text 'a''b'; read from just after the opening quote, this collects a, then ''
    // as one ', then b, and returns the index of the lone closing quote; the value is a'b.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) != close) {
            value->append(text.at(i));
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == close) {
            value->append(close);
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

QString join(const QList<QPair<QString, QString>> &pairs)
{
    QString out;
    for (const auto &[key, value] : pairs)
        out += key + QLatin1Char('=') + odbcAttributeValue(value) + QLatin1Char(';');
    return out;
}

QString braced(const QString &driver)
{
    // Example: the driver name A}B becomes {A}}B}.
    return QLatin1Char('{') + QString(driver).replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

} // namespace

QList<ConnectionAttribute> parseConnectionAttributes(const QString &text)
{
    Attributes attributes;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // A segment with no '=' before its ';' is skipped ("junk;A=1" yields only A); a tail with
        // no '=' at all ends the scan.
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i);
        if (eq < 0 || (semicolon >= 0 && semicolon < eq)) {
            if (semicolon < 0)
                break;
            i = semicolon + 1;
            continue;
        }
        ConnectionAttribute attribute;
        attribute.key = text.mid(i, eq - i).trimmed();
        // The written value starts right after '=', blanks included, so a splice by position
        // replaces leading blanks too.
        attribute.valueStart = eq + 1;
        qsizetype v = eq + 1;
        // Only spaces are passed over before looking for an opening quote or brace.
        while (v < n && text.at(v) == QLatin1Char(' '))
            ++v;
        qsizetype end = -1; // the ";" (or end of text) that ends the attribute
        const QChar first = v < n ? text.at(v) : QChar();
        if (first == QLatin1Char('"') || first == QLatin1Char('\'') || first == QLatin1Char('{')) {
            QString value;
            const QChar close = first == QLatin1Char('{') ? QLatin1Char('}') : first;
            const qsizetype closed = closingAt(text, v + 1, close, &value);
            // An unclosed quote runs to the end of the text; an unclosed brace is plain text.
            if (closed >= 0 || first != QLatin1Char('{')) {
                attribute.value = value;
                // Text between the closing quote and the next ';' is not part of the value but is
                // part of the written span: "K='a'x;" gives value a, written 'a'x. An unclosed
                // quote takes the rest of the text as the value.
                const qsizetype next = closed < 0 ? -1 : text.indexOf(QLatin1Char(';'), closed);
                end = next < 0 ? n : next;
            }
        }
        // Also reached by an unclosed brace, whose value then keeps the brace as plain text.
        if (end < 0) {
            const qsizetype next = text.indexOf(QLatin1Char(';'), v);
            end = next < 0 ? n : next;
            attribute.value = text.mid(v, end - v).trimmed();
        }
        // The span stops before the ';', so a replaced value keeps its separator.
        attribute.valueLength = end - attribute.valueStart;
        attributes.append(attribute);
        // When end is the text's length, this moves past it and ends the loop.
        i = end + 1;
    }
    return attributes;
}

QString connectionAttribute(const QList<ConnectionAttribute> &attributes, std::initializer_list<const char *> keys)
{
    // The first attribute in string order wins, not the first key in the list: keys {"User Id",
    // "UID"} over "UID=a;User Id=b" give a.
    for (const ConnectionAttribute &a : attributes)
        for (const char *wanted : keys)
            if (a.key.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
                return a.value;
    return {};
}

namespace {

enum class FileDriver { None, Access, Sqlite };

// Whether the string's driver reads a database file, and which kind: by the
// driver names the settings give, or by the driver's name itself.
FileDriver fileDriverOf(const Attributes &attributes, const SettingsStore &settings)
{
    const QString driver = connectionAttribute(attributes, {"Driver"});
    auto isDriver = [&](const settings::Key &configured, std::initializer_list<const char *> families) {
        // An exact match with the configured name, ignoring case, comes first; otherwise any
        // family word inside the name matches, so a driver named "Microsoft Access Driver (*.mdb)"
        // counts as Access.
        if (driver.compare(settings.read(configured), Qt::CaseInsensitive) == 0)
            return true;
        return std::any_of(families.begin(), families.end(), [&](const char *family) {
            return driver.contains(QLatin1String(family), Qt::CaseInsensitive);
        });
    };
    // Access is tested first, so a name matching both families counts as Access.
    if (isDriver(settings::kAccessDriver, {"mdb", "access"}))
        return FileDriver::Access;
    if (isDriver(settings::kSqliteDriver, {"sqlite"}))
        return FileDriver::Sqlite;
    return FileDriver::None;
}

} // namespace

QString databaseFileOf(const QString &odbcConnectionString, const SettingsStore &settings)
{
    const Attributes attributes = parseConnectionAttributes(odbcConnectionString);
    switch (fileDriverOf(attributes, settings)) {
    case FileDriver::Access:
        return connectionAttribute(attributes, {"DBQ"});
    case FileDriver::Sqlite:
        return connectionAttribute(attributes, {"Database"});
    case FileDriver::None:
        break;
    }
    return {};
}

QString sqliteFileCreatedIfMissing(const QString &odbcConnectionString, const SettingsStore &settings)
{
    const Attributes attributes = parseConnectionAttributes(odbcConnectionString);
    if (fileDriverOf(attributes, settings) != FileDriver::Sqlite || hasAttribute(attributes, "NoCreat"))
        return {};
    const QString file = connectionAttribute(attributes, {"Database"});
    // The ":memory:" test is case-sensitive.
    return file == QLatin1String(":memory:") ? QString() : file;
}

QString odbcAttributeValue(const QString &value)
{
    // Examples: "a;b" becomes {a;b}, " x" becomes { x}, while "abc" is returned as is.
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('}'))
                             || value.startsWith(QLatin1Char('{')) || value.startsWith(QLatin1Char('\''))
                             || value.startsWith(QLatin1Char('"')) || value != value.trimmed();
    if (!needsBraces)
        return value;
    return braced(value);
}

std::optional<QString> toOdbcConnectionString(const QString &connectionString, const SettingsStore &settings,
                                              QString *error)
{
    const Attributes attributes = parseConnectionAttributes(connectionString);
    // An ODBC string is returned exactly as given, not rebuilt.
    if (hasAttribute(attributes, "Driver") || hasAttribute(attributes, "DSN") || hasAttribute(attributes, "FILEDSN"))
        return connectionString;

    const QString provider = connectionAttribute(attributes, {"Provider"});
    const QString dataSource = connectionAttribute(attributes, {"Data Source"});
    const QString user = connectionAttribute(attributes, {"User Id", "UID"});
    const QString password = connectionAttribute(attributes, {"Password", "PWD"});

    // Example: "Provider=MSDAORA;Data Source=orcl;User Id=u;Password=p;" becomes
    // "Driver={configured Oracle driver};DBQ=orcl;UID=u;PWD=p;".
    if (provider.compare(QLatin1String("MSDAORA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Driver=") + braced(settings.read(settings::kOracleDriver)) + QLatin1Char(';')
               + join({{QStringLiteral("DBQ"), dataSource}, {QStringLiteral("UID"), user},
                       {QStringLiteral("PWD"), password}});
    // A prefix test, so versioned names such as "SQLOLEDB.1" also match.
    if (provider.startsWith(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive))
        return QStringLiteral("Driver=") + braced(settings.read(settings::kSqlServerDriver)) + QLatin1Char(';')
               + join({{QStringLiteral("Server"), dataSource},
                       {QStringLiteral("Database"), connectionAttribute(attributes, {"Initial Catalog"})},
                       {QStringLiteral("UID"), user}, {QStringLiteral("PWD"), password}});
    if (provider.compare(QLatin1String("Microsoft.Jet.OLEDB.4.0"), Qt::CaseInsensitive) == 0) {
        // The suffix is lowered, so "DATA.MDB" is handled like "data.mdb"; a file without a suffix
        // falls through to the error.
        const QString suffix = QFileInfo(dataSource).suffix().toLower();
        if (suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb"))
            return QStringLiteral("Driver=") + braced(settings.read(settings::kAccessDriver)) + QLatin1Char(';')
                   + join({{QStringLiteral("DBQ"), dataSource}});
        if (suffix == QLatin1String("db") || suffix == QLatin1String("sqlite") || suffix == QLatin1String("sqlite3"))
            // The driver would create a missing file and connect to an empty database;
            // a database file that is not there must fail to open instead.
            return QStringLiteral("Driver=") + braced(settings.read(settings::kSqliteDriver)) + QLatin1Char(';')
                   + join({{QStringLiteral("Database"), dataSource}, {QStringLiteral("NoCreat"), QStringLiteral("1")}});
        if (error)
            *error = QStringLiteral("No ODBC driver is known for database files of type '.%1'").arg(suffix);
        return std::nullopt;
    }
    // With no provider and none of the ODBC keys, the string cannot be routed anywhere.
    if (error)
        *error = provider.isEmpty()
                     ? QStringLiteral("The connection string names no provider, driver or data source name")
                     : QStringLiteral("No ODBC driver is known for the provider '%1'").arg(provider);
    return std::nullopt;
}

} // namespace orvala::data
