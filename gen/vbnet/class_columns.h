#pragma once

#include "gen/line_table_writer.h"
#include "gen/vbnet/generation_context.h"

#include <QList>
#include <QString>

#include <optional>

namespace orvala::gen::vbnet {

// A column as the class writers use it: its name, its VB.NET type text, and how
// generated statements name it and bind its values.
struct ClassColumn {
    QString name;
    VbName vb;
    // nullopt when the type code has no slot: the lines naming the type are skipped.
    std::optional<QString> netType;
    QString sql;    // the name in SQL text, inside a VB string literal
    QString dbType; // the DbType its values are bound with ("DbType.Int32")
    QString compare; // what conditions on it pass after the DbType (see GenerationContext)
    QString read;    // its value read from rdr, as the field takes it (see readExpression)
    bool hasTypeSlot() const { return netType.has_value(); }
};

// ColumnList of a table for the class writers. A table whose columns cannot be
// read gives an empty list, so its classes come out without column members.
QList<ClassColumn> classColumns(GenerationContext &ctx, const QString &table);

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
// $compare$ and $read:C$ for the rows of one column.
class ColumnScope : public LineTableWriter::Scope {
public:
    ColumnScope(LineTableWriter &w, const ClassColumn &c)
        : LineTableWriter::Scope(w, {{QStringLiteral("C"), c.vb.part},
                                     {QStringLiteral("[C]"), c.vb.id},
                                     {QStringLiteral("text:C"), c.vb.text},
                                     {QStringLiteral("type"), c.netType.value_or(QString())},
                                     {QStringLiteral("sql:C"), c.sql},
                                     {QStringLiteral("dbtype"), c.dbType},
                                     {QStringLiteral("compare"), c.compare},
                                     {QStringLiteral("read:C"), c.read}})
    {
    }
};

} // namespace orvala::gen::vbnet
