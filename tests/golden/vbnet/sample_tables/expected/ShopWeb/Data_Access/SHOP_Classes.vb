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
     '   <add key="SHOP_DBType" value="OleDB" />
     '   <add key="SHOP_cnxstr" value="Provider=Microsoft.Jet.OLEDB.4.0;Data Source=shop.db" />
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
Public Class CATEGORIES_Criteria
    Private z_CATEGORY_ID As Integer
    Private z_NAME As String
    Private z_DESCRIPTION As String
    Private z_MyWhere As String
    Public Structure IsDirty_CATEGORIES
        Public CATEGORY_ID As Boolean
        Public NAME As Boolean
        Public DESCRIPTION As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_CATEGORIES
#Region "Propriétés"
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CATEGORY_ID = True
            z_CATEGORY_ID = Value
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
    Public Property DESCRIPTION() As String
        Get
            Return z_DESCRIPTION
        End Get
        Set(ByVal Value As String)
            z_bool.DESCRIPTION = True
            z_DESCRIPTION = Value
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

Public Class CATEGORIES_Order
    Private z_CATEGORY_ID As Integer
    Private z_NAME As Integer
    Private z_DESCRIPTION As Integer
#Region "Propriétés"
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_CATEGORY_ID = Value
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
    Public Property DESCRIPTION() As Integer
        Get
            Return z_DESCRIPTION
        End Get
        Set(ByVal Value As Integer)
            z_DESCRIPTION = Value
        End Set
    End Property
#End Region
End Class

Public Class CATEGORIES
    Private z_CATEGORY_ID As Integer
    Private z_NAME As String
    Private z_DESCRIPTION As String
    Private z_WhereClause As CATEGORIES_Criteria
    Private z_OrderClause As CATEGORIES_Order
    'Foreign Keys
    Protected z_PRODUCTS As Arraylist
    Protected Structure IsDirty_CATEGORIES
        Public CATEGORY_ID As Boolean
        Public NAME As Boolean
        Public DESCRIPTION As Boolean
        Public PRODUCTS As Boolean
    End Structure
    Protected z_bool as IsDirty_CATEGORIES
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CATEGORY_ID = True
            z_CATEGORY_ID = Value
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
    Public Property DESCRIPTION() As String
        Get
            Return z_DESCRIPTION
        End Get
        Set(ByVal Value As String)
            z_bool.DESCRIPTION = True
            z_DESCRIPTION = Value
        End Set
    End Property
    Public Property Where() As CATEGORIES_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As CATEGORIES_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As CATEGORIES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As CATEGORIES_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property PRODUCTS() As ArrayList
        Get
            If Not z_bool.PRODUCTS Then
                Dim y_PRODUCTS As PRODUCTS
                y_PRODUCTS = New PRODUCTS

                y_PRODUCTS.Where.CATEGORY_ID = z_CATEGORY_ID
                z_PRODUCTS = y_PRODUCTS.list
                z_bool.PRODUCTS = True
            End If
            Return z_PRODUCTS
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new CATEGORIES_Criteria
                z_OrderClause = new CATEGORIES_Order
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
    if z_orderclause.CATEGORY_ID=i then z_sql = z_sql & z_sep & "CATEGORY_ID": z_sep=","
    if z_orderclause.CATEGORY_ID=-i then z_sql = z_sql & z_sep & "CATEGORY_ID desc ": z_sep=","
    if z_orderclause.NAME=i then z_sql = z_sql & z_sep & "NAME": z_sep=","
    if z_orderclause.NAME=-i then z_sql = z_sql & z_sep & "NAME desc ": z_sep=","
    if z_orderclause.DESCRIPTION=i then z_sql = z_sql & z_sep & "DESCRIPTION": z_sep=","
    if z_orderclause.DESCRIPTION=-i then z_sql = z_sql & z_sep & "DESCRIPTION desc ": z_sep=","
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
        If z_whereclause.z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CATEGORY_ID", z_whereclause.CATEGORY_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "NAME", z_whereclause.NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.DESCRIPTION then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "DESCRIPTION", z_whereclause.DESCRIPTION, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("CATEGORIES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "CATEGORY_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
    End Sub
    Private Function GetCATEGORIESReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from CATEGORIES" & My_Where(cmd)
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
                cmd.CommandText = "Delete from CATEGORIES" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from CATEGORIES" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update CATEGORIES set "
            If z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & "CATEGORY_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CATEGORY_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME=" & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.DESCRIPTION then z_sql = z_sql & z_sep & "DESCRIPTION=" & base_ShopWeb.Add_Parameter(cmd, z_DESCRIPTION, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.CATEGORY_ID Then My_Key(0) = z_CATEGORY_ID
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
            z_sql = "insert into CATEGORIES("
            z_values = ""
            If z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & "CATEGORY_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CATEGORY_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.DESCRIPTION then z_sql = z_sql & z_sep & "DESCRIPTION": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_DESCRIPTION, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.CATEGORY_ID Then My_Key = New Object() {z_CATEGORY_ID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetCATEGORIESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("CATEGORY_ID")) Then z_CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                If Not IsDBNull(rdr("NAME")) Then z_NAME=rdr("NAME")
                If Not IsDBNull(rdr("DESCRIPTION")) Then z_DESCRIPTION=rdr("DESCRIPTION")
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
                    cmd.CommandText = "select * from CATEGORIES" & z_where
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
        dim y_CATEGORIES as CATEGORIES
        Try
            rdr = GetCATEGORIESReader()
            While (rdr.Read())
                y_CATEGORIES = New CATEGORIES()
                If Not IsDBNull(rdr("CATEGORY_ID")) Then y_CATEGORIES.CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                If Not IsDBNull(rdr("NAME")) Then y_CATEGORIES.NAME=rdr("NAME")
                If Not IsDBNull(rdr("DESCRIPTION")) Then y_CATEGORIES.DESCRIPTION=rdr("DESCRIPTION")
                y_CATEGORIES.Take_Key(rdr)
                liste.Add (y_CATEGORIES)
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
        dim y_CATEGORIES as CATEGORIES
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_CATEGORIES = New CATEGORIES()
                    If Not IsDBNull(rdr("CATEGORY_ID")) Then y_CATEGORIES.CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                    If Not IsDBNull(rdr("NAME")) Then y_CATEGORIES.NAME=rdr("NAME")
                    If Not IsDBNull(rdr("DESCRIPTION")) Then y_CATEGORIES.DESCRIPTION=rdr("DESCRIPTION")
                    y_CATEGORIES.Take_Key(rdr)
                    liste.Add (y_CATEGORIES)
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

Public Class CUSTOMERS_Criteria
    Private z_CUSTOMER_ID As Integer
    Private z_NAME As String
    Private z_EMAIL As String
    Private z_CITY As String
    Private z_CREDIT_LIMIT As Decimal
    Private z_CREATED_AT As Date
    Private z_MyWhere As String
    Public Structure IsDirty_CUSTOMERS
        Public CUSTOMER_ID As Boolean
        Public NAME As Boolean
        Public EMAIL As Boolean
        Public CITY As Boolean
        Public CREDIT_LIMIT As Boolean
        Public CREATED_AT As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_CUSTOMERS
#Region "Propriétés"
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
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
    Public Property CITY() As String
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.CITY = True
            z_CITY = Value
        End Set
    End Property
    Public Property CREDIT_LIMIT() As Decimal
        Get
            Return z_CREDIT_LIMIT
        End Get
        Set(ByVal Value As Decimal)
            z_bool.CREDIT_LIMIT = True
            z_CREDIT_LIMIT = Value
        End Set
    End Property
    Public Property CREATED_AT() As Date
        Get
            Return z_CREATED_AT
        End Get
        Set(ByVal Value As Date)
            z_bool.CREATED_AT = True
            z_CREATED_AT = Value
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
    Private z_CUSTOMER_ID As Integer
    Private z_NAME As Integer
    Private z_EMAIL As Integer
    Private z_CITY As Integer
    Private z_CREDIT_LIMIT As Integer
    Private z_CREATED_AT As Integer
#Region "Propriétés"
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMER_ID = Value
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
    Public Property CITY() As Integer
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As Integer)
            z_CITY = Value
        End Set
    End Property
    Public Property CREDIT_LIMIT() As Integer
        Get
            Return z_CREDIT_LIMIT
        End Get
        Set(ByVal Value As Integer)
            z_CREDIT_LIMIT = Value
        End Set
    End Property
    Public Property CREATED_AT() As Integer
        Get
            Return z_CREATED_AT
        End Get
        Set(ByVal Value As Integer)
            z_CREATED_AT = Value
        End Set
    End Property
#End Region
End Class

