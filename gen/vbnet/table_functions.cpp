// The functions region of a table class. The indents differ from function to
// function (My_Order at 0, Save at 8, the criteria of Update at 12) and are kept
// so. Values put between apostrophes in the generated SQL have their
// apostrophes doubled, so that a value cannot end its literal; MyWhere and
// List_free take SQL on purpose and stay as they are.
#include "gen/vbnet/table_functions.h"

namespace orvala::gen::vbnet {

namespace {

const QString kCreatedByLogin = QStringLiteral("CREATED_BY_LOGIN");
const QString kUpdatedByLogin = QStringLiteral("UPDATED_BY_LOGIN");

// "C='value'" for a set criterion of the where clause.
void criteriaLines(LineTableWriter &w, int indent, const QList<ClassColumn> &columns)
{
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(indent, u"If z_whereclause.z_bool.$C$ then z_sql = z_sql & z_sep & \"$text:C$='\" & "
                       u"Replace(z_whereclause.$C$, \"'\", \"''\") & \"'\": z_sep = \" and \"");
    }
}

void freeCriteriaLine(LineTableWriter &w)
{
    w.line(8, u"If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = \" and \"");
}

// The user number of the web session goes into the login columns.
void userNumberLines(LineTableWriter &w, const QList<ClassColumn> &columns, bool created)
{
    for (const ClassColumn &c : columns) {
        if (c.name != kUpdatedByLogin && !(created && c.name == kCreatedByLogin))
            continue;
        ColumnScope s(w, c);
        w.line(8, u"z_bool.$C$ = True");
        w.line(8, u"z_$C$ = val(HttpContext.Current.Session(\"userid_num\"))");
    }
}

void closeConnectionFinally(LineTableWriter &w)
{
    w.line(8, u"Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql");
    w.line(8, u"Try");
    w.line(12, u"cmd.ExecuteNonQuery()");
    w.line(8, u"Finally");
    w.line(12, u"If Not cnx Is Nothing Then");
    w.line(16, u"cnx.Close()");
    w.line(12, u"End If");
    w.line(8, u"End Try");
    w.line(4, u"End Sub");
    w.blank();
}

void writeMyOrder(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    LineTableWriter::Scope n(w, {{QStringLiteral("N"), QString::number(columns.size())}});
    w.line(0, u"Private Function My_Order() As String");
    w.line(4, u"Dim z_sep As String");
    w.line(4, u"Dim z_sql As String");
    w.line(4, u"Dim i As Integer");
    w.line(4, u"z_sql=\"\"");
    w.line(4, u"z_sep=\" order by \"");
    w.line(4, u"For i = 1 To $N$");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(4, u"if z_orderclause.$C$=i then z_sql = z_sql & z_sep & \"$text:C$\": z_sep=\",\"");
        w.line(4, u"if z_orderclause.$C$=-i then z_sql = z_sql & z_sep & \"$text:C$ desc \": z_sep=\",\"");
    }
    w.line(4, u"Next i");
    w.line(4, u"Return z_sql");
    w.line(0, u"End Function");
}

} // namespace

void writeReaderEnd(LineTableWriter &w)
{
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
}

void writeListEnd(LineTableWriter &w)
{
    w.line(12, u"End While");
    w.line(8, u"Finally");
    w.line(12, u"If Not rdr Is Nothing Then");
    w.line(16, u"rdr.Close()");
    w.line(12, u"End If");
    w.line(8, u"End Try");
    w.line(8, u"Return liste");
    w.line(4, u"End Function");
    w.blank();
}

void writeSearchEnd(LineTableWriter &w)
{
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
}

namespace {

void writeReader(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Private Function Get$T$Reader() As IDataReader");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"z_sep = \" where \"");
    w.line(8, u"z_sql = \"select * from $text:T$\"");
    criteriaLines(w, 8, columns);
    freeCriteriaLine(w);
    writeReaderEnd(w);
}

void writeDelete(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Sub Delete()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"z_sep = \" where \"");
    w.line(8, u"z_sql = \"Delete from $text:T$\"");
    criteriaLines(w, 8, columns);
    freeCriteriaLine(w);
    closeConnectionFinally(w);
}

