Imports System.Configuration

Public Class base_ShopWeb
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
     '   <add key="SHOP_DBType" value="SqlServer" />
     '   <add key="SHOP_cnxstr" value="Provider=SQLOLEDB.1;Persist Security Info=False;User ID=shop;Initial Catalog=SHOP;Data Source=db1" />
     '</appSettings>
    'General Connection Function
    Public Shared Function Get_Connection() As IDbConnection
        Dim DBType As String
        DBType = ConfigurationSettings.AppSettings("SHOP_DBType")
        Dim My_Cnx As IDbConnection
        My_Cnx = base_ShopWeb.GetConnection(DBType)
        My_Cnx.ConnectionString = ConfigurationSettings.AppSettings("SHOP_cnxstr")
        My_Cnx.Open()
        Return My_Cnx
    End Function

    'Values reach the database as bound parameters of the command, never inside the SQL text:
    'ODBC and OLE DB take them in order ("?"), SqlClient and Oracle by name.
    Public Shared Function Add_Parameter(ByVal cmd As IDbCommand, ByVal Value As Object, ByVal Type As DbType) As String
        Dim Param As IDbDataParameter = cmd.CreateParameter()
        Dim Marker As String = "?"
        Select Case LCase(ConfigurationSettings.AppSettings("SHOP_DBType"))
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

NameSpace Common.ShopWeb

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
Public Class CUSTOMERS_Criteria
    Private z_ID As Integer
    Private z_NAME As String
    Private z_EMAIL As String
    Private z_CREATED_ON As Date
    Private z_MyWhere As String
    Public Structure IsDirty_CUSTOMERS
        Public ID As Boolean
        Public NAME As Boolean
        Public EMAIL As Boolean
        Public CREATED_ON As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_CUSTOMERS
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
    Public Property NAME() As String
        Get
            Return z_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.NAME = True
            z_NAME = Value
        End Set
    End Property
    Public Property EMAIL() As String
        Get
            Return z_EMAIL
        End Get
        Set(ByVal Value As String)
            z_bool.EMAIL = True
            z_EMAIL = Value
        End Set
    End Property
    Public Property CREATED_ON() As Date
        Get
            Return z_CREATED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.CREATED_ON = True
            z_CREATED_ON = Value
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

Public Class CUSTOMERS_Order
    Private z_ID As Integer
    Private z_NAME As Integer
    Private z_EMAIL As Integer
    Private z_CREATED_ON As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property NAME() As Integer
        Get
            Return z_NAME
        End Get
        Set(ByVal Value As Integer)
            z_NAME = Value
        End Set
    End Property
    Public Property EMAIL() As Integer
        Get
            Return z_EMAIL
        End Get
        Set(ByVal Value As Integer)
            z_EMAIL = Value
        End Set
    End Property
    Public Property CREATED_ON() As Integer
        Get
            Return z_CREATED_ON
        End Get
        Set(ByVal Value As Integer)
            z_CREATED_ON = Value
        End Set
    End Property
#End Region
End Class

Public Class CUSTOMERS
    Private z_ID As Integer
    Private z_NAME As String
    Private z_EMAIL As String
    Private z_CREATED_ON As Date
    Private z_WhereClause As CUSTOMERS_Criteria
    Private z_OrderClause As CUSTOMERS_Order
    'Foreign Keys
    Protected z_ORDERS As Arraylist
    Protected Structure IsDirty_CUSTOMERS
        Public ID As Boolean
        Public NAME As Boolean
        Public EMAIL As Boolean
        Public CREATED_ON As Boolean
        Public ORDERS As Boolean
    End Structure
    Protected z_bool as IsDirty_CUSTOMERS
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
    Public Property NAME() As String
        Get
            Return z_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.NAME = True
            z_NAME = Value
        End Set
    End Property
    Public Property EMAIL() As String
        Get
            Return z_EMAIL
        End Get
        Set(ByVal Value As String)
            z_bool.EMAIL = True
            z_EMAIL = Value
        End Set
    End Property
    Public Property CREATED_ON() As Date
        Get
            Return z_CREATED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.CREATED_ON = True
            z_CREATED_ON = Value
        End Set
    End Property
    Public Property Where() As CUSTOMERS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As CUSTOMERS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As CUSTOMERS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As CUSTOMERS_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property ORDERS() As ArrayList
        Get
            If Not z_bool.ORDERS Then
                Dim y_ORDERS As ORDERS
                y_ORDERS = New ORDERS

                y_ORDERS.Where.CUST_ID = z_ID
                z_ORDERS = y_ORDERS.list
                z_bool.ORDERS = True
            End If
            Return z_ORDERS
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new CUSTOMERS_Criteria
                z_OrderClause = new CUSTOMERS_Order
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
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.NAME=i then z_sql = z_sql & z_sep & "NAME": z_sep=","
    if z_orderclause.NAME=-i then z_sql = z_sql & z_sep & "NAME desc ": z_sep=","
    if z_orderclause.EMAIL=i then z_sql = z_sql & z_sep & "EMAIL": z_sep=","
    if z_orderclause.EMAIL=-i then z_sql = z_sql & z_sep & "EMAIL desc ": z_sep=","
    if z_orderclause.CREATED_ON=i then z_sql = z_sql & z_sep & "CREATED_ON": z_sep=","
    if z_orderclause.CREATED_ON=-i then z_sql = z_sql & z_sep & "CREATED_ON desc ": z_sep=","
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
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ID", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "NAME", z_whereclause.NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.EMAIL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "EMAIL", z_whereclause.EMAIL, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.CREATED_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CREATED_ON", z_whereclause.CREATED_ON, DbType.DateTime): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("CUSTOMERS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "NAME", My_Key(1), DbType.String)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "EMAIL", My_Key(2), DbType.String)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "CREATED_ON", My_Key(3), DbType.DateTime)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(3)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ID"))
        My_Key(1) = rdr("NAME")
        My_Key(2) = rdr("EMAIL")
        My_Key(3) = base_ShopWeb.Date_Read(rdr("CREATED_ON"))
    End Sub
    Private Function GetCUSTOMERSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from CUSTOMERS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from CUSTOMERS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from CUSTOMERS" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update CUSTOMERS set "
            If z_bool.ID then z_sql = z_sql & z_sep & "ID=" & base_ShopWeb.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME=" & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.EMAIL then z_sql = z_sql & z_sep & "EMAIL=" & base_ShopWeb.Add_Parameter(cmd, z_EMAIL, DbType.String): z_sep = ", "
            If z_bool.CREATED_ON then z_sql = z_sql & z_sep & "CREATED_ON=" & base_ShopWeb.Add_Parameter(cmd, z_CREATED_ON, DbType.DateTime): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.NAME Then My_Key(1) = z_NAME
                If z_bool.EMAIL Then My_Key(2) = z_EMAIL
                If z_bool.CREATED_ON Then My_Key(3) = z_CREATED_ON
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into CUSTOMERS("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.EMAIL then z_sql = z_sql & z_sep & "EMAIL": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_EMAIL, DbType.String): z_sep = ", "
            If z_bool.CREATED_ON then z_sql = z_sql & z_sep & "CREATED_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CREATED_ON, DbType.DateTime): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetCUSTOMERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_ShopWeb.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("NAME")) Then z_NAME=rdr("NAME")
                If Not IsDBNull(rdr("EMAIL")) Then z_EMAIL=rdr("EMAIL")
                If Not IsDBNull(rdr("CREATED_ON")) Then z_CREATED_ON=base_ShopWeb.Date_Read(rdr("CREATED_ON"))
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from CUSTOMERS" & z_where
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
        dim y_CUSTOMERS as CUSTOMERS
        Try
            rdr = GetCUSTOMERSReader()
            While (rdr.Read())
                y_CUSTOMERS = New CUSTOMERS()
                If Not IsDBNull(rdr("ID")) Then y_CUSTOMERS.ID=base_ShopWeb.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("NAME")) Then y_CUSTOMERS.NAME=rdr("NAME")
                If Not IsDBNull(rdr("EMAIL")) Then y_CUSTOMERS.EMAIL=rdr("EMAIL")
                If Not IsDBNull(rdr("CREATED_ON")) Then y_CUSTOMERS.CREATED_ON=base_ShopWeb.Date_Read(rdr("CREATED_ON"))
                y_CUSTOMERS.Take_Key(rdr)
                liste.Add (y_CUSTOMERS)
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
        dim y_CUSTOMERS as CUSTOMERS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_CUSTOMERS = New CUSTOMERS()
                    If Not IsDBNull(rdr("ID")) Then y_CUSTOMERS.ID=base_ShopWeb.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("NAME")) Then y_CUSTOMERS.NAME=rdr("NAME")
                    If Not IsDBNull(rdr("EMAIL")) Then y_CUSTOMERS.EMAIL=rdr("EMAIL")
                    If Not IsDBNull(rdr("CREATED_ON")) Then y_CUSTOMERS.CREATED_ON=base_ShopWeb.Date_Read(rdr("CREATED_ON"))
                    y_CUSTOMERS.Take_Key(rdr)
                    liste.Add (y_CUSTOMERS)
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

