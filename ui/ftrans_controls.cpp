/*
 * Builds the ftrans window's widgets and arranges them in nested layouts. buildControls puts the
 * source frame and the rule editor side by side above the run frame. Each build function creates
 * its widgets, stores them in ftrans members for the logic in ftrans.cpp, and returns the layout
 * that holds them. The qualifier choosers are sized from every operation's choice lists, so their
 * width stays the same whichever operation later fills them. The member pointers are assigned in
 * these functions, so buildControls must run before other code uses them.
 */
#include "ui/ftrans.h"

#include "tools/transform/operation_choices.h"
#include "ui/folder_tree.h"
#include "ui/named_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

// The transformation window's controls and their layout; what they do is in ftrans.cpp.

namespace orvala::ui {

namespace {

// The most characters an entry of qualifier chooser k (1 to 3) holds, whatever the operation.
int longestEntry(int k)
{
    // qsizetype is the type QString::size returns, so std::max compares like types; the result is
    // narrowed to int only on return.
    qsizetype longest = 0;
    // Every operation index, from 0 up to the count of operation names, is asked for its choices,
    // so the width covers whichever operation is picked later.
    for (int operation = 0; operation < transform::operationNames().size(); ++operation) {
        const transform::OperationChoices choices = transform::operationChoices(operation);
        // k - 1 picks the list: chooser 1 reads position, 2 reads condition, 3 reads place. k must
        // be 1 to 3 to stay inside this three-entry array.
        const QStringList *entries[] = {&choices.position, &choices.condition, &choices.place};
        for (const QString &entry : *entries[k - 1])
            longest = std::max(longest, entry.size());
    }
    // For example, if the longest place entry across all operations has 12 characters,
    // longestEntry(3) returns 12 and chooser 3 reserves room for 12 characters.
    return static_cast<int>(longest);
}

} // namespace

void ftrans::buildControls()
{
    // Source on the left, rules beside it, run and results below.
    auto *top = new QHBoxLayout;
    // The stretch factors 2 and 3 give the source frame two fifths of the top row's spare width
    // and the rule editor three fifths.
    top->addLayout(buildSourceFrame(), 2);
    top->addLayout(buildRuleEditor(), 3);
    // Constructing outer with this makes it the window's layout. The top row's stretch of 1
    // against the run frame's default 0 sends all added height to the top row.
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buildRunFrame());
}

QVBoxLayout *ftrans::buildSourceFrame()
{
    // The drive list, the folder tree, its model and the current folder come back together and are
    // copied into members, so the logic in ftrans.cpp can reach them.
    const FolderLists folderLists = makeFolderLists(QStringLiteral("Unite1"), QStringLiteral("Repertoire1"), this);
    driveList_ = folderLists.drives;
    folderTree_ = folderLists.folders;
    folderModel_ = folderLists.model;
    currentFolder_ = folderLists.current;
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setEnabled(false);
    auto *filesLabel = new QLabel(QStringLiteral("Files to change :"), this);
    patternBox_ = namedTextBox(QStringLiteral("fdif"), this,
                               QStringLiteral("Enter the extension of the files to be changed (like *.frm)"));
    filesLabel->setBuddy(patternBox_);
    patternButton_ = namedButton(QStringLiteral("Command5"), QStringLiteral("Ok"), this,
                                 QStringLiteral("Valid your extension choice to display the files to be changed"));

    // The folder tree has stretch 2 and the file list 1, so the tree takes two thirds of the spare
    // height. The label and the pattern row keep their natural height.
    auto *source = new QVBoxLayout;
    source->addWidget(driveList_);
    source->addWidget(folderTree_, 2);
    source->addWidget(filesLabel);
    auto *patternRow = new QHBoxLayout;
    // The pattern box takes the row's spare width; the Ok button keeps its own size.
    patternRow->addWidget(patternBox_, 1);
    patternRow->addWidget(patternButton_);
    source->addLayout(patternRow);
    source->addWidget(fileList_, 1);
    return source;
}

