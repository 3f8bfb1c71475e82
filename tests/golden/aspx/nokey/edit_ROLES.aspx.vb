' Add your solution name in the line below as <imports <solution>.Common.Data
Imports Common.
Imports .Common.admin
Public Class Edit_ROLES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlROLE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtROLE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtTITLE As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgARCHIVE As System.Web.UI.WebControls.DataGrid
    Protected WithEvents DtgLOGS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgROLES As System.Web.UI.WebControls.DataGrid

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
        Dim z_ROLES As New ROLES()
        If DdlROLE_ID.SelectedItem.Value <> "" Then z_ROLES.Where.ROLE_ID = DdlROLE_ID.SelectedItem.Value
        z_ROLES.Search
        TxtROLE_ID.text = z_ROLES.ROLE_ID
        TxtTITLE.text = z_ROLES.TITLE
        DdlROLE_ID.SelectedValue = TxtROLE_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ROLES As New ROLES()
    z_ROLES.Order_By.ROLE_ID = 1
    DdlROLE_ID.DataSource = z_ROLES.List
    DdlROLE_ID.DataTextField = "ROLE_ID"
    DdlROLE_ID.DataValueField = "ROLE_ID"
    DdlROLE_ID.DataBind()

    DtgROLES.DataSource = z_ROLES.List
    DtgROLES.DataBind()
        TxtROLE_ID.Text = ""
        TxtTITLE.Text = ""
        DdlROLE_ID.SelectedIndex =-1
        DtgROLES.SelectedIndex =-1
End Sub

Private Sub DdlROLE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlROLE_ID.SelectedIndexChanged
    on error resume next
    Dim z_ROLES As New ROLES()
    If DdlROLE_ID.SelectedItem.Value <> "" Then z_ROLES.Where.ROLE_ID = DdlROLE_ID.SelectedItem.Value
    z_ROLES.Search
    TxtROLE_ID.text = z_ROLES.ROLE_ID
    TxtTITLE.text = z_ROLES.TITLE
    DtgARCHIVE.DataSource = z_ROLES.ARCHIVE
    DtgARCHIVE.DataBind()
    DtgLOGS.DataSource = z_ROLES.LOGS
    DtgLOGS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ROLES As New ROLES()
        z_ROLES.ROLE_ID = val(TxtROLE_ID.Text)
        z_ROLES.TITLE = left(TxtTITLE.Text,20)
        z_ROLES.Where.ROLE_ID = val(TxtROLE_ID.Text)
    z_ROLES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ROLES As New ROLES()
        z_ROLES.Where.ROLE_ID = val(TxtROLE_ID.Text)
    z_ROLES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgROLES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgROLES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ROLES as new ROLES
    z_ROLES= z_ROLES.List(DtgROLES.SelectedIndex)
        TxtROLE_ID.Text = z_ROLES.ROLE_ID
        TxtTITLE.Text = z_ROLES.TITLE
        DdlROLE_ID.SelectedValue = TxtROLE_ID.Text
    End Sub
End Class
