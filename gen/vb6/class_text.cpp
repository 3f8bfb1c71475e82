/*
 * Writes the VB6 class module of one table through a LineTableWriter whose $X$ variables come from
 * Scope objects: writeClassText binds the table as T and text:T, and each per-column loop holds a
 * Scope that binds that column's variables while its lines are written. The generated class keeps,
 * per column, a value, a changed flag, a criterion, a criterion flag and an order position.
 * Property setters fill them, the private routines turn them into where and order clauses, and the
 * public methods build SQL in my_sql, run it on the connection passed in and report through
 * return_code. Sections are written in the order a .cls file needs: preamble, declarations, then
 * procedures.
 */
#include "gen/vb6/class_text.h"

#include "gen/vbnet/vb_names.h"

namespace orvala::gen::vb6 {

namespace {

using Scope = LineTableWriter::Scope;

// The variables of one column: C (the name as code), text:C (the name inside a
// string literal), VT, OPEN, CLOSE, and the criterion (W) and value (Z)
// expressions, wrapped in Replace(...) when they land inside quotes.
Scope columnScope(LineTableWriter &w, const ClassColumn &c)
{
    // Only a column whose literal opens with an apostrophe gets Replace, which doubles each
    // apostrophe so the value cannot close the SQL string early; a column with an empty open gets
    // the bare member. Example: for column nom with open "'", W becomes Replace(w_nom, "'", "''").
    const auto valueOf = [&](const QString &member) {
        return c.quoted() ? QStringLiteral("Replace(%1, \"'\", \"''\")").arg(member) : member;
    };
    // C is the raw name used to build VB identifiers (z_, b_, w_), while text:C is the
    // vbStringText form that goes inside VB string literals.
    return Scope(w, {{QStringLiteral("C"), c.name},
                     {QStringLiteral("text:C"), vbnet::vbStringText(c.name)},
                     {QStringLiteral("VT"), c.vbType},
                     {QStringLiteral("OPEN"), c.open},
                     {QStringLiteral("CLOSE"), c.close},
                     {QStringLiteral("W"), valueOf(QStringLiteral("w_") + c.name)},
                     {QStringLiteral("Z"), valueOf(QStringLiteral("z_") + c.name)}});
}

void writeHeader(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    // Fixed preamble of a VB6 class file; VB_Name uses text:T, so the module is named c_ followed
    // by the table name.
    w.line(0, u"VERSION 1.0 CLASS");
    w.line(0, u"BEGIN");
    w.line(2, u"MultiUse = -1  'True");
    w.line(2, u"Persistable = 0  'NotPersistable");
    w.line(2, u"DataBindingBehavior = 0  'vbNone");
    w.line(2, u"DataSourceBehavior = 0   'vbNone");
    w.line(2, u"MTSTransactionMode = 0   'NotAnMTSObject");
    w.line(0, u"End");
    w.line(0, uR"(Attribute VB_Name = "c_$text:T$")");
    w.line(0, u"Attribute VB_GlobalNameSpace = False");
    w.line(0, u"Attribute VB_Creatable = True");
    w.line(0, u"Attribute VB_PredeclaredId = False");
    w.line(0, u"Attribute VB_Exposed = False");
    w.line(0, uR"(Attribute VB_Ext_KEY = "SavedWithClassBuilder6" ,"Yes")");
    w.line(0, uR"(Attribute VB_Ext_KEY = "Top_Level" ,"Yes")");
    w.line(0, uR"(Attribute VB_Ext_KEY = "Member0" ,"attributes")");
    w.line(0, u"'local variable(s) to hold property value(s)");
    // A column without a type slot gets no value or criterion field, because those declarations
    // need $VT$; flag and order fields are declared for every column.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, u"Private z_$C$ As $VT$");
    }
    // b_ records that the column's property was assigned; update and insert include only columns
    // with this flag set.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, u"Private b_$C$ As Boolean");
    }
    w.line(4, u"'Where Clause");
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, u"Private w_$C$ As $VT$");
    }
    // bw_ marks a criterion as set, and only flagged criteria enter the where clauses.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, u"Private bw_$C$ As Boolean");
    }
    w.line(4, u"'Order Clause");
    // o_ holds the column's position in the order clause. The Integer default 0 leaves the column
    // out, because my_order counts from 1.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, u"Private o_$C$ As Integer");
    }
    // return_code is 0 when the call succeeded or found a row and 1 on failure or no row. search
    // sets 2 when it falls back to a row at or above the criteria.
    w.line(4, u"Private z_return_code As Integer");
    w.line(4, u"'Other local Variables");
    // The recordset, the SQL text, the separator and the counter live at module level, so every
    // method shares and reuses them across calls.
    w.line(4, u"Private dbl As ADODB.Recordset");
    w.line(4, u"Private my_sql As String");
    w.line(4, u"Private sep As String");
    w.line(4, u"Private ind As Integer");
}

