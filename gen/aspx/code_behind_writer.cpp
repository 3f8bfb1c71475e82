// The code-behind of an edit page, one function per part of the file. Every name
// of the data-access classes is the one the data-access file declares (see
// PageNames), so that the page compiles against it whatever the catalogue holds.
#include "gen/aspx/code_behind_writer.h"

#include "gen/line_table_writer.h"
#include "gen/vbnet/vb_names.h"

namespace orvala::gen::aspx {

// Builds the VB expression that reads a column from its text box Txt<name>. A column whose edit
// type is not String is wrapped in val(), a String column with a positive size is cut with left(),
// and any other column is the plain text. A String column of size 30 with name part Name gives
// left(TxtName.Text,30).
QString valueExpression(const data::CatalogueColumn &column, const QString &name, const ColumnTypeTables &types)
{
    const QString box = QStringLiteral("Txt") + name + QStringLiteral(".Text");
    if (types.lookup(ColumnTypeTable::EditTypeName, column.type) != QStringLiteral("String"))
        return QStringLiteral("val(") + box + QStringLiteral(")");
    if (column.size > 0)
        return QStringLiteral("left(") + box + QStringLiteral(",") + QString::number(column.size) + QStringLiteral(")");
    return box;
}

namespace {

using vbnet::NameScope;

// The value of key column `key` read from its text box, typed by the column of the
// same name; a key without such a column takes the plain text.
QString keyValueExpression(const PageModel &m, const QString &key, const ColumnTypeTables &types)
{
    // The key's text box is named by its column name part; the column is matched on trimmed names,
    // and the first match decides the type.
    const QString box = m.names.column(key).part;
    for (const data::CatalogueColumn &column : m.columns) {
        if (column.name.trimmed() == key.trimmed())
            return valueExpression(column, box, types);
    }
    // With no column of that name, the text box is read as plain text, with no val() or left().
    return QStringLiteral("Txt") + box + QStringLiteral(".Text");
}

void report(const std::function<void(const QString &)> &status, const QString &text)
{
    if (status)
        status(text);
}

// $K$ for a key column, $C$ for a column of the page's table.
NameScope keyScope(LineTableWriter &w, const PageModel &m, const QString &key)
{
    return NameScope(w, QStringLiteral("K"), m.names.column(key));
}

NameScope columnScope(LineTableWriter &w, const PageModel &m, const QString &variable, const QString &column)
{
    return NameScope(w, variable, m.names.column(column));
}

// Imports, the class with a field per control, and the designer region.
void writeDeclarations(LineTableWriter &w, const PageModel &m)
{
    // Without a project name the first import has no project part and is preceded by a VB comment
    // asking for the solution name; the admin import below still uses $P$ either way.
    if (!m.project.isEmpty()) {
        w.line(0, u"Imports $P$.Common.$P$");
    } else {
        w.line(0, u"' Add your solution name in the line below as <imports <solution>.Common.Data");
        w.line(0, u"Imports Common.");
    }
    w.line(0, u"Imports $P$.Common.admin");
    w.line(0, u"Public Class Edit_$T$");
    w.line(4, u"Inherits System.Web.UI.Page");
    // Each key gets a Ddl drop-down; below, every column gets a Txt text box, preceded by a Ddl_f_
    // drop-down when it is a link column.
    for (const QString &key : m.keyColumns) {
        const NameScope s = keyScope(w, m, key);
        w.line(4, u"Protected WithEvents Ddl$K$ As System.Web.UI.WebControls.DropDownList");
    }
    for (int i = 0; i < m.columns.size(); ++i) {
        const NameScope s = columnScope(w, m, QStringLiteral("C"), m.columns[i].name);
        if (m.isLinkColumn(i))
            w.line(4, u"Protected WithEvents Ddl_f_$C$ As System.Web.UI.WebControls.DropDownList");
        w.line(4, u"Protected WithEvents Txt$C$ As System.Web.UI.WebControls.TextBox");
    }
    // Each child table gets its own grid, named by its class part.
    for (const ChildTable &child : m.childTables) {
        const NameScope s(w, QStringLiteral("D"), m.names.classOf(child.name));
        w.line(4, u"Protected WithEvents Dtg$D$ As System.Web.UI.WebControls.DataGrid");
    }
    // The markup writes the three action buttons as image buttons.
    w.line(4, u"Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Dtg$T$ As System.Web.UI.WebControls.DataGrid");
    w.blank();
    w.line(0, u"#Region \" Web Form Designer Generated Code \"");
    // The designer region holds an empty InitializeComponent that Page_Init calls.
    w.line(4, u"<System.Diagnostics.DebuggerStepThrough()> Private Sub InitializeComponent()");
    w.line(4, u"End Sub");
    w.blank();
    w.line(4, u"Private Sub Page_Init(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Init");
    w.line(8, u"InitializeComponent()");
    w.line(4, u"End Sub");
    w.line(0, u"#End Region");
    w.blank();
}

// The first request: the lists filled, the page recorded in the session, the row
// of the selected keys shown.
void writePageLoad(LineTableWriter &w, const PageModel &m, const QList<int> &formLinks)
{
    w.line(0, u"Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load");
    // Every generated handler opens with on error resume next, so a failing statement at run time
    // is passed over.
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_obj As New objects");
    // The VB strips the application path, every folder and everything from the first dot, leaving
    // the page name for the header. With application path /app, /app/admin/edit_Orders.aspx
    // becomes admin/edit_Orders.aspx, then edit_Orders.aspx, then edit_Orders.
    w.line(4, u"Dim currentPage As String = HttpContext.Current.Request.RawUrl.Substring(HttpContext.Current.Request.ApplicationPath.Length + 1)");
    w.line(4, u"dim i as integer");
    w.line(4, u"i = CurrentPage.IndexOf(\"/\")");
    w.line(4, u"Do While i > 0");
    w.line(8, u"CurrentPage = CurrentPage.Remove(0, i + 1)");
    w.line(8, u"i = CurrentPage.IndexOf(\"/\")");
    w.line(4, u"Loop");
    w.line(4, u"i = CurrentPage.IndexOf(\".\")");
    w.line(4, u"CurrentPage = CurrentPage.Remove(i, CurrentPage.Length - i)");
    w.line(4, u"header.Controls.Add(z_obj.header(currentPage))");
    w.line(4, u"If Not Page.IsPostBack Then");
    w.line(8, u"initpage()");
    // The session counts pages and records this one's URL under Page<i>: with no NumPage, i is 1;
    // with NumPage 3, i is 4.
    w.line(8, u"if Session(\"NumPage\") is nothing then i = 1 else i = val(Session(\"NumPage\"))+1");
    w.line(8, u"Session(\"NumPage\") = i");
    w.line(8, u"Session(\"Page\" & i) = HttpContext.Current.Request.Url.ToString");
    w.line(8, u"Dim z_$T$ As New $[T]$()");
    // A key drop-down with a selected value restricts the search; the found row then fills the
    // text boxes, and the key and link drop-downs are selected from them.
    for (const QString &key : m.keyColumns) {
        const NameScope s = keyScope(w, m, key);
        w.line(8, u"If Ddl$K$.SelectedItem.Value <> \"\" Then z_$T$.Where.$K$ = Ddl$K$.SelectedItem.Value");
    }
    w.line(8, u"z_$T$.Search");
    for (const data::CatalogueColumn &column : m.columns) {
        const NameScope s = columnScope(w, m, QStringLiteral("C"), column.name);
        w.line(8, u"Txt$C$.text = z_$T$.$C$");
    }
    for (const QString &key : m.keyColumns) {
        const NameScope s = keyScope(w, m, key);
        w.line(8, u"Ddl$K$.SelectedValue = Txt$K$.text");
    }
    for (int link : formLinks) {
        const NameScope s = columnScope(w, m, QStringLiteral("F"), m.parentLinks[link].fkColumn);
        w.line(8, u"Ddl_f_$F$.SelectedValue = Txt$F$.Text");
    }
    w.line(4, u"end if");
    w.line(0, u"End Sub");
    w.blank();
}

// Binds $R$ to a referenced table's class and $RC$ to its referenced column.
class ReferenceScope {
public:
    ReferenceScope(LineTableWriter &w, const PageModel &m, const ParentLink &link)
        : table_(w, QStringLiteral("R"), m.names.classOf(link.refTable)),
          column_(w, QStringLiteral("RC"), m.names.columnOf(link.refTable, link.refColumn))
    {
    }

private:
    NameScope table_;
    NameScope column_;
};

// initpage: every drop-down and the list grid bound, the form emptied.
void writeInitPage(LineTableWriter &w, const PageModel &m, const QList<int> &formLinks,
                   const std::function<void(const QString &)> &status)
{
    w.line(0, u"Private Sub initpage()");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $[T]$()");
    // One data-access object is declared per referenced table, for the drop-downs bound below.
    for (const QString &table : m.referencedTables) {
        const NameScope s(w, QStringLiteral("R"), m.names.classOf(table));
        w.line(4, u"Dim z_$R$ As New $[R]$()");
    }
    // The status texts go to the progress callback, not into the file.
    report(status, QStringLiteral("Search Primary Key for Vb"));
    for (const QString &key : m.keyColumns) {
        const NameScope s = keyScope(w, m, key);
        // A key that is also a lookup link lists the referenced column's values from the
        // referenced table; any other key lists its own values from the page's table, ordered by
        // the key.
        if (const auto lookup = lookupLinkOf(m, key)) {
            const ReferenceScope r(w, m, m.parentLinks[*lookup]);
            w.line(4, u"z_$R$.Order_By.$RC$ = 1");
            w.line(4, u"Ddl$K$.DataSource = z_$R$.List");
            w.line(4, u"Ddl$K$.DataTextField = \"$RC$\"");
            w.line(4, u"Ddl$K$.DataValueField = \"$RC$\"");
        } else {
            w.line(4, u"z_$T$.Order_By.$K$ = 1");
            w.line(4, u"Ddl$K$.DataSource = z_$T$.List");
            w.line(4, u"Ddl$K$.DataTextField = \"$K$\"");
            w.line(4, u"Ddl$K$.DataValueField = \"$K$\"");
        }
        w.line(4, u"Ddl$K$.DataBind()");
        w.blank();
    }
    report(status, QStringLiteral("Generate Vb Code..."));
    // Each form link's drop-down lists the referenced column of the referenced table, sorted by
    // that column, as both text and value.
    for (int link : formLinks) {
        const ParentLink &l = m.parentLinks[link];
        const NameScope f = columnScope(w, m, QStringLiteral("F"), l.fkColumn);
        const ReferenceScope r(w, m, l);
        w.line(4, u"z_$R$.Order_By.$RC$ = 1");
        w.line(4, u"Ddl_f_$F$.DataSource = z_$R$.List");
        w.line(4, u"Ddl_f_$F$.DataTextField = \"$RC$\"");
        w.line(4, u"Ddl_f_$F$.DataValueField = \"$RC$\"");
        w.line(4, u"Ddl_f_$F$.DataBind()");
        w.blank();
    }
    // The list grid shows the whole list of the page's table; then the form is emptied and every
    // selection cleared with index -1.
    w.line(4, u"Dtg$T$.DataSource = z_$T$.List");
    w.line(4, u"Dtg$T$.DataBind()");
    for (const data::CatalogueColumn &column : m.columns) {
        const NameScope s = columnScope(w, m, QStringLiteral("C"), column.name);
        w.line(8, u"Txt$C$.Text = \"\"");
    }
    for (const QString &key : m.keyColumns) {
        const NameScope s = keyScope(w, m, key);
        w.line(8, u"Ddl$K$.SelectedIndex =-1");
    }
    w.line(8, u"Dtg$T$.SelectedIndex =-1");
    w.line(0, u"End Sub");
    w.blank();
}

// A link drop-down copies its value into its text box, and selects the text box's
// value before the page is shown.
void writeLinkHandlers(LineTableWriter &w, const PageModel &m, const QList<int> &formLinks)
{
    // The handlers are written in two passes: all SelectedIndexChanged handlers first, then all
    // PreRender handlers, each named after its link column.
    for (int link : formLinks) {
        const NameScope s = columnScope(w, m, QStringLiteral("F"), m.parentLinks[link].fkColumn);
        w.line(0, u"Private Sub Ddl_f_$F$_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_$F$.SelectedIndexChanged");
        w.line(4, u"on error resume next");
        w.line(4, u"Txt$F$.Text = Ddl_f_$F$.SelectedItem.Value");
        w.line(0, u"End Sub");
        w.blank();
    }
    for (int link : formLinks) {
        const NameScope s = columnScope(w, m, QStringLiteral("F"), m.parentLinks[link].fkColumn);
        // PreRender runs just before the box is drawn, so a value that code put in the text box,
        // as the grid selection does, also shows in the drop-down.
        w.line(0, u"Private Sub Txt$F$_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles Txt$F$.PreRender");
        w.line(4, u"on error resume next");
        w.line(4, u"Ddl_f_$F$.SelectedValue = Txt$F$.Text");
        w.line(0, u"End Sub");
    }
}

// The k-th key drop-down restricts by the first k keys and rebinds the later ones.
void writeKeyHandlers(LineTableWriter &w, const PageModel &m)
{
    // With keys A, B and C, the handler of B filters by A and B, binds C's drop-down to the
    // object's List, then searches and refills the form and the child grids.
    for (int k = 0; k < m.keyColumns.size(); ++k) {
        const NameScope s = keyScope(w, m, m.keyColumns[k]);
        w.line(0, u"Private Sub Ddl$K$_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl$K$.SelectedIndexChanged");
        w.line(4, u"on error resume next");
        w.line(4, u"Dim z_$T$ As New $[T]$()");
        for (int j = 0; j <= k; ++j) {
            const NameScope kj(w, QStringLiteral("Kj"), m.names.column(m.keyColumns[j]));
            w.line(4, u"If Ddl$Kj$.SelectedItem.Value <> \"\" Then z_$T$.Where.$Kj$ = Ddl$Kj$.SelectedItem.Value");
        }
        for (int j = k + 1; j < m.keyColumns.size(); ++j) {
            const NameScope kj(w, QStringLiteral("Kj"), m.names.column(m.keyColumns[j]));
            w.line(4, u"Ddl$Kj$.DataSource = z_$T$.List");
            w.line(4, u"Ddl$Kj$.DataBind()");
        }
        w.line(4, u"z_$T$.Search");
        for (const data::CatalogueColumn &column : m.columns) {
            const NameScope c = columnScope(w, m, QStringLiteral("C"), column.name);
            w.line(4, u"Txt$C$.text = z_$T$.$C$");
        }
        // Each child grid is bound to the navigation member that PageNames gives for that child.
        for (const ChildTable &child : m.childTables) {
            const NameScope d(w, QStringLiteral("D"), m.names.classOf(child.name));
            const NameScope member(w, QStringLiteral("M"), m.names.childMember(child.name));
            w.line(4, u"Dtg$D$.DataSource = z_$T$.$M$");
            w.line(4, u"Dtg$D$.DataBind()");
        }
        w.line(0, u"End Sub");
        w.blank();
    }
}

// Ok saves the form, Delete deletes the row of the keys, Cancel starts afresh.
void writeActionHandlers(LineTableWriter &w, const PageModel &m, const ColumnTypeTables &types)
{
    // Ok fills every column from its text box through valueExpression, sets each key in Where from
    // the same boxes, saves, and resets the page with initpage.
    w.line(4, u"Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $[T]$()");
    for (const data::CatalogueColumn &column : m.columns) {
        const NameScope c = columnScope(w, m, QStringLiteral("C"), column.name);
        const LineTableWriter::Scope x(
            w, {{QStringLiteral("X"), valueExpression(column, m.names.column(column.name).part, types)}});
        w.line(8, u"z_$T$.$C$ = $X$");
    }
    for (const QString &key : m.keyColumns) {
        const NameScope k = keyScope(w, m, key);
        // Keys are read from the text boxes, not from the key drop-downs.
        const LineTableWriter::Scope x(w, {{QStringLiteral("X"), keyValueExpression(m, key, types)}});
        w.line(8, u"z_$T$.Where.$K$ = $X$");
    }
    w.line(4, u"z_$T$.save");
    w.line(4, u"initpage()");
    w.line(4, u"End Sub");
    w.blank();
    w.line(4, u"Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $[T]$()");
    // Delete sets only the keys; the columns' text boxes are not read.
    for (const QString &key : m.keyColumns) {
        const NameScope k = keyScope(w, m, key);
        const LineTableWriter::Scope x(w, {{QStringLiteral("X"), keyValueExpression(m, key, types)}});
        w.line(8, u"z_$T$.Where.$K$ = $X$");
    }
    w.line(4, u"z_$T$.Delete");
    w.line(4, u"initpage()");
    w.line(4, u"End Sub");
    w.blank();
    w.line(4, u"Private Sub Cancel_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Cancel.Click");
    w.line(4, u"on error resume next");
    w.line(4, u"initpage()");
    w.line(4, u"End Sub");
    w.blank();
}

// A row chosen in the list grid fills the form and the key drop-downs.
void writeGridSelection(LineTableWriter &w, const PageModel &m)
{
    w.line(4, u"Private Sub Dtg$T$_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles Dtg$T$.SelectedIndexChanged");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim i As Integer");
    w.line(4, u"Dim z_$T$ as new $[T]$");
    // The grid's selected index picks the element of the same index in the table's List.
    w.line(4, u"z_$T$= z_$T$.List(Dtg$T$.SelectedIndex)");
    for (const data::CatalogueColumn &column : m.columns) {
        const NameScope c = columnScope(w, m, QStringLiteral("C"), column.name);
        w.line(8, u"Txt$C$.Text = z_$T$.$C$");
    }
    // Link drop-downs are not set here; each link text box's PreRender handler selects them.
    for (const QString &key : m.keyColumns) {
        const NameScope k = keyScope(w, m, key);
        w.line(8, u"Ddl$K$.SelectedValue = Txt$K$.Text");
    }
    w.line(4, u"End Sub");
}

} // namespace

void writeCodeBehind(const PageModel &m, const ColumnTypeTables &types, LineSink &sink,
                     const std::function<void(const QString &)> &status)
{
    // $P$ holds the project name and $T$ the page table's class for the whole file. The form links
    // are worked out once and shared by the parts that write link drop-downs. The parts are
    // written in the order the class lists its members.
    LineTableWriter w(sink, {{QStringLiteral("P"), m.project}});
    const NameScope table(w, QStringLiteral("T"), m.names.classOf(m.table));
    const QList<int> formLinks = formLinksOf(m);
    writeDeclarations(w, m);
    writePageLoad(w, m, formLinks);
    writeInitPage(w, m, formLinks, status);
    writeLinkHandlers(w, m, formLinks);
    writeKeyHandlers(w, m);
    writeActionHandlers(w, m, types);
    writeGridSelection(w, m);
    // This closes the Public Class opened in writeDeclarations.
    w.line(0, u"End Class");
}

} // namespace orvala::gen::aspx