Public Class EMPLOYEES_Criteria
    Private z_ID As Integer
    Private z_LOGIN As String
    Private z_MANAGER_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
    Private z_CREATED_BY_LOGIN As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_EMPLOYEES
        Public ID As Boolean
        Public LOGIN As Boolean
        Public MANAGER_ID As Boolean
        Public UPDATED_BY_LOGIN As Boolean
        Public CREATED_BY_LOGIN As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_EMPLOYEES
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
    Public Property LOGIN() As String
        Get
            Return z_LOGIN
        End Get
        Set(ByVal Value As String)
            z_bool.LOGIN = True
            z_LOGIN = Value
        End Set
    End Property
    Public Property MANAGER_ID() As Integer
        Get
            Return z_MANAGER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.MANAGER_ID = True
            z_MANAGER_ID = Value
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
    Public Property CREATED_BY_LOGIN() As Integer
        Get
            Return z_CREATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_bool.CREATED_BY_LOGIN = True
            z_CREATED_BY_LOGIN = Value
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

Public Class EMPLOYEES_Order
    Private z_ID As Integer
    Private z_LOGIN As Integer
    Private z_MANAGER_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
    Private z_CREATED_BY_LOGIN As Integer
#Region "Propriétés"
    Public Property ID() As Integer
        Get
            Return z_ID
        End Get
        Set(ByVal Value As Integer)
            z_ID = Value
        End Set
    End Property
    Public Property LOGIN() As Integer
        Get
            Return z_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_LOGIN = Value
        End Set
    End Property
    Public Property MANAGER_ID() As Integer
        Get
            Return z_MANAGER_ID
        End Get
        Set(ByVal Value As Integer)
            z_MANAGER_ID = Value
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
    Public Property CREATED_BY_LOGIN() As Integer
        Get
            Return z_CREATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_CREATED_BY_LOGIN = Value
        End Set
    End Property
#End Region
End Class

