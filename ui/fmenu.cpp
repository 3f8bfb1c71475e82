/*
 * Builds the main frame: a top panel with the connection text and the help and exit buttons, a
 * left panel of eight tool buttons, a hint panel, a status bar and a multiple-document area. Tool
 * windows are created on first use by the factories registered in registry_. They are kept in
 * tools_ as guarded pointers and shown either as children in the document area or as windows of
 * their own. colourButtons, onSubWindowActivated and toolClosed share highlighted_ so that the
 * cyan button follows the active tool window. startUp must run once after construction: it fills
 * the shared values, opens the connection window and starts both timers.
 */
#include "ui/fmenu.h"

#include "app/hint_animation.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "data/connection_strings.h"
#include "ui/child_window.h"
#include "ui/clickable_label.h"
#include "ui/elided_line_edit.h"
#include "ui/fhelp.h"
#include "ui/pictures.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "version.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace orvala::ui {

namespace {

// Indexed by the ToolWindow value, so the order must match the enum and the Command(i) button
// names. Each title becomes the button's tool tip and accessible name.
const char *const kToolTitles[kToolCount] = {
    "DataBase Connection", "Orvala Builder (VB.NET and VB6)", "ASPX Generator", "DataBase Browser",
    "CSS Builder", "Source Code Analyze and Transformation", "Change Files Date and Hour", "Schema Browser",
};

// Every button is first painted with this pale colour; only the highlighted one is then repainted
// with kActiveButtonColour.
const QColor kButtonColour(192, 255, 255);
const QColor kActiveButtonColour(0, 255, 255);

// Always bold. A pointSize of zero or less keeps the inherited size, which is how the section
// headings are made.
QLabel *makeLabel(const QString &name, const QString &text, qreal pointSize, const QColor &colour,
                  QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    label->setFont(f);
    setForeground(label, colour);
    return label;
}

// Day-month-year with 24-hour time to the second. The clock timer redraws it every 500 ms, so the
// seconds shown are never more than half a second behind.
QString clockText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

} // namespace

// The default exit handler ends the event loop at once, so closeEvent and the children's close
// handling never run. Both defaults can be replaced through setExitHandler and setUrlOpener.
fmenu::fmenu(AppContext &context, QWidget *parent)
    : QMainWindow(parent), context_(context), exitHandler_([] { QCoreApplication::exit(0); }),
      urlOpener_([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("fmenu"));
    setWindowTitle(QStringLiteral("Orvala Generator"));
    setWindowIcon(applicationIcon());

    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildTopPanel());

    auto *status = new QStatusBar(central);
    status->setObjectName(QStringLiteral("st1"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        statusPanels_[i] = new QLabel(status);
        statusPanels_[i]->setObjectName(QStringLiteral("st1_panel%1").arg(i + 1));
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        statusPanels_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Panel 1 stretches and holds the connection state, panel 2 keeps the clock at its natural
    // width, and panel 3 stretches and shows the current folder.
    status->addWidget(statusPanels_[0], 1);
    status->addPermanentWidget(statusPanels_[1]);
    status->addPermanentWidget(statusPanels_[2], 1);
    outer->addWidget(status);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(buildLeftPanel());
    body->addWidget(buildHintPanel());
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("mdi"));
    // Closing a window goes back to the one used before it, not to the first opened.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Activating a child by any means, such as a click, a keyboard switch or a close, recolours
    // the buttons through highlightingToolOf.
    connect(mdi_, &QMdiArea::subWindowActivated, this, &fmenu::onSubWindowActivated);
    body->addWidget(mdi_, 1);
    outer->addLayout(body, 1);
    setCentralWidget(central);

    // The timers are only created here. startUp starts them, after every label they write to has
    // its first text.
    hintTimer_ = new QTimer(this);
    hintTimer_->setInterval(10);
    connect(hintTimer_, &QTimer::timeout, this, &fmenu::hintTick);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(500);
    connect(clockTimer_, &QTimer::timeout, this, &fmenu::clockTick);

    resize(1100, 760);
}

// Removing these connections stops a tool's destroyed handler from queuing toolClosed on a frame
// that is already being destroyed.
fmenu::~fmenu()
{
    // The tool windows go with the frame; their buttons need no colour then.
    for (const QPointer<QWidget> &tool : tools_)
        if (tool)
            disconnect(tool, &QObject::destroyed, this, nullptr);
}

