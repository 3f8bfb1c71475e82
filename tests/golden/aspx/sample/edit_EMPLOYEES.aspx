<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_EMPLOYEES.aspx.vb" Inherits="ShopWeb.edit_EMPLOYEES"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_EMPLOYEES</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_EMPLOYEES" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="EMPLOYEES" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">EMPLOYEE_ID</TD><TD><asp:dropdownlist id="DdlEMPLOYEE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>EMPLOYEES Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">EMPLOYEE_ID</TD><TD><asp:TextBox id="TxtEMPLOYEE_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">MANAGER_ID</TD><TD><asp:TextBox id="TxtMANAGER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">FIRST_NAME</TD><TD><asp:TextBox id="TxtFIRST_NAME" runat="server" CssClass="dbn_tb" Width="450px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">LAST_NAME</TD><TD><asp:TextBox id="TxtLAST_NAME" runat="server" CssClass="dbn_tb" Width="450px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">HIRED_ON</TD><TD><asp:TextBox id="TxtHIRED_ON" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CREATED_BY_LOGIN</TD><TD><asp:TextBox id="TxtCREATED_BY_LOGIN" runat="server" CssClass="dbn_tb" Width="450px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">UPDATED_BY_LOGIN</TD><TD><asp:TextBox id="TxtUPDATED_BY_LOGIN" runat="server" CssClass="dbn_tb" Width="450px"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="EMPLOYEES1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_ORDERS">ORDERS List</a><BR>
            <H2>EMPLOYEES List</H2>
            <asp:datagrid id="DtgEMPLOYEES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="EMPLOYEE_ID" HeaderText="EMPLOYEE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="MANAGER_ID" HeaderText="MANAGER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="FIRST_NAME" HeaderText="FIRST_NAME"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="LAST_NAME" HeaderText="LAST_NAME"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="HIRED_ON" HeaderText="HIRED_ON"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CREATED_BY_LOGIN" HeaderText="CREATED_BY_LOGIN"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="UPDATED_BY_LOGIN" HeaderText="UPDATED_BY_LOGIN"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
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
