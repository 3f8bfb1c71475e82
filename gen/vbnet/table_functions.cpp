// The functions region of a table class. Every value reaches the database as a
// bound parameter of its command (base_ + png's Add_Parameter and Condition),
// names are written as the database reads them, and Update and Delete act on
// the rows of the criteria or else on the row the object was read from, never
// on the whole table. The indents differ from function to function (My_Order
// at 0, Save at 8) and are kept so. MyWhere and List_free take SQL on purpose
// and stay as they are.
#include "gen/vbnet/table_functions.h"

namespace orvala::gen::vbnet {

namespace {

// Matched exactly and case-sensitively against ClassColumn::name.
const QString kCreatedByLogin = QStringLiteral("CREATED_BY_LOGIN");
const QString kUpdatedByLogin = QStringLiteral("UPDATED_BY_LOGIN");

// The user number of the web session goes into the login columns.
void userNumberLines(LineTableWriter &w, const QList<ClassColumn> &columns, bool created)
{
    // For Update (created false) only UPDATED_BY_LOGIN matches; for Insert both do. Setting the
    // flag is what puts the column into the statement, and these lines run before the Try that
    // builds it.
    for (const ClassColumn &c : columns) {
        if (c.name != kUpdatedByLogin && !(created && c.name == kCreatedByLogin))
            continue;
        ColumnScope s(w, c);
        w.line(8, u"z_bool.$C$ = True");
        w.line(8, u"z_$C$ = val(HttpContext.Current.Session(\"userid_num\"))");
    }
}

// Binds $i$ to the position of a key column in My_Key.
LineTableWriter::Scope keyIndexScope(LineTableWriter &w, int i)
{
    // Returned as a prvalue, so guaranteed copy elision builds the Scope straight into the
    // caller's variable; the $i$ binding lasts one loop iteration at each call site.
    return LineTableWriter::Scope(w, {{QStringLiteral("i"), QString::number(i)}});
}

// Order values are ranks: the generated loop tries i from 1 to the column count and takes a column
// at rank i ascending or -i descending. With NAME = 1 and DATE = -2 the text is " order by
// NAME,DATE desc "; a column ranked 0 or above the count is not sorted.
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
        w.line(4, u"if z_orderclause.$C$=i then z_sql = z_sql & z_sep & \"$sql:C$\": z_sep=\",\"");
        w.line(4, u"if z_orderclause.$C$=-i then z_sql = z_sql & z_sep & \"$sql:C$ desc \": z_sep=\",\"");
    }
    w.line(4, u"Next i");
    w.line(4, u"Return z_sql");
    w.line(0, u"End Function");
}

void writeMyWhere(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"'The conditions set on the criteria object, each value a parameter of cmd;");
    w.line(4, u"'MyWhere is SQL text and goes into the statement as it is.");
    // Returns "" when no criterion is set, which Delete, Update and Save test to fall back to the
    // key. Condition is handed cmd, so this must be called on the command that will run.
    w.line(4, u"Private Function My_Where(ByVal cmd As IDbCommand) As String");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"z_sep = \" where \"");
    w.line(8, u"z_sql = \"\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(8, u"If z_whereclause.z_bool.$C$ then z_sql = z_sql & z_sep & base_$png$.Condition(cmd, \"$sql:C$\", "
                  u"z_whereclause.$C$, $dbtype$$compare$): z_sep = \" and \"");
    }
    w.line(8, u"If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = \" and \"");
    w.line(8, u"Return z_sql");
    w.line(4, u"End Function");
}