QWidget *fmenu::buildLeftPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Picture1"));
    // The panel is 2550 twips wide and each button is 2295, which leaves room for the layout
    // margins on both sides.
    panel->setFixedWidth(twipsToPixels(2550));
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(4);

    versionLabel_ = makeLabel(QStringLiteral("Label3"), QString(), 9.75, QColor(0, 64, 0), panel);
    versionLabel_->setAlignment(Qt::AlignCenter);

    const QSize buttonSize(twipsToPixels(2295), twipsToPixels(495));
    for (int i = 0; i < kToolCount; ++i) {
        auto *b = new QPushButton(panel);
        b->setObjectName(QStringLiteral("Command(%1)").arg(i));
        b->setFixedSize(buttonSize);
        // The picture is 8 by 6 pixels smaller than the button, so it stays inside the button's
        // border.
        b->setIcon(QIcon(menuButtonPicture(i, buttonSize - QSize(8, 6))));
        b->setIconSize(buttonSize - QSize(8, 6));
        b->setToolTip(QString::fromLatin1(kToolTitles[i]));
        b->setAccessibleName(QString::fromLatin1(kToolTitles[i]));
        // i is captured by value and cast back to ToolWindow. This only works while the enum
        // values run from 0 to kToolCount - 1 in button order.
        connect(b, &QPushButton::clicked, this, [this, i] { leftPanelClick(static_cast<ToolWindow>(i)); });
        toolButtons_[i] = b;
    }
    auto heading = [&](int index, const char *text) {
        return makeLabel(QStringLiteral("Label6(%1)").arg(index), QString::fromLatin1(text), 0,
                         QColor(0, 0, 192), panel);
    };

    connectedLabel_ = makeLabel(QStringLiteral("Label5"), QString(), 13.5, QColor(192, 0, 0), panel);
    connectedLabel_->setAlignment(Qt::AlignCenter);

    tablesBox_ = new QComboBox(panel);
    tablesBox_->setObjectName(QStringLiteral("tables"));
    tablesBox_->setAccessibleName(QStringLiteral("Current Tables"));

    auto *contact = new ClickableLabel(QStringLiteral("Contact us!"), panel);
    contact->setObjectName(QStringLiteral("trv3"));
    QFont f = contact->font();
    f.setBold(true);
    f.setUnderline(true);
    contact->setFont(f);
    setForeground(contact, QColor(0, 0, 128));
    contact->setAlignment(Qt::AlignCenter);
    connect(contact, &ClickableLabel::clicked, this, &fmenu::openContact);

    // The display order differs from the index order. Connection comes first, then Builders (1, 2,
    // 4), then Tools (3, 5, 6, 7), so Command(3) appears below Command(4).
    v->addWidget(versionLabel_);
    v->addWidget(toolButtons_[0], 0, Qt::AlignHCenter);
    v->addWidget(heading(0, "Builders"));
    for (int i : {1, 2, 4})
        v->addWidget(toolButtons_[i], 0, Qt::AlignHCenter);
    v->addWidget(heading(1, "Tools"));
    for (int i : {3, 5, 6, 7})
        v->addWidget(toolButtons_[i], 0, Qt::AlignHCenter);
    v->addWidget(connectedLabel_);
    v->addWidget(heading(2, "Current Tables"));
    v->addWidget(tablesBox_);
    v->addWidget(contact);
    v->addStretch(1);
    return panel;
}

