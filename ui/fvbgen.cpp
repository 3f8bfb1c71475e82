/*
 * Runs the fvbgen window. It fills the two table lists from a session snapshot and keeps the path,
 * prefix and project boxes consistent with each other. It moves tables between the lists and
 * starts generation runs on a BackgroundGeneration and a foreign-key read on a ConnectionJob. The
 * constructor builds the controls, wires the generation signals to the progress bar, the preview
 * and runFinished, then loads. Both workers are gated by isBusy, and the busy cursor and the run
 * controls follow whichever one is going. A generate-all run sets GenerateAllMode to 1, and a
 * refused start, the run's end and destruction during the run each set it back to 0.
 */
#include "ui/fvbgen.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/text_file.h"
#include "app/twips.h"
#include "data/connection_job.h"
#include "data/connection_strings.h"
#include "data/database.h"
#include "data/linked_tables.h"
#include "data/session.h"
#include "gen/background_generation.h"
#include "gen/run_report.h"
#include "gen/safe_file_name.h"
#include "ui/child_window.h"
#include "ui/fmenu.h"
#include "ui/frep.h"
#include "ui/live_session.h"
#include "ui/restyle.h"
#include "ui/table_name_list.h"
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

namespace orvala::ui {

namespace {

// Captions of the move buttons per animation phase: ">>" with "<<", ">" with "<".
const char *const kMoveAllCaptions[3][2] = {{">>  ", "  <<"}, {" >> ", " << "}, {"  >>", "<<  "}};
// The single arrows have four phases against three for the double ones. In a four-character
// caption one '>' can stand in four positions, but '>>' only in three.
const char *const kMoveOneCaptions[4][2] = {
    {">   ", "   <"}, {" >  ", "  < "}, {"  > ", " <  "}, {"   >", "<   "}};

// Either separator is accepted, so a path typed with backslashes on any platform is not given a
// second separator. An empty path returns false.
bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

} // namespace

// runners_ is declared before generation_, so it is already moved in when generation_ reads
// runners_.run. Both workers get this as parent and are deleted with the window.
fvbgen::fvbgen(fmenu &frame, GeneratorRunners runners, QWidget *parent)
    : QWidget(parent), frame_(frame), context_(frame.context()), runners_(std::move(runners)),
      generation_(new gen::BackgroundGeneration(frame.context().session, runners_.run, this)),
      linkedTablesRead_(new data::ConnectionJob(frame.context().session, this))
{
    setObjectName(QStringLiteral("fvbgen"));
    setWindowTitle(QStringLiteral("Orvala Builder"));
    // buildControls must come first, because the connects below use progressBar_, which is null
    // until the controls exist.
    buildControls();
    connect(generation_, &gen::BackgroundGeneration::progressStarted, this, [this](int maximum) {
        progressBar_->setRange(0, maximum);
        progressBar_->setValue(0);
        progressBar_->show();
    });
    connect(generation_, &gen::BackgroundGeneration::progressValue, progressBar_, &QProgressBar::setValue);
    connect(generation_, &gen::BackgroundGeneration::progressFinished, progressBar_, &QProgressBar::hide);
    connect(generation_, &gen::BackgroundGeneration::previewText, this, &fvbgen::showPreview);
    connect(generation_, &gen::BackgroundGeneration::finished, this, &fvbgen::runFinished);
    // load runs last, once the lists and boxes it fills exist.
    load();
}

fvbgen::~fvbgen()
{
    // runFinished cannot run once the window is gone, so a generate-all run still going has its
    // flag cleared here. Other run kinds never set the flag.
    if (generation_->isRunning() && runKind_ == gen::RunKind::VbNetWithPages)
        context_.values.GenerateAllMode = 0; // the run stops with its window
    generation_->stop();
}

void fvbgen::load()
{
    SharedValues &values = context_.values;
    const data::SessionSnapshot session = context_.session.snapshot();
    // listedGeneration_ is the state that later liveSession calls compare against.
    listedGeneration_ = session->generation;
    // 10275 by 8000 twips, the same size that showEvent passes to placeAtFrameTopLeft.
    resize(twipsToPixels(10275), twipsToPixels(8000));
    RestyleForm(this);

    // Each setText that changes the path box emits textChanged, so pathChanged also stores the
    // path in the settings and refreshes the derived boxes. After that, the box's final text, not
    // the stored setting, becomes ProjectPath.
    values.ProjectPath = context_.settings.read(settings::kProjectPath);
    pathBox_->setText(values.ProjectPath);
    if (pathBox_->text().isEmpty()) {
        const QString folder = programWriteFolder();
        pathBox_->setText(endsWithSeparator(folder) ? folder : folder + QDir::separator());
    }
    values.ProjectPath = pathBox_->text();

    // At 500 ms a tick, the single arrows repeat every 2 seconds and the double arrows every 1.5
    // seconds.
    arrowTimer_->start(500);

    sourceList_->clear();
    selectedList_->clear();
    // Both lists are cleared first, so a reload never keeps names from an earlier session.
    sourceList_->addNames(session->tables);

    // The name comes from the database: it must not lead the files out of the chosen folder.
    const QString &databaseName = session->values.databaseName;
    // Setting the prefix also resets the project name through the prefix box's textChanged
    // handler. An empty prefix is taken as the name being refused, and the reason goes to the
    // preview.
    prefixBox_->setText(gen::defaultPrefix(databaseName));
    if (prefixBox_->text().isEmpty())
        preview_->appendPlainText(gen::refusedFileNameText(databaseName));
}

void fvbgen::showEvent(QShowEvent *event)
{
    // Top left of the frame, the first time the window is shown in it.
    if (!placed_)
        placed_ = placeAtFrameTopLeft(this, 10275, 8000);
    QWidget::showEvent(event);
}

// Runs on each activation of this sub-window. The path is re-read from the shared ProjectPath,
// which the picker may have changed, with a separator added if missing. The frame's connection
// text is copied into the read-only box.
void fvbgen::activated()
{
    const QString path = context_.values.ProjectPath;
    pathBox_->setText(endsWithSeparator(path) ? path : path + QDir::separator());
    connectionBox_->setText(frame_.connectionTextBox()->text());
}

// Runs on every text change of the path box. The project name is reset to the prefix plus "Web",
// which overwrites a typed project name. For example, prefix "Sales" gives "SalesWeb".
void fvbgen::pathChanged(const QString &text)
{
    frame_.statusPanel(3)->setText(text);
    context_.values.ProjectPath = text;
    context_.settings.write(settings::kProjectPath, text);
    projectNameBox_->setText(prefixBox_->text() + QStringLiteral("Web"));
    refreshDerived();
}

// Runs on editing finished, not on each keystroke, so a separator is not inserted while the user
// is still typing. QDir::separator is the platform's native one.
void fvbgen::pathLeft()
{
    if (!endsWithSeparator(pathBox_->text()))
        pathBox_->setText(pathBox_->text() + QDir::separator());
}

// With path "C:\out\", project "SalesWeb" and prefix "Sales", the folder becomes
// "C:\out\SalesWeb\" and the class file "SalesClasses.vb". The path is used as it stands, so it
// needs its trailing separator.
void fvbgen::refreshDerived()
{
    projectFolderBox_->setText(pathBox_->text() + projectNameBox_->text() + QDir::separator());
    classFileLabel_->setText(prefixBox_->text() + QStringLiteral("Classes.vb"));
}

bool fvbgen::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == prefixBox_ && press)
        readSelectionFile();
    else if (watched == searchBox_ && (press || event->type() == QEvent::MouseButtonDblClick))
        searchSourceList();
    // The event is always passed on, so the boxes still receive the clicks they react to.
    return QWidget::eventFilter(watched, event);
}

