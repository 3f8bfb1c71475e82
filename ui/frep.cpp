/*
 * A path picker that offers a combo box of mounted volume roots above a folder tree, both made by
 * makeFolderLists, and opens on the folder held in values_.ProjectPath. Ok writes the tree's
 * current folder back into ProjectPath, emits finished(true) and closes the child window. Cancel
 * emits finished(false) and leaves ProjectPath alone. The static driveList and driveOf helpers are
 * also called from ftrans to pick a default drive.
 */
#include "ui/frep.h"

#include "app/program_paths.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "ui/child_window.h"
#include "ui/folder_tree.h"
#include "ui/system_colours.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace orvala::ui {

frep::frep(SharedValues &values, QWidget *parent) : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("frep"));
    setWindowTitle(QStringLiteral("Select Path..."));

    const FolderLists folderLists = makeFolderLists(QStringLiteral("Drive1"), QStringLiteral("Dir1"), this);
    driveList_ = folderLists.drives;
    folderTree_ = folderLists.folders;
    folderModel_ = folderLists.model;

    // The static_casts give the initializer list one element type, QWidget *, so both lists share
    // the loop.
    for (QWidget *list : {static_cast<QWidget *>(driveList_), static_cast<QWidget *>(folderTree_)}) {
        const QColor background(128, 128, 255);
        setBackground(list, background);
        // The light orange would not be readable on this background.
        setForeground(list, readableOn(QColor(255, 224, 192), background));
    }

    auto *okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("Command9"));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command17"));
    // QKeySequence::Cancel is the platform's standard cancel key, so that key acts like the Cancel
    // button.
    cancelButton->setShortcut(QKeySequence::Cancel);
    connect(okButton, &QPushButton::clicked, this, &frep::ok);
    connect(cancelButton, &QPushButton::clicked, this, &frep::cancel);
    // Activating a folder in the tree accepts at once, exactly as Ok does.
    connect(folderTree_, &QTreeView::activated, this, &frep::ok);

    auto *v = new QVBoxLayout(this);
    v->addWidget(driveList_);
    v->addWidget(folderTree_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    v->addLayout(buttons);

    // Load: the drive and folder of ProjectPath; a path that names nothing leaves the defaults.
    const QString current = QDir::cleanPath(QDir::fromNativeSeparators(nativePath(values_.ProjectPath)));
    // An empty ProjectPath, or one that is not an existing directory, falls to the else branch,
    // which shows the root of whatever drive the combo box already holds.
    if (!values_.ProjectPath.isEmpty() && QFileInfo(current).isDir()) {
        // findText returns -1 when the combo box lacks that root, and the drive then stays as it
        // was.
        const int driveIndex = driveList_->findText(driveOf(current, driveList()));
        if (driveIndex >= 0)
            driveList_->setCurrentIndex(driveIndex);
        selectFolder(current);
    } else {
        selectFolder(driveList_->currentText());
    }
    connect(driveList_, &QComboBox::activated, this, &frep::chooseDrive);

    resize(twipsToPixels(3800), twipsToPixels(4500));
}

// "/" always comes first, then the root of each valid, ready mount other than "/", sorted and
// without repeats; for example mounts "/", "/mnt/usb" and "/boot" give {"/", "/boot", "/mnt/usb"}.
QStringList frep::driveList()
{
    QStringList drives{QStringLiteral("/")};
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && volume.rootPath() != QLatin1String("/"))
            others.append(volume.rootPath());
    }
    others.sort();
    others.removeDuplicates();
    return drives + others;
}

// Returns the longest drive that equals path or contains it, and "/" when none does, even if "/"
// is not in drives; for example "/mnt/usb/src" against {"/", "/mnt", "/mnt/usb"} gives "/mnt/usb".
QString frep::driveOf(const QString &path, const QStringList &drives)
{
    QString best = QStringLiteral("/");
    for (const QString &d : drives) {
        // Appending '/' keeps "/mnt" from matching "/mntx"; a root that already ends in '/' such
        // as "/" is used as it stands.
        const bool inside = path == d || path.startsWith(d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/'));
        if (inside && d.size() > best.size())
            best = d;
    }
    return best;
}

void frep::chooseDrive(int index)
{
    // Indexes outside the list are ignored, so the tree does not move.
    if (index < 0 || index >= driveList_->count())
        return;
    driveList_->setCurrentIndex(index);
    selectFolder(driveList_->itemText(index));
}

void frep::selectFolder(const QString &folder)
{
    // The index is invalid when the model does not know the path, and the tree is then left where
    // it is.
    const QModelIndex idx = folderModel_->index(folder);
    if (idx.isValid())
        showFolder(folderTree_, idx);
}

QString frep::selectedFolder() const
{
    const QModelIndex idx = folderTree_->currentIndex();
    // With no current item the result is empty, and ok() then leaves ProjectPath unchanged.
    if (!idx.isValid())
        return QString();
    const QString path = folderModel_->filePath(idx);
    // "/" is kept as is because cleaning would not help; any other path is cleaned so it has no
    // final separator, then given native separators.
    return QDir::toNativeSeparators(path == QLatin1String("/") ? path : QDir::cleanPath(path));
}

void frep::ok()
{
    const QString folder = selectedFolder();
    // Ok with nothing selected still reports acceptance, but ProjectPath keeps its old value.
    if (!folder.isEmpty())
        values_.ProjectPath = folder;
    emit finished(true);
    closeChildWindow(this);
}

void frep::cancel()
{
    emit finished(false);
    closeChildWindow(this);
}

} // namespace orvala::ui
