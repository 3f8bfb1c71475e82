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
    EXPECT_EQ(quoteIdentifier(QStringLiteral("Orders"), QStringLiteral("\"")), QStringLiteral("\"Orders\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("Orders"), QStringLiteral("")), QStringLiteral("Orders"));
}
