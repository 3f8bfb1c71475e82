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
#include "ui/named_controls.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace orvala::ui {

namespace {

QString shown(std::time_t t)
{
    return filedates::shownForm(filedates::toLocalFields(t));
}

} // namespace

fdate::fdate(AppContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("fdate"));
    setWindowTitle(QStringLiteral("Change Files Date and Hour"));

    const FolderLists folderLists = makeFolderLists(QStringLiteral("Drive1"), QStringLiteral("Dir1"), this);
    driveList_ = folderLists.drives;
    folderTree_ = folderLists.folders;
    folderModel_ = folderLists.model;
    // A long mount point must not widen the window past its size.
    driveList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    driveList_->setMinimumContentsLength(6);

    patternBox_ = namedTextBox(QStringLiteral("pt"), this, QStringLiteral("Pattern of files to change"));
    auto *okButton = namedButton(QStringLiteral("Command1"), QStringLiteral("Ok"), this);

    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setAccessibleName(QStringLiteral("Files"));
    fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileList_->setUniformItemSizes(true);

    createdBox_ = namedTextBox(QStringLiteral("txtCreationTime"), this);
    accessedBox_ = namedTextBox(QStringLiteral("txtAcces"), this);
    modifiedBox_ = namedTextBox(QStringLiteral("txtModif"), this);

    auto *backButton = namedButton(QStringLiteral("chgt1(0)"), QStringLiteral("<"), this);
    auto *forwardButton = namedButton(QStringLiteral("chgt1(1)"), QStringLiteral(">"), this);
    auto *todayButton = namedButton(QStringLiteral("cmdNow"), QStringLiteral("Today"), this);
    auto *changeButton = namedButton(QStringLiteral("cmdChanger"), QStringLiteral("Change"), this);
    auto *initButton = namedButton(QStringLiteral("Command2"), QStringLiteral("Init Path"), this,
                                   QStringLiteral("Init path to Application Path"));

    auto *lists = new QVBoxLayout;
    lists->addWidget(driveList_);
    lists->addWidget(folderTree_, 1);
    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(patternBox_, 1);
    patternRow->addWidget(okButton);
    auto *fileColumn = new QVBoxLayout;
    fileColumn->addLayout(patternRow);
    fileColumn->addWidget(fileList_, 1);

    auto *times = new QGridLayout;
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"Created:", createdBox_}, {"Accessed:", accessedBox_}, {"Modified:", modifiedBox_}};
    int row = 0;
    for (const auto &[text, box] : boxes) {
        auto *label = new QLabel(QString::fromLatin1(text), this);
        label->setBuddy(box);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        times->addWidget(label, row, 0);
        times->addWidget(box, row, 1, 1, 3);
        box->installEventFilter(this);
        // As wide as a time needs, leaving the rest of the window to the lists.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000  00:00:00")) + 24);
        connect(box, &QLineEdit::returnPressed, this, [this, box] { normalise(box); });
        ++row;
    }
    for (QPushButton *b : {backButton, forwardButton, todayButton}) {
        // Narrower than a usual button, so that the three fit under a time box.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
    }
    times->addWidget(backButton, row, 1);
    times->addWidget(forwardButton, row, 2);
    times->addWidget(todayButton, row, 3);
    ++row;
    times->addWidget(changeButton, row, 1, 1, 3);
    ++row;
    times->setRowStretch(row, 1);
    ++row;
    times->addWidget(initButton, row, 1, 1, 3);
    times->setColumnStretch(1, 1);
    times->setColumnStretch(2, 1);
    times->setColumnStretch(3, 1);

    auto *h = new QHBoxLayout(this);
    h->addLayout(lists, 3);
    h->addLayout(fileColumn, 3);
    h->addLayout(times, 4);

    connect(driveList_, &QComboBox::activated, this, &fdate::chooseDrive);
    connect(okButton, &QPushButton::clicked, this, &fdate::applyPattern);
    connect(patternBox_, &QLineEdit::returnPressed, this, &fdate::applyPattern);
    connect(backButton, &QPushButton::clicked, this, [this] { moveOneDay(-1); });
    connect(forwardButton, &QPushButton::clicked, this, [this] { moveOneDay(1); });
    connect(todayButton, &QPushButton::clicked, this, &fdate::today);
    connect(changeButton, &QPushButton::clicked, this, &fdate::change);
    connect(initButton, &QPushButton::clicked, this, &fdate::initPath);
    connect(folderLists.current, &CurrentFolder::moved, this, [this](const QString &path) {
        if (!path.isEmpty() && !refreshing_) {
            folder_ = path;
            refreshFiles();
        }
    });
    // A click, or moving through the list with the keyboard, shows the file's times.
    connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { showFileTimes(item->text()); });
    connect(fileList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item && !refreshing_)
            showFileTimes(item->text());
    });

    load();
}

