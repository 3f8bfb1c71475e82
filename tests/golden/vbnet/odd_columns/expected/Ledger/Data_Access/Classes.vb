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
    if z_orderclause.FULL_NAME=i then z_sql = z_sql & z_sep & "FULL NAME": z_sep=","
    if z_orderclause.FULL_NAME=-i then z_sql = z_sql & z_sep & "FULL NAME desc ": z_sep=","
    if z_orderclause.COST_=i then z_sql = z_sql & z_sep & "COST$": z_sep=","
    if z_orderclause.COST_=-i then z_sql = z_sql & z_sep & "COST$ desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetACCOUNTSReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from ACCOUNTS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE='" & Replace(z_whereclause.BALANCE, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP='" & Replace(z_whereclause.STAMP, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS='" & Replace(z_whereclause.TAGS, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING='" & Replace(z_whereclause.ANYTHING, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere='" & Replace(z_whereclause.MyWhere, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.FULL_NAME then z_sql = z_sql & z_sep & "FULL NAME='" & Replace(z_whereclause.FULL_NAME, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.COST_ then z_sql = z_sql & z_sep & "COST$='" & Replace(z_whereclause.COST_, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        z_sql = z_sql & My_Order
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from ACCOUNTS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE='" & Replace(z_whereclause.BALANCE, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP='" & Replace(z_whereclause.STAMP, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS='" & Replace(z_whereclause.TAGS, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING='" & Replace(z_whereclause.ANYTHING, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere='" & Replace(z_whereclause.MyWhere, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.FULL_NAME then z_sql = z_sql & z_sep & "FULL NAME='" & Replace(z_whereclause.FULL_NAME, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.COST_ then z_sql = z_sql & z_sep & "COST$='" & Replace(z_whereclause.COST_, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update ACCOUNTS set "
        If z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE='" & Replace(z_BALANCE, "'", "''") & "'": z_sep = ", "
        If z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP='" & Replace(z_STAMP, "'", "''") & "'": z_sep = ", "
        If z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS='" & Replace(z_TAGS, "'", "''") & "'": z_sep = ", "
        If z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING='" & Replace(z_ANYTHING, "'", "''") & "'": z_sep = ", "
        If z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere='" & Replace(z_MyWhere, "'", "''") & "'": z_sep = ", "
        If z_bool.FULL_NAME then z_sql = z_sql & z_sep & "FULL NAME='" & Replace(z_FULL_NAME, "'", "''") & "'": z_sep = ", "
        If z_bool.COST_ then z_sql = z_sql & z_sep & "COST$='" & Replace(z_COST_, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE='" & Replace(z_whereclause.BALANCE, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP='" & Replace(z_whereclause.STAMP, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS='" & Replace(z_whereclause.TAGS, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING='" & Replace(z_whereclause.ANYTHING, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere='" & Replace(z_whereclause.MyWhere, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.FULL_NAME then z_sql = z_sql & z_sep & "FULL NAME='" & Replace(z_whereclause.FULL_NAME, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.COST_ then z_sql = z_sql & z_sep & "COST$='" & Replace(z_whereclause.COST_, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into ACCOUNTS("
        If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_sep = ", "
        If z_bool.BALANCE then z_sql = z_sql & z_sep & "BALANCE": z_sep = ", "
        If z_bool.STAMP then z_sql = z_sql & z_sep & "STAMP": z_sep = ", "
        If z_bool.TAGS then z_sql = z_sql & z_sep & "TAGS": z_sep = ", "
        If z_bool.ANYTHING then z_sql = z_sql & z_sep & "ANYTHING": z_sep = ", "
        If z_bool.MyWhere then z_sql = z_sql & z_sep & "MyWhere": z_sep = ", "
        If z_bool.FULL_NAME then z_sql = z_sql & z_sep & "FULL NAME": z_sep = ", "
        If z_bool.COST_ then z_sql = z_sql & z_sep & "COST$": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.ID then z_sql = z_sql & z_sep & "'" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.BALANCE then z_sql = z_sql & z_sep & "'" & Replace(z_BALANCE, "'", "''") & "'": z_sep = ", "
        If z_bool.STAMP then z_sql = z_sql & z_sep & "'" & Replace(z_STAMP, "'", "''") & "'": z_sep = ", "
        If z_bool.TAGS then z_sql = z_sql & z_sep & "'" & Replace(z_TAGS, "'", "''") & "'": z_sep = ", "
        If z_bool.ANYTHING then z_sql = z_sql & z_sep & "'" & Replace(z_ANYTHING, "'", "''") & "'": z_sep = ", "
        If z_bool.MyWhere then z_sql = z_sql & z_sep & "'" & Replace(z_MyWhere, "'", "''") & "'": z_sep = ", "
        If z_bool.FULL_NAME then z_sql = z_sql & z_sep & "'" & Replace(z_FULL_NAME, "'", "''") & "'": z_sep = ", "
        If z_bool.COST_ then z_sql = z_sql & z_sep & "'" & Replace(z_COST_, "'", "''") & "'": z_sep = ", "
        z_sql = z_sql & ")"
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetACCOUNTSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=rdr("ID")
                If Not IsDBNull(rdr("BALANCE")) Then z_BALANCE=rdr("BALANCE")
                If Not IsDBNull(rdr("STAMP")) Then z_STAMP=rdr("STAMP")
                If Not IsDBNull(rdr("TAGS")) Then z_TAGS=rdr("TAGS")
                If Not IsDBNull(rdr("ANYTHING")) Then z_ANYTHING=rdr("ANYTHING")
                If Not IsDBNull(rdr("MyWhere")) Then z_MyWhere=rdr("MyWhere")
                If Not IsDBNull(rdr("FULL NAME")) Then z_FULL_NAME=rdr("FULL NAME")
                If Not IsDBNull(rdr("COST$")) Then z_COST_=rdr("COST$")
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
            Dim rdr As IDataReader
            Try
                rdr = GetACCOUNTSReader()
                If rdr.Read() Then
                    Update()
                    Else
                    Insert()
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
        dim y_ACCOUNTS as ACCOUNTS
        Try
            rdr = GetACCOUNTSReader()
            While (rdr.Read())
                y_ACCOUNTS = New ACCOUNTS()
                If Not IsDBNull(rdr("ID")) Then y_ACCOUNTS.ID=rdr("ID")
                If Not IsDBNull(rdr("BALANCE")) Then y_ACCOUNTS.BALANCE=rdr("BALANCE")
                If Not IsDBNull(rdr("STAMP")) Then y_ACCOUNTS.STAMP=rdr("STAMP")
                If Not IsDBNull(rdr("TAGS")) Then y_ACCOUNTS.TAGS=rdr("TAGS")
                If Not IsDBNull(rdr("ANYTHING")) Then y_ACCOUNTS.ANYTHING=rdr("ANYTHING")
                If Not IsDBNull(rdr("MyWhere")) Then y_ACCOUNTS.MyWhere=rdr("MyWhere")
                If Not IsDBNull(rdr("FULL NAME")) Then y_ACCOUNTS.FULL_NAME=rdr("FULL NAME")
                If Not IsDBNull(rdr("COST$")) Then y_ACCOUNTS.COST_=rdr("COST$")
                liste.Add (y_ACCOUNTS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    Public Function List_free(ByVal z_sql As String) As ArrayList
        On Error Resume Next
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Dim liste As New ArrayList
        dim y_ACCOUNTS as ACCOUNTS
        While (rdr.Read())
            y_ACCOUNTS = New ACCOUNTS()
            If Not IsDBNull(rdr("ID")) Then y_ACCOUNTS.ID=rdr("ID")
            If Not IsDBNull(rdr("BALANCE")) Then y_ACCOUNTS.BALANCE=rdr("BALANCE")
            If Not IsDBNull(rdr("STAMP")) Then y_ACCOUNTS.STAMP=rdr("STAMP")
            If Not IsDBNull(rdr("TAGS")) Then y_ACCOUNTS.TAGS=rdr("TAGS")
            If Not IsDBNull(rdr("ANYTHING")) Then y_ACCOUNTS.ANYTHING=rdr("ANYTHING")
            If Not IsDBNull(rdr("MyWhere")) Then y_ACCOUNTS.MyWhere=rdr("MyWhere")
            If Not IsDBNull(rdr("FULL NAME")) Then y_ACCOUNTS.FULL_NAME=rdr("FULL NAME")
            If Not IsDBNull(rdr("COST$")) Then y_ACCOUNTS.COST_=rdr("COST$")
            liste.Add (y_ACCOUNTS)
        End While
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
    Private Function GetBROKENReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from BROKEN"
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        z_sql = z_sql & My_Order
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from BROKEN"
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update BROKEN set "
        z_sep = " where "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into BROKEN("
        z_sql = z_sql & ") values ("
            z_sep = ""
        z_sql = z_sql & ")"
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetBROKENReader()
            If rdr.Read() then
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
            Dim rdr As IDataReader
            Try
                rdr = GetBROKENReader()
                If rdr.Read() Then
                    Update()
                    Else
                    Insert()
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
        dim y_BROKEN as BROKEN
        Try
            rdr = GetBROKENReader()
            While (rdr.Read())
                y_BROKEN = New BROKEN()
                liste.Add (y_BROKEN)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    Public Function List_free(ByVal z_sql As String) As ArrayList
        On Error Resume Next
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Dim liste As New ArrayList
        dim y_BROKEN as BROKEN
        While (rdr.Read())
            y_BROKEN = New BROKEN()
            liste.Add (y_BROKEN)
        End While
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
    Private Function GetLOGSReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from LOGS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN='" & Replace(z_whereclause.UPDATED_BY_LOGIN, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        z_sql = z_sql & My_Order
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from LOGS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN='" & Replace(z_whereclause.UPDATED_BY_LOGIN, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        z_sep = ""
        z_sql = "update LOGS set "
        If z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN='" & Replace(z_UPDATED_BY_LOGIN, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN='" & Replace(z_whereclause.UPDATED_BY_LOGIN, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        z_sep = ""
        z_sql = "insert into LOGS("
        If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_sep = ", "
        If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.ID then z_sql = z_sql & z_sep & "'" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "'" & Replace(z_UPDATED_BY_LOGIN, "'", "''") & "'": z_sep = ", "
        z_sql = z_sql & ")"
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetLOGSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=rdr("ID")
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then z_UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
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
            Dim rdr As IDataReader
            Try
                rdr = GetLOGSReader()
                If rdr.Read() Then
                    Update()
                    Else
                    Insert()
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
        dim y_LOGS as LOGS
        Try
            rdr = GetLOGSReader()
            While (rdr.Read())
                y_LOGS = New LOGS()
                If Not IsDBNull(rdr("ID")) Then y_LOGS.ID=rdr("ID")
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_LOGS.UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
                liste.Add (y_LOGS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    Public Function List_free(ByVal z_sql As String) As ArrayList
        On Error Resume Next
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Dim liste As New ArrayList
        dim y_LOGS as LOGS
        While (rdr.Read())
            y_LOGS = New LOGS()
            If Not IsDBNull(rdr("ID")) Then y_LOGS.ID=rdr("ID")
            If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_LOGS.UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
            liste.Add (y_LOGS)
        End While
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
    Private Function GetNOTESReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from NOTES"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login='" & Replace(z_whereclause.created_by_login, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login='" & Replace(z_whereclause.updated_by_login, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        z_sql = z_sql & My_Order
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        Try
            rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
            Return rdr
        Catch
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "Delete from NOTES"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login='" & Replace(z_whereclause.created_by_login, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login='" & Replace(z_whereclause.updated_by_login, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "update NOTES set "
        If z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login='" & Replace(z_created_by_login, "'", "''") & "'": z_sep = ", "
        If z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login='" & Replace(z_updated_by_login, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login='" & Replace(z_whereclause.created_by_login, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login='" & Replace(z_whereclause.updated_by_login, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = ""
        z_sql = "insert into NOTES("
        If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_sep = ", "
        If z_bool.created_by_login then z_sql = z_sql & z_sep & "created_by_login": z_sep = ", "
        If z_bool.updated_by_login then z_sql = z_sql & z_sep & "updated_by_login": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.ID then z_sql = z_sql & z_sep & "'" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.created_by_login then z_sql = z_sql & z_sep & "'" & Replace(z_created_by_login, "'", "''") & "'": z_sep = ", "
        If z_bool.updated_by_login then z_sql = z_sql & z_sep & "'" & Replace(z_updated_by_login, "'", "''") & "'": z_sep = ", "
        z_sql = z_sql & ")"
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Try
            cmd.ExecuteNonQuery()
        Finally
            If Not cnx Is Nothing Then
                cnx.Close()
            End If
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetNOTESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=rdr("ID")
                If Not IsDBNull(rdr("created_by_login")) Then z_created_by_login=rdr("created_by_login")
                If Not IsDBNull(rdr("updated_by_login")) Then z_updated_by_login=rdr("updated_by_login")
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
            Dim rdr As IDataReader
            Try
                rdr = GetNOTESReader()
                If rdr.Read() Then
                    Update()
                    Else
                    Insert()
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
        dim y_NOTES as NOTES
        Try
            rdr = GetNOTESReader()
            While (rdr.Read())
                y_NOTES = New NOTES()
                If Not IsDBNull(rdr("ID")) Then y_NOTES.ID=rdr("ID")
                If Not IsDBNull(rdr("created_by_login")) Then y_NOTES.created_by_login=rdr("created_by_login")
                If Not IsDBNull(rdr("updated_by_login")) Then y_NOTES.updated_by_login=rdr("updated_by_login")
                liste.Add (y_NOTES)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

    Public Function List_free(ByVal z_sql As String) As ArrayList
        On Error Resume Next
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
        Dim rdr As IDataReader
        rdr = cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Dim liste As New ArrayList
        dim y_NOTES as NOTES
        While (rdr.Read())
            y_NOTES = New NOTES()
            If Not IsDBNull(rdr("ID")) Then y_NOTES.ID=rdr("ID")
            If Not IsDBNull(rdr("created_by_login")) Then y_NOTES.created_by_login=rdr("created_by_login")
            If Not IsDBNull(rdr("updated_by_login")) Then y_NOTES.updated_by_login=rdr("updated_by_login")
            liste.Add (y_NOTES)
        End While
        Return liste
    End Function

#End Region

End Class

End Namespace
