/*
 * Tests drive the transform tool window through its named child widgets, as a user would, inside a
 * main window built by the fixture. Each test's SetUp writes two .frm files and one .bas file into
 * a temporary folder, registers the tool windows and opens window 5 from the left panel. Helpers
 * type into line edits, click buttons, step choosers with arrow keys, and read back rule lines,
 * figure labels and files. Tests then compare the rule list, the saved rule-file bytes, the
 * rewritten sources, the settings and the messages the fixture records. TearDown screenshots the
 * window after a failure and restores the current directory, which one test changes.
 */
#include "ui/ftrans.h"

#include "../fake_database.h"
#include "../xlsx_cells.h"
#include "tools/transform/rules.h"
#include "ui/fmenu.h"
#include "ui/system_colours.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

struct TransformWindowTest : ::testing::Test {
    UiFixture f;
    FakeDatabase db;
    // Members are built in declaration order, so f must come before menu, which takes f.context.
    fmenu menu{f.context};
    QTemporaryDir dir;
    // Taken when the fixture is built, before any test moves the current directory, so TearDown
    // can put it back.
    QString previousDirectory = QDir::currentPath();

    void SetUp() override
    {
        // The spaces after Text1.Show are expected to be gone after a run with the trmr box
        // ticked. The three lines of Form1 plus the one line of Form2 give the 4s the run test
        // expects.
        write(QStringLiteral("Form1.frm"), "Text1.Show   \r\n' c\r\nx\r\n");
        write(QStringLiteral("Form2.frm"), "Text1\r\n");
        write(QStringLiteral("Module.bas"), "Text1\r\n");
        registerToolWindows(menu, db);
        menu.show();
        QApplication::setActiveWindow(&menu);
        // Opens the tool window that window() later fetches with toolWindow(5).
        menu.leftPanelClick(5);
    }
    void TearDown() override
    {
        // window() is null if the tool window never opened, so it is checked before taking the
        // screenshot.
        if (HasFailure() && window())
            saveScreenshot(window(), QStringLiteral("ftrans-failure"));
        QDir::setCurrent(previousDirectory);
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        // An ASSERT in a void helper only leaves this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(dir.filePath(name));
        // A marker instead of empty bytes, so a missing file never matches an expected empty
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    ftrans *window() const { return qobject_cast<ftrans *>(menu.toolWindow(5)); }
    template <typename T> T *control(const QString &name) const
    {
        T *c = window()->findChild<T *>(name);
        // Reports the missing object name in the failure output and lets the test go on.
        EXPECT_TRUE(c) << name.toStdString();
        return c;
    }
    QPushButton *buttonNamed(const char *name) const { return control<QPushButton>(QString::fromLatin1(name)); }
    // The four choosers are named by index, e.g. chooser(2) finds "tc1(2)".
    QComboBox *chooser(int i) const { return control<QComboBox>(QStringLiteral("tc1(%1)").arg(i)); }
    void click(const char *name) const { QTest::mouseClick(buttonNamed(name), Qt::LeftButton); }
    void type(const char *box, const QString &text) const
    {
        auto *e = control<QLineEdit>(QString::fromLatin1(box));
        // Select all and then Delete clears the box, so the typed text replaces it. With empty
        // text the box is left empty, as the fallback test needs.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Moves a chooser to an entry with the arrow keys, as a user does.
    void pick(int k, int index) const
    {
        // Each arrow key moves the index by one and raises the same change signals as a user's
        // keys, which a direct setCurrentIndex would not do in the same way.
        QComboBox *c = chooser(k);
        c->setFocus();
        while (c->currentIndex() < index)
            QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > index)
            QTest::keyClick(c, Qt::Key_Up);
    }
    QStringList ruleLines() const
    {
        QStringList lines;
        // Items are read in list order, so comparisons also check the order of the rules.
        auto *rl = control<QListWidget>(QStringLiteral("rl"));
        for (int i = 0; i < rl->count(); ++i)
            lines << rl->item(i)->text();
        return lines;
    }
    // The figures are labels named rs1 to rs5.
    QString figure(int i) const { return control<QLabel>(QStringLiteral("rs%1").arg(i))->text(); }
};

} // namespace

