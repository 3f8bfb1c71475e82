#include "connect_window_fixture.h"

#include "app/yield_ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>

// Connecting in each of the four ways, and what a connect shows and sets.

using namespace orvala;
using namespace orvala::test;
using namespace orvala::ui;

TEST_F(ConnectWindowTest, OracleServiceThenSchemaByKeyboard)
{
    writeList({"0ORCL", "3Shop", "1C:\\data\\shop.mdb", "2DSN=old"});
    f.settings.write(settings::kOracleUser, QStringLiteral("ORCL"), QStringLiteral("scott"));
    f.keyring.store(settings::kOraclePasswordService, QStringLiteral("ORCL"), QStringLiteral("tiger"));
    db.answer(17, std::nullopt, FakeDatabase::names("SCHEMA_NAME", {"HR", "SCOTT"}));
    db.answer(20, QStringList{"", "HR", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"EMP", "DEPT"}));
    start();

    ASSERT_TRUE(window());
    EXPECT_EQ(window()->windowTitle(), "DataBase Connection");
    EXPECT_EQ(itemsOf(list("db")), QStringList({"ORCL"}));
    EXPECT_EQ(itemsOf(list("adb")), QStringList({"C:\\data\\shop.mdb"}));
    EXPECT_EQ(itemsOf(list("ocnx")), QStringList({"DSN=old"}));
    EXPECT_EQ(itemsOf(list("sdb")), QStringList({"Shop"}));
    EXPECT_EQ(list("db")->currentText(), "");
    EXPECT_EQ(text("spro")->text(), "SQLOLEDB.1");
    saveScreenshot(menu.get(), QStringLiteral("fconnect"));

    // Picking the service brings its login back; Tab walks the frame; Enter connects.
    list("db")->setFocus();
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
    QTest::keyClick(text("pwd"), Qt::Key_Return);

    EXPECT_EQ(db.openedWith, QStringList({"Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;"}));
    EXPECT_EQ(f.values.CurrentConnectionString, "Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;");
    EXPECT_EQ(menu->statusPanel(1)->text(), "Provider=MSDAORA;Data Source=ORCL");
    EXPECT_EQ(menu->connectionTextBox()->text(), "Password=***;User ID=scott;Data Source=ORCL;");
    EXPECT_EQ(menu->connectionText(), "Password=tiger;User ID=scott;Data Source=ORCL;");
    EXPECT_EQ(menu->connectedLabel()->text(), "Connected");
    EXPECT_EQ(itemsOf(list("o")), QStringList({"HR", "SCOTT"}));
    EXPECT_EQ(list("o")->currentText(), "");
    EXPECT_EQ(menu->tablesList()->count(), 0);
    EXPECT_EQ(f.values.ConnectMode, 0);
    EXPECT_EQ(f.values.IsConnected, 1);
    EXPECT_EQ(f.values.DbTypeValue, "Oracle");
    EXPECT_EQ(f.values.SampleQuerySuffix, " where rownum<2");
    EXPECT_EQ(f.values.WildcardChar, "%");
    EXPECT_EQ(f.settings.read(settings::kOracleUser, QStringLiteral("ORCL")), "scott");
    EXPECT_EQ(f.keyring.read(settings::kOraclePasswordService, QStringLiteral("ORCL")), QString("tiger"));
    EXPECT_EQ(text("fmain")->text(), "");
    EXPECT_EQ(text("pc")->text(), "");
    ASSERT_TRUE(window()) << "stays open to choose a schema";
    EXPECT_EQ(QApplication::focusWidget(), list("o"));

    type(QStringLiteral("HR"), Qt::Key_Return);
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList({"", "HR", "", "TABLE"}));
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"EMP", "DEPT"}));
    EXPECT_EQ(f.values.ConnectMode, 1);
    EXPECT_EQ(f.values.SelectedSchema, "HR");
    EXPECT_EQ(f.values.DatabaseName, "HR");
    settle();
    EXPECT_FALSE(window());
    EXPECT_TRUE(menu->findChild<QWidget *>(QStringLiteral("hlp1"))->isVisible());
    EXPECT_GT(f.values.HelpPanelCountdown, 900) << "the hint animation starts over";
    EXPECT_EQ(f.settings.read(settings::kOracleSavePassword), "1");
    EXPECT_EQ(listBytes(), QByteArray("0ORCL\r\n1C:\\data\\shop.mdb\r\n2DSN=old\r\n3Shop\r\n"));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(ConnectWindowTest, SqlServerFailureThenSuccessClosesTheOtherWindows)
{
    f.keyring.store(settings::kSqlServerPasswordService, QStringLiteral("Shop"), QStringLiteral("old"));
    db.opens = false;
    start();
    int probes = 0;
    for (int index : {1, 4})
        menu->registerToolWindow(index, {[&probes](fmenu &) {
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
    type(QStringLiteral("srv1"), Qt::Key_Return);

    EXPECT_EQ(db.openedWith, QStringList({"Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;"}));
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    EXPECT_EQ(f.messages.details, QStringList({"28000: Login failed for user 'sa'"}));
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectionTextBox()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(f.values.IsConnected, 0);
    // The login is stored whether or not the connection opened; the unticked box clears the password.
    EXPECT_EQ(f.settings.read(settings::kSqlServerUser, QStringLiteral("Shop")), "sa");
    EXPECT_EQ(f.settings.read(settings::kSqlServerSource, QStringLiteral("Shop")), "srv1");
    EXPECT_FALSE(f.keyring.read(settings::kSqlServerPasswordService, QStringLiteral("Shop")));
    EXPECT_EQ(itemsOf(list("sdb")), QStringList({"Shop"}));
    ASSERT_TRUE(window());

    click("Command6");
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened", "Not connected"}));
    EXPECT_EQ(db.closes, 0);

    // Other windows are open when the next connect succeeds.
    db.opens = true;
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"CUSTOMERS", "ORDERS"}));
    menu->leftPanelClick(1);
    menu->leftPanelClick(4);
    menu->leftPanelClick(7);
    QPointer<QWidget> builder = menu->toolWindow(1), css = menu->toolWindow(4), schema = menu->toolWindow(7);
    ASSERT_TRUE(builder && css && schema);
    menu->leftPanelClick(0);
    click("Command5");

    EXPECT_EQ(menu->statusPanel(1)->text(), "Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1");
    EXPECT_EQ(menu->connectionTextBox()->text(), "Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=***;");
    EXPECT_EQ(menu->connectionText(), "Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;");
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(f.values.ConnectMode, 2);
    EXPECT_EQ(f.values.SelectedCatalog, "Shop");
    EXPECT_EQ(f.values.DatabaseName, "Shop");
    EXPECT_EQ(f.values.DbTypeValue, "SqlServer");
    EXPECT_EQ(f.values.SampleQuerySuffix, "");
    settle();
    EXPECT_FALSE(window());
    EXPECT_FALSE(builder);
    EXPECT_FALSE(schema);
    EXPECT_TRUE(css) << "the CSS builder stays open";

    // Close Connection keeps the table list.
    menu->leftPanelClick(0);
    click("Command6");
    EXPECT_EQ(db.closes, 1);
    EXPECT_EQ(menu->statusPanel(1)->text(), "Not connected");
    EXPECT_EQ(menu->connectedLabel()->text(), "");
    EXPECT_EQ(menu->connectionText(), "");
    EXPECT_EQ(f.values.IsConnected, 0);
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(f.messages.texts.size(), 2);
}

