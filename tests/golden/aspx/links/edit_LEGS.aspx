<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_LEGS.aspx.vb" Inherits="Travel.edit_LEGS"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_LEGS</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_LEGS" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="LEGS" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">LEG_ID</TD><TD><asp:dropdownlist id="DdlLEG_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>LEGS Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">LEG_ID</TD><TD><asp:TextBox id="TxtLEG_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">FROM_ID</TD><TD><asp:TextBox id="TxtFROM_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_FROM_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">TO_ID</TD><TD><asp:TextBox id="TxtTO_ID" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD><asp:dropdownlist id="Ddl_f_TO_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">DEPARTS</TD><TD><asp:TextBox id="TxtDEPARTS" runat="server" CssClass="dbn_tb"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="LEGS1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <H2>LEGS List</H2>
            <asp:datagrid id="DtgLEGS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="LEG_ID" HeaderText="LEG_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="FROM_ID" HeaderText="FROM_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="TO_ID" HeaderText="TO_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="DEPARTS" HeaderText="DEPARTS"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