Public Class CUSTOMERS
    Private z_CUSTOMER_ID As Integer
    Private z_NAME As String
    Private z_EMAIL As String
    Private z_CITY As String
    Private z_CREDIT_LIMIT As Decimal
    Private z_CREATED_AT As Date
    Private z_WhereClause As CUSTOMERS_Criteria
    Private z_OrderClause As CUSTOMERS_Order
    'Foreign Keys
    Protected z_ORDERS As Arraylist
    Protected Structure IsDirty_CUSTOMERS
        Public CUSTOMER_ID As Boolean
        Public NAME As Boolean
        Public EMAIL As Boolean
        Public CITY As Boolean
        Public CREDIT_LIMIT As Boolean
        Public CREATED_AT As Boolean
        Public ORDERS As Boolean
    End Structure
    Protected z_bool as IsDirty_CUSTOMERS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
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
    Public Property CITY() As String
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.CITY = True
            z_CITY = Value
        End Set
    End Property
    Public Property CREDIT_LIMIT() As Decimal
        Get
            Return z_CREDIT_LIMIT
        End Get
        Set(ByVal Value As Decimal)
            z_bool.CREDIT_LIMIT = True
            z_CREDIT_LIMIT = Value
        End Set
    End Property
    Public Property CREATED_AT() As Date
        Get
            Return z_CREATED_AT
        End Get
        Set(ByVal Value As Date)
            z_bool.CREATED_AT = True
            z_CREATED_AT = Value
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

                y_ORDERS.Where.CUSTOMER_ID = z_CUSTOMER_ID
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
    For i = 1 To 6
    if z_orderclause.CUSTOMER_ID=i then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_sep=","
    if z_orderclause.CUSTOMER_ID=-i then z_sql = z_sql & z_sep & "CUSTOMER_ID desc ": z_sep=","
    if z_orderclause.NAME=i then z_sql = z_sql & z_sep & "NAME": z_sep=","
    if z_orderclause.NAME=-i then z_sql = z_sql & z_sep & "NAME desc ": z_sep=","
    if z_orderclause.EMAIL=i then z_sql = z_sql & z_sep & "EMAIL": z_sep=","
    if z_orderclause.EMAIL=-i then z_sql = z_sql & z_sep & "EMAIL desc ": z_sep=","
    if z_orderclause.CITY=i then z_sql = z_sql & z_sep & "CITY": z_sep=","
    if z_orderclause.CITY=-i then z_sql = z_sql & z_sep & "CITY desc ": z_sep=","
    if z_orderclause.CREDIT_LIMIT=i then z_sql = z_sql & z_sep & "CREDIT_LIMIT": z_sep=","
    if z_orderclause.CREDIT_LIMIT=-i then z_sql = z_sql & z_sep & "CREDIT_LIMIT desc ": z_sep=","
    if z_orderclause.CREATED_AT=i then z_sql = z_sql & z_sep & "CREATED_AT": z_sep=","
    if z_orderclause.CREATED_AT=-i then z_sql = z_sql & z_sep & "CREATED_AT desc ": z_sep=","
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
        If z_whereclause.z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMER_ID", z_whereclause.CUSTOMER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "NAME", z_whereclause.NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.EMAIL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "EMAIL", z_whereclause.EMAIL, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.CITY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CITY", z_whereclause.CITY, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.CREDIT_LIMIT then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CREDIT_LIMIT", z_whereclause.CREDIT_LIMIT, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.CREATED_AT then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CREATED_AT", z_whereclause.CREATED_AT, DbType.DateTime, "julianday"): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("CUSTOMERS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "CUSTOMER_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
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
                cmd.ExecuteNonQuery()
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
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME=" & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.EMAIL then z_sql = z_sql & z_sep & "EMAIL=" & base_ShopWeb.Add_Parameter(cmd, z_EMAIL, DbType.String): z_sep = ", "
            If z_bool.CITY then z_sql = z_sql & z_sep & "CITY=" & base_ShopWeb.Add_Parameter(cmd, z_CITY, DbType.String): z_sep = ", "
            If z_bool.CREDIT_LIMIT then z_sql = z_sql & z_sep & "CREDIT_LIMIT=" & base_ShopWeb.Add_Parameter(cmd, z_CREDIT_LIMIT, DbType.Double): z_sep = ", "
            If z_bool.CREATED_AT then z_sql = z_sql & z_sep & "CREATED_AT=" & base_ShopWeb.Add_Parameter(cmd, z_CREATED_AT, DbType.DateTime): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.CUSTOMER_ID Then My_Key(0) = z_CUSTOMER_ID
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
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.EMAIL then z_sql = z_sql & z_sep & "EMAIL": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_EMAIL, DbType.String): z_sep = ", "
            If z_bool.CITY then z_sql = z_sql & z_sep & "CITY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CITY, DbType.String): z_sep = ", "
            If z_bool.CREDIT_LIMIT then z_sql = z_sql & z_sep & "CREDIT_LIMIT": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CREDIT_LIMIT, DbType.Double): z_sep = ", "
            If z_bool.CREATED_AT then z_sql = z_sql & z_sep & "CREATED_AT": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CREATED_AT, DbType.DateTime): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.CUSTOMER_ID Then My_Key = New Object() {z_CUSTOMER_ID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetCUSTOMERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then z_CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("NAME")) Then z_NAME=rdr("NAME")
                If Not IsDBNull(rdr("EMAIL")) Then z_EMAIL=rdr("EMAIL")
                If Not IsDBNull(rdr("CITY")) Then z_CITY=rdr("CITY")
                If Not IsDBNull(rdr("CREDIT_LIMIT")) Then z_CREDIT_LIMIT=base_ShopWeb.Number_Read(rdr("CREDIT_LIMIT"))
                If Not IsDBNull(rdr("CREATED_AT")) Then z_CREATED_AT=base_ShopWeb.Date_Read(rdr("CREATED_AT"))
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
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_CUSTOMERS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("NAME")) Then y_CUSTOMERS.NAME=rdr("NAME")
                If Not IsDBNull(rdr("EMAIL")) Then y_CUSTOMERS.EMAIL=rdr("EMAIL")
                If Not IsDBNull(rdr("CITY")) Then y_CUSTOMERS.CITY=rdr("CITY")
                If Not IsDBNull(rdr("CREDIT_LIMIT")) Then y_CUSTOMERS.CREDIT_LIMIT=base_ShopWeb.Number_Read(rdr("CREDIT_LIMIT"))
                If Not IsDBNull(rdr("CREATED_AT")) Then y_CUSTOMERS.CREATED_AT=base_ShopWeb.Date_Read(rdr("CREATED_AT"))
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
                    If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_CUSTOMERS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                    If Not IsDBNull(rdr("NAME")) Then y_CUSTOMERS.NAME=rdr("NAME")
                    If Not IsDBNull(rdr("EMAIL")) Then y_CUSTOMERS.EMAIL=rdr("EMAIL")
                    If Not IsDBNull(rdr("CITY")) Then y_CUSTOMERS.CITY=rdr("CITY")
                    If Not IsDBNull(rdr("CREDIT_LIMIT")) Then y_CUSTOMERS.CREDIT_LIMIT=base_ShopWeb.Number_Read(rdr("CREDIT_LIMIT"))
                    If Not IsDBNull(rdr("CREATED_AT")) Then y_CUSTOMERS.CREATED_AT=base_ShopWeb.Date_Read(rdr("CREATED_AT"))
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
    Private z_EMPLOYEE_ID As Integer
    Private z_MANAGER_ID As Integer
    Private z_FIRST_NAME As String
    Private z_LAST_NAME As String
    Private z_HIRED_ON As Date
    Private z_CREATED_BY_LOGIN As String
    Private z_UPDATED_BY_LOGIN As String
    Private z_MyWhere As String
    Public Structure IsDirty_EMPLOYEES
        Public EMPLOYEE_ID As Boolean
        Public MANAGER_ID As Boolean
        Public FIRST_NAME As Boolean
        Public LAST_NAME As Boolean
        Public HIRED_ON As Boolean
        Public CREATED_BY_LOGIN As Boolean
        Public UPDATED_BY_LOGIN As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_EMPLOYEES
#Region "Propriétés"
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EMPLOYEE_ID = True
            z_EMPLOYEE_ID = Value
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
    Public Property FIRST_NAME() As String
        Get
            Return z_FIRST_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.FIRST_NAME = True
            z_FIRST_NAME = Value
        End Set
    End Property
    Public Property LAST_NAME() As String
        Get
            Return z_LAST_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.LAST_NAME = True
            z_LAST_NAME = Value
        End Set
    End Property
    Public Property HIRED_ON() As Date
        Get
            Return z_HIRED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.HIRED_ON = True
            z_HIRED_ON = Value
        End Set
    End Property
    Public Property CREATED_BY_LOGIN() As String
        Get
            Return z_CREATED_BY_LOGIN
        End Get
        Set(ByVal Value As String)
            z_bool.CREATED_BY_LOGIN = True
            z_CREATED_BY_LOGIN = Value
        End Set
    End Property
    Public Property UPDATED_BY_LOGIN() As String
        Get
            Return z_UPDATED_BY_LOGIN
        End Get
        Set(ByVal Value As String)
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

Public Class EMPLOYEES_Order
    Private z_EMPLOYEE_ID As Integer
    Private z_MANAGER_ID As Integer
    Private z_FIRST_NAME As Integer
    Private z_LAST_NAME As Integer
    Private z_HIRED_ON As Integer
    Private z_CREATED_BY_LOGIN As Integer
    Private z_UPDATED_BY_LOGIN As Integer
#Region "Propriétés"
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_EMPLOYEE_ID = Value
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
    Public Property FIRST_NAME() As Integer
        Get
            Return z_FIRST_NAME
        End Get
        Set(ByVal Value As Integer)
            z_FIRST_NAME = Value
        End Set
    End Property
    Public Property LAST_NAME() As Integer
        Get
            Return z_LAST_NAME
        End Get
        Set(ByVal Value As Integer)
            z_LAST_NAME = Value
        End Set
    End Property
    Public Property HIRED_ON() As Integer
        Get
            Return z_HIRED_ON
        End Get
        Set(ByVal Value As Integer)
            z_HIRED_ON = Value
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

