/*
 * Drives the ASPX generator window inside the main menu window over a session whose database
 * answers from an in-memory catalogue loaded from the shop golden case. SetUp loads that
 * catalogue, stores the output folder as the VB.NET generator's last project path and connects the
 * session listing four tables. It then registers the window with a callback that returns the
 * fixture's selection, so a test can change the selection before the window opens. Tests open the
 * window with its left-panel button and act on controls found by object name. They wait for runs
 * through waitForRun, then check the recorded messages, the written files against the golden
 * files, and the previews.
 */
#include "ui/faspxgen.h"

#include "../session_helpers.h"
#include "app/settings_store.h"
#include "app/text_file.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "ui/aspx_window_registration.h"
#include "ui/fmenu.h"
#include "ui/frep.h"
#include "ui/live_session.h"
#include "ui_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

// The shared connection, answered from a catalogue held in memory.
class MemoryDatabase : public data::Database {
public:
    // open always succeeds, isOpen is always true and openSchema gives no rowset, so the window
    // gets its tables and columns only from the catalogue.
    bool open(const QString &, data::DataError * = nullptr) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    std::optional<data::Rowset> openSchema(int, const QStringList & = {}, data::DataError * = nullptr, int = -1) override
    {
        return std::nullopt;
    }
    data::Catalogue &catalogue() override { return memory; }

    // SetUp replaces this with the catalogue read from the golden case's catalog.json.
    data::MemoryCatalogue memory;
};

struct AspxWindowTest : ::testing::Test {
    UiFixture f;
    MemoryDatabase database;
    // These are four tables in insertion order plus the project name ShopWeb; the window lists
    // them in its own sorted order, as the first test checks.
    GeneratorSelection selection{{QStringLiteral("PRODUCTS"), QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS"),
                                  QStringLiteral("ORDER_LINES")},
                                 QStringLiteral("ShopWeb")};
    QTemporaryDir out;
    // Declared after f, the frame is built with the fixture's context and, since members are
    // destroyed in reverse order, it is destroyed before that context.
    fmenu frame{f.context};

    void SetUp() override
    {
        f.values.columnTypes.fill();
        QString error;
        auto shop = data::MemoryCatalogue::fromFile(QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/aspx/shop/catalog.json"), &error);
        ASSERT_TRUE(shop) << error.toStdString();
        database.memory = *shop;
        // The last output folder of the VB.NET generator window, which this window starts from.
        ASSERT_TRUE(f.settings.write(settings::kProjectPath, out.path()));
        // The session lists the same four tables as the selection and forwards every connection to
        // the in-memory database.
        test::connectSession(f.session, database, selection.tables);
        // The callback reads selection each time it is called, so a test that reassigns selection
        // before open() has its change take effect.
        registerAspxWindow(frame, [this] { return selection; });
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    }

    void TearDown() override
    {
        // A screenshot named after the current test is saved only when the test has failed.
        if (HasFailure())
            saveScreenshot(&frame, QStringLiteral("faspxgen-") + QString::fromLatin1(
                ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    // Opens the window with its left-panel button, as a user does.
    faspxgen *open()
    {
        // The window is opened by clicking the left-panel button "Command(2)"; the result is null
        // if no ASPX tool window exists afterward, and callers assert on that.
        QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("Command(2)")), Qt::LeftButton);
        auto *w = qobject_cast<faspxgen *>(frame.toolWindow(ToolWindow::AspxGenerator));
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }
    template <typename T> T *child(faspxgen *w, const QString &name)
    {
        // A missing control records a failure that names it, and the pointer is returned as found.
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Waits, as a user does, for the run started last.
    static void waitForRun(faspxgen *w)
    {
        // Each wait for a run is bounded at ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isGenerating(); }, 10000));
    }
    void chooseTable(faspxgen *w, const QString &table)
    {
        auto *list = child<QListWidget>(w, QStringLiteral("tdn2"));
        const QList<QListWidgetItem *> found = list->findItems(table, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << table.toStdString();
        // The click lands at the centre of the item's rectangle in the viewport, as a user's
        // would, rather than setting the current item directly.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    }
    // As the tests use them, box 0 holds the table, boxes 1 and 2 hold the .aspx and .aspx.vb file
    // names, and box 3 holds the project name.
    QString box(faspxgen *w, int i) { return child<QLineEdit>(w, QStringLiteral("tb2(%1)").arg(i))->text(); }
    QStringList listed(faspxgen *w)
    {
        QStringList items;
        auto *list = child<QListWidget>(w, QStringLiteral("tdn2"));
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    }
};

} // namespace

TEST_F(AspxWindowTest, OpensWithTheGeneratorSelectionAndPath)
{
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ASPX Generator"));
    // The window's MDI subwindow opens at the top-left corner of the area.
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_TRUE(f.messages.texts.isEmpty());
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("ORDER_LINES"), QStringLiteral("ORDERS"),
                                      QStringLiteral("PRODUCTS")}));
    EXPECT_EQ(box(w, 3), QStringLiteral("ShopWeb"));
    // The path starts from the stored project path with a separator added.
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("pn2"))->text(), out.path() + QStringLiteral("/"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("tb2(%1)").arg(i))->isEnabled());
    EXPECT_EQ(child<QToolButton>(w, QStringLiteral("chpth(0)"))->toolTip(), QStringLiteral("Search..."));
    EXPECT_EQ(child<QToolButton>(w, QStringLiteral("Command8"))->toolTip(), QStringLiteral("Aspx Generation !"));
}

