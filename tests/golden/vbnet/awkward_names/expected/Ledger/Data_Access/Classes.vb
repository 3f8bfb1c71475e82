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
     '   <add key="cnxstr" value="Driver={PostgreSQL Unicode};Server=db;Database=ledger;Uid=ledger;Pwd=***" />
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
Public Class Airport_Criteria
    Private z_Code As String
    Private z_Name As String
    Private z_MyWhere As String
    Public Structure IsDirty_Airport
        Public Code As Boolean
        Public Name As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Airport
#Region "Propriétés"
    Public Property Code() As String
        Get
            Return z_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Code = True
            z_Code = Value
        End Set
    End Property
    Public Property Name() As String
        Get
            Return z_Name
        End Get
        Set(ByVal Value As String)
            z_bool.Name = True
            z_Name = Value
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

Public Class Airport_Order
    Private z_Code As Integer
    Private z_Name As Integer
#Region "Propriétés"
    Public Property Code() As Integer
        Get
            Return z_Code
        End Get
        Set(ByVal Value As Integer)
            z_Code = Value
        End Set
    End Property
    Public Property Name() As Integer
        Get
            Return z_Name
        End Get
        Set(ByVal Value As Integer)
            z_Name = Value
        End Set
    End Property
#End Region
End Class

Public Class Airport
    Private z_Code As String
    Private z_Name As String
    Private z_WhereClause As Airport_Criteria
    Private z_OrderClause As Airport_Order
    'Foreign Keys
    Protected z_Flight As Arraylist
    Protected Structure IsDirty_Airport
        Public Code As Boolean
        Public Name As Boolean
        Public Flight As Boolean
    End Structure
    Protected z_bool as IsDirty_Airport
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property Code() As String
        Get
            Return z_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Code = True
            z_Code = Value
        End Set
    End Property
    Public Property Name() As String
        Get
            Return z_Name
        End Get
        Set(ByVal Value As String)
            z_bool.Name = True
            z_Name = Value
        End Set
    End Property
    Public Property Where() As Airport_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Airport_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Airport_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Airport_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Flight() As ArrayList
        Get
            If Not z_bool.Flight Then
                Dim y_Flight As Flight
                y_Flight = New Flight

                y_Flight.Where.FromCode = z_Code
                y_Flight.Where.ToCode = z_Code
                z_Flight = y_Flight.list
                z_bool.Flight = True
            End If
            Return z_Flight
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Airport_Criteria
                z_OrderClause = new Airport_Order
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
    if z_orderclause.Code=i then z_sql = z_sql & z_sep & """Code""": z_sep=","
    if z_orderclause.Code=-i then z_sql = z_sql & z_sep & """Code"" desc ": z_sep=","
    if z_orderclause.Name=i then z_sql = z_sql & z_sep & """Name""": z_sep=","
    if z_orderclause.Name=-i then z_sql = z_sql & z_sep & """Name"" desc ": z_sep=","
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
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Code""", z_whereclause.Code, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Name""", z_whereclause.Name, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Airport: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """Code""", My_Key(0), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = rdr("Code")
    End Sub
    Private Function GetAirportReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Airport""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Airport""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Airport""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Airport"" set "
            If z_bool.Code then z_sql = z_sql & z_sep & """Code""=" & base_Ledger.Add_Parameter(cmd, z_Code, DbType.String): z_sep = ", "
            If z_bool.Name then z_sql = z_sql & z_sep & """Name""=" & base_Ledger.Add_Parameter(cmd, z_Name, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.Code Then My_Key(0) = z_Code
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
            z_sql = "insert into ""Airport""("
            z_values = ""
            If z_bool.Code then z_sql = z_sql & z_sep & """Code""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Code, DbType.String): z_sep = ", "
            If z_bool.Name then z_sql = z_sql & z_sep & """Name""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Name, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.Code Then My_Key = New Object() {z_Code}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetAirportReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Code")) Then z_Code=rdr("Code")
                If Not IsDBNull(rdr("Name")) Then z_Name=rdr("Name")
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
                    cmd.CommandText = "select * from ""Airport""" & z_where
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
        dim y_Airport as Airport
        Try
            rdr = GetAirportReader()
            While (rdr.Read())
                y_Airport = New Airport()
                If Not IsDBNull(rdr("Code")) Then y_Airport.Code=rdr("Code")
                If Not IsDBNull(rdr("Name")) Then y_Airport.Name=rdr("Name")
                y_Airport.Take_Key(rdr)
                liste.Add (y_Airport)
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
        dim y_Airport as Airport
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Airport = New Airport()
                    If Not IsDBNull(rdr("Code")) Then y_Airport.Code=rdr("Code")
                    If Not IsDBNull(rdr("Name")) Then y_Airport.Name=rdr("Name")
                    y_Airport.Take_Key(rdr)
                    liste.Add (y_Airport)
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

Public Class AllTypes_Criteria
    Private z_ID As Integer
    Private z_C0 As String
    Private z_C2 As Integer
    Private z_C3 As Integer
    Private z_C4 As Decimal
    Private z_C5 As Decimal
    Private z_C6 As  Decimal 
    Private z_C7 As Date
    Private z_C8 As String
    Private z_C9 As String
    Private z_C10 As String
    Private z_C11 As Boolean
    Private z_C12 As  String 
    Private z_C13 As String
    Private z_C14 As Decimal
    Private z_C16 As Integer
    Private z_C17 As Integer
    Private z_C18 As Integer
    Private z_C19 As Integer
    Private z_C20 As Decimal
    Private z_C21 As Decimal
    Private z_C72 As String
    Private z_C128 As Byte
    Private z_C129 As String
    Private z_C130 As String
    Private z_C131 As Decimal
    Private z_C132 As String
    Private z_C133 As Date
    Private z_C134 As Date
    Private z_C135 As Date
    Private z_C139 As Decimal
    Private z_C200 As String
    Private z_C201 As String
    Private z_C202 As String
    Private z_C203 As String
    Private z_C204 As Byte
    Private z_C205 As String
    Private z_MyWhere As String
    Public Structure IsDirty_AllTypes
        Public ID As Boolean
        Public C0 As Boolean
        Public C2 As Boolean
        Public C3 As Boolean
        Public C4 As Boolean
        Public C5 As Boolean
        Public C6 As Boolean
        Public C7 As Boolean
        Public C8 As Boolean
        Public C9 As Boolean
        Public C10 As Boolean
        Public C11 As Boolean
        Public C12 As Boolean
        Public C13 As Boolean
        Public C14 As Boolean
        Public C16 As Boolean
        Public C17 As Boolean
        Public C18 As Boolean
        Public C19 As Boolean
        Public C20 As Boolean
        Public C21 As Boolean
        Public C72 As Boolean
        Public C128 As Boolean
        Public C129 As Boolean
        Public C130 As Boolean
        Public C131 As Boolean
        Public C132 As Boolean
        Public C133 As Boolean
        Public C134 As Boolean
        Public C135 As Boolean
        Public C139 As Boolean
        Public C200 As Boolean
        Public C201 As Boolean
        Public C202 As Boolean
        Public C203 As Boolean
        Public C204 As Boolean
        Public C205 As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_AllTypes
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
    Public Property C0() As String
        Get
            Return z_C0
        End Get
        Set(ByVal Value As String)
            z_bool.C0 = True
            z_C0 = Value
        End Set
    End Property
    Public Property C2() As Integer
        Get
            Return z_C2
        End Get
        Set(ByVal Value As Integer)
            z_bool.C2 = True
            z_C2 = Value
        End Set
    End Property
    Public Property C3() As Integer
        Get
            Return z_C3
        End Get
        Set(ByVal Value As Integer)
            z_bool.C3 = True
            z_C3 = Value
        End Set
    End Property
    Public Property C4() As Decimal
        Get
            Return z_C4
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C4 = True
            z_C4 = Value
        End Set
    End Property
    Public Property C5() As Decimal
        Get
            Return z_C5
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C5 = True
            z_C5 = Value
        End Set
    End Property
    Public Property C6() As  Decimal 
        Get
            Return z_C6
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.C6 = True
            z_C6 = Value
        End Set
    End Property
    Public Property C7() As Date
        Get
            Return z_C7
        End Get
        Set(ByVal Value As Date)
            z_bool.C7 = True
            z_C7 = Value
        End Set
    End Property
    Public Property C8() As String
        Get
            Return z_C8
        End Get
        Set(ByVal Value As String)
            z_bool.C8 = True
            z_C8 = Value
        End Set
    End Property
    Public Property C9() As String
        Get
            Return z_C9
        End Get
        Set(ByVal Value As String)
            z_bool.C9 = True
            z_C9 = Value
        End Set
    End Property
    Public Property C10() As String
        Get
            Return z_C10
        End Get
        Set(ByVal Value As String)
            z_bool.C10 = True
            z_C10 = Value
        End Set
    End Property
    Public Property C11() As Boolean
        Get
            Return z_C11
        End Get
        Set(ByVal Value As Boolean)
            z_bool.C11 = True
            z_C11 = Value
        End Set
    End Property
    Public Property C12() As  String 
        Get
            Return z_C12
        End Get
        Set(ByVal Value As  String )
            z_bool.C12 = True
            z_C12 = Value
        End Set
    End Property
    Public Property C13() As String
        Get
            Return z_C13
        End Get
        Set(ByVal Value As String)
            z_bool.C13 = True
            z_C13 = Value
        End Set
    End Property
    Public Property C14() As Decimal
        Get
            Return z_C14
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C14 = True
            z_C14 = Value
        End Set
    End Property
    Public Property C16() As Integer
        Get
            Return z_C16
        End Get
        Set(ByVal Value As Integer)
            z_bool.C16 = True
            z_C16 = Value
        End Set
    End Property
    Public Property C17() As Integer
        Get
            Return z_C17
        End Get
        Set(ByVal Value As Integer)
            z_bool.C17 = True
            z_C17 = Value
        End Set
    End Property
    Public Property C18() As Integer
        Get
            Return z_C18
        End Get
        Set(ByVal Value As Integer)
            z_bool.C18 = True
            z_C18 = Value
        End Set
    End Property
    Public Property C19() As Integer
        Get
            Return z_C19
        End Get
        Set(ByVal Value As Integer)
            z_bool.C19 = True
            z_C19 = Value
        End Set
    End Property
    Public Property C20() As Decimal
        Get
            Return z_C20
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C20 = True
            z_C20 = Value
        End Set
    End Property
    Public Property C21() As Decimal
        Get
            Return z_C21
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C21 = True
            z_C21 = Value
        End Set
    End Property
    Public Property C72() As String
        Get
            Return z_C72
        End Get
        Set(ByVal Value As String)
            z_bool.C72 = True
            z_C72 = Value
        End Set
    End Property
    Public Property C128() As Byte
        Get
            Return z_C128
        End Get
        Set(ByVal Value As Byte)
            z_bool.C128 = True
            z_C128 = Value
        End Set
    End Property
    Public Property C129() As String
        Get
            Return z_C129
        End Get
        Set(ByVal Value As String)
            z_bool.C129 = True
            z_C129 = Value
        End Set
    End Property
    Public Property C130() As String
        Get
            Return z_C130
        End Get
        Set(ByVal Value As String)
            z_bool.C130 = True
            z_C130 = Value
        End Set
    End Property
    Public Property C131() As Decimal
        Get
            Return z_C131
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C131 = True
            z_C131 = Value
        End Set
    End Property
    Public Property C132() As String
        Get
            Return z_C132
        End Get
        Set(ByVal Value As String)
            z_bool.C132 = True
            z_C132 = Value
        End Set
    End Property
    Public Property C133() As Date
        Get
            Return z_C133
        End Get
        Set(ByVal Value As Date)
            z_bool.C133 = True
            z_C133 = Value
        End Set
    End Property
    Public Property C134() As Date
        Get
            Return z_C134
        End Get
        Set(ByVal Value As Date)
            z_bool.C134 = True
            z_C134 = Value
        End Set
    End Property
    Public Property C135() As Date
        Get
            Return z_C135
        End Get
        Set(ByVal Value As Date)
            z_bool.C135 = True
            z_C135 = Value
        End Set
    End Property
    Public Property C139() As Decimal
        Get
            Return z_C139
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C139 = True
            z_C139 = Value
        End Set
    End Property
    Public Property C200() As String
        Get
            Return z_C200
        End Get
        Set(ByVal Value As String)
            z_bool.C200 = True
            z_C200 = Value
        End Set
    End Property
    Public Property C201() As String
        Get
            Return z_C201
        End Get
        Set(ByVal Value As String)
            z_bool.C201 = True
            z_C201 = Value
        End Set
    End Property
    Public Property C202() As String
        Get
            Return z_C202
        End Get
        Set(ByVal Value As String)
            z_bool.C202 = True
            z_C202 = Value
        End Set
    End Property
    Public Property C203() As String
        Get
            Return z_C203
        End Get
        Set(ByVal Value As String)
            z_bool.C203 = True
            z_C203 = Value
        End Set
    End Property
    Public Property C204() As Byte
        Get
            Return z_C204
        End Get
        Set(ByVal Value As Byte)
            z_bool.C204 = True
            z_C204 = Value
        End Set
    End Property
    Public Property C205() As String
        Get
            Return z_C205
        End Get
        Set(ByVal Value As String)
            z_bool.C205 = True
            z_C205 = Value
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

Public Class AllTypes_Order
    Private z_ID As Integer
    Private z_C0 As Integer
    Private z_C2 As Integer
    Private z_C3 As Integer
    Private z_C4 As Integer
    Private z_C5 As Integer
    Private z_C6 As Integer
    Private z_C7 As Integer
    Private z_C8 As Integer
    Private z_C9 As Integer
    Private z_C10 As Integer
    Private z_C11 As Integer
    Private z_C12 As Integer
    Private z_C13 As Integer
    Private z_C14 As Integer
    Private z_C16 As Integer
    Private z_C17 As Integer
    Private z_C18 As Integer
    Private z_C19 As Integer
    Private z_C20 As Integer
    Private z_C21 As Integer
    Private z_C72 As Integer
    Private z_C128 As Integer
    Private z_C129 As Integer
    Private z_C130 As Integer
    Private z_C131 As Integer
    Private z_C132 As Integer
    Private z_C133 As Integer
    Private z_C134 As Integer
    Private z_C135 As Integer
    Private z_C139 As Integer
    Private z_C200 As Integer
    Private z_C201 As Integer
    Private z_C202 As Integer
    Private z_C203 As Integer
    Private z_C204 As Integer
    Private z_C205 As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property C0() As Integer
        Get
            Return z_C0
        End Get
        Set(ByVal Value As Integer)
            z_C0 = Value
        End Set
    End Property
    Public Property C2() As Integer
        Get
            Return z_C2
        End Get
        Set(ByVal Value As Integer)
            z_C2 = Value
        End Set
    End Property
    Public Property C3() As Integer
        Get
            Return z_C3
        End Get
        Set(ByVal Value As Integer)
            z_C3 = Value
        End Set
    End Property
    Public Property C4() As Integer
        Get
            Return z_C4
        End Get
        Set(ByVal Value As Integer)
            z_C4 = Value
        End Set
    End Property
    Public Property C5() As Integer
        Get
            Return z_C5
        End Get
        Set(ByVal Value As Integer)
            z_C5 = Value
        End Set
    End Property
    Public Property C6() As Integer
        Get
            Return z_C6
        End Get
        Set(ByVal Value As Integer)
            z_C6 = Value
        End Set
    End Property
    Public Property C7() As Integer
        Get
            Return z_C7
        End Get
        Set(ByVal Value As Integer)
            z_C7 = Value
        End Set
    End Property
    Public Property C8() As Integer
        Get
            Return z_C8
        End Get
        Set(ByVal Value As Integer)
            z_C8 = Value
        End Set
    End Property
    Public Property C9() As Integer
        Get
            Return z_C9
        End Get
        Set(ByVal Value As Integer)
            z_C9 = Value
        End Set
    End Property
    Public Property C10() As Integer
        Get
            Return z_C10
        End Get
        Set(ByVal Value As Integer)
            z_C10 = Value
        End Set
    End Property
    Public Property C11() As Integer
        Get
            Return z_C11
        End Get
        Set(ByVal Value As Integer)
            z_C11 = Value
        End Set
    End Property
    Public Property C12() As Integer
        Get
            Return z_C12
        End Get
        Set(ByVal Value As Integer)
            z_C12 = Value
        End Set
    End Property
    Public Property C13() As Integer
        Get
            Return z_C13
        End Get
        Set(ByVal Value As Integer)
            z_C13 = Value
        End Set
    End Property
    Public Property C14() As Integer
        Get
            Return z_C14
        End Get
        Set(ByVal Value As Integer)
            z_C14 = Value
        End Set
    End Property
    Public Property C16() As Integer
        Get
            Return z_C16
        End Get
        Set(ByVal Value As Integer)
            z_C16 = Value
        End Set
    End Property
    Public Property C17() As Integer
        Get
            Return z_C17
        End Get
        Set(ByVal Value As Integer)
            z_C17 = Value
        End Set
    End Property
    Public Property C18() As Integer
        Get
            Return z_C18
        End Get
        Set(ByVal Value As Integer)
            z_C18 = Value
        End Set
    End Property
    Public Property C19() As Integer
        Get
            Return z_C19
        End Get
        Set(ByVal Value As Integer)
            z_C19 = Value
        End Set
    End Property
    Public Property C20() As Integer
        Get
            Return z_C20
        End Get
        Set(ByVal Value As Integer)
            z_C20 = Value
        End Set
    End Property
    Public Property C21() As Integer
        Get
            Return z_C21
        End Get
        Set(ByVal Value As Integer)
            z_C21 = Value
        End Set
    End Property
    Public Property C72() As Integer
        Get
            Return z_C72
        End Get
        Set(ByVal Value As Integer)
            z_C72 = Value
        End Set
    End Property
    Public Property C128() As Integer
        Get
            Return z_C128
        End Get
        Set(ByVal Value As Integer)
            z_C128 = Value
        End Set
    End Property
    Public Property C129() As Integer
        Get
            Return z_C129
        End Get
        Set(ByVal Value As Integer)
            z_C129 = Value
        End Set
    End Property
    Public Property C130() As Integer
        Get
            Return z_C130
        End Get
        Set(ByVal Value As Integer)
            z_C130 = Value
        End Set
    End Property
    Public Property C131() As Integer
        Get
            Return z_C131
        End Get
        Set(ByVal Value As Integer)
            z_C131 = Value
        End Set
    End Property
    Public Property C132() As Integer
        Get
            Return z_C132
        End Get
        Set(ByVal Value As Integer)
            z_C132 = Value
        End Set
    End Property
    Public Property C133() As Integer
        Get
            Return z_C133
        End Get
        Set(ByVal Value As Integer)
            z_C133 = Value
        End Set
    End Property
    Public Property C134() As Integer
        Get
            Return z_C134
        End Get
        Set(ByVal Value As Integer)
            z_C134 = Value
        End Set
    End Property
    Public Property C135() As Integer
        Get
            Return z_C135
        End Get
        Set(ByVal Value As Integer)
            z_C135 = Value
        End Set
    End Property
    Public Property C139() As Integer
        Get
            Return z_C139
        End Get
        Set(ByVal Value As Integer)
            z_C139 = Value
        End Set
    End Property
    Public Property C200() As Integer
        Get
            Return z_C200
        End Get
        Set(ByVal Value As Integer)
            z_C200 = Value
        End Set
    End Property
    Public Property C201() As Integer
        Get
            Return z_C201
        End Get
        Set(ByVal Value As Integer)
            z_C201 = Value
        End Set
    End Property
    Public Property C202() As Integer
        Get
            Return z_C202
        End Get
        Set(ByVal Value As Integer)
            z_C202 = Value
        End Set
    End Property
    Public Property C203() As Integer
        Get
            Return z_C203
        End Get
        Set(ByVal Value As Integer)
            z_C203 = Value
        End Set
    End Property
    Public Property C204() As Integer
        Get
            Return z_C204
        End Get
        Set(ByVal Value As Integer)
            z_C204 = Value
        End Set
    End Property
    Public Property C205() As Integer
        Get
            Return z_C205
        End Get
        Set(ByVal Value As Integer)
            z_C205 = Value
        End Set
    End Property
#End Region
End Class