void writeProperties(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"'Properties");
    w.line(4, u"Public Property Let return_code(ByVal vData As Integer)");
    w.line(8, u"z_return_code = vData");
    w.line(4, u"End Property");
    w.line(4, u"Public Property Get return_code() As Integer");
    w.line(8, u"return_code = z_return_code");
    w.line(4, u"End Property");
    // Each Property Let sets the changed flag before storing the value, and that flag is what
    // update and insert test.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, u"Public Property Let $C$(ByVal vData As $VT$)");
        w.line(8, u"b_$C$ = True");
        w.line(8, u"z_$C$ = vData");
        w.line(4, u"End Property");
        if (c.typed)
            w.line(4, u"Public Property Get $C$() As $VT$");
        w.line(8, u"$C$ = z_$C$");
        w.line(4, u"End Property");
    }
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, u"Public Property Let Where_$C$(ByVal vData As $VT$)");
        w.line(8, u"bw_$C$ = True");
        w.line(8, u"w_$C$ = vData");
        w.line(4, u"End Property");
    }
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, u"Public Property Let Order_$C$(ByVal vData As Integer)");
        w.line(8, u"o_$C$ = vData");
        w.line(4, u"End Property");
    }
}

// The start shared by my_where, my_where_sup and my_where_inf.
void writeWhereStart(LineTableWriter &w)
{
    // With On Error Resume Next, a criterion line that raises is passed over instead of stopping
    // the function.
    w.line(4, u"On Error Resume Next");
    w.line(4, u"dim my_str as string");
    // sep starts as " where " and becomes " and " after the first criterion. No criteria give an
    // empty string; one gives " where col = value".
    w.line(4, uR"(sep=" where ")");
    w.line(4, uR"(my_str="")");
}

// One criterion per column, compared with `comparison` (" = ", " >= ", " <= ").
void writeWhereCriteria(LineTableWriter &w, const QList<ClassColumn> &columns, const QString &comparison)
{
    // The comparison is bound as CMP around the column loop, so one criterion line serves the
    // equal, lower-bound and upper-bound clauses.
    const Scope cmp(w, {{QStringLiteral("CMP"), comparison}});
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, uR"(If bw_$C$ = True then my_str = my_str & sep & "$text:C$$CMP$$OPEN$" & $W$ & "$CLOSE$": sep=" and ")");
    }
}

void writePrivateRoutines(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    // N, the column count, is the upper bound of my_order's loop, so order positions above the
    // column count are never used.
    const Scope n(w, {{QStringLiteral("N"), QString::number(columns.size())}});
    w.line(4, u"'Private functions and Subs");
    w.line(0, u"Private Function my_order() As String");
    w.line(4, u"On Error Resume Next");
    w.line(4, uR"(my_order="")");
    w.line(4, uR"(sep$$=" order by ")");
    // The loop visits positions 1 to N and, at each one, appends every column whose o_ equals it,
    // so columns come out by ascending position. Ties follow column order. Example: o_b=1 and
    // o_a=2 give " order by b,a".
    w.line(4, u"for i=1 to $N$");
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, uR"(if o_$C$=i then my_order = my_order & sep$$ & "$text:C$": sep$$=",")");
    }
    w.line(4, u"next i");
    w.line(0, u"End Function");
    w.line(0, u"Private Sub my_lect()");
    w.line(4, u"On Error Resume Next");
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        // A Null field is skipped and the property keeps its previous value, since Null cannot be
        // assigned to a typed variable.
        w.line(4, uR"(If not isnull(dbl("$text:C$")) then z_$C$ = dbl("$text:C$"))");
    }
    w.line(0, u"End Sub");
    w.line(0, u"Private Function my_where() As String");
    writeWhereStart(w);
    writeWhereCriteria(w, columns, QStringLiteral(" = "));
    w.line(4, u"my_where = my_str");
    w.line(0, u"End Function");
    w.line(0, u"Private Function my_where_sup() As String");
    writeWhereStart(w);
    writeWhereCriteria(w, columns, QStringLiteral(" >= "));
    w.line(4, u"my_where_sup = my_str");
    w.line(0, u"End Function");
    w.line(0, u"Private Function my_where_inf() As String");
    writeWhereStart(w);
    writeWhereCriteria(w, columns, QStringLiteral(" <= "));
    w.line(4, u"my_where_inf = my_str");
    w.line(0, u"End Function");
}

