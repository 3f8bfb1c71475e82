#pragma once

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

} // namespace orvala::data
