/*
 * Keeps the names in a string list model behind a sorting proxy that the view shows. Every change
 * rebuilds the whole string list through replaceAll, which resets the model once and then
 * re-selects names by counting them, so equal names are handled item by item. Rows given to count,
 * nameAt and setCurrentRow are proxy rows, in sorted order; removeSelected maps them back to rows
 * of the unsorted list.
 */
#include "ui/table_name_list.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace orvala::ui {

bool TableNameList::ListOrder::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString a = left.data().toString();
    const QString b = right.data().toString();
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Ignoring case first, then an exact comparison as tie-break: "Abc" sorts before "abc" because
    // 'A' < 'a', in whatever order the two were added.
    return c != 0 ? c < 0 : a < b;
}

TableNameList::TableNameList(QWidget *parent) : QListView(parent)
{
    sorted_.setSourceModel(&names_);
    // With dynamic sorting on by default, the proxy sorts again after each reset of names_.
    sorted_.sort(0);
    setModel(&sorted_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void TableNameList::replaceAll(const QStringList &names, const QStringList &selected)
{
    // One reset of the model instead of one model signal per name; the proxy sorts once.
    names_.setStringList(names);
    if (selected.isEmpty())
        return;
    // Counts per name so that equal items are re-selected only as often as they were selected:
    // ["a"] over the names ["a", "a"] selects only the first "a" row.
    QHash<QString, int> reselect;
    for (const QString &name : selected)
        ++reselect[name];
    QItemSelection selection;
    for (int row = 0; row < sorted_.rowCount(); ++row) {
        const QModelIndex index = sorted_.index(row, 0);
        auto it = reselect.find(index.data().toString());
        if (it != reselect.end() && *it > 0) {
            --*it;
            selection.select(index, index);
        }
    }
    // One select call with the whole selection instead of one per row.
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TableNameList::addNames(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // Passing the current selection carries it over the reset.
    replaceAll(names_.stringList() + names, selectedNames());
}

QStringList TableNameList::names() const
{
    QStringList result;
    result.reserve(count());
    for (int row = 0; row < count(); ++row)
        result.append(nameAt(row));
    return result;
}

QString TableNameList::nameAt(int row) const { return sorted_.index(row, 0).data().toString(); }

QStringList TableNameList::selectedNames() const
{
    // Not selectedRows(): it tests each row against every range, quadratic on a scattered selection.
    QModelIndexList rows = selectionModel()->selectedIndexes();
    // Indexes come in the order of their selection ranges; sorting puts them in row order, the
    // list order the header promises.
    std::sort(rows.begin(), rows.end());
    QStringList result;
    result.reserve(rows.size());
    for (const QModelIndex &index : rows)
        result.append(index.data().toString());
    return result;
}

void TableNameList::removeSelected()
{
    if (!selectionModel()->hasSelection())
        return;
    const QStringList all = names_.stringList();
    std::vector<bool> selected(all.size(), false); // by row of the unsorted names
    // Marks by source row, because a sorted row number says nothing about a name's place in
    // names_.
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        selected[sorted_.mapToSource(index).row()] = true;
    QStringList kept;
    kept.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!selected[i])
            kept.append(all[i]);
    }
    // No selection to carry over: the selected items are the ones removed.
    replaceAll(kept, {});
}

QStringList TableNameList::removeNames(const QStringList &names)
{
    QHash<QString, int> wanted; // how many items of each name are still to remove
    for (const QString &name : names)
        ++wanted[name];
    QHash<QString, int> present;
    QStringList kept;
    for (const QString &name : names_.stringList()) {
        auto it = wanted.find(name);
        if (it != wanted.end() && *it > 0) {
            --*it;
            ++present[name];
        } else {
            kept.append(name);
        }
    }
    // Walks the given names so that the result follows their order, with present capping each name
    // at the number of items found: given ["a", "b", "a"] over ["a", "c"], removed is ["a"] and
    // kept is ["c"].
    QStringList removed;
    for (const QString &name : names) {
        auto it = present.find(name);
        if (it != present.end() && *it > 0) {
            --*it;
            removed.append(name);
        }
    }
    if (removed.isEmpty())
        return removed;
    // Items not removed keep their selection.
    replaceAll(kept, selectedNames());
    return removed;
}

// Skips replaceAll: with no names there is nothing to re-select.
void TableNameList::clear() { names_.setStringList({}); }

void TableNameList::setCurrentRow(int row, QItemSelectionModel::SelectionFlags command)
{
    selectionModel()->setCurrentIndex(sorted_.index(row, 0), command);
}

} // namespace orvala::ui