void fvbgen::moveTables(int k)
{
    // Each case copies names into one list before clearing or removing them from the other. Any k
    // outside 0 to 3 does nothing.
    switch (k) {
    case 0:
        selectedList_->addNames(sourceList_->names());
        sourceList_->clear();
        break;
    case 1:
        selectedList_->addNames(sourceList_->selectedNames());
        sourceList_->removeSelected();
        break;
    case 2:
        sourceList_->addNames(selectedList_->selectedNames());
        selectedList_->removeSelected();
        break;
    case 3:
        sourceList_->addNames(selectedList_->names());
        selectedList_->clear();
        break;
    default:
        break;
    }
}

void fvbgen::findAssociatedTables()
{
    const QStringList selected = selectedList_->names();
    // Nothing happens with no tables selected, or while a run or an earlier read is going.
    if (selected.isEmpty() || isBusy())
        return;
    // An empty snapshot ends the call before any read starts.
    const data::SessionSnapshot session = liveSession(context_, listedGeneration_);
    if (!session)
        return;
    // Only the keys of the selected tables are read, on a worker.
    auto found = std::make_shared<std::optional<QStringList>>();
    // If the job refuses to start, the call returns before the busy cursor and the disabled button
    // are set, so neither is left stuck.
    if (!linkedTablesRead_->start(session, [selected, found](data::Database &database, const data::JobChannel &) {
            if (const auto rows = database.catalogue().foreignKeysOf(selected))
                *found = data::linkedTables(selected, *rows);
        }))
        return;
    busyCursor_.emplace();
    linkedTablesButton_->setEnabled(false);
    // The single-shot connection removes itself after one finished signal, so repeated reads do
    // not pile up handlers.
    connect(
        linkedTablesRead_, &data::ConnectionJob::finished, this,
        [this, found](const QString &error) {
            // The cursor and the button are restored before any message box, so the message is not
            // shown with a busy cursor.
            busyCursor_.reset();
            linkedTablesButton_->setEnabled(true);
            if (!error.isEmpty())
                context_.messages.info(QStringLiteral("Connection not opened"), error);
            if (!*found)
                return;
            // A name found that is no longer in the source list is still selected.
            sourceList_->removeNames(**found);
            selectedList_->addNames(**found);
        },
        Qt::SingleShotConnection);
}

