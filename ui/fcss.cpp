/*
 * Runs the CSS builder window, where the user adds or picks a named style, sets its lengths, list
 * values, colours and options, and sees the whole sheet as text beside a web preview of the chosen
 * style. Every control change ends in StoreAndRefresh, which copies all controls into the table's
 * current style, writes the preview rule, redraws the sheet text and asks for a preview reload.
 * The loading_ flag is raised while the code itself fills controls, so those fills are not stored
 * back. The table numbers styles from 1 while list positions start at 0, and style 0 takes edits
 * while no listed style is chosen.
 */
#include "ui/fcss.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_index.h"
#include "app/settings_store.h"
#include "tools/css/preview_files.h"
#include "tools/css/sheet_file.h"
#include "ui/css_option_groups.h"
#include "ui/css_palette.h"
#include "ui/focus_refilled_list.h"
#include "ui/pictures.h"
#include "ui/shown_text_update.h"
#include "ui/web_view.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>

namespace orvala::ui {

namespace css = tools::css;

namespace {

// A relative name lies in the program folder, or in the per-user data folder
// where the program folder cannot be written (an installed program).
QString sheetPath(const QString &typed)
{
    return programFileForWriting(nativePath(typed));
}

QScrollBar *makeBar(const QString &name, int minimum, int maximum, QWidget *parent)
{
    // Horizontal, like a slider: dragging it sets the value of the box beside it.
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setMinimumWidth(120);
    return bar;
}

std::optional<QString> openFileDialog(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Css File"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Style sheets (*.css)"), QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("css"));
    dialog.selectFile(QStringLiteral("*.css"));
    // Returns nothing when cancelled or when no file came back; the caller then decides what to
    // show.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

// Reloads that never finish (a crashed renderer) must not hold up later ones.
constexpr int kReloadWatchdogMs = 5000;

} // namespace

fcss::fcss(AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), picker_(openFileDialog),
      reloads_([this] { startPreviewReload(); })
{
    setObjectName(QStringLiteral("fcss"));
    setWindowTitle(QStringLiteral("CSS Builder"));
    // The window deletes itself on close, so nothing may hold a pointer to it once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *controls = new QWidget;
    auto *controlsLayout = new QVBoxLayout(controls);
    controlsLayout->addWidget(buildStyleRow());
    auto *propertiesAndOptions = new QHBoxLayout;
    propertiesAndOptions->addWidget(buildPropertyControls());
    propertiesAndOptions->addSpacing(12);
    optionGroups_ = new CssOptionGroups;
    // A choice in any option group is stored and previewed the same way as any other control
    // change.
    connect(optionGroups_, &CssOptionGroups::optionChosen, this, &fcss::StoreAndRefresh);
    propertiesAndOptions->addWidget(optionGroups_, 1);
    controlsLayout->addLayout(propertiesAndOptions);
    controlsLayout->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("controlsArea"));
    scroll->setWidget(controls);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    // The controls above, the sheet and the preview below; the user moves the divide.
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(scroll);
    split->addWidget(buildSheetAndPreview());
    // Stretch factors 3 and 1 give the controls three quarters of the height the splitter hands
    // out.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(split);

    palette_ = new ColourPalette(this);
    connect(palette_, &ColourPalette::picked, this, [this](int box, const QString &text) {
        // Guards the colour box index the palette sends back before it is used to index
        // colourBoxes_.
        if (box < 0 || box >= css::kColourCount)
            return;
        colourBoxes_[box]->setText(text);
        // Focus returns to the colour box that was filled, so the keyboard user continues from
        // there.
        colourBoxes_[box]->setFocus(Qt::OtherFocusReason);
    });

    reloadWatchdog_ = new QTimer(this);
    reloadWatchdog_->setSingleShot(true);
    reloadWatchdog_->setInterval(kReloadWatchdogMs);
    // When the watchdog fires first, the reload is counted as finished anyway and the next request
    // can start.
    connect(reloadWatchdog_, &QTimer::timeout, this, [this] { reloads_.finished(); });
    // preview_ is null when buildSheetAndPreview got no web view from its frame, and then there is
    // no loadFinished to wait for.
    if (preview_) {
        connect(preview_, &QWebEngineView::loadFinished, this, [this] {
            // A load that finishes in time stops the watchdog so it cannot report the same reload
            // finished a second time.
            reloadWatchdog_->stop();
            reloads_.finished();
        });
    }

    // loadWindow comes last because it fills the lists, the preview files and the length bar built
    // above.
    fitOnScreen();
    loadWindow();
    // Focus given to the window goes to the style name box.
    setFocusProxy(styleList_);
}