Public Class EMPLOYEES
    Private z_EMPLOYEE_ID As Integer
    Private z_MANAGER_ID As Integer
    Private z_FIRST_NAME As String
    Private z_LAST_NAME As String
    Private z_HIRED_ON As Date
    Private z_CREATED_BY_LOGIN As String
    Private z_UPDATED_BY_LOGIN As String
    Private z_WhereClause As EMPLOYEES_Criteria
    Private z_OrderClause As EMPLOYEES_Order
    'Foreign Keys
    Protected z_ORDERS As Arraylist
    Protected Structure IsDirty_EMPLOYEES
        Public EMPLOYEE_ID As Boolean
        Public MANAGER_ID As Boolean
        Public FIRST_NAME As Boolean
        Public LAST_NAME As Boolean
        Public HIRED_ON As Boolean
        Public CREATED_BY_LOGIN As Boolean
        Public UPDATED_BY_LOGIN As Boolean
        Public ORDERS As Boolean
    End Structure
    Protected z_bool as IsDirty_EMPLOYEES
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EMPLOYEE_ID = True
            z_EMPLOYEE_ID = Value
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
    Public Property FIRST_NAME() As String
        Get
            Return z_FIRST_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.FIRST_NAME = True
            z_FIRST_NAME = Value
        End Set
    End Property
    Public Property LAST_NAME() As String
        Get
            Return z_LAST_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.LAST_NAME = True
            z_LAST_NAME = Value
        End Set
    End Property
    Public Property HIRED_ON() As Date
        Get
            Return z_HIRED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.HIRED_ON = True
            z_HIRED_ON = Value
        End Set
    End Property
    Public Property CREATED_BY_LOGIN() As String
        Get
            Return z_CREATED_BY_LOGIN
        End Get
        Set(ByVal Value As String)
            z_bool.CREATED_BY_LOGIN = True
            z_CREATED_BY_LOGIN = Value
        End Set
    End Property
    Public Property UPDATED_BY_LOGIN() As String
        Get
            Return z_UPDATED_BY_LOGIN
        End Get
        Set(ByVal Value As String)
            z_bool.UPDATED_BY_LOGIN = True
            z_UPDATED_BY_LOGIN = Value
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

                y_ORDERS.Where.EMPLOYEE_ID = z_EMPLOYEE_ID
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
    For i = 1 To 7
    if z_orderclause.EMPLOYEE_ID=i then z_sql = z_sql & z_sep & "EMPLOYEE_ID": z_sep=","
    if z_orderclause.EMPLOYEE_ID=-i then z_sql = z_sql & z_sep & "EMPLOYEE_ID desc ": z_sep=","
    if z_orderclause.MANAGER_ID=i then z_sql = z_sql & z_sep & "MANAGER_ID": z_sep=","
    if z_orderclause.MANAGER_ID=-i then z_sql = z_sql & z_sep & "MANAGER_ID desc ": z_sep=","
    if z_orderclause.FIRST_NAME=i then z_sql = z_sql & z_sep & "FIRST_NAME": z_sep=","
    if z_orderclause.FIRST_NAME=-i then z_sql = z_sql & z_sep & "FIRST_NAME desc ": z_sep=","
    if z_orderclause.LAST_NAME=i then z_sql = z_sql & z_sep & "LAST_NAME": z_sep=","
    if z_orderclause.LAST_NAME=-i then z_sql = z_sql & z_sep & "LAST_NAME desc ": z_sep=","
    if z_orderclause.HIRED_ON=i then z_sql = z_sql & z_sep & "HIRED_ON": z_sep=","
    if z_orderclause.HIRED_ON=-i then z_sql = z_sql & z_sep & "HIRED_ON desc ": z_sep=","
    if z_orderclause.CREATED_BY_LOGIN=i then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN": z_sep=","
    if z_orderclause.CREATED_BY_LOGIN=-i then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN desc ": z_sep=","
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
        If z_whereclause.z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "EMPLOYEE_ID", z_whereclause.EMPLOYEE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.MANAGER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "MANAGER_ID", z_whereclause.MANAGER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.FIRST_NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "FIRST_NAME", z_whereclause.FIRST_NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.LAST_NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "LAST_NAME", z_whereclause.LAST_NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.HIRED_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "HIRED_ON", z_whereclause.HIRED_ON, DbType.Date, "julianday"): z_sep = " and "
        If z_whereclause.z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CREATED_BY_LOGIN", z_whereclause.CREATED_BY_LOGIN, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "UPDATED_BY_LOGIN", z_whereclause.UPDATED_BY_LOGIN, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("EMPLOYEES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "EMPLOYEE_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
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
                cmd.ExecuteNonQuery()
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
            If z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & "EMPLOYEE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_EMPLOYEE_ID, DbType.Int32): z_sep = ", "
            If z_bool.MANAGER_ID then z_sql = z_sql & z_sep & "MANAGER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_MANAGER_ID, DbType.Int32): z_sep = ", "
            If z_bool.FIRST_NAME then z_sql = z_sql & z_sep & "FIRST_NAME=" & base_ShopWeb.Add_Parameter(cmd, z_FIRST_NAME, DbType.String): z_sep = ", "
            If z_bool.LAST_NAME then z_sql = z_sql & z_sep & "LAST_NAME=" & base_ShopWeb.Add_Parameter(cmd, z_LAST_NAME, DbType.String): z_sep = ", "
            If z_bool.HIRED_ON then z_sql = z_sql & z_sep & "HIRED_ON=" & base_ShopWeb.Add_Parameter(cmd, z_HIRED_ON, DbType.Date): z_sep = ", "
            If z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN=" & base_ShopWeb.Add_Parameter(cmd, z_CREATED_BY_LOGIN, DbType.String): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN=" & base_ShopWeb.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.EMPLOYEE_ID Then My_Key(0) = z_EMPLOYEE_ID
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
        z_bool.CREATED_BY_LOGIN = True
        z_CREATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        z_bool.UPDATED_BY_LOGIN = True
        z_UPDATED_BY_LOGIN = val(HttpContext.Current.Session("userid_num"))
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = ""
            z_sql = "insert into EMPLOYEES("
            z_values = ""
            If z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & "EMPLOYEE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_EMPLOYEE_ID, DbType.Int32): z_sep = ", "
            If z_bool.MANAGER_ID then z_sql = z_sql & z_sep & "MANAGER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_MANAGER_ID, DbType.Int32): z_sep = ", "
            If z_bool.FIRST_NAME then z_sql = z_sql & z_sep & "FIRST_NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_FIRST_NAME, DbType.String): z_sep = ", "
            If z_bool.LAST_NAME then z_sql = z_sql & z_sep & "LAST_NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_LAST_NAME, DbType.String): z_sep = ", "
            If z_bool.HIRED_ON then z_sql = z_sql & z_sep & "HIRED_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_HIRED_ON, DbType.Date): z_sep = ", "
            If z_bool.CREATED_BY_LOGIN then z_sql = z_sql & z_sep & "CREATED_BY_LOGIN": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CREATED_BY_LOGIN, DbType.String): z_sep = ", "
            If z_bool.UPDATED_BY_LOGIN then z_sql = z_sql & z_sep & "UPDATED_BY_LOGIN": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_UPDATED_BY_LOGIN, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.EMPLOYEE_ID Then My_Key = New Object() {z_EMPLOYEE_ID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetEMPLOYEESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("EMPLOYEE_ID")) Then z_EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                If Not IsDBNull(rdr("MANAGER_ID")) Then z_MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                If Not IsDBNull(rdr("FIRST_NAME")) Then z_FIRST_NAME=rdr("FIRST_NAME")
                If Not IsDBNull(rdr("LAST_NAME")) Then z_LAST_NAME=rdr("LAST_NAME")
                If Not IsDBNull(rdr("HIRED_ON")) Then z_HIRED_ON=base_ShopWeb.Date_Read(rdr("HIRED_ON"))
                If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then z_CREATED_BY_LOGIN=rdr("CREATED_BY_LOGIN")
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then z_UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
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
                If Not IsDBNull(rdr("EMPLOYEE_ID")) Then y_EMPLOYEES.EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                If Not IsDBNull(rdr("MANAGER_ID")) Then y_EMPLOYEES.MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                If Not IsDBNull(rdr("FIRST_NAME")) Then y_EMPLOYEES.FIRST_NAME=rdr("FIRST_NAME")
                If Not IsDBNull(rdr("LAST_NAME")) Then y_EMPLOYEES.LAST_NAME=rdr("LAST_NAME")
                If Not IsDBNull(rdr("HIRED_ON")) Then y_EMPLOYEES.HIRED_ON=base_ShopWeb.Date_Read(rdr("HIRED_ON"))
                If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then y_EMPLOYEES.CREATED_BY_LOGIN=rdr("CREATED_BY_LOGIN")
                If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_EMPLOYEES.UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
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
                    If Not IsDBNull(rdr("EMPLOYEE_ID")) Then y_EMPLOYEES.EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                    If Not IsDBNull(rdr("MANAGER_ID")) Then y_EMPLOYEES.MANAGER_ID=base_ShopWeb.Number_Read(rdr("MANAGER_ID"))
                    If Not IsDBNull(rdr("FIRST_NAME")) Then y_EMPLOYEES.FIRST_NAME=rdr("FIRST_NAME")
                    If Not IsDBNull(rdr("LAST_NAME")) Then y_EMPLOYEES.LAST_NAME=rdr("LAST_NAME")
                    If Not IsDBNull(rdr("HIRED_ON")) Then y_EMPLOYEES.HIRED_ON=base_ShopWeb.Date_Read(rdr("HIRED_ON"))
                    If Not IsDBNull(rdr("CREATED_BY_LOGIN")) Then y_EMPLOYEES.CREATED_BY_LOGIN=rdr("CREATED_BY_LOGIN")
                    If Not IsDBNull(rdr("UPDATED_BY_LOGIN")) Then y_EMPLOYEES.UPDATED_BY_LOGIN=rdr("UPDATED_BY_LOGIN")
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

