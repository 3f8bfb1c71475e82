#pragma once
// Databases holding the benchmark schema (bench/schema/make_schema.py), made
// once per process. SQLite files live in a temporary folder;
// PostgreSQL databases are made on the server named by ORVALA_BENCH_STATE.
#include "app/settings_store.h"
#include "data/odbc_database.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>

namespace orvala::bench {

inline QByteArray makeSchema(int tables, const char *dialect)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(ORVALA_BENCH_SCHEMA_DIR "/make_schema.py"),
                                             QString::number(tables), QString::fromLatin1(dialect)});
    python.waitForFinished(-1);
    return python.readAllStandardOutput();
}

inline bool runSqlite(const QString &file, const QByteArray &script)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file});
    sqlite.write(script);
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(-1);
    return sqlite.exitCode() == 0;
}

inline QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Connection string of a SQLite file of the scratch folder made by a script;
// callers keep it, so that each file is made once per process.
inline QString sqliteFile(const QString &name, const QByteArray &script)
{
    const QString file = scratch().filePath(name);
    runSqlite(file, script);
    return QStringLiteral("Driver=SQLite3;Database=") + file;
}

// Connection string of a SQLite file holding the benchmark schema of n tables.
inline QString sqliteSchema(int n)
{
    static std::map<int, QString> made;
    if (!made.count(n))
        made[n] = sqliteFile(QStringLiteral("n%1.sqlite").arg(n), makeSchema(n, "sqlite"));
    return made[n];
}

inline QString postgresServer()
{
    QFile env(qEnvironmentVariable("ORVALA_BENCH_STATE") + QStringLiteral("/postgres.env"));
    if (!env.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : env.readAll().split('\n'))
        if (line.startsWith("CONNECTION="))
            return QString::fromUtf8(line.mid(11));
    return {};
}

inline bool execute(data::OdbcDatabase &db, const QString &sql)
{
    data::OdbcStatement statement(db.connection());
    data::DataError error;
    return statement.executeDirect(sql, {}, &error);
}

// The test server's connection string once the statements have run on it; empty
// without a server or when one of them fails.
inline QString postgresTables(const QStringList &statements)
{
    const QString server = postgresServer();
    if (server.isEmpty())
        return {};
    SettingsStore settings;
    data::OdbcDatabase db(settings);
    if (!db.open(server))
        return {};
    for (const QString &sql : statements)
        if (!execute(db, sql))
            return {};
    return server;
}

// Connection string of a PostgreSQL database holding the benchmark schema of n tables.
inline QString postgresSchema(int n)
{
    static std::map<int, QString> made;
    const QString server = postgresServer();
    if (server.isEmpty())
        return {};
    if (!made.count(n)) {
        SettingsStore settings;
        data::OdbcDatabase admin(settings);
        const QString name = QStringLiteral("bench%1").arg(n);
        if (!admin.open(server))
            return {};
        execute(admin, QStringLiteral("DROP DATABASE IF EXISTS ") + name);
        execute(admin, QStringLiteral("CREATE DATABASE ") + name);
        QString connection = server;
        connection.replace(QStringLiteral("Database=orvala"), QStringLiteral("Database=") + name);
        data::OdbcDatabase db(settings);
        if (!db.open(connection) || !execute(db, QString::fromUtf8(makeSchema(n, "pg"))))
            return {};
        made[n] = connection;
    }
    return made[n];
}

} // namespace orvala::bench