QGridLayout *ftrans::buildRuleEditor()
{
    auto *rulesLabel = new QLabel(QStringLiteral("Analyzes / Changes to be made"), this);
    // Four choosers are made, with object names tc1(0) to tc1(3). Index 0 is the label's buddy and
    // is not sized by longestEntry; indices 1 to 3 are the qualifiers.
    for (int i = 0; i < 4; ++i) {
        ruleChoosers_[i] = new QComboBox(this);
        ruleChoosers_[i]->setObjectName(QStringLiteral("tc1(%1)").arg(i));
    }
    // The qualifiers are filled later, by the operation: each is as wide as its longest entry.
    for (int k = 1; k < 4; ++k) {
        // With this policy the size hint comes from the minimum contents length, not from the
        // current items. An empty chooser is therefore already as wide as its longest possible
        // entry. The loop runs k from 1 to 3 to match longestEntry's range.
        ruleChoosers_[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ruleChoosers_[k]->setMinimumContentsLength(longestEntry(k));
    }
    rulesLabel->setBuddy(ruleChoosers_[0]);
    findBox_ = namedTextBox(QStringLiteral("o"), this,
                            QStringLiteral("Enter a word or a short sentence to be changed in all files selected"));
    replacementBox_ = namedTextBox(
        QStringLiteral("d"), this,
        QStringLiteral("Enter a word or a short sentence replacing text on the left in all files selected"));
    addButton_ = namedButton(QStringLiteral("Command6"), QStringLiteral("Add"), this,
                             QStringLiteral("Valid and add the words to be changed in your current selection"));
    removeButton_ = namedButton(QStringLiteral("Command7"), QStringLiteral("Remove"), this,
                                QStringLiteral("Remove the selected line"));
    removeAllButton_ =
        namedButton(QStringLiteral("Command4"), QStringLiteral("Rem. All"), this, QStringLiteral("Remove all lines"));
    ruleList_ = new QListWidget(this);
    ruleList_->setObjectName(QStringLiteral("rl"));
    ruleList_->setToolTip(QStringLiteral("This is the list of your analysis or transformation rules"));
    auto *ruleFileLabel = new QLabel(QStringLiteral("Changes / Analysis File"), this);
    ruleFileBox_ = namedTextBox(QStringLiteral("fn"), this,
                                QStringLiteral("Enter the file name to save list of changes definitions"));
    ruleFileLabel->setBuddy(ruleFileBox_);
    loadButton_ = namedButton(QStringLiteral("Command2"), QStringLiteral("Load"), this,
                              QStringLiteral("Load other list of changes and analysis"));
    saveButton_ = namedButton(QStringLiteral("Command9"), QStringLiteral("Save"), this,
                              QStringLiteral("Save this list of changes and analysis with this file name"));
    // The label is created without text. It wraps and can be selected with the mouse, so long text
    // stays inside the editor's width and can be copied.
    ruleFolderLabel_ = new QLabel(this);
    ruleFolderLabel_->setObjectName(QStringLiteral("ruleFolder"));
    ruleFolderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ruleFolderLabel_->setWordWrap(true);

    // Row 0 holds the caption across four columns. Row 1 holds chooser 0, the find box and
    // choosers 1 and 2. Row 2 has the replacement box under the find box, with chooser 3 beside
    // it. Rows 3 to 6 hold the buttons, the rule list, the file row and the folder label.
    auto *editor = new QGridLayout;
    editor->addWidget(rulesLabel, 0, 0, 1, 4);
    editor->addWidget(ruleChoosers_[0], 1, 0);
    editor->addWidget(findBox_, 1, 1);
    editor->addWidget(ruleChoosers_[1], 1, 2);
    editor->addWidget(ruleChoosers_[2], 1, 3);
    editor->addWidget(replacementBox_, 2, 1);
    editor->addWidget(ruleChoosers_[3], 2, 2);
    auto *ruleButtons = new QHBoxLayout;
    ruleButtons->addWidget(addButton_);
    ruleButtons->addWidget(removeButton_);
    ruleButtons->addWidget(removeAllButton_);
    // The trailing stretch keeps the three buttons packed to the left.
    ruleButtons->addStretch(1);
    editor->addLayout(ruleButtons, 3, 0, 1, 4);
    editor->addWidget(ruleList_, 4, 0, 1, 4);
    // Row 4 takes the spare height, so the rule list grows. Column 1 takes the spare width, so the
    // find and replacement boxes widen.
    editor->setRowStretch(4, 1);
    editor->setColumnStretch(1, 1);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(ruleFileLabel);
    fileRow->addWidget(ruleFileBox_, 1);
    fileRow->addWidget(loadButton_);
    fileRow->addWidget(saveButton_);
    editor->addLayout(fileRow, 5, 0, 1, 4);
    editor->addWidget(ruleFolderLabel_, 6, 0, 1, 4);
    return editor;
}

QVBoxLayout *ftrans::buildRunFrame()
{
    auto *resultsLabel = new QLabel(QStringLiteral("Save results in one file :"), this);
    resultsFileBox_ =
        namedTextBox(QStringLiteral("rc"), this,
                     QStringLiteral("Enter the file name to concatenate all results files. These results will "
                                    "be saved also in each file !"));
    resultsLabel->setBuddy(resultsFileBox_);
    trimLeftBox_ = new QCheckBox(QStringLiteral("Ltrim lines"), this);
    trimLeftBox_->setObjectName(QStringLiteral("trml"));
    trimLeftBox_->setToolTip(QStringLiteral("Remove space characters on the left"));
    trimRightBox_ = new QCheckBox(QStringLiteral("Rtrim lines"), this);
    trimRightBox_->setObjectName(QStringLiteral("trmr"));
    trimRightBox_->setToolTip(QStringLiteral("Remove space characters on the right"));
    runButton_ =
        namedButton(QStringLiteral("Command1"), QStringLiteral("Run !"), this, QStringLiteral("Execute the Changes"));
    countsButton_ = namedButton(QStringLiteral("Command10"), QStringLiteral("See Counts Results"), this,
                                QStringLiteral("See Counts Results in Excel Sheet"));
    // The progress box is read-only, capped at 60 pixels high and hidden, so the layout reserves
    // no space for it until it is shown.
    progressBox_ = new QPlainTextEdit(this);
    progressBox_->setObjectName(QStringLiteral("t1"));
    progressBox_->setToolTip(QStringLiteral("Result Progress"));
    progressBox_->setReadOnly(true);
    progressBox_->setMaximumHeight(60);
    progressBox_->hide();
    // Five figure labels are made, named rs1 to rs5 through i + 1. Each is bold, right aligned and
    // at least 80 pixels wide, so the numbers line up in their columns.
    for (int i = 0; i < 5; ++i) {
        figureLabels_[i] = new QLabel(this);
        figureLabels_[i]->setObjectName(QStringLiteral("rs%1").arg(i + 1));
        figureLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figureLabels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = figureLabels_[i]->font();
        bold.setBold(true);
        figureLabels_[i]->setFont(bold);
        figureLabels_[i]->setMinimumWidth(80);
    }
    workbookPathLabel_ = new QLabel(this);
    workbookPathLabel_->setObjectName(QStringLiteral("workbookPath"));
    workbookPathLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Column 1 holds figure labels 0 to 2 beside their captions. Figure labels 3 and 4 sit under
    // "Average" in column 2, on the rows for lines before and lines after changes. The files row
    // has no average.
    auto *figures = new QGridLayout;
    const QString labels[] = {QStringLiteral("Nb Files :"), QStringLiteral("Nb Lines before changes :"),
                              QStringLiteral("Nb Lines after changes :")};
    figures->addWidget(new QLabel(QStringLiteral("Average"), this), 0, 2);
    // Caption i goes in row i + 1 because row 0 holds the "Average" heading.
    for (int i = 0; i < 3; ++i) {
        figures->addWidget(new QLabel(labels[i], this), i + 1, 0);
        figures->addWidget(figureLabels_[i], i + 1, 1);
    }
    figures->addWidget(figureLabels_[3], 2, 2);
    figures->addWidget(figureLabels_[4], 3, 2);
    figures->addWidget(new QLabel(QStringLiteral("Lines / File"), this), 2, 3);

    auto *runBox = new QVBoxLayout;
    auto *resultsRow = new QHBoxLayout;
    resultsRow->addWidget(resultsLabel);
    resultsRow->addWidget(resultsFileBox_, 1);
    resultsRow->addWidget(trimLeftBox_);
    resultsRow->addWidget(trimRightBox_);
    runBox->addLayout(resultsRow);
    auto *runRow = new QHBoxLayout;
    runRow->addWidget(runButton_);
    runRow->addWidget(countsButton_);
    // The workbook path label takes the run row's spare width.
    runRow->addWidget(workbookPathLabel_, 1);
    runBox->addLayout(runRow);
    // The progress box is added while hidden, so it appears in place between the run row and the
    // figures when shown.
    runBox->addWidget(progressBox_);
    runBox->addLayout(figures);
    return runBox;
}

} // namespace orvala::ui
