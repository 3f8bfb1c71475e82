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
#include "gen/safe_file_name.h"
#include "ui/child_window.h"
#include "ui/clickable_label.h"
#include "ui/fmenu.h"
#include "ui/frep.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "ui/table_name_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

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

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QPushButton *pictureButton(const QString &name, QStyle::StandardPixmap picture, const QString &toolTip,
                           QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(toolTip);
    b->setAccessibleName(toolTip);
    return b;
}

QLineEdit *textBox(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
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

void fvbgen::buildControls()
{
    tdn_ = new TableNameList(this);
    tdn_->setObjectName(QStringLiteral("tdn"));
    tdn_->setAccessibleName(QStringLiteral("DataBase Tables"));
    tdn1_ = new TableNameList(this);
    tdn1_->setObjectName(QStringLiteral("tdn1"));
    tdn1_->setAccessibleName(QStringLiteral("Tables used for Orvala Generator"));
    s_t_ = textBox(QStringLiteral("s_t"), QStringLiteral("Search a table"), this);
    s_t_->installEventFilter(this);
    connect(s_t_, &QLineEdit::textChanged, this, &fvbgen::searchSourceList);
    // Enter or a double click on a table moves the selected tables across, as ">" and "<" do.
    connect(tdn_, &QListWidget::itemActivated, this, [this] { moveTables(1); });
    connect(tdn1_, &QListWidget::itemActivated, this, [this] { moveTables(2); });

    const char *const moveNames[4] = {"Move all tables", "Move selected tables", "Move selected tables back",
                                      "Move all tables back"};
    const char *const moveCaptions[4] = {">>", ">", "<", "<<"};
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setBold(true);
    for (int k = 0; k < 4; ++k) {
        auto *b = new QPushButton(QString::fromLatin1(moveCaptions[k]), this);
        b->setObjectName(QStringLiteral("tadd(%1)").arg(k));
        b->setAccessibleName(QString::fromLatin1(moveNames[k]));
        // A fixed-pitch font keeps the animated blanks in place.
        b->setFont(fixed);
        connect(b, &QPushButton::clicked, this, [this, k] { moveTables(k); });
        tadd_[k] = b;
    }
    intelli_ = pictureButton(QStringLiteral("intelli"), QStyle::SP_FileDialogContentsView,
                             QStringLiteral("Choose one or more table(s) and find the associate tables with foreign keys!"),
                             this);
    connect(intelli_, &QPushButton::clicked, this, &fvbgen::findAssociatedTables);

    dbn_ = textBox(QStringLiteral("dbn"), QStringLiteral("VB Prefix"), this);
    dbn_->setToolTip(QStringLiteral("Click to retrieve Tables!"));
    dbn_->installEventFilter(this);
    gnn_ = new QLabel(this);
    gnn_->setObjectName(QStringLiteral("gnn"));
    gnn_->setEnabled(false);
    gwcf_ = new QCheckBox(QStringLiteral("Generate Web Config File"), this);
    gwcf_->setObjectName(QStringLiteral("gwcf"));
    gcfk_ = new QCheckBox(QStringLiteral("Generate 'Join Classes' and access for Foreign Keys"), this);
    gcfk_->setObjectName(QStringLiteral("gcfk"));

    pn_ = textBox(QStringLiteral("pn"), QStringLiteral("Path"), this);
    chpth_ = pictureButton(QStringLiteral("chpth(1)"), QStyle::SP_DirOpenIcon, QStringLiteral("Search..."), this);
    chpth_->setIconSize(QSize(16, 16));
    connect(chpth_, &QPushButton::clicked, this, &fvbgen::choosePath);
    png_ = textBox(QStringLiteral("png"), QStringLiteral("Project Name"), this);
    ppg_ = textBox(QStringLiteral("ppg"), QStringLiteral("Project folder"), this);
    ppg_->setEnabled(false);

    auto *generateAllButton = pictureButton(QStringLiteral("Command19"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Generate all vb.net files and aspx for selected tables!"), this);
    auto *vbnetButton = pictureButton(QStringLiteral("Command11"), QStyle::SP_DialogSaveButton,
                                      QStringLiteral("VB.Net Generation !"), this);
    auto *vb6Button = pictureButton(
        QStringLiteral("Command18"), QStyle::SP_FileIcon,
        QStringLiteral("VB6 Generation ! This generate one class file <prefix><table>.cls by table"), this);
    connect(generateAllButton, &QPushButton::clicked, this, &fvbgen::generateAll);
    connect(vbnetButton, &QPushButton::clicked, this, &fvbgen::generateVbNet);
    connect(vb6Button, &QPushButton::clicked, this, &fvbgen::generateVb6);

    // The green labels beside the picture buttons start the same runs.
    auto greenLabel = [this](int index, const QString &text, void (fvbgen::*run)()) {
        auto *label = new ClickableLabel(text, this);
        label->setObjectName(QStringLiteral("Etiquette6(%1)").arg(index));
        setTag(label, QStringLiteral("t"));
        setBackground(label, QColor(0, 128, 0));
        setForeground(label, QColor(255, 255, 255));
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        connect(label, &ClickableLabel::clicked, this, run);
        return label;
    };
    QLabel *generateAllLabel = greenLabel(22, QStringLiteral("Generate Aspx and VB Files!"), &fvbgen::generateAll);
    QLabel *vbnetLabel = greenLabel(13, QStringLiteral("Generate VB.Net File!"), &fvbgen::generateVbNet);
    QLabel *vb6Label = greenLabel(14, QStringLiteral("Generate VB6 Classes!"), &fvbgen::generateVb6);

    pb1_ = new QProgressBar(this);
    pb1_->setObjectName(QStringLiteral("pb1"));
    pb1_->hide();
    gnl_ = new QPlainTextEdit(this);
    gnl_->setObjectName(QStringLiteral("gnl"));
    gnl_->setAccessibleName(QStringLiteral("Generated lines"));
    gnl_->setReadOnly(true);
    gnl_->setUndoRedoEnabled(false);
    gnl_->setLineWrapMode(QPlainTextEdit::NoWrap);
    gnl_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gnl_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *l_def = new QLabel(QStringLiteral("If generated code is too large, this text box may have not whole "
                                            "information. See created file to get full source code."),
                             this);
    l_def->setObjectName(QStringLiteral("l_def"));
    l_def->setWordWrap(true);
    cnxstr_ = textBox(QStringLiteral("cnxstr"), QStringLiteral("Connection text"), this);
    cnxstr_->setEnabled(false);

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    connect(timer2_, &QTimer::timeout, this, &fvbgen::arrowTick);

    // Layout: the two lists with the move buttons between them, the inputs and
    // the run buttons on the right, the preview below.
    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QPushButton *b : tadd_)
        moves->addWidget(b);
    moves->addSpacing(12);
    moves->addWidget(intelli_);
    moves->addStretch(1);

    auto *source = new QVBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("DataBase Tables:"), this));
    source->addWidget(s_t_);
    source->addWidget(tdn_, 1);
    auto *chosen = new QVBoxLayout;
    chosen->addWidget(new QLabel(QStringLiteral("Tables used for Orvala Generator:"), this));
    chosen->addWidget(tdn1_, 1);

    auto *inputs = new QGridLayout;
    int row = 0;
    inputs->addWidget(new QLabel(QStringLiteral("VB Prefix"), this), row, 0);
    inputs->addWidget(dbn_, row++, 1, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Path"), this), row, 0);
    inputs->addWidget(pn_, row, 1);
    inputs->addWidget(chpth_, row++, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Project Name"), this), row, 0);
    inputs->addWidget(png_, row++, 1, 1, 2);
    inputs->addWidget(ppg_, row++, 1, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("Files to be created"), this), row++, 0, 1, 3);
    inputs->addWidget(gnn_, row++, 1, 1, 2);
    inputs->setRowStretch(row, 1);

    auto *options = new QHBoxLayout;
    options->addWidget(gwcf_);
    options->addWidget(gcfk_);
    options->addStretch(1);

    auto *runRow = new QHBoxLayout;
    const std::pair<QPushButton *, QLabel *> runs[3] = {
        {generateAllButton, generateAllLabel}, {vbnetButton, vbnetLabel}, {vb6Button, vb6Label}};
    for (const auto &[button, label] : runs) {
        button->setFixedSize(48, 40);
        label->setWordWrap(true);
        label->setMinimumHeight(40);
        runRow->addWidget(button);
        runRow->addWidget(label, 1);
    }

    // The inputs take the larger share of the width, so that a path is readable;
    // the preview takes half of the height the window gains.
    const QFontMetrics metrics(pn_->font());
    pn_->setMinimumWidth(24 * metrics.averageCharWidth());
    gnl_->setMinimumHeight(10 * gnl_->fontMetrics().lineSpacing());
    auto *top = new QHBoxLayout;
    top->addLayout(source, 2);
    top->addLayout(moves);
    top->addLayout(chosen, 2);
    top->addLayout(inputs, 3);

    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(options);
    outer->addLayout(runRow);
    outer->addWidget(pb1_);
    outer->addWidget(gnl_, 1);
    outer->addWidget(l_def);
    outer->addWidget(cnxstr_);

    connect(pn_, &QLineEdit::textChanged, this, &fvbgen::pathChanged);
    connect(pn_, &QLineEdit::editingFinished, this, &fvbgen::pathLeft);
    connect(dbn_, &QLineEdit::textChanged, this, [this] {
        png_->setText(dbn_->text() + QStringLiteral("Web"));
        refreshDerived();
    });
    connect(png_, &QLineEdit::textChanged, this, &fvbgen::refreshDerived);
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (sub && sub->widget() == this)
            activated();
    });
}

