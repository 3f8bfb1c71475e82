' Checks that read the same way on every fixture: a list function against the
' stored rows, a sorted list against the database's own order, a join class
' against the pairs of stored rows it joins.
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

    ' The join objects listed are the pairs of stored rows whose columns match by
    ' every pair given (first table's column, second table's column).
    Public Function Joins(name As String, first As TableInfo, firstPrefix As String, second As TableInfo, secondPrefix As String,
                          pairs As (First As String, Second As String)(), list As Func(Of IEnumerable)) As Check
        Return New Check(name, Sub()
            Dim state = Runner.Judge.Snapshot()
            Dim expected = (From a In state.Rows(first)
                            From b In state.Rows(second)
                            Where pairs.All(Function(p) a(first.IndexOf(p.First)) = b(second.IndexOf(p.Second)))
                            Select (a, b)).ToList()
            Expect.Joined(first, firstPrefix, second, secondPrefix, list(), expected)
        End Sub)
    End Function

    ' The object with the key among listed ones.
    Public Function Pick(Of T)(table As TableInfo, listed As IEnumerable, key As String) As T
        For Each item In listed
            If table.KeyOf(table.ValuesOf(item)) = key Then Return CType(item, T)
        Next
        Throw New CheckFailure(table.Name & " [" & key & "] not listed")
    End Function
End Module
