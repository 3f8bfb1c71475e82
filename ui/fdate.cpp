/*
 * Runs the file times window: the constructor builds and connects the controls, then load()
 * restores the saved pattern and folder, fills the drive list, moves the folder tree and lists the
 * matching files. Picking a file reads its three times into the boxes, and the day buttons, Today
 * and the box events rewrite those boxes as text. Change parses every box and, only if all parse,
 * saves the folder setting and writes the access and modification times onto each selected file in
 * list order, stopping at the first failure. The refreshing_ flag silences the tree and list
 * signals while code, not the user, moves them.
 */
#include "ui/fdate.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "tools/filedates/file_times.h"
#include "tools/filedates/local_time.h"
#include "tools/filedates/time_text.h"
#include "tools/filedates/typed_time.h"
#include "ui/child_window.h"
#include "ui/folder_tree.h"
#include "ui/frep.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <optional>

namespace orvala::ui {

namespace {

// Converts a time to local calendar fields, then to the text form all three boxes show.
QString shown(std::time_t t)
{
    return filedates::shownForm(filedates::toLocalFields(t));
}

} // namespace

fdate::fdate(AppContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("fdate"));
    setWindowTitle(QStringLiteral("Change Files Date and Hour"));

    // load() uses the widgets that buildControls() creates, so the order of these three calls
    // matters.
    buildControls();
    connectControls();
    load();
}

void fdate::connectControls()
{
    connect(driveList_, &QComboBox::activated, this, &fdate::chooseDrive);
    connect(patternButton_, &QPushButton::clicked, this, &fdate::applyPattern);
    connect(patternBox_, &QLineEdit::returnPressed, this, &fdate::applyPattern);
    for (QLineEdit *box : {createdBox_, accessedBox_, modifiedBox_})
        connect(box, &QLineEdit::returnPressed, this, [this, box] { normalise(box); });
    connect(backButton_, &QPushButton::clicked, this, [this] { moveOneDay(-1); });
    connect(forwardButton_, &QPushButton::clicked, this, [this] { moveOneDay(1); });
    connect(todayButton_, &QPushButton::clicked, this, &fdate::today);
    connect(changeButton_, &QPushButton::clicked, this, &fdate::change);
    connect(initButton_, &QPushButton::clicked, this, &fdate::initPath);
    connect(currentFolder_, &CurrentFolder::moved, this, [this](const QString &path) {
        // Moves made by goToFolder come with refreshing_ set and are skipped here, because
        // goToFolder lists the files itself afterwards.
        if (!path.isEmpty() && !refreshing_) {
            folder_ = path;
            refreshFiles();
        }
    });
    // A click, or moving through the list with the keyboard, shows the file's times.
    connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { showFileTimes(item->text()); });
    connect(fileList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // Clearing and refilling the list changes the current item, and item can then be null;
        // refreshing_ keeps those changes from reading times of a file nobody picked.
        if (item && !refreshing_)
            showFileTimes(item->text());
    });
}

void fdate::load()
{
    const QString pattern = context_.settings.read(settings::kFileDatesPattern);
    const QString stored = context_.settings.read(settings::kFileDatesFolder);
    // The stored folder when it names one; otherwise the lists stay where they start.
    const QString start = QDir::cleanPath(QDir::fromNativeSeparators(nativePath(stored)));
    // A stored value that is not an existing folder falls back to the working directory.
    folder_ = QFileInfo(start).isDir() ? QFileInfo(start).absoluteFilePath() : QDir::currentPath();

    const QStringList drives = frep::driveList();
    driveList_->clear();
    driveList_->addItems(drives);
    // findText gives -1 when the folder's drive is not listed; std::max turns that into the first
    // entry.
    driveList_->setCurrentIndex(std::max(0, driveList_->findText(frep::driveOf(folder_, drives))));
    goToFolder(folder_);
    patternBox_->setText(pattern);
    // goToFolder above listed the files before the stored pattern was put in the box, so they are
    // listed again with it.
    refreshFiles();

    RestyleForm(this);
    for (QWidget *list :
         {static_cast<QWidget *>(fileList_), static_cast<QWidget *>(folderTree_), static_cast<QWidget *>(driveList_)})
        setBackground(list, QColor(128, 128, 255));
}

