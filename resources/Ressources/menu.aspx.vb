Imports PROJECT.Common.admin
Imports PROJECT.Common.PROJECT
Imports System.IO
Imports System.Web
Imports System.Web.UI.WebControls

' The menu: one link per edit page generated into this folder.
Public Class menu
    Inherits System.Web.UI.Page

    Protected WithEvents header As System.Web.UI.WebControls.Panel
    Protected WithEvents pages As System.Web.UI.WebControls.PlaceHolder

    Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load
        Dim z_obj As New objects
        header.Controls.Add(z_obj.header("Menu"))

        Dim z_files() As String = Directory.GetFiles(Server.MapPath("."), "edit_*.aspx")
        Array.Sort(z_files)
        For Each z_file As String In z_files
            Dim z_name As String = Path.GetFileNameWithoutExtension(z_file)
            Dim z_link As New HyperLink
            z_link.NavigateUrl = Path.GetFileName(z_file)
            z_link.Text = HttpUtility.HtmlEncode(z_name.Substring(5))
            z_link.CssClass = "dbn_link"
            pages.Controls.Add(z_link)
            pages.Controls.Add(New LiteralControl("<BR>"))
        Next
        If z_files.Length = 0 Then
            pages.Controls.Add(New LiteralControl("<P>No edit page has been generated yet.</P>"))
        End If
    End Sub

End Class
