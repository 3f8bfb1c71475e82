// The connection window on SQLite files through the ODBC driver: the sample
// database from the Access and Other frames, a missing file, a large catalogue.
#include "db_window_fixture.h"

#include "app/shared_values.h"

#include <QRadioButton>
#include <QTimer>

namespace orvala::test {
namespace {

const QString kSample = QStringLiteral(ORVALA_SAMPLE_DB);
const QStringList kSampleTables = {"CATEGORIES", "PRODUCTS",    "EMPLOYEES",  "CUSTOMERS",
                                   "ORDERS",     "ORDER_LINES", "WAREHOUSES", "TRANSFERS"};

using SqliteConnectWindow = DbWindowTest;

TEST_F(SqliteConnectWindow, AccessFrameListsTheSampleTablesThenItsViews)
{
    ASSERT_TRUE(window());
    typeInto("adb", kSample);
    click("Command12");

    const QString connection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + kSample;
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_EQ(menu->statusPanel(1)->text(), connection);
    EXPECT_EQ(menu->connectionTextBox()->text(), connection);
    EXPECT_EQ(menu->connectionText(), connection);
    EXPECT_EQ(f.values.CurrentConnectionString, connection);
    EXPECT_EQ(f.values.IsConnected, 1);
    EXPECT_EQ(f.values.ConnectMode, 3);
    EXPECT_EQ(f.values.DatabaseName, "shop");
    EXPECT_EQ(f.values.DbTypeValue, "OleDB");
    EXPECT_TRUE(db.isOpen());
    settle();
    EXPECT_FALSE(window()) << "closes after a successful connect";
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("hlp1"))->isVisible());
    EXPECT_EQ(listFile(), "1" + kSample + "\r\n");

    // Views, with the file chosen through "Search..." this time.
    openConnectWindow();
    ASSERT_TRUE(window());
    window()->setFileChooser([](QWidget *, const QString &initial) {
        EXPECT_EQ(initial, "*.mdb");
        return kSample;
    });
    click("dbo(1)");
    ASSERT_TRUE(child<QRadioButton>("dbo(1)")->isChecked());
    click("Command15");
    EXPECT_EQ(list("adb")->currentText(), kSample);
    click("Command12");
    EXPECT_EQ(tables(), QStringList({"ORDER_TOTALS"}));
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_TRUE(f.messages.texts.isEmpty());
    settle();
    EXPECT_FALSE(window());
    EXPECT_EQ(listFile(), "1" + kSample + "\r\n") << "a file chosen again is listed once";
}

TEST_F(SqliteConnectWindow, OtherFrameOdbcStringKeepsItsPasswordOutOfEveryFile)
{
    const QString typed = QStringLiteral("Driver=SQLite3;Database=") + kSample + QStringLiteral(";PWD=s3cret-pw;");
    typeInto("ocnx", typed);
    click("Command13");

    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    const QString masked = QStringLiteral("Driver=SQLite3;Database=") + kSample + QStringLiteral(";PWD=***;");
    EXPECT_EQ(menu->statusPanel(1)->text(), masked);
    EXPECT_EQ(menu->connectionTextBox()->text(), masked);
    EXPECT_EQ(menu->connectionText(), typed) << "kept whole for generation";
    EXPECT_EQ(f.values.ConnectMode, 4);
    EXPECT_EQ(f.values.DbTypeValue, "ODBC");
    EXPECT_EQ(f.values.DatabaseName, "");
    settle();
    ASSERT_FALSE(window());
    EXPECT_EQ(listFile(), "2Driver=SQLite3;Database=" + kSample + ";PWD=;\r\n");
    expectSecretInNoFile("s3cret-pw");
}

TEST_F(SqliteConnectWindow, MissingFileIsNotOpenedNorCreated)
{
    typeInto("adb", kSample);
    click("Command12");
    ASSERT_EQ(tables(), kSampleTables);
    settle();

    // Close Connection after a good connect: no message, the list stays.
    openConnectWindow();
    click("Command6");
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(f.values.IsConnected, 0);
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_TRUE(f.messages.texts.isEmpty());

    const QString missing = programDir.filePath(QStringLiteral("no-such-shop.db"));
    typeInto("adb", missing);
    click("Command12");
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    ASSERT_EQ(f.messages.details.size(), 1);
    EXPECT_TRUE(f.messages.details[0].contains(QLatin1String("SQLite"))) << f.messages.details[0].toStdString();
    EXPECT_TRUE(f.messages.details[0].contains(QStringLiteral("The database file %1 does not exist").arg(missing)))
        << f.messages.details[0].toStdString();
    EXPECT_FALSE(QFile::exists(missing)) << "an empty database was created in its place";
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(f.values.IsConnected, 0);
    EXPECT_EQ(f.values.DatabaseName, "no-such-shop") << "the remaining steps still run";
    EXPECT_EQ(tables(), kSampleTables) << "unchanged from the previous connection";
    ASSERT_TRUE(window()) << "stays open after a failure";

    click("Command6");
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened", "Not connected"}));
}

TEST_F(SqliteConnectWindow, TwentyThousandTablesListWhileEventsRun)
{
    constexpr int kTables = 20000;
    const QString file = QStringLiteral(ORVALA_MANY_TABLES_DB);
    QStringList expected;
    for (int i = 0; i < kTables; ++i)
        expected.append(QStringLiteral("T_%1").arg(i, 5, 10, QLatin1Char('0')));

    // A timer stands for the user's clicks: it must get its turn during the load.
    QList<int> countsSeen;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { countsSeen.append(menu->tablesList()->count()); });
    probe.start();
    typeInto("adb", file);
    click("Command12");
    probe.stop();

    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), expected);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_EQ(f.values.IsConnected, 1);
    EXPECT_TRUE(std::any_of(countsSeen.begin(), countsSeen.end(), [](int n) { return n > 0 && n < kTables; }))
        << "no event ran while the list was filling";
}

} // namespace
} // namespace orvala::test