TEST_F(ConnectWindowTest, AccessFileChosenThroughSearch)
{
    start();
    EXPECT_TRUE(QFile::exists(listPath())) << "an empty list file is created";
    EXPECT_EQ(listBytes(), QByteArray());
    QString chosen = QStringLiteral("/data/my.shop.mdb");
    window()->setFileChooser([&chosen](QWidget *, const QString &initial) { return chosen.isEmpty() ? initial : chosen; });
    db.answer(20, QStringList{"", "", "", "VIEW"}, FakeDatabase::names("TABLE_NAME", {"V_SALES"}));
    db.answer(20, QStringList{"", "", "", "LINK"}, FakeDatabase::names("TABLE_NAME", {"REMOTE"}));

    click("Command15");
    EXPECT_EQ(list("adb")->currentText(), "/data/my.shop.mdb");
    chosen.clear(); // cancelled: the initial name stands
    click("Command15");
    EXPECT_EQ(list("adb")->currentText(), "*.mdb");
    chosen = QStringLiteral("/data/my.shop.mdb");
    click("Command15");
    EXPECT_EQ(itemsOf(list("adb")), QStringList({"/data/my.shop.mdb", "*.mdb"}));

    QTest::mouseClick(child<QWidget>("dbo(1)"), Qt::LeftButton);
    click("Command12");
    EXPECT_EQ(f.values.CurrentConnectionString, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/my.shop.mdb");
    EXPECT_EQ(menu->statusPanel(1)->text(), f.values.CurrentConnectionString);
    EXPECT_EQ(menu->connectionText(), f.values.CurrentConnectionString);
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"V_SALES", "REMOTE"}));
    EXPECT_EQ(f.values.ConnectMode, 3);
    EXPECT_EQ(f.values.DatabaseName, "my.shop");
    EXPECT_EQ(f.values.DbTypeValue, "OleDB");
    settle();
    EXPECT_FALSE(window());
    EXPECT_EQ(listBytes(), QByteArray("1/data/my.shop.mdb\r\n1*.mdb\r\n"));
}

