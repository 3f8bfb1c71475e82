/*
 * Connects through each path the window offers and checks what a connect shows and sets.
 * connectMode records the path: 0 after an Oracle service, 1 after choosing a schema, 2 for a SQL
 * Server catalog, 3 for an Access file and 4 for an ODBC string. Each test checks the FakeDatabase
 * calls, the session, the main menu's status panel and connection box, the settings, the keyring
 * and the list file. db.onOpen runs on the connect's own thread, so a semaphore there holds a
 * connect open while the UI thread keeps going.
 */
#include "connect_window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QSemaphore>

// Connecting in each of the four ways, and what a connect shows and sets.

using namespace orvala;
using namespace orvala::test;
using namespace orvala::ui;

TEST_F(ConnectWindowTest, OracleServiceThenSchemaByKeyboard)
{
    // One entry of each kind, out of kind order; the file written at close comes back ordered by
    // prefix.
    writeList({"0ORCL", "3Shop", "1C:\\data\\shop.mdb", "2DSN=old"});
    // A stored login for service ORCL, so picking that service fills the user and password boxes.
    f.settings.write(settings::kOracleUser, QStringLiteral("ORCL"), QStringLiteral("scott"));
    f.keyring.store(settings::kOraclePasswordService, QStringLiteral("ORCL"), QStringLiteral("tiger"));
    // One answer gives the schema list for the Oracle connect; the other answers only the table
    // query whose criteria name schema HR and TABLE.
    db.answer(17, std::nullopt, FakeDatabase::names("SCHEMA_NAME", {"HR", "SCOTT"}));
    db.answer(20, QStringList{"", "HR", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"EMP", "DEPT"}));
    start();

    ASSERT_TRUE(window());
    EXPECT_EQ(window()->windowTitle(), "DataBase Connection");
    EXPECT_EQ(itemsOf(list("db")), QStringList({"ORCL"}));
    EXPECT_EQ(itemsOf(list("adb")), QStringList({"C:\\data\\shop.mdb"}));
    EXPECT_EQ(itemsOf(list("ocnx")), QStringList({"DSN=old"}));
    EXPECT_EQ(itemsOf(list("sdb")), QStringList({"Shop"}));
    // The list holds ORCL, but nothing is selected until the user picks it.
    EXPECT_EQ(list("db")->currentText(), "");
    // With no provider setting the SQL Server provider box shows SQLOLEDB.1.
    EXPECT_EQ(text("spro")->text(), "SQLOLEDB.1");
    saveScreenshot(menu.get(), QStringLiteral("fconnect"));

    // Picking the service brings its login back; Tab walks the frame; Enter connects.
    list("db")->setFocus();
    // Down selects the first entry, and that selection loads the stored login.
    QTest::keyClick(list("db"), Qt::Key_Down);
    EXPECT_EQ(list("db")->currentText(), "ORCL");
    EXPECT_EQ(text("uid")->text(), "scott");
    EXPECT_EQ(text("pwd")->text(), "tiger");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text("uid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text("pwd"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QCheckBox>("c1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(child<QCheckBox>("c1")->isChecked());
    // Return in the password box starts the connect even though focus had moved on to c1.
    QTest::keyClick(text("pwd"), Qt::Key_Return);
    waitForConnect();

    // Built in the order Provider, Data Source, User Id, Password, and passed to the driver
    // unmasked.
    EXPECT_EQ(db.openedWith, QStringList({"Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;"}));
    EXPECT_EQ(session()->texts.connectionString, "Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;");
    // The status panel shows only the provider and data source, never the login.
    EXPECT_EQ(menu->statusPanel(1)->text(), "Provider=MSDAORA;Data Source=ORCL");
    // The connection box shows a reordered form with the password masked, while connectionText
    // keeps the real value.
    EXPECT_EQ(menu->connectionTextBox()->text(), "Password=***;User ID=scott;Data Source=ORCL;");
    EXPECT_EQ(menu->connectionText(), "Password=tiger;User ID=scott;Data Source=ORCL;");
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    // An Oracle connect lists the schemas in o and leaves the table list empty until one is
    // chosen.
    EXPECT_EQ(itemsOf(list("o")), QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(list("o")->currentText(), "");
    EXPECT_EQ(menu->tablesList()->count(), 0);
    EXPECT_EQ(session()->values.connectMode, 0);
    EXPECT_TRUE(session()->connected);
    EXPECT_EQ(session()->schemas, QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(session()->values.dbTypeValue, "Oracle");
    EXPECT_EQ(session()->values.sampleQuerySuffix, " where rownum<2");
    EXPECT_EQ(f.values.WildcardChar, "%");
    EXPECT_EQ(f.settings.read(settings::kOracleUser, QStringLiteral("ORCL")), "scott");
    EXPECT_EQ(f.keyring.read(settings::kOraclePasswordService, QStringLiteral("ORCL")), QString("tiger"));
    EXPECT_EQ(text("fmain")->text(), "");
    EXPECT_EQ(text("pc")->text(), "");
    ASSERT_TRUE(window()) << "stays open to choose a schema";
    EXPECT_EQ(QApplication::focusWidget(), list("o"));

    // Choosing a schema runs the table query, sending the chosen schema and TABLE as criteria.
    type(QStringLiteral("HR"), Qt::Key_Return);
    waitForConnect();
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList({"", "HR", "", "TABLE"}));
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"EMP", "DEPT"}));
    EXPECT_EQ(session()->tables, QStringList({"EMP", "DEPT"}));
    EXPECT_EQ(session()->values.connectMode, 1);
    EXPECT_EQ(session()->values.selectedSchema, "HR");
    EXPECT_EQ(session()->values.databaseName, "HR");
    EXPECT_EQ(session()->values.dbTypeValue, "Oracle") << "kept from the Oracle connect";
    settle();
    EXPECT_FALSE(window());
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("hlp1"))->isVisible());
    // Choosing a schema sets the hint countdown to more than 900.
    EXPECT_GT(f.values.HelpPanelCountdown, 900) << "the hint animation starts over";
    EXPECT_EQ(f.settings.read(settings::kOracleSavePassword), "1");
    // The OR of kinds is written in prefix order 0 to 3, whatever order the file was read in.
    EXPECT_EQ(listBytes(), QByteArray("0ORCL\r\n1C:\\data\\shop.mdb\r\n2DSN=old\r\n3Shop\r\n"));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(ConnectWindowTest, SqlServerFailureThenSuccessClosesTheOtherWindows)
{
    // A password stored earlier for catalog Shop, so the test can see the unticked save box remove
    // it.
    f.keyring.store(settings::kSqlServerPasswordService, QStringLiteral("Shop"), QStringLiteral("old"));
    db.opens = false;
    start();
    // Factories for two tool windows; each call builds a new widget named probe0, probe1 and so
    // on, so a closed window is not mistaken for a reopened one.
    int probes = 0;
    for (ToolWindow tool : {ToolWindow::Builder, ToolWindow::CssBuilder})
        menu->registerToolWindow(tool, {[&probes](fmenu &) {
                                             auto *w = new QWidget;
                                             w->setObjectName(QStringLiteral("probe%1").arg(probes++));
                                             return w;
                                         }});

    list("sdb")->setFocus();
    type(QStringLiteral("Shop"), Qt::Key_Tab);
    type(QStringLiteral("sa"), Qt::Key_Tab);
    type(QStringLiteral("pw"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QCheckBox>("sc1")); // left unticked
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The server box comes last in the Tab order, and Return there connects.
    type(QStringLiteral("srv1"), Qt::Key_Return);
    waitForConnect();

    // Built as Provider, Initial Catalog, Data Source, User Id, Password from the typed fields.
    EXPECT_EQ(db.openedWith, QStringList({"Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;"}));
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    // The detail text comes from the refused open and is shown beside the message.
    EXPECT_EQ(f.messages.details, QStringList({"28000: Login failed for user 'sa'"}));
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectionTextBox()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_FALSE(session()->connected);
    EXPECT_EQ(session()->values.dbTypeValue, "") << "a connect that failed sets nothing";
    // The login is stored whether or not the connection opened; the unticked box clears the password.
    EXPECT_EQ(f.settings.read(settings::kSqlServerUser, QStringLiteral("Shop")), "sa");
    EXPECT_EQ(f.settings.read(settings::kSqlServerSource, QStringLiteral("Shop")), "srv1");
    EXPECT_FALSE(f.keyring.read(settings::kSqlServerPasswordService, QStringLiteral("Shop")));
    EXPECT_TRUE(itemsOf(list("sdb")).isEmpty()) << "a catalog that never connected is not remembered";
    ASSERT_TRUE(window());

    // With no connection open, this button shows one more message and closes nothing.
    click("Command6");
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened", "Not connected"}));
    EXPECT_EQ(db.closes, 0);

    // Other windows are open when the next connect succeeds.
    db.opens = true;
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"CUSTOMERS", "ORDERS"}));
    // Three tool windows are open before the next connect, so the test can see which of them it
    // closes.
    menu->leftPanelClick(ToolWindow::Builder);
    menu->leftPanelClick(ToolWindow::CssBuilder);
    menu->leftPanelClick(ToolWindow::SchemaBrowser);
    QPointer<QWidget> builder = menu->toolWindow(ToolWindow::Builder), css = menu->toolWindow(ToolWindow::CssBuilder),
                      schema = menu->toolWindow(ToolWindow::SchemaBrowser);
    ASSERT_TRUE(builder && css && schema);
    menu->leftPanelClick(ToolWindow::Connection);
    // The fields typed before are still in the window and are used for this connect.
    click("Command5");
    waitForConnect();

    EXPECT_EQ(menu->statusPanel(1)->text(), "Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1");
    EXPECT_EQ(menu->connectionTextBox()->text(), "Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=***;");
    EXPECT_EQ(menu->connectionText(), "Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;");
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(session()->values.connectMode, 2);
    EXPECT_EQ(session()->values.selectedCatalog, "Shop");
    EXPECT_EQ(session()->values.databaseName, "Shop");
    EXPECT_EQ(session()->values.dbTypeValue, "SqlServer");
    EXPECT_EQ(session()->values.sampleQuerySuffix, "");
    settle();
    EXPECT_FALSE(window());
    // A successful connect closes the builder and the schema browser but leaves the CSS builder
    // open.
    EXPECT_FALSE(builder);
    EXPECT_FALSE(schema);
    EXPECT_TRUE(css) << "the CSS builder stays open";

    // Close Connection keeps the table list.
    menu->leftPanelClick(ToolWindow::Connection);
    EXPECT_EQ(itemsOf(list("sdb")), QStringList({"Shop"})) << "remembered once it connected";
    // With a connection open, the same button now closes it once, clears the connection display
    // and keeps the tables.
    click("Command6");
    EXPECT_EQ(db.closes, 1);
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_FALSE(session()->connected);
    EXPECT_EQ(session()->tables, QStringList({"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"CUSTOMERS", "ORDERS"}));
    // No message is added by a close that had a connection to close.
    EXPECT_EQ(f.messages.texts.size(), 2);
}

TEST_F(ConnectWindowTest, AccessFileChosenThroughSearch)
{
    start();
    // start creates the list file even when there is nothing to write.
    EXPECT_TRUE(QFile::exists(listPath())) << "an empty list file is created";
    EXPECT_EQ(listBytes(), QByteArray());
    QString chosen = QStringLiteral("/data/my.shop.mdb");
    // The chooser stub returns the initial name when chosen is empty, which is how a cancel looks
    // here.
    window()->setFileChooser([&chosen](QWidget *, const QString &initial) { return chosen.isEmpty() ? initial : chosen; });
    // The table list shows both answers in order: views first, then links.
    db.answer(20, QStringList{"", "", "", "VIEW"}, FakeDatabase::names("TABLE_NAME", {"V_SALES"}));
    db.answer(20, QStringList{"", "", "", "LINK"}, FakeDatabase::names("TABLE_NAME", {"REMOTE"}));

    click("Command15");
    EXPECT_EQ(list("adb")->currentText(), "/data/my.shop.mdb");
    chosen.clear(); // cancelled: the initial name stands
    click("Command15");
    // *.mdb is the name the window offers the chooser, and a cancel leaves it in the box.
    EXPECT_EQ(list("adb")->currentText(), "*.mdb");
    chosen = QStringLiteral("/data/my.shop.mdb");
    click("Command15");
    EXPECT_TRUE(itemsOf(list("adb")).isEmpty()) << "a file is remembered once it has connected";

    QTest::mouseClick(child<QWidget>("dbo(1)"), Qt::LeftButton);
    click("Command12");
    waitForConnect();
    const QString connection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/my.shop.mdb");
    EXPECT_EQ(session()->texts.connectionString, connection);
    EXPECT_EQ(menu->statusPanel(1)->text(), connection);
    EXPECT_EQ(menu->connectionText(), connection);
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"V_SALES", "REMOTE"}));
    EXPECT_EQ(session()->values.connectMode, 3);
    // The database name is the file name without its folder and only its last extension, so
    // my.shop.mdb gives my.shop.
    EXPECT_EQ(session()->values.databaseName, "my.shop");
    EXPECT_EQ(session()->values.dbTypeValue, "OleDB");
    settle();
    EXPECT_FALSE(window());
    EXPECT_EQ(listBytes(), QByteArray("1/data/my.shop.mdb\r\n"));
}

