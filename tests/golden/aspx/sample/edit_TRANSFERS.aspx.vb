Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_TRANSFERS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlTRANSFER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtTRANSFER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_FROM_WAREHOUSE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFROM_WAREHOUSE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_TO_WAREHOUSE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtTO_WAREHOUSE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_PRODUCT_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtPRODUCT_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtQUANTITY As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtSENT_ON As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgTRANSFERS As System.Web.UI.WebControls.DataGrid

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
        Dim z_TRANSFERS As New TRANSFERS()
        If DdlTRANSFER_ID.SelectedItem.Value <> "" Then z_TRANSFERS.Where.TRANSFER_ID = DdlTRANSFER_ID.SelectedItem.Value
        z_TRANSFERS.Search
        TxtTRANSFER_ID.text = z_TRANSFERS.TRANSFER_ID
        TxtFROM_WAREHOUSE_ID.text = z_TRANSFERS.FROM_WAREHOUSE_ID
        TxtTO_WAREHOUSE_ID.text = z_TRANSFERS.TO_WAREHOUSE_ID
        TxtPRODUCT_ID.text = z_TRANSFERS.PRODUCT_ID
        TxtQUANTITY.text = z_TRANSFERS.QUANTITY
        TxtSENT_ON.text = z_TRANSFERS.SENT_ON
        DdlTRANSFER_ID.SelectedValue = TxtTRANSFER_ID.text
        Ddl_f_PRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
        Ddl_f_FROM_WAREHOUSE_ID.SelectedValue = TxtFROM_WAREHOUSE_ID.Text
        Ddl_f_TO_WAREHOUSE_ID.SelectedValue = TxtTO_WAREHOUSE_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_TRANSFERS As New TRANSFERS()
    Dim z_PRODUCTS As New PRODUCTS()
    Dim z_WAREHOUSES As New WAREHOUSES()
    z_TRANSFERS.Order_By.TRANSFER_ID = 1
    DdlTRANSFER_ID.DataSource = z_TRANSFERS.List
    DdlTRANSFER_ID.DataTextField = "TRANSFER_ID"
    DdlTRANSFER_ID.DataValueField = "TRANSFER_ID"
    DdlTRANSFER_ID.DataBind()

    z_PRODUCTS.Order_By.PRODUCT_ID = 1
    Ddl_f_PRODUCT_ID.DataSource = z_PRODUCTS.List
    Ddl_f_PRODUCT_ID.DataTextField = "PRODUCT_ID"
    Ddl_f_PRODUCT_ID.DataValueField = "PRODUCT_ID"
    Ddl_f_PRODUCT_ID.DataBind()

    z_WAREHOUSES.Order_By.WAREHOUSE_ID = 1
    Ddl_f_FROM_WAREHOUSE_ID.DataSource = z_WAREHOUSES.List
    Ddl_f_FROM_WAREHOUSE_ID.DataTextField = "WAREHOUSE_ID"
    Ddl_f_FROM_WAREHOUSE_ID.DataValueField = "WAREHOUSE_ID"
    Ddl_f_FROM_WAREHOUSE_ID.DataBind()

    z_WAREHOUSES.Order_By.WAREHOUSE_ID = 1
    Ddl_f_TO_WAREHOUSE_ID.DataSource = z_WAREHOUSES.List
    Ddl_f_TO_WAREHOUSE_ID.DataTextField = "WAREHOUSE_ID"
    Ddl_f_TO_WAREHOUSE_ID.DataValueField = "WAREHOUSE_ID"
    Ddl_f_TO_WAREHOUSE_ID.DataBind()

    DtgTRANSFERS.DataSource = z_TRANSFERS.List
    DtgTRANSFERS.DataBind()
        TxtTRANSFER_ID.Text = ""
        TxtFROM_WAREHOUSE_ID.Text = ""
        TxtTO_WAREHOUSE_ID.Text = ""
        TxtPRODUCT_ID.Text = ""
        TxtQUANTITY.Text = ""
        TxtSENT_ON.Text = ""
        DdlTRANSFER_ID.SelectedIndex =-1
        DtgTRANSFERS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_PRODUCT_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_PRODUCT_ID.SelectedIndexChanged
    on error resume next
    TxtPRODUCT_ID.Text = Ddl_f_PRODUCT_ID.SelectedItem.Value
