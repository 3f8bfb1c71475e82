// The database browser driven like a user on the SQLite sample: open, sort,
// select a value, search ranges, header and cell clicks, the row count, export.
#include "db_window_fixture.h"

#include "app/shared_values.h"
#include "data/connection_strings.h"
#include "tools/browser/grid_model.h"
#include "ui/fbrowse.h"
#include "xlsx_reader.h"

#include <QHeaderView>
#include <QProcess>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace orvala::test {
namespace {

const QString kSample = QStringLiteral(ORVALA_SAMPLE_DB);
const QString kConnection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + kSample;

// A SQLite database made by the sqlite3 program from a script.
void makeDatabase(const QString &file, const QByteArray &script)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file});
    sqlite.write(script);
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished());
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
}

struct SqliteBrowserWindow : DbWindowTest {
    ui::fbrowse *browser = nullptr;
    QString connection = kConnection;
    QStringList tableNames{"PRODUCTS", "CUSTOMERS", "ORDER_LINES", "CATEGORIES"};

    void SetUp() override
    {
        DbWindowTest::SetUp();
        data::DataError error;
        std::unique_ptr<data::Database> database = f.session.newConnection();
        ASSERT_TRUE(database->open(connection, &error)) << error.text().toStdString();
        data::SessionState state;
        state.texts.connectionString = connection;
        state.tables = tableNames;
        data::describeConnection(state, *database);
        f.session.replace(std::move(database), state);
        f.values.WildcardChar = QStringLiteral("%");
        menu->leftPanelClick(ui::ToolWindow::Browser);
        browser = qobject_cast<ui::fbrowse *>(menu->toolWindow(ui::ToolWindow::Browser));
        ASSERT_TRUE(browser);
        auto *model = browser->gridModel();
        QObject::connect(model, &tools::browser::GridModel::queryOpened, [this] { countPending = true; });
        QObject::connect(model, &tools::browser::GridModel::counted, [this] { countPending = false; });
        QObject::connect(model, &tools::browser::GridModel::countFailed, [this] { countPending = false; });
    }
    bool countPending = false;
    // The program's connection moves elsewhere while the browser shows its rows.
    void reconnect(const QString &text)
    {
        data::SessionState state = *f.session.snapshot();
        state.texts.connectionString = text;
        f.session.replace(nullptr, state);
    }
    template <class T> T *get(const char *name) const
    {
        T *w = browser->findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QString box(const char *name) const { return get<QLineEdit>(name)->text(); }
    void press(const char *name) { QTest::mouseClick(get<QWidget>(name), Qt::LeftButton); }
    void type(const char *name, const QString &text)
    {
        QLineEdit *b = get<QLineEdit>(name);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    // Waits for the query and, when it opened, its count.
    void settleQuery()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isBusy() && !countPending; }, 20000));
    }
    void pickTable(const QString &name)
    {
        auto *list = get<QListWidget>("t");
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.first());
    }
    QTableView *grid() const { return get<QTableView>("ss2"); }
    QStringList column(int c) const
    {
        QStringList values;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            values.append(grid()->model()->index(r, c).data().toString());
        return values;
    }
    QString status() const { return get<QLabel>("status")->text(); }
    void clickHeader(int section)
    {
        QHeaderView *header = grid()->horizontalHeader();
        grid()->scrollTo(grid()->model()->index(0, section));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 4, header->height() / 2));
    }
    void clickCell(int row, int column)
    {
        const QModelIndex index = grid()->model()->index(row, column);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
    }
};

