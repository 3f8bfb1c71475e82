Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Items
    Inherits System.Web.UI.Page
    Protected WithEvents TxtCode As System.Web.UI.WebControls.TextBox
    Protected WithEvents Txtcode_2 As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtLabel As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgITEMS_2 As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgItems As System.Web.UI.WebControls.DataGrid

#Region " Web Form Designer Generated Code "
    <System.Diagnostics.DebuggerStepThrough()> Private Sub InitializeComponent()
    End Sub

    Private Sub Page_Init(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Init
        InitializeComponent()
    End Sub
#End Region

Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load
    on error resume next
    Dim z_obj As New objects
    Dim currentPage As String = HttpContext.Current.Request.RawUrl.Substring(HttpContext.Current.Request.ApplicationPath.Length + 1)
    dim i as integer
    i = CurrentPage.IndexOf("/")
    Do While i > 0
        CurrentPage = CurrentPage.Remove(0, i + 1)
        i = CurrentPage.IndexOf("/")
    Loop
    i = CurrentPage.IndexOf(".")
    CurrentPage = CurrentPage.Remove(i, CurrentPage.Length - i)
    header.Controls.Add(z_obj.header(currentPage))
    If Not Page.IsPostBack Then
        initpage()
        if Session("NumPage") is nothing then i = 1 else i = val(Session("NumPage"))+1
        Session("NumPage") = i
        Session("Page" & i) = HttpContext.Current.Request.Url.ToString
        Dim z_Items As New Items()
        z_Items.Search
        TxtCode.text = z_Items.Code
        Txtcode_2.text = z_Items.code_2
        TxtLabel.text = z_Items.Label
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Items As New Items()
    DtgItems.DataSource = z_Items.List
    DtgItems.DataBind()
        TxtCode.Text = ""
        Txtcode_2.Text = ""
        TxtLabel.Text = ""
        DtgItems.SelectedIndex =-1
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Items As New Items()
        z_Items.Code = left(TxtCode.Text,10)
        z_Items.code_2 = left(Txtcode_2.Text,10)
        z_Items.Label = left(TxtLabel.Text,40)
    z_Items.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Items As New Items()
    z_Items.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgItems_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgItems.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Items as new Items
    z_Items= z_Items.List(DtgItems.SelectedIndex)
        TxtCode.Text = z_Items.Code
        Txtcode_2.Text = z_Items.code_2
        TxtLabel.Text = z_Items.Label
    End Sub
End Class
