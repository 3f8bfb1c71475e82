#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QTreeView;
class QWidget;

namespace orvala::ui {

// Keeps a folder tree's current folder where the user or the window put it.
// QFileSystemModel drops the row of a folder and adds it back later (a folder
// made after its parent was listed, or whose details changed); meanwhile the
// selection model moves the current index to a neighbour. Such moves are not
// passed on, and the folder is made current again once its row is back.
// Until the user scrolls or moves in the tree, the current folder is kept in
// view: the tree is scrolled to it when it is shown and again as the folders
// above it are listed (which moves its row down).
class CurrentFolder : public QObject {
    Q_OBJECT
public:
    // Gives the tree its model: it must hear of a removal before the selection model does.
    CurrentFolder(QTreeView *tree, QFileSystemModel *model);

signals:
    // The current folder changed, by the user or the window, not by the model.
    void moved(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentChanged(const QModelIndex &current);
    void restore();
    void keepInView();

    QTreeView *tree_;
    QFileSystemModel *model_;
    QString path_;          // the folder last made current by the user or the window
    bool modelMoves_ = false;
    bool followed_ = true; // false once the user scrolled or moved in the tree
};

// Shows the folders of the whole file system in a tree of names only (no size,
// type or date columns, no header), as the path pickers and tool windows list them.
CurrentFolder *setUpFolderTree(QTreeView *tree, QFileSystemModel *model);

// The drive list (the mounted volumes, "/" first) and the folder tree of a window,
// with the control names the window gives them.
struct FolderLists {
    QComboBox *drives = nullptr;
    QTreeView *folders = nullptr;
    QFileSystemModel *model = nullptr;
    CurrentFolder *current = nullptr;
};
FolderLists makeFolderLists(const QString &driveListName, const QString &folderTreeName, QWidget *parent);

// Makes the folder at `index` the tree's current one, opened and scrolled into view.
void showFolder(QTreeView *tree, const QModelIndex &index);

} // namespace orvala::ui
