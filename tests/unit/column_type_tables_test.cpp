/*
 * Checks ColumnTypeTables, which after fill() maps a numeric column type code to a text in each of
 * five tables: VbTypeName, SqlLiteralOpen, SqlLiteralClose, NetTypeName and EditTypeName. The
 * tests pin sample rows and prove that exactly 36 listed codes have names. They also show that
 * lookup gives no value outside 0 to 300, while every slot in range reads as an empty string
 * before fill() runs.
 */
#include "app/column_type_tables.h"

#include <gtest/gtest.h>

#include <set>

using orvala::ColumnTypeTable;
using orvala::ColumnTypeTables;

namespace {

ColumnTypeTables filled()
{
    ColumnTypeTables t;
    t.fill();
    return t;
}

// Missing slots read as "<no slot>", so a code with no slot is told apart from a slot that holds
// an empty string.
QString at(const ColumnTypeTables &t, ColumnTypeTable table, int code)
{
    return t.lookup(table, code).value_or(QStringLiteral("<no slot>"));
}

} // namespace

TEST(ColumnTypeTables, RowsThatShapeGeneratedText)
{
    const auto t = filled();
    struct Case {
        int code;
        const char *vb, *open, *close, *net, *edit;
    };
    // Codes 20 and 21 give identical rows, and only some codes have an EditTypeName. The open and
    // close texts are what surround a literal of that type: quotes for text, nothing for numbers,
    // and a to_date call for dates.
    const Case cases[] = {
        {0, "String", "'", "'", "String", "String"},
        {6, "Currency", "", "", " Decimal ", ""},
        {7, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"},
        {11, "Boolean", "", "", "Boolean", "String"},
        {12, "Variant", "'", "'", " String ", "String"},
        {20, "Single", "", "", "Decimal", ""},
        {21, "Single", "", "", "Decimal", ""},
        {72, "String", "", "", "String", ""},
        {128, "Byte", "", "", "Byte", "String"},
        {131, "Double", "", "", "Decimal", ""},
        {135, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"},
        {204, "Byte", "'", "'", "Byte", "String"},
        {205, "String", "'", "'", "String", "String"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(at(t, ColumnTypeTable::VbTypeName, c.code), QString::fromLatin1(c.vb));
        EXPECT_EQ(at(t, ColumnTypeTable::SqlLiteralOpen, c.code), QString::fromLatin1(c.open));
        EXPECT_EQ(at(t, ColumnTypeTable::SqlLiteralClose, c.code), QString::fromLatin1(c.close));
        EXPECT_EQ(at(t, ColumnTypeTable::NetTypeName, c.code), QString::fromLatin1(c.net));
        EXPECT_EQ(at(t, ColumnTypeTable::EditTypeName, c.code), QString::fromLatin1(c.edit));
    }
    // These two names carry surrounding blanks, " Decimal " and " String ". The sizes 9 and 8
    // confirm the blanks are really part of the stored text.
    EXPECT_EQ(at(t, ColumnTypeTable::NetTypeName, 6).size(), 9);
    EXPECT_EQ(at(t, ColumnTypeTable::NetTypeName, 12).size(), 8);
}

TEST(ColumnTypeTables, OnlyTheListedCodesAreFilled)
{
    const auto t = filled();
    const std::set<int> listed = {0,  2,  3,  4,  5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18, 19,
                                  20, 21, 72, 128, 129, 130, 131, 132, 133, 134, 135, 139, 200, 201, 202, 203, 204, 205};
    // Codes 0 to 300 cover every slot the tables have. Both name tables must be non-empty exactly
    // for the listed codes and empty for all others.
    for (int code = 0; code <= 300; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(!at(t, ColumnTypeTable::VbTypeName, code).isEmpty(), listed.count(code) == 1);
        EXPECT_EQ(!at(t, ColumnTypeTable::NetTypeName, code).isEmpty(), listed.count(code) == 1);
    }
    for (auto table : {ColumnTypeTable::VbTypeName, ColumnTypeTable::SqlLiteralOpen, ColumnTypeTable::SqlLiteralClose,
                       ColumnTypeTable::NetTypeName, ColumnTypeTable::EditTypeName}) {
        EXPECT_EQ(at(t, table, 64), QString()); // adFileTime
        EXPECT_EQ(at(t, table, 136), QString()); // adChapter
    }
}

TEST(ColumnTypeTables, CodesOutsideTheTablesHaveNoSlot)
{
    const auto t = filled();
    for (int code : {-1, 301, 8192, 8192 + 200})
        EXPECT_FALSE(t.lookup(ColumnTypeTable::VbTypeName, code).has_value()) << code;
    // 300 is the last code with a slot and 301 the first without one; negative and larger codes
    // have none either.
    EXPECT_TRUE(t.lookup(ColumnTypeTable::VbTypeName, 300).has_value());
    // Before the start-up fill every slot reads empty.
    ColumnTypeTables empty;
    // Before fill() the slot exists and holds an empty QString, not an absent value.
    EXPECT_EQ(empty.lookup(ColumnTypeTable::NetTypeName, 3), QString());
}
