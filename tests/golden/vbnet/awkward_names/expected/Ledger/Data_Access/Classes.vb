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
    if z_orderclause.Code=i then z_sql = z_sql & z_sep & "Code": z_sep=","
    if z_orderclause.Code=-i then z_sql = z_sql & z_sep & "Code desc ": z_sep=","
    if z_orderclause.Name=i then z_sql = z_sql & z_sep & "Name": z_sep=","
    if z_orderclause.Name=-i then z_sql = z_sql & z_sep & "Name desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetAirportReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Airport"
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Airport"
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Airport set "
        If z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_Code, "'", "''") & "'": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_Name, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Airport("
        If z_bool.Code then z_sql = z_sql & z_sep & "Code": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "Name": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.Code then z_sql = z_sql & z_sep & "'" & Replace(z_Code, "'", "''") & "'": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "'" & Replace(z_Name, "'", "''") & "'": z_sep = ", "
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
            rdr = GetAirportReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Code")) Then z_Code=rdr("Code")
                If Not IsDBNull(rdr("Name")) Then z_Name=rdr("Name")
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
                rdr = GetAirportReader()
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
        dim y_Airport as Airport
        Try
            rdr = GetAirportReader()
            While (rdr.Read())
                y_Airport = New Airport()
                If Not IsDBNull(rdr("Code")) Then y_Airport.Code=rdr("Code")
                If Not IsDBNull(rdr("Name")) Then y_Airport.Name=rdr("Name")
                liste.Add (y_Airport)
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
        dim y_Airport as Airport
        While (rdr.Read())
            y_Airport = New Airport()
            If Not IsDBNull(rdr("Code")) Then y_Airport.Code=rdr("Code")
            If Not IsDBNull(rdr("Name")) Then y_Airport.Name=rdr("Name")
            liste.Add (y_Airport)
        End While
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
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.C0=i then z_sql = z_sql & z_sep & "C0": z_sep=","
    if z_orderclause.C0=-i then z_sql = z_sql & z_sep & "C0 desc ": z_sep=","
    if z_orderclause.C2=i then z_sql = z_sql & z_sep & "C2": z_sep=","
    if z_orderclause.C2=-i then z_sql = z_sql & z_sep & "C2 desc ": z_sep=","
    if z_orderclause.C3=i then z_sql = z_sql & z_sep & "C3": z_sep=","
    if z_orderclause.C3=-i then z_sql = z_sql & z_sep & "C3 desc ": z_sep=","
    if z_orderclause.C4=i then z_sql = z_sql & z_sep & "C4": z_sep=","
    if z_orderclause.C4=-i then z_sql = z_sql & z_sep & "C4 desc ": z_sep=","
    if z_orderclause.C5=i then z_sql = z_sql & z_sep & "C5": z_sep=","
    if z_orderclause.C5=-i then z_sql = z_sql & z_sep & "C5 desc ": z_sep=","
    if z_orderclause.C6=i then z_sql = z_sql & z_sep & "C6": z_sep=","
    if z_orderclause.C6=-i then z_sql = z_sql & z_sep & "C6 desc ": z_sep=","
    if z_orderclause.C7=i then z_sql = z_sql & z_sep & "C7": z_sep=","
    if z_orderclause.C7=-i then z_sql = z_sql & z_sep & "C7 desc ": z_sep=","
    if z_orderclause.C8=i then z_sql = z_sql & z_sep & "C8": z_sep=","
    if z_orderclause.C8=-i then z_sql = z_sql & z_sep & "C8 desc ": z_sep=","
    if z_orderclause.C9=i then z_sql = z_sql & z_sep & "C9": z_sep=","
    if z_orderclause.C9=-i then z_sql = z_sql & z_sep & "C9 desc ": z_sep=","
    if z_orderclause.C10=i then z_sql = z_sql & z_sep & "C10": z_sep=","
    if z_orderclause.C10=-i then z_sql = z_sql & z_sep & "C10 desc ": z_sep=","
    if z_orderclause.C11=i then z_sql = z_sql & z_sep & "C11": z_sep=","
    if z_orderclause.C11=-i then z_sql = z_sql & z_sep & "C11 desc ": z_sep=","
    if z_orderclause.C12=i then z_sql = z_sql & z_sep & "C12": z_sep=","
    if z_orderclause.C12=-i then z_sql = z_sql & z_sep & "C12 desc ": z_sep=","
    if z_orderclause.C13=i then z_sql = z_sql & z_sep & "C13": z_sep=","
    if z_orderclause.C13=-i then z_sql = z_sql & z_sep & "C13 desc ": z_sep=","
    if z_orderclause.C14=i then z_sql = z_sql & z_sep & "C14": z_sep=","
    if z_orderclause.C14=-i then z_sql = z_sql & z_sep & "C14 desc ": z_sep=","
    if z_orderclause.C16=i then z_sql = z_sql & z_sep & "C16": z_sep=","
    if z_orderclause.C16=-i then z_sql = z_sql & z_sep & "C16 desc ": z_sep=","
    if z_orderclause.C17=i then z_sql = z_sql & z_sep & "C17": z_sep=","
    if z_orderclause.C17=-i then z_sql = z_sql & z_sep & "C17 desc ": z_sep=","
    if z_orderclause.C18=i then z_sql = z_sql & z_sep & "C18": z_sep=","
    if z_orderclause.C18=-i then z_sql = z_sql & z_sep & "C18 desc ": z_sep=","
    if z_orderclause.C19=i then z_sql = z_sql & z_sep & "C19": z_sep=","
    if z_orderclause.C19=-i then z_sql = z_sql & z_sep & "C19 desc ": z_sep=","
    if z_orderclause.C20=i then z_sql = z_sql & z_sep & "C20": z_sep=","
    if z_orderclause.C20=-i then z_sql = z_sql & z_sep & "C20 desc ": z_sep=","
    if z_orderclause.C21=i then z_sql = z_sql & z_sep & "C21": z_sep=","
    if z_orderclause.C21=-i then z_sql = z_sql & z_sep & "C21 desc ": z_sep=","
    if z_orderclause.C72=i then z_sql = z_sql & z_sep & "C72": z_sep=","
    if z_orderclause.C72=-i then z_sql = z_sql & z_sep & "C72 desc ": z_sep=","
    if z_orderclause.C128=i then z_sql = z_sql & z_sep & "C128": z_sep=","
    if z_orderclause.C128=-i then z_sql = z_sql & z_sep & "C128 desc ": z_sep=","
    if z_orderclause.C129=i then z_sql = z_sql & z_sep & "C129": z_sep=","
    if z_orderclause.C129=-i then z_sql = z_sql & z_sep & "C129 desc ": z_sep=","
    if z_orderclause.C130=i then z_sql = z_sql & z_sep & "C130": z_sep=","
    if z_orderclause.C130=-i then z_sql = z_sql & z_sep & "C130 desc ": z_sep=","
    if z_orderclause.C131=i then z_sql = z_sql & z_sep & "C131": z_sep=","
    if z_orderclause.C131=-i then z_sql = z_sql & z_sep & "C131 desc ": z_sep=","
    if z_orderclause.C132=i then z_sql = z_sql & z_sep & "C132": z_sep=","
    if z_orderclause.C132=-i then z_sql = z_sql & z_sep & "C132 desc ": z_sep=","
    if z_orderclause.C133=i then z_sql = z_sql & z_sep & "C133": z_sep=","
    if z_orderclause.C133=-i then z_sql = z_sql & z_sep & "C133 desc ": z_sep=","
    if z_orderclause.C134=i then z_sql = z_sql & z_sep & "C134": z_sep=","
    if z_orderclause.C134=-i then z_sql = z_sql & z_sep & "C134 desc ": z_sep=","
    if z_orderclause.C135=i then z_sql = z_sql & z_sep & "C135": z_sep=","
    if z_orderclause.C135=-i then z_sql = z_sql & z_sep & "C135 desc ": z_sep=","
    if z_orderclause.C139=i then z_sql = z_sql & z_sep & "C139": z_sep=","
    if z_orderclause.C139=-i then z_sql = z_sql & z_sep & "C139 desc ": z_sep=","
    if z_orderclause.C200=i then z_sql = z_sql & z_sep & "C200": z_sep=","
    if z_orderclause.C200=-i then z_sql = z_sql & z_sep & "C200 desc ": z_sep=","
    if z_orderclause.C201=i then z_sql = z_sql & z_sep & "C201": z_sep=","
    if z_orderclause.C201=-i then z_sql = z_sql & z_sep & "C201 desc ": z_sep=","
    if z_orderclause.C202=i then z_sql = z_sql & z_sep & "C202": z_sep=","
    if z_orderclause.C202=-i then z_sql = z_sql & z_sep & "C202 desc ": z_sep=","
    if z_orderclause.C203=i then z_sql = z_sql & z_sep & "C203": z_sep=","
    if z_orderclause.C203=-i then z_sql = z_sql & z_sep & "C203 desc ": z_sep=","
    if z_orderclause.C204=i then z_sql = z_sql & z_sep & "C204": z_sep=","
    if z_orderclause.C204=-i then z_sql = z_sql & z_sep & "C204 desc ": z_sep=","
    if z_orderclause.C205=i then z_sql = z_sql & z_sep & "C205": z_sep=","
    if z_orderclause.C205=-i then z_sql = z_sql & z_sep & "C205 desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetAllTypesReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from AllTypes"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C0 then z_sql = z_sql & z_sep & "C0='" & Replace(z_whereclause.C0, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C2 then z_sql = z_sql & z_sep & "C2='" & Replace(z_whereclause.C2, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C3 then z_sql = z_sql & z_sep & "C3='" & Replace(z_whereclause.C3, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C4 then z_sql = z_sql & z_sep & "C4='" & Replace(z_whereclause.C4, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C5 then z_sql = z_sql & z_sep & "C5='" & Replace(z_whereclause.C5, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C6 then z_sql = z_sql & z_sep & "C6='" & Replace(z_whereclause.C6, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C7 then z_sql = z_sql & z_sep & "C7='" & Replace(z_whereclause.C7, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C8 then z_sql = z_sql & z_sep & "C8='" & Replace(z_whereclause.C8, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C9 then z_sql = z_sql & z_sep & "C9='" & Replace(z_whereclause.C9, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C10 then z_sql = z_sql & z_sep & "C10='" & Replace(z_whereclause.C10, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C11 then z_sql = z_sql & z_sep & "C11='" & Replace(z_whereclause.C11, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C12 then z_sql = z_sql & z_sep & "C12='" & Replace(z_whereclause.C12, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C13 then z_sql = z_sql & z_sep & "C13='" & Replace(z_whereclause.C13, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C14 then z_sql = z_sql & z_sep & "C14='" & Replace(z_whereclause.C14, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C16 then z_sql = z_sql & z_sep & "C16='" & Replace(z_whereclause.C16, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C17 then z_sql = z_sql & z_sep & "C17='" & Replace(z_whereclause.C17, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C18 then z_sql = z_sql & z_sep & "C18='" & Replace(z_whereclause.C18, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C19 then z_sql = z_sql & z_sep & "C19='" & Replace(z_whereclause.C19, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C20 then z_sql = z_sql & z_sep & "C20='" & Replace(z_whereclause.C20, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C21 then z_sql = z_sql & z_sep & "C21='" & Replace(z_whereclause.C21, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C72 then z_sql = z_sql & z_sep & "C72='" & Replace(z_whereclause.C72, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C128 then z_sql = z_sql & z_sep & "C128='" & Replace(z_whereclause.C128, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C129 then z_sql = z_sql & z_sep & "C129='" & Replace(z_whereclause.C129, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C130 then z_sql = z_sql & z_sep & "C130='" & Replace(z_whereclause.C130, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C131 then z_sql = z_sql & z_sep & "C131='" & Replace(z_whereclause.C131, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C132 then z_sql = z_sql & z_sep & "C132='" & Replace(z_whereclause.C132, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C133 then z_sql = z_sql & z_sep & "C133='" & Replace(z_whereclause.C133, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C134 then z_sql = z_sql & z_sep & "C134='" & Replace(z_whereclause.C134, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C135 then z_sql = z_sql & z_sep & "C135='" & Replace(z_whereclause.C135, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C139 then z_sql = z_sql & z_sep & "C139='" & Replace(z_whereclause.C139, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C200 then z_sql = z_sql & z_sep & "C200='" & Replace(z_whereclause.C200, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C201 then z_sql = z_sql & z_sep & "C201='" & Replace(z_whereclause.C201, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C202 then z_sql = z_sql & z_sep & "C202='" & Replace(z_whereclause.C202, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C203 then z_sql = z_sql & z_sep & "C203='" & Replace(z_whereclause.C203, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C204 then z_sql = z_sql & z_sep & "C204='" & Replace(z_whereclause.C204, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C205 then z_sql = z_sql & z_sep & "C205='" & Replace(z_whereclause.C205, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from AllTypes"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C0 then z_sql = z_sql & z_sep & "C0='" & Replace(z_whereclause.C0, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C2 then z_sql = z_sql & z_sep & "C2='" & Replace(z_whereclause.C2, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C3 then z_sql = z_sql & z_sep & "C3='" & Replace(z_whereclause.C3, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C4 then z_sql = z_sql & z_sep & "C4='" & Replace(z_whereclause.C4, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C5 then z_sql = z_sql & z_sep & "C5='" & Replace(z_whereclause.C5, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C6 then z_sql = z_sql & z_sep & "C6='" & Replace(z_whereclause.C6, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C7 then z_sql = z_sql & z_sep & "C7='" & Replace(z_whereclause.C7, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C8 then z_sql = z_sql & z_sep & "C8='" & Replace(z_whereclause.C8, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C9 then z_sql = z_sql & z_sep & "C9='" & Replace(z_whereclause.C9, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C10 then z_sql = z_sql & z_sep & "C10='" & Replace(z_whereclause.C10, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C11 then z_sql = z_sql & z_sep & "C11='" & Replace(z_whereclause.C11, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C12 then z_sql = z_sql & z_sep & "C12='" & Replace(z_whereclause.C12, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C13 then z_sql = z_sql & z_sep & "C13='" & Replace(z_whereclause.C13, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C14 then z_sql = z_sql & z_sep & "C14='" & Replace(z_whereclause.C14, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C16 then z_sql = z_sql & z_sep & "C16='" & Replace(z_whereclause.C16, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C17 then z_sql = z_sql & z_sep & "C17='" & Replace(z_whereclause.C17, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C18 then z_sql = z_sql & z_sep & "C18='" & Replace(z_whereclause.C18, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C19 then z_sql = z_sql & z_sep & "C19='" & Replace(z_whereclause.C19, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C20 then z_sql = z_sql & z_sep & "C20='" & Replace(z_whereclause.C20, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C21 then z_sql = z_sql & z_sep & "C21='" & Replace(z_whereclause.C21, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C72 then z_sql = z_sql & z_sep & "C72='" & Replace(z_whereclause.C72, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C128 then z_sql = z_sql & z_sep & "C128='" & Replace(z_whereclause.C128, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C129 then z_sql = z_sql & z_sep & "C129='" & Replace(z_whereclause.C129, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C130 then z_sql = z_sql & z_sep & "C130='" & Replace(z_whereclause.C130, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C131 then z_sql = z_sql & z_sep & "C131='" & Replace(z_whereclause.C131, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C132 then z_sql = z_sql & z_sep & "C132='" & Replace(z_whereclause.C132, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C133 then z_sql = z_sql & z_sep & "C133='" & Replace(z_whereclause.C133, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C134 then z_sql = z_sql & z_sep & "C134='" & Replace(z_whereclause.C134, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C135 then z_sql = z_sql & z_sep & "C135='" & Replace(z_whereclause.C135, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C139 then z_sql = z_sql & z_sep & "C139='" & Replace(z_whereclause.C139, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C200 then z_sql = z_sql & z_sep & "C200='" & Replace(z_whereclause.C200, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C201 then z_sql = z_sql & z_sep & "C201='" & Replace(z_whereclause.C201, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C202 then z_sql = z_sql & z_sep & "C202='" & Replace(z_whereclause.C202, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C203 then z_sql = z_sql & z_sep & "C203='" & Replace(z_whereclause.C203, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C204 then z_sql = z_sql & z_sep & "C204='" & Replace(z_whereclause.C204, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.C205 then z_sql = z_sql & z_sep & "C205='" & Replace(z_whereclause.C205, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update AllTypes set "
        If z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.C0 then z_sql = z_sql & z_sep & "C0='" & Replace(z_C0, "'", "''") & "'": z_sep = ", "
        If z_bool.C2 then z_sql = z_sql & z_sep & "C2='" & Replace(z_C2, "'", "''") & "'": z_sep = ", "
        If z_bool.C3 then z_sql = z_sql & z_sep & "C3='" & Replace(z_C3, "'", "''") & "'": z_sep = ", "
        If z_bool.C4 then z_sql = z_sql & z_sep & "C4='" & Replace(z_C4, "'", "''") & "'": z_sep = ", "
        If z_bool.C5 then z_sql = z_sql & z_sep & "C5='" & Replace(z_C5, "'", "''") & "'": z_sep = ", "
        If z_bool.C6 then z_sql = z_sql & z_sep & "C6='" & Replace(z_C6, "'", "''") & "'": z_sep = ", "
        If z_bool.C7 then z_sql = z_sql & z_sep & "C7='" & Replace(z_C7, "'", "''") & "'": z_sep = ", "
        If z_bool.C8 then z_sql = z_sql & z_sep & "C8='" & Replace(z_C8, "'", "''") & "'": z_sep = ", "
        If z_bool.C9 then z_sql = z_sql & z_sep & "C9='" & Replace(z_C9, "'", "''") & "'": z_sep = ", "
        If z_bool.C10 then z_sql = z_sql & z_sep & "C10='" & Replace(z_C10, "'", "''") & "'": z_sep = ", "
        If z_bool.C11 then z_sql = z_sql & z_sep & "C11='" & Replace(z_C11, "'", "''") & "'": z_sep = ", "
        If z_bool.C12 then z_sql = z_sql & z_sep & "C12='" & Replace(z_C12, "'", "''") & "'": z_sep = ", "
        If z_bool.C13 then z_sql = z_sql & z_sep & "C13='" & Replace(z_C13, "'", "''") & "'": z_sep = ", "
        If z_bool.C14 then z_sql = z_sql & z_sep & "C14='" & Replace(z_C14, "'", "''") & "'": z_sep = ", "
        If z_bool.C16 then z_sql = z_sql & z_sep & "C16='" & Replace(z_C16, "'", "''") & "'": z_sep = ", "
        If z_bool.C17 then z_sql = z_sql & z_sep & "C17='" & Replace(z_C17, "'", "''") & "'": z_sep = ", "
        If z_bool.C18 then z_sql = z_sql & z_sep & "C18='" & Replace(z_C18, "'", "''") & "'": z_sep = ", "
        If z_bool.C19 then z_sql = z_sql & z_sep & "C19='" & Replace(z_C19, "'", "''") & "'": z_sep = ", "
        If z_bool.C20 then z_sql = z_sql & z_sep & "C20='" & Replace(z_C20, "'", "''") & "'": z_sep = ", "
        If z_bool.C21 then z_sql = z_sql & z_sep & "C21='" & Replace(z_C21, "'", "''") & "'": z_sep = ", "
        If z_bool.C72 then z_sql = z_sql & z_sep & "C72='" & Replace(z_C72, "'", "''") & "'": z_sep = ", "
        If z_bool.C128 then z_sql = z_sql & z_sep & "C128='" & Replace(z_C128, "'", "''") & "'": z_sep = ", "
        If z_bool.C129 then z_sql = z_sql & z_sep & "C129='" & Replace(z_C129, "'", "''") & "'": z_sep = ", "
        If z_bool.C130 then z_sql = z_sql & z_sep & "C130='" & Replace(z_C130, "'", "''") & "'": z_sep = ", "
        If z_bool.C131 then z_sql = z_sql & z_sep & "C131='" & Replace(z_C131, "'", "''") & "'": z_sep = ", "
        If z_bool.C132 then z_sql = z_sql & z_sep & "C132='" & Replace(z_C132, "'", "''") & "'": z_sep = ", "
        If z_bool.C133 then z_sql = z_sql & z_sep & "C133='" & Replace(z_C133, "'", "''") & "'": z_sep = ", "
        If z_bool.C134 then z_sql = z_sql & z_sep & "C134='" & Replace(z_C134, "'", "''") & "'": z_sep = ", "
        If z_bool.C135 then z_sql = z_sql & z_sep & "C135='" & Replace(z_C135, "'", "''") & "'": z_sep = ", "
        If z_bool.C139 then z_sql = z_sql & z_sep & "C139='" & Replace(z_C139, "'", "''") & "'": z_sep = ", "
        If z_bool.C200 then z_sql = z_sql & z_sep & "C200='" & Replace(z_C200, "'", "''") & "'": z_sep = ", "
        If z_bool.C201 then z_sql = z_sql & z_sep & "C201='" & Replace(z_C201, "'", "''") & "'": z_sep = ", "
        If z_bool.C202 then z_sql = z_sql & z_sep & "C202='" & Replace(z_C202, "'", "''") & "'": z_sep = ", "
        If z_bool.C203 then z_sql = z_sql & z_sep & "C203='" & Replace(z_C203, "'", "''") & "'": z_sep = ", "
        If z_bool.C204 then z_sql = z_sql & z_sep & "C204='" & Replace(z_C204, "'", "''") & "'": z_sep = ", "
        If z_bool.C205 then z_sql = z_sql & z_sep & "C205='" & Replace(z_C205, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C0 then z_sql = z_sql & z_sep & "C0='" & Replace(z_whereclause.C0, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C2 then z_sql = z_sql & z_sep & "C2='" & Replace(z_whereclause.C2, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C3 then z_sql = z_sql & z_sep & "C3='" & Replace(z_whereclause.C3, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C4 then z_sql = z_sql & z_sep & "C4='" & Replace(z_whereclause.C4, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C5 then z_sql = z_sql & z_sep & "C5='" & Replace(z_whereclause.C5, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C6 then z_sql = z_sql & z_sep & "C6='" & Replace(z_whereclause.C6, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C7 then z_sql = z_sql & z_sep & "C7='" & Replace(z_whereclause.C7, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C8 then z_sql = z_sql & z_sep & "C8='" & Replace(z_whereclause.C8, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C9 then z_sql = z_sql & z_sep & "C9='" & Replace(z_whereclause.C9, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C10 then z_sql = z_sql & z_sep & "C10='" & Replace(z_whereclause.C10, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C11 then z_sql = z_sql & z_sep & "C11='" & Replace(z_whereclause.C11, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C12 then z_sql = z_sql & z_sep & "C12='" & Replace(z_whereclause.C12, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C13 then z_sql = z_sql & z_sep & "C13='" & Replace(z_whereclause.C13, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C14 then z_sql = z_sql & z_sep & "C14='" & Replace(z_whereclause.C14, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C16 then z_sql = z_sql & z_sep & "C16='" & Replace(z_whereclause.C16, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C17 then z_sql = z_sql & z_sep & "C17='" & Replace(z_whereclause.C17, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C18 then z_sql = z_sql & z_sep & "C18='" & Replace(z_whereclause.C18, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C19 then z_sql = z_sql & z_sep & "C19='" & Replace(z_whereclause.C19, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C20 then z_sql = z_sql & z_sep & "C20='" & Replace(z_whereclause.C20, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C21 then z_sql = z_sql & z_sep & "C21='" & Replace(z_whereclause.C21, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C72 then z_sql = z_sql & z_sep & "C72='" & Replace(z_whereclause.C72, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C128 then z_sql = z_sql & z_sep & "C128='" & Replace(z_whereclause.C128, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C129 then z_sql = z_sql & z_sep & "C129='" & Replace(z_whereclause.C129, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C130 then z_sql = z_sql & z_sep & "C130='" & Replace(z_whereclause.C130, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C131 then z_sql = z_sql & z_sep & "C131='" & Replace(z_whereclause.C131, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C132 then z_sql = z_sql & z_sep & "C132='" & Replace(z_whereclause.C132, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C133 then z_sql = z_sql & z_sep & "C133='" & Replace(z_whereclause.C133, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C134 then z_sql = z_sql & z_sep & "C134='" & Replace(z_whereclause.C134, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C135 then z_sql = z_sql & z_sep & "C135='" & Replace(z_whereclause.C135, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C139 then z_sql = z_sql & z_sep & "C139='" & Replace(z_whereclause.C139, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C200 then z_sql = z_sql & z_sep & "C200='" & Replace(z_whereclause.C200, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C201 then z_sql = z_sql & z_sep & "C201='" & Replace(z_whereclause.C201, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C202 then z_sql = z_sql & z_sep & "C202='" & Replace(z_whereclause.C202, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C203 then z_sql = z_sql & z_sep & "C203='" & Replace(z_whereclause.C203, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C204 then z_sql = z_sql & z_sep & "C204='" & Replace(z_whereclause.C204, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.C205 then z_sql = z_sql & z_sep & "C205='" & Replace(z_whereclause.C205, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into AllTypes("
        If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_sep = ", "
        If z_bool.C0 then z_sql = z_sql & z_sep & "C0": z_sep = ", "
        If z_bool.C2 then z_sql = z_sql & z_sep & "C2": z_sep = ", "
        If z_bool.C3 then z_sql = z_sql & z_sep & "C3": z_sep = ", "
        If z_bool.C4 then z_sql = z_sql & z_sep & "C4": z_sep = ", "
        If z_bool.C5 then z_sql = z_sql & z_sep & "C5": z_sep = ", "
        If z_bool.C6 then z_sql = z_sql & z_sep & "C6": z_sep = ", "
        If z_bool.C7 then z_sql = z_sql & z_sep & "C7": z_sep = ", "
        If z_bool.C8 then z_sql = z_sql & z_sep & "C8": z_sep = ", "
        If z_bool.C9 then z_sql = z_sql & z_sep & "C9": z_sep = ", "
        If z_bool.C10 then z_sql = z_sql & z_sep & "C10": z_sep = ", "
        If z_bool.C11 then z_sql = z_sql & z_sep & "C11": z_sep = ", "
        If z_bool.C12 then z_sql = z_sql & z_sep & "C12": z_sep = ", "
        If z_bool.C13 then z_sql = z_sql & z_sep & "C13": z_sep = ", "
        If z_bool.C14 then z_sql = z_sql & z_sep & "C14": z_sep = ", "
        If z_bool.C16 then z_sql = z_sql & z_sep & "C16": z_sep = ", "
        If z_bool.C17 then z_sql = z_sql & z_sep & "C17": z_sep = ", "
        If z_bool.C18 then z_sql = z_sql & z_sep & "C18": z_sep = ", "
        If z_bool.C19 then z_sql = z_sql & z_sep & "C19": z_sep = ", "
        If z_bool.C20 then z_sql = z_sql & z_sep & "C20": z_sep = ", "
        If z_bool.C21 then z_sql = z_sql & z_sep & "C21": z_sep = ", "
        If z_bool.C72 then z_sql = z_sql & z_sep & "C72": z_sep = ", "
        If z_bool.C128 then z_sql = z_sql & z_sep & "C128": z_sep = ", "
        If z_bool.C129 then z_sql = z_sql & z_sep & "C129": z_sep = ", "
        If z_bool.C130 then z_sql = z_sql & z_sep & "C130": z_sep = ", "
        If z_bool.C131 then z_sql = z_sql & z_sep & "C131": z_sep = ", "
        If z_bool.C132 then z_sql = z_sql & z_sep & "C132": z_sep = ", "
        If z_bool.C133 then z_sql = z_sql & z_sep & "C133": z_sep = ", "
        If z_bool.C134 then z_sql = z_sql & z_sep & "C134": z_sep = ", "
        If z_bool.C135 then z_sql = z_sql & z_sep & "C135": z_sep = ", "
        If z_bool.C139 then z_sql = z_sql & z_sep & "C139": z_sep = ", "
        If z_bool.C200 then z_sql = z_sql & z_sep & "C200": z_sep = ", "
        If z_bool.C201 then z_sql = z_sql & z_sep & "C201": z_sep = ", "
        If z_bool.C202 then z_sql = z_sql & z_sep & "C202": z_sep = ", "
        If z_bool.C203 then z_sql = z_sql & z_sep & "C203": z_sep = ", "
        If z_bool.C204 then z_sql = z_sql & z_sep & "C204": z_sep = ", "
        If z_bool.C205 then z_sql = z_sql & z_sep & "C205": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.ID then z_sql = z_sql & z_sep & "'" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.C0 then z_sql = z_sql & z_sep & "'" & Replace(z_C0, "'", "''") & "'": z_sep = ", "
        If z_bool.C2 then z_sql = z_sql & z_sep & "'" & Replace(z_C2, "'", "''") & "'": z_sep = ", "
        If z_bool.C3 then z_sql = z_sql & z_sep & "'" & Replace(z_C3, "'", "''") & "'": z_sep = ", "
        If z_bool.C4 then z_sql = z_sql & z_sep & "'" & Replace(z_C4, "'", "''") & "'": z_sep = ", "
        If z_bool.C5 then z_sql = z_sql & z_sep & "'" & Replace(z_C5, "'", "''") & "'": z_sep = ", "
        If z_bool.C6 then z_sql = z_sql & z_sep & "'" & Replace(z_C6, "'", "''") & "'": z_sep = ", "
        If z_bool.C7 then z_sql = z_sql & z_sep & "'" & Replace(z_C7, "'", "''") & "'": z_sep = ", "
        If z_bool.C8 then z_sql = z_sql & z_sep & "'" & Replace(z_C8, "'", "''") & "'": z_sep = ", "
        If z_bool.C9 then z_sql = z_sql & z_sep & "'" & Replace(z_C9, "'", "''") & "'": z_sep = ", "
        If z_bool.C10 then z_sql = z_sql & z_sep & "'" & Replace(z_C10, "'", "''") & "'": z_sep = ", "
        If z_bool.C11 then z_sql = z_sql & z_sep & "'" & Replace(z_C11, "'", "''") & "'": z_sep = ", "
        If z_bool.C12 then z_sql = z_sql & z_sep & "'" & Replace(z_C12, "'", "''") & "'": z_sep = ", "
        If z_bool.C13 then z_sql = z_sql & z_sep & "'" & Replace(z_C13, "'", "''") & "'": z_sep = ", "
        If z_bool.C14 then z_sql = z_sql & z_sep & "'" & Replace(z_C14, "'", "''") & "'": z_sep = ", "
        If z_bool.C16 then z_sql = z_sql & z_sep & "'" & Replace(z_C16, "'", "''") & "'": z_sep = ", "
        If z_bool.C17 then z_sql = z_sql & z_sep & "'" & Replace(z_C17, "'", "''") & "'": z_sep = ", "
        If z_bool.C18 then z_sql = z_sql & z_sep & "'" & Replace(z_C18, "'", "''") & "'": z_sep = ", "
        If z_bool.C19 then z_sql = z_sql & z_sep & "'" & Replace(z_C19, "'", "''") & "'": z_sep = ", "
        If z_bool.C20 then z_sql = z_sql & z_sep & "'" & Replace(z_C20, "'", "''") & "'": z_sep = ", "
        If z_bool.C21 then z_sql = z_sql & z_sep & "'" & Replace(z_C21, "'", "''") & "'": z_sep = ", "
        If z_bool.C72 then z_sql = z_sql & z_sep & "'" & Replace(z_C72, "'", "''") & "'": z_sep = ", "
        If z_bool.C128 then z_sql = z_sql & z_sep & "'" & Replace(z_C128, "'", "''") & "'": z_sep = ", "
        If z_bool.C129 then z_sql = z_sql & z_sep & "'" & Replace(z_C129, "'", "''") & "'": z_sep = ", "
        If z_bool.C130 then z_sql = z_sql & z_sep & "'" & Replace(z_C130, "'", "''") & "'": z_sep = ", "
        If z_bool.C131 then z_sql = z_sql & z_sep & "'" & Replace(z_C131, "'", "''") & "'": z_sep = ", "
        If z_bool.C132 then z_sql = z_sql & z_sep & "'" & Replace(z_C132, "'", "''") & "'": z_sep = ", "
        If z_bool.C133 then z_sql = z_sql & z_sep & "'" & Replace(z_C133, "'", "''") & "'": z_sep = ", "
        If z_bool.C134 then z_sql = z_sql & z_sep & "'" & Replace(z_C134, "'", "''") & "'": z_sep = ", "
        If z_bool.C135 then z_sql = z_sql & z_sep & "'" & Replace(z_C135, "'", "''") & "'": z_sep = ", "
        If z_bool.C139 then z_sql = z_sql & z_sep & "'" & Replace(z_C139, "'", "''") & "'": z_sep = ", "
        If z_bool.C200 then z_sql = z_sql & z_sep & "'" & Replace(z_C200, "'", "''") & "'": z_sep = ", "
        If z_bool.C201 then z_sql = z_sql & z_sep & "'" & Replace(z_C201, "'", "''") & "'": z_sep = ", "
        If z_bool.C202 then z_sql = z_sql & z_sep & "'" & Replace(z_C202, "'", "''") & "'": z_sep = ", "
        If z_bool.C203 then z_sql = z_sql & z_sep & "'" & Replace(z_C203, "'", "''") & "'": z_sep = ", "
        If z_bool.C204 then z_sql = z_sql & z_sep & "'" & Replace(z_C204, "'", "''") & "'": z_sep = ", "
        If z_bool.C205 then z_sql = z_sql & z_sep & "'" & Replace(z_C205, "'", "''") & "'": z_sep = ", "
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
            rdr = GetAllTypesReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=rdr("ID")
                If Not IsDBNull(rdr("C0")) Then z_C0=rdr("C0")
                If Not IsDBNull(rdr("C2")) Then z_C2=rdr("C2")
                If Not IsDBNull(rdr("C3")) Then z_C3=rdr("C3")
                If Not IsDBNull(rdr("C4")) Then z_C4=rdr("C4")
                If Not IsDBNull(rdr("C5")) Then z_C5=rdr("C5")
                If Not IsDBNull(rdr("C6")) Then z_C6=rdr("C6")
                If Not IsDBNull(rdr("C7")) Then z_C7=rdr("C7")
                If Not IsDBNull(rdr("C8")) Then z_C8=rdr("C8")
                If Not IsDBNull(rdr("C9")) Then z_C9=rdr("C9")
                If Not IsDBNull(rdr("C10")) Then z_C10=rdr("C10")
                If Not IsDBNull(rdr("C11")) Then z_C11=rdr("C11")
                If Not IsDBNull(rdr("C12")) Then z_C12=rdr("C12")
                If Not IsDBNull(rdr("C13")) Then z_C13=rdr("C13")
                If Not IsDBNull(rdr("C14")) Then z_C14=rdr("C14")
                If Not IsDBNull(rdr("C16")) Then z_C16=rdr("C16")
                If Not IsDBNull(rdr("C17")) Then z_C17=rdr("C17")
                If Not IsDBNull(rdr("C18")) Then z_C18=rdr("C18")
                If Not IsDBNull(rdr("C19")) Then z_C19=rdr("C19")
                If Not IsDBNull(rdr("C20")) Then z_C20=rdr("C20")
                If Not IsDBNull(rdr("C21")) Then z_C21=rdr("C21")
                If Not IsDBNull(rdr("C72")) Then z_C72=rdr("C72")
                If Not IsDBNull(rdr("C128")) Then z_C128=rdr("C128")
                If Not IsDBNull(rdr("C129")) Then z_C129=rdr("C129")
                If Not IsDBNull(rdr("C130")) Then z_C130=rdr("C130")
                If Not IsDBNull(rdr("C131")) Then z_C131=rdr("C131")
                If Not IsDBNull(rdr("C132")) Then z_C132=rdr("C132")
                If Not IsDBNull(rdr("C133")) Then z_C133=rdr("C133")
                If Not IsDBNull(rdr("C134")) Then z_C134=rdr("C134")
                If Not IsDBNull(rdr("C135")) Then z_C135=rdr("C135")
                If Not IsDBNull(rdr("C139")) Then z_C139=rdr("C139")
                If Not IsDBNull(rdr("C200")) Then z_C200=rdr("C200")
                If Not IsDBNull(rdr("C201")) Then z_C201=rdr("C201")
                If Not IsDBNull(rdr("C202")) Then z_C202=rdr("C202")
                If Not IsDBNull(rdr("C203")) Then z_C203=rdr("C203")
                If Not IsDBNull(rdr("C204")) Then z_C204=rdr("C204")
                If Not IsDBNull(rdr("C205")) Then z_C205=rdr("C205")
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
                rdr = GetAllTypesReader()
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
        dim y_AllTypes as AllTypes
        Try
            rdr = GetAllTypesReader()
            While (rdr.Read())
                y_AllTypes = New AllTypes()
                If Not IsDBNull(rdr("ID")) Then y_AllTypes.ID=rdr("ID")
                If Not IsDBNull(rdr("C0")) Then y_AllTypes.C0=rdr("C0")
                If Not IsDBNull(rdr("C2")) Then y_AllTypes.C2=rdr("C2")
                If Not IsDBNull(rdr("C3")) Then y_AllTypes.C3=rdr("C3")
                If Not IsDBNull(rdr("C4")) Then y_AllTypes.C4=rdr("C4")
                If Not IsDBNull(rdr("C5")) Then y_AllTypes.C5=rdr("C5")
                If Not IsDBNull(rdr("C6")) Then y_AllTypes.C6=rdr("C6")
                If Not IsDBNull(rdr("C7")) Then y_AllTypes.C7=rdr("C7")
                If Not IsDBNull(rdr("C8")) Then y_AllTypes.C8=rdr("C8")
                If Not IsDBNull(rdr("C9")) Then y_AllTypes.C9=rdr("C9")
                If Not IsDBNull(rdr("C10")) Then y_AllTypes.C10=rdr("C10")
                If Not IsDBNull(rdr("C11")) Then y_AllTypes.C11=rdr("C11")
                If Not IsDBNull(rdr("C12")) Then y_AllTypes.C12=rdr("C12")
                If Not IsDBNull(rdr("C13")) Then y_AllTypes.C13=rdr("C13")
                If Not IsDBNull(rdr("C14")) Then y_AllTypes.C14=rdr("C14")
                If Not IsDBNull(rdr("C16")) Then y_AllTypes.C16=rdr("C16")
                If Not IsDBNull(rdr("C17")) Then y_AllTypes.C17=rdr("C17")
                If Not IsDBNull(rdr("C18")) Then y_AllTypes.C18=rdr("C18")
                If Not IsDBNull(rdr("C19")) Then y_AllTypes.C19=rdr("C19")
                If Not IsDBNull(rdr("C20")) Then y_AllTypes.C20=rdr("C20")
                If Not IsDBNull(rdr("C21")) Then y_AllTypes.C21=rdr("C21")
                If Not IsDBNull(rdr("C72")) Then y_AllTypes.C72=rdr("C72")
                If Not IsDBNull(rdr("C128")) Then y_AllTypes.C128=rdr("C128")
                If Not IsDBNull(rdr("C129")) Then y_AllTypes.C129=rdr("C129")
                If Not IsDBNull(rdr("C130")) Then y_AllTypes.C130=rdr("C130")
                If Not IsDBNull(rdr("C131")) Then y_AllTypes.C131=rdr("C131")
                If Not IsDBNull(rdr("C132")) Then y_AllTypes.C132=rdr("C132")
                If Not IsDBNull(rdr("C133")) Then y_AllTypes.C133=rdr("C133")
                If Not IsDBNull(rdr("C134")) Then y_AllTypes.C134=rdr("C134")
                If Not IsDBNull(rdr("C135")) Then y_AllTypes.C135=rdr("C135")
                If Not IsDBNull(rdr("C139")) Then y_AllTypes.C139=rdr("C139")
                If Not IsDBNull(rdr("C200")) Then y_AllTypes.C200=rdr("C200")
                If Not IsDBNull(rdr("C201")) Then y_AllTypes.C201=rdr("C201")
                If Not IsDBNull(rdr("C202")) Then y_AllTypes.C202=rdr("C202")
                If Not IsDBNull(rdr("C203")) Then y_AllTypes.C203=rdr("C203")
                If Not IsDBNull(rdr("C204")) Then y_AllTypes.C204=rdr("C204")
                If Not IsDBNull(rdr("C205")) Then y_AllTypes.C205=rdr("C205")
                liste.Add (y_AllTypes)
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
        dim y_AllTypes as AllTypes
        While (rdr.Read())
            y_AllTypes = New AllTypes()
            If Not IsDBNull(rdr("ID")) Then y_AllTypes.ID=rdr("ID")
            If Not IsDBNull(rdr("C0")) Then y_AllTypes.C0=rdr("C0")
            If Not IsDBNull(rdr("C2")) Then y_AllTypes.C2=rdr("C2")
            If Not IsDBNull(rdr("C3")) Then y_AllTypes.C3=rdr("C3")
            If Not IsDBNull(rdr("C4")) Then y_AllTypes.C4=rdr("C4")
            If Not IsDBNull(rdr("C5")) Then y_AllTypes.C5=rdr("C5")
            If Not IsDBNull(rdr("C6")) Then y_AllTypes.C6=rdr("C6")
            If Not IsDBNull(rdr("C7")) Then y_AllTypes.C7=rdr("C7")
            If Not IsDBNull(rdr("C8")) Then y_AllTypes.C8=rdr("C8")
            If Not IsDBNull(rdr("C9")) Then y_AllTypes.C9=rdr("C9")
            If Not IsDBNull(rdr("C10")) Then y_AllTypes.C10=rdr("C10")
            If Not IsDBNull(rdr("C11")) Then y_AllTypes.C11=rdr("C11")
            If Not IsDBNull(rdr("C12")) Then y_AllTypes.C12=rdr("C12")
            If Not IsDBNull(rdr("C13")) Then y_AllTypes.C13=rdr("C13")
            If Not IsDBNull(rdr("C14")) Then y_AllTypes.C14=rdr("C14")
            If Not IsDBNull(rdr("C16")) Then y_AllTypes.C16=rdr("C16")
            If Not IsDBNull(rdr("C17")) Then y_AllTypes.C17=rdr("C17")
            If Not IsDBNull(rdr("C18")) Then y_AllTypes.C18=rdr("C18")
            If Not IsDBNull(rdr("C19")) Then y_AllTypes.C19=rdr("C19")
            If Not IsDBNull(rdr("C20")) Then y_AllTypes.C20=rdr("C20")
            If Not IsDBNull(rdr("C21")) Then y_AllTypes.C21=rdr("C21")
            If Not IsDBNull(rdr("C72")) Then y_AllTypes.C72=rdr("C72")
            If Not IsDBNull(rdr("C128")) Then y_AllTypes.C128=rdr("C128")
            If Not IsDBNull(rdr("C129")) Then y_AllTypes.C129=rdr("C129")
            If Not IsDBNull(rdr("C130")) Then y_AllTypes.C130=rdr("C130")
            If Not IsDBNull(rdr("C131")) Then y_AllTypes.C131=rdr("C131")
            If Not IsDBNull(rdr("C132")) Then y_AllTypes.C132=rdr("C132")
            If Not IsDBNull(rdr("C133")) Then y_AllTypes.C133=rdr("C133")
            If Not IsDBNull(rdr("C134")) Then y_AllTypes.C134=rdr("C134")
            If Not IsDBNull(rdr("C135")) Then y_AllTypes.C135=rdr("C135")
            If Not IsDBNull(rdr("C139")) Then y_AllTypes.C139=rdr("C139")
            If Not IsDBNull(rdr("C200")) Then y_AllTypes.C200=rdr("C200")
            If Not IsDBNull(rdr("C201")) Then y_AllTypes.C201=rdr("C201")
            If Not IsDBNull(rdr("C202")) Then y_AllTypes.C202=rdr("C202")
            If Not IsDBNull(rdr("C203")) Then y_AllTypes.C203=rdr("C203")
            If Not IsDBNull(rdr("C204")) Then y_AllTypes.C204=rdr("C204")
            If Not IsDBNull(rdr("C205")) Then y_AllTypes.C205=rdr("C205")
            liste.Add (y_AllTypes)
        End While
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
    if z_orderclause.Date=i then z_sql = z_sql & z_sep & "Date": z_sep=","
    if z_orderclause.Date=-i then z_sql = z_sql & z_sep & "Date desc ": z_sep=","
    if z_orderclause.Next=i then z_sql = z_sql & z_sep & "Next": z_sep=","
    if z_orderclause.Next=-i then z_sql = z_sql & z_sep & "Next desc ": z_sep=","
    if z_orderclause.Order=i then z_sql = z_sql & z_sep & "Order": z_sep=","
    if z_orderclause.Order=-i then z_sql = z_sql & z_sep & "Order desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetDateReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Date"
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Next then z_sql = z_sql & z_sep & "Next='" & Replace(z_whereclause.Next, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Order then z_sql = z_sql & z_sep & "Order='" & Replace(z_whereclause.Order, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Date"
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Next then z_sql = z_sql & z_sep & "Next='" & Replace(z_whereclause.Next, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Order then z_sql = z_sql & z_sep & "Order='" & Replace(z_whereclause.Order, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Date set "
        If z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_Date, "'", "''") & "'": z_sep = ", "
        If z_bool.Next then z_sql = z_sql & z_sep & "Next='" & Replace(z_Next, "'", "''") & "'": z_sep = ", "
        If z_bool.Order then z_sql = z_sql & z_sep & "Order='" & Replace(z_Order, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Next then z_sql = z_sql & z_sep & "Next='" & Replace(z_whereclause.Next, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Order then z_sql = z_sql & z_sep & "Order='" & Replace(z_whereclause.Order, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Date("
        If z_bool.Date then z_sql = z_sql & z_sep & "Date": z_sep = ", "
        If z_bool.Next then z_sql = z_sql & z_sep & "Next": z_sep = ", "
        If z_bool.Order then z_sql = z_sql & z_sep & "Order": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.Date then z_sql = z_sql & z_sep & "'" & Replace(z_Date, "'", "''") & "'": z_sep = ", "
        If z_bool.Next then z_sql = z_sql & z_sep & "'" & Replace(z_Next, "'", "''") & "'": z_sep = ", "
        If z_bool.Order then z_sql = z_sql & z_sep & "'" & Replace(z_Order, "'", "''") & "'": z_sep = ", "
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
            rdr = GetDateReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Date")) Then z_Date=rdr("Date")
                If Not IsDBNull(rdr("Next")) Then z_Next=rdr("Next")
                If Not IsDBNull(rdr("Order")) Then z_Order=rdr("Order")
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
                rdr = GetDateReader()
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
        dim y_Date as [Date]
        Try
            rdr = GetDateReader()
            While (rdr.Read())
                y_Date = New [Date]()
                If Not IsDBNull(rdr("Date")) Then y_Date.Date=rdr("Date")
                If Not IsDBNull(rdr("Next")) Then y_Date.Next=rdr("Next")
                If Not IsDBNull(rdr("Order")) Then y_Date.Order=rdr("Order")
                liste.Add (y_Date)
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
        dim y_Date as [Date]
        While (rdr.Read())
            y_Date = New [Date]()
            If Not IsDBNull(rdr("Date")) Then y_Date.Date=rdr("Date")
            If Not IsDBNull(rdr("Next")) Then y_Date.Next=rdr("Next")
            If Not IsDBNull(rdr("Order")) Then y_Date.Order=rdr("Order")
            liste.Add (y_Date)
        End While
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
    if z_orderclause.EmployeeID=i then z_sql = z_sql & z_sep & "EmployeeID": z_sep=","
    if z_orderclause.EmployeeID=-i then z_sql = z_sql & z_sep & "EmployeeID desc ": z_sep=","
    if z_orderclause.ManagerID=i then z_sql = z_sql & z_sep & "ManagerID": z_sep=","
    if z_orderclause.ManagerID=-i then z_sql = z_sql & z_sep & "ManagerID desc ": z_sep=","
    if z_orderclause.Name=i then z_sql = z_sql & z_sep & "Name": z_sep=","
    if z_orderclause.Name=-i then z_sql = z_sql & z_sep & "Name desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetEmployeeReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Employee"
        If z_whereclause.z_bool.EmployeeID then z_sql = z_sql & z_sep & "EmployeeID='" & Replace(z_whereclause.EmployeeID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ManagerID then z_sql = z_sql & z_sep & "ManagerID='" & Replace(z_whereclause.ManagerID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Employee"
        If z_whereclause.z_bool.EmployeeID then z_sql = z_sql & z_sep & "EmployeeID='" & Replace(z_whereclause.EmployeeID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ManagerID then z_sql = z_sql & z_sep & "ManagerID='" & Replace(z_whereclause.ManagerID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Employee set "
        If z_bool.EmployeeID then z_sql = z_sql & z_sep & "EmployeeID='" & Replace(z_EmployeeID, "'", "''") & "'": z_sep = ", "
        If z_bool.ManagerID then z_sql = z_sql & z_sep & "ManagerID='" & Replace(z_ManagerID, "'", "''") & "'": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_Name, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.EmployeeID then z_sql = z_sql & z_sep & "EmployeeID='" & Replace(z_whereclause.EmployeeID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.ManagerID then z_sql = z_sql & z_sep & "ManagerID='" & Replace(z_whereclause.ManagerID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Name then z_sql = z_sql & z_sep & "Name='" & Replace(z_whereclause.Name, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Employee("
        If z_bool.EmployeeID then z_sql = z_sql & z_sep & "EmployeeID": z_sep = ", "
        If z_bool.ManagerID then z_sql = z_sql & z_sep & "ManagerID": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "Name": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.EmployeeID then z_sql = z_sql & z_sep & "'" & Replace(z_EmployeeID, "'", "''") & "'": z_sep = ", "
        If z_bool.ManagerID then z_sql = z_sql & z_sep & "'" & Replace(z_ManagerID, "'", "''") & "'": z_sep = ", "
        If z_bool.Name then z_sql = z_sql & z_sep & "'" & Replace(z_Name, "'", "''") & "'": z_sep = ", "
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
            rdr = GetEmployeeReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("EmployeeID")) Then z_EmployeeID=rdr("EmployeeID")
                If Not IsDBNull(rdr("ManagerID")) Then z_ManagerID=rdr("ManagerID")
                If Not IsDBNull(rdr("Name")) Then z_Name=rdr("Name")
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
                rdr = GetEmployeeReader()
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
        dim y_Employee as Employee
        Try
            rdr = GetEmployeeReader()
            While (rdr.Read())
                y_Employee = New Employee()
                If Not IsDBNull(rdr("EmployeeID")) Then y_Employee.EmployeeID=rdr("EmployeeID")
                If Not IsDBNull(rdr("ManagerID")) Then y_Employee.ManagerID=rdr("ManagerID")
                If Not IsDBNull(rdr("Name")) Then y_Employee.Name=rdr("Name")
                liste.Add (y_Employee)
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
        dim y_Employee as Employee
        While (rdr.Read())
            y_Employee = New Employee()
            If Not IsDBNull(rdr("EmployeeID")) Then y_Employee.EmployeeID=rdr("EmployeeID")
            If Not IsDBNull(rdr("ManagerID")) Then y_Employee.ManagerID=rdr("ManagerID")
            If Not IsDBNull(rdr("Name")) Then y_Employee.Name=rdr("Name")
            liste.Add (y_Employee)
        End While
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
    if z_orderclause.FlightNo=i then z_sql = z_sql & z_sep & "FlightNo": z_sep=","
    if z_orderclause.FlightNo=-i then z_sql = z_sql & z_sep & "FlightNo desc ": z_sep=","
    if z_orderclause.Day=i then z_sql = z_sql & z_sep & "Day": z_sep=","
    if z_orderclause.Day=-i then z_sql = z_sql & z_sep & "Day desc ": z_sep=","
    if z_orderclause.FromCode=i then z_sql = z_sql & z_sep & "FromCode": z_sep=","
    if z_orderclause.FromCode=-i then z_sql = z_sql & z_sep & "FromCode desc ": z_sep=","
    if z_orderclause.ToCode=i then z_sql = z_sql & z_sep & "ToCode": z_sep=","
    if z_orderclause.ToCode=-i then z_sql = z_sql & z_sep & "ToCode desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetFlightReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Flight"
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.FromCode then z_sql = z_sql & z_sep & "FromCode='" & Replace(z_whereclause.FromCode, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ToCode then z_sql = z_sql & z_sep & "ToCode='" & Replace(z_whereclause.ToCode, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Flight"
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.FromCode then z_sql = z_sql & z_sep & "FromCode='" & Replace(z_whereclause.FromCode, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ToCode then z_sql = z_sql & z_sep & "ToCode='" & Replace(z_whereclause.ToCode, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Flight set "
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_FlightNo, "'", "''") & "'": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_Day, "'", "''") & "'": z_sep = ", "
        If z_bool.FromCode then z_sql = z_sql & z_sep & "FromCode='" & Replace(z_FromCode, "'", "''") & "'": z_sep = ", "
        If z_bool.ToCode then z_sql = z_sql & z_sep & "ToCode='" & Replace(z_ToCode, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.FromCode then z_sql = z_sql & z_sep & "FromCode='" & Replace(z_whereclause.FromCode, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.ToCode then z_sql = z_sql & z_sep & "ToCode='" & Replace(z_whereclause.ToCode, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Flight("
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "Day": z_sep = ", "
        If z_bool.FromCode then z_sql = z_sql & z_sep & "FromCode": z_sep = ", "
        If z_bool.ToCode then z_sql = z_sql & z_sep & "ToCode": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "'" & Replace(z_FlightNo, "'", "''") & "'": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "'" & Replace(z_Day, "'", "''") & "'": z_sep = ", "
        If z_bool.FromCode then z_sql = z_sql & z_sep & "'" & Replace(z_FromCode, "'", "''") & "'": z_sep = ", "
        If z_bool.ToCode then z_sql = z_sql & z_sep & "'" & Replace(z_ToCode, "'", "''") & "'": z_sep = ", "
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
            rdr = GetFlightReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("FlightNo")) Then z_FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then z_Day=rdr("Day")
                If Not IsDBNull(rdr("FromCode")) Then z_FromCode=rdr("FromCode")
                If Not IsDBNull(rdr("ToCode")) Then z_ToCode=rdr("ToCode")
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
                rdr = GetFlightReader()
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
        dim y_Flight as Flight
        Try
            rdr = GetFlightReader()
            While (rdr.Read())
                y_Flight = New Flight()
                If Not IsDBNull(rdr("FlightNo")) Then y_Flight.FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then y_Flight.Day=rdr("Day")
                If Not IsDBNull(rdr("FromCode")) Then y_Flight.FromCode=rdr("FromCode")
                If Not IsDBNull(rdr("ToCode")) Then y_Flight.ToCode=rdr("ToCode")
                liste.Add (y_Flight)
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
        dim y_Flight as Flight
        While (rdr.Read())
            y_Flight = New Flight()
            If Not IsDBNull(rdr("FlightNo")) Then y_Flight.FlightNo=rdr("FlightNo")
            If Not IsDBNull(rdr("Day")) Then y_Flight.Day=rdr("Day")
            If Not IsDBNull(rdr("FromCode")) Then y_Flight.FromCode=rdr("FromCode")
            If Not IsDBNull(rdr("ToCode")) Then y_Flight.ToCode=rdr("ToCode")
            liste.Add (y_Flight)
        End While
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
    if z_orderclause.Code=i then z_sql = z_sql & z_sep & "Code": z_sep=","
    if z_orderclause.Code=-i then z_sql = z_sql & z_sep & "Code desc ": z_sep=","
    if z_orderclause.code_2=i then z_sql = z_sql & z_sep & "code": z_sep=","
    if z_orderclause.code_2=-i then z_sql = z_sql & z_sep & "code desc ": z_sep=","
    if z_orderclause.Label=i then z_sql = z_sql & z_sep & "Label": z_sep=","
    if z_orderclause.Label=-i then z_sql = z_sql & z_sep & "Label desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetItemsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Items"
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.code_2 then z_sql = z_sql & z_sep & "code='" & Replace(z_whereclause.code_2, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Label then z_sql = z_sql & z_sep & "Label='" & Replace(z_whereclause.Label, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Items"
        If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.code_2 then z_sql = z_sql & z_sep & "code='" & Replace(z_whereclause.code_2, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Label then z_sql = z_sql & z_sep & "Label='" & Replace(z_whereclause.Label, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Items set "
        If z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_Code, "'", "''") & "'": z_sep = ", "
        If z_bool.code_2 then z_sql = z_sql & z_sep & "code='" & Replace(z_code_2, "'", "''") & "'": z_sep = ", "
        If z_bool.Label then z_sql = z_sql & z_sep & "Label='" & Replace(z_Label, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.Code then z_sql = z_sql & z_sep & "Code='" & Replace(z_whereclause.Code, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.code_2 then z_sql = z_sql & z_sep & "code='" & Replace(z_whereclause.code_2, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Label then z_sql = z_sql & z_sep & "Label='" & Replace(z_whereclause.Label, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Items("
        If z_bool.Code then z_sql = z_sql & z_sep & "Code": z_sep = ", "
        If z_bool.code_2 then z_sql = z_sql & z_sep & "code": z_sep = ", "
        If z_bool.Label then z_sql = z_sql & z_sep & "Label": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.Code then z_sql = z_sql & z_sep & "'" & Replace(z_Code, "'", "''") & "'": z_sep = ", "
        If z_bool.code_2 then z_sql = z_sql & z_sep & "'" & Replace(z_code_2, "'", "''") & "'": z_sep = ", "
        If z_bool.Label then z_sql = z_sql & z_sep & "'" & Replace(z_Label, "'", "''") & "'": z_sep = ", "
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
            rdr = GetItemsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Code")) Then z_Code=rdr("Code")
                If Not IsDBNull(rdr("code")) Then z_code_2=rdr("code")
                If Not IsDBNull(rdr("Label")) Then z_Label=rdr("Label")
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
                rdr = GetItemsReader()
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
        dim y_Items as Items
        Try
            rdr = GetItemsReader()
            While (rdr.Read())
                y_Items = New Items()
                If Not IsDBNull(rdr("Code")) Then y_Items.Code=rdr("Code")
                If Not IsDBNull(rdr("code")) Then y_Items.code_2=rdr("code")
                If Not IsDBNull(rdr("Label")) Then y_Items.Label=rdr("Label")
                liste.Add (y_Items)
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
        dim y_Items as Items
        While (rdr.Read())
            y_Items = New Items()
            If Not IsDBNull(rdr("Code")) Then y_Items.Code=rdr("Code")
            If Not IsDBNull(rdr("code")) Then y_Items.code_2=rdr("code")
            If Not IsDBNull(rdr("Label")) Then y_Items.Label=rdr("Label")
            liste.Add (y_Items)
        End While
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
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.Items=i then z_sql = z_sql & z_sep & "Items": z_sep=","
    if z_orderclause.Items=-i then z_sql = z_sql & z_sep & "Items desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetITEMS_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from ITEMS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Items then z_sql = z_sql & z_sep & "Items='" & Replace(z_whereclause.Items, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from ITEMS"
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Items then z_sql = z_sql & z_sep & "Items='" & Replace(z_whereclause.Items, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update ITEMS set "
        If z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.Items then z_sql = z_sql & z_sep & "Items='" & Replace(z_Items, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & "ID='" & Replace(z_whereclause.ID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Items then z_sql = z_sql & z_sep & "Items='" & Replace(z_whereclause.Items, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into ITEMS("
        If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_sep = ", "
        If z_bool.Items then z_sql = z_sql & z_sep & "Items": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.ID then z_sql = z_sql & z_sep & "'" & Replace(z_ID, "'", "''") & "'": z_sep = ", "
        If z_bool.Items then z_sql = z_sql & z_sep & "'" & Replace(z_Items, "'", "''") & "'": z_sep = ", "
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
            rdr = GetITEMS_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=rdr("ID")
                If Not IsDBNull(rdr("Items")) Then z_Items=rdr("Items")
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
                rdr = GetITEMS_2Reader()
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
        dim y_ITEMS_2 as ITEMS_2
        Try
            rdr = GetITEMS_2Reader()
            While (rdr.Read())
                y_ITEMS_2 = New ITEMS_2()
                If Not IsDBNull(rdr("ID")) Then y_ITEMS_2.ID=rdr("ID")
                If Not IsDBNull(rdr("Items")) Then y_ITEMS_2.Items=rdr("Items")
                liste.Add (y_ITEMS_2)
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
        dim y_ITEMS_2 as ITEMS_2
        While (rdr.Read())
            y_ITEMS_2 = New ITEMS_2()
            If Not IsDBNull(rdr("ID")) Then y_ITEMS_2.ID=rdr("ID")
            If Not IsDBNull(rdr("Items")) Then y_ITEMS_2.Items=rdr("Items")
            liste.Add (y_ITEMS_2)
        End While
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
    if z_orderclause.OrderID=i then z_sql = z_sql & z_sep & "OrderID": z_sep=","
    if z_orderclause.OrderID=-i then z_sql = z_sql & z_sep & "OrderID desc ": z_sep=","
    if z_orderclause.Date=i then z_sql = z_sql & z_sep & "Date": z_sep=","
    if z_orderclause.Date=-i then z_sql = z_sql & z_sep & "Date desc ": z_sep=","
    if z_orderclause.End=i then z_sql = z_sql & z_sep & "End": z_sep=","
    if z_orderclause.End=-i then z_sql = z_sql & z_sep & "End desc ": z_sep=","
    if z_orderclause.Property=i then z_sql = z_sql & z_sep & "Property": z_sep=","
    if z_orderclause.Property=-i then z_sql = z_sql & z_sep & "Property desc ": z_sep=","
    if z_orderclause.Class=i then z_sql = z_sql & z_sep & "Class": z_sep=","
    if z_orderclause.Class=-i then z_sql = z_sql & z_sep & "Class desc ": z_sep=","
    if z_orderclause.Select=i then z_sql = z_sql & z_sep & "Select": z_sep=","
    if z_orderclause.Select=-i then z_sql = z_sql & z_sep & "Select desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetOrderReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Order"
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.End then z_sql = z_sql & z_sep & "End='" & Replace(z_whereclause.End, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Property then z_sql = z_sql & z_sep & "Property='" & Replace(z_whereclause.Property, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Class then z_sql = z_sql & z_sep & "Class='" & Replace(z_whereclause.Class, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Select then z_sql = z_sql & z_sep & "Select='" & Replace(z_whereclause.Select, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Order"
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.End then z_sql = z_sql & z_sep & "End='" & Replace(z_whereclause.End, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Property then z_sql = z_sql & z_sep & "Property='" & Replace(z_whereclause.Property, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Class then z_sql = z_sql & z_sep & "Class='" & Replace(z_whereclause.Class, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Select then z_sql = z_sql & z_sep & "Select='" & Replace(z_whereclause.Select, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Order set "
        If z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_OrderID, "'", "''") & "'": z_sep = ", "
        If z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_Date, "'", "''") & "'": z_sep = ", "
        If z_bool.End then z_sql = z_sql & z_sep & "End='" & Replace(z_End, "'", "''") & "'": z_sep = ", "
        If z_bool.Property then z_sql = z_sql & z_sep & "Property='" & Replace(z_Property, "'", "''") & "'": z_sep = ", "
        If z_bool.Class then z_sql = z_sql & z_sep & "Class='" & Replace(z_Class, "'", "''") & "'": z_sep = ", "
        If z_bool.Select then z_sql = z_sql & z_sep & "Select='" & Replace(z_Select, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Date then z_sql = z_sql & z_sep & "Date='" & Replace(z_whereclause.Date, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.End then z_sql = z_sql & z_sep & "End='" & Replace(z_whereclause.End, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Property then z_sql = z_sql & z_sep & "Property='" & Replace(z_whereclause.Property, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Class then z_sql = z_sql & z_sep & "Class='" & Replace(z_whereclause.Class, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Select then z_sql = z_sql & z_sep & "Select='" & Replace(z_whereclause.Select, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Order("
        If z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID": z_sep = ", "
        If z_bool.Date then z_sql = z_sql & z_sep & "Date": z_sep = ", "
        If z_bool.End then z_sql = z_sql & z_sep & "End": z_sep = ", "
        If z_bool.Property then z_sql = z_sql & z_sep & "Property": z_sep = ", "
        If z_bool.Class then z_sql = z_sql & z_sep & "Class": z_sep = ", "
        If z_bool.Select then z_sql = z_sql & z_sep & "Select": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.OrderID then z_sql = z_sql & z_sep & "'" & Replace(z_OrderID, "'", "''") & "'": z_sep = ", "
        If z_bool.Date then z_sql = z_sql & z_sep & "'" & Replace(z_Date, "'", "''") & "'": z_sep = ", "
        If z_bool.End then z_sql = z_sql & z_sep & "'" & Replace(z_End, "'", "''") & "'": z_sep = ", "
        If z_bool.Property then z_sql = z_sql & z_sep & "'" & Replace(z_Property, "'", "''") & "'": z_sep = ", "
        If z_bool.Class then z_sql = z_sql & z_sep & "'" & Replace(z_Class, "'", "''") & "'": z_sep = ", "
        If z_bool.Select then z_sql = z_sql & z_sep & "'" & Replace(z_Select, "'", "''") & "'": z_sep = ", "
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
            rdr = GetOrderReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("OrderID")) Then z_OrderID=rdr("OrderID")
                If Not IsDBNull(rdr("Date")) Then z_Date=rdr("Date")
                If Not IsDBNull(rdr("End")) Then z_End=rdr("End")
                If Not IsDBNull(rdr("Property")) Then z_Property=rdr("Property")
                If Not IsDBNull(rdr("Class")) Then z_Class=rdr("Class")
                If Not IsDBNull(rdr("Select")) Then z_Select=rdr("Select")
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
                rdr = GetOrderReader()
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
        dim y_Order as Order
        Try
            rdr = GetOrderReader()
            While (rdr.Read())
                y_Order = New Order()
                If Not IsDBNull(rdr("OrderID")) Then y_Order.OrderID=rdr("OrderID")
                If Not IsDBNull(rdr("Date")) Then y_Order.Date=rdr("Date")
                If Not IsDBNull(rdr("End")) Then y_Order.End=rdr("End")
                If Not IsDBNull(rdr("Property")) Then y_Order.Property=rdr("Property")
                If Not IsDBNull(rdr("Class")) Then y_Order.Class=rdr("Class")
                If Not IsDBNull(rdr("Select")) Then y_Order.Select=rdr("Select")
                liste.Add (y_Order)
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
        dim y_Order as Order
        While (rdr.Read())
            y_Order = New Order()
            If Not IsDBNull(rdr("OrderID")) Then y_Order.OrderID=rdr("OrderID")
            If Not IsDBNull(rdr("Date")) Then y_Order.Date=rdr("Date")
            If Not IsDBNull(rdr("End")) Then y_Order.End=rdr("End")
            If Not IsDBNull(rdr("Property")) Then y_Order.Property=rdr("Property")
            If Not IsDBNull(rdr("Class")) Then y_Order.Class=rdr("Class")
            If Not IsDBNull(rdr("Select")) Then y_Order.Select=rdr("Select")
            liste.Add (y_Order)
        End While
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
    if z_orderclause.OrderID=i then z_sql = z_sql & z_sep & "OrderID": z_sep=","
    if z_orderclause.OrderID=-i then z_sql = z_sql & z_sep & "OrderID desc ": z_sep=","
    if z_orderclause.ProductID=i then z_sql = z_sql & z_sep & "ProductID": z_sep=","
    if z_orderclause.ProductID=-i then z_sql = z_sql & z_sep & "ProductID desc ": z_sep=","
    if z_orderclause.Unit_Price=i then z_sql = z_sql & z_sep & "Unit Price": z_sep=","
    if z_orderclause.Unit_Price=-i then z_sql = z_sql & z_sep & "Unit Price desc ": z_sep=","
    if z_orderclause.Quantity=i then z_sql = z_sql & z_sep & "Quantity": z_sep=","
    if z_orderclause.Quantity=-i then z_sql = z_sql & z_sep & "Quantity desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetOrder_DetailsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Order Details"
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ProductID then z_sql = z_sql & z_sep & "ProductID='" & Replace(z_whereclause.ProductID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Unit_Price then z_sql = z_sql & z_sep & "Unit Price='" & Replace(z_whereclause.Unit_Price, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Quantity then z_sql = z_sql & z_sep & "Quantity='" & Replace(z_whereclause.Quantity, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Order Details"
        If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.ProductID then z_sql = z_sql & z_sep & "ProductID='" & Replace(z_whereclause.ProductID, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Unit_Price then z_sql = z_sql & z_sep & "Unit Price='" & Replace(z_whereclause.Unit_Price, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Quantity then z_sql = z_sql & z_sep & "Quantity='" & Replace(z_whereclause.Quantity, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Order Details set "
        If z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_OrderID, "'", "''") & "'": z_sep = ", "
        If z_bool.ProductID then z_sql = z_sql & z_sep & "ProductID='" & Replace(z_ProductID, "'", "''") & "'": z_sep = ", "
        If z_bool.Unit_Price then z_sql = z_sql & z_sep & "Unit Price='" & Replace(z_Unit_Price, "'", "''") & "'": z_sep = ", "
        If z_bool.Quantity then z_sql = z_sql & z_sep & "Quantity='" & Replace(z_Quantity, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID='" & Replace(z_whereclause.OrderID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.ProductID then z_sql = z_sql & z_sep & "ProductID='" & Replace(z_whereclause.ProductID, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Unit_Price then z_sql = z_sql & z_sep & "Unit Price='" & Replace(z_whereclause.Unit_Price, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Quantity then z_sql = z_sql & z_sep & "Quantity='" & Replace(z_whereclause.Quantity, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Order Details("
        If z_bool.OrderID then z_sql = z_sql & z_sep & "OrderID": z_sep = ", "
        If z_bool.ProductID then z_sql = z_sql & z_sep & "ProductID": z_sep = ", "
        If z_bool.Unit_Price then z_sql = z_sql & z_sep & "Unit Price": z_sep = ", "
        If z_bool.Quantity then z_sql = z_sql & z_sep & "Quantity": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.OrderID then z_sql = z_sql & z_sep & "'" & Replace(z_OrderID, "'", "''") & "'": z_sep = ", "
        If z_bool.ProductID then z_sql = z_sql & z_sep & "'" & Replace(z_ProductID, "'", "''") & "'": z_sep = ", "
        If z_bool.Unit_Price then z_sql = z_sql & z_sep & "'" & Replace(z_Unit_Price, "'", "''") & "'": z_sep = ", "
        If z_bool.Quantity then z_sql = z_sql & z_sep & "'" & Replace(z_Quantity, "'", "''") & "'": z_sep = ", "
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
            rdr = GetOrder_DetailsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("OrderID")) Then z_OrderID=rdr("OrderID")
                If Not IsDBNull(rdr("ProductID")) Then z_ProductID=rdr("ProductID")
                If Not IsDBNull(rdr("Unit Price")) Then z_Unit_Price=rdr("Unit Price")
                If Not IsDBNull(rdr("Quantity")) Then z_Quantity=rdr("Quantity")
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
                rdr = GetOrder_DetailsReader()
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
        dim y_Order_Details as Order_Details
        Try
            rdr = GetOrder_DetailsReader()
            While (rdr.Read())
                y_Order_Details = New Order_Details()
                If Not IsDBNull(rdr("OrderID")) Then y_Order_Details.OrderID=rdr("OrderID")
                If Not IsDBNull(rdr("ProductID")) Then y_Order_Details.ProductID=rdr("ProductID")
                If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=rdr("Unit Price")
                If Not IsDBNull(rdr("Quantity")) Then y_Order_Details.Quantity=rdr("Quantity")
                liste.Add (y_Order_Details)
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
        dim y_Order_Details as Order_Details
        While (rdr.Read())
            y_Order_Details = New Order_Details()
            If Not IsDBNull(rdr("OrderID")) Then y_Order_Details.OrderID=rdr("OrderID")
            If Not IsDBNull(rdr("ProductID")) Then y_Order_Details.ProductID=rdr("ProductID")
            If Not IsDBNull(rdr("Unit Price")) Then y_Order_Details.Unit_Price=rdr("Unit Price")
            If Not IsDBNull(rdr("Quantity")) Then y_Order_Details.Quantity=rdr("Quantity")
            liste.Add (y_Order_Details)
        End While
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
    if z_orderclause.FlightNo=i then z_sql = z_sql & z_sep & "FlightNo": z_sep=","
    if z_orderclause.FlightNo=-i then z_sql = z_sql & z_sep & "FlightNo desc ": z_sep=","
    if z_orderclause.Day=i then z_sql = z_sql & z_sep & "Day": z_sep=","
    if z_orderclause.Day=-i then z_sql = z_sql & z_sep & "Day desc ": z_sep=","
    if z_orderclause.SeatNo=i then z_sql = z_sql & z_sep & "SeatNo": z_sep=","
    if z_orderclause.SeatNo=-i then z_sql = z_sql & z_sep & "SeatNo desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetSeatReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Seat"
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.SeatNo then z_sql = z_sql & z_sep & "SeatNo='" & Replace(z_whereclause.SeatNo, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Seat"
        If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.SeatNo then z_sql = z_sql & z_sep & "SeatNo='" & Replace(z_whereclause.SeatNo, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Seat set "
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_FlightNo, "'", "''") & "'": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_Day, "'", "''") & "'": z_sep = ", "
        If z_bool.SeatNo then z_sql = z_sql & z_sep & "SeatNo='" & Replace(z_SeatNo, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo='" & Replace(z_whereclause.FlightNo, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Day then z_sql = z_sql & z_sep & "Day='" & Replace(z_whereclause.Day, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.SeatNo then z_sql = z_sql & z_sep & "SeatNo='" & Replace(z_whereclause.SeatNo, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Seat("
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "FlightNo": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "Day": z_sep = ", "
        If z_bool.SeatNo then z_sql = z_sql & z_sep & "SeatNo": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.FlightNo then z_sql = z_sql & z_sep & "'" & Replace(z_FlightNo, "'", "''") & "'": z_sep = ", "
        If z_bool.Day then z_sql = z_sql & z_sep & "'" & Replace(z_Day, "'", "''") & "'": z_sep = ", "
        If z_bool.SeatNo then z_sql = z_sql & z_sep & "'" & Replace(z_SeatNo, "'", "''") & "'": z_sep = ", "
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
            rdr = GetSeatReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("FlightNo")) Then z_FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then z_Day=rdr("Day")
                If Not IsDBNull(rdr("SeatNo")) Then z_SeatNo=rdr("SeatNo")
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
                rdr = GetSeatReader()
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
        dim y_Seat as Seat
        Try
            rdr = GetSeatReader()
            While (rdr.Read())
                y_Seat = New Seat()
                If Not IsDBNull(rdr("FlightNo")) Then y_Seat.FlightNo=rdr("FlightNo")
                If Not IsDBNull(rdr("Day")) Then y_Seat.Day=rdr("Day")
                If Not IsDBNull(rdr("SeatNo")) Then y_Seat.SeatNo=rdr("SeatNo")
                liste.Add (y_Seat)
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
        dim y_Seat as Seat
        While (rdr.Read())
            y_Seat = New Seat()
            If Not IsDBNull(rdr("FlightNo")) Then y_Seat.FlightNo=rdr("FlightNo")
            If Not IsDBNull(rdr("Day")) Then y_Seat.Day=rdr("Day")
            If Not IsDBNull(rdr("SeatNo")) Then y_Seat.SeatNo=rdr("SeatNo")
            liste.Add (y_Seat)
        End While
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
    if z_orderclause.Größe=i then z_sql = z_sql & z_sep & "Größe": z_sep=","
    if z_orderclause.Größe=-i then z_sql = z_sql & z_sep & "Größe desc ": z_sep=","
    if z_orderclause.Jahr=i then z_sql = z_sql & z_sep & "Jahr": z_sep=","
    if z_orderclause.Jahr=-i then z_sql = z_sql & z_sep & "Jahr desc ": z_sep=","
    if z_orderclause.Straße=i then z_sql = z_sql & z_sep & "Straße": z_sep=","
    if z_orderclause.Straße=-i then z_sql = z_sql & z_sep & "Straße desc ": z_sep=","
    Next i
    Return z_sql
End Function
    Private Function GetUmsätzeReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select * from Umsätze"
        If z_whereclause.z_bool.Größe then z_sql = z_sql & z_sep & "Größe='" & Replace(z_whereclause.Größe, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Jahr then z_sql = z_sql & z_sep & "Jahr='" & Replace(z_whereclause.Jahr, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Straße then z_sql = z_sql & z_sep & "Straße='" & Replace(z_whereclause.Straße, "'", "''") & "'": z_sep = " and "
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
        z_sql = "Delete from Umsätze"
        If z_whereclause.z_bool.Größe then z_sql = z_sql & z_sep & "Größe='" & Replace(z_whereclause.Größe, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Jahr then z_sql = z_sql & z_sep & "Jahr='" & Replace(z_whereclause.Jahr, "'", "''") & "'": z_sep = " and "
        If z_whereclause.z_bool.Straße then z_sql = z_sql & z_sep & "Straße='" & Replace(z_whereclause.Straße, "'", "''") & "'": z_sep = " and "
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
        z_sql = "update Umsätze set "
        If z_bool.Größe then z_sql = z_sql & z_sep & "Größe='" & Replace(z_Größe, "'", "''") & "'": z_sep = ", "
        If z_bool.Jahr then z_sql = z_sql & z_sep & "Jahr='" & Replace(z_Jahr, "'", "''") & "'": z_sep = ", "
        If z_bool.Straße then z_sql = z_sql & z_sep & "Straße='" & Replace(z_Straße, "'", "''") & "'": z_sep = ", "
        z_sep = " where "
            If z_whereclause.z_bool.Größe then z_sql = z_sql & z_sep & "Größe='" & Replace(z_whereclause.Größe, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Jahr then z_sql = z_sql & z_sep & "Jahr='" & Replace(z_whereclause.Jahr, "'", "''") & "'": z_sep = " and "
            If z_whereclause.z_bool.Straße then z_sql = z_sql & z_sep & "Straße='" & Replace(z_whereclause.Straße, "'", "''") & "'": z_sep = " and "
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
        z_sql = "insert into Umsätze("
        If z_bool.Größe then z_sql = z_sql & z_sep & "Größe": z_sep = ", "
        If z_bool.Jahr then z_sql = z_sql & z_sep & "Jahr": z_sep = ", "
        If z_bool.Straße then z_sql = z_sql & z_sep & "Straße": z_sep = ", "
        z_sql = z_sql & ") values ("
            z_sep = ""
        If z_bool.Größe then z_sql = z_sql & z_sep & "'" & Replace(z_Größe, "'", "''") & "'": z_sep = ", "
        If z_bool.Jahr then z_sql = z_sql & z_sep & "'" & Replace(z_Jahr, "'", "''") & "'": z_sep = ", "
        If z_bool.Straße then z_sql = z_sql & z_sep & "'" & Replace(z_Straße, "'", "''") & "'": z_sep = ", "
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
            rdr = GetUmsätzeReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("Größe")) Then z_Größe=rdr("Größe")
                If Not IsDBNull(rdr("Jahr")) Then z_Jahr=rdr("Jahr")
                If Not IsDBNull(rdr("Straße")) Then z_Straße=rdr("Straße")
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
                rdr = GetUmsätzeReader()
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
        dim y_Umsätze as Umsätze
        Try
            rdr = GetUmsätzeReader()
            While (rdr.Read())
                y_Umsätze = New Umsätze()
                If Not IsDBNull(rdr("Größe")) Then y_Umsätze.Größe=rdr("Größe")
                If Not IsDBNull(rdr("Jahr")) Then y_Umsätze.Jahr=rdr("Jahr")
                If Not IsDBNull(rdr("Straße")) Then y_Umsätze.Straße=rdr("Straße")
                liste.Add (y_Umsätze)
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
        dim y_Umsätze as Umsätze
        While (rdr.Read())
            y_Umsätze = New Umsätze()
            If Not IsDBNull(rdr("Größe")) Then y_Umsätze.Größe=rdr("Größe")
            If Not IsDBNull(rdr("Jahr")) Then y_Umsätze.Jahr=rdr("Jahr")
            If Not IsDBNull(rdr("Straße")) Then y_Umsätze.Straße=rdr("Straße")
            liste.Add (y_Umsätze)
        End While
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
        if z_orderclause.Date_Date=i then z_sql = z_sql & z_sep & "Date.Date": z_sep=","
        if z_orderclause.Date_Date=-i then z_sql = z_sql & z_sep & "Date.Date desc ": z_sep=","
        if z_orderclause.Date_Next=i then z_sql = z_sql & z_sep & "Date.Next": z_sep=","
        if z_orderclause.Date_Next=-i then z_sql = z_sql & z_sep & "Date.Next desc ": z_sep=","
        if z_orderclause.Date_Order=i then z_sql = z_sql & z_sep & "Date.Order": z_sep=","
        if z_orderclause.Date_Order=-i then z_sql = z_sql & z_sep & "Date.Order desc ": z_sep=","
        if z_orderclause.Order_OrderID=i then z_sql = z_sql & z_sep & "Order.OrderID": z_sep=","
        if z_orderclause.Order_OrderID=-i then z_sql = z_sql & z_sep & "Order.OrderID desc ": z_sep=","
        if z_orderclause.Order_Date=i then z_sql = z_sql & z_sep & "Order.Date": z_sep=","
        if z_orderclause.Order_Date=-i then z_sql = z_sql & z_sep & "Order.Date desc ": z_sep=","
        if z_orderclause.Order_End=i then z_sql = z_sql & z_sep & "Order.End": z_sep=","
        if z_orderclause.Order_End=-i then z_sql = z_sql & z_sep & "Order.End desc ": z_sep=","
        if z_orderclause.Order_Property=i then z_sql = z_sql & z_sep & "Order.Property": z_sep=","
        if z_orderclause.Order_Property=-i then z_sql = z_sql & z_sep & "Order.Property desc ": z_sep=","
        if z_orderclause.Order_Class=i then z_sql = z_sql & z_sep & "Order.Class": z_sep=","
        if z_orderclause.Order_Class=-i then z_sql = z_sql & z_sep & "Order.Class desc ": z_sep=","
        if z_orderclause.Order_Select=i then z_sql = z_sql & z_sep & "Order.Select": z_sep=","
        if z_orderclause.Order_Select=-i then z_sql = z_sql & z_sep & "Order.Select desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetDate_Order_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "Date.Date AS A_Date"
        z_sql = z_sql & ", Date.Next AS A_Next"
        z_sql = z_sql & ", Date.Order AS A_Order"
        z_sql = z_sql & ", Order.OrderID AS B_OrderID"
        z_sql = z_sql & ", Order.Date AS B_Date"
        z_sql = z_sql & ", Order.End AS B_End"
        z_sql = z_sql & ", Order.Property AS B_Property"
        z_sql = z_sql & ", Order.Class AS B_Class"
        z_sql = z_sql & ", Order.Select AS B_Select"
        z_sql = z_sql & " from Date,Order"
        z_sql = z_sql & z_sep & "Date.Order=Order.OrderID": z_sep = " and "
        If z_bool.Date_Date then z_sql = z_sql & z_sep & "Date.Date='" & Replace(z_Date_Date, "'", "''") & "'": z_sep = " and "
        If z_bool.Date_Next then z_sql = z_sql & z_sep & "Date.Next='" & Replace(z_Date_Next, "'", "''") & "'": z_sep = " and "
        If z_bool.Date_Order then z_sql = z_sql & z_sep & "Date.Order='" & Replace(z_Date_Order, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_OrderID then z_sql = z_sql & z_sep & "Order.OrderID='" & Replace(z_Order_OrderID, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Date then z_sql = z_sql & z_sep & "Order.Date='" & Replace(z_Order_Date, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_End then z_sql = z_sql & z_sep & "Order.End='" & Replace(z_Order_End, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Property then z_sql = z_sql & z_sep & "Order.Property='" & Replace(z_Order_Property, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Class then z_sql = z_sql & z_sep & "Order.Class='" & Replace(z_Order_Class, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Select then z_sql = z_sql & z_sep & "Order.Select='" & Replace(z_Order_Select, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetDate_Order_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_Date")) Then z_Date_Date=rdr("A_Date")
                If Not IsDBNull(rdr("A_Next")) Then z_Date_Next=rdr("A_Next")
                If Not IsDBNull(rdr("A_Order")) Then z_Date_Order=rdr("A_Order")
                If Not IsDBNull(rdr("B_OrderID")) Then z_Order_OrderID=rdr("B_OrderID")
                If Not IsDBNull(rdr("B_Date")) Then z_Order_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_End")) Then z_Order_End=rdr("B_End")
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
                If Not IsDBNull(rdr("A_Date")) Then y_Date_Order_2.Date_Date=rdr("A_Date")
                If Not IsDBNull(rdr("A_Next")) Then y_Date_Order_2.Date_Next=rdr("A_Next")
                If Not IsDBNull(rdr("A_Order")) Then y_Date_Order_2.Date_Order=rdr("A_Order")
                If Not IsDBNull(rdr("B_OrderID")) Then y_Date_Order_2.Order_OrderID=rdr("B_OrderID")
                If Not IsDBNull(rdr("B_Date")) Then y_Date_Order_2.Order_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_End")) Then y_Date_Order_2.Order_End=rdr("B_End")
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
        if z_orderclause.Flight_FlightNo=i then z_sql = z_sql & z_sep & "Flight.FlightNo": z_sep=","
        if z_orderclause.Flight_FlightNo=-i then z_sql = z_sql & z_sep & "Flight.FlightNo desc ": z_sep=","
        if z_orderclause.Flight_Day=i then z_sql = z_sql & z_sep & "Flight.Day": z_sep=","
        if z_orderclause.Flight_Day=-i then z_sql = z_sql & z_sep & "Flight.Day desc ": z_sep=","
        if z_orderclause.Flight_FromCode=i then z_sql = z_sql & z_sep & "Flight.FromCode": z_sep=","
        if z_orderclause.Flight_FromCode=-i then z_sql = z_sql & z_sep & "Flight.FromCode desc ": z_sep=","
        if z_orderclause.Flight_ToCode=i then z_sql = z_sql & z_sep & "Flight.ToCode": z_sep=","
        if z_orderclause.Flight_ToCode=-i then z_sql = z_sql & z_sep & "Flight.ToCode desc ": z_sep=","
        if z_orderclause.Airport_Code=i then z_sql = z_sql & z_sep & "Airport.Code": z_sep=","
        if z_orderclause.Airport_Code=-i then z_sql = z_sql & z_sep & "Airport.Code desc ": z_sep=","
        if z_orderclause.Airport_Name=i then z_sql = z_sql & z_sep & "Airport.Name": z_sep=","
        if z_orderclause.Airport_Name=-i then z_sql = z_sql & z_sep & "Airport.Name desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetFlight_AirportReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "Flight.FlightNo AS A_FlightNo"
        z_sql = z_sql & ", Flight.Day AS A_Day"
        z_sql = z_sql & ", Flight.FromCode AS A_FromCode"
        z_sql = z_sql & ", Flight.ToCode AS A_ToCode"
        z_sql = z_sql & ", Airport.Code AS B_Code"
        z_sql = z_sql & ", Airport.Name AS B_Name"
        z_sql = z_sql & " from Flight,Airport"
        z_sql = z_sql & z_sep & "Flight.FromCode=Airport.Code": z_sep = " and "
        z_sql = z_sql & z_sep & "Flight.ToCode=Airport.Code": z_sep = " and "
        If z_bool.Flight_FlightNo then z_sql = z_sql & z_sep & "Flight.FlightNo='" & Replace(z_Flight_FlightNo, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_Day then z_sql = z_sql & z_sep & "Flight.Day='" & Replace(z_Flight_Day, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_FromCode then z_sql = z_sql & z_sep & "Flight.FromCode='" & Replace(z_Flight_FromCode, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_ToCode then z_sql = z_sql & z_sep & "Flight.ToCode='" & Replace(z_Flight_ToCode, "'", "''") & "'": z_sep = " and "
        If z_bool.Airport_Code then z_sql = z_sql & z_sep & "Airport.Code='" & Replace(z_Airport_Code, "'", "''") & "'": z_sep = " and "
        If z_bool.Airport_Name then z_sql = z_sql & z_sep & "Airport.Name='" & Replace(z_Airport_Name, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetFlight_AirportReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_FlightNo")) Then z_Flight_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then z_Flight_Day=rdr("A_Day")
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
                If Not IsDBNull(rdr("A_Day")) Then y_Flight_Airport.Flight_Day=rdr("A_Day")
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
        if z_orderclause.ITEMS_2_ID=i then z_sql = z_sql & z_sep & "ITEMS.ID": z_sep=","
        if z_orderclause.ITEMS_2_ID=-i then z_sql = z_sql & z_sep & "ITEMS.ID desc ": z_sep=","
        if z_orderclause.ITEMS_2_Items=i then z_sql = z_sql & z_sep & "ITEMS.Items": z_sep=","
        if z_orderclause.ITEMS_2_Items=-i then z_sql = z_sql & z_sep & "ITEMS.Items desc ": z_sep=","
        if z_orderclause.Items_Code=i then z_sql = z_sql & z_sep & "Items.Code": z_sep=","
        if z_orderclause.Items_Code=-i then z_sql = z_sql & z_sep & "Items.Code desc ": z_sep=","
        if z_orderclause.Items_code_2=i then z_sql = z_sql & z_sep & "Items.code": z_sep=","
        if z_orderclause.Items_code_2=-i then z_sql = z_sql & z_sep & "Items.code desc ": z_sep=","
        if z_orderclause.Items_Label=i then z_sql = z_sql & z_sep & "Items.Label": z_sep=","
        if z_orderclause.Items_Label=-i then z_sql = z_sql & z_sep & "Items.Label desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetITEMS_2_ItemsReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "ITEMS.ID AS A_ID"
        z_sql = z_sql & ", ITEMS.Items AS A_Items"
        z_sql = z_sql & ", Items.Code AS B_Code"
        z_sql = z_sql & ", Items.code AS B_code"
        z_sql = z_sql & ", Items.Label AS B_Label"
        z_sql = z_sql & " from ITEMS,Items"
        z_sql = z_sql & z_sep & "ITEMS.Items=Items.Code": z_sep = " and "
        If z_bool.ITEMS_2_ID then z_sql = z_sql & z_sep & "ITEMS.ID='" & Replace(z_ITEMS_2_ID, "'", "''") & "'": z_sep = " and "
        If z_bool.ITEMS_2_Items then z_sql = z_sql & z_sep & "ITEMS.Items='" & Replace(z_ITEMS_2_Items, "'", "''") & "'": z_sep = " and "
        If z_bool.Items_Code then z_sql = z_sql & z_sep & "Items.Code='" & Replace(z_Items_Code, "'", "''") & "'": z_sep = " and "
        If z_bool.Items_code_2 then z_sql = z_sql & z_sep & "Items.code='" & Replace(z_Items_code_2, "'", "''") & "'": z_sep = " and "
        If z_bool.Items_Label then z_sql = z_sql & z_sep & "Items.Label='" & Replace(z_Items_Label, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetITEMS_2_ItemsReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ID")) Then z_ITEMS_2_ID=rdr("A_ID")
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
                If Not IsDBNull(rdr("A_ID")) Then y_ITEMS_2_Items.ITEMS_2_ID=rdr("A_ID")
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
        if z_orderclause.Order_Details_OrderID=i then z_sql = z_sql & z_sep & "Order Details.OrderID": z_sep=","
        if z_orderclause.Order_Details_OrderID=-i then z_sql = z_sql & z_sep & "Order Details.OrderID desc ": z_sep=","
        if z_orderclause.Order_Details_ProductID=i then z_sql = z_sql & z_sep & "Order Details.ProductID": z_sep=","
        if z_orderclause.Order_Details_ProductID=-i then z_sql = z_sql & z_sep & "Order Details.ProductID desc ": z_sep=","
        if z_orderclause.Order_Details_Unit_Price=i then z_sql = z_sql & z_sep & "Order Details.Unit Price": z_sep=","
        if z_orderclause.Order_Details_Unit_Price=-i then z_sql = z_sql & z_sep & "Order Details.Unit Price desc ": z_sep=","
        if z_orderclause.Order_Details_Quantity=i then z_sql = z_sql & z_sep & "Order Details.Quantity": z_sep=","
        if z_orderclause.Order_Details_Quantity=-i then z_sql = z_sql & z_sep & "Order Details.Quantity desc ": z_sep=","
        if z_orderclause.Order_OrderID=i then z_sql = z_sql & z_sep & "Order.OrderID": z_sep=","
        if z_orderclause.Order_OrderID=-i then z_sql = z_sql & z_sep & "Order.OrderID desc ": z_sep=","
        if z_orderclause.Order_Date=i then z_sql = z_sql & z_sep & "Order.Date": z_sep=","
        if z_orderclause.Order_Date=-i then z_sql = z_sql & z_sep & "Order.Date desc ": z_sep=","
        if z_orderclause.Order_End=i then z_sql = z_sql & z_sep & "Order.End": z_sep=","
        if z_orderclause.Order_End=-i then z_sql = z_sql & z_sep & "Order.End desc ": z_sep=","
        if z_orderclause.Order_Property=i then z_sql = z_sql & z_sep & "Order.Property": z_sep=","
        if z_orderclause.Order_Property=-i then z_sql = z_sql & z_sep & "Order.Property desc ": z_sep=","
        if z_orderclause.Order_Class=i then z_sql = z_sql & z_sep & "Order.Class": z_sep=","
        if z_orderclause.Order_Class=-i then z_sql = z_sql & z_sep & "Order.Class desc ": z_sep=","
        if z_orderclause.Order_Select=i then z_sql = z_sql & z_sep & "Order.Select": z_sep=","
        if z_orderclause.Order_Select=-i then z_sql = z_sql & z_sep & "Order.Select desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetOrder_Details_Order_2Reader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "Order Details.OrderID AS A_OrderID"
        z_sql = z_sql & ", Order Details.ProductID AS A_ProductID"
        z_sql = z_sql & ", Order Details.Unit Price AS A_Unit Price"
        z_sql = z_sql & ", Order Details.Quantity AS A_Quantity"
        z_sql = z_sql & ", Order.OrderID AS B_OrderID"
        z_sql = z_sql & ", Order.Date AS B_Date"
        z_sql = z_sql & ", Order.End AS B_End"
        z_sql = z_sql & ", Order.Property AS B_Property"
        z_sql = z_sql & ", Order.Class AS B_Class"
        z_sql = z_sql & ", Order.Select AS B_Select"
        z_sql = z_sql & " from Order Details,Order"
        z_sql = z_sql & z_sep & "Order Details.OrderID=Order.OrderID": z_sep = " and "
        If z_bool.Order_Details_OrderID then z_sql = z_sql & z_sep & "Order Details.OrderID='" & Replace(z_Order_Details_OrderID, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Details_ProductID then z_sql = z_sql & z_sep & "Order Details.ProductID='" & Replace(z_Order_Details_ProductID, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Details_Unit_Price then z_sql = z_sql & z_sep & "Order Details.Unit Price='" & Replace(z_Order_Details_Unit_Price, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Details_Quantity then z_sql = z_sql & z_sep & "Order Details.Quantity='" & Replace(z_Order_Details_Quantity, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_OrderID then z_sql = z_sql & z_sep & "Order.OrderID='" & Replace(z_Order_OrderID, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Date then z_sql = z_sql & z_sep & "Order.Date='" & Replace(z_Order_Date, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_End then z_sql = z_sql & z_sep & "Order.End='" & Replace(z_Order_End, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Property then z_sql = z_sql & z_sep & "Order.Property='" & Replace(z_Order_Property, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Class then z_sql = z_sql & z_sep & "Order.Class='" & Replace(z_Order_Class, "'", "''") & "'": z_sep = " and "
        If z_bool.Order_Select then z_sql = z_sql & z_sep & "Order.Select='" & Replace(z_Order_Select, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetOrder_Details_Order_2Reader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_OrderID")) Then z_Order_Details_OrderID=rdr("A_OrderID")
                If Not IsDBNull(rdr("A_ProductID")) Then z_Order_Details_ProductID=rdr("A_ProductID")
                If Not IsDBNull(rdr("A_Unit Price")) Then z_Order_Details_Unit_Price=rdr("A_Unit Price")
                If Not IsDBNull(rdr("A_Quantity")) Then z_Order_Details_Quantity=rdr("A_Quantity")
                If Not IsDBNull(rdr("B_OrderID")) Then z_Order_OrderID=rdr("B_OrderID")
                If Not IsDBNull(rdr("B_Date")) Then z_Order_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_End")) Then z_Order_End=rdr("B_End")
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
                If Not IsDBNull(rdr("A_OrderID")) Then y_Order_Details_Order_2.Order_Details_OrderID=rdr("A_OrderID")
                If Not IsDBNull(rdr("A_ProductID")) Then y_Order_Details_Order_2.Order_Details_ProductID=rdr("A_ProductID")
                If Not IsDBNull(rdr("A_Unit Price")) Then y_Order_Details_Order_2.Order_Details_Unit_Price=rdr("A_Unit Price")
                If Not IsDBNull(rdr("A_Quantity")) Then y_Order_Details_Order_2.Order_Details_Quantity=rdr("A_Quantity")
                If Not IsDBNull(rdr("B_OrderID")) Then y_Order_Details_Order_2.Order_OrderID=rdr("B_OrderID")
                If Not IsDBNull(rdr("B_Date")) Then y_Order_Details_Order_2.Order_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_End")) Then y_Order_Details_Order_2.Order_End=rdr("B_End")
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
        if z_orderclause.Seat_FlightNo=i then z_sql = z_sql & z_sep & "Seat.FlightNo": z_sep=","
        if z_orderclause.Seat_FlightNo=-i then z_sql = z_sql & z_sep & "Seat.FlightNo desc ": z_sep=","
        if z_orderclause.Seat_Day=i then z_sql = z_sql & z_sep & "Seat.Day": z_sep=","
        if z_orderclause.Seat_Day=-i then z_sql = z_sql & z_sep & "Seat.Day desc ": z_sep=","
        if z_orderclause.Seat_SeatNo=i then z_sql = z_sql & z_sep & "Seat.SeatNo": z_sep=","
        if z_orderclause.Seat_SeatNo=-i then z_sql = z_sql & z_sep & "Seat.SeatNo desc ": z_sep=","
        if z_orderclause.Flight_FlightNo=i then z_sql = z_sql & z_sep & "Flight.FlightNo": z_sep=","
        if z_orderclause.Flight_FlightNo=-i then z_sql = z_sql & z_sep & "Flight.FlightNo desc ": z_sep=","
        if z_orderclause.Flight_Day=i then z_sql = z_sql & z_sep & "Flight.Day": z_sep=","
        if z_orderclause.Flight_Day=-i then z_sql = z_sql & z_sep & "Flight.Day desc ": z_sep=","
        if z_orderclause.Flight_FromCode=i then z_sql = z_sql & z_sep & "Flight.FromCode": z_sep=","
        if z_orderclause.Flight_FromCode=-i then z_sql = z_sql & z_sep & "Flight.FromCode desc ": z_sep=","
        if z_orderclause.Flight_ToCode=i then z_sql = z_sql & z_sep & "Flight.ToCode": z_sep=","
        if z_orderclause.Flight_ToCode=-i then z_sql = z_sql & z_sep & "Flight.ToCode desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetSeat_FlightReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "Seat.FlightNo AS A_FlightNo"
        z_sql = z_sql & ", Seat.Day AS A_Day"
        z_sql = z_sql & ", Seat.SeatNo AS A_SeatNo"
        z_sql = z_sql & ", Flight.FlightNo AS B_FlightNo"
        z_sql = z_sql & ", Flight.Day AS B_Day"
        z_sql = z_sql & ", Flight.FromCode AS B_FromCode"
        z_sql = z_sql & ", Flight.ToCode AS B_ToCode"
        z_sql = z_sql & " from Seat,Flight"
        z_sql = z_sql & z_sep & "Seat.FlightNo=Flight.FlightNo": z_sep = " and "
        z_sql = z_sql & z_sep & "Seat.Day=Flight.Day": z_sep = " and "
        If z_bool.Seat_FlightNo then z_sql = z_sql & z_sep & "Seat.FlightNo='" & Replace(z_Seat_FlightNo, "'", "''") & "'": z_sep = " and "
        If z_bool.Seat_Day then z_sql = z_sql & z_sep & "Seat.Day='" & Replace(z_Seat_Day, "'", "''") & "'": z_sep = " and "
        If z_bool.Seat_SeatNo then z_sql = z_sql & z_sep & "Seat.SeatNo='" & Replace(z_Seat_SeatNo, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_FlightNo then z_sql = z_sql & z_sep & "Flight.FlightNo='" & Replace(z_Flight_FlightNo, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_Day then z_sql = z_sql & z_sep & "Flight.Day='" & Replace(z_Flight_Day, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_FromCode then z_sql = z_sql & z_sep & "Flight.FromCode='" & Replace(z_Flight_FromCode, "'", "''") & "'": z_sep = " and "
        If z_bool.Flight_ToCode then z_sql = z_sql & z_sep & "Flight.ToCode='" & Replace(z_Flight_ToCode, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetSeat_FlightReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_FlightNo")) Then z_Seat_FlightNo=rdr("A_FlightNo")
                If Not IsDBNull(rdr("A_Day")) Then z_Seat_Day=rdr("A_Day")
                If Not IsDBNull(rdr("A_SeatNo")) Then z_Seat_SeatNo=rdr("A_SeatNo")
                If Not IsDBNull(rdr("B_FlightNo")) Then z_Flight_FlightNo=rdr("B_FlightNo")
                If Not IsDBNull(rdr("B_Day")) Then z_Flight_Day=rdr("B_Day")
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
                If Not IsDBNull(rdr("A_Day")) Then y_Seat_Flight.Seat_Day=rdr("A_Day")
                If Not IsDBNull(rdr("A_SeatNo")) Then y_Seat_Flight.Seat_SeatNo=rdr("A_SeatNo")
                If Not IsDBNull(rdr("B_FlightNo")) Then y_Seat_Flight.Flight_FlightNo=rdr("B_FlightNo")
                If Not IsDBNull(rdr("B_Day")) Then y_Seat_Flight.Flight_Day=rdr("B_Day")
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
        if z_orderclause.Umsätze_Größe=i then z_sql = z_sql & z_sep & "Umsätze.Größe": z_sep=","
        if z_orderclause.Umsätze_Größe=-i then z_sql = z_sql & z_sep & "Umsätze.Größe desc ": z_sep=","
        if z_orderclause.Umsätze_Jahr=i then z_sql = z_sql & z_sep & "Umsätze.Jahr": z_sep=","
        if z_orderclause.Umsätze_Jahr=-i then z_sql = z_sql & z_sep & "Umsätze.Jahr desc ": z_sep=","
        if z_orderclause.Umsätze_Straße=i then z_sql = z_sql & z_sep & "Umsätze.Straße": z_sep=","
        if z_orderclause.Umsätze_Straße=-i then z_sql = z_sql & z_sep & "Umsätze.Straße desc ": z_sep=","
        if z_orderclause.Date_Date=i then z_sql = z_sql & z_sep & "Date.Date": z_sep=","
        if z_orderclause.Date_Date=-i then z_sql = z_sql & z_sep & "Date.Date desc ": z_sep=","
        if z_orderclause.Date_Next=i then z_sql = z_sql & z_sep & "Date.Next": z_sep=","
        if z_orderclause.Date_Next=-i then z_sql = z_sql & z_sep & "Date.Next desc ": z_sep=","
        if z_orderclause.Date_Order=i then z_sql = z_sql & z_sep & "Date.Order": z_sep=","
        if z_orderclause.Date_Order=-i then z_sql = z_sql & z_sep & "Date.Order desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetUmsätze_DateReader() As IDataReader
        Dim cnx As IDbConnection = base_Ledger.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_sep = " where "
        z_sql = "select "
        z_sql = z_sql & "Umsätze.Größe AS A_Größe"
        z_sql = z_sql & ", Umsätze.Jahr AS A_Jahr"
        z_sql = z_sql & ", Umsätze.Straße AS A_Straße"
        z_sql = z_sql & ", Date.Date AS B_Date"
        z_sql = z_sql & ", Date.Next AS B_Next"
        z_sql = z_sql & ", Date.Order AS B_Order"
        z_sql = z_sql & " from Umsätze,Date"
        z_sql = z_sql & z_sep & "Umsätze.Jahr=Date.Order": z_sep = " and "
        If z_bool.Umsätze_Größe then z_sql = z_sql & z_sep & "Umsätze.Größe='" & Replace(z_Umsätze_Größe, "'", "''") & "'": z_sep = " and "
        If z_bool.Umsätze_Jahr then z_sql = z_sql & z_sep & "Umsätze.Jahr='" & Replace(z_Umsätze_Jahr, "'", "''") & "'": z_sep = " and "
        If z_bool.Umsätze_Straße then z_sql = z_sql & z_sep & "Umsätze.Straße='" & Replace(z_Umsätze_Straße, "'", "''") & "'": z_sep = " and "
        If z_bool.Date_Date then z_sql = z_sql & z_sep & "Date.Date='" & Replace(z_Date_Date, "'", "''") & "'": z_sep = " and "
        If z_bool.Date_Next then z_sql = z_sql & z_sep & "Date.Next='" & Replace(z_Date_Next, "'", "''") & "'": z_sep = " and "
        If z_bool.Date_Order then z_sql = z_sql & z_sep & "Date.Order='" & Replace(z_Date_Order, "'", "''") & "'": z_sep = " and "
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

    Public Sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetUmsätze_DateReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_Größe")) Then z_Umsätze_Größe=rdr("A_Größe")
                If Not IsDBNull(rdr("A_Jahr")) Then z_Umsätze_Jahr=rdr("A_Jahr")
                If Not IsDBNull(rdr("A_Straße")) Then z_Umsätze_Straße=rdr("A_Straße")
                If Not IsDBNull(rdr("B_Date")) Then z_Date_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_Next")) Then z_Date_Next=rdr("B_Next")
                If Not IsDBNull(rdr("B_Order")) Then z_Date_Order=rdr("B_Order")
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
                If Not IsDBNull(rdr("A_Größe")) Then y_Umsätze_Date.Umsätze_Größe=rdr("A_Größe")
                If Not IsDBNull(rdr("A_Jahr")) Then y_Umsätze_Date.Umsätze_Jahr=rdr("A_Jahr")
                If Not IsDBNull(rdr("A_Straße")) Then y_Umsätze_Date.Umsätze_Straße=rdr("A_Straße")
                If Not IsDBNull(rdr("B_Date")) Then y_Umsätze_Date.Date_Date=rdr("B_Date")
                If Not IsDBNull(rdr("B_Next")) Then y_Umsätze_Date.Date_Next=rdr("B_Next")
                If Not IsDBNull(rdr("B_Order")) Then y_Umsätze_Date.Date_Order=rdr("B_Order")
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
