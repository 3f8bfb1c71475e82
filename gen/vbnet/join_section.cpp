#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

namespace {

using Columns = QList<data::CatalogueColumn>;

// A table whose column probe fails contributes no column rows; the other lines stay.
Columns columnsOf(GenerationContext &ctx, const QString &table)
{
    const auto &columns = ctx.columns(table);
    return columns ? *columns : Columns{};
}

// Runs body once per column, with $X$ the table the column belongs to and $C$ its name.
template <typename Body>
void eachColumn(LineTableWriter &w, const QString &table, const Columns &columns, Body body)
{
    for (const data::CatalogueColumn &column : columns) {
        LineTableWriter::Scope scope(w, {{QStringLiteral("X"), table}, {QStringLiteral("C"), column.name}});
        body(column);
    }
}

// A line that names the column's .NET type as $net$; left out when the type code has no slot.
void typedLine(LineTableWriter &w, GenerationContext &ctx, const data::CatalogueColumn &column, int indent,
               QStringView text)
{
    const auto net = ctx.netType(column.type);
    if (!net)
        return;
    LineTableWriter::Scope scope(w, {{QStringLiteral("net"), *net}});
    w.line(indent, text);
}

void writeJoinOrderClass(LineTableWriter &w, const QString &t, const Columns &tColumns, const QString &p,
                         const Columns &pColumns)
{
    w.line(0, u"Public Class $T$_$P$_Order");
    eachColumn(w, t, tColumns, [&](auto &) { w.line(4, u"Private z_$X$_$C$ As Integer"); });
    eachColumn(w, p, pColumns, [&](auto &) { w.line(4, u"Private z_$X$_$C$ As Integer"); });
    w.line(0, u"#Region \"Propriétés\"");
    const auto property = [&](auto &) {
        w.line(4, u"Public Property $X$_$C$() As Integer");
        w.line(8, u"Get");
        w.line(12, u"Return z_$X$_$C$");
        w.line(8, u"End Get");
        w.line(8, u"Set(ByVal Value As Integer)");
        w.line(12, u"z_$X$_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    };
    eachColumn(w, t, tColumns, property);
    eachColumn(w, p, pColumns, property);
    w.line(0, u"#End Region");
    w.line(0, u"End Class");
    w.blank();
}

void writeJoinClass(LineTableWriter &w, GenerationContext &ctx, const QString &t, const Columns &tColumns,
                    const QString &p, const Columns &pColumns)
{
    w.line(0, u"Public Class $T$_$P$");
    const auto field = [&](auto &c) { typedLine(w, ctx, c, 4, u"Private z_$X$_$C$ As $net$"); };
    eachColumn(w, t, tColumns, field);
    eachColumn(w, p, pColumns, field);
    w.line(4, u"Private z_OrderClause As $T$_$P$_Order");
    w.line(4, u"Protected Structure IsDirty_$T$_$P$");
    eachColumn(w, t, tColumns, [&](auto &) { w.line(8, u"Public $X$_$C$ As Boolean"); });
    eachColumn(w, p, pColumns, [&](auto &) { w.line(8, u"Public $X$_$C$ As Boolean"); });
    w.line(4, u"End Structure");
    w.line(4, u"Protected z_bool as IsDirty_$T$_$P$");
    const auto property = [&](auto &c) {
        typedLine(w, ctx, c, 4, u"Public Property $X$_$C$() As $net$");
        w.line(8, u"Get");
        w.line(12, u"Return z_$X$_$C$");
        w.line(8, u"End Get");
        typedLine(w, ctx, c, 8, u"Set(ByVal Value As $net$)");
        w.line(12, u"z_bool.$X$_$C$ = True");
        w.line(12, u"z_$X$_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    };
    eachColumn(w, t, tColumns, property);
    eachColumn(w, p, pColumns, property);
    w.line(4, u"Public Property Order_By() As $T$_$P$_Order");
    w.line(8, u"Get");
    w.line(12, u"Return z_OrderClause");
    w.line(8, u"End Get");
    w.line(8, u"Set(ByVal Value As $T$_$P$_Order)");
    w.line(12, u"z_OrderClause = Value");
    w.line(8, u"End Set");
    w.line(4, u"End Property");
    w.blank();
    w.line(4, u"#Region \"Constructors\"");
    w.line(8, u"Public Sub New()");
    w.line(12, u"z_OrderClause = new $T$_$P$_Order");
    w.line(8, u"End Sub");
    w.line(4, u"#End Region");
    w.blank();

    w.line(4, u"Private Function My_Order() As String");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"Dim i As Integer");
    w.line(8, u"z_sql=\"\"");
    w.line(8, u"z_sep=\" order by \"");
    {
        LineTableWriter::Scope scope(w, {{QStringLiteral("n"), QString::number(tColumns.size() + pColumns.size())}});
        w.line(8, u"For i = 1 To $n$");
    }
    const auto orderTest = [&](auto &) {
        w.line(8, u"if z_orderclause.$X$_$C$=i then z_sql = z_sql & z_sep & \"$X$.$C$\": z_sep=\",\"");
        w.line(8, u"if z_orderclause.$X$_$C$=-i then z_sql = z_sql & z_sep & \"$X$.$C$ desc \": z_sep=\",\"");
    };
    eachColumn(w, t, tColumns, orderTest);
    eachColumn(w, p, pColumns, orderTest);
    w.line(8, u"Next i");
    w.line(8, u"Return z_sql");
    w.line(4, u"End Function");

    w.line(4, u"Private Function Get$T$_$P$Reader() As IDataReader");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"z_sep = \" where \"");
    w.line(8, u"z_sql = \"select \"");
    QString separator; // none before the very first item of the select list
    eachColumn(w, t, tColumns, [&](auto &) {
        LineTableWriter::Scope scope(w, {{QStringLiteral("S"), separator}});
        w.line(8, u"z_sql = z_sql & \"$S$$X$.$C$ AS A_$C$\"");
        separator = QStringLiteral(", ");
    });
    eachColumn(w, p, pColumns, [&](auto &) { w.line(8, u"z_sql = z_sql & \", $X$.$C$ AS B_$C$\""); });
    w.line(8, u"z_sql = z_sql & \" from $T$,$P$\"");
    for (const ForeignKeyPair &pair : ctx.pairs()) {
        if (pair.fkTable != t || pair.pkTable != p)
            continue;
        LineTableWriter::Scope scope(w, {{QStringLiteral("fkcol"), pair.fkColumn}, {QStringLiteral("pkcol"), pair.pkColumn}});
        w.line(8, u"z_sql = z_sql & z_sep & \"$T$.$fkcol$=$P$.$pkcol$\": z_sep = \" and \"");
    }
    // The value goes between apostrophes, so its own apostrophes are doubled.
    const auto condition = [&](auto &) {
        w.line(8, u"If z_bool.$X$_$C$ then z_sql = z_sql & z_sep & \"$X$.$C$='\" & Replace(z_$X$_$C$, \"'\", \"''\") & "
                  u"\"'\": z_sep = \" and \"");
    };
    eachColumn(w, t, tColumns, condition);
    eachColumn(w, p, pColumns, condition);
    w.line(8, u"z_sql = z_sql & My_Order");
    w.line(8, u"Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"Try");
    w.line(12, u"rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)");
    w.line(12, u"Return rdr");
    w.line(8, u"Catch");
    w.line(12, u"If Not cnx Is Nothing Then");
    w.line(16, u"cnx.Close()");
    w.line(12, u"End If");
    w.line(12, u"Throw");
    w.line(8, u"End Try");
    w.line(4, u"End Function");
    w.blank();

    w.line(4, u"Public Sub Search()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$_$P$Reader()");
    w.line(12, u"If rdr.Read() then");
    eachColumn(w, t, tColumns,
               [&](auto &) { w.line(16, u"If Not IsDBNull(rdr(\"A_$C$\")) Then z_$X$_$C$=rdr(\"A_$C$\")"); });
    eachColumn(w, p, pColumns,
               [&](auto &) { w.line(16, u"If Not IsDBNull(rdr(\"B_$C$\")) Then z_$X$_$C$=rdr(\"B_$C$\")"); });
    w.line(12, u"Else");
    w.line(16, u"'Throw New ApplicationException(\"No record found\")");
    w.line(12, u"End If");
    w.line(8, u"Finally");
    w.line(12, u"If Not rdr Is Nothing Then");
    w.line(16, u"rdr.Close()");
    w.line(12, u"End If");
    w.line(8, u"End Try");
    w.line(4, u"End Sub");
    w.blank();

    w.line(4, u"Public Function List() As ArrayList");
    w.line(8, u"dim liste as New ArrayList()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"dim y_$T$_$P$ as $T$_$P$");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$_$P$Reader()");
    w.line(12, u"While (rdr.Read())");
    w.line(16, u"y_$T$_$P$ = New $T$_$P$()");
    eachColumn(w, t, tColumns, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"A_$C$\")) Then y_$T$_$P$.$X$_$C$=rdr(\"A_$C$\")");
    });
    eachColumn(w, p, pColumns, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"B_$C$\")) Then y_$T$_$P$.$X$_$C$=rdr(\"B_$C$\")");
    });
    w.line(16, u"liste.Add (y_$T$_$P$)");
    w.line(12, u"End While");
    w.line(8, u"Finally");
    w.line(12, u"If Not rdr Is Nothing Then");
    w.line(16, u"rdr.Close()");
    w.line(12, u"End If");
    w.line(8, u"End Try");
    w.line(8, u"Return liste");
    w.line(4, u"End Function");
    w.blank();
    w.line(0, u"End Class");
    w.blank();
}

} // namespace

void writeJoinSection(LineTableWriter &w, GenerationContext &ctx, const QString &table)
{
    const QStringList parents = ctx.parents(table);
    if (parents.isEmpty())
        return;
    LineTableWriter::Scope section(w, {{QStringLiteral("T"), table}, {QStringLiteral("png"), ctx.options().projectName}});
    w.blank();
    w.line(4, u"'Foreign Keys - Join Classes");
    const Columns tColumns = columnsOf(ctx, table);
    for (const QString &parent : parents) {
        LineTableWriter::Scope join(w, {{QStringLiteral("P"), parent}});
        const Columns pColumns = columnsOf(ctx, parent);
        writeJoinOrderClass(w, table, tColumns, parent, pColumns);
        writeJoinClass(w, ctx, table, tColumns, parent, pColumns);
    }
}

} // namespace orvala::gen::vbnet
