#include "ui/fvbgen.h"

#include "app/program_paths.h"
#include "app/settings_index.h"
#include "app/text_file.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "gen/vbnet/vbnet_generator.h"
#include "ui/fmenu.h"
#include "ui/frep.h"
#include "ui/system_colours.h"
#include "ui/vbgen_window_registration.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

// Readable names in failure messages.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace orvala;
using namespace orvala::ui;
using gen::vbnet::VbNetOptions;
using gen::vbnet::VbNetProgress;
using gen::vbnet::VbNetResult;

namespace {

// The shared connection, serving a catalogue held in memory.
// An in-memory catalogue that records for which tables foreign keys were asked.
class RecordingCatalogue : public data::MemoryCatalogue {
public:
    std::optional<QList<data::ForeignKeyRow>> foreignKeysOf(const QStringList &tables) override
    {
        askedFor.append(tables);
        return MemoryCatalogue::foreignKeysOf(tables);
    }
    QList<QStringList> askedFor;
};

class TestDatabase : public data::Database {
public:
    bool open(const QString &, data::DataError *) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    std::optional<data::Rowset> openSchema(int, const QStringList &, data::DataError *, int) override
    {
        return std::nullopt;
    }
    data::Catalogue &catalogue() override { return memory; }

    RecordingCatalogue memory;
};

data::ForeignKeyRow foreignKey(const QString &child, const QString &parent, int ordinal = 1)
{
    return {QString(), parent, QStringLiteral("ID"), QString(), child, parent + QStringLiteral("_ID"), ordinal};
}

// A generator run as the window sees it: it records its inputs, reports the
// progress of each table and echoes two lines per table.
struct FakeRun {
    std::vector<VbNetOptions> calls;
    std::vector<int> generateAllModes;
    QList<int> progressSeen; // the progress bar's maximum, then its value after each table
    QPointer<QProgressBar> bar;
    std::function<void()> afterFirstTable;
    bool echoConnection = false; // echo a line with the connection text first, as the file head does
    const SharedValues *values = nullptr;

    std::function<VbNetResult(const VbNetOptions &, const gen::FileSink::Echo &, const VbNetProgress &)> runner()
    {
        return [this](const VbNetOptions &o, const gen::FileSink::Echo &echo, const VbNetProgress &progress) {
            calls.push_back(o);
            generateAllModes.push_back(values->GenerateAllMode);
            VbNetResult result;
            if (o.tables.isEmpty()) {
                result.noTables = true;
                return result;
            }
            if (echoConnection)
                echo(QStringLiteral("'   <add key=\"SHOP_cnxstr\" value=\"") + o.connectionText + QStringLiteral("\" />"));
            progress.start(int(o.tables.size()));
            progressSeen.append(bar && bar->isVisible() ? bar->maximum() : -1);
            for (int i = 0; i < o.tables.size(); ++i) {
                progress.value(i + 1);
                progressSeen.append(bar ? bar->value() : -1);
                echo(QStringLiteral("Class ") + o.tables[i]);
                echo(QStringLiteral("End Class"));
                if (i == 0 && afterFirstTable)
                    afterFirstTable();
            }
            progress.finish();
            return result;
        };
    }
};

struct GeneratorWindowTest : ::testing::Test {
    UiFixture f;
    fmenu frame{f.context};
    TestDatabase database;
    QTemporaryDir dir;
    QString base; // the saved output folder, with its final separator
    FakeRun vbnet;
    FakeRun vb6;
    std::vector<QStringList> aspxRuns;
    std::vector<int> aspxGenerateAllModes;
    fvbgen *window = nullptr;

    void SetUp() override
    {
        base = dir.path() + QStringLiteral("/");
        f.settings.write(settings::kProjectPath, base);
        f.values.DatabaseName = QStringLiteral("SHOP");
    }