Public Class EMPLOYEES
    Private z_ID As Integer
    Private z_LOGIN As String
    Private z_MANAGER_ID As Integer
    Private z_UPDATED_BY_LOGIN As Integer
    Private z_CREATED_BY_LOGIN As Integer
    Private z_WhereClause As EMPLOYEES_Criteria
    Private z_OrderClause As EMPLOYEES_Order
    'Foreign Keys
    Protected z_ORDERS As Arraylist
    Protected Structure IsDirty_EMPLOYEES
        Public ID As Boolean
        Public LOGIN As Boolean
        Public MANAGER_ID As Boolean
        Public UPDATED_BY_LOGIN As Boolean
        Public CREATED_BY_LOGIN As Boolean
        Public ORDERS As Boolean
    End Structure
    Protected z_bool as IsDirty_EMPLOYEES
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
    Public Property LOGIN() As String
        Get
            Return z_LOGIN
        End Get
        Set(ByVal Value As String)
            z_bool.LOGIN = True
            z_LOGIN = Value
        End Set
    End Property
    Public Property MANAGER_ID() As Integer
        Get
            Return z_MANAGER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.MANAGER_ID = True
            z_MANAGER_ID = Value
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
    Public Property CREATED_BY_LOGIN() As Integer
        Get
            Return z_CREATED_BY_LOGIN
        End Get
        Set(ByVal Value As Integer)
            z_bool.CREATED_BY_LOGIN = True
            z_CREATED_BY_LOGIN = Value
        End Set
    End Property
    Public Property Where() As EMPLOYEES_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As EMPLOYEES_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As EMPLOYEES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As EMPLOYEES_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property ORDERS() As ArrayList
        Get
            If Not z_bool.ORDERS Then
                Dim y_ORDERS As ORDERS
                y_ORDERS = New ORDERS

                y_ORDERS.Where.SOLD_BY = z_ID
                y_ORDERS.Where.APPROVED_BY = z_ID
                z_ORDERS = y_ORDERS.list
                z_bool.ORDERS = True
            End If
            Return z_ORDERS
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new EMPLOYEES_Criteria
                z_OrderClause = new EMPLOYEES_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 5
    if z_orderclause.ID=i then z_sql = z_sql & z_sep & "ID": z_sep=","
    if z_orderclause.ID=-i then z_sql = z_sql & z_sep & "ID desc ": z_sep=","
    if z_orderclause.LOGIN=i then z_sql = z_sql & z_sep & "LOGIN": z_sep=","
    if z_orderclause.LOGIN=-i then z_sql = z_sql & z_sep & "LOGIN desc ": z_sep=","
    if z_orderclause.MANAGER_ID=i then z_sql = z_sql & z_sep & "MANAGER_ID": z_sep=","
    if z_orderclause.MANAGER_ID=-i then z_sql = z_sql & z_sep & "MANAGER_ID desc ": z_sep=","
    if z_orderclause.UPDATED_BY_LOGIN=i then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_sep=","
    if z_orderclause.UPDATED_BY_LOGIN=-i then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN desc ": z_sep=","
    if z_orderclause.CREATED_BY_LOGIN=i then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN": z_sep=","
    if z_orderclause.CREATED_BY_LOGIN=-i then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN desc ": z_sep=","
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
        If z_whereclause.z_bool.ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ID", z_whereclause.ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.LOGIN then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "LOGIN", z_whereclause.LOGIN, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MANAGER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "MANAGER_ID", z_whereclause.MANAGER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "UPDATED_BY_LOGIN", z_whereclause.UPDATED_BY_LOGIN, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CREATED_BY_LOGIN", z_whereclause.CREATED_BY_LOGIN, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("EMPLOYEES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "LOGIN", My_Key(1), DbType.String)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "MANAGER_ID", My_Key(2), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "UPDATED_BY_LOGIN", My_Key(3), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "CREATED_BY_LOGIN", My_Key(4), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(4)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ID"))
        My_Key(1) = rdr("LOGIN")
        My_Key(2) = base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
        My_Key(3) = base_ShopWeb.Number_Read(rdr("UPDATED_BY_LOGIN"))
        My_Key(4) = base_ShopWeb.Number_Read(rdr("CREATED_BY_LOGIN"))
    End Sub
    Private Function GetEMPLOYEESReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from EMPLOYEES" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from EMPLOYEES" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from EMPLOYEES" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update EMPLOYEES set "
            If z_bool.ID then z_sql = z_sql & z_sep & "ID=" & base_ShopWeb.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.LOGIN then z_sql = z_sql & z_sep & "LOGIN=" & base_ShopWeb.Add_Parameter(cmd, z_LOGIN, DbType.String): z_sep = ", "
            If z_bool.MANAGER_ID then z_sql = z_sql & z_sep & "MANAGER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_MANAGER_ID, DbType.Int32): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN=" & base_ShopWeb.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            If z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN=" & base_ShopWeb.Add_Parameter(cmd, z_CREATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ID Then My_Key(0) = z_ID
                If z_bool.LOGIN Then My_Key(1) = z_LOGIN
                If z_bool.MANAGER_ID Then My_Key(2) = z_MANAGER_ID
                If z_bool.UPDATED_BY_LOGIN Then My_Key(3) = z_UPDATED_BY_LOGIN
                If z_bool.CREATED_BY_LOGIN Then My_Key(4) = z_CREATED_BY_LOGIN
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        z_bool.CREATED_BY_LOGIN = True
        z_CREATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into EMPLOYEES("
            z_values = ""
            If z_bool.ID then z_sql = z_sql & z_sep & "ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ID, DbType.Int32): z_sep = ", "
            If z_bool.LOGIN then z_sql = z_sql & z_sep & "LOGIN": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_LOGIN, DbType.String): z_sep = ", "
            If z_bool.MANAGER_ID then z_sql = z_sql & z_sep & "MANAGER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_MANAGER_ID, DbType.Int32): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            If z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CREATED_BY_LOGIN, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetEMPLOYEESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ID")) Then z_ID=base_ShopWeb.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("LOGIN")) Then z_LOGIN=rdr("LOGIN")
                If Not IsDBNull(rdr("MANAGER_ID")) Then z_MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then z_UPDATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("UPDATED_BY_LOGIN"))
                If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then z_CREATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("CREATED_BY_LOGIN"))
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from EMPLOYEES" & z_where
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
        dim y_EMPLOYEES as EMPLOYEES
        Try
            rdr = GetEMPLOYEESReader()
            While (rdr.Read())
                y_EMPLOYEES = New EMPLOYEES()
                If Not IsDBNull(rdr("ID")) Then y_EMPLOYEES.ID=base_ShopWeb.Number_Read(rdr("ID"))
                If Not IsDBNull(rdr("LOGIN")) Then y_EMPLOYEES.LOGIN=rdr("LOGIN")
                If Not IsDBNull(rdr("MANAGER_ID")) Then y_EMPLOYEES.MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_EMPLOYEES.UPDATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("UPDATED_BY_LOGIN"))
                If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then y_EMPLOYEES.CREATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("CREATED_BY_LOGIN"))
                y_EMPLOYEES.Take_Key(rdr)
                liste.Add (y_EMPLOYEES)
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
        dim y_EMPLOYEES as EMPLOYEES
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_EMPLOYEES = New EMPLOYEES()
                    If Not IsDBNull(rdr("ID")) Then y_EMPLOYEES.ID=base_ShopWeb.Number_Read(rdr("ID"))
                    If Not IsDBNull(rdr("LOGIN")) Then y_EMPLOYEES.LOGIN=rdr("LOGIN")
                    If Not IsDBNull(rdr("MANAGER_ID")) Then y_EMPLOYEES.MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                    If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_EMPLOYEES.UPDATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("UPDATED_BY_LOGIN"))
                    If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then y_EMPLOYEES.CREATED_BY_LOGIN=base_ShopWeb.Number_Read(rdr("CREATED_BY_LOGIN"))
                    y_EMPLOYEES.Take_Key(rdr)
                    liste.Add (y_EMPLOYEES)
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

Public Class ORDERS_Criteria
    Private z_ORDER_ID As Integer
    Private z_CUST_ID As Integer
    Private z_SOLD_BY As Integer
    Private z_APPROVED_BY As Integer
    Private z_WAREHOUSE_ID As Integer
    Private z_ORDERED_ON As Date
    Private z_PAID As Boolean
    Private z_MyWhere As String
    Public Structure IsDirty_ORDERS
        Public ORDER_ID As Boolean
        Public CUST_ID As Boolean
        Public SOLD_BY As Boolean
        Public APPROVED_BY As Boolean
        Public WAREHOUSE_ID As Boolean
        Public ORDERED_ON As Boolean
        Public PAID As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_ORDERS
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property CUST_ID() As Integer
        Get
            Return z_CUST_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUST_ID = True
            z_CUST_ID = Value
        End Set
    End Property
    Public Property SOLD_BY() As Integer
        Get
            Return z_SOLD_BY
        End Get
        Set(ByVal Value As Integer)
            z_bool.SOLD_BY = True
            z_SOLD_BY = Value
        End Set
    End Property
    Public Property APPROVED_BY() As Integer
        Get
            Return z_APPROVED_BY
        End Get
        Set(ByVal Value As Integer)
            z_bool.APPROVED_BY = True
            z_APPROVED_BY = Value
        End Set
    End Property
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSE_ID = True
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property ORDERED_ON() As Date
        Get
            Return z_ORDERED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.ORDERED_ON = True
            z_ORDERED_ON = Value
        End Set
    End Property
    Public Property PAID() As Boolean
        Get
            Return z_PAID
        End Get
        Set(ByVal Value As Boolean)
            z_bool.PAID = True
            z_PAID = Value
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

