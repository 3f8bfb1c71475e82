// The connection window on SQLite files through the ODBC driver: the sample
// database from the Access and Other frames, a missing file, a large catalogue,
// and what the builder generates after a connect that failed.
#include "db_window_fixture.h"

#include "app/settings_index.h"
#include "app/shared_values.h"
#include "ui/fvbgen.h"
#include "ui/live_session.h"

#include <QDirIterator>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace orvala::test {
namespace {

// The sample path comes from a build-time macro, and the list holds its tables in the exact order
// the window must show them, because EXPECT_EQ compares the whole list.
const QString kSample = QStringLiteral(ORVALA_SAMPLE_DB);
const QStringList kSampleTables = {"CATEGORIES", "PRODUCTS",    "EMPLOYEES",  "CUSTOMERS",
                                   "ORDERS",     "ORDER_LINES", "WAREHOUSES", "TRANSFERS"};

using SqliteConnectWindow = DbWindowTest;

// Connects the sample through the file box "adb" and Command12. Then, with the views option, it
// connects again through the file chooser.
TEST_F(SqliteConnectWindow, AccessFrameListsTheSampleTablesThenItsViews)
{
    ASSERT_TRUE(window());
    typeInto("adb", kSample);
    click("Command12");
    waitForConnect();

    // The text shown to the user is the provider prefix followed by the path. It is also what the
    // status panel, text box and session keep, even though the session really opens through ODBC
    // (see the check on odbcConnectionString).
    const QString connection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + kSample;
    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_EQ(menu->statusPanel(1)->text(), connection);
    EXPECT_EQ(menu->connectionTextBox()->text(), connection);
    EXPECT_EQ(menu->connectionText(), connection);
    EXPECT_EQ(session()->texts.connectionString, connection);
    EXPECT_TRUE(session()->connected);
    EXPECT_EQ(session()->tables, kSampleTables);
    EXPECT_EQ(session()->values.connectMode, 3);
    EXPECT_EQ(session()->values.databaseName, "shop");
    EXPECT_EQ(session()->values.dbTypeValue, "OleDB");
    // NoCreat=1 is set here. The later test shows that a typed string has to carry NoCreat=0
    // before the driver may create a new file.
    EXPECT_EQ(session()->odbcConnectionString, "Driver={SQLite3};Database=" + kSample + ";NoCreat=1;");
    EXPECT_EQ(session()->identifierQuote, "\"");
    ASSERT_TRUE(f.session.database());
    EXPECT_TRUE(f.session.database()->isOpen());
    // settle() runs the pending events. The window closes only then, so window() is checked after
    // it and not before.
    settle();
    EXPECT_FALSE(window()) << "closes after a successful connect";
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("hlp1"))->isVisible());
    // Each entry in the list file is a digit, then the text, then CRLF. This frame writes "1"; the
    // typed-string frame writes "2" (see OtherFrameOdbcStringKeepsItsPasswordOutOfEveryFile).
    EXPECT_EQ(listFile(), "1" + kSample + "\r\n");

    // Views, with the file chosen through "Search..." this time.
    openConnectWindow();
    ASSERT_TRUE(window());
    // The hook takes the place of the file dialog. It checks that the dialog would open on "*.mdb"
    // and returns the sample path, so Command15 fills "adb" without any real dialog.
    window()->setFileChooser([](QWidget *, const QString &initial) {
        EXPECT_EQ(initial, "*.mdb");
        return kSample;
    });
    // The dbo(1) option switches the listing from tables to views. The sample has the single view
    // ORDER_TOTALS.
    click("dbo(1)");
    ASSERT_TRUE(child<QRadioButton>("dbo(1)")->isChecked());
    click("Command15");
    EXPECT_EQ(list("adb")->currentText(), kSample);
    click("Command12");
    waitForConnect();
    EXPECT_EQ(tables(), QStringList({"ORDER_TOTALS"}));
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_TRUE(f.messages.texts.isEmpty());
    settle();
    EXPECT_FALSE(window());
    // Connecting the same path a second time must not add a duplicate line to the list file.
    EXPECT_EQ(listFile(), "1" + kSample + "\r\n") << "a file chosen again is listed once";
}

