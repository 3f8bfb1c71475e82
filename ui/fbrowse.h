#pragma once

#include "app/app_context.h"
#include "tools/browser/browser_query.h"
#include "tools/browser/grid_export.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QThread;
class QToolButton;

namespace orvala::tools::browser {
class GridModel;
}

namespace orvala::ui {

class fmenu;
class LabelTabs;

// The "DataBase Browser": the rows of one table of the current connection,
// sorted, narrowed by a value or a range, counted, and exported to a spreadsheet.
class fbrowse : public QWidget {
    Q_OBJECT
public:
    // Called with the path of a finished export; the application opens it with
    // the desktop's default program.
    using FileOpener = std::function<void(const QString &path)>;
    // Asks for the folder exports go to; an empty answer keeps the current one.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &current)>;

    // `quoting` is the identifier quoting of the current connection's driver.
    fbrowse(AppContext &context, const QStringList &tables, const tools::browser::NameQuoting &quoting,
            QWidget *parent = nullptr);
    ~fbrowse() override;

    void openTable();                // Command2, double click on t
    void sort(bool descending);      // c_srt(0), c_srt(1)
    void selectValue();              // Command7
    void searchRange();              // Command10
    void exportGrid();               // Command4
    void chooseTab(int index);       // chdbc(i)
    void cancelWork();               // Esc, Stop

    bool isBusy() const;
    tools::browser::GridModel *gridModel() const { return model_; }
    QString exportFolder() const { return exportFolder_; }
    void setExportFolder(const QString &folder) { exportFolder_ = folder; }
    void setFileOpener(FileOpener opener) { openFile_ = std::move(opener); }
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

signals:
    void exportFinished(const tools::browser::ExportOutcome &outcome, const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The controls, one function a part; buildControls() puts them together (fbrowse_controls.cpp).
    void buildControls();
    QGridLayout *buildTableFrame();        // t and its open button
    QGridLayout *buildCountAndExportRow(); // nr, the export and export folder buttons
    QWidget *buildSortPanel();             // dbs(0)
    QWidget *buildValuePanel();            // dbs(1)
    QWidget *buildRangePanel();            // dbs(2)
    QHBoxLayout *buildStatusRow();         // the status text, the progress bar and Stop
    void buildGrid();                      // ss2
    void connectControls();

    QString selectedTable() const;
    void runQuery(const tools::browser::BrowserQuery &query);
    void takeCriteriaColumn(int column);
    void currentCellChanged(const QModelIndex &current);
    void showBusy(bool busy);
    void showFailure(const QString &message);
    void exportDone(const tools::browser::ExportOutcome &outcome, const QString &path);

    AppContext &context_;
    tools::browser::NameQuoting quoting_;
    // The connection the grid reads, taken when the window opens: exports read
    // the same database as the rows on show, whatever is connected since.
    QString odbcConnection_;
    int loginTimeoutSeconds_ = 0;
    QString connectionError_;
    bool placed_ = false;
    bool openingTable_ = false;
    std::array<QString, 2> rewrittenDates_; // what the search last wrote into sfr, sto
    QString exportFolder_;
    FileOpener openFile_;
    FolderChooser chooseFolder_;
    QThread *exportThread_ = nullptr; // deletes itself when it ends
    std::shared_ptr<data::CancelToken> exportToken_;

    tools::browser::GridModel *model_ = nullptr;
    QWidget *commandBand_ = nullptr;               // the commands above the grid
    QListWidget *tableList_ = nullptr;             // t
    QToolButton *openButton_ = nullptr;            // Command2
    QLineEdit *countBox_ = nullptr;                // nr
    QToolButton *exportButton_ = nullptr;          // Command4
    QToolButton *exportFolderButton_ = nullptr;    // export folder
    LabelTabs *criteriaTabs_ = nullptr;            // chdbc(0..2)
    QStackedWidget *criteriaPanels_ = nullptr;     // dbs(0..2)
    QLineEdit *columnBox_ = nullptr;               // c
    std::array<QToolButton *, 2> sortButtons_{};   // c_srt(0), c_srt(1)
    QLineEdit *valueColumnBox_ = nullptr;          // cv1
    QLineEdit *valueBox_ = nullptr;                // v
    std::array<QRadioButton *, 4> matchOptions_{}; // s1(0..3)
    QToolButton *selectButton_ = nullptr;          // Command7
    QLineEdit *rangeColumnBox_ = nullptr;          // cv2
    QLineEdit *fromBox_ = nullptr;                 // sfr
    QLineEdit *toBox_ = nullptr;                   // sto
    QToolButton *searchButton_ = nullptr;          // Command10
    QLineEdit *typeBox_ = nullptr;                 // tp (hidden)
    QLineEdit *wildcardBox_ = nullptr;             // gc (hidden)
    QLabel *statusLabel_ = nullptr;                // status text
    QProgressBar *progressBar_ = nullptr;          // busy / export progress
    QPushButton *stopButton_ = nullptr;            // Stop
    QTableView *gridView_ = nullptr;               // ss2
};

} // namespace orvala::ui
