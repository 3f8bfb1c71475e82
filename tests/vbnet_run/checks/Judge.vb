Imports System.Data.Odbc

' Reads what the database holds through plain ODBC commands of its own, never
' through the generated classes: every column as text the database renders
' itself (text columns as the hex of their stored bytes), so a driver's or a
' culture's conversion cannot hide a wrong stored value.
Public Class Judge
    Private ReadOnly connectionString As String
    Private ReadOnly dialect As String
    Private ReadOnly tables As TableInfo()

    Public Sub New(connectionString As String, dialect As String, tables As TableInfo())
        Me.connectionString = connectionString
        Me.dialect = dialect
        Me.tables = tables
    End Sub

    Public Function Snapshot() As State
        Dim state As New State()
        For Each table In tables
            state.AddTable(table)
            Dim sql = "SELECT " & String.Join(", ", table.Columns.Select(Function(c) Rendered(c))) & " FROM " & Quoted(table.Name)
            For Each raw In Query(sql)
                state.Put(table, table.Columns.Select(Function(c, i) Canonical.FromDatabase(c.Kind, raw(i))).ToArray())
            Next
        Next
        Return state
    End Function

    Public Function Count(table As TableInfo) As Integer
        Return CInt(Query("SELECT COUNT(*) FROM " & Quoted(table.Name))(0)(0))
    End Function

    ' The rows of a table in the order the database itself sorts them by one column.
    Public Function Sorted(table As TableInfo, column As String, descending As Boolean) As List(Of String())
        Dim sql = "SELECT " & String.Join(", ", table.Columns.Select(Function(c) Rendered(c))) & " FROM " & Quoted(table.Name) &
                  " ORDER BY " & Quoted(column) & If(descending, " DESC", "")
        Return Query(sql).Select(Function(raw) table.Columns.Select(Function(c, i) Canonical.FromDatabase(c.Kind, raw(i))).ToArray()).ToList()
    End Function

    Public Function Quoted(name As String) As String
        Return """" & name.Replace("""", """""") & """"
    End Function

    Private Function Rendered(column As ColumnInfo) As String
        Dim name = Quoted(column.Name)
        If column.Kind = Kind.Text Then
            Dim hex = If(dialect = "postgres", "encode(convert_to(" & name & ", 'UTF8'), 'hex')", "hex(" & name & ")")
            Return "CASE WHEN " & name & " IS NULL THEN NULL ELSE " & hex & " END"
        End If
        Return "CAST(" & name & If(dialect = "mariadb", " AS CHAR)", " AS TEXT)")
    End Function

    Private Function Query(sql As String) As List(Of String())
        Dim rows As New List(Of String())
        Using connection As New OdbcConnection(connectionString)
            connection.Open()
            If dialect = "mariadb" Then
                ' Names in double quotes, backslashes as plain characters: the same SQL on every database.
                Using command As New OdbcCommand("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'ANSI_QUOTES', 'NO_BACKSLASH_ESCAPES')", connection)
                    command.ExecuteNonQuery()
                End Using
            End If
            Using command As New OdbcCommand(sql, connection)
                Using reader = command.ExecuteReader()
                    While reader.Read()
                        Dim values(reader.FieldCount - 1) As String
                        For i = 0 To reader.FieldCount - 1
                            values(i) = If(reader.IsDBNull(i), Nothing, Convert.ToString(reader.GetValue(i), Globalization.CultureInfo.InvariantCulture))
                        Next
                        rows.Add(values)
                    End While
                End Using
            End Using
        End Using
        Return rows
    End Function
End Class