Public Class ORDERS_Order
    Private z_ORDER_ID As Integer
    Private z_CUST_ID As Integer
    Private z_SOLD_BY As Integer
    Private z_APPROVED_BY As Integer
    Private z_WAREHOUSE_ID As Integer
    Private z_ORDERED_ON As Integer
    Private z_PAID As Integer
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property CUST_ID() As Integer
        Get
            Return z_CUST_ID
        End Get
        Set(ByVal Value As Integer)
            z_CUST_ID = Value
        End Set
    End Property
    Public Property SOLD_BY() As Integer
        Get
            Return z_SOLD_BY
        End Get
        Set(ByVal Value As Integer)
            z_SOLD_BY = Value
        End Set
    End Property
    Public Property APPROVED_BY() As Integer
        Get
            Return z_APPROVED_BY
        End Get
        Set(ByVal Value As Integer)
            z_APPROVED_BY = Value
        End Set
    End Property
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property ORDERED_ON() As Integer
        Get
            Return z_ORDERED_ON
        End Get
        Set(ByVal Value As Integer)
            z_ORDERED_ON = Value
        End Set
    End Property
    Public Property PAID() As Integer
        Get
            Return z_PAID
        End Get
        Set(ByVal Value As Integer)
            z_PAID = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDERS
    Private z_ORDER_ID As Integer
    Private z_CUST_ID As Integer
    Private z_SOLD_BY As Integer
    Private z_APPROVED_BY As Integer
    Private z_WAREHOUSE_ID As Integer
    Private z_ORDERED_ON As Date
    Private z_PAID As Boolean
    Private z_WhereClause As ORDERS_Criteria
    Private z_OrderClause As ORDERS_Order
    'Foreign Keys
    Private z_CUSTOMERS As CUSTOMERS
    Private z_EMPLOYEES As EMPLOYEES
    Protected z_ORDER_LINES As Arraylist
    Protected Structure IsDirty_ORDERS
        Public ORDER_ID As Boolean
        Public CUST_ID As Boolean
        Public SOLD_BY As Boolean
        Public APPROVED_BY As Boolean
        Public WAREHOUSE_ID As Boolean
        Public ORDERED_ON As Boolean
        Public PAID As Boolean
        Public CUSTOMERS As Boolean
        Public EMPLOYEES As Boolean
        Public ORDER_LINES As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDERS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property CUST_ID() As Integer
        Get
            Return z_CUST_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUST_ID = True
            z_CUST_ID = Value
        End Set
    End Property
    Public Property SOLD_BY() As Integer
        Get
            Return z_SOLD_BY
        End Get
        Set(ByVal Value As Integer)
            z_bool.SOLD_BY = True
            z_SOLD_BY = Value
        End Set
    End Property
    Public Property APPROVED_BY() As Integer
        Get
            Return z_APPROVED_BY
        End Get
        Set(ByVal Value As Integer)
            z_bool.APPROVED_BY = True
            z_APPROVED_BY = Value
        End Set
    End Property
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSE_ID = True
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property ORDERED_ON() As Date
        Get
            Return z_ORDERED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.ORDERED_ON = True
            z_ORDERED_ON = Value
        End Set
    End Property
    Public Property PAID() As Boolean
        Get
            Return z_PAID
        End Get
        Set(ByVal Value As Boolean)
            z_bool.PAID = True
            z_PAID = Value
        End Set
    End Property
    Public Property Where() As ORDERS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As ORDERS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As ORDERS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDERS_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property CUSTOMERS() As CUSTOMERS
        Get
            If Not z_bool.CUSTOMERS Then
                z_CUSTOMERS = New CUSTOMERS

                z_CUSTOMERS.Where.ID = z_CUST_ID
                z_CUSTOMERS.search()
                z_bool.CUSTOMERS = True
            End If
            Return z_CUSTOMERS
        End Get
    End Property
    Public ReadOnly Property EMPLOYEES() As EMPLOYEES
        Get
            If Not z_bool.EMPLOYEES Then
                z_EMPLOYEES = New EMPLOYEES

                z_EMPLOYEES.Where.ID = z_SOLD_BY
                z_EMPLOYEES.Where.ID = z_APPROVED_BY
                z_EMPLOYEES.search()
                z_bool.EMPLOYEES = True
            End If
            Return z_EMPLOYEES
        End Get
    End Property
    Public ReadOnly Property ORDER_LINES() As ArrayList
        Get
            If Not z_bool.ORDER_LINES Then
                Dim y_ORDER_LINES As ORDER_LINES
                y_ORDER_LINES = New ORDER_LINES

                y_ORDER_LINES.Where.ORDER_ID = z_ORDER_ID
                z_ORDER_LINES = y_ORDER_LINES.list
                z_bool.ORDER_LINES = True
            End If
            Return z_ORDER_LINES
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new ORDERS_Criteria
                z_OrderClause = new ORDERS_Order
    End Sub
#End Region

