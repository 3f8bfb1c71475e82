/*
 * Runs one query on an ODBC connection and hands its rows out as QVariants. A QueryCursor
 * allocates its own statement handle and attaches it to an optional CancelToken, whose state is
 * locked by a mutex so cancel() can be called from another thread while the query runs. execute()
 * either binds typed parameters or, for Access and SQLite, writes them into the SQL as literals,
 * then describes the result columns. next() fetches a row and cell() converts each column by its
 * SQL type. scalar() wraps this for one-number queries, and cellText() renders any cell as text.
 */
#include "data/query_cursor.h"

#include "data/ado_types.h"
#include "data/dbms_kind.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvala::data {

// True for the exact and approximate numeric SQL types. DECIMAL and NUMERIC count as numbers here,
// though cell() reads them as text to keep them exact.
bool ResultColumn::isNumber() const
{
    switch (sqlType) {
    case SQL_BIT: case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT:
    case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE: case SQL_DECIMAL: case SQL_NUMERIC:
        return true;
    default:
        return false;
    }
}

// The flag stays set for good. A later failure then reads "Stopped by the user" in check(), and
// execute() refuses to run a statement it has already bound.
void CancelToken::cancel()
{
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (statement_ != SQL_NULL_HSTMT)
        SQLCancel(statement_);
}

bool CancelToken::cancelled() const
{
    std::lock_guard lock(mutex_);
    return cancelled_;
}

// The cursor attaches its statement right after allocating it and detaches it in its destructor
// before freeing it, so cancel() never reaches a freed handle.
void CancelToken::attach(SQLHSTMT statement)
{
    std::lock_guard lock(mutex_);
    statement_ = statement;
}

void CancelToken::detach()
{
    std::lock_guard lock(mutex_);
    statement_ = SQL_NULL_HSTMT;
}

// If the connection is closed or allocation fails, the statement stays null, and execute() then
// fails with "The connection is not open". The DBMS name decides whether parameters are bound or
// written in as literals.
QueryCursor::QueryCursor(const OdbcConnection &connection, std::shared_ptr<CancelToken> token)
    : token_(std::move(token))
{
    if (!connection.isConnected() || !odbcSucceeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &stmt_)))
        stmt_ = SQL_NULL_HSTMT;
    if (token_ && stmt_ != SQL_NULL_HSTMT)
        token_->attach(stmt_);
    if (!connection.isConnected())
        return;
    switch (dbmsKindFromName(connection.infoText(SQL_DBMS_NAME))) {
    case DbmsKind::Access:
        // MDBTools parses no parameter markers.
        literals_ = LiteralStyle::Access;
        break;
    case DbmsKind::Sqlite:
        // The SQLite driver reads a whole result into memory before its first
        // row when the statement has parameters, and streams it when it has none.
        literals_ = LiteralStyle::Sqlite;
        break;
    default:
        break;
    }
}