Public Class ORDER_LINES_Criteria
    Private z_ORDER_ID As Integer
    Private z_LINE_NO As Integer
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_LINE_PRICE As  Decimal 
    Private z_MyWhere As String
    Public Structure IsDirty_ORDER_LINES
        Public ORDER_ID As Boolean
        Public LINE_NO As Boolean
        Public PRODUCT_ID As Boolean
        Public QUANTITY As Boolean
        Public LINE_PRICE As Boolean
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
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QUANTITY = True
            z_QUANTITY = Value
        End Set
    End Property
    Public Property LINE_PRICE() As  Decimal 
        Get
            Return z_LINE_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.LINE_PRICE = True
            z_LINE_PRICE = Value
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
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_LINE_PRICE As Integer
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
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_QUANTITY = Value
        End Set
    End Property
    Public Property LINE_PRICE() As Integer
        Get
            Return z_LINE_PRICE
        End Get
        Set(ByVal Value As Integer)
            z_LINE_PRICE = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDER_LINES
    Private z_ORDER_ID As Integer
    Private z_LINE_NO As Integer
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_LINE_PRICE As  Decimal 
    Private z_WhereClause As ORDER_LINES_Criteria
    Private z_OrderClause As ORDER_LINES_Order
    'Foreign Keys
    Private z_PRODUCTS As PRODUCTS
    Private z_ORDERS As ORDERS
    Protected Structure IsDirty_ORDER_LINES
        Public ORDER_ID As Boolean
        Public LINE_NO As Boolean
        Public PRODUCT_ID As Boolean
        Public QUANTITY As Boolean
        Public LINE_PRICE As Boolean
        Public PRODUCTS As Boolean
        Public ORDERS As Boolean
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
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QUANTITY = True
            z_QUANTITY = Value
        End Set
    End Property
    Public Property LINE_PRICE() As  Decimal 
        Get
            Return z_LINE_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.LINE_PRICE = True
            z_LINE_PRICE = Value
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
    Public ReadOnly Property PRODUCTS() As PRODUCTS
        Get
            If Not z_bool.PRODUCTS Then
                z_PRODUCTS = New PRODUCTS

                z_PRODUCTS.Where.PRODUCT_ID = z_PRODUCT_ID
                z_PRODUCTS.search()
                z_bool.PRODUCTS = True
            End If
            Return z_PRODUCTS
        End Get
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
    For i = 1 To 5
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.LINE_NO=i then z_sql = z_sql & z_sep & "LINE_NO": z_sep=","
    if z_orderclause.LINE_NO=-i then z_sql = z_sql & z_sep & "LINE_NO desc ": z_sep=","
    if z_orderclause.PRODUCT_ID=i then z_sql = z_sql & z_sep & "PRODUCT_ID": z_sep=","
    if z_orderclause.PRODUCT_ID=-i then z_sql = z_sql & z_sep & "PRODUCT_ID desc ": z_sep=","
    if z_orderclause.QUANTITY=i then z_sql = z_sql & z_sep & "QUANTITY": z_sep=","
    if z_orderclause.QUANTITY=-i then z_sql = z_sql & z_sep & "QUANTITY desc ": z_sep=","
    if z_orderclause.LINE_PRICE=i then z_sql = z_sql & z_sep & "LINE_PRICE": z_sep=","
    if z_orderclause.LINE_PRICE=-i then z_sql = z_sql & z_sep & "LINE_PRICE desc ": z_sep=","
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
        If z_whereclause.z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCT_ID", z_whereclause.PRODUCT_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.QUANTITY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "QUANTITY", z_whereclause.QUANTITY, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.LINE_PRICE then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "LINE_PRICE", z_whereclause.LINE_PRICE, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ORDER_LINES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "LINE_NO", My_Key(1), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(1)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
        My_Key(1) = base_ShopWeb.Number_Read(rdr("LINE_NO"))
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
                cmd.ExecuteNonQuery()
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
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID=" & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.QUANTITY then z_sql = z_sql & z_sep & "QUANTITY=" & base_ShopWeb.Add_Parameter(cmd, z_QUANTITY, DbType.Int32): z_sep = ", "
            If z_bool.LINE_PRICE then z_sql = z_sql & z_sep & "LINE_PRICE=" & base_ShopWeb.Add_Parameter(cmd, z_LINE_PRICE, DbType.Double): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
                If z_bool.LINE_NO Then My_Key(1) = z_LINE_NO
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
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.QUANTITY then z_sql = z_sql & z_sep & "QUANTITY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_QUANTITY, DbType.Int32): z_sep = ", "
            If z_bool.LINE_PRICE then z_sql = z_sql & z_sep & "LINE_PRICE": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_LINE_PRICE, DbType.Double): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.ORDER_ID And z_bool.LINE_NO Then My_Key = New Object() {z_ORDER_ID, z_LINE_NO}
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
                If Not IsDBNull(rdr("PRODUCT_ID")) Then z_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("QUANTITY")) Then z_QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                If Not IsDBNull(rdr("LINE_PRICE")) Then z_LINE_PRICE=base_ShopWeb.Number_Read(rdr("LINE_PRICE"))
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
                If Not IsDBNull(rdr("PRODUCT_ID")) Then y_ORDER_LINES.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("QUANTITY")) Then y_ORDER_LINES.QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                If Not IsDBNull(rdr("LINE_PRICE")) Then y_ORDER_LINES.LINE_PRICE=base_ShopWeb.Number_Read(rdr("LINE_PRICE"))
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
                    If Not IsDBNull(rdr("PRODUCT_ID")) Then y_ORDER_LINES.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                    If Not IsDBNull(rdr("QUANTITY")) Then y_ORDER_LINES.QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                    If Not IsDBNull(rdr("LINE_PRICE")) Then y_ORDER_LINES.LINE_PRICE=base_ShopWeb.Number_Read(rdr("LINE_PRICE"))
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

Public Class ORDER_TOTALS_Criteria
    Private z_ORDER_ID As Integer
    Private z_CUSTOMER_ID As Integer
    Private z_TOTAL As String
    Private z_MyWhere As String
    Public Structure IsDirty_ORDER_TOTALS
        Public ORDER_ID As Boolean
        Public CUSTOMER_ID As Boolean
        Public TOTAL As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_ORDER_TOTALS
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
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
        End Set
    End Property
    Public Property TOTAL() As String
        Get
            Return z_TOTAL
        End Get
        Set(ByVal Value As String)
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

Public Class ORDER_TOTALS_Order
    Private z_ORDER_ID As Integer
    Private z_CUSTOMER_ID As Integer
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
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMER_ID = Value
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

Public Class ORDER_TOTALS
    Private z_ORDER_ID As Integer
    Private z_CUSTOMER_ID As Integer
    Private z_TOTAL As String
    Private z_WhereClause As ORDER_TOTALS_Criteria
    Private z_OrderClause As ORDER_TOTALS_Order
    Protected Structure IsDirty_ORDER_TOTALS
        Public ORDER_ID As Boolean
        Public CUSTOMER_ID As Boolean
        Public TOTAL As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDER_TOTALS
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
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
        End Set
    End Property
    Public Property TOTAL() As String
        Get
            Return z_TOTAL
        End Get
        Set(ByVal Value As String)
            z_bool.TOTAL = True
            z_TOTAL = Value
        End Set
    End Property
    Public Property Where() As ORDER_TOTALS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As ORDER_TOTALS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As ORDER_TOTALS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDER_TOTALS_Order)
            z_OrderClause = Value
        End Set
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new ORDER_TOTALS_Criteria
                z_OrderClause = new ORDER_TOTALS_Order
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
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.CUSTOMER_ID=i then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_sep=","
    if z_orderclause.CUSTOMER_ID=-i then z_sql = z_sql & z_sep & "CUSTOMER_ID desc ": z_sep=","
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
        If z_whereclause.z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMER_ID", z_whereclause.CUSTOMER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.TOTAL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "TOTAL", z_whereclause.TOTAL, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by the values of all its columns (no primary key).
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ORDER_TOTALS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "CUSTOMER_ID", My_Key(1), DbType.Int32)
        z_sql = z_sql & " and " & base_ShopWeb.Condition(cmd, "TOTAL", My_Key(2), DbType.String)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(2)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
        My_Key(1) = base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
        My_Key(2) = rdr("TOTAL")
    End Sub
    Private Function GetORDER_TOTALSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from ORDER_TOTALS" & My_Where(cmd)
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
                cmd.CommandText = "Delete from ORDER_TOTALS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from ORDER_TOTALS" & My_Key_Where(cmd)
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
            z_sql = "update ORDER_TOTALS set "
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.TOTAL then z_sql = z_sql & z_sep & "TOTAL=" & base_ShopWeb.Add_Parameter(cmd, z_TOTAL, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                base_ShopWeb.Execute_On_One_Row(cmd)
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
                If z_bool.CUSTOMER_ID Then My_Key(1) = z_CUSTOMER_ID
                If z_bool.TOTAL Then My_Key(2) = z_TOTAL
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
            z_sql = "insert into ORDER_TOTALS("
            z_values = ""
            If z_bool.ORDER_ID then z_sql = z_sql & z_sep & "ORDER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDER_ID, DbType.Int32): z_sep = ", "
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.TOTAL then z_sql = z_sql & z_sep & "TOTAL": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_TOTAL, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetORDER_TOTALSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("ORDER_ID")) Then z_ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then z_CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("TOTAL")) Then z_TOTAL=rdr("TOTAL")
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
                    cmd.CommandText = "select * from ORDER_TOTALS" & z_where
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
        dim y_ORDER_TOTALS as ORDER_TOTALS
        Try
            rdr = GetORDER_TOTALSReader()
            While (rdr.Read())
                y_ORDER_TOTALS = New ORDER_TOTALS()
                If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDER_TOTALS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_ORDER_TOTALS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("TOTAL")) Then y_ORDER_TOTALS.TOTAL=rdr("TOTAL")
                y_ORDER_TOTALS.Take_Key(rdr)
                liste.Add (y_ORDER_TOTALS)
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
        dim y_ORDER_TOTALS as ORDER_TOTALS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_ORDER_TOTALS = New ORDER_TOTALS()
                    If Not IsDBNull(rdr("ORDER_ID")) Then y_ORDER_TOTALS.ORDER_ID=base_ShopWeb.Number_Read(rdr("ORDER_ID"))
                    If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_ORDER_TOTALS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                    If Not IsDBNull(rdr("TOTAL")) Then y_ORDER_TOTALS.TOTAL=rdr("TOTAL")
                    y_ORDER_TOTALS.Take_Key(rdr)
                    liste.Add (y_ORDER_TOTALS)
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
    Private z_CUSTOMER_ID As Integer
    Private z_EMPLOYEE_ID As Integer
    Private z_ORDERED_ON As Date
    Private z_STATUS As String
    Private z_NOTES As String
    Private z_MyWhere As String
    Public Structure IsDirty_ORDERS
        Public ORDER_ID As Boolean
        Public CUSTOMER_ID As Boolean
        Public EMPLOYEE_ID As Boolean
        Public ORDERED_ON As Boolean
        Public STATUS As Boolean
        Public NOTES As Boolean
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
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
        End Set
    End Property
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EMPLOYEE_ID = True
            z_EMPLOYEE_ID = Value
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
    Public Property STATUS() As String
        Get
            Return z_STATUS
        End Get
        Set(ByVal Value As String)
            z_bool.STATUS = True
            z_STATUS = Value
        End Set
    End Property
    Public Property NOTES() As String
        Get
            Return z_NOTES
        End Get
        Set(ByVal Value As String)
            z_bool.NOTES = True
            z_NOTES = Value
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
    Private z_CUSTOMER_ID As Integer
    Private z_EMPLOYEE_ID As Integer
    Private z_ORDERED_ON As Integer
    Private z_STATUS As Integer
    Private z_NOTES As Integer
