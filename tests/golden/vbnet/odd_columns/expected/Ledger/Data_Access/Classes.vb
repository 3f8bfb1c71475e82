Imports System.Configuration

Public Class base_Ledger
'In your Project, Add References to :
'     ByteFX.Data (MySQL)
'     System.Data (OleDB, ODBC, SQLServer)
'     System.Data.OracleClient (Oracle)
'for your Application Database.
'Comment unused cases in this procedure.

    Public Shared Function GetConnection(ByVal DBType As String) As IDbConnection
        Dim Result As IDbConnection
        DBType = LCase(DBType)
        Select Case DBType
            'Case "mysql"
            '    Result = New ByteFX.Data.MySqlClient.MySqlConnection
            Case "oracle"
                Result = New OracleClient.OracleConnection
            Case "sqlserver"
                Result = New SqlClient.SqlConnection
            Case "oledb"
                Result = New OleDb.OleDbConnection
            Case "odbc"
                Result = New Odbc.OdbcConnection
        End Select

        Return Result
    End Function

    'Define in your Web Config :
     '<appSettings>
     '   <add key="DBType" value="ODBC" />
     '   <add key="cnxstr" value="Driver=SQLite3;Database=/data/ledger.db" />
     '</appSettings>
    'General Connection Function
    Public Shared Function Get_Connection() As IDbConnection
        Dim DBType As String
        DBType = ConfigurationSettings.AppSettings("DBType")
        Dim My_Cnx As IDbConnection
        My_Cnx = base_Ledger.GetConnection(DBType)
        My_Cnx.ConnectionString = ConfigurationSettings.AppSettings("cnxstr")
        My_Cnx.Open()
        Return My_Cnx
    End Function

    'Values reach the database as bound parameters of the command, never inside the SQL text:
    'ODBC and OLE DB take them in order ("?"), SqlClient and Oracle by name.
    Public Shared Function Add_Parameter(ByVal cmd As IDbCommand, ByVal Value As Object, ByVal Type As DbType) As String
        Dim Param As IDbDataParameter = cmd.CreateParameter()
        Dim Marker As String = "?"
        Select Case LCase(ConfigurationSettings.AppSettings("DBType"))
            Case "sqlserver"
                Param.ParameterName = "@p" & cmd.Parameters.Count
                Marker = Param.ParameterName
            Case "oracle"
                Param.ParameterName = "p" & cmd.Parameters.Count
                Marker = ":" & Param.ParameterName
        End Select
        Param.DbType = Type
        If Value Is Nothing Then
            Param.Value = DBNull.Value
        ElseIf Type = DbType.Time AndAlso TypeOf Value Is Date Then
            Param.Value = CType(Value, Date).TimeOfDay
        Else
            Param.Value = Value
        End If
        cmd.Parameters.Add(Param)
        Return Marker
    End Function

    'A condition on a column: equal to the value, or null when the value is Nothing or null.
    'Compare names a function both sides go through, so that they compare by what they stand for
    '(julianday: SQLite keeps dates as text of more than one form).
    Public Shared Function Condition(ByVal cmd As IDbCommand, ByVal Column As String, ByVal Value As Object, ByVal Type As DbType, Optional ByVal Compare As String = "") As String
        If Value Is Nothing OrElse IsDBNull(Value) Then Return Column & " is null"
        If Compare = "" Then Return Column & "=" & Add_Parameter(cmd, Value, Type)
        Return Compare & "(" & Column & ")=" & Compare & "(" & Add_Parameter(cmd, Value, Type) & ")"
    End Function

    'A value read for a number or a date field: some drivers return such columns as text (SQLite's
    'money and decimal), which is read in the invariant culture, never in the user's.
    Public Shared Function Number_Read(ByVal Value As Object) As Object
        If Not TypeOf Value Is String Then Return Value
        Dim Number As Decimal
        If Decimal.TryParse(CStr(Value), Globalization.NumberStyles.Float, Globalization.CultureInfo.InvariantCulture, Number) Then Return Number
        Return Double.Parse(CStr(Value), Globalization.NumberStyles.Float, Globalization.CultureInfo.InvariantCulture)
    End Function

    Public Shared Function Date_Read(ByVal Value As Object) As Object
        If Not TypeOf Value Is String Then Return Value
        Return Date.Parse(CStr(Value), Globalization.CultureInfo.InvariantCulture)
    End Function

    'Runs a statement meant for one row of a table without a primary key, whose rows only their
    'values tell apart: when it would change several rows, nothing is changed and it throws.
    Public Shared Sub Execute_On_One_Row(ByVal cmd As IDbCommand)
        Dim Transaction As IDbTransaction = cmd.Connection.BeginTransaction()
        cmd.Transaction = Transaction
        If cmd.ExecuteNonQuery() > 1 Then
            Transaction.Rollback()
            Throw New InvalidOperationException("The row matches several rows of a table without a primary key: nothing was changed")
        End If
        Transaction.Commit()
    End Sub