// A typed ODBC string with PWD connects. The panels show the password as ***, connectionText keeps
// it whole, and the list file stores an empty PWD=.
TEST_F(SqliteConnectWindow, OtherFrameOdbcStringKeepsItsPasswordOutOfEveryFile)
{
    const QString typed = QStringLiteral("Driver=SQLite3;Database=") + kSample + QStringLiteral(";PWD=s3cret-pw;");
    typeInto("ocnx", typed);
    click("Command13");
    waitForConnect();

    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    const QString masked = QStringLiteral("Driver=SQLite3;Database=") + kSample + QStringLiteral(";PWD=***;");
    EXPECT_EQ(menu->statusPanel(1)->text(), masked);
    EXPECT_EQ(menu->connectionTextBox()->text(), masked);
    EXPECT_EQ(menu->connectionText(), typed) << "kept whole for generation";
    // connectMode is 4 here and 3 for the file frame. databaseName stays empty because no name is
    // taken from a typed string.
    EXPECT_EQ(session()->values.connectMode, 4);
    EXPECT_EQ(session()->values.dbTypeValue, "ODBC");
    EXPECT_EQ(session()->values.databaseName, "");
    settle();
    ASSERT_FALSE(window());
    // The "2" prefix marks a typed string, and the password value is removed rather than masked.
    EXPECT_EQ(listFile(), "2Driver=SQLite3;Database=" + kSample + ";PWD=;\r\n");
    // expectSecretInNoFile searches the written files for the typed password value.
    expectSecretInNoFile("s3cret-pw");
}

TEST_F(SqliteConnectWindow, MissingFileIsNotOpenedNorCreated)
{
    typeInto("adb", kSample);
    click("Command12");
    waitForConnect();
    ASSERT_EQ(tables(), kSampleTables);
    settle();

    // Close Connection after a good connect: no message, the list stays.
    openConnectWindow();
    // Command6 after a good connect drops the database and clears the label, the status and the
    // connection text. It leaves the table list as it was and posts no message.
    click("Command6");
    EXPECT_FALSE(f.session.database());
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_FALSE(session()->connected);
    EXPECT_EQ(tables(), kSampleTables);
    EXPECT_TRUE(f.messages.texts.isEmpty());

    // programDir is the fixture's folder. This name is never created there, so the connect has to
    // fail.
    const QString missing = programDir.filePath(QStringLiteral("no-such-shop.db"));
    typeInto("adb", missing);
    click("Command12");
    waitForConnect();
    // A failure gives one short message. Its detail names SQLite and the missing path.
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    ASSERT_EQ(f.messages.details.size(), 1);
    EXPECT_TRUE(f.messages.details[0].contains(QLatin1String("SQLite"))) << f.messages.details[0].toStdString();
    EXPECT_TRUE(f.messages.details[0].contains(QStringLiteral("The database file %1 does not exist").arg(missing)))
        << f.messages.details[0].toStdString();
    EXPECT_FALSE(QFile::exists(missing)) << "an empty database was created in its place";
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_FALSE(session()->connected);
    // databaseName still holds "shop" from the first connect, so a failed connect overwrites none
    // of the session values.
    EXPECT_EQ(session()->values.databaseName, "shop") << "nothing is taken from a connect that failed";
    EXPECT_EQ(tables(), kSampleTables) << "unchanged from the previous connection";
    ASSERT_TRUE(window()) << "stays open after a failure";

    // Command6 with nothing open does post a message. This differs from the Command6 at the start
    // of this test.
    click("Command6");
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened", "Not connected"}));
}

