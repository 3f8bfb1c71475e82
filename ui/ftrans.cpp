#include "ui/ftrans.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_index.h"
#include "app/settings_store.h"
#include "app/twips.h"
#include "tools/transform/counts_sheet.h"
#include "tools/transform/operation_choices.h"
#include "tools/transform/run_summary.h"
#include "tools/transform/source_list.h"
#include "ui/child_window.h"
#include "ui/fmenu.h"
#include "ui/folder_tree.h"
#include "ui/frep.h"
#include "ui/named_controls.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace orvala::ui {

namespace {

const QString kDefaultRuleFile = QStringLiteral("transf.txt");
const QString kNoSpreadsheet = QStringLiteral("Excel not found");

} // namespace

ftrans::ftrans(fmenu &frame, QWidget *parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("ftrans"));
    setWindowTitle(QStringLiteral("Source Code Analyze and Transformation"));
    setWindowIcon(frame.windowIcon());
    openWorkbook = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    // Source selection.
    const FolderLists folderLists = makeFolderLists(QStringLiteral("Unite1"), QStringLiteral("Repertoire1"), this);
    driveList_ = folderLists.drives;
    folderTree_ = folderLists.folders;
    folderModel_ = folderLists.model;
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setEnabled(false);
    auto *filesLabel = new QLabel(QStringLiteral("Files to change :"), this);
    patternBox_ = namedTextBox(QStringLiteral("fdif"), this,
                               QStringLiteral("Enter the extension of the files to be changed (like *.frm)"));
    filesLabel->setBuddy(patternBox_);
    patternButton_ = namedButton(QStringLiteral("Command5"), QStringLiteral("Ok"), this,
                                 QStringLiteral("Valid your extension choice to display the files to be changed"));

    // Rule editor.
    auto *rulesLabel = new QLabel(QStringLiteral("Analyzes / Changes to be made"), this);
    for (int i = 0; i < 4; ++i) {
        ruleChoosers_[i] = new QComboBox(this);
        ruleChoosers_[i]->setObjectName(QStringLiteral("tc1(%1)").arg(i));
    }
    rulesLabel->setBuddy(ruleChoosers_[0]);
    findBox_ = namedTextBox(QStringLiteral("o"), this,
                            QStringLiteral("Enter a word or a short sentence to be changed in all files selected"));
    replacementBox_ = namedTextBox(
        QStringLiteral("d"), this,
        QStringLiteral("Enter a word or a short sentence replacing text on the left in all files selected"));
    addButton_ = namedButton(QStringLiteral("Command6"), QStringLiteral("Add"), this,
                             QStringLiteral("Valid and add the words to be changed in your current selection"));
    removeButton_ = namedButton(QStringLiteral("Command7"), QStringLiteral("Remove"), this,
                                QStringLiteral("Remove the selected line"));
    removeAllButton_ =
        namedButton(QStringLiteral("Command4"), QStringLiteral("Rem. All"), this, QStringLiteral("Remove all lines"));
    ruleList_ = new QListWidget(this);
    ruleList_->setObjectName(QStringLiteral("rl"));
    ruleList_->setToolTip(QStringLiteral("This is the list of your analysis or transformation rules"));
    auto *ruleFileLabel = new QLabel(QStringLiteral("Changes / Analysis File"), this);
    ruleFileBox_ = namedTextBox(QStringLiteral("fn"), this,
                                QStringLiteral("Enter the file name to save list of changes definitions"));
    ruleFileLabel->setBuddy(ruleFileBox_);
    loadButton_ = namedButton(QStringLiteral("Command2"), QStringLiteral("Load"), this,
                              QStringLiteral("Load other list of changes and analysis"));
    saveButton_ = namedButton(QStringLiteral("Command9"), QStringLiteral("Save"), this,
                              QStringLiteral("Save this list of changes and analysis with this file name"));

    // Run and results.
    auto *resultsLabel = new QLabel(QStringLiteral("Save results in one file :"), this);
    resultsFileBox_ =
        namedTextBox(QStringLiteral("rc"), this,
                     QStringLiteral("Enter the file name to concatenate all results files. These results will "
                                    "be saved also in each file !"));
    resultsLabel->setBuddy(resultsFileBox_);
    trimLeftBox_ = new QCheckBox(QStringLiteral("Ltrim lines"), this);
    trimLeftBox_->setObjectName(QStringLiteral("trml"));
    trimLeftBox_->setToolTip(QStringLiteral("Remove space characters on the left"));
    trimRightBox_ = new QCheckBox(QStringLiteral("Rtrim lines"), this);
    trimRightBox_->setObjectName(QStringLiteral("trmr"));
    trimRightBox_->setToolTip(QStringLiteral("Remove space characters on the right"));
    runButton_ =
        namedButton(QStringLiteral("Command1"), QStringLiteral("Run !"), this, QStringLiteral("Execute the Changes"));
    countsButton_ = namedButton(QStringLiteral("Command10"), QStringLiteral("See Counts Results"), this,
                                QStringLiteral("See Counts Results in Excel Sheet"));
    progressBox_ = new QPlainTextEdit(this);
    progressBox_->setObjectName(QStringLiteral("t1"));
    progressBox_->setToolTip(QStringLiteral("Result Progress"));
    progressBox_->setReadOnly(true);
    progressBox_->setMaximumHeight(60);
    progressBox_->hide();
    for (int i = 0; i < 5; ++i) {
        figureLabels_[i] = new QLabel(this);
        figureLabels_[i]->setObjectName(QStringLiteral("rs%1").arg(i + 1));
        figureLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figureLabels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = figureLabels_[i]->font();
        bold.setBold(true);
        figureLabels_[i]->setFont(bold);
        figureLabels_[i]->setMinimumWidth(80);
    }
    workbookPathLabel_ = new QLabel(this);
    workbookPathLabel_->setObjectName(QStringLiteral("workbookPath"));
    workbookPathLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Layout: source on the left, rules in the middle, run and results below.
    auto *source = new QVBoxLayout;
    source->addWidget(driveList_);
    source->addWidget(folderTree_, 2);
    source->addWidget(filesLabel);
    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(patternBox_, 1);
    patternRow->addWidget(patternButton_);
    source->addLayout(patternRow);
    source->addWidget(fileList_, 1);

    auto *editor = new QGridLayout;
    editor->addWidget(rulesLabel, 0, 0, 1, 4);
    editor->addWidget(ruleChoosers_[0], 1, 0);
    editor->addWidget(findBox_, 1, 1);
    editor->addWidget(ruleChoosers_[1], 1, 2);
    editor->addWidget(ruleChoosers_[2], 1, 3);
    editor->addWidget(replacementBox_, 2, 1);
    editor->addWidget(ruleChoosers_[3], 2, 2);
    auto *ruleButtons = new QHBoxLayout;
    ruleButtons->addWidget(addButton_);
    ruleButtons->addWidget(removeButton_);
    ruleButtons->addWidget(removeAllButton_);
    ruleButtons->addStretch(1);
    editor->addLayout(ruleButtons, 3, 0, 1, 4);
    editor->addWidget(ruleList_, 4, 0, 1, 4);
    editor->setRowStretch(4, 1);
    editor->setColumnStretch(1, 1);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(ruleFileLabel);
    fileRow->addWidget(ruleFileBox_, 1);
    fileRow->addWidget(loadButton_);
    fileRow->addWidget(saveButton_);
    editor->addLayout(fileRow, 5, 0, 1, 4);

    auto *figures = new QGridLayout;
    const QString labels[] = {QStringLiteral("Nb Files :"), QStringLiteral("Nb Lines before changes :"),
                              QStringLiteral("Nb Lines after changes :")};
    figures->addWidget(new QLabel(QStringLiteral("Average"), this), 0, 2);
    for (int i = 0; i < 3; ++i) {
        figures->addWidget(new QLabel(labels[i], this), i + 1, 0);
        figures->addWidget(figureLabels_[i], i + 1, 1);
    }
    figures->addWidget(figureLabels_[3], 2, 2);
    figures->addWidget(figureLabels_[4], 3, 2);
    figures->addWidget(new QLabel(QStringLiteral("Lines / File"), this), 2, 3);

    auto *runBox = new QVBoxLayout;
    auto *resultsRow = new QHBoxLayout;
    resultsRow->addWidget(resultsLabel);
    resultsRow->addWidget(resultsFileBox_, 1);
    resultsRow->addWidget(trimLeftBox_);
    resultsRow->addWidget(trimRightBox_);
    runBox->addLayout(resultsRow);
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(runButton_);
    runRow->addWidget(countsButton_);
    runRow->addWidget(workbookPathLabel_, 1);
    runBox->addLayout(runRow);
    runBox->addWidget(progressBox_);
    runBox->addLayout(figures);

    auto *top = new QHBoxLayout;
    top->addLayout(source, 2);
    top->addLayout(editor, 3);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(runBox);

    connect(driveList_, &QComboBox::activated, this, &ftrans::chooseDrive);
    const auto folderChosen = [this](const QModelIndex &index) { chooseFolder(folderModel_->filePath(index)); };
    connect(folderTree_, &QTreeView::clicked, this, folderChosen);
    connect(folderTree_, &QTreeView::activated, this, folderChosen);
    connect(patternButton_, &QPushButton::clicked, this, &ftrans::applyPattern);
    connect(patternBox_, &QLineEdit::returnPressed, this, &ftrans::applyPattern);
    connect(ruleChoosers_[0], &QComboBox::activated, this, &ftrans::chooseOperation);
    connect(addButton_, &QPushButton::clicked, this, &ftrans::addRule);
    connect(removeButton_, &QPushButton::clicked, this, &ftrans::removeRule);
    connect(removeAllButton_, &QPushButton::clicked, this, &ftrans::removeAllRules);
    connect(loadButton_, &QPushButton::clicked, this, &ftrans::loadRules);
    connect(saveButton_, &QPushButton::clicked, this, &ftrans::saveRules);
    connect(runButton_, &QPushButton::clicked, this, &ftrans::run);
    connect(countsButton_, &QPushButton::clicked, this, &ftrans::exportCounts);
    run_ = new transform::BackgroundRun(this);
    connect(run_, &transform::BackgroundRun::progress, progressBox_, &QPlainTextEdit::setPlainText);
    connect(run_, &transform::BackgroundRun::finished, this, &ftrans::runFinished);
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub && sub->widget() == this)
            activated();
    });

    load();
}

