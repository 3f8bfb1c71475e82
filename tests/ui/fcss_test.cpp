/*
 * Drives the CSS builder window through real mouse and keyboard events and checks what it shows,
 * what it writes into the preview rule in a temporary program folder, and what it saves and reads
 * back. Before each test the fixture points the program folder at a fresh temporary directory and
 * clears the remembered last file. Afterwards it restores the build folder and the working
 * directory, since the window is expected to move the current directory. Tests call open() before
 * touching any control, because every helper looks children up by object name in the window open()
 * creates. Helpers such as addStyle and pickColour chain clicks, retyping and lookups so tests
 * read as a user's steps.
 */
#include "ui/fcss.h"
#include "../fake_database.h"
#include "app/code_page.h"
#include "app/program_paths.h"
#include "app/settings_index.h"
#include "ui/clickable_label.h"
#include "ui/css_palette.h"
#include "ui/fmenu.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;
namespace css = orvala::tools::css;

namespace {

// Returns the whole file, or a marker text when it cannot be opened, so a byte comparison against
// the expected content fails visibly instead of matching an empty array.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The palette box whose tag is the given text.
int paletteBox(const QString &tag)
{
    // Linear search over every palette box by its tag; returns -1 when no box carries the text.
    for (int k = 0; k < css::kPaletteBoxCount; ++k) {
        if (css::paletteTag(k) == tag)
            return k;
    }
    return -1;
}

struct CssBuilderTest : ::testing::Test {
    // A fresh program folder per test; the preview files css_builder.css and style.htm are
    // expected to appear here.
    QTemporaryDir programDir;
    UiFixture f;
    // A QPointer, so TearDown can delete without checking: data() is null if the window was never
    // opened or was already destroyed, and deleting null does nothing.
    QPointer<fcss> window;
    // Captured when the fixture is built, before the window can move the current directory, so
    // TearDown can put it back.
    QString startFolder = QDir::currentPath();

    void SetUp() override
    {
        // Must come before open(), so the window's preview files go to the temporary folder rather
        // than the build folder.
        setProgramFolder(programDir.path());
        // Start with no remembered file; the load test writes its own name before calling open().
        f.settings.write(settings::kCssLastFile, QString());
    }
    void TearDown() override
    {
        // The window goes first, while the temporary program folder is still the current one.
        delete window.data();
        setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
        QDir::setCurrent(startFolder);
    }