void fvbgen::load()
{
    SharedValues &values = context_.values;
    resize(twipsToPixels(10275), twipsToPixels(8000));
    RestyleForm(this);

    values.ProjectPath = context_.settings.read(settings::kProjectPath);
    pn_->setText(values.ProjectPath);
    if (pn_->text().isEmpty()) {
        const QString folder = programFolder();
        pn_->setText(endsWithSeparator(folder) ? folder : folder + QDir::separator());
    }
    values.ProjectPath = pn_->text();

    timer2_->start(500);

    tdn_->clear();
    tdn1_->clear();
    QStringList tables;
    for (int i = 0; i < frame_.tablesList()->count(); ++i)
        tables.append(frame_.tablesList()->itemText(i));
    tdn_->addNames(tables);

    // The name comes from the database: it must not lead the files out of the chosen folder.
    dbn_->setText(gen::defaultPrefix(values.DatabaseName));
    if (dbn_->text().isEmpty())
        gnl_->appendPlainText(gen::refusedFileNameText(values.DatabaseName));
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
    pn_->setText(endsWithSeparator(path) ? path : path + QDir::separator());
    cnxstr_->setText(frame_.connectionTextBox()->text());
}

void fvbgen::pathChanged(const QString &text)
{
    frame_.statusPanel(3)->setText(text);
    context_.values.ProjectPath = text;
    context_.settings.write(settings::kProjectPath, text);
    png_->setText(dbn_->text() + QStringLiteral("Web"));
    refreshDerived();
}

