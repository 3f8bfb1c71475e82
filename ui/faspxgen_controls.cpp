/*
 * Builds the ASPX window's widgets and layouts and connects them to faspxgen's slots. Each builder
 * stores the widgets it creates in faspxgen's members, so buildControls must run before any slot
 * or load touches them. buildControls puts the table column on the left and stacks the page form
 * over the previews on the right.
 */
#include "ui/faspxgen.h"

#include "ui/clickable_label.h"
#include "ui/named_controls.h"
#include "ui/restyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The ASPX window's controls and their layout; what they do is in faspxgen.cpp.

namespace orvala::ui {

namespace {

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent, const QString &tag = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    // An empty tag means no tag is set on the label.
    if (!tag.isEmpty())
        setTag(l, tag);
    return l;
}

QLineEdit *makeBox(const QString &name, bool enabled, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // The object name also serves as the accessible name unless the caller replaces it.
    box->setAccessibleName(name);
    box->setEnabled(enabled);
    return box;
}

QPlainTextEdit *makePreview(const QString &name, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    // The previews only show generated text, so editing and undo are turned off.
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);
    box->setLineWrapMode(QPlainTextEdit::NoWrap); // both scroll bars
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

void faspxgen::buildControls()
{
    // Places are free: the table list on the left, the page boxes and previews on the right.
    auto *right = new QVBoxLayout;
    // The previews take the spare height, and the form keeps its natural height.
    right->addLayout(buildPageForm());
    right->addLayout(buildPreviews(), 1);
    auto *outer = new QHBoxLayout(this);
    // With stretch 1 to 3, the table column gets a quarter of the width.
    outer->addLayout(buildTableColumn(), 1);
    outer->addLayout(right, 3);
}

QVBoxLayout *faspxgen::buildTableColumn()
{
    auto *heading = makeLabel(QStringLiteral("Etiquette1(7)"), QStringLiteral("DataBase Tables:"), this,
                              QStringLiteral("n"));
    filter_ = makeBox(QStringLiteral("s_t2"), true, this);
    filter_->setAccessibleName(QStringLiteral("Search table"));
    tables_ = new QListWidget(this);
    tables_->setObjectName(QStringLiteral("tdn2"));
    tables_->setAccessibleName(QStringLiteral("DataBase Tables"));
    heading->setBuddy(filter_);

    // Each edit of the search box moves the selection through typeAhead.
    connect(filter_, &QLineEdit::textChanged, this, &faspxgen::typeAhead);
    // A click fills the table box even when the clicked row is already the current one.
    connect(tables_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { tableBox_->setText(item->text()); });
    connect(tables_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // The current item becomes null when activate clears the list, and the table box then
        // keeps its text.
        if (item)
            tableBox_->setText(item->text());
    });

    auto *column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(filter_);
    column->addWidget(tables_, 1);
    return column;
}

QGridLayout *faspxgen::buildPageForm()
{
    // The four page boxes are disabled and filled by code; only the path is typed by the user.
    tableBox_ = makeBox(QStringLiteral("tb2(0)"), false, this);
    markupFileBox_ = makeBox(QStringLiteral("tb2(1)"), false, this);
    codeBehindFileBox_ = makeBox(QStringLiteral("tb2(2)"), false, this);
    projectNameBox_ = makeBox(QStringLiteral("tb2(3)"), false, this);
    path_ = makeBox(QStringLiteral("pn2"), true, this);
    path_->setAccessibleName(QStringLiteral("Path"));
    // faspxgen::eventFilter adds the separator when this box loses the focus.
    path_->installEventFilter(this);
    status_ = makeLabel(QStringLiteral("stasp"), QString(), this);
    auto *note = makeLabel(QStringLiteral("Label6"),
                           QStringLiteral("This is not done to create your application, but to build templates of your "
                                          "aspx using the generated Data Access modules and save many time."),
                           this);
    note->setWordWrap(true);
    auto *pick = pictureButton<QToolButton>(QStringLiteral("chpth(0)"), QStyle::SP_DirOpenIcon,
                                            QStringLiteral("Search..."), this);
    runButton_ = pictureButton<QToolButton>(QStringLiteral("Command8"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Aspx Generation !"), this);
    auto *runLabel = new ClickableLabel(QStringLiteral("Generate ASPX!"), this);
    runLabel->setObjectName(QStringLiteral("Etiquette6(17)"));
    setTag(runLabel, QStringLiteral("1"));
    runLabel_ = runLabel;

    // Each new table name recomputes both file names.
    connect(tableBox_, &QLineEdit::textChanged, this, &faspxgen::tableChanged);
    connect(pick, &QToolButton::clicked, this, &faspxgen::openPathPicker);
    // The button and the label both start generation; generate ignores a second start while a run
    // is going on.
    connect(runButton_, &QToolButton::clicked, this, &faspxgen::generate);
    connect(runLabel, &ClickableLabel::clicked, this, &faspxgen::generate);

    // Three columns: caption, box, and, on the path row, the picker button.
    auto *form = new QGridLayout;
    form->addWidget(makeLabel(QStringLiteral("Etiquette6(18)"), QStringLiteral("Table"), this), 0, 0);
    form->addWidget(tableBox_, 0, 1, 1, 2);
    form->addWidget(makeLabel(QStringLiteral("l_an(2)"), QStringLiteral("Files to be created"), this,
                              QStringLiteral("1")),
                    1, 0, 1, 3);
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
    runRow->addWidget(runButton_);
    runRow->addWidget(status_, 1);
    // The run label, the button and the status share one row, and the status takes the spare
    // width.
    form->addLayout(runRow, 6, 0, 1, 3);
    form->addWidget(note, 7, 0, 1, 3);
    return form;
}

QGridLayout *faspxgen::buildPreviews()
{
    markupPreview_ = makePreview(QStringLiteral("gasp(0)"), this);
    codeBehindPreview_ = makePreview(QStringLiteral("gasp(1)"), this);
    auto *views = new QGridLayout;
    // The markup preview is on the left and the code-behind preview on the right, each under its
    // own caption.
    views->addWidget(makeLabel(QStringLiteral("l_an(3)"), QStringLiteral("Aspx"), this, QStringLiteral("1")), 0, 0);
    views->addWidget(makeLabel(QStringLiteral("l_an(4)"), QStringLiteral("Aspx.Vb"), this, QStringLiteral("1")), 0, 1);
    views->addWidget(markupPreview_, 1, 0);
    views->addWidget(codeBehindPreview_, 1, 1);
    return views;
}

} // namespace orvala::ui