Public Class AllTypes
    Private z_ID As Integer
    Private z_C0 As String
    Private z_C2 As Integer
    Private z_C3 As Integer
    Private z_C4 As Decimal
    Private z_C5 As Decimal
    Private z_C6 As  Decimal 
    Private z_C7 As Date
    Private z_C8 As String
    Private z_C9 As String
    Private z_C10 As String
    Private z_C11 As Boolean
    Private z_C12 As  String 
    Private z_C13 As String
    Private z_C14 As Decimal
    Private z_C16 As Integer
    Private z_C17 As Integer
    Private z_C18 As Integer
    Private z_C19 As Integer
    Private z_C20 As Decimal
    Private z_C21 As Decimal
    Private z_C72 As String
    Private z_C128 As Byte
    Private z_C129 As String
    Private z_C130 As String
    Private z_C131 As Decimal
    Private z_C132 As String
    Private z_C133 As Date
    Private z_C134 As Date
    Private z_C135 As Date
    Private z_C139 As Decimal
    Private z_C200 As String
    Private z_C201 As String
    Private z_C202 As String
    Private z_C203 As String
    Private z_C204 As Byte
    Private z_C205 As String
    Private z_WhereClause As AllTypes_Criteria
    Private z_OrderClause As AllTypes_Order
    Protected Structure IsDirty_AllTypes
        Public ID As Boolean
        Public C0 As Boolean
        Public C2 As Boolean
        Public C3 As Boolean
        Public C4 As Boolean
        Public C5 As Boolean
        Public C6 As Boolean
        Public C7 As Boolean
        Public C8 As Boolean
        Public C9 As Boolean
        Public C10 As Boolean
        Public C11 As Boolean
        Public C12 As Boolean
        Public C13 As Boolean
        Public C14 As Boolean
        Public C16 As Boolean
        Public C17 As Boolean
        Public C18 As Boolean
        Public C19 As Boolean
        Public C20 As Boolean
        Public C21 As Boolean
        Public C72 As Boolean
        Public C128 As Boolean
        Public C129 As Boolean
        Public C130 As Boolean
        Public C131 As Boolean
        Public C132 As Boolean
        Public C133 As Boolean
        Public C134 As Boolean
        Public C135 As Boolean
        Public C139 As Boolean
        Public C200 As Boolean
        Public C201 As Boolean
        Public C202 As Boolean
        Public C203 As Boolean
        Public C204 As Boolean
        Public C205 As Boolean
    End Structure
    Protected z_bool as IsDirty_AllTypes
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
    Public Property C0() As String
        Get
            Return z_C0
        End Get
        Set(ByVal Value As String)
            z_bool.C0 = True
            z_C0 = Value
        End Set
    End Property
    Public Property C2() As Integer
        Get
            Return z_C2
        End Get
        Set(ByVal Value As Integer)
            z_bool.C2 = True
            z_C2 = Value
        End Set
    End Property
    Public Property C3() As Integer
        Get
            Return z_C3
        End Get
        Set(ByVal Value As Integer)
            z_bool.C3 = True
            z_C3 = Value
        End Set
    End Property
    Public Property C4() As Decimal
        Get
            Return z_C4
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C4 = True
            z_C4 = Value
        End Set
    End Property
    Public Property C5() As Decimal
        Get
            Return z_C5
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C5 = True
            z_C5 = Value
        End Set
    End Property
    Public Property C6() As  Decimal 
        Get
            Return z_C6
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.C6 = True
            z_C6 = Value
        End Set
    End Property
    Public Property C7() As Date
        Get
            Return z_C7
        End Get
        Set(ByVal Value As Date)
            z_bool.C7 = True
            z_C7 = Value
        End Set
    End Property
    Public Property C8() As String
        Get
            Return z_C8
        End Get
        Set(ByVal Value As String)
            z_bool.C8 = True
            z_C8 = Value
        End Set
    End Property
    Public Property C9() As String
        Get
            Return z_C9
        End Get
        Set(ByVal Value As String)
            z_bool.C9 = True
            z_C9 = Value
        End Set
    End Property
    Public Property C10() As String
        Get
            Return z_C10
        End Get
        Set(ByVal Value As String)
            z_bool.C10 = True
            z_C10 = Value
        End Set
    End Property
    Public Property C11() As Boolean
        Get
            Return z_C11
        End Get
        Set(ByVal Value As Boolean)
            z_bool.C11 = True
            z_C11 = Value
        End Set
    End Property
    Public Property C12() As  String 
        Get
            Return z_C12
        End Get
        Set(ByVal Value As  String )
            z_bool.C12 = True
            z_C12 = Value
        End Set
    End Property
    Public Property C13() As String
        Get
            Return z_C13
        End Get
        Set(ByVal Value As String)
            z_bool.C13 = True
            z_C13 = Value
        End Set
    End Property
    Public Property C14() As Decimal
        Get
            Return z_C14
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C14 = True
            z_C14 = Value
        End Set
    End Property
    Public Property C16() As Integer
        Get
            Return z_C16
        End Get
        Set(ByVal Value As Integer)
            z_bool.C16 = True
            z_C16 = Value
        End Set
    End Property
    Public Property C17() As Integer
        Get
            Return z_C17
        End Get
        Set(ByVal Value As Integer)
            z_bool.C17 = True
            z_C17 = Value
        End Set
    End Property
    Public Property C18() As Integer
        Get
            Return z_C18
        End Get
        Set(ByVal Value As Integer)
            z_bool.C18 = True
            z_C18 = Value
        End Set
    End Property
    Public Property C19() As Integer
        Get
            Return z_C19
        End Get
        Set(ByVal Value As Integer)
            z_bool.C19 = True
            z_C19 = Value
        End Set
    End Property
    Public Property C20() As Decimal
        Get
            Return z_C20
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C20 = True
            z_C20 = Value
        End Set
    End Property
    Public Property C21() As Decimal
        Get
            Return z_C21
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C21 = True
            z_C21 = Value
        End Set
    End Property
    Public Property C72() As String
        Get
            Return z_C72
        End Get
        Set(ByVal Value As String)
            z_bool.C72 = True
            z_C72 = Value
        End Set
    End Property
    Public Property C128() As Byte
        Get
            Return z_C128
        End Get
        Set(ByVal Value As Byte)
            z_bool.C128 = True
            z_C128 = Value
        End Set
    End Property
    Public Property C129() As String
        Get
            Return z_C129
        End Get
        Set(ByVal Value As String)
            z_bool.C129 = True
            z_C129 = Value
        End Set
    End Property
    Public Property C130() As String
        Get
            Return z_C130
        End Get
        Set(ByVal Value As String)
            z_bool.C130 = True
            z_C130 = Value
        End Set
    End Property
    Public Property C131() As Decimal
        Get
            Return z_C131
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C131 = True
            z_C131 = Value
        End Set
    End Property
    Public Property C132() As String
        Get
            Return z_C132
        End Get
        Set(ByVal Value As String)
            z_bool.C132 = True
            z_C132 = Value
        End Set
    End Property
    Public Property C133() As Date
        Get
            Return z_C133
        End Get
        Set(ByVal Value As Date)
            z_bool.C133 = True
            z_C133 = Value
        End Set
    End Property
    Public Property C134() As Date
        Get
            Return z_C134
        End Get
        Set(ByVal Value As Date)
            z_bool.C134 = True
            z_C134 = Value
        End Set
    End Property
    Public Property C135() As Date
        Get
            Return z_C135
        End Get
        Set(ByVal Value As Date)
            z_bool.C135 = True
            z_C135 = Value
        End Set
    End Property
    Public Property C139() As Decimal
        Get
            Return z_C139
        End Get
        Set(ByVal Value As Decimal)
            z_bool.C139 = True
            z_C139 = Value
        End Set
    End Property
    Public Property C200() As String
        Get
            Return z_C200
        End Get
        Set(ByVal Value As String)
            z_bool.C200 = True
            z_C200 = Value
        End Set
    End Property
    Public Property C201() As String
        Get
            Return z_C201
        End Get
        Set(ByVal Value As String)
            z_bool.C201 = True
            z_C201 = Value
        End Set
    End Property
    Public Property C202() As String
        Get
            Return z_C202
        End Get
        Set(ByVal Value As String)
            z_bool.C202 = True
            z_C202 = Value
        End Set
    End Property
    Public Property C203() As String
        Get
            Return z_C203
        End Get
        Set(ByVal Value As String)
            z_bool.C203 = True
            z_C203 = Value
        End Set
    End Property
    Public Property C204() As Byte
        Get
            Return z_C204
        End Get
        Set(ByVal Value As Byte)
            z_bool.C204 = True
            z_C204 = Value
        End Set
    End Property
    Public Property C205() As String
        Get
            Return z_C205
        End Get
        Set(ByVal Value As String)
            z_bool.C205 = True
            z_C205 = Value
        End Set
    End Property
    Public Property Where() As AllTypes_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As AllTypes_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As AllTypes_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As AllTypes_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new AllTypes_Criteria
                z_OrderClause = new AllTypes_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 37
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & """ID""": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & """ID"" desc ": z_sep=","
    if z_orderclause.C0=i then z_sql = z_sql & z_sep & """C0""": z_sep=","
    if z_orderclause.C0=-i then z_sql = z_sql & z_sep & """C0"" desc ": z_sep=","
    if z_orderclause.C2=i then z_sql = z_sql & z_sep & """C2""": z_sep=","
    if z_orderclause.C2=-i then z_sql = z_sql & z_sep & """C2"" desc ": z_sep=","
    if z_orderclause.C3=i then z_sql = z_sql & z_sep & """C3""": z_sep=","
    if z_orderclause.C3=-i then z_sql = z_sql & z_sep & """C3"" desc ": z_sep=","
    if z_orderclause.C4=i then z_sql = z_sql & z_sep & """C4""": z_sep=","
    if z_orderclause.C4=-i then z_sql = z_sql & z_sep & """C4"" desc ": z_sep=","
    if z_orderclause.C5=i then z_sql = z_sql & z_sep & """C5""": z_sep=","
    if z_orderclause.C5=-i then z_sql = z_sql & z_sep & """C5"" desc ": z_sep=","
    if z_orderclause.C6=i then z_sql = z_sql & z_sep & """C6""": z_sep=","
    if z_orderclause.C6=-i then z_sql = z_sql & z_sep & """C6"" desc ": z_sep=","
    if z_orderclause.C7=i then z_sql = z_sql & z_sep & """C7""": z_sep=","
    if z_orderclause.C7=-i then z_sql = z_sql & z_sep & """C7"" desc ": z_sep=","
    if z_orderclause.C8=i then z_sql = z_sql & z_sep & """C8""": z_sep=","
    if z_orderclause.C8=-i then z_sql = z_sql & z_sep & """C8"" desc ": z_sep=","
    if z_orderclause.C9=i then z_sql = z_sql & z_sep & """C9""": z_sep=","
    if z_orderclause.C9=-i then z_sql = z_sql & z_sep & """C9"" desc ": z_sep=","
    if z_orderclause.C10=i then z_sql = z_sql & z_sep & """C10""": z_sep=","
    if z_orderclause.C10=-i then z_sql = z_sql & z_sep & """C10"" desc ": z_sep=","
    if z_orderclause.C11=i then z_sql = z_sql & z_sep & """C11""": z_sep=","
    if z_orderclause.C11=-i then z_sql = z_sql & z_sep & """C11"" desc ": z_sep=","
    if z_orderclause.C12=i then z_sql = z_sql & z_sep & """C12""": z_sep=","
    if z_orderclause.C12=-i then z_sql = z_sql & z_sep & """C12"" desc ": z_sep=","
    if z_orderclause.C13=i then z_sql = z_sql & z_sep & """C13""": z_sep=","
    if z_orderclause.C13=-i then z_sql = z_sql & z_sep & """C13"" desc ": z_sep=","
    if z_orderclause.C14=i then z_sql = z_sql & z_sep & """C14""": z_sep=","
    if z_orderclause.C14=-i then z_sql = z_sql & z_sep & """C14"" desc ": z_sep=","
    if z_orderclause.C16=i then z_sql = z_sql & z_sep & """C16""": z_sep=","
    if z_orderclause.C16=-i then z_sql = z_sql & z_sep & """C16"" desc ": z_sep=","
    if z_orderclause.C17=i then z_sql = z_sql & z_sep & """C17""": z_sep=","
    if z_orderclause.C17=-i then z_sql = z_sql & z_sep & """C17"" desc ": z_sep=","
    if z_orderclause.C18=i then z_sql = z_sql & z_sep & """C18""": z_sep=","
    if z_orderclause.C18=-i then z_sql = z_sql & z_sep & """C18"" desc ": z_sep=","
    if z_orderclause.C19=i then z_sql = z_sql & z_sep & """C19""": z_sep=","
    if z_orderclause.C19=-i then z_sql = z_sql & z_sep & """C19"" desc ": z_sep=","
    if z_orderclause.C20=i then z_sql = z_sql & z_sep & """C20""": z_sep=","
    if z_orderclause.C20=-i then z_sql = z_sql & z_sep & """C20"" desc ": z_sep=","
    if z_orderclause.C21=i then z_sql = z_sql & z_sep & """C21""": z_sep=","
    if z_orderclause.C21=-i then z_sql = z_sql & z_sep & """C21"" desc ": z_sep=","
    if z_orderclause.C72=i then z_sql = z_sql & z_sep & """C72""": z_sep=","
    if z_orderclause.C72=-i then z_sql = z_sql & z_sep & """C72"" desc ": z_sep=","
    if z_orderclause.C128=i then z_sql = z_sql & z_sep & """C128""": z_sep=","
    if z_orderclause.C128=-i then z_sql = z_sql & z_sep & """C128"" desc ": z_sep=","
    if z_orderclause.C129=i then z_sql = z_sql & z_sep & """C129""": z_sep=","
    if z_orderclause.C129=-i then z_sql = z_sql & z_sep & """C129"" desc ": z_sep=","
    if z_orderclause.C130=i then z_sql = z_sql & z_sep & """C130""": z_sep=","
    if z_orderclause.C130=-i then z_sql = z_sql & z_sep & """C130"" desc ": z_sep=","
    if z_orderclause.C131=i then z_sql = z_sql & z_sep & """C131""": z_sep=","
    if z_orderclause.C131=-i then z_sql = z_sql & z_sep & """C131"" desc ": z_sep=","
    if z_orderclause.C132=i then z_sql = z_sql & z_sep & """C132""": z_sep=","
    if z_orderclause.C132=-i then z_sql = z_sql & z_sep & """C132"" desc ": z_sep=","
    if z_orderclause.C133=i then z_sql = z_sql & z_sep & """C133""": z_sep=","
    if z_orderclause.C133=-i then z_sql = z_sql & z_sep & """C133"" desc ": z_sep=","
    if z_orderclause.C134=i then z_sql = z_sql & z_sep & """C134""": z_sep=","
    if z_orderclause.C134=-i then z_sql = z_sql & z_sep & """C134"" desc ": z_sep=","
    if z_orderclause.C135=i then z_sql = z_sql & z_sep & """C135""": z_sep=","
    if z_orderclause.C135=-i then z_sql = z_sql & z_sep & """C135"" desc ": z_sep=","
    if z_orderclause.C139=i then z_sql = z_sql & z_sep & """C139""": z_sep=","
    if z_orderclause.C139=-i then z_sql = z_sql & z_sep & """C139"" desc ": z_sep=","
    if z_orderclause.C200=i then z_sql = z_sql & z_sep & """C200""": z_sep=","
    if z_orderclause.C200=-i then z_sql = z_sql & z_sep & """C200"" desc ": z_sep=","
    if z_orderclause.C201=i then z_sql = z_sql & z_sep & """C201""": z_sep=","
    if z_orderclause.C201=-i then z_sql = z_sql & z_sep & """C201"" desc ": z_sep=","
    if z_orderclause.C202=i then z_sql = z_sql & z_sep & """C202""": z_sep=","
    if z_orderclause.C202=-i then z_sql = z_sql & z_sep & """C202"" desc ": z_sep=","
    if z_orderclause.C203=i then z_sql = z_sql & z_sep & """C203""": z_sep=","
    if z_orderclause.C203=-i then z_sql = z_sql & z_sep & """C203"" desc ": z_sep=","
    if z_orderclause.C204=i then z_sql = z_sql & z_sep & """C204""": z_sep=","
    if z_orderclause.C204=-i then z_sql = z_sql & z_sep & """C204"" desc ": z_sep=","
    if z_orderclause.C205=i then z_sql = z_sql & z_sep & """C205""": z_sep=","
    if z_orderclause.C205=-i then z_sql = z_sql & z_sep & """C205"" desc ": z_sep=","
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
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ID""", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C0 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C0""", z_whereclause.C0, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C2 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C2""", z_whereclause.C2, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C3 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C3""", z_whereclause.C3, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C4 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C4""", z_whereclause.C4, DbType.Single): z_sep = " and "
        If z_whereclause.z_bool.C5 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C5""", z_whereclause.C5, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.C6 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C6""", z_whereclause.C6, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.C7 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C7""", z_whereclause.C7, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.C8 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C8""", z_whereclause.C8, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C9 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C9""", z_whereclause.C9, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C10 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C10""", z_whereclause.C10, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C11 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C11""", z_whereclause.C11, DbType.Boolean): z_sep = " and "
        If z_whereclause.z_bool.C12 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C12""", z_whereclause.C12, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C13 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C13""", z_whereclause.C13, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C14 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C14""", z_whereclause.C14, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.C16 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C16""", z_whereclause.C16, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C17 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C17""", z_whereclause.C17, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C18 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C18""", z_whereclause.C18, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.C19 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C19""", z_whereclause.C19, DbType.Int64): z_sep = " and "
        If z_whereclause.z_bool.C20 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C20""", z_whereclause.C20, DbType.Int64): z_sep = " and "
        If z_whereclause.z_bool.C21 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C21""", z_whereclause.C21, DbType.Int64): z_sep = " and "
        If z_whereclause.z_bool.C72 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C72""", z_whereclause.C72, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C128 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C128""", z_whereclause.C128, DbType.Binary): z_sep = " and "
        If z_whereclause.z_bool.C129 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C129""", z_whereclause.C129, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C130 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C130""", z_whereclause.C130, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C131 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C131""", z_whereclause.C131, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.C132 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C132""", z_whereclause.C132, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C133 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C133""", z_whereclause.C133, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.C134 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C134""", z_whereclause.C134, DbType.Time): z_sep = " and "
        If z_whereclause.z_bool.C135 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C135""", z_whereclause.C135, DbType.DateTime): z_sep = " and "
        If z_whereclause.z_bool.C139 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C139""", z_whereclause.C139, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.C200 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C200""", z_whereclause.C200, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C201 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C201""", z_whereclause.C201, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C202 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C202""", z_whereclause.C202, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C203 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C203""", z_whereclause.C203, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.C204 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C204""", z_whereclause.C204, DbType.Binary): z_sep = " and "
        If z_whereclause.z_bool.C205 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """C205""", z_whereclause.C205, DbType.Binary): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("AllTypes: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """ID""", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C0""", My_Key(1), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C2""", My_Key(2), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C3""", My_Key(3), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C4""", My_Key(4), DbType.Single)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C5""", My_Key(5), DbType.Double)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C6""", My_Key(6), DbType.Decimal)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C7""", My_Key(7), DbType.Date)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C8""", My_Key(8), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C9""", My_Key(9), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C10""", My_Key(10), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C11""", My_Key(11), DbType.Boolean)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C12""", My_Key(12), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C13""", My_Key(13), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C14""", My_Key(14), DbType.Decimal)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C16""", My_Key(15), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C17""", My_Key(16), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C18""", My_Key(17), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C19""", My_Key(18), DbType.Int64)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C20""", My_Key(19), DbType.Int64)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C21""", My_Key(20), DbType.Int64)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C72""", My_Key(21), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C128""", My_Key(22), DbType.Binary)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C129""", My_Key(23), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C130""", My_Key(24), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C131""", My_Key(25), DbType.Decimal)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C132""", My_Key(26), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C133""", My_Key(27), DbType.Date)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C134""", My_Key(28), DbType.Time)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C135""", My_Key(29), DbType.DateTime)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C139""", My_Key(30), DbType.Decimal)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C200""", My_Key(31), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C201""", My_Key(32), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C202""", My_Key(33), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C203""", My_Key(34), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C204""", My_Key(35), DbType.Binary)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """C205""", My_Key(36), DbType.Binary)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(36)
        My_Key(0) = base_Ledger.Number_Read(rdr("ID"))
        My_Key(1) = rdr("C0")
        My_Key(2) = base_Ledger.Number_Read(rdr("C2"))
        My_Key(3) = base_Ledger.Number_Read(rdr("C3"))
        My_Key(4) = base_Ledger.Number_Read(rdr("C4"))
        My_Key(5) = base_Ledger.Number_Read(rdr("C5"))
        My_Key(6) = base_Ledger.Number_Read(rdr("C6"))
        My_Key(7) = base_Ledger.Date_Read(rdr("C7"))
        My_Key(8) = rdr("C8")
        My_Key(9) = rdr("C9")
        My_Key(10) = rdr("C10")
        My_Key(11) = rdr("C11")
        My_Key(12) = rdr("C12")
        My_Key(13) = rdr("C13")
        My_Key(14) = base_Ledger.Number_Read(rdr("C14"))
        My_Key(15) = base_Ledger.Number_Read(rdr("C16"))
        My_Key(16) = base_Ledger.Number_Read(rdr("C17"))
        My_Key(17) = base_Ledger.Number_Read(rdr("C18"))
        My_Key(18) = base_Ledger.Number_Read(rdr("C19"))
        My_Key(19) = base_Ledger.Number_Read(rdr("C20"))
        My_Key(20) = base_Ledger.Number_Read(rdr("C21"))
        My_Key(21) = rdr("C72")
        My_Key(22) = base_Ledger.Number_Read(rdr("C128"))
        My_Key(23) = rdr("C129")
        My_Key(24) = rdr("C130")
        My_Key(25) = base_Ledger.Number_Read(rdr("C131"))
        My_Key(26) = rdr("C132")
        My_Key(27) = base_Ledger.Date_Read(rdr("C133"))
        My_Key(28) = base_Ledger.Date_Read(rdr("C134"))
        My_Key(29) = base_Ledger.Date_Read(rdr("C135"))
        My_Key(30) = base_Ledger.Number_Read(rdr("C139"))
        My_Key(31) = rdr("C200")
        My_Key(32) = rdr("C201")
        My_Key(33) = rdr("C202")
        My_Key(34) = rdr("C203")
        My_Key(35) = base_Ledger.Number_Read(rdr("C204"))
        My_Key(36) = rdr("C205")
    End Sub
    Private Function GetAllTypesReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""AllTypes""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""AllTypes""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""AllTypes""" & My_Key_Where(cmd)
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
            z_sql = "update ""AllTypes"" set "
            If z_bool.ID then z_sql = z_sql & z_sep & """ID""=" & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.C0 then z_sql = z_sql & z_sep & """C0""=" & base_Ledger.Add_Parameter(cmd, z_C0, DbType.String): z_sep = ", "
            If z_bool.C2 then z_sql = z_sql & z_sep & """C2""=" & base_Ledger.Add_Parameter(cmd, z_C2, DbType.Int32): z_sep = ", "
            If z_bool.C3 then z_sql = z_sql & z_sep & """C3""=" & base_Ledger.Add_Parameter(cmd, z_C3, DbType.Int32): z_sep = ", "
            If z_bool.C4 then z_sql = z_sql & z_sep & """C4""=" & base_Ledger.Add_Parameter(cmd, z_C4, DbType.Single): z_sep = ", "
            If z_bool.C5 then z_sql = z_sql & z_sep & """C5""=" & base_Ledger.Add_Parameter(cmd, z_C5, DbType.Double): z_sep = ", "
            If z_bool.C6 then z_sql = z_sql & z_sep & """C6""=" & base_Ledger.Add_Parameter(cmd, z_C6, DbType.Decimal): z_sep = ", "
            If z_bool.C7 then z_sql = z_sql & z_sep & """C7""=" & base_Ledger.Add_Parameter(cmd, z_C7, DbType.Date): z_sep = ", "
            If z_bool.C8 then z_sql = z_sql & z_sep & """C8""=" & base_Ledger.Add_Parameter(cmd, z_C8, DbType.String): z_sep = ", "
            If z_bool.C9 then z_sql = z_sql & z_sep & """C9""=" & base_Ledger.Add_Parameter(cmd, z_C9, DbType.String): z_sep = ", "
            If z_bool.C10 then z_sql = z_sql & z_sep & """C10""=" & base_Ledger.Add_Parameter(cmd, z_C10, DbType.String): z_sep = ", "
            If z_bool.C11 then z_sql = z_sql & z_sep & """C11""=" & base_Ledger.Add_Parameter(cmd, z_C11, DbType.Boolean): z_sep = ", "
            If z_bool.C12 then z_sql = z_sql & z_sep & """C12""=" & base_Ledger.Add_Parameter(cmd, z_C12, DbType.String): z_sep = ", "
            If z_bool.C13 then z_sql = z_sql & z_sep & """C13""=" & base_Ledger.Add_Parameter(cmd, z_C13, DbType.String): z_sep = ", "
            If z_bool.C14 then z_sql = z_sql & z_sep & """C14""=" & base_Ledger.Add_Parameter(cmd, z_C14, DbType.Decimal): z_sep = ", "
            If z_bool.C16 then z_sql = z_sql & z_sep & """C16""=" & base_Ledger.Add_Parameter(cmd, z_C16, DbType.Int32): z_sep = ", "
            If z_bool.C17 then z_sql = z_sql & z_sep & """C17""=" & base_Ledger.Add_Parameter(cmd, z_C17, DbType.Int32): z_sep = ", "
            If z_bool.C18 then z_sql = z_sql & z_sep & """C18""=" & base_Ledger.Add_Parameter(cmd, z_C18, DbType.Int32): z_sep = ", "
            If z_bool.C19 then z_sql = z_sql & z_sep & """C19""=" & base_Ledger.Add_Parameter(cmd, z_C19, DbType.Int64): z_sep = ", "
            If z_bool.C20 then z_sql = z_sql & z_sep & """C20""=" & base_Ledger.Add_Parameter(cmd, z_C20, DbType.Int64): z_sep = ", "
            If z_bool.C21 then z_sql = z_sql & z_sep & """C21""=" & base_Ledger.Add_Parameter(cmd, z_C21, DbType.Int64): z_sep = ", "
            If z_bool.C72 then z_sql = z_sql & z_sep & """C72""=" & base_Ledger.Add_Parameter(cmd, z_C72, DbType.String): z_sep = ", "
            If z_bool.C128 then z_sql = z_sql & z_sep & """C128""=" & base_Ledger.Add_Parameter(cmd, z_C128, DbType.Binary): z_sep = ", "
            If z_bool.C129 then z_sql = z_sql & z_sep & """C129""=" & base_Ledger.Add_Parameter(cmd, z_C129, DbType.String): z_sep = ", "
            If z_bool.C130 then z_sql = z_sql & z_sep & """C130""=" & base_Ledger.Add_Parameter(cmd, z_C130, DbType.String): z_sep = ", "
            If z_bool.C131 then z_sql = z_sql & z_sep & """C131""=" & base_Ledger.Add_Parameter(cmd, z_C131, DbType.Decimal): z_sep = ", "
            If z_bool.C132 then z_sql = z_sql & z_sep & """C132""=" & base_Ledger.Add_Parameter(cmd, z_C132, DbType.String): z_sep = ", "
            If z_bool.C133 then z_sql = z_sql & z_sep & """C133""=" & base_Ledger.Add_Parameter(cmd, z_C133, DbType.Date): z_sep = ", "
            If z_bool.C134 then z_sql = z_sql & z_sep & """C134""=" & base_Ledger.Add_Parameter(cmd, z_C134, DbType.Time): z_sep = ", "
            If z_bool.C135 then z_sql = z_sql & z_sep & """C135""=" & base_Ledger.Add_Parameter(cmd, z_C135, DbType.DateTime): z_sep = ", "
            If z_bool.C139 then z_sql = z_sql & z_sep & """C139""=" & base_Ledger.Add_Parameter(cmd, z_C139, DbType.Decimal): z_sep = ", "
            If z_bool.C200 then z_sql = z_sql & z_sep & """C200""=" & base_Ledger.Add_Parameter(cmd, z_C200, DbType.String): z_sep = ", "
            If z_bool.C201 then z_sql = z_sql & z_sep & """C201""=" & base_Ledger.Add_Parameter(cmd, z_C201, DbType.String): z_sep = ", "
            If z_bool.C202 then z_sql = z_sql & z_sep & """C202""=" & base_Ledger.Add_Parameter(cmd, z_C202, DbType.String): z_sep = ", "
            If z_bool.C203 then z_sql = z_sql & z_sep & """C203""=" & base_Ledger.Add_Parameter(cmd, z_C203, DbType.String): z_sep = ", "
            If z_bool.C204 then z_sql = z_sql & z_sep & """C204""=" & base_Ledger.Add_Parameter(cmd, z_C204, DbType.Binary): z_sep = ", "
            If z_bool.C205 then z_sql = z_sql & z_sep & """C205""=" & base_Ledger.Add_Parameter(cmd, z_C205, DbType.Binary): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.C0 Then My_Key(1) = z_C0
                If z_bool.C2 Then My_Key(2) = z_C2
                If z_bool.C3 Then My_Key(3) = z_C3
                If z_bool.C4 Then My_Key(4) = z_C4
                If z_bool.C5 Then My_Key(5) = z_C5
                If z_bool.C6 Then My_Key(6) = z_C6
                If z_bool.C7 Then My_Key(7) = z_C7
                If z_bool.C8 Then My_Key(8) = z_C8
                If z_bool.C9 Then My_Key(9) = z_C9
                If z_bool.C10 Then My_Key(10) = z_C10
                If z_bool.C11 Then My_Key(11) = z_C11
                If z_bool.C12 Then My_Key(12) = z_C12
                If z_bool.C13 Then My_Key(13) = z_C13
                If z_bool.C14 Then My_Key(14) = z_C14
                If z_bool.C16 Then My_Key(15) = z_C16
                If z_bool.C17 Then My_Key(16) = z_C17
                If z_bool.C18 Then My_Key(17) = z_C18
                If z_bool.C19 Then My_Key(18) = z_C19
                If z_bool.C20 Then My_Key(19) = z_C20
                If z_bool.C21 Then My_Key(20) = z_C21
                If z_bool.C72 Then My_Key(21) = z_C72
                If z_bool.C128 Then My_Key(22) = z_C128
                If z_bool.C129 Then My_Key(23) = z_C129
                If z_bool.C130 Then My_Key(24) = z_C130
                If z_bool.C131 Then My_Key(25) = z_C131
                If z_bool.C132 Then My_Key(26) = z_C132
                If z_bool.C133 Then My_Key(27) = z_C133
                If z_bool.C134 Then My_Key(28) = z_C134
                If z_bool.C135 Then My_Key(29) = z_C135
                If z_bool.C139 Then My_Key(30) = z_C139
                If z_bool.C200 Then My_Key(31) = z_C200
                If z_bool.C201 Then My_Key(32) = z_C201
                If z_bool.C202 Then My_Key(33) = z_C202
                If z_bool.C203 Then My_Key(34) = z_C203
                If z_bool.C204 Then My_Key(35) = z_C204
                If z_bool.C205 Then My_Key(36) = z_C205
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
            z_sql = "insert into ""AllTypes""("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & """ID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.C0 then z_sql = z_sql & z_sep & """C0""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C0, DbType.String): z_sep = ", "
            If z_bool.C2 then z_sql = z_sql & z_sep & """C2""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C2, DbType.Int32): z_sep = ", "
            If z_bool.C3 then z_sql = z_sql & z_sep & """C3""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C3, DbType.Int32): z_sep = ", "
            If z_bool.C4 then z_sql = z_sql & z_sep & """C4""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C4, DbType.Single): z_sep = ", "
            If z_bool.C5 then z_sql = z_sql & z_sep & """C5""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C5, DbType.Double): z_sep = ", "
            If z_bool.C6 then z_sql = z_sql & z_sep & """C6""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C6, DbType.Decimal): z_sep = ", "
            If z_bool.C7 then z_sql = z_sql & z_sep & """C7""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C7, DbType.Date): z_sep = ", "
            If z_bool.C8 then z_sql = z_sql & z_sep & """C8""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C8, DbType.String): z_sep = ", "
            If z_bool.C9 then z_sql = z_sql & z_sep & """C9""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C9, DbType.String): z_sep = ", "
            If z_bool.C10 then z_sql = z_sql & z_sep & """C10""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C10, DbType.String): z_sep = ", "
            If z_bool.C11 then z_sql = z_sql & z_sep & """C11""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C11, DbType.Boolean): z_sep = ", "
            If z_bool.C12 then z_sql = z_sql & z_sep & """C12""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C12, DbType.String): z_sep = ", "
            If z_bool.C13 then z_sql = z_sql & z_sep & """C13""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C13, DbType.String): z_sep = ", "
            If z_bool.C14 then z_sql = z_sql & z_sep & """C14""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C14, DbType.Decimal): z_sep = ", "
            If z_bool.C16 then z_sql = z_sql & z_sep & """C16""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C16, DbType.Int32): z_sep = ", "
            If z_bool.C17 then z_sql = z_sql & z_sep & """C17""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C17, DbType.Int32): z_sep = ", "
            If z_bool.C18 then z_sql = z_sql & z_sep & """C18""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C18, DbType.Int32): z_sep = ", "
            If z_bool.C19 then z_sql = z_sql & z_sep & """C19""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C19, DbType.Int64): z_sep = ", "
            If z_bool.C20 then z_sql = z_sql & z_sep & """C20""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C20, DbType.Int64): z_sep = ", "
            If z_bool.C21 then z_sql = z_sql & z_sep & """C21""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C21, DbType.Int64): z_sep = ", "
            If z_bool.C72 then z_sql = z_sql & z_sep & """C72""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C72, DbType.String): z_sep = ", "
            If z_bool.C128 then z_sql = z_sql & z_sep & """C128""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C128, DbType.Binary): z_sep = ", "
            If z_bool.C129 then z_sql = z_sql & z_sep & """C129""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C129, DbType.String): z_sep = ", "
            If z_bool.C130 then z_sql = z_sql & z_sep & """C130""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C130, DbType.String): z_sep = ", "
            If z_bool.C131 then z_sql = z_sql & z_sep & """C131""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C131, DbType.Decimal): z_sep = ", "
            If z_bool.C132 then z_sql = z_sql & z_sep & """C132""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C132, DbType.String): z_sep = ", "
            If z_bool.C133 then z_sql = z_sql & z_sep & """C133""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C133, DbType.Date): z_sep = ", "
            If z_bool.C134 then z_sql = z_sql & z_sep & """C134""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C134, DbType.Time): z_sep = ", "
            If z_bool.C135 then z_sql = z_sql & z_sep & """C135""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C135, DbType.DateTime): z_sep = ", "
            If z_bool.C139 then z_sql = z_sql & z_sep & """C139""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C139, DbType.Decimal): z_sep = ", "
            If z_bool.C200 then z_sql = z_sql & z_sep & """C200""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C200, DbType.String): z_sep = ", "
            If z_bool.C201 then z_sql = z_sql & z_sep & """C201""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C201, DbType.String): z_sep = ", "
            If z_bool.C202 then z_sql = z_sql & z_sep & """C202""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C202, DbType.String): z_sep = ", "
            If z_bool.C203 then z_sql = z_sql & z_sep & """C203""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C203, DbType.String): z_sep = ", "
            If z_bool.C204 then z_sql = z_sql & z_sep & """C204""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C204, DbType.Binary): z_sep = ", "
            If z_bool.C205 then z_sql = z_sql & z_sep & """C205""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_C205, DbType.Binary): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetAllTypesReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("C0")) Then z_C0=rdr("C0")
                If Not IsDBNull(rdr("C2")) Then z_C2=base_Ledger.Number_Read(rdr("C2"))
                If Not IsDBNull(rdr("C3")) Then z_C3=base_Ledger.Number_Read(rdr("C3"))
                If Not IsDBNull(rdr("C4")) Then z_C4=base_Ledger.Number_Read(rdr("C4"))
                If Not IsDBNull(rdr("C5")) Then z_C5=base_Ledger.Number_Read(rdr("C5"))
                If Not IsDBNull(rdr("C6")) Then z_C6=base_Ledger.Number_Read(rdr("C6"))
                If Not IsDBNull(rdr("C7")) Then z_C7=base_Ledger.Date_Read(rdr("C7"))
                If Not IsDBNull(rdr("C8")) Then z_C8=rdr("C8")
                If Not IsDBNull(rdr("C9")) Then z_C9=rdr("C9")
                If Not IsDBNull(rdr("C10")) Then z_C10=rdr("C10")
                If Not IsDBNull(rdr("C11")) Then z_C11=rdr("C11")
                If Not IsDBNull(rdr("C12")) Then z_C12=rdr("C12")
                If Not IsDBNull(rdr("C13")) Then z_C13=rdr("C13")
                If Not IsDBNull(rdr("C14")) Then z_C14=base_Ledger.Number_Read(rdr("C14"))
                If Not IsDBNull(rdr("C16")) Then z_C16=base_Ledger.Number_Read(rdr("C16"))
                If Not IsDBNull(rdr("C17")) Then z_C17=base_Ledger.Number_Read(rdr("C17"))
                If Not IsDBNull(rdr("C18")) Then z_C18=base_Ledger.Number_Read(rdr("C18"))
                If Not IsDBNull(rdr("C19")) Then z_C19=base_Ledger.Number_Read(rdr("C19"))
                If Not IsDBNull(rdr("C20")) Then z_C20=base_Ledger.Number_Read(rdr("C20"))
                If Not IsDBNull(rdr("C21")) Then z_C21=base_Ledger.Number_Read(rdr("C21"))
                If Not IsDBNull(rdr("C72")) Then z_C72=rdr("C72")
                If Not IsDBNull(rdr("C128")) Then z_C128=base_Ledger.Number_Read(rdr("C128"))
                If Not IsDBNull(rdr("C129")) Then z_C129=rdr("C129")
                If Not IsDBNull(rdr("C130")) Then z_C130=rdr("C130")
                If Not IsDBNull(rdr("C131")) Then z_C131=base_Ledger.Number_Read(rdr("C131"))
                If Not IsDBNull(rdr("C132")) Then z_C132=rdr("C132")
                If Not IsDBNull(rdr("C133")) Then z_C133=base_Ledger.Date_Read(rdr("C133"))
                If Not IsDBNull(rdr("C134")) Then z_C134=base_Ledger.Date_Read(rdr("C134"))
                If Not IsDBNull(rdr("C135")) Then z_C135=base_Ledger.Date_Read(rdr("C135"))
                If Not IsDBNull(rdr("C139")) Then z_C139=base_Ledger.Number_Read(rdr("C139"))
                If Not IsDBNull(rdr("C200")) Then z_C200=rdr("C200")
                If Not IsDBNull(rdr("C201")) Then z_C201=rdr("C201")
                If Not IsDBNull(rdr("C202")) Then z_C202=rdr("C202")
                If Not IsDBNull(rdr("C203")) Then z_C203=rdr("C203")
                If Not IsDBNull(rdr("C204")) Then z_C204=base_Ledger.Number_Read(rdr("C204"))
                If Not IsDBNull(rdr("C205")) Then z_C205=rdr("C205")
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
                    cmd.CommandText = "select * from ""AllTypes""" & z_where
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
        dim y_AllTypes as AllTypes
        Try
            rdr = GetAllTypesReader()
            While (rdr.Read())
                y_AllTypes = New AllTypes()
                If Not IsDBNull(rdr("ID")) Then y_AllTypes.ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("C0")) Then y_AllTypes.C0=rdr("C0")
                If Not IsDBNull(rdr("C2")) Then y_AllTypes.C2=base_Ledger.Number_Read(rdr("C2"))
                If Not IsDBNull(rdr("C3")) Then y_AllTypes.C3=base_Ledger.Number_Read(rdr("C3"))
                If Not IsDBNull(rdr("C4")) Then y_AllTypes.C4=base_Ledger.Number_Read(rdr("C4"))
                If Not IsDBNull(rdr("C5")) Then y_AllTypes.C5=base_Ledger.Number_Read(rdr("C5"))
                If Not IsDBNull(rdr("C6")) Then y_AllTypes.C6=base_Ledger.Number_Read(rdr("C6"))
                If Not IsDBNull(rdr("C7")) Then y_AllTypes.C7=base_Ledger.Date_Read(rdr("C7"))
                If Not IsDBNull(rdr("C8")) Then y_AllTypes.C8=rdr("C8")
                If Not IsDBNull(rdr("C9")) Then y_AllTypes.C9=rdr("C9")
                If Not IsDBNull(rdr("C10")) Then y_AllTypes.C10=rdr("C10")
                If Not IsDBNull(rdr("C11")) Then y_AllTypes.C11=rdr("C11")
                If Not IsDBNull(rdr("C12")) Then y_AllTypes.C12=rdr("C12")
                If Not IsDBNull(rdr("C13")) Then y_AllTypes.C13=rdr("C13")
                If Not IsDBNull(rdr("C14")) Then y_AllTypes.C14=base_Ledger.Number_Read(rdr("C14"))
                If Not IsDBNull(rdr("C16")) Then y_AllTypes.C16=base_Ledger.Number_Read(rdr("C16"))
                If Not IsDBNull(rdr("C17")) Then y_AllTypes.C17=base_Ledger.Number_Read(rdr("C17"))
                If Not IsDBNull(rdr("C18")) Then y_AllTypes.C18=base_Ledger.Number_Read(rdr("C18"))
                If Not IsDBNull(rdr("C19")) Then y_AllTypes.C19=base_Ledger.Number_Read(rdr("C19"))
                If Not IsDBNull(rdr("C20")) Then y_AllTypes.C20=base_Ledger.Number_Read(rdr("C20"))
                If Not IsDBNull(rdr("C21")) Then y_AllTypes.C21=base_Ledger.Number_Read(rdr("C21"))
                If Not IsDBNull(rdr("C72")) Then y_AllTypes.C72=rdr("C72")
                If Not IsDBNull(rdr("C128")) Then y_AllTypes.C128=base_Ledger.Number_Read(rdr("C128"))
                If Not IsDBNull(rdr("C129")) Then y_AllTypes.C129=rdr("C129")
                If Not IsDBNull(rdr("C130")) Then y_AllTypes.C130=rdr("C130")
                If Not IsDBNull(rdr("C131")) Then y_AllTypes.C131=base_Ledger.Number_Read(rdr("C131"))
                If Not IsDBNull(rdr("C132")) Then y_AllTypes.C132=rdr("C132")
                If Not IsDBNull(rdr("C133")) Then y_AllTypes.C133=base_Ledger.Date_Read(rdr("C133"))
                If Not IsDBNull(rdr("C134")) Then y_AllTypes.C134=base_Ledger.Date_Read(rdr("C134"))
                If Not IsDBNull(rdr("C135")) Then y_AllTypes.C135=base_Ledger.Date_Read(rdr("C135"))
                If Not IsDBNull(rdr("C139")) Then y_AllTypes.C139=base_Ledger.Number_Read(rdr("C139"))
                If Not IsDBNull(rdr("C200")) Then y_AllTypes.C200=rdr("C200")
                If Not IsDBNull(rdr("C201")) Then y_AllTypes.C201=rdr("C201")
                If Not IsDBNull(rdr("C202")) Then y_AllTypes.C202=rdr("C202")
                If Not IsDBNull(rdr("C203")) Then y_AllTypes.C203=rdr("C203")
                If Not IsDBNull(rdr("C204")) Then y_AllTypes.C204=base_Ledger.Number_Read(rdr("C204"))
                If Not IsDBNull(rdr("C205")) Then y_AllTypes.C205=rdr("C205")
                y_AllTypes.Take_Key(rdr)
                liste.Add (y_AllTypes)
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
        dim y_AllTypes as AllTypes
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_AllTypes = New AllTypes()
                    If Not IsDBNull(rdr("ID")) Then y_AllTypes.ID=base_Ledger.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("C0")) Then y_AllTypes.C0=rdr("C0")
                    If Not IsDBNull(rdr("C2")) Then y_AllTypes.C2=base_Ledger.Number_Read(rdr("C2"))
                    If Not IsDBNull(rdr("C3")) Then y_AllTypes.C3=base_Ledger.Number_Read(rdr("C3"))
                    If Not IsDBNull(rdr("C4")) Then y_AllTypes.C4=base_Ledger.Number_Read(rdr("C4"))
                    If Not IsDBNull(rdr("C5")) Then y_AllTypes.C5=base_Ledger.Number_Read(rdr("C5"))
                    If Not IsDBNull(rdr("C6")) Then y_AllTypes.C6=base_Ledger.Number_Read(rdr("C6"))
                    If Not IsDBNull(rdr("C7")) Then y_AllTypes.C7=base_Ledger.Date_Read(rdr("C7"))
                    If Not IsDBNull(rdr("C8")) Then y_AllTypes.C8=rdr("C8")
                    If Not IsDBNull(rdr("C9")) Then y_AllTypes.C9=rdr("C9")
                    If Not IsDBNull(rdr("C10")) Then y_AllTypes.C10=rdr("C10")
                    If Not IsDBNull(rdr("C11")) Then y_AllTypes.C11=rdr("C11")
                    If Not IsDBNull(rdr("C12")) Then y_AllTypes.C12=rdr("C12")
                    If Not IsDBNull(rdr("C13")) Then y_AllTypes.C13=rdr("C13")
                    If Not IsDBNull(rdr("C14")) Then y_AllTypes.C14=base_Ledger.Number_Read(rdr("C14"))
                    If Not IsDBNull(rdr("C16")) Then y_AllTypes.C16=base_Ledger.Number_Read(rdr("C16"))
                    If Not IsDBNull(rdr("C17")) Then y_AllTypes.C17=base_Ledger.Number_Read(rdr("C17"))
                    If Not IsDBNull(rdr("C18")) Then y_AllTypes.C18=base_Ledger.Number_Read(rdr("C18"))
                    If Not IsDBNull(rdr("C19")) Then y_AllTypes.C19=base_Ledger.Number_Read(rdr("C19"))
                    If Not IsDBNull(rdr("C20")) Then y_AllTypes.C20=base_Ledger.Number_Read(rdr("C20"))
                    If Not IsDBNull(rdr("C21")) Then y_AllTypes.C21=base_Ledger.Number_Read(rdr("C21"))
                    If Not IsDBNull(rdr("C72")) Then y_AllTypes.C72=rdr("C72")
                    If Not IsDBNull(rdr("C128")) Then y_AllTypes.C128=base_Ledger.Number_Read(rdr("C128"))
                    If Not IsDBNull(rdr("C129")) Then y_AllTypes.C129=rdr("C129")
                    If Not IsDBNull(rdr("C130")) Then y_AllTypes.C130=rdr("C130")
                    If Not IsDBNull(rdr("C131")) Then y_AllTypes.C131=base_Ledger.Number_Read(rdr("C131"))
                    If Not IsDBNull(rdr("C132")) Then y_AllTypes.C132=rdr("C132")
                    If Not IsDBNull(rdr("C133")) Then y_AllTypes.C133=base_Ledger.Date_Read(rdr("C133"))
                    If Not IsDBNull(rdr("C134")) Then y_AllTypes.C134=base_Ledger.Date_Read(rdr("C134"))
                    If Not IsDBNull(rdr("C135")) Then y_AllTypes.C135=base_Ledger.Date_Read(rdr("C135"))
                    If Not IsDBNull(rdr("C139")) Then y_AllTypes.C139=base_Ledger.Number_Read(rdr("C139"))
                    If Not IsDBNull(rdr("C200")) Then y_AllTypes.C200=rdr("C200")
                    If Not IsDBNull(rdr("C201")) Then y_AllTypes.C201=rdr("C201")
                    If Not IsDBNull(rdr("C202")) Then y_AllTypes.C202=rdr("C202")
                    If Not IsDBNull(rdr("C203")) Then y_AllTypes.C203=rdr("C203")
                    If Not IsDBNull(rdr("C204")) Then y_AllTypes.C204=base_Ledger.Number_Read(rdr("C204"))
                    If Not IsDBNull(rdr("C205")) Then y_AllTypes.C205=rdr("C205")
                    y_AllTypes.Take_Key(rdr)
                    liste.Add (y_AllTypes)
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

