<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_ORDER_LINES.aspx.vb" Inherits="ShopWeb.edit_ORDER_LINES"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_ORDER_LINES</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_ORDER_LINES" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="ORDER_LINES" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">ORDER_ID</TD><TD><asp:dropdownlist id="DdlORDER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">LINE_NO</TD><TD><asp:dropdownlist id="DdlLINE_NO" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>ORDER_LINES Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">ORDER_ID</TD><TD><asp:TextBox id="TxtORDER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_ORDER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">LINE_NO</TD><TD><asp:TextBox id="TxtLINE_NO" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">PRODUCT_ID</TD><TD><asp:TextBox id="TxtPRODUCT_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_PRODUCT_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">QUANTITY</TD><TD><asp:TextBox id="TxtQUANTITY" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">LINE_PRICE</TD><TD><asp:TextBox id="TxtLINE_PRICE" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="ORDER_LINES1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <H2>ORDER_LINES List</H2>
            <asp:datagrid id="DtgORDER_LINES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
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
