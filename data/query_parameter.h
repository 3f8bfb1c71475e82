#pragma once

#include <QDateTime>
#include <QString>

namespace orvala::data {

// A value bound to a `?` of a statement, typed so that the database compares it
// the way the column expects.
struct QueryParameter {
    enum class Kind { Text, Number, Date, Timestamp };

    Kind kind = Kind::Text;
    QString text;         // Text and Number (a number in C-locale form, e.g. "-12.5")
    QDateTime timestamp;  // Date (its day) and Timestamp

    static QueryParameter textValue(const QString &value) { return {Kind::Text, value, {}}; }
    static QueryParameter number(const QString &value) { return {Kind::Number, value, {}}; }
    static QueryParameter dateTime(const QDateTime &value) { return {Kind::Timestamp, {}, value}; }
    static QueryParameter day(const QDate &value) { return {Kind::Date, {}, QDateTime(value, QTime(0, 0))}; }

    bool operator==(const QueryParameter &) const = default;
};

} // namespace orvala::data
