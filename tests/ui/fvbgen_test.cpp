// The generator window's inputs and runs: loading, the names derived from the
// prefix and path, the path picker, the generator runs and their preview.

#include "fvbgen_fixture.h"

#include "app/program_paths.h"
#include "ui/frep.h"
#include "ui/system_colours.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace orvala;
using namespace orvala::ui;
using namespace orvala::ui::generator_window_test;

// Loading fills tdn with kShop, leaves tdn1 empty and derives every name from the saved path and
// the session's database name: prefix "SHOP_", project name prefix plus "Web", project folder path
// plus project name plus "/", and classes file prefix plus "Classes.vb".
TEST_F(GeneratorWindowTest, LoadTakesTablesPrefixPathAndConnection)
{
    frame.HighlightMenuButton(3);
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvala Builder"));
    EXPECT_EQ(items(list("tdn")), kShop);
    EXPECT_TRUE(items(list("tdn1")).isEmpty());
    EXPECT_EQ(list("tdn")->selectionMode(), QAbstractItemView::ExtendedSelection);

    EXPECT_EQ(box("pn")->text(), base);
    EXPECT_EQ(box("dbn")->text(), QStringLiteral("SHOP_"));
    EXPECT_EQ(box("png")->text(), QStringLiteral("SHOP_Web"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("SHOP_Web/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("SHOP_Classes.vb"));
    EXPECT_EQ(f.values.ProjectPath, base);
    EXPECT_EQ(frame.statusPanel(3)->text(), base);

    // Activation: button 1 marked, the main window's connection text copied.
    EXPECT_EQ(backgroundOf(frame.findChild<QPushButton *>(QStringLiteral("Command(1)"))), QColor(0, 255, 255));
    // The box shows the password as "***", but the run itself receives the unmasked text, as the
    // VB.NET run test shows.
    EXPECT_EQ(box("cnxstr")->text(), QStringLiteral("Data Source=shop;Password=***"));
    EXPECT_FALSE(bar()->isVisible());
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
}

TEST_F(GeneratorWindowTest, WithoutSavedPathTheProgramFolderIsUsedAndSaved)
{
    // An empty saved path makes the window fall back to the program folder with a trailing "/". It
    // then writes that path to the settings and copies it to the shared values.
    f.settings.write(settings::kProjectPath, QString());
    open();
    const QString expected = programFolder() + QStringLiteral("/");
    EXPECT_EQ(box("pn")->text(), expected);
    EXPECT_EQ(f.settings.read(settings::kProjectPath), expected);
    EXPECT_EQ(f.values.ProjectPath, expected);
}

TEST_F(GeneratorWindowTest, ProjectNameFollowsPrefixAndPath)
{
    open();
    // A typed project name moves the project folder, but the classes file stays "SHOP_Classes.vb"
    // because that name comes from the prefix alone.
    retype("png", QStringLiteral("Mine"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("Mine/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("SHOP_Classes.vb"));

    // A new prefix replaces the typed project name.
    box("dbn")->setFocus();
    // Key_End puts the cursor after "SHOP_", so the typed X gives prefix "SHOP_X". The project
    // name is rebuilt as "SHOP_XWeb", dropping "Mine", and the classes file follows as
    // "SHOP_XClasses.vb".
    QTest::keyClick(box("dbn"), Qt::Key_End);
    QTest::keyClicks(box("dbn"), QStringLiteral("X"));
    EXPECT_EQ(box("png")->text(), QStringLiteral("SHOP_XWeb"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("SHOP_XWeb/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("SHOP_XClasses.vb"));

    // So does a new path, which is also remembered and shown in the status bar.
    retype("png", QStringLiteral("Mine"));
    // The typed path has no trailing separator, so until the box is left the folder is plain
    // concatenation, giving ".../outSHOP_XWeb/".
    const QString typed = dir.path() + QStringLiteral("/out");
    retype("pn", typed);
    EXPECT_EQ(box("png")->text(), QStringLiteral("SHOP_XWeb"));
    EXPECT_EQ(box("ppg")->text(), typed + QStringLiteral("SHOP_XWeb/"));
    EXPECT_EQ(frame.statusPanel(3)->text(), typed);
    EXPECT_EQ(f.values.ProjectPath, typed);

    // Leaving the path box completes it with a separator.
    QTest::keyClick(box("pn"), Qt::Key_Tab);
    EXPECT_EQ(box("pn")->text(), typed + QStringLiteral("/"));
    EXPECT_EQ(f.settings.read(settings::kProjectPath), typed + QStringLiteral("/"));
    EXPECT_EQ(box("ppg")->text(), typed + QStringLiteral("/SHOP_XWeb/"));
}

TEST_F(GeneratorWindowTest, OtherConnectionStartsWithABarePrefix)
{
    // With no database name the prefix is just "_", and every derived name starts with it: "_Web",
    // "_Web/", "_Classes.vb".
    f.values.DatabaseName.clear();
    open();
    EXPECT_EQ(box("dbn")->text(), QStringLiteral("_"));
    EXPECT_EQ(box("png")->text(), QStringLiteral("_Web"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("_Web/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("_Classes.vb"));
}

// A schema or catalog name that would lead the files out of the chosen folder is
// not offered as the prefix; the preview says why.
TEST_F(GeneratorWindowTest, DatabaseNameUnfitForAFileNameGivesNoPrefix)
{
    // "../up" would take the files out of the chosen folder. So the prefix stays empty, the
    // project name falls back to "Web", and the preview names the refused value.
    f.values.DatabaseName = QStringLiteral("../up");
    open();
    EXPECT_EQ(box("dbn")->text(), QString());
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("Web/"));
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("gnl"))->toPlainText().contains(
        QStringLiteral("Skipped: the name \"../up\" cannot be used in a file name")));
}

TEST_F(GeneratorWindowTest, VbNetRunGetsTheInputsAndFillsThePreview)
{
    f.values.DbTypeValue = QStringLiteral("SqlServer");
    f.values.SelectedSchema = QStringLiteral("dbo");
    f.values.SampleQuerySuffix = QStringLiteral(" where rownum<2");
    open();

    // Command11 with no chosen tables gives the refusal and leaves the progress bar hidden.
    click(QStringLiteral("Command11"));
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Choose at least one table!")});
    EXPECT_FALSE(bar()->isVisible());

    // Two tables are selected in tdn and moved by tadd(1). The run lists them as CUSTOMERS,
    // products, not in the order they were picked.
    pick(list("tdn"), {QStringLiteral("products"), QStringLiteral("CUSTOMERS")});
    click(QStringLiteral("tadd(1)"));
    // After this click on gcfk the options carry joinClasses as true.
    QTest::mouseClick(child<QCheckBox>(QStringLiteral("gcfk")), Qt::LeftButton);
    click(QStringLiteral("Command11"));
    // There are two calls, not one: the refused click also reached the generator, so the refusal
    // is not a guard placed in front of it. The last call holds the tables.
    ASSERT_EQ(vbnet.calls.size(), 2u);
    const VbNetOptions &o = vbnet.calls.back();
    EXPECT_EQ(o.tables, (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("products")}));
    EXPECT_EQ(o.prefix, QStringLiteral("SHOP_"));
    EXPECT_EQ(o.projectName, QStringLiteral("SHOP_Web"));
    EXPECT_EQ(o.path, base);
    EXPECT_EQ(o.projectFolder(), base + QStringLiteral("SHOP_Web/"));
    EXPECT_TRUE(o.joinClasses);
    // A single run writes no Web.config; only generate-all sets webConfig.
    EXPECT_FALSE(o.webConfig);
    EXPECT_EQ(o.connectionText, QStringLiteral("Data Source=shop;Password=secret"));
    EXPECT_EQ(o.dbTypeValue, QStringLiteral("SqlServer"));
    EXPECT_EQ(o.selectedSchema, QStringLiteral("dbo"));
    EXPECT_EQ(o.sampleQuerySuffix, QStringLiteral(" where rownum<2"));
    EXPECT_EQ(o.templateFolder, programFolder() + QStringLiteral("/Ressources"));
    EXPECT_EQ(vbnet.progressSeen, (QList<int>{2, 1, 2}));
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(f.messages.texts,
              (QStringList{QStringLiteral("Choose at least one table!"), QStringLiteral("End of Generation")}));

    // The green label runs the same; the preview keeps both runs.
    click(QStringLiteral("Etiquette6(13)"));
    EXPECT_EQ(vbnet.calls.size(), 3u);
    const QString oneRun = QStringLiteral("\nClass CUSTOMERS\nEnd Class\nClass products\nEnd Class");
    auto *preview = child<QPlainTextEdit>(QStringLiteral("gnl"));
    EXPECT_EQ(preview->toPlainText(), oneRun + oneRun);
    // characterCount includes the document's final paragraph separator, so one less is the last
    // position: the preview is left scrolled to the end.
    EXPECT_EQ(preview->textCursor().position(), preview->document()->characterCount() - 1);
    EXPECT_EQ(f.messages.texts.count(QStringLiteral("End of Generation")), 2);
}

// A run that could not write everything does not end as if it had: the closing
// message names what was not done, for a single run and for generate-all.
TEST_F(GeneratorWindowTest, TheClosingMessageNamesWhatWasNotDone)
{
    open();
    pick(list("tdn"), {QStringLiteral("orders")});
    click(QStringLiteral("tadd(1)"));
    // The fake reports one item as not written, and the closing message lists each such item after
    // "Not done:".
    vbnet.skipped = {QStringLiteral("cannot write /p/SHOP_Classes.vb: No space left on device")};
    const QString expected = QStringLiteral("End of Generation\n\nNot done:\n"
                                            "cannot write /p/SHOP_Classes.vb: No space left on device");
    click(QStringLiteral("Command11"));
    EXPECT_EQ(f.messages.texts, QStringList{expected});
    f.messages.texts.clear();
    // Command19, generate-all, ends with the same single message, not one message per stage.
    click(QStringLiteral("Command19"));
    EXPECT_EQ(f.messages.texts, QStringList{expected});
}

TEST_F(GeneratorWindowTest, Vb6ButtonsStartTheVb6Run)
{
    open();
    click(QStringLiteral("Command18"));
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Choose at least one table!")});

    // tadd(0) moves the whole of tdn, so the run receives all of kShop.
    click(QStringLiteral("tadd(0)"));
    click(QStringLiteral("Etiquette6(14)"));
    ASSERT_EQ(vb6.calls.size(), 2u);
    EXPECT_TRUE(vbnet.calls.empty());
    EXPECT_EQ(vb6.calls.back().tables, kShop);
    EXPECT_EQ(vb6.calls.back().projectFolder(), base + QStringLiteral("SHOP_Web/"));
    EXPECT_EQ(f.messages.texts.back(), QStringLiteral("End of Generation"));
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("gnl"))->toPlainText().endsWith(
        QStringLiteral("\nClass products\nEnd Class")));
}

TEST_F(GeneratorWindowTest, GenerateAllRunsVbNetThenThePagesWithOneClosingMessage)
{
    open();
    pick(list("tdn"), {QStringLiteral("orders"), QStringLiteral("CUSTOMERS"), QStringLiteral("Categories")});
    click(QStringLiteral("tadd(1)"));
    // Marking button 2 imitates the state the ASPX window leaves. After generate-all, button 1
    // must be marked again.
    frame.HighlightMenuButton(2); // as the ASPX window leaves it

    click(QStringLiteral("Command19"));
    ASSERT_EQ(vbnet.calls.size(), 1u);
    // During generate-all the VB.NET run writes Web.config and sees mode 1. Once the run is done,
    // the shared mode is back to 0.
    EXPECT_TRUE(vbnet.calls[0].webConfig);
    EXPECT_EQ(vbnet.generateAllModes, std::vector<int>{1});
    // The pages get the tables as Categories, CUSTOMERS, orders. This is neither the pick order
    // nor plain character-code order, in which CUSTOMERS would come before Categories.
    const QStringList three = {QStringLiteral("Categories"), QStringLiteral("CUSTOMERS"), QStringLiteral("orders")};
    ASSERT_EQ(aspxRuns.size(), 1u);
    EXPECT_EQ(aspxRuns[0], three);
    EXPECT_EQ(aspxGenerateAllModes, std::vector<int>{1});
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("End of Generation")});
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("gwcf"))->isChecked());
    EXPECT_EQ(backgroundOf(frame.findChild<QPushButton *>(QStringLiteral("Command(1)"))), QColor(0, 255, 255));
    EXPECT_EQ(f.values.GenerateAllMode, 0);

    // Without tables: the refusal, no pages, and still the closing message.
    click(QStringLiteral("tadd(3)"));
    f.messages.texts.clear();
    click(QStringLiteral("Etiquette6(22)"));
    EXPECT_EQ(f.messages.texts,
              (QStringList{QStringLiteral("Choose at least one table!"), QStringLiteral("End of Generation")}));
    // The page stage still runs, with an empty table list, and the single closing message follows
    // the refusal.
    ASSERT_EQ(aspxRuns.size(), 2u);
    EXPECT_TRUE(aspxRuns[1].isEmpty());
}

TEST_F(GeneratorWindowTest, PathPickerOkBringsTheFolderBack)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out/web")));
    open();
    click(QStringLiteral("chpth(1)"));
    auto *picker = frame.findChild<frep *>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectedFolder(), dir.path());

    picker->selectFolder(dir.path() + QStringLiteral("/out/web"));
    // Command9 confirms. The picked folder comes back with a trailing "/" and goes to the path
    // box, the settings, status panel 3 and the project folder.
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Command9")), Qt::LeftButton);
    const QString expected = dir.path() + QStringLiteral("/out/web/");
    // The result is applied after the click returns, so the test polls for up to 2 s instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box("pn")->text() == expected; }, 2000)) << box("pn")->text().toStdString();
    EXPECT_EQ(f.settings.read(settings::kProjectPath), expected);
    EXPECT_EQ(frame.statusPanel(3)->text(), expected);
    EXPECT_EQ(box("ppg")->text(), expected + QStringLiteral("SHOP_Web/"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.findChild<frep *>() == nullptr; }, 2000));

    // Cancel gives the path box its own text back.
    click(QStringLiteral("chpth(1)"));
    picker = frame.findChild<frep *>();
    ASSERT_NE(picker, nullptr);
    picker->selectFolder(dir.path());
    // Command17 cancels. After a short wait the path box still holds the folder chosen before, not
    // the one selected in the picker.
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Command17")), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(box("pn")->text(), expected);
}

