<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_CUSTOMERS.aspx.vb" Inherits="ShopWeb.edit_CUSTOMERS"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_CUSTOMERS</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_CUSTOMERS" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="CUSTOMERS" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">CUSTOMER_ID</TD><TD><asp:dropdownlist id="DdlCUSTOMER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>CUSTOMERS Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">CUSTOMER_ID</TD><TD><asp:TextBox id="TxtCUSTOMER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">NAME</TD><TD><asp:TextBox id="TxtNAME" runat="server" CssClass="dbn_tb" Width="900px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">EMAIL</TD><TD><asp:TextBox id="TxtEMAIL" runat="server" CssClass="dbn_tb" Width="1200px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CITY</TD><TD><asp:TextBox id="TxtCITY" runat="server" CssClass="dbn_tb" Width="600px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CREDIT_LIMIT</TD><TD><asp:TextBox id="TxtCREDIT_LIMIT" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CREATED_AT</TD><TD><asp:TextBox id="TxtCREATED_AT" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="CUSTOMERS1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_ORDERS">ORDERS List</a><BR>
            <H2>CUSTOMERS List</H2>
            <asp:datagrid id="DtgCUSTOMERS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="CUSTOMER_ID" HeaderText="CUSTOMER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="NAME" HeaderText="NAME"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="EMAIL" HeaderText="EMAIL"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CITY" HeaderText="CITY"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CREDIT_LIMIT" HeaderText="CREDIT_LIMIT"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CREATED_AT" HeaderText="CREATED_AT"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_ORDERS"></A>ORDERS</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgORDERS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="ORDER_ID" HeaderText="ORDER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CUSTOMER_ID" HeaderText="CUSTOMER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="EMPLOYEE_ID" HeaderText="EMPLOYEE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="ORDERED_ON" HeaderText="ORDERED_ON"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="STATUS" HeaderText="STATUS"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="NOTES" HeaderText="NOTES"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
