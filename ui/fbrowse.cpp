#include "ui/fbrowse.h"

#include "app/messages.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "data/connection_translation.h"
#include "data/session.h"
#include "tools/browser/browser_connection.h"
#include "tools/browser/export_run.h"
#include "tools/browser/grid_model.h"
#include "ui/child_window.h"
#include "ui/label_tabs.h"
#include "ui/named_controls.h"
#include "ui/restyle.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace orvala::ui {

namespace {

using namespace tools::browser;

// Colours of the criteria tabs (the original's BGR values &HFDFEDA and &HFFFF00).
const QColor kTabColour(0xDA, 0xFE, 0xFD);
const QColor kChosenTabColour(0x00, 0xFF, 0xFF);

QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

fbrowse::fbrowse(AppContext &context, const QStringList &tables, const NameQuoting &quoting, QWidget *parent)
    : QWidget(parent), context_(context), quoting_(quoting)
{
    setObjectName(QStringLiteral("fbrowse"));
    setWindowTitle(QStringLiteral("DataBase Browser"));
    exportFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    openFile_ = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    chooseFolder_ = [](QWidget *p, const QString &current) {
        return QFileDialog::getExistingDirectory(p, QStringLiteral("Export Folder"), current);
    };

    commandBand_ = new QWidget(this);
    // Table list and its commands.
    tableList_ = new QListWidget(commandBand_);
    tableList_->setObjectName(QStringLiteral("t"));
    tableList_->setSortingEnabled(true);
    auto *tablesLabel = labelFor(QStringLiteral("&Table Name"), tableList_, commandBand_);
    openButton_ = pictureButton<QToolButton>(QStringLiteral("Command2"), QStyle::SP_DialogOpenButton,
                                             QStringLiteral("Open Table..."), commandBand_);
    countBox_ = namedTextBox(QStringLiteral("nr"), commandBand_);
    countBox_->setReadOnly(true);
    auto *countLabel = labelFor(QStringLiteral("Records Count"), countBox_, commandBand_);
    exportButton_ = pictureButton<QToolButton>(QStringLiteral("Command4"), QStyle::SP_DialogSaveButton,
                                               QStringLiteral("Export Grid to Excel"), commandBand_);
    auto *exportLabel = labelFor(QStringLiteral("Export DataGrid to Excel >>"), exportButton_, commandBand_);
    exportFolderButton_ = pictureButton<QToolButton>(QStringLiteral("exportFolder"), QStyle::SP_DirOpenIcon,
                                                     QStringLiteral("Export Folder..."), commandBand_);

    auto *left = new QGridLayout;
    left->addWidget(tablesLabel, 0, 0, 1, 2);
    left->addWidget(tableList_, 1, 0, 4, 1);
    left->addWidget(openButton_, 1, 1);
    auto *right = new QGridLayout;
    right->addWidget(countLabel, 0, 0);
    right->addWidget(countBox_, 0, 1);
    right->addWidget(exportLabel, 1, 0);
    auto *exportButtons = new QHBoxLayout;
    exportButtons->addWidget(exportButton_);
    exportButtons->addWidget(exportFolderButton_);
    exportButtons->addStretch(1);
    right->addLayout(exportButtons, 1, 1);

    // Criteria tabs and their three panels, one shown at a time.
    auto *criteriaHeading = new QLabel(QStringLiteral("Selection Criteria"), commandBand_);
    criteriaTabs_ =
        new LabelTabs({QStringLiteral("Sort"), QStringLiteral("Select Value"), QStringLiteral("Search from..to..")},
                      QStringLiteral("chdbc(%1)"), kTabColour, kChosenTabColour, commandBand_);

    criteriaPanels_ = new QStackedWidget(commandBand_);
    auto *sortPanel = new QWidget(criteriaPanels_);
    sortPanel->setObjectName(QStringLiteral("dbs(0)"));
    columnBox_ = namedTextBox(QStringLiteral("c"), sortPanel);
    sortButtons_[0] =
        pictureButton<QToolButton>(QStringLiteral("c_srt(0)"), QStyle::SP_ArrowUp, QStringLiteral("Sort Asc"), sortPanel);
    sortButtons_[1] =
        pictureButton<QToolButton>(QStringLiteral("c_srt(1)"), QStyle::SP_ArrowDown, QStringLiteral("Sort Desc"), sortPanel);
    auto *sortLayout = new QHBoxLayout(sortPanel);
    sortLayout->addWidget(labelFor(QStringLiteral("&Column"), columnBox_, sortPanel));
    sortLayout->addWidget(columnBox_, 1);
    sortLayout->addWidget(sortButtons_[0]);
    sortLayout->addWidget(sortButtons_[1]);

    auto *valuePanel = new QWidget(criteriaPanels_);
    valuePanel->setObjectName(QStringLiteral("dbs(1)"));
    valueColumnBox_ = namedTextBox(QStringLiteral("cv1"), valuePanel);
    valueColumnBox_->setReadOnly(true);
    valueBox_ = namedTextBox(QStringLiteral("v"), valuePanel);
    selectButton_ = pictureButton<QToolButton>(QStringLiteral("Command7"), QStyle::SP_DialogApplyButton,
                                               QStringLiteral("Select"), valuePanel);
    const char *matchTexts[] = {"Begin with", "End with", "Contain", "Equal"};
    auto *valueLayout = new QGridLayout(valuePanel);
    valueLayout->addWidget(valueColumnBox_, 0, 0);
    valueLayout->addWidget(labelFor(QStringLiteral("&Value"), valueBox_, valuePanel), 0, 1);
    valueLayout->addWidget(valueBox_, 0, 2);
    valueLayout->addWidget(selectButton_, 0, 3);
    auto *matchRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        matchOptions_[i] = new QRadioButton(QString::fromLatin1(matchTexts[i]), valuePanel);
        matchOptions_[i]->setObjectName(QStringLiteral("s1(%1)").arg(i));
        matchRow->addWidget(matchOptions_[i]);
    }
    matchOptions_[0]->setChecked(true);
    valueLayout->addLayout(matchRow, 1, 0, 1, 4);
    valueLayout->setColumnStretch(2, 1);