// Replaces each "?" outside double-quoted names, left to right, with the next parameter written as
// a literal in style's dialect. Marks beyond the parameter count stay as they are, and surplus
// parameters are ignored. It returns nullopt with *error set for a value it cannot write. Example:
// "a = ? AND b = ?" with Number "-3" and Text "O'Neil" under SQLite gives "a = (-3) AND b =
// 'O''Neil'".
std::optional<QString> QueryCursor::withLiterals(const QString &sql, const QList<QueryParameter> &parameters,
                                                 LiteralStyle style, DataError *error)
{
    const bool sqlite = style == LiteralStyle::Sqlite;
    QString result;
    qsizetype next = 0;
    bool inName = false; // a "?" inside a quoted name is part of the name
    for (const QChar c : sql) {
        if (c == QLatin1Char('"'))
            inName = !inName;
        if (c != QLatin1Char('?') || inName || next >= parameters.size()) {
            result += c;
            continue;
        }
        const QueryParameter &p = parameters.at(next++);
        switch (p.kind) {
        case QueryParameter::Kind::Number: {
            // Only a plain finite number goes in as it is.
            static const QRegularExpression plainNumber(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
            if (!plainNumber.match(p.text).hasMatch() || !std::isfinite(p.text.toDouble())) {
                if (error)
                    *error = {QString(), QStringLiteral("\"%1\" is not a number").arg(p.text)};
                return std::nullopt;
            }
            // A sign after a minus in the statement would start a comment.
            result += sqlite && p.text.startsWith(QLatin1Char('-')) ? QLatin1Char('(') + p.text + QLatin1Char(')')
                                                                   : p.text;
            break;
        }
        // The SQLite driver binds days and time stamps as these texts.
        case QueryParameter::Kind::Date:
            // SQLite gets the day year first with dashes; the other style gets it month first with
            // slashes.
            result += QLatin1Char('\'')
                      + p.timestamp.date().toString(sqlite ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM/dd/yyyy"))
                      + QLatin1Char('\'');
            break;
        case QueryParameter::Kind::Timestamp:
            // Milliseconds of the timestamp are dropped in both forms; the SQLite form always
            // writes a zero fraction.
            result += QLatin1Char('\'')
                      + p.timestamp.toString(sqlite ? QStringLiteral("yyyy-MM-dd HH:mm:ss'.000'")
                                                    : QStringLiteral("MM/dd/yyyy HH:mm:ss"))
                      + QLatin1Char('\'');
            break;
        case QueryParameter::Kind::Text:
            if (sqlite) {
                // A quote is doubled; SQLite knows no other escape. A NUL would end the statement early.
                if (p.text.contains(QChar(0))) {
                    if (error)
                        *error = {QString(), QStringLiteral("A value cannot hold a NUL character")};
                    return std::nullopt;
                }
                result += QLatin1Char('\'') + QString(p.text).replace(QLatin1Char('\''), QLatin1String("''"))
                          + QLatin1Char('\'');
                break;
            }
            // This driver has no way to escape a quote inside a literal: such a value is refused.
            if (p.text.contains(QLatin1Char('\'')) || p.text.contains(QLatin1Char('\\'))) {
                if (error)
                    *error = {QString(), QStringLiteral("This database driver cannot search for a value holding ' or \\")};
                return std::nullopt;
            }
            result += QLatin1Char('\'') + p.text + QLatin1Char('\'');
            break;
        }
    }
    return result;
}

// The token is detached before the handle is freed. Being shared, the token may outlive the
// cursor, and its cancel() must then find no statement.
QueryCursor::~QueryCursor()
{
    if (token_)
        token_->detach();
    if (stmt_ != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

// A failure after the token was cancelled reports "Stopped by the user" instead of the driver's
// diagnostic. SQL_NO_DATA counts as success.
bool QueryCursor::check(SQLRETURN rc, DataError *error) const
{
    if (odbcSucceeded(rc) || rc == SQL_NO_DATA)
        return true;
    if (error) {
        if (stmt_ == SQL_NULL_HSTMT)
            *error = {QString(), QStringLiteral("The connection is not open")};
        else if (token_ && token_->cancelled())
            *error = {QString(), QStringLiteral("Stopped by the user")};
        else
            *error = odbcDiagnostic(SQL_HANDLE_STMT, stmt_);
    }
    return false;
}

// With a literal style and any parameters, this calls itself once with the literal SQL and no
// parameters, so the inner call binds nothing. Otherwise it prepares, binds each parameter by
// kind, executes, and rebuilds columns_ from the result description.
bool QueryCursor::execute(const QString &sql, const QList<QueryParameter> &parameters, DataError *error)
{
    if (stmt_ == SQL_NULL_HSTMT)
        return check(SQL_ERROR, error);
    if (literals_ != LiteralStyle::None && !parameters.isEmpty()) {
        const auto literal = withLiterals(sql, parameters, literals_, error);
        return literal && execute(*literal, {}, error);
    }
    const size_t n = static_cast<size_t>(parameters.size());
    texts_.clear();
    integers_.clear();
    doubles_.clear();
    timestamps_.clear();
    dates_.clear();
    // The bound values must stay in place until SQLExecute reads them. Reserving n first means
    // push_back never moves them, so the pointers given to SQLBindParameter stay valid; lengths_
    // is sized once for the same reason.
    dates_.reserve(n);
    texts_.reserve(n);
    integers_.reserve(n);
    doubles_.reserve(n);
    timestamps_.reserve(n);
    lengths_.assign(n, 0);
    if (!check(SQLPrepareW(stmt_, odbcText(sql), static_cast<SQLINTEGER>(sql.size())), error))
        return false;
    for (size_t i = 0; i < n; ++i) {
        const QueryParameter &p = parameters.at(static_cast<qsizetype>(i));
        const auto number = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc = SQL_ERROR;
        bool isInteger = false;
        // A Number whose text is a whole 64-bit integer is bound as BIGINT. Any other Number, such
        // as "2.5" or "9223372036854775808", goes as a double.
        const qint64 integer = p.text.toLongLong(&isInteger);
        if (p.kind == QueryParameter::Kind::Number && isInteger) {
            integers_.push_back(integer);
            rc = SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                  &integers_.back(), 0, &lengths_[i]);
        } else if (p.kind == QueryParameter::Kind::Number) {
            doubles_.push_back(p.text.toDouble());
            rc = SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &doubles_.back(), 0,
                                  &lengths_[i]);
        } else if (p.kind == QueryParameter::Kind::Date) {
            // A date column compares with a date: some drivers store days as text.
            const QDate d = p.timestamp.date();
            dates_.push_back({static_cast<SQLSMALLINT>(d.year()), static_cast<SQLUSMALLINT>(d.month()),
                              static_cast<SQLUSMALLINT>(d.day())});
            rc = SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0,
                                  &dates_.back(), sizeof(SQL_DATE_STRUCT), &lengths_[i]);
        } else if (p.kind == QueryParameter::Kind::Timestamp) {
            const QDate d = p.timestamp.date();
            const QTime t = p.timestamp.time();
            // The fraction stays zero, so no milliseconds are sent.
            SQL_TIMESTAMP_STRUCT ts{};
            ts.year = static_cast<SQLSMALLINT>(d.year());
            ts.month = static_cast<SQLUSMALLINT>(d.month());
            ts.day = static_cast<SQLUSMALLINT>(d.day());
            ts.hour = static_cast<SQLUSMALLINT>(t.hour());
            ts.minute = static_cast<SQLUSMALLINT>(t.minute());
            ts.second = static_cast<SQLUSMALLINT>(t.second());
            timestamps_.push_back(ts);
            rc = SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0,
                                  &timestamps_.back(), sizeof(SQL_TIMESTAMP_STRUCT), &lengths_[i]);
        } else {
            texts_.push_back(p.text);
            QString &text = texts_.back();
            // The length is in bytes: a two-character value binds 4. An empty value still declares
            // a column size of 1.
            lengths_[i] = static_cast<SQLLEN>(text.size() * sizeof(SQLWCHAR));
            rc = SQLBindParameter(stmt_, number, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                  static_cast<SQLULEN>(std::max<qsizetype>(text.size(), 1)), 0, odbcText(text),
                                  lengths_[i], &lengths_[i]);
        }
        if (!check(rc, error))
            return false;
    }
    // A cancel that came before the statement existed.
    if (token_ && token_->cancelled())
        return check(SQL_ERROR, error);
    if (!check(SQLExecute(stmt_), error))
        return false;

    // columns_ follows the latest execute. A statement without a result set reports zero columns
    // and leaves it empty.
    columns_.clear();
    SQLSMALLINT count = 0;
    if (!check(SQLNumResultCols(stmt_, &count), error))
        return false;
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
        SQLWCHAR name[512] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        if (!check(SQLDescribeColW(stmt_, i, name, static_cast<SQLSMALLINT>(std::size(name)), &nameLength, &sqlType,
                                   &size, &decimals, &nullable),
                   error))
            return false;
        SQLWCHAR typeName[256] = {};
        SQLSMALLINT typeNameBytes = 0;
        // The type name and signedness are best effort: a failed attribute call leaves an empty
        // name and unsigned false.
        SQLColAttributeW(stmt_, i, SQL_DESC_TYPE_NAME, typeName, sizeof(typeName), &typeNameBytes, nullptr);
        const QString type = odbcName(typeName, typeNameBytes / 2, std::size(typeName));
        SQLLEN isUnsigned = SQL_FALSE;
        SQLColAttributeW(stmt_, i, SQL_DESC_UNSIGNED, nullptr, 0, nullptr, &isUnsigned);
        ResultColumn column;
        column.name = odbcName(name, nameLength, std::size(name));
        column.sqlType = sqlType;
        column.isUnsigned = isUnsigned == SQL_TRUE;
        column.adoType = adoTypeCode(sqlType, type, false);
        // The size is clamped because SQLULEN is unsigned and can exceed qint64's maximum.
        column.size = static_cast<qint64>(std::min<SQLULEN>(size, std::numeric_limits<qint64>::max()));
        columns_.append(column);
    }
    return true;
}