TEST_F(TransformWindowTest, RulesSavedLoadedRunAndCountsExported)
{
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Source Code Analyze and Transformation"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("fn"))->text(), QStringLiteral("transf.txt"));
    EXPECT_EQ(backgroundOf(control<QListWidget>(QStringLiteral("rl"))), QColor(128, 128, 255));

    // Folder and pattern.
    window()->chooseFolder(dir.path());
    // The pattern *.frm leaves Module.bas out, so two files are listed and figure 1 reads 2.
    type("fdif", QStringLiteral("*.frm"));
    click("Command5");
    auto *fileList = control<QListWidget>(QStringLiteral("File1"));
    ASSERT_EQ(fileList->count(), 2);
    EXPECT_EQ(fileList->item(0)->text(), QStringLiteral("Form1.frm"));
    EXPECT_FALSE(fileList->isEnabled());
    EXPECT_EQ(figure(1), QStringLiteral("2"));
    EXPECT_EQ(f.settings.read(settings::kTransformPattern), QStringLiteral("*.frm"));
    EXPECT_EQ(f.settings.read(settings::kTransformFolder), dir.path());

    // Three rules, the last one removed again.
    pick(0, 0);
    EXPECT_TRUE(control<QLineEdit>(QStringLiteral("o"))->isVisible());
    EXPECT_FALSE(chooser(1)->isVisible());
    EXPECT_EQ(chooser(2)->currentText(), QStringLiteral("by"));
    type("o", QStringLiteral("Text1"));
    type("d", QStringLiteral("txtName"));
    click("Command6");
    // Entry 3 gives a Count Lines rule. The second entry of chooser 2 shows as "without" in the
    // rule line, and the quote typed into "d" is the searched word.
    pick(0, 3);
    EXPECT_FALSE(control<QLineEdit>(QStringLiteral("o"))->isVisible());
    EXPECT_EQ(chooser(3)->currentText(), QStringLiteral("on left"));
    pick(2, 1);
    type("d", QStringLiteral("'"));
    click("Command6");
    // Entry 2 gives Remove Line and puts chooser 2 back to "with".
    pick(0, 2);
    EXPECT_EQ(chooser(2)->currentText(), QStringLiteral("with"));
    type("d", QStringLiteral("x"));
    click("Command6");
    ASSERT_EQ(ruleLines(), (QStringList{QStringLiteral("Change 'Text1' by 'txtName'"),
                                        QStringLiteral("Count Lines without ''' on left"),
                                        QStringLiteral("Remove Line with 'x' on left")}));
    auto *rl = control<QListWidget>(QStringLiteral("rl"));
    // Command7 removes only the current row: with none set it does nothing, and row 2 drops the
    // Remove Line rule.
    click("Command7"); // nothing selected: nothing removed
    EXPECT_EQ(ruleLines().size(), 3);
    rl->setCurrentRow(2);
    click("Command7");
    EXPECT_EQ(ruleLines().size(), 2);

    // Save, remove all, load back.
    type("fn", QStringLiteral("rules.txt"));
    click("Command9");
    // Six CRLF-ended lines per rule. The Count rule starts with its action 3 and has 1 from
    // chooser 2 as its fourth line. It still keeps Text1 from the hidden "o" box.
    EXPECT_EQ(read(QStringLiteral("rules.txt")), QByteArray("0\r\nText1\r\n-1\r\n0\r\ntxtName\r\n-1\r\n"
                                                            "3\r\nText1\r\n-1\r\n1\r\n'\r\n0\r\n"));
    // Command4 empties the list. Command2 reads the file named in fn back from the chosen folder
    // and stores that name in the settings.
    click("Command4");
    EXPECT_TRUE(ruleLines().isEmpty());
    click("Command2");
    EXPECT_EQ(ruleLines(), (QStringList{QStringLiteral("Change 'Text1' by 'txtName'"),
                                        QStringLiteral("Count Lines without ''' on left")}));
    EXPECT_EQ(f.settings.read(settings::kTransformRulesFile), QStringLiteral("rules.txt"));

    // Run.
    type("rc", QStringLiteral("all.txt"));
    QTest::mouseClick(control<QCheckBox>(QStringLiteral("trmr")), Qt::LeftButton);
    // The run goes on after the click, so QTRY waits up to 10 s for its single final message.
    // While it runs, Run and Add are disabled and t1 is shown.
    click("Command1");
    EXPECT_FALSE(buttonNamed("Command1")->isEnabled());
    EXPECT_FALSE(buttonNamed("Command6")->isEnabled());
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("t1"))->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(f.messages.texts.size(), 1, 10000);
    EXPECT_EQ(f.messages.texts.front(), QStringLiteral("Files successfully changed and analyzed !"));
    EXPECT_FALSE(control<QPlainTextEdit>(QStringLiteral("t1"))->isVisible());
    EXPECT_TRUE(buttonNamed("Command1")->isEnabled());
    // Only the .frm files change. all.txt holds the changed lines of Form1 and then Form2, in the
    // order the file list shows them.
    EXPECT_EQ(read(QStringLiteral("Form1.frm")), QByteArray("txtName.Show\r\n' c\r\nx\r\n"));
    EXPECT_EQ(read(QStringLiteral("Form2.frm")), QByteArray("txtName\r\n"));
    EXPECT_EQ(read(QStringLiteral("Module.bas")), QByteArray("Text1\r\n"));
    EXPECT_EQ(read(QStringLiteral("all.txt")), QByteArray("txtName.Show\r\n' c\r\nx\r\ntxtName\r\n"));
    // Figure 1 is the two files. 4 is the 3 + 1 lines of Form1 and Form2.
    EXPECT_EQ((QStringList{figure(1), figure(2), figure(3), figure(4), figure(5)}),
              (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("2"),
                           QStringLiteral("2")}));

    // Counts export, read back from the workbook.
    QStringList opened;
    // The hook records the path and reports success, so the export needs no spreadsheet program.
    // The workbook is still written and read back.
    window()->openWorkbook = [&](const QString &path) {
        opened << path;
        return true;
    };
    click("Command10");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("workbookPath"))->text(), opened.front());
    // Row 1 names the files from column B. Row 2 holds the rule word and each file's count of
    // lines without a quote on the left: Form1 has "txtName.Show" and "x" (2), Form2 has "txtName"
    // (1).
    EXPECT_EQ(test::xlsxCells(opened.front()),
              (QStringList{QStringLiteral("Export!B1=Form1.frm"), QStringLiteral("Export!C1=Form2.frm"),
                           QStringLiteral("Export!A2='"), QStringLiteral("Export!B2=n:2"),
                           QStringLiteral("Export!C2=n:1")}));
    // A successful export adds no message.
    EXPECT_EQ(f.messages.texts.size(), 1);

    // A rule added since the run: the counts are gone, names and words are still written.
    pick(0, 3);
    type("d", QStringLiteral("End"));
    click("Command6");
    click("Command10");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(f.messages.texts.last(), QStringLiteral("Excel not found"));
    EXPECT_EQ(test::xlsxCells(opened.last()),
              (QStringList{QStringLiteral("Export!B1=Form1.frm"), QStringLiteral("Export!C1=Form2.frm"),
                           QStringLiteral("Export!A2='"), QStringLiteral("Export!A3=End")}));
    // Deletes the exported workbooks at the paths the window chose.
    for (const QString &p : opened)
        QFile::remove(p);
    saveScreenshot(window(), QStringLiteral("ftrans"));
}