#Region "Functions"
Private Function My_Order() As String
    Dim z_sep As String
    Dim z_sql As String
    Dim i As Integer
    z_sql=""
    z_sep=" order by "
    For i = 1 To 7
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.CUST_ID=i then z_sql = z_sql & z_sep & "CUST_ID": z_sep=","
    if z_orderclause.CUST_ID=-i then z_sql = z_sql & z_sep & "CUST_ID desc ": z_sep=","
    if z_orderclause.SOLD_BY=i then z_sql = z_sql & z_sep & "SOLD_BY": z_sep=","
    if z_orderclause.SOLD_BY=-i then z_sql = z_sql & z_sep & "SOLD_BY desc ": z_sep=","
    if z_orderclause.APPROVED_BY=i then z_sql = z_sql & z_sep & "APPROVED_BY": z_sep=","
    if z_orderclause.APPROVED_BY=-i then z_sql = z_sql & z_sep & "APPROVED_BY desc ": z_sep=","
    if z_orderclause.WAREHOUSE_ID=i then z_sql = z_sql & z_sep & "WAREHOUSE_ID": z_sep=","
    if z_orderclause.WAREHOUSE_ID=-i then z_sql = z_sql & z_sep & "WAREHOUSE_ID desc ": z_sep=","
    if z_orderclause.ORDERED_ON=i then z_sql = z_sql & z_sep & "ORDERED_ON": z_sep=","
    if z_orderclause.ORDERED_ON=-i then z_sql = z_sql & z_sep & "ORDERED_ON desc ": z_sep=","
    if z_orderclause.PAID=i then z_sql = z_sql & z_sep & "PAID": z_sep=","
    if z_orderclause.PAID=-i then z_sql = z_sql & z_sep & "PAID desc ": z_sep=","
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
        If z_whereclause.z_bool.ORDER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_ID", z_whereclause.ORDER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.CUST_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUST_ID", z_whereclause.CUST_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.SOLD_BY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "SOLD_BY", z_whereclause.SOLD_BY, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.APPROVED_BY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "APPROVED_BY", z_whereclause.APPROVED_BY, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "WAREHOUSE_ID", z_whereclause.WAREHOUSE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.ORDERED_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDERED_ON", z_whereclause.ORDERED_ON, DbType.DateTime): z_sep = " and "
        If z_whereclause.z_bool.PAID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PAID", z_whereclause.PAID, DbType.Boolean): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ORDERS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "CUST_ID", My_Key(1), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "SOLD_BY", My_Key(2), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "APPROVED_BY", My_Key(3), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "WAREHOUSE_ID", My_Key(4), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "ORDERED_ON", My_Key(5), DbType.DateTime)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "PAID", My_Key(6), DbType.Boolean)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(6)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
        My_Key(1) = base_ShopWeb.Number_Read(rdr("CUST_ID"))
        My_Key(2) = base_ShopWeb.Number_Read(rdr("SOLD_BY"))
        My_Key(3) = base_ShopWeb.Number_Read(rdr("APPROVED_BY"))
        My_Key(4) = base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
        My_Key(5) = base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
        My_Key(6) = rdr("PAID")
    End Sub
    Private Function GetORDERSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ORDERS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from ORDERS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ORDERS" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update ORDERS set "
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.CUST_ID then z_sql = z_sql & z_sep & "CUST_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CUST_ID, DbType.Int32): z_sep = ", "
            If z_bool.SOLD_BY then z_sql = z_sql & z_sep & "SOLD_BY=" & base_ShopWeb.Add_Parameter(cmd, z_SOLD_BY, DbType.Int32): z_sep = ", "
            If z_bool.APPROVED_BY then z_sql = z_sql & z_sep & "APPROVED_BY=" & base_ShopWeb.Add_Parameter(cmd, z_APPROVED_BY, DbType.Int32): z_sep = ", "
            If z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & "WAREHOUSE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.ORDERED_ON then z_sql = z_sql & z_sep & "ORDERED_ON=" & base_ShopWeb.Add_Parameter(cmd, z_ORDERED_ON, DbType.DateTime): z_sep = ", "
            If z_bool.PAID then z_sql = z_sql & z_sep & "PAID=" & base_ShopWeb.Add_Parameter(cmd, z_PAID, DbType.Boolean): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
                If z_bool.CUST_ID Then My_Key(1) = z_CUST_ID
                If z_bool.SOLD_BY Then My_Key(2) = z_SOLD_BY
                If z_bool.APPROVED_BY Then My_Key(3) = z_APPROVED_BY
                If z_bool.WAREHOUSE_ID Then My_Key(4) = z_WAREHOUSE_ID
                If z_bool.ORDERED_ON Then My_Key(5) = z_ORDERED_ON
                If z_bool.PAID Then My_Key(6) = z_PAID
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into ORDERS("
            z_values = ""
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.CUST_ID then z_sql = z_sql & z_sep & "CUST_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CUST_ID, DbType.Int32): z_sep = ", "
            If z_bool.SOLD_BY then z_sql = z_sql & z_sep & "SOLD_BY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_SOLD_BY, DbType.Int32): z_sep = ", "
            If z_bool.APPROVED_BY then z_sql = z_sql & z_sep & "APPROVED_BY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_APPROVED_BY, DbType.Int32): z_sep = ", "
            If z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & "WAREHOUSE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.ORDERED_ON then z_sql = z_sql & z_sep & "ORDERED_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDERED_ON, DbType.DateTime): z_sep = ", "
            If z_bool.PAID then z_sql = z_sql & z_sep & "PAID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PAID, DbType.Boolean): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetORDERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ORDER_ID")) Then z_ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("CUST_ID")) Then z_CUST_ID=base_ShopWeb.Number_Read(rdr("CUST_ID"))
                If Not IsDBNull(rdr("SOLD_BY")) Then z_SOLD_BY=base_ShopWeb.Number_Read(rdr("SOLD_BY"))
                If Not IsDBNull(rdr("APPROVED_BY")) Then z_APPROVED_BY=base_ShopWeb.Number_Read(rdr("APPROVED_BY"))
                If Not IsDBNull(rdr("WAREHOUSE_ID")) Then z_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                If Not IsDBNull(rdr("ORDERED_ON")) Then z_ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                If Not IsDBNull(rdr("PAID")) Then z_PAID=rdr("PAID")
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from ORDERS" & z_where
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
        dim y_ORDERS as ORDERS
        Try
            rdr = GetORDERSReader()
            While (rdr.Read())
                y_ORDERS = New ORDERS()
                If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDERS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("CUST_ID")) Then y_ORDERS.CUST_ID=base_ShopWeb.Number_Read(rdr("CUST_ID"))
                If Not IsDBNull(rdr("SOLD_BY")) Then y_ORDERS.SOLD_BY=base_ShopWeb.Number_Read(rdr("SOLD_BY"))
                If Not IsDBNull(rdr("APPROVED_BY")) Then y_ORDERS.APPROVED_BY=base_ShopWeb.Number_Read(rdr("APPROVED_BY"))
                If Not IsDBNull(rdr("WAREHOUSE_ID")) Then y_ORDERS.WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                If Not IsDBNull(rdr("ORDERED_ON")) Then y_ORDERS.ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                If Not IsDBNull(rdr("PAID")) Then y_ORDERS.PAID=rdr("PAID")
                y_ORDERS.Take_Key(rdr)
                liste.Add (y_ORDERS)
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
        dim y_ORDERS as ORDERS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_ORDERS = New ORDERS()
                    If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDERS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                    If Not IsDBNull(rdr("CUST_ID")) Then y_ORDERS.CUST_ID=base_ShopWeb.Number_Read(rdr("CUST_ID"))
                    If Not IsDBNull(rdr("SOLD_BY")) Then y_ORDERS.SOLD_BY=base_ShopWeb.Number_Read(rdr("SOLD_BY"))
                    If Not IsDBNull(rdr("APPROVED_BY")) Then y_ORDERS.APPROVED_BY=base_ShopWeb.Number_Read(rdr("APPROVED_BY"))
                    If Not IsDBNull(rdr("WAREHOUSE_ID")) Then y_ORDERS.WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                    If Not IsDBNull(rdr("ORDERED_ON")) Then y_ORDERS.ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                    If Not IsDBNull(rdr("PAID")) Then y_ORDERS.PAID=rdr("PAID")
                    y_ORDERS.Take_Key(rdr)
                    liste.Add (y_ORDERS)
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

Public Class ORDER_LINES_Criteria
    Private z_ORDER_ID As Integer
    Private z_LINE_NO As Integer
    Private z_PRODUCTS As Integer
    Private z_QTY As Integer
    Private z_MyWhere As String
    Public Structure IsDirty_ORDER_LINES
        Public ORDER_ID As Boolean
        Public LINE_NO As Boolean
        Public PRODUCTS As Boolean
        Public QTY As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_ORDER_LINES
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property LINE_NO() As Integer
        Get
            Return z_LINE_NO
        End Get
        Set(ByVal Value As Integer)
            z_bool.LINE_NO = True
            z_LINE_NO = Value
        End Set
    End Property
    Public Property PRODUCTS() As Integer
        Get
            Return z_PRODUCTS
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCTS = True
            z_PRODUCTS = Value
        End Set
    End Property
    Public Property QTY() As Integer
        Get
            Return z_QTY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QTY = True
            z_QTY = Value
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

