/*
 * Drives the table browser window: it turns the criteria the user picks into queries that the grid
 * model runs, and shows their status and row counts. It also exports the shown rows on a worker
 * thread. The constructor converts the current connection string once, and runQuery refuses to run
 * a query when that conversion failed. Header clicks and current-cell changes fill the column,
 * hidden type and value boxes, which sort, selectValue and searchRange then read. The model's
 * signals report busy state, failures, opened results and counts. exportThread_ and exportToken_
 * together mark a running export, and exportDone clears the thread pointer when it finishes.
 */
#include "ui/fbrowse.h"

#include "app/messages.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "data/connection_translation.h"
#include "data/login_timeout.h"
#include "tools/browser/browser_connection.h"
#include "tools/browser/export_run.h"
#include "tools/browser/grid_model.h"
#include "ui/child_window.h"
#include "ui/label_tabs.h"
#include "ui/restyle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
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
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QUrl>

namespace orvala::ui {

using namespace tools::browser;

fbrowse::fbrowse(AppContext &context, const QStringList &tables, const NameQuoting &quoting, QWidget *parent)
    : QWidget(parent), context_(context), quoting_(quoting)
{
    setObjectName(QStringLiteral("fbrowse"));
    setWindowTitle(QStringLiteral("DataBase Browser"));
    // Exports go to the user's documents folder until the folder button or setExportFolder picks
    // another.
    exportFolder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // These are the default opener and folder chooser. setFileOpener and setFolderChooser replace
    // them, and exportDone and the folder button call whichever is set.
    openFile_ = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    chooseFolder_ = [](QWidget *p, const QString &current) {
        return QFileDialog::getExistingDirectory(p, QStringLiteral("Export Folder"), current);
    };

    // Creates every control first, because model_, tableList_ and wildcardBox_ stay null until
    // then and the steps below use them.
    buildControls();
    RestyleForm(this);

    // What the data control takes at load: the connection, the tables, the wildcard.
    QString why;
    // When conversion fails, odbcConnection_ stays empty and the reason is kept, or "No
    // connection" when none is given. Every later query then only shows that message, and
    // exportGrid refuses because the connection string is empty.
    const auto odbc = data::toOdbcConnectionString(context_.values.CurrentConnectionString, context_.settings, &why);
    if (odbc) {
        odbcConnection_ = *odbc;
        loginTimeoutSeconds_ = data::loginTimeoutSeconds(context_.settings);
        model_->setConnection(odbcConnection_, loginTimeoutSeconds_);
    } else {
        connectionError_ = why.isEmpty() ? QStringLiteral("No connection") : why;
    }
    tableList_->addItems(tables);
    // Starts on the first criteria panel, the sort panel.
    chooseTab(0);
    wildcardBox_->setText(context_.values.WildcardChar);

    connectControls();
    // Focus given to the window goes on to the table list.
    setFocusProxy(tableList_);
}

void fbrowse::connectControls()
{
    connect(criteriaTabs_, &LabelTabs::chosen, this, &fbrowse::chooseTab);
    connect(openButton_, &QToolButton::clicked, this, &fbrowse::openTable);
    // A double click or Enter.
    connect(tableList_, &QListWidget::itemActivated, this, &fbrowse::openTable);
    // Index 0 of sortButtons_ sorts ascending and index 1 sorts descending, matching their arrows.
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
    // The read-only column boxes of the value and range panels mirror the sort panel's column box,
    // so one chosen column serves all three criteria.
    connect(columnBox_, &QLineEdit::textChanged, valueColumnBox_, &QLineEdit::setText);
    connect(columnBox_, &QLineEdit::textChanged, rangeColumnBox_, &QLineEdit::setText);
    // A heading click chooses its column without touching the value box. A cell click goes through
    // currentCellChanged and also takes the cell's text.
    connect(gridView_->horizontalHeader(), &QHeaderView::sectionClicked, this, &fbrowse::takeCriteriaColumn);
    connect(gridView_->selectionModel(), &QItemSelectionModel::currentChanged, this, &fbrowse::currentCellChanged);
    connect(model_, &GridModel::busyChanged, this, &fbrowse::showBusy);
    connect(model_, &GridModel::queryFailed, this, &fbrowse::showFailure);
    connect(model_, &GridModel::queryOpened, this, [this] {
        // No current cell until the user picks one: the view would otherwise take
        // the first cell when it gets the focus, and with it replace the column
        // chosen by a header click.
        gridView_->setCurrentIndex(QModelIndex());
        // Only a query started by openTable clears the column and value, since they belonged to
        // the previous table; sorts and selections keep them.
        if (openingTable_) {
            columnBox_->clear();
            valueBox_->clear();
            openingTable_ = false;
        }
        // The count shown was that of the rows before; the new one follows.
        countBox_->clear();
        statusLabel_->setText(model_->columnCount() ? QString() : QStringLiteral("The query returned no columns"));
    });
    connect(model_, &GridModel::counted, this, [this](qint64 rows) { countBox_->setText(QString::number(rows)); });
    connect(model_, &GridModel::countFailed, this, [this](const QString &message) {
        countBox_->clear();
        // While another query runs, its "Running:" status stays in place instead of this message.
        if (!model_->isBusy())
            statusLabel_->setText(QStringLiteral("The rows could not be counted: ") + message);
    });
    connect(stopButton_, &QPushButton::clicked, this, &fbrowse::cancelWork);
    // With WidgetWithChildrenShortcut, Escape acts only while the focus is inside this window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &fbrowse::cancelWork,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("escape"));
}

fbrowse::~fbrowse()
{
    // A running export is stopped, not waited for: its thread ends and goes on its own.
    if (exportThread_)
        exportToken_->cancel();
}

void fbrowse::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is placed only on its first show; later shows keep it wherever the user moved it.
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
    // Width and height are clamped at zero, so a window smaller than the margins gives an empty
    // grid rather than a negative size.
    gridView_->setGeometry(twipsToPixels(120), twipsToPixels(3480), std::max(0, width() - twipsToPixels(255)),
                           std::max(0, height() - twipsToPixels(3600)));
}

