Imports Ledger.Common.Ledger
Imports Ledger.Common.admin
Public Class Edit_Seat
    Inherits System.Web.UI.Page
    Protected WithEvents DdlFlightNo As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlDay As System.Web.UI.WebControls.DropDownList
    Protected WithEvents DdlSeatNo As System.Web.UI.WebControls.DropDownList
    Protected WithEvents Ddl_f_FlightNo As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtFlightNo As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ddl_f_Day As System.Web.UI.WebControls.DropDownList
    Protected WithEvents TxtDay As System.Web.UI.WebControls.TextBox
    Protected WithEvents TxtSeatNo As System.Web.UI.WebControls.TextBox
    Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton
    Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton
    Protected WithEvents DtgSeat As System.Web.UI.WebControls.DataGrid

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
        Dim z_Seat As New Seat()
        If DdlFlightNo.SelectedItem.Value <> "" Then z_Seat.Where.FlightNo = DdlFlightNo.SelectedItem.Value
        If DdlDay.SelectedItem.Value <> "" Then z_Seat.Where.Day = DdlDay.SelectedItem.Value
        If DdlSeatNo.SelectedItem.Value <> "" Then z_Seat.Where.SeatNo = DdlSeatNo.SelectedItem.Value
        z_Seat.Search
        TxtFlightNo.text = z_Seat.FlightNo
        TxtDay.text = z_Seat.Day
        TxtSeatNo.text = z_Seat.SeatNo
        DdlFlightNo.SelectedValue = TxtFlightNo.text
        DdlDay.SelectedValue = TxtDay.text
        DdlSeatNo.SelectedValue = TxtSeatNo.text
        Ddl_f_Day.SelectedValue = TxtDay.Text
        Ddl_f_FlightNo.SelectedValue = TxtFlightNo.Text
    end if
End Sub

Private Sub initpage()
    on error resume next
    Dim z_Seat As New Seat()
    Dim z_Flight As New Flight()
    z_Seat.Order_By.FlightNo = 1
    DdlFlightNo.DataSource = z_Seat.List
    DdlFlightNo.DataTextField = "FlightNo"
    DdlFlightNo.DataValueField = "FlightNo"
    DdlFlightNo.DataBind()

    z_Seat.Order_By.Day = 1
    DdlDay.DataSource = z_Seat.List
    DdlDay.DataTextField = "Day"
    DdlDay.DataValueField = "Day"
    DdlDay.DataBind()

    z_Seat.Order_By.SeatNo = 1
    DdlSeatNo.DataSource = z_Seat.List
    DdlSeatNo.DataTextField = "SeatNo"
    DdlSeatNo.DataValueField = "SeatNo"
    DdlSeatNo.DataBind()

    z_Flight.Order_By.Day = 1
    Ddl_f_Day.DataSource = z_Flight.List
    Ddl_f_Day.DataTextField = "Day"
    Ddl_f_Day.DataValueField = "Day"
    Ddl_f_Day.DataBind()

    z_Flight.Order_By.FlightNo = 1
    Ddl_f_FlightNo.DataSource = z_Flight.List
    Ddl_f_FlightNo.DataTextField = "FlightNo"
    Ddl_f_FlightNo.DataValueField = "FlightNo"
    Ddl_f_FlightNo.DataBind()

    DtgSeat.DataSource = z_Seat.List
    DtgSeat.DataBind()
        TxtFlightNo.Text = ""
        TxtDay.Text = ""
        TxtSeatNo.Text = ""
        DdlFlightNo.SelectedIndex =-1
        DdlDay.SelectedIndex =-1
        DdlSeatNo.SelectedIndex =-1
        DtgSeat.SelectedIndex =-1
End Sub

Private Sub Ddl_f_Day_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_Day.SelectedIndexChanged
    on error resume next
    TxtDay.Text = Ddl_f_Day.SelectedItem.Value
End Sub

Private Sub Ddl_f_FlightNo_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_FlightNo.SelectedIndexChanged
    on error resume next
    TxtFlightNo.Text = Ddl_f_FlightNo.SelectedItem.Value
End Sub

