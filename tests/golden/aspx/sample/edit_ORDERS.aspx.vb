Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_ORDERS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlORDER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtORDER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_CUSTOMER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCUSTOMER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_EMPLOYEE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtEMPLOYEE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtORDERED_ON As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtSTATUS As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNOTES As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgORDER_LINES As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgORDERS As System.Web.UI.WebControls.DataGrid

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
        Dim z_ORDERS As New ORDERS()
        If DdlORDER_ID.SelectedItem.Value <> "" Then z_ORDERS.Where.ORDER_ID = DdlORDER_ID.SelectedItem.Value
        z_ORDERS.Search
        TxtORDER_ID.text = z_ORDERS.ORDER_ID
        TxtCUSTOMER_ID.text = z_ORDERS.CUSTOMER_ID
        TxtEMPLOYEE_ID.text = z_ORDERS.EMPLOYEE_ID
        TxtORDERED_ON.text = z_ORDERS.ORDERED_ON
        TxtSTATUS.text = z_ORDERS.STATUS
        TxtNOTES.text = z_ORDERS.NOTES
        DdlORDER_ID.SelectedValue = TxtORDER_ID.text
        Ddl_f_CUSTOMER_ID.SelectedValue = TxtCUSTOMER_ID.Text
        Ddl_f_EMPLOYEE_ID.SelectedValue = TxtEMPLOYEE_ID.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ORDERS As New ORDERS()
    Dim z_CUSTOMERS As New CUSTOMERS()
    Dim z_EMPLOYEES As New EMPLOYEES()
    z_ORDERS.Order_By.ORDER_ID = 1
    DdlORDER_ID.DataSource = z_ORDERS.List
    DdlORDER_ID.DataTextField = "ORDER_ID"
    DdlORDER_ID.DataValueField = "ORDER_ID"
    DdlORDER_ID.DataBind()

    z_CUSTOMERS.Order_By.CUSTOMER_ID = 1
    Ddl_f_CUSTOMER_ID.DataSource = z_CUSTOMERS.List
    Ddl_f_CUSTOMER_ID.DataTextField = "CUSTOMER_ID"
    Ddl_f_CUSTOMER_ID.DataValueField = "CUSTOMER_ID"
    Ddl_f_CUSTOMER_ID.DataBind()

    z_EMPLOYEES.Order_By.EMPLOYEE_ID = 1
    Ddl_f_EMPLOYEE_ID.DataSource = z_EMPLOYEES.List
    Ddl_f_EMPLOYEE_ID.DataTextField = "EMPLOYEE_ID"
    Ddl_f_EMPLOYEE_ID.DataValueField = "EMPLOYEE_ID"
    Ddl_f_EMPLOYEE_ID.DataBind()

    DtgORDERS.DataSource = z_ORDERS.List
    DtgORDERS.DataBind()
        TxtORDER_ID.Text = ""
        TxtCUSTOMER_ID.Text = ""
        TxtEMPLOYEE_ID.Text = ""
        TxtORDERED_ON.Text = ""
        TxtSTATUS.Text = ""
        TxtNOTES.Text = ""
        DdlORDER_ID.SelectedIndex =-1
        DtgORDERS.SelectedIndex =-1
End Sub

Private Sub Ddl_f_CUSTOMER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_CUSTOMER_ID.SelectedIndexChanged
    on error resume next
    TxtCUSTOMER_ID.Text = Ddl_f_CUSTOMER_ID.SelectedItem.Value
End Sub

Private Sub Ddl_f_EMPLOYEE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_EMPLOYEE_ID.SelectedIndexChanged
    on error resume next
    TxtEMPLOYEE_ID.Text = Ddl_f_EMPLOYEE_ID.SelectedItem.Value
End Sub

Private Sub TxtCUSTOMER_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtCUSTOMER_ID.PreRender
    on error resume next
    Ddl_f_CUSTOMER_ID.SelectedValue = TxtCUSTOMER_ID.Text
End Sub
Private Sub TxtEMPLOYEE_ID_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtEMPLOYEE_ID.PreRender
    on error resume next
    Ddl_f_EMPLOYEE_ID.SelectedValue = TxtEMPLOYEE_ID.Text
End Sub
Private Sub DdlORDER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlORDER_ID.SelectedIndexChanged
    on error resume next
    Dim z_ORDERS As New ORDERS()
    If DdlORDER_ID.SelectedItem.Value <> "" Then z_ORDERS.Where.ORDER_ID = DdlORDER_ID.SelectedItem.Value
    z_ORDERS.Search
    TxtORDER_ID.text = z_ORDERS.ORDER_ID
    TxtCUSTOMER_ID.text = z_ORDERS.CUSTOMER_ID
    TxtEMPLOYEE_ID.text = z_ORDERS.EMPLOYEE_ID
    TxtORDERED_ON.text = z_ORDERS.ORDERED_ON
    TxtSTATUS.text = z_ORDERS.STATUS
    TxtNOTES.text = z_ORDERS.NOTES
    DtgORDER_LINES.DataSource = z_ORDERS.ORDER_LINES
    DtgORDER_LINES.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ORDERS As New ORDERS()
        z_ORDERS.ORDER_ID = val(TxtORDER_ID.Text)
        z_ORDERS.CUSTOMER_ID = val(TxtCUSTOMER_ID.Text)
        z_ORDERS.EMPLOYEE_ID = val(TxtEMPLOYEE_ID.Text)
        z_ORDERS.ORDERED_ON = left(TxtORDERED_ON.Text,10)
        z_ORDERS.STATUS = left(TxtSTATUS.Text,12)
        z_ORDERS.NOTES = left(TxtNOTES.Text,65536)
        z_ORDERS.Where.ORDER_ID = val(TxtORDER_ID.Text)
    z_ORDERS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ORDERS As New ORDERS()
        z_ORDERS.Where.ORDER_ID = val(TxtORDER_ID.Text)
    z_ORDERS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgORDERS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgORDERS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ORDERS as new ORDERS
    z_ORDERS= z_ORDERS.List(DtgORDERS.SelectedIndex)
        TxtORDER_ID.Text = z_ORDERS.ORDER_ID
        TxtCUSTOMER_ID.Text = z_ORDERS.CUSTOMER_ID
        TxtEMPLOYEE_ID.Text = z_ORDERS.EMPLOYEE_ID
        TxtORDERED_ON.Text = z_ORDERS.ORDERED_ON
        TxtSTATUS.Text = z_ORDERS.STATUS
        TxtNOTES.Text = z_ORDERS.NOTES
        DdlORDER_ID.SelectedValue = TxtORDER_ID.Text
    End Sub
End Class