End Class

NameSpace Common.Ledger

    'For each Table:
    '    A Criteria Class to build Where Clause in SQL Statement
    '    An Order Class to build Order Clause in SQL Statement
    '    A Class for the Table, containing :
    '        Data Fields, for the columns of the table
    '        Methods Delete, Insert, Update
    '        Function List, which return an Array of <Table> Class
    '        Criteria and Order Properties, refering to Criteria and Order Class
    '        A <TableClass> or an ArrayList of <TableClass> for each Foreign Key, according to the direction of the Foreign Key
    '    See Aspx Generator to see how to use the generated class
    '
    'For Foreign Keys, if you choose this option:
    '    For each couple of tables linked by a foreig key:
    '        A class <Table1>_<Table2>, containing
    '        fields of the two tables
    '        Search Method and List Function (return an Array)
    '        To use a Where clause, populate directly the properties of the class.
Public Class ACCOUNTS_Criteria
    Private z_ID As Integer
    Private z_BALANCE As  Decimal 
    Private z_STAMP As 
    Private z_ANYTHING As  String 
    Private z_MyWhere As String
    Private z_FULL_NAME As String
    Private z_COST_ As Decimal
    Private z_MyWhere As String
    Public Structure IsDirty_ACCOUNTS
        Public ID As Boolean
        Public BALANCE As Boolean
        Public STAMP As Boolean
        Public TAGS As Boolean
        Public ANYTHING As Boolean
        Public MyWhere As Boolean
        Public FULL_NAME As Boolean
        Public COST_ As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_ACCOUNTS
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property BALANCE() As  Decimal 
        Get
            Return z_BALANCE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.BALANCE = True
            z_BALANCE = Value
        End Set
    End Property
    Public Property STAMP() As 
        Get
            Return z_STAMP
        End Get
        Set(ByVal Value As )
            z_bool.STAMP = True
            z_STAMP = Value
        End Set
    End Property
        Get
            Return z_TAGS
        End Get
            z_bool.TAGS = True
            z_TAGS = Value
        End Set
    End Property
    Public Property ANYTHING() As  String 
        Get
            Return z_ANYTHING
        End Get
        Set(ByVal Value As  String )
            z_bool.ANYTHING = True
            z_ANYTHING = Value
        End Set
    End Property
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
    Public Property FULL_NAME() As String
        Get
            Return z_FULL_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.FULL_NAME = True
            z_FULL_NAME = Value
        End Set
    End Property
    Public Property COST_() As Decimal
        Get
            Return z_COST_
        End Get
        Set(ByVal Value As Decimal)
            z_bool.COST_ = True
            z_COST_ = Value
        End Set
    End Property
    'MyWhere is SQL text and goes into the statement as it is: never build it from what a user typed.
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
#End Region
End Class

Public Class ACCOUNTS_Order
    Private z_ID As Integer
    Private z_BALANCE As Integer
    Private z_STAMP As Integer
    Private z_TAGS As Integer
    Private z_ANYTHING As Integer
    Private z_MyWhere As Integer
    Private z_FULL_NAME As Integer
    Private z_COST_ As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property BALANCE() As Integer
        Get
            Return z_BALANCE
        End Get
        Set(ByVal Value As Integer)
            z_BALANCE = Value
        End Set
    End Property
    Public Property STAMP() As Integer
        Get
            Return z_STAMP
        End Get
        Set(ByVal Value As Integer)
            z_STAMP = Value
        End Set
    End Property
    Public Property TAGS() As Integer
        Get
            Return z_TAGS
        End Get
        Set(ByVal Value As Integer)
            z_TAGS = Value
        End Set
    End Property
    Public Property ANYTHING() As Integer
        Get
            Return z_ANYTHING
        End Get
        Set(ByVal Value As Integer)
            z_ANYTHING = Value
        End Set
    End Property
    Public Property MyWhere() As Integer
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As Integer)
            z_MyWhere = Value
        End Set
    End Property
    Public Property FULL_NAME() As Integer
        Get
            Return z_FULL_NAME
        End Get
        Set(ByVal Value As Integer)
            z_FULL_NAME = Value
        End Set
    End Property
    Public Property COST_() As Integer
        Get
            Return z_COST_
        End Get
        Set(ByVal Value As Integer)
            z_COST_ = Value
        End Set
    End Property