void fdate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Placement is retried on later shows until placeInFrame reports success, then never again.
    if (!placed_)
        placed_ = placeInFrame(this, 500, 500, 8400, 4500);
}

bool fdate::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a box, whether or not it was edited, writes its time in full.
    if (event->type() == QEvent::FocusOut && (watched == createdBox_ || watched == accessedBox_ ||
                                              watched == modifiedBox_))
        normalise(static_cast<QLineEdit *>(watched));
    // A double click on the access or modification box copies the creation time into it.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == accessedBox_ || watched == modifiedBox_)) {
        if (!createdBox_->text().isEmpty())
            static_cast<QLineEdit *>(watched)->setText(createdBox_->text());
        // The double click is consumed even when the creation box is empty, so the box does not
        // get its usual word selection.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void fdate::goToFolder(const QString &folder)
{
    const QModelIndex index = folderModel_->index(folder);
    // A path the model has no index for leaves folder_ and the file list unchanged.
    if (!index.isValid())
        return;
    // folder_ takes the model's spelling of the path rather than the text passed in.
    folder_ = folderModel_->filePath(index);
    refreshing_ = true;
    showFolder(folderTree_, index);
    refreshing_ = false;
    refreshFiles();
}

void fdate::chooseDrive(int index)
{
    // Guards against an index outside the list before it is used to pick a folder.
    if (index < 0 || index >= driveList_->count())
        return;
    driveList_->setCurrentIndex(index);
    goToFolder(driveList_->itemText(index));
}