TEST_F(ConnectWindowTest, LargeCatalogueFillsTheListInBatches)
{
    QStringList names;
    // Large enough that filling the list in batches shows more than one count.
    for (int i = 0; i < 20000; ++i)
        names.append(QStringLiteral("TABLE_%1").arg(i));
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", names));
    start();

    QStringList countsSeen;
    // Records every value the count box shows while the tables load.
    QObject::connect(text("pc"), &QLineEdit::textChanged, [&](const QString &count) { countsSeen.append(count); });
    list("ocnx")->setFocus();
    type(QStringLiteral("DSN=big"), Qt::Key_Return);
    waitForConnect();

    EXPECT_EQ(menu->tablesList()->count(), 20000);
    EXPECT_EQ(menu->tablesList()->itemText(19999), "TABLE_19999");
    ASSERT_FALSE(countsSeen.isEmpty());
    EXPECT_EQ(countsSeen.last(), "") << "cleared at the end";
    // Once the empty values are removed, the counts must rise strictly and end at 20000.
    countsSeen.removeAll(QString());
    ASSERT_GE(countsSeen.size(), 2) << "the count moves during the load";
    for (int i = 1; i < countsSeen.size(); ++i)
        EXPECT_GT(countsSeen[i].toInt(), countsSeen[i - 1].toInt());
    EXPECT_EQ(countsSeen.last(), "20000");
    EXPECT_TRUE(session()->connected);
    EXPECT_EQ(session()->tables.size(), 20000);
}

