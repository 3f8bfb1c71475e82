#include "ui/folder_tree.h"

#include "ui/frep.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace orvala::ui {

void setUpFolderTree(QTreeView *tree, QFileSystemModel *model)
{
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setRootPath(QStringLiteral("/"));
    tree->setModel(model);
    for (int c = 1; c < model->columnCount(); ++c)
        tree->hideColumn(c);
    tree->header()->hide();
}

FolderLists makeFolderLists(const QString &driveListName, const QString &folderTreeName, QWidget *parent)
{
    FolderLists lists;
    lists.drives = new QComboBox(parent);
    lists.drives->setObjectName(driveListName);
    lists.drives->setAccessibleName(QStringLiteral("Drive"));
    lists.drives->addItems(frep::driveList());
    lists.model = new QFileSystemModel(parent);
    lists.folders = new QTreeView(parent);
    lists.folders->setObjectName(folderTreeName);
    lists.folders->setAccessibleName(QStringLiteral("Folder"));
    setUpFolderTree(lists.folders, lists.model);
    return lists;
}

void showFolder(QTreeView *tree, const QModelIndex &index)
{
    tree->setCurrentIndex(index);
    tree->expand(index);
    tree->scrollTo(index);
}

} // namespace orvala::ui