Public Class Date_Criteria
    Private z_Date As Date
    Private z_Next As Date
    Private z_Order As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_Date
        Public [Date] As Boolean
        Public [Next] As Boolean
        Public Order As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Date
#Region "Propriétés"
    Public Property [Date]() As Date
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date = True
            z_Date = Value
        End Set
    End Property
    Public Property [Next]() As Date
        Get
            Return z_Next
        End Get
        Set(ByVal Value As Date)
            z_bool.Next = True
            z_Next = Value
        End Set
    End Property
    Public Property Order() As Integer
        Get
            Return z_Order
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order = True
            z_Order = Value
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

Public Class Date_Order
    Private z_Date As Integer
    Private z_Next As Integer
    Private z_Order As Integer
#Region "Propriétés"
    Public Property [Date]() As Integer
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Integer)
            z_Date = Value
        End Set
    End Property
    Public Property [Next]() As Integer
        Get
            Return z_Next
        End Get
        Set(ByVal Value As Integer)
            z_Next = Value
        End Set
    End Property
    Public Property Order() As Integer
        Get
            Return z_Order
        End Get
        Set(ByVal Value As Integer)
            z_Order = Value
        End Set
    End Property
#End Region
End Class

Public Class [Date]
    Private z_Date As Date
    Private z_Next As Date
    Private z_Order As Integer
    Private z_WhereClause As Date_Criteria
    Private z_OrderClause As Date_Order
    'Foreign Keys
    Private z_Order_2 As Order
    Protected z_Umsätze As Arraylist
    Protected Structure IsDirty_Date
        Public [Date] As Boolean
        Public [Next] As Boolean
        Public Order As Boolean
        Public Order_2 As Boolean
        Public Umsätze As Boolean
    End Structure
    Protected z_bool as IsDirty_Date
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property [Date]() As Date
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date = True
            z_Date = Value
        End Set
    End Property
    Public Property [Next]() As Date
        Get
            Return z_Next
        End Get
        Set(ByVal Value As Date)
            z_bool.Next = True
            z_Next = Value
        End Set
    End Property
    Public Property Order() As Integer
        Get
            Return z_Order
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order = True
            z_Order = Value
        End Set
    End Property
    Public Property Where() As Date_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Date_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Date_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Date_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Order_2() As Order
        Get
            If Not z_bool.Order_2 Then
                z_Order_2 = New Order

                z_Order_2.Where.OrderID = z_Order
                z_Order_2.search()
                z_bool.Order_2 = True
            End If
            Return z_Order_2
        End Get
    End Property
    Public ReadOnly Property Umsätze() As ArrayList
        Get
            If Not z_bool.Umsätze Then
                Dim y_Umsätze As Umsätze
                y_Umsätze = New Umsätze

                y_Umsätze.Where.Jahr = z_Order
                z_Umsätze = y_Umsätze.list
                z_bool.Umsätze = True
            End If
            Return z_Umsätze
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Date_Criteria
                z_OrderClause = new Date_Order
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
    if z_orderclause.Date=i then z_sql = z_sql & z_sep & """Date""": z_sep=","
    if z_orderclause.Date=-i then z_sql = z_sql & z_sep & """Date"" desc ": z_sep=","
    if z_orderclause.Next=i then z_sql = z_sql & z_sep & """Next""": z_sep=","
    if z_orderclause.Next=-i then z_sql = z_sql & z_sep & """Next"" desc ": z_sep=","
    if z_orderclause.Order=i then z_sql = z_sql & z_sep & """Order""": z_sep=","
    if z_orderclause.Order=-i then z_sql = z_sql & z_sep & """Order"" desc ": z_sep=","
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
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date""", z_whereclause.Date, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.Next then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Next""", z_whereclause.Next, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.Order then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order""", z_whereclause.Order, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Date: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """Date""", My_Key(0), DbType.Date)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Next""", My_Key(1), DbType.Date)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Order""", My_Key(2), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = base_Ledger.Date_Read(rdr("Date"))
        My_Key(1) = base_Ledger.Date_Read(rdr("Next"))
        My_Key(2) = base_Ledger.Number_Read(rdr("Order"))
    End Sub
    Private Function GetDateReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Date""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Date""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Date""" & My_Key_Where(cmd)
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
            z_sql = "update ""Date"" set "
            If z_bool.Date then z_sql = z_sql & z_sep & """Date""=" & base_Ledger.Add_Parameter(cmd, z_Date, DbType.Date): z_sep = ", "
            If z_bool.Next then z_sql = z_sql & z_sep & """Next""=" & base_Ledger.Add_Parameter(cmd, z_Next, DbType.Date): z_sep = ", "
            If z_bool.Order then z_sql = z_sql & z_sep & """Order""=" & base_Ledger.Add_Parameter(cmd, z_Order, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.Date Then My_Key(0) = z_Date
                If z_bool.Next Then My_Key(1) = z_Next
                If z_bool.Order Then My_Key(2) = z_Order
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
            z_sql = "insert into ""Date""("
            z_values = ""
            If z_bool.Date then z_sql = z_sql & z_sep & """Date""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Date, DbType.Date): z_sep = ", "
            If z_bool.Next then z_sql = z_sql & z_sep & """Next""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Next, DbType.Date): z_sep = ", "
            If z_bool.Order then z_sql = z_sql & z_sep & """Order""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Order, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetDateReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Date")) Then z_Date=base_Ledger.Date_Read(rdr("Date"))
                If Not IsDBNull(rdr("Next")) Then z_Next=base_Ledger.Date_Read(rdr("Next"))
                If Not IsDBNull(rdr("Order")) Then z_Order=base_Ledger.Number_Read(rdr("Order"))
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
                    cmd.CommandText = "select * from ""Date""" & z_where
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
        dim y_Date as [Date]
        Try
            rdr = GetDateReader()
            While (rdr.Read())
                y_Date = New [Date]()
                If Not IsDBNull(rdr("Date")) Then y_Date.Date=base_Ledger.Date_Read(rdr("Date"))
                If Not IsDBNull(rdr("Next")) Then y_Date.Next=base_Ledger.Date_Read(rdr("Next"))
                If Not IsDBNull(rdr("Order")) Then y_Date.Order=base_Ledger.Number_Read(rdr("Order"))
                y_Date.Take_Key(rdr)
                liste.Add (y_Date)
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
        dim y_Date as [Date]
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Date = New [Date]()
                    If Not IsDBNull(rdr("Date")) Then y_Date.Date=base_Ledger.Date_Read(rdr("Date"))
                    If Not IsDBNull(rdr("Next")) Then y_Date.Next=base_Ledger.Date_Read(rdr("Next"))
                    If Not IsDBNull(rdr("Order")) Then y_Date.Order=base_Ledger.Number_Read(rdr("Order"))
                    y_Date.Take_Key(rdr)
                    liste.Add (y_Date)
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

