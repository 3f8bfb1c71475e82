#include "ui/table_name_list.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvala::ui {

namespace {

// Ignoring case; names equal but for case keep a fixed order.
bool listOrder(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

} // namespace

TableNameList::TableNameList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list sorts itself in addNames(); the widget's own sort is case sensitive.
    setSortingEnabled(false);
    setUniformItemSizes(true);
}

void TableNameList::replaceAll(const QStringList &sorted, const QStringList &selected)
{
    // One removal and one insertion of all rows instead of one model signal per name.
    setUpdatesEnabled(false);
    clear();
    addItems(sorted);
    if (!selected.isEmpty()) {
        QHash<QString, int> reselect;
        for (const QString &name : selected)
            ++reselect[name];
        QItemSelection selection;
        for (int i = 0; i < count(); ++i) {
            auto it = reselect.find(item(i)->text());
            if (it != reselect.end() && *it > 0) {
                --*it;
                selection.select(model()->index(i, 0), model()->index(i, 0));
            }
        }
        selectionModel()->select(selection, QItemSelectionModel::Select);
    }
    setUpdatesEnabled(true);
}

void TableNameList::addNames(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QStringList added = names;
    std::sort(added.begin(), added.end(), listOrder);
    const QStringList current = this->names();
    QStringList merged;
    merged.reserve(current.size() + added.size());
    std::merge(current.cbegin(), current.cend(), added.cbegin(), added.cend(), std::back_inserter(merged), listOrder);
    replaceAll(merged, selectedNames());
}

QStringList TableNameList::names() const
{
    QStringList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(item(i)->text());
    return result;
}

QStringList TableNameList::selectedNames() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QStringList result;
    result.reserve(rows.size());
    for (int row : rows)
        result.append(item(row)->text());
    return result;
}

void TableNameList::removeSelected()
{
    if (!selectionModel()->hasSelection())
        return;
    std::vector<bool> selected(count(), false);
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        selected[index.row()] = true;
    QStringList kept;
    for (int i = 0; i < count(); ++i) {
        if (!selected[i])
            kept.append(item(i)->text());
    }
    replaceAll(kept, {});
}

QStringList TableNameList::removeNames(const QStringList &names)
{
    QHash<QString, int> wanted; // how many items of each name are still to remove
    for (const QString &name : names)
        ++wanted[name];
    QHash<QString, int> present;
    QStringList kept;
    for (int i = 0; i < count(); ++i) {
        const QString text = item(i)->text();
        auto it = wanted.find(text);
        if (it != wanted.end() && *it > 0) {
            --*it;
            ++present[text];
        } else {
            kept.append(text);
        }
    }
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

} // namespace orvala::ui
