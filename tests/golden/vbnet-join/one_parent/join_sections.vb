
    'Foreign Keys - Join Classes
Public Class ORDERS_CUSTOMERS_Order
    Private z_ORDERS_ID As Integer
    Private z_ORDERS_CUST_ID As Integer
    Private z_ORDERS_ORDERED As Integer
    Private z_CUSTOMERS_ID As Integer
    Private z_CUSTOMERS_NAME As Integer
    Private z_CUSTOMERS_BALANCE As Integer
#Region "Propriétés"
    Public Property ORDERS_ID() As Integer
        Get
            Return z_ORDERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDERS_ID = Value
        End Set
    End Property
    Public Property ORDERS_CUST_ID() As Integer
        Get
            Return z_ORDERS_CUST_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDERS_CUST_ID = Value
        End Set
    End Property
    Public Property ORDERS_ORDERED() As Integer
        Get
            Return z_ORDERS_ORDERED
        End Get
        Set(ByVal Value As Integer)
            z_ORDERS_ORDERED = Value
        End Set
    End Property
    Public Property CUSTOMERS_ID() As Integer
        Get
            Return z_CUSTOMERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMERS_ID = Value
        End Set
    End Property
    Public Property CUSTOMERS_NAME() As Integer
        Get
            Return z_CUSTOMERS_NAME
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMERS_NAME = Value
        End Set
    End Property
    Public Property CUSTOMERS_BALANCE() As Integer
        Get
            Return z_CUSTOMERS_BALANCE
        End Get
        Set(ByVal Value As Integer)
            z_CUSTOMERS_BALANCE = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDERS_CUSTOMERS
    Private z_ORDERS_ID As Integer
    Private z_ORDERS_CUST_ID As Integer
    Private z_ORDERS_ORDERED As Date
    Private z_CUSTOMERS_ID As Integer
    Private z_CUSTOMERS_NAME As String
    Private z_CUSTOMERS_BALANCE As  Decimal 
    Private z_OrderClause As ORDERS_CUSTOMERS_Order
    Protected Structure IsDirty_ORDERS_CUSTOMERS
        Public ORDERS_ID As Boolean
        Public ORDERS_CUST_ID As Boolean
        Public ORDERS_ORDERED As Boolean
        Public CUSTOMERS_ID As Boolean
        Public CUSTOMERS_NAME As Boolean
        Public CUSTOMERS_BALANCE As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDERS_CUSTOMERS
    Public Property ORDERS_ID() As Integer
        Get
            Return z_ORDERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDERS_ID = True
            z_ORDERS_ID = Value
        End Set
    End Property
    Public Property ORDERS_CUST_ID() As Integer
        Get
            Return z_ORDERS_CUST_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDERS_CUST_ID = True
            z_ORDERS_CUST_ID = Value
        End Set
    End Property
    Public Property ORDERS_ORDERED() As Date
        Get
            Return z_ORDERS_ORDERED
        End Get
        Set(ByVal Value As Date)
            z_bool.ORDERS_ORDERED = True
            z_ORDERS_ORDERED = Value
        End Set
    End Property
    Public Property CUSTOMERS_ID() As Integer
        Get
            Return z_CUSTOMERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.CUSTOMERS_ID = True
            z_CUSTOMERS_ID = Value
        End Set
    End Property
    Public Property CUSTOMERS_NAME() As String
        Get
            Return z_CUSTOMERS_NAME
        End Get
        Set(ByVal Value As String)
            z_bool.CUSTOMERS_NAME = True
            z_CUSTOMERS_NAME = Value
        End Set
    End Property
    Public Property CUSTOMERS_BALANCE() As  Decimal 
        Get
            Return z_CUSTOMERS_BALANCE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.CUSTOMERS_BALANCE = True
            z_CUSTOMERS_BALANCE = Value
        End Set
    End Property
    Public Property Order_By() As ORDERS_CUSTOMERS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDERS_CUSTOMERS_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new ORDERS_CUSTOMERS_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 6
        if z_orderclause.ORDERS_ID=i then z_sql = z_sql & z_sep & "ORDERS.ID": z_sep=","
        if z_orderclause.ORDERS_ID=-i then z_sql = z_sql & z_sep & "ORDERS.ID desc ": z_sep=","
        if z_orderclause.ORDERS_CUST_ID=i then z_sql = z_sql & z_sep & "ORDERS.CUST_ID": z_sep=","
        if z_orderclause.ORDERS_CUST_ID=-i then z_sql = z_sql & z_sep & "ORDERS.CUST_ID desc ": z_sep=","
        if z_orderclause.ORDERS_ORDERED=i then z_sql = z_sql & z_sep & "ORDERS.ORDERED": z_sep=","
        if z_orderclause.ORDERS_ORDERED=-i then z_sql = z_sql & z_sep & "ORDERS.ORDERED desc ": z_sep=","
        if z_orderclause.CUSTOMERS_ID=i then z_sql = z_sql & z_sep & "CUSTOMERS.ID": z_sep=","
        if z_orderclause.CUSTOMERS_ID=-i then z_sql = z_sql & z_sep & "CUSTOMERS.ID desc ": z_sep=","
        if z_orderclause.CUSTOMERS_NAME=i then z_sql = z_sql & z_sep & "CUSTOMERS.NAME": z_sep=","
        if z_orderclause.CUSTOMERS_NAME=-i then z_sql = z_sql & z_sep & "CUSTOMERS.NAME desc ": z_sep=","
        if z_orderclause.CUSTOMERS_BALANCE=i then z_sql = z_sql & z_sep & "CUSTOMERS.BALANCE": z_sep=","
        if z_orderclause.CUSTOMERS_BALANCE=-i then z_sql = z_sql & z_sep & "CUSTOMERS.BALANCE desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetORDERS_CUSTOMERSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & "ORDERS.ID AS A_ID"
            z_sql = z_sql & ", ORDERS.CUST_ID AS A_CUST_ID"
            z_sql = z_sql & ", ORDERS.ORDERED AS A_ORDERED"
            z_sql = z_sql & ", CUSTOMERS.ID AS B_ID"
            z_sql = z_sql & ", CUSTOMERS.NAME AS B_NAME"
            z_sql = z_sql & ", CUSTOMERS.BALANCE AS B_BALANCE"
            z_sql = z_sql & " from ORDERS,CUSTOMERS"
            z_sql = z_sql & z_sep & "ORDERS.CUST_ID=CUSTOMERS.ID": z_sep = " and "
            If z_bool.ORDERS_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDERS.ID", z_ORDERS_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDERS_CUST_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDERS.CUST_ID", z_ORDERS_CUST_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDERS_ORDERED then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDERS.ORDERED", z_ORDERS_ORDERED, DbType.DateTime): z_sep = " and "
            If z_bool.CUSTOMERS_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMERS.ID", z_CUSTOMERS_ID, DbType.Int32): z_sep = " and "
            If z_bool.CUSTOMERS_NAME then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMERS.NAME", z_CUSTOMERS_NAME, DbType.String): z_sep = " and "
            If z_bool.CUSTOMERS_BALANCE then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "CUSTOMERS.BALANCE", z_CUSTOMERS_BALANCE, DbType.Decimal): z_sep = " and "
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
            rdr = GetORDERS_CUSTOMERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ID")) Then z_ORDERS_ID=base_ShopWeb.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_CUST_ID")) Then z_ORDERS_CUST_ID=base_ShopWeb.Number_Read(rdr("A_CUST_ID"))
                If Not IsDBNull(rdr("A_ORDERED")) Then z_ORDERS_ORDERED=base_ShopWeb.Date_Read(rdr("A_ORDERED"))
                If Not IsDBNull(rdr("B_ID")) Then z_CUSTOMERS_ID=base_ShopWeb.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_NAME")) Then z_CUSTOMERS_NAME=rdr("B_NAME")
                If Not IsDBNull(rdr("B_BALANCE")) Then z_CUSTOMERS_BALANCE=base_ShopWeb.Number_Read(rdr("B_BALANCE"))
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
        dim y_ORDERS_CUSTOMERS as ORDERS_CUSTOMERS
        Try
            rdr = GetORDERS_CUSTOMERSReader()
            While (rdr.Read())
                y_ORDERS_CUSTOMERS = New ORDERS_CUSTOMERS()
                If Not IsDBNull(rdr("A_ID")) Then y_ORDERS_CUSTOMERS.ORDERS_ID=base_ShopWeb.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_CUST_ID")) Then y_ORDERS_CUSTOMERS.ORDERS_CUST_ID=base_ShopWeb.Number_Read(rdr("A_CUST_ID"))
                If Not IsDBNull(rdr("A_ORDERED")) Then y_ORDERS_CUSTOMERS.ORDERS_ORDERED=base_ShopWeb.Date_Read(rdr("A_ORDERED"))
                If Not IsDBNull(rdr("B_ID")) Then y_ORDERS_CUSTOMERS.CUSTOMERS_ID=base_ShopWeb.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_NAME")) Then y_ORDERS_CUSTOMERS.CUSTOMERS_NAME=rdr("B_NAME")
                If Not IsDBNull(rdr("B_BALANCE")) Then y_ORDERS_CUSTOMERS.CUSTOMERS_BALANCE=base_ShopWeb.Number_Read(rdr("B_BALANCE"))
                liste.Add (y_ORDERS_CUSTOMERS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class

