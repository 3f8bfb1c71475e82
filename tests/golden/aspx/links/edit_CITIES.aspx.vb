Imports Travel.Common.Travel
Imports Travel.Common.admin
Public Class Edit_CITIES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgROUTES As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgCITIES As System.Web.UI.WebControls.DataGrid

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
        Dim z_CITIES As New CITIES()
        If DdlID.SelectedItem.Value <> "" Then z_CITIES.Where.ID = DdlID.SelectedItem.Value
        z_CITIES.Search
        TxtID.text = z_CITIES.ID
        TxtNAME.text = z_CITIES.NAME
        DdlID.SelectedValue = TxtID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_CITIES As New CITIES()
    z_CITIES.Order_By.ID = 1
    DdlID.DataSource = z_CITIES.List
    DdlID.DataTextField = "ID"
    DdlID.DataValueField = "ID"
    DdlID.DataBind()

    DtgCITIES.DataSource = z_CITIES.List
    DtgCITIES.DataBind()
        TxtID.Text = ""
        TxtNAME.Text = ""
        DdlID.SelectedIndex =-1
        DtgCITIES.SelectedIndex =-1
End Sub

Private Sub DdlID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlID.SelectedIndexChanged
    on error resume next
    Dim z_CITIES As New CITIES()
    If DdlID.SelectedItem.Value <> "" Then z_CITIES.Where.ID = DdlID.SelectedItem.Value
    z_CITIES.Search
    TxtID.text = z_CITIES.ID
    TxtNAME.text = z_CITIES.NAME
    DtgROUTES.DataSource = z_CITIES.ROUTES
    DtgROUTES.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_CITIES As New CITIES()
        z_CITIES.ID = val(TxtID.Text)
        z_CITIES.NAME = left(TxtNAME.Text,30)
        z_CITIES.Where.ID = val(TxtID.Text)
    z_CITIES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_CITIES As New CITIES()
        z_CITIES.Where.ID = val(TxtID.Text)
    z_CITIES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgCITIES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgCITIES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_CITIES as new CITIES
    z_CITIES= z_CITIES.List(DtgCITIES.SelectedIndex)
        TxtID.Text = z_CITIES.ID
        TxtNAME.Text = z_CITIES.NAME
        DdlID.SelectedValue = TxtID.Text
    End Sub
End Class