QWidget *fcss::buildStyleRow()
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Style"), row);
    styleList_ = new QComboBox(row);
    styleList_->setObjectName(QStringLiteral("sn"));
    styleList_->setEditable(true);
    styleList_->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn a typed ".a" into a listed ".abc" before Add.
    styleList_->setCompleter(nullptr);
    styleList_->setMinimumWidth(180);
    label->setBuddy(styleList_);
    addButton_ = new QPushButton(QStringLiteral("Add"), row);
    addButton_->setObjectName(QStringLiteral("Command1"));
    deleteButton_ = new QPushButton(QStringLiteral("Del"), row);
    deleteButton_->setObjectName(QStringLiteral("Command6"));
    copyButton_ = new QPushButton(QStringLiteral("Copy from"), row);
    copyButton_->setObjectName(QStringLiteral("Command7"));
    auto *sources = new FocusRefilledList(row);
    sources->setObjectName(QStringLiteral("sn1"));
    sources->setMinimumWidth(180);
    sources->onFocus = [this] { refillCopySources(); };
    copySources_ = sources;

    h->addWidget(label);
    h->addWidget(styleList_);
    h->addWidget(addButton_);
    h->addWidget(deleteButton_);
    h->addSpacing(20);
    h->addWidget(copyButton_);
    h->addWidget(copySources_);
    h->addStretch(1);

    connect(styleList_, &QComboBox::activated, this, &fcss::selectStyle);
    // Enter on a new name adds it; on a listed name the list itself selects it.
    connect(styleList_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        // find returns a negative number when no style has the typed name; only then is a new
        // style added.
        if (table_.find(styleList_->currentText()) < 0)
            addStyle();
    });
    connect(addButton_, &QPushButton::clicked, this, &fcss::addStyle);
    connect(deleteButton_, &QPushButton::clicked, this, &fcss::deleteStyle);
    connect(copyButton_, &QPushButton::clicked, this, &fcss::copyFrom);
    return row;
}

