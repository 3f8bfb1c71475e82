#pragma once

class QFileSystemModel;
class QTreeView;

namespace orvala::ui {

// Shows the folders of the whole file system in a tree of names only (no size,
// type or date columns, no header), as the path pickers and tool windows list them.
void setUpFolderTree(QTreeView *tree, QFileSystemModel *model);

} // namespace orvala::ui