Public Class Employee_Criteria
    Private z_EmployeeID As Integer
    Private z_ManagerID As Integer
    Private z_Name As String
    Private z_MyWhere As String
    Public Structure IsDirty_Employee
        Public EmployeeID As Boolean
        Public ManagerID As Boolean
        Public Name As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Employee
#Region "Propriétés"
    Public Property EmployeeID() As Integer
        Get
            Return z_EmployeeID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EmployeeID = True
            z_EmployeeID = Value
        End Set
    End Property
    Public Property ManagerID() As Integer
        Get
            Return z_ManagerID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ManagerID = True
            z_ManagerID = Value
        End Set
    End Property
    Public Property Name() As String
        Get
            Return z_Name
        End Get
        Set(ByVal Value As String)
            z_bool.Name = True
            z_Name = Value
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

Public Class Employee_Order
    Private z_EmployeeID As Integer
    Private z_ManagerID As Integer
    Private z_Name As Integer
#Region "Propriétés"
    Public Property EmployeeID() As Integer
        Get
            Return z_EmployeeID
        End Get
        Set(ByVal Value As Integer)
            z_EmployeeID = Value
        End Set
    End Property
    Public Property ManagerID() As Integer
        Get
            Return z_ManagerID
        End Get
        Set(ByVal Value As Integer)
            z_ManagerID = Value
        End Set
    End Property
    Public Property Name() As Integer
        Get
            Return z_Name
        End Get
        Set(ByVal Value As Integer)
            z_Name = Value
        End Set
    End Property
#End Region
End Class

Public Class Employee
    Private z_EmployeeID As Integer
    Private z_ManagerID As Integer
    Private z_Name As String
    Private z_WhereClause As Employee_Criteria
    Private z_OrderClause As Employee_Order
    Protected Structure IsDirty_Employee
        Public EmployeeID As Boolean
        Public ManagerID As Boolean
        Public Name As Boolean
    End Structure
    Protected z_bool as IsDirty_Employee
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property EmployeeID() As Integer
        Get
            Return z_EmployeeID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EmployeeID = True
            z_EmployeeID = Value
        End Set
    End Property
    Public Property ManagerID() As Integer
        Get
            Return z_ManagerID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ManagerID = True
            z_ManagerID = Value
        End Set
    End Property
    Public Property Name() As String
        Get
            Return z_Name
        End Get
        Set(ByVal Value As String)
            z_bool.Name = True
            z_Name = Value
        End Set
    End Property
    Public Property Where() As Employee_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Employee_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Employee_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Employee_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Employee_Criteria
                z_OrderClause = new Employee_Order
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
    if z_orderclause.EmployeeID=i then z_sql = z_sql & z_sep & """EmployeeID""": z_sep=","
    if z_orderclause.EmployeeID=-i then z_sql = z_sql & z_sep & """EmployeeID"" desc ": z_sep=","
    if z_orderclause.ManagerID=i then z_sql = z_sql & z_sep & """ManagerID""": z_sep=","
    if z_orderclause.ManagerID=-i then z_sql = z_sql & z_sep & """ManagerID"" desc ": z_sep=","
    if z_orderclause.Name=i then z_sql = z_sql & z_sep & """Name""": z_sep=","
    if z_orderclause.Name=-i then z_sql = z_sql & z_sep & """Name"" desc ": z_sep=","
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
        If z_whereclause.z_bool.EmployeeID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """EmployeeID""", z_whereclause.EmployeeID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.ManagerID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ManagerID""", z_whereclause.ManagerID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Name""", z_whereclause.Name, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Employee: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """EmployeeID""", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_Ledger.Number_Read(rdr("EmployeeID"))
    End Sub
    Private Function GetEmployeeReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Employee""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Employee""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Employee""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Employee"" set "
            If z_bool.EmployeeID then z_sql = z_sql & z_sep & """EmployeeID""=" & base_Ledger.Add_Parameter(cmd, z_EmployeeID, DbType.Int32): z_sep = ", "
            If z_bool.ManagerID then z_sql = z_sql & z_sep & """ManagerID""=" & base_Ledger.Add_Parameter(cmd, z_ManagerID, DbType.Int32): z_sep = ", "
            If z_bool.Name then z_sql = z_sql & z_sep & """Name""=" & base_Ledger.Add_Parameter(cmd, z_Name, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.EmployeeID Then My_Key(0) = z_EmployeeID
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
            z_sql = "insert into ""Employee""("
            z_values = ""
            If z_bool.EmployeeID then z_sql = z_sql & z_sep & """EmployeeID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_EmployeeID, DbType.Int32): z_sep = ", "
            If z_bool.ManagerID then z_sql = z_sql & z_sep & """ManagerID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ManagerID, DbType.Int32): z_sep = ", "
            If z_bool.Name then z_sql = z_sql & z_sep & """Name""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Name, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.EmployeeID Then My_Key = New Object() {z_EmployeeID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetEmployeeReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("EmployeeID")) Then z_EmployeeID=base_Ledger.Number_Read(rdr("EmployeeID"))
                If Not IsDBNull(rdr("ManagerID")) Then z_ManagerID=base_Ledger.Number_Read(rdr("ManagerID"))
                If Not IsDBNull(rdr("Name")) Then z_Name=rdr("Name")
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
                    cmd.CommandText = "select * from ""Employee""" & z_where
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
        dim y_Employee as Employee
        Try
            rdr = GetEmployeeReader()
            While (rdr.Read())
                y_Employee = New Employee()
                If Not IsDBNull(rdr("EmployeeID")) Then y_Employee.EmployeeID=base_Ledger.Number_Read(rdr("EmployeeID"))
                If Not IsDBNull(rdr("ManagerID")) Then y_Employee.ManagerID=base_Ledger.Number_Read(rdr("ManagerID"))
                If Not IsDBNull(rdr("Name")) Then y_Employee.Name=rdr("Name")
                y_Employee.Take_Key(rdr)
                liste.Add (y_Employee)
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
        dim y_Employee as Employee
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Employee = New Employee()
                    If Not IsDBNull(rdr("EmployeeID")) Then y_Employee.EmployeeID=base_Ledger.Number_Read(rdr("EmployeeID"))
                    If Not IsDBNull(rdr("ManagerID")) Then y_Employee.ManagerID=base_Ledger.Number_Read(rdr("ManagerID"))
                    If Not IsDBNull(rdr("Name")) Then y_Employee.Name=rdr("Name")
                    y_Employee.Take_Key(rdr)
                    liste.Add (y_Employee)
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

Public Class Flight_Criteria
    Private z_FlightNo As String
    Private z_Day As Date
    Private z_FromCode As String
    Private z_ToCode As String
    Private z_MyWhere As String
    Public Structure IsDirty_Flight
        Public FlightNo As Boolean
        Public Day As Boolean
        Public FromCode As Boolean
        Public ToCode As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Flight
#Region "Propriétés"
    Public Property FlightNo() As String
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.FlightNo = True
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Date
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Day = True
            z_Day = Value
        End Set
    End Property
    Public Property FromCode() As String
        Get
            Return z_FromCode
        End Get
        Set(ByVal Value As String)
            z_bool.FromCode = True
            z_FromCode = Value
        End Set
    End Property
    Public Property ToCode() As String
        Get
            Return z_ToCode
        End Get
        Set(ByVal Value As String)
            z_bool.ToCode = True
            z_ToCode = Value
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

Public Class Flight_Order
    Private z_FlightNo As Integer
    Private z_Day As Integer
    Private z_FromCode As Integer
    Private z_ToCode As Integer
#Region "Propriétés"
    Public Property FlightNo() As Integer
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As Integer)
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Integer
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Integer)
            z_Day = Value
        End Set
    End Property
    Public Property FromCode() As Integer
        Get
            Return z_FromCode
        End Get
        Set(ByVal Value As Integer)
            z_FromCode = Value
        End Set
    End Property
    Public Property ToCode() As Integer
        Get
            Return z_ToCode
        End Get
        Set(ByVal Value As Integer)
            z_ToCode = Value
        End Set
    End Property
#End Region
End Class

Public Class Flight
    Private z_FlightNo As String
    Private z_Day As Date
    Private z_FromCode As String
    Private z_ToCode As String
    Private z_WhereClause As Flight_Criteria
    Private z_OrderClause As Flight_Order
    'Foreign Keys
    Private z_Airport As Airport
    Protected z_Seat As Arraylist
    Protected Structure IsDirty_Flight
        Public FlightNo As Boolean
        Public Day As Boolean
        Public FromCode As Boolean
        Public ToCode As Boolean
        Public Airport As Boolean
        Public Seat As Boolean
    End Structure
    Protected z_bool as IsDirty_Flight
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property FlightNo() As String
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.FlightNo = True
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Date
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Day = True
            z_Day = Value
        End Set
    End Property
    Public Property FromCode() As String
        Get
            Return z_FromCode
        End Get
        Set(ByVal Value As String)
            z_bool.FromCode = True
            z_FromCode = Value
        End Set
    End Property
    Public Property ToCode() As String
        Get
            Return z_ToCode
        End Get
        Set(ByVal Value As String)
            z_bool.ToCode = True
            z_ToCode = Value
        End Set
    End Property
    Public Property Where() As Flight_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Flight_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Flight_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Flight_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Airport() As Airport
        Get
            If Not z_bool.Airport Then
                z_Airport = New Airport

                z_Airport.Where.Code = z_FromCode
                z_Airport.Where.Code = z_ToCode
                z_Airport.search()
                z_bool.Airport = True
            End If
            Return z_Airport
        End Get
    End Property
    Public ReadOnly Property Seat() As ArrayList
        Get
            If Not z_bool.Seat Then
                Dim y_Seat As Seat
                y_Seat = New Seat

                y_Seat.Where.FlightNo = z_FlightNo
                y_Seat.Where.Day = z_Day
                z_Seat = y_Seat.list
                z_bool.Seat = True
            End If
            Return z_Seat
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Flight_Criteria
                z_OrderClause = new Flight_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 4
    if z_orderclause.FlightNo=i then z_sql = z_sql & z_sep & """FlightNo""": z_sep=","
    if z_orderclause.FlightNo=-i then z_sql = z_sql & z_sep & """FlightNo"" desc ": z_sep=","
    if z_orderclause.Day=i then z_sql = z_sql & z_sep & """Day""": z_sep=","
    if z_orderclause.Day=-i then z_sql = z_sql & z_sep & """Day"" desc ": z_sep=","
    if z_orderclause.FromCode=i then z_sql = z_sql & z_sep & """FromCode""": z_sep=","
    if z_orderclause.FromCode=-i then z_sql = z_sql & z_sep & """FromCode"" desc ": z_sep=","
    if z_orderclause.ToCode=i then z_sql = z_sql & z_sep & """ToCode""": z_sep=","
    if z_orderclause.ToCode=-i then z_sql = z_sql & z_sep & """ToCode"" desc ": z_sep=","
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
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """FlightNo""", z_whereclause.FlightNo, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Day""", z_whereclause.Day, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.FromCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """FromCode""", z_whereclause.FromCode, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.ToCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ToCode""", z_whereclause.ToCode, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Flight: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """FlightNo""", My_Key(0), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Day""", My_Key(1), DbType.Date)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = rdr("FlightNo")
        My_Key(1) = base_Ledger.Date_Read(rdr("Day"))
    End Sub
    Private Function GetFlightReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Flight""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Flight""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Flight""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Flight"" set "
            If z_bool.FlightNo then z_sql = z_sql & z_sep & """FlightNo""=" & base_Ledger.Add_Parameter(cmd, z_FlightNo, DbType.String): z_sep = ", "
            If z_bool.Day then z_sql = z_sql & z_sep & """Day""=" & base_Ledger.Add_Parameter(cmd, z_Day, DbType.Date): z_sep = ", "
            If z_bool.FromCode then z_sql = z_sql & z_sep & """FromCode""=" & base_Ledger.Add_Parameter(cmd, z_FromCode, DbType.String): z_sep = ", "
            If z_bool.ToCode then z_sql = z_sql & z_sep & """ToCode""=" & base_Ledger.Add_Parameter(cmd, z_ToCode, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.FlightNo Then My_Key(0) = z_FlightNo
                If z_bool.Day Then My_Key(1) = z_Day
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
            z_sql = "insert into ""Flight""("
            z_values = ""
            If z_bool.FlightNo then z_sql = z_sql & z_sep & """FlightNo""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_FlightNo, DbType.String): z_sep = ", "
            If z_bool.Day then z_sql = z_sql & z_sep & """Day""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Day, DbType.Date): z_sep = ", "
            If z_bool.FromCode then z_sql = z_sql & z_sep & """FromCode""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_FromCode, DbType.String): z_sep = ", "
            If z_bool.ToCode then z_sql = z_sql & z_sep & """ToCode""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ToCode, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.FlightNo And z_bool.Day Then My_Key = New Object() {z_FlightNo, z_Day}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetFlightReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("FlightNo")) Then z_FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then z_Day=base_Ledger.Date_Read(rdr("Day"))
                If Not IsDBNull(rdr("FromCode")) Then z_FromCode=rdr("FromCode")
                If Not IsDBNull(rdr("ToCode")) Then z_ToCode=rdr("ToCode")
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
                    cmd.CommandText = "select * from ""Flight""" & z_where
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
        dim y_Flight as Flight
        Try
            rdr = GetFlightReader()
            While (rdr.Read())
                y_Flight = New Flight()
                If Not IsDBNull(rdr("FlightNo")) Then y_Flight.FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then y_Flight.Day=base_Ledger.Date_Read(rdr("Day"))
                If Not IsDBNull(rdr("FromCode")) Then y_Flight.FromCode=rdr("FromCode")
                If Not IsDBNull(rdr("ToCode")) Then y_Flight.ToCode=rdr("ToCode")
                y_Flight.Take_Key(rdr)
                liste.Add (y_Flight)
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
        dim y_Flight as Flight
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Flight = New Flight()
                    If Not IsDBNull(rdr("FlightNo")) Then y_Flight.FlightNo=rdr("FlightNo")
                    If Not IsDBNull(rdr("Day")) Then y_Flight.Day=base_Ledger.Date_Read(rdr("Day"))
                    If Not IsDBNull(rdr("FromCode")) Then y_Flight.FromCode=rdr("FromCode")
                    If Not IsDBNull(rdr("ToCode")) Then y_Flight.ToCode=rdr("ToCode")
                    y_Flight.Take_Key(rdr)
                    liste.Add (y_Flight)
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

Public Class Items_Criteria
    Private z_Code As String
    Private z_code_2 As String
    Private z_Label As String
    Private z_MyWhere As String
    Public Structure IsDirty_Items
        Public Code As Boolean
        Public code_2 As Boolean
        Public Label As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Items
#Region "Propriétés"
    Public Property Code() As String
        Get
            Return z_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Code = True
            z_Code = Value
        End Set
    End Property
    Public Property code_2() As String
        Get
            Return z_code_2
        End Get
        Set(ByVal Value As String)
            z_bool.code_2 = True
            z_code_2 = Value
        End Set
    End Property
    Public Property Label() As String
        Get
            Return z_Label
        End Get
        Set(ByVal Value As String)
            z_bool.Label = True
            z_Label = Value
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

Public Class Items_Order
    Private z_Code As Integer
    Private z_code_2 As Integer
    Private z_Label As Integer
#Region "Propriétés"
    Public Property Code() As Integer
        Get
            Return z_Code
        End Get
        Set(ByVal Value As Integer)
            z_Code = Value
        End Set
    End Property
    Public Property code_2() As Integer
        Get
            Return z_code_2
        End Get
        Set(ByVal Value As Integer)
            z_code_2 = Value
        End Set
    End Property
    Public Property Label() As Integer
        Get
            Return z_Label
        End Get
        Set(ByVal Value As Integer)
            z_Label = Value
        End Set
    End Property
#End Region
End Class

Public Class Items
    Private z_Code As String
    Private z_code_2 As String
    Private z_Label As String
    Private z_WhereClause As Items_Criteria
    Private z_OrderClause As Items_Order
    'Foreign Keys
    Protected z_ITEMS_2 As Arraylist
    Protected Structure IsDirty_Items
        Public Code As Boolean
        Public code_2 As Boolean
        Public Label As Boolean
        Public ITEMS_2 As Boolean
    End Structure
    Protected z_bool as IsDirty_Items
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property Code() As String
        Get
            Return z_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Code = True
            z_Code = Value
        End Set
    End Property
    Public Property code_2() As String
        Get
            Return z_code_2
        End Get
        Set(ByVal Value As String)
            z_bool.code_2 = True
            z_code_2 = Value
        End Set
    End Property
    Public Property Label() As String
        Get
            Return z_Label
        End Get
        Set(ByVal Value As String)
            z_bool.Label = True
            z_Label = Value
        End Set
    End Property
    Public Property Where() As Items_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Items_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Items_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Items_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property ITEMS_2() As ArrayList
        Get
            If Not z_bool.ITEMS_2 Then
                Dim y_ITEMS_2 As ITEMS_2
                y_ITEMS_2 = New ITEMS_2

                y_ITEMS_2.Where.Items = z_Code
                z_ITEMS_2 = y_ITEMS_2.list
                z_bool.ITEMS_2 = True
            End If
            Return z_ITEMS_2
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Items_Criteria
                z_OrderClause = new Items_Order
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
    if z_orderclause.Code=i then z_sql = z_sql & z_sep & """Code""": z_sep=","
    if z_orderclause.Code=-i then z_sql = z_sql & z_sep & """Code"" desc ": z_sep=","
    if z_orderclause.code_2=i then z_sql = z_sql & z_sep & "code": z_sep=","
    if z_orderclause.code_2=-i then z_sql = z_sql & z_sep & "code desc ": z_sep=","
    if z_orderclause.Label=i then z_sql = z_sql & z_sep & """Label""": z_sep=","
    if z_orderclause.Label=-i then z_sql = z_sql & z_sep & """Label"" desc ": z_sep=","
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
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Code""", z_whereclause.Code, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.code_2 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, "code", z_whereclause.code_2, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Label then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Label""", z_whereclause.Label, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Items: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """Code""", My_Key(0), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, "code", My_Key(1), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Label""", My_Key(2), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = rdr("Code")
        My_Key(1) = rdr("code")
        My_Key(2) = rdr("Label")
    End Sub
    Private Function GetItemsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Items""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Items""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Items""" & My_Key_Where(cmd)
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
            z_sql = "update ""Items"" set "
            If z_bool.Code then z_sql = z_sql & z_sep & """Code""=" & base_Ledger.Add_Parameter(cmd, z_Code, DbType.String): z_sep = ", "
            If z_bool.code_2 then z_sql = z_sql & z_sep & "code=" & base_Ledger.Add_Parameter(cmd, z_code_2, DbType.String): z_sep = ", "
            If z_bool.Label then z_sql = z_sql & z_sep & """Label""=" & base_Ledger.Add_Parameter(cmd, z_Label, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.Code Then My_Key(0) = z_Code
                If z_bool.code_2 Then My_Key(1) = z_code_2
                If z_bool.Label Then My_Key(2) = z_Label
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
            z_sql = "insert into ""Items""("
            z_values = ""
            If z_bool.Code then z_sql = z_sql & z_sep & """Code""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Code, DbType.String): z_sep = ", "
            If z_bool.code_2 then z_sql = z_sql & z_sep & "code": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_code_2, DbType.String): z_sep = ", "
            If z_bool.Label then z_sql = z_sql & z_sep & """Label""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Label, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetItemsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Code")) Then z_Code=rdr("Code")
                If Not IsDBNull(rdr("code")) Then z_code_2=rdr("code")
                If Not IsDBNull(rdr("Label")) Then z_Label=rdr("Label")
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
                    cmd.CommandText = "select * from ""Items""" & z_where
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
        dim y_Items as Items
        Try
            rdr = GetItemsReader()
            While (rdr.Read())
                y_Items = New Items()
                If Not IsDBNull(rdr("Code")) Then y_Items.Code=rdr("Code")
                If Not IsDBNull(rdr("code")) Then y_Items.code_2=rdr("code")
                If Not IsDBNull(rdr("Label")) Then y_Items.Label=rdr("Label")
                y_Items.Take_Key(rdr)
                liste.Add (y_Items)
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
        dim y_Items as Items
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Items = New Items()
                    If Not IsDBNull(rdr("Code")) Then y_Items.Code=rdr("Code")
                    If Not IsDBNull(rdr("code")) Then y_Items.code_2=rdr("code")
                    If Not IsDBNull(rdr("Label")) Then y_Items.Label=rdr("Label")
                    y_Items.Take_Key(rdr)
                    liste.Add (y_Items)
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

