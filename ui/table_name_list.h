#pragma once

#include <QItemSelectionModel>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QStringListModel>

namespace orvala::ui {

// A list of table names shown sorted ignoring case, with extended multiple
// selection. Names are added and removed in bulk (one model reset per change),
// so that moving tens of thousands of names stays linear.
class TableNameList : public QListView {
    Q_OBJECT
public:
    explicit TableNameList(QWidget *parent = nullptr);

    void addNames(const QStringList &names);
    QStringList names() const;          // in list order
    QStringList selectedNames() const;  // in list order
    void removeSelected();
    // Removes, for each name given, the first item whose text equals it exactly
    // (a name given twice removes two items); returns the names removed, in the
    // order given.
    QStringList removeNames(const QStringList &names);
    void clear();

    int count() const { return sorted_.rowCount(); }
    QString nameAt(int row) const;      // row in list order
    void setCurrentRow(int row, QItemSelectionModel::SelectionFlags command);

private:
    // Names equal but for case keep a fixed order, whatever order they came in.
    class ListOrder : public QSortFilterProxyModel {
    protected:
        bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    };

    // Holds exactly `names` (in any order), with the names in `selected` selected again.
    void replaceAll(const QStringList &names, const QStringList &selected);

    QStringListModel names_;
    ListOrder sorted_;
};

} // namespace orvala::ui
