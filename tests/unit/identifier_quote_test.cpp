/*
 * Checks the quoting helpers against tables of name, quote string and expected text. A plain name
 * stays bare. A name with a space, a letter outside ASCII, a leading digit or a reserved word is
 * wrapped in the driver's quote, and a quote inside the name is doubled.
 */
#include "data/identifier_quote.h"

#include <gtest/gtest.h>

using namespace orvala::data;

TEST(IdentifierQuote, QuotesOnlyWhatNeedsIt)
{
    struct Case {
        const char *name;
        const char *quote;
        const char *expected;
    };
    // Reserved words are caught whatever their case, as "Group" shows. An empty name still gets a
    // pair of quotes, and a quote string of one blank returns the name untouched.
    const Case cases[] = {
        {"ORDERS", "\"", "ORDERS"},
        {"order_lines", "\"", "order_lines"},
        {"_x1", "`", "_x1"},
        {"Order Details", "\"", "\"Order Details\""},
        {"Order Details", "`", "`Order Details`"},
        {"Umsätze", "\"", "\"Umsätze\""},
        {"ORDER", "\"", "\"ORDER\""},
        {"user", "\"", "\"user\""},
        {"Group", "`", "`Group`"},
        {"1st", "\"", "\"1st\""},
        {"a\"b", "\"", "\"a\"\"b\""},
        {"a`b", "`", "`a``b`"},
        {"", "\"", "\"\""},
        {"Order Details", " ", "Order Details"}, // a driver that quotes nothing
    };
    for (const Case &c : cases)
        EXPECT_EQ(quoteIdentifierIfNeeded(QString::fromUtf8(c.name), QString::fromUtf8(c.quote)),
                  QString::fromUtf8(c.expected))
            << c.name;
}

TEST(IdentifierQuote, AlwaysQuotesWhenAsked)
{
    // An empty quote string returns the name as it is, even from the form that always quotes.
    EXPECT_EQ(quoteIdentifier(QStringLiteral("Orders"), QStringLiteral("\"")), QStringLiteral("\"Orders\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("Orders"), QStringLiteral("")), QStringLiteral("Orders"));
}

// Generated SQL leaves a name alone only when the database reads it unquoted as
// that very name: plain, not reserved, and not folded to another case.
TEST(IdentifierQuote, SqlIdentifierQuotesWhatTheDatabaseWouldReadOtherwise)
{
    struct Case {
        const char *name;
        DbmsKind dbms;
        const char *quote;
        const char *expected;
    };
    // Case folding differs per DBMS: PostgreSQL leaves a name bare only in lower case and Oracle
    // only in upper case, while the other kinds keep mixed case. On PostgreSQL "order" is quoted
    // as reserved, "date" stays bare, and "Date" is quoted only for its case.
    const Case cases[] = {
        {"orders", DbmsKind::PostgreSql, "\"", "orders"},
        {"Orders", DbmsKind::PostgreSql, "\"", "\"Orders\""},
        {"ORDERS", DbmsKind::PostgreSql, "\"", "\"ORDERS\""},
        {"ORDERS", DbmsKind::Oracle, "\"", "ORDERS"},
        {"Orders", DbmsKind::Oracle, "\"", "\"Orders\""},
        {"Orders", DbmsKind::Sqlite, "\"", "Orders"},
        {"Orders", DbmsKind::MariaDb, "`", "Orders"},
        {"Orders", DbmsKind::SqlServer, "\"", "Orders"},
        {"Orders", DbmsKind::Other, "\"", "Orders"},
        {"Order Details", DbmsKind::MariaDb, "`", "`Order Details`"},
        {"order", DbmsKind::PostgreSql, "\"", "\"order\""},
        {"Date", DbmsKind::PostgreSql, "\"", "\"Date\""},
        {"date", DbmsKind::PostgreSql, "\"", "date"},
        {"Straße", DbmsKind::Sqlite, "\"", "\"Straße\""},
        {"a\"b", DbmsKind::Sqlite, "\"", "\"a\"\"b\""},
        {"Order Details", DbmsKind::Access, " ", "Order Details"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sqlIdentifier(QString::fromUtf8(c.name), {c.dbms, QString::fromUtf8(c.quote)}),
                  QString::fromUtf8(c.expected))
            << c.name << " on " << dbmsKindName(c.dbms).toStdString();
}
