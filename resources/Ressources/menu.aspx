<%@ Page Language="vb" AutoEventWireup="false" Codebehind="menu.aspx.vb" Inherits="PROJECT.menu"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Menu</title>
        <LINK href="..\Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Menu" method="post" runat="server">
            <asp:Panel id="header" runat="server" BorderStyle="None"></asp:Panel>
            <H2>Tables</H2>
            <div class="dbn_menu_list">
                <asp:PlaceHolder id="pages" runat="server"></asp:PlaceHolder>
            </div>
        </form>
    </body>
</HTML>
