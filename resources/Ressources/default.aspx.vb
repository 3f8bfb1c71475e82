' The start page of the project: it leads to the menu of the edit pages.
Public Class _default
    Inherits System.Web.UI.Page

    Protected WithEvents enter As System.Web.UI.WebControls.HyperLink

    Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load
        enter.NavigateUrl = "User_Interface/menu.aspx"
    End Sub

End Class