void ftrans::load()
{
    SettingsStore &settings = frame_.context().settings;
    QString drive = settings.read(settings::kTransformDrive);
    const QString dir = settings.read(settings::kTransformFolder);
    QString pattern = settings.read(settings::kTransformPattern);
    if (pattern.isEmpty())
        pattern = QStringLiteral("*.frm");
    if (drive.isEmpty())
        drive = frep::driveOf(programFolder(), frep::driveList());

    const int driveIndex = driveList_->findText(drive);
    if (driveIndex >= 0)
        driveList_->setCurrentIndex(driveIndex);
    folder_ = !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : driveList_->currentText();
    const QModelIndex index = folderModel_->index(folder_);
    if (index.isValid())
        showFolder(folderTree_, index);
    patternBox_->setText(pattern);

    for (QComboBox *c : ruleChoosers_)
        c->clear();
    ruleChoosers_[0]->addItems(transform::operationNames());
    ruleChoosers_[0]->setCurrentIndex(-1);

    resize(twipsToPixels(11000), twipsToPixels(7300));
    RestyleForm(this);
    for (QLabel *r : figureLabels_)
        setForeground(r, QColor(128, 0, 0));

    const QString stored = settings.read(settings::kTransformRulesFile);
    ruleFileBox_->setText(stored.isEmpty() ? kDefaultRuleFile : stored);
    applyPattern();
}

