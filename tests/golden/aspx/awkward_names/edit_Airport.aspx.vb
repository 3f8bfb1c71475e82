Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Airport
    Inherits System.Web.UI.Page
    Protected WithEvents DdlCode As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCode As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtName As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgFlight As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgAirport As System.Web.UI.WebControls.DataGrid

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
        Dim z_Airport As New Airport()
        If DdlCode.SelectedItem.Value <> "" Then z_Airport.Where.Code = DdlCode.SelectedItem.Value
        z_Airport.Search
        TxtCode.text = z_Airport.Code
        TxtName.text = z_Airport.Name
        DdlCode.SelectedValue = TxtCode.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Airport As New Airport()
    z_Airport.Order_By.Code = 1
    DdlCode.DataSource = z_Airport.List
    DdlCode.DataTextField = "Code"
    DdlCode.DataValueField = "Code"
    DdlCode.DataBind()

    DtgAirport.DataSource = z_Airport.List
    DtgAirport.DataBind()
        TxtCode.Text = ""
        TxtName.Text = ""
        DdlCode.SelectedIndex =-1
        DtgAirport.SelectedIndex =-1
End Sub

Private Sub DdlCode_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlCode.SelectedIndexChanged
    on error resume next
    Dim z_Airport As New Airport()
    If DdlCode.SelectedItem.Value <> "" Then z_Airport.Where.Code = DdlCode.SelectedItem.Value
    z_Airport.Search
    TxtCode.text = z_Airport.Code
    TxtName.text = z_Airport.Name
    DtgFlight.DataSource = z_Airport.Flight
    DtgFlight.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Airport As New Airport()
        z_Airport.Code = left(TxtCode.Text,3)
        z_Airport.Name = left(TxtName.Text,50)
        z_Airport.Where.Code = left(TxtCode.Text,3)
    z_Airport.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Airport As New Airport()
        z_Airport.Where.Code = left(TxtCode.Text,3)
    z_Airport.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgAirport_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgAirport.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Airport as new Airport
    z_Airport= z_Airport.List(DtgAirport.SelectedIndex)
        TxtCode.Text = z_Airport.Code
        TxtName.Text = z_Airport.Name
        DdlCode.SelectedValue = TxtCode.Text
    End Sub
End Class
