Imports System.Reflection

' A column as the database names it and as the generated class names its property.
Public Class ColumnInfo
    Public ReadOnly Name As String
    Public ReadOnly Member As String
    Public ReadOnly Kind As Kind

    Public Sub New(name As String, member As String, kind As Kind)
        Me.Name = name
        Me.Member = member
        Me.Kind = kind
    End Sub
End Class

' A table of a fixture: its columns in table order and the columns of its key.
Public Class TableInfo
    Public ReadOnly Name As String
    Public ReadOnly Columns As ColumnInfo()
    Public ReadOnly KeyColumns As String()

    Public Sub New(name As String, keyColumns As String(), ParamArray columns As ColumnInfo())
        Me.Name = name
        Me.KeyColumns = keyColumns
        Me.Columns = columns
    End Sub

    Public Function IndexOf(column As String) As Integer
        Dim index = Array.FindIndex(Columns, Function(c) c.Name = column)
        If index < 0 Then Throw New ArgumentException("no column " & column & " in " & Name)
        Return index
    End Function

    Public Function KeyOf(row As String()) As String
        Return String.Join("|", KeyColumns.Select(Function(c) row(IndexOf(c))))
    End Function

    ' The values of a generated object, read through its properties; prefix names
    ' the properties of a join class ("Orders_" for Orders_Customer).
    Public Function ValuesOf(item As Object, Optional prefix As String = "") As String()
        Return Columns.Select(Function(c) Canonical.FromObject(c.Kind, PropertyOf(item, prefix & c.Member).GetValue(item))).ToArray()
    End Function

    ' What an object holds for a stored row: a NULL leaves a property at the
    ' default of its type, which is all a value type can show.
    Public Function ExpectedObjectValues(item As Object, stored As String(), Optional prefix As String = "") As String()
        Dim result(Columns.Length - 1) As String
        For i = 0 To Columns.Length - 1
            If stored(i) = Canonical.Null Then
                Dim type = PropertyOf(item, prefix & Columns(i).Member).PropertyType
                result(i) = Canonical.FromObject(Columns(i).Kind, If(type.IsValueType, Activator.CreateInstance(type), Nothing))
            Else
                result(i) = stored(i)
            End If
        Next
        Return result
    End Function

    Private Shared Function PropertyOf(item As Object, member As String) As PropertyInfo
        Dim found = item.GetType().GetProperty(member)
        If found Is Nothing Then Throw New CheckFailure(item.GetType().Name & " has no property " & member)
        Return found
    End Function
End Class

' Shorthand for the column lists of the fixtures.
Public Module ColumnShorthand
    Public Function Col(name As String, kind As Kind) As ColumnInfo
        Return New ColumnInfo(name, name, kind)
    End Function

    Public Function Col(name As String, member As String, kind As Kind) As ColumnInfo
        Return New ColumnInfo(name, member, kind)
    End Function
End Module
