/*
 * Checks the identifiers made from catalogue names. vbName gives three forms. part turns
 * characters that cannot appear in an identifier into underscores and puts an underscore before a
 * leading digit. id is the same but brackets whole reserved words. text keeps the name and doubles
 * each quote. GenerationContext and distinctVbNameList then set apart names that differ only in
 * case, using numbered suffixes given in list order.
 */
#include "data/memory_catalogue.h"
#include "gen/vbnet/generation_context.h"
#include "gen/vbnet/vb_names.h"

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::vbnet;

TEST(VbNames, ThreeFormsOfAName)
{
    // Each case holds the input followed by the expected part, id and text.
    struct Case {
        const char16_t *name, *part, *id, *text;
    };
    // Spaces, hyphens, dollar signs and quotes each become one underscore, while letters such as ä
    // are kept. text changes only by doubling quotes, as a VB string literal needs.
    const Case cases[] = {
        {u"ORDERS", u"ORDERS", u"ORDERS", u"ORDERS"},
        // Contextual words such as Order are not reserved and stay as they are.
        {u"Order", u"Order", u"Order", u"Order"},
        {u"Class", u"Class", u"[Class]", u"Class"},
        {u"date", u"date", u"[date]", u"date"},
        {u"End", u"End", u"[End]", u"End"},
        {u"Order Details", u"Order_Details", u"Order_Details", u"Order Details"},
        {u"Umsätze", u"Umsätze", u"Umsätze", u"Umsätze"},
        {u"unit-price$", u"unit_price_", u"unit_price_", u"unit-price$"},
        {u"2nd line", u"_2nd_line", u"_2nd_line", u"2nd line"},
        {u"say \"hi\"", u"say__hi_", u"say__hi_", u"say \"\"hi\"\""},
        // Only whole keywords are bracketed.
        {u"OrderDate", u"OrderDate", u"OrderDate", u"OrderDate"},
        // The longest keyword, in any case; a Kelvin sign lower-cases to k.
        {u"GETXMLNAMESPACE", u"GETXMLNAMESPACE", u"[GETXMLNAMESPACE]", u"GETXMLNAMESPACE"},
        {u"LI\u212AE", u"LI\u212AE", u"[LI\u212AE]", u"LI\u212AE"},
        {u"GetXmlNamespaces", u"GetXmlNamespaces", u"GetXmlNamespaces", u"GetXmlNamespaces"},
    };
    for (const Case &c : cases) {
        const VbName n = vbName(QString::fromUtf16(c.name));
        // SCOPED_TRACE puts the failing input into the message of every expectation in the loop.
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(n.part, QString::fromUtf16(c.part));
        EXPECT_EQ(n.id, QString::fromUtf16(c.id));
        EXPECT_EQ(n.text, QString::fromUtf16(c.text));
    }
}

TEST(VbNames, NamesEqualButForCaseAreSetApartInListOrder)
{
    QString error;
    // Only Items has columns. The other three tables exist for the table-name clashes.
    auto catalogue = data::MemoryCatalogue::fromJson(R"({
        "tables": [{"name": "Items"}, {"name": "ITEMS"}, {"name": "items"}, {"name": "Other"}],
        "columns": {"Items": [{"name": "Code", "type": 200, "size": 9}, {"name": "CODE", "type": 3, "size": 9},
                              {"name": "Code_2", "type": 3, "size": 9}, {"name": "end", "type": 3, "size": 9},
                              {"name": "End", "type": 3, "size": 9}]}
    })", &error);
    ASSERT_TRUE(catalogue) << error.toStdString();
    ColumnTypeTables types;
    types.fill();
    VbNetOptions options;
    options.tables = {QStringLiteral("Items"), QStringLiteral("ITEMS"), QStringLiteral("items"), QStringLiteral("Other")};
    // The context names tables from the options' table list and columns from the catalogue.
    GenerationContext ctx(options, *catalogue, types);

    EXPECT_EQ(ctx.tableName(QStringLiteral("Items")).id, QStringLiteral("Items"));
    // The suffix follows the position among names equal except for case: the second spelling gets
    // _2 and the third _3. text keeps the spelling as given.
    EXPECT_EQ(ctx.tableName(QStringLiteral("ITEMS")).id, QStringLiteral("ITEMS_2"));
    EXPECT_EQ(ctx.tableName(QStringLiteral("items")).id, QStringLiteral("items_3"));
    EXPECT_EQ(ctx.tableName(QStringLiteral("items")).text, QStringLiteral("items"));
    EXPECT_EQ(ctx.tableName(QStringLiteral("Other")).id, QStringLiteral("Other"));

    const auto column = [&](const char *name) { return ctx.columnName(QStringLiteral("Items"), QString::fromLatin1(name)); };
    EXPECT_EQ(column("Code").part, QStringLiteral("Code"));
    // The suffix passes over the name of a real column.
    EXPECT_EQ(column("CODE").part, QStringLiteral("CODE_3"));
    // Code_2 stays unchanged because no earlier column equals it apart from case.
    EXPECT_EQ(column("Code_2").part, QStringLiteral("Code_2"));
    // "end" comes first of its pair and is a keyword, so it is bracketed. "End" comes second; its
    // suffix stops it being a keyword, so it needs no brackets.
    EXPECT_EQ(column("end").id, QStringLiteral("[end]"));
    EXPECT_EQ(column("End").id, QStringLiteral("End_2"));
    EXPECT_EQ(column("End").text, QStringLiteral("End"));
}

TEST(VbNames, ListOrderNamesRepeatTheirFirstPlace)
{
    // CODE is second in the Code group, so it would take _2. Because code_2 stands later in the
    // list and equals CODE_2 apart from case, CODE gets _3 instead.
    const QList<VbName> names = distinctVbNameList(
        {QStringLiteral("Code"), QStringLiteral("CODE"), QStringLiteral("Code"), QStringLiteral("code_2")});
    QStringList ids;
    for (const VbName &n : names)
        ids.append(n.id);
    // The repeated "Code" is the first one again and takes no suffix of its own.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("Code"), QStringLiteral("CODE_3"), QStringLiteral("Code"),
                                QStringLiteral("code_2")}));
}