// Returns false both at the end and on a failure; only a failure sets *error. Callers tell the two
// apart by an empty error, as scalar() does.
bool QueryCursor::next(QVariantList &row, DataError *error)
{
    if (stmt_ == SQL_NULL_HSTMT)
        return false;
    const SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA || !check(rc, error))
        return false;
    row.resize(columns_.size());
    for (int c = 0; c < columns_.size(); ++c) {
        if (!cell(c, row[c], error))
            return false;
    }
    return true;
}

// Reads one column by its described SQL type, leaving an invalid QVariant for NULL. Integer,
// floating, date, time and timestamp columns are read in one call. If that conversion fails, the
// switch falls out and the column is read as text instead.
bool QueryCursor::cell(int column, QVariant &value, DataError *error)
{
    const auto col = static_cast<SQLUSMALLINT>(column + 1);
    SQLLEN indicator = 0;
    value = QVariant();
    switch (columns_.at(column).sqlType) {
    case SQL_BIT: case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT: {
        qint64 v = 0;
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_SBIGINT, &v, 0, &indicator))) {
            if (indicator != SQL_NULL_DATA)
                value = static_cast<qlonglong>(v);
            return true;
        }
        break;
    }
    case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE: {
        double v = 0;
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_DOUBLE, &v, 0, &indicator))) {
            if (indicator != SQL_NULL_DATA)
                value = v;
            return true;
        }
        break;
    }
    case SQL_TYPE_DATE: {
        SQL_DATE_STRUCT d{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_DATE, &d, sizeof d, &indicator))) {
            if (indicator != SQL_NULL_DATA)
                value = QDate(d.year, d.month, d.day);
            return true;
        }
        break;
    }
    case SQL_TYPE_TIME: {
        SQL_TIME_STRUCT t{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_TIME, &t, sizeof t, &indicator))) {
            if (indicator != SQL_NULL_DATA)
                value = QTime(t.hour, t.minute, t.second);
            return true;
        }
        break;
    }
    case SQL_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT t{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &indicator))) {
            if (indicator != SQL_NULL_DATA)
                value = QDateTime(QDate(t.year, t.month, t.day),
                                  QTime(t.hour, t.minute, t.second, static_cast<int>(t.fraction / 1000000)));
            return true;
        }
        break;
    }
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: {
        QByteArray bytes;
        bool failed = false;
        if (readInPieces<char>(stmt_, col, SQL_C_BINARY,
                               [&](const char *piece, qsizetype count) { bytes.append(piece, count); }, &failed))
            value = bytes;
        // A NULL leaves value invalid and still succeeds. Only a read that failed, even after some
        // pieces, sets *error and fails the row.
        return !failed || check(SQL_ERROR, error);
    }
    default:
        break;
    }
    // Text, decimals (kept exact), and any value the driver would not convert:
    // its text form rather than nothing. A value the driver stops handing out
    // partway is no value: the row fails.
    QString result;
    bool failed = false;
    if (readInPieces<SQLWCHAR>(stmt_, col, SQL_C_WCHAR,
                               [&](const SQLWCHAR *piece, qsizetype units) { result.append(odbcString(piece, units)); },
                               &failed))
        value = result;
    return !failed || check(SQL_ERROR, error);
}

