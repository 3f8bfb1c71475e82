#include "ui/faspxgen.h"

#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "app/yield_ui.h"
#include "data/database.h"
#include "gen/run_report.h"
#include "ui/clickable_label.h"
#include "ui/frep.h"
#include "ui/restyle.h"
#include "ui/named_controls.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvala::ui {

namespace {

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent, const QString &tag = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!tag.isEmpty())
        setTag(l, tag);
    return l;
}

QLineEdit *makeBox(const QString &name, bool enabled, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(name);
    box->setEnabled(enabled);
    return box;
}


QPlainTextEdit *makePreview(const QString &name, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap); // both scroll bars
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

QString withSeparator(const QString &path)
{
    return endsWithSeparator(path) ? path : path + QDir::separator();
}

} // namespace

faspxgen::faspxgen(AppContext &context, data::Database &database, SelectionSource selection, QWidget *parent)
    : QWidget(parent), context_(context), database_(database), selection_(std::move(selection))
{
    setObjectName(QStringLiteral("faspxgen"));
    setWindowTitle(QStringLiteral("ASPX Generator"));
    setTag(this, QStringLiteral("d"));

    auto *tablesHeading = makeLabel(QStringLiteral("Etiquette1(7)"), QStringLiteral("DataBase Tables:"), this, QStringLiteral("n"));
    filter_ = makeBox(QStringLiteral("s_t2"), true, this);
    filter_->setAccessibleName(QStringLiteral("Search table"));
    tables_ = new QListWidget(this);
    tables_->setObjectName(QStringLiteral("tdn2"));
    tables_->setAccessibleName(QStringLiteral("DataBase Tables"));
    tablesHeading->setBuddy(filter_);

    tableBox_ = makeBox(QStringLiteral("tb2(0)"), false, this);
    markupFileBox_ = makeBox(QStringLiteral("tb2(1)"), false, this);
    codeBehindFileBox_ = makeBox(QStringLiteral("tb2(2)"), false, this);
    projectNameBox_ = makeBox(QStringLiteral("tb2(3)"), false, this);
    path_ = makeBox(QStringLiteral("pn2"), true, this);
    path_->setAccessibleName(QStringLiteral("Path"));
    path_->installEventFilter(this);
    status_ = makeLabel(QStringLiteral("stasp"), QString(), this);
    auto *note = makeLabel(QStringLiteral("Label6"),
                           QStringLiteral("This is not done to create your application, but to build templates of your "
                                          "aspx using the generated Data Access modules and save many time."),
                           this);
    note->setWordWrap(true);
    auto *pick =
        pictureButton<QToolButton>(QStringLiteral("chpth(0)"), QStyle::SP_DirOpenIcon, QStringLiteral("Search..."), this);
    auto *run = pictureButton<QToolButton>(QStringLiteral("Command8"), QStyle::SP_DialogApplyButton,
                                           QStringLiteral("Aspx Generation !"), this);
    auto *runLabel = new ClickableLabel(QStringLiteral("Generate ASPX!"), this);
    runLabel->setObjectName(QStringLiteral("Etiquette6(17)"));
    setTag(runLabel, QStringLiteral("1"));
    markupPreview_ = makePreview(QStringLiteral("gasp(0)"), this);
    codeBehindPreview_ = makePreview(QStringLiteral("gasp(1)"), this);

    // Places are free: the table list on the left, the page boxes and previews on the right.
    auto *left = new QVBoxLayout;
    left->addWidget(tablesHeading);
    left->addWidget(filter_);
    left->addWidget(tables_, 1);

    auto *form = new QGridLayout;
    form->addWidget(makeLabel(QStringLiteral("Etiquette6(18)"), QStringLiteral("Table"), this), 0, 0);
    form->addWidget(tableBox_, 0, 1, 1, 2);
    form->addWidget(makeLabel(QStringLiteral("l_an(2)"), QStringLiteral("Files to be created"), this, QStringLiteral("1")), 1, 0, 1, 3);
    form->addWidget(makeLabel(QStringLiteral("Etiquette6(19)"), QStringLiteral("aspx"), this), 2, 0);
    form->addWidget(markupFileBox_, 2, 1, 1, 2);
    form->addWidget(makeLabel(QStringLiteral("Etiquette6(20)"), QStringLiteral("aspx.vb"), this), 3, 0);
    form->addWidget(codeBehindFileBox_, 3, 1, 1, 2);
    form->addWidget(makeLabel(QStringLiteral("Etiquette6(21)"), QStringLiteral("VS Projet Name"), this), 4, 0);
    form->addWidget(projectNameBox_, 4, 1, 1, 2);
    auto *pathLabel = makeLabel(QStringLiteral("Etiquette6(16)"), QStringLiteral("Path"), this);
    pathLabel->setBuddy(path_);
    form->addWidget(pathLabel, 5, 0);
    form->addWidget(path_, 5, 1);
    form->addWidget(pick, 5, 2);
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(runLabel);
    runRow->addWidget(run);
    runRow->addWidget(status_, 1);
    form->addLayout(runRow, 6, 0, 1, 3);
    form->addWidget(note, 7, 0, 1, 3);

    auto *views = new QGridLayout;
    views->addWidget(makeLabel(QStringLiteral("l_an(3)"), QStringLiteral("Aspx"), this, QStringLiteral("1")), 0, 0);
    views->addWidget(makeLabel(QStringLiteral("l_an(4)"), QStringLiteral("Aspx.Vb"), this, QStringLiteral("1")), 0, 1);
    views->addWidget(markupPreview_, 1, 0);
    views->addWidget(codeBehindPreview_, 1, 1);

    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(views, 1);
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(left, 1);
    outer->addLayout(right, 3);

    connect(filter_, &QLineEdit::textChanged, this, &faspxgen::typeAhead);
    connect(tables_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { tableBox_->setText(item->text()); });
    connect(tables_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            tableBox_->setText(item->text());
    });
    connect(tableBox_, &QLineEdit::textChanged, this, &faspxgen::tableChanged);
    connect(pick, &QToolButton::clicked, this, &faspxgen::openPathPicker);
    connect(run, &QToolButton::clicked, this, [this] { generate(); });
    connect(runLabel, &ClickableLabel::clicked, this, [this] { generate(); });

    // Load.
    SharedValues &values = context_.values;
    QString path = context_.settings.read(settings::kProjectPath);
    if (path.isEmpty())
        path = withSeparator(programWriteFolder());
    path_->setText(path);
    values.ProjectPath = path;
    resize(twipsToPixels(10275), twipsToPixels(8000));
    RestyleForm(this);
    if (selection_ && selection_().tables.isEmpty())
        context_.messages.info(QStringLiteral("Please, choose first VB Generator to select tables"));
}