void fbrowse::chooseTab(int index)
{
    // The tab and the panel share one index, because the panels were added to the stack in tab
    // order.
    criteriaTabs_->showChosen(index);
    criteriaPanels_->setCurrentIndex(index);
}

QString fbrowse::selectedTable() const
{
    const QListWidgetItem *item = tableList_->currentItem();
    // A current item that is not selected counts as no table, which gives an empty name.
    return item && item->isSelected() ? item->text() : QString();
}

bool fbrowse::isBusy() const
{
    // True while a query runs in the model or while an export thread exists.
    return model_->isBusy() || exportThread_;
}

void fbrowse::runQuery(const BrowserQuery &query)
{
    // When the connection string could not be converted, each query only shows that reason and
    // nothing runs.
    if (!connectionError_.isEmpty()) {
        showFailure(connectionError_);
        return;
    }
    statusLabel_->setText(QStringLiteral("Running: ") + query.sql());
    model_->run(query);
}

void fbrowse::openTable()
{
    // Set before the query runs, so queryOpened or showFailure know to reset the boxes for the new
    // table.
    openingTable_ = true;
    runQuery(openTableQuery(selectedTable(), quoting_));
}

void fbrowse::sort(bool descending)
{
    // The column text is checked trimmed, but it is passed to sortQuery as typed.
    if (columnBox_->text().trimmed().isEmpty()) {
        showFailure(QStringLiteral("Choose the column to sort on: click its heading or one of its cells"));
        columnBox_->setFocus();
        return;
    }
    runQuery(sortQuery(selectedTable(), columnBox_->text(), descending, quoting_));
}