TEST_F(ConnectWindowTest, LargeCatalogueFillsTheListWhileEventsRun)
{
    QStringList names;
    for (int i = 0; i < 20000; ++i)
        names.append(QStringLiteral("TABLE_%1").arg(i));
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", names));
    start();

    // A timer stands for the user's clicks: it must get its turn during the load.
    QStringList countsSeen;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { countsSeen.append(text("pc")->text()); });
    probe.start();
    list("ocnx")->setFocus();
    type(QStringLiteral("DSN=big"), Qt::Key_Return);
    probe.stop();

    EXPECT_EQ(menu->tablesList()->count(), 20000);
    EXPECT_EQ(menu->tablesList()->itemText(19999), "TABLE_19999");
    countsSeen.removeAll(QString());
    ASSERT_FALSE(countsSeen.isEmpty());
    EXPECT_LT(countsSeen.first().toInt(), 20000) << "the count moves during the load";
    EXPECT_EQ(f.values.IsConnected, 1);
}

TEST_F(ConnectWindowTest, WindowClosedDuringALoadClosesWhenItEnds)
{
    db.answer(20, QStringList{"", "", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"T"}));
    start();
    // The user closes the window while the connection opens; the load goes on
    // letting events run, and the window must outlive it.
    QPointer<fconnect> connectWindow = window();
    bool deletedDuringLoad = false;
    db.onOpen = [this] { menu->mdiArea()->closeAllSubWindows(); };
    setYieldUiHook([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        deletedDuringLoad = deletedDuringLoad || !connectWindow;
    });
    list("adb")->setFocus();
    type(QStringLiteral("C:\\db\\noext"), Qt::Key_Return);
    setYieldUiHook([] { QCoreApplication::processEvents(); });

    EXPECT_FALSE(deletedDuringLoad);
    EXPECT_EQ(f.values.DatabaseName, "");
    EXPECT_EQ(f.values.DbTypeValue, "OleDB");
    EXPECT_EQ(itemsOf(menu->tablesList()), QStringList({"T"}));
    settle();
    EXPECT_FALSE(window());
}

TEST_F(ConnectWindowTest, EditingTheMaskedConnectionTextKeepsThePassword)
{
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"T"}));
    start();
    list("sdb")->setFocus();
    type(QStringLiteral("Edited"), Qt::Key_Tab);
    type(QStringLiteral("sa"), Qt::Key_Tab);
    type(QStringLiteral("pw"), Qt::Key_Return);
    ASSERT_EQ(menu->connectionTextBox()->text().toStdString(), "Initial Catalog=Edited;Data Source=;User Id=sa;Password=***;");

    // The user adds a key at the end of the generated connection text.
    QLineEdit *box = menu->connectionTextBox();
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("Pooling=false;"));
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
            if (!control->isVisible() || control->objectName().isEmpty() || control->parentWidget() != frame)
                continue;
            const QRect inFrame(control->mapTo(frame, QPoint(0, 0)), control->size());
            EXPECT_TRUE(frame->contentsRect().contains(inFrame))
                << frame->title().toStdString() << " / " << control->objectName().toStdString();
            EXPECT_GE(control->height(), control->minimumSizeHint().height()) << control->objectName().toStdString();
        }
    }
}
