#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class QVBoxLayout;

namespace orvala {
struct AppContext;
}

namespace orvala::ui {

class CurrentFolder;

// The file times editor: a drive, folder and file listing; the creation, access
// and modification times of the picked file; Change writes the typed times on
// every selected file of the list.
class fdate : public QWidget {
    Q_OBJECT
public:
    explicit fdate(AppContext &context, QWidget *parent = nullptr);

    QString folder() const { return folder_; }
    void goToFolder(const QString &folder);
    void chooseDrive(int index);
    void applyPattern();             // Command1 "Ok"
    void showFileTimes(const QString &fileName);
    void moveOneDay(int days);       // chgt1(0) "<", chgt1(1) ">"
    void today();                    // cmdNow
    void change();                   // cmdChanger
    void initPath();                 // Command2

    // The name filters a ";"-separated pattern lists ("*.*" is every file, as users of the pattern expect).
    static QStringList nameFilters(const QString &pattern);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, one function a part; buildControls() puts them together (fdate_controls.cpp).
    void buildControls();
    QVBoxLayout *buildFolderLists();  // Drive1, Dir1
    QVBoxLayout *buildFileColumn();   // pt, its Ok button, File1
    QGridLayout *buildTimesFrame();   // the three time boxes and the buttons under them
    void connectControls();

    void load();
    void refreshFiles();
    void normalise(QLineEdit *box);
    QString fullPath(const QString &fileName) const;

    AppContext &context_;
    QString folder_;
    bool placed_ = false;
    bool refreshing_ = false;
    // False while the shown file comes from a file system that keeps no birth time.
    bool creationKept_ = true;

    QComboBox *driveList_ = nullptr;   // Drive1
    QTreeView *folderTree_ = nullptr;  // Dir1
    QFileSystemModel *folderModel_ = nullptr;
    CurrentFolder *currentFolder_ = nullptr;
    QListWidget *fileList_ = nullptr;      // File1
    QLineEdit *patternBox_ = nullptr;      // pt
    QPushButton *patternButton_ = nullptr; // Command1
    QLineEdit *createdBox_ = nullptr;      // txtCreationTime
    QLineEdit *accessedBox_ = nullptr;     // txtAcces
    QLineEdit *modifiedBox_ = nullptr;     // txtModif
    QPushButton *backButton_ = nullptr;    // chgt1(0)
    QPushButton *forwardButton_ = nullptr; // chgt1(1)
    QPushButton *todayButton_ = nullptr;   // cmdNow
    QPushButton *changeButton_ = nullptr;  // cmdChanger
    QPushButton *initButton_ = nullptr;    // Command2
};

} // namespace orvala::ui