// Picks the first source row whose upper-cased name compares at or after the upper-cased search
// text. If the list is in order, this is the first prefix match or the place the text would go.
// For example, "cu" against CITY, CUSTOMER, ORDERS selects CUSTOMER. Empty text selects the last
// row; if every name compares lower, nothing changes.
void fvbgen::searchSourceList()
{
    const int count = sourceList_->count();
    if (count == 0)
        return;
    const QString wanted = searchBox_->text().toUpper();
    int row = -1;
    if (wanted.isEmpty()) {
        row = count - 1;
    } else {
        for (int i = 0; i < count; ++i) {
            if (sourceList_->nameAt(i).toUpper() >= wanted) {
                row = i;
                break;
            }
        }
    }
    if (row < 0)
        return;
    // ClearAndSelect leaves the found row as the only selection, so ">" then moves just that
    // table.
    sourceList_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    sourceList_->scrollTo(sourceList_->currentIndex());
}

void fvbgen::readSelectionFile()
{
    // With path "C:/out/" and prefix "Sales", the file read is "C:/out/Salestables.txt". An
    // unreadable file leaves both lists as they are.
    const auto lines = readTextFile(nativePath(pathBox_->text() + prefixBox_->text() + QStringLiteral("tables.txt")));
    if (!lines)
        return;
    // Whatever removeNames gives back from the source list is added to the selected list.
    selectedList_->addNames(sourceList_->removeNames(*lines));
}

void fvbgen::choosePath()
{
    // ProjectPath is stored first, so the picker starts from the path as currently typed.
    context_.values.ProjectPath = pathBox_->text();
    if (picker_) {
        frame_.showChild(picker_);
        return;
    }
    // picker_ is a QPointer, so once the picker is deleted it reads null and the next call makes a
    // new one. While it still exists, it is only shown again.
    picker_ = new frep(context_.values);
    // The picker closes itself; once it is gone this window is active again and takes the path back.
    connect(picker_, &frep::finished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            frame_.showChild(this);
            activated();
        });
    });
    frame_.showChild(picker_);
}

QStringList fvbgen::sourceTables() const { return sourceList_->names(); }
QStringList fvbgen::selectedTables() const { return selectedList_->names(); }
QString fvbgen::projectName() const { return projectNameBox_->text(); }

gen::vbnet::VbNetOptions fvbgen::generationOptions(const data::SessionState &session) const
{
    gen::vbnet::VbNetOptions o;
    o.tables = selectedList_->names();
    o.prefix = prefixBox_->text();
    o.projectName = projectNameBox_->text();
    o.path = nativePath(pathBox_->text());
    o.joinClasses = joinClassesBox_->isChecked();
    o.webConfig = webConfigBox_->isChecked();
    // When the runners supply fullConnectionText, its result is used instead of the read-only
    // box's text.
    o.connectionText = runners_.fullConnectionText ? runners_.fullConnectionText() : connectionBox_->text();
    o.dbTypeValue = session.values.dbTypeValue;
    o.selectedSchema = session.values.selectedSchema;
    o.sampleQuerySuffix = session.values.sampleQuerySuffix;
    o.templateFolder = programFolder() + QStringLiteral("/Ressources");
    return o;
}

