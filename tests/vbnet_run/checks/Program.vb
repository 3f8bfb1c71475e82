Imports System.Configuration
Imports System.Runtime.InteropServices

' Runs the checks of one fixture against the data-access classes generated for
' it, with the configuration keys of the generated Web.config (App.config).
'   Checks --database LABEL --dialect sqlite|postgres|mariadb [--utf8-ctype] [--only TEXT]
' The environment variable VBRUN_RESET holds the shell command that puts the
' fixture back; it runs before each check. Exit status: 0 all passed, 1 some
' failed, 2 the run itself could not go on.
Module Program
    Private Const LcCtype As Integer = 0

    <DllImport("libc", CharSet:=CharSet.Ansi)>
    Private Function setlocale(category As Integer, locale As String) As IntPtr
    End Function

    Function Main(args As String()) As Integer
        Dim label = "", only = "", child = ""
        Dim i = 0
        While i < args.Length
            Select Case args(i)
                Case "--database" : i += 1 : label = args(i)
                Case "--dialect" : i += 1 : Runner.Dialect = args(i)
                Case "--only" : i += 1 : only = args(i)
                Case "--child" : i += 1 : child = args(i)
                Case "--utf8-ctype"
                    ' unixODBC converts the SQL text of a driver without wide functions
                    ' (SQLite's) to the C library's character set, Latin-1 until a program
                    ' sets one: table and column names outside Latin-1 need UTF-8 here.
                    setlocale(LcCtype, "C.UTF-8")
                Case Else
                    Console.Error.WriteLine("unknown argument " & args(i))
                    Return 2
            End Select
            i += 1
        End While

        Dim connectionString = ConfigurationManager.AppSettings(Fixture.Prefix & "cnxstr")
        If String.IsNullOrEmpty(connectionString) Then
            Console.Error.WriteLine("no " & Fixture.Prefix & "cnxstr in the configuration")
            Return 2
        End If
        ' The generated classes read the user number of the web session on insert and update.
        System.Web.HttpContext.Current = New System.Web.HttpContext()
        System.Web.HttpContext.Current.Session("userid_num") = "7"
        Runner.Judge = New Judge(connectionString, Runner.Dialect, Fixture.Tables)
        Runner.UseCulture(Globalization.CultureInfo.InvariantCulture)

        If child <> "" Then Return Fixture.RunChild(child)

        Dim checks = Fixture.Checks().Where(Function(c) c.Name.Contains(only, StringComparison.OrdinalIgnoreCase)).ToList()
        Dim reset = Environment.GetEnvironmentVariable("VBRUN_RESET")
        If String.IsNullOrEmpty(reset) Then
            Console.Error.WriteLine("VBRUN_RESET is not set")
            Return 2
        End If
        Dim failed = Runner.RunAll(checks, label, reset)
        If failed < 0 Then Return 2
        Console.WriteLine(label & ": " & (checks.Count - failed) & " of " & checks.Count & " checks passed")
        Return If(failed = 0, 0, 1)
    End Function
End Module