#End Region
End Class

Public Class ACCOUNTS
    Private z_ID As Integer
    Private z_BALANCE As  Decimal 
    Private z_STAMP As 
    Private z_ANYTHING As  String 
    Private z_MyWhere As String
    Private z_FULL_NAME As String
    Private z_COST_ As Decimal
    Private z_WhereClause As ACCOUNTS_Criteria
    Private z_OrderClause As ACCOUNTS_Order
    Protected Structure IsDirty_ACCOUNTS
        Public ID As Boolean
        Public BALANCE As Boolean
        Public STAMP As Boolean
        Public TAGS As Boolean
        Public ANYTHING As Boolean
        Public MyWhere As Boolean
        Public FULL_NAME As Boolean
        Public COST_ As Boolean
    End Structure
    Protected z_bool as IsDirty_ACCOUNTS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property BALANCE() As  Decimal 
        Get
            Return z_BALANCE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.BALANCE = True
            z_BALANCE = Value
        End Set
    End Property
    Public Property STAMP() As 
        Get
            Return z_STAMP
        End Get
        Set(ByVal Value As )
            z_bool.STAMP = True
            z_STAMP = Value
        End Set
    End Property
        Get
            Return z_TAGS
        End Get
            z_bool.TAGS = True
            z_TAGS = Value
        End Set
    End Property
    Public Property ANYTHING() As  String 
        Get
            Return z_ANYTHING
        End Get
        Set(ByVal Value As  String )
            z_bool.ANYTHING = True
            z_ANYTHING = Value
        End Set
    End Property
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
    Public Property FULL_NAME() As String
        Get
            Return z_FULL_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.FULL_NAME = True
            z_FULL_NAME = Value
        End Set
    End Property
    Public Property COST_() As Decimal
        Get
            Return z_COST_
        End Get
        Set(ByVal Value As Decimal)
            z_bool.COST_ = True
            z_COST_ = Value
        End Set
    End Property
    Public Property Where() As ACCOUNTS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As ACCOUNTS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As ACCOUNTS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ACCOUNTS_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new ACCOUNTS_Criteria
                z_OrderClause = new ACCOUNTS_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 8
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.BALANCE=i then z_sql = z_sql & z_sep & "BALANCE": z_sep=","
    if z_orderclause.BALANCE=-i then z_sql = z_sql & z_sep & "BALANCE desc ": z_sep=","
    if z_orderclause.STAMP=i then z_sql = z_sql & z_sep & "STAMP": z_sep=","
    if z_orderclause.STAMP=-i then z_sql = z_sql & z_sep & "STAMP desc ": z_sep=","
    if z_orderclause.TAGS=i then z_sql = z_sql & z_sep & "TAGS": z_sep=","
    if z_orderclause.TAGS=-i then z_sql = z_sql & z_sep & "TAGS desc ": z_sep=","
    if z_orderclause.ANYTHING=i then z_sql = z_sql & z_sep & "ANYTHING": z_sep=","
    if z_orderclause.ANYTHING=-i then z_sql = z_sql & z_sep & "ANYTHING desc ": z_sep=","
    if z_orderclause.MyWhere=i then z_sql = z_sql & z_sep & "MyWhere": z_sep=","
    if z_orderclause.MyWhere=-i then z_sql = z_sql & z_sep & "MyWhere desc ": z_sep=","
    if z_orderclause.FULL_NAME=i then z_sql = z_sql & z_sep & """FULL NAME""": z_sep=","
    if z_orderclause.FULL_NAME=-i then z_sql = z_sql & z_sep & """FULL NAME"" desc ": z_sep=","
    if z_orderclause.COST_=i then z_sql = z_sql & z_sep & """COST$""": z_sep=","
    if z_orderclause.COST_=-i then z_sql = z_sql & z_sep & """COST$"" desc ": z_sep=","
    Next i
    Return z_sql
