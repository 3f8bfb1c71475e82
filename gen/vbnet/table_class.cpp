// The table class of a table: fields, set-flags, properties, navigation along
// the foreign keys and the constructor; the data methods follow (table_functions).
#include "gen/vbnet/class_columns.h"
#include "gen/vbnet/sections.h"
#include "gen/vbnet/table_functions.h"

namespace orvala::gen::vbnet {

namespace {

void writeMembers(LineTableWriter &w, GenerationContext &ctx, const QString &table, const QList<ClassColumn> &columns)
{
    const QStringList parents = ctx.parents(table);
    const QStringList children = ctx.children(table);

    w.line(0, u"Public Class $T$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        if (c.hasTypeSlot())
            w.line(4, u"Private z_$C$ As $type$");
    }
    w.line(4, u"Private z_WhereClause As $T$_Criteria");
    w.line(4, u"Private z_OrderClause As $T$_Order");
    if (!parents.isEmpty() || !children.isEmpty())
        w.line(4, u"'Foreign Keys");
    for (const QString &p : parents) {
        LineTableWriter::Scope s(w, {{QStringLiteral("P"), p}});
        w.line(4, u"Private z_$P$ As $P$");
    }
    for (const QString &d : children) {
        LineTableWriter::Scope s(w, {{QStringLiteral("D"), d}});
        w.line(4, u"Protected z_$D$ As Arraylist");
    }
    w.line(4, u"Protected Structure IsDirty_$T$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"Public $C$ As Boolean");
    }
    for (const QString &p : parents) {
        LineTableWriter::Scope s(w, {{QStringLiteral("P"), p}});
        w.line(8, u"Public $P$ As Boolean");
    }
    for (const QString &d : children) {
        LineTableWriter::Scope s(w, {{QStringLiteral("D"), d}});
        w.line(8, u"Public $D$ As Boolean");
    }
    w.line(4, u"End Structure");
    w.line(4, u"Protected z_bool as IsDirty_$T$");
    w.line(0, u"#Region \"Propriétés\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        if (c.hasTypeSlot())
            w.line(4, u"Public Property $C$() As $type$");
        w.line(8, u"Get");
        w.line(12, u"Return z_$C$");
        w.line(8, u"End Get");
        if (c.hasTypeSlot())
            w.line(8, u"Set(ByVal Value As $type$)");
        w.line(12, u"z_bool.$C$ = True");
        w.line(12, u"z_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    }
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
    for (const QString &p : parents) {
        LineTableWriter::Scope s(w, {{QStringLiteral("P"), p}});
        w.line(4, u"Public ReadOnly Property $P$() As $P$");
        w.line(8, u"Get");
        w.line(12, u"If Not z_bool.$P$ Then");
        w.line(16, u"z_$P$ = New $P$");
        w.blank();
        for (const ForeignKeyPair &k : ctx.pairsOf(table)) {
            if (k.pkTable != p || k.fkTable != table)
                continue;
            LineTableWriter::Scope pair(w, {{QStringLiteral("pk_col"), k.pkColumn}, {QStringLiteral("pf_col"), k.fkColumn}});
            w.line(16, u"z_$P$.Where.$pk_col$ = z_$pf_col$");
        }
        w.line(16, u"z_$P$.search()");
        w.line(16, u"z_bool.$P$ = True");
        w.line(12, u"End If");
        w.line(12, u"Return z_$P$");
        w.line(8, u"End Get");
        w.line(4, u"End Property");
    }
    for (const QString &d : children) {
        LineTableWriter::Scope s(w, {{QStringLiteral("D"), d}});
        w.line(4, u"Public ReadOnly Property $D$() As ArrayList");
        w.line(8, u"Get");
        w.line(12, u"If Not z_bool.$D$ Then");
        w.line(16, u"Dim y_$D$ As $D$");
        w.line(16, u"y_$D$ = New $D$");
        w.blank();
        for (const ForeignKeyPair &k : ctx.pairsOf(table)) {
            if (k.fkTable != d || k.pkTable != table)
                continue;
            LineTableWriter::Scope pair(w, {{QStringLiteral("pk_col"), k.pkColumn}, {QStringLiteral("pf_col"), k.fkColumn}});
            w.line(16, u"y_$D$.Where.$pf_col$ = z_$pk_col$");
        }
        w.line(16, u"z_$D$ = y_$D$.list");
        w.line(16, u"z_bool.$D$ = True");
        w.line(12, u"End If");
        w.line(12, u"Return z_$D$");
        w.line(8, u"End Get");
        w.line(4, u"End Property");
    }
    w.line(0, u"#End Region");
    w.blank();
    w.line(0, u"#Region \"Constructors\"");
    w.line(4, u"Public Sub New()");
    w.line(16, u"z_WhereClause = new $T$_Criteria");
    w.line(16, u"z_OrderClause = new $T$_Order");
    w.line(4, u"End Sub");
    w.line(0, u"#End Region");
    w.blank();
}

} // namespace

void writeTableClass(LineTableWriter &w, GenerationContext &ctx, const QString &table)
{
    LineTableWriter::Scope scope(w, {{QStringLiteral("T"), table}, {QStringLiteral("png"), ctx.options().projectName}});
    const QList<ClassColumn> columns = classColumns(ctx, table);
    writeMembers(w, ctx, table, columns);
    writeTableFunctions(w, columns);
}

} // namespace orvala::gen::vbnet