#Region "Propriétés"
    Public Property ORDER_ID() As Integer
        Get
            Return z_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_ID = Value
        End Set
    End Property
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMER_ID = Value
        End Set
    End Property
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_EMPLOYEE_ID = Value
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
    Public Property STATUS() As Integer
        Get
            Return z_STATUS
        End Get
        Set(ByVal Value As Integer)
            z_STATUS = Value
        End Set
    End Property
    Public Property NOTES() As Integer
        Get
            Return z_NOTES
        End Get
        Set(ByVal Value As Integer)
            z_NOTES = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDERS
    Private z_ORDER_ID As Integer
    Private z_CUSTOMER_ID As Integer
    Private z_EMPLOYEE_ID As Integer
    Private z_ORDERED_ON As Date
    Private z_STATUS As String
    Private z_NOTES As String
    Private z_WhereClause As ORDERS_Criteria
    Private z_OrderClause As ORDERS_Order
    'Foreign Keys
    Private z_EMPLOYEES As EMPLOYEES
    Private z_CUSTOMERS As CUSTOMERS
    Protected z_ORDER_LINES As Arraylist
    Protected Structure IsDirty_ORDERS
        Public ORDER_ID As Boolean
        Public CUSTOMER_ID As Boolean
        Public EMPLOYEE_ID As Boolean
        Public ORDERED_ON As Boolean
        Public STATUS As Boolean
        Public NOTES As Boolean
        Public EMPLOYEES As Boolean
        Public CUSTOMERS As Boolean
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
    Public Property CUSTOMER_ID() As Integer
        Get
            Return z_CUSTOMER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMER_ID = True
            z_CUSTOMER_ID = Value
        End Set
    End Property
    Public Property EMPLOYEE_ID() As Integer
        Get
            Return z_EMPLOYEE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.EMPLOYEE_ID = True
            z_EMPLOYEE_ID = Value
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
    Public Property STATUS() As String
        Get
            Return z_STATUS
        End Get
        Set(ByVal Value As String)
            z_bool.STATUS = True
            z_STATUS = Value
        End Set
    End Property
    Public Property NOTES() As String
        Get
            Return z_NOTES
        End Get
        Set(ByVal Value As String)
            z_bool.NOTES = True
            z_NOTES = Value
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
    Public ReadOnly Property EMPLOYEES() As EMPLOYEES
        Get
            If Not z_bool.EMPLOYEES Then
                z_EMPLOYEES = New EMPLOYEES

                z_EMPLOYEES.Where.EMPLOYEE_ID = z_EMPLOYEE_ID
                z_EMPLOYEES.search()
                z_bool.EMPLOYEES = True
            End If
            Return z_EMPLOYEES
        End Get
    End Property
    Public ReadOnly Property CUSTOMERS() As CUSTOMERS
        Get
            If Not z_bool.CUSTOMERS Then
                z_CUSTOMERS = New CUSTOMERS

                z_CUSTOMERS.Where.CUSTOMER_ID = z_CUSTOMER_ID
                z_CUSTOMERS.search()
                z_bool.CUSTOMERS = True
            End If
            Return z_CUSTOMERS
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
    For i = 1 To 6
    if z_orderclause.ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_ID": z_sep=","
    if z_orderclause.ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_ID desc ": z_sep=","
    if z_orderclause.CUSTOMER_ID=i then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_sep=","
    if z_orderclause.CUSTOMER_ID=-i then z_sql = z_sql & z_sep & "CUSTOMER_ID desc ": z_sep=","
    if z_orderclause.EMPLOYEE_ID=i then z_sql = z_sql & z_sep & "EMPLOYEE_ID": z_sep=","
    if z_orderclause.EMPLOYEE_ID=-i then z_sql = z_sql & z_sep & "EMPLOYEE_ID desc ": z_sep=","
    if z_orderclause.ORDERED_ON=i then z_sql = z_sql & z_sep & "ORDERED_ON": z_sep=","
    if z_orderclause.ORDERED_ON=-i then z_sql = z_sql & z_sep & "ORDERED_ON desc ": z_sep=","
    if z_orderclause.STATUS=i then z_sql = z_sql & z_sep & "STATUS": z_sep=","
    if z_orderclause.STATUS=-i then z_sql = z_sql & z_sep & "STATUS desc ": z_sep=","
    if z_orderclause.NOTES=i then z_sql = z_sql & z_sep & "NOTES": z_sep=","
    if z_orderclause.NOTES=-i then z_sql = z_sql & z_sep & "NOTES desc ": z_sep=","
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
        If z_whereclause.z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMER_ID", z_whereclause.CUSTOMER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "EMPLOYEE_ID", z_whereclause.EMPLOYEE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.ORDERED_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDERED_ON", z_whereclause.ORDERED_ON, DbType.Date, "julianday"): z_sep = " and "
        If z_whereclause.z_bool.STATUS then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "STATUS", z_whereclause.STATUS, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.NOTES then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "NOTES", z_whereclause.NOTES, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("ORDERS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "ORDER_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("ORDER_ID"))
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
                cmd.ExecuteNonQuery()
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
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & "EMPLOYEE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_EMPLOYEE_ID, DbType.Int32): z_sep = ", "
            If z_bool.ORDERED_ON then z_sql = z_sql & z_sep & "ORDERED_ON=" & base_ShopWeb.Add_Parameter(cmd, z_ORDERED_ON, DbType.Date): z_sep = ", "
            If z_bool.STATUS then z_sql = z_sql & z_sep & "STATUS=" & base_ShopWeb.Add_Parameter(cmd, z_STATUS, DbType.String): z_sep = ", "
            If z_bool.NOTES then z_sql = z_sql & z_sep & "NOTES=" & base_ShopWeb.Add_Parameter(cmd, z_NOTES, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.ORDER_ID Then My_Key(0) = z_ORDER_ID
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
            If z_bool.CUSTOMER_ID then z_sql = z_sql & z_sep & "CUSTOMER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CUSTOMER_ID, DbType.Int32): z_sep = ", "
            If z_bool.EMPLOYEE_ID then z_sql = z_sql & z_sep & "EMPLOYEE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_EMPLOYEE_ID, DbType.Int32): z_sep = ", "
            If z_bool.ORDERED_ON then z_sql = z_sql & z_sep & "ORDERED_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ORDERED_ON, DbType.Date): z_sep = ", "
            If z_bool.STATUS then z_sql = z_sql & z_sep & "STATUS": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_STATUS, DbType.String): z_sep = ", "
            If z_bool.NOTES then z_sql = z_sql & z_sep & "NOTES": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_NOTES, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.ORDER_ID Then My_Key = New Object() {z_ORDER_ID}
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
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then z_CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("EMPLOYEE_ID")) Then z_EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                If Not IsDBNull(rdr("ORDERED_ON")) Then z_ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                If Not IsDBNull(rdr("STATUS")) Then z_STATUS=rdr("STATUS")
                If Not IsDBNull(rdr("NOTES")) Then z_NOTES=rdr("NOTES")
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
                If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_ORDERS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                If Not IsDBNull(rdr("EMPLOYEE_ID")) Then y_ORDERS.EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                If Not IsDBNull(rdr("ORDERED_ON")) Then y_ORDERS.ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                If Not IsDBNull(rdr("STATUS")) Then y_ORDERS.STATUS=rdr("STATUS")
                If Not IsDBNull(rdr("NOTES")) Then y_ORDERS.NOTES=rdr("NOTES")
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
                    If Not IsDBNull(rdr("CUSTOMER_ID")) Then y_ORDERS.CUSTOMER_ID=base_ShopWeb.Number_Read(rdr("CUSTOMER_ID"))
                    If Not IsDBNull(rdr("EMPLOYEE_ID")) Then y_ORDERS.EMPLOYEE_ID=base_ShopWeb.Number_Read(rdr("EMPLOYEE_ID"))
                    If Not IsDBNull(rdr("ORDERED_ON")) Then y_ORDERS.ORDERED_ON=base_ShopWeb.Date_Read(rdr("ORDERED_ON"))
                    If Not IsDBNull(rdr("STATUS")) Then y_ORDERS.STATUS=rdr("STATUS")
                    If Not IsDBNull(rdr("NOTES")) Then y_ORDERS.NOTES=rdr("NOTES")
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

Public Class PRODUCTS_Criteria
    Private z_PRODUCT_ID As Integer
    Private z_CATEGORY_ID As Integer
    Private z_NAME As String
    Private z_UNIT_PRICE As  Decimal 
    Private z_WEIGHT_KG As Decimal
    Private z_IN_STOCK As Integer
    Private z_ADDED_ON As Date
    Private z_MyWhere As String
    Public Structure IsDirty_PRODUCTS
        Public PRODUCT_ID As Boolean
        Public CATEGORY_ID As Boolean
        Public NAME As Boolean
        Public UNIT_PRICE As Boolean
        Public WEIGHT_KG As Boolean
        Public IN_STOCK As Boolean
        Public ADDED_ON As Boolean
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
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CATEGORY_ID = True
            z_CATEGORY_ID = Value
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
    Public Property UNIT_PRICE() As  Decimal 
        Get
            Return z_UNIT_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.UNIT_PRICE = True
            z_UNIT_PRICE = Value
        End Set
    End Property
    Public Property WEIGHT_KG() As Decimal
        Get
            Return z_WEIGHT_KG
        End Get
        Set(ByVal Value As Decimal)
            z_bool.WEIGHT_KG = True
            z_WEIGHT_KG = Value
        End Set
    End Property
    Public Property IN_STOCK() As Integer
        Get
            Return z_IN_STOCK
        End Get
        Set(ByVal Value As Integer)
            z_bool.IN_STOCK = True
            z_IN_STOCK = Value
        End Set
    End Property
    Public Property ADDED_ON() As Date
        Get
            Return z_ADDED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.ADDED_ON = True
            z_ADDED_ON = Value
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
    Private z_CATEGORY_ID As Integer
    Private z_NAME As Integer
    Private z_UNIT_PRICE As Integer
    Private z_WEIGHT_KG As Integer
    Private z_IN_STOCK As Integer
    Private z_ADDED_ON As Integer
#Region "Propriétés"
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_CATEGORY_ID = Value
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
    Public Property UNIT_PRICE() As Integer
        Get
            Return z_UNIT_PRICE
        End Get
        Set(ByVal Value As Integer)
            z_UNIT_PRICE = Value
        End Set
    End Property
    Public Property WEIGHT_KG() As Integer
        Get
            Return z_WEIGHT_KG
        End Get
        Set(ByVal Value As Integer)
            z_WEIGHT_KG = Value
        End Set
    End Property
    Public Property IN_STOCK() As Integer
        Get
            Return z_IN_STOCK
        End Get
        Set(ByVal Value As Integer)
            z_IN_STOCK = Value
        End Set
    End Property
    Public Property ADDED_ON() As Integer
        Get
            Return z_ADDED_ON
        End Get
        Set(ByVal Value As Integer)
            z_ADDED_ON = Value
        End Set
    End Property
#End Region
End Class