void writeUpdate(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Sub Update()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    userNumberLines(w, columns, false);
    w.line(8, u"z_sep = \"\"");
    w.line(8, u"z_sql = \"update $text:T$ set \"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"If z_bool.$C$ then z_sql = z_sql & z_sep & \"$text:C$='\" & Replace(z_$C$, \"'\", \"''\") & \"'\": "
                  u"z_sep = \", \"");
    }
    w.line(8, u"z_sep = \" where \"");
    criteriaLines(w, 12, columns);
    freeCriteriaLine(w);
    closeConnectionFinally(w);
}

void writeInsert(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Sub Insert()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    userNumberLines(w, columns, true);
    w.line(8, u"z_sep = \"\"");
    w.line(8, u"z_sql = \"insert into $text:T$(\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"If z_bool.$C$ then z_sql = z_sql & z_sep & \"$text:C$\": z_sep = \", \"");
    }
    w.line(8, u"z_sql = z_sql & \") values (\"");
    w.line(12, u"z_sep = \"\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"If z_bool.$C$ then z_sql = z_sql & z_sep & \"'\" & Replace(z_$C$, \"'\", \"''\") & \"'\": "
                  u"z_sep = \", \"");
    }
    w.line(8, u"z_sql = z_sql & \")\"");
    closeConnectionFinally(w);
}

void writeSearch(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public sub Search()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$Reader()");
    w.line(12, u"If rdr.Read() then");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(16, u"If Not IsDBNull(rdr(\"$text:C$\")) Then z_$C$=rdr(\"$text:C$\")");
    }
    writeSearchEnd(w);
}

void writeSave(LineTableWriter &w)
{
    w.line(8, u"Public Sub Save()");
    w.line(12, u"Dim rdr As IDataReader");
    w.line(12, u"Try");
    w.line(16, u"rdr = Get$T$Reader()");
    w.line(16, u"If rdr.Read() Then");
    w.line(20, u"Update()");
    w.line(20, u"Else");
    w.line(20, u"Insert()");
    w.line(16, u"End If");
    w.line(12, u"Finally");
    w.line(16, u"If Not rdr Is Nothing Then");
    w.line(20, u"rdr.Close()");
    w.line(16, u"End If");
    w.line(12, u"End Try");
    w.line(8, u"End Sub");
    w.blank();
}

void writeList(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Function List() As ArrayList");
    w.line(8, u"dim liste as New ArrayList()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"dim y_$T$ as $[T]$");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$Reader()");
    w.line(12, u"While (rdr.Read())");
    w.line(16, u"y_$T$ = New $[T]$()");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(16, u"If Not IsDBNull(rdr(\"$text:C$\")) Then y_$T$.$C$=rdr(\"$text:C$\")");
    }
    w.line(16, u"liste.Add (y_$T$)");
    writeListEnd(w);
}

void writeListFree(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Function List_free(ByVal z_sql As String) As ArrayList");
    w.line(8, u"On Error Resume Next");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)");
    w.line(8, u"Dim liste As New ArrayList");
    w.line(8, u"dim y_$T$ as $[T]$");
    w.line(8, u"While (rdr.Read())");
    w.line(12, u"y_$T$ = New $[T]$()");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(12, u"If Not IsDBNull(rdr(\"$text:C$\")) Then y_$T$.$C$=rdr(\"$text:C$\")");
    }
    w.line(12, u"liste.Add (y_$T$)");
    w.line(8, u"End While");
    w.line(8, u"Return liste");
    w.line(4, u"End Function");
    w.blank();
}

} // namespace

void writeTableFunctions(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(0, u"#Region \"Functions\"");
    writeMyOrder(w, columns);
    writeReader(w, columns);
    writeDelete(w, columns);
    writeUpdate(w, columns);
    writeInsert(w, columns);
    writeSearch(w, columns);
    writeSave(w);
    writeList(w, columns);
    writeListFree(w, columns);
    w.line(0, u"#End Region");
    w.blank();
    w.line(0, u"End Class");
    w.blank();
}

} // namespace orvala::gen::vbnet
