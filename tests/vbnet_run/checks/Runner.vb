Imports System.Diagnostics
Imports System.Globalization

' One check: a name for the results table and what it does. A check fails by
' throwing: a CheckFailure says what the database holds against what was
' expected, any other exception came from the generated code.
Public Class Check
    Public ReadOnly Name As String
    Public ReadOnly Body As Action

    Public Sub New(name As String, body As Action)
        Me.Name = name
        Me.Body = body
    End Sub
End Class

' Runs the checks, each from the fixture's rows, and prints one line per check.
Public Module Runner
    ' The database the checks judge by; set before the checks run.
    Public Judge As Judge
    Public Dialect As String

    ' Runs each check after the reset command has put the fixture back; returns
    ' the number of failed checks, or -1 when the fixture could not be reset.
    Public Function RunAll(checks As IEnumerable(Of Check), label As String, resetCommand As String) As Integer
        Dim failed = 0
        For Each check In checks
            Dim problem = ResetFixture(resetCommand)
            If problem IsNot Nothing Then
                Console.WriteLine("ERROR " & label & ": the fixture could not be reset before '" & check.Name & "': " & problem)
                Return -1
            End If
            Dim failure = Outcome(check)
            If failure Is Nothing Then
                Console.WriteLine("PASS  " & label.PadRight(15) & " " & check.Name)
            Else
                failed += 1
                Console.WriteLine("FAIL  " & label.PadRight(15) & " " & check.Name & " | " & failure)
            End If
        Next
        Return failed
    End Function

    Private Function Outcome(check As Check) As String
        UseCulture(CultureInfo.InvariantCulture)
        Try
            check.Body()
            Return Nothing
        Catch ex As CheckFailure
            Return ex.Message
        Catch ex As Exception
            Return "threw " & Described(ex)
        Finally
            UseCulture(CultureInfo.InvariantCulture)
        End Try
    End Function

    Public Function Described(ex As Exception) As String
        Dim inner = ex
        While TypeOf inner Is Reflection.TargetInvocationException AndAlso inner.InnerException IsNot Nothing
            inner = inner.InnerException
        End While
        Return inner.GetType().Name & ": " & inner.Message.Split({vbCr, vbLf}, StringSplitOptions.RemoveEmptyEntries).FirstOrDefault()
    End Function

    Public Sub UseCulture(culture As CultureInfo)
        CultureInfo.CurrentCulture = culture
        CultureInfo.CurrentUICulture = culture
    End Sub

    ' Runs body under a culture, then goes back to the invariant one.
    Public Sub UnderCulture(name As String, body As Action)
        UseCulture(If(name = "", CultureInfo.InvariantCulture, CultureInfo.GetCultureInfo(name)))
        Try
            body()
        Finally
            UseCulture(CultureInfo.InvariantCulture)
        End Try
    End Sub

    Private Function ResetFixture(command As String) As String
        Dim start As New ProcessStartInfo("/bin/sh") With {.RedirectStandardError = True, .RedirectStandardOutput = True}
        start.ArgumentList.Add("-c")
        start.ArgumentList.Add(command)
        Using process = System.Diagnostics.Process.Start(start)
            ' Both pipes are drained, so that a talkative client never blocks on a full one.
            Dim drained = process.StandardOutput.ReadToEndAsync()
            Dim errors = process.StandardError.ReadToEnd()
            process.WaitForExit()
            Return If(process.ExitCode = 0, Nothing, "exit status " & process.ExitCode & ": " & errors.Trim())
        End Using
    End Function

    ' A call that can hang runs in a child process of this program, killed when it
    ' outlives the limit, so a hang fails its check instead of the whole run. The
    ' child prints one line: "threw MS TEXT" or "returned MS TEXT".
    Public Function RunInChild(childCase As String, limit As TimeSpan) As (Finished As Boolean, Line As String)
        Dim host = Environment.ProcessPath
        Dim start As New ProcessStartInfo(host) With {.RedirectStandardOutput = True, .RedirectStandardError = True}
        If IO.Path.GetFileNameWithoutExtension(host) = "dotnet" Then start.ArgumentList.Add(Reflection.Assembly.GetEntryAssembly().Location)
        For Each argument In Environment.GetCommandLineArgs().Skip(1)
            start.ArgumentList.Add(argument)
        Next
        start.ArgumentList.Add("--child")
        start.ArgumentList.Add(childCase)
        Using child = System.Diagnostics.Process.Start(start)
            Dim output = child.StandardOutput.ReadToEndAsync()
            Dim errors = child.StandardError.ReadToEndAsync()
            If Not child.WaitForExit(CInt(limit.TotalMilliseconds)) Then
                child.Kill(True)
                child.WaitForExit()
                Return (False, "")
            End If
            Dim line = output.Result.Split({vbCr, vbLf}, StringSplitOptions.RemoveEmptyEntries).LastOrDefault()
            Return (True, If(line, "no result, standard error: " & errors.Result.Trim()))
        End Using
    End Function

    ' The child's side: times the call and prints how it ended.
    Public Function ReportTimedCall(body As Action) As Integer
        Dim clock = Stopwatch.StartNew()
        Try
            body()
            Console.WriteLine("returned " & clock.ElapsedMilliseconds & " without an exception")
        Catch ex As Exception
            Console.WriteLine("threw " & clock.ElapsedMilliseconds & " " & Described(ex))
        End Try
        Return 0
    End Function

    ' The check of a call that must throw within a second.
    Public Sub ThrowsWithinASecond(childCase As String)
        Dim result = RunInChild(childCase, TimeSpan.FromSeconds(10))
        If Not result.Finished Then Throw New CheckFailure("still running after 10 s, killed")
        Dim words = result.Line.Split(" "c, 3)
        If words(0) <> "threw" Then Throw New CheckFailure(result.Line)
        Dim elapsed = Long.Parse(words(1), CultureInfo.InvariantCulture)
        If elapsed > 1000 Then Throw New CheckFailure("threw after " & elapsed & " ms, expected within 1000 ms: " & words(2))
    End Sub
End Module
