/*
 * Tests runAspxGeneration, which lays out a web project folder under options.path plus
 * projectName, copies the Styles.css template into it, and writes an edit_<table>.aspx markup page
 * with its .aspx.vb code-behind into User_Interface. Every test starts from the AspxRun fixture:
 * an in-memory catalogue with one table, ITEMS, whose single column ID is also its primary key;
 * filled column type tables; and a template folder holding a known style sheet. The tests check
 * the AspxResult fields filesWritten, skipped, refused and noTable. Through the AspxProgress
 * callbacks they also check the begin, status, line and end reports a run sends while it works.
 */
#include "app/column_type_tables.h"
#include "app/text_file.h"
#include "data/memory_catalogue.h"
#include "gen/aspx/aspx_generator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::aspx;

namespace {

// Two temporary folders serve as the output root and the template folder. QTemporaryDir removes
// both with the fixture, so each test starts from fresh, empty folders.
struct AspxRun : ::testing::Test {
    QTemporaryDir out;
    QTemporaryDir templates;
    data::MemoryCatalogue catalogue;
    ColumnTypeTables types;
    AspxOptions options;

    void SetUp() override
    {
        // Fills the type tables that each run below is given.
        types.fill();
        catalogue.addTable({QStringLiteral("ITEMS"), QStringLiteral("TABLE")});
        // ID is the only column, and the key added on the next line names it, so ITEMS has both
        // columns and a primary key to generate from.
        catalogue.setColumns(QStringLiteral("ITEMS"), QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10}});
        catalogue.addPrimaryKey(QStringLiteral("ITEMS"), {QStringLiteral("PK"), QStringLiteral("ID")});
        QFile css(templates.path() + QStringLiteral("/Styles.css"));
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        // The template ends in CRLF, and EmptyTableStillLaysOutTheProject compares the copied
        // bytes exactly, so the line ending is part of what is checked.
        css.write(".dbn_lb { color: navy; }\r\n");
        css.close();
        options.projectName = QStringLiteral("Web");
        // The path ends in a separator, and the project folder lands directly under it, as root()
        // expects: out/Web/.
        options.path = out.path() + QDir::separator();
        options.offeredTables = {QStringLiteral("ITEMS")};
        options.templateFolder = templates.path();
    }
    // The project folder a run creates, with a trailing slash so file names can be appended
    // directly.
    QString root() const { return out.path() + QStringLiteral("/Web/"); }
};

} // namespace