Public Class ORDER_LINES_Order
    Private z_ORDER_ID As Integer
    Private z_LINE_NO As Integer
    Private z_PRODUCTS As Integer
    Private z_QTY As Integer
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property LINE_NO() As Integer
        Get
            Return z_LINE_NO
        End Get
        Set(ByVal Value As Integer)
            z_LINE_NO = Value
        End Set
    End Property
    Public Property PRODUCTS() As Integer
        Get
            Return z_PRODUCTS
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCTS = Value
        End Set
    End Property
    Public Property QTY() As Integer
        Get
            Return z_QTY
        End Get
        Set(ByVal Value As Integer)
            z_QTY = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDER_LINES
    Private z_ORDER_ID As Integer
    Private z_LINE_NO As Integer
    Private z_PRODUCTS As Integer
    Private z_QTY As Integer
    Private z_WhereClause As ORDER_LINES_Criteria
    Private z_OrderClause As ORDER_LINES_Order
    'Foreign Keys
    Private z_ORDERS As ORDERS
    Private z_PRODUCTS_2 As PRODUCTS
    Protected Structure IsDirty_ORDER_LINES
        Public ORDER_ID As Boolean
        Public LINE_NO As Boolean
        Public PRODUCTS As Boolean
        Public QTY As Boolean
        Public ORDERS As Boolean
        Public PRODUCTS_2 As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDER_LINES
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property LINE_NO() As Integer
        Get
            Return z_LINE_NO
        End Get
        Set(ByVal Value As Integer)
            z_bool.LINE_NO = True
            z_LINE_NO = Value
        End Set
    End Property
    Public Property PRODUCTS() As Integer
        Get
            Return z_PRODUCTS
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCTS = True
            z_PRODUCTS = Value
        End Set
    End Property
    Public Property QTY() As Integer
        Get
            Return z_QTY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QTY = True
            z_QTY = Value
        End Set
    End Property
    Public Property Where() As ORDER_LINES_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As ORDER_LINES_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As ORDER_LINES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDER_LINES_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property ORDERS() As ORDERS
        Get
            If Not z_bool.ORDERS Then
                z_ORDERS = New ORDERS

                z_ORDERS.Where.ORDER_ID = z_ORDER_ID
                z_ORDERS.search()
                z_bool.ORDERS = True
            End If
            Return z_ORDERS
        End Get
    End Property
    Public ReadOnly Property PRODUCTS_2() As PRODUCTS
        Get
            If Not z_bool.PRODUCTS_2 Then
                z_PRODUCTS_2 = New PRODUCTS

                z_PRODUCTS_2.Where.PRODUCT_ID = z_PRODUCTS
                z_PRODUCTS_2.search()
                z_bool.PRODUCTS_2 = True
            End If
            Return z_PRODUCTS_2
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new ORDER_LINES_Criteria
                z_OrderClause = new ORDER_LINES_Order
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
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.LINE_NO=i then z_sql = z_sql & z_sep & "LINE_NO": z_sep=","
    if z_orderclause.LINE_NO=-i then z_sql = z_sql & z_sep & "LINE_NO desc ": z_sep=","
    if z_orderclause.PRODUCTS=i then z_sql = z_sql & z_sep & "PRODUCTS": z_sep=","
    if z_orderclause.PRODUCTS=-i then z_sql = z_sql & z_sep & "PRODUCTS desc ": z_sep=","
    if z_orderclause.QTY=i then z_sql = z_sql & z_sep & "QTY": z_sep=","
    if z_orderclause.QTY=-i then z_sql = z_sql & z_sep & "QTY desc ": z_sep=","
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
        If z_whereclause.z_bool.ORDER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_ID", z_whereclause.ORDER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.LINE_NO then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "LINE_NO", z_whereclause.LINE_NO, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.PRODUCTS then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCTS", z_whereclause.PRODUCTS, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.QTY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "QTY", z_whereclause.QTY, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ORDER_LINES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "LINE_NO", My_Key(1), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "PRODUCTS", My_Key(2), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "QTY", My_Key(3), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(3)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
        My_Key(1) = base_ShopWeb.Number_Read(rdr("LINE_NO"))
        My_Key(2) = base_ShopWeb.Number_Read(rdr("PRODUCTS"))
        My_Key(3) = base_ShopWeb.Number_Read(rdr("QTY"))
    End Sub
    Private Function GetORDER_LINESReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ORDER_LINES" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from ORDER_LINES" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ORDER_LINES" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update ORDER_LINES set "
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.LINE_NO then z_sql = z_sql & z_sep & "LINE_NO=" & base_ShopWeb.Add_Parameter(cmd, z_LINE_NO, DbType.Int32): z_sep = ", "
            If z_bool.PRODUCTS then z_sql = z_sql & z_sep & "PRODUCTS=" & base_ShopWeb.Add_Parameter(cmd, z_PRODUCTS, DbType.Int32): z_sep = ", "
            If z_bool.QTY then z_sql = z_sql & z_sep & "QTY=" & base_ShopWeb.Add_Parameter(cmd, z_QTY, DbType.Int32): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
                If z_bool.LINE_NO Then My_Key(1) = z_LINE_NO
                If z_bool.PRODUCTS Then My_Key(2) = z_PRODUCTS
                If z_bool.QTY Then My_Key(3) = z_QTY
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into ORDER_LINES("
            z_values = ""
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.LINE_NO then z_sql = z_sql & z_sep & "LINE_NO": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_LINE_NO, DbType.Int32): z_sep = ", "
            If z_bool.PRODUCTS then z_sql = z_sql & z_sep & "PRODUCTS": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PRODUCTS, DbType.Int32): z_sep = ", "
            If z_bool.QTY then z_sql = z_sql & z_sep & "QTY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_QTY, DbType.Int32): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetORDER_LINESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ORDER_ID")) Then z_ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("LINE_NO")) Then z_LINE_NO=base_ShopWeb.Number_Read(rdr("LINE_NO"))
                If Not IsDBNull(rdr("PRODUCTS")) Then z_PRODUCTS=base_ShopWeb.Number_Read(rdr("PRODUCTS"))
                If Not IsDBNull(rdr("QTY")) Then z_QTY=base_ShopWeb.Number_Read(rdr("QTY"))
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from ORDER_LINES" & z_where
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
        dim y_ORDER_LINES as ORDER_LINES
        Try
            rdr = GetORDER_LINESReader()
            While (rdr.Read())
                y_ORDER_LINES = New ORDER_LINES()
                If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDER_LINES.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("LINE_NO")) Then y_ORDER_LINES.LINE_NO=base_ShopWeb.Number_Read(rdr("LINE_NO"))
                If Not IsDBNull(rdr("PRODUCTS")) Then y_ORDER_LINES.PRODUCTS=base_ShopWeb.Number_Read(rdr("PRODUCTS"))
                If Not IsDBNull(rdr("QTY")) Then y_ORDER_LINES.QTY=base_ShopWeb.Number_Read(rdr("QTY"))
                y_ORDER_LINES.Take_Key(rdr)
                liste.Add (y_ORDER_LINES)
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
        dim y_ORDER_LINES as ORDER_LINES
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_ORDER_LINES = New ORDER_LINES()
                    If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDER_LINES.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                    If Not IsDBNull(rdr("LINE_NO")) Then y_ORDER_LINES.LINE_NO=base_ShopWeb.Number_Read(rdr("LINE_NO"))
                    If Not IsDBNull(rdr("PRODUCTS")) Then y_ORDER_LINES.PRODUCTS=base_ShopWeb.Number_Read(rdr("PRODUCTS"))
                    If Not IsDBNull(rdr("QTY")) Then y_ORDER_LINES.QTY=base_ShopWeb.Number_Read(rdr("QTY"))
                    y_ORDER_LINES.Take_Key(rdr)
                    liste.Add (y_ORDER_LINES)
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