QStringList fdate::nameFilters(const QString &pattern)
{
    QStringList filters;
    // Example: "*.txt; *.*;;" splits into "*.txt" and " *.*"; trimming and the "*.*" rule give
    // {"*.txt", "*"}. A pattern holding only spaces and semicolons yields {"*"}.
    for (const QString &piece : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = piece.trimmed();
        if (!p.isEmpty())
            filters.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    if (filters.isEmpty())
        filters.append(QStringLiteral("*"));
    return filters;
}

void fdate::refreshFiles()
{
    // Held for the whole refill so the currentItemChanged handler ignores the clear and the new
    // items.
    refreshing_ = true;
    fileList_->clear();
    const QDir dir(folder_);
    fileList_->addItems(dir.entryList(nameFilters(patternBox_->text()), QDir::Files, QDir::Name | QDir::LocaleAware));
    refreshing_ = false;
}

void fdate::applyPattern()
{
    context_.settings.write(settings::kFileDatesPattern, patternBox_->text());
    refreshFiles();
}

QString fdate::fullPath(const QString &fileName) const
{
    // Example: folder_ "/" gives "/a.txt", while "/home/x" gives "/home/x/a.txt".
    return folder_.endsWith(QLatin1Char('/')) ? folder_ + fileName : folder_ + QLatin1Char('/') + fileName;
}

void fdate::showFileTimes(const QString &fileName)
{
    const QString path = fullPath(fileName);
    const std::optional<filedates::FileTimes> times = filedates::readFileTimes(path);
    if (!times) {
        // On a read failure the boxes keep the times of the previously shown file.
        context_.messages.warning(filedates::fileErrorMessage(path));
        return;
    }
    // With no birth time the creation box is left empty, which Today keeps and Change treats as no
    // creation time wanted.
    creationKept_ = times->created.has_value();
    createdBox_->setText(times->created ? shown(*times->created) : QString());
    accessedBox_->setText(shown(times->accessed));
    modifiedBox_->setText(shown(times->modified));
}

void fdate::normalise(QLineEdit *box)
{
    // Text that does not parse is left exactly as typed.
    if (const auto fields = filedates::readDateTime(box->text()))
        box->setText(filedates::normalisedForm(*fields));
}

void fdate::moveOneDay(int days)
{
    for (QLineEdit *box : {createdBox_, accessedBox_, modifiedBox_}) {
        if (const auto fields = filedates::readDateTime(box->text()))
            box->setText(filedates::dayForm(QDate(fields->year, fields->month, fields->day).addDays(days)));
    }
}

void fdate::today()
{
    const QString text = filedates::dayForm(QDate::currentDate());
    // An empty creation box stays empty for a file without a birth time.
    if (creationKept_)
        createdBox_->setText(text);
    accessedBox_->setText(text);
    modifiedBox_->setText(text);
}

namespace {

// File names as one line of a message: the first few, then how many more.
QString nameList(const QStringList &names)
{
    // Example: 13 names give the first 10 joined by commas, then " and 3 more".
    constexpr int kShown = 10;
    QString text = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - kShown);
    return text;
}

// What a failed Change tells besides the failing file: the system's reason,
// and which of the selected files were changed before it and which were not tried.
QString changeFailure(const QString &path, const QString &reason, const QStringList &changed,
                      const QStringList &untried)
{
    QStringList lines{filedates::fileErrorMessage(path)};
    if (!reason.isEmpty())
        lines.append(reason);
    lines.append(changed.isEmpty() ? QStringLiteral("No file was changed.")
                                   : QStringLiteral("Changed before it: ") + nameList(changed));
    if (!untried.isEmpty())
        lines.append(QStringLiteral("Left as they were: ") + nameList(untried));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void fdate::change()
{
    QStringList selected;
    // Files are collected in list order, which is the order they are changed in and named in
    // failure messages.
    for (int row = 0; row < fileList_->count(); ++row) {
        if (fileList_->item(row)->isSelected())
            selected.append(fileList_->item(row)->text());
    }
    if (selected.isEmpty()) {
        context_.messages.warning(QStringLiteral("Select the files to change in the list first."));
        return;
    }
    // Every box is read first, each reporting its own fault; one fault changes nothing.
    // An empty creation box (a file system without birth times) asks for no creation time.
    bool failed = false;
    // Indexes 0, 1 and 2 are creation, access and modification; index 0 stays empty when its box
    // is blank.
    std::optional<std::time_t> wanted[3];
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"Created:", createdBox_}, {"Accessed:", accessedBox_}, {"Modified:", modifiedBox_}};
    for (int i = 0; i < 3; ++i) {
        const auto &[label, box] = boxes[i];
        if (box == createdBox_ && box->text().trimmed().isEmpty())
            continue;
        const filedates::TypedTime t = filedates::readTypedTime(QString::fromLatin1(label), box->text());
        if (!t.universal) {
            context_.messages.warning(t.message);
            failed = true;
        }
        wanted[i] = t.universal;
    }
    if (failed)
        return;
    // The folder is remembered only once every box has parsed.
    context_.settings.write(settings::kFileDatesFolder, folder_);

    bool creationRefused = false;
    QStringList changed;
    for (qsizetype i = 0; i < selected.size(); ++i) {
        const QString path = fullPath(selected.at(i));
        QString reason;
        const std::optional<filedates::FileTimes> before = filedates::readFileTimes(path, &reason);
        // Only the access and modification times are written; a file that cannot be read first is
        // treated like a failed write, and the loop stops there.
        if (!before || filedates::setFileTimes(path, wanted[1], wanted[2], &reason) != filedates::SetStatus::Done) {
            // selected.mid(i + 1) are the files after the failing one, none of which were tried.
            context_.messages.warning(changeFailure(path, reason, changed, selected.mid(i + 1)));
            break;
        }
        changed.append(selected.at(i));
        // The creation time is never set here; when the file's existing one differs from the typed
        // one, one message after the loop says so, however many files differed.
        if (wanted[0] && before->created != wanted[0])
            creationRefused = true;
    }
    if (creationRefused)
        context_.messages.warning(QString::fromLatin1(filedates::kCreationTimeMessage));
}

void fdate::initPath()
{
    // load() then reads every setting again, so the pattern box is also reset to the stored
    // pattern.
    context_.settings.write(settings::kFileDatesFolder, programFolder());
    load();
}

} // namespace orvala::ui