    void open(const QStringList &tables = {QStringLiteral("orders"), QStringLiteral("CUSTOMERS"),
                                           QStringLiteral("Categories"), QStringLiteral("products")})
    {
        frame.tablesList()->addItems(tables);
        frame.connectionTextBox()->setText(QStringLiteral("Data Source=shop;Password=***"));
        GeneratorRunners runners;
        // The pages of a generate-all run follow its VB.NET run, as the real runner does.
        runners.run = [this, vbnetRun = vbnet.runner(), vb6Run = vb6.runner()](
                          gen::RunKind kind, const VbNetOptions &o, const gen::FileSink::Echo &echo,
                          const VbNetProgress &progress) {
            if (kind == gen::RunKind::Vb6)
                return vb6Run(o, echo, progress);
            VbNetResult result = vbnetRun(o, echo, progress);
            if (kind == gen::RunKind::VbNetWithPages) {
                aspxRuns.push_back(o.tables);
                aspxGenerateAllModes.push_back(f.values.GenerateAllMode);
            }
            return result;
        };
        runners.fullConnectionText = [] { return QStringLiteral("Data Source=shop;Password=secret"); };
        registerGeneratorWindow(frame, database, std::move(runners));
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.leftPanelClick(1);
        window = qobject_cast<fvbgen *>(frame.toolWindow(1));
        ASSERT_NE(window, nullptr);
        vbnet.bar = vb6.bar = bar();
        vbnet.values = vb6.values = &f.values;
    }

    template <typename W>
    W *child(const QString &name)
    {
        W *w = window->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListWidget *list(const char *name) { return child<QListWidget>(QString::fromLatin1(name)); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(QString::fromLatin1(name)); }
    QProgressBar *bar() { return child<QProgressBar>(QStringLiteral("pb1")); }
    void click(const QString &name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }

    static QStringList items(QListWidget *l)
    {
        QStringList names;
        for (int i = 0; i < l->count(); ++i)
            names.append(l->item(i)->text());
        return names;
    }
    // Ctrl+click on each named item, as a user picks several tables.
    static void pick(QListWidget *l, const QStringList &names)
    {
        for (const QString &name : names) {
            const auto found = l->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l->visualItemRect(found.front()).center());
        }
    }
    void retype(const char *name, const QString &text)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, text);
    }
};

const QStringList kShop = {QStringLiteral("Categories"), QStringLiteral("CUSTOMERS"), QStringLiteral("orders"),
                           QStringLiteral("products")};

} // namespace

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
    EXPECT_EQ(box("cnxstr")->text(), QStringLiteral("Data Source=shop;Password=***"));
    EXPECT_FALSE(bar()->isVisible());
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
}

TEST_F(GeneratorWindowTest, WithoutSavedPathTheProgramFolderIsUsedAndSaved)
{
    f.settings.write(settings::kProjectPath, QString());
    open();
    const QString expected = programFolder() + QStringLiteral("/");
    EXPECT_EQ(box("pn")->text(), expected);
    EXPECT_EQ(f.settings.read(settings::kProjectPath), expected);
    EXPECT_EQ(f.values.ProjectPath, expected);
}

TEST_F(GeneratorWindowTest, MoveButtonsMoveSelectedOrAllTables)
{
    open();
    QListWidget *source = list("tdn");
    QListWidget *chosen = list("tdn1");

    click(QStringLiteral("tadd(1)")); // nothing selected
    EXPECT_EQ(items(source), kShop);

    pick(source, {QStringLiteral("products"), QStringLiteral("Categories")});
    click(QStringLiteral("tadd(1)"));
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("orders")}));
    EXPECT_EQ(items(chosen), (QStringList{QStringLiteral("Categories"), QStringLiteral("products")}));

    click(QStringLiteral("tadd(0)"));
    EXPECT_TRUE(items(source).isEmpty());
    EXPECT_EQ(items(chosen), kShop);

    pick(chosen, {QStringLiteral("orders"), QStringLiteral("CUSTOMERS")});
    click(QStringLiteral("tadd(2)"));
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("orders")}));
    EXPECT_EQ(items(chosen), (QStringList{QStringLiteral("Categories"), QStringLiteral("products")}));

    click(QStringLiteral("tadd(3)"));
    EXPECT_EQ(items(source), kShop);
    EXPECT_TRUE(items(chosen).isEmpty());

    // From the keyboard: Enter moves the selected tables across, and back.
    pick(source, {QStringLiteral("orders")});
    QTest::keyClick(source, Qt::Key_Return);
    EXPECT_EQ(items(chosen), QStringList{QStringLiteral("orders")});
    pick(chosen, {QStringLiteral("orders")});
    QTest::keyClick(chosen, Qt::Key_Return);
    EXPECT_EQ(items(source), kShop);
}

