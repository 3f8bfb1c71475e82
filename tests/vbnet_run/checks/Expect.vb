' A check that found the database (or an object) other than expected; the
' message says what is there and what was expected.
Public Class CheckFailure
    Inherits Exception

    Public Sub New(message As String)
        MyBase.New(message)
    End Sub
End Class

' The comparisons the checks make, each failing with what differs.
Public Module Expect
    Private Const MaxShown As Integer = 6

    Public Sub SameState(expected As State, actual As State)
        Dim differences = State.Differences(expected, actual)
        If differences.Count > 0 Then Throw New CheckFailure(Shown(differences))
    End Sub

    Public Sub Equal(Of T)(expected As T, actual As T, what As String)
        If Not Object.Equals(expected, actual) Then Throw New CheckFailure(what & " is " & Text(actual) & ", expected " & Text(expected))
    End Sub

    ' The listed objects are the stored rows given (in any order), each with its stored values.
    Public Sub Listed(table As TableInfo, listed As IEnumerable, expectedRows As IEnumerable(Of String()), Optional prefix As String = "")
        Dim problems As New List(Of String)
        Dim objects = listed.Cast(Of Object)().ToList()
        Dim wanted = expectedRows.ToDictionary(Function(r) table.KeyOf(r), StringComparer.Ordinal)
        Dim seen As New HashSet(Of String)(StringComparer.Ordinal)
        For Each item In objects
            Dim values = table.ValuesOf(item, prefix)
            Dim key = table.KeyOf(values)
            Dim stored As String() = Nothing
            If Not seen.Add(key) Then
                problems.Add(table.Name & " [" & key & "] listed twice")
            ElseIf Not wanted.TryGetValue(key, stored) Then
                problems.Add(table.Name & " [" & key & "] listed, expected not: " & State.RowText(table, values))
            Else
                Dim differing = ObjectDifferences(table, item, stored, values, prefix)
                If differing <> "" Then problems.Add(table.Name & " [" & key & "] listed with " & differing)
            End If
        Next
        For Each key In wanted.Keys.Where(Function(k) Not seen.Contains(k))
            problems.Add(table.Name & " [" & key & "] not listed")
        Next
        If problems.Count > 0 Then Throw New CheckFailure(Shown(problems))
    End Sub

    ' The listed join objects are the joined pairs of stored rows given (in any
    ' order), each part with its stored values.
    Public Sub Joined(first As TableInfo, firstPrefix As String, second As TableInfo, secondPrefix As String,
                      listed As IEnumerable, expected As IEnumerable(Of (String(), String())))
        Dim problems As New List(Of String)
        Dim wanted As New Dictionary(Of String, (String(), String()))(StringComparer.Ordinal)
        For Each pair In expected
            wanted(first.KeyOf(pair.Item1) & " / " & second.KeyOf(pair.Item2)) = pair
        Next
        Dim seen As New HashSet(Of String)(StringComparer.Ordinal)
        For Each item In listed
            Dim key = first.KeyOf(first.ValuesOf(item, firstPrefix)) & " / " & second.KeyOf(second.ValuesOf(item, secondPrefix))
            Dim pair As (String(), String()) = Nothing
            If Not seen.Add(key) Then
                problems.Add("[" & key & "] listed twice")
            ElseIf Not wanted.TryGetValue(key, pair) Then
                problems.Add("[" & key & "] listed, expected not")
            Else
                Dim differing = {ObjectDifferences(first, item, pair.Item1, first.ValuesOf(item, firstPrefix), firstPrefix),
                                 ObjectDifferences(second, item, pair.Item2, second.ValuesOf(item, secondPrefix), secondPrefix)}.
                                 Where(Function(d) d <> "").ToList()
                If differing.Count > 0 Then problems.Add("[" & key & "] listed with " & String.Join(", ", differing))
            End If
        Next
        For Each key In wanted.Keys.Where(Function(k) Not seen.Contains(k))
            problems.Add("[" & key & "] not listed")
        Next
        If problems.Count > 0 Then Throw New CheckFailure(Shown(problems))
    End Sub

    ' The listed objects come in the order of the stored rows given, as far as the
    ' sorted column tells (rows with equal values may come in any order).
    Public Sub SameOrder(table As TableInfo, listed As IEnumerable, sortedRows As List(Of String()), column As String)
        Dim objects = listed.Cast(Of Object)().ToList()
        If objects.Count <> sortedRows.Count Then
            Throw New CheckFailure(objects.Count & " rows listed, the table holds " & sortedRows.Count)
        End If
        Dim index = table.IndexOf(column)
        Dim actual = objects.Select(Function(o) table.ValuesOf(o)(index)).ToList()
        Dim wanted = objects.Select(Function(o, i) table.ExpectedObjectValues(o, sortedRows(i))(index)).ToList()
        SameSequence(wanted, actual, table.Name & "." & column & " values")
    End Sub

    ' One object holds the values of one stored row.
    Public Sub Holds(table As TableInfo, item As Object, stored As String(), Optional prefix As String = "")
        If item Is Nothing Then Throw New CheckFailure("no " & table.Name & " object, expected " & State.RowText(table, stored))
        Dim differing = ObjectDifferences(table, item, stored, table.ValuesOf(item, prefix), prefix)
        If differing <> "" Then Throw New CheckFailure(table.Name & " object holds " & differing)
    End Sub

    ' Two sequences of canonical values, element by element.
    Public Sub SameSequence(expected As IList(Of String), actual As IList(Of String), what As String)
        If Not expected.SequenceEqual(actual) Then
            Throw New CheckFailure(what & " come as (" & String.Join(", ", actual) & "), expected (" & String.Join(", ", expected) & ")")
        End If
    End Sub

    ' The action throws; what it throws does not matter, that it stops does.
    Public Sub Throws(action As Action, what As String)
        Try
            action()
        Catch ex As Exception
            Return
        End Try
        Throw New CheckFailure(what & " returned without an exception")
    End Sub

    Private Function ObjectDifferences(table As TableInfo, item As Object, stored As String(), values As String(), prefix As String) As String
        Dim expected = table.ExpectedObjectValues(item, stored, prefix)
        Return String.Join(", ", Enumerable.Range(0, values.Length).Where(Function(i) values(i) <> expected(i)).
            Select(Function(i) table.Columns(i).Name & "=" & values(i) & " where the database holds " & stored(i)))
    End Function

    Private Function Shown(lines As List(Of String)) As String
        Dim text = String.Join("; ", lines.Take(MaxShown))
        Return If(lines.Count > MaxShown, text & "; and " & (lines.Count - MaxShown) & " more", text)
    End Function

    Private Function Text(value As Object) As String
        Return If(value Is Nothing, "Nothing", value.ToString())
    End Function
End Module