QWidget *fmenu::buildTopPanel()
{
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("ffmdi"));
    panel->setFixedHeight(twipsToPixels(1095));
    auto *h = new QHBoxLayout(panel);
    h->setContentsMargins(6, 4, 6, 4);

    auto *image1 = new QLabel(panel);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(bannerPicture(0, QSize(220, 52)));
    auto *image2 = new QLabel(panel);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(bannerPicture(1, QSize(240, 52)));

    // A long text shows its start; the tool tip shows all of it.
    connectionTextBox_ = new ElidedLineEdit(panel);
    connectionTextBox_->setObjectName(QStringLiteral("cnxstr"));
    connectionTextBox_->setFrame(false);
    connectionTextBox_->setAlignment(Qt::AlignCenter);
    // textEdited fires only when the user types, not when setConnectionText calls setText. Because
    // of that, the masked display is never written back into connectionText_.
    connectionTextBox_->setAccessibleName(QStringLiteral("Connection text for generated code"));
    // What the user types here is what gets generated; masked passwords left as
    // they are keep their real values.
    connect(connectionTextBox_, &QLineEdit::textEdited, this,
            [this](const QString &text) { connectionText_ = data::unmaskPasswords(text, connectionText_); });
    QFont f = connectionTextBox_->font();
    f.setBold(true);
    connectionTextBox_->setFont(f);
    setBackground(connectionTextBox_, buttonFace());
    setForeground(connectionTextBox_, QColor(255, 0, 0));

    auto *help = new QPushButton(panel);
    help->setObjectName(QStringLiteral("Command16"));
    help->setIcon(QIcon(helpButtonPicture(QSize(32, 32))));
    help->setIconSize(QSize(32, 32));
    help->setFixedSize(44, 44);
    help->setToolTip(QStringLiteral("Help"));
    help->setAccessibleName(QStringLiteral("Help"));
    // HelpContents is the platform's standard help key, so that key opens the same viewer as the
    // button.
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QPushButton::clicked, this, &fmenu::openHelp);

    auto *exit = new QPushButton(panel);
    exit->setObjectName(QStringLiteral("fin(0)"));
    exit->setIcon(QIcon(exitButtonPicture(QSize(32, 32))));
    exit->setIconSize(QSize(32, 32));
    exit->setFixedSize(44, 44);
    exit->setToolTip(QStringLiteral("Exit"));
    exit->setAccessibleName(QStringLiteral("Exit"));
    // The button goes through exitHandler_ at the time of the click, so a handler set after
    // construction still takes effect.
    connect(exit, &QPushButton::clicked, this, [this] { exitHandler_(); });

    h->addWidget(image1);
    h->addWidget(connectionTextBox_, 1);
    h->addWidget(help);
    h->addWidget(exit);
    h->addWidget(image2);
    return panel;
}

QWidget *fmenu::buildHintPanel()
{
    hintPanel_ = new QFrame;
    hintPanel_->setObjectName(QStringLiteral("hlp1"));
    // The panel starts at hintWidthTwips_ (2730 twips). After that, only hintTick and
    // showHintPanel change its width.
    hintPanel_->setFixedWidth(twipsToPixels(hintWidthTwips_));
    auto *v = new QVBoxLayout(hintPanel_);
    const QColor colour(255, 224, 192);
    const QString text1 = QStringLiteral("You are now connected to your DataBase. Choose your Net Builder on the left");
    const QString text2 = QStringLiteral("or choose here a tool to modify your source files or to browse your DataBase");
    // The twenty '<' characters are only the first caption. Both arrow labels are rewritten on
    // each tick that hintPanelTick returns a caption for.
    const QString arrows(20, QLatin1Char('<'));
    QLabel *labels[4] = {
        makeLabel(QStringLiteral("Label6(3)"), text1, 0, colour, hintPanel_),
        makeLabel(QStringLiteral("Label6(4)"), arrows, 0, colour, hintPanel_),
        makeLabel(QStringLiteral("Label6(5)"), text2, 0, colour, hintPanel_),
        makeLabel(QStringLiteral("Label6(6)"), arrows, 0, colour, hintPanel_),
    };
    hintArrows_[0] = labels[1];
    hintArrows_[1] = labels[3];
    // The arrow's place is counted in characters: a fixed-pitch font keeps it exact.
    for (QLabel *a : hintArrows_) {
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setBold(true);
        a->setFont(mono);
    }
    labels[0]->setWordWrap(true);
    labels[2]->setWordWrap(true);
    v->addStretch(1);
    v->addWidget(labels[0]);
    v->addWidget(labels[1]);
    v->addSpacing(40);
    v->addWidget(labels[2]);
    v->addWidget(labels[3]);
    v->addStretch(2);
    return hintPanel_;
}

void fmenu::openContact()
{
    // The setting is outside input: anything but a mail link (a program, a
    // file, a web page) is not opened.
    const QUrl url(context_.settings.read(settings::kContactAddress).trimmed(), QUrl::StrictMode);
    // For example, "mailto:" with no address has an empty path and is ignored. An https address
    // fails the scheme test.
    if (url.isValid() && url.scheme() == QLatin1String("mailto") && !url.path().isEmpty())
        urlOpener_(url);
}

void fmenu::registerToolWindow(ToolWindow tool, ToolWindowEntry entry)
{
    const int index = static_cast<int>(tool);
    // An out-of-range tool value is ignored, and the button stays without a window.
    if (index >= 0 && index < kToolCount)
        registry_[index] = std::move(entry);
}