TEST_F(GeneratorWindowTest, SearchSelectsTheFirstTableAtOrAfterTheText)
{
    open({QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS"), QStringLiteral("categories"),
          QStringLiteral("ADDRESSES")});
    QListWidget *source = list("tdn");
    struct Case {
        const char *typed;
        const char *selected;
    };
    // ZZZ is after every table: the selection stays where the previous search left it.
    const Case cases[] = {{"c", "categories"}, {"cu", "CUSTOMERS"}, {"ZZZ", "CUSTOMERS"}, {"", "ORDERS"},
                          {"b", "categories"}, {"ORDERS", "ORDERS"}};
    for (const Case &c : cases) {
        retype("s_t", QString::fromLatin1(c.typed));
        ASSERT_NE(source->currentItem(), nullptr) << c.typed;
        EXPECT_EQ(source->currentItem()->text(), QString::fromLatin1(c.selected)) << c.typed;
        EXPECT_EQ(source->selectedItems().size(), 1) << c.typed;
        EXPECT_TRUE(source->currentItem()->isSelected()) << c.typed;
    }
}

TEST_F(GeneratorWindowTest, AssociatedTablesAreAddedOneStepAtATime)
{
    data::MemoryCatalogue &c = database.memory;
    c.addForeignKey(foreignKey(QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("ORDERS"), 1));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("ORDERS"), 2));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("PRODUCTS")));
    c.addForeignKey(foreignKey(QStringLiteral("PRODUCTS"), QStringLiteral("CATEGORIES")));
    c.addForeignKey(foreignKey(QStringLiteral("EMPLOYEES"), QStringLiteral("EMPLOYEES")));
    // ARCHIVE is not among the main window's tables.
    c.addForeignKey(foreignKey(QStringLiteral("ARCHIVE"), QStringLiteral("CUSTOMERS")));
    open({QStringLiteral("CATEGORIES"), QStringLiteral("CUSTOMERS"), QStringLiteral("EMPLOYEES"),
          QStringLiteral("LINES"), QStringLiteral("ORDERS"), QStringLiteral("PRODUCTS"), QStringLiteral("SUPPLIERS")});
    QListWidget *source = list("tdn");
    QListWidget *chosen = list("tdn1");

    click(QStringLiteral("intelli")); // nothing selected
    EXPECT_TRUE(items(chosen).isEmpty());

    pick(source, {QStringLiteral("EMPLOYEES")});
    click(QStringLiteral("tadd(1)"));
    click(QStringLiteral("intelli")); // a key to itself adds nothing
    EXPECT_EQ(items(chosen), QStringList{QStringLiteral("EMPLOYEES")});
    click(QStringLiteral("tadd(3)"));

    pick(source, {QStringLiteral("ORDERS")});
    click(QStringLiteral("tadd(1)"));
    const QStringList steps[] = {
        {"CUSTOMERS", "LINES", "ORDERS"},
        {"ARCHIVE", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
        {"ARCHIVE", "CATEGORIES", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
        {"ARCHIVE", "CATEGORIES", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
    };
    for (const QStringList &expected : steps) {
        click(QStringLiteral("intelli"));
        EXPECT_EQ(items(chosen), expected);
        for (const QString &name : expected)
            EXPECT_FALSE(items(source).contains(name)) << name.toStdString();
    }
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("EMPLOYEES"), QStringLiteral("SUPPLIERS")}));
}

TEST_F(GeneratorWindowTest, ProjectNameFollowsPrefixAndPath)
{
    open();
    retype("png", QStringLiteral("Mine"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("Mine/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("SHOP_Classes.vb"));

    // A new prefix replaces the typed project name.
    box("dbn")->setFocus();
    QTest::keyClick(box("dbn"), Qt::Key_End);
    QTest::keyClicks(box("dbn"), QStringLiteral("X"));
    EXPECT_EQ(box("png")->text(), QStringLiteral("SHOP_XWeb"));
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("SHOP_XWeb/"));
    EXPECT_EQ(child<QLabel>(QStringLiteral("gnn"))->text(), QStringLiteral("SHOP_XClasses.vb"));

    // So does a new path, which is also remembered and shown in the status bar.
    retype("png", QStringLiteral("Mine"));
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
    f.values.DatabaseName = QStringLiteral("../up");
    open();
    EXPECT_EQ(box("dbn")->text(), QString());
    EXPECT_EQ(box("ppg")->text(), base + QStringLiteral("Web/"));
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("gnl"))->toPlainText().contains(
        QStringLiteral("Skipped: the name \"../up\" cannot be used in a file name")));
}

