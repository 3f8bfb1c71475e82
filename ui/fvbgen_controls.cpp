/*
 * Creates fvbgen's widgets frame by frame, stores them in the members used by the logic in
 * fvbgen.cpp, and connects them to its slots. buildControls calls the frame builders in focus
 * order. The table frame and the input frame fill the top row, and the input frame also fills the
 * option row. The run row and the output frame are stacked below. Text changes flow from the path,
 * prefix and project name boxes into refreshDerived, and sub-window activation calls activated.
 */
#include "ui/fvbgen.h"

#include "ui/clickable_label.h"
#include "ui/fmenu.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "ui/table_name_list.h"
#include "ui/named_controls.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

// The generator window's controls and their layout; what they do is in fvbgen.cpp.

namespace orvala::ui {

namespace {


QLineEdit *textBox(const QString &name, const QString &accessibleName, QWidget *parent)
{
    // Only the object name and accessible name are set; the parent owns the box.
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

void fvbgen::buildControls()
{
    // The frames are built in the order of the keyboard focus, which follows
    // the order in which the controls are made. The two lists with the move
    // buttons between them and the inputs share the top row, the inputs taking
    // the larger share of the width so that a path is readable; the options and
    // the run buttons follow, the preview below.
    auto *top = new QHBoxLayout;
    // The source list and the chosen list each have stretch 2 and the move buttons 0. The input
    // grid is added with 3, so it gets three sevenths of the top row's spare width.
    buildTableFrame(top);
    auto *options = new QHBoxLayout;
    top->addLayout(buildInputFrame(options), 3);
    QHBoxLayout *runRow = buildRunFrame();

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(options);
    outer->addLayout(runRow);
    // The output frame is added straight into outer, so the preview's stretch of 1 competes with
    // the top row's.
    buildOutputFrame(outer);

    // The timer is created and connected here but not started; load starts it.
    arrowTimer_ = new QTimer(this);
    arrowTimer_->setObjectName(QStringLiteral("Timer2"));
    connect(arrowTimer_, &QTimer::timeout, this, &fvbgen::arrowTick);
    // subWindowActivated fires for every sub-window, and with null when none is active. The check
    // limits activated to this window's own activation.
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub && sub->widget() == this)
            activated();
    });
}

void fvbgen::buildTableFrame(QHBoxLayout *row)
{
    sourceList_ = new TableNameList(this);
    sourceList_->setObjectName(QStringLiteral("tdn"));
    sourceList_->setAccessibleName(QStringLiteral("DataBase Tables"));
    selectedList_ = new TableNameList(this);
    selectedList_->setObjectName(QStringLiteral("tdn1"));
    selectedList_->setAccessibleName(QStringLiteral("Tables used for Orvala Generator"));
    searchBox_ = textBox(QStringLiteral("s_t"), QStringLiteral("Search a table"), this);
    // With the event filter installed, eventFilter sees clicks on the search box and searches
    // again.
    searchBox_->installEventFilter(this);
    // Every text change runs a search, so the selection follows the typing.
    connect(searchBox_, &QLineEdit::textChanged, this, &fvbgen::searchSourceList);
    // Enter or a double click on a table moves the selected tables across, as ">" and "<" do.
    connect(sourceList_, &QAbstractItemView::activated, this, [this] { moveTables(1); });
    connect(selectedList_, &QAbstractItemView::activated, this, [this] { moveTables(2); });

    const char *const moveNames[4] = {"Move all tables", "Move selected tables", "Move selected tables back",
                                      "Move all tables back"};
    const char *const moveCaptions[4] = {">>", ">", "<", "<<"};
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    // k is captured by value, so each button passes its own index. The index order matches the
    // cases in moveTables and the button indices in arrowTick.
    for (int k = 0; k < 4; ++k) {
        auto *b = new QPushButton(QString::fromLatin1(moveCaptions[k]), this);
        b->setObjectName(QStringLiteral("tadd(%1)").arg(k));
        b->setAccessibleName(QString::fromLatin1(moveNames[k]));
        // A fixed-pitch font keeps the animated blanks in place.
        b->setFont(fixed);
        connect(b, &QPushButton::clicked, this, [this, k] { moveTables(k); });
        moveButtons_[k] = b;
    }
    linkedTablesButton_ = pictureButton<QPushButton>(
        QStringLiteral("intelli"), QStyle::SP_FileDialogContentsView,
        QStringLiteral("Choose one or more table(s) and find the associate tables with foreign keys!"), this, 32);
    connect(linkedTablesButton_, &QPushButton::clicked, this, &fvbgen::findAssociatedTables);

    auto *source = new QVBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("DataBase Tables:"), this));
    source->addWidget(searchBox_);
    source->addWidget(sourceList_, 1);
    auto *moves = new QVBoxLayout;
    // The stretches above and below centre the buttons vertically between the two lists.
    moves->addStretch(1);
    for (QPushButton *b : moveButtons_)
        moves->addWidget(b);
    moves->addSpacing(12);
    moves->addWidget(linkedTablesButton_);
    moves->addStretch(1);
    auto *chosen = new QVBoxLayout;
    chosen->addWidget(new QLabel(QStringLiteral("Tables used for Orvala Generator:"), this));
    chosen->addWidget(selectedList_, 1);

    row->addLayout(source, 2);
    row->addLayout(moves);
    row->addLayout(chosen, 2);
}

