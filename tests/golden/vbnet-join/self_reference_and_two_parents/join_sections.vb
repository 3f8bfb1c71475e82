
    'Foreign Keys - Join Classes
Public Class ORDER_LINES_PRODUCTS_Order
    Private z_ORDER_LINES_ORDER_ID As Integer
    Private z_ORDER_LINES_PRODUCT_ID As Integer
    Private z_ORDER_LINES_QTY As Integer
    Private z_PRODUCTS_ID As Integer
    Private z_PRODUCTS_LABEL As Integer
    Private z_PRODUCTS_PRICE As Integer
#Region "Propriétés"
    Public Property ORDER_LINES_ORDER_ID() As Integer
        Get
            Return z_ORDER_LINES_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_ORDER_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_PRODUCT_ID() As Integer
        Get
            Return z_ORDER_LINES_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_PRODUCT_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_QTY() As Integer
        Get
            Return z_ORDER_LINES_QTY
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_QTY = Value
        End Set
    End Property
    Public Property PRODUCTS_ID() As Integer
        Get
            Return z_PRODUCTS_ID
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCTS_ID = Value
        End Set
    End Property
    Public Property PRODUCTS_LABEL() As Integer
        Get
            Return z_PRODUCTS_LABEL
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCTS_LABEL = Value
        End Set
    End Property
    Public Property PRODUCTS_PRICE() As Integer
        Get
            Return z_PRODUCTS_PRICE
        End Get
        Set(ByVal Value As Integer)
            z_PRODUCTS_PRICE = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDER_LINES_PRODUCTS
    Private z_ORDER_LINES_ORDER_ID As Integer
    Private z_ORDER_LINES_PRODUCT_ID As Integer
    Private z_ORDER_LINES_QTY As Integer
    Private z_PRODUCTS_ID As Integer
    Private z_PRODUCTS_LABEL As String
    Private z_PRODUCTS_PRICE As  Decimal 
    Private z_OrderClause As ORDER_LINES_PRODUCTS_Order
    Protected Structure IsDirty_ORDER_LINES_PRODUCTS
        Public ORDER_LINES_ORDER_ID As Boolean
        Public ORDER_LINES_PRODUCT_ID As Boolean
        Public ORDER_LINES_QTY As Boolean
        Public PRODUCTS_ID As Boolean
        Public PRODUCTS_LABEL As Boolean
        Public PRODUCTS_PRICE As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDER_LINES_PRODUCTS
    Public Property ORDER_LINES_ORDER_ID() As Integer
        Get
            Return z_ORDER_LINES_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_ORDER_ID = True
            z_ORDER_LINES_ORDER_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_PRODUCT_ID() As Integer
        Get
            Return z_ORDER_LINES_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_PRODUCT_ID = True
            z_ORDER_LINES_PRODUCT_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_QTY() As Integer
        Get
            Return z_ORDER_LINES_QTY
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_QTY = True
            z_ORDER_LINES_QTY = Value
        End Set
    End Property
    Public Property PRODUCTS_ID() As Integer
        Get
            Return z_PRODUCTS_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.PRODUCTS_ID = True
            z_PRODUCTS_ID = Value
        End Set
    End Property
    Public Property PRODUCTS_LABEL() As String
        Get
            Return z_PRODUCTS_LABEL
        End Get
        Set(ByVal Value As String)
            z_bool.PRODUCTS_LABEL = True
            z_PRODUCTS_LABEL = Value
        End Set
    End Property
    Public Property PRODUCTS_PRICE() As  Decimal 
        Get
            Return z_PRODUCTS_PRICE
        End Get
        Set(ByVal Value As  Decimal )
            z_bool.PRODUCTS_PRICE = True
            z_PRODUCTS_PRICE = Value
        End Set
    End Property
    Public Property Order_By() As ORDER_LINES_PRODUCTS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDER_LINES_PRODUCTS_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new ORDER_LINES_PRODUCTS_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 6
        if z_orderclause.ORDER_LINES_ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_LINES.ORDER_ID": z_sep=","
        if z_orderclause.ORDER_LINES_ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_LINES.ORDER_ID desc ": z_sep=","
        if z_orderclause.ORDER_LINES_PRODUCT_ID=i then z_sql = z_sql & z_sep & "ORDER_LINES.PRODUCT_ID": z_sep=","
        if z_orderclause.ORDER_LINES_PRODUCT_ID=-i then z_sql = z_sql & z_sep & "ORDER_LINES.PRODUCT_ID desc ": z_sep=","
        if z_orderclause.ORDER_LINES_QTY=i then z_sql = z_sql & z_sep & "ORDER_LINES.QTY": z_sep=","
        if z_orderclause.ORDER_LINES_QTY=-i then z_sql = z_sql & z_sep & "ORDER_LINES.QTY desc ": z_sep=","
        if z_orderclause.PRODUCTS_ID=i then z_sql = z_sql & z_sep & "PRODUCTS.ID": z_sep=","
        if z_orderclause.PRODUCTS_ID=-i then z_sql = z_sql & z_sep & "PRODUCTS.ID desc ": z_sep=","
        if z_orderclause.PRODUCTS_LABEL=i then z_sql = z_sql & z_sep & "PRODUCTS.LABEL": z_sep=","
        if z_orderclause.PRODUCTS_LABEL=-i then z_sql = z_sql & z_sep & "PRODUCTS.LABEL desc ": z_sep=","
        if z_orderclause.PRODUCTS_PRICE=i then z_sql = z_sql & z_sep & "PRODUCTS.PRICE": z_sep=","
        if z_orderclause.PRODUCTS_PRICE=-i then z_sql = z_sql & z_sep & "PRODUCTS.PRICE desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetORDER_LINES_PRODUCTSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & "ORDER_LINES.ORDER_ID AS A_ORDER_ID"
            z_sql = z_sql & ", ORDER_LINES.PRODUCT_ID AS A_PRODUCT_ID"
            z_sql = z_sql & ", ORDER_LINES.QTY AS A_QTY"
            z_sql = z_sql & ", PRODUCTS.ID AS B_ID"
            z_sql = z_sql & ", PRODUCTS.LABEL AS B_LABEL"
            z_sql = z_sql & ", PRODUCTS.PRICE AS B_PRICE"
            z_sql = z_sql & " from ORDER_LINES,PRODUCTS"
            z_sql = z_sql & z_sep & "ORDER_LINES.PRODUCT_ID=PRODUCTS.ID": z_sep = " and "
            If z_bool.ORDER_LINES_ORDER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.ORDER_ID", z_ORDER_LINES_ORDER_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDER_LINES_PRODUCT_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.PRODUCT_ID", z_ORDER_LINES_PRODUCT_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDER_LINES_QTY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.QTY", z_ORDER_LINES_QTY, DbType.Int32): z_sep = " and "
            If z_bool.PRODUCTS_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCTS.ID", z_PRODUCTS_ID, DbType.Int32): z_sep = " and "
            If z_bool.PRODUCTS_LABEL then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCTS.LABEL", z_PRODUCTS_LABEL, DbType.String): z_sep = " and "
            If z_bool.PRODUCTS_PRICE then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "PRODUCTS.PRICE", z_PRODUCTS_PRICE, DbType.Decimal): z_sep = " and "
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
            rdr = GetORDER_LINES_PRODUCTSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ORDER_ID")) Then z_ORDER_LINES_ORDER_ID=base_ShopWeb.Number_Read(rdr("A_ORDER_ID"))
                If Not IsDBNull(rdr("A_PRODUCT_ID")) Then z_ORDER_LINES_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("A_PRODUCT_ID"))
                If Not IsDBNull(rdr("A_QTY")) Then z_ORDER_LINES_QTY=base_ShopWeb.Number_Read(rdr("A_QTY"))
                If Not IsDBNull(rdr("B_ID")) Then z_PRODUCTS_ID=base_ShopWeb.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_LABEL")) Then z_PRODUCTS_LABEL=rdr("B_LABEL")
                If Not IsDBNull(rdr("B_PRICE")) Then z_PRODUCTS_PRICE=base_ShopWeb.Number_Read(rdr("B_PRICE"))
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
        dim y_ORDER_LINES_PRODUCTS as ORDER_LINES_PRODUCTS
        Try
            rdr = GetORDER_LINES_PRODUCTSReader()
            While (rdr.Read())
                y_ORDER_LINES_PRODUCTS = New ORDER_LINES_PRODUCTS()
                If Not IsDBNull(rdr("A_ORDER_ID")) Then y_ORDER_LINES_PRODUCTS.ORDER_LINES_ORDER_ID=base_ShopWeb.Number_Read(rdr("A_ORDER_ID"))
                If Not IsDBNull(rdr("A_PRODUCT_ID")) Then y_ORDER_LINES_PRODUCTS.ORDER_LINES_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("A_PRODUCT_ID"))
                If Not IsDBNull(rdr("A_QTY")) Then y_ORDER_LINES_PRODUCTS.ORDER_LINES_QTY=base_ShopWeb.Number_Read(rdr("A_QTY"))
                If Not IsDBNull(rdr("B_ID")) Then y_ORDER_LINES_PRODUCTS.PRODUCTS_ID=base_ShopWeb.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_LABEL")) Then y_ORDER_LINES_PRODUCTS.PRODUCTS_LABEL=rdr("B_LABEL")
                If Not IsDBNull(rdr("B_PRICE")) Then y_ORDER_LINES_PRODUCTS.PRODUCTS_PRICE=base_ShopWeb.Number_Read(rdr("B_PRICE"))
                liste.Add (y_ORDER_LINES_PRODUCTS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class

Public Class ORDER_LINES_ORDERS_Order
    Private z_ORDER_LINES_ORDER_ID As Integer
    Private z_ORDER_LINES_PRODUCT_ID As Integer
    Private z_ORDER_LINES_QTY As Integer
#Region "Propriétés"
    Public Property ORDER_LINES_ORDER_ID() As Integer
        Get
            Return z_ORDER_LINES_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_ORDER_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_PRODUCT_ID() As Integer
        Get
            Return z_ORDER_LINES_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_PRODUCT_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_QTY() As Integer
        Get
            Return z_ORDER_LINES_QTY
        End Get
        Set(ByVal Value As Integer)
            z_ORDER_LINES_QTY = Value
        End Set
    End Property
#End Region
End Class

Public Class ORDER_LINES_ORDERS
    Private z_ORDER_LINES_ORDER_ID As Integer
    Private z_ORDER_LINES_PRODUCT_ID As Integer
    Private z_ORDER_LINES_QTY As Integer
    Private z_OrderClause As ORDER_LINES_ORDERS_Order
    Protected Structure IsDirty_ORDER_LINES_ORDERS
        Public ORDER_LINES_ORDER_ID As Boolean
        Public ORDER_LINES_PRODUCT_ID As Boolean
        Public ORDER_LINES_QTY As Boolean
    End Structure
    Protected z_bool as IsDirty_ORDER_LINES_ORDERS
    Public Property ORDER_LINES_ORDER_ID() As Integer
        Get
            Return z_ORDER_LINES_ORDER_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_ORDER_ID = True
            z_ORDER_LINES_ORDER_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_PRODUCT_ID() As Integer
        Get
            Return z_ORDER_LINES_PRODUCT_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_PRODUCT_ID = True
            z_ORDER_LINES_PRODUCT_ID = Value
        End Set
    End Property
    Public Property ORDER_LINES_QTY() As Integer
        Get
            Return z_ORDER_LINES_QTY
        End Get
        Set(ByVal Value As Integer)
            z_bool.ORDER_LINES_QTY = True
            z_ORDER_LINES_QTY = Value
        End Set
    End Property
    Public Property Order_By() As ORDER_LINES_ORDERS_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As ORDER_LINES_ORDERS_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new ORDER_LINES_ORDERS_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 3
        if z_orderclause.ORDER_LINES_ORDER_ID=i then z_sql = z_sql & z_sep & "ORDER_LINES.ORDER_ID": z_sep=","
        if z_orderclause.ORDER_LINES_ORDER_ID=-i then z_sql = z_sql & z_sep & "ORDER_LINES.ORDER_ID desc ": z_sep=","
        if z_orderclause.ORDER_LINES_PRODUCT_ID=i then z_sql = z_sql & z_sep & "ORDER_LINES.PRODUCT_ID": z_sep=","
        if z_orderclause.ORDER_LINES_PRODUCT_ID=-i then z_sql = z_sql & z_sep & "ORDER_LINES.PRODUCT_ID desc ": z_sep=","
        if z_orderclause.ORDER_LINES_QTY=i then z_sql = z_sql & z_sep & "ORDER_LINES.QTY": z_sep=","
        if z_orderclause.ORDER_LINES_QTY=-i then z_sql = z_sql & z_sep & "ORDER_LINES.QTY desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetORDER_LINES_ORDERSReader() As IDataReader
        Dim cnx As IDbConnection = base_ShopWeb.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & "ORDER_LINES.ORDER_ID AS A_ORDER_ID"
            z_sql = z_sql & ", ORDER_LINES.PRODUCT_ID AS A_PRODUCT_ID"
            z_sql = z_sql & ", ORDER_LINES.QTY AS A_QTY"
            z_sql = z_sql & " from ORDER_LINES,ORDERS"
            z_sql = z_sql & z_sep & "ORDER_LINES.ORDER_ID=ORDERS.ID": z_sep = " and "
            If z_bool.ORDER_LINES_ORDER_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.ORDER_ID", z_ORDER_LINES_ORDER_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDER_LINES_PRODUCT_ID then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.PRODUCT_ID", z_ORDER_LINES_PRODUCT_ID, DbType.Int32): z_sep = " and "
            If z_bool.ORDER_LINES_QTY then z_sql = z_sql & z_sep & base_ShopWeb.Condition(cmd, "ORDER_LINES.QTY", z_ORDER_LINES_QTY, DbType.Int32): z_sep = " and "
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
            rdr = GetORDER_LINES_ORDERSReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ORDER_ID")) Then z_ORDER_LINES_ORDER_ID=base_ShopWeb.Number_Read(rdr("A_ORDER_ID"))
                If Not IsDBNull(rdr("A_PRODUCT_ID")) Then z_ORDER_LINES_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("A_PRODUCT_ID"))
                If Not IsDBNull(rdr("A_QTY")) Then z_ORDER_LINES_QTY=base_ShopWeb.Number_Read(rdr("A_QTY"))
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
        dim y_ORDER_LINES_ORDERS as ORDER_LINES_ORDERS
        Try
            rdr = GetORDER_LINES_ORDERSReader()
            While (rdr.Read())
                y_ORDER_LINES_ORDERS = New ORDER_LINES_ORDERS()
                If Not IsDBNull(rdr("A_ORDER_ID")) Then y_ORDER_LINES_ORDERS.ORDER_LINES_ORDER_ID=base_ShopWeb.Number_Read(rdr("A_ORDER_ID"))
                If Not IsDBNull(rdr("A_PRODUCT_ID")) Then y_ORDER_LINES_ORDERS.ORDER_LINES_PRODUCT_ID=base_ShopWeb.Number_Read(rdr("A_PRODUCT_ID"))
                If Not IsDBNull(rdr("A_QTY")) Then y_ORDER_LINES_ORDERS.ORDER_LINES_QTY=base_ShopWeb.Number_Read(rdr("A_QTY"))
                liste.Add (y_ORDER_LINES_ORDERS)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class

