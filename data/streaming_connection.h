#pragma once

#include "data/odbc_handles.h"

namespace orvala::data {

// Connects for reading large results row by row. The PostgreSQL driver reads a
// whole result into memory before the first row unless it is told to fetch
// through a server cursor, so on PostgreSQL the connection is made again with
// UseDeclareFetch (unless the string sets it already).
bool connectForStreaming(OdbcConnection &connection, const QString &odbcConnectionString, DataError *error);

} // namespace orvala::data