bool faspxgen::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        // Hosted in the frame: top left, and the sub window tells when it becomes the active one.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            sub->setGeometry(0, 0, twipsToPixels(10275), twipsToPixels(8000));
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &faspxgen::activate, Qt::UniqueConnection);
        }
    } else if (event->type() == QEvent::WindowActivate && isWindow()) {
        activate();
    }
    return QWidget::event(event);
}

bool faspxgen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == path_ && event->type() == QEvent::FocusOut)
        completePath();
    return QWidget::eventFilter(watched, event);
}

void faspxgen::activate()
{
    path_->setText(withSeparator(context_.values.ProjectPath));
    const GeneratorSelection selection = selection_ ? selection_() : GeneratorSelection{};
    projectNameBox_->setText(selection.projectName);
    QStringList tables = selection.tables;
    // A sorted list box: its order is the one the type-ahead relies on.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    tables_->clear();
    tables_->addItems(tables);
    yieldUi();
}

void faspxgen::typeAhead(const QString &filter)
{
    const int count = tables_->count();
    if (count == 0)
        return;
    int found = -1;
    if (filter.isEmpty()) {
        found = count - 1;
    } else {
        const QString wanted = filter.toUpper();
        for (int i = 0; i < count && found < 0; ++i) {
            if (!(tables_->item(i)->text().toUpper() < wanted))
                found = i;
        }
    }
    if (found < 0)
        return;
    tables_->setCurrentRow(found);
    tables_->scrollToItem(tables_->item(found));
    tableBox_->setText(tables_->item(found)->text());
}

