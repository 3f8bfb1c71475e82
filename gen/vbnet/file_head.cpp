// Head of the data-access file: the connection class, the namespace opening and
// the overview comment. One writer call per written line.
#include "data/connection_strings.h"
#include "gen/vbnet/sections.h"

namespace orvala::gen::vbnet {

namespace {

// What every statement of the table classes binds its values and runs through.
void writeParameterFunctions(LineTableWriter &w)
{
    // Add_Parameter names each parameter after the count of parameters already on the command, so
    // each call on one command gets the next index: the first is @p0 (or :p0 on Oracle), the
    // second @p1. It returns the marker for the caller to splice into the SQL; other database
    // types keep the positional "?".
    w.line(4, u"'Values reach the database as bound parameters of the command, never inside the SQL text:");
    w.line(4, u"'ODBC and OLE DB take them in order (\"?\"), SqlClient and Oracle by name.");
    w.line(4, u"Public Shared Function Add_Parameter(ByVal cmd As IDbCommand, ByVal Value As Object, ByVal Type As DbType) As String");
    w.line(8, u"Dim Param As IDbDataParameter = cmd.CreateParameter()");
    w.line(8, u"Dim Marker As String = \"?\"");
    // $dbn$ is replaced by the prefix through the scope opened in writeFileHead, so this function
    // must be called while that scope is alive. It reads the same appSettings key that
    // Get_Connection uses.
    w.line(8, u"Select Case LCase(ConfigurationSettings.AppSettings(\"$dbn$DBType\"))");
    w.line(12, u"Case \"sqlserver\"");
    w.line(16, u"Param.ParameterName = \"@p\" & cmd.Parameters.Count");
    w.line(16, u"Marker = Param.ParameterName");
    w.line(12, u"Case \"oracle\"");
    w.line(16, u"Param.ParameterName = \"p\" & cmd.Parameters.Count");
    w.line(16, u"Marker = \":\" & Param.ParameterName");
    w.line(8, u"End Select");
    w.line(8, u"Param.DbType = Type");
    // Nothing is bound as DBNull, since a parameter given no value is not sent as null. A Date
    // bound as DbType.Time is reduced to its TimeOfDay before binding.
    w.line(8, u"If Value Is Nothing Then");
    w.line(12, u"Param.Value = DBNull.Value");
    w.line(8, u"ElseIf Type = DbType.Time AndAlso TypeOf Value Is Date Then");
    w.line(12, u"Param.Value = CType(Value, Date).TimeOfDay");
    w.line(8, u"Else");
    w.line(12, u"Param.Value = Value");
    w.line(8, u"End If");
    w.line(8, u"cmd.Parameters.Add(Param)");
    w.line(8, u"Return Marker");
    w.line(4, u"End Function");
    w.blank();
    w.line(4, u"'A condition on a column: equal to the value, or null when the value is Nothing or null.");
    w.line(4, u"'Compare names a function both sides go through, so that they compare by what they stand for");
    w.line(4, u"'(julianday: SQLite keeps dates as text of more than one form).");
    w.line(4, u"Public Shared Function Condition(ByVal cmd As IDbCommand, ByVal Column As String, ByVal Value As Object, ByVal Type As DbType, Optional ByVal Compare As String = \"\") As String");
    // A null value gives "is null" and binds no parameter, because "= null" matches no row in SQL.
    w.line(8, u"If Value Is Nothing OrElse IsDBNull(Value) Then Return Column & \" is null\"");
    w.line(8, u"If Compare = \"\" Then Return Column & \"=\" & Add_Parameter(cmd, Value, Type)");
    // With Compare "julianday" and Column "t.d", the result is "julianday(t.d)=julianday(@p0)" on
    // SQL Server naming, or with "?" elsewhere.
    w.line(8, u"Return Compare & \"(\" & Column & \")=\" & Compare & \"(\" & Add_Parameter(cmd, Value, Type) & \")\"");
    w.line(4, u"End Function");
    w.blank();
    w.line(4, u"'A value read for a number or a date field: some drivers return such columns as text (SQLite's");
    w.line(4, u"'money and decimal), which is read in the invariant culture, never in the user's.");
    w.line(4, u"Public Shared Function Number_Read(ByVal Value As Object) As Object");
    w.line(8, u"If Not TypeOf Value Is String Then Return Value");
    w.line(8, u"Dim Number As Decimal");
    // Decimal is tried first so that the digits of money and decimal text stay exact. Text that
    // Decimal cannot hold, such as "1e30", which is beyond its range, falls back to Double. Text
    // that is not a number at all throws from Double.Parse.
    w.line(8, u"If Decimal.TryParse(CStr(Value), Globalization.NumberStyles.Float, Globalization.CultureInfo.InvariantCulture, Number) Then Return Number");
    w.line(8, u"Return Double.Parse(CStr(Value), Globalization.NumberStyles.Float, Globalization.CultureInfo.InvariantCulture)");
    w.line(4, u"End Function");
    w.blank();
    w.line(4, u"Public Shared Function Date_Read(ByVal Value As Object) As Object");
    w.line(8, u"If Not TypeOf Value Is String Then Return Value");
    // Text that does not parse as a date throws here rather than returning a default.
    w.line(8, u"Return Date.Parse(CStr(Value), Globalization.CultureInfo.InvariantCulture)");
    w.line(4, u"End Function");
    w.blank();
    w.line(4, u"'Runs a statement meant for one row of a table without a primary key, whose rows only their");
    w.line(4, u"'values tell apart: when it would change several rows, nothing is changed and it throws.");
    w.line(4, u"Public Shared Sub Execute_On_One_Row(ByVal cmd As IDbCommand)");
    // The statement runs inside its own transaction so that the affected-row count can be checked
    // before anything is kept; the rollback undoes a change that hit several rows.
    w.line(8, u"Dim Transaction As IDbTransaction = cmd.Connection.BeginTransaction()");
    w.line(8, u"cmd.Transaction = Transaction");
    w.line(8, u"If cmd.ExecuteNonQuery() > 1 Then");
    w.line(12, u"Transaction.Rollback()");
    w.line(12, u"Throw New InvalidOperationException(\"The row matches several rows of a table without a primary key: nothing was changed\")");
    w.line(8, u"End If");
    w.line(8, u"Transaction.Commit()");
    w.line(4, u"End Sub");
    w.blank();
}

} // namespace

void writeFileHead(LineTableWriter &w, GenerationContext &ctx)
{
    const VbNetOptions &o = ctx.options();
    // Binds $png$, $dbn$, $DbTypeValue$ and $cnxstr$ for every line written while the scope lives,
    // including those written by writeParameterFunctions.
    LineTableWriter::Scope scope(w, {{QStringLiteral("png"), o.projectName},
                                     {QStringLiteral("dbn"), o.prefix},
                                     {QStringLiteral("DbTypeValue"), o.dbTypeValue},
                                     // The file is committed with the project: no password in it.
                                     {QStringLiteral("cnxstr"), data::maskPasswords(o.connectionText)}});
    w.line(0, u"Imports System.Configuration");
    w.blank();
    w.line(0, u"Public Class base_$png$");
    w.line(0, u"'In your Project, Add References to :");
    w.line(0, u"'     ByteFX.Data (MySQL)");
    w.line(0, u"'     System.Data (OleDB, ODBC, SQLServer)");
    w.line(0, u"'     System.Data.OracleClient (Oracle)");
    w.line(0, u"'for your Application Database.");
    w.line(0, u"'Comment unused cases in this procedure.");
    w.blank();
    // Maps the lowercased type name to a new connection object, which is returned unopened and
    // without a connection string.
    w.line(4, u"Public Shared Function GetConnection(ByVal DBType As String) As IDbConnection");
    w.line(8, u"Dim Result As IDbConnection");
    w.line(8, u"DBType = LCase(DBType)");
    w.line(8, u"Select Case DBType");
    w.line(12, u"'Case \"mysql\"");
    w.line(12, u"'    Result = New ByteFX.Data.MySqlClient.MySqlConnection");
    w.line(12, u"Case \"oracle\"");
    w.line(16, u"Result = New OracleClient.OracleConnection");
    w.line(12, u"Case \"sqlserver\"");
    w.line(16, u"Result = New SqlClient.SqlConnection");
    w.line(12, u"Case \"oledb\"");
    w.line(16, u"Result = New OleDb.OleDbConnection");
    w.line(12, u"Case \"odbc\"");
    w.line(16, u"Result = New Odbc.OdbcConnection");
    w.line(8, u"End Select");
    w.blank();
    w.line(8, u"Return Result");
    w.line(4, u"End Function");
    w.blank();
    w.line(4, u"'Define in your Web Config :");
    w.line(5, u"'<appSettings>");
    w.line(5, u"'   <add key=\"$dbn$DBType\" value=\"$DbTypeValue$\" />");
    w.line(5, u"'   <add key=\"$dbn$cnxstr\" value=\"$cnxstr$\" />");
    w.line(5, u"'</appSettings>");
    w.line(4, u"'General Connection Function");
    // Builds the connection from the two appSettings keys shown above and returns it already open.
    w.line(4, u"Public Shared Function Get_Connection() As IDbConnection");
    w.line(8, u"Dim DBType As String");
    w.line(8, u"DBType = ConfigurationSettings.AppSettings(\"$dbn$DBType\")");
    w.line(8, u"Dim My_Cnx As IDbConnection");
    w.line(8, u"My_Cnx = base_$png$.GetConnection(DBType)");
    w.line(8, u"My_Cnx.ConnectionString = ConfigurationSettings.AppSettings(\"$dbn$cnxstr\")");
    w.line(8, u"My_Cnx.Open()");
    w.line(8, u"Return My_Cnx");
    w.line(4, u"End Function");
    w.blank();
    // Must come after the connection functions and before End Class, so that the parameter helpers
    // become shared members of base_$png$ and still see the scope's variables.
    writeParameterFunctions(w);
    w.line(0, u"End Class");
    w.blank();
    // The namespace is opened here, and no End Namespace is written by this function.
    w.line(0, u"NameSpace Common.$png$");
    w.blank();
}

void writeOverviewComment(LineTableWriter &w)
{
    // Written as VB comments at indent 4 with no variables, so it needs no scope.
    w.line(4, u"'For each Table:");
    w.line(4, u"'    A Criteria Class to build Where Clause in SQL Statement");
    w.line(4, u"'    An Order Class to build Order Clause in SQL Statement");
    w.line(4, u"'    A Class for the Table, containing :");
    w.line(4, u"'        Data Fields, for the columns of the table");
    w.line(4, u"'        Methods Delete, Insert, Update");
    w.line(4, u"'        Function List, which return an Array of <Table> Class");
    w.line(4, u"'        Criteria and Order Properties, refering to Criteria and Order Class");
    w.line(4, u"'        A <TableClass> or an ArrayList of <TableClass> for each Foreign Key, according to the "
              u"direction of the Foreign Key");
    w.line(4, u"'    See Aspx Generator to see how to use the generated class");
    w.line(4, u"'");
    w.line(4, u"'For Foreign Keys, if you choose this option:");
    w.line(4, u"'    For each couple of tables linked by a foreig key:");
    w.line(4, u"'        A class <Table1>_<Table2>, containing");
    w.line(4, u"'        fields of the two tables");
    w.line(4, u"'        Search Method and List Function (return an Array)");
    w.line(4, u"'        To use a Where clause, populate directly the properties of the class.");
}

} // namespace orvala::gen::vbnet
