<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_WAREHOUSES.aspx.vb" Inherits="ShopWeb.edit_WAREHOUSES"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_WAREHOUSES</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_WAREHOUSES" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="WAREHOUSES" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">WAREHOUSE_ID</TD><TD><asp:dropdownlist id="DdlWAREHOUSE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>WAREHOUSES Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">WAREHOUSE_ID</TD><TD><asp:TextBox id="TxtWAREHOUSE_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">CITY</TD><TD><asp:TextBox id="TxtCITY" runat="server" CssClass="dbn_tb" Width="600px"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="WAREHOUSES1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_TRANSFERS">TRANSFERS List</a><BR>
            <H2>WAREHOUSES List</H2>
            <asp:datagrid id="DtgWAREHOUSES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="WAREHOUSE_ID" HeaderText="WAREHOUSE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CITY" HeaderText="CITY"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_TRANSFERS"></A>TRANSFERS</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgTRANSFERS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="TRANSFER_ID" HeaderText="TRANSFER_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="FROM_WAREHOUSE_ID" HeaderText="FROM_WAREHOUSE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="TO_WAREHOUSE_ID" HeaderText="TO_WAREHOUSE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="PRODUCT_ID" HeaderText="PRODUCT_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="QUANTITY" HeaderText="QUANTITY"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="SENT_ON" HeaderText="SENT_ON"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