TEST_F(AspxWindowTest, WithoutSelectedTablesItSaysSoAtLoad)
{
    // An empty selection has no tables and no project name, and the window reports this while
    // loading.
    selection = {};
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Please, choose first VB Generator to select tables")});
    EXPECT_TRUE(listed(w).isEmpty());
}

TEST_F(AspxWindowTest, TypeAheadAndClickChooseTheTable)
{
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    auto *filter = child<QLineEdit>(w, QStringLiteral("s_t2"));
    auto *list = child<QListWidget>(w, QStringLiteral("tdn2"));
    const struct {
        const char *typed;
        const char *table;
    } cases[] = {
        {"c", "CUSTOMERS"},
        {"o", "ORDER_LINES"},   // the first name not less than the filter
        {"ordera", "ORDER_LINES"},
        {"p", "PRODUCTS"},
        {"zz", "PRODUCTS"},     // beyond every name: nothing changes
        {"", "PRODUCTS"},       // empty: the last item
        {"b", "CUSTOMERS"},
    };
    // Each case starts from a cleared filter, so the typed text alone picks the item, and both the
    // table box and the list's current item must follow it.
    for (const auto &c : cases) {
        filter->clear();
        QTest::keyClicks(filter, QString::fromLatin1(c.typed));
        EXPECT_EQ(box(w, 0), QString::fromLatin1(c.table)) << c.typed;
        EXPECT_EQ(list->currentItem()->text(), QString::fromLatin1(c.table)) << c.typed;
    }
    // The last case left CUSTOMERS chosen, so the file boxes show names built as edit_ plus the
    // table plus .aspx or .aspx.vb.
    EXPECT_EQ(box(w, 1), QStringLiteral("edit_CUSTOMERS.aspx"));
    EXPECT_EQ(box(w, 2), QStringLiteral("edit_CUSTOMERS.aspx.vb"));

    // In the sorted list, item 2 is ORDERS.
    QListWidgetItem *orders = list->item(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(orders).center());
    EXPECT_EQ(box(w, 0), QStringLiteral("ORDERS"));
    EXPECT_EQ(box(w, 1), QStringLiteral("edit_ORDERS.aspx"));
}

TEST_F(AspxWindowTest, GeneratingWithoutATableAsksForOneAfterLayingOutTheProject)
{
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    // The label "Etiquette6(17)" also starts a run; with no table chosen, the project's
    // User_Interface and Ressources/pic folders are still created before the message appears.
    QTest::mouseClick(child<QLabel>(w, QStringLiteral("Etiquette6(17)")), Qt::LeftButton);
    waitForRun(w);
    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("Choose a Table!")});
    EXPECT_TRUE(QDir(out.path() + QStringLiteral("/ShopWeb/User_Interface")).exists());
    EXPECT_TRUE(QDir(out.path() + QStringLiteral("/ShopWeb/Ressources/pic")).exists());
}

