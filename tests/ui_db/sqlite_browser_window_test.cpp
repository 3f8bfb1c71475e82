// The database browser driven like a user on the SQLite sample: open, sort,
// select a value, search ranges, header and cell clicks, the row count, export.
#include "db_window_fixture.h"

#include "app/shared_values.h"
#include "data/connection_strings.h"
#include "tools/browser/grid_model.h"
#include "ui/fbrowse.h"
#include "xlsx_reader.h"

#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace orvala::test {
namespace {

const QString kSample = QStringLiteral(ORVALA_SAMPLE_DB);
const QString kConnection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + kSample;

struct SqliteBrowserWindow : DbWindowTest {
    ui::fbrowse *browser = nullptr;

    void SetUp() override
    {
        DbWindowTest::SetUp();
        data::DataError error;
        std::unique_ptr<data::Database> database = f.session.newConnection();
        ASSERT_TRUE(database->open(kConnection, &error)) << error.text().toStdString();
        data::SessionState state;
        state.texts = data::accessConnection(kSample);
        state.tables = {"PRODUCTS", "CUSTOMERS", "ORDER_LINES", "CATEGORIES"};
        state.identifierQuote = database->identifierQuote();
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
    // Sorting before a column is chosen: the database refuses the statement.
    press("c_srt(0)");
    settleQuery();
    EXPECT_FALSE(status().isEmpty());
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

} // namespace
} // namespace orvala::test
