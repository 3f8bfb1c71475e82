/*
 * Holds, for each type code, the text the code generators splice into their output. kRows lists
 * the known codes, fill() copies each row's five strings into five arrays of kSlots strings, and
 * lookup() reads one array at one code. Before fill() runs, and for any code in 0..300 that no row
 * names (1, say), lookup() gives an empty string; only a code outside 0..300 gives nullopt.
 */
#include "app/column_type_tables.h"

namespace orvala {

namespace {

// One type code and its five texts, in the order of the ColumnTypeTable enum.
struct Row {
    int code;
    const char *vb;
    // open and close wrap a literal value in SQL: for code 7 the value v becomes to_date('v',
    // 'dd/mm/yyyy'), for code 200 it becomes 'v', and for code 3 it stays bare.
    const char *open;
    const char *close;
    const char *net;
    const char *edit;
};

// One row per ADO type code; "" is an empty slot. The blanks around " Decimal "
// and " String " are written into generated code exactly so.
constexpr Row kRows[] = {
    {0, "String", "'", "'", "String", "String"},            // adEmpty
    {2, "Integer", "", "", "Integer", ""},                  // adSmallInt
    {3, "Integer", "", "", "Integer", ""},                  // adInteger
    {4, "Single", "", "", "Decimal", ""},                   // adSingle
    {5, "Double", "", "", "Decimal", ""},                   // adDouble
    {6, "Currency", "", "", " Decimal ", ""},               // adCurrency
    {7, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"},   // adDate
    {8, "String", "'", "'", "String", "String"},            // adBSTR
    {9, "String", "'", "'", "String", "String"},            // adIDispatch
    {10, "String", "'", "'", "String", "String"},           // adError
    {11, "Boolean", "", "", "Boolean", "String"},           // adBoolean
    {12, "Variant", "'", "'", " String ", "String"},        // adVariant
    {13, "String", "'", "'", "String", "String"},           // adIUnknown
    {14, "Double", "", "", "Decimal", ""},                  // adDecimal
    {16, "Integer", "", "", "Integer", ""},                 // adTinyInt
    {17, "Integer", "", "", "Integer", ""},                 // adUnsignedTinyInt
    {18, "Integer", "", "", "Integer", ""},                 // adUnsignedSmallInt
    {19, "Integer", "", "", "Integer", ""},                 // adUnsignedInt
    {20, "Single", "", "", "Decimal", ""},                  // adBigInt
    {21, "Single", "", "", "Decimal", ""},                  // adUnsignedBigInt
    {72, "String", "", "", "String", ""},                   // adGUID
    {128, "Byte", "", "", "Byte", "String"},                // adBinary
    {129, "String", "'", "'", "String", "String"},          // adChar
    {130, "String", "'", "'", "String", "String"},          // adWChar
    {131, "Double", "", "", "Decimal", ""},                 // adNumeric
    {132, "String", "'", "'", "String", "String"},          // adUserDefined
    {133, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"}, // adDBDate
    {134, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"}, // adDBTime
    {135, "Date", "to_date('", "', 'dd/mm/yyyy')", "Date", "String"}, // adDBTimeStamp
    {139, "Double", "", "", "Decimal", ""},                 // adVarNumeric
    {200, "String", "'", "'", "String", "String"},          // adVarChar
    {201, "String", "'", "'", "String", "String"},          // adLongVarChar
    {202, "String", "'", "'", "String", "String"},          // adVarWChar
    {203, "String", "'", "'", "String", "String"},          // adLongVarWChar
    {204, "Byte", "'", "'", "Byte", "String"},              // adVarBinary
    {205, "String", "'", "'", "String", "String"},          // adLongVarBinary
};

} // namespace

void ColumnTypeTables::fill()
{
    // A code listed twice would keep its last row's texts; every listed code is below kSlots, so
    // no index leaves the array.
    for (const Row &row : kRows) {
        // This order must match the enum's, since lookup() indexes the outer array by the enum's
        // value: VbTypeName is 0, EditTypeName is 4.
        const char *values[] = {row.vb, row.open, row.close, row.net, row.edit};
        for (int t = 0; t < 5; ++t)
            slots_[t][row.code] = QString::fromLatin1(values[t]);
    }
}

std::optional<QString> ColumnTypeTables::lookup(ColumnTypeTable table, int code) const
{
    // The range check is the only cause of nullopt, and it guards the unchecked array index below.
    if (code < 0 || code >= kSlots)
        return std::nullopt;
    return slots_[static_cast<int>(table)][code];
}

} // namespace orvala