// The same typo in "Other Connections" must not create an empty database and say "Connected".
TEST_F(SqliteConnectWindow, OtherStringNamingAMissingSqliteFileDoesNotConnect)
{
    // The same missing-file case, but through the typed-string box "ocnx".
    const QString missing = programDir.filePath(QStringLiteral("typo.db"));
    typeInto("ocnx", QStringLiteral("Driver=SQLite3;Database=") + missing + QStringLiteral(";"));
    click("Command13");
    waitForConnect();
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    ASSERT_EQ(f.messages.details.size(), 1);
    EXPECT_TRUE(f.messages.details[0].contains(QStringLiteral("The database file %1 does not exist").arg(missing)))
        << f.messages.details[0].toStdString();
    EXPECT_FALSE(QFile::exists(missing)) << "an empty database was created in its place";
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_FALSE(session()->connected);
    // A string that failed to connect is not added to the history of "ocnx".
    EXPECT_TRUE(itemsOf(list("ocnx")).isEmpty()) << "a string that never connected is not remembered";
    ASSERT_TRUE(window());

    // The driver may still be asked to make a new file, by saying so.
    const QString made = programDir.filePath(QStringLiteral("new.db"));
    // NoCreat=0 in the typed string is the one way shown here to get the driver to create the
    // file.
    typeInto("ocnx", QStringLiteral("Driver=SQLite3;Database=") + made + QStringLiteral(";NoCreat=0;"));
    click("Command13");
    waitForConnect();
    EXPECT_TRUE(session()->connected);
    EXPECT_TRUE(QFile::exists(made));
}

// The builder after a connect to the sample, its files written into a folder of the test.
struct SqliteBuilderWindow : DbWindowTest {
    // The folder that receives the generated project. connectSample points kProjectPath at it.
    QTemporaryDir out;