void ftrans::showEvent(QShowEvent *event)
{
    if (!placed_)
        placed_ = placeAtFrameTopLeft(this, 11000, 7300);
    QWidget::showEvent(event);
}

void ftrans::closeEvent(QCloseEvent *event)
{
    // A run rewrites files one after the other: the window stays until it ends.
    if (run_->isRunning()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void ftrans::activated()
{
    const QColor lightBlue(128, 128, 255);
    for (QWidget *w :
         {static_cast<QWidget *>(folderTree_), static_cast<QWidget *>(driveList_), static_cast<QWidget *>(fileList_),
          static_cast<QWidget *>(ruleList_), static_cast<QWidget *>(progressBox_)})
        setBackground(w, lightBlue);
}

QStringList ftrans::listedFiles() const
{
    QStringList names;
    for (int i = 0; i < fileList_->count(); ++i)
        names.append(fileList_->item(i)->text());
    return names;
}

void ftrans::chooseOperation(int index)
{
    ruleChoosers_[0]->setCurrentIndex(index);
    const transform::OperationChoices choices = transform::operationChoices(index);
    const QStringList *entries[] = {&choices.position, &choices.condition, &choices.place};
    for (int i = 1; i < 4; ++i) {
        ruleChoosers_[i]->clear();
        ruleChoosers_[i]->addItems(*entries[i - 1]);
        ruleChoosers_[i]->setVisible(ruleChoosers_[i]->count() > 0);
        ruleChoosers_[i]->setCurrentIndex(ruleChoosers_[i]->count() > 0 ? 0 : -1);
    }
    findBox_->setVisible(choices.usesText);
    replacementBox_->setVisible(choices.usesWord);
}

void ftrans::addRule()
{
    if (rules_.size() >= transform::kMaxRules) {
        frame_.context().messages.info(
            QStringLiteral("The rule list is full: at most %1 rules.").arg(transform::kMaxRules));
        return;
    }
    const auto index = [this](int i) { return QString::number(ruleChoosers_[i]->currentIndex()); };
    rules_.append({index(0), findBox_->text(), index(1), index(2), replacementBox_->text(), index(3)});
    ruleList_->addItem(transform::ruleListLine(rules_.constLast()));
}

void ftrans::removeRule()
{
    const int s = ruleList_->currentRow();
    if (s < 0 || s >= rules_.size() || !ruleList_->item(s)->isSelected())
        return;
    rules_.removeAt(s);
    rebuildRuleList();
}

void ftrans::removeAllRules()
{
    rules_.clear();
    ruleList_->clear();
}

void ftrans::rebuildRuleList()
{
    ruleList_->clear();
    for (const transform::Rule &r : rules_)
        ruleList_->addItem(transform::ruleListLine(r));
}

void ftrans::loadRules()
{
    SettingsStore &settings = frame_.context().settings;
    settings.write(settings::kTransformRulesFile, ruleFileBox_->text());
    ruleList_->clear();
    QString name = settings.read(settings::kTransformRulesFile);
    if (name.isEmpty())
        name = kDefaultRuleFile;
    if (ruleFileBox_->text().isEmpty())
        ruleFileBox_->setText(name);
    // Read from the source folder (a save goes to the current directory).
    const auto loaded = transform::readRuleFile(transform::folderWithSeparator(folder_) + name);
    rules_ = loaded.value_or(QList<transform::Rule>{});
    rebuildRuleList();
}

void ftrans::saveRules()
{
    frame_.context().settings.write(settings::kTransformRulesFile, ruleFileBox_->text());
    const QString name = ruleFileBox_->text();
    if (!transform::writeRuleFile(name, rules_))
        frame_.showStatusMessage(QStringLiteral("Cannot write %1").arg(QDir::current().absoluteFilePath(name)));
}

void ftrans::applyPattern()
{
    frame_.context().settings.write(settings::kTransformPattern, patternBox_->text());
    fileList_->clear();
    fileList_->addItems(transform::matchingFiles(folder_, patternBox_->text()));
    figureLabels_[0]->setText(QString::number(fileList_->count()));
}

void ftrans::chooseDrive(int index)
{
    if (index < 0 || index >= driveList_->count())
        return;
    driveList_->setCurrentIndex(index);
    const QString root = driveList_->itemText(index);
    if (!QFileInfo(root).isReadable()) {
        frame_.showStatusMessage(QStringLiteral("Cannot read %1").arg(root));
        return;
    }
    folder_ = root;
    const QModelIndex idx = folderModel_->index(root);
    if (idx.isValid()) {
        folderTree_->setCurrentIndex(idx);
        folderTree_->scrollTo(idx);
    }
    frame_.context().settings.write(settings::kTransformDrive, root);
    applyPattern();
}

void ftrans::chooseFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir()) {
        frame_.showStatusMessage(QStringLiteral("Cannot read %1").arg(folder));
        return;
    }
    folder_ = folder;
    const QModelIndex idx = folderModel_->index(folder);
    if (idx.isValid() && folderTree_->currentIndex() != idx)
        folderTree_->setCurrentIndex(idx);
    frame_.context().settings.write(settings::kTransformFolder, folder);
    applyPattern();
}

