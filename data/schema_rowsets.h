#pragma once

#include "data/database.h"
#include "data/dbms_kind.h"

namespace orvala::data {

class OdbcConnection;

inline constexpr char kSchemaRowsetNotSupported[] = "Schema rowset not supported by this provider";

// Reads a schema rowset through ODBC catalog functions, or INFORMATION_SCHEMA
// views where the database has them, with the OLE DB column names and order.
// Criteria values reach the driver only as catalog-function arguments or bound
// parameters, and every row is checked against them exactly.
std::optional<Rowset> readSchemaRowset(const OdbcConnection &connection, DbmsKind dbms, int code,
                                       const QStringList &criteria, DataError *error, int maxRows = -1);

// The OLE DB name of a driver's table type ("FOREIGN TABLE" is a linked table).
QString oleDbTableType(const QString &odbcTableType);

} // namespace orvala::data
