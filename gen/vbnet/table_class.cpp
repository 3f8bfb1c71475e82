// The table class of a table: fields, set-flags, properties, navigation along
// the foreign keys and the constructor; the data methods follow (table_functions).
#include "gen/vbnet/class_columns.h"
#include "gen/vbnet/sections.h"
#include "gen/vbnet/table_functions.h"

namespace orvala::gen::vbnet {

namespace {

// The names bound per navigation member and per key column pair.
const NameVariables parentClass(u"P"), childClass(u"D"), member(u"M"), pkCol(u"pk_col"), pfCol(u"pf_col");

// Binds $P$ (or $D$) to the class of the table a member leads to, and $M$ to the member.
class NavigationScope {
public:
    NavigationScope(LineTableWriter &w, GenerationContext &ctx, const NameVariables &variable, const Navigation &n)
        : table_(w, variable, ctx.tableName(n.table)), member_(w, member, n.member)
    {
    }

private:
    // Declared table_ before member_, so constructed in that order and destroyed in reverse; every
    // instance below lives for one loop iteration.
    NameScope table_;
    NameScope member_;
};

void writeMembers(LineTableWriter &w, GenerationContext &ctx, const QString &table, const QList<ClassColumn> &columns)
{
    QStringList columnParts;
    for (const ClassColumn &c : columns)
        columnParts.append(c.vb.part);
    // Parents are tables this table's foreign keys point to, children are tables whose foreign
    // keys point here, as the pair filters in the two property loops below show.
    const auto [parents, children] = ctx.navigations(table, columnParts);

    w.line(0, u"Public Class $[T]$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        // Only columns with a type slot get a backing field, while the IsDirty structure below has
        // a flag for every column.
        if (c.hasTypeSlot())
            w.line(4, u"Private z_$C$ As $type$");
    }
    w.line(4, u"Private z_WhereClause As $T$_Criteria");
    w.line(4, u"Private z_OrderClause As $T$_Order");
    if (!parents.isEmpty() || !children.isEmpty())
        w.line(4, u"'Foreign Keys");
    for (const Navigation &p : parents) {
        NavigationScope s(w, ctx, parentClass, p);
        w.line(4, u"Private z_$M$ As $[P]$");
    }
    for (const Navigation &d : children) {
        NavigationScope s(w, ctx, childClass, d);
        w.line(4, u"Protected z_$M$ As Arraylist");
    }
    // One Boolean per column and per navigation member: for a column it marks a value as set,
    // which Update and Insert use to choose their columns; for a navigation member it marks the
    // value as already loaded.
    w.line(4, u"Protected Structure IsDirty_$T$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"Public $[C]$ As Boolean");
    }
    for (const Navigation &p : parents) {
        NavigationScope s(w, ctx, parentClass, p);
        w.line(8, u"Public $[M]$ As Boolean");
    }
    for (const Navigation &d : children) {
        NavigationScope s(w, ctx, childClass, d);
        w.line(8, u"Public $[M]$ As Boolean");
    }
    w.line(4, u"End Structure");
    w.line(4, u"Protected z_bool as IsDirty_$T$");
    w.line(4, u"'The key of the row this object was read from, so that Update, Delete and Save act on that row");
    w.line(4, u"Private My_Key() As Object");
    writeColumnProperties(w, columns);
    w.line(4, u"Public Property Where() As $T$_Criteria");
    w.line(8, u"Get");
    w.line(12, u"Return z_WhereClause");
    w.line(8, u"End Get");
    w.line(8, u"Set(ByVal Value As $T$_Criteria)");
    w.line(12, u"z_WhereClause = Value");
    w.line(8, u"End Set");
    w.line(4, u"End Property");
    w.line(4, u"Public Property Order_By() As $T$_Order");
    w.line(8, u"Get");
    w.line(12, u"Return z_OrderClause");
    w.line(8, u"End Get");
    w.line(8, u"Set(ByVal Value As $T$_Order)");
    w.line(12, u"z_OrderClause = Value");
    w.line(8, u"End Set");
    w.line(4, u"End Property");
    // Each parent property loads once: a new parent object gets one Where criterion per key column
    // pair and runs search, and the flag keeps the result, so later changes to this object's key
    // fields do not reload it.
    for (const Navigation &p : parents) {
        NavigationScope s(w, ctx, parentClass, p);
        w.line(4, u"Public ReadOnly Property $[M]$() As $[P]$");
        w.line(8, u"Get");
        w.line(12, u"If Not z_bool.$M$ Then");
        w.line(16, u"z_$M$ = New $[P]$");
        w.blank();
        // pairsOf holds pairs in both directions, so only those from this table to that parent are
        // kept; a two-column foreign key writes two criteria.
        for (const ForeignKeyPair &k : ctx.pairsOf(table)) {
            if (k.pkTable != p.table || k.fkTable != table)
                continue;
            NameScope pk(w, pkCol, ctx.columnName(k.pkTable, k.pkColumn));
            NameScope pf(w, pfCol, ctx.columnName(k.fkTable, k.fkColumn));
            w.line(16, u"z_$M$.Where.$pk_col$ = z_$pf_col$");
        }
        w.line(16, u"z_$M$.search()");
        w.line(16, u"z_bool.$M$ = True");
        w.line(12, u"End If");
        w.line(12, u"Return z_$M$");
        w.line(8, u"End Get");
        w.line(4, u"End Property");
    }
    // Child properties load once in the same way but return an ArrayList from the child's list; VB
    // is not case sensitive, so that call reaches the generated List.
    for (const Navigation &d : children) {
        NavigationScope s(w, ctx, childClass, d);
        w.line(4, u"Public ReadOnly Property $[M]$() As ArrayList");
        w.line(8, u"Get");
        w.line(12, u"If Not z_bool.$M$ Then");
        w.line(16, u"Dim y_$D$ As $[D]$");
        w.line(16, u"y_$D$ = New $[D]$");
        w.blank();
        for (const ForeignKeyPair &k : ctx.pairsOf(table)) {
            if (k.fkTable != d.table || k.pkTable != table)
                continue;
            NameScope pk(w, pkCol, ctx.columnName(k.pkTable, k.pkColumn));
            NameScope pf(w, pfCol, ctx.columnName(k.fkTable, k.fkColumn));
            // Here the child's foreign key column is set from this object's primary key column,
            // the reverse of the parent case.
            w.line(16, u"y_$D$.Where.$pf_col$ = z_$pk_col$");
        }
        w.line(16, u"z_$M$ = y_$D$.list");
        w.line(16, u"z_bool.$M$ = True");
        w.line(12, u"End If");
        w.line(12, u"Return z_$M$");
        w.line(8, u"End Get");
        w.line(4, u"End Property");
    }
    w.line(0, u"#End Region");
    w.blank();
    w.line(0, u"#Region \"Constructors\"");
    w.line(4, u"Public Sub New()");
    // Creating both here means Where and Order_By are never Nothing on a new object, which
    // My_Where and My_Order rely on when they read them.
    w.line(16, u"z_WhereClause = new $T$_Criteria");
    w.line(16, u"z_OrderClause = new $T$_Order");
    w.line(4, u"End Sub");
    w.line(0, u"#End Region");
    w.blank();
}

} // namespace

// Members must come before the functions, since writeTableFunctions ends with the "End Class" that
// closes the "Public Class" opened by writeMembers.
void writeTableClass(LineTableWriter &w, GenerationContext &ctx, const QString &table,
                     const QList<ClassColumn> &columns)
{
    NameScope name(w, QStringLiteral("T"), ctx.tableName(table));
    LineTableWriter::Scope scope(w, {{QStringLiteral("png"), ctx.options().projectName},
                                     {QStringLiteral("sql:T"), ctx.sqlText(table)}});
    writeMembers(w, ctx, table, columns);
    writeTableFunctions(w, columns, ctx.rowKey(table));
}

} // namespace orvala::gen::vbnet