Public Class PRODUCTS
    Private z_PRODUCT_ID As Integer
    Private z_CATEGORY_ID As Integer
    Private z_NAME As String
    Private z_UNIT_PRICE As  Decimal 
    Private z_WEIGHT_KG As Decimal
    Private z_IN_STOCK As Integer
    Private z_ADDED_ON As Date
    Private z_WhereClause As PRODUCTS_Criteria
    Private z_OrderClause As PRODUCTS_Order
    'Foreign Keys
    Private z_CATEGORIES As CATEGORIES
    Protected z_ORDER_LINES As Arraylist
    Protected z_TRANSFERS As Arraylist
    Protected Structure IsDirty_PRODUCTS
        Public PRODUCT_ID As Boolean
        Public CATEGORY_ID As Boolean
        Public NAME As Boolean
        Public UNIT_PRICE As Boolean
        Public WEIGHT_KG As Boolean
        Public IN_STOCK As Boolean
        Public ADDED_ON As Boolean
        Public CATEGORIES As Boolean
        Public ORDER_LINES As Boolean
        Public TRANSFERS As Boolean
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
    Public Property CATEGORY_ID() As Integer
        Get
            Return z_CATEGORY_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CATEGORY_ID = True
            z_CATEGORY_ID = Value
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
    Public Property UNIT_PRICE() As  Decimal 
        Get
            Return z_UNIT_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.UNIT_PRICE = True
            z_UNIT_PRICE = Value
        End Set
    End Property
    Public Property WEIGHT_KG() As Decimal
        Get
            Return z_WEIGHT_KG
        End Get
        Set(ByVal Value As Decimal)
            z_bool.WEIGHT_KG = True
            z_WEIGHT_KG = Value
        End Set
    End Property
    Public Property IN_STOCK() As Integer
        Get
            Return z_IN_STOCK
        End Get
        Set(ByVal Value As Integer)
            z_bool.IN_STOCK = True
            z_IN_STOCK = Value
        End Set
    End Property
    Public Property ADDED_ON() As Date
        Get
            Return z_ADDED_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.ADDED_ON = True
            z_ADDED_ON = Value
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
    Public ReadOnly Property CATEGORIES() As CATEGORIES
        Get
            If Not z_bool.CATEGORIES Then
                z_CATEGORIES = New CATEGORIES

                z_CATEGORIES.Where.CATEGORY_ID = z_CATEGORY_ID
                z_CATEGORIES.search()
                z_bool.CATEGORIES = True
            End If
            Return z_CATEGORIES
        End Get
    End Property
    Public ReadOnly Property ORDER_LINES() As ArrayList
        Get
            If Not z_bool.ORDER_LINES Then
                Dim y_ORDER_LINES As ORDER_LINES
                y_ORDER_LINES = New ORDER_LINES

                y_ORDER_LINES.Where.PRODUCT_ID = z_PRODUCT_ID
                z_ORDER_LINES = y_ORDER_LINES.list
                z_bool.ORDER_LINES = True
            End If
            Return z_ORDER_LINES
        End Get
    End Property
    Public ReadOnly Property TRANSFERS() As ArrayList
        Get
            If Not z_bool.TRANSFERS Then
                Dim y_TRANSFERS As TRANSFERS
                y_TRANSFERS = New TRANSFERS

                y_TRANSFERS.Where.PRODUCT_ID = z_PRODUCT_ID
                z_TRANSFERS = y_TRANSFERS.list
                z_bool.TRANSFERS = True
            End If
            Return z_TRANSFERS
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
    For i = 1 To 7
    if z_orderclause.PRODUCT_ID=i then z_sql = z_sql & z_sep & "PRODUCT_ID": z_sep=","
    if z_orderclause.PRODUCT_ID=-i then z_sql = z_sql & z_sep & "PRODUCT_ID desc ": z_sep=","
    if z_orderclause.CATEGORY_ID=i then z_sql = z_sql & z_sep & "CATEGORY_ID": z_sep=","
    if z_orderclause.CATEGORY_ID=-i then z_sql = z_sql & z_sep & "CATEGORY_ID desc ": z_sep=","
    if z_orderclause.NAME=i then z_sql = z_sql & z_sep & "NAME": z_sep=","
    if z_orderclause.NAME=-i then z_sql = z_sql & z_sep & "NAME desc ": z_sep=","
    if z_orderclause.UNIT_PRICE=i then z_sql = z_sql & z_sep & "UNIT_PRICE": z_sep=","
    if z_orderclause.UNIT_PRICE=-i then z_sql = z_sql & z_sep & "UNIT_PRICE desc ": z_sep=","
    if z_orderclause.WEIGHT_KG=i then z_sql = z_sql & z_sep & "WEIGHT_KG": z_sep=","
    if z_orderclause.WEIGHT_KG=-i then z_sql = z_sql & z_sep & "WEIGHT_KG desc ": z_sep=","
    if z_orderclause.IN_STOCK=i then z_sql = z_sql & z_sep & "IN_STOCK": z_sep=","
    if z_orderclause.IN_STOCK=-i then z_sql = z_sql & z_sep & "IN_STOCK desc ": z_sep=","
    if z_orderclause.ADDED_ON=i then z_sql = z_sql & z_sep & "ADDED_ON": z_sep=","
    if z_orderclause.ADDED_ON=-i then z_sql = z_sql & z_sep & "ADDED_ON desc ": z_sep=","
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
        If z_whereclause.z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CATEGORY_ID", z_whereclause.CATEGORY_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "NAME", z_whereclause.NAME, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.UNIT_PRICE then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "UNIT_PRICE", z_whereclause.UNIT_PRICE, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.WEIGHT_KG then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "WEIGHT_KG", z_whereclause.WEIGHT_KG, DbType.Double): z_sep = " and "
        If z_whereclause.z_bool.IN_STOCK then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "IN_STOCK", z_whereclause.IN_STOCK, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.ADDED_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ADDED_ON", z_whereclause.ADDED_ON, DbType.Date, "julianday"): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("PRODUCTS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "PRODUCT_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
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
                cmd.ExecuteNonQuery()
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
            If z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & "CATEGORY_ID=" & base_ShopWeb.Add_Parameter(cmd, z_CATEGORY_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME=" & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.UNIT_PRICE then z_sql = z_sql & z_sep & "UNIT_PRICE=" & base_ShopWeb.Add_Parameter(cmd, z_UNIT_PRICE, DbType.Double): z_sep = ", "
            If z_bool.WEIGHT_KG then z_sql = z_sql & z_sep & "WEIGHT_KG=" & base_ShopWeb.Add_Parameter(cmd, z_WEIGHT_KG, DbType.Double): z_sep = ", "
            If z_bool.IN_STOCK then z_sql = z_sql & z_sep & "IN_STOCK=" & base_ShopWeb.Add_Parameter(cmd, z_IN_STOCK, DbType.Int32): z_sep = ", "
            If z_bool.ADDED_ON then z_sql = z_sql & z_sep & "ADDED_ON=" & base_ShopWeb.Add_Parameter(cmd, z_ADDED_ON, DbType.Date): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.PRODUCT_ID Then My_Key(0) = z_PRODUCT_ID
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
            If z_bool.CATEGORY_ID then z_sql = z_sql & z_sep & "CATEGORY_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CATEGORY_ID, DbType.Int32): z_sep = ", "
            If z_bool.NAME then z_sql = z_sql & z_sep & "NAME": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_NAME, DbType.String): z_sep = ", "
            If z_bool.UNIT_PRICE then z_sql = z_sql & z_sep & "UNIT_PRICE": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_UNIT_PRICE, DbType.Double): z_sep = ", "
            If z_bool.WEIGHT_KG then z_sql = z_sql & z_sep & "WEIGHT_KG": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_WEIGHT_KG, DbType.Double): z_sep = ", "
            If z_bool.IN_STOCK then z_sql = z_sql & z_sep & "IN_STOCK": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_IN_STOCK, DbType.Int32): z_sep = ", "
            If z_bool.ADDED_ON then z_sql = z_sql & z_sep & "ADDED_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_ADDED_ON, DbType.Date): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.PRODUCT_ID Then My_Key = New Object() {z_PRODUCT_ID}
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
                If Not IsDBNull(rdr("CATEGORY_ID")) Then z_CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                If Not IsDBNull(rdr("NAME")) Then z_NAME=rdr("NAME")
                If Not IsDBNull(rdr("UNIT_PRICE")) Then z_UNIT_PRICE=base_ShopWeb.Number_Read(rdr("UNIT_PRICE"))
                If Not IsDBNull(rdr("WEIGHT_KG")) Then z_WEIGHT_KG=base_ShopWeb.Number_Read(rdr("WEIGHT_KG"))
                If Not IsDBNull(rdr("IN_STOCK")) Then z_IN_STOCK=base_ShopWeb.Number_Read(rdr("IN_STOCK"))
                If Not IsDBNull(rdr("ADDED_ON")) Then z_ADDED_ON=base_ShopWeb.Date_Read(rdr("ADDED_ON"))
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
                If Not IsDBNull(rdr("CATEGORY_ID")) Then y_PRODUCTS.CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                If Not IsDBNull(rdr("NAME")) Then y_PRODUCTS.NAME=rdr("NAME")
                If Not IsDBNull(rdr("UNIT_PRICE")) Then y_PRODUCTS.UNIT_PRICE=base_ShopWeb.Number_Read(rdr("UNIT_PRICE"))
                If Not IsDBNull(rdr("WEIGHT_KG")) Then y_PRODUCTS.WEIGHT_KG=base_ShopWeb.Number_Read(rdr("WEIGHT_KG"))
                If Not IsDBNull(rdr("IN_STOCK")) Then y_PRODUCTS.IN_STOCK=base_ShopWeb.Number_Read(rdr("IN_STOCK"))
                If Not IsDBNull(rdr("ADDED_ON")) Then y_PRODUCTS.ADDED_ON=base_ShopWeb.Date_Read(rdr("ADDED_ON"))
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
                    If Not IsDBNull(rdr("CATEGORY_ID")) Then y_PRODUCTS.CATEGORY_ID=base_ShopWeb.Number_Read(rdr("CATEGORY_ID"))
                    If Not IsDBNull(rdr("NAME")) Then y_PRODUCTS.NAME=rdr("NAME")
                    If Not IsDBNull(rdr("UNIT_PRICE")) Then y_PRODUCTS.UNIT_PRICE=base_ShopWeb.Number_Read(rdr("UNIT_PRICE"))
                    If Not IsDBNull(rdr("WEIGHT_KG")) Then y_PRODUCTS.WEIGHT_KG=base_ShopWeb.Number_Read(rdr("WEIGHT_KG"))
                    If Not IsDBNull(rdr("IN_STOCK")) Then y_PRODUCTS.IN_STOCK=base_ShopWeb.Number_Read(rdr("IN_STOCK"))
                    If Not IsDBNull(rdr("ADDED_ON")) Then y_PRODUCTS.ADDED_ON=base_ShopWeb.Date_Read(rdr("ADDED_ON"))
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

