#pragma once

#include "data/odbc_handles.h"

namespace orvala::data {

// Connects for reading large results row by row. The PostgreSQL and SQLite
// drivers read a whole result into memory before the first row unless told
// otherwise, so with them the connection is made again with the attribute that
// streams (UseDeclareFetch, StepAPI), unless the string sets it already.
bool connectForStreaming(OdbcConnection &connection, const QString &odbcConnectionString, DataError *error);

} // namespace orvala::data
