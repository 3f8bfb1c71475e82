Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Date
    Inherits System.Web.UI.Page
    Protected WithEvents TxtDate As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNext As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_Order As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtOrder As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgUmsätze As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgDate As System.Web.UI.WebControls.DataGrid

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
        Dim z_Date As New [Date]()
        z_Date.Search
        TxtDate.text = z_Date.Date
        TxtNext.text = z_Date.Next
        TxtOrder.text = z_Date.Order
        Ddl_f_Order.SelectedValue = TxtOrder.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Date As New [Date]()
    Dim z_Order As New Order()
    z_Order.Order_By.OrderID = 1
    Ddl_f_Order.DataSource = z_Order.List
    Ddl_f_Order.DataTextField = "OrderID"
    Ddl_f_Order.DataValueField = "OrderID"
    Ddl_f_Order.DataBind()

    DtgDate.DataSource = z_Date.List
    DtgDate.DataBind()
        TxtDate.Text = ""
        TxtNext.Text = ""
        TxtOrder.Text = ""
        DtgDate.SelectedIndex =-1
End Sub

Private Sub Ddl_f_Order_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_Order.SelectedIndexChanged
    on error resume next
    TxtOrder.Text = Ddl_f_Order.SelectedItem.Value
End Sub

Private Sub TxtOrder_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtOrder.PreRender
    on error resume next
    Ddl_f_Order.SelectedValue = TxtOrder.Text
End Sub
    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Date As New [Date]()
        z_Date.Date = left(TxtDate.Text,10)
        z_Date.Next = left(TxtNext.Text,10)
        z_Date.Order = val(TxtOrder.Text)
    z_Date.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Date As New [Date]()
    z_Date.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgDate_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgDate.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Date as new [Date]
    z_Date= z_Date.List(DtgDate.SelectedIndex)
        TxtDate.Text = z_Date.Date
        TxtNext.Text = z_Date.Next
        TxtOrder.Text = z_Date.Order
    End Sub
End Class
