' The rows of the fixture's tables at one moment, keyed by their key values
' ("3" or "1|2"), in canonical text. A check copies the state read before it acts,
' applies the change it expects, and compares that with the state read after.
Public Class State
    Private ReadOnly rowsByTable As New Dictionary(Of String, SortedDictionary(Of String, String()))(StringComparer.Ordinal)
    Private ReadOnly tableByName As New Dictionary(Of String, TableInfo)(StringComparer.Ordinal)

    Public Sub AddTable(table As TableInfo)
        rowsByTable(table.Name) = New SortedDictionary(Of String, String())(StringComparer.Ordinal)
        tableByName(table.Name) = table
    End Sub

    Public ReadOnly Property Tables As IEnumerable(Of TableInfo)
        Get
            Return tableByName.Values
        End Get
    End Property

    Public Function Rows(table As TableInfo) As IEnumerable(Of String())
        Return rowsByTable(table.Name).Values
    End Function

    Public Function Row(table As TableInfo, key As String) As String()
        Dim found As String() = Nothing
        If Not rowsByTable(table.Name).TryGetValue(key, found) Then Throw New CheckFailure(table.Name & " has no row " & key & " to start from")
        Return found
    End Function

    ' The rows whose named columns hold the given canonical values.
    Public Function RowsWhere(table As TableInfo, ParamArray criteria As (Column As String, Value As String)()) As List(Of String())
        Return Rows(table).Where(Function(r) criteria.All(Function(c) r(table.IndexOf(c.Column)) = c.Value)).ToList()
    End Function

    ' Puts a row read from the database; a second row with the same key is a fault
    ' of the table itself.
    Public Sub Put(table As TableInfo, values As String())
        Dim key = table.KeyOf(values)
        If rowsByTable(table.Name).ContainsKey(key) Then Throw New CheckFailure(table.Name & " holds two rows with the key " & key)
        rowsByTable(table.Name)(key) = values
    End Sub

    Public Function Copy() As State
        Dim result As New State()
        For Each table In tableByName.Values
            result.AddTable(table)
            For Each entry In rowsByTable(table.Name)
                result.rowsByTable(table.Name)(entry.Key) = CType(entry.Value.Clone(), String())
            Next
        Next
        Return result
    End Function

    Public Sub Insert(table As TableInfo, ParamArray values As String())
        If values.Length <> table.Columns.Length Then Throw New ArgumentException("a row of " & table.Name & " has " & table.Columns.Length & " values")
        rowsByTable(table.Name)(table.KeyOf(values)) = values
    End Sub

    Public Sub Delete(table As TableInfo, key As String)
        If Not rowsByTable(table.Name).Remove(key) Then Throw New ArgumentException(table.Name & " has no row " & key)
    End Sub

    Public Sub Change(table As TableInfo, key As String, ParamArray changes As (Column As String, Value As String)())
        Dim values = Row(table, key)
        For Each assignment In changes
            values(table.IndexOf(assignment.Column)) = assignment.Value
        Next
        If table.KeyOf(values) <> key Then
            rowsByTable(table.Name).Remove(key)
            rowsByTable(table.Name)(table.KeyOf(values)) = values
        End If
    End Sub

    ' The differences between the state expected and the one the database holds,
    ' one text per differing row.
    Public Shared Function Differences(expected As State, actual As State) As List(Of String)
        Dim result As New List(Of String)
        For Each table In expected.Tables
            Dim want = expected.rowsByTable(table.Name)
            Dim have = actual.rowsByTable(table.Name)
            For Each key In want.Keys.Union(have.Keys).OrderBy(Function(k) k, StringComparer.Ordinal)
                Dim wanted As String() = Nothing, held As String() = Nothing
                want.TryGetValue(key, wanted)
                have.TryGetValue(key, held)
                If held Is Nothing Then
                    result.Add(table.Name & " [" & key & "] is missing, expected " & RowText(table, wanted))
                ElseIf wanted Is Nothing Then
                    result.Add(table.Name & " [" & key & "] is there, expected no such row: " & RowText(table, held))
                Else
                    Dim columns = Enumerable.Range(0, table.Columns.Length).Where(Function(i) wanted(i) <> held(i)).
                        Select(Function(i) table.Columns(i).Name & " holds " & held(i) & ", expected " & wanted(i)).ToList()
                    If columns.Count > 0 Then result.Add(table.Name & " [" & key & "]: " & String.Join(", ", columns))
                End If
            Next
        Next
        Return result
    End Function

    Public Shared Function RowText(table As TableInfo, values As String()) As String
        Return "(" & String.Join(", ", values) & ")"
    End Function
End Class