TEST_F(GeneratorWindowTest, ClickOnPrefixReadsTheSelectionFile)
{
    // Names must match exactly; a name no longer in the source list is ignored.
    ASSERT_TRUE(writeTextFile(base + QStringLiteral("SHOP_tables.txt"),
                              {QStringLiteral("orders"), QStringLiteral("GONE"), QStringLiteral("customers"),
                               QStringLiteral("Categories"), QStringLiteral("orders")}));
    open();
    pick(list("tdn"), {QStringLiteral("products")});
    click(QStringLiteral("tadd(1)"));

    click(QStringLiteral("dbn"));
    EXPECT_EQ(items(list("tdn1")),
              (QStringList{QStringLiteral("Categories"), QStringLiteral("orders"), QStringLiteral("products")}));
    EXPECT_EQ(items(list("tdn")), QStringList{QStringLiteral("CUSTOMERS")});

    // Another prefix names a file that does not exist: nothing changes.
    click(QStringLiteral("tadd(3)"));
    retype("dbn", QStringLiteral("NONE_"));
    click(QStringLiteral("dbn"));
    EXPECT_TRUE(items(list("tdn1")).isEmpty());
    EXPECT_EQ(items(list("tdn")), kShop);
}

TEST_F(GeneratorWindowTest, VbNetRunGetsTheInputsAndFillsThePreview)
{
    f.values.DbTypeValue = QStringLiteral("SqlServer");
    f.values.SelectedSchema = QStringLiteral("dbo");
    f.values.SampleQuerySuffix = QStringLiteral(" where rownum<2");
    open();

    click(QStringLiteral("Command11"));
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Choose at least one table!")});
    EXPECT_FALSE(bar()->isVisible());

    pick(list("tdn"), {QStringLiteral("products"), QStringLiteral("CUSTOMERS")});
    click(QStringLiteral("tadd(1)"));
    QTest::mouseClick(child<QCheckBox>(QStringLiteral("gcfk")), Qt::LeftButton);
    click(QStringLiteral("Command11"));
    ASSERT_EQ(vbnet.calls.size(), 2u);
    const VbNetOptions &o = vbnet.calls.back();
    EXPECT_EQ(o.tables, (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("products")}));
    EXPECT_EQ(o.prefix, QStringLiteral("SHOP_"));
    EXPECT_EQ(o.projectName, QStringLiteral("SHOP_Web"));
    EXPECT_EQ(o.path, base);
    EXPECT_EQ(o.projectFolder(), base + QStringLiteral("SHOP_Web/"));
    EXPECT_TRUE(o.joinClasses);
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
    EXPECT_EQ(preview->textCursor().position(), preview->document()->characterCount() - 1);
    EXPECT_EQ(f.messages.texts.count(QStringLiteral("End of Generation")), 2);
}

TEST_F(GeneratorWindowTest, Vb6ButtonsStartTheVb6Run)
{
    open();
    click(QStringLiteral("Command18"));
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Choose at least one table!")});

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
    frame.HighlightMenuButton(2); // as the ASPX window leaves it

    click(QStringLiteral("Command19"));
    ASSERT_EQ(vbnet.calls.size(), 1u);
    EXPECT_TRUE(vbnet.calls[0].webConfig);
    EXPECT_EQ(vbnet.generateAllModes, std::vector<int>{1});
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
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Command9")), Qt::LeftButton);
    const QString expected = dir.path() + QStringLiteral("/out/web/");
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
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Command17")), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(box("pn")->text(), expected);
}

