/*
 * Exercises the main frame: its start-up state, the left-panel buttons that open tool windows and
 * mark the active one in cyan, the hint panel animation, exit against close, the status clock, the
 * contact link and the masked connection text. Each test registers ProbeWindow factories for the
 * tools it needs before startAndShow. Start-up and left-panel clicks can only open tools that are
 * registered. ProbeWindow counts its close events in the fixture's closes field, which tells a
 * normal close of every child apart from an exit that skips them.
 */
#include "ui/fmenu.h"

#include "app/settings_index.h"
#include "ui/elided_line_edit.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "ui_fixture.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

// A tool window that counts how often its close handling ran.
class ProbeWindow : public QWidget {
public:
    explicit ProbeWindow(int *closes) : closes_(closes) { setObjectName(QStringLiteral("probe")); }

protected:
    // Accepting lets the close go on, and the counter is what the exit and close tests compare.
    void closeEvent(QCloseEvent *e) override
    {
        ++*closes_;
        e->accept();
    }

private:
    int *closes_;
};

// Left-panel buttons are found by their indexed object name, so an index with no button yields
// null.
QPushButton *button(fmenu &w, int i)
{
    return w.findChild<QPushButton *>(QStringLiteral("Command(%1)").arg(i));
}

QLabel *label(fmenu &w, const QString &name)
{
    return w.findChild<QLabel *>(name);
}

// Members are built in declaration order, so f must stay above window, whose constructor takes
// f.context.
struct MainWindowTest : ::testing::Test {
    UiFixture f;
    fmenu window{f.context};
    int closes = 0;

    // The factory ignores the frame it is given and shares closes with every probe; highlights
    // says whether activating the window moves the cyan mark to its button.
    void registerProbe(ToolWindow tool, bool highlights = true)
    {
        window.registerToolWindow(tool, {[this](fmenu &) { return new ProbeWindow(&closes); }, highlights});
    }
    // A failed ASSERT here returns only from this helper, so the calling test goes on.
    void startAndShow()
    {
        window.show();
        window.startUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

TEST_F(MainWindowTest, StartUpState)
{
    // Registering the connection tool before start-up lets startUp open it and give it the focus.
    registerProbe(ToolWindow::Connection);
    startAndShow();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvala Generator"));
    EXPECT_EQ(backgroundOf(button(window, 0)), QColor(0, 255, 255));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(backgroundOf(button(window, i)), QColor(192, 255, 255)) << i;
    EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("hlp1"))->isHidden());
    EXPECT_EQ(window.statusPanel(1)->text(), QStringLiteral("Not connected"));
    // Status panel 2 holds the clock as a two-digit day and month, a four-digit year and a 24-hour
    // time.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                    .match(window.statusPanel(2)->text())
                    .hasMatch());
    EXPECT_TRUE(QFileInfo(window.statusPanel(3)->text()).isDir());
    EXPECT_EQ(window.connectedLabel()->text(), QString());
    EXPECT_EQ(label(window, QStringLiteral("Label3"))->text(), QStringLiteral("Version 1.0.1"));

    // The connection window is open and has the focus.
    ASSERT_TRUE(window.toolWindow(ToolWindow::Connection));
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->widget(), window.toolWindow(ToolWindow::Connection));

    // Start-up fills the shared values and the column type table without raising any message.
    EXPECT_EQ(f.values.HelpPagePath, QStringLiteral("help\\help_orvl.html"));
    EXPECT_EQ(f.values.WildcardChar, QStringLiteral("%"));
    EXPECT_EQ(f.values.GenerateAllMode, 0);
    EXPECT_EQ(f.values.columnTypes.lookup(ColumnTypeTable::NetTypeName, 6), QStringLiteral(" Decimal "));
    EXPECT_TRUE(f.messages.texts.isEmpty());

    // Panels in their stated places: left panel and combo styled by the restyle rules.
    EXPECT_EQ(backgroundOf(window.tablesList()), QColor(255, 224, 192));
    EXPECT_EQ(backgroundOf(window.connectionTextBox()), buttonFace());

    saveScreenshot(&window, QStringLiteral("fmenu"));
}