// My_Key_Where finds the row again; Take_Key keeps the key of the row a reader stands on.
void writeKeyFunctions(LineTableWriter &w, const QList<ClassColumn> &columns, const RowKey &key)
{
    // Both functions walk key.columns in the same order, so My_Key(i) holds the column at
    // key.columns[i]; with key columns {2, 0}, slot 0 holds the third column.
    if (key.primary)
        w.line(4, u"'The row this object was read from, found again by its primary key.");
    else
        w.line(4, u"'The row this object was read from, found again by the values of all its columns (no primary key).");
    w.line(4, u"Private Function My_Key_Where(ByVal cmd As IDbCommand) As String");
    w.line(8, u"If My_Key Is Nothing Then Throw New InvalidOperationException(\"$text:T$: Update and Delete need a "
              u"criterion or an object read by List or Search; they never act on the whole table\")");
    w.line(8, u"Dim z_sql As String");
    for (int i = 0; i < key.columns.size(); ++i) {
        ColumnScope s(w, columns[key.columns[i]]);
        const auto index = keyIndexScope(w, i);
        // The first condition opens with " where ", the rest join with " and ".
        if (i == 0)
            w.line(8, u"z_sql = \" where \" & base_$png$.Condition(cmd, \"$sql:C$\", My_Key($i$), $dbtype$$compare$)");
        else
            w.line(8, u"z_sql = z_sql & \" and \" & base_$png$.Condition(cmd, \"$sql:C$\", My_Key($i$), $dbtype$$compare$)");
    }
    w.line(8, u"Return z_sql");
    w.line(4, u"End Function");
    w.line(4, u"'Keeps the key of the row rdr stands on.");
    w.line(4, u"Private Sub Take_Key(ByVal rdr As IDataReader)");
    // A table whose columns could not be read has no key: its objects never get one.
    if (!key.columns.isEmpty()) {
        const auto last = keyIndexScope(w, static_cast<int>(key.columns.size()) - 1);
        // VB's ReDim takes the upper bound, so three key columns give "ReDim My_Key(2)" and three
        // slots.
        w.line(8, u"ReDim My_Key($i$)");
    }
    for (int i = 0; i < key.columns.size(); ++i) {
        ColumnScope s(w, columns[key.columns[i]]);
        const auto index = keyIndexScope(w, i);
        w.line(8, u"My_Key($i$) = $read:C$");
    }
    w.line(4, u"End Sub");
}

// The statement of an Update or a Delete by key: a table without a primary key
// may hold the same values twice, and then nothing is changed.
void executeByKey(LineTableWriter &w, const RowKey &key)
{
    if (key.primary)
        w.line(16, u"cmd.ExecuteNonQuery()");
    else
        w.line(16, u"base_$png$.Execute_On_One_Row(cmd)");
}

void closeConnectionFinally(LineTableWriter &w)
{
    w.line(8, u"Finally");
    w.line(12, u"cnx.Close()");
    w.line(8, u"End Try");
}

// The select gets its where clause here and its order and execution in writeReaderEnd, which hands
// the open reader to the caller.
void writeReader(LineTableWriter &w)
{
    w.line(4, u"Private Function Get$T$Reader() As IDataReader");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(12, u"z_sql = \"select * from $sql:T$\" & My_Where(cmd)");
    writeReaderEnd(w);
}

