#include "ui/folder_tree.h"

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

} // namespace orvala::ui
