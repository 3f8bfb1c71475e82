#pragma once

#include <QString>

namespace orvala::data {

// The database behind an ODBC connection, as far as its catalogue reads differ.
enum class DbmsKind { Other, Sqlite, PostgreSql, MariaDb, SqlServer, Access, Oracle };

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
    if (n.contains(QLatin1String("oracle")))
        return DbmsKind::Oracle;
    return DbmsKind::Other;
}

// A name that dbmsKindFromName reads back as the same kind; empty for Other.
inline QString dbmsKindName(DbmsKind kind)
{
    switch (kind) {
    case DbmsKind::Sqlite:
        return QStringLiteral("SQLite");
    case DbmsKind::PostgreSql:
        return QStringLiteral("PostgreSQL");
    case DbmsKind::MariaDb:
        return QStringLiteral("MariaDB");
    case DbmsKind::SqlServer:
        return QStringLiteral("SQL Server");
    case DbmsKind::Access:
        return QStringLiteral("Access");
    case DbmsKind::Oracle:
        return QStringLiteral("Oracle");
    case DbmsKind::Other:
        break;
    }
    return QString();
}

} // namespace orvala::data
