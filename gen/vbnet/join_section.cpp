#include "gen/vbnet/class_columns.h"
#include "gen/vbnet/sections.h"
#include "gen/vbnet/table_functions.h"

namespace orvala::gen::vbnet {

namespace {

// One side of a join: a table, its columns (none when its probe fails; the other
// lines stay), and the names they come back under: "A_" + C for the columns of
// T, "B_" + C for those of P.
struct JoinSide {
    QString table;
    QList<ClassColumn> columns;
    QStringList aliasSql;  // the alias as SQL text names it, quoted like any other name
    QStringList aliasRead; // the value read back under the alias, as its field takes it (see readExpression)
};

JoinSide joinSide(GenerationContext &ctx, const QString &table, const QString &prefix)
{
    JoinSide side{table, ctx.classColumns(table), {}, {}};
    const QString connectionClass = QStringLiteral("base_") + ctx.options().projectName;
    for (const ClassColumn &c : std::as_const(side.columns)) {
        side.aliasSql.append(ctx.sqlText(prefix + c.name));
        side.aliasRead.append(readExpression(connectionClass, c.netType, vbStringText(prefix + c.name)));
    }
    return side;
}

// Binds, besides the column's own variables (see ColumnScope), $net$ (its .NET
// type), $sql:alias$ and $read$ (its alias, see JoinSide).
class JoinColumnScope : public ColumnScope {
public:
    JoinColumnScope(LineTableWriter &w, const JoinSide &side, qsizetype i) : ColumnScope(w, side.columns[i])
    {
        static const LineTableWriter::Variable net(u"net"), alias(u"sql:alias"), read(u"read");
        static const QString noType;
        const ClassColumn &c = side.columns[i];
        bind(net, c.netType ? *c.netType : noType);
        bind(alias, side.aliasSql[i]);
        bind(read, side.aliasRead[i]);
    }
};

// Runs body once per column of a side, with $X$ the table the column belongs to
// (also as $[X]$, $text:X$ and $sql:X$, see NameScope) and the column's variables
// (see JoinColumnScope).
template <typename Body>
void eachColumn(LineTableWriter &w, GenerationContext &ctx, const JoinSide &side, Body body)
{
    static const NameVariables tableVariables(u"X");
    NameScope tableScope(w, tableVariables, ctx.tableName(side.table));
    LineTableWriter::Scope tableSql(w, {{QStringLiteral("sql:X"), ctx.sqlText(side.table)}});
    for (qsizetype i = 0; i < side.columns.size(); ++i) {
        JoinColumnScope column(w, side, i);
        body(side.columns[i]);
    }
}

// A line that names the column's .NET type as $net$; left out when the type code has no slot.
void typedLine(LineTableWriter &w, const ClassColumn &column, int indent, LineTableWriter::Row text)
{
    if (column.hasTypeSlot())
        w.line(indent, text);
}

void writeJoinOrderClass(LineTableWriter &w, GenerationContext &ctx, const JoinSide &t, const JoinSide &p)
{
    w.line(0, u"Public Class $J$_Order");
    eachColumn(w, ctx, t, [&](auto &) { w.line(4, u"Private z_$X$_$C$ As Integer"); });
    eachColumn(w, ctx, p, [&](auto &) { w.line(4, u"Private z_$X$_$C$ As Integer"); });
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
    eachColumn(w, ctx, t, property);
    eachColumn(w, ctx, p, property);
    w.line(0, u"#End Region");
    w.line(0, u"End Class");
    w.blank();
}

void writeJoinClass(LineTableWriter &w, GenerationContext &ctx, const JoinSide &t, const JoinSide &p)
{
    w.line(0, u"Public Class $J$");
    const auto field = [&](auto &c) { typedLine(w, c, 4, u"Private z_$X$_$C$ As $net$"); };
    eachColumn(w, ctx, t, field);
    eachColumn(w, ctx, p, field);
    w.line(4, u"Private z_OrderClause As $J$_Order");
    w.line(4, u"Protected Structure IsDirty_$J$");
    eachColumn(w, ctx, t, [&](auto &) { w.line(8, u"Public $X$_$C$ As Boolean"); });
    eachColumn(w, ctx, p, [&](auto &) { w.line(8, u"Public $X$_$C$ As Boolean"); });
    w.line(4, u"End Structure");
    w.line(4, u"Protected z_bool as IsDirty_$J$");
    const auto property = [&](auto &c) {
        typedLine(w, c, 4, u"Public Property $X$_$C$() As $net$");
        w.line(8, u"Get");
        w.line(12, u"Return z_$X$_$C$");
        w.line(8, u"End Get");
        typedLine(w, c, 8, u"Set(ByVal Value As $net$)");
        w.line(12, u"z_bool.$X$_$C$ = True");
        w.line(12, u"z_$X$_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    };
    eachColumn(w, ctx, t, property);
    eachColumn(w, ctx, p, property);
    w.line(4, u"Public Property Order_By() As $J$_Order");
    w.line(8, u"Get");
    w.line(12, u"Return z_OrderClause");
    w.line(8, u"End Get");
    w.line(8, u"Set(ByVal Value As $J$_Order)");
    w.line(12, u"z_OrderClause = Value");
    w.line(8, u"End Set");
    w.line(4, u"End Property");
    w.blank();
    w.line(4, u"#Region \"Constructors\"");
    w.line(8, u"Public Sub New()");
    w.line(12, u"z_OrderClause = new $J$_Order");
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
        LineTableWriter::Scope scope(w, {{QStringLiteral("n"), QString::number(t.columns.size() + p.columns.size())}});
        w.line(8, u"For i = 1 To $n$");
    }
    const auto orderTest = [&](auto &) {
        w.line(8, u"if z_orderclause.$X$_$C$=i then z_sql = z_sql & z_sep & \"$sql:X$.$sql:C$\": z_sep=\",\"");
        w.line(8, u"if z_orderclause.$X$_$C$=-i then z_sql = z_sql & z_sep & \"$sql:X$.$sql:C$ desc \": z_sep=\",\"");
    };
    eachColumn(w, ctx, t, orderTest);
    eachColumn(w, ctx, p, orderTest);
    w.line(8, u"Next i");
    w.line(8, u"Return z_sql");
    w.line(4, u"End Function");

    w.line(4, u"Private Function Get$J$Reader() As IDataReader");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(12, u"z_sep = \" where \"");
    w.line(12, u"z_sql = \"select \"");
    QString separator; // none before the very first item of the select list
    eachColumn(w, ctx, t, [&](auto &) {
        LineTableWriter::Scope scope(w, {{QStringLiteral("S"), separator}});
        w.line(12, u"z_sql = z_sql & \"$S$$sql:X$.$sql:C$ AS $sql:alias$\"");
        separator = QStringLiteral(", ");
    });
    eachColumn(w, ctx, p, [&](auto &) {
        w.line(12, u"z_sql = z_sql & \", $sql:X$.$sql:C$ AS $sql:alias$\"");
    });
    w.line(12, u"z_sql = z_sql & \" from $sql:T$,$sql:P$\"");
    for (const ForeignKeyPair &pair : ctx.pairsOf(t.table)) {
        if (pair.fkTable != t.table || pair.pkTable != p.table)
            continue;
        LineTableWriter::Scope columns(w, {{QStringLiteral("sql:fkcol"), ctx.sqlText(pair.fkColumn)},
                                           {QStringLiteral("sql:pkcol"), ctx.sqlText(pair.pkColumn)}});
        w.line(12, u"z_sql = z_sql & z_sep & \"$sql:T$.$sql:fkcol$=$sql:P$.$sql:pkcol$\": z_sep = \" and \"");
    }
    // Every set property is a condition, its value a parameter of the command.
    const auto condition = [&](auto &) {
        w.line(12, u"If z_bool.$X$_$C$ then z_sql = z_sql & z_sep & base_$png$.Condition(cmd, \"$sql:X$.$sql:C$\", "
                   u"z_$X$_$C$, $dbtype$$compare$): z_sep = \" and \"");
    };
    eachColumn(w, ctx, t, condition);
    eachColumn(w, ctx, p, condition);
    writeReaderEnd(w);

    w.line(4, u"Public Sub Search()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$J$Reader()");
    w.line(12, u"If rdr.Read() then");
    eachColumn(w, ctx, t, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"A_$text:C$\")) Then z_$X$_$C$=$read$");
    });
    eachColumn(w, ctx, p, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"B_$text:C$\")) Then z_$X$_$C$=$read$");
    });
    writeSearchEnd(w);

    w.line(4, u"Public Function List() As ArrayList");
    w.line(8, u"dim liste as New ArrayList()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"dim y_$J$ as $J$");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$J$Reader()");
    w.line(12, u"While (rdr.Read())");
    w.line(16, u"y_$J$ = New $J$()");
    eachColumn(w, ctx, t, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"A_$text:C$\")) Then y_$J$.$X$_$C$=$read$");
    });
    eachColumn(w, ctx, p, [&](auto &) {
        w.line(16, u"If Not IsDBNull(rdr(\"B_$text:C$\")) Then y_$J$.$X$_$C$=$read$");
    });
    w.line(16, u"liste.Add (y_$J$)");
    writeListEnd(w);
    w.line(0, u"End Class");
    w.blank();
}

