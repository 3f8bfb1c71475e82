Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_ORDER_LINES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlORDER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlLINE_NO As System.Web.UI.WebControls.DropDownList
    Protected WithEvents Ddl_f_ORDER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtORDER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtLINE_NO As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_PRODUCT_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtPRODUCT_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtQUANTITY As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtLINE_PRICE As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgORDER_LINES As System.Web.UI.WebControls.DataGrid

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
        Dim z_ORDER_LINES As New ORDER_LINES()
        If DdlORDER_ID.SelectedItem.Value <> "" Then z_ORDER_LINES.Where.ORDER_ID = DdlORDER_ID.SelectedItem.Value
        If DdlLINE_NO.SelectedItem.Value <> "" Then z_ORDER_LINES.Where.LINE_NO = DdlLINE_NO.SelectedItem.Value
        z_ORDER_LINES.Search
        TxtORDER_ID.text = z_ORDER_LINES.ORDER_ID
        TxtLINE_NO.text = z_ORDER_LINES.LINE_NO
        TxtPRODUCT_ID.text = z_ORDER_LINES.PRODUCT_ID
        TxtQUANTITY.text = z_ORDER_LINES.QUANTITY
        TxtLINE_PRICE.text = z_ORDER_LINES.LINE_PRICE
        DdlORDER_ID.SelectedValue = TxtORDER_ID.text
        DdlLINE_NO.SelectedValue = TxtLINE_NO.text
        Ddl_f_ORDER_ID.SelectedValue = TxtORDER_ID.Text
        Ddl_f_PRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ORDER_LINES As New ORDER_LINES()
    Dim z_ORDERS As New ORDERS()
    Dim z_PRODUCTS As New PRODUCTS()
    z_ORDERS.Order_By.ORDER_ID = 1
    DdlORDER_ID.DataSource = z_ORDERS.List
    DdlORDER_ID.DataTextField = "ORDER_ID"
    DdlORDER_ID.DataValueField = "ORDER_ID"
    DdlORDER_ID.DataBind()

    z_ORDER_LINES.Order_By.LINE_NO = 1
    DdlLINE_NO.DataSource = z_ORDER_LINES.List
    DdlLINE_NO.DataTextField = "LINE_NO"
    DdlLINE_NO.DataValueField = "LINE_NO"
    DdlLINE_NO.DataBind()

    z_ORDERS.Order_By.ORDER_ID = 1
    Ddl_f_ORDER_ID.DataSource = z_ORDERS.List
    Ddl_f_ORDER_ID.DataTextField = "ORDER_ID"
    Ddl_f_ORDER_ID.DataValueField = "ORDER_ID"
    Ddl_f_ORDER_ID.DataBind()

    z_PRODUCTS.Order_By.PRODUCT_ID = 1
    Ddl_f_PRODUCT_ID.DataSource = z_PRODUCTS.List
    Ddl_f_PRODUCT_ID.DataTextField = "PRODUCT_ID"
    Ddl_f_PRODUCT_ID.DataValueField = "PRODUCT_ID"
    Ddl_f_PRODUCT_ID.DataBind()

    DtgORDER_LINES.DataSource = z_ORDER_LINES.List
    DtgORDER_LINES.DataBind()
        TxtORDER_ID.Text = ""
        TxtLINE_NO.Text = ""
        TxtPRODUCT_ID.Text = ""
        TxtQUANTITY.Text = ""
        TxtLINE_PRICE.Text = ""
        DdlORDER_ID.SelectedIndex =-1
        DdlLINE_NO.SelectedIndex =-1
        DtgORDER_LINES.SelectedIndex =-1
End Sub

Private Sub Ddl_f_ORDER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_ORDER_ID.SelectedIndexChanged
    on error resume next
    TxtORDER_ID.Text = Ddl_f_ORDER_ID.SelectedItem.Value
End Sub

Private Sub Ddl_f_PRODUCT_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_PRODUCT_ID.SelectedIndexChanged
    on error resume next
    TxtPRODUCT_ID.Text = Ddl_f_PRODUCT_ID.SelectedItem.Value
