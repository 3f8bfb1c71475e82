// The connection window and the schema browser on the PostgreSQL test server:
// two schemas (sales, stock), keys, a view, a name with an apostrophe.
#include "db_window_fixture.h"

#include "app/shared_values.h"
#include "data/odbc_handles.h"
#include "ui/fschema.h"

#include <QAbstractItemView>
#include <QTreeWidget>

#include <algorithm>

namespace orvala::test {
namespace {

// The sales schema's tables, already in the order sorted() gives: order_line comes before orders
// because underscore sorts below s. Tests therefore compare against this list directly and append
// the other schema's tables or the view as needed.
const QStringList kSalesTables = {"customer", "it's", "order_line", "orders"};

// Takes a copy and sorts it, so the order the window lists names in does not matter.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

class PostgresWindows : public DbWindowTest {
protected:
    void SetUp() override
    {
        // An empty connection text stops the test before any window opens.
        connection = serverConnection("postgres");
        ASSERT_FALSE(connection.isEmpty());
        DbWindowTest::SetUp();
    }

    // Connects the way a user does. It opens the connection window if that has closed, replaces
    // the text of the ocnx box, clicks Command13 and waits for the connect to end.
    void connectOther(const QString &typed)
    {
        if (!window())
            openConnectWindow();
        typeInto("ocnx", typed);
        click("Command13");
        waitForConnect();
    }

