Imports PROJECT.Common.context
Imports System.Web
Imports System.Web.UI
Imports System.Web.UI.WebControls

' Pieces of the user interface that every page of the project uses.
Namespace Common.admin

    Public Class objects

        ' The header placed at the top of a page: logo, site title, the page's
        ' name and the way back to the menu.
        Public Function header(ByVal page As String) As Control
            Dim z_panel As New Panel
            z_panel.CssClass = "dbn_header"

            Dim z_logo As New System.Web.UI.WebControls.Image
            z_logo.ImageUrl = "~/Ressources/pic/logo.gif"
            z_logo.AlternateText = site.Title
            z_logo.CssClass = "dbn_logo"
            z_panel.Controls.Add(z_logo)

            Dim z_title As New Label
            z_title.Text = HttpUtility.HtmlEncode(site.Title)
            z_title.CssClass = "dbn_title"
            z_panel.Controls.Add(z_title)

            Dim z_page As New Label
            z_page.Text = HttpUtility.HtmlEncode(page)
            z_page.CssClass = "dbn_page"
            z_panel.Controls.Add(z_page)

            Dim z_menu As New HyperLink
            z_menu.NavigateUrl = "~/User_Interface/menu.aspx"
            z_menu.ImageUrl = "~/Ressources/pic/back.gif"
            z_menu.Text = "Menu"
            z_menu.CssClass = "dbn_menu"
            z_panel.Controls.Add(z_menu)

            If site.UserName <> "" Then
                Dim z_user As New Label
                z_user.Text = HttpUtility.HtmlEncode(site.UserName)
                z_user.CssClass = "dbn_user"
                z_panel.Controls.Add(z_user)
            End If

            Return z_panel
        End Function

    End Class

End Namespace