QWidget *fcss::buildPropertyControls()
{
    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    int row = 0;
    auto *lengthValidator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}(\\.\\d{0,3})?")), panel);
    for (int i = 0; i < css::kLengthCount; ++i, ++row) {
        lengthLabels_[i] = new QLabel(QString::fromLatin1(css::kLengthCaptions[i]), panel);
        lengthLabels_[i]->setObjectName(QStringLiteral("l_pr(%1)").arg(i));
        lengthBoxes_[i] = new QLineEdit(panel);
        lengthBoxes_[i]->setObjectName(QStringLiteral("v_pr(%1)").arg(i));
        lengthBoxes_[i]->setAlignment(Qt::AlignCenter);
        lengthBoxes_[i]->setMaximumWidth(90);
        // Pixels, as the scroll bar sets them: a number, never a word or a sign.
        lengthBoxes_[i]->setValidator(lengthValidator);
        lengthLabels_[i]->setBuddy(lengthBoxes_[i]);
        // The bar runs from 1 to that length's own maximum; moving it writes the number into the
        // box, which stores it.
        lengthBars_[i] = makeBar(QStringLiteral("h_pr(%1)").arg(i), 1, css::lengthScrollMaximum(i), panel);
        grid->addWidget(lengthLabels_[i], row, 0);
        grid->addWidget(lengthBoxes_[i], row, 1);
        grid->addWidget(lengthBars_[i], row, 2);
        // A typed length and a bar move both reach StoreAndRefresh through this textChanged
        // signal.
        connect(lengthBoxes_[i], &QLineEdit::textChanged, this, &fcss::StoreAndRefresh);
        connect(lengthBars_[i], &QScrollBar::valueChanged, this,
                [this, i](int value) { lengthBoxes_[i]->setText(QString::number(value)); });
    }
    for (int i = 0; i < css::kListCount; ++i, ++row) {
        listLabels_[i] = new QLabel(QString::fromLatin1(css::kListCaptions[i]), panel);
        listLabels_[i]->setObjectName(QStringLiteral("lcb(%1)").arg(i));
        lists_[i] = new QComboBox(panel);
        lists_[i]->setObjectName(QStringLiteral("cb(%1)").arg(i));
        lists_[i]->setEditable(true);
        lists_[i]->setInsertPolicy(QComboBox::NoInsert);
        lists_[i]->setMaxVisibleItems(20);
        listLabels_[i]->setBuddy(lists_[i]);
        // The range starts at 0..0 because the list is still empty; loadWindow sets the maximum
        // once the entries are in.
        listBars_[i] = makeBar(QStringLiteral("hcb(%1)").arg(i), 0, 0, panel);
        grid->addWidget(listLabels_[i], row, 0);
        grid->addWidget(lists_[i], row, 1);
        grid->addWidget(listBars_[i], row, 2);
        connect(lists_[i], &QComboBox::editTextChanged, this, &fcss::StoreAndRefresh);
        connect(lists_[i], &QComboBox::activated, this, &fcss::StoreAndRefresh);
        connect(listBars_[i], &QScrollBar::valueChanged, this,
                [this, i](int p) { lists_[i]->setEditText(lists_[i]->itemText(p)); });
    }
    for (int i = 0; i < css::kColourCount; ++i, ++row) {
        colourLabels_[i] = new QLabel(QString::fromLatin1(css::kColourCaptions[i]), panel);
        colourLabels_[i]->setObjectName(QStringLiteral("lc(%1)").arg(i));
        colourBoxes_[i] = new QLineEdit(panel);
        colourBoxes_[i]->setObjectName(QStringLiteral("vc(%1)").arg(i));
        colourBoxes_[i]->setAlignment(Qt::AlignCenter);
        colourBoxes_[i]->setMaximumWidth(140);
        colourBoxes_[i]->setToolTip(QStringLiteral("Click (or Alt+Down) for the palette"));
        // The window's eventFilter watches each colour box for a click or Alt+Down to open the
        // palette.
        colourBoxes_[i]->installEventFilter(this);
        colourLabels_[i]->setBuddy(colourBoxes_[i]);
        grid->addWidget(colourLabels_[i], row, 0);
        // The colour box spans the box and bar columns, since colours have no bar.
        grid->addWidget(colourBoxes_[i], row, 1, 1, 2, Qt::AlignLeft);
        connect(colourBoxes_[i], &QLineEdit::textChanged, this, &fcss::StoreAndRefresh);
    }
    grid->setRowStretch(row, 1);
    return panel;
}

