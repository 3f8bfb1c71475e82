#include "gen/aspx/code_behind_writer.h"

#include "gen/line_table_writer.h"

namespace orvala::gen::aspx {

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

// The value of key column `key` read from its text box, typed by the column of the
// same name; a key without such a column takes the plain text.
QString keyValueExpression(const PageModel &m, const QString &key, const ColumnTypeTables &types)
{
    for (const data::CatalogueColumn &column : m.columns) {
        if (column.name.trimmed() == key.trimmed())
            return valueExpression(column, key, types);
    }
    return QStringLiteral("Txt") + key + QStringLiteral(".Text");
}

void report(const std::function<void(const QString &)> &status, const QString &text)
{
    if (status)
        status(text);
}

} // namespace

void writeCodeBehind(const PageModel &m, const ColumnTypeTables &types, LineSink &sink,
                     const std::function<void(const QString &)> &status)
{
    LineTableWriter w(sink, {{QStringLiteral("T"), m.table}, {QStringLiteral("P"), m.project}});
    const QList<int> formLinks = formLinksOf(m);

    // File head and declarations.
    if (!m.project.isEmpty()) {
        w.line(0, u"Imports $P$.Common.$P$");
    } else {
        w.line(0, u"' Add your solution name in the line below as <imports <solution>.Common.Data");
        w.line(0, u"Imports Common.");
    }
    w.line(0, u"Imports $P$.Common.admin");
    w.line(0, u"Public Class Edit_$T$");
    w.line(4, u"Inherits System.Web.UI.Page");
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        w.line(4, u"Protected WithEvents Ddl$K$ As System.Web.UI.WebControls.DropDownList");
    }
    for (int i = 0; i < m.columns.size(); ++i) {
        LineTableWriter::Scope s(w, {{QStringLiteral("C"), m.columns[i].name}});
        if (m.isLinkColumn(i))
            w.line(4, u"Protected WithEvents Ddl_f_$C$ As System.Web.UI.WebControls.DropDownList");
        w.line(4, u"Protected WithEvents Txt$C$ As System.Web.UI.WebControls.TextBox");
    }
    for (const ChildTable &child : m.childTables) {
        LineTableWriter::Scope s(w, {{QStringLiteral("D"), child.name}});
        w.line(4, u"Protected WithEvents Dtg$D$ As System.Web.UI.WebControls.DataGrid");
    }
    // The markup writes the three action buttons as image buttons.
    w.line(4, u"Protected WithEvents Ok As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Cancel As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Delete As System.Web.UI.WebControls.ImageButton");
    w.line(4, u"Protected WithEvents Dtg$T$ As System.Web.UI.WebControls.DataGrid");
    w.blank();
    w.line(0, u"#Region \" Web Form Designer Generated Code \"");
    w.line(4, u"<System.Diagnostics.DebuggerStepThrough()> Private Sub InitializeComponent()");
    w.line(4, u"End Sub");
    w.blank();
    w.line(4, u"Private Sub Page_Init(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Init");
    w.line(8, u"InitializeComponent()");
    w.line(4, u"End Sub");
    w.line(0, u"#End Region");
    w.blank();

    // Page load.
    w.line(0, u"Private Sub Page_Load(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles MyBase.Load");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_obj As New objects");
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
    w.line(8, u"if Session(\"NumPage\") is nothing then i = 1 else i = val(Session(\"NumPage\"))+1");
    w.line(8, u"Session(\"NumPage\") = i");
    w.line(8, u"Session(\"Page\" & i) = HttpContext.Current.Request.Url.ToString");
    w.line(8, u"Dim z_$T$ As New $T$()");
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        w.line(8, u"If Ddl$K$.SelectedItem.Value <> \"\" Then z_$T$.Where.$K$ = Ddl$K$.SelectedItem.Value");
    }
    w.line(8, u"z_$T$.Search");
    for (const data::CatalogueColumn &column : m.columns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("C"), column.name}});
        w.line(8, u"Txt$C$.text = z_$T$.$C$");
    }
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        w.line(8, u"Ddl$K$.SelectedValue = Txt$K$.text");
    }
    for (int link : formLinks) {
        LineTableWriter::Scope s(w, {{QStringLiteral("F"), m.parentLinks[link].fkColumn}});
        w.line(8, u"Ddl_f_$F$.SelectedValue = Txt$F$.Text");
    }
    w.line(4, u"end if");
    w.line(0, u"End Sub");
    w.blank();

    // Initialisation routine.
    w.line(0, u"Private Sub initpage()");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $T$()");
    for (const QString &table : m.referencedTables) {
        LineTableWriter::Scope s(w, {{QStringLiteral("R"), table}});
        w.line(4, u"Dim z_$R$ As New $R$()");
    }
    report(status, QStringLiteral("Search Primary Key for Vb"));
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        if (const auto lookup = lookupLinkOf(m, key)) {
            const ParentLink &link = m.parentLinks[*lookup];
            LineTableWriter::Scope l(w, {{QStringLiteral("R"), link.refTable}, {QStringLiteral("RC"), link.refColumn}});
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
    for (int link : formLinks) {
        const ParentLink &l = m.parentLinks[link];
        LineTableWriter::Scope s(w, {{QStringLiteral("F"), l.fkColumn}, {QStringLiteral("R"), l.refTable},
                                     {QStringLiteral("RC"), l.refColumn}});
        w.line(4, u"z_$R$.Order_By.$RC$ = 1");
        w.line(4, u"Ddl_f_$F$.DataSource = z_$R$.List");
        w.line(4, u"Ddl_f_$F$.DataTextField = \"$RC$\"");
        w.line(4, u"Ddl_f_$F$.DataValueField = \"$RC$\"");
        w.line(4, u"Ddl_f_$F$.DataBind()");
        w.blank();
    }
    w.line(4, u"Dtg$T$.DataSource = z_$T$.List");
    w.line(4, u"Dtg$T$.DataBind()");
    for (const data::CatalogueColumn &column : m.columns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("C"), column.name}});
        w.line(8, u"Txt$C$.Text = \"\"");
    }
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        w.line(8, u"Ddl$K$.SelectedIndex =-1");
    }
    w.line(8, u"Dtg$T$.SelectedIndex =-1");
    w.line(0, u"End Sub");
    w.blank();

    // Handlers of the link drop-downs and their text boxes.
    for (int link : formLinks) {
        LineTableWriter::Scope s(w, {{QStringLiteral("F"), m.parentLinks[link].fkColumn}});
        w.line(0, u"Private Sub Ddl_f_$F$_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl_f_$F$.SelectedIndexChanged");
        w.line(4, u"on error resume next");
        w.line(4, u"Txt$F$.Text = Ddl_f_$F$.SelectedItem.Value");
        w.line(0, u"End Sub");
        w.blank();
    }
    for (int link : formLinks) {
        LineTableWriter::Scope s(w, {{QStringLiteral("F"), m.parentLinks[link].fkColumn}});
        w.line(0, u"Private Sub Txt$F$_PreRender(ByVal sender As Object, ByVal e As System.EventArgs) Handles Txt$F$.PreRender");
        w.line(4, u"on error resume next");
        w.line(4, u"Ddl_f_$F$.SelectedValue = Txt$F$.Text");
        w.line(0, u"End Sub");
    }

    // Handlers of the key drop-downs: the k-th restricts by the first k keys and rebinds the later ones.
    for (int k = 0; k < m.keyColumns.size(); ++k) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), m.keyColumns[k]}});
        w.line(0, u"Private Sub Ddl$K$_SelectedIndexChanged(ByVal sender As System.Object, ByVal e As System.EventArgs) Handles Ddl$K$.SelectedIndexChanged");
        w.line(4, u"on error resume next");
        w.line(4, u"Dim z_$T$ As New $T$()");
        for (int j = 0; j <= k; ++j) {
            LineTableWriter::Scope kj(w, {{QStringLiteral("Kj"), m.keyColumns[j]}});
            w.line(4, u"If Ddl$Kj$.SelectedItem.Value <> \"\" Then z_$T$.Where.$Kj$ = Ddl$Kj$.SelectedItem.Value");
        }
        for (int j = k + 1; j < m.keyColumns.size(); ++j) {
            LineTableWriter::Scope kj(w, {{QStringLiteral("Kj"), m.keyColumns[j]}});
            w.line(4, u"Ddl$Kj$.DataSource = z_$T$.List");
            w.line(4, u"Ddl$Kj$.DataBind()");
        }
        w.line(4, u"z_$T$.Search");
        for (const data::CatalogueColumn &column : m.columns) {
            LineTableWriter::Scope c(w, {{QStringLiteral("C"), column.name}});
            w.line(4, u"Txt$C$.text = z_$T$.$C$");
        }
        for (const ChildTable &child : m.childTables) {
            LineTableWriter::Scope d(w, {{QStringLiteral("D"), child.name}});
            w.line(4, u"Dtg$D$.DataSource = z_$T$.$D$");
            w.line(4, u"Dtg$D$.DataBind()");
        }
        w.line(0, u"End Sub");
        w.blank();
    }

    // Action buttons (image buttons, as the markup writes them) and grid selection.
    w.line(4, u"Private Sub Ok_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Ok.Click");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $T$()");
    for (const data::CatalogueColumn &column : m.columns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("C"), column.name},
                                     {QStringLiteral("X"), valueExpression(column, column.name, types)}});
        w.line(8, u"z_$T$.$C$ = $X$");
    }
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}, {QStringLiteral("X"), keyValueExpression(m, key, types)}});
        w.line(8, u"z_$T$.Where.$K$ = $X$");
    }
    w.line(4, u"z_$T$.save");
    w.line(4, u"initpage()");
    w.line(4, u"End Sub");
    w.blank();
    w.line(4, u"Private Sub Delete_Click(ByVal sender As System.Object, ByVal e As System.Web.UI.ImageClickEventArgs) Handles Delete.Click");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim z_$T$ As New $T$()");
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}, {QStringLiteral("X"), keyValueExpression(m, key, types)}});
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
    w.line(4, u"Private Sub Dtg$T$_SelectedIndexChanged(ByVal sender As Object, ByVal e As System.EventArgs) Handles Dtg$T$.SelectedIndexChanged");
    w.line(4, u"on error resume next");
    w.line(4, u"Dim i As Integer");
    w.line(4, u"Dim z_$T$ as new $T$");
    w.line(4, u"z_$T$= z_$T$.List(Dtg$T$.SelectedIndex)");
    for (const data::CatalogueColumn &column : m.columns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("C"), column.name}});
        w.line(8, u"Txt$C$.Text = z_$T$.$C$");
    }
    for (const QString &key : m.keyColumns) {
        LineTableWriter::Scope s(w, {{QStringLiteral("K"), key}});
        w.line(8, u"Ddl$K$.SelectedValue = Txt$K$.Text");
    }
    w.line(4, u"End Sub");
    w.line(0, u"End Class");
}

} // namespace orvala::gen::aspx
