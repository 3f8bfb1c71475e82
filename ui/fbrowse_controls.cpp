/*
 * Creates the browser's widgets and lays them out. A command band across the top holds the table
 * list, the count and export row, the tabbed criteria panels and the status row, and the grid view
 * with its model sits below it. buildControls calls the other builders in the order their parents
 * need: commandBand_ before the table frame and count row, criteriaPanels_ before the three
 * panels, and the grid last. Each builder stores its widgets in the fbrowse members that
 * connectControls later wires, and gives them object names.
 */
#include "ui/fbrowse.h"

#include "tools/browser/grid_model.h"
#include "ui/label_tabs.h"
#include "ui/named_controls.h"
#include "ui/restyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The browser's controls and their layout; what they do is in fbrowse.cpp.

namespace orvala::ui {

namespace {

// Colours of the criteria tabs, as blue-green-red numbers &HFDFEDA and &HFFFF00.
const QColor kTabColour(0xDA, 0xFE, 0xFD);
// QColor takes red, green, blue, so each colour lists the bytes of its number above in reverse
// order.
const QColor kChosenTabColour(0x00, 0xFF, 0xFF);

// Ties the label to its buddy, so the label's & shortcut moves the focus to that control.
QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

void fbrowse::buildControls()
{
    // The commands fill a band across the top; the grid takes the rest (resizeEvent).
    commandBand_ = new QWidget(this);
    // Both builders parent their widgets to commandBand_, so the band must exist before they run.
    QGridLayout *tableFrame = buildTableFrame();
    QGridLayout *countAndExport = buildCountAndExportRow();

    auto *criteriaHeading = new QLabel(QStringLiteral("Selection Criteria"), commandBand_);
    // The tab texts follow the order in which the panels are added below.
    criteriaTabs_ =
        new LabelTabs({QStringLiteral("Sort"), QStringLiteral("Select Value"), QStringLiteral("Search from..to..")},
                      QStringLiteral("chdbc(%1)"), kTabColour, kChosenTabColour, commandBand_);
    // Three panels on top of each other, one shown at a time.
    criteriaPanels_ = new QStackedWidget(commandBand_);
    // The panels go in as indices 0, 1 and 2, matching the tabs, because chooseTab uses one index
    // for both.
    for (QWidget *panel : {buildSortPanel(), buildValuePanel(), buildRangePanel()})
        criteriaPanels_->addWidget(panel);

    // The type and wildcard boxes are never shown but hold state. One has the chosen column's type
    // number, the other the wildcard that selectValue passes on.
    typeBox_ = namedTextBox(QStringLiteral("tp"), commandBand_);
    typeBox_->hide();
    wildcardBox_ = namedTextBox(QStringLiteral("gc"), commandBand_);
    wildcardBox_->hide();

    auto *criteria = new QVBoxLayout;
    criteria->addLayout(countAndExport);
    criteria->addWidget(criteriaHeading);
    criteria->addWidget(criteriaTabs_);
    criteria->addWidget(criteriaPanels_);
    criteria->addStretch(1);
    auto *upper = new QHBoxLayout;
    // The table frame and the criteria share the band's width in the ratio 2 to 3.
    upper->addLayout(tableFrame, 2);
    upper->addLayout(criteria, 3);
    auto *topLayout = new QVBoxLayout(commandBand_);
    topLayout->setContentsMargins(6, 6, 6, 2);
    // The upper part takes the band's spare height, while the status row keeps its natural height.
    topLayout->addLayout(upper, 1);
    topLayout->addLayout(buildStatusRow());

    // The grid is a child of the window, not of the band, so resizeEvent can place it below the
    // band.
    buildGrid();
}

QGridLayout *fbrowse::buildTableFrame()
{
    tableList_ = new QListWidget(commandBand_);
    tableList_->setObjectName(QStringLiteral("t"));
    // Tables are listed sorted, whatever order the constructor receives them in.
    tableList_->setSortingEnabled(true);
    auto *tablesLabel = labelFor(QStringLiteral("&Table Name"), tableList_, commandBand_);
    openButton_ = pictureButton<QToolButton>(QStringLiteral("Command2"), QStyle::SP_DialogOpenButton,
                                             QStringLiteral("Open Table..."), commandBand_);
    auto *left = new QGridLayout;
    left->addWidget(tablesLabel, 0, 0, 1, 2);
    // The list spans four rows of the first column, with the open button beside its top.
    left->addWidget(tableList_, 1, 0, 4, 1);
    left->addWidget(openButton_, 1, 1);
    return left;
}

QGridLayout *fbrowse::buildCountAndExportRow()
{
    countBox_ = namedTextBox(QStringLiteral("nr"), commandBand_);
    // Read-only, because it is filled from the model's counted signal.
    countBox_->setReadOnly(true);
    auto *countLabel = labelFor(QStringLiteral("Records Count"), countBox_, commandBand_);
    exportButton_ = pictureButton<QToolButton>(QStringLiteral("Command4"), QStyle::SP_DialogSaveButton,
                                               QStringLiteral("Export Grid to Excel"), commandBand_);
    auto *exportLabel = labelFor(QStringLiteral("Export DataGrid to Excel >>"), exportButton_, commandBand_);
    exportFolderButton_ = pictureButton<QToolButton>(QStringLiteral("exportFolder"), QStyle::SP_DirOpenIcon,
                                                     QStringLiteral("Export Folder..."), commandBand_);
    auto *row = new QGridLayout;
    row->addWidget(countLabel, 0, 0);
    row->addWidget(countBox_, 0, 1);
    row->addWidget(exportLabel, 1, 0);
    auto *exportButtons = new QHBoxLayout;
    exportButtons->addWidget(exportButton_);
    exportButtons->addWidget(exportFolderButton_);
    exportButtons->addStretch(1);
    row->addLayout(exportButtons, 1, 1);
    return row;
}

QWidget *fbrowse::buildSortPanel()
{
    auto *panel = new QWidget(criteriaPanels_);
    panel->setObjectName(QStringLiteral("dbs(0)"));
    // columnBox_ is the only editable column box; the value and range panels mirror it.
    columnBox_ = namedTextBox(QStringLiteral("c"), panel);
    sortButtons_[0] =
        pictureButton<QToolButton>(QStringLiteral("c_srt(0)"), QStyle::SP_ArrowUp, QStringLiteral("Sort Asc"), panel);
    sortButtons_[1] =
        pictureButton<QToolButton>(QStringLiteral("c_srt(1)"), QStyle::SP_ArrowDown, QStringLiteral("Sort Desc"), panel);
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(labelFor(QStringLiteral("&Column"), columnBox_, panel));
    layout->addWidget(columnBox_, 1);
    layout->addWidget(sortButtons_[0]);
    layout->addWidget(sortButtons_[1]);
    return panel;
}

QWidget *fbrowse::buildValuePanel()
{
    auto *panel = new QWidget(criteriaPanels_);
    panel->setObjectName(QStringLiteral("dbs(1)"));
    valueColumnBox_ = namedTextBox(QStringLiteral("cv1"), panel);
    // A read-only copy of columnBox_, kept in step by connectControls.
    valueColumnBox_->setReadOnly(true);
    valueBox_ = namedTextBox(QStringLiteral("v"), panel);
    selectButton_ = pictureButton<QToolButton>(QStringLiteral("Command7"), QStyle::SP_DialogApplyButton,
                                               QStringLiteral("Select"), panel);
    auto *layout = new QGridLayout(panel);
    layout->addWidget(valueColumnBox_, 0, 0);
    layout->addWidget(labelFor(QStringLiteral("&Value"), valueBox_, panel), 0, 1);
    layout->addWidget(valueBox_, 0, 2);
    layout->addWidget(selectButton_, 0, 3);
    // Same order as kinds in selectValue, which maps option i to the match at the same index.
    const char *matchTexts[] = {"Begin with", "End with", "Contain", "Equal"};
    auto *matchRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        matchOptions_[i] = new QRadioButton(QString::fromLatin1(matchTexts[i]), panel);
        matchOptions_[i]->setObjectName(QStringLiteral("s1(%1)").arg(i));
        matchRow->addWidget(matchOptions_[i]);
    }
    // Begin with is checked from the start, matching selectValue's default.
    matchOptions_[0]->setChecked(true);
    layout->addLayout(matchRow, 1, 0, 1, 4);
    layout->setColumnStretch(2, 1);
    return panel;
}

QWidget *fbrowse::buildRangePanel()
{
    auto *panel = new QWidget(criteriaPanels_);
    panel->setObjectName(QStringLiteral("dbs(2)"));
    rangeColumnBox_ = namedTextBox(QStringLiteral("cv2"), panel);
    // Another read-only copy of columnBox_.
    rangeColumnBox_->setReadOnly(true);
    fromBox_ = namedTextBox(QStringLiteral("sfr"), panel);
    toBox_ = namedTextBox(QStringLiteral("sto"), panel);
    searchButton_ = pictureButton<QToolButton>(QStringLiteral("Command10"), QStyle::SP_FileDialogContentsView,
                                               QStringLiteral("Search"), panel);
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(rangeColumnBox_, 1);
    layout->addWidget(labelFor(QStringLiteral("&From"), fromBox_, panel));
    layout->addWidget(fromBox_, 1);
    layout->addWidget(labelFor(QStringLiteral("T&o"), toBox_, panel));
    layout->addWidget(toBox_, 1);
    layout->addWidget(searchButton_);
    return panel;
}

QHBoxLayout *fbrowse::buildStatusRow()
{
    statusLabel_ = new QLabel(commandBand_);
    statusLabel_->setObjectName(QStringLiteral("status"));
    // The status text can be selected, so error messages can be copied.
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel_->setWordWrap(true);
    progressBar_ = new QProgressBar(commandBand_);
    progressBar_->setObjectName(QStringLiteral("progress"));
    progressBar_->setMaximumWidth(160);
    progressBar_->setTextVisible(false);
    // The progress bar and Stop stay hidden until showBusy shows them.
    progressBar_->hide();
    stopButton_ = new QPushButton(QStringLiteral("&Stop"), commandBand_);
    stopButton_->setObjectName(QStringLiteral("stop"));
    stopButton_->setToolTip(QStringLiteral("Stop the running query (Esc)"));
    stopButton_->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(statusLabel_, 1);
    row->addWidget(progressBar_);
    row->addWidget(stopButton_);
    return row;
}

void fbrowse::buildGrid()
{
    // Created here, because the constructor's setConnection and connectControls both use model_.
    model_ = new tools::browser::GridModel(this);
    gridView_ = new QTableView(this);
    gridView_->setObjectName(QStringLiteral("ss2"));
    gridView_->setModel(model_);
    // One cell at a time and no editing, since cells are only read to supply criteria.
    gridView_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height follows the font, six pixels over its line height.
    gridView_->verticalHeader()->setDefaultSectionSize(gridView_->fontMetrics().height() + 6);
    // Needed for the heading clicks that choose a criteria column.
    gridView_->horizontalHeader()->setSectionsClickable(true);
    markDataControl(gridView_);
}

} // namespace orvala::ui