Public Class ITEMS_2_Criteria
    Private z_ID As Integer
    Private z_Items As String
    Private z_MyWhere As String
    Public Structure IsDirty_ITEMS_2
        Public ID As Boolean
        Public Items As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_ITEMS_2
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
    Public Property Items() As String
        Get
            Return z_Items
        End Get
        Set(ByVal Value As String)
            z_bool.Items = True
            z_Items = Value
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

Public Class ITEMS_2_Order
    Private z_ID As Integer
    Private z_Items As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property Items() As Integer
        Get
            Return z_Items
        End Get
        Set(ByVal Value As Integer)
            z_Items = Value
        End Set
    End Property
#End Region
End Class

Public Class ITEMS_2
    Private z_ID As Integer
    Private z_Items As String
    Private z_WhereClause As ITEMS_2_Criteria
    Private z_OrderClause As ITEMS_2_Order
    'Foreign Keys
    Private z_Items_2 As Items
    Protected Structure IsDirty_ITEMS_2
        Public ID As Boolean
        Public Items As Boolean
        Public Items_2 As Boolean
    End Structure
    Protected z_bool as IsDirty_ITEMS_2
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
    Public Property Items() As String
        Get
            Return z_Items
        End Get
        Set(ByVal Value As String)
            z_bool.Items = True
            z_Items = Value
        End Set
    End Property
    Public Property Where() As ITEMS_2_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As ITEMS_2_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As ITEMS_2_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ITEMS_2_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Items_2() As Items
        Get
            If Not z_bool.Items_2 Then
                z_Items_2 = New Items

                z_Items_2.Where.Code = z_Items
                z_Items_2.search()
                z_bool.Items_2 = True
            End If
            Return z_Items_2
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new ITEMS_2_Criteria
                z_OrderClause = new ITEMS_2_Order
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
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & """ID""": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & """ID"" desc ": z_sep=","
    if z_orderclause.Items=i then z_sql = z_sql & z_sep & """Items""": z_sep=","
    if z_orderclause.Items=-i then z_sql = z_sql & z_sep & """Items"" desc ": z_sep=","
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
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ID""", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.Items then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Items""", z_whereclause.Items, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ITEMS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """ID""", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Items""", My_Key(1), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = base_Ledger.Number_Read(rdr("ID"))
        My_Key(1) = rdr("Items")
    End Sub
    Private Function GetITEMS_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""ITEMS""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""ITEMS""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""ITEMS""" & My_Key_Where(cmd)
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
            z_sql = "update ""ITEMS"" set "
            If z_bool.ID then z_sql = z_sql & z_sep & """ID""=" & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.Items then z_sql = z_sql & z_sep & """Items""=" & base_Ledger.Add_Parameter(cmd, z_Items, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.Items Then My_Key(1) = z_Items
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
            z_sql = "insert into ""ITEMS""("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & """ID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.Items then z_sql = z_sql & z_sep & """Items""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Items, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetITEMS_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("Items")) Then z_Items=rdr("Items")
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
                    cmd.CommandText = "select * from ""ITEMS""" & z_where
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
        dim y_ITEMS_2 as ITEMS_2
        Try
            rdr = GetITEMS_2Reader()
            While (rdr.Read())
                y_ITEMS_2 = New ITEMS_2()
                If Not IsDBNull(rdr("ID")) Then y_ITEMS_2.ID=base_Ledger.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("Items")) Then y_ITEMS_2.Items=rdr("Items")
                y_ITEMS_2.Take_Key(rdr)
                liste.Add (y_ITEMS_2)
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
        dim y_ITEMS_2 as ITEMS_2
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_ITEMS_2 = New ITEMS_2()
                    If Not IsDBNull(rdr("ID")) Then y_ITEMS_2.ID=base_Ledger.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("Items")) Then y_ITEMS_2.Items=rdr("Items")
                    y_ITEMS_2.Take_Key(rdr)
                    liste.Add (y_ITEMS_2)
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

Public Class Order_Criteria
    Private z_OrderID As Integer
    Private z_Date As Date
    Private z_End As Date
    Private z_Property As String
    Private z_Class As String
    Private z_Select As Boolean
    Private z_MyWhere As String
    Public Structure IsDirty_Order
        Public OrderID As Boolean
        Public [Date] As Boolean
        Public [End] As Boolean
        Public [Property] As Boolean
        Public [Class] As Boolean
        Public [Select] As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Order
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.OrderID = True
            z_OrderID = Value
        End Set
    End Property
    Public Property [Date]() As Date
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date = True
            z_Date = Value
        End Set
    End Property
    Public Property [End]() As Date
        Get
            Return z_End
        End Get
        Set(ByVal Value As Date)
            z_bool.End = True
            z_End = Value
        End Set
    End Property
    Public Property [Property]() As String
        Get
            Return z_Property
        End Get
        Set(ByVal Value As String)
            z_bool.Property = True
            z_Property = Value
        End Set
    End Property
    Public Property [Class]() As String
        Get
            Return z_Class
        End Get
        Set(ByVal Value As String)
            z_bool.Class = True
            z_Class = Value
        End Set
    End Property
    Public Property [Select]() As Boolean
        Get
            Return z_Select
        End Get
        Set(ByVal Value As Boolean)
            z_bool.Select = True
            z_Select = Value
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

Public Class Order_Order
    Private z_OrderID As Integer
    Private z_Date As Integer
    Private z_End As Integer
    Private z_Property As Integer
    Private z_Class As Integer
    Private z_Select As Integer
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_OrderID = Value
        End Set
    End Property
    Public Property [Date]() As Integer
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Integer)
            z_Date = Value
        End Set
    End Property
    Public Property [End]() As Integer
        Get
            Return z_End
        End Get
        Set(ByVal Value As Integer)
            z_End = Value
        End Set
    End Property
    Public Property [Property]() As Integer
        Get
            Return z_Property
        End Get
        Set(ByVal Value As Integer)
            z_Property = Value
        End Set
    End Property
    Public Property [Class]() As Integer
        Get
            Return z_Class
        End Get
        Set(ByVal Value As Integer)
            z_Class = Value
        End Set
    End Property
    Public Property [Select]() As Integer
        Get
            Return z_Select
        End Get
        Set(ByVal Value As Integer)
            z_Select = Value
        End Set
    End Property
#End Region
End Class

Public Class Order
    Private z_OrderID As Integer
    Private z_Date As Date
    Private z_End As Date
    Private z_Property As String
    Private z_Class As String
    Private z_Select As Boolean
    Private z_WhereClause As Order_Criteria
    Private z_OrderClause As Order_Order
    'Foreign Keys
    Protected z_Order_Details As Arraylist
    Protected z_Date_2 As Arraylist
    Protected Structure IsDirty_Order
        Public OrderID As Boolean
        Public [Date] As Boolean
        Public [End] As Boolean
        Public [Property] As Boolean
        Public [Class] As Boolean
        Public [Select] As Boolean
        Public Order_Details As Boolean
        Public Date_2 As Boolean
    End Structure
    Protected z_bool as IsDirty_Order
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.OrderID = True
            z_OrderID = Value
        End Set
    End Property
    Public Property [Date]() As Date
        Get
            Return z_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date = True
            z_Date = Value
        End Set
    End Property
    Public Property [End]() As Date
        Get
            Return z_End
        End Get
        Set(ByVal Value As Date)
            z_bool.End = True
            z_End = Value
        End Set
    End Property
    Public Property [Property]() As String
        Get
            Return z_Property
        End Get
        Set(ByVal Value As String)
            z_bool.Property = True
            z_Property = Value
        End Set
    End Property
    Public Property [Class]() As String
        Get
            Return z_Class
        End Get
        Set(ByVal Value As String)
            z_bool.Class = True
            z_Class = Value
        End Set
    End Property
    Public Property [Select]() As Boolean
        Get
            Return z_Select
        End Get
        Set(ByVal Value As Boolean)
            z_bool.Select = True
            z_Select = Value
        End Set
    End Property
    Public Property Where() As Order_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Order_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Order_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Order_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Order_Details() As ArrayList
        Get
            If Not z_bool.Order_Details Then
                Dim y_Order_Details As Order_Details
                y_Order_Details = New Order_Details

                y_Order_Details.Where.OrderID = z_OrderID
                z_Order_Details = y_Order_Details.list
                z_bool.Order_Details = True
            End If
            Return z_Order_Details
        End Get
    End Property
    Public ReadOnly Property Date_2() As ArrayList
        Get
            If Not z_bool.Date_2 Then
                Dim y_Date As [Date]
                y_Date = New [Date]

                y_Date.Where.Order = z_OrderID
                z_Date_2 = y_Date.list
                z_bool.Date_2 = True
            End If
            Return z_Date_2
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Order_Criteria
                z_OrderClause = new Order_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 6
    if z_orderclause.OrderID=i then z_sql = z_sql & z_sep & """OrderID""": z_sep=","
    if z_orderclause.OrderID=-i then z_sql = z_sql & z_sep & """OrderID"" desc ": z_sep=","
    if z_orderclause.Date=i then z_sql = z_sql & z_sep & """Date""": z_sep=","
    if z_orderclause.Date=-i then z_sql = z_sql & z_sep & """Date"" desc ": z_sep=","
    if z_orderclause.End=i then z_sql = z_sql & z_sep & """End""": z_sep=","
    if z_orderclause.End=-i then z_sql = z_sql & z_sep & """End"" desc ": z_sep=","
    if z_orderclause.Property=i then z_sql = z_sql & z_sep & """Property""": z_sep=","
    if z_orderclause.Property=-i then z_sql = z_sql & z_sep & """Property"" desc ": z_sep=","
    if z_orderclause.Class=i then z_sql = z_sql & z_sep & """Class""": z_sep=","
    if z_orderclause.Class=-i then z_sql = z_sql & z_sep & """Class"" desc ": z_sep=","
    if z_orderclause.Select=i then z_sql = z_sql & z_sep & """Select""": z_sep=","
    if z_orderclause.Select=-i then z_sql = z_sql & z_sep & """Select"" desc ": z_sep=","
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
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """OrderID""", z_whereclause.OrderID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date""", z_whereclause.Date, DbType.DateTime): z_sep = " and "
        If z_whereclause.z_bool.End then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """End""", z_whereclause.End, DbType.DateTime): z_sep = " and "
        If z_whereclause.z_bool.Property then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Property""", z_whereclause.Property, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Class then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Class""", z_whereclause.Class, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Select then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Select""", z_whereclause.Select, DbType.Boolean): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Order: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """OrderID""", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_Ledger.Number_Read(rdr("OrderID"))
    End Sub
    Private Function GetOrderReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Order""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Order""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Order""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Order"" set "
            If z_bool.OrderID then z_sql = z_sql & z_sep & """OrderID""=" & base_Ledger.Add_Parameter(cmd, z_OrderID, DbType.Int32): z_sep = ", "
            If z_bool.Date then z_sql = z_sql & z_sep & """Date""=" & base_Ledger.Add_Parameter(cmd, z_Date, DbType.DateTime): z_sep = ", "
            If z_bool.End then z_sql = z_sql & z_sep & """End""=" & base_Ledger.Add_Parameter(cmd, z_End, DbType.DateTime): z_sep = ", "
            If z_bool.Property then z_sql = z_sql & z_sep & """Property""=" & base_Ledger.Add_Parameter(cmd, z_Property, DbType.String): z_sep = ", "
            If z_bool.Class then z_sql = z_sql & z_sep & """Class""=" & base_Ledger.Add_Parameter(cmd, z_Class, DbType.String): z_sep = ", "
            If z_bool.Select then z_sql = z_sql & z_sep & """Select""=" & base_Ledger.Add_Parameter(cmd, z_Select, DbType.Boolean): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.OrderID Then My_Key(0) = z_OrderID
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
            z_sql = "insert into ""Order""("
            z_values = ""
            If z_bool.OrderID then z_sql = z_sql & z_sep & """OrderID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_OrderID, DbType.Int32): z_sep = ", "
            If z_bool.Date then z_sql = z_sql & z_sep & """Date""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Date, DbType.DateTime): z_sep = ", "
            If z_bool.End then z_sql = z_sql & z_sep & """End""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_End, DbType.DateTime): z_sep = ", "
            If z_bool.Property then z_sql = z_sql & z_sep & """Property""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Property, DbType.String): z_sep = ", "
            If z_bool.Class then z_sql = z_sql & z_sep & """Class""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Class, DbType.String): z_sep = ", "
            If z_bool.Select then z_sql = z_sql & z_sep & """Select""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Select, DbType.Boolean): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.OrderID Then My_Key = New Object() {z_OrderID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetOrderReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("OrderID")) Then z_OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                If Not IsDBNull(rdr("Date")) Then z_Date=base_Ledger.Date_Read(rdr("Date"))
                If Not IsDBNull(rdr("End")) Then z_End=base_Ledger.Date_Read(rdr("End"))
                If Not IsDBNull(rdr("Property")) Then z_Property=rdr("Property")
                If Not IsDBNull(rdr("Class")) Then z_Class=rdr("Class")
                If Not IsDBNull(rdr("Select")) Then z_Select=rdr("Select")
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
                    cmd.CommandText = "select * from ""Order""" & z_where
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
        dim y_Order as Order
        Try
            rdr = GetOrderReader()
            While (rdr.Read())
                y_Order = New Order()
                If Not IsDBNull(rdr("OrderID")) Then y_Order.OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                If Not IsDBNull(rdr("Date")) Then y_Order.Date=base_Ledger.Date_Read(rdr("Date"))
                If Not IsDBNull(rdr("End")) Then y_Order.End=base_Ledger.Date_Read(rdr("End"))
                If Not IsDBNull(rdr("Property")) Then y_Order.Property=rdr("Property")
                If Not IsDBNull(rdr("Class")) Then y_Order.Class=rdr("Class")
                If Not IsDBNull(rdr("Select")) Then y_Order.Select=rdr("Select")
                y_Order.Take_Key(rdr)
                liste.Add (y_Order)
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
        dim y_Order as Order
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Order = New Order()
                    If Not IsDBNull(rdr("OrderID")) Then y_Order.OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                    If Not IsDBNull(rdr("Date")) Then y_Order.Date=base_Ledger.Date_Read(rdr("Date"))
                    If Not IsDBNull(rdr("End")) Then y_Order.End=base_Ledger.Date_Read(rdr("End"))
                    If Not IsDBNull(rdr("Property")) Then y_Order.Property=rdr("Property")
                    If Not IsDBNull(rdr("Class")) Then y_Order.Class=rdr("Class")
                    If Not IsDBNull(rdr("Select")) Then y_Order.Select=rdr("Select")
                    y_Order.Take_Key(rdr)
                    liste.Add (y_Order)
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

Public Class Order_Details_Criteria
    Private z_OrderID As Integer
    Private z_ProductID As Integer
    Private z_Unit_Price As  Decimal 
    Private z_Quantity As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_Order_Details
        Public OrderID As Boolean
        Public ProductID As Boolean
        Public Unit_Price As Boolean
        Public Quantity As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Order_Details
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.OrderID = True
            z_OrderID = Value
        End Set
    End Property
    Public Property ProductID() As Integer
        Get
            Return z_ProductID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ProductID = True
            z_ProductID = Value
        End Set
    End Property
    Public Property Unit_Price() As  Decimal 
        Get
            Return z_Unit_Price
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.Unit_Price = True
            z_Unit_Price = Value
        End Set
    End Property
    Public Property Quantity() As Integer
        Get
            Return z_Quantity
        End Get
        Set(ByVal Value As Integer)
            z_bool.Quantity = True
            z_Quantity = Value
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

Public Class Order_Details_Order
    Private z_OrderID As Integer
    Private z_ProductID As Integer
    Private z_Unit_Price As Integer
    Private z_Quantity As Integer
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_OrderID = Value
        End Set
    End Property
    Public Property ProductID() As Integer
        Get
            Return z_ProductID
        End Get
        Set(ByVal Value As Integer)
            z_ProductID = Value
        End Set
    End Property
    Public Property Unit_Price() As Integer
        Get
            Return z_Unit_Price
        End Get
        Set(ByVal Value As Integer)
            z_Unit_Price = Value
        End Set
    End Property
    Public Property Quantity() As Integer
        Get
            Return z_Quantity
        End Get
        Set(ByVal Value As Integer)
            z_Quantity = Value
        End Set
    End Property
#End Region
End Class

Public Class Order_Details
    Private z_OrderID As Integer
    Private z_ProductID As Integer
    Private z_Unit_Price As  Decimal 
    Private z_Quantity As Integer
    Private z_WhereClause As Order_Details_Criteria
    Private z_OrderClause As Order_Details_Order
    'Foreign Keys
    Private z_Order As Order
    Protected Structure IsDirty_Order_Details
        Public OrderID As Boolean
        Public ProductID As Boolean
        Public Unit_Price As Boolean
        Public Quantity As Boolean
        Public Order As Boolean
    End Structure
    Protected z_bool as IsDirty_Order_Details
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property OrderID() As Integer
        Get
            Return z_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.OrderID = True
            z_OrderID = Value
        End Set
    End Property
    Public Property ProductID() As Integer
        Get
            Return z_ProductID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ProductID = True
            z_ProductID = Value
        End Set
    End Property
    Public Property Unit_Price() As  Decimal 
        Get
            Return z_Unit_Price
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.Unit_Price = True
            z_Unit_Price = Value
        End Set
    End Property
    Public Property Quantity() As Integer
        Get
            Return z_Quantity
        End Get
        Set(ByVal Value As Integer)
            z_bool.Quantity = True
            z_Quantity = Value
        End Set
    End Property
    Public Property Where() As Order_Details_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Order_Details_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Order_Details_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Order_Details_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Order() As Order
        Get
            If Not z_bool.Order Then
                z_Order = New Order

                z_Order.Where.OrderID = z_OrderID
                z_Order.search()
                z_bool.Order = True
            End If
            Return z_Order
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Order_Details_Criteria
                z_OrderClause = new Order_Details_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 4
    if z_orderclause.OrderID=i then z_sql = z_sql & z_sep & """OrderID""": z_sep=","
    if z_orderclause.OrderID=-i then z_sql = z_sql & z_sep & """OrderID"" desc ": z_sep=","
    if z_orderclause.ProductID=i then z_sql = z_sql & z_sep & """ProductID""": z_sep=","
    if z_orderclause.ProductID=-i then z_sql = z_sql & z_sep & """ProductID"" desc ": z_sep=","
    if z_orderclause.Unit_Price=i then z_sql = z_sql & z_sep & """Unit Price""": z_sep=","
    if z_orderclause.Unit_Price=-i then z_sql = z_sql & z_sep & """Unit Price"" desc ": z_sep=","
    if z_orderclause.Quantity=i then z_sql = z_sql & z_sep & """Quantity""": z_sep=","
    if z_orderclause.Quantity=-i then z_sql = z_sql & z_sep & """Quantity"" desc ": z_sep=","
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
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """OrderID""", z_whereclause.OrderID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.ProductID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ProductID""", z_whereclause.ProductID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.Unit_Price then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Unit Price""", z_whereclause.Unit_Price, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.Quantity then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Quantity""", z_whereclause.Quantity, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Order Details: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """OrderID""", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """ProductID""", My_Key(1), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = base_Ledger.Number_Read(rdr("OrderID"))
        My_Key(1) = base_Ledger.Number_Read(rdr("ProductID"))
    End Sub
    Private Function GetOrder_DetailsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Order Details""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Order Details""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Order Details""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Order Details"" set "
            If z_bool.OrderID then z_sql = z_sql & z_sep & """OrderID""=" & base_Ledger.Add_Parameter(cmd, z_OrderID, DbType.Int32): z_sep = ", "
            If z_bool.ProductID then z_sql = z_sql & z_sep & """ProductID""=" & base_Ledger.Add_Parameter(cmd, z_ProductID, DbType.Int32): z_sep = ", "
            If z_bool.Unit_Price then z_sql = z_sql & z_sep & """Unit Price""=" & base_Ledger.Add_Parameter(cmd, z_Unit_Price, DbType.Decimal): z_sep = ", "
            If z_bool.Quantity then z_sql = z_sql & z_sep & """Quantity""=" & base_Ledger.Add_Parameter(cmd, z_Quantity, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.OrderID Then My_Key(0) = z_OrderID
                If z_bool.ProductID Then My_Key(1) = z_ProductID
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
            z_sql = "insert into ""Order Details""("
            z_values = ""
            If z_bool.OrderID then z_sql = z_sql & z_sep & """OrderID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_OrderID, DbType.Int32): z_sep = ", "
            If z_bool.ProductID then z_sql = z_sql & z_sep & """ProductID""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_ProductID, DbType.Int32): z_sep = ", "
            If z_bool.Unit_Price then z_sql = z_sql & z_sep & """Unit Price""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Unit_Price, DbType.Decimal): z_sep = ", "
            If z_bool.Quantity then z_sql = z_sql & z_sep & """Quantity""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Quantity, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.OrderID And z_bool.ProductID Then My_Key = New Object() {z_OrderID, z_ProductID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetOrder_DetailsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("OrderID")) Then z_OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                If Not IsDBNull(rdr("ProductID")) Then z_ProductID=base_Ledger.Number_Read(rdr("ProductID"))
                If Not IsDBNull(rdr("Unit Price")) Then z_Unit_Price=base_Ledger.Number_Read(rdr("Unit Price"))
                If Not IsDBNull(rdr("Quantity")) Then z_Quantity=base_Ledger.Number_Read(rdr("Quantity"))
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
                    cmd.CommandText = "select * from ""Order Details""" & z_where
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
        dim y_Order_Details as Order_Details
        Try
            rdr = GetOrder_DetailsReader()
            While (rdr.Read())
                y_Order_Details = New Order_Details()
                If Not IsDBNull(rdr("OrderID")) Then y_Order_Details.OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                If Not IsDBNull(rdr("ProductID")) Then y_Order_Details.ProductID=base_Ledger.Number_Read(rdr("ProductID"))
                If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=base_Ledger.Number_Read(rdr("Unit Price"))
                If Not IsDBNull(rdr("Quantity")) Then y_Order_Details.Quantity=base_Ledger.Number_Read(rdr("Quantity"))
                y_Order_Details.Take_Key(rdr)
                liste.Add (y_Order_Details)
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
        dim y_Order_Details as Order_Details
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Order_Details = New Order_Details()
                    If Not IsDBNull(rdr("OrderID")) Then y_Order_Details.OrderID=base_Ledger.Number_Read(rdr("OrderID"))
                    If Not IsDBNull(rdr("ProductID")) Then y_Order_Details.ProductID=base_Ledger.Number_Read(rdr("ProductID"))
                    If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=base_Ledger.Number_Read(rdr("Unit Price"))
                    If Not IsDBNull(rdr("Quantity")) Then y_Order_Details.Quantity=base_Ledger.Number_Read(rdr("Quantity"))
                    y_Order_Details.Take_Key(rdr)
                    liste.Add (y_Order_Details)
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

Public Class Seat_Criteria
    Private z_FlightNo As String
    Private z_Day As Date
    Private z_SeatNo As String
    Private z_MyWhere As String
    Public Structure IsDirty_Seat
        Public FlightNo As Boolean
        Public Day As Boolean
        Public SeatNo As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Seat
#Region "Propriétés"
    Public Property FlightNo() As String
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.FlightNo = True
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Date
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Day = True
            z_Day = Value
        End Set
    End Property
    Public Property SeatNo() As String
        Get
            Return z_SeatNo
        End Get
        Set(ByVal Value As String)
            z_bool.SeatNo = True
            z_SeatNo = Value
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