void fdate::load()
{
    const QString pattern = context_.settings.read(settings::kFileDatesPattern);
    const QString stored = context_.settings.read(settings::kFileDatesFolder);
    // The stored folder when it names one; otherwise the lists stay where they start.
    const QString start = QDir::cleanPath(QDir::fromNativeSeparators(nativePath(stored)));
    folder_ = QFileInfo(start).isDir() ? QFileInfo(start).absoluteFilePath() : QDir::currentPath();

    const QStringList drives = frep::driveList();
    driveList_->clear();
    driveList_->addItems(drives);
    driveList_->setCurrentIndex(std::max(0, driveList_->findText(frep::driveOf(folder_, drives))));
    goToFolder(folder_);
    patternBox_->setText(pattern);
    refreshFiles();

    RestyleForm(this);
    for (QWidget *list :
         {static_cast<QWidget *>(fileList_), static_cast<QWidget *>(folderTree_), static_cast<QWidget *>(driveList_)})
        setBackground(list, QColor(128, 128, 255));
    QCoreApplication::processEvents();
}

void fdate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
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
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void fdate::goToFolder(const QString &folder)
{
    const QModelIndex index = folderModel_->index(folder);
    if (!index.isValid())
        return;
    folder_ = folderModel_->filePath(index);
    refreshing_ = true;
    showFolder(folderTree_, index);
    refreshing_ = false;
    refreshFiles();
}

void fdate::chooseDrive(int index)
{
    if (index < 0 || index >= driveList_->count())
        return;
    driveList_->setCurrentIndex(index);
    goToFolder(driveList_->itemText(index));
}

QStringList fdate::nameFilters(const QString &pattern)
{
    QStringList filters;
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
    return folder_.endsWith(QLatin1Char('/')) ? folder_ + fileName : folder_ + QLatin1Char('/') + fileName;
}

void fdate::showFileTimes(const QString &fileName)
{
    const QString path = fullPath(fileName);
    const std::optional<filedates::FileTimes> times = filedates::readFileTimes(path);
    if (!times) {
        context_.messages.warning(filedates::fileErrorMessage(path));
        return;
    }
    creationKept_ = times->created.has_value();
    createdBox_->setText(times->created ? shown(*times->created) : QString());
    accessedBox_->setText(shown(times->accessed));
    modifiedBox_->setText(shown(times->modified));
}

void fdate::normalise(QLineEdit *box)
{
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
    if (creationKept_)
        createdBox_->setText(text);
    accessedBox_->setText(text);
    modifiedBox_->setText(text);
}

void fdate::change()
{
    // Every box is read first, each reporting its own fault; one fault changes nothing.
    // An empty creation box (a file system without birth times) asks for no creation time.
    bool failed = false;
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
    context_.settings.write(settings::kFileDatesFolder, folder_);

    bool creationRefused = false;
    for (int row = 0; row < fileList_->count(); ++row) {
        if (!fileList_->item(row)->isSelected())
            continue;
        const QString path = fullPath(fileList_->item(row)->text());
        const std::optional<filedates::FileTimes> before = filedates::readFileTimes(path);
        if (!before || filedates::setFileTimes(path, wanted[1], wanted[2]) != filedates::SetStatus::Done) {
            context_.messages.warning(filedates::fileErrorMessage(path));
            break;
        }
        if (wanted[0] && before->created != wanted[0])
            creationRefused = true;
    }
    if (creationRefused)
        context_.messages.warning(QString::fromLatin1(filedates::kCreationTimeMessage));
}

void fdate::initPath()
{
    context_.settings.write(settings::kFileDatesFolder, programFolder());
    load();
}

} // namespace orvala::ui
