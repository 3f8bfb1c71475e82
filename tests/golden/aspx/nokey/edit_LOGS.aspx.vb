' Add your solution name in the line below as <imports <solution>.Common.Data
Imports Common.
Imports .Common.admin
Public Class Edit_LOGS
    Inherits System.Web.UI.Page
    Protected WithEvents TxtLOG_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_ROLE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtROLE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtMESSAGE As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtFLAGS As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgLOGS As System.Web.UI.WebControls.DataGrid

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
        Dim z_LOGS As New LOGS()
        z_LOGS.Search
        TxtLOG_ID.text = z_LOGS.LOG_ID
        TxtROLE_ID.text = z_LOGS.ROLE_ID
        TxtMESSAGE.text = z_LOGS.MESSAGE
        TxtFLAGS.text = z_LOGS.FLAGS
        Ddl_f_ROLE_ID.SelectedValue = TxtROLE_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_LOGS As New LOGS()
    Dim z_ROLES As New ROLES()
    Dim z_TEAMS As New TEAMS()
    z_ROLES.Order_By.ROLE_ID = 1
    Ddl_f_ROLE_ID.DataSource = z_ROLES.List
    Ddl_f_ROLE_ID.DataTextField = "ROLE_ID"
    Ddl_f_ROLE_ID.DataValueField = "ROLE_ID"
    Ddl_f_ROLE_ID.DataBind()

    DtgLOGS.DataSource = z_LOGS.List
    DtgLOGS.DataBind()
        TxtLOG_ID.Text = ""
        TxtROLE_ID.Text = ""
        TxtMESSAGE.Text = ""
        TxtFLAGS.Text = ""
        DtgLOGS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_ROLE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_ROLE_ID.SelectedIndexChanged
    on error resume next
    TxtROLE_ID.Text = Ddl_f_ROLE_ID.SelectedItem.Value
End Sub

Private Sub TxtROLE_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtROLE_ID.PreRender
    on error resume next
    Ddl_f_ROLE_ID.SelectedValue = TxtROLE_ID.Text
End Sub
    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_LOGS As New LOGS()
        z_LOGS.LOG_ID = val(TxtLOG_ID.Text)
        z_LOGS.ROLE_ID = val(TxtROLE_ID.Text)
        z_LOGS.MESSAGE = TxtMESSAGE.Text
        z_LOGS.FLAGS = val(TxtFLAGS.Text)
    z_LOGS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_LOGS As New LOGS()
    z_LOGS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgLOGS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgLOGS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_LOGS as new LOGS
    z_LOGS= z_LOGS.List(DtgLOGS.SelectedIndex)
        TxtLOG_ID.Text = z_LOGS.LOG_ID
        TxtROLE_ID.Text = z_LOGS.ROLE_ID
        TxtMESSAGE.Text = z_LOGS.MESSAGE
        TxtFLAGS.Text = z_LOGS.FLAGS
    End Sub
End Class
