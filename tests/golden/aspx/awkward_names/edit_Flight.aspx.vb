Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Flight
    Inherits System.Web.UI.Page
    Protected WithEvents DdlFlightNo As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlDay As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFlightNo As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtDay As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_FromCode As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFromCode As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_ToCode As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtToCode As System.Web.UI.WebControls.TextBox
    Protected WithEvents DtgSeat As System.Web.UI.WebControls.DataGrid
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgFlight As System.Web.UI.WebControls.DataGrid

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
        Dim z_Flight As New Flight()
        If DdlFlightNo.SelectedItem.Value <> "" Then z_Flight.Where.FlightNo = DdlFlightNo.SelectedItem.Value
        If DdlDay.SelectedItem.Value <> "" Then z_Flight.Where.Day = DdlDay.SelectedItem.Value
        z_Flight.Search
        TxtFlightNo.text = z_Flight.FlightNo
        TxtDay.text = z_Flight.Day
        TxtFromCode.text = z_Flight.FromCode
        TxtToCode.text = z_Flight.ToCode
        DdlFlightNo.SelectedValue = TxtFlightNo.text
        DdlDay.SelectedValue = TxtDay.text
        Ddl_f_FromCode.SelectedValue = TxtFromCode.Text
        Ddl_f_ToCode.SelectedValue = TxtToCode.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Flight As New Flight()
    Dim z_Airport As New Airport()
    z_Flight.Order_By.FlightNo = 1
    DdlFlightNo.DataSource = z_Flight.List
    DdlFlightNo.DataTextField = "FlightNo"
    DdlFlightNo.DataValueField = "FlightNo"
    DdlFlightNo.DataBind()

    z_Flight.Order_By.Day = 1
    DdlDay.DataSource = z_Flight.List
    DdlDay.DataTextField = "Day"
    DdlDay.DataValueField = "Day"
    DdlDay.DataBind()

    z_Airport.Order_By.Code = 1
    Ddl_f_FromCode.DataSource = z_Airport.List
    Ddl_f_FromCode.DataTextField = "Code"
    Ddl_f_FromCode.DataValueField = "Code"
    Ddl_f_FromCode.DataBind()

    z_Airport.Order_By.Code = 1
    Ddl_f_ToCode.DataSource = z_Airport.List
    Ddl_f_ToCode.DataTextField = "Code"
    Ddl_f_ToCode.DataValueField = "Code"
    Ddl_f_ToCode.DataBind()

    DtgFlight.DataSource = z_Flight.List
    DtgFlight.DataBind()
        TxtFlightNo.Text = ""
        TxtDay.Text = ""
        TxtFromCode.Text = ""
        TxtToCode.Text = ""
        DdlFlightNo.SelectedIndex =-1
        DdlDay.SelectedIndex =-1
        DtgFlight.SelectedIndex =-1
End Sub

Private Sub Ddl_f_FromCode_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_FromCode.SelectedIndexChanged
    on error resume next
    TxtFromCode.Text = Ddl_f_FromCode.SelectedItem.Value
End Sub

Private Sub Ddl_f_ToCode_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_ToCode.SelectedIndexChanged
    on error resume next
    TxtToCode.Text = Ddl_f_ToCode.SelectedItem.Value
End Sub

Private Sub TxtFromCode_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtFromCode.PreRender
    on error resume next
    Ddl_f_FromCode.SelectedValue = TxtFromCode.Text
End Sub
Private Sub TxtToCode_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtToCode.PreRender
    on error resume next
    Ddl_f_ToCode.SelectedValue = TxtToCode.Text
End Sub
Private Sub DdlFlightNo_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlFlightNo.SelectedIndexChanged
    on error resume next
    Dim z_Flight As New Flight()
    If DdlFlightNo.SelectedItem.Value <> "" Then z_Flight.Where.FlightNo = DdlFlightNo.SelectedItem.Value
    DdlDay.DataSource = z_Flight.List
    DdlDay.DataBind()
    z_Flight.Search
    TxtFlightNo.text = z_Flight.FlightNo
    TxtDay.text = z_Flight.Day
    TxtFromCode.text = z_Flight.FromCode
    TxtToCode.text = z_Flight.ToCode
    DtgSeat.DataSource = z_Flight.Seat
    DtgSeat.DataBind()
End Sub

Private Sub DdlDay_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlDay.SelectedIndexChanged
    on error resume next
    Dim z_Flight As New Flight()
    If DdlFlightNo.SelectedItem.Value <> "" Then z_Flight.Where.FlightNo = DdlFlightNo.SelectedItem.Value
    If DdlDay.SelectedItem.Value <> "" Then z_Flight.Where.Day = DdlDay.SelectedItem.Value
    z_Flight.Search
    TxtFlightNo.text = z_Flight.FlightNo
    TxtDay.text = z_Flight.Day
    TxtFromCode.text = z_Flight.FromCode
    TxtToCode.text = z_Flight.ToCode
    DtgSeat.DataSource = z_Flight.Seat
    DtgSeat.DataBind()
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Flight As New Flight()
        z_Flight.FlightNo = left(TxtFlightNo.Text,8)
        z_Flight.Day = left(TxtDay.Text,10)
        z_Flight.FromCode = left(TxtFromCode.Text,3)
        z_Flight.ToCode = left(TxtToCode.Text,3)
        z_Flight.Where.FlightNo = left(TxtFlightNo.Text,8)
        z_Flight.Where.Day = left(TxtDay.Text,10)
    z_Flight.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Flight As New Flight()
        z_Flight.Where.FlightNo = left(TxtFlightNo.Text,8)
        z_Flight.Where.Day = left(TxtDay.Text,10)
    z_Flight.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgFlight_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgFlight.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Flight as new Flight
    z_Flight= z_Flight.List(DtgFlight.SelectedIndex)
        TxtFlightNo.Text = z_Flight.FlightNo
        TxtDay.Text = z_Flight.Day
        TxtFromCode.Text = z_Flight.FromCode
        TxtToCode.Text = z_Flight.ToCode
        DdlFlightNo.SelectedValue = TxtFlightNo.Text
        DdlDay.SelectedValue = TxtDay.Text
    End Sub
End Class