TEST_F(AspxWindowTest, GenerationWritesBothFilesAndShowsThemInThePreviews)
{
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    // A path typed without its final separator gets one when the box is left.
    auto *path = child<QLineEdit>(w, QStringLiteral("pn2"));
    path->clear();
    QTest::keyClicks(path, out.path() + QStringLiteral("/site"));
    path->setFocus();
    // Tab moves focus out of the box, and leaving it is what adds the separator.
    QTest::keyClick(path, Qt::Key_Tab);
    EXPECT_EQ(path->text(), out.path() + QStringLiteral("/site/"));

    // Generated twice: the previews show the lines of the last run only.
    chooseTable(w, QStringLiteral("ORDERS"));
    ASSERT_EQ(box(w, 0), QStringLiteral("ORDERS"));
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(child<QToolButton>(w, QStringLiteral("Command8")), Qt::LeftButton);
        waitForRun(w);
    }
    // Each run ends with one message, so two runs give two.
    EXPECT_EQ(f.messages.texts, (QStringList{QStringLiteral("End of Generation"), QStringLiteral("End of Generation")}));

    const QString ui = out.path() + QStringLiteral("/site/ShopWeb/User_Interface/");
    const QString golden = QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/aspx/shop/");
    const char *previews[] = {"gasp(0)", "gasp(1)"};
    const char *files[] = {"edit_ORDERS.aspx", "edit_ORDERS.aspx.vb"};
    for (int i = 0; i < 2; ++i) {
        const auto written = readTextFile(ui + QString::fromLatin1(files[i]));
        ASSERT_TRUE(written) << files[i];
        // The written file is compared line by line with the golden file of the same name.
        EXPECT_EQ(written, readTextFile(golden + QString::fromLatin1(files[i]))) << files[i];
        // The box text begins with a line end, then the lines of this run only.
        EXPECT_EQ(child<QPlainTextEdit>(w, QString::fromLatin1(previews[i]))->toPlainText(),
                  QStringLiteral("\n") + written->join(QLatin1Char('\n')));
    }
    // The status label stasp is empty once the runs are over.
    EXPECT_TRUE(child<QLabel>(w, QStringLiteral("stasp"))->text().isEmpty());

    // While a run over all tables goes, the window keeps quiet.
    f.values.GenerateAllMode = 1;
    chooseTable(w, QStringLiteral("ORDER_LINES"));
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("Command8")), Qt::LeftButton);
    waitForRun(w);
    // The count stays at the two messages from the earlier runs, yet the file for ORDER_LINES is
    // still written.
    EXPECT_EQ(f.messages.texts.size(), 2);
    EXPECT_TRUE(QFile::exists(ui + QStringLiteral("edit_ORDER_LINES.aspx.vb")));
}

TEST_F(AspxWindowTest, PathPickerChoiceComesBackOnActivation)
{
    ASSERT_TRUE(QDir(out.path()).mkpath(QStringLiteral("picked")));
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("chpth(0)")), Qt::LeftButton);
    // The folder picker opens as a child of the MDI area rather than as a separate window.
    auto *picker = frame.mdiArea()->findChild<frep *>();
    ASSERT_NE(picker, nullptr);
    picker->selectFolder(out.path() + QStringLiteral("/picked"));
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Command9")), Qt::LeftButton);
    // Confirming the picker stores the folder without a trailing separator; the path box shows it
    // with a separator only after the generator window is activated again.
    EXPECT_EQ(f.values.ProjectPath, out.path() + QStringLiteral("/picked"));

    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("pn2"))->text(), out.path() + QStringLiteral("/picked/"));
}

TEST_F(AspxWindowTest, WithoutTheConnectionNothingIsGenerated)
{
    faspxgen *w = open();
    ASSERT_NE(w, nullptr);
    chooseTable(w, QStringLiteral("ORDERS"));
    // The session is closed after a table is chosen, so the click must refuse to run, show the
    // not-connected text and create no project folder.
    f.session.close();
    QTest::mouseClick(child<QToolButton>(w, QStringLiteral("Command8")), Qt::LeftButton);
    EXPECT_FALSE(w->isGenerating());
    EXPECT_EQ(f.messages.texts, QStringList{notConnectedText()});
    EXPECT_FALSE(QDir(out.path() + QStringLiteral("/ShopWeb")).exists());
}
