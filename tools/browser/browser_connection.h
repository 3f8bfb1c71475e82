#pragma once

#include "data/dbms_kind.h"
#include "data/odbc_handles.h"
#include "tools/browser/browser_query.h"

namespace orvala::tools::browser {

// The identifier quoting of a connection's driver (SQL_IDENTIFIER_QUOTE_CHAR);
// a driver that answers nothing gets the standard double quote. SQLite keeps
// dates as text; MDBTools' SQL has no ESCAPE.
inline NameQuoting nameQuoting(const data::OdbcConnection &connection)
{
    NameQuoting quoting;
    const QString quote = connection.infoText(SQL_IDENTIFIER_QUOTE_CHAR).trimmed();
    if (!quote.isEmpty())
        quoting.quoteChar = quote;
    const data::DbmsKind dbms = data::dbmsKindFromName(connection.infoText(SQL_DBMS_NAME));
    quoting.textDates = dbms == data::DbmsKind::Sqlite;
    quoting.likeEscape = dbms != data::DbmsKind::Access;
    return quoting;
}

} // namespace orvala::tools::browser
