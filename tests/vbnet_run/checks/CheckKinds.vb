' Checks that read the same way on every fixture: a list function against the
' stored rows, a sorted list against the database's own order.
Public Module CheckKinds
    ' The objects listed are the stored rows that hold the given values (every row
    ' when none are given), each with its stored values.
    Public Function Lists(name As String, table As TableInfo, list As Func(Of IEnumerable),
                          ParamArray criteria As (Column As String, Value As String)()) As Check
        Return New Check(name, Sub()
            Dim expected = Runner.Judge.Snapshot().RowsWhere(table, criteria)
            If criteria.Length > 0 AndAlso expected.Count = 0 Then Throw New CheckFailure("the fixture holds no row to find")
            Expect.Listed(table, list(), expected)
        End Sub)
    End Function

    ' The objects listed come in the order in which the database sorts the column.
    Public Function Sorts(name As String, table As TableInfo, column As String, descending As Boolean, list As Func(Of IEnumerable)) As Check
        Return New Check(name, Sub() Expect.SameOrder(table, list(), Runner.Judge.Sorted(table, column, descending), column))
    End Function

    ' The object with the key among listed ones.
    Public Function Pick(Of T)(table As TableInfo, listed As IEnumerable, key As String) As T
        For Each item In listed
            If table.KeyOf(table.ValuesOf(item)) = key Then Return CType(item, T)
        Next
        Throw New CheckFailure(table.Name & " [" & key & "] not listed")
    End Function
End Module
