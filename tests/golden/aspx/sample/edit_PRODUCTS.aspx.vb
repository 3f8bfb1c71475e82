Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_PRODUCTS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlPRODUCT_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtPRODUCT_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_CATEGORY_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCATEGORY_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtUNIT_PRICE As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtWEIGHT_KG As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtIN_STOCK As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtADDED_ON As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgORDER_LINES As System.Web.UI.WebControls.DataGrid
    Protected WithEvents DtgTRANSFERS As System.Web.UI.WebControls.DataGrid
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
        TxtCATEGORY_ID.text = z_PRODUCTS.CATEGORY_ID
        TxtNAME.text = z_PRODUCTS.NAME
        TxtUNIT_PRICE.text = z_PRODUCTS.UNIT_PRICE
        TxtWEIGHT_KG.text = z_PRODUCTS.WEIGHT_KG
        TxtIN_STOCK.text = z_PRODUCTS.IN_STOCK
        TxtADDED_ON.text = z_PRODUCTS.ADDED_ON
        DdlPRODUCT_ID.SelectedValue = TxtPRODUCT_ID.text
        Ddl_f_CATEGORY_ID.SelectedValue = TxtCATEGORY_ID.Text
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

    z_CATEGORIES.Order_By.CATEGORY_ID = 1
    Ddl_f_CATEGORY_ID.DataSource = z_CATEGORIES.List
    Ddl_f_CATEGORY_ID.DataTextField = "CATEGORY_ID"
    Ddl_f_CATEGORY_ID.DataValueField = "CATEGORY_ID"
    Ddl_f_CATEGORY_ID.DataBind()

    DtgPRODUCTS.DataSource = z_PRODUCTS.List
    DtgPRODUCTS.DataBind()
        TxtPRODUCT_ID.Text = ""
        TxtCATEGORY_ID.Text = ""
        TxtNAME.Text = ""
        TxtUNIT_PRICE.Text = ""
        TxtWEIGHT_KG.Text = ""
        TxtIN_STOCK.Text = ""
        TxtADDED_ON.Text = ""
        DdlPRODUCT_ID.SelectedIndex =-1
        DtgPRODUCTS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_CATEGORY_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_CATEGORY_ID.SelectedIndexChanged
    on error resume next
    TxtCATEGORY_ID.Text = Ddl_f_CATEGORY_ID.SelectedItem.Value
End Sub

Private Sub TxtCATEGORY_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtCATEGORY_ID.PreRender
    on error resume next
    Ddl_f_CATEGORY_ID.SelectedValue = TxtCATEGORY_ID.Text
End Sub
Private Sub DdlPRODUCT_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlPRODUCT_ID.SelectedIndexChanged
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
    If DdlPRODUCT_ID.SelectedItem.Value <> "" Then z_PRODUCTS.Where.PRODUCT_ID = DdlPRODUCT_ID.SelectedItem.Value
    z_PRODUCTS.Search
    TxtPRODUCT_ID.text = z_PRODUCTS.PRODUCT_ID
    TxtCATEGORY_ID.text = z_PRODUCTS.CATEGORY_ID
    TxtNAME.text = z_PRODUCTS.NAME
    TxtUNIT_PRICE.text = z_PRODUCTS.UNIT_PRICE
    TxtWEIGHT_KG.text = z_PRODUCTS.WEIGHT_KG
    TxtIN_STOCK.text = z_PRODUCTS.IN_STOCK
    TxtADDED_ON.text = z_PRODUCTS.ADDED_ON
    DtgORDER_LINES.DataSource = z_PRODUCTS.ORDER_LINES
    DtgORDER_LINES.DataBind()
    DtgTRANSFERS.DataSource = z_PRODUCTS.TRANSFERS
    DtgTRANSFERS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_PRODUCTS As New PRODUCTS()
        z_PRODUCTS.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
        z_PRODUCTS.CATEGORY_ID = val(TxtCATEGORY_ID.Text)
        z_PRODUCTS.NAME = left(TxtNAME.Text,60)
        z_PRODUCTS.UNIT_PRICE = val(TxtUNIT_PRICE.Text)
        z_PRODUCTS.WEIGHT_KG = val(TxtWEIGHT_KG.Text)
        z_PRODUCTS.IN_STOCK = val(TxtIN_STOCK.Text)
        z_PRODUCTS.ADDED_ON = left(TxtADDED_ON.Text,10)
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
        TxtCATEGORY_ID.Text = z_PRODUCTS.CATEGORY_ID
        TxtNAME.Text = z_PRODUCTS.NAME
        TxtUNIT_PRICE.Text = z_PRODUCTS.UNIT_PRICE
        TxtWEIGHT_KG.Text = z_PRODUCTS.WEIGHT_KG
        TxtIN_STOCK.Text = z_PRODUCTS.IN_STOCK
        TxtADDED_ON.Text = z_PRODUCTS.ADDED_ON
        DdlPRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
    End Sub
End Class
