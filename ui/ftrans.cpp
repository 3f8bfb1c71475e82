/*
 * A window that applies rule-based edits to source files. The drive combo box and folder tree
 * choose the source folder. The files in it that match the pattern are listed, and rules are built
 * from four choosers and two text boxes. Rules are saved to and loaded from a rule file that is
 * relative to that folder. run copies the rules, the folder and the listed files into RunOptions
 * for a BackgroundRun, whose finished signal fills the figures. exportCounts writes a workbook of
 * the last run's counts, or of empty counts once the rules or files change. The drive, folder,
 * pattern and rule-file name are stored in the settings as they change.
 */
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

namespace orvala::ui {

namespace {

// Used whenever the rule-file box and its stored setting are both empty.
const QString kDefaultRuleFile = QStringLiteral("transf.txt");
// The single message shown for every export failure: no temporary file, no sheet written, a sheet
// left incomplete, or nothing to open it.
const QString kNoSpreadsheet = QStringLiteral("Excel not found");

} // namespace

ftrans::ftrans(fmenu &frame, QWidget *parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("ftrans"));
    setWindowTitle(QStringLiteral("Source Code Analyze and Transformation"));
    setWindowIcon(frame.windowIcon());
    // By default the workbook goes to whatever desktop handler opens files of its type.
    openWorkbook = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    // Controls must exist before connectControls wires them and load fills them, and run_ must
    // exist before connectControls connects its progress and finished signals.
    buildControls();
    run_ = new transform::BackgroundRun(this);
    connectControls();
    load();
    // Connected once the stored folder is shown: the keyboard, the mouse and
    // the window's own moves all choose the folder the tree marks.
    connect(currentFolder_, &CurrentFolder::moved, this, [this](const QString &path) {
        // An empty path, or one equal to folder_, is ignored, so a move to the folder already
        // chosen does not list the files twice.
        if (!path.isEmpty() && path != folder_)
            chooseFolder(path);
    });
}

void ftrans::connectControls()
{
    connect(driveList_, &QComboBox::activated, this, &ftrans::chooseDrive);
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
    connect(run_, &transform::BackgroundRun::progress, progressBox_, &QPlainTextEdit::setPlainText);
    connect(run_, &transform::BackgroundRun::finished, this, &ftrans::runFinished);
    // subWindowActivated reports every subwindow of the area; only this window's own activation
    // recolours its lists.
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub && sub->widget() == this)
            activated();
    });
}

void ftrans::load()
{
    SettingsStore &settings = frame_.context().settings;
    QString drive = settings.read(settings::kTransformDrive);
    const QString dir = settings.read(settings::kTransformFolder);
    QString pattern = settings.read(settings::kTransformPattern);
    // "*.frm" is the pattern used when none is stored.
    if (pattern.isEmpty())
        pattern = QStringLiteral("*.frm");
    // With no stored drive, the drive is the mount that holds the program's folder, found by
    // driveOf among the current mounts.
    if (drive.isEmpty())
        drive = frep::driveOf(programFolder(), frep::driveList());

    const int driveIndex = driveList_->findText(drive);
    if (driveIndex >= 0)
        driveList_->setCurrentIndex(driveIndex);
    // A stored folder is used only if it still exists as a directory; otherwise the chosen drive's
    // root is used.
    folder_ = !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : driveList_->currentText();
    const QModelIndex index = folderModel_->index(folder_);
    if (index.isValid())
        showFolder(folderTree_, index);
    patternBox_->setText(pattern);
    showRuleFolder();

    for (QComboBox *c : ruleChoosers_)
        c->clear();
    ruleChoosers_[0]->addItems(transform::operationNames());
    // No operation is chosen at first, and the other three choosers stay empty until
    // chooseOperation fills them.
    ruleChoosers_[0]->setCurrentIndex(-1);

    resize(twipsToPixels(11000), twipsToPixels(7300));
    RestyleForm(this);
    for (QLabel *r : figureLabels_)
        setForeground(r, QColor(128, 0, 0));

    const QString stored = settings.read(settings::kTransformRulesFile);
    ruleFileBox_->setText(stored.isEmpty() ? kDefaultRuleFile : stored);
    // applyPattern lists the files and also stores the pattern back into the settings.
    applyPattern();
}

