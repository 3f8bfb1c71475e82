#include "data/streaming_connection.h"

namespace orvala::data {

bool connectForStreaming(OdbcConnection &connection, const QString &odbcConnectionString, DataError *error)
{
    if (!connection.connect(odbcConnectionString, error))
        return false;
    if (connection.infoText(SQL_DBMS_NAME) != QLatin1String("PostgreSQL")
        || odbcConnectionString.contains(QLatin1String("UseDeclareFetch"), Qt::CaseInsensitive))
        return true;
    QString streaming = odbcConnectionString;
    if (!streaming.trimmed().endsWith(QLatin1Char(';')))
        streaming += QLatin1Char(';');
    streaming += QStringLiteral("UseDeclareFetch=1;Fetch=1000;");
    DataError retry;
    if (connection.connect(streaming, &retry))
        return true;
    // The plain connection still works, only with the whole result in memory.
    return connection.connect(odbcConnectionString, error);
}

} // namespace orvala::data