Public Class Seat_Order
    Private z_FlightNo As Integer
    Private z_Day As Integer
    Private z_SeatNo As Integer
#Region "Propriétés"
    Public Property FlightNo() As Integer
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As Integer)
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Integer
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Integer)
            z_Day = Value
        End Set
    End Property
    Public Property SeatNo() As Integer
        Get
            Return z_SeatNo
        End Get
        Set(ByVal Value As Integer)
            z_SeatNo = Value
        End Set
    End Property
#End Region
End Class

Public Class Seat
    Private z_FlightNo As String
    Private z_Day As Date
    Private z_SeatNo As String
    Private z_WhereClause As Seat_Criteria
    Private z_OrderClause As Seat_Order
    'Foreign Keys
    Private z_Flight As Flight
    Protected Structure IsDirty_Seat
        Public FlightNo As Boolean
        Public Day As Boolean
        Public SeatNo As Boolean
        Public Flight As Boolean
    End Structure
    Protected z_bool as IsDirty_Seat
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property FlightNo() As String
        Get
            Return z_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.FlightNo = True
            z_FlightNo = Value
        End Set
    End Property
    Public Property Day() As Date
        Get
            Return z_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Day = True
            z_Day = Value
        End Set
    End Property
    Public Property SeatNo() As String
        Get
            Return z_SeatNo
        End Get
        Set(ByVal Value As String)
            z_bool.SeatNo = True
            z_SeatNo = Value
        End Set
    End Property
    Public Property Where() As Seat_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Seat_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Seat_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Seat_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property Flight() As Flight
        Get
            If Not z_bool.Flight Then
                z_Flight = New Flight

                z_Flight.Where.FlightNo = z_FlightNo
                z_Flight.Where.Day = z_Day
                z_Flight.search()
                z_bool.Flight = True
            End If
            Return z_Flight
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Seat_Criteria
                z_OrderClause = new Seat_Order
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
    if z_orderclause.FlightNo=i then z_sql = z_sql & z_sep & """FlightNo""": z_sep=","
    if z_orderclause.FlightNo=-i then z_sql = z_sql & z_sep & """FlightNo"" desc ": z_sep=","
    if z_orderclause.Day=i then z_sql = z_sql & z_sep & """Day""": z_sep=","
    if z_orderclause.Day=-i then z_sql = z_sql & z_sep & """Day"" desc ": z_sep=","
    if z_orderclause.SeatNo=i then z_sql = z_sql & z_sep & """SeatNo""": z_sep=","
    if z_orderclause.SeatNo=-i then z_sql = z_sql & z_sep & """SeatNo"" desc ": z_sep=","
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
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """FlightNo""", z_whereclause.FlightNo, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Day""", z_whereclause.Day, DbType.Date): z_sep = " and "
        If z_whereclause.z_bool.SeatNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """SeatNo""", z_whereclause.SeatNo, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Seat: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """FlightNo""", My_Key(0), DbType.String)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Day""", My_Key(1), DbType.Date)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """SeatNo""", My_Key(2), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = rdr("FlightNo")
        My_Key(1) = base_Ledger.Date_Read(rdr("Day"))
        My_Key(2) = rdr("SeatNo")
    End Sub
    Private Function GetSeatReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Seat""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Seat""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Seat""" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update ""Seat"" set "
            If z_bool.FlightNo then z_sql = z_sql & z_sep & """FlightNo""=" & base_Ledger.Add_Parameter(cmd, z_FlightNo, DbType.String): z_sep = ", "
            If z_bool.Day then z_sql = z_sql & z_sep & """Day""=" & base_Ledger.Add_Parameter(cmd, z_Day, DbType.Date): z_sep = ", "
            If z_bool.SeatNo then z_sql = z_sql & z_sep & """SeatNo""=" & base_Ledger.Add_Parameter(cmd, z_SeatNo, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.FlightNo Then My_Key(0) = z_FlightNo
                If z_bool.Day Then My_Key(1) = z_Day
                If z_bool.SeatNo Then My_Key(2) = z_SeatNo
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
            z_sql = "insert into ""Seat""("
            z_values = ""
            If z_bool.FlightNo then z_sql = z_sql & z_sep & """FlightNo""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_FlightNo, DbType.String): z_sep = ", "
            If z_bool.Day then z_sql = z_sql & z_sep & """Day""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Day, DbType.Date): z_sep = ", "
            If z_bool.SeatNo then z_sql = z_sql & z_sep & """SeatNo""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_SeatNo, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.FlightNo And z_bool.Day And z_bool.SeatNo Then My_Key = New Object() {z_FlightNo, z_Day, z_SeatNo}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetSeatReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("FlightNo")) Then z_FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then z_Day=base_Ledger.Date_Read(rdr("Day"))
                If Not IsDBNull(rdr("SeatNo")) Then z_SeatNo=rdr("SeatNo")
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
                    cmd.CommandText = "select * from ""Seat""" & z_where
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
        dim y_Seat as Seat
        Try
            rdr = GetSeatReader()
            While (rdr.Read())
                y_Seat = New Seat()
                If Not IsDBNull(rdr("FlightNo")) Then y_Seat.FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then y_Seat.Day=base_Ledger.Date_Read(rdr("Day"))
                If Not IsDBNull(rdr("SeatNo")) Then y_Seat.SeatNo=rdr("SeatNo")
                y_Seat.Take_Key(rdr)
                liste.Add (y_Seat)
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
        dim y_Seat as Seat
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Seat = New Seat()
                    If Not IsDBNull(rdr("FlightNo")) Then y_Seat.FlightNo=rdr("FlightNo")
                    If Not IsDBNull(rdr("Day")) Then y_Seat.Day=base_Ledger.Date_Read(rdr("Day"))
                    If Not IsDBNull(rdr("SeatNo")) Then y_Seat.SeatNo=rdr("SeatNo")
                    y_Seat.Take_Key(rdr)
                    liste.Add (y_Seat)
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

Public Class Umsätze_Criteria
    Private z_Größe As Decimal
    Private z_Jahr As Integer
    Private z_Straße As String
    Private z_MyWhere As String
    Public Structure IsDirty_Umsätze
        Public Größe As Boolean
        Public Jahr As Boolean
        Public Straße As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_Umsätze
#Region "Propriétés"
    Public Property Größe() As Decimal
        Get
            Return z_Größe
        End Get
        Set(ByVal Value As Decimal)
            z_bool.Größe = True
            z_Größe = Value
        End Set
    End Property
    Public Property Jahr() As Integer
        Get
            Return z_Jahr
        End Get
        Set(ByVal Value As Integer)
            z_bool.Jahr = True
            z_Jahr = Value
        End Set
    End Property
    Public Property Straße() As String
        Get
            Return z_Straße
        End Get
        Set(ByVal Value As String)
            z_bool.Straße = True
            z_Straße = Value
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

Public Class Umsätze_Order
    Private z_Größe As Integer
    Private z_Jahr As Integer
    Private z_Straße As Integer
#Region "Propriétés"
    Public Property Größe() As Integer
        Get
            Return z_Größe
        End Get
        Set(ByVal Value As Integer)
            z_Größe = Value
        End Set
    End Property
    Public Property Jahr() As Integer
        Get
            Return z_Jahr
        End Get
        Set(ByVal Value As Integer)
            z_Jahr = Value
        End Set
    End Property
    Public Property Straße() As Integer
        Get
            Return z_Straße
        End Get
        Set(ByVal Value As Integer)
            z_Straße = Value
        End Set
    End Property
#End Region
End Class

Public Class Umsätze
    Private z_Größe As Decimal
    Private z_Jahr As Integer
    Private z_Straße As String
    Private z_WhereClause As Umsätze_Criteria
    Private z_OrderClause As Umsätze_Order
    'Foreign Keys
    Private z_Date As [Date]
    Protected Structure IsDirty_Umsätze
        Public Größe As Boolean
        Public Jahr As Boolean
        Public Straße As Boolean
        Public [Date] As Boolean
    End Structure
    Protected z_bool as IsDirty_Umsätze
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property Größe() As Decimal
        Get
            Return z_Größe
        End Get
        Set(ByVal Value As Decimal)
            z_bool.Größe = True
            z_Größe = Value
        End Set
    End Property
    Public Property Jahr() As Integer
        Get
            Return z_Jahr
        End Get
        Set(ByVal Value As Integer)
            z_bool.Jahr = True
            z_Jahr = Value
        End Set
    End Property
    Public Property Straße() As String
        Get
            Return z_Straße
        End Get
        Set(ByVal Value As String)
            z_bool.Straße = True
            z_Straße = Value
        End Set
    End Property
    Public Property Where() As Umsätze_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As Umsätze_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As Umsätze_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Umsätze_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property [Date]() As [Date]
        Get
            If Not z_bool.Date Then
                z_Date = New [Date]

                z_Date.Where.Order = z_Jahr
                z_Date.search()
                z_bool.Date = True
            End If
            Return z_Date
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new Umsätze_Criteria
                z_OrderClause = new Umsätze_Order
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
    if z_orderclause.Größe=i then z_sql = z_sql & z_sep & """Größe""": z_sep=","
    if z_orderclause.Größe=-i then z_sql = z_sql & z_sep & """Größe"" desc ": z_sep=","
    if z_orderclause.Jahr=i then z_sql = z_sql & z_sep & """Jahr""": z_sep=","
    if z_orderclause.Jahr=-i then z_sql = z_sql & z_sep & """Jahr"" desc ": z_sep=","
    if z_orderclause.Straße=i then z_sql = z_sql & z_sep & """Straße""": z_sep=","
    if z_orderclause.Straße=-i then z_sql = z_sql & z_sep & """Straße"" desc ": z_sep=","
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
        If z_whereclause.z_bool.Größe then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Größe""", z_whereclause.Größe, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.Jahr then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Jahr""", z_whereclause.Jahr, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.Straße then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Straße""", z_whereclause.Straße, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("Umsätze: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_Ledger.Condition(cmd, """Größe""", My_Key(0), DbType.Double)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Jahr""", My_Key(1), DbType.Int32)
        z_sql = z_sql & " and " & base_Ledger.Condition(cmd, """Straße""", My_Key(2), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = base_Ledger.Number_Read(rdr("Größe"))
        My_Key(1) = base_Ledger.Number_Read(rdr("Jahr"))
        My_Key(2) = rdr("Straße")
    End Sub
    Private Function GetUmsätzeReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ""Umsätze""" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ""Umsätze""" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ""Umsätze""" & My_Key_Where(cmd)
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
            z_sql = "update ""Umsätze"" set "
            If z_bool.Größe then z_sql = z_sql & z_sep & """Größe""=" & base_Ledger.Add_Parameter(cmd, z_Größe, DbType.Double): z_sep = ", "
            If z_bool.Jahr then z_sql = z_sql & z_sep & """Jahr""=" & base_Ledger.Add_Parameter(cmd, z_Jahr, DbType.Int32): z_sep = ", "
            If z_bool.Straße then z_sql = z_sql & z_sep & """Straße""=" & base_Ledger.Add_Parameter(cmd, z_Straße, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_Ledger.Execute_On_One_Row(cmd)
                If z_bool.Größe Then My_Key(0) = z_Größe
                If z_bool.Jahr Then My_Key(1) = z_Jahr
                If z_bool.Straße Then My_Key(2) = z_Straße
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
            z_sql = "insert into ""Umsätze""("
            z_values = ""
            If z_bool.Größe then z_sql = z_sql & z_sep & """Größe""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Größe, DbType.Double): z_sep = ", "
            If z_bool.Jahr then z_sql = z_sql & z_sep & """Jahr""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Jahr, DbType.Int32): z_sep = ", "
            If z_bool.Straße then z_sql = z_sql & z_sep & """Straße""": z_values = z_values & z_sep & base_Ledger.Add_Parameter(cmd, z_Straße, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetUmsätzeReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Größe")) Then z_Größe=base_Ledger.Number_Read(rdr("Größe"))
                If Not IsDBNull(rdr("Jahr")) Then z_Jahr=base_Ledger.Number_Read(rdr("Jahr"))
                If Not IsDBNull(rdr("Straße")) Then z_Straße=rdr("Straße")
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
                    cmd.CommandText = "select * from ""Umsätze""" & z_where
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
        dim y_Umsätze as Umsätze
        Try
            rdr = GetUmsätzeReader()
            While (rdr.Read())
                y_Umsätze = New Umsätze()
                If Not IsDBNull(rdr("Größe")) Then y_Umsätze.Größe=base_Ledger.Number_Read(rdr("Größe"))
                If Not IsDBNull(rdr("Jahr")) Then y_Umsätze.Jahr=base_Ledger.Number_Read(rdr("Jahr"))
                If Not IsDBNull(rdr("Straße")) Then y_Umsätze.Straße=rdr("Straße")
                y_Umsätze.Take_Key(rdr)
                liste.Add (y_Umsätze)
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
        dim y_Umsätze as Umsätze
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_Umsätze = New Umsätze()
                    If Not IsDBNull(rdr("Größe")) Then y_Umsätze.Größe=base_Ledger.Number_Read(rdr("Größe"))
                    If Not IsDBNull(rdr("Jahr")) Then y_Umsätze.Jahr=base_Ledger.Number_Read(rdr("Jahr"))
                    If Not IsDBNull(rdr("Straße")) Then y_Umsätze.Straße=rdr("Straße")
                    y_Umsätze.Take_Key(rdr)
                    liste.Add (y_Umsätze)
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


    'Foreign Keys - Join Classes
Public Class Date_Order_2_Order
    Private z_Date_Date As Integer
    Private z_Date_Next As Integer
    Private z_Date_Order As Integer
    Private z_Order_OrderID As Integer
    Private z_Order_Date As Integer
    Private z_Order_End As Integer
    Private z_Order_Property As Integer
    Private z_Order_Class As Integer
    Private z_Order_Select As Integer
#Region "Propriétés"
    Public Property Date_Date() As Integer
        Get
            Return z_Date_Date
        End Get
        Set(ByVal Value As Integer)
            z_Date_Date = Value
        End Set
    End Property
    Public Property Date_Next() As Integer
        Get
            Return z_Date_Next
        End Get
        Set(ByVal Value As Integer)
            z_Date_Next = Value
        End Set
    End Property
    Public Property Date_Order() As Integer
        Get
            Return z_Date_Order
        End Get
        Set(ByVal Value As Integer)
            z_Date_Order = Value
        End Set
    End Property
    Public Property Order_OrderID() As Integer
        Get
            Return z_Order_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_Order_OrderID = Value
        End Set
    End Property
    Public Property Order_Date() As Integer
        Get
            Return z_Order_Date
        End Get
        Set(ByVal Value As Integer)
            z_Order_Date = Value
        End Set
    End Property
    Public Property Order_End() As Integer
        Get
            Return z_Order_End
        End Get
        Set(ByVal Value As Integer)
            z_Order_End = Value
        End Set
    End Property
    Public Property Order_Property() As Integer
        Get
            Return z_Order_Property
        End Get
        Set(ByVal Value As Integer)
            z_Order_Property = Value
        End Set
    End Property
    Public Property Order_Class() As Integer
        Get
            Return z_Order_Class
        End Get
        Set(ByVal Value As Integer)
            z_Order_Class = Value
        End Set
    End Property
    Public Property Order_Select() As Integer
        Get
            Return z_Order_Select
        End Get
        Set(ByVal Value As Integer)
            z_Order_Select = Value
        End Set
    End Property
#End Region
End Class

Public Class Date_Order_2
    Private z_Date_Date As Date
    Private z_Date_Next As Date
    Private z_Date_Order As Integer
    Private z_Order_OrderID As Integer
    Private z_Order_Date As Date
    Private z_Order_End As Date
    Private z_Order_Property As String
    Private z_Order_Class As String
    Private z_Order_Select As Boolean
    Private z_OrderClause As Date_Order_2_Order
    Protected Structure IsDirty_Date_Order_2
        Public Date_Date As Boolean
        Public Date_Next As Boolean
        Public Date_Order As Boolean
        Public Order_OrderID As Boolean
        Public Order_Date As Boolean
        Public Order_End As Boolean
        Public Order_Property As Boolean
        Public Order_Class As Boolean
        Public Order_Select As Boolean
    End Structure
    Protected z_bool as IsDirty_Date_Order_2
    Public Property Date_Date() As Date
        Get
            Return z_Date_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date_Date = True
            z_Date_Date = Value
        End Set
    End Property
    Public Property Date_Next() As Date
        Get
            Return z_Date_Next
        End Get
        Set(ByVal Value As Date)
            z_bool.Date_Next = True
            z_Date_Next = Value
        End Set
    End Property
    Public Property Date_Order() As Integer
        Get
            Return z_Date_Order
        End Get
        Set(ByVal Value As Integer)
            z_bool.Date_Order = True
            z_Date_Order = Value
        End Set
    End Property
    Public Property Order_OrderID() As Integer
        Get
            Return z_Order_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order_OrderID = True
            z_Order_OrderID = Value
        End Set
    End Property
    Public Property Order_Date() As Date
        Get
            Return z_Order_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Order_Date = True
            z_Order_Date = Value
        End Set
    End Property
    Public Property Order_End() As Date
        Get
            Return z_Order_End
        End Get
        Set(ByVal Value As Date)
            z_bool.Order_End = True
            z_Order_End = Value
        End Set
    End Property
    Public Property Order_Property() As String
        Get
            Return z_Order_Property
        End Get
        Set(ByVal Value As String)
            z_bool.Order_Property = True
            z_Order_Property = Value
        End Set
    End Property
    Public Property Order_Class() As String
        Get
            Return z_Order_Class
        End Get
        Set(ByVal Value As String)
            z_bool.Order_Class = True
            z_Order_Class = Value
        End Set
    End Property
    Public Property Order_Select() As Boolean
        Get
            Return z_Order_Select
        End Get
        Set(ByVal Value As Boolean)
            z_bool.Order_Select = True
            z_Order_Select = Value
        End Set
    End Property
    Public Property Order_By() As Date_Order_2_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Date_Order_2_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new Date_Order_2_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 9
        if z_orderclause.Date_Date=i then z_sql = z_sql & z_sep & """Date"".""Date""": z_sep=","
        if z_orderclause.Date_Date=-i then z_sql = z_sql & z_sep & """Date"".""Date"" desc ": z_sep=","
        if z_orderclause.Date_Next=i then z_sql = z_sql & z_sep & """Date"".""Next""": z_sep=","
        if z_orderclause.Date_Next=-i then z_sql = z_sql & z_sep & """Date"".""Next"" desc ": z_sep=","
        if z_orderclause.Date_Order=i then z_sql = z_sql & z_sep & """Date"".""Order""": z_sep=","
        if z_orderclause.Date_Order=-i then z_sql = z_sql & z_sep & """Date"".""Order"" desc ": z_sep=","
        if z_orderclause.Order_OrderID=i then z_sql = z_sql & z_sep & """Order"".""OrderID""": z_sep=","
        if z_orderclause.Order_OrderID=-i then z_sql = z_sql & z_sep & """Order"".""OrderID"" desc ": z_sep=","
        if z_orderclause.Order_Date=i then z_sql = z_sql & z_sep & """Order"".""Date""": z_sep=","
        if z_orderclause.Order_Date=-i then z_sql = z_sql & z_sep & """Order"".""Date"" desc ": z_sep=","
        if z_orderclause.Order_End=i then z_sql = z_sql & z_sep & """Order"".""End""": z_sep=","
        if z_orderclause.Order_End=-i then z_sql = z_sql & z_sep & """Order"".""End"" desc ": z_sep=","
        if z_orderclause.Order_Property=i then z_sql = z_sql & z_sep & """Order"".""Property""": z_sep=","
        if z_orderclause.Order_Property=-i then z_sql = z_sql & z_sep & """Order"".""Property"" desc ": z_sep=","
        if z_orderclause.Order_Class=i then z_sql = z_sql & z_sep & """Order"".""Class""": z_sep=","
        if z_orderclause.Order_Class=-i then z_sql = z_sql & z_sep & """Order"".""Class"" desc ": z_sep=","
        if z_orderclause.Order_Select=i then z_sql = z_sql & z_sep & """Order"".""Select""": z_sep=","
        if z_orderclause.Order_Select=-i then z_sql = z_sql & z_sep & """Order"".""Select"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetDate_Order_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """Date"".""Date"" AS ""A_Date"""
            z_sql = z_sql & ", ""Date"".""Next"" AS ""A_Next"""
            z_sql = z_sql & ", ""Date"".""Order"" AS ""A_Order"""
            z_sql = z_sql & ", ""Order"".""OrderID"" AS ""B_OrderID"""
            z_sql = z_sql & ", ""Order"".""Date"" AS ""B_Date"""
            z_sql = z_sql & ", ""Order"".""End"" AS ""B_End"""
            z_sql = z_sql & ", ""Order"".""Property"" AS ""B_Property"""
            z_sql = z_sql & ", ""Order"".""Class"" AS ""B_Class"""
            z_sql = z_sql & ", ""Order"".""Select"" AS ""B_Select"""
            z_sql = z_sql & " from ""Date"",""Order"""
            z_sql = z_sql & z_sep & """Date"".""Order""=""Order"".""OrderID""": z_sep = " and "
            If z_bool.Date_Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Date""", z_Date_Date, DbType.Date): z_sep = " and "
            If z_bool.Date_Next then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Next""", z_Date_Next, DbType.Date): z_sep = " and "
            If z_bool.Date_Order then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Order""", z_Date_Order, DbType.Int32): z_sep = " and "
            If z_bool.Order_OrderID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""OrderID""", z_Order_OrderID, DbType.Int32): z_sep = " and "
            If z_bool.Order_Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Date""", z_Order_Date, DbType.DateTime): z_sep = " and "
            If z_bool.Order_End then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""End""", z_Order_End, DbType.DateTime): z_sep = " and "
            If z_bool.Order_Property then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Property""", z_Order_Property, DbType.String): z_sep = " and "
            If z_bool.Order_Class then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Class""", z_Order_Class, DbType.String): z_sep = " and "
            If z_bool.Order_Select then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Select""", z_Order_Select, DbType.Boolean): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetDate_Order_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_Date")) Then z_Date_Date=base_Ledger.Date_Read(rdr("A_Date"))
                If Not IsDBNull(rdr("A_Next")) Then z_Date_Next=base_Ledger.Date_Read(rdr("A_Next"))
                If Not IsDBNull(rdr("A_Order")) Then z_Date_Order=base_Ledger.Number_Read(rdr("A_Order"))
                If Not IsDBNull(rdr("B_OrderID")) Then z_Order_OrderID=base_Ledger.Number_Read(rdr("B_OrderID"))
                If Not IsDBNull(rdr("B_Date")) Then z_Order_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_End")) Then z_Order_End=base_Ledger.Date_Read(rdr("B_End"))
                If Not IsDBNull(rdr("B_Property")) Then z_Order_Property=rdr("B_Property")
                If Not IsDBNull(rdr("B_Class")) Then z_Order_Class=rdr("B_Class")
                If Not IsDBNull(rdr("B_Select")) Then z_Order_Select=rdr("B_Select")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Date_Order_2 as Date_Order_2
        Try
            rdr = GetDate_Order_2Reader()
            While (rdr.Read())
                y_Date_Order_2 = New Date_Order_2()
                If Not IsDBNull(rdr("A_Date")) Then y_Date_Order_2.Date_Date=base_Ledger.Date_Read(rdr("A_Date"))
                If Not IsDBNull(rdr("A_Next")) Then y_Date_Order_2.Date_Next=base_Ledger.Date_Read(rdr("A_Next"))
                If Not IsDBNull(rdr("A_Order")) Then y_Date_Order_2.Date_Order=base_Ledger.Number_Read(rdr("A_Order"))
                If Not IsDBNull(rdr("B_OrderID")) Then y_Date_Order_2.Order_OrderID=base_Ledger.Number_Read(rdr("B_OrderID"))
                If Not IsDBNull(rdr("B_Date")) Then y_Date_Order_2.Order_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_End")) Then y_Date_Order_2.Order_End=base_Ledger.Date_Read(rdr("B_End"))
                If Not IsDBNull(rdr("B_Property")) Then y_Date_Order_2.Order_Property=rdr("B_Property")
                If Not IsDBNull(rdr("B_Class")) Then y_Date_Order_2.Order_Class=rdr("B_Class")
                If Not IsDBNull(rdr("B_Select")) Then y_Date_Order_2.Order_Select=rdr("B_Select")
                liste.Add (y_Date_Order_2)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class


    'Foreign Keys - Join Classes
Public Class Flight_Airport_Order
    Private z_Flight_FlightNo As Integer
    Private z_Flight_Day As Integer
    Private z_Flight_FromCode As Integer
    Private z_Flight_ToCode As Integer
    Private z_Airport_Code As Integer
    Private z_Airport_Name As Integer
#Region "Propriétés"
    Public Property Flight_FlightNo() As Integer
        Get
            Return z_Flight_FlightNo
        End Get
        Set(ByVal Value As Integer)
            z_Flight_FlightNo = Value
        End Set
    End Property
    Public Property Flight_Day() As Integer
        Get
            Return z_Flight_Day
        End Get
        Set(ByVal Value As Integer)
            z_Flight_Day = Value
        End Set
    End Property
    Public Property Flight_FromCode() As Integer
        Get
            Return z_Flight_FromCode
        End Get
        Set(ByVal Value As Integer)
            z_Flight_FromCode = Value
        End Set
    End Property
    Public Property Flight_ToCode() As Integer
        Get
            Return z_Flight_ToCode
        End Get
        Set(ByVal Value As Integer)
            z_Flight_ToCode = Value
        End Set
    End Property
    Public Property Airport_Code() As Integer
        Get
            Return z_Airport_Code
        End Get
        Set(ByVal Value As Integer)
            z_Airport_Code = Value
        End Set
    End Property
    Public Property Airport_Name() As Integer
        Get
            Return z_Airport_Name
        End Get
        Set(ByVal Value As Integer)
            z_Airport_Name = Value
        End Set
    End Property
#End Region
End Class

Public Class Flight_Airport
    Private z_Flight_FlightNo As String
    Private z_Flight_Day As Date
    Private z_Flight_FromCode As String
    Private z_Flight_ToCode As String
    Private z_Airport_Code As String
    Private z_Airport_Name As String
    Private z_OrderClause As Flight_Airport_Order
    Protected Structure IsDirty_Flight_Airport
        Public Flight_FlightNo As Boolean
        Public Flight_Day As Boolean
        Public Flight_FromCode As Boolean
        Public Flight_ToCode As Boolean
        Public Airport_Code As Boolean
        Public Airport_Name As Boolean
    End Structure
    Protected z_bool as IsDirty_Flight_Airport
    Public Property Flight_FlightNo() As String
        Get
            Return z_Flight_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_FlightNo = True
            z_Flight_FlightNo = Value
        End Set
    End Property
    Public Property Flight_Day() As Date
        Get
            Return z_Flight_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Flight_Day = True
            z_Flight_Day = Value
        End Set
    End Property
    Public Property Flight_FromCode() As String
        Get
            Return z_Flight_FromCode
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_FromCode = True
            z_Flight_FromCode = Value
        End Set
    End Property
    Public Property Flight_ToCode() As String
        Get
            Return z_Flight_ToCode
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_ToCode = True
            z_Flight_ToCode = Value
        End Set
    End Property
    Public Property Airport_Code() As String
        Get
            Return z_Airport_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Airport_Code = True
            z_Airport_Code = Value
        End Set
    End Property
    Public Property Airport_Name() As String
        Get
            Return z_Airport_Name
        End Get
        Set(ByVal Value As String)
            z_bool.Airport_Name = True
            z_Airport_Name = Value
        End Set
    End Property
    Public Property Order_By() As Flight_Airport_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Flight_Airport_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new Flight_Airport_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 6
        if z_orderclause.Flight_FlightNo=i then z_sql = z_sql & z_sep & """Flight"".""FlightNo""": z_sep=","
        if z_orderclause.Flight_FlightNo=-i then z_sql = z_sql & z_sep & """Flight"".""FlightNo"" desc ": z_sep=","
        if z_orderclause.Flight_Day=i then z_sql = z_sql & z_sep & """Flight"".""Day""": z_sep=","
        if z_orderclause.Flight_Day=-i then z_sql = z_sql & z_sep & """Flight"".""Day"" desc ": z_sep=","
        if z_orderclause.Flight_FromCode=i then z_sql = z_sql & z_sep & """Flight"".""FromCode""": z_sep=","
        if z_orderclause.Flight_FromCode=-i then z_sql = z_sql & z_sep & """Flight"".""FromCode"" desc ": z_sep=","
        if z_orderclause.Flight_ToCode=i then z_sql = z_sql & z_sep & """Flight"".""ToCode""": z_sep=","
        if z_orderclause.Flight_ToCode=-i then z_sql = z_sql & z_sep & """Flight"".""ToCode"" desc ": z_sep=","
        if z_orderclause.Airport_Code=i then z_sql = z_sql & z_sep & """Airport"".""Code""": z_sep=","
        if z_orderclause.Airport_Code=-i then z_sql = z_sql & z_sep & """Airport"".""Code"" desc ": z_sep=","
        if z_orderclause.Airport_Name=i then z_sql = z_sql & z_sep & """Airport"".""Name""": z_sep=","
        if z_orderclause.Airport_Name=-i then z_sql = z_sql & z_sep & """Airport"".""Name"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetFlight_AirportReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """Flight"".""FlightNo"" AS ""A_FlightNo"""
            z_sql = z_sql & ", ""Flight"".""Day"" AS ""A_Day"""
            z_sql = z_sql & ", ""Flight"".""FromCode"" AS ""A_FromCode"""
            z_sql = z_sql & ", ""Flight"".""ToCode"" AS ""A_ToCode"""
            z_sql = z_sql & ", ""Airport"".""Code"" AS ""B_Code"""
            z_sql = z_sql & ", ""Airport"".""Name"" AS ""B_Name"""
            z_sql = z_sql & " from ""Flight"",""Airport"""
            z_sql = z_sql & z_sep & """Flight"".""FromCode""=""Airport"".""Code""": z_sep = " and "
            z_sql = z_sql & z_sep & """Flight"".""ToCode""=""Airport"".""Code""": z_sep = " and "
            If z_bool.Flight_FlightNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""FlightNo""", z_Flight_FlightNo, DbType.String): z_sep = " and "
            If z_bool.Flight_Day then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""Day""", z_Flight_Day, DbType.Date): z_sep = " and "
            If z_bool.Flight_FromCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""FromCode""", z_Flight_FromCode, DbType.String): z_sep = " and "
            If z_bool.Flight_ToCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""ToCode""", z_Flight_ToCode, DbType.String): z_sep = " and "
            If z_bool.Airport_Code then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Airport"".""Code""", z_Airport_Code, DbType.String): z_sep = " and "
            If z_bool.Airport_Name then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Airport"".""Name""", z_Airport_Name, DbType.String): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetFlight_AirportReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_FlightNo")) Then z_Flight_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then z_Flight_Day=base_Ledger.Date_Read(rdr("A_Day"))
                If Not IsDBNull(rdr("A_FromCode")) Then z_Flight_FromCode=rdr("A_FromCode")
                If Not IsDBNull(rdr("A_ToCode")) Then z_Flight_ToCode=rdr("A_ToCode")
                If Not IsDBNull(rdr("B_Code")) Then z_Airport_Code=rdr("B_Code")
                If Not IsDBNull(rdr("B_Name")) Then z_Airport_Name=rdr("B_Name")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Flight_Airport as Flight_Airport
        Try
            rdr = GetFlight_AirportReader()
            While (rdr.Read())
                y_Flight_Airport = New Flight_Airport()
                If Not IsDBNull(rdr("A_FlightNo")) Then y_Flight_Airport.Flight_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then y_Flight_Airport.Flight_Day=base_Ledger.Date_Read(rdr("A_Day"))
                If Not IsDBNull(rdr("A_FromCode")) Then y_Flight_Airport.Flight_FromCode=rdr("A_FromCode")
                If Not IsDBNull(rdr("A_ToCode")) Then y_Flight_Airport.Flight_ToCode=rdr("A_ToCode")
                If Not IsDBNull(rdr("B_Code")) Then y_Flight_Airport.Airport_Code=rdr("B_Code")
                If Not IsDBNull(rdr("B_Name")) Then y_Flight_Airport.Airport_Name=rdr("B_Name")
                liste.Add (y_Flight_Airport)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class


    'Foreign Keys - Join Classes
