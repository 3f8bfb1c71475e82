Imports ShopWeb
Imports ShopWeb.Common.ShopWeb

' The checks on the bundled sample database (resources/sample/shop.sql), a SQLite
' file whose dates and timestamps another tool wrote as ISO text. Each starts from
' the sample's rows and judges by what the database holds afterwards.
Public Module Fixture
    Public Const Prefix As String = "SHOP_"

    Public ReadOnly CategoriesTable As New TableInfo("CATEGORIES", {"CATEGORY_ID"},
        Col("CATEGORY_ID", Kind.Whole), Col("NAME", Kind.Text), Col("DESCRIPTION", Kind.Text))
    Public ReadOnly ProductsTable As New TableInfo("PRODUCTS", {"PRODUCT_ID"},
        Col("PRODUCT_ID", Kind.Whole), Col("CATEGORY_ID", Kind.Whole), Col("NAME", Kind.Text), Col("UNIT_PRICE", Kind.Fixed),
        Col("WEIGHT_KG", Kind.Fixed), Col("IN_STOCK", Kind.Whole), Col("ADDED_ON", Kind.Day))
    Public ReadOnly EmployeesTable As New TableInfo("EMPLOYEES", {"EMPLOYEE_ID"},
        Col("EMPLOYEE_ID", Kind.Whole), Col("MANAGER_ID", Kind.Whole), Col("FIRST_NAME", Kind.Text), Col("LAST_NAME", Kind.Text),
        Col("HIRED_ON", Kind.Day), Col("CREATED_BY_LOGIN", Kind.Text), Col("UPDATED_BY_LOGIN", Kind.Text))
    Public ReadOnly CustomersTable As New TableInfo("CUSTOMERS", {"CUSTOMER_ID"},
        Col("CUSTOMER_ID", Kind.Whole), Col("NAME", Kind.Text), Col("EMAIL", Kind.Text), Col("CITY", Kind.Text),
        Col("CREDIT_LIMIT", Kind.Fixed), Col("CREATED_AT", Kind.Stamp))
    Public ReadOnly OrdersTable As New TableInfo("ORDERS", {"ORDER_ID"},
        Col("ORDER_ID", Kind.Whole), Col("CUSTOMER_ID", Kind.Whole), Col("EMPLOYEE_ID", Kind.Whole), Col("ORDERED_ON", Kind.Day),
        Col("STATUS", Kind.Text), Col("NOTES", Kind.Text))
    Public ReadOnly LinesTable As New TableInfo("ORDER_LINES", {"ORDER_ID", "LINE_NO"},
        Col("ORDER_ID", Kind.Whole), Col("LINE_NO", Kind.Whole), Col("PRODUCT_ID", Kind.Whole), Col("QUANTITY", Kind.Whole),
        Col("LINE_PRICE", Kind.Fixed))
    Public ReadOnly WarehousesTable As New TableInfo("WAREHOUSES", {"WAREHOUSE_ID"},
        Col("WAREHOUSE_ID", Kind.Whole), Col("CITY", Kind.Text))
    Public ReadOnly TransfersTable As New TableInfo("TRANSFERS", {"TRANSFER_ID"},
        Col("TRANSFER_ID", Kind.Whole), Col("FROM_WAREHOUSE_ID", Kind.Whole), Col("TO_WAREHOUSE_ID", Kind.Whole),
        Col("PRODUCT_ID", Kind.Whole), Col("QUANTITY", Kind.Whole), Col("SENT_ON", Kind.Stamp))
    ' A view: counted, not compared value by value (its total has no declared type).
    Public ReadOnly TotalsView As New TableInfo("ORDER_TOTALS", {"ORDER_ID"},
        Col("ORDER_ID", Kind.Whole), Col("CUSTOMER_ID", Kind.Whole))

    Public ReadOnly Tables As TableInfo() = {CategoriesTable, ProductsTable, EmployeesTable, CustomersTable, OrdersTable,
                                             LinesTable, WarehousesTable, TransfersTable}

    Private ReadOnly InjectionValues As String() = {"x' OR '1'='1", "Ч OR 1=1 --", "abc\", "'; DROP TABLE WAREHOUSES; --"}

    Private ReadOnly Cultures As String() = {"", "en-US", "fr-FR", "de-DE"}

    Private Function Judge() As Judge
        Return Runner.Judge
    End Function

    Public Function Checks() As List(Of Check)
        Dim all As New List(Of Check)
        AddReadChecks(all)
        AddWriteChecks(all)
        AddCompositeKeyChecks(all)
        AddNavigationChecks(all)
        AddJoinChecks(all)
        AddInjectionChecks(all)
        AddCultureChecks(all)
        all.Add(New Check("List_free: a select lists its rows", Sub()
            Dim expected = Judge().Snapshot().Rows(CustomersTable).Where(Function(r) r(0) = "2").ToList()
            Expect.Listed(CustomersTable, New CUSTOMERS().List_free("select * from CUSTOMERS where CUSTOMER_ID = 2"), expected)
        End Sub))
        all.Add(New Check("List_free: invalid SQL throws within a second", Sub() Runner.ThrowsWithinASecond("list-free-invalid")))
        Return all
    End Function

    Public Function RunChild(name As String) As Integer
        Select Case name
            Case "list-free-invalid"
                ' The first connection loads the driver; the time counted is the call's own.
                base_ShopWeb.Get_Connection().Close()
                Return Runner.ReportTimedCall(Sub() Call New CUSTOMERS().List_free("select from where"))
        End Select
        Console.WriteLine("no child check " & name)
        Return 2
    End Function

    Private Sub AddReadChecks(all As List(Of Check))
        all.Add(New Check("List: count equals count(*) in every table and the view", Sub()
            Dim counts = {(CategoriesTable, New CATEGORIES().List().Count), (ProductsTable, New PRODUCTS().List().Count),
                          (EmployeesTable, New EMPLOYEES().List().Count), (CustomersTable, New CUSTOMERS().List().Count),
                          (OrdersTable, New ORDERS().List().Count), (LinesTable, New ORDER_LINES().List().Count),
                          (WarehousesTable, New WAREHOUSES().List().Count), (TransfersTable, New TRANSFERS().List().Count),
                          (TotalsView, New ORDER_TOTALS().List().Count)}
            For Each entry In counts
                Expect.Equal(Judge().Count(entry.Item1), entry.Item2, "List().Count of " & entry.Item1.Name)
            Next
        End Sub))
        all.Add(Lists("List: values of CUSTOMERS (apostrophe, non-ASCII, decimal, timestamp)", CustomersTable, Function() New CUSTOMERS().List()))
        all.Add(Lists("List: values of PRODUCTS (money, double, date)", ProductsTable, Function() New PRODUCTS().List()))
        all.Add(Lists("List: values of ORDERS (date, NULL)", OrdersTable, Function() New ORDERS().List()))
        all.Add(Lists("List: values of EMPLOYEES (self-reference, NULL)", EmployeesTable, Function() New EMPLOYEES().List()))
        all.Add(Lists("List: values of TRANSFERS (two keys to one table, timestamp)", TransfersTable, Function() New TRANSFERS().List()))

        all.Add(Lists("Where: text with an apostrophe", CustomersTable,
                      Function()
                          Dim customers As New CUSTOMERS()
                          customers.Where.NAME = "O'Brien Teas"
                          Return customers.List()
                      End Function, ("NAME", "O'Brien Teas")))
        all.Add(Lists("Where: text with a letter outside ASCII", EmployeesTable,
                      Function()
                          Dim employees As New EMPLOYEES()
                          employees.Where.FIRST_NAME = "Léa"
                          Return employees.List()
                      End Function, ("FIRST_NAME", "Léa")))
        all.Add(Lists("Where: integer", ProductsTable,
                      Function()
                          Dim products As New PRODUCTS()
                          products.Where.CATEGORY_ID = 1
                          Return products.List()
                      End Function, ("CATEGORY_ID", "1")))
        all.Add(Lists("Where: decimal (money)", ProductsTable,
                      Function()
                          Dim products As New PRODUCTS()
                          products.Where.UNIT_PRICE = 4.5D
                          Return products.List()
                      End Function, ("UNIT_PRICE", "4.5")))
        all.Add(Lists("Where: date stored as ISO text", OrdersTable,
                      Function()
                          Dim orders As New ORDERS()
                          orders.Where.ORDERED_ON = #3/5/2024#
                          Return orders.List()
                      End Function, ("ORDERED_ON", "2024-03-05")))
        all.Add(Lists("Where: timestamp stored as ISO text", TransfersTable,
                      Function()
                          Dim transfers As New TRANSFERS()
                          transfers.Where.SENT_ON = #3/1/2024 8:00:00 AM#
                          Return transfers.List()
                      End Function, ("SENT_ON", "2024-03-01 08:00:00")))
        all.Add(Lists("Where: two criteria (integer and date)", ProductsTable,
                      Function()
                          Dim products As New PRODUCTS()
                          products.Where.CATEGORY_ID = 1 : products.Where.ADDED_ON = #2/1/2024#
                          Return products.List()
                      End Function, ("CATEGORY_ID", "1"), ("ADDED_ON", "2024-02-01")))

        all.Add(Sorts("Order_By: text ascending", ProductsTable, "NAME", False, ProductsBy(Sub(o) o.NAME = 1)))
        all.Add(Sorts("Order_By: text descending", ProductsTable, "NAME", True, ProductsBy(Sub(o) o.NAME = -1)))
        all.Add(Sorts("Order_By: date ascending", ProductsTable, "ADDED_ON", False, ProductsBy(Sub(o) o.ADDED_ON = 1)))
        all.Add(Sorts("Order_By: date descending", ProductsTable, "ADDED_ON", True, ProductsBy(Sub(o) o.ADDED_ON = -1)))
    End Sub

    Private Function ProductsBy(setOrder As Action(Of PRODUCTS_Order)) As Func(Of IEnumerable)
        Return Function()
                   Dim products As New PRODUCTS()
                   setOrder(products.Order_By)
                   Return products.List()
               End Function
    End Function

    Private Sub AddWriteChecks(all As List(Of Check))
        all.Add(New Check("Insert: one row, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim customer As New CUSTOMERS()
            customer.CUSTOMER_ID = 3 : customer.NAME = "L'Atelier Ч" : customer.EMAIL = "a\b@example.org" : customer.CITY = "Zürich"
            customer.CREDIT_LIMIT = 1234.56D : customer.CREATED_AT = #3/5/2024#
            customer.Insert()
            expected.Insert(CustomersTable, "3", "L'Atelier Ч", "a\b@example.org", "Zürich", "1234.56", "2024-03-05 00:00:00")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Insert: a string set to Nothing is stored as NULL", Sub()
            Dim expected = Judge().Snapshot()
            Dim category As New CATEGORIES()
            category.CATEGORY_ID = 4 : category.NAME = "Kettles" : category.DESCRIPTION = Nothing
            category.Insert()
            expected.Insert(CategoriesTable, "4", "Kettles", Canonical.Null)
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Insert: the login columns are filled from the session", Sub()
            Dim expected = Judge().Snapshot()
            Dim employee As New EMPLOYEES()
            employee.EMPLOYEE_ID = 4 : employee.MANAGER_ID = 1 : employee.FIRST_NAME = "Zoë" : employee.LAST_NAME = "Keller"
            employee.HIRED_ON = #6/1/2024#
            employee.Insert()
            expected.Insert(EmployeesTable, "4", "1", "Zoë", "Keller", "2024-06-01", "7", "7")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Search: one row by its key", Sub()
            Dim stored = Judge().Snapshot().Row(CustomersTable, "2")
            Dim customer As New CUSTOMERS()
            customer.Where.CUSTOMER_ID = 2
            customer.Search()
            Expect.Holds(CustomersTable, customer, stored)
        End Sub))
        all.Add(New Check("Update: one row by its key, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim product As New PRODUCTS()
            product.Where.PRODUCT_ID = 2
            product.UNIT_PRICE = 6.75D : product.ADDED_ON = #2/29/2024#
            product.Update()
            expected.Change(ProductsTable, "2", ("UNIT_PRICE", "6.75"), ("ADDED_ON", "2024-02-29"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: the login column is filled from the session", Sub()
            Dim expected = Judge().Snapshot()
            Dim employee As New EMPLOYEES()
            employee.Where.EMPLOYEE_ID = 3
            employee.LAST_NAME = "Martin-Roux"
            employee.Update()
            expected.Change(EmployeesTable, "3", ("LAST_NAME", "Martin-Roux"), ("UPDATED_BY_LOGIN", "7"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: one row by its key, every other row unchanged", Sub()
            Dim expected = Judge().Snapshot()
            Dim transfer As New TRANSFERS()
            transfer.Where.TRANSFER_ID = 1
            transfer.Delete()
            expected.Delete(TransfersTable, "1")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Save: an existing row is updated", Sub()
            Dim expected = Judge().Snapshot()
            Dim customer As New CUSTOMERS()
            customer.Where.CUSTOMER_ID = 1
            customer.CITY = "Villeurbanne"
            customer.Save()
            expected.Change(CustomersTable, "1", ("CITY", "Villeurbanne"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Save: a new row is inserted", Sub()
            Dim expected = Judge().Snapshot()
            Dim warehouse As New WAREHOUSES()
            warehouse.Where.WAREHOUSE_ID = 3
            warehouse.WAREHOUSE_ID = 3 : warehouse.CITY = "Kraków"
            warehouse.Save()
            expected.Insert(WarehousesTable, "3", "Kraków")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: an object from List changes its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Dim product = Pick(Of PRODUCTS)(ProductsTable, New PRODUCTS().List(), "3")
            product.NAME = "Moka Harrar"
            product.Update()
            expected.Change(ProductsTable, "3", ("NAME", "Moka Harrar"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: an object from List deletes its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Pick(Of CATEGORIES)(CategoriesTable, New CATEGORIES().List(), "3").Delete()
            expected.Delete(CategoriesTable, "3")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Delete: no criteria throws and deletes nothing", Sub()
            Dim expected = Judge().Snapshot()
            Expect.Throws(Sub() Call New WAREHOUSES().Delete(), "Delete() with no criteria")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Update: no criteria throws and changes nothing", Sub()
            Dim expected = Judge().Snapshot()
            Dim customer As New CUSTOMERS()
            customer.CITY = "Nowhere"
            Expect.Throws(Sub() customer.Update(), "Update() with no criteria")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddCompositeKeyChecks(all As List(Of Check))
        all.Add(New Check("Composite key: insert one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim line As New ORDER_LINES()
            line.ORDER_ID = 2 : line.LINE_NO = 2 : line.PRODUCT_ID = 3 : line.QUANTITY = 1 : line.LINE_PRICE = 8.9D
            line.Insert()
            expected.Insert(LinesTable, "2", "2", "3", "1", "8.9")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: search one row", Sub()
            Dim stored = Judge().Snapshot().Row(LinesTable, "1|2")
            Dim line As New ORDER_LINES()
            line.Where.ORDER_ID = 1 : line.Where.LINE_NO = 2
            line.Search()
            Expect.Holds(LinesTable, line, stored)
        End Sub))
        all.Add(New Check("Composite key: update one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim line As New ORDER_LINES()
            line.Where.ORDER_ID = 2 : line.Where.LINE_NO = 1
            line.QUANTITY = 8
            line.Update()
            expected.Change(LinesTable, "2|1", ("QUANTITY", "8"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: delete one row", Sub()
            Dim expected = Judge().Snapshot()
            Dim line As New ORDER_LINES()
            line.Where.ORDER_ID = 1 : line.Where.LINE_NO = 1
            line.Delete()
            expected.Delete(LinesTable, "1|1")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: update an object from List", Sub()
            Dim expected = Judge().Snapshot()
            Dim lines As New ORDER_LINES()
            lines.Where.LINE_NO = 1
            Dim line = Pick(Of ORDER_LINES)(LinesTable, lines.List(), "2|1")
            line.LINE_PRICE = 30.5D
            line.Update()
            expected.Change(LinesTable, "2|1", ("LINE_PRICE", "30.5"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
        all.Add(New Check("Composite key: delete an object from List", Sub()
            Dim expected = Judge().Snapshot()
            Dim lines As New ORDER_LINES()
            lines.Where.ORDER_ID = 1
            Pick(Of ORDER_LINES)(LinesTable, lines.List(), "1|2").Delete()
            expected.Delete(LinesTable, "1|2")
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddNavigationChecks(all As List(Of Check))
        all.Add(New Check("Navigation: from a row to its parent", Sub()
            Dim stored = Judge().Snapshot().Row(CustomersTable, "2")
            Dim order As New ORDERS()
            order.Where.ORDER_ID = 2
            order.Search()
            Expect.Holds(CustomersTable, order.CUSTOMERS, stored)
        End Sub))
        all.Add(New Check("Navigation: from a row to its children", Sub()
            Dim expected = Judge().Snapshot().RowsWhere(LinesTable, ("ORDER_ID", "1"))
            Dim order = Pick(Of ORDERS)(OrdersTable, New ORDERS().List(), "1")
            Expect.Listed(LinesTable, order.ORDER_LINES, expected)
        End Sub))
        all.Add(New Check("Navigation: a child reached from its parent updates its own row only", Sub()
            Dim expected = Judge().Snapshot()
            Dim order As New ORDERS()
            order.Where.ORDER_ID = 1
            order.Search()
            Dim line = Pick(Of ORDER_LINES)(LinesTable, order.ORDER_LINES, "1|1")
            line.QUANTITY = 11
            line.Update()
            expected.Change(LinesTable, "1|1", ("QUANTITY", "11"))
            Expect.SameState(expected, Judge().Snapshot())
        End Sub))
    End Sub

    Private Sub AddJoinChecks(all As List(Of Check))
        all.Add(New Check("Join class ORDERS_CUSTOMERS: a criterion with an apostrophe", Sub()
            Dim state = Judge().Snapshot()
            Dim expected = (From order In state.Rows(OrdersTable)
                            From customer In state.Rows(CustomersTable)
                            Where order(1) = customer(0) AndAlso customer(1) = "O'Brien Teas"
                            Select (order, customer)).ToList()
            Dim join As New ORDERS_CUSTOMERS()
            join.CUSTOMERS_NAME = "O'Brien Teas"
            Expect.Joined(OrdersTable, "ORDERS_", CustomersTable, "CUSTOMERS_", join.List(), expected)
        End Sub))
        all.Add(New Check("Join class ORDERS_CUSTOMERS: a date criterion", Sub()
            Dim state = Judge().Snapshot()
            Dim expected = (From order In state.Rows(OrdersTable)
                            From customer In state.Rows(CustomersTable)
                            Where order(1) = customer(0) AndAlso order(3) = "2024-03-02"
                            Select (order, customer)).ToList()
            Dim join As New ORDERS_CUSTOMERS()
            join.ORDERS_ORDERED_ON = #3/2/2024#
            Expect.Joined(OrdersTable, "ORDERS_", CustomersTable, "CUSTOMERS_", join.List(), expected)
        End Sub))
        all.Add(Joins("Join class ORDER_LINES_PRODUCTS: every joined row", LinesTable, "ORDER_LINES_", ProductsTable, "PRODUCTS_",
                      {("PRODUCT_ID", "PRODUCT_ID")}, Function() New ORDER_LINES_PRODUCTS().List()))
        all.Add(Joins("Join class ORDER_LINES_ORDERS: every joined row", LinesTable, "ORDER_LINES_", OrdersTable, "ORDERS_",
                      {("ORDER_ID", "ORDER_ID")}, Function() New ORDER_LINES_ORDERS().List()))
        all.Add(Joins("Join class ORDERS_EMPLOYEES: every joined row", OrdersTable, "ORDERS_", EmployeesTable, "EMPLOYEES_",
                      {("EMPLOYEE_ID", "EMPLOYEE_ID")}, Function() New ORDERS_EMPLOYEES().List()))
        all.Add(Joins("Join class ORDERS_CUSTOMERS: every joined row", OrdersTable, "ORDERS_", CustomersTable, "CUSTOMERS_",
                      {("CUSTOMER_ID", "CUSTOMER_ID")}, Function() New ORDERS_CUSTOMERS().List()))
        all.Add(Joins("Join class PRODUCTS_CATEGORIES: every joined row", ProductsTable, "PRODUCTS_", CategoriesTable, "CATEGORIES_",
                      {("CATEGORY_ID", "CATEGORY_ID")}, Function() New PRODUCTS_CATEGORIES().List()))
        all.Add(Joins("Join class TRANSFERS_PRODUCTS: every joined row", TransfersTable, "TRANSFERS_", ProductsTable, "PRODUCTS_",
                      {("PRODUCT_ID", "PRODUCT_ID")}, Function() New TRANSFERS_PRODUCTS().List()))
        all.Add(Joins("Join class TRANSFERS_WAREHOUSES: both keys between the pair", TransfersTable, "TRANSFERS_", WarehousesTable, "WAREHOUSES_",
                      {("FROM_WAREHOUSE_ID", "WAREHOUSE_ID"), ("TO_WAREHOUSE_ID", "WAREHOUSE_ID")}, Function() New TRANSFERS_WAREHOUSES().List()))
    End Sub

    Private Sub AddInjectionChecks(all As List(Of Check))
        For Each value In InjectionValues
            Dim text = value
            all.Add(New Check("Injection as a value: " & text, Sub()
                Dim before = Judge().Snapshot()
                Dim customer As New CUSTOMERS()
                customer.CUSTOMER_ID = 20 : customer.NAME = text
                customer.Insert()
                Dim inserted = before.Copy()
                inserted.Insert(CustomersTable, "20", text, Canonical.Null, Canonical.Null, Canonical.Null, Canonical.Null)
                Expect.SameState(inserted, Judge().Snapshot())

                Dim found As New CUSTOMERS()
                found.Where.NAME = text
                Expect.Listed(CustomersTable, found.List(), inserted.RowsWhere(CustomersTable, ("NAME", text)))

                Dim gone As New CUSTOMERS()
                gone.Where.NAME = text : gone.Where.CUSTOMER_ID = 20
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
                Dim product As New PRODUCTS()
                product.PRODUCT_ID = 5 : product.CATEGORY_ID = 2 : product.NAME = "Culture" : product.UNIT_PRICE = 1234.56D
                product.WEIGHT_KG = 0.25D : product.IN_STOCK = 1 : product.ADDED_ON = #3/5/2024#
                Dim customer As New CUSTOMERS()
                customer.Where.CUSTOMER_ID = 2
                customer.CREDIT_LIMIT = 0.5D : customer.CREATED_AT = #11/5/2024#
                Dim products As New PRODUCTS()
                products.Where.ADDED_ON = #3/5/2024# : products.Where.UNIT_PRICE = 1234.56D
                Dim found As New CUSTOMERS()
                found.Where.CREATED_AT = #11/5/2024# : found.Where.CREDIT_LIMIT = 0.5D
                Dim listed As ArrayList = Nothing
                Runner.UnderCulture(name, Sub()
                    product.Insert()
                    customer.Update()
                    listed = products.List()
                    found.Search()
                End Sub)
                expected.Insert(ProductsTable, "5", "2", "Culture", "1234.56", "0.25", "1", "2024-03-05")
                expected.Change(CustomersTable, "2", ("CREDIT_LIMIT", "0.5"), ("CREATED_AT", "2024-11-05 00:00:00"))
                Dim stored = Judge().Snapshot()
                Expect.SameState(expected, stored)
                Expect.Listed(ProductsTable, listed, {stored.Row(ProductsTable, "5")})
                Expect.Holds(CustomersTable, found, stored.Row(CustomersTable, "2"))
            End Sub))
        Next
    End Sub
End Module
