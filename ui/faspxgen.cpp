/*
 * Runs the ASPX generator window. It keeps the project path in the settings and the shared values,
 * lists the tables chosen in the VB.NET generator window, and hands one table to a
 * gen::BackgroundPage worker. The worker's signals fill the two previews and the status label, and
 * finished restores the run controls and shows the outcome. load runs once after the controls
 * exist, activate refreshes the list each time the window becomes active, and generate checks the
 * session against the generation load recorded before it starts.
 */
#include "ui/faspxgen.h"

#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "gen/background_page.h"
#include "gen/run_report.h"
#include "ui/frep.h"
#include "ui/live_session.h"
#include "ui/restyle.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace orvala::ui {

namespace {

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

QString withSeparator(const QString &path)
{
    // The platform separator is added only when neither a slash nor a backslash ends the path.
    return endsWithSeparator(path) ? path : path + QDir::separator();
}

} // namespace

faspxgen::faspxgen(AppContext &context, SelectionSource selection, QWidget *parent)
    : QWidget(parent), context_(context), selection_(std::move(selection)),
      page_(new gen::BackgroundPage(context.session, this))
{
    setObjectName(QStringLiteral("faspxgen"));
    setWindowTitle(QStringLiteral("ASPX Generator"));
    setTag(this, QStringLiteral("d"));
    // The connections and load below need the controls this builds.
    buildControls();
    connect(page_, &gen::BackgroundPage::markupText, markupPreview_, &QPlainTextEdit::setPlainText);
    connect(page_, &gen::BackgroundPage::codeBehindText, codeBehindPreview_, &QPlainTextEdit::setPlainText);
    connect(page_, &gen::BackgroundPage::statusText, status_, &QLabel::setText);
    connect(page_, &gen::BackgroundPage::finished, this, &faspxgen::generationFinished);
    load();
}

void faspxgen::load()
{
    // Recorded so that generate can check the session against the state the window was opened on.
    listedGeneration_ = context_.session.snapshot()->generation;
    QString path = context_.settings.read(settings::kProjectPath);
    // With no stored path, the program's write folder, ending in a separator, is used.
    if (path.isEmpty())
        path = withSeparator(programWriteFolder());
    path_->setText(path);
    context_.values.ProjectPath = path;
    resize(twipsToPixels(10275), twipsToPixels(8000));
    RestyleForm(this);
    // This is only a notice; the window still opens.
    if (selection_ && selection_().tables.isEmpty())
        context_.messages.info(QStringLiteral("Please, choose first VB Generator to select tables"));
}

bool faspxgen::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        // Hosted in the frame: top left, and the sub window tells when it becomes the active one.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            // The same size load sets, now applied to the sub window at the frame's top left.
            sub->setGeometry(0, 0, twipsToPixels(10275), twipsToPixels(8000));
            // UniqueConnection keeps a repeated parent change from connecting twice.
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &faspxgen::activate, Qt::UniqueConnection);
        }
    } else if (event->type() == QEvent::WindowActivate && isWindow()) {
        activate();
    }
    return QWidget::event(event);
}

bool faspxgen::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the path box makes the path end with a separator.
    if (watched == path_ && event->type() == QEvent::FocusOut)
        completePath();
    return QWidget::eventFilter(watched, event);
}

void faspxgen::activate()
{
    // The path picker works on the shared values, so the path is read again from there.
    path_->setText(withSeparator(context_.values.ProjectPath));
    const GeneratorSelection selection = selection_ ? selection_() : GeneratorSelection{};
    projectNameBox_->setText(selection.projectName);
    QStringList tables = selection.tables;
    // A sorted list box: its order is the one the type-ahead relies on.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    tables_->clear();
    tables_->addItems(tables);
}