Public Class ITEMS_2_Items_Order
    Private z_ITEMS_2_ID As Integer
    Private z_ITEMS_2_Items As Integer
    Private z_Items_Code As Integer
    Private z_Items_code_2 As Integer
    Private z_Items_Label As Integer
#Region "Propriétés"
    Public Property ITEMS_2_ID() As Integer
        Get
            Return z_ITEMS_2_ID
        End Get
        Set(ByVal Value As Integer)
            z_ITEMS_2_ID = Value
        End Set
    End Property
    Public Property ITEMS_2_Items() As Integer
        Get
            Return z_ITEMS_2_Items
        End Get
        Set(ByVal Value As Integer)
            z_ITEMS_2_Items = Value
        End Set
    End Property
    Public Property Items_Code() As Integer
        Get
            Return z_Items_Code
        End Get
        Set(ByVal Value As Integer)
            z_Items_Code = Value
        End Set
    End Property
    Public Property Items_code_2() As Integer
        Get
            Return z_Items_code_2
        End Get
        Set(ByVal Value As Integer)
            z_Items_code_2 = Value
        End Set
    End Property
    Public Property Items_Label() As Integer
        Get
            Return z_Items_Label
        End Get
        Set(ByVal Value As Integer)
            z_Items_Label = Value
        End Set
    End Property
#End Region
End Class

Public Class ITEMS_2_Items
    Private z_ITEMS_2_ID As Integer
    Private z_ITEMS_2_Items As String
    Private z_Items_Code As String
    Private z_Items_code_2 As String
    Private z_Items_Label As String
    Private z_OrderClause As ITEMS_2_Items_Order
    Protected Structure IsDirty_ITEMS_2_Items
        Public ITEMS_2_ID As Boolean
        Public ITEMS_2_Items As Boolean
        Public Items_Code As Boolean
        Public Items_code_2 As Boolean
        Public Items_Label As Boolean
    End Structure
    Protected z_bool as IsDirty_ITEMS_2_Items
    Public Property ITEMS_2_ID() As Integer
        Get
            Return z_ITEMS_2_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ITEMS_2_ID = True
            z_ITEMS_2_ID = Value
        End Set
    End Property
    Public Property ITEMS_2_Items() As String
        Get
            Return z_ITEMS_2_Items
        End Get
        Set(ByVal Value As String)
            z_bool.ITEMS_2_Items = True
            z_ITEMS_2_Items = Value
        End Set
    End Property
    Public Property Items_Code() As String
        Get
            Return z_Items_Code
        End Get
        Set(ByVal Value As String)
            z_bool.Items_Code = True
            z_Items_Code = Value
        End Set
    End Property
    Public Property Items_code_2() As String
        Get
            Return z_Items_code_2
        End Get
        Set(ByVal Value As String)
            z_bool.Items_code_2 = True
            z_Items_code_2 = Value
        End Set
    End Property
    Public Property Items_Label() As String
        Get
            Return z_Items_Label
        End Get
        Set(ByVal Value As String)
            z_bool.Items_Label = True
            z_Items_Label = Value
        End Set
    End Property
    Public Property Order_By() As ITEMS_2_Items_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ITEMS_2_Items_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new ITEMS_2_Items_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 5
        if z_orderclause.ITEMS_2_ID=i then z_sql = z_sql & z_sep & """ITEMS"".""ID""": z_sep=","
        if z_orderclause.ITEMS_2_ID=-i then z_sql = z_sql & z_sep & """ITEMS"".""ID"" desc ": z_sep=","
        if z_orderclause.ITEMS_2_Items=i then z_sql = z_sql & z_sep & """ITEMS"".""Items""": z_sep=","
        if z_orderclause.ITEMS_2_Items=-i then z_sql = z_sql & z_sep & """ITEMS"".""Items"" desc ": z_sep=","
        if z_orderclause.Items_Code=i then z_sql = z_sql & z_sep & """Items"".""Code""": z_sep=","
        if z_orderclause.Items_Code=-i then z_sql = z_sql & z_sep & """Items"".""Code"" desc ": z_sep=","
        if z_orderclause.Items_code_2=i then z_sql = z_sql & z_sep & """Items"".code": z_sep=","
        if z_orderclause.Items_code_2=-i then z_sql = z_sql & z_sep & """Items"".code desc ": z_sep=","
        if z_orderclause.Items_Label=i then z_sql = z_sql & z_sep & """Items"".""Label""": z_sep=","
        if z_orderclause.Items_Label=-i then z_sql = z_sql & z_sep & """Items"".""Label"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetITEMS_2_ItemsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """ITEMS"".""ID"" AS ""A_ID"""
            z_sql = z_sql & ", ""ITEMS"".""Items"" AS ""A_Items"""
            z_sql = z_sql & ", ""Items"".""Code"" AS ""B_Code"""
            z_sql = z_sql & ", ""Items"".code AS ""B_code"""
            z_sql = z_sql & ", ""Items"".""Label"" AS ""B_Label"""
            z_sql = z_sql & " from ""ITEMS"",""Items"""
            z_sql = z_sql & z_sep & """ITEMS"".""Items""=""Items"".""Code""": z_sep = " and "
            If z_bool.ITEMS_2_ID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ITEMS"".""ID""", z_ITEMS_2_ID, DbType.Int32): z_sep = " and "
            If z_bool.ITEMS_2_Items then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """ITEMS"".""Items""", z_ITEMS_2_Items, DbType.String): z_sep = " and "
            If z_bool.Items_Code then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Items"".""Code""", z_Items_Code, DbType.String): z_sep = " and "
            If z_bool.Items_code_2 then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Items"".code", z_Items_code_2, DbType.String): z_sep = " and "
            If z_bool.Items_Label then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Items"".""Label""", z_Items_Label, DbType.String): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetITEMS_2_ItemsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ID")) Then z_ITEMS_2_ID=base_Ledger.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_Items")) Then z_ITEMS_2_Items=rdr("A_Items")
                If Not IsDBNull(rdr("B_Code")) Then z_Items_Code=rdr("B_Code")
                If Not IsDBNull(rdr("B_code")) Then z_Items_code_2=rdr("B_code")
                If Not IsDBNull(rdr("B_Label")) Then z_Items_Label=rdr("B_Label")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_ITEMS_2_Items as ITEMS_2_Items
        Try
            rdr = GetITEMS_2_ItemsReader()
            While (rdr.Read())
                y_ITEMS_2_Items = New ITEMS_2_Items()
                If Not IsDBNull(rdr("A_ID")) Then y_ITEMS_2_Items.ITEMS_2_ID=base_Ledger.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_Items")) Then y_ITEMS_2_Items.ITEMS_2_Items=rdr("A_Items")
                If Not IsDBNull(rdr("B_Code")) Then y_ITEMS_2_Items.Items_Code=rdr("B_Code")
                If Not IsDBNull(rdr("B_code")) Then y_ITEMS_2_Items.Items_code_2=rdr("B_code")
                If Not IsDBNull(rdr("B_Label")) Then y_ITEMS_2_Items.Items_Label=rdr("B_Label")
                liste.Add (y_ITEMS_2_Items)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class


    'Foreign Keys - Join Classes
Public Class Order_Details_Order_2_Order
    Private z_Order_Details_OrderID As Integer
    Private z_Order_Details_ProductID As Integer
    Private z_Order_Details_Unit_Price As Integer
    Private z_Order_Details_Quantity As Integer
    Private z_Order_OrderID As Integer
    Private z_Order_Date As Integer
    Private z_Order_End As Integer
    Private z_Order_Property As Integer
    Private z_Order_Class As Integer
    Private z_Order_Select As Integer
#Region "Propriétés"
    Public Property Order_Details_OrderID() As Integer
        Get
            Return z_Order_Details_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_Order_Details_OrderID = Value
        End Set
    End Property
    Public Property Order_Details_ProductID() As Integer
        Get
            Return z_Order_Details_ProductID
        End Get
        Set(ByVal Value As Integer)
            z_Order_Details_ProductID = Value
        End Set
    End Property
    Public Property Order_Details_Unit_Price() As Integer
        Get
            Return z_Order_Details_Unit_Price
        End Get
        Set(ByVal Value As Integer)
            z_Order_Details_Unit_Price = Value
        End Set
    End Property
    Public Property Order_Details_Quantity() As Integer
        Get
            Return z_Order_Details_Quantity
        End Get
        Set(ByVal Value As Integer)
            z_Order_Details_Quantity = Value
        End Set
    End Property
    Public Property Order_OrderID() As Integer
        Get
            Return z_Order_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_Order_OrderID = Value
        End Set
    End Property
    Public Property Order_Date() As Integer
        Get
            Return z_Order_Date
        End Get
        Set(ByVal Value As Integer)
            z_Order_Date = Value
        End Set
    End Property
    Public Property Order_End() As Integer
        Get
            Return z_Order_End
        End Get
        Set(ByVal Value As Integer)
            z_Order_End = Value
        End Set
    End Property
    Public Property Order_Property() As Integer
        Get
            Return z_Order_Property
        End Get
        Set(ByVal Value As Integer)
            z_Order_Property = Value
        End Set
    End Property
    Public Property Order_Class() As Integer
        Get
            Return z_Order_Class
        End Get
        Set(ByVal Value As Integer)
            z_Order_Class = Value
        End Set
    End Property
    Public Property Order_Select() As Integer
        Get
            Return z_Order_Select
        End Get
        Set(ByVal Value As Integer)
            z_Order_Select = Value
        End Set
    End Property
#End Region
End Class

Public Class Order_Details_Order_2
    Private z_Order_Details_OrderID As Integer
    Private z_Order_Details_ProductID As Integer
    Private z_Order_Details_Unit_Price As  Decimal 
    Private z_Order_Details_Quantity As Integer
    Private z_Order_OrderID As Integer
    Private z_Order_Date As Date
    Private z_Order_End As Date
    Private z_Order_Property As String
    Private z_Order_Class As String
    Private z_Order_Select As Boolean
    Private z_OrderClause As Order_Details_Order_2_Order
    Protected Structure IsDirty_Order_Details_Order_2
        Public Order_Details_OrderID As Boolean
        Public Order_Details_ProductID As Boolean
        Public Order_Details_Unit_Price As Boolean
        Public Order_Details_Quantity As Boolean
        Public Order_OrderID As Boolean
        Public Order_Date As Boolean
        Public Order_End As Boolean
        Public Order_Property As Boolean
        Public Order_Class As Boolean
        Public Order_Select As Boolean
    End Structure
    Protected z_bool as IsDirty_Order_Details_Order_2
    Public Property Order_Details_OrderID() As Integer
        Get
            Return z_Order_Details_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order_Details_OrderID = True
            z_Order_Details_OrderID = Value
        End Set
    End Property
    Public Property Order_Details_ProductID() As Integer
        Get
            Return z_Order_Details_ProductID
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order_Details_ProductID = True
            z_Order_Details_ProductID = Value
        End Set
    End Property
    Public Property Order_Details_Unit_Price() As  Decimal 
        Get
            Return z_Order_Details_Unit_Price
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.Order_Details_Unit_Price = True
            z_Order_Details_Unit_Price = Value
        End Set
    End Property
    Public Property Order_Details_Quantity() As Integer
        Get
            Return z_Order_Details_Quantity
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order_Details_Quantity = True
            z_Order_Details_Quantity = Value
        End Set
    End Property
    Public Property Order_OrderID() As Integer
        Get
            Return z_Order_OrderID
        End Get
        Set(ByVal Value As Integer)
            z_bool.Order_OrderID = True
            z_Order_OrderID = Value
        End Set
    End Property
    Public Property Order_Date() As Date
        Get
            Return z_Order_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Order_Date = True
            z_Order_Date = Value
        End Set
    End Property
    Public Property Order_End() As Date
        Get
            Return z_Order_End
        End Get
        Set(ByVal Value As Date)
            z_bool.Order_End = True
            z_Order_End = Value
        End Set
    End Property
    Public Property Order_Property() As String
        Get
            Return z_Order_Property
        End Get
        Set(ByVal Value As String)
            z_bool.Order_Property = True
            z_Order_Property = Value
        End Set
    End Property
    Public Property Order_Class() As String
        Get
            Return z_Order_Class
        End Get
        Set(ByVal Value As String)
            z_bool.Order_Class = True
            z_Order_Class = Value
        End Set
    End Property
    Public Property Order_Select() As Boolean
        Get
            Return z_Order_Select
        End Get
        Set(ByVal Value As Boolean)
            z_bool.Order_Select = True
            z_Order_Select = Value
        End Set
    End Property
    Public Property Order_By() As Order_Details_Order_2_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Order_Details_Order_2_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new Order_Details_Order_2_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 10
        if z_orderclause.Order_Details_OrderID=i then z_sql = z_sql & z_sep & """Order Details"".""OrderID""": z_sep=","
        if z_orderclause.Order_Details_OrderID=-i then z_sql = z_sql & z_sep & """Order Details"".""OrderID"" desc ": z_sep=","
        if z_orderclause.Order_Details_ProductID=i then z_sql = z_sql & z_sep & """Order Details"".""ProductID""": z_sep=","
        if z_orderclause.Order_Details_ProductID=-i then z_sql = z_sql & z_sep & """Order Details"".""ProductID"" desc ": z_sep=","
        if z_orderclause.Order_Details_Unit_Price=i then z_sql = z_sql & z_sep & """Order Details"".""Unit Price""": z_sep=","
        if z_orderclause.Order_Details_Unit_Price=-i then z_sql = z_sql & z_sep & """Order Details"".""Unit Price"" desc ": z_sep=","
        if z_orderclause.Order_Details_Quantity=i then z_sql = z_sql & z_sep & """Order Details"".""Quantity""": z_sep=","
        if z_orderclause.Order_Details_Quantity=-i then z_sql = z_sql & z_sep & """Order Details"".""Quantity"" desc ": z_sep=","
        if z_orderclause.Order_OrderID=i then z_sql = z_sql & z_sep & """Order"".""OrderID""": z_sep=","
        if z_orderclause.Order_OrderID=-i then z_sql = z_sql & z_sep & """Order"".""OrderID"" desc ": z_sep=","
        if z_orderclause.Order_Date=i then z_sql = z_sql & z_sep & """Order"".""Date""": z_sep=","
        if z_orderclause.Order_Date=-i then z_sql = z_sql & z_sep & """Order"".""Date"" desc ": z_sep=","
        if z_orderclause.Order_End=i then z_sql = z_sql & z_sep & """Order"".""End""": z_sep=","
        if z_orderclause.Order_End=-i then z_sql = z_sql & z_sep & """Order"".""End"" desc ": z_sep=","
        if z_orderclause.Order_Property=i then z_sql = z_sql & z_sep & """Order"".""Property""": z_sep=","
        if z_orderclause.Order_Property=-i then z_sql = z_sql & z_sep & """Order"".""Property"" desc ": z_sep=","
        if z_orderclause.Order_Class=i then z_sql = z_sql & z_sep & """Order"".""Class""": z_sep=","
        if z_orderclause.Order_Class=-i then z_sql = z_sql & z_sep & """Order"".""Class"" desc ": z_sep=","
        if z_orderclause.Order_Select=i then z_sql = z_sql & z_sep & """Order"".""Select""": z_sep=","
        if z_orderclause.Order_Select=-i then z_sql = z_sql & z_sep & """Order"".""Select"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetOrder_Details_Order_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """Order Details"".""OrderID"" AS ""A_OrderID"""
            z_sql = z_sql & ", ""Order Details"".""ProductID"" AS ""A_ProductID"""
            z_sql = z_sql & ", ""Order Details"".""Unit Price"" AS ""A_Unit Price"""
            z_sql = z_sql & ", ""Order Details"".""Quantity"" AS ""A_Quantity"""
            z_sql = z_sql & ", ""Order"".""OrderID"" AS ""B_OrderID"""
            z_sql = z_sql & ", ""Order"".""Date"" AS ""B_Date"""
            z_sql = z_sql & ", ""Order"".""End"" AS ""B_End"""
            z_sql = z_sql & ", ""Order"".""Property"" AS ""B_Property"""
            z_sql = z_sql & ", ""Order"".""Class"" AS ""B_Class"""
            z_sql = z_sql & ", ""Order"".""Select"" AS ""B_Select"""
            z_sql = z_sql & " from ""Order Details"",""Order"""
            z_sql = z_sql & z_sep & """Order Details"".""OrderID""=""Order"".""OrderID""": z_sep = " and "
            If z_bool.Order_Details_OrderID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order Details"".""OrderID""", z_Order_Details_OrderID, DbType.Int32): z_sep = " and "
            If z_bool.Order_Details_ProductID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order Details"".""ProductID""", z_Order_Details_ProductID, DbType.Int32): z_sep = " and "
            If z_bool.Order_Details_Unit_Price then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order Details"".""Unit Price""", z_Order_Details_Unit_Price, DbType.Decimal): z_sep = " and "
            If z_bool.Order_Details_Quantity then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order Details"".""Quantity""", z_Order_Details_Quantity, DbType.Int32): z_sep = " and "
            If z_bool.Order_OrderID then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""OrderID""", z_Order_OrderID, DbType.Int32): z_sep = " and "
            If z_bool.Order_Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Date""", z_Order_Date, DbType.DateTime): z_sep = " and "
            If z_bool.Order_End then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""End""", z_Order_End, DbType.DateTime): z_sep = " and "
            If z_bool.Order_Property then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Property""", z_Order_Property, DbType.String): z_sep = " and "
            If z_bool.Order_Class then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Class""", z_Order_Class, DbType.String): z_sep = " and "
            If z_bool.Order_Select then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Order"".""Select""", z_Order_Select, DbType.Boolean): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetOrder_Details_Order_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_OrderID")) Then z_Order_Details_OrderID=base_Ledger.Number_Read(rdr("A_OrderID"))
                If Not IsDBNull(rdr("A_ProductID")) Then z_Order_Details_ProductID=base_Ledger.Number_Read(rdr("A_ProductID"))
                If Not IsDBNull(rdr("A_Unit Price")) Then z_Order_Details_Unit_Price=base_Ledger.Number_Read(rdr("A_Unit Price"))
                If Not IsDBNull(rdr("A_Quantity")) Then z_Order_Details_Quantity=base_Ledger.Number_Read(rdr("A_Quantity"))
                If Not IsDBNull(rdr("B_OrderID")) Then z_Order_OrderID=base_Ledger.Number_Read(rdr("B_OrderID"))
                If Not IsDBNull(rdr("B_Date")) Then z_Order_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_End")) Then z_Order_End=base_Ledger.Date_Read(rdr("B_End"))
                If Not IsDBNull(rdr("B_Property")) Then z_Order_Property=rdr("B_Property")
                If Not IsDBNull(rdr("B_Class")) Then z_Order_Class=rdr("B_Class")
                If Not IsDBNull(rdr("B_Select")) Then z_Order_Select=rdr("B_Select")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Order_Details_Order_2 as Order_Details_Order_2
        Try
            rdr = GetOrder_Details_Order_2Reader()
            While (rdr.Read())
                y_Order_Details_Order_2 = New Order_Details_Order_2()
                If Not IsDBNull(rdr("A_OrderID")) Then y_Order_Details_Order_2.Order_Details_OrderID=base_Ledger.Number_Read(rdr("A_OrderID"))
                If Not IsDBNull(rdr("A_ProductID")) Then y_Order_Details_Order_2.Order_Details_ProductID=base_Ledger.Number_Read(rdr("A_ProductID"))
                If Not IsDBNull(rdr("A_Unit Price")) Then y_Order_Details_Order_2.Order_Details_Unit_Price=base_Ledger.Number_Read(rdr("A_Unit Price"))
                If Not IsDBNull(rdr("A_Quantity")) Then y_Order_Details_Order_2.Order_Details_Quantity=base_Ledger.Number_Read(rdr("A_Quantity"))
                If Not IsDBNull(rdr("B_OrderID")) Then y_Order_Details_Order_2.Order_OrderID=base_Ledger.Number_Read(rdr("B_OrderID"))
                If Not IsDBNull(rdr("B_Date")) Then y_Order_Details_Order_2.Order_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_End")) Then y_Order_Details_Order_2.Order_End=base_Ledger.Date_Read(rdr("B_End"))
                If Not IsDBNull(rdr("B_Property")) Then y_Order_Details_Order_2.Order_Property=rdr("B_Property")
                If Not IsDBNull(rdr("B_Class")) Then y_Order_Details_Order_2.Order_Class=rdr("B_Class")
                If Not IsDBNull(rdr("B_Select")) Then y_Order_Details_Order_2.Order_Select=rdr("B_Select")
                liste.Add (y_Order_Details_Order_2)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class


    'Foreign Keys - Join Classes
