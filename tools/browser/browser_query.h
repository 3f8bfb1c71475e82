#pragma once

#include "data/query_parameter.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace orvala::tools::browser {

// One statement of the browser with its bound values. The row count reads the
// same rows without the ordering.
struct BrowserQuery {
    QString table;   // the table as the user picked it (names the exported sheet)
    QString from;    // "SELECT * from T"
    QString where;   // "" or " where ..."
    QString orderBy; // "" or " order by C asc"
    QList<data::QueryParameter> parameters;

    QString sql() const { return from + where + orderBy; }
    QString countSql() const;
};

// How statements are written for one driver: plain names as they are, others
// between the driver's identifier quote characters; and the two ways in which
// drivers differ in comparing values.
struct NameQuoting {
    QString quoteChar = QStringLiteral("\"");
    // The database keeps dates as text (SQLite): a bound time stamp, which the
    // driver writes with milliseconds, never equals "2021-01-06 10:30:00".
    bool textDates = false;
    // LIKE takes an ESCAPE character; MDBTools' SQL has none, and reads `_` as a wildcard.
    bool likeEscape = true;
    QString name(const QString &identifier) const;
};

enum class ValueMatch { BeginWith, EndWith, Contain, Equal };

// The column type families of the range search, from ADO type codes.
enum class TypeFamily { Numeric, Text, Date, Other };
TypeFamily typeFamily(int adoType);

// A value that the column's type cannot take, or a date that cannot be read.
struct QueryError {
    QString message;
};

BrowserQuery openTableQuery(const QString &table, const NameQuoting &quoting);
BrowserQuery sortQuery(const QString &table, const QString &column, bool descending, const NameQuoting &quoting);
// `value` is used trimmed. An equality test on a numeric or date column binds a
// typed value; a date without a time finds every time of that day. The patterns
// are always text, with `%` (the wildcard) as their only wildcard: `_` and the
// other characters a database reads in a pattern stand for themselves.
std::optional<BrowserQuery> selectValueQuery(const QString &table, const QString &column, int adoType,
                                             const QString &value, ValueMatch match, const QString &wildcard,
                                             const NameQuoting &quoting, const QLocale &locale,
                                             QueryError *error = nullptr);
// from/to are ignored when empty; a column outside the three families gets no
// condition. Dates are read as mm/dd/yyyy, the form dateBoxText() gives them,
// and a range of days includes every time of its first and last day.
std::optional<BrowserQuery> rangeQuery(const QString &table, const QString &column, int adoType, const QString &from,
                                       const QString &to, const NameQuoting &quoting, const QLocale &locale,
                                       QueryError *error = nullptr);

// A number as typed ("1000", "-2.5", "1e3", with the locale's decimal point too)
// in C-locale form; nullopt when it is not a number.
std::optional<QString> readNumber(const QString &text, const QLocale &locale);
// A date typed by the user, and its time when one was typed.
struct TypedDate {
    QDate day;
    std::optional<QTime> time;
};
// ISO (2024-03-05, optionally with a time, as the grid shows dates), the
// locale's short or long date format with a two- or four-digit year, or
// mm/dd/yyyy, the form the search writes back into its boxes.
std::optional<TypedDate> readDate(const QString &text, const QLocale &locale);
// A date box rewritten as the search reads it: mm/dd/yyyy; nullopt when the
// text is not a date.
std::optional<QString> dateBoxText(const QString &text, const QLocale &locale);

} // namespace orvala::tools::browser
