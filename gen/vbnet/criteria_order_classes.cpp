// The criteria class (T_Criteria) and the order class (T_Order) of a table.
#include "gen/vbnet/class_columns.h"
#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

namespace {

// The criteria class keeps one value and one dirty flag per column, plus MyWhere with its own
// flag. The setters raise the flags, so only assigned criteria are marked.
void writeCriteriaClass(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(0, u"Public Class $T$_Criteria");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        if (c.hasTypeSlot())
            w.line(4, u"Private z_$C$ As $type$");
    }
    w.line(4, u"Private z_MyWhere As String");
    // The dirty structure has a field for every column, typed or not, since these lines need no
    // type text.
    w.line(4, u"Public Structure IsDirty_$T$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"Public $[C]$ As Boolean");
    }
    w.line(8, u"Public MyWhere As Boolean");
    w.line(4, u"End Structure");
    w.line(4, u"Public z_bool as IsDirty_$T$");
    writeColumnProperties(w, columns);
    // writeColumnProperties left the properties region open, so MyWhere is added inside it and the
    // region is closed here.
    w.line(4, u"'MyWhere is SQL text and goes into the statement as it is: never build it from what a user typed.");
    w.line(4, u"Public Property MyWhere() As String");
    w.line(8, u"Get");
    w.line(12, u"Return z_MyWhere");
    w.line(8, u"End Get");
    w.line(8, u"Set(ByVal Value As String)");
    w.line(12, u"z_bool.MyWhere = True");
    w.line(12, u"z_MyWhere = Value");
    w.line(8, u"End Set");
    w.line(4, u"End Property");
    w.line(0, u"#End Region");
    w.line(0, u"End Class");
    w.blank();
}

// The order class holds one Integer position per column and no dirty flags, so an unassigned
// column simply stays at zero.
void writeOrderClass(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(0, u"Public Class $T$_Order");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(4, u"Private z_$C$ As Integer");
    }
    w.line(0, u"#Region \"Propriétés\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(4, u"Public Property $[C]$() As Integer");
        w.line(8, u"Get");
        w.line(12, u"Return z_$C$");
        w.line(8, u"End Get");
        w.line(8, u"Set(ByVal Value As Integer)");
        w.line(12, u"z_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    }
    w.line(0, u"#End Region");
    w.line(0, u"End Class");
    w.blank();
}

} // namespace

void writeCriteriaAndOrderClasses(LineTableWriter &w, GenerationContext &ctx, const QString &table,
                                  const QList<ClassColumn> &columns)
{
    // The table's VB name is bound as T for both classes, so the _Criteria and _Order names share
    // one form.
    NameScope scope(w, QStringLiteral("T"), ctx.tableName(table));
    writeCriteriaClass(w, columns);
    writeOrderClass(w, columns);
}

} // namespace orvala::gen::vbnet
