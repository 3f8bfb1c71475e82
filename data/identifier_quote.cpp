/*
 * Decides whether a table or column name can be written bare in generated SQL, and quotes it
 * otherwise. isPlainIdentifier accepts only ASCII letters, digits and underscores, not led by a
 * digit and not a reserved word. keepsCaseUnquoted adds the case folding of PostgreSQL and Oracle,
 * and sqlIdentifier joins both checks with the quote from SqlNaming. quoteIdentifier wraps the
 * name and doubles any quote inside it.
 */
#include "data/identifier_quote.h"

#include <QSet>

namespace orvala::data {

namespace {

// Words reserved by the SQL standard or by one of our databases that users
// commonly give to tables and columns; any of them must be quoted.
const QSet<QString> &reservedWords()
{
    // Built once, on the first call; lookups compare against the uppercased name, so all entries
    // are uppercase.
    static const QSet<QString> words = {
        QStringLiteral("ADD"), QStringLiteral("ALL"), QStringLiteral("ALTER"), QStringLiteral("AND"),
        QStringLiteral("ANY"), QStringLiteral("AS"), QStringLiteral("ASC"), QStringLiteral("BETWEEN"),
        QStringLiteral("BY"), QStringLiteral("CASE"), QStringLiteral("CAST"), QStringLiteral("CHECK"),
        QStringLiteral("COLUMN"), QStringLiteral("CONSTRAINT"), QStringLiteral("CREATE"), QStringLiteral("CROSS"),
        QStringLiteral("CURRENT"), QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_TIME"),
        QStringLiteral("CURRENT_TIMESTAMP"), QStringLiteral("CURRENT_USER"), QStringLiteral("DATABASE"),
        QStringLiteral("DEFAULT"), QStringLiteral("DELETE"), QStringLiteral("DESC"), QStringLiteral("DISTINCT"),
        QStringLiteral("DROP"), QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("EXCEPT"),
        QStringLiteral("EXISTS"), QStringLiteral("FALSE"), QStringLiteral("FETCH"), QStringLiteral("FOR"),
        QStringLiteral("FOREIGN"), QStringLiteral("FROM"), QStringLiteral("FULL"), QStringLiteral("GRANT"),
        QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("IN"), QStringLiteral("INDEX"),
        QStringLiteral("INNER"), QStringLiteral("INSERT"), QStringLiteral("INTERSECT"), QStringLiteral("INTO"),
        QStringLiteral("IS"), QStringLiteral("JOIN"), QStringLiteral("KEY"), QStringLiteral("LEFT"),
        QStringLiteral("LIKE"), QStringLiteral("LIMIT"), QStringLiteral("NATURAL"), QStringLiteral("NOT"),
        QStringLiteral("NULL"), QStringLiteral("OF"), QStringLiteral("OFFSET"), QStringLiteral("ON"),
        QStringLiteral("OR"), QStringLiteral("ORDER"), QStringLiteral("OUTER"), QStringLiteral("PRIMARY"),
        QStringLiteral("REFERENCES"), QStringLiteral("RIGHT"), QStringLiteral("ROW"), QStringLiteral("ROWS"),
        QStringLiteral("SELECT"), QStringLiteral("SESSION_USER"), QStringLiteral("SET"), QStringLiteral("SOME"),
        QStringLiteral("TABLE"), QStringLiteral("THEN"), QStringLiteral("TO"), QStringLiteral("TRUE"),
        QStringLiteral("UNION"), QStringLiteral("UNIQUE"), QStringLiteral("UPDATE"), QStringLiteral("USER"),
        QStringLiteral("USING"), QStringLiteral("VALUES"), QStringLiteral("VIEW"), QStringLiteral("WHEN"),
        QStringLiteral("WHERE"), QStringLiteral("WITH"),
    };
    return words;
}

} // namespace

QString quoteIdentifier(const QString &name, const QString &quoteChar)
{
    // A quote that is blank once trimmed counts as none, and the name comes back unquoted.
    const QString quote = quoteChar.trimmed();
    if (quote.isEmpty())
        return name;
    // Example: with quote " the name a"b becomes "a""b". A quote of several characters is doubled
    // as a whole.
    return quote + QString(name).replace(quote, quote + quote) + quote;
}

bool isPlainIdentifier(const QString &name)
{
    // A loop, not a pattern: generators ask this of every name they write.
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Names with spaces, hyphens or accented letters such as "Straße" fail here and get
        // quoted.
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!plain)
            return false;
    }
    // Example: "order" uppercases to ORDER, which is reserved, so it is quoted; "Orders" stays
    // bare.
    return !reservedWords().contains(name.toUpper());
}

QString quoteIdentifierIfNeeded(const QString &name, const QString &quoteChar)
{
    // With an empty quote, a name that needs quoting still comes back unchanged.
    return isPlainIdentifier(name) ? name : quoteIdentifier(name, quoteChar);
}

bool keepsCaseUnquoted(const QString &name, DbmsKind dbms)
{
    switch (dbms) {
    case DbmsKind::PostgreSql:
        // PostgreSQL folds unquoted names to lower case, so "Customer" must be quoted to keep its
        // case while "customer" may stay bare.
        return name == name.toLower();
    case DbmsKind::Oracle:
        // Oracle folds to upper case, so only an all-uppercase name keeps its case unquoted.
        return name == name.toUpper();
    default:
        return true;
    }
}

QString sqlIdentifier(const QString &name, const SqlNaming &naming)
{
    // Example: for PostgreSQL, "Customer" is plain but not lowercase, so with quote " it becomes
    // "Customer" in quotes.
    if (isPlainIdentifier(name) && keepsCaseUnquoted(name, naming.dbms))
        return name;
    return quoteIdentifier(name, naming.identifierQuote);
}

} // namespace orvala::data
