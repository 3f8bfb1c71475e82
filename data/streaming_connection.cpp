#include "data/streaming_connection.h"

namespace orvala::data {

namespace {

// The attribute that makes a driver hand out rows as it reads them, or "" when
// this driver does so anyway (or is not known to need telling).
QString streamingAttributes(const QString &dbmsName)
{
    // psqlodbc reads a whole result into memory unless it fetches through a server cursor.
    if (dbmsName == QLatin1String("PostgreSQL"))
        return QStringLiteral("UseDeclareFetch=1;Fetch=1000;");
    // The SQLite driver likewise steps the whole result before the first row unless told not to.
    if (dbmsName.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        return QStringLiteral("StepAPI=1;");
    return {};
}

} // namespace

bool connectForStreaming(OdbcConnection &connection, const QString &odbcConnectionString, int loginTimeoutSeconds,
                         DataError *error)
{
    if (!connection.connect(odbcConnectionString, error, loginTimeoutSeconds))
        return false;
    const QString extra = streamingAttributes(connection.infoText(SQL_DBMS_NAME));
    const QString key = extra.section(QLatin1Char('='), 0, 0);
    if (extra.isEmpty() || odbcConnectionString.contains(key, Qt::CaseInsensitive))
        return true;
    QString streaming = odbcConnectionString;
    if (!streaming.trimmed().endsWith(QLatin1Char(';')))
        streaming += QLatin1Char(';');
    DataError retry;
    if (connection.connect(streaming + extra, &retry, loginTimeoutSeconds))
        return true;
    // The plain connection still works, only with the whole result in memory.
    return connection.connect(odbcConnectionString, error, loginTimeoutSeconds);
}

} // namespace orvala::data