void faspxgen::tableChanged(const QString &table)
{
    markupFileBox_->setText(gen::aspx::markupFileName(table));
    codeBehindFileBox_->setText(gen::aspx::codeBehindFileName(table));
}

void faspxgen::completePath()
{
    if (!endsWithSeparator(path_->text()))
        path_->setText(path_->text() + QDir::separator());
}

void faspxgen::openPathPicker()
{
    context_.values.ProjectPath = path_->text();
    auto *picker = new frep(context_.values);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (QMdiArea *area = sub ? sub->mdiArea() : nullptr) {
        QMdiSubWindow *pickerSub = area->addSubWindow(picker);
        pickerSub->setAttribute(Qt::WA_DeleteOnClose);
        pickerSub->show();
        area->setActiveSubWindow(pickerSub);
    } else {
        picker->show();
    }
}

void faspxgen::appendPreview(QPlainTextEdit *box, const QString &line)
{
    // The box text is its old text, a line end, then the line.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n") + line);
}

gen::aspx::AspxResult faspxgen::generateTable(const QString &table, const QList<data::ForeignKeyRow> *foreignKeys)
{
    tableBox_->setText(table);
    return generate(foreignKeys);
}

gen::aspx::AspxResult faspxgen::generate(const QList<data::ForeignKeyRow> *foreignKeys)
{
    SharedValues &values = context_.values;
    gen::aspx::AspxOptions options;
    options.table = tableBox_->text();
    options.projectName = projectNameBox_->text();
    options.path = withSeparator(nativePath(path_->text()));
    for (int i = 0; i < tables_->count(); ++i)
        options.offeredTables.append(tables_->item(i)->text());
    options.sampleQuerySuffix = values.SampleQuerySuffix;
    options.selectedSchema = values.SelectedSchema;
    options.templateFolder = programFolder() + QDir::separator() + QStringLiteral("Ressources");

    data::Catalogue &catalogue = database_.catalogue();
    QList<data::ForeignKeyRow> rows;
    if (foreignKeys) {
        rows = *foreignKeys;
    } else if (!options.table.trimmed().isEmpty()) {
        const auto read = catalogue.foreignKeys();
        rows = read.value_or(QList<data::ForeignKeyRow>{});
        options.foreignKeysUnread = !read;
    }

    gen::aspx::AspxProgress progress;
    progress.begin = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        markupPreview_->clear();
        codeBehindPreview_->clear();
    };
    progress.status = [this](const QString &text) {
        status_->setText(text);
        status_->repaint();
    };
    progress.markup = [this](const QString &line) { appendPreview(markupPreview_, line); };
    progress.codeBehind = [this](const QString &line) { appendPreview(codeBehindPreview_, line); };
    progress.end = [this] {
        status_->clear();
        QApplication::restoreOverrideCursor();
    };

    const gen::aspx::AspxResult result =
        gen::aspx::runAspxGeneration(options, catalogue, values.columnTypes, rows, progress);
    if (result.noTable) {
        context_.messages.info(QStringLiteral("Choose a Table!"));
    } else if (!result.refused.isEmpty()) {
        status_->setText(result.refused); // nothing was written: no closing message
    } else if (!values.GenerateAllMode) {
        context_.messages.info(gen::endOfGenerationText(result.skipped));
    }
    return result;
}

} // namespace orvala::ui
