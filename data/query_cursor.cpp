#include "data/query_cursor.h"

#include "data/ado_types.h"
#include "data/dbms_kind.h"

#include <QDateTime>

namespace orvala::data {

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

QueryCursor::QueryCursor(const OdbcConnection &connection, std::shared_ptr<CancelToken> token)
    : token_(std::move(token))
{
    if (!connection.isConnected() || !odbcSucceeded(SQLAllocHandle(SQL_HANDLE_STMT, connection.handle(), &stmt_)))
        stmt_ = SQL_NULL_HSTMT;
    if (token_ && stmt_ != SQL_NULL_HSTMT)
        token_->attach(stmt_);
    // MDBTools parses no parameter markers; its values go into the statement as literals.
    inlineValues_ = connection.isConnected()
                    && dbmsKindFromName(connection.infoText(SQL_DBMS_NAME)) == DbmsKind::Access;
}

std::optional<QString> QueryCursor::withLiterals(const QString &sql, const QList<QueryParameter> &parameters,
                                                 DataError *error)
{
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
        case QueryParameter::Kind::Number:
            result += p.text; // read as a number before it got here
            break;
        case QueryParameter::Kind::Date:
            result += QLatin1Char('\'') + p.timestamp.date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
            break;
        case QueryParameter::Kind::Timestamp:
            result += QLatin1Char('\'') + p.timestamp.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) + QLatin1Char('\'');
            break;
        case QueryParameter::Kind::Text:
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

QueryCursor::~QueryCursor()
{
    if (token_)
        token_->detach();
    if (stmt_ != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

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

bool QueryCursor::execute(const QString &sql, const QList<QueryParameter> &parameters, DataError *error)
{
    if (stmt_ == SQL_NULL_HSTMT)
        return check(SQL_ERROR, error);
    if (inlineValues_ && !parameters.isEmpty()) {
        const auto literal = withLiterals(sql, parameters, error);
        return literal && execute(*literal, {}, error);
    }
    const size_t n = static_cast<size_t>(parameters.size());
    texts_.clear();
    integers_.clear();
    doubles_.clear();
    timestamps_.clear();
    dates_.clear();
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
        SQLColAttributeW(stmt_, i, SQL_DESC_TYPE_NAME, typeName, sizeof(typeName), &typeNameBytes, nullptr);
        const QString type = odbcString(typeName, std::min<qsizetype>(typeNameBytes / 2, std::size(typeName) - 1));
        columns_.append({odbcString(name, std::min<qsizetype>(nameLength, std::size(name) - 1)), sqlType,
                         adoTypeCode(sqlType, type, false)});
    }
    return true;
}

bool QueryCursor::next(QVariantList &row, DataError *error)
{
    if (stmt_ == SQL_NULL_HSTMT)
        return false;
    const SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA || !check(rc, error))
        return false;
    row.resize(columns_.size());
    for (int c = 0; c < columns_.size(); ++c)
        row[c] = cell(c);
    return true;
}

QVariant QueryCursor::cell(int column)
{
    const auto col = static_cast<SQLUSMALLINT>(column + 1);
    SQLLEN indicator = 0;
    switch (columns_.at(column).sqlType) {
    case SQL_BIT: case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT: {
        qint64 v = 0;
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_SBIGINT, &v, 0, &indicator)))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(static_cast<qlonglong>(v));
        break;
    }
    case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE: {
        double v = 0;
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_DOUBLE, &v, 0, &indicator)))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(v);
        break;
    }
    case SQL_TYPE_DATE: {
        SQL_DATE_STRUCT d{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_DATE, &d, sizeof d, &indicator)))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(QDate(d.year, d.month, d.day));
        break;
    }
    case SQL_TYPE_TIME: {
        SQL_TIME_STRUCT t{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_TIME, &t, sizeof t, &indicator)))
            return indicator == SQL_NULL_DATA ? QVariant() : QVariant(QTime(t.hour, t.minute, t.second));
        break;
    }
    case SQL_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT t{};
        if (odbcSucceeded(SQLGetData(stmt_, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &indicator))) {
            if (indicator == SQL_NULL_DATA)
                return {};
            return QDateTime(QDate(t.year, t.month, t.day),
                             QTime(t.hour, t.minute, t.second, static_cast<int>(t.fraction / 1000000)));
        }
        break;
    }
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY: {
        QByteArray bytes;
        if (!readInPieces<char>(stmt_, col, SQL_C_BINARY,
                                [&](const char *piece, qsizetype count) { bytes.append(piece, count); })
            && bytes.isEmpty())
            return {};
        return bytes;
    }
    default:
        break;
    }
    // Text, decimals (kept exact), and any value the driver would not convert:
    // its text form rather than nothing.
    QString result;
    if (!readInPieces<SQLWCHAR>(stmt_, col, SQL_C_WCHAR,
                                [&](const SQLWCHAR *piece, qsizetype units) { result.append(odbcString(piece, units)); })
        && result.isEmpty())
        return {};
    return result;
}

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