    auto *rangePanel = new QWidget(criteriaPanels_);
    rangePanel->setObjectName(QStringLiteral("dbs(2)"));
    rangeColumnBox_ = namedTextBox(QStringLiteral("cv2"), rangePanel);
    rangeColumnBox_->setReadOnly(true);
    fromBox_ = namedTextBox(QStringLiteral("sfr"), rangePanel);
    toBox_ = namedTextBox(QStringLiteral("sto"), rangePanel);
    searchButton_ = pictureButton<QToolButton>(QStringLiteral("Command10"), QStyle::SP_FileDialogContentsView,
                                               QStringLiteral("Search"), rangePanel);
    auto *rangeLayout = new QHBoxLayout(rangePanel);
    rangeLayout->addWidget(rangeColumnBox_, 1);
    rangeLayout->addWidget(labelFor(QStringLiteral("&From"), fromBox_, rangePanel));
    rangeLayout->addWidget(fromBox_, 1);
    rangeLayout->addWidget(labelFor(QStringLiteral("T&o"), toBox_, rangePanel));
    rangeLayout->addWidget(toBox_, 1);
    rangeLayout->addWidget(searchButton_);
    for (QWidget *p : {sortPanel, valuePanel, rangePanel})
        criteriaPanels_->addWidget(p);

    typeBox_ = namedTextBox(QStringLiteral("tp"), commandBand_);
    typeBox_->hide();
    wildcardBox_ = namedTextBox(QStringLiteral("gc"), commandBand_);
    wildcardBox_->hide();

