Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_ITEMS_2
    Inherits System.Web.UI.Page
    Protected WithEvents TxtID As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_Items As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtItems As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgITEMS_2 As System.Web.UI.WebControls.DataGrid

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
        Dim z_ITEMS_2 As New ITEMS_2()
        z_ITEMS_2.Search
        TxtID.text = z_ITEMS_2.ID
        TxtItems.text = z_ITEMS_2.Items
        Ddl_f_Items.SelectedValue = TxtItems.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ITEMS_2 As New ITEMS_2()
    Dim z_Items As New Items()
    z_Items.Order_By.Code = 1
    Ddl_f_Items.DataSource = z_Items.List
    Ddl_f_Items.DataTextField = "Code"
    Ddl_f_Items.DataValueField = "Code"
    Ddl_f_Items.DataBind()

    DtgITEMS_2.DataSource = z_ITEMS_2.List
    DtgITEMS_2.DataBind()
        TxtID.Text = ""
        TxtItems.Text = ""
        DtgITEMS_2.SelectedIndex =-1
End Sub

Private Sub Ddl_f_Items_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_Items.SelectedIndexChanged
    on error resume next
    TxtItems.Text = Ddl_f_Items.SelectedItem.Value
End Sub

Private Sub TxtItems_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtItems.PreRender
    on error resume next
    Ddl_f_Items.SelectedValue = TxtItems.Text
End Sub
    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ITEMS_2 As New ITEMS_2()
        z_ITEMS_2.ID = val(TxtID.Text)
        z_ITEMS_2.Items = left(TxtItems.Text,10)
    z_ITEMS_2.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ITEMS_2 As New ITEMS_2()
    z_ITEMS_2.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgITEMS_2_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgITEMS_2.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ITEMS_2 as new ITEMS_2
    z_ITEMS_2= z_ITEMS_2.List(DtgITEMS_2.SelectedIndex)
        TxtID.Text = z_ITEMS_2.ID
        TxtItems.Text = z_ITEMS_2.Items
    End Sub
End Class
