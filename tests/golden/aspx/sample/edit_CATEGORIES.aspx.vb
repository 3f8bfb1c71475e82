Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_CATEGORIES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlCATEGORY_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCATEGORY_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtDESCRIPTION As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgPRODUCTS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgCATEGORIES As System.Web.UI.WebControls.DataGrid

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
        Dim z_CATEGORIES As New CATEGORIES()
        If DdlCATEGORY_ID.SelectedItem.Value <> "" Then z_CATEGORIES.Where.CATEGORY_ID = DdlCATEGORY_ID.SelectedItem.Value
        z_CATEGORIES.Search
        TxtCATEGORY_ID.text = z_CATEGORIES.CATEGORY_ID
        TxtNAME.text = z_CATEGORIES.NAME
        TxtDESCRIPTION.text = z_CATEGORIES.DESCRIPTION
        DdlCATEGORY_ID.SelectedValue = TxtCATEGORY_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_CATEGORIES As New CATEGORIES()
    z_CATEGORIES.Order_By.CATEGORY_ID = 1
    DdlCATEGORY_ID.DataSource = z_CATEGORIES.List
    DdlCATEGORY_ID.DataTextField = "CATEGORY_ID"
    DdlCATEGORY_ID.DataValueField = "CATEGORY_ID"
    DdlCATEGORY_ID.DataBind()

    DtgCATEGORIES.DataSource = z_CATEGORIES.List
    DtgCATEGORIES.DataBind()
        TxtCATEGORY_ID.Text = ""
        TxtNAME.Text = ""
        TxtDESCRIPTION.Text = ""
        DdlCATEGORY_ID.SelectedIndex =-1
        DtgCATEGORIES.SelectedIndex =-1
End Sub

Private Sub DdlCATEGORY_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlCATEGORY_ID.SelectedIndexChanged
    on error resume next
    Dim z_CATEGORIES As New CATEGORIES()
    If DdlCATEGORY_ID.SelectedItem.Value <> "" Then z_CATEGORIES.Where.CATEGORY_ID = DdlCATEGORY_ID.SelectedItem.Value
    z_CATEGORIES.Search
    TxtCATEGORY_ID.text = z_CATEGORIES.CATEGORY_ID
    TxtNAME.text = z_CATEGORIES.NAME
    TxtDESCRIPTION.text = z_CATEGORIES.DESCRIPTION
    DtgPRODUCTS.DataSource = z_CATEGORIES.PRODUCTS
    DtgPRODUCTS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_CATEGORIES As New CATEGORIES()
        z_CATEGORIES.CATEGORY_ID = val(TxtCATEGORY_ID.Text)
        z_CATEGORIES.NAME = left(TxtNAME.Text,40)
        z_CATEGORIES.DESCRIPTION = left(TxtDESCRIPTION.Text,65536)
        z_CATEGORIES.Where.CATEGORY_ID = val(TxtCATEGORY_ID.Text)
    z_CATEGORIES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_CATEGORIES As New CATEGORIES()
        z_CATEGORIES.Where.CATEGORY_ID = val(TxtCATEGORY_ID.Text)
    z_CATEGORIES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgCATEGORIES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgCATEGORIES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_CATEGORIES as new CATEGORIES
    z_CATEGORIES= z_CATEGORIES.List(DtgCATEGORIES.SelectedIndex)
        TxtCATEGORY_ID.Text = z_CATEGORIES.CATEGORY_ID
        TxtNAME.Text = z_CATEGORIES.NAME
        TxtDESCRIPTION.Text = z_CATEGORIES.DESCRIPTION
        DdlCATEGORY_ID.SelectedValue = TxtCATEGORY_ID.Text
    End Sub
End Class
