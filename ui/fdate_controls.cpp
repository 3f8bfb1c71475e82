/*
 * Builds the file times window's controls as three columns side by side: drive and folder lists,
 * the pattern row above the file list, and a grid of time boxes with buttons. Each builder creates
 * its widgets, stores them in the members fdate.cpp works with, and returns a layout that
 * buildControls() places. The time boxes get this window as their event filter, which fdate.cpp
 * uses for focus-out and double-click handling.
 */
#include "ui/fdate.h"

#include "ui/folder_tree.h"
#include "ui/named_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The file times window's controls and their layout; what they do is in fdate.cpp.

namespace orvala::ui {

void fdate::buildControls()
{
    auto *h = new QHBoxLayout(this);
    // Extra width is shared 3:3:4, so the lists and the file column each get three tenths and the
    // times grid four.
    h->addLayout(buildFolderLists(), 3);
    h->addLayout(buildFileColumn(), 3);
    h->addLayout(buildTimesFrame(), 4);
}

QVBoxLayout *fdate::buildFolderLists()
{
    const FolderLists folderLists = makeFolderLists(QStringLiteral("Drive1"), QStringLiteral("Dir1"), this);
    driveList_ = folderLists.drives;
    folderTree_ = folderLists.folders;
    folderModel_ = folderLists.model;
    currentFolder_ = folderLists.current;
    // A long mount point must not widen the window past its size.
    driveList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps the drive list wide enough for at least six characters whatever its contents.
    driveList_->setMinimumContentsLength(6);

    auto *lists = new QVBoxLayout;
    lists->addWidget(driveList_);
    lists->addWidget(folderTree_, 1);
    return lists;
}

QVBoxLayout *fdate::buildFileColumn()
{
    patternBox_ = namedTextBox(QStringLiteral("pt"), this, QStringLiteral("Pattern of files to change"));
    patternButton_ = namedButton(QStringLiteral("Command1"), QStringLiteral("Ok"), this);
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setAccessibleName(QStringLiteral("Files"));
    // Extended selection allows several files to be marked with Shift and Ctrl, which Change
    // writes all at once.
    fileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the list skip measuring each row, which helps in folders with many files.
    fileList_->setUniformItemSizes(true);

    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(patternBox_, 1);
    patternRow->addWidget(patternButton_);
    auto *column = new QVBoxLayout;
    column->addLayout(patternRow);
    column->addWidget(fileList_, 1);
    return column;
}

QGridLayout *fdate::buildTimesFrame()
{
    createdBox_ = namedTextBox(QStringLiteral("txtCreationTime"), this);
    accessedBox_ = namedTextBox(QStringLiteral("txtAcces"), this);
    modifiedBox_ = namedTextBox(QStringLiteral("txtModif"), this);
    backButton_ = namedButton(QStringLiteral("chgt1(0)"), QStringLiteral("<"), this);
    forwardButton_ = namedButton(QStringLiteral("chgt1(1)"), QStringLiteral(">"), this);
    todayButton_ = namedButton(QStringLiteral("cmdNow"), QStringLiteral("Today"), this);
    changeButton_ = namedButton(QStringLiteral("cmdChanger"), QStringLiteral("Change"), this);
    initButton_ = namedButton(QStringLiteral("Command2"), QStringLiteral("Init Path"), this,
                              QStringLiteral("Init path to Application Path"));

    auto *times = new QGridLayout;
    // Same labels and order as change() uses when it reports a box that does not parse.
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"Created:", createdBox_}, {"Accessed:", accessedBox_}, {"Modified:", modifiedBox_}};
    int row = 0;
    for (const auto &[text, box] : boxes) {
        auto *label = new QLabel(QString::fromLatin1(text), this);
        label->setBuddy(box);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        times->addWidget(label, row, 0);
        // Each box spans columns 1 to 3, so the three day buttons below sit one per column under
        // it.
        times->addWidget(box, row, 1, 1, 3);
        box->installEventFilter(this);
        // As wide as a time needs, leaving the rest of the window to the lists.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000  00:00:00")) + 24);
        ++row;
    }
    for (QPushButton *b : {backButton_, forwardButton_, todayButton_}) {
        // Narrower than a usual button, so that the three fit under a time box.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Example: a label measuring 8 pixels gets a minimum width of 20.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
    }
    times->addWidget(backButton_, row, 1);
    times->addWidget(forwardButton_, row, 2);
    times->addWidget(todayButton_, row, 3);
    ++row;
    times->addWidget(changeButton_, row, 1, 1, 3);
    ++row;
    // The empty stretching row pushes Init Path to the bottom of the grid.
    times->setRowStretch(row, 1);
    ++row;
    times->addWidget(initButton_, row, 1, 1, 3);
    // Equal stretch on the three columns gives the three day buttons the same width.
    times->setColumnStretch(1, 1);
    times->setColumnStretch(2, 1);
    times->setColumnStretch(3, 1);
    return times;
}

} // namespace orvala::ui