TEST_F(MainWindowTest, LeftPanelClicksOpenAndHighlight)
{
    // Only the browser is registered, so start-up has no connection window to open.
    registerProbe(ToolWindow::Browser);
    startAndShow();
    // No window registered for button 0 yet: it only colours.
    EXPECT_FALSE(window.toolWindow(ToolWindow::Connection));

    // Button 3 is the browser's button: its click opens and shows the window and moves the cyan
    // mark off button 0.
    QTest::mouseClick(button(window, 3), Qt::LeftButton);
    ASSERT_TRUE(window.toolWindow(ToolWindow::Browser));
    EXPECT_TRUE(window.toolWindow(ToolWindow::Browser)->isVisible());
    EXPECT_EQ(backgroundOf(button(window, 3)), QColor(0, 255, 255));
    EXPECT_EQ(backgroundOf(button(window, 0)), QColor(192, 255, 255));

    // A second click shows the same window again, not a new one.
    QWidget *first = window.toolWindow(ToolWindow::Browser);
    // Nothing is registered for button 5, so this click only moves the mark.
    QTest::mouseClick(button(window, 5), Qt::LeftButton);
    EXPECT_EQ(backgroundOf(button(window, 5)), QColor(0, 255, 255));
    QTest::mouseClick(button(window, 3), Qt::LeftButton);
    EXPECT_EQ(window.toolWindow(ToolWindow::Browser), first);

    // An index outside 0..7 leaves every button uncoloured.
    window.leftPanelClick(static_cast<ToolWindow>(9));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(backgroundOf(button(window, i)), QColor(192, 255, 255));
}

TEST_F(MainWindowTest, ActivatingAWindowHighlightsItsButtonExceptTheCssBuilder)
{
    registerProbe(ToolWindow::Browser);
    registerProbe(ToolWindow::CssBuilder, false);
    startAndShow();
    window.leftPanelClick(ToolWindow::Browser);
    // Clicking its left-panel button marks button 4 even though highlights is false; the flag only
    // governs activation of the window itself.
    window.leftPanelClick(ToolWindow::CssBuilder);
    EXPECT_EQ(backgroundOf(button(window, 4)), QColor(0, 255, 255));

    // Through the window itself, not the left panel.
    auto *browserSub = qobject_cast<QMdiSubWindow *>(window.toolWindow(ToolWindow::Browser)->parentWidget());
    window.mdiArea()->setActiveSubWindow(browserSub);
    EXPECT_EQ(backgroundOf(button(window, 3)), QColor(0, 255, 255));
    EXPECT_EQ(backgroundOf(button(window, 4)), QColor(192, 255, 255));

    auto *cssSub = qobject_cast<QMdiSubWindow *>(window.toolWindow(ToolWindow::CssBuilder)->parentWidget());
    // Activating the CSS builder's sub-window leaves the mark on the browser's button 3.
    window.mdiArea()->setActiveSubWindow(cssSub);
    EXPECT_EQ(backgroundOf(button(window, 3)), QColor(0, 255, 255));
}