bool fvbgen::isBusy() const
{
    return generation_->isRunning() || linkedTablesRead_->isRunning();
}

void fvbgen::generateVbNet() { runGenerator(gen::RunKind::VbNet); }

void fvbgen::generateVb6() { runGenerator(gen::RunKind::Vb6); }

void fvbgen::generateAll()
{
    if (isBusy())
        return;
    // This follows the busy check, so the box is not ticked when no run can start, and
    // generationOptions reads it as on.
    webConfigBox_->setChecked(true);
    runGenerator(gen::RunKind::VbNetWithPages);
}

void fvbgen::runGenerator(gen::RunKind kind)
{
    if (isBusy())
        return;
    const data::SessionSnapshot session = liveSession(context_, listedGeneration_);
    if (!session)
        return;
    // The options are read from the same snapshot the worker will use.
    const gen::vbnet::VbNetOptions options = generationOptions(*session);
    // Generated files keep the full connection text; the preview shows its passwords masked.
    previewMask_ = {options.connectionText, data::maskPasswords(options.connectionText)};
    // The preview shows this run only.
    preview_->clear();
    runKind_ = kind;
    // The page windows keep quiet while a generate-all run goes.
    const bool generateAll = kind == gen::RunKind::VbNetWithPages;
    // The flag is set before start so it is in place when the worker begins. It is undone if start
    // refuses.
    if (generateAll)
        context_.values.GenerateAllMode = 1;
    if (!generation_->start(session, kind, options, context_.values.columnTypes)) {
        if (generateAll)
            context_.values.GenerateAllMode = 0;
        return;
    }
    // The controls are disabled only after a successful start, so a refused run leaves them
    // usable.
    setRunning(true);
}

void fvbgen::setRunning(bool running)
{
    // All six run controls, buttons and green labels alike, follow one running state. Emplacing
    // the optional replaces any cursor already held.
    for (QWidget *control : runControls_)
        control->setEnabled(!running);
    if (running)
        busyCursor_.emplace();
    else
        busyCursor_.reset();
}

void fvbgen::showPreview(const QString &text)
{
    // The latest lines replace the ones shown before; every line follows a line
    // end, so the preview starts with an empty line.
    const auto &[full, masked] = previewMask_;
    // When the connection text holds nothing to mask, full equals masked and the text is shown
    // unchanged.
    preview_->setPlainText(full != masked ? QString(text).replace(full, masked) : text);
    preview_->moveCursor(QTextCursor::End);
    preview_->ensureCursorVisible();
}

void fvbgen::runFinished(const gen::RunResult &result, const QString &connectionError)
{
    setRunning(false);
    progressBar_->hide();
    Messages &messages = context_.messages;
    const bool generateAll = runKind_ == gen::RunKind::VbNetWithPages;
    // Only the first matching message shows. A generate-all run with no tables therefore gets
    // "Choose at least one table!" here, and the end-of-generation text again below.
    if (!connectionError.isEmpty())
        messages.info(QStringLiteral("Connection not opened"), connectionError);
    else if (result.noTables)
        messages.info(QStringLiteral("Choose at least one table!"));
    else if (!generateAll)
        messages.info(gen::endOfGenerationText(result.skipped));
    // A generate-all run always ends by clearing GenerateAllMode and highlighting the Builder
    // button, whether or not it produced anything.
    if (generateAll) {
        progressBar_->setValue(0);
        frame_.HighlightMenuButton(ToolWindow::Builder);
        // Also without tables, but not when nothing could run.
        if (connectionError.isEmpty())
            messages.info(gen::endOfGenerationText(result.skipped));
        context_.values.GenerateAllMode = 0;
    }
}

void fvbgen::arrowTick()
{
    // Buttons 0 and 3 share one phase and buttons 1 and 2 the other, so each pair's arrows move in
    // mirror. The ">>" phase goes 0, 1, 2, 0 and the ">" phase goes 0 to 3.
    arrowPhase_[0] = (arrowPhase_[0] + 1) % 3;
    moveButtons_[0]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][0]));
    moveButtons_[3]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][1]));
    arrowPhase_[1] = (arrowPhase_[1] + 1) % 4;
    moveButtons_[1]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][0]));
    moveButtons_[2]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][1]));
}

} // namespace orvala::ui
