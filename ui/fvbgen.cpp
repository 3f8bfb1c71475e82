#include "ui/fvbgen.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/text_file.h"
#include "app/twips.h"
#include "app/yield_ui.h"
#include "data/connection_strings.h"
#include "data/database.h"
#include "data/linked_tables.h"
#include "gen/safe_file_name.h"
#include "ui/child_window.h"
#include "ui/fmenu.h"
#include "ui/frep.h"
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

namespace orvala::ui {

namespace {

// Captions of the move buttons per animation phase: ">>" with "<<", ">" with "<".
const char *const kMoveAllCaptions[3][2] = {{">>  ", "  <<"}, {" >> ", " << "}, {"  >>", "<<  "}};
const char *const kMoveOneCaptions[4][2] = {
    {">   ", "   <"}, {" >  ", "  < "}, {"  > ", " <  "}, {"   >", "<   "}};

// Previewed lines are shown in batches, so that a long run is not slowed down by repainting.
constexpr int kPreviewFlushMs = 30;

bool endsWithSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

} // namespace

fvbgen::fvbgen(fmenu &frame, data::Database &database, GeneratorRunners runners, QWidget *parent)
    : QWidget(parent), frame_(frame), context_(frame.context()), database_(database), runners_(std::move(runners))
{
    setObjectName(QStringLiteral("fvbgen"));
    setWindowTitle(QStringLiteral("Orvala Builder"));
    buildControls();
    load();
}

void fvbgen::load()
{
    SharedValues &values = context_.values;
    resize(twipsToPixels(10275), twipsToPixels(8000));
    RestyleForm(this);

    values.ProjectPath = context_.settings.read(settings::kProjectPath);
    pathBox_->setText(values.ProjectPath);
    if (pathBox_->text().isEmpty()) {
        const QString folder = programWriteFolder();
        pathBox_->setText(endsWithSeparator(folder) ? folder : folder + QDir::separator());
    }
    values.ProjectPath = pathBox_->text();

    arrowTimer_->start(500);

    sourceList_->clear();
    selectedList_->clear();
    QStringList tables;
    for (int i = 0; i < frame_.tablesList()->count(); ++i)
        tables.append(frame_.tablesList()->itemText(i));
    sourceList_->addNames(tables);

    // The name comes from the database: it must not lead the files out of the chosen folder.
    prefixBox_->setText(gen::defaultPrefix(values.DatabaseName));
    if (prefixBox_->text().isEmpty())
        preview_->appendPlainText(gen::refusedFileNameText(values.DatabaseName));
}

void fvbgen::showEvent(QShowEvent *event)
{
    // Top left of the frame, the first time the window is shown in it.
    if (!placed_)
        placed_ = placeAtFrameTopLeft(this, 10275, 8000);
    QWidget::showEvent(event);
}

void fvbgen::activated()
{
    const QString path = context_.values.ProjectPath;
    pathBox_->setText(endsWithSeparator(path) ? path : path + QDir::separator());
    connectionBox_->setText(frame_.connectionTextBox()->text());
}

void fvbgen::pathChanged(const QString &text)
{
    frame_.statusPanel(3)->setText(text);
    context_.values.ProjectPath = text;
    context_.settings.write(settings::kProjectPath, text);
    projectNameBox_->setText(prefixBox_->text() + QStringLiteral("Web"));
    refreshDerived();
}

void fvbgen::pathLeft()
{
    if (!endsWithSeparator(pathBox_->text()))
        pathBox_->setText(pathBox_->text() + QDir::separator());
}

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
    return QWidget::eventFilter(watched, event);
}

void fvbgen::moveTables(int k)
{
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
    WaitCursor wait;
    const QStringList selected = selectedList_->names();
    if (selected.isEmpty())
        return;
    // Only the keys of the selected tables are read; the read lets events run,
    // and the window may be closed meanwhile.
    QPointer<fvbgen> self(this);
    const auto rows = database_.catalogue().foreignKeysOf(selected);
    yieldUi();
    if (!self || !rows)
        return;
    const QStringList found = data::linkedTables(selected, *rows);
    // A name found that is no longer in the source list is still selected.
    sourceList_->removeNames(found);
    selectedList_->addNames(found);
}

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
    sourceList_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    sourceList_->scrollTo(sourceList_->currentIndex());
}

void fvbgen::readSelectionFile()
{
    const auto lines = readTextFile(nativePath(pathBox_->text() + prefixBox_->text() + QStringLiteral("tables.txt")));
    if (!lines)
        return;
    selectedList_->addNames(sourceList_->removeNames(*lines));
}