Public Class TRANSFERS_Criteria
    Private z_TRANSFER_ID As Integer
    Private z_FROM_WAREHOUSE_ID As Integer
    Private z_TO_WAREHOUSE_ID As Integer
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_SENT_ON As Date
    Private z_MyWhere As String
    Public Structure IsDirty_TRANSFERS
        Public TRANSFER_ID As Boolean
        Public FROM_WAREHOUSE_ID As Boolean
        Public TO_WAREHOUSE_ID As Boolean
        Public PRODUCT_ID As Boolean
        Public QUANTITY As Boolean
        Public SENT_ON As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_TRANSFERS
#Region "Propriétés"
    Public Property TRANSFER_ID() As Integer
        Get
            Return z_TRANSFER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.TRANSFER_ID = True
            z_TRANSFER_ID = Value
        End Set
    End Property
    Public Property FROM_WAREHOUSE_ID() As Integer
        Get
            Return z_FROM_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.FROM_WAREHOUSE_ID = True
            z_FROM_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property TO_WAREHOUSE_ID() As Integer
        Get
            Return z_TO_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.TO_WAREHOUSE_ID = True
            z_TO_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QUANTITY = True
            z_QUANTITY = Value
        End Set
    End Property
    Public Property SENT_ON() As Date
        Get
            Return z_SENT_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.SENT_ON = True
            z_SENT_ON = Value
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

Public Class TRANSFERS_Order
    Private z_TRANSFER_ID As Integer
    Private z_FROM_WAREHOUSE_ID As Integer
    Private z_TO_WAREHOUSE_ID As Integer
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_SENT_ON As Integer
#Region "Propriétés"
    Public Property TRANSFER_ID() As Integer
        Get
            Return z_TRANSFER_ID
        End Get
        Set(ByVal Value As Integer)
            z_TRANSFER_ID = Value
        End Set
    End Property
    Public Property FROM_WAREHOUSE_ID() As Integer
        Get
            Return z_FROM_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_FROM_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property TO_WAREHOUSE_ID() As Integer
        Get
            Return z_TO_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_TO_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_QUANTITY = Value
        End Set
    End Property
    Public Property SENT_ON() As Integer
        Get
            Return z_SENT_ON
        End Get
        Set(ByVal Value As Integer)
            z_SENT_ON = Value
        End Set
    End Property
#End Region
End Class

Public Class TRANSFERS
    Private z_TRANSFER_ID As Integer
    Private z_FROM_WAREHOUSE_ID As Integer
    Private z_TO_WAREHOUSE_ID As Integer
    Private z_PRODUCT_ID As Integer
    Private z_QUANTITY As Integer
    Private z_SENT_ON As Date
    Private z_WhereClause As TRANSFERS_Criteria
    Private z_OrderClause As TRANSFERS_Order
    'Foreign Keys
    Private z_PRODUCTS As PRODUCTS
    Private z_WAREHOUSES As WAREHOUSES
    Protected Structure IsDirty_TRANSFERS
        Public TRANSFER_ID As Boolean
        Public FROM_WAREHOUSE_ID As Boolean
        Public TO_WAREHOUSE_ID As Boolean
        Public PRODUCT_ID As Boolean
        Public QUANTITY As Boolean
        Public SENT_ON As Boolean
        Public PRODUCTS As Boolean
        Public WAREHOUSES As Boolean
    End Structure
    Protected z_bool as IsDirty_TRANSFERS
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property TRANSFER_ID() As Integer
        Get
            Return z_TRANSFER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.TRANSFER_ID = True
            z_TRANSFER_ID = Value
        End Set
    End Property
    Public Property FROM_WAREHOUSE_ID() As Integer
        Get
            Return z_FROM_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.FROM_WAREHOUSE_ID = True
            z_FROM_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property TO_WAREHOUSE_ID() As Integer
        Get
            Return z_TO_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.TO_WAREHOUSE_ID = True
            z_TO_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property PRODUCT_ID() As Integer
        Get
            Return z_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCT_ID = True
            z_PRODUCT_ID = Value
        End Set
    End Property
    Public Property QUANTITY() As Integer
        Get
            Return z_QUANTITY
        End Get
        Set(ByVal Value As Integer)
            z_bool.QUANTITY = True
            z_QUANTITY = Value
        End Set
    End Property
    Public Property SENT_ON() As Date
        Get
            Return z_SENT_ON
        End Get
        Set(ByVal Value As Date)
            z_bool.SENT_ON = True
            z_SENT_ON = Value
        End Set
    End Property
    Public Property Where() As TRANSFERS_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As TRANSFERS_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As TRANSFERS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As TRANSFERS_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property PRODUCTS() As PRODUCTS
        Get
            If Not z_bool.PRODUCTS Then
                z_PRODUCTS = New PRODUCTS

                z_PRODUCTS.Where.PRODUCT_ID = z_PRODUCT_ID
                z_PRODUCTS.search()
                z_bool.PRODUCTS = True
            End If
            Return z_PRODUCTS
        End Get
    End Property
    Public ReadOnly Property WAREHOUSES() As WAREHOUSES
        Get
            If Not z_bool.WAREHOUSES Then
                z_WAREHOUSES = New WAREHOUSES

                z_WAREHOUSES.Where.WAREHOUSE_ID = z_TO_WAREHOUSE_ID
                z_WAREHOUSES.Where.WAREHOUSE_ID = z_FROM_WAREHOUSE_ID
                z_WAREHOUSES.search()
                z_bool.WAREHOUSES = True
            End If
            Return z_WAREHOUSES
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new TRANSFERS_Criteria
                z_OrderClause = new TRANSFERS_Order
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
    if z_orderclause.TRANSFER_ID=i then z_sql = z_sql & z_sep & "TRANSFER_ID": z_sep=","
    if z_orderclause.TRANSFER_ID=-i then z_sql = z_sql & z_sep & "TRANSFER_ID desc ": z_sep=","
    if z_orderclause.FROM_WAREHOUSE_ID=i then z_sql = z_sql & z_sep & "FROM_WAREHOUSE_ID": z_sep=","
    if z_orderclause.FROM_WAREHOUSE_ID=-i then z_sql = z_sql & z_sep & "FROM_WAREHOUSE_ID desc ": z_sep=","
    if z_orderclause.TO_WAREHOUSE_ID=i then z_sql = z_sql & z_sep & "TO_WAREHOUSE_ID": z_sep=","
    if z_orderclause.TO_WAREHOUSE_ID=-i then z_sql = z_sql & z_sep & "TO_WAREHOUSE_ID desc ": z_sep=","
    if z_orderclause.PRODUCT_ID=i then z_sql = z_sql & z_sep & "PRODUCT_ID": z_sep=","
    if z_orderclause.PRODUCT_ID=-i then z_sql = z_sql & z_sep & "PRODUCT_ID desc ": z_sep=","
    if z_orderclause.QUANTITY=i then z_sql = z_sql & z_sep & "QUANTITY": z_sep=","
    if z_orderclause.QUANTITY=-i then z_sql = z_sql & z_sep & "QUANTITY desc ": z_sep=","
    if z_orderclause.SENT_ON=i then z_sql = z_sql & z_sep & "SENT_ON": z_sep=","
    if z_orderclause.SENT_ON=-i then z_sql = z_sql & z_sep & "SENT_ON desc ": z_sep=","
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
        If z_whereclause.z_bool.TRANSFER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "TRANSFER_ID", z_whereclause.TRANSFER_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.FROM_WAREHOUSE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "FROM_WAREHOUSE_ID", z_whereclause.FROM_WAREHOUSE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.TO_WAREHOUSE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "TO_WAREHOUSE_ID", z_whereclause.TO_WAREHOUSE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCT_ID", z_whereclause.PRODUCT_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.QUANTITY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "QUANTITY", z_whereclause.QUANTITY, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.SENT_ON then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "SENT_ON", z_whereclause.SENT_ON, DbType.DateTime, "julianday"): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("TRANSFERS: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "TRANSFER_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("TRANSFER_ID"))
    End Sub
    Private Function GetTRANSFERSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from TRANSFERS" & My_Where(cmd)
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
                cmd.CommandText = "Delete from TRANSFERS" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from TRANSFERS" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update TRANSFERS set "
            If z_bool.TRANSFER_ID then z_sql = z_sql & z_sep & "TRANSFER_ID=" & base_ShopWeb.Add_Parameter(cmd, z_TRANSFER_ID, DbType.Int32): z_sep = ", "
            If z_bool.FROM_WAREHOUSE_ID then z_sql = z_sql & z_sep & "FROM_WAREHOUSE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_FROM_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.TO_WAREHOUSE_ID then z_sql = z_sql & z_sep & "TO_WAREHOUSE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_TO_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID=" & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.QUANTITY then z_sql = z_sql & z_sep & "QUANTITY=" & base_ShopWeb.Add_Parameter(cmd, z_QUANTITY, DbType.Int32): z_sep = ", "
            If z_bool.SENT_ON then z_sql = z_sql & z_sep & "SENT_ON=" & base_ShopWeb.Add_Parameter(cmd, z_SENT_ON, DbType.DateTime): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.TRANSFER_ID Then My_Key(0) = z_TRANSFER_ID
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
            z_sql = "insert into TRANSFERS("
            z_values = ""
            If z_bool.TRANSFER_ID then z_sql = z_sql & z_sep & "TRANSFER_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_TRANSFER_ID, DbType.Int32): z_sep = ", "
            If z_bool.FROM_WAREHOUSE_ID then z_sql = z_sql & z_sep & "FROM_WAREHOUSE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_FROM_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.TO_WAREHOUSE_ID then z_sql = z_sql & z_sep & "TO_WAREHOUSE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_TO_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.PRODUCT_ID then z_sql = z_sql & z_sep & "PRODUCT_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_PRODUCT_ID, DbType.Int32): z_sep = ", "
            If z_bool.QUANTITY then z_sql = z_sql & z_sep & "QUANTITY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_QUANTITY, DbType.Int32): z_sep = ", "
            If z_bool.SENT_ON then z_sql = z_sql & z_sep & "SENT_ON": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_SENT_ON, DbType.DateTime): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.TRANSFER_ID Then My_Key = New Object() {z_TRANSFER_ID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetTRANSFERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("TRANSFER_ID")) Then z_TRANSFER_ID=base_ShopWeb.Number_Read(rdr("TRANSFER_ID"))
                If Not IsDBNull(rdr("FROM_WAREHOUSE_ID")) Then z_FROM_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("FROM_WAREHOUSE_ID"))
                If Not IsDBNull(rdr("TO_WAREHOUSE_ID")) Then z_TO_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("TO_WAREHOUSE_ID"))
                If Not IsDBNull(rdr("PRODUCT_ID")) Then z_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("QUANTITY")) Then z_QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                If Not IsDBNull(rdr("SENT_ON")) Then z_SENT_ON=base_ShopWeb.Date_Read(rdr("SENT_ON"))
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
                    cmd.CommandText = "select * from TRANSFERS" & z_where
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
        dim y_TRANSFERS as TRANSFERS
        Try
            rdr = GetTRANSFERSReader()
            While (rdr.Read())
                y_TRANSFERS = New TRANSFERS()
                If Not IsDBNull(rdr("TRANSFER_ID")) Then y_TRANSFERS.TRANSFER_ID=base_ShopWeb.Number_Read(rdr("TRANSFER_ID"))
                If Not IsDBNull(rdr("FROM_WAREHOUSE_ID")) Then y_TRANSFERS.FROM_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("FROM_WAREHOUSE_ID"))
                If Not IsDBNull(rdr("TO_WAREHOUSE_ID")) Then y_TRANSFERS.TO_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("TO_WAREHOUSE_ID"))
                If Not IsDBNull(rdr("PRODUCT_ID")) Then y_TRANSFERS.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                If Not IsDBNull(rdr("QUANTITY")) Then y_TRANSFERS.QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                If Not IsDBNull(rdr("SENT_ON")) Then y_TRANSFERS.SENT_ON=base_ShopWeb.Date_Read(rdr("SENT_ON"))
                y_TRANSFERS.Take_Key(rdr)
                liste.Add (y_TRANSFERS)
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
        dim y_TRANSFERS as TRANSFERS
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_TRANSFERS = New TRANSFERS()
                    If Not IsDBNull(rdr("TRANSFER_ID")) Then y_TRANSFERS.TRANSFER_ID=base_ShopWeb.Number_Read(rdr("TRANSFER_ID"))
                    If Not IsDBNull(rdr("FROM_WAREHOUSE_ID")) Then y_TRANSFERS.FROM_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("FROM_WAREHOUSE_ID"))
                    If Not IsDBNull(rdr("TO_WAREHOUSE_ID")) Then y_TRANSFERS.TO_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("TO_WAREHOUSE_ID"))
                    If Not IsDBNull(rdr("PRODUCT_ID")) Then y_TRANSFERS.PRODUCT_ID=base_ShopWeb.Number_Read(rdr("PRODUCT_ID"))
                    If Not IsDBNull(rdr("QUANTITY")) Then y_TRANSFERS.QUANTITY=base_ShopWeb.Number_Read(rdr("QUANTITY"))
                    If Not IsDBNull(rdr("SENT_ON")) Then y_TRANSFERS.SENT_ON=base_ShopWeb.Date_Read(rdr("SENT_ON"))
                    y_TRANSFERS.Take_Key(rdr)
                    liste.Add (y_TRANSFERS)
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

