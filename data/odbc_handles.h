#pragma once

#include "data/database.h"

#include <QString>
#include <QStringList>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

namespace orvala::data {

// The driver's diagnostic of the last call on a handle (first record: SQLSTATE and message).
DataError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, const QString &fallback = {});

inline bool odbcSucceeded(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Strings cross the ODBC boundary as UTF-16 (SQLWCHAR is 16 bits in unixODBC).
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC must use 2-byte SQLWCHAR");
inline SQLWCHAR *odbcText(const QString &text)
{
    return reinterpret_cast<SQLWCHAR *>(const_cast<QChar *>(text.constData()));
}
inline QString odbcString(const SQLWCHAR *text, qsizetype length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}

// A name the driver wrote into a buffer of `capacity` units, `reported` of them
// by its own count. The terminator is trusted over the count: SQLite's driver
// counts the bytes of the UTF-8 name, so "café" would come back as "café\0".
inline QString odbcName(const SQLWCHAR *buffer, qsizetype reported, qsizetype capacity)
{
    const qsizetype limit = std::clamp<qsizetype>(reported, 0, capacity - 1);
    qsizetype length = 0;
    while (length < limit && buffer[length] != 0)
        ++length;
    return odbcString(buffer, length);
}

// Reads a column of the current row piece by piece while the driver has more
// (SQL_SUCCESS_WITH_INFO), handing each piece to append(units, count). The
// driver ends a text piece with a terminator, so it holds one unit less than
// a binary one. Returns false at a NULL or a failed read; *failed tells the
// two apart (a read that fails after some pieces is a failure, not a value).
template<typename Unit, typename Append>
bool readInPieces(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, Append &&append, bool *failed = nullptr)
{
    Unit chunk[4096 / sizeof(Unit)];
    const qsizetype room = static_cast<qsizetype>(std::size(chunk)) - (cType == SQL_C_BINARY ? 0 : 1);
    if (failed)
        *failed = false;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, column, cType, chunk, sizeof(chunk), &indicator);
        if (rc == SQL_NO_DATA)
            return true;
        if (!odbcSucceeded(rc)) {
            if (failed)
                *failed = true;
            return false;
        }
        if (indicator == SQL_NULL_DATA)
            return false;
        const qsizetype units = static_cast<qsizetype>(indicator / static_cast<SQLLEN>(sizeof(Unit)));
        append(chunk, (indicator == SQL_NO_TOTAL || units > room) ? room : units);
        if (rc == SQL_SUCCESS)
            return true;
    }
}

// An ODBC 3 environment; one per process is enough, so it is shared.
class OdbcEnvironment {
public:
    static SQLHENV handle();
};

// One connection handle; disconnects and frees on destruction.
class OdbcConnection {
public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection &) = delete;
    OdbcConnection &operator=(const OdbcConnection &) = delete;

    // loginTimeoutSeconds: how long the driver may wait for the server to answer; 0 waits
    // without end, so every caller passes the setting (loginTimeoutSeconds() of login_timeout.h).
    bool connect(const QString &odbcConnectionString, DataError *error, int loginTimeoutSeconds);
    void disconnect();
    bool isConnected() const { return connected_; }
    // Counts the connections made, so that a reader that let events run can
    // tell whether it still reads the same connection.
    int session() const { return session_; }
    SQLHDBC handle() const { return dbc_; }

    // The login timeout the driver manager holds for this connection, in seconds.
    int loginTimeout() const;

    // The file of a file database, for readers that go past the driver ("" for a server).
    QString databaseFile() const { return databaseFile_; }
    void setDatabaseFile(const QString &file) { databaseFile_ = file; }

    // The database the connection works in (SQL_ATTR_CURRENT_CATALOG); empty when not known.
    QString currentCatalog() const;

    // SQLGetInfo text values (DBMS name, keywords, ...); empty when not known.
    QString infoText(SQLUSMALLINT infoType) const;

private:
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
    QString databaseFile_;
    int session_ = 0;
};

// One statement handle of a connection; freed on destruction.
class OdbcStatement {
public:
    explicit OdbcStatement(const OdbcConnection &connection);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement &) = delete;
    OdbcStatement &operator=(const OdbcStatement &) = delete;

    SQLHSTMT handle() const { return stmt_; }
    bool valid() const { return stmt_ != SQL_NULL_HSTMT; }

    // Sets *error from this statement's diagnostic when rc failed; returns whether it succeeded.
    bool check(SQLRETURN rc, DataError *error) const;

    bool prepare(const QString &sql, DataError *error);
    // Binds text parameters (kept alive by the statement until it is reset) and executes.
    bool execute(const QStringList &parameters, DataError *error);
    bool executeDirect(const QString &sql, const QStringList &parameters, DataError *error);
    void closeCursor();

    int resultColumnCount(DataError *error) const;
    QStringList resultColumnNames(DataError *error) const;

    // Fetches the next row: false at the end or on error (then *error is set).
    bool fetch(DataError *error);
    // Column i (0-based) of the current row as text; nullopt when NULL or unreadable.
    std::optional<QString> text(int column);
    // The first count columns of the current row as text.
    QList<std::optional<QString>> texts(int count);

    // Reads every remaining row (at most maxRows, -1 = all) as text.
    std::optional<Rowset> readAll(int maxRows, DataError *error);

private:
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    QList<QString> boundValues_;
    QList<SQLLEN> boundLengths_;
};

// Fetches every remaining row of statement and hands the statement, standing on
// that row, to fn. fn may return false to stop early (the rest stays unread).
// Returns false with *error set when a fetch fails.
template<typename F>
bool forEachRow(OdbcStatement &statement, DataError *error, F &&fn)
{
    DataError fetchError;
    while (statement.fetch(&fetchError)) {
        if constexpr (std::is_same_v<std::invoke_result_t<F &, OdbcStatement &>, bool>) {
            if (!fn(statement))
                return true;
        } else {
            fn(statement);
        }
    }
    if (fetchError.message.isEmpty())
        return true;
    if (error)
        *error = fetchError;
    return false;
}

} // namespace orvala::data
