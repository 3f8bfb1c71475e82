#include "data/odbc_handles.h"

#include <sqlite3.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <mutex>

namespace orvala::data {

namespace {

// The text a driver call writes into a buffer of Units characters; empty when the call
// fails. call(buffer, size in bytes, where the length in bytes goes).
template<qsizetype Units, typename Length, typename Call>
QString bufferText(Call &&call)
{
    SQLWCHAR buffer[Units] = {};
    Length bytes = 0;
    if (!odbcSucceeded(call(buffer, static_cast<Length>(sizeof(buffer)), &bytes)))
        return {};
    return odbcName(buffer, bytes / 2, Units);
}

} // namespace

DataError odbcDiagnostic(SQLSMALLINT handleType, SQLHANDLE handle, const QString &fallback)
{
    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLWCHAR message[SQL_MAX_MESSAGE_LENGTH * 2] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, 1, state, &nativeError, message,
                                        static_cast<SQLSMALLINT>(std::size(message)), &length);
    if (!odbcSucceeded(rc))
        return {QString(), fallback.isEmpty() ? QStringLiteral("The ODBC call failed without a diagnostic") : fallback};
    const qsizetype shown = std::min<qsizetype>(length, static_cast<qsizetype>(std::size(message)) - 1);
    // A driver may leave NUL characters in what it reports (MDBTools starts its
    // SQLSTATE with one): they would cut or garble every line that shows it. A
    // state that is not five characters is no state at all.
    QString text = odbcString(message, shown);
    text.remove(QChar(0));
    QString code = odbcName(state, 5, std::size(state));
    if (code.size() != 5)
        code.clear();
    return {code, text.trimmed()};
}

namespace {

// The driver manager converts between UTF-16 and the text of an 8-bit driver
// (SQLite's, MDBTools') by the C library's character type. Under the plain C
// locale each byte of a UTF-8 name read becomes a character of its own ("café"
// read as "cafÃ©"), and a character outside ASCII sent is cut to its low byte:
// "Ч" becomes an apostrophe, which turns a value into SQL. Every driver here
// takes UTF-8, so the character type is made UTF-8 whatever the locale says.
void useUtf8CharacterType()
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0))
        return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}

} // namespace

SQLHENV OdbcEnvironment::handle()
{
    static SQLHENV env = SQL_NULL_HENV;
    static std::once_flag once;
    std::call_once(once, [] {
        // Before the SQLite driver starts SQLite in this process: its memory
        // statistics, which nothing here reads, take a process-wide lock on
        // every allocation, and the driver allocates for every cell it reads.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        if (odbcSucceeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
            SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    });
    return env;
}

OdbcConnection::OdbcConnection()
{
    // The driver manager settles how it converts a connection's text when the
    // handle is made; something may have set the locale back since the
    // environment was made.
    useUtf8CharacterType();
    if (!odbcSucceeded(SQLAllocHandle(SQL_HANDLE_DBC, OdbcEnvironment::handle(), &dbc_)))
        dbc_ = SQL_NULL_HDBC;
}

OdbcConnection::~OdbcConnection()
{
    disconnect();
    if (dbc_ != SQL_NULL_HDBC)
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
}

bool OdbcConnection::connect(const QString &odbcConnectionString, DataError *error, int loginTimeoutSeconds)
{
    disconnect();
    if (dbc_ == SQL_NULL_HDBC) {
        if (error)
            *error = odbcDiagnostic(SQL_HANDLE_ENV, OdbcEnvironment::handle(),
                                    QStringLiteral("Cannot allocate an ODBC connection"));
        return false;
    }
    // Set before every connect: an unreachable server must not hold the caller for the TCP timeout.
    SQLSetConnectAttrW(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(loginTimeoutSeconds, 0))), 0);
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc = SQLDriverConnectW(dbc_, nullptr, odbcText(odbcConnectionString),
                                           static_cast<SQLSMALLINT>(odbcConnectionString.size()), nullptr, 0,
                                           &outLength, SQL_DRIVER_NOPROMPT);
    if (!odbcSucceeded(rc)) {
        if (error)
            *error = odbcDiagnostic(SQL_HANDLE_DBC, dbc_);
        return false;
    }
    connected_ = true;
    return true;
}

void OdbcConnection::disconnect()
{
    if (connected_)
        SQLDisconnect(dbc_);
    connected_ = false;
    databaseFile_.clear();
}

int OdbcConnection::loginTimeout() const
{
    SQLUINTEGER seconds = 0;
    if (dbc_ == SQL_NULL_HDBC || !odbcSucceeded(SQLGetConnectAttrW(dbc_, SQL_ATTR_LOGIN_TIMEOUT, &seconds, 0, nullptr)))
        return -1;
    return static_cast<int>(seconds);
}