QWidget *fmenu::toolWindow(ToolWindow tool) const
{
    const int index = static_cast<int>(tool);
    // tools_ holds QPointers, so a tool window that has been closed and deleted reads as null
    // here.
    return index >= 0 && index < kToolCount ? tools_[index] : nullptr;
}

void fmenu::startUp()
{
    SharedValues &v = context_.values;
    // This path is relative to the program folder; fhelp::helpPageUrl joins the two.
    v.HelpPagePath = QStringLiteral("help\\help_orvl.html");
    versionLabel_->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
    statusPanels_[0]->setText(QStringLiteral("Not connected"));
    statusPanels_[1]->setText(clockText());
    statusPanels_[2]->setText(QDir::toNativeSeparators(QDir::currentPath()));
    RestyleForm(this);
    setBackground(mdi_, applicationWorkspace());
    mdi_->setBackground(applicationWorkspace());
    setBackground(hintPanel_, applicationWorkspace());
    // The connection window may not be registered or its factory may return null. In that case
    // toolWindow gives null, and the icon check below is skipped.
    leftPanelClick(ToolWindow::Connection);
    if (QWidget *connection = toolWindow(ToolWindow::Connection))
        setWindowIcon(connection->windowIcon());
    v.WildcardChar = QStringLiteral("%");
    v.columnTypes.fill();
    v.GenerateAllMode = 0;
    hintTimer_->start();
    clockTimer_->start();
}

void fmenu::colourButtons(int cyanIndex)
{
    for (QPushButton *b : toolButtons_)
        setBackground(b, kButtonColour);
    // Any value outside 0 to kToolCount - 1, such as the -1 from highlightingToolOf, leaves every
    // button pale and records none as cyan.
    highlighted_ = cyanIndex >= 0 && cyanIndex < kToolCount ? cyanIndex : -1;
    if (highlighted_ >= 0)
        setBackground(toolButtons_[highlighted_], kActiveButtonColour);
}

void fmenu::HighlightMenuButton(ToolWindow tool)
{
    colourButtons(static_cast<int>(tool));
}

void fmenu::leftPanelClick(ToolWindow tool)
{
    const int index = static_cast<int>(tool);
    // Every click hides the hint panel and moves the colour, even for a tool with no registered
    // window.
    hintPanel_->hide();
    colourButtons(index);
    if (index < 0 || index >= kToolCount)
        return;
    if (!tools_[index]) {
        if (!registry_[index].create)
            return;
        tools_[index] = registry_[index].create(*this);
        // A factory that returns null leaves the button cyan and shows nothing. The next click
        // tries the factory again.
        if (!tools_[index])
            return;
        // The work is queued with a zero-delay timer, so the document area first activates the
        // next window; toolClosed then recolours according to that window.
        connect(tools_[index], &QObject::destroyed, this, [this, index] {
            // Once the window that takes the focus next has said so.
            QTimer::singleShot(0, this, [this, index] { toolClosed(index); });
        });
    }
    // A top-level tool is never wrapped in a subwindow. It is shown, raised and activated as a
    // window of its own.
    if (registry_[index].topLevel) {
        tools_[index]->show();
        tools_[index]->raise();
        tools_[index]->activateWindow();
        return;
    }
    showChild(tools_[index]);
}

QMdiSubWindow *fmenu::showChild(QWidget *window)
{
    // A window that already sits in a subwindow is reused rather than wrapped a second time.
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!sub) {
        sub = mdi_->addSubWindow(window);
        // Closing the subwindow deletes the tool window too. Its QPointer then reads as null, and
        // the next button click builds a fresh window.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    sub->show();
    mdi_->setActiveSubWindow(sub);
    window->setFocus(Qt::OtherFocusReason);
    return sub;
}

// help_ is a QPointer and the subwindow deletes the viewer when closed, so a closed viewer is
// created again here.
void fmenu::openHelp()
{
    if (!help_)
        help_ = new fhelp(context_.values);
    showChild(help_);
    // The viewer is placed after showChild, because only then does it sit in its subwindow.
    placeAtFrameTopLeft(help_, 11250, 8000);
}

