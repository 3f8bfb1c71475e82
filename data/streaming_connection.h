#pragma once

#include "data/odbc_handles.h"

namespace orvala::data {

// Connects for reading large results row by row. The PostgreSQL and SQLite
// drivers read a whole result into memory before the first row unless told
// otherwise, so with them the connection is made again with the attribute that
// streams (UseDeclareFetch, StepAPI), unless the string sets it already.
// A server that does not answer is given up after loginTimeoutSeconds
// (loginTimeoutSeconds() of the settings), as the program's own connection is.
bool connectForStreaming(OdbcConnection &connection, const QString &odbcConnectionString, int loginTimeoutSeconds,
                         DataError *error);

} // namespace orvala::data
