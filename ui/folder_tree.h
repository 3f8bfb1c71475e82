#pragma once

class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QString;
class QTreeView;
class QWidget;

namespace orvala::ui {

// Shows the folders of the whole file system in a tree of names only (no size,
// type or date columns, no header), as the path pickers and tool windows list them.
void setUpFolderTree(QTreeView *tree, QFileSystemModel *model);

// The drive list (the mounted volumes, "/" first) and the folder tree of a window,
// with the control names the window gives them.
struct FolderLists {
    QComboBox *drives = nullptr;
    QTreeView *folders = nullptr;
    QFileSystemModel *model = nullptr;
};
FolderLists makeFolderLists(const QString &driveListName, const QString &folderTreeName, QWidget *parent);

// Makes the folder at `index` the tree's current one, opened and scrolled into view.
void showFolder(QTreeView *tree, const QModelIndex &index);

} // namespace orvala::ui