    statusLabel_ = new QLabel(commandBand_);
    statusLabel_->setObjectName(QStringLiteral("status"));
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel_->setWordWrap(true);
    progressBar_ = new QProgressBar(commandBand_);
    progressBar_->setObjectName(QStringLiteral("progress"));
    progressBar_->setMaximumWidth(160);
    progressBar_->setTextVisible(false);
    progressBar_->hide();
    stopButton_ = new QPushButton(QStringLiteral("&Stop"), commandBand_);
    stopButton_->setObjectName(QStringLiteral("stop"));
    stopButton_->setToolTip(QStringLiteral("Stop the running query (Esc)"));
    stopButton_->hide();
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(statusLabel_, 1);
    statusRow->addWidget(progressBar_);
    statusRow->addWidget(stopButton_);

    auto *criteria = new QVBoxLayout;
    criteria->addLayout(right);
    criteria->addWidget(criteriaHeading);
    criteria->addWidget(criteriaTabs_);
    criteria->addWidget(criteriaPanels_);
    criteria->addStretch(1);
    auto *upper = new QHBoxLayout;
    upper->addLayout(left, 2);
    upper->addLayout(criteria, 3);
    auto *topLayout = new QVBoxLayout(commandBand_);
    topLayout->setContentsMargins(6, 6, 6, 2);
    topLayout->addLayout(upper, 1);
    topLayout->addLayout(statusRow);

    model_ = new GridModel(this);
    gridView_ = new QTableView(this);
    gridView_->setObjectName(QStringLiteral("ss2"));
    gridView_->setModel(model_);
    gridView_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridView_->verticalHeader()->setDefaultSectionSize(gridView_->fontMetrics().height() + 6);
    gridView_->horizontalHeader()->setSectionsClickable(true);
    markDataControl(gridView_);

    RestyleForm(this);

    // What the data control would take at load: the connection, the tables, the wildcard.
    QString why;
    const auto odbc = data::toOdbcConnectionString(context_.session.snapshot()->texts.connectionString, context_.settings, &why);
    if (odbc)
        model_->setConnection(*odbc);
    else
        connectionError_ = why.isEmpty() ? QStringLiteral("No connection") : why;
    tableList_->addItems(tables);
    chooseTab(0);
    wildcardBox_->setText(context_.values.WildcardChar);

    connect(criteriaTabs_, &LabelTabs::chosen, this, &fbrowse::chooseTab);
    connect(openButton_, &QToolButton::clicked, this, &fbrowse::openTable);
    // A double click or Enter.
    connect(tableList_, &QListWidget::itemActivated, this, &fbrowse::openTable);
    connect(sortButtons_[0], &QToolButton::clicked, this, [this] { sort(false); });
    connect(sortButtons_[1], &QToolButton::clicked, this, [this] { sort(true); });
    connect(selectButton_, &QToolButton::clicked, this, &fbrowse::selectValue);
    connect(valueBox_, &QLineEdit::returnPressed, this, &fbrowse::selectValue);
    connect(searchButton_, &QToolButton::clicked, this, &fbrowse::searchRange);
    connect(fromBox_, &QLineEdit::returnPressed, this, &fbrowse::searchRange);
    connect(toBox_, &QLineEdit::returnPressed, this, &fbrowse::searchRange);
    connect(exportButton_, &QToolButton::clicked, this, &fbrowse::exportGrid);
    connect(exportFolderButton_, &QToolButton::clicked, this, [this] {
        const QString folder = chooseFolder_(this, exportFolder_);
        if (!folder.isEmpty())
            exportFolder_ = folder;
    });
    connect(columnBox_, &QLineEdit::textChanged, valueColumnBox_, &QLineEdit::setText);
    connect(columnBox_, &QLineEdit::textChanged, rangeColumnBox_, &QLineEdit::setText);
    connect(gridView_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fbrowse::takeCriteriaColumn);
    connect(gridView_->selectionModel(), &QItemSelectionModel::currentChanged, this, &fbrowse::currentCellChanged);
    connect(model_, &GridModel::busyChanged, this, &fbrowse::showBusy);
    connect(model_, &GridModel::queryFailed, this, &fbrowse::showFailure);
    connect(model_, &GridModel::queryOpened, this, [this] {
        // No current cell until the user picks one: the view would otherwise take
        // the first cell when it gets the focus, and with it replace the column
        // chosen by a header click.
        gridView_->setCurrentIndex(QModelIndex());
        if (openingTable_) {
            columnBox_->clear();
            valueBox_->clear();
            countBox_->clear();
            openingTable_ = false;
        }
        statusLabel_->setText(model_->columnCount() ? QString() : QStringLiteral("The query returned no columns"));
    });
    connect(model_, &GridModel::counted, this, [this](qint64 rows) { countBox_->setText(QString::number(rows)); });
    connect(model_, &GridModel::countFailed, this, [this](const QString &message) {
        if (!model_->isBusy())
            statusLabel_->setText(QStringLiteral("The rows could not be counted: ") + message);
    });
    connect(stopButton_, &QPushButton::clicked, this, &fbrowse::cancelWork);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &fbrowse::cancelWork,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("escape"));
    setFocusProxy(tableList_);
}

