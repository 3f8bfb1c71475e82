#pragma once

#include "tools/transform/background_run.h"
#include "tools/transform/rules.h"
#include "tools/transform/transform_run.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class QVBoxLayout;

namespace orvala::ui {

class CurrentFolder;
class fmenu;

// "Source Code Analyze and Transformation": the rule editor, rule files, the
// choice of folder and pattern, the run over the listed files and the export of
// its counts.
class ftrans : public QWidget {
    Q_OBJECT
public:
    explicit ftrans(fmenu &frame, QWidget *parent = nullptr);

    // Opens a written workbook; replaced in tests. False when nothing could open it.
    std::function<bool(const QString &path)> openWorkbook;

    void chooseOperation(int index);   // tc1(0)
    void addRule();                    // Command6
    void removeRule();                 // Command7
    void removeAllRules();             // Command4
    void loadRules();                  // Command2
    void saveRules();                  // Command9
    void applyPattern();               // Command5
    void chooseDrive(int index);       // Unite1
    void chooseFolder(const QString &folder); // Repertoire1
    void run();                        // Command1
    void exportCounts();               // Command10

    const QList<transform::Rule> &rules() const { return rules_; }
    QString folder() const { return folder_; }
    QStringList listedFiles() const;
    bool isRunning() const { return run_->isRunning(); }
    QString lastWorkbook() const { return lastWorkbook_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls, one function a part; buildControls() puts them together (ftrans_controls.cpp).
    void buildControls();
    QVBoxLayout *buildSourceFrame();  // drive, folder tree, pattern and file list
    QGridLayout *buildRuleEditor();   // the choosers, the texts, the rule list and the rule file
    QVBoxLayout *buildRunFrame();     // results file, trims, run, counts and the figures
    void connectControls();

    void load();
    void activated();
    void rebuildRuleList();
    void setRunning(bool running);
    void runFinished();
    // The rule file named in fn: a relative name lies in the source folder, for Load and Save alike.
    QString ruleFilePath(const QString &name) const;
    void showRuleFolder();

    fmenu &frame_;
    QList<transform::Rule> rules_;
    QString folder_;
    bool placed_ = false;

    // The last run, and what it ran on: its counts are stale once either changes.
    std::optional<transform::RunResult> lastRun_;
    QList<transform::Rule> rulesOfRun_;
    QStringList filesOfRun_;
    transform::BackgroundRun *run_ = nullptr;
    QString lastWorkbook_;

    QComboBox *driveList_ = nullptr;            // Unite1
    QTreeView *folderTree_ = nullptr;           // Repertoire1
    QFileSystemModel *folderModel_ = nullptr;
    CurrentFolder *currentFolder_ = nullptr;
    QListWidget *fileList_ = nullptr;           // File1
    QLineEdit *patternBox_ = nullptr;           // fdif
    QPushButton *patternButton_ = nullptr;      // Command5
    std::array<QComboBox *, 4> ruleChoosers_{}; // tc1(0) to tc1(3)
    QLineEdit *findBox_ = nullptr;              // o
    QLineEdit *replacementBox_ = nullptr;       // d
    QPushButton *addButton_ = nullptr;          // Command6
    QPushButton *removeButton_ = nullptr;       // Command7
    QPushButton *removeAllButton_ = nullptr;    // Command4
    QListWidget *ruleList_ = nullptr;           // rl
    QLineEdit *ruleFileBox_ = nullptr;          // fn
    QPushButton *loadButton_ = nullptr;         // Command2
    QPushButton *saveButton_ = nullptr;         // Command9
    QLabel *ruleFolderLabel_ = nullptr;         // the folder of the rule file
    QLineEdit *resultsFileBox_ = nullptr;       // rc
    QCheckBox *trimLeftBox_ = nullptr;          // trml
    QCheckBox *trimRightBox_ = nullptr;         // trmr
    QPushButton *runButton_ = nullptr;          // Command1
    QPushButton *countsButton_ = nullptr;       // Command10
    QPlainTextEdit *progressBox_ = nullptr;     // t1
    std::array<QLabel *, 5> figureLabels_{};    // rs1 to rs5
    QLabel *workbookPathLabel_ = nullptr;
};

} // namespace orvala::ui