// A button stays cyan only while its window is open: closing the active tool
// marks the window that becomes active, or none.
TEST_F(MainWindowTest, ClosedToolLeavesNoHighlightOnItsButton)
{
    registerProbe(ToolWindow::Browser);
    registerProbe(ToolWindow::Transformation);
    // The CSS builder is a window of its own, marked only by its own button.
    window.registerToolWindow(ToolWindow::CssBuilder, {[](fmenu &) {
                                                           auto *css = new QWidget;
                                                           css->setAttribute(Qt::WA_DeleteOnClose);
                                                           return css;
                                                       },
                                                       false, true});
    startAndShow();
    const QColor cyan(0, 255, 255);
    // Collects the index of every button painted cyan, so a check sees both which button is marked
    // and that no other is.
    auto cyanButtons = [this, cyan] {
        QList<int> marked;
        for (int i = 0; i < kToolCount; ++i)
            if (backgroundOf(button(window, i)) == cyan)
                marked.append(i);
        return marked;
    };
    // Closes a tool through its sub-window when it has one, waits until the frame no longer
    // returns the tool, then gives queued events 10 ms to move the mark.
    auto closeTool = [this](ToolWindow tool) {
        QWidget *w = window.toolWindow(tool);
        ASSERT_TRUE(w);
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->close();
        else
            w->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.toolWindow(tool); }));
        QTest::qWait(10);
    };

    window.leftPanelClick(ToolWindow::Browser);
    window.leftPanelClick(ToolWindow::Transformation);
    ASSERT_EQ(cyanButtons(), QList<int>{5});
    closeTool(ToolWindow::Transformation);
    EXPECT_EQ(cyanButtons(), QList<int>{3}) << "the browser is active again";
    closeTool(ToolWindow::Browser);
    EXPECT_EQ(cyanButtons(), QList<int>{}) << "no tool is open";

    window.leftPanelClick(ToolWindow::CssBuilder);
    ASSERT_EQ(cyanButtons(), QList<int>{4});
    closeTool(ToolWindow::CssBuilder);
    EXPECT_EQ(cyanButtons(), QList<int>{});
}

TEST_F(MainWindowTest, HintPanelAnimatesAfterAConnection)
{
    startAndShow();
    auto *hint = window.findChild<QWidget *>(QStringLiteral("hlp1"));
    auto *arrow = label(window, QStringLiteral("Label6(4)"));
    auto *arrow2 = label(window, QStringLiteral("Label6(6)"));

    // Hidden: the ticks do nothing.
    window.hintTick();
    EXPECT_EQ(arrow->text(), QString(20, QLatin1Char('<')));

    window.showHintPanel();
    EXPECT_FALSE(hint->isHidden());
    // Showing the panel sets the countdown to 1000 and each tick takes 2 off it, so one tick gives
    // 998; the arrow text becomes 33 spaces and a '<', and the second arrow label matches it.
    EXPECT_EQ(f.values.HelpPanelCountdown, 1000);
    window.hintTick();
    EXPECT_EQ(f.values.HelpPanelCountdown, 998);
    EXPECT_EQ(arrow->text(), QString(33, QLatin1Char(' ')) + QLatin1Char('<'));
    EXPECT_EQ(arrow2->text(), arrow->text());
    // After 501 ticks in all the arrows are empty while the panel is still 2730 twips wide; 280
    // more ticks shrink it to zero width.
    for (int i = 1; i < 501; ++i)
        window.hintTick();
    EXPECT_EQ(arrow->text(), QString());
    EXPECT_EQ(window.hintPanelWidthTwips(), 2730);
    for (int i = 0; i < 280; ++i)
        window.hintTick();
    EXPECT_EQ(window.hintPanelWidthTwips(), 0);
    EXPECT_EQ(hint->width(), 0);

    // The next left-panel click hides it.
    window.leftPanelClick(ToolWindow::AspxGenerator);
    EXPECT_TRUE(hint->isHidden());
}

TEST_F(MainWindowTest, ExitButtonEndsWithoutChildCloseHandling)
{
    registerProbe(ToolWindow::Connection);
    startAndShow();
    int exits = 0;
    // The handler counts exits; closes staying 0 shows that the exit button skips each child's
    // close handling.
    window.setExitHandler([&] { ++exits; });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("fin(0)")), Qt::LeftButton);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(MainWindowTest, ClosingTheFrameClosesEachChildNormally)
{
    registerProbe(ToolWindow::Connection);
    registerProbe(ToolWindow::Browser);
    startAndShow();
    window.leftPanelClick(ToolWindow::Browser);
    // The connection window opened at start-up and the browser each get one close event, and
    // close() returns true since both accept.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closes, 2);
}

