Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Umsätze
    Inherits System.Web.UI.Page
    Protected WithEvents TxtGröße As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_Jahr As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtJahr As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtStraße As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgUmsätze As System.Web.UI.WebControls.DataGrid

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
        Dim z_Umsätze As New Umsätze()
        z_Umsätze.Search
        TxtGröße.text = z_Umsätze.Größe
        TxtJahr.text = z_Umsätze.Jahr
        TxtStraße.text = z_Umsätze.Straße
        Ddl_f_Jahr.SelectedValue = TxtJahr.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Umsätze As New Umsätze()
    Dim z_Date As New [Date]()
    z_Date.Order_By.Order = 1
    Ddl_f_Jahr.DataSource = z_Date.List
    Ddl_f_Jahr.DataTextField = "Order"
    Ddl_f_Jahr.DataValueField = "Order"
    Ddl_f_Jahr.DataBind()

    DtgUmsätze.DataSource = z_Umsätze.List
    DtgUmsätze.DataBind()
        TxtGröße.Text = ""
        TxtJahr.Text = ""
        TxtStraße.Text = ""
        DtgUmsätze.SelectedIndex =-1
End Sub

Private Sub Ddl_f_Jahr_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_Jahr.SelectedIndexChanged
    on error resume next
    TxtJahr.Text = Ddl_f_Jahr.SelectedItem.Value
End Sub

Private Sub TxtJahr_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtJahr.PreRender
    on error resume next
    Ddl_f_Jahr.SelectedValue = TxtJahr.Text
End Sub
    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Umsätze As New Umsätze()
        z_Umsätze.Größe = val(TxtGröße.Text)
        z_Umsätze.Jahr = val(TxtJahr.Text)
        z_Umsätze.Straße = left(TxtStraße.Text,60)
    z_Umsätze.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Umsätze As New Umsätze()
    z_Umsätze.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgUmsätze_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgUmsätze.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Umsätze as new Umsätze
    z_Umsätze= z_Umsätze.List(DtgUmsätze.SelectedIndex)
        TxtGröße.Text = z_Umsätze.Größe
        TxtJahr.Text = z_Umsätze.Jahr
        TxtStraße.Text = z_Umsätze.Straße
    End Sub
End Class