TEST_F(AspxRun, EmptyTableStillLaysOutTheProject)
{
    // A table name of blanks only counts as no table: noTable is set and no page is written, yet
    // the project folders and the style sheet are still made.
    options.table = QStringLiteral("   ");
    // Makes sure the Styles.css read below can only have been copied by this run.
    QFile::remove(root() + QStringLiteral("Styles.css"));
    const AspxResult r = runAspxGeneration(options, catalogue, types, {});
    EXPECT_TRUE(r.noTable);
    EXPECT_TRUE(r.filesWritten.isEmpty());
    for (const char *folder : {"Ressources/pic", "help", "User_Interface"})
        EXPECT_TRUE(QDir(root() + QString::fromLatin1(folder)).exists()) << folder;
    QFile css(root() + QStringLiteral("Styles.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    EXPECT_EQ(css.readAll(), QByteArray(".dbn_lb { color: navy; }\r\n"));
    // The folder exists, but nothing was written into it for the blank name.
    EXPECT_TRUE(QDir(root() + QStringLiteral("User_Interface")).isEmpty());
}

TEST_F(AspxRun, WritesBothPagesEchoesEveryLineAndReportsItsSteps)
{
    // Blanks around the name are trimmed, so the pages are named edit_ITEMS, not a name holding
    // spaces.
    options.table = QStringLiteral(" ITEMS ");
    QStringList statuses, markup, codeBehind;
    int begins = 0, ends = 0;
    // Each callback records what it receives. Every written line is echoed, so the markup and
    // codeBehind lists must equal the files read back.
    AspxProgress progress;
    progress.begin = [&] { ++begins; };
    progress.status = [&](const QString &s) { statuses.append(s); };
    progress.markup = [&](const QString &l) { markup.append(l); };
    progress.codeBehind = [&](const QString &l) { codeBehind.append(l); };
    progress.end = [&] { ++ends; };
    const AspxResult r = runAspxGeneration(options, catalogue, types, {}, progress);

    const QString ui = root() + QStringLiteral("User_Interface/");
    EXPECT_EQ(r.filesWritten, (QStringList{ui + QStringLiteral("edit_ITEMS.aspx"), ui + QStringLiteral("edit_ITEMS.aspx.vb")}));
    EXPECT_EQ(readTextFile(ui + QStringLiteral("edit_ITEMS.aspx")), markup);
    EXPECT_EQ(readTextFile(ui + QStringLiteral("edit_ITEMS.aspx.vb")), codeBehind);
    // The third code-behind line declares the class, named Edit_ plus the table name. value()
    // returns an empty string past the end, so a short file fails the check instead of crashing.
    EXPECT_EQ(codeBehind.value(2), QStringLiteral("Public Class Edit_ITEMS"));
    // One status per step, in this order: foreign keys, the primary key, the columns, then the
    // primary key again for the code-behind before its generation.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Search Foreign Keys"), QStringLiteral("Search Primary Key"),
                                     QStringLiteral("Search Columns"), QStringLiteral("Search Primary Key for Vb"),
                                     QStringLiteral("Generate Vb Code...")}));
    // A run fires begin and end exactly once each.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(r.skipped.isEmpty()) << r.skipped.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AspxRun, TableNameThatWouldLeaveTheFolderIsRefused)
{
    // A name with a slash, a backslash or a parent-folder step is refused before any page is made:
    // refused holds the reason and filesWritten stays empty.
    for (const char *name : {"../ITEMS", "a/b", "..\\x"}) {
        options.table = QString::fromLatin1(name);
        const AspxResult r = runAspxGeneration(options, catalogue, types, {});
        EXPECT_FALSE(r.refused.isEmpty()) << name;
        EXPECT_TRUE(r.filesWritten.isEmpty()) << name;
    }
    EXPECT_TRUE(QDir(root() + QStringLiteral("User_Interface")).isEmpty());
    // Nothing landed in User_Interface, and no ITEMS.aspx appeared one level up in the project
    // root.
    EXPECT_FALSE(QFile::exists(root() + QStringLiteral("ITEMS.aspx")));

    // A project name that is a path: nothing at all is made, not even its folders.
    options.table = QStringLiteral("ITEMS");
    // This path does not exist yet, so the check below can show that the run did not even create
    // the deeper folder.
    options.path = out.path() + QStringLiteral("/deeper/");
    options.projectName = QStringLiteral("../Escaped");
    const AspxResult r = runAspxGeneration(options, catalogue, types, {});
    // The refusal text quotes the name exactly as it was given.
    EXPECT_EQ(r.refused, QStringLiteral("Skipped: the name \"../Escaped\" cannot be used in a file name"));
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/Escaped")));
    EXPECT_FALSE(QFileInfo::exists(out.path() + QStringLiteral("/deeper")));
}

// The caller could not read the foreign keys: the page is written without its
// links to other tables, and the run says so.
TEST_F(AspxRun, UnreadForeignKeysAreReported)
{
    options.table = QStringLiteral("ITEMS");
    // With this flag set, the run's only skipped entry is unreadableForeignKeysText(), and both
    // files are still written.
    options.foreignKeysUnread = true;
    const AspxResult r = runAspxGeneration(options, catalogue, types, {});
    EXPECT_EQ(r.skipped, QStringList{unreadableForeignKeysText()});
    EXPECT_EQ(r.filesWritten.size(), 2);
}

TEST_F(AspxRun, FailuresArePassedOverAndTheOtherFileIsStillWritten)
{
    // The code-behind name is taken by a folder: that file fails, the markup is written.
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("User_Interface/edit_ITEMS.aspx.vb")));
    options.table = QStringLiteral("ITEMS");
    QStringList codeBehind;
    AspxProgress progress;
    progress.codeBehind = [&](const QString &l) { codeBehind.append(l); };
    const AspxResult r = runAspxGeneration(options, catalogue, types, {}, progress);
    // A folder sits at the code-behind path, so that write fails and becomes the single skipped
    // entry. The markup page is written anyway.
    EXPECT_EQ(r.filesWritten, QStringList{root() + QStringLiteral("User_Interface/edit_ITEMS.aspx")});
    // No code-behind line is echoed when that file cannot be written.
    EXPECT_TRUE(codeBehind.isEmpty());
    EXPECT_EQ(r.skipped.size(), 1) << r.skipped.join(QLatin1Char('\n')).toStdString();
    const auto markup = readTextFile(root() + QStringLiteral("User_Interface/edit_ITEMS.aspx"));
    ASSERT_TRUE(markup);
    // The last markup line is </HTML>, so the page was written through to its end.
    EXPECT_EQ(markup->back(), QStringLiteral("</HTML>"));
}

