Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_PRODUCTS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlPRODUCT_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtPRODUCT_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_CAT_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCAT_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtPRICE As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgORDER_LINES As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgPRODUCTS As System.Web.UI.WebControls.DataGrid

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
        Dim z_PRODUCTS As New PRODUCTS()
        If DdlPRODUCT_ID.SelectedItem.Value <> "" Then z_PRODUCTS.Where.PRODUCT_ID = DdlPRODUCT_ID.SelectedItem.Value
        z_PRODUCTS.Search
        TxtPRODUCT_ID.text = z_PRODUCTS.PRODUCT_ID
        TxtCAT_ID.text = z_PRODUCTS.CAT_ID
        TxtNAME.text = z_PRODUCTS.NAME
        TxtPRICE.text = z_PRODUCTS.PRICE
        DdlPRODUCT_ID.SelectedValue = TxtPRODUCT_ID.text
        Ddl_f_CAT_ID.SelectedValue = TxtCAT_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
    Dim z_CATEGORIES As New CATEGORIES()
    z_PRODUCTS.Order_By.PRODUCT_ID = 1
    DdlPRODUCT_ID.DataSource = z_PRODUCTS.List
    DdlPRODUCT_ID.DataTextField = "PRODUCT_ID"
    DdlPRODUCT_ID.DataValueField = "PRODUCT_ID"
    DdlPRODUCT_ID.DataBind()

    z_CATEGORIES.Order_By.CAT_ID = 1
    Ddl_f_CAT_ID.DataSource = z_CATEGORIES.List
    Ddl_f_CAT_ID.DataTextField = "CAT_ID"
    Ddl_f_CAT_ID.DataValueField = "CAT_ID"
    Ddl_f_CAT_ID.DataBind()

    DtgPRODUCTS.DataSource = z_PRODUCTS.List
    DtgPRODUCTS.DataBind()
        TxtPRODUCT_ID.Text = ""
        TxtCAT_ID.Text = ""
        TxtNAME.Text = ""
        TxtPRICE.Text = ""
        DdlPRODUCT_ID.SelectedIndex =-1
        DtgPRODUCTS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_CAT_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_CAT_ID.SelectedIndexChanged
    on error resume next
    TxtCAT_ID.Text = Ddl_f_CAT_ID.SelectedItem.Value
End Sub

Private Sub TxtCAT_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtCAT_ID.PreRender
    on error resume next
    Ddl_f_CAT_ID.SelectedValue = TxtCAT_ID.Text
End Sub
Private Sub DdlPRODUCT_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlPRODUCT_ID.SelectedIndexChanged
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
    If DdlPRODUCT_ID.SelectedItem.Value <> "" Then z_PRODUCTS.Where.PRODUCT_ID = DdlPRODUCT_ID.SelectedItem.Value
    z_PRODUCTS.Search
    TxtPRODUCT_ID.text = z_PRODUCTS.PRODUCT_ID
    TxtCAT_ID.text = z_PRODUCTS.CAT_ID
    TxtNAME.text = z_PRODUCTS.NAME
    TxtPRICE.text = z_PRODUCTS.PRICE
    DtgORDER_LINES.DataSource = z_PRODUCTS.ORDER_LINES
    DtgORDER_LINES.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
        z_PRODUCTS.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
        z_PRODUCTS.CAT_ID = val(TxtCAT_ID.Text)
        z_PRODUCTS.NAME = left(TxtNAME.Text,50)
        z_PRODUCTS.PRICE = val(TxtPRICE.Text)
        z_PRODUCTS.Where.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
    z_PRODUCTS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
        z_PRODUCTS.Where.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
    z_PRODUCTS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgPRODUCTS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgPRODUCTS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_PRODUCTS as new PRODUCTS
    z_PRODUCTS= z_PRODUCTS.List(DtgPRODUCTS.SelectedIndex)
        TxtPRODUCT_ID.Text = z_PRODUCTS.PRODUCT_ID
        TxtCAT_ID.Text = z_PRODUCTS.CAT_ID
        TxtNAME.Text = z_PRODUCTS.NAME
        TxtPRICE.Text = z_PRODUCTS.PRICE
        DdlPRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
    End Sub
End Class