Public Class WAREHOUSES_Criteria
    Private z_WAREHOUSE_ID As Integer
    Private z_CITY As String
    Private z_MyWhere As String
    Public Structure IsDirty_WAREHOUSES
        Public WAREHOUSE_ID As Boolean
        Public CITY As Boolean
        Public MyWhere As Boolean
    End Structure
    Public z_bool as IsDirty_WAREHOUSES
#Region "Propriétés"
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSE_ID = True
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property CITY() As String
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.CITY = True
            z_CITY = Value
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

Public Class WAREHOUSES_Order
    Private z_WAREHOUSE_ID As Integer
    Private z_CITY As Integer
#Region "Propriétés"
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property CITY() As Integer
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As Integer)
            z_CITY = Value
        End Set
    End Property
#End Region
End Class

Public Class WAREHOUSES
    Private z_WAREHOUSE_ID As Integer
    Private z_CITY As String
    Private z_WhereClause As WAREHOUSES_Criteria
    Private z_OrderClause As WAREHOUSES_Order
    'Foreign Keys
    Protected z_TRANSFERS As Arraylist
    Protected Structure IsDirty_WAREHOUSES
        Public WAREHOUSE_ID As Boolean
        Public CITY As Boolean
        Public TRANSFERS As Boolean
    End Structure
    Protected z_bool as IsDirty_WAREHOUSES
    'The key of the row this object was read from, so that Update, Delete and Save act on that row
    Private My_Key() As Object
#Region "Propriétés"
    Public Property WAREHOUSE_ID() As Integer
        Get
            Return z_WAREHOUSE_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSE_ID = True
            z_WAREHOUSE_ID = Value
        End Set
    End Property
    Public Property CITY() As String
        Get
            Return z_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.CITY = True
            z_CITY = Value
        End Set
    End Property
    Public Property Where() As WAREHOUSES_Criteria
        Get
            Return z_WhereClause
        End Get
        Set(ByVal Value As WAREHOUSES_Criteria)
            z_WhereClause = Value
        End Set
    End Property
    Public Property Order_By() As WAREHOUSES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As WAREHOUSES_Order)
            z_OrderClause = Value
        End Set
    End Property
    Public ReadOnly Property TRANSFERS() As ArrayList
        Get
            If Not z_bool.TRANSFERS Then
                Dim y_TRANSFERS As TRANSFERS
                y_TRANSFERS = New TRANSFERS

                y_TRANSFERS.Where.TO_WAREHOUSE_ID = z_WAREHOUSE_ID
                y_TRANSFERS.Where.FROM_WAREHOUSE_ID = z_WAREHOUSE_ID
                z_TRANSFERS = y_TRANSFERS.list
                z_bool.TRANSFERS = True
            End If
            Return z_TRANSFERS
        End Get
    End Property
#End Region

#Region "Constructors"
    Public Sub New()
                z_WhereClause = new WAREHOUSES_Criteria
                z_OrderClause = new WAREHOUSES_Order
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
    if z_orderclause.WAREHOUSE_ID=i then z_sql = z_sql & z_sep & "WAREHOUSE_ID": z_sep=","
    if z_orderclause.WAREHOUSE_ID=-i then z_sql = z_sql & z_sep & "WAREHOUSE_ID desc ": z_sep=","
    if z_orderclause.CITY=i then z_sql = z_sql & z_sep & "CITY": z_sep=","
    if z_orderclause.CITY=-i then z_sql = z_sql & z_sep & "CITY desc ": z_sep=","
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
        If z_whereclause.z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "WAREHOUSE_ID", z_whereclause.WAREHOUSE_ID, DbType.Int32): z_sep = " and "
        If z_whereclause.z_bool.CITY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CITY", z_whereclause.CITY, DbType.String): z_sep = " and "
        If z_whereclause.z_bool.MyWhere then z_sql = z_sql & z_sep & z_whereclause.MyWhere: z_sep = " and "
        Return z_sql
    End Function
    'The row this object was read from, found again by its primary key.
    Private Function My_Key_Where(ByVal cmd As IDbCommand) As String
        If My_Key Is Nothing Then Throw New InvalidOperationException("WAREHOUSES: Update and Delete need a criterion or an object read by List or Search; they never act on the whole table")
        Dim z_sql As String
        z_sql = " where " & base_ShopWeb.Condition(cmd, "WAREHOUSE_ID", My_Key(0), DbType.Int32)
        Return z_sql
    End Function
    'Keeps the key of the row rdr stands on.
    Private Sub Take_Key(ByVal rdr As IDataReader)
        ReDim My_Key(0)
        My_Key(0) = base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
    End Sub
    Private Function GetWAREHOUSESReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sql = "select * from WAREHOUSES" & My_Where(cmd)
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
                cmd.CommandText = "Delete from WAREHOUSES" & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = "Delete from WAREHOUSES" & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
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
            z_sql = "update WAREHOUSES set "
            If z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & "WAREHOUSE_ID=" & base_ShopWeb.Add_Parameter(cmd, z_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.CITY then z_sql = z_sql & z_sep & "CITY=" & base_ShopWeb.Add_Parameter(cmd, z_CITY, DbType.String): z_sep = ", "
            Dim z_where As String = My_Where(cmd)
            If z_where <> "" Then
                cmd.CommandText = z_sql & z_where
                cmd.ExecuteNonQuery()
            Else
                cmd.CommandText = z_sql & My_Key_Where(cmd)
                cmd.ExecuteNonQuery()
                If z_bool.WAREHOUSE_ID Then My_Key(0) = z_WAREHOUSE_ID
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
            z_sql = "insert into WAREHOUSES("
            z_values = ""
            If z_bool.WAREHOUSE_ID then z_sql = z_sql & z_sep & "WAREHOUSE_ID": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_WAREHOUSE_ID, DbType.Int32): z_sep = ", "
            If z_bool.CITY then z_sql = z_sql & z_sep & "CITY": z_values = z_values & z_sep & base_ShopWeb.Add_Parameter(cmd, z_CITY, DbType.String): z_sep = ", "
            cmd.CommandText = z_sql & ") values (" & z_values & ")"
            cmd.ExecuteNonQuery()
            If z_bool.WAREHOUSE_ID Then My_Key = New Object() {z_WAREHOUSE_ID}
        Finally
            cnx.Close()
        End Try
    End Sub

    Public sub Search()
        Dim rdr As IDataReader
        Try
            rdr = GetWAREHOUSESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("WAREHOUSE_ID")) Then z_WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                If Not IsDBNull(rdr("CITY")) Then z_CITY=rdr("CITY")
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
                    cmd.CommandText = "select * from WAREHOUSES" & z_where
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
        dim y_WAREHOUSES as WAREHOUSES
        Try
            rdr = GetWAREHOUSESReader()
            While (rdr.Read())
                y_WAREHOUSES = New WAREHOUSES()
                If Not IsDBNull(rdr("WAREHOUSE_ID")) Then y_WAREHOUSES.WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                If Not IsDBNull(rdr("CITY")) Then y_WAREHOUSES.CITY=rdr("CITY")
                y_WAREHOUSES.Take_Key(rdr)
                liste.Add (y_WAREHOUSES)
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
        dim y_WAREHOUSES as WAREHOUSES
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand() : cmd.CommandText = z_sql
            Dim rdr As IDataReader = cmd.ExecuteReader()
            Try
                While (rdr.Read())
                    y_WAREHOUSES = New WAREHOUSES()
                    If Not IsDBNull(rdr("WAREHOUSE_ID")) Then y_WAREHOUSES.WAREHOUSE_ID=base_ShopWeb.Number_Read(rdr("WAREHOUSE_ID"))
                    If Not IsDBNull(rdr("CITY")) Then y_WAREHOUSES.CITY=rdr("CITY")
                    y_WAREHOUSES.Take_Key(rdr)
                    liste.Add (y_WAREHOUSES)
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
