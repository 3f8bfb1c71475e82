Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_CUSTOMERS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlCUSTOMER_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCUSTOMER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtEMAIL As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCITY As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCREDIT_LIMIT As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCREATED_AT As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgORDERS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgCUSTOMERS As System.Web.UI.WebControls.DataGrid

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
        Dim z_CUSTOMERS As New CUSTOMERS()
        If DdlCUSTOMER_ID.SelectedItem.Value <> "" Then z_CUSTOMERS.Where.CUSTOMER_ID = DdlCUSTOMER_ID.SelectedItem.Value
        z_CUSTOMERS.Search
        TxtCUSTOMER_ID.text = z_CUSTOMERS.CUSTOMER_ID
        TxtNAME.text = z_CUSTOMERS.NAME
        TxtEMAIL.text = z_CUSTOMERS.EMAIL
        TxtCITY.text = z_CUSTOMERS.CITY
        TxtCREDIT_LIMIT.text = z_CUSTOMERS.CREDIT_LIMIT
        TxtCREATED_AT.text = z_CUSTOMERS.CREATED_AT
        DdlCUSTOMER_ID.SelectedValue = TxtCUSTOMER_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
    z_CUSTOMERS.Order_By.CUSTOMER_ID = 1
    DdlCUSTOMER_ID.DataSource = z_CUSTOMERS.List
    DdlCUSTOMER_ID.DataTextField = "CUSTOMER_ID"
    DdlCUSTOMER_ID.DataValueField = "CUSTOMER_ID"
    DdlCUSTOMER_ID.DataBind()

    DtgCUSTOMERS.DataSource = z_CUSTOMERS.List
    DtgCUSTOMERS.DataBind()
        TxtCUSTOMER_ID.Text = ""
        TxtNAME.Text = ""
        TxtEMAIL.Text = ""
        TxtCITY.Text = ""
        TxtCREDIT_LIMIT.Text = ""
        TxtCREATED_AT.Text = ""
        DdlCUSTOMER_ID.SelectedIndex =-1
        DtgCUSTOMERS.SelectedIndex =-1
End Sub

Private Sub DdlCUSTOMER_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlCUSTOMER_ID.SelectedIndexChanged
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
    If DdlCUSTOMER_ID.SelectedItem.Value <> "" Then z_CUSTOMERS.Where.CUSTOMER_ID = DdlCUSTOMER_ID.SelectedItem.Value
    z_CUSTOMERS.Search
    TxtCUSTOMER_ID.text = z_CUSTOMERS.CUSTOMER_ID
    TxtNAME.text = z_CUSTOMERS.NAME
    TxtEMAIL.text = z_CUSTOMERS.EMAIL
    TxtCITY.text = z_CUSTOMERS.CITY
    TxtCREDIT_LIMIT.text = z_CUSTOMERS.CREDIT_LIMIT
    TxtCREATED_AT.text = z_CUSTOMERS.CREATED_AT
    DtgORDERS.DataSource = z_CUSTOMERS.ORDERS
    DtgORDERS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
        z_CUSTOMERS.CUSTOMER_ID = val(TxtCUSTOMER_ID.Text)
        z_CUSTOMERS.NAME = left(TxtNAME.Text,60)
        z_CUSTOMERS.EMAIL = left(TxtEMAIL.Text,80)
        z_CUSTOMERS.CITY = left(TxtCITY.Text,40)
        z_CUSTOMERS.CREDIT_LIMIT = val(TxtCREDIT_LIMIT.Text)
        z_CUSTOMERS.CREATED_AT = left(TxtCREATED_AT.Text,32)
        z_CUSTOMERS.Where.CUSTOMER_ID = val(TxtCUSTOMER_ID.Text)
    z_CUSTOMERS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
        z_CUSTOMERS.Where.CUSTOMER_ID = val(TxtCUSTOMER_ID.Text)
    z_CUSTOMERS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgCUSTOMERS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgCUSTOMERS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_CUSTOMERS as new CUSTOMERS
    z_CUSTOMERS= z_CUSTOMERS.List(DtgCUSTOMERS.SelectedIndex)
        TxtCUSTOMER_ID.Text = z_CUSTOMERS.CUSTOMER_ID
        TxtNAME.Text = z_CUSTOMERS.NAME
        TxtEMAIL.Text = z_CUSTOMERS.EMAIL
        TxtCITY.Text = z_CUSTOMERS.CITY
        TxtCREDIT_LIMIT.Text = z_CUSTOMERS.CREDIT_LIMIT
        TxtCREATED_AT.Text = z_CUSTOMERS.CREATED_AT
        DdlCUSTOMER_ID.SelectedValue = TxtCUSTOMER_ID.Text
    End Sub
End Class
