<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_TRANSFERS.aspx.vb" Inherits="ShopWeb.edit_TRANSFERS"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_TRANSFERS</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_TRANSFERS" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="TRANSFERS" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">TRANSFER_ID</TD><TD><asp:dropdownlist id="DdlTRANSFER_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>TRANSFERS Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">TRANSFER_ID</TD><TD><asp:TextBox id="TxtTRANSFER_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">FROM_WAREHOUSE_ID</TD><TD><asp:TextBox id="TxtFROM_WAREHOUSE_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_FROM_WAREHOUSE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">TO_WAREHOUSE_ID</TD><TD><asp:TextBox id="TxtTO_WAREHOUSE_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_TO_WAREHOUSE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">PRODUCT_ID</TD><TD><asp:TextBox id="TxtPRODUCT_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_PRODUCT_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">QUANTITY</TD><TD><asp:TextBox id="TxtQUANTITY" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">SENT_ON</TD><TD><asp:TextBox id="TxtSENT_ON" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="TRANSFERS1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <H2>TRANSFERS List</H2>
            <asp:datagrid id="DtgTRANSFERS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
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
