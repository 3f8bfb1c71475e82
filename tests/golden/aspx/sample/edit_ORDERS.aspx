<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_ORDERS.aspx.vb" Inherits="ShopWeb.edit_ORDERS"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_ORDERS</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_ORDERS" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="ORDERS" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">ORDER_ID</TD><TD><asp:dropdownlist id="DdlORDER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>ORDERS Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">ORDER_ID</TD><TD><asp:TextBox id="TxtORDER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CUSTOMER_ID</TD><TD><asp:TextBox id="TxtCUSTOMER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_CUSTOMER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">EMPLOYEE_ID</TD><TD><asp:TextBox id="TxtEMPLOYEE_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_EMPLOYEE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">ORDERED_ON</TD><TD><asp:TextBox id="TxtORDERED_ON" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">STATUS</TD><TD><asp:TextBox id="TxtSTATUS" runat="server" CssClass="dbn_tb" Width="180px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">NOTES</TD><TD><asp:TextBox id="TxtNOTES" runat="server" CssClass="dbn_tb" Width="983040px"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="ORDERS1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_ORDER_LINES">ORDER_LINES List</a><BR>
            <H2>ORDERS List</H2>
            <asp:datagrid id="DtgORDERS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="ORDER_ID" HeaderText="ORDER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CUSTOMER_ID" HeaderText="CUSTOMER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="EMPLOYEE_ID" HeaderText="EMPLOYEE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="ORDERED_ON" HeaderText="ORDERED_ON"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="STATUS" HeaderText="STATUS"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="NOTES" HeaderText="NOTES"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_ORDER_LINES"></A>ORDER_LINES</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgORDER_LINES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="ORDER_ID" HeaderText="ORDER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="LINE_NO" HeaderText="LINE_NO"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="PRODUCT_ID" HeaderText="PRODUCT_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="QUANTITY" HeaderText="QUANTITY"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="LINE_PRICE" HeaderText="LINE_PRICE"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