Private Sub TxtDay_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtDay.PreRender
    on error resume next
    Ddl_f_Day.SelectedValue = TxtDay.Text
End Sub
Private Sub TxtFlightNo_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles TxtFlightNo.PreRender
    on error resume next
    Ddl_f_FlightNo.SelectedValue = TxtFlightNo.Text
End Sub
Private Sub DdlFlightNo_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlFlightNo.SelectedIndexChanged
    on error resume next
    Dim z_Seat As New Seat()
    If DdlFlightNo.SelectedItem.Value <> "" Then z_Seat.Where.FlightNo = DdlFlightNo.SelectedItem.Value
    DdlDay.DataSource = z_Seat.List
    DdlDay.DataBind()
    DdlSeatNo.DataSource = z_Seat.List
    DdlSeatNo.DataBind()
    z_Seat.Search
    TxtFlightNo.text = z_Seat.FlightNo
    TxtDay.text = z_Seat.Day
    TxtSeatNo.text = z_Seat.SeatNo
End Sub

Private Sub DdlDay_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlDay.SelectedIndexChanged
    on error resume next
    Dim z_Seat As New Seat()
    If DdlFlightNo.SelectedItem.Value <> "" Then z_Seat.Where.FlightNo = DdlFlightNo.SelectedItem.Value
    If DdlDay.SelectedItem.Value <> "" Then z_Seat.Where.Day = DdlDay.SelectedItem.Value
    DdlSeatNo.DataSource = z_Seat.List
    DdlSeatNo.DataBind()
    z_Seat.Search
    TxtFlightNo.text = z_Seat.FlightNo
    TxtDay.text = z_Seat.Day
    TxtSeatNo.text = z_Seat.SeatNo
End Sub

Private Sub DdlSeatNo_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles DdlSeatNo.SelectedIndexChanged
    on error resume next
    Dim z_Seat As New Seat()
    If DdlFlightNo.SelectedItem.Value <> "" Then z_Seat.Where.FlightNo = DdlFlightNo.SelectedItem.Value
    If DdlDay.SelectedItem.Value <> "" Then z_Seat.Where.Day = DdlDay.SelectedItem.Value
    If DdlSeatNo.SelectedItem.Value <> "" Then z_Seat.Where.SeatNo = DdlSeatNo.SelectedItem.Value
    z_Seat.Search
    TxtFlightNo.text = z_Seat.FlightNo
    TxtDay.text = z_Seat.Day
    TxtSeatNo.text = z_Seat.SeatNo
End Sub

    Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click
    on error resume next
    Dim z_Seat As New Seat()
        z_Seat.FlightNo = left(TxtFlightNo.Text,8)
        z_Seat.Day = left(TxtDay.Text,10)
        z_Seat.SeatNo = left(TxtSeatNo.Text,4)
        z_Seat.Where.FlightNo = left(TxtFlightNo.Text,8)
        z_Seat.Where.Day = left(TxtDay.Text,10)
        z_Seat.Where.SeatNo = left(TxtSeatNo.Text,4)
    z_Seat.save
    initpage()
    End Sub

    Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click
    on error resume next
    Dim z_Seat As New Seat()
        z_Seat.Where.FlightNo = left(TxtFlightNo.Text,8)
        z_Seat.Where.Day = left(TxtDay.Text,10)
        z_Seat.Where.SeatNo = left(TxtSeatNo.Text,4)
    z_Seat.Delete
    initpage()
    End Sub

    Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click
    on error resume next
    initpage()
    End Sub

    Private Sub DtgSeat_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles DtgSeat.SelectedIndexChanged
    on error resume next
    Dim i As Integer
    Dim z_Seat as new Seat
    z_Seat= z_Seat.List(DtgSeat.SelectedIndex)
        TxtFlightNo.Text = z_Seat.FlightNo
        TxtDay.Text = z_Seat.Day
        TxtSeatNo.Text = z_Seat.SeatNo
        DdlFlightNo.SelectedValue = TxtFlightNo.Text
        DdlDay.SelectedValue = TxtDay.Text
        DdlSeatNo.SelectedValue = TxtSeatNo.Text
    End Sub
End Class