TEST_F(SqliteBrowserWindow, LoadsTheTablesSortedWithTheSortTabChosen)
{
    auto *list = get<QListWidget>("t");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    EXPECT_EQ(names, QStringList({"CATEGORIES", "CUSTOMERS", "ORDER_LINES", "PRODUCTS"}));
    EXPECT_EQ(browser->windowTitle(), "DataBase Browser");
    EXPECT_EQ(box("gc"), "%");
    EXPECT_EQ(grid()->model()->rowCount(), 0) << "nothing opened before the user asks";

    // Tabs: the chosen one is cyan and shows its panel.
    QTest::mouseClick(get<QLabel>("chdbc(2)"), Qt::LeftButton);
    EXPECT_TRUE(get<QWidget>("dbs(2)")->isVisible());
    EXPECT_FALSE(get<QWidget>("dbs(0)")->isVisible());
    EXPECT_EQ(get<QLabel>("chdbc(2)")->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(get<QLabel>("chdbc(0)")->palette().color(QPalette::Window), QColor(0xDA, 0xFE, 0xFD));
}

TEST_F(SqliteBrowserWindow, OpenSortSelectSearchAndCount)
{
    pickTable("CUSTOMERS");
    get<QLineEdit>("nr")->setText("99");
    press("Command2");
    settleQuery();
    EXPECT_EQ(column(1), QStringList({QString::fromUtf8("Café du Coin"), "O'Brien Teas"}));
    EXPECT_EQ(box("nr"), "2");
    EXPECT_EQ(box("c"), "");

    // Header click chooses the criteria column and its type.
    clickHeader(1);
    EXPECT_EQ(box("c"), "NAME");
    EXPECT_EQ(box("cv1"), "NAME");
    EXPECT_EQ(box("cv2"), "NAME");
    EXPECT_EQ(box("tp"), "200");
    press("c_srt(1)");
    settleQuery();
    EXPECT_EQ(column(1), QStringList({"O'Brien Teas", QString::fromUtf8("Café du Coin")}));

    // A cell click takes its column and trimmed text; Equal finds the apostrophe.
    clickCell(0, 1);
    EXPECT_EQ(box("v"), "O'Brien Teas");
    QTest::mouseClick(get<QLabel>("chdbc(1)"), Qt::LeftButton);
    QTest::mouseClick(get<QRadioButton>("s1(3)"), Qt::LeftButton);
    type("v", "  O'Brien Teas ");
    press("Command7");
    settleQuery();
    EXPECT_EQ(box("v"), "O'Brien Teas");
    EXPECT_EQ(column(0), QStringList({"2"}));
    EXPECT_EQ(box("nr"), "1");

    // Numeric range on an integer column.
    pickTable("ORDER_LINES");
    press("Command2");
    settleQuery();
    EXPECT_EQ(box("nr"), "3");
    clickHeader(3);
    EXPECT_EQ(box("c"), "QUANTITY");
    EXPECT_EQ(box("tp"), "3");
    QTest::mouseClick(get<QLabel>("chdbc(2)"), Qt::LeftButton);
    type("sfr", "6");
    type("sto", "9");
    press("Command10");
    settleQuery();
    EXPECT_EQ(column(3), QStringList({"6"}));
    EXPECT_EQ(box("nr"), "1");

    // Date range: the box is rewritten month/day/year, and stays so on a second search.
    pickTable("PRODUCTS");
    press("Command2");
    settleQuery();
    clickHeader(6);
    EXPECT_EQ(box("c"), "ADDED_ON");
    EXPECT_EQ(box("tp"), "133");
    type("sfr", "2024-02-01");
    type("sto", "");
    press("Command10");
    settleQuery();
    EXPECT_EQ(box("sfr"), "02/01/2024");
    EXPECT_EQ(box("nr"), "3");
    press("Command10");
    settleQuery();
    EXPECT_EQ(box("sfr"), "02/01/2024");
    EXPECT_EQ(box("nr"), "3");

    // An unreadable date is an error in the window; the rows stay.
    type("sfr", "someday");
    press("Command10");
    settleQuery();
    EXPECT_EQ(status(), "\"someday\" is not a date");
    EXPECT_EQ(box("nr"), "3");
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(SqliteBrowserWindow, FailingQueriesShowTheDriversMessage)
{
    pickTable("CATEGORIES");
    press("Command2");
    settleQuery();
    ASSERT_EQ(box("nr"), "3");
    // Sorting on a column the table lacks: the database refuses the statement.
    type("c", "NO_SUCH");
    press("c_srt(0)");
    settleQuery();
    EXPECT_TRUE(status().contains("NO_SUCH")) << status().toStdString();
    EXPECT_EQ(box("nr"), "3") << "a failed sort leaves the count";
    EXPECT_EQ(grid()->model()->rowCount(), 3) << "and the rows";
    EXPECT_TRUE(get<QWidget>("Command2")->isEnabled());

    // A table that is gone: the open fails and the count box is emptied.
    auto *list = get<QListWidget>("t");
    list->addItem("NO_SUCH_TABLE");
    pickTable("NO_SUCH_TABLE");
    press("Command2");
    settleQuery();
    EXPECT_TRUE(status().contains("NO_SUCH_TABLE")) << status().toStdString();
    EXPECT_EQ(box("nr"), "");
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(SqliteBrowserWindow, SortWithoutAColumnAsksForOne)
{
    pickTable("CATEGORIES");
    press("Command2");
    settleQuery();
    ASSERT_EQ(box("nr"), "3");
    press("c_srt(1)");
    EXPECT_FALSE(browser->isBusy()) << "no statement is sent";
    EXPECT_EQ(status(), "Choose the column to sort on: click its heading or one of its cells");
    EXPECT_EQ(column(1), QStringList({"Tea", "Coffee", "Cups"}));
    EXPECT_EQ(box("nr"), "3");
}

// The export writes the rows on show: their table names file and sheet, and
// they are read again from the connection they came from, whatever is
// connected or selected since.
TEST_F(SqliteBrowserWindow, ExportTakesTheTableOnShowFromItsOwnConnection)
{
    QTemporaryDir out;
    browser->setExportFolder(out.path());
    QString opened;
    browser->setFileOpener([&](const QString &path) { opened = path; });
    QTemporaryDir other;
    const QString otherFile = other.filePath("other.db");
    makeDatabase(otherFile, "CREATE TABLE ORDER_LINES (x integer); INSERT INTO ORDER_LINES VALUES (99);\n"
                            "CREATE TABLE CUSTOMERS (y integer);\n");

    pickTable("ORDER_LINES");
    press("Command2");
    settleQuery();
    pickTable("CUSTOMERS");
    reconnect(QStringLiteral("Driver=SQLite3;Database=") + otherFile);
    press("Command4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << status().toStdString();
    EXPECT_EQ(opened, QDir(out.path()).filePath("ORDER_LINES.xlsx"));
    XlsxSheet sheet = readXlsx(opened);
    EXPECT_EQ(sheet.name, "ORDER_LINES");
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_EQ(sheet.cells.value("D2").value, "10");

    // A connection text that cannot even be translated changes nothing either.
    opened.clear();
    reconnect(QStringLiteral("Provider=NoSuchProvider;Data Source=x"));
    press("Command4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << status().toStdString();
    sheet = readXlsx(opened);
    EXPECT_EQ(sheet.name, "ORDER_LINES");
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join('|').toStdString();
}

TEST_F(SqliteBrowserWindow, ExportsTheWholeResultOfTheLastQuery)
{
    QTemporaryDir out;
    browser->setExportFolder(out.path());
    QString opened;
    browser->setFileOpener([&](const QString &path) { opened = path; });

    press("Command4");
    EXPECT_EQ(f.messages.texts, QStringList({"Excel cannot be open"})) << "no query was run";

    pickTable("ORDER_LINES");
    press("Command2");
    settleQuery();
    press("Command4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000)) << status().toStdString();
    EXPECT_EQ(opened, QDir(out.path()).filePath("ORDER_LINES.xlsx"));
    EXPECT_TRUE(status().contains("3 rows exported")) << status().toStdString();
    const XlsxSheet sheet = readXlsx(opened);
    EXPECT_EQ(sheet.name, "ORDER_LINES");
    EXPECT_EQ(sheet.rows, 4);
    EXPECT_EQ(sheet.cells.value("D2").value, "10");

    // A second export never replaces the first.
    opened.clear();
    press("Command4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000));
    EXPECT_EQ(opened, QDir(out.path()).filePath("ORDER_LINES (2).xlsx"));
    EXPECT_EQ(f.messages.texts.size(), 1);
}

// A database of its own: dates kept as text, long results, slow queries.
struct SqliteScratchBrowser : SqliteBrowserWindow {
    QTemporaryDir scratch;

    void SetUp() override
    {
        const QString file = scratch.filePath("scratch.db");
        makeDatabase(file,
                     "CREATE TABLE EV (ID integer, DAY date, AT datetime, MAIL text);\n"
                     "INSERT INTO EV VALUES (1, '2021-01-06 00:00:00', '2021-01-06 00:00:00', 'a_b@x'),"
                     " (2, '2021-01-06 10:30:00', '2021-01-06 10:30:00', 'axb@x'),"
                     " (3, '2021-01-06', '2021-01-06', 'ab@x'),"
                     " (4, '2021-02-01 23:59:59', '2021-02-01 23:59:59', 'a_c@x'),"
                     " (5, '2021-02-02', '2021-02-02', 'b@x');\n"
                     "CREATE TABLE BIG (I integer);\n"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                     " INSERT INTO BIG SELECT i FROM n;\n"
                     // Runs until it is stopped, before its one row.
                     "CREATE VIEW SLOW AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                     " WHERE i < 2000000000) SELECT max(i) AS M FROM n;\n"
                     // Gives its first rows at once, but is never counted to the end.
                     "CREATE VIEW ENDLESS AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                     " WHERE i < 2000000000) SELECT i AS I FROM n;\n");
        connection = QStringLiteral("Driver=SQLite3;Database=") + file;
        tableNames = {"EV", "BIG", "SLOW", "ENDLESS"};
        SqliteBrowserWindow::SetUp();
    }
    void open(const QString &table)
    {
        pickTable(table);
        press("Command2");
    }
    void escape() { QTest::keyClick(grid(), Qt::Key_Escape); }
};

TEST_F(SqliteScratchBrowser, DatesKeptAsTextAreFoundByDayAndByTheValueShown)
{
    open("EV");
    settleQuery();
    ASSERT_EQ(box("nr"), "5");
    for (int c : {1, 2}) {
        SCOPED_TRACE(c);
        clickHeader(c);
        QTest::mouseClick(get<QLabel>("chdbc(2)"), Qt::LeftButton);
        // One day, every time of it.
        type("sfr", "2021-01-06");
        type("sto", "2021-01-06");
        press("Command10");
        settleQuery();
        EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
        EXPECT_EQ(box("sfr"), "01/06/2021");
        // The form shown back is read back, typed again or not.
        type("sto", "02/01/2021");
        press("Command10");
        settleQuery();
        EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"})) << status().toStdString();
        type("sfr", "01/07/2021");
        type("sto", "");
        press("Command10");
        settleQuery();
        EXPECT_EQ(column(0), QStringList({"4", "5"})) << status().toStdString();
        open("EV");
        settleQuery();
    }

    // Equal on a value taken from a cell finds its row.
    QTest::mouseClick(get<QLabel>("chdbc(1)"), Qt::LeftButton);
    QTest::mouseClick(get<QRadioButton>("s1(3)"), Qt::LeftButton);
    clickCell(1, 2);
    EXPECT_EQ(box("v"), "2021-01-06 10:30:00");
    press("Command7");
    settleQuery();
    EXPECT_EQ(column(0), QStringList({"2"})) << status().toStdString();
    open("EV");
    settleQuery();
    clickCell(0, 1);
    EXPECT_EQ(box("v"), "2021-01-06");
    press("Command7");
    settleQuery();
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"})) << status().toStdString();
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(SqliteScratchBrowser, UnderscoreIsNoWildcard)
{
    open("EV");
    settleQuery();
    clickHeader(3);
    QTest::mouseClick(get<QLabel>("chdbc(1)"), Qt::LeftButton);
    QTest::mouseClick(get<QRadioButton>("s1(2)"), Qt::LeftButton);
    type("v", "_");
    press("Command7");
    settleQuery();
    EXPECT_EQ(column(0), QStringList({"1", "4"}));
    type("v", "a%b");
    QTest::mouseClick(get<QRadioButton>("s1(0)"), Qt::LeftButton);
    press("Command7");
    settleQuery();
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"})) << "% stays the wildcard";
}

// SQLite keeps a connection interrupted while any of its statements is open:
// after a Stop the next queries still run.
TEST_F(SqliteScratchBrowser, QueriesRunAfterAStop)
{
    open("BIG");
    settleQuery();
    ASSERT_EQ(grid()->model()->rowCount(), tools::browser::GridModel::kBatchRows) << "more rows to read";
    open("SLOW");
    ASSERT_TRUE(browser->isBusy());
    QTest::qWait(500); // the statement is running
    escape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isBusy(); }, 10000));
    EXPECT_EQ(status(), "Stopped by the user");

    open("BIG");
    settleQuery();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(box("nr"), "1000");
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), "1");
    clickHeader(0);
    press("c_srt(1)");
    settleQuery();
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), "1000") << status().toStdString();
}

// SQLite reads a statement whole before its first row while another statement
// of its connection is still being read: a query started while the rows on
// show have more to read still shows its first rows at once.
TEST_F(SqliteScratchBrowser, AQueryAfterUnfinishedRowsOpensAtOnce)
{
    open("BIG");
    settleQuery();
    ASSERT_TRUE(grid()->model()->canFetchMore({}));
    open("ENDLESS");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isBusy(); }, 20000)) << "the query is read to its end first";
    EXPECT_EQ(status(), "");
    EXPECT_EQ(grid()->model()->rowCount(), tools::browser::GridModel::kBatchRows);
    escape(); // ends the count
}

TEST_F(SqliteScratchBrowser, ACountThatFailsLeavesNoCountBehind)
{
    open("EV");
    settleQuery();
    ASSERT_EQ(box("nr"), "5");
    open("ENDLESS");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser->isBusy(); }, 10000));
    ASSERT_EQ(grid()->model()->index(0, 0).data().toString(), "1");
    escape(); // the count is still running
    settleQuery();
    EXPECT_EQ(status(), "The rows could not be counted: Stopped by the user");
    EXPECT_EQ(box("nr"), "");
}

} // namespace
} // namespace orvala::test