void fvbgen::pathLeft()
{
    if (!endsWithSeparator(pn_->text()))
        pn_->setText(pn_->text() + QDir::separator());
}

void fvbgen::refreshDerived()
{
    ppg_->setText(pn_->text() + png_->text() + QDir::separator());
    gnn_->setText(dbn_->text() + QStringLiteral("Classes.vb"));
}

bool fvbgen::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == dbn_ && press)
        readSelectionFile();
    else if (watched == s_t_ && (press || event->type() == QEvent::MouseButtonDblClick))
        searchSourceList();
    return QWidget::eventFilter(watched, event);
}

void fvbgen::moveTables(int k)
{
    switch (k) {
    case 0:
        tdn1_->addNames(tdn_->names());
        tdn_->clear();
        break;
    case 1:
        tdn1_->addNames(tdn_->selectedNames());
        tdn_->removeSelected();
        break;
    case 2:
        tdn_->addNames(tdn1_->selectedNames());
        tdn1_->removeSelected();
        break;
    case 3:
        tdn_->addNames(tdn1_->names());
        tdn1_->clear();
        break;
    default:
        break;
    }
}

void fvbgen::findAssociatedTables()
{
    WaitCursor wait;
    const QStringList selected = tdn1_->names();
    if (selected.isEmpty())
        return;
    // Only the keys of the selected tables are read; the read lets events run,
    // and the window may be closed meanwhile.
    QPointer<fvbgen> self(this);
    const auto rows = database_.catalogue().foreignKeysOf(selected);
    yieldUi();
    if (!self)
        return;
    const QSet<QString> inSelection(selected.cbegin(), selected.cend());
    QStringList found;
    QSet<QString> seen;
    auto collect = [&](const QString &name) {
        if (!inSelection.contains(name) && !seen.contains(name)) {
            seen.insert(name);
            found.append(name);
        }
    };
    if (rows) {
        for (const data::ForeignKeyRow &row : *rows) {
            if (inSelection.contains(row.fkTable))
                collect(row.pkTable);
            if (inSelection.contains(row.pkTable))
                collect(row.fkTable);
        }
    }
    // A name found that is no longer in the source list is still selected.
    tdn_->removeNames(found);
    tdn1_->addNames(found);
}

