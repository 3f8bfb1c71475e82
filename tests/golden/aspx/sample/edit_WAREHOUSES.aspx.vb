Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_WAREHOUSES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlWAREHOUSE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtWAREHOUSE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCITY As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgTRANSFERS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgWAREHOUSES As System.Web.UI.WebControls.DataGrid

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
        Dim z_WAREHOUSES As New WAREHOUSES()
        If DdlWAREHOUSE_ID.SelectedItem.Value <> "" Then z_WAREHOUSES.Where.WAREHOUSE_ID = DdlWAREHOUSE_ID.SelectedItem.Value
        z_WAREHOUSES.Search
        TxtWAREHOUSE_ID.text = z_WAREHOUSES.WAREHOUSE_ID
        TxtCITY.text = z_WAREHOUSES.CITY
        DdlWAREHOUSE_ID.SelectedValue = TxtWAREHOUSE_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_WAREHOUSES As New WAREHOUSES()
    z_WAREHOUSES.Order_By.WAREHOUSE_ID = 1
    DdlWAREHOUSE_ID.DataSource = z_WAREHOUSES.List
    DdlWAREHOUSE_ID.DataTextField = "WAREHOUSE_ID"
    DdlWAREHOUSE_ID.DataValueField = "WAREHOUSE_ID"
    DdlWAREHOUSE_ID.DataBind()

    DtgWAREHOUSES.DataSource = z_WAREHOUSES.List
    DtgWAREHOUSES.DataBind()
        TxtWAREHOUSE_ID.Text = ""
        TxtCITY.Text = ""
        DdlWAREHOUSE_ID.SelectedIndex =-1
        DtgWAREHOUSES.SelectedIndex =-1
End Sub

Private Sub DdlWAREHOUSE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlWAREHOUSE_ID.SelectedIndexChanged
    on error resume next
    Dim z_WAREHOUSES As New WAREHOUSES()
    If DdlWAREHOUSE_ID.SelectedItem.Value <> "" Then z_WAREHOUSES.Where.WAREHOUSE_ID = DdlWAREHOUSE_ID.SelectedItem.Value
    z_WAREHOUSES.Search
    TxtWAREHOUSE_ID.text = z_WAREHOUSES.WAREHOUSE_ID
    TxtCITY.text = z_WAREHOUSES.CITY
    DtgTRANSFERS.DataSource = z_WAREHOUSES.TRANSFERS
    DtgTRANSFERS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_WAREHOUSES As New WAREHOUSES()
        z_WAREHOUSES.WAREHOUSE_ID = val(TxtWAREHOUSE_ID.Text)
        z_WAREHOUSES.CITY = left(TxtCITY.Text,40)
        z_WAREHOUSES.Where.WAREHOUSE_ID = val(TxtWAREHOUSE_ID.Text)
    z_WAREHOUSES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_WAREHOUSES As New WAREHOUSES()
        z_WAREHOUSES.Where.WAREHOUSE_ID = val(TxtWAREHOUSE_ID.Text)
    z_WAREHOUSES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgWAREHOUSES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgWAREHOUSES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_WAREHOUSES as new WAREHOUSES
    z_WAREHOUSES= z_WAREHOUSES.List(DtgWAREHOUSES.SelectedIndex)
        TxtWAREHOUSE_ID.Text = z_WAREHOUSES.WAREHOUSE_ID
        TxtCITY.Text = z_WAREHOUSES.CITY
        DdlWAREHOUSE_ID.SelectedValue = TxtWAREHOUSE_ID.Text
    End Sub
End Class