void fbrowse::selectValue()
{
    // Writes the trimmed value back, so the box shows exactly what is searched for.
    valueBox_->setText(valueBox_->text().trimmed());
    static const ValueMatch kinds[] = {ValueMatch::BeginWith, ValueMatch::EndWith, ValueMatch::Contain,
                                       ValueMatch::Equal};
    ValueMatch match = ValueMatch::BeginWith;
    // The four radio buttons share one parent and are exclusive, so at most one is checked. For
    // example, checking the third gives kinds[2], Contain. The order of kinds must match
    // matchTexts in buildValuePanel.
    for (int i = 0; i < 4; ++i)
        if (matchOptions_[i]->isChecked())
            match = kinds[i];
    QueryError error;
    // The type number comes from the hidden box that takeCriteriaColumn fills; empty or
    // non-numeric text converts to 0. A null result carries its reason in error.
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
    // Only date columns have their boxes rewritten; other types go to rangeQuery as typed.
    if (typeFamily(type) == TypeFamily::Date) {
        std::array<QLineEdit *, 2> boxes = {fromBox_, toBox_};
        for (int i = 0; i < 2; ++i) {
            QLineEdit *box = boxes[i];
            // A box the search rewrote before already holds month/day/year.
            if (box->text().isEmpty() || box->text() == rewrittenDates_[i])
                continue;
            // The date is parsed with the system locale. On success the box and rewrittenDates_
            // both take the new text, so a later search with the boxes unchanged skips parsing. A
            // failure stops before the query runs, and a box already rewritten keeps its new form.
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
    // Indices outside the current result's columns are ignored, such as a click before any query
    // has opened.
    if (column < 0 || column >= model_->resultColumns().size())
        return;
    const data::ResultColumn &c = model_->resultColumns().at(column);
    columnBox_->setText(c.name);
    // The column's type number goes into the hidden type box, where selectValue and searchRange
    // read it.
    typeBox_->setText(QString::number(c.adoType));
}

void fbrowse::currentCellChanged(const QModelIndex &current)
{
    // The index is invalid when the queryOpened handler clears the current index, and nothing is
    // taken then.
    if (!current.isValid())
        return;
    takeCriteriaColumn(current.column());
    // The cell's text, trimmed, becomes the value to select on.
    valueBox_->setText(model_->data(current).toString().trimmed());
}

void fbrowse::showBusy(bool busy)
{
    if (busy) {
        // A range of 0 to 0 turns the bar into a moving busy indicator with no percentage.
        progressBar_->setRange(0, 0);
        gridView_->viewport()->setCursor(Qt::BusyCursor);
    } else {
        gridView_->viewport()->unsetCursor();
    }
    // The bar and Stop stay visible while an export thread exists, even after the query ends,
    // because Stop also cancels the export.
    progressBar_->setVisible(busy || exportThread_);
    stopButton_->setVisible(busy || exportThread_);
}

void fbrowse::showFailure(const QString &message)
{
    // After a failed table open, this clears the column, value and count left from the previous
    // table.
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
    // Only one export runs at a time; a click while one runs does nothing.
    if (exportThread_)
        return;
    // The rows on show, from the connection they came from, under the name of their table.
    const BrowserQuery query = model_->shownQuery();
    // Refused when no result is shown, when the table name is not a valid sheet name, or when the
    // window has no connection string.
    if (!model_->hasResult() || !isValidSheetName(query.table) || odbcConnection_.isEmpty()) {
        context_.messages.info(QStringLiteral("Excel cannot be open"));
        return;
    }
    if (!QDir().mkpath(exportFolder_)) {
        context_.messages.info(QStringLiteral("Export failed"), QStringLiteral("Cannot create ") + exportFolder_);
        return;
    }
    // freeExportPath builds the file path from the export folder and the table name.
    const QString path = freeExportPath(exportFolder_, query.table);
    // Each export gets a fresh token, which is passed to the export. cancelWork and the destructor
    // cancel it.
    exportToken_ = std::make_shared<data::CancelToken>();
    statusLabel_->setText(QStringLiteral("Exporting to %1").arg(QDir::toNativeSeparators(path)));
    progressBar_->setRange(0, 0);
    // The thread writes the shared outcome, and the finished handler reads it only after the
    // thread has ended.
    auto outcome = std::make_shared<ExportOutcome>();
    // self becomes null if the window is destroyed during the export, so progress posted after
    // that updates nothing.
    QPointer<fbrowse> self(this);
    // The lambda captures copies of the connection, timeout, query and path, so the thread never
    // reads the window's members. The export opens its own connection.
    exportThread_ = QThread::create([self, connection = odbcConnection_, timeout = loginTimeoutSeconds_, query, path,
                                     token = exportToken_, outcome] {
        const auto progress = [self](qint64 rows) {
            // Delivered through the application, which outlives the window.
            QMetaObject::invokeMethod(qApp, [self, rows] {
                // exportDone clears exportThread_, so progress that arrives after the end does not
                // overwrite the summary.
                if (self && self->exportThread_)
                    self->statusLabel_->setText(QStringLiteral("Exporting: %1 rows").arg(rows));
            });
            return true;
        };
        *outcome = exportOnOwnConnection(connection, timeout, query, path, progress, token);
    });
    // The thread deletes itself, and exportThread_ is cleared only in exportDone. The second
    // connection uses this as its context, so if the window is gone, exportDone never runs.
    connect(exportThread_, &QThread::finished, exportThread_, &QObject::deleteLater);
    connect(exportThread_, &QThread::finished, this, [this, outcome, path] { exportDone(*outcome, path); });
    exportThread_->start();
    // Shows the bar and Stop for the export even when no query is running.
    showBusy(model_->isBusy());
}

void fbrowse::exportDone(const ExportOutcome &outcome, const QString &path)
{
    // Cleared before showBusy, so the bar and Stop hide unless a query is still running.
    exportThread_ = nullptr;
    showBusy(model_->isBusy());
    statusLabel_->setText(exportSummary(outcome, path));
    using Status = ExportOutcome::Status;
    // Only a completed export opens the file. A cancelled one leaves just the summary in the
    // status text.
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
    // Emitted for every outcome, after the status and any message have been shown.
    emit exportFinished(outcome, path);
}

void fbrowse::cancelWork()
{
    // The export is cancelled only while its thread exists, while the model is told to cancel in
    // every case.
    if (exportToken_ && exportThread_)
        exportToken_->cancel();
    model_->cancel();
}

} // namespace orvala::ui