void faspxgen::typeAhead(const QString &filter)
{
    const int count = tables_->count();
    if (count == 0)
        return;
    int found = -1;
    if (filter.isEmpty()) {
        // An empty filter selects the last table.
        found = count - 1;
    } else {
        // Finds the first table not less than the filter, both upper-cased. With ADDRESS,
        // CUSTOMER, ORDERS and the filter "cu", CUSTOMER (row 1) is found; "z" finds none and
        // changes nothing.
        const QString wanted = filter.toUpper();
        for (int i = 0; i < count && found < 0; ++i) {
            if (!(tables_->item(i)->text().toUpper() < wanted))
                found = i;
        }
    }
    if (found < 0)
        return;
    tables_->setCurrentRow(found);
    tables_->scrollToItem(tables_->item(found));
    // Setting the table box fires tableChanged, which fills in both file names.
    tableBox_->setText(tables_->item(found)->text());
}

void faspxgen::tableChanged(const QString &table)
{
    // Both names are derived from the table name through gen::aspx.
    markupFileBox_->setText(gen::aspx::markupFileName(table));
    codeBehindFileBox_->setText(gen::aspx::codeBehindFileName(table));
}

void faspxgen::completePath()
{
    if (!endsWithSeparator(path_->text()))
        path_->setText(path_->text() + QDir::separator());
}

void faspxgen::openPathPicker()
{
    // The picker works on the shared values, so the typed path is stored there first.
    context_.values.ProjectPath = path_->text();
    auto *picker = new frep(context_.values);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Inside the frame, the picker opens as a sibling sub window and becomes the active one; both
    // the picker and its sub window are deleted when closed.
    if (QMdiArea *area = sub ? sub->mdiArea() : nullptr) {
        QMdiSubWindow *pickerSub = area->addSubWindow(picker);
        pickerSub->setAttribute(Qt::WA_DeleteOnClose);
        pickerSub->show();
        area->setActiveSubWindow(pickerSub);
    } else {
        picker->show();
    }
}

bool faspxgen::isGenerating() const
{
    return page_->isRunning();
}

void faspxgen::generate()
{
    // A second start while a page is being generated is ignored.
    if (page_->isRunning())
        return;
    // liveSession is given listedGeneration_; when it returns no snapshot, nothing starts.
    const data::SessionSnapshot session = liveSession(context_, listedGeneration_);
    if (!session)
        return;
    gen::aspx::AspxOptions options;
    options.table = tableBox_->text();
    options.projectName = projectNameBox_->text();
    // The typed path in native form, always ending in a separator.
    options.path = withSeparator(nativePath(path_->text()));
    // Every listed table is passed, in the list's sorted order.
    for (int i = 0; i < tables_->count(); ++i)
        options.offeredTables.append(tables_->item(i)->text());
    options.sampleQuerySuffix = session->values.sampleQuerySuffix;
    options.selectedSchema = session->values.selectedSchema;
    options.templateFolder = programFolder() + QDir::separator() + QStringLiteral("Ressources");

    // The wait cursor and the disabled run controls appear only when start accepts the run;
    // generationFinished undoes both.
    if (!page_->start(session, options, context_.values.columnTypes))
        return;
    runCursor_.emplace();
    runButton_->setEnabled(false);
    runLabel_->setEnabled(false);
}

void faspxgen::generationFinished(const gen::aspx::AspxResult &result, const QString &connectionError)
{
    runCursor_.reset();
    runButton_->setEnabled(true);
    runLabel_->setEnabled(true);
    // The checks run in order: connection failure, no table, a refusal, then the closing message,
    // which GenerateAllMode suppresses.
    if (!connectionError.isEmpty()) {
        context_.messages.info(QStringLiteral("Connection not opened"), connectionError);
    } else if (result.noTable) {
        context_.messages.info(QStringLiteral("Choose a Table!"));
    } else if (!result.refused.isEmpty()) {
        status_->setText(result.refused); // nothing was written: no closing message
    } else if (!context_.values.GenerateAllMode) {
        context_.messages.info(gen::endOfGenerationText(result.skipped));
    }
}

} // namespace orvala::ui
