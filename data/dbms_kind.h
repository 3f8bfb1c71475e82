#pragma once

#include <QString>

namespace orvala::data {

// The database behind an ODBC connection, as far as its catalogue reads differ.
enum class DbmsKind { Other, Sqlite, PostgreSql, MariaDb, SqlServer, Access };

// From SQLGetInfo(SQL_DBMS_NAME).
inline DbmsKind dbmsKindFromName(const QString &dbmsName)
{
    const QString n = dbmsName.toLower();
    if (n.contains(QLatin1String("sqlite")))
        return DbmsKind::Sqlite;
    if (n.contains(QLatin1String("postgres")))
        return DbmsKind::PostgreSql;
    if (n.contains(QLatin1String("mariadb")) || n.contains(QLatin1String("mysql")))
        return DbmsKind::MariaDb;
    if (n.contains(QLatin1String("sql server")))
        return DbmsKind::SqlServer;
    if (n.contains(QLatin1String("access")) || n.contains(QLatin1String("mdb")))
        return DbmsKind::Access;
    return DbmsKind::Other;
}

} // namespace orvala::data
