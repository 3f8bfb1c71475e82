
    'Foreign Keys - Join Classes
Public Class NOTES_WAREHOUSES_Order
    Private z_NOTES_WH_ID As Integer
    Private z_WAREHOUSES_ID As Integer
    Private z_WAREHOUSES_CITY As Integer
#Region "Propriétés"
    Public Property NOTES_WH_ID() As Integer
        Get
            Return z_NOTES_WH_ID
        End Get
        Set(ByVal Value As Integer)
            z_NOTES_WH_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_ID() As Integer
        Get
            Return z_WAREHOUSES_ID
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSES_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_CITY() As Integer
        Get
            Return z_WAREHOUSES_CITY
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSES_CITY = Value
        End Set
    End Property
#End Region
End Class

Public Class NOTES_WAREHOUSES
    Private z_NOTES_WH_ID As Integer
    Private z_WAREHOUSES_ID As Integer
    Private z_WAREHOUSES_CITY As String
    Private z_OrderClause As NOTES_WAREHOUSES_Order
    Protected Structure IsDirty_NOTES_WAREHOUSES
        Public NOTES_WH_ID As Boolean
        Public WAREHOUSES_ID As Boolean
        Public WAREHOUSES_CITY As Boolean
    End Structure
    Protected z_bool as IsDirty_NOTES_WAREHOUSES
    Public Property NOTES_WH_ID() As Integer
        Get
            Return z_NOTES_WH_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.NOTES_WH_ID = True
            z_NOTES_WH_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_ID() As Integer
        Get
            Return z_WAREHOUSES_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSES_ID = True
            z_WAREHOUSES_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_CITY() As String
        Get
            Return z_WAREHOUSES_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.WAREHOUSES_CITY = True
            z_WAREHOUSES_CITY = Value
        End Set
    End Property
    Public Property Order_By() As NOTES_WAREHOUSES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As NOTES_WAREHOUSES_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new NOTES_WAREHOUSES_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 3
        if z_orderclause.NOTES_WH_ID=i then z_sql = z_sql & z_sep & "NOTES.WH_ID": z_sep=","
        if z_orderclause.NOTES_WH_ID=-i then z_sql = z_sql & z_sep & "NOTES.WH_ID desc ": z_sep=","
        if z_orderclause.WAREHOUSES_ID=i then z_sql = z_sql & z_sep & "WAREHOUSES.ID": z_sep=","
        if z_orderclause.WAREHOUSES_ID=-i then z_sql = z_sql & z_sep & "WAREHOUSES.ID desc ": z_sep=","
        if z_orderclause.WAREHOUSES_CITY=i then z_sql = z_sql & z_sep & "WAREHOUSES.CITY": z_sep=","
        if z_orderclause.WAREHOUSES_CITY=-i then z_sql = z_sql & z_sep & "WAREHOUSES.CITY desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetNOTES_WAREHOUSESReader() As IDataReader
        Dim cnx As IDbConnection = base_Depot.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & "NOTES.WH_ID AS A_WH_ID"
            z_sql = z_sql & ", WAREHOUSES.ID AS B_ID"
            z_sql = z_sql & ", WAREHOUSES.CITY AS B_CITY"
            z_sql = z_sql & " from NOTES,WAREHOUSES"
            z_sql = z_sql & z_sep & "NOTES.WH_ID=WAREHOUSES.ID": z_sep = " and "
            If z_bool.NOTES_WH_ID then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "NOTES.WH_ID", z_NOTES_WH_ID, DbType.Int32): z_sep = " and "
            If z_bool.WAREHOUSES_ID then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "WAREHOUSES.ID", z_WAREHOUSES_ID, DbType.Int32): z_sep = " and "
            If z_bool.WAREHOUSES_CITY then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "WAREHOUSES.CITY", z_WAREHOUSES_CITY, DbType.String): z_sep = " and "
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
            rdr = GetNOTES_WAREHOUSESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_WH_ID")) Then z_NOTES_WH_ID=base_Depot.Number_Read(rdr("A_WH_ID"))
                If Not IsDBNull(rdr("B_ID")) Then z_WAREHOUSES_ID=base_Depot.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_CITY")) Then z_WAREHOUSES_CITY=rdr("B_CITY")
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
        dim y_NOTES_WAREHOUSES as NOTES_WAREHOUSES
        Try
            rdr = GetNOTES_WAREHOUSESReader()
            While (rdr.Read())
                y_NOTES_WAREHOUSES = New NOTES_WAREHOUSES()
                If Not IsDBNull(rdr("A_WH_ID")) Then y_NOTES_WAREHOUSES.NOTES_WH_ID=base_Depot.Number_Read(rdr("A_WH_ID"))
                If Not IsDBNull(rdr("B_ID")) Then y_NOTES_WAREHOUSES.WAREHOUSES_ID=base_Depot.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_CITY")) Then y_NOTES_WAREHOUSES.WAREHOUSES_CITY=rdr("B_CITY")
                liste.Add (y_NOTES_WAREHOUSES)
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
Public Class TRANSFERS_WAREHOUSES_Order
    Private z_TRANSFERS_ID As Integer
    Private z_TRANSFERS_FROM_WH As Integer
    Private z_TRANSFERS_TO_WH As Integer
    Private z_WAREHOUSES_ID As Integer
    Private z_WAREHOUSES_CITY As Integer
