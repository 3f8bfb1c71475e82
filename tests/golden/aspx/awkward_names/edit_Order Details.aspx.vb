Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Order_Details
    Inherits System.Web.UI.Page
    Protected WithEvents DdlOrderID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlProductID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents Ddl_f_OrderID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtOrderID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtProductID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtUnit_Price As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtQuantity As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgOrder_Details As System.Web.UI.WebControls.DataGrid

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
        Dim z_Order_Details As New Order_Details()
        If DdlOrderID.SelectedItem.Value <> "" Then z_Order_Details.Where.OrderID = DdlOrderID.SelectedItem.Value
        If DdlProductID.SelectedItem.Value <> "" Then z_Order_Details.Where.ProductID = DdlProductID.SelectedItem.Value
        z_Order_Details.Search
        TxtOrderID.text = z_Order_Details.OrderID
        TxtProductID.text = z_Order_Details.ProductID
        TxtUnit_Price.text = z_Order_Details.Unit_Price
        TxtQuantity.text = z_Order_Details.Quantity
        DdlOrderID.SelectedValue = TxtOrderID.text
        DdlProductID.SelectedValue = TxtProductID.text
        Ddl_f_OrderID.SelectedValue = TxtOrderID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Order_Details As New Order_Details()
    Dim z_Order As New Order()
    z_Order.Order_By.OrderID = 1
    DdlOrderID.DataSource = z_Order.List
    DdlOrderID.DataTextField = "OrderID"
    DdlOrderID.DataValueField = "OrderID"
    DdlOrderID.DataBind()

    z_Order_Details.Order_By.ProductID = 1
    DdlProductID.DataSource = z_Order_Details.List
    DdlProductID.DataTextField = "ProductID"
    DdlProductID.DataValueField = "ProductID"
    DdlProductID.DataBind()

    z_Order.Order_By.OrderID = 1
    Ddl_f_OrderID.DataSource = z_Order.List
    Ddl_f_OrderID.DataTextField = "OrderID"
    Ddl_f_OrderID.DataValueField = "OrderID"
    Ddl_f_OrderID.DataBind()

    DtgOrder_Details.DataSource = z_Order_Details.List
    DtgOrder_Details.DataBind()
        TxtOrderID.Text = ""
        TxtProductID.Text = ""
        TxtUnit_Price.Text = ""
        TxtQuantity.Text = ""
        DdlOrderID.SelectedIndex =-1
        DdlProductID.SelectedIndex =-1
        DtgOrder_Details.SelectedIndex =-1
End Sub

Private Sub Ddl_f_OrderID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_OrderID.SelectedIndexChanged
    on error resume next
    TxtOrderID.Text = Ddl_f_OrderID.SelectedItem.Value
End Sub

Private Sub TxtOrderID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtOrderID.PreRender
    on error resume next
    Ddl_f_OrderID.SelectedValue = TxtOrderID.Text
End Sub
Private Sub DdlOrderID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlOrderID.SelectedIndexChanged
    on error resume next
    Dim z_Order_Details As New Order_Details()
    If DdlOrderID.SelectedItem.Value <> "" Then z_Order_Details.Where.OrderID = DdlOrderID.SelectedItem.Value
    DdlProductID.DataSource = z_Order_Details.List
    DdlProductID.DataBind()
    z_Order_Details.Search
    TxtOrderID.text = z_Order_Details.OrderID
    TxtProductID.text = z_Order_Details.ProductID
    TxtUnit_Price.text = z_Order_Details.Unit_Price
    TxtQuantity.text = z_Order_Details.Quantity
End Sub

Private Sub DdlProductID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlProductID.SelectedIndexChanged
    on error resume next
    Dim z_Order_Details As New Order_Details()
    If DdlOrderID.SelectedItem.Value <> "" Then z_Order_Details.Where.OrderID = DdlOrderID.SelectedItem.Value
    If DdlProductID.SelectedItem.Value <> "" Then z_Order_Details.Where.ProductID = DdlProductID.SelectedItem.Value
    z_Order_Details.Search
    TxtOrderID.text = z_Order_Details.OrderID
    TxtProductID.text = z_Order_Details.ProductID
    TxtUnit_Price.text = z_Order_Details.Unit_Price
    TxtQuantity.text = z_Order_Details.Quantity
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Order_Details As New Order_Details()
        z_Order_Details.OrderID = val(TxtOrderID.Text)
        z_Order_Details.ProductID = val(TxtProductID.Text)
        z_Order_Details.Unit_Price = val(TxtUnit_Price.Text)
        z_Order_Details.Quantity = val(TxtQuantity.Text)
        z_Order_Details.Where.OrderID = val(TxtOrderID.Text)
        z_Order_Details.Where.ProductID = val(TxtProductID.Text)
    z_Order_Details.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Order_Details As New Order_Details()
        z_Order_Details.Where.OrderID = val(TxtOrderID.Text)
        z_Order_Details.Where.ProductID = val(TxtProductID.Text)
    z_Order_Details.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgOrder_Details_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgOrder_Details.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Order_Details as new Order_Details
    z_Order_Details= z_Order_Details.List(DtgOrder_Details.SelectedIndex)
        TxtOrderID.Text = z_Order_Details.OrderID
        TxtProductID.Text = z_Order_Details.ProductID
        TxtUnit_Price.Text = z_Order_Details.Unit_Price
        TxtQuantity.Text = z_Order_Details.Quantity
        DdlOrderID.SelectedValue = TxtOrderID.Text
        DdlProductID.SelectedValue = TxtProductID.Text
    End Sub
End Class
