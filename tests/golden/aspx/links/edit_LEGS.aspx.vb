Imports Travel.Common.Travel
Imports Travel.Common.admin
Public Class Edit_LEGS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlLEG_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtLEG_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_FROM_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFROM_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_TO_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtTO_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtDEPARTS As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgLEGS As System.Web.UI.WebControls.DataGrid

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
        Dim z_LEGS As New LEGS()
        If DdlLEG_ID.SelectedItem.Value <> "" Then z_LEGS.Where.LEG_ID = DdlLEG_ID.SelectedItem.Value
        z_LEGS.Search
        TxtLEG_ID.text = z_LEGS.LEG_ID
        TxtFROM_ID.text = z_LEGS.FROM_ID
        TxtTO_ID.text = z_LEGS.TO_ID
        TxtDEPARTS.text = z_LEGS.DEPARTS
        DdlLEG_ID.SelectedValue = TxtLEG_ID.text
        Ddl_f_FROM_ID.SelectedValue = TxtFROM_ID.Text
        Ddl_f_TO_ID.SelectedValue = TxtTO_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_LEGS As New LEGS()
    Dim z_ROUTES As New ROUTES()
    z_LEGS.Order_By.LEG_ID = 1
    DdlLEG_ID.DataSource = z_LEGS.List
    DdlLEG_ID.DataTextField = "LEG_ID"
    DdlLEG_ID.DataValueField = "LEG_ID"
    DdlLEG_ID.DataBind()

    z_ROUTES.Order_By.FROM_ID = 1
    Ddl_f_FROM_ID.DataSource = z_ROUTES.List
    Ddl_f_FROM_ID.DataTextField = "FROM_ID"
    Ddl_f_FROM_ID.DataValueField = "FROM_ID"
    Ddl_f_FROM_ID.DataBind()

    z_ROUTES.Order_By.TO_ID = 1
    Ddl_f_TO_ID.DataSource = z_ROUTES.List
    Ddl_f_TO_ID.DataTextField = "TO_ID"
    Ddl_f_TO_ID.DataValueField = "TO_ID"
    Ddl_f_TO_ID.DataBind()

    DtgLEGS.DataSource = z_LEGS.List
    DtgLEGS.DataBind()
        TxtLEG_ID.Text = ""
        TxtFROM_ID.Text = ""
        TxtTO_ID.Text = ""
        TxtDEPARTS.Text = ""
        DdlLEG_ID.SelectedIndex =-1
        DtgLEGS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_FROM_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_FROM_ID.SelectedIndexChanged
    on error resume next
    TxtFROM_ID.Text = Ddl_f_FROM_ID.SelectedItem.Value
End Sub

Private Sub Ddl_f_TO_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_TO_ID.SelectedIndexChanged
    on error resume next
    TxtTO_ID.Text = Ddl_f_TO_ID.SelectedItem.Value
End Sub

Private Sub TxtFROM_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtFROM_ID.PreRender
    on error resume next
    Ddl_f_FROM_ID.SelectedValue = TxtFROM_ID.Text
End Sub
Private Sub TxtTO_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtTO_ID.PreRender
    on error resume next
    Ddl_f_TO_ID.SelectedValue = TxtTO_ID.Text
End Sub
Private Sub DdlLEG_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlLEG_ID.SelectedIndexChanged
    on error resume next
    Dim z_LEGS As New LEGS()
    If DdlLEG_ID.SelectedItem.Value <> "" Then z_LEGS.Where.LEG_ID = DdlLEG_ID.SelectedItem.Value
    z_LEGS.Search
    TxtLEG_ID.text = z_LEGS.LEG_ID
    TxtFROM_ID.text = z_LEGS.FROM_ID
    TxtTO_ID.text = z_LEGS.TO_ID
    TxtDEPARTS.text = z_LEGS.DEPARTS
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_LEGS As New LEGS()
        z_LEGS.LEG_ID = val(TxtLEG_ID.Text)
        z_LEGS.FROM_ID = val(TxtFROM_ID.Text)
        z_LEGS.TO_ID = val(TxtTO_ID.Text)
        z_LEGS.DEPARTS = left(TxtDEPARTS.Text,8)
        z_LEGS.Where.LEG_ID = val(TxtLEG_ID.Text)
    z_LEGS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_LEGS As New LEGS()
        z_LEGS.Where.LEG_ID = val(TxtLEG_ID.Text)
    z_LEGS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgLEGS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgLEGS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_LEGS as new LEGS
    z_LEGS= z_LEGS.List(DtgLEGS.SelectedIndex)
        TxtLEG_ID.Text = z_LEGS.LEG_ID
        TxtFROM_ID.Text = z_LEGS.FROM_ID
        TxtTO_ID.Text = z_LEGS.TO_ID
        TxtDEPARTS.Text = z_LEGS.DEPARTS
        DdlLEG_ID.SelectedValue = TxtLEG_ID.Text
    End Sub
End Class
