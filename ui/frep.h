#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace orvala {
struct SharedValues;
}

namespace orvala::ui {

// The path picker: a drive list of mounted volumes and a folder tree. "Ok" puts
// the chosen folder into ProjectPath; "Cancel" leaves ProjectPath as it was.
class frep : public QWidget {
    Q_OBJECT
public:
    explicit frep(SharedValues &values, QWidget *parent = nullptr);

    // The folder selected in the tree, without a final separator except for a root.
    QString selectedFolder() const;
    void selectFolder(const QString &folder);
    void chooseDrive(int index);

    static QStringList driveList();                       // "/" first
    static QString driveOf(const QString &path, const QStringList &drives);

signals:
    void finished(bool accepted);

private:
    void ok();
    void cancel();

    SharedValues &values_;
    QComboBox *driveList_ = nullptr;  // Drive1
    QTreeView *folderTree_ = nullptr; // Dir1
    QFileSystemModel *folderModel_ = nullptr;
};

} // namespace orvala::ui