QWidget *fcss::buildSheetAndPreview()
{
    auto *panel = new QWidget;
    auto *h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);

    auto *sheetLabel = new QLabel(QStringLiteral("Your Css File:"), panel);
    sheetBox_ = new QPlainTextEdit(panel);
    sheetBox_->setObjectName(QStringLiteral("css"));
    // The sheet text is built from the table and never typed; undo is off because each rebuild
    // replaces parts of it.
    sheetBox_->setReadOnly(true);
    sheetBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    sheetBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sheetBox_->setUndoRedoEnabled(false);
    sheetLabel->setBuddy(sheetBox_);

    auto *fileLabel = new QLabel(QStringLiteral("Css File:"), panel);
    fileBox_ = new QLineEdit(panel);
    fileBox_->setObjectName(QStringLiteral("fn"));
    fileLabel->setBuddy(fileBox_);
    browseButton_ = new QPushButton(QStringLiteral("?"), panel);
    browseButton_->setObjectName(QStringLiteral("Command3"));
    readButton_ = new QPushButton(QStringLiteral("Ok"), panel);
    readButton_->setObjectName(QStringLiteral("Command2"));
    saveButton_ = new QPushButton(QStringLiteral("Save File"), panel);
    saveButton_->setObjectName(QStringLiteral("Command4"));
    exitButton_ = new QPushButton(panel);
    exitButton_->setObjectName(QStringLiteral("fin(0)"));
    exitButton_->setIcon(QIcon(exitButtonPicture(QSize(32, 32))));
    exitButton_->setIconSize(QSize(32, 32));
    exitButton_->setToolTip(QStringLiteral("Exit"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(fileBox_, 1);
    fileRow->addWidget(browseButton_);
    fileRow->addWidget(readButton_);
    fileRow->addWidget(saveButton_);
    fileRow->addWidget(exitButton_);

    auto *previewLabel = new QLabel(QStringLiteral("Your Style is:"), panel);
    previewFrame_ = new WebViewFrame(QStringLiteral("The preview"), panel);
    previewFrame_->setMinimumHeight(200);
    // view() may give no view, which is why every use of preview_ first checks it.
    preview_ = previewFrame_->view();
    if (preview_) {
        preview_->setObjectName(QStringLiteral("wb"));
        preview_->setFocusPolicy(Qt::NoFocus);
    }

    fileStatus_ = new QLabel(panel);
    fileStatus_->setObjectName(QStringLiteral("fileStatus"));
    fileStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileStatus_->setWordWrap(true);

    auto *sheetColumn = new QVBoxLayout;
    sheetColumn->addWidget(sheetLabel);
    sheetColumn->addWidget(sheetBox_, 1);
    sheetColumn->addLayout(fileRow);
    sheetColumn->addWidget(fileStatus_);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewLabel);
    previewColumn->addWidget(previewFrame_, 1);
    h->addLayout(sheetColumn, 1);
    h->addLayout(previewColumn, 1);

    connect(browseButton_, &QPushButton::clicked, this, &fcss::chooseFile);
    connect(readButton_, &QPushButton::clicked, this, &fcss::readSheet);
    connect(saveButton_, &QPushButton::clicked, this, &fcss::saveSheet);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    return panel;
}