// Opens dbl on my_sql and starts the found branch.
void writeOpenAndTest(LineTableWriter &w)
{
    w.line(4, u"Set dbl = New ADODB.Recordset");
    w.line(4, u"dbl.Open my_sql, my_cnx, 2, 3, 8");
    // State <> 0 means the recordset opened, and EOF right after opening means no row matched.
    // This If is left open, so every caller must write the matching else and End If, as
    // writeFindEnd and writeStepEnd do.
    w.line(4, u"If dbl.State <> 0 And Not dbl.EOF then");
    w.line(8, u"z_return_code = 0");
}

// The start of findfirst, findlast and search: query with equal criteria, open, test.
void writeFindStart(LineTableWriter &w)
{
    w.line(4, u"On Error Resume Next");
    // The query uses the equal criteria and the order clause. findfirst reads the first row of the
    // ordered result, and findlast moves to the last row before reading.
    w.line(4, uR"(my_sql="select * from $text:T$" & my_where & my_order())");
    writeOpenAndTest(w);
}

// Reads the row, closes, and ends the found branch and the Sub.
void writeFindEnd(LineTableWriter &w)
{
    // my_lect copies the current row into the z_ fields, so the found values become readable
    // through the properties.
    w.line(8, u"my_lect");
    w.line(8, u"dbl.close");
    w.line(8, u"else");
    w.line(8, u"z_return_code = 1");
    w.line(4, u"End If");
    w.line(0, u"End Sub");
}

// Closes dbl, and ends the found branch and the Sub of findnext and findprevious.
void writeStepEnd(LineTableWriter &w)
{
    w.line(8, u"dbl.close");
    w.line(8, u"else");
    w.line(8, u"z_return_code = 1");
    w.line(4, u"End If");
    w.line(0, u"End Sub");
}