Public Class PRODUCTS_Criteria
    Private z_PRODUCT_ID As Integer
    Private z_LABEL As String
    Private z_PRICE As  Decimal 
    Private z_PHOTO As String
    Private z_MyWhere As String
    Public Structure IsDirty_PRODUCTS
        Public PRODUCT_ID As Boolean
        Public LABEL As Boolean
        Public PRICE As Boolean
        Public PHOTO As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_PRODUCTS
#Region "Propriétés"
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property LABEL() As String
        Get
            Return z_LABEL
        End Get
        Set(ByVal Value As String)
            z_bool.LABEL = True
            z_LABEL = Value
        End Set
    End Property
    Public Property PRICE() As  Decimal 
        Get
            Return z_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.PRICE = True
            z_PRICE = Value
        End Set
    End Property
    Public Property PHOTO() As String
        Get
            Return z_PHOTO
        End Get
        Set(ByVal Value As String)
            z_bool.PHOTO = True
            z_PHOTO = Value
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

Public Class PRODUCTS_Order
    Private z_PRODUCT_ID As Integer
    Private z_LABEL As Integer
    Private z_PRICE As Integer
    Private z_PHOTO As Integer
#Region "Propriétés"
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property LABEL() As Integer
        Get
            Return z_LABEL
        End Get
        Set(ByVal Value As Integer)
            z_LABEL = Value
        End Set
    End Property
    Public Property PRICE() As Integer
        Get
            Return z_PRICE
        End Get
        Set(ByVal Value As Integer)
            z_PRICE = Value
        End Set
    End Property
    Public Property PHOTO() As Integer
        Get
            Return z_PHOTO
        End Get
        Set(ByVal Value As Integer)
            z_PHOTO = Value
        End Set
    End Property
#End Region
End Class

Public Class PRODUCTS
    Private z_PRODUCT_ID As Integer
    Private z_LABEL As String
    Private z_PRICE As  Decimal 
    Private z_PHOTO As String
    Private z_WhereClause As PRODUCTS_Criteria
    Private z_OrderClause As PRODUCTS_Order
    'Foreign Keys
    Protected z_ORDER_LINES As Arraylist
    Protected Structure IsDirty_PRODUCTS
        Public PRODUCT_ID As Boolean
        Public LABEL As Boolean
        Public PRICE As Boolean
        Public PHOTO As Boolean
        Public ORDER_LINES As Boolean
    End Structure
    Protected z_bool as IsDirty_PRODUCTS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property LABEL() As String
        Get
            Return z_LABEL
        End Get
        Set(ByVal Value As String)
            z_bool.LABEL = True
            z_LABEL = Value
        End Set
    End Property
    Public Property PRICE() As  Decimal 
        Get
            Return z_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.PRICE = True
            z_PRICE = Value
        End Set
    End Property
    Public Property PHOTO() As String
        Get
            Return z_PHOTO
        End Get
        Set(ByVal Value As String)
            z_bool.PHOTO = True
            z_PHOTO = Value
        End Set
    End Property
    Public Property Where() As PRODUCTS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As PRODUCTS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As PRODUCTS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As PRODUCTS_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property ORDER_LINES() As ArrayList
        Get
            If Not z_bool.ORDER_LINES Then
                Dim y_ORDER_LINES As ORDER_LINES
                y_ORDER_LINES = New ORDER_LINES

                y_ORDER_LINES.Where.PRODUCTS = z_PRODUCT_ID
                z_ORDER_LINES = y_ORDER_LINES.list
                z_bool.ORDER_LINES = True
            End If
            Return z_ORDER_LINES
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new PRODUCTS_Criteria
                z_OrderClause = new PRODUCTS_Order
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
    if z_orderclause.PRODUCT_ID=i then z_sql = z_sql & z_sep & "PRODUCT_ID": z_sep=","
    if z_orderclause.PRODUCT_ID=-i then z_sql = z_sql & z_sep & "PRODUCT_ID desc ": z_sep=","
    if z_orderclause.LABEL=i then z_sql = z_sql & z_sep & "LABEL": z_sep=","
    if z_orderclause.LABEL=-i then z_sql = z_sql & z_sep & "LABEL desc ": z_sep=","
    if z_orderclause.PRICE=i then z_sql = z_sql & z_sep & "PRICE": z_sep=","
    if z_orderclause.PRICE=-i then z_sql = z_sql & z_sep & "PRICE desc ": z_sep=","
    if z_orderclause.PHOTO=i then z_sql = z_sql & z_sep & "PHOTO": z_sep=","
    if z_orderclause.PHOTO=-i then z_sql = z_sql & z_sep & "PHOTO desc ": z_sep=","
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
        If z_whereclause.z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCT_ID", z_whereclause.PRODUCT_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.LABEL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "LABEL", z_whereclause.LABEL, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.PRICE then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRICE", z_whereclause.PRICE, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.PHOTO then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PHOTO", z_whereclause.PHOTO, DbType.Binary): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("PRODUCTS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "PRODUCT_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "LABEL", My_Key(1), DbType.String)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "PRICE", My_Key(2), DbType.Decimal)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "PHOTO", My_Key(3), DbType.Binary)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(3)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
        My_Key(1) = rdr("LABEL")
        My_Key(2) = base_ShopWeb.Number_Read(rdr("PRICE"))
        My_Key(3) = rdr("PHOTO")
    End Sub
    Private Function GetPRODUCTSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from PRODUCTS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from PRODUCTS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from PRODUCTS" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update PRODUCTS set "
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID=" & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.LABEL then z_sql = z_sql & z_sep & "LABEL=" & base_ShopWeb.Add_Parameter(cmd, z_LABEL, DbType.String): z_sep = ", "
            If z_bool.PRICE then z_sql = z_sql & z_sep & "PRICE=" & base_ShopWeb.Add_Parameter(cmd, z_PRICE, DbType.Decimal): z_sep = ", "
            If z_bool.PHOTO then z_sql = z_sql & z_sep & "PHOTO=" & base_ShopWeb.Add_Parameter(cmd, z_PHOTO, DbType.Binary): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.PRODUCT_ID Then My_Key(0) = z_PRODUCT_ID
                If z_bool.LABEL Then My_Key(1) = z_LABEL
                If z_bool.PRICE Then My_Key(2) = z_PRICE
                If z_bool.PHOTO Then My_Key(3) = z_PHOTO
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into PRODUCTS("
            z_values = ""
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.LABEL then z_sql = z_sql & z_sep & "LABEL": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_LABEL, DbType.String): z_sep = ", "
            If z_bool.PRICE then z_sql = z_sql & z_sep & "PRICE": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PRICE, DbType.Decimal): z_sep = ", "
            If z_bool.PHOTO then z_sql = z_sql & z_sep & "PHOTO": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PHOTO, DbType.Binary): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetPRODUCTSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("PRODUCT_ID")) Then z_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("LABEL")) Then z_LABEL=rdr("LABEL")
                If Not IsDBNull(rdr("PRICE")) Then z_PRICE=base_ShopWeb.Number_Read(rdr("PRICE"))
                If Not IsDBNull(rdr("PHOTO")) Then z_PHOTO=rdr("PHOTO")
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from PRODUCTS" & z_where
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
        dim y_PRODUCTS as PRODUCTS
        Try
            rdr = GetPRODUCTSReader()
            While (rdr.Read())
                y_PRODUCTS = New PRODUCTS()
                If Not IsDBNull(rdr("PRODUCT_ID")) Then y_PRODUCTS.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("LABEL")) Then y_PRODUCTS.LABEL=rdr("LABEL")
                If Not IsDBNull(rdr("PRICE")) Then y_PRODUCTS.PRICE=base_ShopWeb.Number_Read(rdr("PRICE"))
                If Not IsDBNull(rdr("PHOTO")) Then y_PRODUCTS.PHOTO=rdr("PHOTO")
                y_PRODUCTS.Take_Key(rdr)
                liste.Add (y_PRODUCTS)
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
        dim y_PRODUCTS as PRODUCTS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_PRODUCTS = New PRODUCTS()
                    If Not IsDBNull(rdr("PRODUCT_ID")) Then y_PRODUCTS.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                    If Not IsDBNull(rdr("LABEL")) Then y_PRODUCTS.LABEL=rdr("LABEL")
                    If Not IsDBNull(rdr("PRICE")) Then y_PRODUCTS.PRICE=base_ShopWeb.Number_Read(rdr("PRICE"))
                    If Not IsDBNull(rdr("PHOTO")) Then y_PRODUCTS.PHOTO=rdr("PHOTO")
                    y_PRODUCTS.Take_Key(rdr)
                    liste.Add (y_PRODUCTS)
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

