#include "tools/browser/browser_query.h"

#include "data/identifier_quote.h"

#include <QRegularExpression>

#include <cmath>

namespace orvala::tools::browser {

using data::QueryParameter;

QString BrowserQuery::countSql() const
{
    return QStringLiteral("SELECT COUNT(*) from ") + from.mid(from.indexOf(QLatin1String(" from ")) + 6) + where;
}

QString NameQuoting::name(const QString &identifier) const
{
    return data::quoteIdentifierIfNeeded(identifier, quoteChar);
}

TypeFamily typeFamily(int adoType)
{
    switch (adoType) {
    case 2: case 3: case 4: case 5: case 6: case 14:
    case 16: case 17: case 18: case 19: case 20: case 21:
    case 131: case 139:
        return TypeFamily::Numeric;
    case 129: case 130: case 200: case 201: case 202: case 203:
        return TypeFamily::Text;
    case 7: case 133: case 134: case 135:
        return TypeFamily::Date;
    default:
        return TypeFamily::Other;
    }
}

BrowserQuery openTableQuery(const QString &table, const NameQuoting &quoting)
{
    BrowserQuery q;
    q.table = table;
    q.from = QStringLiteral("SELECT * from ") + quoting.name(table);
    return q;
}

BrowserQuery sortQuery(const QString &table, const QString &column, bool descending, const NameQuoting &quoting)
{
    BrowserQuery q = openTableQuery(table, quoting);
    // No column chosen yet: the statement is left for the database to refuse.
    const QString name = column.isEmpty() ? column : quoting.name(column);
    q.orderBy = QStringLiteral(" order by ") + name + (descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    return q;
}

namespace {

bool fail(QueryError *error, const QString &message)
{
    if (error)
        *error = {message};
    return false;
}

QString doesNotFit(const QString &value, const QString &column, const char *what)
{
    return QStringLiteral("\"%1\" is not %2 for column %3").arg(value, QString::fromLatin1(what), column);
}

// The typed form of a value compared with a numeric or date column.
// Dates bind as dates on a date column (ADO 133), as time stamps otherwise.
QueryParameter dateValue(const QDateTime &value, int adoType)
{
    return adoType == 133 ? QueryParameter::day(value.date()) : QueryParameter::dateTime(value);
}

std::optional<QueryParameter> typedValue(const QString &value, const QString &column, int adoType,
                                         const QLocale &locale, QueryError *error)
{
    const TypeFamily family = typeFamily(adoType);
    if (family == TypeFamily::Numeric) {
        if (const auto number = readNumber(value, locale))
            return QueryParameter::number(*number);
        fail(error, doesNotFit(value, column, "a number"));
        return std::nullopt;
    }
    if (family == TypeFamily::Date) {
        if (const auto date = readDate(value, locale))
            return dateValue(*date, adoType);
        fail(error, doesNotFit(value, column, "a date"));
        return std::nullopt;
    }
    return QueryParameter::textValue(value);
}

} // namespace

std::optional<BrowserQuery> selectValueQuery(const QString &table, const QString &column, int adoType,
                                             const QString &value, ValueMatch match, const QString &wildcard,
                                             const NameQuoting &quoting, const QLocale &locale, QueryError *error)
{
    BrowserQuery q = openTableQuery(table, quoting);
    const QString v = value.trimmed();
    const QString c = column.isEmpty() ? column : quoting.name(column);
    switch (match) {
    case ValueMatch::BeginWith:
        q.where = QStringLiteral(" where ") + c + QStringLiteral(" like ?");
        q.parameters = {QueryParameter::textValue(v + wildcard)};
        break;
    case ValueMatch::EndWith:
        q.where = QStringLiteral(" where ") + c + QStringLiteral(" like ?");
        q.parameters = {QueryParameter::textValue(wildcard + v)};
        break;
    case ValueMatch::Contain:
        q.where = QStringLiteral(" where ") + c + QStringLiteral(" like ?");
        q.parameters = {QueryParameter::textValue(wildcard + v + wildcard)};
        break;
    case ValueMatch::Equal: {
        const auto p = typedValue(v, column, adoType, locale, error);
        if (!p)
            return std::nullopt;
        q.where = QStringLiteral(" where ") + c + QStringLiteral(" = ?");
        q.parameters = {*p};
        break;
    }
    }
    return q;
}

std::optional<BrowserQuery> rangeQuery(const QString &table, const QString &column, int adoType, const QString &from,
                                       const QString &to, const NameQuoting &quoting, const QLocale &locale,
                                       QueryError *error)
{
    BrowserQuery q = openTableQuery(table, quoting);
    const TypeFamily family = typeFamily(adoType);
    if (family == TypeFamily::Other)
        return q;
    QString joiner = QStringLiteral(" where ");
    for (const auto &[box, op] : {std::pair{from, " >= ?"}, std::pair{to, " <= ?"}}) {
        if (box.isEmpty())
            continue;
        if (family == TypeFamily::Date) {
            const QDate day = QDate::fromString(box, QStringLiteral("MM/dd/yyyy"));
            if (!day.isValid())
                return fail(error, doesNotFit(box, column, "a date")), std::nullopt;
            q.parameters.append(dateValue(QDateTime(day, QTime(0, 0)), adoType));
        } else {
            const auto p = typedValue(box, column, adoType, locale, error);
            if (!p)
                return std::nullopt;
            q.parameters.append(*p);
        }
        q.where += joiner + quoting.name(column) + QString::fromLatin1(op);
        joiner = QStringLiteral(" and ");
    }
    return q;
}

std::optional<QString> readNumber(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // A number a database can compare with: no NaN, no infinity (nor 1e999, which becomes one).
    if (plain.match(t).hasMatch()) {
        if (!std::isfinite(t.toDouble()))
            return std::nullopt;
        return t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    }
    bool ok = false;
    const double d = locale.toDouble(t, &ok);
    if (ok && std::isfinite(d))
        return QString::number(d, 'g', 17);
    return std::nullopt;
}

std::optional<QDateTime> readDate(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid())
            return dt;
    }
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        // One-letter day and month read one or two digits: "5.3.2024" as well as "05.03.2024".
        static const QRegularExpression twoDigitDay(QStringLiteral("(?<!d)dd(?!d)"));
        static const QRegularExpression twoDigitMonth(QStringLiteral("(?<!M)MM(?!M)"));
        QString format = locale.dateFormat(type);
        format.replace(twoDigitDay, QStringLiteral("d")).replace(twoDigitMonth, QStringLiteral("M"));
        // A four-digit year typed in a two-digit-year format, then the format as it is.
        if (!format.contains(QLatin1String("yyyy"))) {
            const QDate wide = QDate::fromString(t, QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy")));
            if (wide.isValid() && wide.year() >= 1000)
                return QDateTime(wide, QTime(0, 0));
        }
        QDate d = locale.toDate(t, format);
        if (d.isValid()) {
            if (!format.contains(QLatin1String("yyyy")) && d.year() < 1930)
                d = d.addYears(100);
            return QDateTime(d, QTime(0, 0));
        }
    }
    return std::nullopt;
}

std::optional<QString> dateBoxText(const QString &text, const QLocale &locale)
{
    if (const auto date = readDate(text, locale))
        return date->date().toString(QStringLiteral("MM/dd/yyyy"));
    return std::nullopt;
}

} // namespace orvala::tools::browser
