#include "ui/table_name_list.h"

namespace orvala::ui {

namespace {

// Sorts ignoring case; names equal but for case keep a fixed order.
class TableNameItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem &other) const override
    {
        const QString a = text();
        const QString b = other.text();
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    }
};

} // namespace

TableNameList::TableNameList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);
}

void TableNameList::addNames(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // One sort for the whole batch instead of one insertion search per name.
    setSortingEnabled(false);
    for (const QString &name : names)
        addItem(new TableNameItem(name));
    setSortingEnabled(true);
    sortItems(Qt::AscendingOrder);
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
    QStringList result;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->isSelected())
            result.append(item(i)->text());
    }
    return result;
}

void TableNameList::removeSelected()
{
    for (int i = count() - 1; i >= 0; --i) {
        if (item(i)->isSelected())
            delete takeItem(i);
    }
}

bool TableNameList::removeFirst(const QString &name)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() == name) {
            delete takeItem(i);
            return true;
        }
    }
    return false;
}

} // namespace orvala::ui
