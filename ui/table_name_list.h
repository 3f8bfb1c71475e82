#pragma once

#include <QListWidget>
#include <QStringList>

namespace orvala::ui {

// A list of table names that keeps itself sorted ignoring case, with extended
// multiple selection. Names are added and removed in bulk (one model reset per
// change), so that moving tens of thousands of names stays linear.
class TableNameList : public QListWidget {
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

private:
    // Shows exactly `sorted` (already in list order), with the items named in
    // `selected` selected again.
    void replaceAll(const QStringList &sorted, const QStringList &selected);
};

} // namespace orvala::ui
