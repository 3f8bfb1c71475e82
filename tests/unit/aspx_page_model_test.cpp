/*
 * Unit checks for the helpers behind the generated edit pages. They cover the fixed-width key
 * entries and their sorted list, filtering foreign keys down to the offered tables, and marking
 * which columns link to a parent table. They also cover the value expression and text-box width
 * each column type produces. Foreign-key rows go in, sorted entries come out, parent links are
 * derived from those, and the link marks are set on a PageModel.
 */
#include "gen/aspx/code_behind_writer.h"
#include "gen/aspx/key_entry.h"
#include "gen/aspx/markup_writer.h"
#include "gen/aspx/page_model.h"

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::aspx;
using orvala::data::ForeignKeyRow;

namespace {

// Leaves both catalog fields empty. The ordinal defaults to 1.
ForeignKeyRow fk(const QString &pkTable, const QString &pkColumn, const QString &fkTable, const QString &fkColumn,
                 int ordinal = 1)
{
    return {QString(), pkTable, pkColumn, QString(), fkTable, fkColumn, ordinal};
}

// fill() loads the per-type tables that valueExpression and textBoxWidth read from.
ColumnTypeTables filledTypes()
{
    ColumnTypeTables t;
    t.fill();
    return t;
}

} // namespace

TEST(AspxKeyEntry, FixedWidthRecordReadBackByPosition)
{
    const QString longName(300, QLatin1Char('X'));
    const QString e = keyEntry(fk(QStringLiteral("ORDERS"), QStringLiteral("ID"), longName, QStringLiteral("ORDER_ID"), 7));
    // The entry always has 1024 characters. The referenced table starts at 0 and the referenced
    // column at 255, and the ordinal is the last four characters, zero-padded (7 gives "0007").
    ASSERT_EQ(e.size(), 1024);
    EXPECT_EQ(e.mid(0, 7), QStringLiteral("ORDERS "));
    EXPECT_EQ(e.mid(255, 3), QStringLiteral("ID "));
    EXPECT_EQ(e.right(4), QStringLiteral("0007"));
    EXPECT_EQ(keyEntryField(e, KeyEntryField::RefTable), QStringLiteral("ORDERS"));
    EXPECT_EQ(keyEntryField(e, KeyEntryField::RefColumn), QStringLiteral("ID"));
    // A 300-character name comes back cut to 255, the width of its field.
    EXPECT_EQ(keyEntryField(e, KeyEntryField::FkTable), QString(255, QLatin1Char('X'))); // cut at its width
    EXPECT_EQ(keyEntryField(e, KeyEntryField::FkColumn), QStringLiteral("ORDER_ID"));
}

TEST(AspxKeyEntry, ListStaysSortedIgnoringCase)
{
    QStringList list;
    for (const char *t : {"orders", "CUSTOMERS", "Products", "ORDER_LINES", "Order"})
        insertKeyEntry(list, keyEntry(fk(QString::fromLatin1(t), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("C"))));
    QStringList tables;
    for (const QString &e : list)
        tables.append(keyEntryField(e, KeyEntryField::RefTable));
    // The blank padding sorts a name before its longer relatives; '_' comes before letters.
    EXPECT_EQ(tables, (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("Order"), QStringLiteral("ORDER_LINES"),
                                   QStringLiteral("orders"), QStringLiteral("Products")}));
}

TEST(AspxPageModel, KeyDiscoveryKeepsOfferedTablesAndOneEntryPerChild)
{
    const QStringList offered{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("KID")};
    // The self-reference on T and the rows naming OUT or OTHER are dropped. A is referenced
    // through two columns, and KID refers to T twice, with ordinals 1 and 2.
    const QList<ForeignKeyRow> rows{
        fk(QStringLiteral("T"), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("PARENT")), // itself
        fk(QStringLiteral("B"), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("B_ID")),
        fk(QStringLiteral("OUT"), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("OUT_ID")), // not offered
        fk(QStringLiteral("A"), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("A2")),
        fk(QStringLiteral("A"), QStringLiteral("ID"), QStringLiteral("T"), QStringLiteral("A1")),
        fk(QStringLiteral("T"), QStringLiteral("ID"), QStringLiteral("KID"), QStringLiteral("T_ID")),
        fk(QStringLiteral("T"), QStringLiteral("ID2"), QStringLiteral("KID"), QStringLiteral("T_ID2"), 2),
        fk(QStringLiteral("T"), QStringLiteral("ID"), QStringLiteral("OTHER"), QStringLiteral("T_ID")), // not offered
    };
    const KeyLists keys = discoverKeys(rows, QStringLiteral("T"), offered);
    const QList<ParentLink> links = parentLinksOf(keys.parents);
    // The links follow the sorted entries, so A1 comes before A2 and then B, whatever the row
    // order. The referenced and child tables come out without duplicates.
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links[0].fkColumn, QStringLiteral("A1"));
    EXPECT_EQ(links[1].fkColumn, QStringLiteral("A2"));
    EXPECT_EQ(links[2].refTable, QStringLiteral("B"));
    EXPECT_EQ(referencedTablesOf(links), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(childTablesOf(keys.children), QStringList{QStringLiteral("KID")});
}

