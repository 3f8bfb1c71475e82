#pragma once

#include "gen/line_table_writer.h"
#include "gen/vbnet/generation_context.h"

#include <QList>
#include <QString>

#include <optional>

namespace orvala::gen::vbnet {

// The DbType a value of a column of that ADO type code is bound with, as VB
// text. Text of every kind is bound as Unicode, so that no driver narrows it.
QString parameterDbType(int adoType);

// The value of reader field `field` (its text inside a string literal) as a field
// of that VB.NET type takes it: numbers and dates through the connection class's
// Number_Read and Date_Read, which read text (as SQLite's driver returns money and
// decimal columns) in the invariant culture instead of the user's.
QString readExpression(const QString &connectionClass, const std::optional<QString> &netType, const QString &field);

// Opens the properties region with one property per column, each marking the
// column changed in z_bool when set. Expects $T$ bound.
void writeColumnProperties(LineTableWriter &w, const QList<ClassColumn> &columns);

// Binds the column's name as $C$, $[C]$ and $text:C$ (see NameScope), $sql:C$
// (its SQL text), $type$ (its VB.NET type text, empty without slot), $dbtype$,
// $compare$ and $read:C$ for the rows of one column, which outlives the scope.
class ColumnScope : public LineTableWriter::Scope {
public:
    ColumnScope(LineTableWriter &w, const ClassColumn &c);
};

} // namespace orvala::gen::vbnet
