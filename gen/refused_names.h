#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::gen {

// A name holding a line break (CR or LF) cannot stand in generated code: inside
// a string literal or a comment it would start a line of its own.
bool holdsLineBreak(const QString &name);

// The first of the names that holds a line break.
std::optional<QString> firstNameWithLineBreak(const QStringList &names);

// The text written to the preview / standard error when a table is refused
// because `name` (the table's own or one its code uses) holds a line break.
QString lineBreakRefusalText(const QString &table, const QString &name);

} // namespace orvala::gen