QGridLayout *fvbgen::buildInputFrame(QHBoxLayout *optionRow)
{
    prefixBox_ = textBox(QStringLiteral("dbn"), QStringLiteral("VB Prefix"), this);
    prefixBox_->setToolTip(QStringLiteral("Click to retrieve Tables!"));
    // With the event filter installed, a mouse press on the prefix box reads the selection file.
    prefixBox_->installEventFilter(this);
    classFileLabel_ = new QLabel(this);
    classFileLabel_->setObjectName(QStringLiteral("gnn"));
    // Disabled, the class file label shows greyed. refreshDerived sets its text.
    classFileLabel_->setEnabled(false);
    webConfigBox_ = new QCheckBox(QStringLiteral("Generate Web Config File"), this);
    webConfigBox_->setObjectName(QStringLiteral("gwcf"));
    joinClassesBox_ = new QCheckBox(QStringLiteral("Generate 'Join Classes' and access for Foreign Keys"), this);
    joinClassesBox_->setObjectName(QStringLiteral("gcfk"));

    pathBox_ = textBox(QStringLiteral("pn"), QStringLiteral("Path"), this);
    // The minimum width is about 24 average characters of the box's own font.
    pathBox_->setMinimumWidth(24 * QFontMetrics(pathBox_->font()).averageCharWidth());
    pathButton_ =
        pictureButton<QPushButton>(QStringLiteral("chpth(1)"), QStyle::SP_DirOpenIcon, QStringLiteral("Search..."), this);
    pathButton_->setIconSize(QSize(16, 16));
    connect(pathButton_, &QPushButton::clicked, this, &fvbgen::choosePath);
    projectNameBox_ = textBox(QStringLiteral("png"), QStringLiteral("Project Name"), this);
    projectFolderBox_ = textBox(QStringLiteral("ppg"), QStringLiteral("Project folder"), this);
    projectFolderBox_->setEnabled(false);

    // textChanged stores and propagates the path on each change; editingFinished adds the missing
    // separator once editing ends.
    connect(pathBox_, &QLineEdit::textChanged, this, &fvbgen::pathChanged);
    connect(pathBox_, &QLineEdit::editingFinished, this, &fvbgen::pathLeft);
    // Resetting the project name emits its textChanged when the name changes, so refreshDerived
    // can run twice for one prefix edit; both runs give the same result.
    connect(prefixBox_, &QLineEdit::textChanged, this, [this] {
        projectNameBox_->setText(prefixBox_->text() + QStringLiteral("Web"));
        refreshDerived();
    });
    connect(projectNameBox_, &QLineEdit::textChanged, this, &fvbgen::refreshDerived);

    optionRow->addWidget(webConfigBox_);
    optionRow->addWidget(joinClassesBox_);
    optionRow->addStretch(1);

    auto *inputs = new QGridLayout;
    // row advances after each line of fields: 0 prefix, 1 path, 2 project name, 3 project folder,
    // 4 the heading, 5 the class file. The stretch goes on the empty row 6.
    int row = 0;
    inputs->addWidget(new QLabel(QStringLiteral("VB Prefix"), this), row, 0);
    inputs->addWidget(prefixBox_, row++, 1, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Path"), this), row, 0);
    inputs->addWidget(pathBox_, row, 1);
    inputs->addWidget(pathButton_, row++, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Project Name"), this), row, 0);
    inputs->addWidget(projectNameBox_, row++, 1, 1, 2);
    inputs->addWidget(projectFolderBox_, row++, 1, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Files to be created"), this), row++, 0, 1, 3);
    inputs->addWidget(classFileLabel_, row++, 1, 1, 2);
    // The extra height goes to the empty row, keeping the fields at the top of the grid.
    inputs->setRowStretch(row, 1);
    return inputs;
}

QHBoxLayout *fvbgen::buildRunFrame()
{
    auto *generateAllButton = pictureButton<QPushButton>(
        QStringLiteral("Command19"), QStyle::SP_DialogApplyButton,
        QStringLiteral("Generate all vb.net files and aspx for selected tables!"), this, 32);
    auto *vbnetButton = pictureButton<QPushButton>(QStringLiteral("Command11"), QStyle::SP_DialogSaveButton,
                                                   QStringLiteral("VB.Net Generation !"), this, 32);
    auto *vb6Button = pictureButton<QPushButton>(
        QStringLiteral("Command18"), QStyle::SP_FileIcon,
        QStringLiteral("VB6 Generation ! This generate one class file <prefix><table>.cls by table"), this, 32);
    connect(generateAllButton, &QPushButton::clicked, this, &fvbgen::generateAll);
    connect(vbnetButton, &QPushButton::clicked, this, &fvbgen::generateVbNet);
    connect(vb6Button, &QPushButton::clicked, this, &fvbgen::generateVb6);

    // The green labels beside the picture buttons start the same runs.
    auto greenLabel = [this](int index, const QString &text, void (fvbgen::*run)()) {
        auto *label = new ClickableLabel(text, this);
        label->setObjectName(QStringLiteral("Etiquette6(%1)").arg(index));
        setTag(label, QStringLiteral("t"));
        setBackground(label, QColor(0, 128, 0));
        setForeground(label, QColor(255, 255, 255));
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        connect(label, &ClickableLabel::clicked, this, run);
        return label;
    };
    // The indices 22, 13 and 14 only feed the object names Etiquette6(22), Etiquette6(13) and
    // Etiquette6(14).
    QLabel *generateAllLabel = greenLabel(22, QStringLiteral("Generate Aspx and VB Files!"), &fvbgen::generateAll);
    QLabel *vbnetLabel = greenLabel(13, QStringLiteral("Generate VB.Net File!"), &fvbgen::generateVbNet);
    QLabel *vb6Label = greenLabel(14, QStringLiteral("Generate VB6 Classes!"), &fvbgen::generateVb6);

    auto *runRow = new QHBoxLayout;
    const std::pair<QPushButton *, QLabel *> runs[3] = {
        {generateAllButton, generateAllLabel}, {vbnetButton, vbnetLabel}, {vb6Button, vb6Label}};
    // runControls_ lists all six, so setRunning enables or disables the buttons and their labels
    // together.
    runControls_ = {generateAllButton, generateAllLabel, vbnetButton, vbnetLabel, vb6Button, vb6Label};
    for (const auto &[button, label] : runs) {
        // Each button is fixed at 48 by 40. Its label wraps, is at least 40 high to match and
        // takes the row's spare width.
        button->setFixedSize(48, 40);
        label->setWordWrap(true);
        label->setMinimumHeight(40);
        runRow->addWidget(button);
        runRow->addWidget(label, 1);
    }
    return runRow;
}

void fvbgen::buildOutputFrame(QVBoxLayout *column)
{
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("pb1"));
    // Hidden until progressStarted shows it.
    progressBar_->hide();
    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName(QStringLiteral("gnl"));
    preview_->setAccessibleName(QStringLiteral("Generated lines"));
    preview_->setReadOnly(true);
    // With undo off, each setPlainText from showPreview does not add to an undo history. No
    // wrapping and always-on scroll bars keep the generated lines as they are.
    preview_->setUndoRedoEnabled(false);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // At least ten lines; the preview and the top row share the height the window gains.
    preview_->setMinimumHeight(10 * preview_->fontMetrics().lineSpacing());
    auto *warning = new QLabel(QStringLiteral("If generated code is too large, this text box may have not whole "
                                              "information. See created file to get full source code."),
                               this); // l_def
    warning->setObjectName(QStringLiteral("l_def"));
    warning->setWordWrap(true);
    connectionBox_ = textBox(QStringLiteral("cnxstr"), QStringLiteral("Connection text"), this);
    // Disabled, the connection box only displays the frame's text that activated copies into it.
    connectionBox_->setEnabled(false);

    column->addWidget(progressBar_);
    column->addWidget(preview_, 1);
    column->addWidget(warning);
    column->addWidget(connectionBox_);
}

} // namespace orvala::ui
