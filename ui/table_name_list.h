#pragma once

#include <QListWidget>
#include <QStringList>

namespace orvala::ui {

// A list of table names that keeps itself sorted ignoring case, with extended
// multiple selection.
class TableNameList : public QListWidget {
    Q_OBJECT
public:
    explicit TableNameList(QWidget *parent = nullptr);

    void addNames(const QStringList &names);
    QStringList names() const;          // in list order
    QStringList selectedNames() const;  // in list order
    void removeSelected();
    // Removes the first item whose text equals `name` exactly; false when there is none.
    bool removeFirst(const QString &name);
};

} // namespace orvala::ui
