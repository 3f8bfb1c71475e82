Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_CUSTOMERS
    Inherits System.Web.UI.Page
    Protected WithEvents DdlCUST_ID As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtCUST_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNAME As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtPRÉNOM As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtEMAIL As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtBORN As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtNOTES As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtACTIVE As System.Web.UI.WebControls.TextBox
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
        If DdlCUST_ID.SelectedItem.Value <> "" Then z_CUSTOMERS.Where.CUST_ID = DdlCUST_ID.SelectedItem.Value
        z_CUSTOMERS.Search
        TxtCUST_ID.text = z_CUSTOMERS.CUST_ID
        TxtNAME.text = z_CUSTOMERS.NAME
        TxtPRÉNOM.text = z_CUSTOMERS.PRÉNOM
        TxtEMAIL.text = z_CUSTOMERS.EMAIL
        TxtBORN.text = z_CUSTOMERS.BORN
        TxtNOTES.text = z_CUSTOMERS.NOTES
        TxtACTIVE.text = z_CUSTOMERS.ACTIVE
        DdlCUST_ID.SelectedValue = TxtCUST_ID.text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
    z_CUSTOMERS.Order_By.CUST_ID = 1
    DdlCUST_ID.DataSource = z_CUSTOMERS.List
    DdlCUST_ID.DataTextField = "CUST_ID"
    DdlCUST_ID.DataValueField = "CUST_ID"
    DdlCUST_ID.DataBind()

    DtgCUSTOMERS.DataSource = z_CUSTOMERS.List
    DtgCUSTOMERS.DataBind()
        TxtCUST_ID.Text = ""
        TxtNAME.Text = ""
        TxtPRÉNOM.Text = ""
        TxtEMAIL.Text = ""
        TxtBORN.Text = ""
        TxtNOTES.Text = ""
        TxtACTIVE.Text = ""
        DdlCUST_ID.SelectedIndex =-1
        DtgCUSTOMERS.SelectedIndex =-1
End Sub

Private Sub DdlCUST_ID_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlCUST_ID.SelectedIndexChanged
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
    If DdlCUST_ID.SelectedItem.Value <> "" Then z_CUSTOMERS.Where.CUST_ID = DdlCUST_ID.SelectedItem.Value
    z_CUSTOMERS.Search
    TxtCUST_ID.text = z_CUSTOMERS.CUST_ID
    TxtNAME.text = z_CUSTOMERS.NAME
    TxtPRÉNOM.text = z_CUSTOMERS.PRÉNOM
    TxtEMAIL.text = z_CUSTOMERS.EMAIL
    TxtBORN.text = z_CUSTOMERS.BORN
    TxtNOTES.text = z_CUSTOMERS.NOTES
    TxtACTIVE.text = z_CUSTOMERS.ACTIVE
    DtgORDERS.DataSource = z_CUSTOMERS.ORDERS
    DtgORDERS.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
        z_CUSTOMERS.CUST_ID = val(TxtCUST_ID.Text)
        z_CUSTOMERS.NAME = left(TxtNAME.Text,40)
        z_CUSTOMERS.PRÉNOM = left(TxtPRÉNOM.Text,30)
        z_CUSTOMERS.EMAIL = left(TxtEMAIL.Text,60)
        z_CUSTOMERS.BORN = left(TxtBORN.Text,10)
        z_CUSTOMERS.NOTES = TxtNOTES.Text
        z_CUSTOMERS.ACTIVE = left(TxtACTIVE.Text,1)
        z_CUSTOMERS.Where.CUST_ID = val(TxtCUST_ID.Text)
    z_CUSTOMERS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_CUSTOMERS As New CUSTOMERS()
        z_CUSTOMERS.Where.CUST_ID = val(TxtCUST_ID.Text)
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
        TxtCUST_ID.Text = z_CUSTOMERS.CUST_ID
        TxtNAME.Text = z_CUSTOMERS.NAME
        TxtPRÉNOM.Text = z_CUSTOMERS.PRÉNOM
        TxtEMAIL.Text = z_CUSTOMERS.EMAIL
        TxtBORN.Text = z_CUSTOMERS.BORN
        TxtNOTES.Text = z_CUSTOMERS.NOTES
        TxtACTIVE.Text = z_CUSTOMERS.ACTIVE
        DdlCUST_ID.SelectedValue = TxtCUST_ID.Text
    End Sub
End Class