void writePublicMethods(LineTableWriter &w)
{
    // list hands the opened recordset back without closing it, so the caller is left holding it.
    w.line(0, u"'************** Public Methods **************");
    w.line(0, u"Public Function list(ByVal my_cnx As ADODB.Connection) As ADODB.Recordset");
    w.line(4, u"On Error Resume Next");
    w.line(4, u"Set list = New ADODB.Recordset");
    w.line(4, uR"(my_sql="select * from $text:T$" & my_where & my_order())");
    w.line(4, u"list.Open my_sql, my_cnx, 2, 3, 8");
    w.line(4, u"if list.state <> 0 then z_return_code = 0 else z_return_code = 1");
    w.line(0, u"End Function");

    w.line(0, u"Public Sub findfirst(ByVal my_cnx As ADODB.Connection)");
    writeFindStart(w);
    writeFindEnd(w);

    w.line(0, u"Public Sub findlast(ByVal my_cnx As ADODB.Connection)");
    writeFindStart(w);
    w.line(8, u"dbl.movelast");
    writeFindEnd(w);

    // search tries the exact criteria first. When nothing matches, it retries with the >= criteria
    // and, if a row is found there, reads it and sets return_code 2, telling the caller the match
    // is not exact.
    w.line(0, u"Public Sub search(ByVal my_cnx As ADODB.Connection)");
    writeFindStart(w);
    w.line(8, u"my_lect");
    w.line(8, u"dbl.close");
    w.line(8, u"else");
    w.line(8, uR"(my_sql="select * from $text:T$" & my_where_sup & my_order())");
    w.line(8, u"Set dbl = New ADODB.Recordset");
    w.line(8, u"dbl.Open my_sql, my_cnx, 2, 3, 8");
    w.line(8, u"If dbl.State <> 0 And Not dbl.EOF then");
    w.line(12, u"z_return_code = 2");
    w.line(12, u"my_lect");
    w.line(12, u"dbl.close");
    w.line(12, u"else");
    w.line(12, u"z_return_code = 1");
    w.line(8, u"End If");
    w.line(4, u"End If");
    w.line(0, u"End Sub");

    // findnext selects rows at or above the criteria and moves one past the first. With the
    // criteria set from the current row, it reads the following one.
    w.line(0, u"Public Sub findnext(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"On Error Resume Next");
    w.line(4, uR"(my_sql="select * from $text:T$" & my_where_sup & my_order())");
    writeOpenAndTest(w);
    w.line(8, u"if not dbl.eof then");
    w.line(12, u"dbl.movenext");
    w.line(12, u"my_lect");
    w.line(12, u"else");
    w.line(12, u"z_return_code = 1");
    w.line(8, u"End If");
    writeStepEnd(w);

    // findprevious selects rows at or below the criteria, goes to the last of them and steps back
    // one.
    w.line(0, u"Public Sub findprevious(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"On Error Resume Next");
    w.line(4, uR"(my_sql="select * from $text:T$" & my_where_inf & my_order())");
    writeOpenAndTest(w);
    w.line(8, u"dbl.movelast");
    w.line(8, u"if not dbl.bof then");
    w.line(12, u"dbl.moveprevious");
    w.line(12, u"my_lect");
    w.line(12, u"else");
    w.line(12, u"z_return_code = 1");
    w.line(8, u"End If");
    writeStepEnd(w);

    // count walks the recordset row by row and uses no order clause. When the query does not open
    // or finds nothing, the function keeps its default 0 and return_code becomes 1.
    w.line(0, u"Public Function count(ByVal my_cnx As ADODB.Connection) As Integer");
    w.line(4, u"On Error Resume Next");
    w.line(4, uR"(my_sql="select * from $text:T$" & my_where)");
    writeOpenAndTest(w);
    w.line(8, u"ind = 0");
    w.line(8, u"do while not dbl.eof");
    w.line(12, u"ind = ind + 1");
    w.line(12, u"dbl.movenext");
    w.line(8, u"loop");
    w.line(8, u"count = ind");
    w.line(8, u"dbl.close");
    w.line(8, u"else");
    w.line(8, u"z_return_code = 1");
    w.line(4, u"End If");
    w.line(0, u"End Function");
}

void writeChangingMethods(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    // raz deletes every row of the table whatever the criteria are. Any error jumps to the label,
    // which sets return_code 1.
    w.line(0, u"Public Sub raz(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"on error goto err_raz");
    w.line(4, u"z_return_code = 0");
    w.line(4, uR"(my_sql="delete * from $text:T$")");
    w.line(4, u"my_cnx.execute my_sql");
    w.line(4, u"exit Sub");
    w.line(4, u"err_raz:");
    w.line(8, u"z_return_code = 1");
    w.line(0, u"End Sub");

    // delete applies the equal criteria. With no criterion set, my_where is empty and every row of
    // the table is deleted.
    w.line(0, u"Public Sub delete(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"on error goto err_delete");
    w.line(4, u"z_return_code = 0");
    w.line(4, uR"(my_sql="delete * from $text:T$" & my_where)");
    w.line(4, u"my_cnx.execute my_sql");
    w.line(4, u"exit Sub");
    w.line(4, u"err_delete:");
    w.line(8, u"z_return_code = 1");
    w.line(0, u"End Sub");

    w.line(0, u"Public Sub update(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"on error goto err_update");
    w.line(4, u"z_return_code = 0");
    w.line(4, uR"(my_sql="update $text:T$")");
    w.line(4, uR"(sep=" set ")");
    // sep starts as " set " and becomes ", ", so only assigned columns appear. With none assigned,
    // the statement has no set clause before the where.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, uR"(If b_$C$ = True then my_sql = my_sql & sep & "$text:C$ = $OPEN$" & $Z$ & "$CLOSE$": sep=", ")");
    }
    w.line(4, u"my_sql = my_sql & my_where");
    w.line(4, u"my_cnx.execute my_sql");
    w.line(4, u"exit Sub");
    w.line(4, u"err_update:");
    w.line(8, u"z_return_code = 1");
    w.line(0, u"End Sub");

    w.line(0, u"Public Sub insert(ByVal my_cnx As ADODB.Connection)");
    w.line(4, u"on error goto err_insert");
    w.line(4, u"z_return_code = 0");
    w.line(4, uR"(my_sql="insert into $text:T$")");
    w.line(4, uR"(sep=" (")");
    // The name list and the value list are each walked in column order under the same b_ flags.
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        w.line(4, uR"(If b_$C$ = True then my_sql = my_sql & sep & "$text:C$": sep=", ")");
    }
    w.line(4, uR"(my_sql = my_sql & ") values (")");
    w.line(4, uR"(sep="")");
    for (const ClassColumn &c : columns) {
        const Scope s = columnScope(w, c);
        if (c.typed)
            w.line(4, uR"(If b_$C$ = True then my_sql = my_sql & sep & "$OPEN$" & $Z$ & "$CLOSE$": sep=", ")");
    }
    w.line(4, uR"x(my_sql= my_sql & ")")x");
    w.line(4, u"my_cnx.execute my_sql");
    w.line(4, u"exit Sub");
    w.line(4, u"err_insert:");
    w.line(8, u"z_return_code = 1");
    w.line(0, u"End Sub");
}

} // namespace

void writeClassText(LineTableWriter &w, const QString &table, const QList<ClassColumn> &columns)
{
    // T is the raw table name and text:T its form inside a VB string literal; this binding covers
    // every section written below.
    const Scope t(w, {{QStringLiteral("T"), table}, {QStringLiteral("text:T"), vbnet::vbStringText(table)}});
    writeHeader(w, columns);
    writeProperties(w, columns);
    writePrivateRoutines(w, columns);
    writePublicMethods(w);
    writeChangingMethods(w, columns);
}

} // namespace orvala::gen::vb6