// T + "_" + P; with "_2" when that is the name of T's own order or criteria class (a
// parent table named Order), which VB would refuse as a second class of that name.
QString joinClassName(GenerationContext &ctx, const QString &table, const QString &parent)
{
    const QString t = ctx.tableName(table).part;
    const QString name = t + QLatin1Char('_') + ctx.tableName(parent).part;
    const bool taken = name.compare(t + QLatin1String("_Order"), Qt::CaseInsensitive) == 0
                       || name.compare(t + QLatin1String("_Criteria"), Qt::CaseInsensitive) == 0;
    return taken ? name + QLatin1String("_2") : name;
}

} // namespace

void writeJoinSection(LineTableWriter &w, GenerationContext &ctx, const QString &table)
{
    const QStringList parents = ctx.parents(table);
    if (parents.isEmpty())
        return;
    NameScope name(w, QStringLiteral("T"), ctx.tableName(table));
    LineTableWriter::Scope section(w, {{QStringLiteral("png"), ctx.options().projectName},
                                       {QStringLiteral("sql:T"), ctx.sqlText(table)}});
    w.blank();
    w.line(4, u"'Foreign Keys - Join Classes");
    const JoinSide t = joinSide(ctx, table, QStringLiteral("A_"));
    for (const QString &parent : parents) {
        NameScope join(w, QStringLiteral("P"), ctx.tableName(parent));
        LineTableWriter::Scope joinClass(w, {{QStringLiteral("J"), joinClassName(ctx, table, parent)},
                                             {QStringLiteral("sql:P"), ctx.sqlText(parent)}});
        const JoinSide p = joinSide(ctx, parent, QStringLiteral("B_"));
        writeJoinOrderClass(w, ctx, t, p);
        writeJoinClass(w, ctx, t, p);
    }
}

} // namespace orvala::gen::vbnet