    ui::fschema *browser() const { return qobject_cast<ui::fschema *>(menu->toolWindow(ui::ToolWindow::SchemaBrowser)); }
    // The criteria boxes are named vcr(0), vcr(1) and so on, and i picks one by that index.
    QComboBox *criteriaList(int i) const { return browser()->findChild<QComboBox *>(QStringLiteral("vcr(%1)").arg(i)); }
    QTreeWidget *rows() const { return browser()->findChild<QTreeWidget *>(QStringLiteral("ss2")); }
    // Chooses a rowset the way a user does: open the list, move to the name, Enter.
    void choose(const QString &name)
    {
        auto *sch = browser()->findChild<QComboBox *>(QStringLiteral("sch"));
        sch->setFocus();
        sch->showPopup();
        QAbstractItemView *view = sch->view();
        view->setCurrentIndex(view->model()->index(sch->findText(name), 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    void typeCriterion(int i, const QString &typed)
    {
        QComboBox *box = criteriaList(i);
        box->setFocus();
        // Selecting all first makes the typed text replace whatever the box held.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
    }
    void display() { QTest::mouseClick(browser()->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton); }
    QStringList column(const QString &header) const
    {
        int c = 0;
        // If no header matches, c ends equal to columnCount and the expectation below names the
        // missing header.
        while (c < rows()->columnCount() && rows()->headerItem()->text(c) != header)
            ++c;
        EXPECT_LT(c, rows()->columnCount()) << header.toStdString();
        QStringList cells;
        for (int r = 0; r < rows()->topLevelItemCount(); ++r)
            cells.append(rows()->topLevelItem(r)->text(c));
        return cells;
    }

    QString connection;
};

using PostgresConnectWindow = PostgresWindows;
using PostgresSchemaBrowser = PostgresWindows;

TEST_F(PostgresConnectWindow, WrongPasswordThenTheRightOne)
{
    // Everything from PWD= on is replaced by a wrong password, so the rest of the server's
    // connection text stays as it is.
    const QString wrong = connection.left(connection.indexOf(QLatin1String("PWD="))) + QStringLiteral("PWD=wrong-pw;");
    connectOther(wrong);
    // A refused login shows one message whose detail carries the driver's text. Status, label,
    // session and table list all stay unconnected, and the window stays open.
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    ASSERT_EQ(f.messages.details.size(), 1);
    EXPECT_TRUE(f.messages.details[0].contains(QLatin1String("password authentication failed")))
        << f.messages.details[0].toStdString();
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_FALSE(session()->connected);
    EXPECT_TRUE(tables().isEmpty());
    ASSERT_TRUE(window());

    connectOther(connection);
    // Still one message, so the successful connect adds none; the details are printed if it did.
    EXPECT_EQ(f.messages.texts.size(), 1) << f.messages.details.join(QLatin1Char('|')).toStdString();
    // Every schema's tables, not the view.
    EXPECT_EQ(sorted(tables()), sorted(kSalesTables + QStringList{"empty_table", "product", "stock_level", "warehouse"}));
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_EQ(menu->connectionText(), connection);
    // The status panel must not show the secret text pa}}ss.
    EXPECT_FALSE(menu->statusPanel(1)->text().contains(QLatin1String("pa}}ss")));
    EXPECT_EQ(session()->values.dbTypeValue, "ODBC");
    // Deferred deletes are delivered, and the connection window, closed after a successful
    // connect, is expected to be gone.
    settle();
    EXPECT_FALSE(window());
    // Neither the wrong password nor pieces of the right one may be written to any program,
    // settings or data file.
    for (const QByteArray secret : {"wrong-pw", "pa}}ss", "pg;pa"})
        expectSecretInNoFile(secret);
}

TEST_F(PostgresSchemaBrowser, TablesArePrefilledWithTheChosenSchema)
{
    connectOther(connection);
    settle();
    openConnectWindow();
    // The o box with Command1 picks the sales schema. That leaves only its tables listed, connect
    // mode 1 and sales recorded as the selected schema.
    typeInto("o", QStringLiteral("sales"));
    click("Command1");
    waitForConnect();
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(sorted(tables()), kSalesTables);
    EXPECT_EQ(session()->values.connectMode, 1);
    EXPECT_EQ(session()->values.selectedSchema, "sales");
    settle();
    EXPECT_FALSE(window());

    menu->leftPanelClick(ui::ToolWindow::SchemaBrowser);
    ASSERT_TRUE(browser());
    // Choosing the Tables rowset fills criterion 1 with the chosen schema and leaves criterion 0
    // empty.
    choose(QStringLiteral("Tables"));
    EXPECT_EQ(criteriaList(1)->currentText(), "sales");
    EXPECT_EQ(criteriaList(0)->currentText(), "");

    // The table_name drop-down offers that schema's tables and its view only.
    criteriaList(2)->showPopup();
    // The entries are read while the popup is open. The view order_totals is offered here even
    // though the main table list excludes it.
    const QStringList offered = itemsOf(criteriaList(2));
    criteriaList(2)->hidePopup();
    EXPECT_EQ(sorted(offered), sorted(kSalesTables + QStringList{"order_totals"}));

    display();
    EXPECT_EQ(sorted(column(QStringLiteral("TABLE_NAME"))), sorted(kSalesTables + QStringList{"order_totals"}));
    // Every row shown must be from sales, so the expected list is rowCount copies of that name.
    EXPECT_EQ(column(QStringLiteral("TABLE_SCHEMA")), QStringList(rows()->topLevelItemCount(), QStringLiteral("sales")));
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(PostgresSchemaBrowser, UnrestrictedTooLargeAndUnsupportedRowsets)
{
    connectOther(connection);
    // The schema browser reads the session's own connection, which alone sees its temporary tables.
    auto *live = dynamic_cast<data::OdbcDatabase *>(f.session.database());
    ASSERT_TRUE(live && live->isOpen());
    data::OdbcDatabase &db = *live;
    // Two session tables of 1000 and 1001 columns make Columns rowsets of exactly that size.
    data::DataError error;
    // Temporary tables live in the session's own schema. The CREATE therefore runs on the live
    // connection, with columns c0 integer up to c999 integer for width 1000.
    for (int width : {1000, 1001}) {
        QStringList columns;
        for (int i = 0; i < width; ++i)
            columns.append(QStringLiteral("c%1 integer").arg(i));
        data::OdbcStatement create(db.connection());
        ASSERT_TRUE(create.executeDirect(QStringLiteral("CREATE TEMP TABLE wide%1 (%2)").arg(width).arg(columns.join(", ")),
                                         {}, &error))
            << error.text().toStdString();
    }
    data::OdbcStatement query(db.connection());
    // pg_my_temp_schema gives that schema's oid. Its name is needed as the schema criterion, and a
    // null name gives an empty string.
    ASSERT_TRUE(query.executeDirect(QStringLiteral("SELECT nspname FROM pg_namespace WHERE oid = pg_my_temp_schema()"), {},
                                    &error))
        << error.text().toStdString();
    ASSERT_TRUE(query.fetch(&error)) << error.text().toStdString();
    const QString sessionSchema = query.text(0).value_or(QString());
    query.closeCursor();
    menu->leftPanelClick(ui::ToolWindow::SchemaBrowser);
    ASSERT_TRUE(browser());

    // No restriction columns: the rowset opens without criteria and shows its field.
    choose(QStringLiteral("DBInfoKeywords"));
    // All twelve criteria boxes stay hidden when the rowset has no restriction columns.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(criteriaList(i)->isHidden()) << i;
    display();
    ASSERT_EQ(rows()->columnCount(), 1);
    EXPECT_EQ(rows()->headerItem()->text(0), "KEYWORD");
    EXPECT_TRUE(f.messages.texts.isEmpty());

    // Both tables show 1000 rows, but only the 1001-column table warns. The warning therefore
    // comes only when a rowset has more than 1000 rows, not when it has exactly 1000.
    const std::pair<const char *, bool> cases[] = {{"wide1000", false}, {"wide1001", true}};
    for (const auto &[table, warned] : cases) {
        f.messages.texts.clear();
        choose(QStringLiteral("Columns"));
        typeCriterion(1, sessionSchema);
        typeCriterion(2, QString::fromLatin1(table));
        display();
        ASSERT_EQ(rows()->topLevelItemCount(), 1000) << table;
        // Row 999 holding c999 shows that the first 1000 columns come in order, with column 3
        // holding the column name.
        EXPECT_EQ(rows()->topLevelItem(999)->text(3), "c999") << table;
        EXPECT_EQ(f.messages.texts, warned ? QStringList({"You have more than 1000 rows! Please, define another criteria"})
                                           : QStringList())
            << table;
    }

    f.messages.texts.clear();
    // Cubes is not supported by the driver. One Display gives the message twice, the list keeps
    // the 1000 rows shown before, and no override cursor is left set.
    choose(QStringLiteral("Cubes"));
    display();
    EXPECT_EQ(f.messages.texts, QStringList({"Schema rowset not supported by this provider",
                                             "Schema rowset not supported by this provider"}));
    EXPECT_EQ(rows()->topLevelItemCount(), 1000) << "the list keeps what it showed";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orvala::test
