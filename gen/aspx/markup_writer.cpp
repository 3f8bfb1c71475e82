/*
 * Writes the edit page markup line by line through a LineTableWriter. Each $X$ placeholder is
 * filled from scopes that bind it for as long as the scope object lives. The page holds a row of
 * key drop-downs, then a form row per column, with an extra drop-down for link columns. It then
 * writes the buttons, anchors to the child grids, the grid of the page's table and one grid per
 * child table. Ids and data fields use VB names, while labels and headings use the escaped raw
 * names.
 */
#include "gen/aspx/markup_writer.h"

#include "gen/line_table_writer.h"
#include "gen/vbnet/vb_names.h"

namespace orvala::gen::aspx {

namespace {

// A name as text of the page: '&', '<', '>' and '"' escaped.
QString htmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

// Binds $X$ to the VB name of a name (ids, data fields) and $html:X$ to the name
// itself as page text (labels, headings).
class PageNameScope {
public:
    // The bindings hold until this object is destroyed. Inside a loop, that happens at the end of
    // each pass, so the next item rebinds the same variable.
    PageNameScope(LineTableWriter &w, const QString &variable, const QString &name, const vbnet::VbName &vb)
        : scope_(w, {{variable, vb.part}, {QStringLiteral("html:") + variable, htmlText(name)}})
    {
    }

private:
    LineTableWriter::Scope scope_;
};

} // namespace

QString textBoxWidth(const data::CatalogueColumn &column, const ColumnTypeTables &types)
{
    // Only columns whose VB type name is String get a width. Any other type returns empty, so $W$
    // adds nothing to the tag.
    if (types.lookup(ColumnTypeTable::VbTypeName, column.type) != QStringLiteral("String"))
        return {};
    // The leading blank lets $W$ follow the CssClass attribute directly. For example, a String
    // column of size 20 gives ` Width="300px"`.
    return QStringLiteral(" Width=\"%1px\"").arg(15 * column.size);
}

void writeMarkup(const PageModel &m, const ColumnTypeTables &types, LineSink &sink)
{
    // file:T is the escaped raw table name and is used only in the Codebehind file name. Inherits
    // uses the VB class name bound to T below.
    LineTableWriter w(sink, {{QStringLiteral("P"), m.project}, {QStringLiteral("file:T"), htmlText(m.table)}});
    // This binding lasts for the whole function, so every later line can use $T$ and $html:T$.
    const PageNameScope table(w, QStringLiteral("T"), m.table, m.names.classOf(m.table));

    w.line(0, u"<%@ Page Language=\"vb\" AutoEventWireup=\"false\" Codebehind=\"edit_$file:T$.aspx.vb\" Inherits=\"$P$.edit_$T$\"%>");
    w.line(0, u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    w.line(0, u"<HTML>");
    w.line(4, u"<HEAD>");
    w.line(8, u"<title>Edit_$html:T$</title>");
    w.line(8, u"<meta name=\"GENERATOR\" content=\"Microsoft Visual Studio.NET 7.0\">");
    w.line(8, u"<meta name=\"CODE_LANGUAGE\" content=\"Visual Basic 7.0\">");
    w.line(8, u"<meta name=\"vs_defaultClientScript\" content=\"JavaScript\">");
    w.line(8, u"<meta name=\"vs_targetSchema\" content=\"http://schemas.microsoft.com/intellisense/ie5\">");
    w.line(8, u"<LINK href=\"..\\Styles.css\" type=\"text/css\" rel=\"stylesheet\">");
    w.line(4, u"</HEAD>");
    w.line(4, u"<body MS_POSITIONING=\"FlowLayout\">");
    w.line(8, u"<form id=\"Edit_$T$\" method=\"post\" runat=\"server\">");
    w.line(12, u"<A name=\"Top\"></A>");
    w.line(12, u"<asp:Panel id=\"header\" runat=\"server\" BorderStyle=\"None\"></asp:Panel>");
    w.line(16, u"<TABLE id=\"$T$\" cellSpacing=\"1\" cellPadding=\"1\" width=\"595\" border=\"0\">");
    // Each key column gets one drop-down with id "Ddl" plus its VB column name.
    for (const QString &key : m.keyColumns) {
        const PageNameScope s(w, QStringLiteral("K"), key, m.names.column(key));
        w.line(20, u"<TR><TD CssClass=\"dbn_lb\">$html:K$</TD><TD><asp:dropdownlist id=\"Ddl$K$\" runat=\"server\" AutoPostBack=\"True\" CssClass=\"dbn_dl\"></asp:dropdownlist></TD></TR><TR>");
    }
    w.line(16, u"</TABLE>");
    w.line(12, u"<H2>$html:T$ Form</H2>");
    w.line(16, u"<TABLE>");
    // The loop runs by index because isLinkColumn looks up columnLinks by position. If
    // markLinkColumns has not filled columnLinks, value() returns -1 and no column counts as a
    // link.
    for (int i = 0; i < m.columns.size(); ++i) {
        const PageNameScope s(w, QStringLiteral("C"), m.columns[i].name, m.names.column(m.columns[i].name));
        // This scope nests inside the name scope, so $W$ is rebound per column.
        const LineTableWriter::Scope width(w, {{QStringLiteral("W"), textBoxWidth(m.columns[i], types)}});
        // Plain columns keep an empty third cell, so every form row has three cells. Link columns
        // put a "Ddl_f_" drop-down in that cell.
        if (!m.isLinkColumn(i))
            w.line(20, u"<TR><TD CssClass=\"dbn_lb\">$html:C$</TD><TD><asp:TextBox id=\"Txt$C$\" runat=\"server\" CssClass=\"dbn_tb\"$W$></asp:TextBox></TD><TD></TD></TR><TR>");
        else
            w.line(20, u"<TR><TD CssClass=\"dbn_lb\">$html:C$</TD><TD><asp:TextBox id=\"Txt$C$\" runat=\"server\" CssClass=\"dbn_tb\"$W$></asp:TextBox></TD><TD><asp:dropdownlist id=\"Ddl_f_$C$\" runat=\"server\" AutoPostBack=\"True\" CssClass=\"dbn_dl\"></asp:dropdownlist></TD></TR><TR>");
    }
    w.line(16, u"</TABLE>");
    // The trailing 1 keeps this table's id apart from the key table, whose id is $T$.
    w.line(16, u"<TABLE id=\"$T$1\" cellSpacing=\"1\" cellPadding=\"1\" width=\"300\" border=\"0\">");
    w.line(20, u"<TR>");
    w.line(24, u"<TD><asp:ImageButton id=\"Ok\" runat=\"server\" ImageUrl=\"../Ressources/pic/ok.gif\" BackColor=\"Transparent\"></asp:ImageButton></TD>");
    w.line(24, u"<TD><asp:ImageButton id=\"Cancel\" runat=\"server\" ImageUrl=\"../Ressources/pic/cancel.gif\" BackColor=\"Transparent\"></asp:ImageButton></TD>");
    w.line(24, u"<TD><asp:ImageButton id=\"Delete\" runat=\"server\" ImageUrl=\"../Ressources/pic/delete.gif\" BackColor=\"Transparent\"></asp:ImageButton></TD>");
    w.line(20, u"</TR>");
    w.line(16, u"</TABLE>");
    // Each link points at the anchor A_$D$, which the child grid loop below writes.
    for (const ChildTable &child : m.childTables) {
        const PageNameScope s(w, QStringLiteral("D"), child.name, m.names.classOf(child.name));
        w.line(12, u"<a href=\"#A_$D$\">$html:D$ List</a><BR>");
    }
    w.line(12, u"<H2>$html:T$ List</H2>");
    // The grid id is "Dtg" plus the class name, and each bound column's DataField is the VB column
    // name.
    w.line(12, u"<asp:datagrid id=\"Dtg$T$\" runat=\"server\" EnableViewState=\"True\" AutoGenerateColumns=\"False\" BorderColor=\"SteelBlue\" CellPadding=\"2\" GridLines=\"Both\">");
    w.line(20, u"<ItemStyle CssClass=\"dbn_gi\" Wrap=\"False\"></ItemStyle>");
    w.line(20, u"<AlternatingItemStyle CssClass=\"dbn_ga\" Wrap=\"False\"></AlternatingItemStyle>");
    w.line(20, u"<HeaderStyle CssClass=\"dbn_gh\"></HeaderStyle>");
    w.line(20, u"<Columns>");
    // The Select button comes before the data columns, so it is the grid's first column.
    w.line(24, u"<asp:ButtonColumn Text=\"Select\" CommandName=\"Select\"></asp:ButtonColumn>");
    for (const data::CatalogueColumn &column : m.columns) {
        const PageNameScope s(w, QStringLiteral("C"), column.name, m.names.column(column.name));
        w.line(24, u"<asp:BoundColumn DataField=\"$C$\" HeaderText=\"$html:C$\"><ItemStyle Wrap=\"False\"></ItemStyle></asp:BoundColumn>");
    }
    w.line(20, u"</Columns>");
    w.line(16, u"</asp:datagrid>");
    for (const ChildTable &child : m.childTables) {
        const PageNameScope s(w, QStringLiteral("D"), child.name, m.names.classOf(child.name));
        // Each child section starts with the anchor the links above point to and a link back to
        // the Top anchor near the start of the form.
        w.line(12, u"<H2><A name=\"A_$D$\"></A>$html:D$</H2><P><a href=\"#Top\">Top</a></P>");
        w.line(12, u"<asp:datagrid id=\"Dtg$D$\" runat=\"server\" EnableViewState=\"True\" AutoGenerateColumns=\"False\" BorderColor=\"DarkSlateGray\" BackColor=\"White\" BorderStyle=\"None\" BorderWidth=\"1px\" CellPadding=\"2\" GridLines=\"Horizontal\">");
        w.line(20, u"<ItemStyle CssClass=\"dbn_gi\"></ItemStyle>");
        w.line(20, u"<AlternatingItemStyle CssClass=\"dbn_ga\"></AlternatingItemStyle>");
        w.line(20, u"<HeaderStyle CssClass=\"dbn_gh\"></HeaderStyle>");
        w.line(20, u"<Columns>");
        for (const data::CatalogueColumn &column : child.columns) {
            // Child column names come from columnOf for the child table. Unless addColumns was
            // called for that table, they fall back to plain vbName of each column.
            const PageNameScope c(w, QStringLiteral("E"), column.name, m.names.columnOf(child.name, column.name));
            w.line(24, u"<asp:BoundColumn DataField=\"$E$\" HeaderText=\"$html:E$\"><ItemStyle Wrap=\"False\"></ItemStyle></asp:BoundColumn>");
        }
        w.line(20, u"</Columns>");
        w.line(16, u"</asp:datagrid>");
    }
    w.line(8, u"</form>");
    w.line(4, u"</body>");
    w.line(0, u"</HTML>");
}

} // namespace orvala::gen::aspx