int fmenu::highlightingToolOf(const QMdiSubWindow *sub) const
{
    // A null subwindow gives -1. So does a tool whose entry has highlightsOnActivation off, even
    // though the window is found.
    for (int i = 0; sub && i < kToolCount; ++i) {
        if (tools_[i] && tools_[i] == sub->widget() && registry_[i].highlightsOnActivation)
            return i;
    }
    return -1;
}

void fmenu::onSubWindowActivated(QMdiSubWindow *sub)
{
    const int tool = highlightingToolOf(sub);
    // On -1 the colours are left as they are. For example, activating the help viewer keeps the
    // current button cyan.
    if (tool >= 0)
        colourButtons(tool);
}

void fmenu::toolClosed(int index)
{
    // Nothing happens unless the closed tool was the cyan one and its slot is still empty, meaning
    // it was not created again before this queued call ran. For example, if the cyan Builder
    // closes and the Browser becomes active, the Browser turns cyan. If the help viewer becomes
    // active instead, every button turns pale.
    if (highlighted_ != index || tools_[index])
        return;
    // The button of the window now active takes the colour, if it is a tool that shows it.
    colourButtons(highlightingToolOf(mdi_->activeSubWindow()));
}

void fmenu::showHintPanel()
{
    // The width and the countdown are reset before the panel is shown, so each showing replays the
    // animation from its start.
    hintWidthTwips_ = kHintPanelWidthTwips;
    hintPanel_->setFixedWidth(twipsToPixels(hintWidthTwips_));
    context_.values.HelpPanelCountdown = kHintCountdownStart;
    hintPanel_->show();
}

void fmenu::setConnectionText(const QString &text)
{
    // The full text, passwords included, is kept for the generators; only the masked copy reaches
    // the box.
    connectionText_ = text;
    connectionTextBox_->setText(data::maskPasswords(text));
    connectionTextBox_->setCursorPosition(0); // edited from its start
}

void fmenu::showStatusMessage(const QString &text)
{
    // The message shows for 10 seconds. After that, the status bar shows panel 1's text again.
    if (auto *status = findChild<QStatusBar *>(QStringLiteral("st1")))
        status->showMessage(text, 10000);
}

void fmenu::closeWindowsOfOldConnection()
{
    // Connection and CssBuilder are left out of this list, so those windows survive a new
    // connection.
    for (ToolWindow tool : {ToolWindow::Builder, ToolWindow::AspxGenerator, ToolWindow::Browser,
                            ToolWindow::Transformation, ToolWindow::FileDates, ToolWindow::SchemaBrowser}) {
        if (QWidget *window = toolWindow(tool))
            closeChildWindow(window);
    }
    if (help_)
        closeChildWindow(help_);
    // The path picker is opened by the generator windows, not from here.
    for (QMdiSubWindow *sub : mdi_->subWindowList()) {
        // The path picker is found by its object name "frep" among the subwindows.
        if (sub->widget() && sub->widget()->objectName() == QLatin1String("frep"))
            sub->close();
    }
}

void fmenu::hintTick()
{
    // While the panel is hidden the timer keeps firing, but the countdown and the width stay
    // frozen.
    if (hintPanel_->isHidden())
        return;
    // hintPanelTick takes the countdown and the current width and returns the new width and an
    // optional arrow caption.
    const HintTick tick = hintPanelTick(context_.values.HelpPanelCountdown, hintWidthTwips_);
    if (tick.arrowCaption) {
        hintArrows_[0]->setText(*tick.arrowCaption);
        hintArrows_[1]->setText(*tick.arrowCaption);
    }
    // The fixed width is set only when it changes, which avoids a relayout every 10 ms.
    if (tick.widthTwips != hintWidthTwips_) {
        hintWidthTwips_ = tick.widthTwips;
        hintPanel_->setFixedWidth(twipsToPixels(hintWidthTwips_));
    }
}

void fmenu::clockTick()
{
    statusPanels_[1]->setText(clockText());
}

void fmenu::closeEvent(QCloseEvent *event)
{
    // Each child gets its own close handling; a child that refuses keeps the frame open.
    mdi_->closeAllSubWindows();
    // A child that ignores its close event is still listed, and any such child keeps the frame
    // open.
    if (!mdi_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    for (int i = 0; i < kToolCount; ++i) {
        // Top-level tools are closed only after every child has agreed to close; whether they
        // accept is not checked.
        if (registry_[i].topLevel && tools_[i])
            tools_[i]->close();
    }
    event->accept();
}

} // namespace orvala::ui