void fvbgen::choosePath()
{
    context_.values.ProjectPath = pathBox_->text();
    if (picker_) {
        frame_.showChild(picker_);
        return;
    }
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

gen::vbnet::VbNetOptions fvbgen::generationOptions() const
{
    const SharedValues &values = context_.values;
    gen::vbnet::VbNetOptions o;
    o.tables = selectedList_->names();
    o.prefix = prefixBox_->text();
    o.projectName = projectNameBox_->text();
    o.path = nativePath(pathBox_->text());
    o.joinClasses = joinClassesBox_->isChecked();
    o.webConfig = webConfigBox_->isChecked();
    o.connectionText = runners_.fullConnectionText ? runners_.fullConnectionText() : connectionBox_->text();
    o.dbTypeValue = values.DbTypeValue;
    o.selectedSchema = values.SelectedSchema;
    o.sampleQuerySuffix = values.SampleQuerySuffix;
    o.templateFolder = programFolder() + QStringLiteral("/Ressources");
    return o;
}

void fvbgen::generateVbNet() { runGenerator(gen::RunKind::VbNet, false); }

// The VB6 run reports its end even while the generate-all run is going.
void fvbgen::generateVb6() { runGenerator(gen::RunKind::Vb6, true); }

QStringList fvbgen::runGenerator(gen::RunKind kind, bool alwaysReportEnd)
{
    // A copy: the window may go during the run.
    const GeneratorRunners::Run run = runners_.run;
    if (!run)
        return {};
    const gen::vbnet::VbNetOptions options = generationOptions();
    // Pending events run during the generation: the window may be closed meanwhile.
    QPointer<fvbgen> self(this);
    gen::RunProgress progress;
    progress.start = [self](int maximum) {
        if (!self)
            return;
        self->progressBar_->setRange(0, maximum);
        self->progressBar_->setValue(0);
        self->progressBar_->show();
    };
    progress.value = [self](int value) {
        if (self)
            self->progressBar_->setValue(value);
    };
    progress.finish = [self] {
        if (!self)
            return;
        self->progressBar_->hide();
        self->flushPreview(); // before the pages of a generate-all run begin
    };
    const gen::FileSink::Echo echo = [self](const QString &line) {
        if (self)
            self->echoLine(line);
    };

    // Generated files keep the full connection text; the preview shows its passwords masked.
    previewMask_ = {options.connectionText, data::maskPasswords(options.connectionText)};

    Messages &messages = context_.messages;
    const SharedValues &values = context_.values;
    gen::RunResult result;
    {
        WaitCursor wait;
        sinceFlush_.start();
        result = run(kind, options, echo, progress);
    }
    if (self) {
        self->flushPreview();
        self->progressBar_->hide();
    }
    if (result.noTables)
        messages.info(QStringLiteral("Choose at least one table!"));
    else if (alwaysReportEnd || values.GenerateAllMode == 0)
        messages.info(gen::endOfGenerationText(result.skipped));
    return result.skipped;
}

void fvbgen::echoLine(const QString &line)
{
    previewPending_ += QLatin1Char('\n');
    const auto &[full, masked] = previewMask_;
    if (full != masked && line.contains(full))
        previewPending_ += QString(line).replace(full, masked);
    else
        previewPending_ += line;
    if (!sinceFlush_.isValid() || sinceFlush_.elapsed() >= kPreviewFlushMs) {
        flushPreview();
        yieldUi(); // last: the window may be gone afterwards
    }
}

void fvbgen::flushPreview()
{
    sinceFlush_.start();
    if (previewPending_.isEmpty())
        return;
    // Every line follows a line end, so the preview starts with an empty line.
    QTextCursor end(preview_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(previewPending_);
    previewPending_.clear();
    preview_->moveCursor(QTextCursor::End);
    preview_->ensureCursorVisible();
}

void fvbgen::generateAll()
{
    // Pending events run during the generation: the window may be closed meanwhile,
    // so what the run needs afterwards is taken now.
    SharedValues &values = context_.values;
    Messages &messages = context_.messages;
    fmenu &frame = frame_;
    QPointer<fvbgen> self(this);

    values.GenerateAllMode = 1;
    webConfigBox_->setChecked(true);
    const QStringList skipped = runGenerator(gen::RunKind::VbNetWithPages, false);
    if (self)
        self->progressBar_->setValue(0);
    frame.HighlightMenuButton(1);
    messages.info(gen::endOfGenerationText(skipped));
    values.GenerateAllMode = 0;
}

void fvbgen::arrowTick()
{
    arrowPhase_[0] = (arrowPhase_[0] + 1) % 3;
    moveButtons_[0]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][0]));
    moveButtons_[3]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][1]));
    arrowPhase_[1] = (arrowPhase_[1] + 1) % 4;
    moveButtons_[1]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][0]));
    moveButtons_[2]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][1]));
    yieldUi();
}

} // namespace orvala::ui
