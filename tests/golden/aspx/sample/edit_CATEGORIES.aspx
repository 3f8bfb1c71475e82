<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_CATEGORIES.aspx.vb" Inherits="ShopWeb.edit_CATEGORIES"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_CATEGORIES</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_CATEGORIES" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="CATEGORIES" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">CATEGORY_ID</TD><TD><asp:dropdownlist id="DdlCATEGORY_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>CATEGORIES Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">CATEGORY_ID</TD><TD><asp:TextBox id="TxtCATEGORY_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">NAME</TD><TD><asp:TextBox id="TxtNAME" runat="server" CssClass="dbn_tb" Width="600px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">DESCRIPTION</TD><TD><asp:TextBox id="TxtDESCRIPTION" runat="server" CssClass="dbn_tb" Width="983040px"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="CATEGORIES1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_PRODUCTS">PRODUCTS List</a><BR>
            <H2>CATEGORIES List</H2>
            <asp:datagrid id="DtgCATEGORIES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="CATEGORY_ID" HeaderText="CATEGORY_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="NAME" HeaderText="NAME"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="DESCRIPTION" HeaderText="DESCRIPTION"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_PRODUCTS"></A>PRODUCTS</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgPRODUCTS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="PRODUCT_ID" HeaderText="PRODUCT_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="CATEGORY_ID" HeaderText="CATEGORY_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="NAME" HeaderText="NAME"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="UNIT_PRICE" HeaderText="UNIT_PRICE"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="WEIGHT_KG" HeaderText="WEIGHT_KG"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="IN_STOCK" HeaderText="IN_STOCK"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="ADDED_ON" HeaderText="ADDED_ON"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