Public Class Seat_Flight_Order
    Private z_Seat_FlightNo As Integer
    Private z_Seat_Day As Integer
    Private z_Seat_SeatNo As Integer
    Private z_Flight_FlightNo As Integer
    Private z_Flight_Day As Integer
    Private z_Flight_FromCode As Integer
    Private z_Flight_ToCode As Integer
#Region "Propriétés"
    Public Property Seat_FlightNo() As Integer
        Get
            Return z_Seat_FlightNo
        End Get
        Set(ByVal Value As Integer)
            z_Seat_FlightNo = Value
        End Set
    End Property
    Public Property Seat_Day() As Integer
        Get
            Return z_Seat_Day
        End Get
        Set(ByVal Value As Integer)
            z_Seat_Day = Value
        End Set
    End Property
    Public Property Seat_SeatNo() As Integer
        Get
            Return z_Seat_SeatNo
        End Get
        Set(ByVal Value As Integer)
            z_Seat_SeatNo = Value
        End Set
    End Property
    Public Property Flight_FlightNo() As Integer
        Get
            Return z_Flight_FlightNo
        End Get
        Set(ByVal Value As Integer)
            z_Flight_FlightNo = Value
        End Set
    End Property
    Public Property Flight_Day() As Integer
        Get
            Return z_Flight_Day
        End Get
        Set(ByVal Value As Integer)
            z_Flight_Day = Value
        End Set
    End Property
    Public Property Flight_FromCode() As Integer
        Get
            Return z_Flight_FromCode
        End Get
        Set(ByVal Value As Integer)
            z_Flight_FromCode = Value
        End Set
    End Property
    Public Property Flight_ToCode() As Integer
        Get
            Return z_Flight_ToCode
        End Get
        Set(ByVal Value As Integer)
            z_Flight_ToCode = Value
        End Set
    End Property
#End Region
End Class

Public Class Seat_Flight
    Private z_Seat_FlightNo As String
    Private z_Seat_Day As Date
    Private z_Seat_SeatNo As String
    Private z_Flight_FlightNo As String
    Private z_Flight_Day As Date
    Private z_Flight_FromCode As String
    Private z_Flight_ToCode As String
    Private z_OrderClause As Seat_Flight_Order
    Protected Structure IsDirty_Seat_Flight
        Public Seat_FlightNo As Boolean
        Public Seat_Day As Boolean
        Public Seat_SeatNo As Boolean
        Public Flight_FlightNo As Boolean
        Public Flight_Day As Boolean
        Public Flight_FromCode As Boolean
        Public Flight_ToCode As Boolean
    End Structure
    Protected z_bool as IsDirty_Seat_Flight
    Public Property Seat_FlightNo() As String
        Get
            Return z_Seat_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.Seat_FlightNo = True
            z_Seat_FlightNo = Value
        End Set
    End Property
    Public Property Seat_Day() As Date
        Get
            Return z_Seat_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Seat_Day = True
            z_Seat_Day = Value
        End Set
    End Property
    Public Property Seat_SeatNo() As String
        Get
            Return z_Seat_SeatNo
        End Get
        Set(ByVal Value As String)
            z_bool.Seat_SeatNo = True
            z_Seat_SeatNo = Value
        End Set
    End Property
    Public Property Flight_FlightNo() As String
        Get
            Return z_Flight_FlightNo
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_FlightNo = True
            z_Flight_FlightNo = Value
        End Set
    End Property
    Public Property Flight_Day() As Date
        Get
            Return z_Flight_Day
        End Get
        Set(ByVal Value As Date)
            z_bool.Flight_Day = True
            z_Flight_Day = Value
        End Set
    End Property
    Public Property Flight_FromCode() As String
        Get
            Return z_Flight_FromCode
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_FromCode = True
            z_Flight_FromCode = Value
        End Set
    End Property
    Public Property Flight_ToCode() As String
        Get
            Return z_Flight_ToCode
        End Get
        Set(ByVal Value As String)
            z_bool.Flight_ToCode = True
            z_Flight_ToCode = Value
        End Set
    End Property
    Public Property Order_By() As Seat_Flight_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Seat_Flight_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new Seat_Flight_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 7
        if z_orderclause.Seat_FlightNo=i then z_sql = z_sql & z_sep & """Seat"".""FlightNo""": z_sep=","
        if z_orderclause.Seat_FlightNo=-i then z_sql = z_sql & z_sep & """Seat"".""FlightNo"" desc ": z_sep=","
        if z_orderclause.Seat_Day=i then z_sql = z_sql & z_sep & """Seat"".""Day""": z_sep=","
        if z_orderclause.Seat_Day=-i then z_sql = z_sql & z_sep & """Seat"".""Day"" desc ": z_sep=","
        if z_orderclause.Seat_SeatNo=i then z_sql = z_sql & z_sep & """Seat"".""SeatNo""": z_sep=","
        if z_orderclause.Seat_SeatNo=-i then z_sql = z_sql & z_sep & """Seat"".""SeatNo"" desc ": z_sep=","
        if z_orderclause.Flight_FlightNo=i then z_sql = z_sql & z_sep & """Flight"".""FlightNo""": z_sep=","
        if z_orderclause.Flight_FlightNo=-i then z_sql = z_sql & z_sep & """Flight"".""FlightNo"" desc ": z_sep=","
        if z_orderclause.Flight_Day=i then z_sql = z_sql & z_sep & """Flight"".""Day""": z_sep=","
        if z_orderclause.Flight_Day=-i then z_sql = z_sql & z_sep & """Flight"".""Day"" desc ": z_sep=","
        if z_orderclause.Flight_FromCode=i then z_sql = z_sql & z_sep & """Flight"".""FromCode""": z_sep=","
        if z_orderclause.Flight_FromCode=-i then z_sql = z_sql & z_sep & """Flight"".""FromCode"" desc ": z_sep=","
        if z_orderclause.Flight_ToCode=i then z_sql = z_sql & z_sep & """Flight"".""ToCode""": z_sep=","
        if z_orderclause.Flight_ToCode=-i then z_sql = z_sql & z_sep & """Flight"".""ToCode"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetSeat_FlightReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """Seat"".""FlightNo"" AS ""A_FlightNo"""
            z_sql = z_sql & ", ""Seat"".""Day"" AS ""A_Day"""
            z_sql = z_sql & ", ""Seat"".""SeatNo"" AS ""A_SeatNo"""
            z_sql = z_sql & ", ""Flight"".""FlightNo"" AS ""B_FlightNo"""
            z_sql = z_sql & ", ""Flight"".""Day"" AS ""B_Day"""
            z_sql = z_sql & ", ""Flight"".""FromCode"" AS ""B_FromCode"""
            z_sql = z_sql & ", ""Flight"".""ToCode"" AS ""B_ToCode"""
            z_sql = z_sql & " from ""Seat"",""Flight"""
            z_sql = z_sql & z_sep & """Seat"".""FlightNo""=""Flight"".""FlightNo""": z_sep = " and "
            z_sql = z_sql & z_sep & """Seat"".""Day""=""Flight"".""Day""": z_sep = " and "
            If z_bool.Seat_FlightNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Seat"".""FlightNo""", z_Seat_FlightNo, DbType.String): z_sep = " and "
            If z_bool.Seat_Day then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Seat"".""Day""", z_Seat_Day, DbType.Date): z_sep = " and "
            If z_bool.Seat_SeatNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Seat"".""SeatNo""", z_Seat_SeatNo, DbType.String): z_sep = " and "
            If z_bool.Flight_FlightNo then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""FlightNo""", z_Flight_FlightNo, DbType.String): z_sep = " and "
            If z_bool.Flight_Day then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""Day""", z_Flight_Day, DbType.Date): z_sep = " and "
            If z_bool.Flight_FromCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""FromCode""", z_Flight_FromCode, DbType.String): z_sep = " and "
            If z_bool.Flight_ToCode then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Flight"".""ToCode""", z_Flight_ToCode, DbType.String): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetSeat_FlightReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_FlightNo")) Then z_Seat_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then z_Seat_Day=base_Ledger.Date_Read(rdr("A_Day"))
                If Not IsDBNull(rdr("A_SeatNo")) Then z_Seat_SeatNo=rdr("A_SeatNo")
                If Not IsDBNull(rdr("B_FlightNo")) Then z_Flight_FlightNo=rdr("B_FlightNo")
                If Not IsDBNull(rdr("B_Day")) Then z_Flight_Day=base_Ledger.Date_Read(rdr("B_Day"))
                If Not IsDBNull(rdr("B_FromCode")) Then z_Flight_FromCode=rdr("B_FromCode")
                If Not IsDBNull(rdr("B_ToCode")) Then z_Flight_ToCode=rdr("B_ToCode")
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Seat_Flight as Seat_Flight
        Try
            rdr = GetSeat_FlightReader()
            While (rdr.Read())
                y_Seat_Flight = New Seat_Flight()
                If Not IsDBNull(rdr("A_FlightNo")) Then y_Seat_Flight.Seat_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then y_Seat_Flight.Seat_Day=base_Ledger.Date_Read(rdr("A_Day"))
                If Not IsDBNull(rdr("A_SeatNo")) Then y_Seat_Flight.Seat_SeatNo=rdr("A_SeatNo")
                If Not IsDBNull(rdr("B_FlightNo")) Then y_Seat_Flight.Flight_FlightNo=rdr("B_FlightNo")
                If Not IsDBNull(rdr("B_Day")) Then y_Seat_Flight.Flight_Day=base_Ledger.Date_Read(rdr("B_Day"))
                If Not IsDBNull(rdr("B_FromCode")) Then y_Seat_Flight.Flight_FromCode=rdr("B_FromCode")
                If Not IsDBNull(rdr("B_ToCode")) Then y_Seat_Flight.Flight_ToCode=rdr("B_ToCode")
                liste.Add (y_Seat_Flight)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class


    'Foreign Keys - Join Classes
Public Class Umsätze_Date_Order
    Private z_Umsätze_Größe As Integer
    Private z_Umsätze_Jahr As Integer
    Private z_Umsätze_Straße As Integer
    Private z_Date_Date As Integer
    Private z_Date_Next As Integer
    Private z_Date_Order As Integer
#Region "Propriétés"
    Public Property Umsätze_Größe() As Integer
        Get
            Return z_Umsätze_Größe
        End Get
        Set(ByVal Value As Integer)
            z_Umsätze_Größe = Value
        End Set
    End Property
    Public Property Umsätze_Jahr() As Integer
        Get
            Return z_Umsätze_Jahr
        End Get
        Set(ByVal Value As Integer)
            z_Umsätze_Jahr = Value
        End Set
    End Property
    Public Property Umsätze_Straße() As Integer
        Get
            Return z_Umsätze_Straße
        End Get
        Set(ByVal Value As Integer)
            z_Umsätze_Straße = Value
        End Set
    End Property
    Public Property Date_Date() As Integer
        Get
            Return z_Date_Date
        End Get
        Set(ByVal Value As Integer)
            z_Date_Date = Value
        End Set
    End Property
    Public Property Date_Next() As Integer
        Get
            Return z_Date_Next
        End Get
        Set(ByVal Value As Integer)
            z_Date_Next = Value
        End Set
    End Property
    Public Property Date_Order() As Integer
        Get
            Return z_Date_Order
        End Get
        Set(ByVal Value As Integer)
            z_Date_Order = Value
        End Set
    End Property
#End Region
End Class

Public Class Umsätze_Date
    Private z_Umsätze_Größe As Decimal
    Private z_Umsätze_Jahr As Integer
    Private z_Umsätze_Straße As String
    Private z_Date_Date As Date
    Private z_Date_Next As Date
    Private z_Date_Order As Integer
    Private z_OrderClause As Umsätze_Date_Order
    Protected Structure IsDirty_Umsätze_Date
        Public Umsätze_Größe As Boolean
        Public Umsätze_Jahr As Boolean
        Public Umsätze_Straße As Boolean
        Public Date_Date As Boolean
        Public Date_Next As Boolean
        Public Date_Order As Boolean
    End Structure
    Protected z_bool as IsDirty_Umsätze_Date
    Public Property Umsätze_Größe() As Decimal
        Get
            Return z_Umsätze_Größe
        End Get
        Set(ByVal Value As Decimal)
            z_bool.Umsätze_Größe = True
            z_Umsätze_Größe = Value
        End Set
    End Property
    Public Property Umsätze_Jahr() As Integer
        Get
            Return z_Umsätze_Jahr
        End Get
        Set(ByVal Value As Integer)
            z_bool.Umsätze_Jahr = True
            z_Umsätze_Jahr = Value
        End Set
    End Property
    Public Property Umsätze_Straße() As String
        Get
            Return z_Umsätze_Straße
        End Get
        Set(ByVal Value As String)
            z_bool.Umsätze_Straße = True
            z_Umsätze_Straße = Value
        End Set
    End Property
    Public Property Date_Date() As Date
        Get
            Return z_Date_Date
        End Get
        Set(ByVal Value As Date)
            z_bool.Date_Date = True
            z_Date_Date = Value
        End Set
    End Property
    Public Property Date_Next() As Date
        Get
            Return z_Date_Next
        End Get
        Set(ByVal Value As Date)
            z_bool.Date_Next = True
            z_Date_Next = Value
        End Set
    End Property
    Public Property Date_Order() As Integer
        Get
            Return z_Date_Order
        End Get
        Set(ByVal Value As Integer)
            z_bool.Date_Order = True
            z_Date_Order = Value
        End Set
    End Property
    Public Property Order_By() As Umsätze_Date_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As Umsätze_Date_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new Umsätze_Date_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 6
        if z_orderclause.Umsätze_Größe=i then z_sql = z_sql & z_sep & """Umsätze"".""Größe""": z_sep=","
        if z_orderclause.Umsätze_Größe=-i then z_sql = z_sql & z_sep & """Umsätze"".""Größe"" desc ": z_sep=","
        if z_orderclause.Umsätze_Jahr=i then z_sql = z_sql & z_sep & """Umsätze"".""Jahr""": z_sep=","
        if z_orderclause.Umsätze_Jahr=-i then z_sql = z_sql & z_sep & """Umsätze"".""Jahr"" desc ": z_sep=","
        if z_orderclause.Umsätze_Straße=i then z_sql = z_sql & z_sep & """Umsätze"".""Straße""": z_sep=","
        if z_orderclause.Umsätze_Straße=-i then z_sql = z_sql & z_sep & """Umsätze"".""Straße"" desc ": z_sep=","
        if z_orderclause.Date_Date=i then z_sql = z_sql & z_sep & """Date"".""Date""": z_sep=","
        if z_orderclause.Date_Date=-i then z_sql = z_sql & z_sep & """Date"".""Date"" desc ": z_sep=","
        if z_orderclause.Date_Next=i then z_sql = z_sql & z_sep & """Date"".""Next""": z_sep=","
        if z_orderclause.Date_Next=-i then z_sql = z_sql & z_sep & """Date"".""Next"" desc ": z_sep=","
        if z_orderclause.Date_Order=i then z_sql = z_sql & z_sep & """Date"".""Order""": z_sep=","
        if z_orderclause.Date_Order=-i then z_sql = z_sql & z_sep & """Date"".""Order"" desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetUmsätze_DateReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & """Umsätze"".""Größe"" AS ""A_Größe"""
            z_sql = z_sql & ", ""Umsätze"".""Jahr"" AS ""A_Jahr"""
            z_sql = z_sql & ", ""Umsätze"".""Straße"" AS ""A_Straße"""
            z_sql = z_sql & ", ""Date"".""Date"" AS ""B_Date"""
            z_sql = z_sql & ", ""Date"".""Next"" AS ""B_Next"""
            z_sql = z_sql & ", ""Date"".""Order"" AS ""B_Order"""
            z_sql = z_sql & " from ""Umsätze"",""Date"""
            z_sql = z_sql & z_sep & """Umsätze"".""Jahr""=""Date"".""Order""": z_sep = " and "
            If z_bool.Umsätze_Größe then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Umsätze"".""Größe""", z_Umsätze_Größe, DbType.Double): z_sep = " and "
            If z_bool.Umsätze_Jahr then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Umsätze"".""Jahr""", z_Umsätze_Jahr, DbType.Int32): z_sep = " and "
            If z_bool.Umsätze_Straße then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Umsätze"".""Straße""", z_Umsätze_Straße, DbType.String): z_sep = " and "
            If z_bool.Date_Date then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Date""", z_Date_Date, DbType.Date): z_sep = " and "
            If z_bool.Date_Next then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Next""", z_Date_Next, DbType.Date): z_sep = " and "
            If z_bool.Date_Order then z_sql = z_sql & z_sep & base_Ledger.Condition(cmd, """Date"".""Order""", z_Date_Order, DbType.Int32): z_sep = " and "
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetUmsätze_DateReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_Größe")) Then z_Umsätze_Größe=base_Ledger.Number_Read(rdr("A_Größe"))
                If Not IsDBNull(rdr("A_Jahr")) Then z_Umsätze_Jahr=base_Ledger.Number_Read(rdr("A_Jahr"))
                If Not IsDBNull(rdr("A_Straße")) Then z_Umsätze_Straße=rdr("A_Straße")
                If Not IsDBNull(rdr("B_Date")) Then z_Date_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_Next")) Then z_Date_Next=base_Ledger.Date_Read(rdr("B_Next"))
                If Not IsDBNull(rdr("B_Order")) Then z_Date_Order=base_Ledger.Number_Read(rdr("B_Order"))
            Else
                'Throw New ApplicationException("No record found")
            End If
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
    End Sub

    Public Function List() As ArrayList
        dim liste as New ArrayList()
        Dim rdr As IDataReader
        dim y_Umsätze_Date as Umsätze_Date
        Try
            rdr = GetUmsätze_DateReader()
            While (rdr.Read())
                y_Umsätze_Date = New Umsätze_Date()
                If Not IsDBNull(rdr("A_Größe")) Then y_Umsätze_Date.Umsätze_Größe=base_Ledger.Number_Read(rdr("A_Größe"))
                If Not IsDBNull(rdr("A_Jahr")) Then y_Umsätze_Date.Umsätze_Jahr=base_Ledger.Number_Read(rdr("A_Jahr"))
                If Not IsDBNull(rdr("A_Straße")) Then y_Umsätze_Date.Umsätze_Straße=rdr("A_Straße")
                If Not IsDBNull(rdr("B_Date")) Then y_Umsätze_Date.Date_Date=base_Ledger.Date_Read(rdr("B_Date"))
                If Not IsDBNull(rdr("B_Next")) Then y_Umsätze_Date.Date_Next=base_Ledger.Date_Read(rdr("B_Next"))
                If Not IsDBNull(rdr("B_Order")) Then y_Umsätze_Date.Date_Order=base_Ledger.Number_Read(rdr("B_Order"))
                liste.Add (y_Umsätze_Date)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class

End Namespace