// Runs sql on a fresh cursor and returns the first column of the first row as an integer. An empty
// result gives "No row was returned". A NULL or non-integer first cell gives "The count is not a
// number": text "12" converts, "12.5" does not.
std::optional<qint64> QueryCursor::scalar(const OdbcConnection &connection, const QString &sql,
                                          const QList<QueryParameter> &parameters, DataError *error,
                                          std::shared_ptr<CancelToken> token)
{
    QueryCursor cursor(connection, std::move(token));
    if (!cursor.execute(sql, parameters, error))
        return std::nullopt;
    QVariantList row;
    DataError fetchError;
    if (!cursor.next(row, &fetchError) || row.isEmpty()) {
        if (error)
            *error = fetchError.message.isEmpty() ? DataError{QString(), QStringLiteral("No row was returned")}
                                                  : fetchError;
        return std::nullopt;
    }
    bool ok = false;
    const qint64 n = row.constFirst().toLongLong(&ok);
    if (!ok) {
        if (error)
            *error = {QString(), QStringLiteral("The count is not a number")};
        return std::nullopt;
    }
    return n;
}

// Renders a cell in fixed forms regardless of locale. NULL becomes empty, doubles use the shortest
// exact digits, dates and times are written year or hour first, and bytes become lowercase hex. A
// timestamp shows milliseconds only when they are nonzero.
QString cellText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toHex());
    default:
        return value.toString();
    }
}

} // namespace orvala::data
