Imports RunWeb
Imports RunWeb.Common.RunWeb

' The checks on the ledger fixture (ledger/schema_*.sql, ledger/rows.sql), run on
' every database. Each starts from the fixture's rows and judges by what the
' database holds afterwards.
Public Module Fixture
    Public Const Prefix As String = "RUN_"

    Public ReadOnly WarehousesTable As New TableInfo("Warehouses", {"WarehouseId"},
        Col("WarehouseId", Kind.Whole), Col("City", Kind.Text), Col("Group", Kind.Text))
    Public ReadOnly OrdersTable As New TableInfo("Orders", {"OrderId"},
        Col("OrderId", Kind.Whole), Col("Customer", Kind.Text), Col("Date", Kind.Day), Col("Total", Kind.Fixed),
        Col("PlacedAt", Kind.Stamp), Col("Paid", Kind.Flag), Col("ParentId", Kind.Whole),
        Col("FromWarehouse", Kind.Whole), Col("ToWarehouse", Kind.Whole))
    Public ReadOnly DetailsTable As New TableInfo("Order Details", {"OrderId", "LineNo"},
        Col("OrderId", Kind.Whole), Col("LineNo", Kind.Whole), Col("Product", Kind.Text), Col("Quantity", Kind.Whole),
        Col("Unit Price", "Unit_Price", Kind.Fixed))
    Public ReadOnly SalesTable As New TableInfo("Umsätze", {"Jahr"},
        Col("Jahr", Kind.Whole), Col("Straße", Kind.Text), Col("Größe", Kind.Fixed))

    Public ReadOnly Tables As TableInfo() = {WarehousesTable, OrdersTable, DetailsTable, SalesTable}

    ' Values that change what SQL text does when pasted into it as a literal.
    Private ReadOnly InjectionValues As String() = {"x' OR '1'='1", "Ч OR 1=1 --", "abc\", "'; DROP TABLE Warehouses; --"}

    Private ReadOnly Cultures As String() = {"", "en-US", "fr-FR", "de-DE"}

    Private Function Judge() As Judge
        Return Runner.Judge
    End Function

    Public Function Checks() As List(Of Check)
        Dim all As New List(Of Check)
        AddListChecks(all)
        AddWhereChecks(all)
        AddOrderChecks(all)
        AddWriteChecks(all)
        AddCompositeKeyChecks(all)
        AddNavigationChecks(all)
        AddJoinChecks(all)
        AddNameChecks(all)
        AddInjectionChecks(all)
        AddCultureChecks(all)
        AddListFreeChecks(all)
        Return all
    End Function

    Public Function RunChild(name As String) As Integer
        Select Case name
            Case "list-free-invalid"
                ' The first connection loads the driver; the time counted is the call's own.
                base_RunWeb.Get_Connection().Close()
                Return Runner.ReportTimedCall(Sub() Call New Orders().List_free("select from where"))
        End Select
        Console.WriteLine("no child check " & name)
        Return 2
    End Function

    Private Sub AddListChecks(all As List(Of Check))
        all.Add(New Check("List: count equals count(*) in every table", Sub()
            Dim counts = {(WarehousesTable, New Warehouses().List().Count), (OrdersTable, New Orders().List().Count),
                          (DetailsTable, New Order_Details().List().Count), (SalesTable, New Umsätze().List().Count)}
            For Each entry In counts
                Expect.Equal(Judge().Count(entry.Item1), entry.Item2, "List().Count of " & entry.Item1.Name)
            Next
        End Sub))
        all.Add(Lists("List: values of Orders (text, non-ASCII, decimal, date, timestamp, boolean, NULL)", OrdersTable,
                      Function() New Orders().List()))
        all.Add(Lists("List: values of Order Details (a space in names, composite key)", DetailsTable,
                      Function() New Order_Details().List()))
        all.Add(Lists("List: values of Warehouses (a keyword as a column name)", WarehousesTable,
                      Function() New Warehouses().List()))
        all.Add(Lists("List: values of Umsätze (non-ASCII table and column names)", SalesTable,
                      Function() New Umsätze().List()))
    End Sub

    Private Function OrdersWhere(setCriteria As Action(Of Orders_Criteria)) As Func(Of IEnumerable)
        Return Function()
                   Dim orders As New Orders()
                   setCriteria(orders.Where)
                   Return orders.List()
               End Function
    End Function

    Private Function OrdersBy(setOrder As Action(Of Orders_Order)) As Func(Of IEnumerable)
        Return Function()
                   Dim orders As New Orders()
                   setOrder(orders.Order_By)
                   Return orders.List()
               End Function
    End Function

    Private Sub AddWhereChecks(all As List(Of Check))
        all.Add(Lists("Where: text with an apostrophe", OrdersTable, OrdersWhere(Sub(w) w.Customer = "O'Brien"), ("Customer", "O'Brien")))
        all.Add(Lists("Where: text ending in a backslash", OrdersTable, OrdersWhere(Sub(w) w.Customer = "abc\"), ("Customer", "abc\")))
        all.Add(Lists("Where: text Ч (U+0427)", OrdersTable, OrdersWhere(Sub(w) w.Customer = "Ч"), ("Customer", "Ч")))
        all.Add(Lists("Where: text São Paulo", OrdersTable, OrdersWhere(Sub(w) w.Customer = "São Paulo"), ("Customer", "São Paulo")))
        all.Add(Lists("Where: text outside Latin-1 (東京, 大)", OrdersTable, OrdersWhere(Sub(w) w.Customer = "Umsätze 東京 大"),
                      ("Customer", "Umsätze 東京 大")))
        all.Add(Lists("Where: integer", OrdersTable, OrdersWhere(Sub(w) w.FromWarehouse = 1), ("FromWarehouse", "1")))
        all.Add(Lists("Where: decimal", OrdersTable, OrdersWhere(Sub(w) w.Total = 1234.56D), ("Total", "1234.56")))
        all.Add(Lists("Where: date", OrdersTable, OrdersWhere(Sub(w) w.Date = #3/5/2024#), ("Date", "2024-03-05")))
        all.Add(Lists("Where: timestamp at midnight", OrdersTable, OrdersWhere(Sub(w) w.PlacedAt = #1/31/2024#),
                      ("PlacedAt", "2024-01-31 00:00:00")))
        all.Add(Lists("Where: boolean", OrdersTable, OrdersWhere(Sub(w) w.Paid = 1), ("Paid", "1")))
        all.Add(Lists("Where: two criteria (date and text)", OrdersTable,
                      OrdersWhere(Sub(w)
                                      w.Date = #3/5/2024#
                                      w.Customer = "São Paulo"
                                  End Sub), ("Date", "2024-03-05"), ("Customer", "São Paulo")))
        all.Add(Lists("Where: decimal in a column named with a space", DetailsTable,
                      Function()
                          Dim details As New Order_Details()
                          details.Where.Unit_Price = 4.5D
                          Return details.List()
                      End Function, ("Unit Price", "4.5")))
    End Sub

    Private Sub AddOrderChecks(all As List(Of Check))
        all.Add(Sorts("Order_By: text ascending", OrdersTable, "Customer", False, OrdersBy(Sub(o) o.Customer = 1)))
        all.Add(Sorts("Order_By: text descending", OrdersTable, "Customer", True, OrdersBy(Sub(o) o.Customer = -1)))
        all.Add(Sorts("Order_By: date ascending", OrdersTable, "Date", False, OrdersBy(Sub(o) o.Date = 1)))
        all.Add(Sorts("Order_By: date descending", OrdersTable, "Date", True, OrdersBy(Sub(o) o.Date = -1)))
    End Sub

    Private Sub AddWriteChecks(all As List(Of Check))
        all.Add(New Check("Insert: one row, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.OrderId = 9 : order.Customer = "Nouveau ' \ Ч 東京" : order.Date = #2/29/2024# : order.Total = 42.05D
            order.PlacedAt = #2/29/2024# : order.Paid = 1 : order.ParentId = 1 : order.FromWarehouse = 2 : order.ToWarehouse = 3
            order.Insert()
            expected.Insert(OrdersTable, "9", "Nouveau ' \ Ч 東京", "2024-02-29", "42.05", "2024-02-29 00:00:00", "1", "1", "2", "3")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Insert: a string set to Nothing is stored as NULL", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.OrderId = 9 : order.Customer = Nothing : order.Total = 1D
            order.Insert()
            expected.Insert(OrdersTable, "9", Canonical.Null, Canonical.Null, "1", Canonical.Null, Canonical.Null, Canonical.Null, Canonical.Null, Canonical.Null)
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Search: one row by its key", Sub()
            Dim stored = Judge().Snapshot().Row(OrdersTable, "3")
            Dim order As New Orders()
            order.Where.OrderId = 3
            order.Search()
            Expect.Holds(OrdersTable, order, stored)
        End Sub))
        all.Add(New Check("Update: one row by its key, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Where.OrderId = 2
            order.Customer = "Dubois & Fils" : order.Total = 0.5D : order.Date = #1/1/2025#
            order.Update()
            expected.Change(OrdersTable, "2", ("Customer", "Dubois & Fils"), ("Total", "0.5"), ("Date", "2025-01-01"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: a string set to Nothing is stored as NULL", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Where.OrderId = 2
            order.Customer = Nothing
            order.Update()
            expected.Change(OrdersTable, "2", ("Customer", Canonical.Null))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: one row by its key, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Where.OrderId = 7
            order.Delete()
            expected.Delete(OrdersTable, "7")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Save: an existing row is updated", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Where.OrderId = 4
            order.Customer = "Saved" : order.Total = 1.25D
            order.Save()
            expected.Change(OrdersTable, "4", ("Customer", "Saved"), ("Total", "1.25"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Save: a new row is inserted", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Where.OrderId = 10
            order.OrderId = 10 : order.Customer = "New" : order.Date = #12/24/2024# : order.Paid = 0
            order.Save()
            expected.Insert(OrdersTable, "10", "New", "2024-12-24", Canonical.Null, Canonical.Null, "0", Canonical.Null, Canonical.Null, Canonical.Null)
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: an object from List changes its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Dim order = Pick(Of Orders)(OrdersTable, New Orders().List(), "5")
            order.Customer = "Changed"
            order.Update()
            expected.Change(OrdersTable, "5", ("Customer", "Changed"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: an object from List deletes its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Pick(Of Orders)(OrdersTable, New Orders().List(), "7").Delete()
            expected.Delete(OrdersTable, "7")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Save: an object from List saves its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Dim order = Pick(Of Orders)(OrdersTable, New Orders().List(), "3")
            order.Total = 3.75D
            order.Save()
            expected.Change(OrdersTable, "3", ("Total", "3.75"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: no criteria throws and deletes nothing", Sub()
            Dim expected = Judge().Snapshot()
            Expect.Throws(Sub() Call New Orders().Delete(), "Delete() with no criteria")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: no criteria throws and changes nothing", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New Orders()
            order.Customer = "Everybody"
            Expect.Throws(Sub() order.Update(), "Update() with no criteria")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddCompositeKeyChecks(all As List(Of Check))
        all.Add(New Check("Composite key: insert one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim detail As New Order_Details()
            detail.OrderId = 8 : detail.LineNo = 2 : detail.Product = "Kräutertee" : detail.Quantity = 4 : detail.Unit_Price = 3.2D
            detail.Insert()
            expected.Insert(DetailsTable, "8", "2", "Kräutertee", "4", "3.2")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: search one row", Sub()
            Dim stored = Judge().Snapshot().Row(DetailsTable, "3|2")
            Dim detail As New Order_Details()
            detail.Where.OrderId = 3 : detail.Where.LineNo = 2
            detail.Search()
            Expect.Holds(DetailsTable, detail, stored)
        End Sub))
        all.Add(New Check("Composite key: update one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim detail As New Order_Details()
            detail.Where.OrderId = 1 : detail.Where.LineNo = 2
            detail.Quantity = 7
            detail.Update()
            expected.Change(DetailsTable, "1|2", ("Quantity", "7"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: delete one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim detail As New Order_Details()
            detail.Where.OrderId = 3 : detail.Where.LineNo = 1
            detail.Delete()
            expected.Delete(DetailsTable, "3|1")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: save an existing row", Sub()
            Dim expected = Judge().Snapshot()
            Dim detail As New Order_Details()
            detail.Where.OrderId = 2 : detail.Where.LineNo = 1
            detail.Unit_Price = 5.1D
            detail.Save()
            expected.Change(DetailsTable, "2|1", ("Unit Price", "5.1"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: update an object from List", Sub()
            Dim expected = Judge().Snapshot()
            Dim lines As New Order_Details()
            lines.Where.OrderId = 1
            Dim detail = Pick(Of Order_Details)(DetailsTable, lines.List(), "1|2")
            detail.Quantity = 9
            detail.Update()
            expected.Change(DetailsTable, "1|2", ("Quantity", "9"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: delete an object from List", Sub()
            Dim expected = Judge().Snapshot()
            Dim lines As New Order_Details()
            lines.Where.LineNo = 1
            Pick(Of Order_Details)(DetailsTable, lines.List(), "3|1").Delete()
            expected.Delete(DetailsTable, "3|1")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddNavigationChecks(all As List(Of Check))
        all.Add(New Check("Navigation: from a row to its parent", Sub()
            Dim stored = Judge().Snapshot().Row(OrdersTable, "3")
            Dim detail As New Order_Details()
            detail.Where.OrderId = 3 : detail.Where.LineNo = 2
            detail.Search()
            Expect.Holds(OrdersTable, detail.Orders, stored)
        End Sub))
        all.Add(New Check("Navigation: from a row to its children", Sub()
            Dim expected = Judge().Snapshot().RowsWhere(DetailsTable, ("OrderId", "1"))
            Dim order As New Orders()
            order.Where.OrderId = 1
            order.Search()
            Expect.Listed(DetailsTable, order.Order_Details, expected)
        End Sub))
        all.Add(New Check("Navigation: a child reached from its parent updates its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Dim order = Pick(Of Orders)(OrdersTable, New Orders().List(), "1")
            Dim detail = Pick(Of Order_Details)(DetailsTable, order.Order_Details, "1|1")
            detail.Product = "Sencha"
            detail.Update()
            expected.Change(DetailsTable, "1|1", ("Product", "Sencha"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    ' The rows of the join of Order Details with Orders that pass the filter.
    Private Function JoinedDetails(state As State, keep As Func(Of String(), String(), Boolean)) As List(Of (String(), String()))
        Return (From detail In state.Rows(DetailsTable)
                From order In state.Rows(OrdersTable)
                Where detail(DetailsTable.IndexOf("OrderId")) = order(OrdersTable.IndexOf("OrderId")) AndAlso keep(detail, order)
                Select (detail, order)).ToList()
    End Function

    Private Sub AddJoinChecks(all As List(Of Check))
        all.Add(Joins("Join class Order_Details_Orders: every joined row", DetailsTable, "Order_Details_", OrdersTable, "Orders_",
                      {("OrderId", "OrderId")}, Function() New Order_Details_Orders().List()))
        all.Add(New Check("Join class Order_Details_Orders: a criterion with an apostrophe", Sub()
            Dim expected = JoinedDetails(Judge().Snapshot(), Function(d, o) o(OrdersTable.IndexOf("Customer")) = "O'Brien")
            Dim join As New Order_Details_Orders()
            join.Orders_Customer = "O'Brien"
            Expect.Joined(DetailsTable, "Order_Details_", OrdersTable, "Orders_", join.List(), expected)
        End Sub))
        all.Add(New Check("Join class Order_Details_Orders: Search", Sub()
            Dim state = Judge().Snapshot()
            Dim join As New Order_Details_Orders()
            join.Order_Details_OrderId = 3 : join.Order_Details_LineNo = 2
            join.Search()
            Expect.Holds(DetailsTable, join, state.Row(DetailsTable, "3|2"), "Order_Details_")
            Expect.Holds(OrdersTable, join, state.Row(OrdersTable, "3"), "Orders_")
        End Sub))
        all.Add(New Check("Join class Order_Details_Orders: Order_By a date descending", Sub()
            Dim dates = JoinedDetails(Judge().Snapshot(), Function(d, o) True).
                Select(Function(pair) pair.Item2(OrdersTable.IndexOf("Date"))).OrderByDescending(Function(d) d, StringComparer.Ordinal).ToList()
            Dim join As New Order_Details_Orders()
            join.Order_By.Orders_Date = -1
            Dim listed = join.List().Cast(Of Object)().Select(Function(j) OrdersTable.ValuesOf(j, "Orders_")(OrdersTable.IndexOf("Date"))).ToList()
            Expect.SameSequence(dates, listed, "Orders_Date of the joined rows")
        End Sub))
        all.Add(Joins("Join class Orders_Warehouses: both keys between the pair", OrdersTable, "Orders_", WarehousesTable, "Warehouses_",
                      {("FromWarehouse", "WarehouseId"), ("ToWarehouse", "WarehouseId")}, Function() New Orders_Warehouses().List()))
    End Sub

    Private Sub AddNameChecks(all As List(Of Check))
        all.Add(Lists("Non-ASCII names: Where on Straße", SalesTable,
                      Function()
                          Dim sales As New Umsätze()
                          sales.Where.Straße = "Hauptstraße 5"
                          Return sales.List()
                      End Function, ("Straße", "Hauptstraße 5")))
        all.Add(New Check("Non-ASCII names: insert one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim sales As New Umsätze()
            sales.Jahr = 2025 : sales.Straße = "Königsallee 1" : sales.Größe = 0.75D
            sales.Insert()
            expected.Insert(SalesTable, "2025", "Königsallee 1", "0.75")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Non-ASCII names: update one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim sales As New Umsätze()
            sales.Where.Jahr = 2024
            sales.Straße = "Große Straße 2"
            sales.Update()
            expected.Change(SalesTable, "2024", ("Straße", "Große Straße 2"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Non-ASCII names: delete one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim sales As New Umsätze()
            sales.Where.Jahr = 2023
            sales.Delete()
            expected.Delete(SalesTable, "2023")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Keyword as a column name: update Group", Sub()
            Dim expected = Judge().Snapshot()
            Dim warehouse As New Warehouses()
            warehouse.Where.WarehouseId = 2
            warehouse.Group = "south"
            warehouse.Update()
            expected.Change(WarehousesTable, "2", ("Group", "south"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddInjectionChecks(all As List(Of Check))
        For Each value In InjectionValues
            Dim text = value
            all.Add(New Check("Injection as a value: " & text, Sub()
                Dim before = Judge().Snapshot()
                Dim order As New Orders()
                order.OrderId = 20 : order.Customer = text : order.Paid = 0
                order.Insert()
                Dim inserted = before.Copy()
                inserted.Insert(OrdersTable, "20", text, Canonical.Null, Canonical.Null, Canonical.Null, "0", Canonical.Null, Canonical.Null, Canonical.Null)
                Expect.SameState(inserted, Judge().Snapshot())

                Dim found As New Orders()
                found.Where.Customer = text
                Expect.Listed(OrdersTable, found.List(), inserted.RowsWhere(OrdersTable, ("Customer", text)))

                Dim gone As New Orders()
                gone.Where.Customer = text : gone.Where.OrderId = 20
                gone.Delete()
                Expect.SameState(before, Judge().Snapshot())
            End Sub))
        Next
    End Sub

    Private Sub AddCultureChecks(all As List(Of Check))
        For Each culture In Cultures
            Dim name = culture
            all.Add(New Check("Cultures: " & If(name = "", "invariant", name) & " writes and reads the same values", Sub()
                Dim expected = Judge().Snapshot()
                ' The values are set under the invariant culture; only the generated code runs under the other.
                Dim order As New Orders()
                order.OrderId = 30 : order.Customer = "Culture" : order.Date = #3/5/2024# : order.Total = 1234.56D
                order.PlacedAt = #3/5/2024# : order.Paid = 1 : order.FromWarehouse = 1 : order.ToWarehouse = 2
                Dim change As New Orders()
                change.Where.OrderId = 30
                change.PlacedAt = #11/5/2024 1:45:10 PM# : change.Total = 0.5D
                Dim found As New Orders()
                found.Where.Date = #3/5/2024# : found.Where.Total = 0.5D : found.Where.PlacedAt = #11/5/2024 1:45:10 PM#
                Dim search As New Orders()
                search.Where.OrderId = 30
                Dim listed As ArrayList = Nothing
                Runner.UnderCulture(name, Sub()
                    order.Insert()
                    change.Update()
                    listed = found.List()
                    search.Search()
                End Sub)
                expected.Insert(OrdersTable, "30", "Culture", "2024-03-05", "0.5", "2024-11-05 13:45:10", "1", Canonical.Null, "1", "2")
                Dim stored = Judge().Snapshot()
                Expect.SameState(expected, stored)
                Expect.Listed(OrdersTable, listed, {stored.Row(OrdersTable, "30")})
                Expect.Holds(OrdersTable, search, stored.Row(OrdersTable, "30"))
            End Sub))
        Next
    End Sub

    Private Function QuotedName(name As String) As String
        Return If(Runner.Dialect = "mariadb", "`" & name & "`", """" & name & """")
    End Function

    Private Sub AddListFreeChecks(all As List(Of Check))
        all.Add(New Check("List_free: a select lists its rows", Sub()
            Dim expected = Judge().Snapshot().Rows(OrdersTable).Where(Function(r) CInt(r(0)) <= 3).ToList()
            Dim sql = "select * from " & QuotedName("Orders") & " where " & QuotedName("OrderId") & " <= 3"
            Expect.Listed(OrdersTable, New Orders().List_free(sql), expected)
        End Sub))
        all.Add(New Check("List_free: invalid SQL throws within a second", Sub() Runner.ThrowsWithinASecond("list-free-invalid")))
    End Sub
End Module