    // Links Ressources into programDir so the generator finds its templates relative to the
    // program folder. Because of the ASSERT, the test ends if the link cannot be made.
    void SetUp() override
    {
        DbWindowTest::SetUp();
        // The project templates the runs copy, beside the program as installed.
        ASSERT_TRUE(QFile::link(QStringLiteral(ORVALA_BINARY_DIR "/Ressources"), programDir.filePath(QStringLiteral("Ressources"))));
    }
    void connectSample()
    {
        // The project path is written before the connect. The test that reads shop_Web/Data_Access
        // under out depends on this.
        f.settings.write(settings::kProjectPath, out.path() + QLatin1Char('/'));
        typeInto("adb", kSample);
        click("Command12");
        waitForConnect();
        settle();
    }
    // Clicks the menu's Command(1) button and fetches the Builder tool window. qobject_cast gives
    // null if that window is not an fvbgen, and the callers ASSERT against that.
    ui::fvbgen *openBuilder()
    {
        QTest::mouseClick(menu->findChild<QWidget *>(QStringLiteral("Command(1)")), Qt::LeftButton);
        return qobject_cast<ui::fvbgen *>(menu->toolWindow(ui::ToolWindow::Builder));
    }
    static void press(QWidget *window, const char *name)
    {
        QTest::mouseClick(window->findChild<QWidget *>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Reads the "dbn" box. After the sample connect it holds "shop_", formed from the database
    // name "shop".
    static QString prefix(QWidget *window) { return window->findChild<QLineEdit *>(QStringLiteral("dbn"))->text(); }
};

// After a connect to a file that is not there, the builder neither lists a new
// catalogue nor names the files after the failed name, and generates nothing:
// it says why.
TEST_F(SqliteBuilderWindow, GeneratesNothingAfterAFailedReconnect)
{
    connectSample();
    // QPointer turns null if the builder is deleted, so the ASSERT on it at 215 shows whether the
    // failed reconnect left the window alive.
    QPointer<ui::fvbgen> before = openBuilder();
    ASSERT_TRUE(before);
    EXPECT_EQ(prefix(before), "shop_");

    openConnectWindow();
    typeInto("adb", programDir.filePath(QStringLiteral("missing.db")));
    click("Command12");
    waitForConnect();
    ASSERT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    // Cleared so that only the builder's refusals are counted at 227.
    f.messages.texts.clear();

    // The builder left open refuses, and so does one opened now.
    ASSERT_TRUE(before);
    press(before, "tadd(0)");
    press(before, "Command11");
    // Closing every sub-window forces the next openBuilder to build a new window from the session
    // as it now stands.
    menu->mdiArea()->closeAllSubWindows();
    settle();
    ui::fvbgen *builder = openBuilder();
    ASSERT_TRUE(builder);
    EXPECT_EQ(prefix(builder), "shop_") << "the prefix of the last connection, never of the failed one";
    press(builder, "tadd(0)");
    press(builder, "Command11");
    press(builder, "Command19");
    EXPECT_FALSE(builder->isBusy());
    // The presses on both builders together must yield exactly three notConnectedText messages and
    // nothing else.
    EXPECT_EQ(f.messages.texts, QStringList(3, ui::notConnectedText()));
    // Walks out recursively. Any file found means something was generated, and next() names it
    // only when the expectation fails.
    QDirIterator written(out.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    EXPECT_FALSE(written.hasNext()) << "written: " << written.next().toStdString();
}

// From the builder, a run generates from the connection on a worker: the class
// file holds the columns, and the preview the latest lines of this run only.
TEST_F(SqliteBuilderWindow, GeneratesFromTheConnectionOnAWorker)
{
    connectSample();
    ui::fvbgen *builder = openBuilder();
    ASSERT_TRUE(builder);
    press(builder, "tadd(0)");
    auto *preview = builder->findChild<QPlainTextEdit *>(QStringLiteral("gnl"));
    QStringList previews;
    for (int run = 0; run < 2; ++run) {
        press(builder, "Command11");
        // qWaitFor keeps the event loop running, so the worker's completion reaches the builder.
        // It gives up after 30 s.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !builder->isBusy(); }, 30000));
        previews.append(preview->toPlainText());
    }
    EXPECT_EQ(f.messages.texts, QStringList(2, QStringLiteral("End of Generation")));
    // Two identical runs with equal previews show that the preview is cleared at the start of each
    // run and does not accumulate.
    EXPECT_EQ(previews[1], previews[0]) << "the preview starts afresh at each run";
    EXPECT_TRUE(previews[1].endsWith(QLatin1String("End Namespace")));

    QFile classes(out.path() + QStringLiteral("/shop_Web/Data_Access/shop_Classes.vb"));
    ASSERT_TRUE(classes.open(QIODevice::ReadOnly));
    const QByteArray text = classes.readAll();
    EXPECT_TRUE(text.contains("CUSTOMER_ID")) << "the classes have their columns";
    EXPECT_FALSE(text.contains("For i = 1 To 0"));
}

TEST_F(SqliteConnectWindow, TwentyThousandTablesListWhileEventsRun)
{
    constexpr int kTables = 20000;
    const QString file = QStringLiteral(ORVALA_MANY_TABLES_DB);
    QStringList expected;
    for (int i = 0; i < kTables; ++i)
        expected.append(QStringLiteral("T_%1").arg(i, 5, 10, QLatin1Char('0')));

    // The list fills in batches while the window goes on working.
    QList<int> countsSeen;
    // Each insertion records the list's count at that moment. A count strictly between 0 and 20000
    // proves that a partial batch was visible.
    QObject::connect(menu->tablesList()->model(), &QAbstractItemModel::rowsInserted,
                     [&] { countsSeen.append(menu->tablesList()->count()); });
    typeInto("adb", file);
    click("Command12");
    // isConnecting() is still true right after the click, so the load continues while
    // waitForConnect runs the event loop.
    EXPECT_TRUE(window()->isConnecting()) << "the click returned before the load ended";
    waitForConnect();

    EXPECT_TRUE(f.messages.texts.isEmpty()) << f.messages.details.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(tables(), expected);
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_TRUE(session()->connected);
    EXPECT_TRUE(std::any_of(countsSeen.begin(), countsSeen.end(), [](int n) { return n > 0 && n < kTables; }))
        << "the list did not fill in batches";
}

} // namespace
} // namespace orvala::test