void ftrans::setRunning(bool running)
{
    for (QWidget *w : std::initializer_list<QWidget *>{runButton_, countsButton_, addButton_, removeButton_,
                                                       removeAllButton_, loadButton_, saveButton_, driveList_,
                                                       folderTree_, patternBox_, patternButton_, ruleChoosers_[0],
                                                       ruleList_, resultsFileBox_, trimLeftBox_, trimRightBox_})
        w->setEnabled(!running);
    progressBox_->setVisible(running);
}

void ftrans::run()
{
    if (run_->isRunning())
        return;
    transform::RunOptions options;
    options.rules = rules_;
    options.folder = folder_;
    options.files = listedFiles();
    options.resultsName = resultsFileBox_->text();
    options.ltrim = trimLeftBox_->isChecked();
    options.rtrim = trimRightBox_->isChecked();
    rulesOfRun_ = rules_;
    filesOfRun_ = options.files;
    lastRun_.reset();

    figureLabels_[0]->setText(QString::number(options.files.isEmpty() ? 1 : options.files.size()));
    progressBox_->clear();
    setRunning(true);

    run_->start(options);
}

void ftrans::runFinished()
{
    lastRun_ = run_->result();
    setRunning(false);

    const transform::RunResult &r = *lastRun_;
    figureLabels_[0]->setText(QString::number(r.divisor));
    figureLabels_[1]->setText(QString::number(r.linesBefore));
    figureLabels_[2]->setText(QString::number(r.linesAfter));
    figureLabels_[3]->setText(transform::figureText(r.averageBefore()));
    figureLabels_[4]->setText(transform::figureText(r.averageAfter()));
    frame_.context().messages.info(transform::runSummary(r, resultsFileBox_->text()));
}

void ftrans::exportCounts()
{
    WaitCursor busy;
    // Counts belong to the rules and files of their run; after a change there are none.
    const bool current = lastRun_ && rulesOfRun_ == rules_ && filesOfRun_ == listedFiles();
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("orvala-counts-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open()) {
        frame_.context().messages.info(kNoSpreadsheet);
        return;
    }
    const QString path = file.fileName();
    file.close();
    const QStringList files = current ? lastRun_->files : listedFiles();
    const auto sheet = transform::writeCountsSheet(path, files, rules_, current ? &lastRun_->counts : nullptr);
    if (!sheet.written) {
        frame_.context().messages.info(kNoSpreadsheet);
        return;
    }
    lastWorkbook_ = path;
    workbookPathLabel_->setText(path);
    frame_.showStatusMessage(path);
    const bool opened = openWorkbook && openWorkbook(path);
    if (!opened || !sheet.complete)
        frame_.context().messages.info(kNoSpreadsheet);
}

} // namespace orvala::ui
