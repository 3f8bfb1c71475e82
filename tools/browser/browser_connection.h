#pragma once

#include "data/odbc_handles.h"
#include "tools/browser/browser_query.h"

namespace orvala::tools::browser {

// The identifier quoting of a driver's answer to SQL_IDENTIFIER_QUOTE_CHAR;
// a driver that answers nothing gets the standard double quote.
inline NameQuoting nameQuoting(const QString &quoteAnswer)
{
    NameQuoting quoting;
    const QString quote = quoteAnswer.trimmed();
    if (!quote.isEmpty())
        quoting.quoteChar = quote;
    return quoting;
}

// The identifier quoting of a connection's driver.
inline NameQuoting nameQuoting(const data::OdbcConnection &connection)
{
    return nameQuoting(connection.infoText(SQL_IDENTIFIER_QUOTE_CHAR));
}

} // namespace orvala::tools::browser
