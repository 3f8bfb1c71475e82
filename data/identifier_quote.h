#pragma once

#include "data/dbms_kind.h"

#include <QString>

namespace orvala::data {

// An identifier between the driver's quote characters (SQL_IDENTIFIER_QUOTE_CHAR),
// with the quote character doubled inside; a blank quote character means the
// driver quotes nothing, so the name is returned as it is.
QString quoteIdentifier(const QString &name, const QString &quoteChar);

// True when the name parses unquoted on every database we speak to: an ASCII
// letter or "_" first, then letters, digits and "_", and not an SQL reserved word.
bool isPlainIdentifier(const QString &name);

// The name as written unquoted when it is plain, quoted otherwise.
QString quoteIdentifierIfNeeded(const QString &name, const QString &quoteChar);

// How a database's SQL text names its tables and columns: the identifier quote
// of its driver (blank: it quotes nothing) and what it does to unquoted names.
struct SqlNaming {
    DbmsKind dbms = DbmsKind::Other;
    QString identifierQuote = QStringLiteral("\"");
};

// Whether an unquoted name keeps its case on that database: PostgreSQL folds
// unquoted names to lower case and Oracle to upper case; the others keep them.
bool keepsCaseUnquoted(const QString &name, DbmsKind dbms);

// The name as SQL text on that database: as it is when it is plain and keeps its
// case unquoted, so that the common case reads as typed; quoted otherwise.
QString sqlIdentifier(const QString &name, const SqlNaming &naming);

} // namespace orvala::data
