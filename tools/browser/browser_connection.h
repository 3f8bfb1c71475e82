#pragma once

#include "data/odbc_handles.h"
#include "tools/browser/browser_query.h"

namespace orvala::tools::browser {

// The identifier quoting of a connection's driver (SQL_IDENTIFIER_QUOTE_CHAR);
// a driver that answers nothing gets the standard double quote.
inline NameQuoting nameQuoting(const data::OdbcConnection &connection)
{
    NameQuoting quoting;
    const QString quote = connection.infoText(SQL_IDENTIFIER_QUOTE_CHAR).trimmed();
    if (!quote.isEmpty())
        quoting.quoteChar = quote;
    return quoting;
}

} // namespace orvala::tools::browser