End Sub

Private Sub Ddl_f_FROM_WAREHOUSE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_FROM_WAREHOUSE_ID.SelectedIndexChanged
    on error resume next
    TxtFROM_WAREHOUSE_ID.Text = Ddl_f_FROM_WAREHOUSE_ID.SelectedItem.Value
End Sub

Private Sub Ddl_f_TO_WAREHOUSE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_TO_WAREHOUSE_ID.SelectedIndexChanged
    on error resume next
    TxtTO_WAREHOUSE_ID.Text = Ddl_f_TO_WAREHOUSE_ID.SelectedItem.Value
End Sub

Private Sub TxtPRODUCT_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtPRODUCT_ID.PreRender
    on error resume next
    Ddl_f_PRODUCT_ID.SelectedValue = TxtPRODUCT_ID.Text
End Sub
Private Sub TxtFROM_WAREHOUSE_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtFROM_WAREHOUSE_ID.PreRender
    on error resume next
    Ddl_f_FROM_WAREHOUSE_ID.SelectedValue = TxtFROM_WAREHOUSE_ID.Text
End Sub
Private Sub TxtTO_WAREHOUSE_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtTO_WAREHOUSE_ID.PreRender
    on error resume next
    Ddl_f_TO_WAREHOUSE_ID.SelectedValue = TxtTO_WAREHOUSE_ID.Text
End Sub
Private Sub DdlTRANSFER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlTRANSFER_ID.SelectedIndexChanged
    on error resume next
    Dim z_TRANSFERS As New TRANSFERS()
    If DdlTRANSFER_ID.SelectedItem.Value <> "" Then z_TRANSFERS.Where.TRANSFER_ID = DdlTRANSFER_ID.SelectedItem.Value
    z_TRANSFERS.Search
    TxtTRANSFER_ID.text = z_TRANSFERS.TRANSFER_ID
    TxtFROM_WAREHOUSE_ID.text = z_TRANSFERS.FROM_WAREHOUSE_ID
    TxtTO_WAREHOUSE_ID.text = z_TRANSFERS.TO_WAREHOUSE_ID
    TxtPRODUCT_ID.text = z_TRANSFERS.PRODUCT_ID
    TxtQUANTITY.text = z_TRANSFERS.QUANTITY
    TxtSENT_ON.text = z_TRANSFERS.SENT_ON
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_TRANSFERS As New TRANSFERS()
        z_TRANSFERS.TRANSFER_ID = val(TxtTRANSFER_ID.Text)
        z_TRANSFERS.FROM_WAREHOUSE_ID = val(TxtFROM_WAREHOUSE_ID.Text)
        z_TRANSFERS.TO_WAREHOUSE_ID = val(TxtTO_WAREHOUSE_ID.Text)
        z_TRANSFERS.PRODUCT_ID = val(TxtPRODUCT_ID.Text)
        z_TRANSFERS.QUANTITY = val(TxtQUANTITY.Text)
        z_TRANSFERS.SENT_ON = left(TxtSENT_ON.Text,32)
        z_TRANSFERS.Where.TRANSFER_ID = val(TxtTRANSFER_ID.Text)
    z_TRANSFERS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_TRANSFERS As New TRANSFERS()
        z_TRANSFERS.Where.TRANSFER_ID = val(TxtTRANSFER_ID.Text)
    z_TRANSFERS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgTRANSFERS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgTRANSFERS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_TRANSFERS as new TRANSFERS
    z_TRANSFERS= z_TRANSFERS.List(DtgTRANSFERS.SelectedIndex)
        TxtTRANSFER_ID.Text = z_TRANSFERS.TRANSFER_ID
        TxtFROM_WAREHOUSE_ID.Text = z_TRANSFERS.FROM_WAREHOUSE_ID
        TxtTO_WAREHOUSE_ID.Text = z_TRANSFERS.TO_WAREHOUSE_ID
        TxtPRODUCT_ID.Text = z_TRANSFERS.PRODUCT_ID
        TxtQUANTITY.Text = z_TRANSFERS.QUANTITY
        TxtSENT_ON.Text = z_TRANSFERS.SENT_ON
        DdlTRANSFER_ID.SelectedValue = TxtTRANSFER_ID.Text
    End Sub
End Class