TEST(AspxPageModel, ReferencedTablesStopAtOneHundred)
{
    QList<ParentLink> links;
    // Each of the 120 links names a different referenced table.
    for (int i = 0; i < 120; ++i)
        links.append({QStringLiteral("C%1").arg(i), QStringLiteral("R%1").arg(i), QStringLiteral("ID")});
    const QStringList tables = referencedTablesOf(links);
    // Only the first hundred are kept, in order, so the last one is R99.
    ASSERT_EQ(tables.size(), 100);
    EXPECT_EQ(tables.back(), QStringLiteral("R99"));
}

TEST(AspxPageModel, KeyColumnsComeFromTheFirstKeyOnly)
{
    // Collection stops at the first row whose key name differs. D is left out even though it
    // belongs to PK again.
    EXPECT_EQ(keyColumnsOf({{QStringLiteral("PK"), QStringLiteral("A")}, {QStringLiteral("PK"), QStringLiteral("B")},
                            {QStringLiteral("UQ"), QStringLiteral("C")}, {QStringLiteral("PK"), QStringLiteral("D")}}),
              (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(keyColumnsOf({}).isEmpty());
}

TEST(AspxPageModel, LinkColumnsAndLookupLinks)
{
    PageModel m;
    m.parentLinks = {{QStringLiteral("K1"), QStringLiteral("R"), QStringLiteral("ID")},
                     {QStringLiteral("K2"), QStringLiteral("S"), QStringLiteral("ID")},
                     {QStringLiteral("K3"), QStringLiteral("S"), QStringLiteral("ID")},
                     {QStringLiteral("GONE"), QStringLiteral("U"), QStringLiteral("ID")},
                     {QString(), QStringLiteral("V"), QStringLiteral("ID")},
                     {QStringLiteral("K4"), QStringLiteral("W"), QStringLiteral("ID")}};
    for (const char *c : {"K1", "K2", "K3", "K4", "X"})
        m.columns.append({QString::fromLatin1(c), 3, 10});
    // columnLinks holds, for each column, the index of the link that uses it, or -1. GONE matches
    // no column, so its inForm is false.
    markLinkColumns(m);
    // The scan ends at the link without a column: K4 is no link column.
    EXPECT_EQ(m.columnLinks, (QList<int>{0, 1, 2, -1, -1}));
    EXPECT_EQ(formLinksOf(m), (QList<int>{0, 1, 2}));
    EXPECT_FALSE(m.parentLinks[3].inForm);

    const struct {
        const char *key;
        std::optional<int> link;
    } cases[] = {{"K1", 0}, {"K2", std::nullopt}, {"K3", std::nullopt}, {"K4", std::nullopt}, {"X", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(lookupLinkOf(m, QString::fromLatin1(c.key)), c.link) << c.key;
    // The last link has no neighbour after it.
    m.parentLinks.resize(4);
    // Once GONE is the last link, its own index, 3, is returned.
    EXPECT_EQ(lookupLinkOf(m, QStringLiteral("GONE")), 3);
}

TEST(AspxPageModel, ValueExpressionsAndTextBoxWidths)
{
    const ColumnTypeTables types = filledTypes();
    const struct {
        int type;
        qint64 size;
        const char *value;
        const char *width;
    } cases[] = {
        {200, 20, "left(TxtC.Text,20)", " Width=\"300px\""}, // text
        {200, 0, "TxtC.Text", " Width=\"0px\""},             // text of size 0
        {3, 10, "val(TxtC.Text)", ""},                       // number
        {135, 19, "left(TxtC.Text,19)", ""},                 // date: text in the page, no width
        {11, 1, "left(TxtC.Text,1)", ""},                    // boolean
        {72, 38, "val(TxtC.Text)", " Width=\"570px\""},      // GUID: VB6 String, no edit type
        {64, 8, "val(TxtC.Text)", ""},                       // empty slot
        {8192, 4, "val(TxtC.Text)", ""},                     // no slot at all
    };
    // Type codes with no slot (64, 8192) fall back to val() with no width attribute.
    for (const auto &c : cases) {
        const data::CatalogueColumn column{QStringLiteral("C"), c.type, c.size};
        EXPECT_EQ(valueExpression(column, QStringLiteral("C"), types), QString::fromLatin1(c.value)) << c.type;
        EXPECT_EQ(textBoxWidth(column, types), QString::fromLatin1(c.width)) << c.type;
    }
}
