Imports System.Globalization
Imports System.Text
Imports System.Text.RegularExpressions

' What a column holds, as far as comparing values goes.
Public Enum Kind
    Text
    Whole
    Fixed
    Day
    Stamp
    Flag
End Enum

' Values as the checks compare them: one text per value, the same whether it was
' read from the database or from a generated object. NULL is "NULL"; a stored
' value of the wrong shape (a date as 05/03/2024, a number as 1234,56, bytes that
' are no UTF-8) keeps its raw text with the reason, so it never equals a good one.
Public Module Canonical
    Public Const Null As String = "NULL"

    Private ReadOnly Invariant As CultureInfo = CultureInfo.InvariantCulture
    Private ReadOnly StrictUtf8 As New UTF8Encoding(False, True)
    Private ReadOnly StampShape As New Regex("^(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2}:\d{2})(?:\.(\d+))?$")

    ' A value read by the judge's own query: text columns come as the hex of their
    ' stored bytes, every other column as the database's own text of the value.
    Public Function FromDatabase(kind As Kind, raw As String) As String
        If raw Is Nothing Then Return Null
        Select Case kind
            Case Kind.Text
                Return FromHex(raw)
            Case Kind.Whole
                Return If(Regex.IsMatch(raw, "^-?\d+$"), raw, Odd(raw, "not a whole number"))
            Case Kind.Fixed
                Dim number As Decimal
                If Decimal.TryParse(raw, NumberStyles.AllowLeadingSign Or NumberStyles.AllowDecimalPoint Or NumberStyles.AllowExponent,
                                    Invariant, number) Then Return FixedText(number)
                Return Odd(raw, "not a number")
            Case Kind.Day
                Dim day As Date
                If DateTime.TryParseExact(raw, "yyyy-MM-dd", Invariant, DateTimeStyles.None, day) Then Return raw
                Return Odd(raw, "not a date")
            Case Kind.Stamp
                Dim parts = StampShape.Match(raw)
                Dim stamp As Date
                If parts.Success AndAlso DateTime.TryParseExact(parts.Groups(1).Value & " " & parts.Groups(2).Value,
                        "yyyy-MM-dd HH:mm:ss", Invariant, DateTimeStyles.None, stamp) Then
                    Dim fraction = parts.Groups(3).Value.TrimEnd("0"c)
                    Return parts.Groups(1).Value & " " & parts.Groups(2).Value & If(fraction = "", "", "." & fraction)
                End If
                Return Odd(raw, "not a timestamp")
            Case Else
                Select Case raw.Trim().ToLowerInvariant()
                    Case "1", "true", "t" : Return "1"
                    Case "0", "false", "f" : Return "0"
                End Select
                Return Odd(raw, "not a boolean")
        End Select
    End Function

    ' A property value of a generated object.
    Public Function FromObject(kind As Kind, value As Object) As String
        If value Is Nothing Then Return Null
        Select Case kind
            Case Kind.Text
                Return CStr(value)
            Case Kind.Whole
                Return CLng(value).ToString(Invariant)
            Case Kind.Fixed
                Return FixedText(CDec(value))
            Case Kind.Day
                Dim day = CDate(value)
                Return If(day.TimeOfDay = TimeSpan.Zero, day.ToString("yyyy-MM-dd", Invariant), StampText(day))
            Case Kind.Stamp
                Return StampText(CDate(value))
            Case Else
                If TypeOf value Is String Then Return FromDatabase(Kind.Flag, CStr(value))
                Return If(CBool(value), "1", "0")
        End Select
    End Function

    Public Function FixedText(number As Decimal) As String
        Return number.ToString("0.############################", Invariant)
    End Function

    Public Function StampText(stamp As Date) As String
        Dim text = stamp.ToString("yyyy-MM-dd HH:mm:ss", Invariant)
        Dim fraction = stamp.ToString("fffffff", Invariant).TrimEnd("0"c)
        Return If(fraction = "", text, text & "." & fraction)
    End Function

    Private Function FromHex(hex As String) As String
        Dim bytes = Convert.FromHexString(hex)
        Try
            Return StrictUtf8.GetString(bytes)
        Catch ex As DecoderFallbackException
            Return "bytes " & hex.ToUpperInvariant() & " (not UTF-8)"
        End Try
    End Function

    Private Function Odd(raw As String, why As String) As String
        Return "'" & raw & "' (" & why & ")"
    End Function
End Module
