#pragma once

#include "gen/vbnet/vbnet_options.h"
#include "ui/generator_runners.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <utility>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace orvala {
struct AppContext;
}
namespace orvala::data {
class Database;
}

namespace orvala::ui {

class fmenu;
class frep;
class TableNameList;

// "Orvala Builder": picks the tables, the prefix, the output folder and the
// project name, and starts the VB.NET, VB6 and generate-all runs.
class fvbgen : public QWidget {
    Q_OBJECT
public:
    fvbgen(fmenu &frame, data::Database &database, GeneratorRunners runners, QWidget *parent = nullptr);

    // The move buttons: 0 ">>", 1 ">", 2 "<", 3 "<<".
    void moveTables(int k);
    // Adds the tables linked by a foreign key to the selected ones, one step at a time.
    void findAssociatedTables();
    void searchSourceList();
    // Moves the tables named in the selection file of the current path and prefix.
    void readSelectionFile();
    void choosePath();

    void generateVbNet();
    void generateVb6();
    void generateAll();

    // One tick of the arrow animation of the move buttons (the timer calls it).
    void arrowTick();

    QStringList sourceTables() const;
    QStringList selectedTables() const;
    QString projectName() const;
    // Everything a generator reads, gathered from the window and the shared values.
    gen::vbnet::VbNetOptions generationOptions() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The controls, one function a frame; buildControls() puts the frames together.
    void buildControls();
    void buildTableFrame(QHBoxLayout *row);               // the two lists, the search and move buttons
    QGridLayout *buildInputFrame(QHBoxLayout *optionRow); // prefix, path, project; the options into optionRow
    QHBoxLayout *buildRunFrame();                         // the run buttons and their green labels
    void buildOutputFrame(QVBoxLayout *column);           // progress, preview, connection text
    void load();
    void activated();
    void pathChanged(const QString &text);
    void pathLeft();
    void refreshDerived();
    // Returns the steps that failed and were passed over.
    QStringList runGenerator(gen::RunKind kind, bool alwaysReportEnd);
    void echoLine(const QString &line);
    void flushPreview();

    fmenu &frame_;
    AppContext &context_;
    data::Database &database_;
    GeneratorRunners runners_;

    TableNameList *sourceList_ = nullptr;         // tdn
    TableNameList *selectedList_ = nullptr;       // tdn1
    QLineEdit *searchBox_ = nullptr;              // s_t
    std::array<QPushButton *, 4> moveButtons_{};  // tadd(0) to tadd(3)
    QPushButton *linkedTablesButton_ = nullptr;   // intelli
    QLineEdit *prefixBox_ = nullptr;              // dbn
    QLabel *classFileLabel_ = nullptr;            // gnn
    QCheckBox *webConfigBox_ = nullptr;           // gwcf
    QCheckBox *joinClassesBox_ = nullptr;         // gcfk
    QLineEdit *pathBox_ = nullptr;                // pn
    QPushButton *pathButton_ = nullptr;           // chpth(1)
    QLineEdit *projectNameBox_ = nullptr;         // png
    QLineEdit *projectFolderBox_ = nullptr;       // ppg
    QProgressBar *progressBar_ = nullptr;         // pb1
    QPlainTextEdit *preview_ = nullptr;           // gnl
    QLineEdit *connectionBox_ = nullptr;          // cnxstr
    QTimer *arrowTimer_ = nullptr;                // Timer2

    std::array<int, 2> arrowPhase_{}; // of ">>"/"<<" and of ">"/"<"
    QString previewPending_;          // echoed lines not yet shown
    std::pair<QString, QString> previewMask_; // the run's connection text, and as the preview shows it
    QElapsedTimer sinceFlush_;
    QPointer<frep> picker_;
    bool placed_ = false;
};

} // namespace orvala::ui