#Region "Propriétés"
    Public Property TRANSFERS_ID() As Integer
        Get
            Return z_TRANSFERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_TRANSFERS_ID = Value
        End Set
    End Property
    Public Property TRANSFERS_FROM_WH() As Integer
        Get
            Return z_TRANSFERS_FROM_WH
        End Get
        Set(ByVal Value As Integer)
            z_TRANSFERS_FROM_WH = Value
        End Set
    End Property
    Public Property TRANSFERS_TO_WH() As Integer
        Get
            Return z_TRANSFERS_TO_WH
        End Get
        Set(ByVal Value As Integer)
            z_TRANSFERS_TO_WH = Value
        End Set
    End Property
    Public Property WAREHOUSES_ID() As Integer
        Get
            Return z_WAREHOUSES_ID
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSES_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_CITY() As Integer
        Get
            Return z_WAREHOUSES_CITY
        End Get
        Set(ByVal Value As Integer)
            z_WAREHOUSES_CITY = Value
        End Set
    End Property
#End Region
End Class

Public Class TRANSFERS_WAREHOUSES
    Private z_TRANSFERS_ID As Integer
    Private z_TRANSFERS_FROM_WH As Integer
    Private z_TRANSFERS_TO_WH As Integer
    Private z_WAREHOUSES_ID As Integer
    Private z_WAREHOUSES_CITY As String
    Private z_OrderClause As TRANSFERS_WAREHOUSES_Order
    Protected Structure IsDirty_TRANSFERS_WAREHOUSES
        Public TRANSFERS_ID As Boolean
        Public TRANSFERS_FROM_WH As Boolean
        Public TRANSFERS_TO_WH As Boolean
        Public WAREHOUSES_ID As Boolean
        Public WAREHOUSES_CITY As Boolean
    End Structure
    Protected z_bool as IsDirty_TRANSFERS_WAREHOUSES
    Public Property TRANSFERS_ID() As Integer
        Get
            Return z_TRANSFERS_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.TRANSFERS_ID = True
            z_TRANSFERS_ID = Value
        End Set
    End Property
    Public Property TRANSFERS_FROM_WH() As Integer
        Get
            Return z_TRANSFERS_FROM_WH
        End Get
        Set(ByVal Value As Integer)
            z_bool.TRANSFERS_FROM_WH = True
            z_TRANSFERS_FROM_WH = Value
        End Set
    End Property
    Public Property TRANSFERS_TO_WH() As Integer
        Get
            Return z_TRANSFERS_TO_WH
        End Get
        Set(ByVal Value As Integer)
            z_bool.TRANSFERS_TO_WH = True
            z_TRANSFERS_TO_WH = Value
        End Set
    End Property
    Public Property WAREHOUSES_ID() As Integer
        Get
            Return z_WAREHOUSES_ID
        End Get
        Set(ByVal Value As Integer)
            z_bool.WAREHOUSES_ID = True
            z_WAREHOUSES_ID = Value
        End Set
    End Property
    Public Property WAREHOUSES_CITY() As String
        Get
            Return z_WAREHOUSES_CITY
        End Get
        Set(ByVal Value As String)
            z_bool.WAREHOUSES_CITY = True
            z_WAREHOUSES_CITY = Value
        End Set
    End Property
    Public Property Order_By() As TRANSFERS_WAREHOUSES_Order
        Get
            Return z_OrderClause
        End Get
        Set(ByVal Value As TRANSFERS_WAREHOUSES_Order)
            z_OrderClause = Value
        End Set
    End Property

    #Region "Constructors"
        Public Sub New()
            z_OrderClause = new TRANSFERS_WAREHOUSES_Order
        End Sub
    #End Region

    Private Function My_Order() As String
        Dim z_sep As String
        Dim z_sql As String
        Dim i As Integer
        z_sql=""
        z_sep=" order by "
        For i = 1 To 5
        if z_orderclause.TRANSFERS_ID=i then z_sql = z_sql & z_sep & "TRANSFERS.ID": z_sep=","
        if z_orderclause.TRANSFERS_ID=-i then z_sql = z_sql & z_sep & "TRANSFERS.ID desc ": z_sep=","
        if z_orderclause.TRANSFERS_FROM_WH=i then z_sql = z_sql & z_sep & "TRANSFERS.FROM_WH": z_sep=","
        if z_orderclause.TRANSFERS_FROM_WH=-i then z_sql = z_sql & z_sep & "TRANSFERS.FROM_WH desc ": z_sep=","
        if z_orderclause.TRANSFERS_TO_WH=i then z_sql = z_sql & z_sep & "TRANSFERS.TO_WH": z_sep=","
        if z_orderclause.TRANSFERS_TO_WH=-i then z_sql = z_sql & z_sep & "TRANSFERS.TO_WH desc ": z_sep=","
        if z_orderclause.WAREHOUSES_ID=i then z_sql = z_sql & z_sep & "WAREHOUSES.ID": z_sep=","
        if z_orderclause.WAREHOUSES_ID=-i then z_sql = z_sql & z_sep & "WAREHOUSES.ID desc ": z_sep=","
        if z_orderclause.WAREHOUSES_CITY=i then z_sql = z_sql & z_sep & "WAREHOUSES.CITY": z_sep=","
        if z_orderclause.WAREHOUSES_CITY=-i then z_sql = z_sql & z_sep & "WAREHOUSES.CITY desc ": z_sep=","
        Next i
        Return z_sql
    End Function
    Private Function GetTRANSFERS_WAREHOUSESReader() As IDataReader
        Dim cnx As IDbConnection = base_Depot.Get_Connection()
        Dim z_sep As String
        Dim z_sql As String
        Try
            Dim cmd As IDbCommand = cnx.CreateCommand()
            z_sep = " where "
            z_sql = "select "
            z_sql = z_sql & "TRANSFERS.ID AS A_ID"
            z_sql = z_sql & ", TRANSFERS.FROM_WH AS A_FROM_WH"
            z_sql = z_sql & ", TRANSFERS.TO_WH AS A_TO_WH"
            z_sql = z_sql & ", WAREHOUSES.ID AS B_ID"
            z_sql = z_sql & ", WAREHOUSES.CITY AS B_CITY"
            z_sql = z_sql & " from TRANSFERS,WAREHOUSES"
            z_sql = z_sql & z_sep & "TRANSFERS.FROM_WH=WAREHOUSES.ID": z_sep = " and "
            z_sql = z_sql & z_sep & "TRANSFERS.TO_WH=WAREHOUSES.ID": z_sep = " and "
            If z_bool.TRANSFERS_ID then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "TRANSFERS.ID", z_TRANSFERS_ID, DbType.Int32): z_sep = " and "
            If z_bool.TRANSFERS_FROM_WH then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "TRANSFERS.FROM_WH", z_TRANSFERS_FROM_WH, DbType.Int32): z_sep = " and "
            If z_bool.TRANSFERS_TO_WH then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "TRANSFERS.TO_WH", z_TRANSFERS_TO_WH, DbType.Int32): z_sep = " and "
            If z_bool.WAREHOUSES_ID then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "WAREHOUSES.ID", z_WAREHOUSES_ID, DbType.Int32): z_sep = " and "
            If z_bool.WAREHOUSES_CITY then z_sql = z_sql & z_sep & base_Depot.Condition(cmd, "WAREHOUSES.CITY", z_WAREHOUSES_CITY, DbType.String): z_sep = " and "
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
            rdr = GetTRANSFERS_WAREHOUSESReader()
            If rdr.Read() then
                If Not IsDBNull(rdr("A_ID")) Then z_TRANSFERS_ID=base_Depot.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_FROM_WH")) Then z_TRANSFERS_FROM_WH=base_Depot.Number_Read(rdr("A_FROM_WH"))
                If Not IsDBNull(rdr("A_TO_WH")) Then z_TRANSFERS_TO_WH=base_Depot.Number_Read(rdr("A_TO_WH"))
                If Not IsDBNull(rdr("B_ID")) Then z_WAREHOUSES_ID=base_Depot.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_CITY")) Then z_WAREHOUSES_CITY=rdr("B_CITY")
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
        dim y_TRANSFERS_WAREHOUSES as TRANSFERS_WAREHOUSES
        Try
            rdr = GetTRANSFERS_WAREHOUSESReader()
            While (rdr.Read())
                y_TRANSFERS_WAREHOUSES = New TRANSFERS_WAREHOUSES()
                If Not IsDBNull(rdr("A_ID")) Then y_TRANSFERS_WAREHOUSES.TRANSFERS_ID=base_Depot.Number_Read(rdr("A_ID"))
                If Not IsDBNull(rdr("A_FROM_WH")) Then y_TRANSFERS_WAREHOUSES.TRANSFERS_FROM_WH=base_Depot.Number_Read(rdr("A_FROM_WH"))
                If Not IsDBNull(rdr("A_TO_WH")) Then y_TRANSFERS_WAREHOUSES.TRANSFERS_TO_WH=base_Depot.Number_Read(rdr("A_TO_WH"))
                If Not IsDBNull(rdr("B_ID")) Then y_TRANSFERS_WAREHOUSES.WAREHOUSES_ID=base_Depot.Number_Read(rdr("B_ID"))
                If Not IsDBNull(rdr("B_CITY")) Then y_TRANSFERS_WAREHOUSES.WAREHOUSES_CITY=rdr("B_CITY")
                liste.Add (y_TRANSFERS_WAREHOUSES)
            End While
        Finally
            If Not rdr Is Nothing Then
                rdr.Close()
            End If
        End Try
        Return liste
    End Function

End Class