void fvbgen::searchSourceList()
{
    const int count = tdn_->count();
    if (count == 0)
        return;
    const QString wanted = s_t_->text().toUpper();
    int row = -1;
    if (wanted.isEmpty()) {
        row = count - 1;
    } else {
        for (int i = 0; i < count; ++i) {
            if (tdn_->item(i)->text().toUpper() >= wanted) {
                row = i;
                break;
            }
        }
    }
    if (row < 0)
        return;
    tdn_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    tdn_->scrollToItem(tdn_->item(row));
}

void fvbgen::readSelectionFile()
{
    const auto lines = readTextFile(nativePath(pn_->text() + dbn_->text() + QStringLiteral("tables.txt")));
    if (!lines)
        return;
    tdn1_->addNames(tdn_->removeNames(*lines));
}

void fvbgen::choosePath()
{
    context_.values.ProjectPath = pn_->text();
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

QStringList fvbgen::sourceTables() const { return tdn_->names(); }
QStringList fvbgen::selectedTables() const { return tdn1_->names(); }
QString fvbgen::projectName() const { return png_->text(); }

gen::vbnet::VbNetOptions fvbgen::generationOptions() const
{
    const SharedValues &values = context_.values;
    gen::vbnet::VbNetOptions o;
    o.tables = tdn1_->names();
    o.prefix = dbn_->text();
    o.projectName = png_->text();
    o.path = nativePath(pn_->text());
    o.joinClasses = gcfk_->isChecked();
    o.webConfig = gwcf_->isChecked();
    o.connectionText = runners_.fullConnectionText ? runners_.fullConnectionText() : cnxstr_->text();
    o.dbTypeValue = values.DbTypeValue;
    o.selectedSchema = values.SelectedSchema;
    o.sampleQuerySuffix = values.SampleQuerySuffix;
    o.templateFolder = programFolder() + QStringLiteral("/Ressources");
    return o;
}

void fvbgen::generateVbNet() { runGenerator(gen::RunKind::VbNet, false); }

// The VB6 run reports its end even while the generate-all run is going.
void fvbgen::generateVb6() { runGenerator(gen::RunKind::Vb6, true); }

void fvbgen::runGenerator(gen::RunKind kind, bool alwaysReportEnd)
{
    // A copy: the window may go during the run.
    const GeneratorRunners::Run run = runners_.run;
    if (!run)
        return;
    const gen::vbnet::VbNetOptions options = generationOptions();
    // Pending events run during the generation: the window may be closed meanwhile.
    QPointer<fvbgen> self(this);
    gen::RunProgress progress;
    progress.start = [self](int maximum) {
        if (!self)
            return;
        self->pb1_->setRange(0, maximum);
        self->pb1_->setValue(0);
        self->pb1_->show();
    };
    progress.value = [self](int value) {
        if (self)
            self->pb1_->setValue(value);
    };
    progress.finish = [self] {
        if (!self)
            return;
        self->pb1_->hide();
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
        self->pb1_->hide();
    }
    if (result.noTables)
        messages.info(QStringLiteral("Choose at least one table!"));
    else if (alwaysReportEnd || values.GenerateAllMode == 0)
        messages.info(QStringLiteral("End of Generation"));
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
    QTextCursor end(gnl_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(previewPending_);
    previewPending_.clear();
    gnl_->moveCursor(QTextCursor::End);
    gnl_->ensureCursorVisible();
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
    gwcf_->setChecked(true);
    runGenerator(gen::RunKind::VbNetWithPages, false);
    if (self)
        self->pb1_->setValue(0);
    frame.HighlightMenuButton(1);
    messages.info(QStringLiteral("End of Generation"));
    values.GenerateAllMode = 0;
}

void fvbgen::arrowTick()
{
    arrowPhase_[0] = (arrowPhase_[0] + 1) % 3;
    tadd_[0]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][0]));
    tadd_[3]->setText(QString::fromLatin1(kMoveAllCaptions[arrowPhase_[0]][1]));
    arrowPhase_[1] = (arrowPhase_[1] + 1) % 4;
    tadd_[1]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][0]));
    tadd_[2]->setText(QString::fromLatin1(kMoveOneCaptions[arrowPhase_[1]][1]));
    yieldUi();
}

} // namespace orvala::ui