End Sub

Private Sub TxtORDER_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtORDER_ID.PreRender
    on error resume next
    Ddl_f_ORDER_ID.SelectedValue = TxtORDER_ID.Text
End Sub
Private Sub TxtPRODUCT_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtPRODUCT_ID.PreRender
    on error resume next
    Ddl_f_PRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
End Sub
Private Sub DdlORDER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlORDER_ID.SelectedIndexChanged
    on error resume next
    Dim z_ORDER_LINES As New ORDER_LINES()
    If DdlORDER_ID.SelectedItem.Value <> "" Then z_ORDER_LINES.Where.ORDER_ID = DdlORDER_ID.SelectedItem.Value
    DdlLINE_NO.DataSource = z_ORDER_LINES.List
    DdlLINE_NO.DataBind()
    z_ORDER_LINES.Search
    TxtORDER_ID.text = z_ORDER_LINES.ORDER_ID
    TxtLINE_NO.text = z_ORDER_LINES.LINE_NO
    TxtPRODUCT_ID.text = z_ORDER_LINES.PRODUCT_ID
    TxtQUANTITY.text = z_ORDER_LINES.QUANTITY
    TxtLINE_PRICE.text = z_ORDER_LINES.LINE_PRICE
End Sub

Private Sub DdlLINE_NO_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlLINE_NO.SelectedIndexChanged
    on error resume next
    Dim z_ORDER_LINES As New ORDER_LINES()
    If DdlORDER_ID.SelectedItem.Value <> "" Then z_ORDER_LINES.Where.ORDER_ID = DdlORDER_ID.SelectedItem.Value
    If DdlLINE_NO.SelectedItem.Value <> "" Then z_ORDER_LINES.Where.LINE_NO = DdlLINE_NO.SelectedItem.Value
    z_ORDER_LINES.Search
    TxtORDER_ID.text = z_ORDER_LINES.ORDER_ID
    TxtLINE_NO.text = z_ORDER_LINES.LINE_NO
    TxtPRODUCT_ID.text = z_ORDER_LINES.PRODUCT_ID
    TxtQUANTITY.text = z_ORDER_LINES.QUANTITY
    TxtLINE_PRICE.text = z_ORDER_LINES.LINE_PRICE
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ORDER_LINES As New ORDER_LINES()
        z_ORDER_LINES.ORDER_ID = val(TxtORDER_ID.Text)
        z_ORDER_LINES.LINE_NO = val(TxtLINE_NO.Text)
        z_ORDER_LINES.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
        z_ORDER_LINES.QUANTITY = val(TxtQUANTITY.Text)
        z_ORDER_LINES.LINE_PRICE = val(TxtLINE_PRICE.Text)
        z_ORDER_LINES.Where.ORDER_ID = val(TxtORDER_ID.Text)
        z_ORDER_LINES.Where.LINE_NO = val(TxtLINE_NO.Text)
    z_ORDER_LINES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ORDER_LINES As New ORDER_LINES()
        z_ORDER_LINES.Where.ORDER_ID = val(TxtORDER_ID.Text)
        z_ORDER_LINES.Where.LINE_NO = val(TxtLINE_NO.Text)
    z_ORDER_LINES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgORDER_LINES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgORDER_LINES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ORDER_LINES as new ORDER_LINES
    z_ORDER_LINES= z_ORDER_LINES.List(DtgORDER_LINES.SelectedIndex)
        TxtORDER_ID.Text = z_ORDER_LINES.ORDER_ID
        TxtLINE_NO.Text = z_ORDER_LINES.LINE_NO
        TxtPRODUCT_ID.Text = z_ORDER_LINES.PRODUCT_ID
        TxtQUANTITY.Text = z_ORDER_LINES.QUANTITY
        TxtLINE_PRICE.Text = z_ORDER_LINES.LINE_PRICE
        DdlORDER_ID.SelectedValue = TxtORDER_ID.Text
        DdlLINE_NO.SelectedValue = TxtLINE_NO.Text
    End Sub
End Class