Public Class V_ORDER_TOTALS_Criteria
    Private z_ORDER_ID As Integer
    Private z_TOTAL As Decimal
    Private z_MyWhere As String
    Public Structure IsDirty_V_ORDER_TOTALS
        Public ORDER_ID As Boolean
        Public TOTAL As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_V_ORDER_TOTALS
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property TOTAL() As Decimal
        Get
            Return z_TOTAL
        End Get
        Set(ByVal Value As Decimal)
            z_bool.TOTAL = True
            z_TOTAL = Value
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

Public Class V_ORDER_TOTALS_Order
    Private z_ORDER_ID As Integer
    Private z_TOTAL As Integer
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property TOTAL() As Integer
        Get
            Return z_TOTAL
        End Get
        Set(ByVal Value As Integer)
            z_TOTAL = Value
        End Set
    End Property
#End Region
End Class

Public Class V_ORDER_TOTALS
    Private z_ORDER_ID As Integer
    Private z_TOTAL As Decimal
    Private z_WhereClause As V_ORDER_TOTALS_Criteria
    Private z_OrderClause As V_ORDER_TOTALS_Order
    Protected Structure IsDirty_V_ORDER_TOTALS
        Public ORDER_ID As Boolean
        Public TOTAL As Boolean
    End Structure
    Protected z_bool as IsDirty_V_ORDER_TOTALS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_ID = True
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property TOTAL() As Decimal
        Get
            Return z_TOTAL
        End Get
        Set(ByVal Value As Decimal)
            z_bool.TOTAL = True
            z_TOTAL = Value
        End Set
    End Property
    Public Property Where() As V_ORDER_TOTALS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As V_ORDER_TOTALS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As V_ORDER_TOTALS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As V_ORDER_TOTALS_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new V_ORDER_TOTALS_Criteria
                z_OrderClause = new V_ORDER_TOTALS_Order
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
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.TOTAL=i then z_sql = z_sql & z_sep & "TOTAL": z_sep=","
    if z_orderclause.TOTAL=-i then z_sql = z_sql & z_sep & "TOTAL desc ": z_sep=","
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
        If z_whereclause.z_bool.ORDER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_ID", z_whereclause.ORDER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.TOTAL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "TOTAL", z_whereclause.TOTAL, DbType.Decimal): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("V_ORDER_TOTALS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "TOTAL", My_Key(1), DbType.Decimal)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
        My_Key(1) = base_ShopWeb.Number_Read(rdr("TOTAL"))
    End Sub
    Private Function GetV_ORDER_TOTALSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from V_ORDER_TOTALS" & My_Where(cmd)
            z_sql = z_sql & My_Order
            cmd.CommandText = z_sql
            Return cmd.ExecuteReader(CommandBehavior.CloseConnection)
        Catch
            cnx.Close()
            Throw
        End Try
    End Function

    Public Sub Delete()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = "Delete from V_ORDER_TOTALS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from V_ORDER_TOTALS" & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                My_Key = Nothing
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Update()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "update V_ORDER_TOTALS set "
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.TOTAL then z_sql = z_sql & z_sep & "TOTAL=" & base_ShopWeb.Add_Parameter(cmd, z_TOTAL, DbType.Decimal): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
                If z_bool.TOTAL Then My_Key(1) = z_TOTAL
            End If
        Finally
            cnx.Close()
        End Try
    End Sub

    Public Sub Insert()
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Dim z_values As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into V_ORDER_TOTALS("
            z_values = ""
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.TOTAL then z_sql = z_sql & z_sep & "TOTAL": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_TOTAL, DbType.Decimal): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetV_ORDER_TOTALSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ORDER_ID")) Then z_ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("TOTAL")) Then z_TOTAL=base_ShopWeb.Number_Read(rdr("TOTAL"))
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
            Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
            Try
                Dim cmd As IDbCommand = cnx.CreateCommand()
                Dim z_where As String = My_Where(cmd)
                If z_where = "" And Not My_Key Is Nothing Then z_where = My_Key_Where(cmd)
                If z_where <> "" Then
                    cmd.CommandText = "select * from V_ORDER_TOTALS" & z_where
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
        dim y_V_ORDER_TOTALS as V_ORDER_TOTALS
        Try
            rdr = GetV_ORDER_TOTALSReader()
            While (rdr.Read())
                y_V_ORDER_TOTALS = New V_ORDER_TOTALS()
                If Not IsDBNull(rdr("ORDER_ID")) Then y_V_ORDER_TOTALS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("TOTAL")) Then y_V_ORDER_TOTALS.TOTAL=base_ShopWeb.Number_Read(rdr("TOTAL"))
                y_V_ORDER_TOTALS.Take_Key(rdr)
                liste.Add (y_V_ORDER_TOTALS)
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
        dim y_V_ORDER_TOTALS as V_ORDER_TOTALS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_V_ORDER_TOTALS = New V_ORDER_TOTALS()
                    If Not IsDBNull(rdr("ORDER_ID")) Then y_V_ORDER_TOTALS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                    If Not IsDBNull(rdr("TOTAL")) Then y_V_ORDER_TOTALS.TOTAL=base_ShopWeb.Number_Read(rdr("TOTAL"))
                    y_V_ORDER_TOTALS.Take_Key(rdr)
                    liste.Add (y_V_ORDER_TOTALS)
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