    void open()
    {
        // An ASSERT inside this void helper returns only from open(); the calling test goes on, so
        // later failures may follow from a window that never became active.
        window = new fcss(f.context);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template <typename T> T *child(const QString &name) const
    {
        // EXPECT rather than ASSERT, so a missing child is reported with its name and the test
        // keeps running; the caller then receives null.
        T *w = window->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(QString::fromLatin1(name)); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(QString::fromLatin1(name)); }
    QRadioButton *option(int k) const { return child<QRadioButton>(QStringLiteral("ob(%1)").arg(k)); }
    ColourPalette *palette() const { return child<ColourPalette>(QStringLiteral("pclr")); }
    QString sheetText() const { return child<QPlainTextEdit>(QStringLiteral("css"))->toPlainText(); }
    // Read from disk rather than from the window, so the assertions check exactly what the preview
    // page imports.
    QByteArray previewRule() const { return fileBytes(programDir.filePath(QStringLiteral("css_builder.css"))); }
    // On the round indicator: a radio button answers clicks on its indicator and caption only.
    void clickRadio(QRadioButton *radio) const
    {
        // x = 6 lands on the indicator whatever the caption's width, and half the height keeps the
        // click inside the button for any layout.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    void clickOption(int k) const { clickRadio(option(k)); }
    void click(const char *button) const
    {
        QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void retype(QLineEdit *edit, const QString &text) const
    {
        // Select-all then Delete empties the box through key events, so validators and edit
        // signals see what a user would cause; setText would not emit textEdited.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // Picks an entry of a drop-down's list with the mouse.
    void chooseInList(QComboBox *list, int row) const
    {
        list->showPopup();
        QAbstractItemView *view = list->view();
        // ASSERT here ends only this helper; the click goes to the centre of the row's rectangle
        // in the viewport, and a real pick is expected to close the popup.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
        const QRect at = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
        EXPECT_FALSE(view->isVisible());
    }
    void addStyle(const QString &name) const
    {
        // Types into the editable style list, then presses Command1, the button the tests use to
        // add the typed style.
        retype(combo("sn")->lineEdit(), name);
        click("Command1");
    }
    void pickColour(int colourBox, const QString &tag) const
    {
        // The first click on colour box vc(n) opens the palette; the second picks the box whose
        // tag matches, which writes that tag into vc(n).
        QTest::mouseClick(box(QStringLiteral("vc(%1)").arg(colourBox).toLatin1().constData()), Qt::LeftButton);
        EXPECT_TRUE(palette()->isVisible());
        QTest::mouseClick(palette()->box(paletteBox(tag)), Qt::LeftButton);
    }
};

} // namespace

TEST_F(CssBuilderTest, OpensAsAWindowOfItsOwnFromTheLeftPanel)
{
    // Builds the whole menu with every tool window registered, then opens the builder with its
    // left-panel button.
    FakeDatabase db;
    fmenu menu(f.context);
    registerToolWindows(menu, db);
    menu.show();
    menu.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    QTest::mouseClick(menu.findChild<QPushButton *>(QStringLiteral("Command(4)")), Qt::LeftButton);
    QPointer<QWidget> builder = menu.toolWindow(kCssToolIndex);
    ASSERT_TRUE(qobject_cast<fcss *>(builder));
    EXPECT_TRUE(builder->isWindow());
    EXPECT_TRUE(builder->isVisible());
    EXPECT_EQ(builder->windowTitle(), QStringLiteral("CSS Builder"));
    // The builder must be a window of its own, so no MDI subwindow may hold it.
    for (QMdiSubWindow *sub : menu.mdiArea()->subWindowList())
        EXPECT_NE(sub->widget(), builder.data());
    // The button that opened the tool is expected to turn cyan, (0, 255, 255).
    EXPECT_EQ(backgroundOf(menu.findChild<QPushButton *>(QStringLiteral("Command(4)"))), QColor(0, 255, 255));

    // A second click brings back the same window; closing the frame closes it too.
    menu.leftPanelClick(0);
    menu.leftPanelClick(kCssToolIndex);
    EXPECT_EQ(menu.toolWindow(kCssToolIndex), builder.data());
    menu.close();
    // close() may only schedule deletion; flushing deferred deletes lets the QPointer go null if
    // the window was destroyed, and otherwise it must at least be hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(builder.isNull() || !builder->isVisible());
}

TEST_F(CssBuilderTest, LoadsWithTheStartingRuleAndAnEmptySheet)
{
    // Written before open(), so the window shows this name in its file box from the start.
    f.settings.write(settings::kCssLastFile, QStringLiteral("site.css"));
    open();

    EXPECT_EQ(box("fn")->text(), QStringLiteral("site.css"));
    // canonicalPath on both sides, because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programDir.path()).canonicalPath());
    EXPECT_EQ(previewRule(), QByteArray(".try\r\n{\r\nFont-size: 18px;\r\nDIRECTION: ltr;\r\nDISPLAY: inline;\r\n"
                                        "text-align: Left;\r\nposition: static;\r\n}\r\n"));
    // The page imports the rule by a relative name, which resolves next to the page in the program
    // folder.
    EXPECT_TRUE(fileBytes(programDir.filePath(QStringLiteral("style.htm"))).contains("@import url(\"css_builder.css\");"));
    EXPECT_EQ(sheetText(), QString());
    // StyleCount counts real styles, yet slot 0 already holds the start values: table styles count
    // from 1, and index 0 serves as the working slot.
    EXPECT_EQ(window->styles().StyleCount, 0);
    EXPECT_EQ(window->styles().style(0).LengthValues[0], QStringLiteral("18"));

    // Captions read with one capital, the palette's included.
    EXPECT_EQ(child<QLabel>(QStringLiteral("l_pr(0)"))->text(), QStringLiteral("Font-size"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lcb(1)"))->text(), QStringLiteral("Vertical-align"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("lc(2)"))->text(), QStringLiteral("Border-top-color"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("safeColorsLabel"))->text(), QStringLiteral("Safe colors"));

    // Lists and their bars.
    EXPECT_EQ(itemsOf(combo("cb(1)")), (QStringList{"", "auto", "baseline", "bottom", "middle", "sub", "super",
                                                    "text-bottom", "text-top", "top"}));
    EXPECT_EQ(combo("cb(0)")->itemText(0), QString());
    EXPECT_GT(combo("cb(0)")->count(), 1); // the installed fonts
    // A bar's maximum is count - 1, so each position maps to one entry; the ten Vertical-align
    // entries give 0 to 9.
    EXPECT_EQ(child<QScrollBar>(QStringLiteral("hcb(0)"))->maximum(), combo("cb(0)")->count() - 1);
    EXPECT_EQ(child<QScrollBar>(QStringLiteral("hcb(1)"))->maximum(), 9);
    const auto *fontBar = child<QScrollBar>(QStringLiteral("h_pr(0)"));
    EXPECT_EQ(std::pair(fontBar->minimum(), fontBar->maximum()), std::pair(1, 100));
    const auto *topBar = child<QScrollBar>(QStringLiteral("h_pr(15)"));
    EXPECT_EQ(std::pair(topBar->minimum(), topBar->maximum()), std::pair(1, 300));
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("lsp"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("lst"))->isChecked());
    EXPECT_EQ(option(106)->property("tag").toString(), QStringLiteral("BORDER-RIGHT-WIDTH"));
    EXPECT_FALSE(palette()->isVisible());
    saveScreenshot(window, QStringLiteral("fcss"));
}

TEST_F(CssBuilderTest, ScrollBarsAndOptionsStoreAtOnce)
{
    open();
    // Moving a bar must write its value into the matching box straight away.
    child<QScrollBar>(QStringLiteral("h_pr(0)"))->setValue(24);
    EXPECT_EQ(box("v_pr(0)")->text(), QStringLiteral("24"));
    child<QScrollBar>(QStringLiteral("hcb(1)"))->setValue(1);
    EXPECT_EQ(combo("cb(1)")->currentText(), QStringLiteral("auto"));
    retype(box("v_pr(1)"), QStringLiteral("12.5"));
    clickOption(1);
    // Properties come out in a fixed order, Font-size, Left, Vertical-align, then FONT-STYLE, not
    // in the order they were set.
    EXPECT_TRUE(previewRule().contains("Font-size: 24px;\r\nLeft: 12.5px;\r\nVertical-align: auto;\r\n"
                                       "FONT-STYLE: Italic;\r\n"))
        << previewRule().constData();
    // Option 0 and option 103 are the None choices of their groups, and choosing them must drop
    // the property from the rule.
    clickOption(0);
    clickOption(5);   // BORDER-TOP-WIDTH Thick
    clickOption(103); // and back to None
    EXPECT_FALSE(previewRule().contains("FONT-STYLE"));
    EXPECT_FALSE(previewRule().contains("BORDER-TOP-WIDTH"));

    // "None" of the list position also chooses "No List"; neither stores by itself.
    clickOption(77); // List-style-type: square
    clickOption(73); // List-style-position: Inside
    EXPECT_TRUE(previewRule().contains("List-style-position: Inside;\r\nList-style-type: square;"));
    // Clicking lsp, the None of the position group, also checks lst and clears option 77, yet the
    // rule keeps the type until another change stores it again.
    clickRadio(child<QRadioButton>(QStringLiteral("lsp")));
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("lst"))->isChecked());
    EXPECT_FALSE(option(77)->isChecked());
    EXPECT_TRUE(previewRule().contains("List-style-type: square;"));
    // Any later edit rewrites the rule from the cleared groups, so both list properties go.
    retype(box("v_pr(1)"), QStringLiteral("2"));
    EXPECT_FALSE(previewRule().contains("List-style"));
}

// A length box takes what its scroll bar would set, and decimals: never a word
// or a sign, which would write "Left: abcpx;" into the sheet.
TEST_F(CssBuilderTest, LengthBoxesTakeNumbersOnly)
{
    open();
    // Each pair holds the keys typed and the text the box must keep: letters are dropped, the
    // minus sign is dropped, and so is a unit suffix.
    const std::pair<const char *, const char *> typed[] = {{"abc", ""}, {"-5", "5"}, {"1.5em", "1.5"}, {"250", "250"}};
    for (const auto &[keys, kept] : typed) {
        retype(box("v_pr(1)"), QString::fromLatin1(keys));
        EXPECT_EQ(box("v_pr(1)")->text(), QString::fromLatin1(kept)) << keys;
    }
    // Only the last, valid entry reaches the rule.
    EXPECT_TRUE(previewRule().contains("Left: 250px;")) << previewRule().constData();
    EXPECT_FALSE(previewRule().contains("abc"));
}

// The window opens whole on a screen smaller than it would like: the file row
// at its bottom is reachable.
TEST_F(CssBuilderTest, OpensWithinTheScreen)
{
    open();
    const QRect screen = window->screen()->availableGeometry();
    // The check means something only on a screen shorter than the window wants, so the test stops
    // where that does not hold.
    ASSERT_LT(screen.height(), 1000) << "the test screen is smaller than the window would like";
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << "window " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << ", screen "
        << screen.width() << "x" << screen.height() << ", least " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
    // Command4 sits in the file row at the bottom, so finding it wholly on screen shows the row
    // was not cut off.
    auto *save = child<QPushButton>(QStringLiteral("Command4"));
    const QRect saveOnScreen(save->mapToGlobal(QPoint(0, 0)), save->size());
    EXPECT_TRUE(screen.contains(saveOnScreen)) << saveOnScreen.y();
}

TEST_F(CssBuilderTest, SaveFileSaysWhereItSaved)
{
    open();
    // One style, given a value, so the saved file holds exactly one rule.
    addStyle(QStringLiteral(".a"));
    retype(box("v_pr(0)"), QStringLiteral("10"));
    retype(box("fn"), QStringLiteral("site.css"));
    click("Command4");
    const QString saved = programDir.filePath(QStringLiteral("site.css"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(child<QLabel>(QStringLiteral("fileStatus"))->text(),
              QStringLiteral("1 style saved in ") + QDir::toNativeSeparators(QFileInfo(saved).absoluteFilePath()));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(CssBuilderTest, UserComposesTwoStylesSavesAndReadsThemBack)
{
    open();
    // The spaces around the name are trimmed before it enters the list.
    addStyle(QStringLiteral(" .title "));
    EXPECT_EQ(itemsOf(combo("sn")), QStringList{".title"});
    EXPECT_EQ(sheetText(), QString()); // shown once a property changes
    retype(box("v_pr(2)"), QStringLiteral("40"));
    // Picking a colour also closes the palette.
    pickColour(1, QStringLiteral("navy"));
    EXPECT_FALSE(palette()->isVisible());
    EXPECT_EQ(box("vc(1)")->text(), QStringLiteral("navy"));
    clickOption(1);
    // The shown sheet uses plain newlines and follows the chosen properties with the start rule's
    // defaults, DIRECTION through position.
    EXPECT_EQ(sheetText(), QStringLiteral(".title\n{\nFont-size: 18px;\nHeight: 40px;\nColor: navy;\nFONT-STYLE: Italic;\n"
                                          "DIRECTION: ltr;\nDISPLAY: inline;\ntext-align: Left;\nposition: static;\n}\n"));

    addStyle(QStringLiteral(".title")); // already there: nothing happens
    addStyle(QStringLiteral("h1"));
    // h1 starts from the values still in the controls, so it inherits Height 40 and Color navy;
    // option 0 clears only the italic.
    clickOption(0);
    pickColour(0, QStringLiteral("lightyellow"));
    EXPECT_EQ(itemsOf(combo("sn")), (QStringList{".title", "h1"}));
    EXPECT_EQ(window->styles().StyleCount, 2);

    const QString saved = programDir.filePath(QStringLiteral("site.css"));
    retype(box("fn"), QStringLiteral("site.css")); // relative to the program folder
    click("Command4");
    const QByteArray written = fileBytes(saved);
    // The file must equal the table's own text, byte for byte, in Windows-1252.
    EXPECT_EQ(written, toWindows1252(window->styles().sheetText()));
    EXPECT_TRUE(written.startsWith(".title\r\n{\r\nFont-size: 18px;\r\nHeight: 40px;\r\nColor: navy;\r\nFONT-STYLE: Italic;"));
    EXPECT_TRUE(written.contains("h1\r\n{\r\nFont-size: 18px;\r\nHeight: 40px;\r\nBackground-color: lightyellow;\r\n"
                                 "Color: navy;\r\nDIRECTION: ltr;"));
    EXPECT_EQ(f.settings.read(settings::kCssLastFile), QString()); // saving does not remember the name

    // Something else in between, then read the file back.
    addStyle(QStringLiteral(".other"));
    click("Command2");
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(itemsOf(combo("sn")), (QStringList{".title", "h1"}));
    EXPECT_EQ(toWindows1252(window->styles().sheetText()), written);
    // The view shows the loaded text with CRLF turned into plain newlines.
    EXPECT_EQ(sheetText().toUtf8(), QByteArray(written).replace("\r\n", "\n"));
    // Reading, unlike saving, remembers the name exactly as typed.
    EXPECT_EQ(f.settings.read(settings::kCssLastFile), QStringLiteral("site.css"));

    // Editing before a style is chosen changes none of the sheet's styles.
    retype(box("v_pr(3)"), QStringLiteral("7"));
    EXPECT_EQ(toWindows1252(window->styles().sheetText()), written);

    // Choosing a style loads its values into the controls.
    chooseInList(combo("sn"), 0);
    EXPECT_EQ(window->styles().CurrentStyle, 1);
    EXPECT_EQ(box("v_pr(2)")->text(), QStringLiteral("40"));
    // The 7 typed earlier gives way to the style's empty value.
    EXPECT_EQ(box("v_pr(3)")->text(), QString());
    EXPECT_EQ(box("vc(0)")->text(), QString());
    EXPECT_EQ(box("vc(1)")->text(), QStringLiteral("navy"));
    EXPECT_TRUE(option(1)->isChecked());
    // Unwritten options come back unset: their groups show no choice.
    EXPECT_FALSE(option(10)->isChecked());
    EXPECT_TRUE(option(69)->isChecked());
}

TEST_F(CssBuilderTest, DelAndCopyFromKeepTheListAndTableInStep)
{
    open();
    const char *names[] = {".a", ".b", ".c"};
    // Three styles, each with its own font size: 10, 11 and 12.
    for (int i = 0; i < 3; ++i) {
        addStyle(QString::fromLatin1(names[i]));
        retype(box("v_pr(0)"), QString::number(10 + i));
    }
    pickColour(1, QStringLiteral("red")); // into .c only

    // Del of the middle style: the first and the former third stay, the first is chosen.
    retype(combo("sn")->lineEdit(), QStringLiteral(" .b"));
    click("Command6");
    EXPECT_EQ(itemsOf(combo("sn")), (QStringList{".a", ".c"}));
    EXPECT_EQ(combo("sn")->currentText(), QStringLiteral(".a"));
    // After the delete, style 1 is chosen and the former third now sits at index 2 with its red
    // colour.
    EXPECT_EQ(window->styles().CurrentStyle, 1);
    EXPECT_EQ(box("v_pr(0)")->text(), QStringLiteral("10"));
    EXPECT_EQ(window->styles().style(2).ColorValues[1], QStringLiteral("red"));
    EXPECT_EQ(sheetText().count(QLatin1Char('{')), 2);
    EXPECT_TRUE(sheetText().startsWith(QStringLiteral(".a\n{\nFont-size: 10px;")));
    EXPECT_TRUE(sheetText().contains(QStringLiteral(".c\n{\nFont-size: 12px;\nColor: red;")));

    // Copy from: the list of sources follows the styles when it gets the focus;
    // the first source goes into the last style, whatever style is chosen.
    auto *sources = combo("sn1");
    // Taking the focus is what refreshes the source list from the current styles.
    sources->setFocus();
    EXPECT_EQ(itemsOf(sources), (QStringList{".a", ".c"}));
    sources->setCurrentIndex(0);
    click("Command7");
    // The last style keeps its name but takes every value of .a, so its red colour goes empty.
    EXPECT_EQ(window->styles().style(2).Name, QStringLiteral(".c"));
    EXPECT_EQ(window->styles().style(2).LengthValues[0], QStringLiteral("10"));
    EXPECT_EQ(window->styles().style(2).ColorValues[1], QString());
    EXPECT_EQ(window->styles().CurrentStyle, 1);
    EXPECT_TRUE(sheetText().contains(QStringLiteral(".c\n{\nFont-size: 10px;\nDIRECTION")));

    // A name that is not in the list deletes nothing and says so.
    retype(combo("sn")->lineEdit(), QStringLiteral(".zzz"));
    click("Command6");
    // Exactly one message, and the count of styles stays at 2.
    EXPECT_EQ(f.messages.texts, QStringList{"There is no style named \".zzz\" to delete."});
    EXPECT_EQ(window->styles().StyleCount, 2);

    // Deleting down to nothing leaves an empty sheet and a working window.
    for (const char *name : {".a", ".c"}) {
        retype(combo("sn")->lineEdit(), QString::fromLatin1(name));
        click("Command6");
    }
    EXPECT_EQ(window->styles().StyleCount, 0);
    // With no styles left, CurrentStyle falls back to the working slot 0.
    EXPECT_EQ(window->styles().CurrentStyle, 0);
    EXPECT_EQ(combo("sn")->count(), 0);
    EXPECT_EQ(sheetText(), QString());
    EXPECT_TRUE(window->isVisible());
    // Edits still reach the preview rule, but the sheet stays empty because no style holds them.
    retype(box("v_pr(0)"), QStringLiteral("9"));
    EXPECT_EQ(sheetText(), QString());
    EXPECT_TRUE(previewRule().contains("Font-size: 9px;"));
}

TEST_F(CssBuilderTest, PaletteOpensUnderItsBoxAndMarksTheCurrentColour)
{
    open();
    window->resize(1320, 1100);
    // Lets the resize take effect before positions are compared.
    QCoreApplication::processEvents();
    ColourPalette *pclr = palette();
    // Lists the palette boxes without a border; opening the palette leaves unbordered those that
    // match the box's current colour.
    auto unbordered = [&] {
        QList<int> boxes;
        for (int k = 0; k < css::kPaletteBoxCount; ++k) {
            if (!pclr->hasBorder(k))
                boxes.append(k);
        }
        return boxes;
    };
    // A safe-colour box shows its code as a tooltip and is filled with that same colour.
    EXPECT_EQ(pclr->box(11)->toolTip(), QStringLiteral("#0033FF"));
    EXPECT_EQ(pclr->box(11)->palette().color(QPalette::Window), QColor(0x00, 0x33, 0xFF));
    // aqua and cyan are two named boxes filled with the same colour.
    EXPECT_EQ(pclr->box(paletteBox(QStringLiteral("aqua")))->palette().color(QPalette::Window),
              pclr->box(paletteBox(QStringLiteral("cyan")))->palette().color(QPalette::Window));

    retype(box("vc(0)"), QStringLiteral("#00ffff"));
    QTest::mouseClick(box("vc(0)"), Qt::LeftButton);
    ASSERT_TRUE(pclr->isVisible());
    EXPECT_EQ(pclr->colourBoxIndex(), 0);
    // The palette opens at the box's lower-left corner, in window coordinates.
    EXPECT_EQ(pclr->pos(), box("vc(0)")->mapTo(window, QPoint(0, box("vc(0)")->height())));
    EXPECT_EQ(unbordered(), QList<int>{35}); // the safe "#00FFFF"; "aqua" and "cyan" keep theirs
    // Command5 closes the palette without a pick, so the box keeps its text.
    click("Command5");
    EXPECT_FALSE(pclr->isVisible());
    EXPECT_EQ(box("vc(0)")->text(), QStringLiteral("#00ffff"));

    // Marking ignores case: Navy marks the navy box.
    retype(box("vc(1)"), QStringLiteral("Navy"));
    QTest::mouseClick(box("vc(1)"), Qt::LeftButton);
    EXPECT_EQ(unbordered(), QList<int>{paletteBox(QStringLiteral("navy"))});
    click("Command5");

    // An empty box leaves the borders as the last opening set them.
    QTest::mouseClick(box("vc(2)"), Qt::LeftButton);
    EXPECT_EQ(pclr->colourBoxIndex(), 2);
    EXPECT_EQ(unbordered(), QList<int>{paletteBox(QStringLiteral("navy"))});
    // A pick writes the tag into the box and stores it in the preview rule at once.
    QTest::mouseClick(pclr->box(paletteBox(QStringLiteral("cyan"))), Qt::LeftButton);
    EXPECT_EQ(box("vc(2)")->text(), QStringLiteral("cyan"));
    EXPECT_TRUE(previewRule().contains("Border-top-color: cyan;"));

    // From the keyboard: Alt+Down opens it, Escape closes it.
    QTest::keyClick(box("vc(3)"), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(pclr->isVisible());
    EXPECT_EQ(pclr->colourBoxIndex(), 3);
    QTest::keyClick(pclr->box(0), Qt::Key_Escape);
    EXPECT_FALSE(pclr->isVisible());
}

TEST_F(CssBuilderTest, FileErrorsAreShownAndLoseNothing)
{
    open();
    addStyle(QStringLiteral(".keep"));
    retype(box("v_pr(0)"), QStringLiteral("11"));

    // Empty names: nothing is read or written.
    retype(box("fn"), QStringLiteral("  "));
    click("Command4");
    click("Command2");
    EXPECT_TRUE(f.messages.texts.isEmpty());
    EXPECT_EQ(window->styles().StyleCount, 1);
    // css_builder.css is the only .css file, so the blank name wrote nothing.
    EXPECT_TRUE(QDir(programDir.path()).entryList({QStringLiteral("*.css")}).contains(QStringLiteral("css_builder.css")));
    EXPECT_EQ(QDir(programDir.path()).entryList({QStringLiteral("*.css")}).size(), 1);

    // A file that cannot be written: the message names the system's reason, the old file stays.
    const QString existing = programDir.filePath(QStringLiteral("old.css"));
    // A folder named like a stylesheet makes the write fail while the folder stays intact.
    ASSERT_TRUE(QDir(programDir.path()).mkdir(QStringLiteral("folder.css")));
    retype(box("fn"), programDir.filePath(QStringLiteral("folder.css")));
    click("Command4");
    ASSERT_EQ(f.messages.texts.size(), 1);
    EXPECT_TRUE(f.messages.texts[0].startsWith(QStringLiteral("The file "))) << f.messages.texts[0].toStdString();
    EXPECT_TRUE(QFileInfo(programDir.filePath(QStringLiteral("folder.css"))).isDir());
    // Saving to a writable path after the failure works and adds no message.
    retype(box("fn"), existing);
    click("Command4");
    EXPECT_EQ(f.messages.texts.size(), 1);
    EXPECT_TRUE(fileBytes(existing).startsWith(".keep\r\n{\r\nFont-size: 11px;"));

    // The dialog cancelled: "*.css", which Ok cannot open.
    window->setFilePicker([](QWidget *) { return std::nullopt; });
    click("Command3");
    EXPECT_EQ(box("fn")->text(), QStringLiteral("*.css"));
    // Loading "*.css" fails with the system's reason as the whole message and leaves an empty
    // table, list and sheet.
    click("Command2");
    ASSERT_EQ(f.messages.texts.size(), 2);
    EXPECT_EQ(f.messages.texts[1], QStringLiteral("No such file or directory"));
    EXPECT_EQ(window->styles().StyleCount, 0);
    EXPECT_EQ(combo("sn")->count(), 0);
    EXPECT_EQ(sheetText(), QString());
    // The failed name is not remembered.
    EXPECT_EQ(f.settings.read(settings::kCssLastFile), QString());

    // With the picker returning a real file, load brings back its one style and remembers the
    // path.
    window->setFilePicker([&](QWidget *) { return std::optional<QString>(existing); });
    click("Command3");
    click("Command2");
    EXPECT_EQ(itemsOf(combo("sn")), QStringList{".keep"});
    EXPECT_EQ(f.settings.read(settings::kCssLastFile), existing);
}

TEST_F(CssBuilderTest, AddRefusesTheStyleAfterTheThousandth)
{
    open();
    // Fills the table straight through addStyle(), without mouse events, up to the limit.
    for (int i = 1; i <= css::StyleTable::kMaxStyles; ++i) {
        combo("sn")->setEditText(QStringLiteral(".s%1").arg(i));
        window->addStyle();
    }
    ASSERT_EQ(combo("sn")->count(), css::StyleTable::kMaxStyles);
    // One more, added through the buttons, must be refused with the message, changing neither
    // count.
    addStyle(QStringLiteral(".one-more"));
    EXPECT_EQ(f.messages.texts, QStringList{"The sheet already holds 1000 styles: no more can be added."});
    EXPECT_EQ(combo("sn")->count(), css::StyleTable::kMaxStyles);
    EXPECT_EQ(window->styles().StyleCount, css::StyleTable::kMaxStyles);
}

TEST_F(CssBuilderTest, PreviewShowsTheStyleInTheBrowser)
{
    open();
    QWebEngineView *wb = window->preview();
    // Counts strongly red pixels on every second row and column of the view's rendering; a quarter
    // of the pixels is enough to pass a threshold of 100.
    auto redPixels = [&] {
        const QImage image = wb->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
            }
        }
        return red;
    };
    // Up to 30 s for the first page load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->previewBusy(); }, 30000));
    EXPECT_EQ(wb->url(), QUrl::fromLocalFile(programDir.filePath(QStringLiteral("style.htm"))));
    // Nothing red on the page before a colour is chosen.
    EXPECT_EQ(redPixels(), 0);

    // vc(0) is the background colour, as the compose test's Background-color line shows.
    pickColour(0, QStringLiteral("#FF0000"));
    // The failure text, and the screenshot it takes, is built only when the wait fails, because
    // gtest streams messages on failure only.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->previewBusy() && redPixels() > 100; }, 30000))
        << saveScreenshot(window, QStringLiteral("fcss-preview")).toStdString();
}