void fcss::loadWindow()
{
    // The file name last read successfully comes back from the settings store.
    fileBox_->setText(context_.settings.read(settings::kCssLastFile));
    table_.clear();
    for (QLabel *label : findChildren<QLabel *>()) {
        // The preview's notice is the program's own sentence, not a caption.
        if (!label->text().isEmpty() && label != previewFrame_->notice())
            label->setText(css::rewrittenCaption(label->text()));
    }

    QStringList fonts = QFontDatabase::families();
    // Font families are sorted without regard to case.
    std::sort(fonts.begin(), fonts.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The first list gets the font families and the second the vertical-align entries.
    const QStringList entries[css::kListCount] = {fonts, css::verticalAlignEntries()};
    for (int i = 0; i < css::kListCount; ++i) {
        // loading_ is raised while each list is refilled, since clearing and adding items change
        // the edit text and would otherwise store into the current style.
        loading_ = -1;
        lists_[i]->clear();
        lists_[i]->addItem(QString());
        lists_[i]->addItems(entries[i]);
        lists_[i]->setCurrentIndex(-1);
        lists_[i]->setEditText(QString());
        loading_ = 0;
        // The maximum is count minus 1: with the blank entry plus 40 fonts, the bar runs 0 to 40.
        listBars_[i]->setMaximum(lists_[i]->count() - 1);
    }

    css::writePreviewRule(css::emptyPreviewRule());
    css::writePreviewPage();
    // The preview page and an empty rule are written before the first reload is asked for, so the
    // page has files to load.
    reloads_.request();
    // The process's current folder becomes the program folder, so any later relative path resolves
    // there.
    QDir::setCurrent(programFolder());

    // The bar starts at its minimum of 1, so this change to 18 fires: the first length box becomes
    // "18" and StoreAndRefresh stores it into the current style.
    lengthBars_[0]->setValue(18);
}

void fcss::startPreviewReload()
{
    if (!preview_) {
        // With no view there is nothing to wait for, so the request is finished at once.
        reloads_.finished();
        return;
    }
    reloadWatchdog_->start();
    if (!previewShown_) {
        previewShown_ = true;
        // The first reload loads the page from its file; later ones reload it bypassing the cache
        // so the rewritten rule file is read again.
        preview_->setUrl(QUrl::fromLocalFile(css::previewPagePath()));
    } else {
        preview_->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    }
}

void fcss::StoreAndRefresh()
{
    // Any nonzero loading_ means the code itself is filling controls, so nothing is stored.
    if (loading_)
        return;
    css::CssStyle &style = table_.current();
    for (int i = 0; i < css::kLengthCount; ++i)
        style.LengthValues[i] = lengthBoxes_[i]->text();
    for (int i = 0; i < css::kListCount; ++i)
        style.ListValues[i] = lists_[i]->currentText();
    for (int i = 0; i < css::kColourCount; ++i)
        style.ColorValues[i] = colourBoxes_[i]->text();
    optionGroups_->storeOptions(style);
    // The preview shows the current style under the ".try" selector, whatever the style's own
    // name.
    css::writePreviewRule(css::ruleText(style, u".try"));
    BuildSheetText();
    reloads_.request();
}

void fcss::BuildSheetText()
{
    // A store changes one rule of a sheet that may hold thousands: only what differs is replaced.
    const QString text = table_.sheetText(u"\n");
    // shownSheet_ holds what the box showed before, for updateShownText to compare against; it is
    // then set to the new text for the next call.
    updateShownText(sheetBox_, shownSheet_, text);
    shownSheet_ = text;
}

void fcss::selectStyle(int position)
{
    loading_ = -1;
    // List position 2 with five styles picks table style 3; position -1 or one past the end picks
    // style 0.
    table_.CurrentStyle = position >= 0 && position < table_.StyleCount ? position + 1 : 0;
    const css::CssStyle &style = table_.current();
    for (int i = 0; i < css::kLengthCount; ++i)
        lengthBoxes_[i]->setText(style.LengthValues[i]);
    for (int i = 0; i < css::kListCount; ++i)
        lists_[i]->setEditText(style.ListValues[i]);
    for (int i = 0; i < css::kColourCount; ++i)
        colourBoxes_[i]->setText(style.ColorValues[i]);
    optionGroups_->showOptions(style);
    loading_ = 0;
    // The controls now hold the chosen style, so this store writes back the same values and
    // refreshes the sheet text and preview for it.
    StoreAndRefresh();
}

void fcss::addStyle()
{
    switch (table_.add(styleList_->currentText())) {
    case css::StyleTable::AddResult::Added:
        // The new style becomes the table's current one and is appended and selected in the name
        // list.
        styleList_->addItem(table_.current().Name);
        styleList_->setCurrentIndex(styleList_->count() - 1);
        break;
    case css::StyleTable::AddResult::Full:
        context_.messages.info(QStringLiteral("The sheet already holds %1 styles: no more can be added.")
                                   .arg(css::StyleTable::kMaxStyles));
        break;
    case css::StyleTable::AddResult::Duplicate:
    // A duplicate or empty name is ignored without a message.
    case css::StyleTable::AddResult::EmptyName:
        break;
    }
}

void fcss::deleteStyle()
{
    const int p = table_.find(styleList_->currentText());
    if (p < 0) {
        context_.messages.info(
            QStringLiteral("There is no style named \"%1\" to delete.").arg(styleList_->currentText().trimmed()));
        return;
    }
    loading_ = -1;
    // The style to be removed is made current first, with loading_ raised around the change.
    table_.CurrentStyle = p + 1;
    table_.remove(p);
    loading_ = 0;
    styleList_->removeItem(p);
    // After a removal the first remaining style is shown, or none when the sheet is empty, in
    // which case selectStyle(-1) falls back to style 0.
    styleList_->setCurrentIndex(table_.StyleCount > 0 ? 0 : -1);
    selectStyle(styleList_->currentIndex());
}

void fcss::refillCopySources()
{
    const int kept = copySources_->currentIndex();
    copySources_->clear();
    for (int n = 1; n <= table_.StyleCount; ++n)
        copySources_->addItem(table_.style(n).Name);
    // The old choice is kept only while that position still exists: with position 4 kept and three
    // styles left, nothing is chosen.
    copySources_->setCurrentIndex(kept < copySources_->count() ? kept : -1);
}

void fcss::copyFrom()
{
    // Position -1 (nothing chosen) gives 0, and a position beyond the table also becomes 0 below.
    const int source = copySources_->currentIndex() + 1;
    loading_ = -1;
    table_.copyIntoLast(source <= table_.StyleCount ? source : 0);
    loading_ = 0;
    // The controls are reloaded from the selected style and stored again, which refreshes the
    // sheet and preview.
    selectStyle(styleList_->currentIndex());
}

void fcss::chooseFile()
{
    const std::optional<QString> chosen = picker_ ? picker_(this) : std::nullopt;
    // A cancelled choice, or no picker set, puts back the "*.css" pattern.
    fileBox_->setText(chosen.value_or(QStringLiteral("*.css")));
}

void fcss::readSheet()
{
    const QString typed = fileBox_->text();
    // A blank file name changes nothing.
    if (typed.trimmed().isEmpty())
        return;
    styleList_->clear();
    const css::SheetFileResult result = css::readSheetFile(sheetPath(typed), table_);
    // The name list is rebuilt from whatever the table holds after the read, even when the read
    // failed.
    for (int n = 1; n <= table_.StyleCount; ++n)
        styleList_->addItem(table_.style(n).Name);
    styleList_->setCurrentIndex(-1);
    // Edits go to the scratch style until a style of the new sheet is chosen,
    // never into whichever style happens to hold the old number.
    table_.CurrentStyle = 0;
    BuildSheetText();
    if (!result.ok) {
        context_.messages.info(result.error);
        return;
    }
    // The name is remembered only after a read that succeeded, even when only part of the file was
    // read.
    context_.settings.write(settings::kCssLastFile, typed);
    if (!result.complete)
        context_.messages.info(QStringLiteral("Only the first %1 styles of the file were read.")
                                   .arg(css::StyleTable::kMaxStyles));
}

void fcss::saveSheet()
{
    const QString typed = fileBox_->text();
    if (typed.trimmed().isEmpty())
        return;
    const QString path = sheetPath(typed);
    const css::SheetFileResult result = css::writeSheetFile(path, table_);
    if (!result.ok) {
        // A failed write clears the status left by an earlier save, so it cannot be taken for this
        // one.
        fileStatus_->clear();
        context_.messages.info(QStringLiteral("The file %1 could not be written: %2").arg(path, result.error));
        return;
    }
    // One style gives "1 style saved in", followed by the absolute file path in native form.
    fileStatus_->setText(QStringLiteral("%1 %2 saved in %3")
                             .arg(table_.StyleCount)
                             .arg(table_.StyleCount == 1 ? QStringLiteral("style") : QStringLiteral("styles"),
                                  QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void fcss::fitOnScreen()
{
    // As large as the controls like, within the screen: the file row and its
    // buttons at the bottom must stay on it, the window frame (its title bar
    // above all) included.
    const QSize frameAllowance(16, 64);
    const QRect screen = this->screen()->availableGeometry();
    const QSize wanted(1320, 1000);
    // On a 1920 by 1040 free area: less 16 by 64 leaves 1904 by 976, so the window is 1320 by 976,
    // placed 300 pixels in from the left and at the top.
    const QSize size = wanted.boundedTo(screen.size() - frameAllowance);
    resize(size);
    move(screen.topLeft() + QPoint((screen.width() - size.width()) / 2, 0));
}

void fcss::openPalette(int colourBox)
{
    QLineEdit *box = colourBoxes_[colourBox];
    // The palette is placed by the box's rectangle in window coordinates and starts from the box's
    // current text.
    palette_->openFor(colourBox, QRect(box->mapTo(this, QPoint(0, 0)), box->size()), box->text());
}

bool fcss::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < css::kColourCount; ++i) {
        if (watched != colourBoxes_[i])
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            // The click is passed on after opening the palette, so the box still receives it.
            openPalette(i);
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier) {
                openPalette(i);
                // Alt+Down is consumed, so the line edit never handles it as an ordinary key.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvala::ui