TEST_F(GeneratorWindowTest, WindowClosedDuringARunEndsItSafely)
{
    open();
    click(QStringLiteral("tadd(0)"));
    // Pending events run during a run; the connection window may close this one meanwhile.
    QPointer<fvbgen> guard(window);
    // The fake deletes the sub-window after its first table, as an event handled during the run
    // could.
    vbnet.afterFirstTable = [&] { delete window->parentWidget(); };
    window->generateVbNet();
    // A null guard proves the window itself was destroyed. The run must still return and show the
    // closing message.
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(vbnet.progressSeen.last(), -1);
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("End of Generation")});

    // The next window starts afresh.
    frame.leftPanelClick(1);
    window = qobject_cast<fvbgen *>(frame.toolWindow(1));
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, guard.data());
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("gnl"))->toPlainText().isEmpty());
    EXPECT_EQ(items(list("tdn")), kShop);
}

TEST_F(GeneratorWindowTest, PreviewMasksThePasswordThatTheRunWrites)
{
    // The fake copies the connection text it gets into its output, so the preview must mask the
    // password that the run received in full.
    vbnet.echoConnection = true;
    open();
    pick(list("tdn"), {QStringLiteral("orders")});
    click(QStringLiteral("tadd(1)"));
    click(QStringLiteral("Command11"));
    ASSERT_EQ(vbnet.calls.size(), 1u);
    EXPECT_EQ(vbnet.calls[0].connectionText, QStringLiteral("Data Source=shop;Password=secret"));
    const QString preview = child<QPlainTextEdit>(QStringLiteral("gnl"))->toPlainText();
    EXPECT_TRUE(preview.contains(QStringLiteral("value=\"Data Source=shop;Password=***\" />"))) << preview.toStdString();
    EXPECT_FALSE(preview.contains(QStringLiteral("secret"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("Class orders")));
}

TEST_F(GeneratorWindowTest, PreviewAndPathGrowWithTheWindow)
{
    open();
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    auto *preview = child<QPlainTextEdit>(QStringLiteral("gnl"));
    QLineEdit *path = box("pn");
    QCoreApplication::processEvents();
    // At the window's first size: a path of a couple of dozen characters, ten lines of preview.
    EXPECT_GE(path->width(), 20 * path->fontMetrics().averageCharWidth());
    EXPECT_GE(preview->viewport()->height(), 10 * preview->fontMetrics().lineSpacing());

    const QSize previewBefore = preview->size();
    const int pathBefore = path->width();
    // The frame grows first so that the sub-window has room to grow by 600 by 400.
    frame.resize(frame.width() + 600, frame.height() + 400);
    sub->resize(sub->width() + 600, sub->height() + 400);
    QCoreApplication::processEvents();
    // The path must take at least a third of the added width (200 px). The preview must gain at
    // least a third of the added height (133 px with integer division) and 500 of the 600 px added
    // across.
    EXPECT_GE(path->width() - pathBefore, 600 / 3);
    EXPECT_GE(preview->height() - previewBefore.height(), 400 / 3);
    EXPECT_GE(preview->width() - previewBefore.width(), 500);
    saveScreenshot(&frame, QStringLiteral("fvbgen_grown"));
}