void ftrans::showEvent(QShowEvent *event)
{
    // placed_ takes placeAtFrameTopLeft's result, so a show on which placing fails tries again on
    // the next show.
    if (!placed_)
        placed_ = placeAtFrameTopLeft(this, 11000, 7300);
    QWidget::showEvent(event);
}

void ftrans::closeEvent(QCloseEvent *event)
{
    // A run rewrites files one after the other: the window stays until it ends.
    if (run_->isRunning()) {
        // An ignored close keeps the window open, and no message explains why.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Runs on each activation of this window's subwindow and sets the same background on its five
// lists and boxes.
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
    // The index is set again on the chooser, so a call made from code shows the same operation
    // that the user would pick.
    ruleChoosers_[0]->setCurrentIndex(index);
    const transform::OperationChoices choices = transform::operationChoices(index);
    const QStringList *entries[] = {&choices.position, &choices.condition, &choices.place};
    // Choosers 1 to 3 take the position, condition and place entries; a chooser left without
    // entries is hidden and has index -1.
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
    // A rule stores chooser positions as decimal text, in the order operation, find text,
    // position, condition, replacement, place; a hidden chooser adds "-1".
    const auto index = [this](int i) { return QString::number(ruleChoosers_[i]->currentIndex()); };
    rules_.append({index(0), findBox_->text(), index(1), index(2), replacementBox_->text(), index(3)});
    // Only the new line is appended, because the earlier lines still match rules_.
    ruleList_->addItem(transform::ruleListLine(rules_.constLast()));
}

void ftrans::removeRule()
{
    const int s = ruleList_->currentRow();
    // Removal needs a current row that is also selected; a current row the user has deselected
    // removes nothing.
    if (s < 0 || s >= rules_.size() || !ruleList_->item(s)->isSelected())
        return;
    rules_.removeAt(s);
    // The list is rebuilt because every row after s now belongs to the rule before it.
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

QString ftrans::ruleFilePath(const QString &name) const
{
    const QString typed = QDir::fromNativeSeparators(name);
    // An absolute name is used as typed; a relative name is joined after
    // folderWithSeparator(folder_), so the same name points into a new folder once the folder
    // changes.
    if (QDir::isAbsolutePath(typed))
        return typed;
    return transform::folderWithSeparator(folder_) + typed;
}

void ftrans::showRuleFolder()
{
    ruleFolderLabel_->setText(QStringLiteral("Rule files are loaded from and saved to %1")
                                  .arg(QDir::toNativeSeparators(folder_)));
}

void ftrans::loadRules()
{
    SettingsStore &settings = frame_.context().settings;
    // The box text is stored first and read back, so an empty box falls back to the default name
    // and the box then shows it.
    settings.write(settings::kTransformRulesFile, ruleFileBox_->text());
    QString name = settings.read(settings::kTransformRulesFile);
    if (name.isEmpty())
        name = kDefaultRuleFile;
    if (ruleFileBox_->text().isEmpty())
        ruleFileBox_->setText(name);
    const QString path = ruleFilePath(name);
    QString why;
    const auto loaded = transform::readRuleFile(path, &why);
    if (!loaded) {
        // The rules on show stay: a failed load must not lose them.
        frame_.context().messages.info(
            QStringLiteral("The rules were not loaded from %1: %2").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    // Loaded rules replace all the rules on show rather than adding to them.
    rules_ = *loaded;
    rebuildRuleList();
}

void ftrans::saveRules()
{
    // The name is stored even when writing the file then fails.
    frame_.context().settings.write(settings::kTransformRulesFile, ruleFileBox_->text());
    const QString path = ruleFilePath(ruleFileBox_->text());
    if (!transform::writeRuleFile(path, rules_)) {
        frame_.context().messages.info(
            QStringLiteral("The rules were not saved: %1 cannot be written").arg(QDir::toNativeSeparators(path)));
        return;
    }
    frame_.showStatusMessage(
        QStringLiteral("%1 rules saved to %2").arg(rules_.size()).arg(QDir::toNativeSeparators(path)));
}

void ftrans::applyPattern()
{
    // The pattern is stored at each apply, whether it comes from the button, from Enter or from a
    // change of folder.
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
    // An unreadable root leaves folder_, the settings and the file list unchanged.
    if (!QFileInfo(root).isReadable()) {
        frame_.showStatusMessage(QStringLiteral("Cannot read %1").arg(root));
        return;
    }
    // folder_ is set before the tree moves, so if the move reports back through moved, the path
    // already equals folder_ and the constructor's handler ignores it.
    folder_ = root;
    showRuleFolder();
    const QModelIndex idx = folderModel_->index(root);
    if (idx.isValid()) {
        folderTree_->setCurrentIndex(idx);
        folderTree_->scrollTo(idx);
    }
    // Only the drive is stored here; the stored folder keeps its value until a folder is chosen.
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
    showRuleFolder();
    const QModelIndex idx = folderModel_->index(folder);
    // The tree is moved only when it is not already on that folder, as when the call came from the
    // tree itself.
    if (idx.isValid() && folderTree_->currentIndex() != idx)
        folderTree_->setCurrentIndex(idx);
    frame_.context().settings.write(settings::kTransformFolder, folder);
    applyPattern();
}

void ftrans::setRunning(bool running)
{
    // These controls are disabled for the whole run so that the rules, folder, files and options
    // cannot change under it.
    for (QWidget *w : std::initializer_list<QWidget *>{runButton_, countsButton_, addButton_, removeButton_,
                                                       removeAllButton_, loadButton_, saveButton_, driveList_,
                                                       folderTree_, patternBox_, patternButton_, ruleChoosers_[0],
                                                       ruleList_, resultsFileBox_, trimLeftBox_, trimRightBox_})
        w->setEnabled(!running);
    progressBox_->setVisible(running);
}

void ftrans::run()
{
    // A second run is refused while one is still going.
    if (run_->isRunning())
        return;
    transform::RunOptions options;
    options.rules = rules_;
    options.folder = folder_;
    options.files = listedFiles();
    options.resultsName = resultsFileBox_->text();
    options.ltrim = trimLeftBox_->isChecked();
    options.rtrim = trimRightBox_->isChecked();
    // The rules and files given to the run are kept, so exportCounts can tell whether the counts
    // still apply.
    rulesOfRun_ = rules_;
    filesOfRun_ = options.files;
    lastRun_.reset();

    // Figure 0 shows the number of files at the start, or 1 when the list is empty.
    figureLabels_[0]->setText(QString::number(options.files.isEmpty() ? 1 : options.files.size()));
    progressBox_->clear();
    setRunning(true);

    run_->start(options);
}

void ftrans::runFinished()
{
    // The result is taken before the controls are enabled again, so any export from here on sees
    // it.
    lastRun_ = run_->result();
    setRunning(false);

    const transform::RunResult &r = *lastRun_;
    // Figure 0 now shows the run's divisor in place of the file count set when the run began.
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
    // QTemporaryFile replaces XXXXXX with unique characters; auto-remove is off so the workbook
    // stays for the opener after the object goes.
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("orvala-counts-XXXXXX.xlsx")));
    file.setAutoRemove(false);
    if (!file.open()) {
        frame_.context().messages.info(kNoSpreadsheet);
        return;
    }
    const QString path = file.fileName();
    // Closed so that writeCountsSheet can write the path itself.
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
    // A missing opener counts as a failure to open.
    const bool opened = openWorkbook && openWorkbook(path);
    // The path is still recorded and shown when the sheet is incomplete or could not be opened.
    if (!opened || !sheet.complete)
        frame_.context().messages.info(kNoSpreadsheet);
}

} // namespace orvala::ui
