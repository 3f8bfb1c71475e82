Imports ShopWeb.Common.ShopWeb
Imports ShopWeb.Common.admin
Public Class Edit_ORDER_TOTALS
    Inherits System.Web.UI.Page
    Protected WithEvents TxtORDER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtCUSTOMER_ID As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtTOTAL As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgORDER_TOTALS As System.Web.UI.WebControls.DataGrid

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
        Dim z_ORDER_TOTALS As New ORDER_TOTALS()
        z_ORDER_TOTALS.Search
        TxtORDER_ID.text = z_ORDER_TOTALS.ORDER_ID
        TxtCUSTOMER_ID.text = z_ORDER_TOTALS.CUSTOMER_ID
        TxtTOTAL.text = z_ORDER_TOTALS.TOTAL
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_ORDER_TOTALS As New ORDER_TOTALS()
    DtgORDER_TOTALS.DataSource = z_ORDER_TOTALS.List
    DtgORDER_TOTALS.DataBind()
        TxtORDER_ID.Text = ""
        TxtCUSTOMER_ID.Text = ""
        TxtTOTAL.Text = ""
        DtgORDER_TOTALS.SelectedIndex =-1
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_ORDER_TOTALS As New ORDER_TOTALS()
        z_ORDER_TOTALS.ORDER_ID = val(TxtORDER_ID.Text)
        z_ORDER_TOTALS.CUSTOMER_ID = val(TxtCUSTOMER_ID.Text)
        z_ORDER_TOTALS.TOTAL = left(TxtTOTAL.Text,255)
    z_ORDER_TOTALS.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_ORDER_TOTALS As New ORDER_TOTALS()
    z_ORDER_TOTALS.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgORDER_TOTALS_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgORDER_TOTALS.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_ORDER_TOTALS as new ORDER_TOTALS
    z_ORDER_TOTALS= z_ORDER_TOTALS.List(DtgORDER_TOTALS.SelectedIndex)
        TxtORDER_ID.Text = z_ORDER_TOTALS.ORDER_ID
        TxtCUSTOMER_ID.Text = z_ORDER_TOTALS.CUSTOMER_ID
        TxtTOTAL.Text = z_ORDER_TOTALS.TOTAL
    End Sub
End Class
