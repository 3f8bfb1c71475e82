Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_EMPLOYEES
    Inherits System.Web.UI.Page
    Protected WithEvents DdlEMPLOYEE_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtEMPLOYEE_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtMANAGER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtFIRST_NAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtLAST_NAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtHIRED_ON As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCREATED_BY_LOGIN As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtUPDATED_BY_LOGIN As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgORDERS As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgEMPLOYEES As System.Web.UI.WebControls.DataGrid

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
        Dim z_EMPLOYEES As New EMPLOYEES()
        If DdlEMPLOYEE_ID.SelectedItem.Value <> "" Then z_EMPLOYEES.Where.EMPLOYEE_ID = DdlEMPLOYEE_ID.SelectedItem.Value
        z_EMPLOYEES.Search
        TxtEMPLOYEE_ID.text = z_EMPLOYEES.EMPLOYEE_ID
        TxtMANAGER_ID.text = z_EMPLOYEES.MANAGER_ID
        TxtFIRST_NAME.text = z_EMPLOYEES.FIRST_NAME
        TxtLAST_NAME.text = z_EMPLOYEES.LAST_NAME
        TxtHIRED_ON.text = z_EMPLOYEES.HIRED_ON
        TxtCREATED_BY_LOGIN.text = z_EMPLOYEES.CREATED_BY_LOGIN
        TxtUPDATED_BY_LOGIN.text = z_EMPLOYEES.UPDATED_BY_LOGIN
        DdlEMPLOYEE_ID.SelectedValue = TxtEMPLOYEE_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_EMPLOYEES As New EMPLOYEES()
    z_EMPLOYEES.Order_By.EMPLOYEE_ID = 1
    DdlEMPLOYEE_ID.DataSource = z_EMPLOYEES.List
    DdlEMPLOYEE_ID.DataTextField = "EMPLOYEE_ID"
    DdlEMPLOYEE_ID.DataValueField = "EMPLOYEE_ID"
    DdlEMPLOYEE_ID.DataBind()

    DtgEMPLOYEES.DataSource = z_EMPLOYEES.List
    DtgEMPLOYEES.DataBind()
        TxtEMPLOYEE_ID.Text = ""
        TxtMANAGER_ID.Text = ""
        TxtFIRST_NAME.Text = ""
        TxtLAST_NAME.Text = ""
        TxtHIRED_ON.Text = ""
        TxtCREATED_BY_LOGIN.Text = ""
        TxtUPDATED_BY_LOGIN.Text = ""
        DdlEMPLOYEE_ID.SelectedIndex =-1
        DtgEMPLOYEES.SelectedIndex =-1
End Sub

Private Sub DdlEMPLOYEE_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlEMPLOYEE_ID.SelectedIndexChanged
    on error resume next
    Dim z_EMPLOYEES As New EMPLOYEES()
    If DdlEMPLOYEE_ID.SelectedItem.Value <> "" Then z_EMPLOYEES.Where.EMPLOYEE_ID = DdlEMPLOYEE_ID.SelectedItem.Value
    z_EMPLOYEES.Search
    TxtEMPLOYEE_ID.text = z_EMPLOYEES.EMPLOYEE_ID
    TxtMANAGER_ID.text = z_EMPLOYEES.MANAGER_ID
    TxtFIRST_NAME.text = z_EMPLOYEES.FIRST_NAME
    TxtLAST_NAME.text = z_EMPLOYEES.LAST_NAME
    TxtHIRED_ON.text = z_EMPLOYEES.HIRED_ON
    TxtCREATED_BY_LOGIN.text = z_EMPLOYEES.CREATED_BY_LOGIN
    TxtUPDATED_BY_LOGIN.text = z_EMPLOYEES.UPDATED_BY_LOGIN
    DtgORDERS.DataSource = z_EMPLOYEES.ORDERS
    DtgORDERS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_EMPLOYEES As New EMPLOYEES()
        z_EMPLOYEES.EMPLOYEE_ID = val(TxtEMPLOYEE_ID.Text)
        z_EMPLOYEES.MANAGER_ID = val(TxtMANAGER_ID.Text)
        z_EMPLOYEES.FIRST_NAME = left(TxtFIRST_NAME.Text,30)
        z_EMPLOYEES.LAST_NAME = left(TxtLAST_NAME.Text,30)
        z_EMPLOYEES.HIRED_ON = left(TxtHIRED_ON.Text,10)
        z_EMPLOYEES.CREATED_BY_LOGIN = left(TxtCREATED_BY_LOGIN.Text,30)
        z_EMPLOYEES.UPDATED_BY_LOGIN = left(TxtUPDATED_BY_LOGIN.Text,30)
        z_EMPLOYEES.Where.EMPLOYEE_ID = val(TxtEMPLOYEE_ID.Text)
    z_EMPLOYEES.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_EMPLOYEES As New EMPLOYEES()
        z_EMPLOYEES.Where.EMPLOYEE_ID = val(TxtEMPLOYEE_ID.Text)
    z_EMPLOYEES.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgEMPLOYEES_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgEMPLOYEES.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_EMPLOYEES as new EMPLOYEES
    z_EMPLOYEES= z_EMPLOYEES.List(DtgEMPLOYEES.SelectedIndex)
        TxtEMPLOYEE_ID.Text = z_EMPLOYEES.EMPLOYEE_ID
        TxtMANAGER_ID.Text = z_EMPLOYEES.MANAGER_ID
        TxtFIRST_NAME.Text = z_EMPLOYEES.FIRST_NAME
        TxtLAST_NAME.Text = z_EMPLOYEES.LAST_NAME
        TxtHIRED_ON.Text = z_EMPLOYEES.HIRED_ON
        TxtCREATED_BY_LOGIN.Text = z_EMPLOYEES.CREATED_BY_LOGIN
        TxtUPDATED_BY_LOGIN.Text = z_EMPLOYEES.UPDATED_BY_LOGIN
        DdlEMPLOYEE_ID.SelectedValue = TxtEMPLOYEE_ID.Text
    End Sub
End Class
