/*
 * Gives a QFileSystemModel folder tree a CurrentFolder tracker and builds the drive list and
 * folder tree pair that windows use. CurrentFolder records the path chosen by the user or the
 * window. While modelMoves_ is set, it ignores current-index moves caused by the model removing
 * rows, and it restores the path when the rows come back. followed_ keeps the current folder
 * scrolled into view until the user touches the tree.
 */
#include "ui/folder_tree.h"

#include "ui/frep.h"

#include <QComboBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

namespace orvala::ui {

CurrentFolder::CurrentFolder(QTreeView *tree, QFileSystemModel *model) : QObject(tree), tree_(tree), model_(model)
{
    // Slots run in the order they were connected: this one ahead of the selection
    // model's, which moves the current index off a row being removed...
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { modelMoves_ = true; });
    tree->setModel(model);
    // ...and these after it has moved.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { modelMoves_ = false; });
    connect(model, &QAbstractItemModel::rowsInserted, this, &CurrentFolder::restore);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CurrentFolder::restore);
    connect(model, &QFileSystemModel::directoryLoaded, this, &CurrentFolder::keepInView);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &CurrentFolder::currentChanged);
    // The filter covers the tree, its viewport and its scroll bar, so clicks, wheel turns and key
    // presses anywhere in the tree clear followed_.
    for (QObject *part : {static_cast<QObject *>(tree), static_cast<QObject *>(tree->viewport()),
                          static_cast<QObject *>(tree->verticalScrollBar())})
        part->installEventFilter(this);
}

bool CurrentFolder::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        if (watched == tree_)
            keepInView();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        followed_ = false;
        break;
    default:
        break;
    }
    // Events are only watched here and never consumed.
    return QObject::eventFilter(watched, event);
}

void CurrentFolder::keepInView()
{
    if (!followed_ || !tree_->isVisible())
        return;
    // After the view has laid out the rows just listed.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex current = tree_->currentIndex();
        // followed_ is checked again because the user may scroll between the queued call and this
        // one.
        if (followed_ && current.isValid())
            tree_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });
}

void CurrentFolder::currentChanged(const QModelIndex &current)
{
    // A move made by the model is not passed on, so path_ keeps the folder to restore.
    if (modelMoves_)
        return;
    path_ = model_->filePath(current);
    emit moved(path_);
}

void CurrentFolder::restore()
{
    // Nothing has been chosen yet, so there is nothing to restore.
    if (path_.isEmpty())
        return;
    const QModelIndex kept = model_->index(path_);
    // The folder is not listed again yet, or it is already current; a later insertion or layout
    // change retries.
    if (!kept.isValid() || kept == tree_->currentIndex())
        return;
    // The flag is set around the call so that currentChanged neither rewrites path_ nor emits
    // moved for the restore.
    modelMoves_ = true;
    tree_->setCurrentIndex(kept);
    modelMoves_ = false;
}

CurrentFolder *setUpFolderTree(QTreeView *tree, QFileSystemModel *model)
{
    // Only folders and drives are listed, without the "." and ".." entries.
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setRootPath(QStringLiteral("/"));
    auto *current = new CurrentFolder(tree, model);
    // Column 0, the name, is the only one kept.
    for (int c = 1; c < model->columnCount(); ++c)
        tree->hideColumn(c);
    tree->header()->hide();
    return current;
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
    lists.current = setUpFolderTree(lists.folders, lists.model);
    return lists;
}

void showFolder(QTreeView *tree, const QModelIndex &index)
{
    // This fires currentChanged, so a tree with a CurrentFolder records the folder and emits
    // moved.
    tree->setCurrentIndex(index);
    tree->expand(index);
    tree->scrollTo(index);
}

} // namespace orvala::ui