namespace {

// A catalogue whose primary-key rowset cannot be read.
struct KeylessCatalogue : data::MemoryCatalogue {
    // Returns nullopt for every table, meaning the keys cannot be read, which is not the same as
    // an empty list of keys.
    std::optional<QList<data::PrimaryKeyRow>> primaryKeys(const QString &) override { return std::nullopt; }
};

} // namespace

// A table whose columns or primary key cannot be read gets no page: the page
// already there stays as it was, and the run says why.
TEST_F(AspxRun, TableWithUnreadableMetadataIsRefusedAndItsPagesKept)
{
    const QString ui = root() + QStringLiteral("User_Interface/");
    ASSERT_TRUE(QDir().mkpath(ui));
    // Pages already on disk with known content; both refusal cases must leave them byte for byte.
    for (const QString &name : {QStringLiteral("edit_ITEMS.aspx"), QStringLiteral("edit_ITEMS.aspx.vb")}) {
        QFile good(ui + name);
        ASSERT_TRUE(good.open(QIODevice::WriteOnly));
        good.write("good page\r\n");
    }
    KeylessCatalogue keyless;
    keyless.addTable({QStringLiteral("ITEMS"), QStringLiteral("TABLE")});
    keyless.setColumns(QStringLiteral("ITEMS"), QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10}});
    data::MemoryCatalogue columnless;
    columnless.addTable({QStringLiteral("ITEMS"), QStringLiteral("TABLE")});
    // A nullopt column list makes the columns unreadable, the second refusal case.
    columnless.setColumns(QStringLiteral("ITEMS"), std::nullopt);

    // Each case pairs a catalogue with text its refusal must contain. catalogue is a reference, so
    // the run calls KeylessCatalogue's override, not the base version.
    const struct {
        const char *what;
        data::Catalogue &catalogue;
        const char *reason;
    } cases[] = {{"primary key", keyless, "the primary key of \"ITEMS\""},
                 {"columns", columnless, "the columns of \"ITEMS\""}};
    options.table = QStringLiteral("ITEMS");
    for (const auto &c : cases) {
        int begins = 0, ends = 0;
        AspxProgress progress;
        progress.begin = [&] { ++begins; };
        progress.end = [&] { ++ends; };
        const AspxResult r = runAspxGeneration(options, c.catalogue, types, {}, progress);
        EXPECT_TRUE(r.refused.contains(QString::fromLatin1(c.reason))) << c.what << ": " << r.refused.toStdString();
        EXPECT_TRUE(r.filesWritten.isEmpty()) << c.what;
        // begins equals ends even on a refusal, so every begin a run sends is matched by an end.
        EXPECT_EQ(begins, ends) << c.what << ": the window's wait cursor is restored";
        for (const QString &name : {QStringLiteral("edit_ITEMS.aspx"), QStringLiteral("edit_ITEMS.aspx.vb")}) {
            QFile page(ui + name);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            EXPECT_EQ(page.readAll(), QByteArray("good page\r\n")) << c.what << " " << name.toStdString();
        }
    }
}

// The style sheet in the project is replaced only by a complete copy.
TEST_F(AspxRun, StyleSheetThatCannotBeCopiedLeavesTheOldOne)
{
    options.table = QStringLiteral("ITEMS");
    ASSERT_TRUE(QDir().mkpath(root()));
    QFile mine(root() + QStringLiteral("Styles.css"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write(".mine { color: red; }\r\n");
    mine.close();
    // A template that is there but cannot be read as a file.
    ASSERT_TRUE(QFile::remove(templates.filePath(QStringLiteral("Styles.css"))));
    // The template name now belongs to a folder: it exists, but it cannot be opened and read as a
    // file.
    ASSERT_TRUE(QDir().mkpath(templates.filePath(QStringLiteral("Styles.css"))));

    const AspxResult r = runAspxGeneration(options, catalogue, types, {});
    // The failed copy is one skipped entry, the project's own Styles.css keeps its old content,
    // and both pages are still written.
    EXPECT_EQ(r.skipped.size(), 1) << r.skipped.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray(".mine { color: red; }\r\n"));
    EXPECT_EQ(r.filesWritten.size(), 2) << "the pages are still written";
}
