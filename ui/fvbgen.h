#pragma once

#include "data/session.h"
#include "gen/run_report.h"
#include "gen/vbnet/vbnet_options.h"
#include "ui/generator_runners.h"
#include "ui/wait_cursor.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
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
class ConnectionJob;
}
namespace orvala::gen {
class BackgroundGeneration;
}

namespace orvala::ui {

class fmenu;
class frep;
class TableNameList;

// "Orvala Builder": picks the tables, the prefix, the output folder and the
// project name, and starts the VB.NET, VB6 and generate-all runs. It lists the
// catalogue of the session it was opened on; a run generates from a snapshot
// of that session on a worker, and is refused when the session has no
// connection or is no longer the one the window lists.
class fvbgen : public QWidget {
    Q_OBJECT
public:
    fvbgen(fmenu &frame, GeneratorRunners runners, QWidget *parent = nullptr);
    // A run still going stops at its next table.
    ~fvbgen() override;

    // The move buttons: 0 ">>", 1 ">", 2 "<", 3 "<<".
    void moveTables(int k);
    // Adds the tables linked by a foreign key to the selected ones, one step at a time.
    void findAssociatedTables();
    void searchSourceList();
    // Moves the tables named in the selection file of the current path and prefix.
    void readSelectionFile();
    void choosePath();

    // Each starts a run on a worker and returns; the end is shown when it is over.
    void generateVbNet();
    void generateVb6();
    void generateAll();
    // A run, or the read of the linked tables, is going.
    bool isBusy() const;

    // One tick of the arrow animation of the move buttons (the timer calls it).
    void arrowTick();

    QStringList sourceTables() const;
    QStringList selectedTables() const;
    QString projectName() const;
    // Everything a generator reads, gathered from the window and the session it lists.
    gen::vbnet::VbNetOptions generationOptions(const data::SessionState &session) const;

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
    void runGenerator(gen::RunKind kind);
    void showPreview(const QString &text);
    void runFinished(const gen::RunResult &result, const QString &connectionError);
    void setRunning(bool running);

    fmenu &frame_;
    AppContext &context_;
    GeneratorRunners runners_;
    gen::BackgroundGeneration *generation_ = nullptr;
    data::ConnectionJob *linkedTablesRead_ = nullptr;
    int listedGeneration_ = 0; // the session state whose tables the window lists
    gen::RunKind runKind_ = gen::RunKind::VbNet;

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
    std::array<QWidget *, 6> runControls_{};      // Command19, Command11, Command18 and their green labels

    std::array<int, 2> arrowPhase_{}; // of ">>"/"<<" and of ">"/"<"
    std::pair<QString, QString> previewMask_; // the run's connection text, and as the preview shows it
    QPointer<frep> picker_;
    std::optional<WaitCursor> busyCursor_; // while a run goes or the linked tables are read (never both)
    bool placed_ = false;
};

} // namespace orvala::ui
