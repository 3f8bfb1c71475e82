/*
 * Builds the SQL text and bound parameters the table browser runs: opening a table, sorting it,
 * finding rows by one value, and filtering by a range. Every query starts from openTableQuery,
 * then fills where, orderBy and parameters. NameQuoting decides how names are quoted, whether
 * dates are compared as text, and whether LIKE gets an ESCAPE clause. Typed values come from
 * readNumber and readDate, which accept ISO dates, the locale's formats and the mm/dd/yyyy form
 * that dateBoxText writes back. A value that cannot be read makes the builder return nullopt and
 * put a message in the optional QueryError.
 */
#include "tools/browser/browser_query.h"

#include "data/ado_types.h"
#include "data/identifier_quote.h"

#include <QRegularExpression>

#include <cmath>

namespace orvala::tools::browser {

using data::QueryParameter;

QString BrowserQuery::countSql() const
{
    // Keeps what follows the first " from " (six characters) and drops orderBy. For example, from
    // "SELECT * from T" with where " where a = ?" gives "SELECT COUNT(*) from T where a = ?",
    // reusing the same parameters.
    return QStringLiteral("SELECT COUNT(*) from ") + from.mid(from.indexOf(QLatin1String(" from ")) + 6) + where;
}

QString NameQuoting::name(const QString &identifier) const
{
    return data::quoteIdentifierIfNeeded(identifier, quoteChar);
}

TypeFamily typeFamily(int adoType)
{
    using namespace data;
    // Binary, boolean and any other unlisted codes fall to Other, which rangeQuery leaves without
    // a condition.
    switch (adoType) {
    case adSmallInt: case adInteger: case adSingle: case adDouble: case adCurrency: case adDecimal:
    case adTinyInt: case adUnsignedTinyInt: case adUnsignedSmallInt: case adUnsignedInt: case adBigInt:
    case adUnsignedBigInt: case adNumeric: case adVarNumeric:
        return TypeFamily::Numeric;
    case adChar: case adWChar: case adVarChar: case adLongVarChar: case adVarWChar: case adLongVarWChar:
        return TypeFamily::Text;
    case adDate: case adDBDate: case adDBTime: case adDBTimeStamp:
        return TypeFamily::Date;
    default:
        return TypeFamily::Other;
    }
}

BrowserQuery openTableQuery(const QString &table, const NameQuoting &quoting)
{
    BrowserQuery q;
    q.table = table;
    // The lowercase " from " here is the text countSql searches for.
    q.from = QStringLiteral("SELECT * from ") + quoting.name(table);
    return q;
}

BrowserQuery sortQuery(const QString &table, const QString &column, bool descending, const NameQuoting &quoting)
{
    BrowserQuery q = openTableQuery(table, quoting);
    // No column chosen yet: the statement is left for the database to refuse.
    const QString name = column.isEmpty() ? column : quoting.name(column);
    // With a plain column Price and descending set, orderBy becomes " order by Price desc"; where
    // and parameters stay empty.
    q.orderBy = QStringLiteral(" order by ") + name + (descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
    return q;
}

namespace {

// Returns false so bool callers can write `return fail(...)`; a null error pointer only drops the
// message.
bool fail(QueryError *error, const QString &message)
{
    if (error)
        *error = {message};
    return false;
}

QString doesNotFit(const QString &value, const QString &column, const char *what)
{
    // For example, value "abc" on column Price with "a number" gives "\"abc\" is not a number for
    // column Price".
    return QStringLiteral("\"%1\" is not %2 for column %3").arg(value, QString::fromLatin1(what), column);
}

// A column that holds days, or days with their times (not a time of day alone).
bool holdsDays(int adoType)
{
    return adoType == data::adDBDate || adoType == data::adDBTimeStamp || adoType == data::adDate;
}

// The typed form of a value compared with a numeric or time column.
std::optional<QueryParameter> typedValue(const QString &value, const QString &column, int adoType,
                                         const QLocale &locale, QueryError *error)
{
    // Text and Other columns bind the text unchanged; only numbers and dates are checked and
    // converted.
    const TypeFamily family = typeFamily(adoType);
    if (family == TypeFamily::Numeric) {
        if (const auto number = readNumber(value, locale))
            return QueryParameter::number(*number);
        fail(error, doesNotFit(value, column, "a number"));
        return std::nullopt;
    }
    if (family == TypeFamily::Date) {
        // A date typed without a time is bound at midnight of that day.
        if (const auto date = readDate(value, locale))
            return QueryParameter::dateTime(QDateTime(date->day, date->time.value_or(QTime(0, 0))));
        fail(error, doesNotFit(value, column, "a date"));
        return std::nullopt;
    }
    return QueryParameter::textValue(value);
}

// " where C >= ? and C < ?": the half-open interval reads the same on typed
// columns and on dates kept as text, whatever follows the day in the text.
void addInterval(BrowserQuery &q, const QString &column, const QueryParameter &from, const QueryParameter &before)
{
    // Replaces any earlier where and parameters, so the interval is the query's only condition.
    q.where = QStringLiteral(" where ") + column + QStringLiteral(" >= ? and ") + column + QStringLiteral(" < ?");
    q.parameters = {from, before};
}

// Dates kept as text: the moment as the grid shows it, and the first text after
// it, so that "2021-01-06 10:30:00" and "2021-01-06 10:30:00.000" are both found.
std::pair<QString, QString> textMoment(const QDateTime &moment)
{
    QString from;
    if (moment.time() == QTime(0, 0))
        from = moment.date().toString(Qt::ISODate);
    else
        from = moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // For 2021-01-06 10:30:00 this gives from "2021-01-06 10:30:00" and before "2021-01-06
    // 10:30:00.001". Text ordering then places both stored forms inside the interval. At midnight,
    // from is just "2021-01-06".
    return {from, moment.addMSecs(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))};
}

// Equality with a day, or a moment, on a column of days.
bool equalDate(BrowserQuery &q, const QString &value, const QString &column, const QString &name, int adoType,
               const NameQuoting &quoting, const QLocale &locale, QueryError *error)
{
    const auto date = readDate(value, locale);
    if (!date)
        return fail(error, doesNotFit(value, column, "a date"));
    // A day alone, or a column that keeps only days, matches the whole day: from that day up to
    // the start of the next.
    if (!date->time || adoType == data::adDBDate) {
        addInterval(q, name, QueryParameter::day(date->day), QueryParameter::day(date->day.addDays(1)));
        return true;
    }
    const QDateTime moment(date->day, *date->time);
    // SQLite text dates cannot equal the driver's millisecond time stamp, so the moment becomes a
    // one-millisecond text interval.
    if (quoting.textDates) {
        const auto [from, before] = textMoment(moment);
        addInterval(q, name, QueryParameter::textValue(from), QueryParameter::textValue(before));
        return true;
    }
    // Typed date-time columns compare the exact moment.
    q.where = QStringLiteral(" where ") + name + QStringLiteral(" = ?");
    q.parameters = {QueryParameter::dateTime(moment)};
    return true;
}

// The characters other than `%` that a LIKE pattern would read specially: `_`
// everywhere, `[` on SQL Server, and the escape character itself.
const QLatin1Char kLikeEscape('!');

QString literalInPattern(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    // A user's `%` is left unescaped, so it still acts as a wildcard. For example, "a_b[1]!"
    // becomes "a!_b![1]!!".
    for (const QChar c : value) {
        if (c == QLatin1Char('_') || c == QLatin1Char('[') || c == kLikeEscape)
            escaped += kLikeEscape;
        escaped += c;
    }
    return escaped;
}

} // namespace

std::optional<BrowserQuery> selectValueQuery(const QString &table, const QString &column, int adoType,
                                             const QString &value, ValueMatch match, const QString &wildcard,
                                             const NameQuoting &quoting, const QLocale &locale, QueryError *error)
{
    BrowserQuery q = openTableQuery(table, quoting);
    const QString v = value.trimmed();
    const QString c = column.isEmpty() ? column : quoting.name(column);
    if (match == ValueMatch::Equal) {
        // adDBTime is not a column of days, so a time-only column takes the typedValue path and
        // binds a date-time for exact equality.
        if (holdsDays(adoType)) {
            if (!equalDate(q, v, column, c, adoType, quoting, locale, error))
                return std::nullopt;
            return q;
        }
        const auto p = typedValue(v, column, adoType, locale, error);
        if (!p)
            return std::nullopt;
        q.where = QStringLiteral(" where ") + c + QStringLiteral(" = ?");
        q.parameters = {*p};
        return q;
    }
    QString literal = v;
    // Without ESCAPE, a `_` would match any character, so the search is refused instead of
    // returning rows that merely look alike.
    if (quoting.likeEscape) {
        literal = literalInPattern(v);
    } else if (v.contains(QLatin1Char('_'))) {
        fail(error, QStringLiteral("This database driver cannot search for a value holding _"));
        return std::nullopt;
    }
    const bool openStart = match == ValueMatch::EndWith || match == ValueMatch::Contain;
    const bool openEnd = match == ValueMatch::BeginWith || match == ValueMatch::Contain;
    // With wildcard "%" and value "ab": BeginWith gives "ab%", EndWith gives "%ab" and Contain
    // gives "%ab%". Equal has already returned above.
    const QString pattern = (openStart ? wildcard : QString()) + literal + (openEnd ? wildcard : QString());
    q.where = QStringLiteral(" where ") + c + QStringLiteral(" like ?");
    if (quoting.likeEscape)
        q.where += QStringLiteral(" escape '") + kLikeEscape + QLatin1Char('\'');
    q.parameters = {QueryParameter::textValue(pattern)};
    return q;
}

std::optional<BrowserQuery> rangeQuery(const QString &table, const QString &column, int adoType, const QString &from,
                                       const QString &to, const NameQuoting &quoting, const QLocale &locale,
                                       QueryError *error)
{
    BrowserQuery q = openTableQuery(table, quoting);
    const TypeFamily family = typeFamily(adoType);
    // The unfiltered table is returned, even when from and to hold text.
    if (family == TypeFamily::Other)
        return q;
    QString joiner = QStringLiteral(" where ");
    // The lower bound is written before the upper one; an empty box adds neither a condition nor a
    // parameter.
    for (const auto &[box, upper] : {std::pair{from, false}, std::pair{to, true}}) {
        if (box.isEmpty())
            continue;
        QString op = upper ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?");
        if (family == TypeFamily::Date) {
            // Only the mm/dd/yyyy form is read here, not the locale, because the boxes hold what
            // dateBoxText wrote.
            const QDate day = QDate::fromString(box, QStringLiteral("MM/dd/yyyy"));
            if (!day.isValid())
                return fail(error, doesNotFit(box, column, "a date")), std::nullopt;
            if (adoType == data::adDBTime) {
                q.parameters.append(QueryParameter::dateTime(QDateTime(day, QTime(0, 0))));
            } else {
                // Days, whatever time follows them: up to the start of the day after the last.
                q.parameters.append(QueryParameter::day(upper ? day.addDays(1) : day));
                // From 01/05/2024 to 01/06/2024 gives ">= 2024-01-05 and < 2024-01-07", which
                // keeps every time on the sixth.
                if (upper)
                    op = QStringLiteral(" < ?");
            }
        } else {
            const auto p = typedValue(box, column, adoType, locale, error);
            if (!p)
                return std::nullopt;
            q.parameters.append(*p);
        }
        // joiner turns the second condition into " and "; the order of the parameters matches the
        // order of the placeholders.
        q.where += joiner + quoting.name(column) + op;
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
        // Plain input is returned as typed, minus a leading '+': "+1e3" becomes "1e3". "1e999"
        // passes the pattern but converts to infinity, so it is rejected.
        return t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    }
    bool ok = false;
    // Other input is read in the locale: with a German locale "2,5" gives 2.5, written as
    // QString::number(2.5,'g',17), that is "2.5". Seventeen significant digits keep any double
    // exact.
    const double d = locale.toDouble(t, &ok);
    if (ok && std::isfinite(d))
        return QString::number(d, 'g', 17);
    return std::nullopt;
}

std::optional<TypedDate> readDate(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // ISO with milliseconds is tried first, then plain ISO. A time is kept only if the text holds
    // ':', so "2024-03-05" stays a whole day.
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) {
            TypedDate date{dt.date(), std::nullopt};
            if (t.contains(QLatin1Char(':')))
                date.time = dt.time();
            return date;
        }
    }
    for (QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        // One-letter day and month read one or two digits: "5.3.2024" as well as "05.03.2024".
        static const QRegularExpression twoDigitDay(QStringLiteral("(?<!d)dd(?!d)"));
        static const QRegularExpression twoDigitMonth(QStringLiteral("(?<!M)MM(?!M)"));
        // dd and MM become d and M; the lookarounds leave ddd, dddd, MMM and MMMM names untouched.
        QString format = locale.dateFormat(type);
        format.replace(twoDigitDay, QStringLiteral("d")).replace(twoDigitMonth, QStringLiteral("M"));
        // A four-digit year typed in a two-digit-year format, then the format as it is.
        if (!format.contains(QLatin1String("yyyy"))) {
            // A format such as "d.M.yy" becomes "d.M.yyyy" for this attempt; the year check keeps
            // only years of four digits on this path.
            const QDate wide = QDate::fromString(t, QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy")));
            if (wide.isValid() && wide.year() >= 1000)
                return TypedDate{wide, std::nullopt};
        }
        QDate d = locale.toDate(t, format);
        if (d.isValid()) {
            // In a two-digit-year format, a year before 1930 is moved a century on: "5.3.24" read
            // as 1924 becomes 2024, while 1945 stays.
            if (!format.contains(QLatin1String("yyyy")) && d.year() < 1930)
                d = d.addYears(100);
            return TypedDate{d, std::nullopt};
        }
    }
    // What the search wrote back into a box reads back in every locale.
    const QDate shown = QDate::fromString(t, QStringLiteral("M/d/yyyy"));
    // Reached only when ISO and both locale formats fail, so a locale whose own order differs
    // still reads back the search's boxes.
    if (shown.isValid())
        return TypedDate{shown, std::nullopt};
    return std::nullopt;
}

std::optional<QString> dateBoxText(const QString &text, const QLocale &locale)
{
    // Any time is dropped: "2024-03-05 10:30" becomes "03/05/2024", the form rangeQuery reads.
    if (const auto date = readDate(text, locale))
        return date->day.toString(QStringLiteral("MM/dd/yyyy"));
    return std::nullopt;
}

} // namespace orvala::tools::browser
