#pragma once

#include <QString>

namespace orvala::data {

// ADO data type codes (DataTypeEnum), as the generated code and the schema
// rowsets carry them. Unscoped so that they stay plain ints where stored.
enum AdoType : int {
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adUnsignedSmallInt = 18,
    adUnsignedInt = 19,
    adBigInt = 20,
    adUnsignedBigInt = 21,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adVarNumeric = 139,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

// The ADO data type code (DataTypeEnum) of a column the ODBC driver describes
// with this SQL type, type name and signedness. Unknown types give adVariant.
int adoTypeCode(int odbcSqlType, const QString &typeName, bool isUnsigned);

} // namespace orvala::data