// Criteria win over the key. Only the delete by key clears My_Key, so a later Update or Delete
// then throws and a Save inserts.
void writeDelete(LineTableWriter &w, const RowKey &key)
{
    w.line(4, u"Public Sub Delete()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(12, u"Dim z_where As String = My_Where(cmd)");
    w.line(12, u"If z_where <> \"\" Then");
    w.line(16, u"cmd.CommandText = \"Delete from $sql:T$\" & z_where");
    w.line(16, u"cmd.ExecuteNonQuery()");
    w.line(12, u"Else");
    w.line(16, u"cmd.CommandText = \"Delete from $sql:T$\" & My_Key_Where(cmd)");
    executeByKey(w, key);
    w.line(16, u"My_Key = Nothing");
    w.line(12, u"End If");
    closeConnectionFinally(w);
    w.line(4, u"End Sub");
    w.blank();
}

void writeUpdate(LineTableWriter &w, const QList<ClassColumn> &columns, const RowKey &key)
{
    w.line(4, u"Public Sub Update()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    userNumberLines(w, columns, false);
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(12, u"z_sep = \"\"");
    w.line(12, u"z_sql = \"update $sql:T$ set \"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        // Only flagged columns go into the set clause.
        w.line(12, u"If z_bool.$C$ then z_sql = z_sql & z_sep & \"$sql:C$=\" & base_$png$.Add_Parameter(cmd, z_$C$, "
                   u"$dbtype$): z_sep = \", \"");
    }
    // Add_Parameter and Condition both receive cmd; the set clause is built first and the where
    // clause after it, the order in which they stand in the text.
    w.line(12, u"Dim z_where As String = My_Where(cmd)");
    w.line(12, u"If z_where <> \"\" Then");
    w.line(16, u"cmd.CommandText = z_sql & z_where");
    w.line(16, u"cmd.ExecuteNonQuery()");
    w.line(12, u"Else");
    w.line(16, u"cmd.CommandText = z_sql & My_Key_Where(cmd)");
    executeByKey(w, key);
    // The object stays on its row when a key column was changed.
    for (int i = 0; i < key.columns.size(); ++i) {
        ColumnScope s(w, columns[key.columns[i]]);
        const auto index = keyIndexScope(w, i);
        w.line(16, u"If z_bool.$C$ Then My_Key($i$) = z_$C$");
    }
    w.line(12, u"End If");
    closeConnectionFinally(w);
    w.line(4, u"End Sub");
    w.blank();
}

void writeInsert(LineTableWriter &w, const QList<ClassColumn> &columns, const RowKey &key)
{
    w.line(4, u"Public Sub Insert()");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Dim z_sep As String");
    w.line(8, u"Dim z_sql As String");
    w.line(8, u"Dim z_values As String");
    userNumberLines(w, columns, true);
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(12, u"z_sep = \"\"");
    w.line(12, u"z_sql = \"insert into $sql:T$(\"");
    w.line(12, u"z_values = \"\"");
    // Names and placeholders are appended in step with one shared separator, so both lists keep
    // the same length and order.
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(12, u"If z_bool.$C$ then z_sql = z_sql & z_sep & \"$sql:C$\": z_values = z_values & z_sep & "
                   u"base_$png$.Add_Parameter(cmd, z_$C$, $dbtype$): z_sep = \", \"");
    }
    w.line(12, u"cmd.CommandText = z_sql & \") values (\" & z_values & \")\"");
    w.line(12, u"cmd.ExecuteNonQuery()");
    // With every key column given, the object now stands for the row it wrote.
    // Without a primary key the stored values may differ from the given ones
    // (padding, rounding), so the object is not taken for that row.
    if (key.primary) {
        QString given;
        QString values;
        for (int i = 0; i < key.columns.size(); ++i) {
            const ClassColumn &c = columns[key.columns[i]];
            given += (i ? QStringLiteral(" And z_bool.") : QStringLiteral("z_bool.")) + c.vb.part;
            values += (i ? QStringLiteral(", z_") : QStringLiteral("z_")) + c.vb.part;
        }
        LineTableWriter::Scope s(w, {{QStringLiteral("given"), given}, {QStringLiteral("values"), values}});
        // With key columns A and B this writes "If z_bool.A And z_bool.B Then My_Key = New
        // Object() {z_A, z_B}", in key.columns order, as Take_Key fills it.
        w.line(12, u"If $given$ Then My_Key = New Object() {$values$}");
    }
    closeConnectionFinally(w);
    w.line(4, u"End Sub");
    w.blank();
}

// Only the first row is read; a NULL column leaves its field as it was, and no row leaves the
// object unchanged. The reader is opened with CloseConnection, so closing it also closes the
// connection.
void writeSearch(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public sub Search()");
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$Reader()");
    w.line(12, u"If rdr.Read() then");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(16, u"If Not IsDBNull(rdr(\"$text:C$\")) Then z_$C$=$read:C$");
    }
    w.line(16, u"Take_Key(rdr)");
    writeSearchEnd(w);
}

