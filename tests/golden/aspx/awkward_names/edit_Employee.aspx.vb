Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Employee
    Inherits System.Web.UI.Page
    Protected WithEvents DdlEmployeeID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtEmployeeID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtManagerID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtName As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgEmployee As System.Web.UI.WebControls.DataGrid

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
        Dim z_Employee As New Employee()
        If DdlEmployeeID.SelectedItem.Value <> "" Then z_Employee.Where.EmployeeID = DdlEmployeeID.SelectedItem.Value
        z_Employee.Search
        TxtEmployeeID.text = z_Employee.EmployeeID
        TxtManagerID.text = z_Employee.ManagerID
        TxtName.text = z_Employee.Name
        DdlEmployeeID.SelectedValue = TxtEmployeeID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Employee As New Employee()
    z_Employee.Order_By.EmployeeID = 1
    DdlEmployeeID.DataSource = z_Employee.List
    DdlEmployeeID.DataTextField = "EmployeeID"
    DdlEmployeeID.DataValueField = "EmployeeID"
    DdlEmployeeID.DataBind()

    DtgEmployee.DataSource = z_Employee.List
    DtgEmployee.DataBind()
        TxtEmployeeID.Text = ""
        TxtManagerID.Text = ""
        TxtName.Text = ""
        DdlEmployeeID.SelectedIndex =-1
        DtgEmployee.SelectedIndex =-1
End Sub

Private Sub DdlEmployeeID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlEmployeeID.SelectedIndexChanged
    on error resume next
    Dim z_Employee As New Employee()
    If DdlEmployeeID.SelectedItem.Value <> "" Then z_Employee.Where.EmployeeID = DdlEmployeeID.SelectedItem.Value
    z_Employee.Search
    TxtEmployeeID.text = z_Employee.EmployeeID
    TxtManagerID.text = z_Employee.ManagerID
    TxtName.text = z_Employee.Name
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Employee As New Employee()
        z_Employee.EmployeeID = val(TxtEmployeeID.Text)
        z_Employee.ManagerID = val(TxtManagerID.Text)
        z_Employee.Name = left(TxtName.Text,50)
        z_Employee.Where.EmployeeID = val(TxtEmployeeID.Text)
    z_Employee.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Employee As New Employee()
        z_Employee.Where.EmployeeID = val(TxtEmployeeID.Text)
    z_Employee.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgEmployee_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgEmployee.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Employee as new Employee
    z_Employee= z_Employee.List(DtgEmployee.SelectedIndex)
        TxtEmployeeID.Text = z_Employee.EmployeeID
        TxtManagerID.Text = z_Employee.ManagerID
        TxtName.Text = z_Employee.Name
        DdlEmployeeID.SelectedValue = TxtEmployeeID.Text
    End Sub
End Class
