Imports Travel.Common.Travel
Imports Travel.Common.admin
Public Class Edit_ROUTES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlFROM_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlTO_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents Ddl_f_FROM_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFROM_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_TO_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtTO_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtKM As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgLEGS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgROUTES As System.Web.UI.WebControls.DataGrid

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
        Dim z_ROUTES As New ROUTES()
        If DdlFROM_ID.SelectedItem.Value <> "" Then z_ROUTES.Where.FROM_ID = DdlFROM_ID.SelectedItem.Value
        If DdlTO_ID.SelectedItem.Value <> "" Then z_ROUTES.Where.TO_ID = DdlTO_ID.SelectedItem.Value
        z_ROUTES.Search
        TxtFROM_ID.text = z_ROUTES.FROM_ID
        TxtTO_ID.text = z_ROUTES.TO_ID
        TxtKM.text = z_ROUTES.KM
        DdlFROM_ID.SelectedValue = TxtFROM_ID.text
        DdlTO_ID.SelectedValue = TxtTO_ID.text
        Ddl_f_FROM_ID.SelectedValue = TxtFROM_ID.Text
        Ddl_f_TO_ID.SelectedValue = TxtTO_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ROUTES As New ROUTES()
    Dim z_CITIES As New CITIES()
    z_ROUTES.Order_By.FROM_ID = 1
    DdlFROM_ID.DataSource = z_ROUTES.List
    DdlFROM_ID.DataTextField = "FROM_ID"
    DdlFROM_ID.DataValueField = "FROM_ID"
    DdlFROM_ID.DataBind()

    z_ROUTES.Order_By.TO_ID = 1
    DdlTO_ID.DataSource = z_ROUTES.List
    DdlTO_ID.DataTextField = "TO_ID"
    DdlTO_ID.DataValueField = "TO_ID"
    DdlTO_ID.DataBind()

    z_CITIES.Order_By.ID = 1
    Ddl_f_FROM_ID.DataSource = z_CITIES.List
    Ddl_f_FROM_ID.DataTextField = "ID"
    Ddl_f_FROM_ID.DataValueField = "ID"
    Ddl_f_FROM_ID.DataBind()

    z_CITIES.Order_By.ID = 1
    Ddl_f_TO_ID.DataSource = z_CITIES.List
    Ddl_f_TO_ID.DataTextField = "ID"
    Ddl_f_TO_ID.DataValueField = "ID"
    Ddl_f_TO_ID.DataBind()

    DtgROUTES.DataSource = z_ROUTES.List
    DtgROUTES.DataBind()
        TxtFROM_ID.Text = ""
        TxtTO_ID.Text = ""
        TxtKM.Text = ""
        DdlFROM_ID.SelectedIndex =-1
        DdlTO_ID.SelectedIndex =-1
        DtgROUTES.SelectedIndex =-1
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
Private Sub DdlFROM_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlFROM_ID.SelectedIndexChanged
    on error resume next
    Dim z_ROUTES As New ROUTES()
    If DdlFROM_ID.SelectedItem.Value <> "" Then z_ROUTES.Where.FROM_ID = DdlFROM_ID.SelectedItem.Value
    DdlTO_ID.DataSource = z_ROUTES.List
    DdlTO_ID.DataBind()
    z_ROUTES.Search
    TxtFROM_ID.text = z_ROUTES.FROM_ID
    TxtTO_ID.text = z_ROUTES.TO_ID
    TxtKM.text = z_ROUTES.KM
    DtgLEGS.DataSource = z_ROUTES.LEGS
    DtgLEGS.DataBind()
End Sub

Private Sub DdlTO_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlTO_ID.SelectedIndexChanged
    on error resume next
    Dim z_ROUTES As New ROUTES()
    If DdlFROM_ID.SelectedItem.Value <> "" Then z_ROUTES.Where.FROM_ID = DdlFROM_ID.SelectedItem.Value
    If DdlTO_ID.SelectedItem.Value <> "" Then z_ROUTES.Where.TO_ID = DdlTO_ID.SelectedItem.Value
    z_ROUTES.Search
    TxtFROM_ID.text = z_ROUTES.FROM_ID
    TxtTO_ID.text = z_ROUTES.TO_ID
    TxtKM.text = z_ROUTES.KM
    DtgLEGS.DataSource = z_ROUTES.LEGS
    DtgLEGS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ROUTES As New ROUTES()
        z_ROUTES.FROM_ID = val(TxtFROM_ID.Text)
        z_ROUTES.TO_ID = val(TxtTO_ID.Text)
        z_ROUTES.KM = val(TxtKM.Text)
        z_ROUTES.Where.FROM_ID = val(TxtFROM_ID.Text)
        z_ROUTES.Where.TO_ID = val(TxtTO_ID.Text)
    z_ROUTES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ROUTES As New ROUTES()
        z_ROUTES.Where.FROM_ID = val(TxtFROM_ID.Text)
        z_ROUTES.Where.TO_ID = val(TxtTO_ID.Text)
    z_ROUTES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgROUTES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgROUTES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ROUTES as new ROUTES
    z_ROUTES= z_ROUTES.List(DtgROUTES.SelectedIndex)
        TxtFROM_ID.Text = z_ROUTES.FROM_ID
        TxtTO_ID.Text = z_ROUTES.TO_ID
        TxtKM.Text = z_ROUTES.KM
        DdlFROM_ID.SelectedValue = TxtFROM_ID.Text
        DdlTO_ID.SelectedValue = TxtTO_ID.Text
    End Sub
End Class