TEST_F(GeneratorWindowTest, MoveButtonArrowsWalk)
{
    open();
    const char *const names[4] = {"tadd(0)", "tadd(1)", "tadd(2)", "tadd(3)"};
    const QStringList ticks[] = {
        {">>", ">", "<", "<<"}, // before the first tick
        {" >> ", " >  ", "  < ", " << "},
        {"  >>", "  > ", " <  ", "<<  "},
        {">>  ", "   >", "<   ", "  <<"},
        {" >> ", ">   ", "   <", " << "},
        {"  >>", " >  ", "  < ", "<<  "},
    };
    for (int t = 0; t < int(std::size(ticks)); ++t) {
        if (t > 0)
            window->arrowTick();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(child<QPushButton>(QString::fromLatin1(names[k]))->text(), ticks[t][k]) << t << " " << k;
    }
}

TEST_F(GeneratorWindowTest, WindowClosedDuringARunEndsItSafely)
{
    open();
    click(QStringLiteral("tadd(0)"));
    // Pending events run during a run; the connection window may close this one meanwhile.
    QPointer<fvbgen> guard(window);
    vbnet.afterFirstTable = [&] { delete window->parentWidget(); };
    window->generateVbNet();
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

namespace {

QStringList sortedIgnoringCase(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

TEST_F(GeneratorWindowTest, ThousandsOfTablesMoveInOneChangeOfEachList)
{
    QStringList many;
    for (int i = 0; i < 3000; ++i)
        many.append((i % 3 ? QStringLiteral("t_%1") : QStringLiteral("T_%1")).arg(i * 7919 % 3001));
    open(many);
    QListWidget *source = list("tdn");
    QListWidget *chosen = list("tdn1");
    EXPECT_EQ(items(source), sortedIgnoringCase(many));

    QSignalSpy chosenInserted(chosen->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy sourceRemoved(source->model(), &QAbstractItemModel::rowsRemoved);
    click(QStringLiteral("tadd(0)"));
    EXPECT_TRUE(items(source).isEmpty());
    EXPECT_EQ(items(chosen), sortedIgnoringCase(many));
    EXPECT_LE(chosenInserted.count(), 1);
    EXPECT_LE(sourceRemoved.count(), 1);

    // Every other table back: 1 500 separate pieces of selection.
    QItemSelection everyOther;
    QStringList back;
    QStringList stay;
    for (int r = 0; r < chosen->count(); ++r) {
        (r % 2 ? stay : back).append(chosen->item(r)->text());
        if (r % 2 == 0)
            everyOther.select(chosen->model()->index(r, 0), chosen->model()->index(r, 0));
    }
    chosen->selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);
    QSignalSpy sourceInserted(source->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy chosenRemoved(chosen->model(), &QAbstractItemModel::rowsRemoved);
    click(QStringLiteral("tadd(2)"));
    EXPECT_EQ(items(source), back);
    EXPECT_EQ(items(chosen), stay);
    EXPECT_LE(sourceInserted.count(), 1);
    EXPECT_LE(chosenRemoved.count(), 1);
}

TEST_F(GeneratorWindowTest, AssociatedTablesReadOnlyTheKeysOfTheSelection)
{
    database.memory.addForeignKey(foreignKey(QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")));
    open({QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")});
    click(QStringLiteral("intelli"));
    EXPECT_TRUE(database.memory.askedFor.isEmpty()) << "nothing selected: nothing to read";

    pick(list("tdn"), {QStringLiteral("SUPPLIERS"), QStringLiteral("ORDERS")});
    click(QStringLiteral("tadd(1)"));
    click(QStringLiteral("intelli"));
    EXPECT_EQ(database.memory.askedFor, QList<QStringList>{(QStringList{QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")})});
    EXPECT_EQ(items(list("tdn1")), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")}));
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
    frame.resize(frame.width() + 600, frame.height() + 400);
    sub->resize(sub->width() + 600, sub->height() + 400);
    QCoreApplication::processEvents();
    EXPECT_GE(path->width() - pathBefore, 600 / 3);
    EXPECT_GE(preview->height() - previewBefore.height(), 400 / 3);
    EXPECT_GE(preview->width() - previewBefore.width(), 500);
    saveScreenshot(&frame, QStringLiteral("fvbgen_grown"));
}