fbrowse::~fbrowse()
{
    if (exportThread_) {
        exportToken_->cancel();
        exportThread_->wait();
        delete exportThread_;
    }
}

void fbrowse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    placeAtFrameTopLeft(this, 10300, 8000);
}

void fbrowse::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid fills the window below the 3480-twip band of commands.
    commandBand_->setGeometry(0, 0, width(), twipsToPixels(3480));
    gridView_->setGeometry(twipsToPixels(120), twipsToPixels(3480), std::max(0, width() - twipsToPixels(255)),
                           std::max(0, height() - twipsToPixels(3600)));
}

void fbrowse::chooseTab(int index)
{
    criteriaTabs_->showChosen(index);
    criteriaPanels_->setCurrentIndex(index);
}

QString fbrowse::selectedTable() const
{
    const QListWidgetItem *item = tableList_->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool fbrowse::isBusy() const
{
    return model_->isBusy() || exportThread_;
}

void fbrowse::runQuery(const BrowserQuery &query)
{
    if (!connectionError_.isEmpty()) {
        showFailure(connectionError_);
        return;
    }
    statusLabel_->setText(QStringLiteral("Running: ") + query.sql());
    model_->run(query);
}

void fbrowse::openTable()
{
    openingTable_ = true;
    runQuery(openTableQuery(selectedTable(), quoting_));
}

void fbrowse::sort(bool descending)
{
    runQuery(sortQuery(selectedTable(), columnBox_->text(), descending, quoting_));
}

void fbrowse::selectValue()
{
    valueBox_->setText(valueBox_->text().trimmed());
    static const ValueMatch kinds[] = {ValueMatch::BeginWith, ValueMatch::EndWith, ValueMatch::Contain,
                                       ValueMatch::Equal};
    ValueMatch match = ValueMatch::BeginWith;
    for (int i = 0; i < 4; ++i)
        if (matchOptions_[i]->isChecked())
            match = kinds[i];
    QueryError error;
    const auto query =
        selectValueQuery(selectedTable(), columnBox_->text(), typeBox_->text().toInt(), valueBox_->text(), match,
                         wildcardBox_->text(), quoting_, QLocale::system(), &error);
    if (!query) {
        showFailure(error.message);
        return;
    }
    runQuery(*query);
}

void fbrowse::searchRange()
{
    const int type = typeBox_->text().toInt();
    if (typeFamily(type) == TypeFamily::Date) {
        std::array<QLineEdit *, 2> boxes = {fromBox_, toBox_};
        for (int i = 0; i < 2; ++i) {
            QLineEdit *box = boxes[i];
            // A box the search rewrote before already holds month/day/year.
            if (box->text().isEmpty() || box->text() == rewrittenDates_[i])
                continue;
            const auto text = dateBoxText(box->text(), QLocale::system());
            if (!text) {
                showFailure(QStringLiteral("\"%1\" is not a date").arg(box->text()));
                box->setFocus();
                return;
            }
            box->setText(*text);
            rewrittenDates_[i] = *text;
        }
    }
    QueryError error;
    const auto query = rangeQuery(selectedTable(), columnBox_->text(), type, fromBox_->text(), toBox_->text(), quoting_,
                                  QLocale::system(), &error);
    if (!query) {
        showFailure(error.message);
        return;
    }
    runQuery(*query);
}

void fbrowse::takeCriteriaColumn(int column)
{
    if (column < 0 || column >= model_->resultColumns().size())
        return;
    const data::ResultColumn &c = model_->resultColumns().at(column);
    columnBox_->setText(c.name);
    typeBox_->setText(QString::number(c.adoType));
}

void fbrowse::currentCellChanged(const QModelIndex &current)
{
    if (!current.isValid())
        return;
    takeCriteriaColumn(current.column());
    valueBox_->setText(model_->data(current).toString().trimmed());
}

void fbrowse::showBusy(bool busy)
{
    if (busy) {
        progressBar_->setRange(0, 0);
        gridView_->viewport()->setCursor(Qt::BusyCursor);
    } else {
        gridView_->viewport()->unsetCursor();
    }
    progressBar_->setVisible(busy || exportThread_);
    stopButton_->setVisible(busy || exportThread_);
}

void fbrowse::showFailure(const QString &message)
{
    if (openingTable_) {
        columnBox_->clear();
        valueBox_->clear();
        countBox_->clear();
        openingTable_ = false;
    }
    statusLabel_->setText(message);
}

void fbrowse::exportGrid()
{
    if (exportThread_)
        return;
    BrowserQuery query = model_->shownQuery();
    query.table = selectedTable();
    if (!model_->hasResult() || !isValidSheetName(query.table) || !connectionError_.isEmpty()) {
        context_.messages.info(QStringLiteral("Excel cannot be open"));
        return;
    }
    if (!QDir().mkpath(exportFolder_)) {
        context_.messages.info(QStringLiteral("Export failed"), QStringLiteral("Cannot create ") + exportFolder_);
        return;
    }
    const QString path = freeExportPath(exportFolder_, query.table);
    const QString connection =
        *data::toOdbcConnectionString(context_.session.snapshot()->texts.connectionString, context_.settings);
    exportToken_ = std::make_shared<data::CancelToken>();
    statusLabel_->setText(QStringLiteral("Exporting to %1").arg(QDir::toNativeSeparators(path)));
    progressBar_->setRange(0, 0);
    QPointer<fbrowse> self(this);
    exportThread_ = QThread::create([self, connection, query, path, token = exportToken_] {
        const auto progress = [self](qint64 rows) {
            QMetaObject::invokeMethod(self, [self, rows] {
                if (self)
                    self->statusLabel_->setText(QStringLiteral("Exporting: %1 rows").arg(rows));
            });
            return true;
        };
        const ExportOutcome outcome = exportOnOwnConnection(connection, query, path, progress, token);
        QMetaObject::invokeMethod(self, [self, outcome, path] {
            if (self)
                self->exportDone(outcome, path);
        });
    });
    exportThread_->start();
    showBusy(model_->isBusy());
}

void fbrowse::exportDone(const ExportOutcome &outcome, const QString &path)
{
    exportThread_->wait();
    delete exportThread_;
    exportThread_ = nullptr;
    showBusy(model_->isBusy());
    statusLabel_->setText(exportSummary(outcome, path));
    using Status = ExportOutcome::Status;
    switch (outcome.status) {
    case Status::Done:
        openFile_(path);
        break;
    case Status::SheetRefused:
        context_.messages.info(QStringLiteral("Excel cannot be open"), outcome.detail);
        break;
    case Status::ReadFailed:
    case Status::WriteFailed:
        context_.messages.info(QStringLiteral("Export failed"), outcome.detail);
        break;
    case Status::Cancelled:
        break;
    }
    emit exportFinished(outcome, path);
}

void fbrowse::cancelWork()
{
    if (exportToken_ && exportThread_)
        exportToken_->cancel();
    model_->cancel();
}

} // namespace orvala::ui