End Function
    'The conditions set on the criteria object, each value a parameter of cmd;
    'MyWhere is SQL text and goes into the statement as it is.
    Private Function My_Where(ByVal cmd As IDbCommand) As String
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = ""
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "ID", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.BALANCE then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "BALANCE", z_whereclause.BALANCE, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.STAMP then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "STAMP", z_whereclause.STAMP, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.TAGS then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "TAGS", z_whereclause.TAGS, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.ANYTHING then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "ANYTHING", z_whereclause.ANYTHING, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "MyWhere", z_whereclause.MyWhere, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.FULL_NAME then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """FULL NAME""", z_whereclause.FULL_NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.COST_ then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """COST$""", z_whereclause.COST_, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ACCOUNTS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, "ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "BALANCE", My_Key(1), DbType.Decimal)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "STAMP", My_Key(2), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "TAGS", My_Key(3), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "ANYTHING", My_Key(4), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "MyWhere", My_Key(5), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """FULL NAME""", My_Key(6), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """COST$""", My_Key(7), DbType.Double)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(7)
        My_Key(0) = base_Ledger.Number_Read(rdr("ID"))
        My_Key(1) = base_Ledger.Number_Read(rdr("BALANCE"))
        My_Key(2) = rdr("STAMP")
        My_Key(3) = rdr("TAGS")
        My_Key(4) = rdr("ANYTHING")
        My_Key(5) = rdr("MyWhere")
        My_Key(6) = rdr("FULL NAME")
        My_Key(7) = base_Ledger.Number_Read(rdr("COST$"))
    End Sub
    Private Function GetACCOUNTSReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ACCOUNTS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from ACCOUNTS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ACCOUNTS" & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update ACCOUNTS set "
            If z_bool.ID then z_sql = z_sql & z_sep & "ID=" & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE=" & base_Ledger.Add_Parameter(cmd, z_BALANCE, DbType.Decimal): z_sep = ", "
            If z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP=" & base_Ledger.Add_Parameter(cmd, z_STAMP, DbType.String): z_sep = ", "
            If z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS=" & base_Ledger.Add_Parameter(cmd, z_TAGS, DbType.String): z_sep = ", "
            If z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING=" & base_Ledger.Add_Parameter(cmd, z_ANYTHING, DbType.String): z_sep = ", "
            If z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere=" & base_Ledger.Add_Parameter(cmd, z_MyWhere, DbType.String): z_sep = ", "
            If z_bool.FULL_NAME then z_sql = z_sql & z_sep & """FULL NAME""=" & base_Ledger.Add_Parameter(cmd, z_FULL_NAME, DbType.String): z_sep = ", "
            If z_bool.COST_ then z_sql = z_sql & z_sep & """COST$""=" & base_Ledger.Add_Parameter(cmd, z_COST_, DbType.Double): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.BALANCE Then My_Key(1) = z_BALANCE
                If z_bool.STAMP Then My_Key(2) = z_STAMP
                If z_bool.TAGS Then My_Key(3) = z_TAGS
                If z_bool.ANYTHING Then My_Key(4) = z_ANYTHING
                If z_bool.MyWhere Then My_Key(5) = z_MyWhere
                If z_bool.FULL_NAME Then My_Key(6) = z_FULL_NAME
                If z_bool.COST_ Then My_Key(7) = z_COST_
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into ACCOUNTS("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_BALANCE, DbType.Decimal): z_sep = ", "
            If z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_STAMP, DbType.String): z_sep = ", "
            If z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_TAGS, DbType.String): z_sep = ", "
            If z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ANYTHING, DbType.String): z_sep = ", "
            If z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_MyWhere, DbType.String): z_sep = ", "
            If z_bool.FULL_NAME then z_sql = z_sql & z_sep & """FULL NAME""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_FULL_NAME, DbType.String): z_sep = ", "
            If z_bool.COST_ then z_sql = z_sql & z_sep & """COST$""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_COST_, DbType.Double): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetACCOUNTSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("BALANCE")) Then z_BALANCE=base_Ledger.Number_Read(rdr("BALANCE"))
                If Not IsDBNull(rdr("STAMP")) Then z_STAMP=rdr("STAMP")
                If Not IsDBNull(rdr("TAGS")) Then z_TAGS=rdr("TAGS")
                If Not IsDBNull(rdr("ANYTHING")) Then z_ANYTHING=rdr("ANYTHING")
                If Not IsDBNull(rdr("MyWhere")) Then z_MyWhere=rdr("MyWhere")
                If Not IsDBNull(rdr("FULL NAME")) Then z_FULL_NAME=rdr("FULL NAME")
                If Not IsDBNull(rdr("COST$")) Then z_COST_=base_Ledger.Number_Read(rdr("COST$"))
                Take_Key(rdr)
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

        Public Sub Save()
            Dim z_found As Boolean = False
            Dim cnx As IDbConnection = base_Ledger.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from ACCOUNTS" & z_where
                    Dim rdr As IDataReader = cmd.ExecuteReader()
                    z_found = rdr.Read()
                    rdr.Close()
                End If
            Finally
                cnx.Close()
            End Try
            If z_found Then
                Update()
            Else
                Insert()
            End If
        End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_ACCOUNTS as ACCOUNTS
        Try
            rdr = GetACCOUNTSReader()
            While (rdr.Read())
                y_ACCOUNTS = New ACCOUNTS()
                If Not IsDBNull(rdr("ID")) Then y_ACCOUNTS.ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("BALANCE")) Then y_ACCOUNTS.BALANCE=base_Ledger.Number_Read(rdr("BALANCE"))
                If Not IsDBNull(rdr("STAMP")) Then y_ACCOUNTS.STAMP=rdr("STAMP")
                If Not IsDBNull(rdr("TAGS")) Then y_ACCOUNTS.TAGS=rdr("TAGS")
                If Not IsDBNull(rdr("ANYTHING")) Then y_ACCOUNTS.ANYTHING=rdr("ANYTHING")
                If Not IsDBNull(rdr("MyWhere")) Then y_ACCOUNTS.MyWhere=rdr("MyWhere")
                If Not IsDBNull(rdr("FULL NAME")) Then y_ACCOUNTS.FULL_NAME=rdr("FULL NAME")
                If Not IsDBNull(rdr("COST$")) Then y_ACCOUNTS.COST_=base_Ledger.Number_Read(rdr("COST$"))
                y_ACCOUNTS.Take_Key(rdr)
                liste.Add (y_ACCOUNTS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    'z_sql is SQL text and runs as it is: never build it from what a user typed.
    Public Function List_free(ByVal z_sql As String) As ArrayList
        Dim liste As New ArrayList
        dim y_ACCOUNTS as ACCOUNTS
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_ACCOUNTS = New ACCOUNTS()
                    If Not IsDBNull(rdr("ID")) Then y_ACCOUNTS.ID=base_Ledger.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("BALANCE")) Then y_ACCOUNTS.BALANCE=base_Ledger.Number_Read(rdr("BALANCE"))
                    If Not IsDBNull(rdr("STAMP")) Then y_ACCOUNTS.STAMP=rdr("STAMP")
                    If Not IsDBNull(rdr("TAGS")) Then y_ACCOUNTS.TAGS=rdr("TAGS")
                    If Not IsDBNull(rdr("ANYTHING")) Then y_ACCOUNTS.ANYTHING=rdr("ANYTHING")
                    If Not IsDBNull(rdr("MyWhere")) Then y_ACCOUNTS.MyWhere=rdr("MyWhere")
                    If Not IsDBNull(rdr("FULL NAME")) Then y_ACCOUNTS.FULL_NAME=rdr("FULL NAME")
                    If Not IsDBNull(rdr("COST$")) Then y_ACCOUNTS.COST_=base_Ledger.Number_Read(rdr("COST$"))
                    y_ACCOUNTS.Take_Key(rdr)
                    liste.Add (y_ACCOUNTS)
                End While
            Finally
                rdr.Close()
            End Try
        Finally
            cnx.Close()
        End Try
        Return liste
    End Function

#End Region

End Class

Public Class BROKEN_Criteria
    Private z_MyWhere As String
    Public Structure IsDirty_BROKEN
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_BROKEN
#Region "Propriétés"
    'MyWhere is SQL text and goes into the statement as it is: never build it from what a user typed.
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
#End Region
End Class

Public Class BROKEN_Order
#Region "Propriétés"
#End Region
End Class

Public Class BROKEN
    Private z_WhereClause As BROKEN_Criteria
    Private z_OrderClause As BROKEN_Order
    Protected Structure IsDirty_BROKEN
    End Structure
    Protected z_bool as IsDirty_BROKEN
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property Where() As BROKEN_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As BROKEN_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As BROKEN_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As BROKEN_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new BROKEN_Criteria
                z_OrderClause = new BROKEN_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 0
    Next i
    Return z_sql
End Function
    'The conditions set on the criteria object, each value a parameter of cmd;
    'MyWhere is SQL text and goes into the statement as it is.
    Private Function My_Where(ByVal cmd As IDbCommand) As String
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = ""
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("BROKEN: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
    End Sub
    Private Function GetBROKENReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from BROKEN" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from BROKEN" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from BROKEN" & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update BROKEN set "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into BROKEN("
            z_values = ""
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetBROKENReader()
            If rdr.Read() then
                Take_Key(rdr)
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

        Public Sub Save()
            Dim z_found As Boolean = False
            Dim cnx As IDbConnection = base_Ledger.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from BROKEN" & z_where
                    Dim rdr As IDataReader = cmd.ExecuteReader()
                    z_found = rdr.Read()
                    rdr.Close()
                End If
            Finally
                cnx.Close()
            End Try
            If z_found Then
                Update()
            Else
                Insert()
            End If
        End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_BROKEN as BROKEN
        Try
            rdr = GetBROKENReader()
            While (rdr.Read())
                y_BROKEN = New BROKEN()
                y_BROKEN.Take_Key(rdr)
                liste.Add (y_BROKEN)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    'z_sql is SQL text and runs as it is: never build it from what a user typed.
    Public Function List_free(ByVal z_sql As String) As ArrayList
        Dim liste As New ArrayList
        dim y_BROKEN as BROKEN
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_BROKEN = New BROKEN()
                    y_BROKEN.Take_Key(rdr)
                    liste.Add (y_BROKEN)
                End While
            Finally
                rdr.Close()
            End Try
        Finally
            cnx.Close()
        End Try
        Return liste
    End Function

#End Region

End Class

Public Class LOGS_Criteria
    Private z_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_LOGS
        Public ID As Boolean
        Public UPDATED_BY_LOGIN As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_LOGS
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property UPDATED_BY_LOGIN() As Integer
        Get
            Return z_UPDATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_bool.UPDATED_BY_LOGIN = True
            z_UPDATED_BY_LOGIN = Value
        End Set
    End Property
    'MyWhere is SQL text and goes into the statement as it is: never build it from what a user typed.
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
#End Region
End Class

Public Class LOGS_Order
    Private z_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property UPDATED_BY_LOGIN() As Integer
        Get
            Return z_UPDATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_UPDATED_BY_LOGIN = Value
        End Set
    End Property
#End Region
End Class

Public Class LOGS
    Private z_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
    Private z_WhereClause As LOGS_Criteria
    Private z_OrderClause As LOGS_Order
    Protected Structure IsDirty_LOGS
        Public ID As Boolean
        Public UPDATED_BY_LOGIN As Boolean
    End Structure
    Protected z_bool as IsDirty_LOGS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property UPDATED_BY_LOGIN() As Integer
        Get
            Return z_UPDATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_bool.UPDATED_BY_LOGIN = True
            z_UPDATED_BY_LOGIN = Value
        End Set
    End Property
    Public Property Where() As LOGS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As LOGS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As LOGS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As LOGS_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new LOGS_Criteria
                z_OrderClause = new LOGS_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 2
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.UPDATED_BY_LOGIN=i then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_sep=","
    if z_orderclause.UPDATED_BY_LOGIN=-i then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN desc ": z_sep=","
    Next i
    Return z_sql
End Function
    'The conditions set on the criteria object, each value a parameter of cmd;
    'MyWhere is SQL text and goes into the statement as it is.
    Private Function My_Where(ByVal cmd As IDbCommand) As String
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = ""
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "ID", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "UPDATED_BY_LOGIN", z_whereclause.UPDATED_BY_LOGIN, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("LOGS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, "ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "UPDATED_BY_LOGIN", My_Key(1), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = base_Ledger.Number_Read(rdr("ID"))
        My_Key(1) = base_Ledger.Number_Read(rdr("UPDATED_BY_LOGIN"))
    End Sub
    Private Function GetLOGSReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from LOGS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from LOGS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from LOGS" & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update LOGS set "
            If z_bool.ID then z_sql = z_sql & z_sep & "ID=" & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN=" & base_Ledger.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.UPDATED_BY_LOGIN Then My_Key(1) = z_UPDATED_BY_LOGIN
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into LOGS("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetLOGSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then z_UPDATED_BY_LOGIN=base_Ledger.Number_Read(rdr("UPDATED_BY_LOGIN"))
                Take_Key(rdr)
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

        Public Sub Save()
            Dim z_found As Boolean = False
            Dim cnx As IDbConnection = base_Ledger.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from LOGS" & z_where
                    Dim rdr As IDataReader = cmd.ExecuteReader()
                    z_found = rdr.Read()
                    rdr.Close()
                End If
            Finally
                cnx.Close()
            End Try
            If z_found Then
                Update()
            Else
                Insert()
            End If
        End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_LOGS as LOGS
        Try
            rdr = GetLOGSReader()
            While (rdr.Read())
                y_LOGS = New LOGS()
                If Not IsDBNull(rdr("ID")) Then y_LOGS.ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_LOGS.UPDATED_BY_LOGIN=base_Ledger.Number_Read(rdr("UPDATED_BY_LOGIN"))
                y_LOGS.Take_Key(rdr)
                liste.Add (y_LOGS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    'z_sql is SQL text and runs as it is: never build it from what a user typed.
    Public Function List_free(ByVal z_sql As String) As ArrayList
        Dim liste As New ArrayList
        dim y_LOGS as LOGS
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_LOGS = New LOGS()
                    If Not IsDBNull(rdr("ID")) Then y_LOGS.ID=base_Ledger.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_LOGS.UPDATED_BY_LOGIN=base_Ledger.Number_Read(rdr("UPDATED_BY_LOGIN"))
                    y_LOGS.Take_Key(rdr)
                    liste.Add (y_LOGS)
                End While
            Finally
                rdr.Close()
            End Try
        Finally
            cnx.Close()
        End Try
        Return liste
    End Function

#End Region

End Class

Public Class NOTES_Criteria
    Private z_ID As Integer
    Private z_created_by_login As Integer
    Private z_updated_by_login As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_NOTES
        Public ID As Boolean
        Public created_by_login As Boolean
        Public updated_by_login As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_NOTES
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property created_by_login() As Integer
        Get
            Return z_created_by_login
        End Get
        Set(ByVal Value As Integer)
            z_bool.created_by_login = True
            z_created_by_login = Value
        End Set
    End Property
    Public Property updated_by_login() As Integer
        Get
            Return z_updated_by_login
        End Get
        Set(ByVal Value As Integer)
            z_bool.updated_by_login = True
            z_updated_by_login = Value
        End Set
    End Property
    'MyWhere is SQL text and goes into the statement as it is: never build it from what a user typed.
    Public Property MyWhere() As String
        Get
            Return z_MyWhere
        End Get
        Set(ByVal Value As String)
            z_bool.MyWhere = True
            z_MyWhere = Value
        End Set
    End Property
#End Region
End Class

Public Class NOTES_Order
    Private z_ID As Integer
    Private z_created_by_login As Integer
    Private z_updated_by_login As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property created_by_login() As Integer
        Get
            Return z_created_by_login
        End Get
        Set(ByVal Value As Integer)
            z_created_by_login = Value
        End Set
    End Property
    Public Property updated_by_login() As Integer
        Get
            Return z_updated_by_login
        End Get
        Set(ByVal Value As Integer)
            z_updated_by_login = Value
        End Set
    End Property
#End Region
End Class

Public Class NOTES
    Private z_ID As Integer
    Private z_created_by_login As Integer
    Private z_updated_by_login As Integer
    Private z_WhereClause As NOTES_Criteria
    Private z_OrderClause As NOTES_Order
    Protected Structure IsDirty_NOTES
        Public ID As Boolean
        Public created_by_login As Boolean
        Public updated_by_login As Boolean
    End Structure
    Protected z_bool as IsDirty_NOTES
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ID = True
            z_ID = Value
        End Set
    End Property
    Public Property created_by_login() As Integer
        Get
            Return z_created_by_login
        End Get
        Set(ByVal Value As Integer)
            z_bool.created_by_login = True
            z_created_by_login = Value
        End Set
    End Property
    Public Property updated_by_login() As Integer
        Get
            Return z_updated_by_login
        End Get
        Set(ByVal Value As Integer)
            z_bool.updated_by_login = True
            z_updated_by_login = Value
        End Set
    End Property
    Public Property Where() As NOTES_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As NOTES_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As NOTES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As NOTES_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new NOTES_Criteria
                z_OrderClause = new NOTES_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 3
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.created_by_login=i then z_sql = z_sql & z_sep & "created_by_login": z_sep=","
    if z_orderclause.created_by_login=-i then z_sql = z_sql & z_sep & "created_by_login desc ": z_sep=","
    if z_orderclause.updated_by_login=i then z_sql = z_sql & z_sep & "updated_by_login": z_sep=","
    if z_orderclause.updated_by_login=-i then z_sql = z_sql & z_sep & "updated_by_login desc ": z_sep=","
    Next i
    Return z_sql
End Function
    'The conditions set on the criteria object, each value a parameter of cmd;
    'MyWhere is SQL text and goes into the statement as it is.
    Private Function My_Where(ByVal cmd As IDbCommand) As String
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = ""
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "ID", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.created_by_login then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "created_by_login", z_whereclause.created_by_login, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.updated_by_login then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "updated_by_login", z_whereclause.updated_by_login, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("NOTES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, "ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "created_by_login", My_Key(1), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "updated_by_login", My_Key(2), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = base_Ledger.Number_Read(rdr("ID"))
        My_Key(1) = base_Ledger.Number_Read(rdr("created_by_login"))
        My_Key(2) = base_Ledger.Number_Read(rdr("updated_by_login"))
    End Sub
    Private Function GetNOTESReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from NOTES" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from NOTES" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from NOTES" & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update NOTES set "
            If z_bool.ID then z_sql = z_sql & z_sep & "ID=" & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login=" & base_Ledger.Add_Parameter(cmd, z_created_by_login, DbType.Int32): z_sep = ", "
            If z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login=" & base_Ledger.Add_Parameter(cmd, z_updated_by_login, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.created_by_login Then My_Key(1) = z_created_by_login
                If z_bool.updated_by_login Then My_Key(2) = z_updated_by_login
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into NOTES("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_created_by_login, DbType.Int32): z_sep = ", "
            If z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_updated_by_login, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetNOTESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("created_by_login")) Then z_created_by_login=base_Ledger.Number_Read(rdr("created_by_login"))
                If Not IsDBNull(rdr("updated_by_login")) Then z_updated_by_login=base_Ledger.Number_Read(rdr("updated_by_login"))
                Take_Key(rdr)
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

        Public Sub Save()
            Dim z_found As Boolean = False
            Dim cnx As IDbConnection = base_Ledger.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from NOTES" & z_where
                    Dim rdr As IDataReader = cmd.ExecuteReader()
                    z_found = rdr.Read()
                    rdr.Close()
                End If
            Finally
                cnx.Close()
            End Try
            If z_found Then
                Update()
            Else
                Insert()
            End If
        End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_NOTES as NOTES
        Try
            rdr = GetNOTESReader()
            While (rdr.Read())
                y_NOTES = New NOTES()
                If Not IsDBNull(rdr("ID")) Then y_NOTES.ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("created_by_login")) Then y_NOTES.created_by_login=base_Ledger.Number_Read(rdr("created_by_login"))
                If Not IsDBNull(rdr("updated_by_login")) Then y_NOTES.updated_by_login=base_Ledger.Number_Read(rdr("updated_by_login"))
                y_NOTES.Take_Key(rdr)
                liste.Add (y_NOTES)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    'z_sql is SQL text and runs as it is: never build it from what a user typed.
    Public Function List_free(ByVal z_sql As String) As ArrayList
        Dim liste As New ArrayList
        dim y_NOTES as NOTES
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_NOTES = New NOTES()
                    If Not IsDBNull(rdr("ID")) Then y_NOTES.ID=base_Ledger.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("created_by_login")) Then y_NOTES.created_by_login=base_Ledger.Number_Read(rdr("created_by_login"))
                    If Not IsDBNull(rdr("updated_by_login")) Then y_NOTES.updated_by_login=base_Ledger.Number_Read(rdr("updated_by_login"))
                    y_NOTES.Take_Key(rdr)
                    liste.Add (y_NOTES)
                End While
            Finally
                rdr.Close()
            End Try
        Finally
            cnx.Close()
        End Try
        Return liste
    End Function

#End Region

End Class

End Namespace
