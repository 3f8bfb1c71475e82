<%@ Page Language="vb" AutoEventWireup="false" Codebehind="default.aspx.vb" Inherits="PROJECT._default"%>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
    <HEAD>
        <title>Welcome</title>
        <LINK href="Styles.css" type="text/css" rel="stylesheet">
    </HEAD>
    <body MS_POSITIONING="FlowLayout">
        <form id="Default" method="post" runat="server">
            <div class="dbn_start">
                <img src="Ressources/pic/logo.gif" alt="">
                <H1>Data Administration</H1>
                <P>Browse and edit the tables of the database.</P>
                <P><img src="Ressources/pic/puce.gif" alt="">
                <asp:HyperLink id="enter" runat="server" CssClass="dbn_link">Open the menu</asp:HyperLink></P>
            </div>
        </form>
    </body>
</HTML>