TEST_F(TransformWindowTest, LoadFallsBackToTheDefaultNameAndAFullTableRefusesAdd)
{
    window()->chooseFolder(dir.path());
    // Fills the default rule file with exactly kMaxRules identical Count rules.
    QList<transform::Rule> many(transform::kMaxRules, transform::Rule{"3", "", "-1", "0", "w", "1"});
    ASSERT_TRUE(transform::writeRuleFile(dir.filePath(QStringLiteral("transf.txt")), many));

    // With fn empty, Load falls back to transf.txt and shows that name, but the settings keep the
    // empty name.
    type("fn", QString());
    click("Command2");
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("fn"))->text(), QStringLiteral("transf.txt"));
    EXPECT_EQ(f.settings.read(settings::kTransformRulesFile), QString());
    ASSERT_EQ(ruleLines().size(), transform::kMaxRules);

    pick(0, 0);
    // Adding to a full list leaves the size unchanged and shows the limit, which the message gives
    // as 2000.
    click("Command6");
    EXPECT_EQ(window()->rules().size(), transform::kMaxRules);
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("The rule list is full: at most 2000 rules.")});

    // A missing file keeps the rules on show, says why, and leaves the name as typed.
    f.messages.texts.clear();
    type("fn", QStringLiteral("none.txt"));
    // The message gives the full path with native separators and the system's error text.
    click("Command2");
    EXPECT_EQ(ruleLines().size(), transform::kMaxRules);
    EXPECT_EQ(window()->rules().size(), transform::kMaxRules);
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("The rules were not loaded from %1: No such file or directory")
                                                .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("none.txt"))))});
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("fn"))->text(), QStringLiteral("none.txt"));
}

