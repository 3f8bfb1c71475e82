#pragma once

#include "data/database.h"
#include "data/query_parameter.h"

#include <QList>
#include <QString>
#include <QVariant>

#include "data/odbc_handles.h"

#include <memory>
#include <mutex>
#include <vector>

namespace orvala::data {

// One column of a query result: its label, the driver's SQL type and the ADO type code.
struct ResultColumn {
    QString name;
    int sqlType = 0;
    int adoType = 0;
    qint64 size = 0;          // the driver's column size (characters for text)
    bool isUnsigned = false;  // an unsigned integer type
    bool isNumber() const;    // integers, decimals, floating point, bit
};

// Lets another thread stop a statement that is running (SQLCancel), and tells
// afterwards whether it was stopped.
class CancelToken {
public:
    void cancel();
    bool cancelled() const;

private:
    friend class QueryCursor;
    void attach(SQLHSTMT statement);
    void detach();

    mutable std::mutex mutex_;
    SQLHSTMT statement_ = SQL_NULL_HSTMT;
    bool cancelled_ = false;
};

// A forward-only cursor over one query with typed, bound parameters. Cells come
// typed: NULL as an invalid QVariant, integers as qlonglong, floating point as
// double, decimals as their exact text, dates and times as QDate, QTime or
// QDateTime, binary as QByteArray, everything else as text.
class QueryCursor {
public:
    explicit QueryCursor(const OdbcConnection &connection, std::shared_ptr<CancelToken> token = {});
    ~QueryCursor();
    QueryCursor(const QueryCursor &) = delete;
    QueryCursor &operator=(const QueryCursor &) = delete;

    bool execute(const QString &sql, const QList<QueryParameter> &parameters, DataError *error);
    const QList<ResultColumn> &columns() const { return columns_; }
    // The next row into `row`; false at the end, or on error with *error set.
    bool next(QVariantList &row, DataError *error);
    // The statement is a single number (SELECT COUNT(*)): runs it and reads it.
    static std::optional<qint64> scalar(const OdbcConnection &connection, const QString &sql,
                                        const QList<QueryParameter> &parameters, DataError *error,
                                        std::shared_ptr<CancelToken> token = {});

    // The running statement, for a reader of its rows (RowReader).
    SQLHSTMT statement() const { return stmt_; }
    // The error of a failed call on the statement ("Stopped by the user" after a cancel).
    bool check(SQLRETURN rc, DataError *error) const;

    // How a driver that cannot take parameter markers gets its values in the statement.
    enum class LiteralStyle { None, Access, Sqlite };

    // The statement with its values written in as literals in the driver's own
    // syntax; nullopt (with *error set) for a value the style cannot write safely.
    static std::optional<QString> withLiterals(const QString &sql, const QList<QueryParameter> &parameters,
                                               LiteralStyle style, DataError *error);

private:
    // One cell of the current row; false (with *error set) when it could not be read whole.
    bool cell(int column, QVariant &value, DataError *error);

    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    LiteralStyle literals_ = LiteralStyle::None;
    std::shared_ptr<CancelToken> token_;
    QList<ResultColumn> columns_;
    // Bound parameter buffers live as long as the statement runs.
    std::vector<QString> texts_;
    std::vector<qint64> integers_;
    std::vector<double> doubles_;
    std::vector<SQL_TIMESTAMP_STRUCT> timestamps_;
    std::vector<SQL_DATE_STRUCT> dates_;
    std::vector<SQLLEN> lengths_;
};

// A cell as the grid shows it and the CSV export writes it.
QString cellText(const QVariant &value);

} // namespace orvala::data
