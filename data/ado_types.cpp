/*
 * Maps an ODBC column description to an ADO DataTypeEnum code. The type name is checked first, for
 * money types and for decimals reported as text; after that a switch on the SQL type decides, and
 * signedness picks the unsigned integer codes.
 */
#include "data/ado_types.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

namespace orvala::data {

namespace {

bool isMoneyTypeName(const QString &typeName)
{
    // The name is trimmed and lower-cased, so "MONEY " or "Currency" matches whatever SQL type the
    // driver reports.
    const QString name = typeName.trimmed().toLower();
    return name == QLatin1String("money") || name == QLatin1String("smallmoney") || name == QLatin1String("currency");
}

// A column declared decimal or numeric (with or without precision) that the
// driver reports as text: SQLite's driver does so for "decimal(12,2)", which
// SQLite keeps as a number.
bool isDecimalAsText(int odbcSqlType, const QString &typeName)
{
    const bool text = odbcSqlType == SQL_CHAR || odbcSqlType == SQL_VARCHAR || odbcSqlType == SQL_LONGVARCHAR
                      || odbcSqlType == SQL_WCHAR || odbcSqlType == SQL_WVARCHAR || odbcSqlType == SQL_WLONGVARCHAR;
    // Only the part before '(' is compared: "Decimal(12,2)" gives "decimal", which together with a
    // text SQL type yields adNumeric.
    const QString base = typeName.section(QLatin1Char('('), 0, 0).trimmed().toLower();
    return text && (base == QLatin1String("decimal") || base == QLatin1String("numeric"));
}

} // namespace

int adoTypeCode(int odbcSqlType, const QString &typeName, bool isUnsigned)
{
    // The name checks run before the switch, so a money column reported as SQL_DECIMAL gives
    // adCurrency rather than adNumeric.
    if (isMoneyTypeName(typeName))
        return adCurrency;
    if (isDecimalAsText(odbcSqlType, typeName))
        return adNumeric;
    switch (odbcSqlType) {
    case SQL_SMALLINT: return isUnsigned ? adUnsignedSmallInt : adSmallInt;
    case SQL_INTEGER: return isUnsigned ? adUnsignedInt : adInteger;
    case SQL_REAL: return adSingle;
    // FLOAT and DOUBLE both map to adDouble; REAL alone gives adSingle.
    case SQL_FLOAT:
    case SQL_DOUBLE: return adDouble;
    case SQL_BIT: return adBoolean;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return adNumeric;
    case SQL_TINYINT: return isUnsigned ? adUnsignedTinyInt : adTinyInt;
    case SQL_BIGINT: return isUnsigned ? adUnsignedBigInt : adBigInt;
    case SQL_GUID: return adGUID;
    case SQL_BINARY: return adBinary;
    case SQL_VARBINARY: return adVarBinary;
    case SQL_LONGVARBINARY: return adLongVarBinary;
    case SQL_CHAR: return adChar;
    case SQL_WCHAR: return adWChar;
    case SQL_VARCHAR: return adVarChar;
    case SQL_LONGVARCHAR: return adLongVarChar;
    case SQL_WVARCHAR: return adVarWChar;
    case SQL_WLONGVARCHAR: return adLongVarWChar;
    // Both the ODBC 3 codes and the older codes for date, time and timestamp are accepted.
    case SQL_TYPE_DATE:
    case SQL_DATE: return adDBDate;
    case SQL_TYPE_TIME:
    case SQL_TIME: return adDBTime;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return adDBTimeStamp;
    // Any SQL type not listed, including driver-specific codes, gives adVariant.
    default: return adVariant;
    }
}

} // namespace orvala::data