// Save and Load meet in the source folder, which the window names, whatever
// directory other windows made current meanwhile.
TEST_F(TransformWindowTest, SaveAndLoadShareTheSourceFolder)
{
    window()->chooseFolder(dir.path());
    // The label may carry text before the path, so only its end is compared.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("ruleFolder"))->text().endsWith(QDir::toNativeSeparators(dir.path())))
        << control<QLabel>(QStringLiteral("ruleFolder"))->text().toStdString();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());

    pick(0, 0);
    type("o", QStringLiteral("Text1"));
    type("d", QStringLiteral("txtName"));
    click("Command6");
    type("fn", QStringLiteral("mine.txt"));
    click("Command9");
    EXPECT_EQ(read(QStringLiteral("mine.txt")), QByteArray("0\r\nText1\r\n-1\r\n0\r\ntxtName\r\n-1\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("mine.txt"))));
    click("Command4");
    click("Command2");
    EXPECT_EQ(ruleLines(), QStringList{QStringLiteral("Change 'Text1' by 'txtName'")});

    // A full path is taken as it is, for both.
    const QString full = QDir(elsewhere.path()).filePath(QStringLiteral("full.txt"));
    type("fn", full);
    click("Command9");
    EXPECT_TRUE(QFile::exists(full));
    click("Command4");
    click("Command2");
    EXPECT_EQ(ruleLines().size(), 1);
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join(QLatin1Char('|')).toStdString();
}

// Moving through the folder tree with the keyboard chooses the folder, as a click does.
TEST_F(TransformWindowTest, TheKeyboardChoosesAFolder)
{
    for (const char *sub : {"a", "b"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(sub)));
    // dir.filePath takes the slash, so the helper writes into the new subfolders.
    write(QStringLiteral("a/InA.frm"), "x\r\n");
    write(QStringLiteral("b/InB.frm"), "x\r\n");
    window()->chooseFolder(dir.path());
    auto *tree = control<QTreeView>(QStringLiteral("Repertoire1"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Right); // opens the folder
    // The model lists and sorts the two folders on a thread of its own: wait until both stand in order.
    const auto childNames = [&] {
        QStringList names;
        const QModelIndex open = tree->currentIndex();
        for (int row = 0; row < tree->model()->rowCount(open); ++row)
            names.append(tree->model()->index(row, 0, open).data().toString());
        return names;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return childNames() == QStringList{QStringLiteral("a"), QStringLiteral("b")}; }, 10000));
    // Down makes "a" the current folder. Choosing it must refill the file list and store the
    // folder in the settings, just as a click does.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(window()->folder(), dir.filePath(QStringLiteral("a")));
    EXPECT_EQ(window()->listedFiles(), QStringList{QStringLiteral("InA.frm")});
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(window()->folder(), dir.filePath(QStringLiteral("b")));
    EXPECT_EQ(window()->listedFiles(), QStringList{QStringLiteral("InB.frm")});
    EXPECT_EQ(f.settings.read(settings::kTransformFolder), dir.filePath(QStringLiteral("b")));
}

// Each qualifier chooser is wide enough for its longest entry.
TEST_F(TransformWindowTest, QualifierChoosersShowTheirWholeText)
{
    // Entry 1, Add Line, shows all three qualifier choosers.
    pick(0, 1); // Add Line: all three qualifiers shown
    for (int k = 1; k < 4; ++k) {
        QComboBox *c = chooser(k);
        ASSERT_TRUE(c->isVisible()) << k;
        // The option is built the way the chooser paints itself, including the editable flag,
        // which changes the edit field's rectangle.
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        // Each entry's width in the chooser's own font must fit inside that field.
        for (int i = 0; i < c->count(); ++i)
            EXPECT_GE(field.width(), c->fontMetrics().horizontalAdvance(c->itemText(i)))
                << c->itemText(i).toStdString();
    }
}

TEST_F(TransformWindowTest, SkippedFilesAreNamedInTheFinalMessage)
{
    // The explicit length keeps the NUL byte, which a plain C string would cut off.
    write(QStringLiteral("Data.frm"), QByteArray("Text1\0", 6));
    window()->chooseFolder(dir.path());
    type("fdif", QStringLiteral("*.frm"));
    click("Command5");
    // The new Data.frm makes three listed files.
    EXPECT_EQ(figure(1), QStringLiteral("3"));
    click("Command1");
    QTRY_COMPARE_WITH_TIMEOUT(f.messages.texts.size(), 1, 10000);
    // No rule was added: nothing to do, and the file that could not be read is named.
    EXPECT_EQ(f.messages.texts.front(), QStringLiteral("There are no rules: nothing to do. No file was changed.\n\n"
                                                       "Files left unchanged:\n"
                                                       "Data.frm: binary file (holds a NUL byte)"));
    EXPECT_EQ(read(QStringLiteral("Data.frm")), QByteArray("Text1\0", 6));
    // After the run, figure 1 counts only the files that were read, and figure 2 counts their 4
    // lines.
    EXPECT_EQ(figure(1), QStringLiteral("2")); // the files read through: not the skipped one
    EXPECT_EQ(figure(2), QStringLiteral("4"));
}