// While the server has not answered, the windows keep working; closing the
// connection window then waits for the connect to end.
TEST_F(ConnectWindowTest, WindowsWorkWhileAConnectWaitsAndTheWindowClosesWhenItEnds)
{
    db.answer(20, QStringList{"", "", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"T"}));
    QSemaphore serverAnswers;
    // Releases the semaphore when the test leaves, so a failed check never leaves the connect
    // thread blocked.
    QSemaphoreReleaser answerAtTheEnd(serverAnswers);
    db.onOpen = [&serverAnswers] { serverAnswers.acquire(); }; // on the connect's own thread
    start();
    QPointer<fconnect> connectWindow = window();
    list("adb")->setFocus();
    // A path with no extension; the connect leaves the database name empty, as checked below.
    type(QStringLiteral("C:\\db\\noext"), Qt::Key_Return);
    EXPECT_TRUE(window()->isConnecting());
    // The window reports the open in progress while the server stays silent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("fmain")->text() == QLatin1String("Open connection"); }));

    // Another window opens and the frame asks every child to close meanwhile.
    QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("Command(6)")), Qt::LeftButton);
    EXPECT_TRUE(menu->toolWindow(ToolWindow::FileDates));
    // The frame asks every child to close while the connect is still waiting.
    menu->mdiArea()->closeAllSubWindows();
    settle();
    EXPECT_TRUE(connectWindow) << "a connecting window outlives the close";

    // The semaphore is released by hand here, so the releaser must not release it a second time.
    answerAtTheEnd.cancel();
    serverAnswers.release();
    waitForConnect();
    EXPECT_EQ(session()->values.databaseName, "");
    EXPECT_EQ(session()->values.dbTypeValue, "OleDB");
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"T"}));
    // settle runs on every poll until the window, closed earlier, is finally destroyed once the
    // connect has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        settle();
        return connectWindow.isNull();
    }));
}

