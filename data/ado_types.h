#pragma once

#include <QString>

namespace orvala::data {

// The ADO data type code (DataTypeEnum) of a column the ODBC driver describes
// with this SQL type, type name and signedness. Unknown types give adVariant (12).
int adoTypeCode(int odbcSqlType, const QString &typeName, bool isUnsigned);

} // namespace orvala::data
