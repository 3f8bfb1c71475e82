Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Order
    Inherits System.Web.UI.Page
    Protected WithEvents DdlOrderID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtOrderID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtDate As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtEnd As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtProperty As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtClass As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtSelect As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgDate As System.Web.UI.WebControls.DataGrid
    Protected WithEvents DtgOrder_Details As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgOrder As System.Web.UI.WebControls.DataGrid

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
        Dim z_Order As New Order()
        If DdlOrderID.SelectedItem.Value <> "" Then z_Order.Where.OrderID = DdlOrderID.SelectedItem.Value
        z_Order.Search
        TxtOrderID.text = z_Order.OrderID
        TxtDate.text = z_Order.Date
        TxtEnd.text = z_Order.End
        TxtProperty.text = z_Order.Property
        TxtClass.text = z_Order.Class
        TxtSelect.text = z_Order.Select
        DdlOrderID.SelectedValue = TxtOrderID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Order As New Order()
    z_Order.Order_By.OrderID = 1
    DdlOrderID.DataSource = z_Order.List
    DdlOrderID.DataTextField = "OrderID"
    DdlOrderID.DataValueField = "OrderID"
    DdlOrderID.DataBind()

    DtgOrder.DataSource = z_Order.List
    DtgOrder.DataBind()
        TxtOrderID.Text = ""
        TxtDate.Text = ""
        TxtEnd.Text = ""
        TxtProperty.Text = ""
        TxtClass.Text = ""
        TxtSelect.Text = ""
        DdlOrderID.SelectedIndex =-1
        DtgOrder.SelectedIndex =-1
End Sub

Private Sub DdlOrderID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlOrderID.SelectedIndexChanged
    on error resume next
    Dim z_Order As New Order()
    If DdlOrderID.SelectedItem.Value <> "" Then z_Order.Where.OrderID = DdlOrderID.SelectedItem.Value
    z_Order.Search
    TxtOrderID.text = z_Order.OrderID
    TxtDate.text = z_Order.Date
    TxtEnd.text = z_Order.End
    TxtProperty.text = z_Order.Property
    TxtClass.text = z_Order.Class
    TxtSelect.text = z_Order.Select
    DtgDate.DataSource = z_Order.Date_2
    DtgDate.DataBind()
    DtgOrder_Details.DataSource = z_Order.Order_Details
    DtgOrder_Details.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Order As New Order()
        z_Order.OrderID = val(TxtOrderID.Text)
        z_Order.Date = left(TxtDate.Text,23)
        z_Order.End = left(TxtEnd.Text,23)
        z_Order.Property = left(TxtProperty.Text,40)
        z_Order.Class = left(TxtClass.Text,40)
        z_Order.Select = left(TxtSelect.Text,1)
        z_Order.Where.OrderID = val(TxtOrderID.Text)
    z_Order.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Order As New Order()
        z_Order.Where.OrderID = val(TxtOrderID.Text)
    z_Order.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgOrder_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgOrder.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Order as new Order
    z_Order= z_Order.List(DtgOrder.SelectedIndex)
        TxtOrderID.Text = z_Order.OrderID
        TxtDate.Text = z_Order.Date
        TxtEnd.Text = z_Order.End
        TxtProperty.Text = z_Order.Property
        TxtClass.Text = z_Order.Class
        TxtSelect.Text = z_Order.Select
        DdlOrderID.SelectedValue = TxtOrderID.Text
    End Sub
End Class
