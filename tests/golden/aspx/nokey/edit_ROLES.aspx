<%@ Page Language="vb" AutoEventWireup="false" Codebehind="edit_ROLES.aspx.vb" Inherits=".edit_ROLES"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Edit_ROLES</title>
        <meta name="GENERATOR" content="Microsoft Visual Studio.NET 7.0">
        <meta name="CODE_LANGUAGE" content="Visual Basic 7.0">
        <meta name="vs_defaultClientScript" content="JavaScript">
        <meta name="vs_targetSchema" content="http://schemas.microsoft.com/intellisense/ie5">
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Edit_ROLES" method="post" runat="server">
            <A name="Top"></A>
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
                <TABLE id="ROLES" cellSpacing="1" cellPadding="1" width="595" border="0">
                    <TR><TD CssClass="dbn_lb">ROLE_ID</TD><TD><asp:dropdownlist id="DdlROLE_ID" runat="server" AutoPostBack="True" CssClass="dbn_dl"></asp:dropdownlist></TD></TR><TR>
                </TABLE>
            <H2>ROLES Form</H2>
                <TABLE>
                    <TR><TD CssClass="dbn_lb">ROLE_ID</TD><TD><asp:TextBox id="TxtROLE_ID" runat="server" CssClass="dbn_tb" Width="570px"></asp:TextBox></TD><TD></TD></TR><TR>
                    <TR><TD CssClass="dbn_lb">TITLE</TD><TD><asp:TextBox id="TxtTITLE" runat="server" CssClass="dbn_tb" Width="300px"></asp:TextBox></TD><TD></TD></TR><TR>
                </TABLE>
                <TABLE id="ROLES1" cellSpacing="1" cellPadding="1" width="300" border="0">
                    <TR>
                        <TD><asp:ImageButton id="Ok" runat="server" ImageUrl="../Ressources/pic/ok.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Cancel" runat="server" ImageUrl="../Ressources/pic/cancel.gif" BackColor="Transparent"></asp:ImageButton></TD>
                        <TD><asp:ImageButton id="Delete" runat="server" ImageUrl="../Ressources/pic/delete.gif" BackColor="Transparent"></asp:ImageButton></TD>
                    </TR>
                </TABLE>
            <a href="#A_ARCHIVE">ARCHIVE List</a><BR>
            <a href="#A_LOGS">LOGS List</a><BR>
            <H2>ROLES List</H2>
            <asp:datagrid id="DtgROLES" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="SteelBlue" CellPadding="2" GridLines="Both">
                    <ItemStyle CssClass="dbn_gi" Wrap="False"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga" Wrap="False"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:ButtonColumn Text="Select" CommandName="Select"></asp:ButtonColumn>
                        <asp:BoundColumn DataField="ROLE_ID" HeaderText="ROLE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="TITLE" HeaderText="TITLE"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_ARCHIVE"></A>ARCHIVE</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgARCHIVE" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                    </Columns>
                </asp:datagrid>
            <H2><A name="A_LOGS"></A>LOGS</H2><P><a href="#Top">Top</a></P>
            <asp:datagrid id="DtgLOGS" runat="server" EnableViewState="True" AutoGenerateColumns="False" BorderColor="DarkSlateGray" BackColor="White" BorderStyle="None" BorderWidth="1px" CellPadding="2" GridLines="Horizontal">
                    <ItemStyle CssClass="dbn_gi"></ItemStyle>
                    <AlternatingItemStyle CssClass="dbn_ga"></AlternatingItemStyle>
                    <HeaderStyle CssClass="dbn_gh"></HeaderStyle>
                    <Columns>
                        <asp:BoundColumn DataField="LOG_ID" HeaderText="LOG_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="ROLE_ID" HeaderText="ROLE_ID"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="MESSAGE" HeaderText="MESSAGE"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                        <asp:BoundColumn DataField="FLAGS" HeaderText="FLAGS"><ItemStyle Wrap="False"></ItemStyle></asp:BoundColumn>
                    </Columns>
                </asp:datagrid>
        </form>
    </body>
</HTML>