QString OdbcConnection::currentCatalog() const
{
    if (!connected_)
        return {};
    return bufferText<1024, SQLINTEGER>([this](SQLWCHAR *buffer, SQLINTEGER size, SQLINTEGER *bytes) {
        return SQLGetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, buffer, size, bytes);
    });
}

QString OdbcConnection::infoText(SQLUSMALLINT infoType) const
{
    if (!connected_)
        return {};
    // A fixed buffer: some drivers do not answer a size query with a null buffer.
    return bufferText<8192, SQLSMALLINT>([this, infoType](SQLWCHAR *buffer, SQLSMALLINT size, SQLSMALLINT *bytes) {
        return SQLGetInfoW(dbc_, infoType, buffer, size, bytes);
    });
}

OdbcStatement::OdbcStatement(const OdbcConnection &connection)
{
    if (!connection.isConnected() || !odbcSucceeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &stmt_)))
        stmt_ = SQL_NULL_HSTMT;
}

OdbcStatement::~OdbcStatement()
{
    if (stmt_ != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

bool OdbcStatement::check(SQLRETURN rc, DataError *error) const
{
    if (odbcSucceeded(rc) || rc == SQL_NO_DATA)
        return true;
    if (error)
        *error = stmt_ == SQL_NULL_HSTMT ? DataError{QString(), QStringLiteral("The connection is not open")}
                                         : odbcDiagnostic(SQL_HANDLE_STMT, stmt_);
    return false;
}

bool OdbcStatement::prepare(const QString &sql, DataError *error)
{
    if (!valid())
        return check(SQL_ERROR, error);
    return check(SQLPrepareW(stmt_, odbcText(sql), static_cast<SQLINTEGER>(sql.size())), error);
}

bool OdbcStatement::execute(const QStringList &parameters, DataError *error)
{
    if (!valid())
        return check(SQL_ERROR, error);
    SQLFreeStmt(stmt_, SQL_RESET_PARAMS);
    boundValues_ = parameters;
    boundLengths_.fill(0, parameters.size());
    for (qsizetype i = 0; i < boundValues_.size(); ++i) {
        const QString &value = boundValues_.at(i);
        boundLengths_[i] = static_cast<SQLLEN>(value.size() * sizeof(SQLWCHAR));
        const SQLRETURN rc = SQLBindParameter(
            stmt_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
            static_cast<SQLULEN>(std::max<qsizetype>(value.size(), 1)), 0, odbcText(value),
            boundLengths_[i], &boundLengths_[i]);
        if (!check(rc, error))
            return false;
    }
    return check(SQLExecute(stmt_), error);
}

bool OdbcStatement::executeDirect(const QString &sql, const QStringList &parameters, DataError *error)
{
    return prepare(sql, error) && execute(parameters, error);
}

void OdbcStatement::closeCursor()
{
    if (valid())
        SQLFreeStmt(stmt_, SQL_CLOSE);
}

int OdbcStatement::resultColumnCount(DataError *error) const
{
    SQLSMALLINT count = 0;
    if (!valid() || !check(SQLNumResultCols(stmt_, &count), error))
        return -1;
    return count;
}

QStringList OdbcStatement::resultColumnNames(DataError *error) const
{
    QStringList names;
    const int count = resultColumnCount(error);
    for (int i = 1; i <= count; ++i) {
        SQLWCHAR name[512] = {};
        SQLSMALLINT length = 0;
        SQLColAttributeW(stmt_, static_cast<SQLUSMALLINT>(i), SQL_DESC_LABEL, name, sizeof(name), &length, nullptr);
        names.append(odbcName(name, length / 2, std::size(name)));
    }
    return names;
}

bool OdbcStatement::fetch(DataError *error)
{
    if (!valid())
        return false;
    const SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA)
        return false;
    return check(rc, error);
}

std::optional<QString> OdbcStatement::text(int column)
{
    QString result;
    if (!readInPieces<SQLWCHAR>(stmt_, static_cast<SQLUSMALLINT>(column + 1), SQL_C_WCHAR,
                                [&](const SQLWCHAR *piece, qsizetype units) { result.append(odbcString(piece, units)); }))
        return std::nullopt;
    return result;
}

QList<std::optional<QString>> OdbcStatement::texts(int count)
{
    QList<std::optional<QString>> row;
    row.reserve(count);
    for (int c = 0; c < count; ++c)
        row.append(text(c));
    return row;
}

std::optional<Rowset> OdbcStatement::readAll(int maxRows, DataError *error)
{
    Rowset rowset;
    rowset.columns = resultColumnNames(error);
    const int count = static_cast<int>(rowset.columns.size());
    const bool complete = forEachRow(*this, error, [&](OdbcStatement &statement) {
        if (maxRows >= 0 && rowset.rows.size() >= maxRows) {
            rowset.truncated = true;
            return false;
        }
        rowset.rows.append(statement.texts(count));
        return true;
    });
    if (!complete)
        return std::nullopt;
    closeCursor();
    return rowset;
}

} // namespace orvala::data
