#include "data/connection_translation.h"

#include "app/settings_store.h"

#include <QFileInfo>
#include <QList>
#include <QPair>

namespace orvala::data {

namespace {

using Attributes = QList<QPair<QString, QString>>;

// Splits "Key=Value;Key2='Val;ue'" into pairs; values may be quoted with ' or ".
Attributes parseAttributes(const QString &text)
{
    Attributes attributes;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i);
        if (eq < 0 || (semicolon >= 0 && semicolon < eq)) {
            if (semicolon < 0)
                break;
            i = semicolon + 1;
            continue;
        }
        const QString key = text.mid(i, eq - i).trimmed();
        qsizetype v = eq + 1;
        while (v < n && text.at(v) == QLatin1Char(' '))
            ++v;
        QString value;
        if (v < n && (text.at(v) == QLatin1Char('"') || text.at(v) == QLatin1Char('\''))) {
            const QChar quote = text.at(v);
            qsizetype close = text.indexOf(quote, v + 1);
            if (close < 0)
                close = n;
            value = text.mid(v + 1, close - v - 1);
            const qsizetype next = text.indexOf(QLatin1Char(';'), close);
            i = next < 0 ? n : next + 1;
        } else {
            const qsizetype end = semicolon < 0 ? n : semicolon;
            value = text.mid(v, end - v).trimmed();
            i = end + 1;
        }
        attributes.append({key, value});
    }
    return attributes;
}

QString attribute(const Attributes &attributes, std::initializer_list<const char *> keys)
{
    for (const auto &[key, value] : attributes)
        for (const char *wanted : keys)
            if (key.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0)
                return value;
    return {};
}

bool hasAttribute(const Attributes &attributes, const char *key)
{
    for (const auto &pair : attributes)
        if (pair.first.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return true;
    return false;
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
    return QLatin1Char('{') + QString(driver).replace(QLatin1Char('}'), QLatin1String("}}")) + QLatin1Char('}');
}

} // namespace

QString odbcAttributeValue(const QString &value)
{
    const bool needsBraces = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('}'))
                             || value.startsWith(QLatin1Char('{')) || value != value.trimmed();
    if (!needsBraces)
        return value;
    return braced(value);
}

std::optional<QString> toOdbcConnectionString(const QString &connectionString, const SettingsStore &settings,
                                              QString *error)
{
    const Attributes attributes = parseAttributes(connectionString);
    if (hasAttribute(attributes, "Driver") || hasAttribute(attributes, "DSN") || hasAttribute(attributes, "FILEDSN"))
        return connectionString;

    const QString provider = attribute(attributes, {"Provider"});
    const QString dataSource = attribute(attributes, {"Data Source"});
    const QString user = attribute(attributes, {"User Id", "UID"});
    const QString password = attribute(attributes, {"Password", "PWD"});

    if (provider.compare(QLatin1String("MSDAORA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Driver=") + braced(settings.read(settings::kOracleDriver)) + QLatin1Char(';')
               + join({{QStringLiteral("DBQ"), dataSource}, {QStringLiteral("UID"), user},
                       {QStringLiteral("PWD"), password}});
    if (provider.startsWith(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive))
        return QStringLiteral("Driver=") + braced(settings.read(settings::kSqlServerDriver)) + QLatin1Char(';')
               + join({{QStringLiteral("Server"), dataSource},
                       {QStringLiteral("Database"), attribute(attributes, {"Initial Catalog"})},
                       {QStringLiteral("UID"), user}, {QStringLiteral("PWD"), password}});
    if (provider.compare(QLatin1String("Microsoft.Jet.OLEDB.4.0"), Qt::CaseInsensitive) == 0) {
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
    if (error)
        *error = provider.isEmpty()
                     ? QStringLiteral("The connection string names no provider, driver or data source name")
                     : QStringLiteral("No ODBC driver is known for the provider '%1'").arg(provider);
    return std::nullopt;
}

} // namespace orvala::data