TEST_F(MainWindowTest, ClockTicksShowTheTime)
{
    startAndShow();
    // Clearing first means the text checked below can only come from this tick.
    window.statusPanel(2)->clear();
    // The shown time, read back in its own form, lies between the times around the tick.
    const QDateTime before = QDateTime::currentDateTime();
    window.clockTick();
    const QDateTime after = QDateTime::currentDateTime();
    const QString shown = window.statusPanel(2)->text();
    // The shown text has no fractional seconds, so it is compared with before and after at
    // whole-second precision; for example, a tick at 12:00:00.700 shows 12:00:00, which equals
    // before in seconds.
    const QDateTime read = QDateTime::fromString(shown, QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    ASSERT_TRUE(read.isValid()) << shown.toStdString();
    EXPECT_EQ(shown.size(), 19);
    EXPECT_GE(read.toSecsSinceEpoch(), before.toSecsSinceEpoch()) << shown.toStdString();
    EXPECT_LE(read.toSecsSinceEpoch(), after.toSecsSinceEpoch()) << shown.toStdString();
}

TEST_F(MainWindowTest, ContactOpensOnlyAMailLink)
{
    startAndShow();
    QList<QUrl> opened;
    // Opened links are recorded here, so the test sees exactly which URLs the frame asks to open.
    window.setUrlOpener([&](const QUrl &url) { opened.append(url); });
    auto *contact = label(window, QStringLiteral("trv3"));
    struct Case {
        const char *setting;
        bool opens;
    };
    // Only a mailto link with an address opens, whatever the case of its scheme; other schemes, a
    // bare path, a bare mailto: and an empty setting open nothing.
    const Case cases[] = {
        {"mailto:contact@orvala-generator.org", true},
        {"MAILTO:someone@example.org?subject=Orvala", true},
        {"https://example.org/", false},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case &c : cases) {
        opened.clear();
        f.settings.write(settings::kContactAddress, QString::fromLatin1(c.setting));
        QTest::mouseClick(contact, Qt::LeftButton);
        ASSERT_EQ(opened.size(), c.opens ? 1 : 0) << c.setting;
        if (c.opens) {
            // QUrl stores the scheme in lower case, so both sides are lowercased before comparing.
            EXPECT_EQ(opened.front().toString(QUrl::FullyDecoded).toLower(), QString::fromLatin1(c.setting).toLower());
        }
    }
    // The setting is cleared again so later tests start without a contact address.
    f.settings.write(settings::kContactAddress, QString());
}

TEST_F(MainWindowTest, LongConnectionTextShowsItsStartAndAllOfItInTheTip)
{
    startAndShow();
    const QString text = QStringLiteral("Initial Catalog=NORTHWIND_ARCHIVE_2019;Data Source=sqlserver-prod-01.example.org,1433;"
                                        "User Id=report_reader_account;Password=s3cret;Application Name=Orvala Generator;");
    // The password in the connection text is expected as *** in both the box and its tooltip.
    window.setConnectionText(text);
    auto *box = qobject_cast<ElidedLineEdit *>(window.connectionTextBox());
    ASSERT_NE(box, nullptr);
    box->clearFocus(); // the user works in another window
    QCoreApplication::processEvents();
    const QString masked = QStringLiteral("Initial Catalog=NORTHWIND_ARCHIVE_2019;Data Source=sqlserver-prod-01.example.org,1433;"
                                          "User Id=report_reader_account;Password=***;Application Name=Orvala Generator;");
    EXPECT_EQ(box->text(), masked);
    EXPECT_EQ(box->toolTip(), masked);
    const QString shown = box->shownText();
    EXPECT_LT(shown.size(), masked.size()) << "the text is too long for the default width";
    // The shown text is a prefix of the masked text followed by the ellipsis character U+2026, so
    // the end is cut and the start kept.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(masked.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Initial Catalog="))) << shown.toStdString();
    saveScreenshot(&window, QStringLiteral("fmenu_long_connection"));
    EXPECT_EQ(box->cursorPosition(), 0) << "editing starts at the start";
}
