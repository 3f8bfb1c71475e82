#pragma once

#include "data/dbms_kind.h"
#include "data/odbc_handles.h"
#include "tools/browser/browser_query.h"

namespace orvala::tools::browser {

// The identifier quoting of a driver's answer to SQL_IDENTIFIER_QUOTE_CHAR;
// a driver that answers nothing gets the standard double quote. SQLite keeps
// dates as text; MDBTools' SQL has no ESCAPE.
inline NameQuoting nameQuoting(const QString &quoteAnswer, data::DbmsKind dbms)
{
    NameQuoting quoting;
    const QString quote = quoteAnswer.trimmed();
    if (!quote.isEmpty())
        quoting.quoteChar = quote;
    quoting.textDates = dbms == data::DbmsKind::Sqlite;
    quoting.likeEscape = dbms != data::DbmsKind::Access;
    return quoting;
}

// The identifier quoting of a connection's driver.
inline NameQuoting nameQuoting(const data::OdbcConnection &connection)
{
    return nameQuoting(connection.infoText(SQL_IDENTIFIER_QUOTE_CHAR),
                       data::dbmsKindFromName(connection.infoText(SQL_DBMS_NAME)));
}

} // namespace orvala::tools::browser