// A second connect started while the first still waits for its server takes
// over: the first one, answering late, changes nothing.
TEST_F(ConnectWindowTest, ConnectStartedDuringAnotherTakesOver)
{
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"NEW_TABLE"}));
    QSemaphore firstAnswers;
    QSemaphoreReleaser answerAtTheEnd(firstAnswers);
    // Atomic because onOpen runs on the connects' own threads.
    std::atomic<int> opens = 0;
    db.onOpen = [&] {
        // Only the first open blocks; the second goes straight through.
        if (opens++ == 0)
            firstAnswers.acquire();
    };
    start();
    list("ocnx")->setFocus();
    type(QStringLiteral("DSN=first"), Qt::Key_Return);
    // Waits until the first connect is blocked inside its open before the second starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opens.load() == 1; }));
    list("ocnx")->setFocus();
    list("ocnx")->lineEdit()->selectAll();
    type(QStringLiteral("DSN=second"), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return session()->connected; }));
    EXPECT_EQ(session()->texts.connectionString, "DSN=second");
    // Any later change to the session would change this generation.
    const int generation = session()->generation;

    answerAtTheEnd.cancel();
    firstAnswers.release();
    // Lets the first connect finish and any result it queued reach the UI thread before checking.
    f.session.waitForBackground();
    QTest::qWait(50);
    settle();
    EXPECT_EQ(session()->generation, generation) << "the late answer changed the session";
    EXPECT_EQ(session()->texts.connectionString, "DSN=second");
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"NEW_TABLE"}));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(ConnectWindowTest, EditingTheMaskedConnectionTextKeepsThePassword)
{
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"T"}));
    start();
    list("sdb")->setFocus();
    type(QStringLiteral("Edited"), Qt::Key_Tab);
    type(QStringLiteral("sa"), Qt::Key_Tab);
    type(QStringLiteral("pw"), Qt::Key_Return);
    waitForConnect();
    // Data Source is empty because no server was typed.
    ASSERT_EQ(menu->connectionTextBox()->text().toStdString(), "Initial Catalog=Edited;Data Source=;User Id=sa;Password=***;");

    // The user adds a key at the end of the generated connection text.
    QLineEdit *box = menu->connectionTextBox();
    box->setFocus();
    // Moves the cursor to the end without selecting, so the keys typed after it append.
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("Pooling=false;"));
    // Keys added to the masked text are kept, with the real password put back for use.
    EXPECT_EQ(menu->connectionText(), "Initial Catalog=Edited;Data Source=;User Id=sa;Password=pw;Pooling=false;");
    EXPECT_EQ(box->text(), "Initial Catalog=Edited;Data Source=;User Id=sa;Password=***;Pooling=false;");
}

TEST_F(ConnectWindowTest, EveryControlFitsInsideItsFrame)
{
    start();
    QCoreApplication::processEvents();
    saveScreenshot(window(), QStringLiteral("fconnect"));
    for (auto *frame : window()->findChildren<QGroupBox *>()) {
        for (auto *control : frame->findChildren<QWidget *>()) {
            // Only visible, named controls placed directly in the frame are checked.
            if (!control->isVisible() || control->objectName().isEmpty() || control->parentWidget() != frame)
                continue;
            // The control's rectangle in frame coordinates must lie inside the frame's contents.
            const QRect inFrame(control->mapTo(frame, QPoint(0, 0)), control->size());
            EXPECT_TRUE(frame->contentsRect().contains(inFrame))
                << frame->title().toStdString() << " / " << control->objectName().toStdString();
            // A control shorter than its minimum size hint would clip its own contents.
            EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
        }
    }
}