// Update when the criteria, or else the key of the row the object was read from,
// find a row; otherwise Insert. The reader is closed before either runs.
void writeSave(LineTableWriter &w)
{
    // The lookup runs on its own connection, closed in Finally before Update or Insert open
    // theirs. A new object with no criteria and no key skips the select and inserts.
    w.line(8, u"Public Sub Save()");
    w.line(12, u"Dim z_found As Boolean = False");
    w.line(12, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(12, u"Try");
    w.line(16, u"Dim cmd As IDbCommand = cnx.CreateCommand()");
    w.line(16, u"Dim z_where As String = My_Where(cmd)");
    // In VB, Is binds tighter than Not, so this reads "My_Key is not Nothing".
    w.line(16, u"If z_where = \"\" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)");
    w.line(16, u"If z_where <> \"\" Then");
    w.line(20, u"cmd.CommandText = \"select * from $sql:T$\" & z_where");
    w.line(20, u"Dim rdr As IDataReader = cmd.ExecuteReader()");
    w.line(20, u"z_found = rdr.Read()");
    w.line(20, u"rdr.Close()");
    w.line(16, u"End If");
    w.line(12, u"Finally");
    w.line(16, u"cnx.Close()");
    w.line(12, u"End Try");
    w.line(12, u"If z_found Then");
    w.line(16, u"Update()");
    w.line(12, u"Else");
    w.line(16, u"Insert()");
    w.line(12, u"End If");
    w.line(8, u"End Sub");
    w.blank();
}

// Each row becomes its own object with its own key; Take_Key is Private, but VB lets a class call
// it on another instance of the same class.
void writeList(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(4, u"Public Function List() As ArrayList");
    w.line(8, u"dim liste as New ArrayList()");
    // rdr stays Nothing if Get$T$Reader throws, which is why writeListEnd checks it before
    // closing.
    w.line(8, u"Dim rdr As IDataReader");
    w.line(8, u"dim y_$T$ as $[T]$");
    w.line(8, u"Try");
    w.line(12, u"rdr = Get$T$Reader()");
    w.line(12, u"While (rdr.Read())");
    w.line(16, u"y_$T$ = New $[T]$()");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(16, u"If Not IsDBNull(rdr(\"$text:C$\")) Then y_$T$.$C$=$read:C$");
    }
    w.line(16, u"y_$T$.Take_Key(rdr)");
    w.line(16, u"liste.Add (y_$T$)");
    writeListEnd(w);
}

// An error reaches the caller; the reader and the connection are closed whatever happens.
void writeListFree(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    // Fields are read by column name, so the query must return every column of the table under
    // those names; the inner Finally closes the reader before the outer one closes the connection.
    w.line(4, u"'z_sql is SQL text and runs as it is: never build it from what a user typed.");
    w.line(4, u"Public Function List_free(ByVal z_sql As String) As ArrayList");
    w.line(8, u"Dim liste As New ArrayList");
    w.line(8, u"dim y_$T$ as $[T]$");
    w.line(8, u"Dim cnx As IDbConnection = base_$png$.Get_Connection()");
    w.line(8, u"Try");
    w.line(12, u"Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql");
    w.line(12, u"Dim rdr As IDataReader = cmd.ExecuteReader()");
    w.line(12, u"Try");
    w.line(16, u"While (rdr.Read())");
    w.line(20, u"y_$T$ = New $[T]$()");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        w.line(20, u"If Not IsDBNull(rdr(\"$text:C$\")) Then y_$T$.$C$=$read:C$");
    }
    w.line(20, u"y_$T$.Take_Key(rdr)");
    w.line(20, u"liste.Add (y_$T$)");
    w.line(16, u"End While");
    w.line(12, u"Finally");
    w.line(16, u"rdr.Close()");
    w.line(12, u"End Try");
    closeConnectionFinally(w);
    w.line(8, u"Return liste");
    w.line(4, u"End Function");
    w.blank();
}

} // namespace

// With CommandBehavior.CloseConnection, closing the reader closes the connection, so on success it
// stays open for the caller; only a failure closes it here before the error is rethrown.
void writeReaderEnd(LineTableWriter &w)
{
    w.line(12, u"z_sql = z_sql & My_Order");
    w.line(12, u"cmd.CommandText = z_sql");
    w.line(12, u"Return cmd.ExecuteReader(CommandBehavior.CloseConnection)");
    w.line(8, u"Catch");
    w.line(12, u"cnx.Close()");
    w.line(12, u"Throw");
    w.line(8, u"End Try");
    w.line(4, u"End Function");
    w.blank();
}

// Closes the While loop and the Try opened in writeList.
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

// Closes the "If rdr.Read()" opened in writeSearch; the Else branch does nothing.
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

// Ends with "End Class", so it must be the last writer of a table class.
void writeTableFunctions(LineTableWriter &w, const QList<ClassColumn> &columns, const RowKey &key)
{
    w.line(0, u"#Region \"Functions\"");
    writeMyOrder(w, columns);
    writeMyWhere(w, columns);
    writeKeyFunctions(w, columns, key);
    writeReader(w);
    writeDelete(w, key);
    writeUpdate(w, columns, key);
    writeInsert(w, columns, key);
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
