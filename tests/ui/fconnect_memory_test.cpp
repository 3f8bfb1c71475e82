/*
 * Drives the connection window through the ConnectWindowTest fixture and checks what it writes
 * down. Each test seeds the list file with writeList, opens the window with start, types into its
 * boxes and waits for the connect, then closes the frame's subwindows and reads the file back with
 * listBytes. Each line of that file is a one-character kind prefix, the text and CRLF; the tests
 * compare exact bytes, so order and duplicates matter. FakeDatabase db decides through opens
 * whether a connect succeeds and through answer what a schema query returns.
 */
#include "connect_window_fixture.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QLabel>
#include <QMdiArea>

// What the connection window remembers: the lists in the list file, the logins in
// the settings, the passwords in the keyring and nowhere else.

using namespace orvala;
using namespace orvala::test;
using namespace orvala::ui;

namespace {

// A MemoryKeyring whose store always reports Unavailable, so saving a password fails as it would
// with no keyring at all.
class UnavailableKeyring : public MemoryKeyring {
public:
    Result store(const QString &, const QString &, const QString &) override { return Result::Unavailable; }
};

} // namespace

TEST_F(ConnectWindowTest, RememberedListsKeepOnlyWhatConnected)
{
    // Seeds a duplicate and odd lines: the test expects ORCL once, xSERVICE shown as SERVICE in
    // the Oracle list, the bare 3 as one empty SQL Server entry, and 7ignored and the empty line
    // in none of the lists checked.
    writeList({"0ORCL", "0ORCL", "xSERVICE", "3", "7ignored", "", "1C:\\a.mdb"});
    start();
    EXPECT_EQ(itemsOf(list("db")), QStringList({"ORCL", "SERVICE"}));
    EXPECT_EQ(itemsOf(list("sdb")), QStringList({""}));

    // Typed and left, or typed and refused by the server: not remembered.
    list("db")->setFocus();
    // Tab only leaves the box, so no connect runs and TYPO is never offered later.
    type(QStringLiteral("  TYPO  "), Qt::Key_Tab);
    // Every connect from here on is refused until opens is set back to true.
    db.opens = false;
    list("db")->setFocus();
    list("db")->lineEdit()->selectAll();
    type(QStringLiteral("  NEWSVC  "), Qt::Key_Return);
    waitForConnect();
    EXPECT_EQ(f.messages.texts, QStringList({"Connection not opened"}));
    EXPECT_EQ(itemsOf(list("db")), QStringList({"ORCL", "SERVICE"}));
    list("adb")->setFocus();
    // With opens still false this path is refused too, so the file list keeps only the seeded
    // entry.
    type(QStringLiteral("/data/missing.mdb"), Qt::Key_Return);
    waitForConnect();
    EXPECT_EQ(itemsOf(list("adb")), QStringList({"C:\\a.mdb"}));

    // Once it connects, the typed text is remembered trimmed.
    db.opens = true;
    list("db")->setFocus();
    list("db")->lineEdit()->selectAll();
    type(QStringLiteral("  NEWSVC  "), Qt::Key_Return);
    waitForConnect();
    // The surrounding spaces typed at both ends are gone from the box and from the remembered
    // entry.
    EXPECT_EQ(list("db")->currentText(), "NEWSVC");
    EXPECT_EQ(itemsOf(list("db")), QStringList({"ORCL", "SERVICE", "NEWSVC"}));

    text("spro")->setFocus();
    text("spro")->selectAll();
    // Tab commits the provider edit; the setting is checked only after the window has closed.
    type(QStringLiteral("MSOLEDBSQL"), Qt::Key_Tab);
    // The list file is compared only once the window is gone, after settle has run.
    menu->mdiArea()->closeAllSubWindows();
    settle();
    EXPECT_FALSE(window());
    // NEWSVC is appended after the seeded entries, SERVICE is written back with the 0 prefix, and
    // the lone 3, 7ignored and the empty line are dropped.
    EXPECT_EQ(listBytes(), QByteArray("0ORCL\r\n0SERVICE\r\n0NEWSVC\r\n1C:\\a.mdb\r\n"));
    EXPECT_EQ(f.settings.read(settings::kSqlServerProvider), "MSOLEDBSQL");
}

TEST_F(ConnectWindowTest, NoPasswordReachesAnyFile)
{
    UnavailableKeyring keyring;
    // This window gets the refusing keyring in place of the fixture's MemoryKeyring; the other
    // services stay shared.
    AppContext context{f.values, f.settings, keyring, f.messages, f.session};
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"T"}));
    start(&context);

    // A saved Oracle password without a keyring: not stored, and the status bar says so.
    db.opens = false;
    list("db")->setFocus();
    type(QStringLiteral("XE"), Qt::Key_Tab);
    type(QStringLiteral("system"), Qt::Key_Tab);
    type(QStringLiteral("tiger-pw"), Qt::Key_Tab);
    // Three Tabs from the service box reach the save-password box, which Space ticks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The connect is refused, yet the save is still tried and its failure shown in the status bar.
    click("Command3");
    waitForConnect();
    EXPECT_EQ(statusMessage(), "No keyring available: password not saved");
    EXPECT_FALSE(session()->connected);

    // A typed ODBC string with its password: masked on screen, kept whole for use.
    db.opens = true;
    const QString typed = QStringLiteral("Driver=SQLite3;Database=/tmp/s.db;PWD=s3cret-pw");
    list("ocnx")->setFocus();
    QTest::keyClicks(list("ocnx"), typed);
    click("Command13");
    waitForConnect();
    // The driver receives the whole typed string, password included.
    EXPECT_EQ(db.openedWith.last(), typed);
    // Masking replaces the value after PWD= with ***, both in the status panel and in the
    // connection box.
    EXPECT_EQ(menu->statusPanel(1)->text(), "Driver=SQLite3;Database=/tmp/s.db;PWD=***");
    EXPECT_EQ(menu->connectionTextBox()->text(), "Driver=SQLite3;Database=/tmp/s.db;PWD=***");
    EXPECT_EQ(menu->connectionText(), typed);
    EXPECT_EQ(session()->values.connectMode, 4);
    EXPECT_EQ(session()->values.dbTypeValue, "ODBC");
    EXPECT_EQ(session()->values.databaseName, "");
    settle();
    ASSERT_FALSE(window());
    // The ODBC entry is kept with its PWD value emptied.
    EXPECT_EQ(listBytes(), QByteArray("2Driver=SQLite3;Database=/tmp/s.db;PWD=\r\n")) << "XE never connected";

    // Scans the program folder and the XDG config and data folders, where the list file and the
    // settings are expected to be written.
    const QStringList folders = {programDir.path(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                                 qEnvironmentVariable("XDG_DATA_HOME")};
    int scanned = 0;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be read stops the test, since its contents could not be checked.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_FALSE(bytes.contains("s3cret-pw")) << file.fileName().toStdString();
            EXPECT_FALSE(bytes.contains("tiger-pw")) << file.fileName().toStdString();
            ++scanned;
        }
    }
    // Guards against a scan that passes only because it found nothing.
    EXPECT_GE(scanned, 2); // at least the list file and the settings file
}

TEST_F(ConnectWindowTest, ConnectionsMadeWithEnterAreRemembered)
{
    // One connect per box, each closed with Enter, with the list-file line its kind prefix should
    // produce.
    struct Case {
        const char *box;
        const char *typed;
        const char *line; // in the list file after the window closed
    };
    const Case cases[] = {
        {"adb", "/data/shop.mdb", "1/data/shop.mdb\r\n"},
        {"ocnx", "Driver=SQLite3;Database=/data/shop.db", "2Driver=SQLite3;Database=/data/shop.db\r\n"},
        {"sdb", "Shop", "3Shop\r\n"},
    };
    db.answer(20, std::nullopt, FakeDatabase::names("TABLE_NAME", {"T"}));
    start();
    for (const Case &c : cases) {
        // A successful connect closes the window, so each case after the first opens it again from
        // the left panel.
        if (!window())
            menu->leftPanelClick(ToolWindow::Connection);
        ASSERT_TRUE(window());
        list(c.box)->setFocus();
        type(QString::fromLatin1(c.typed), Qt::Key_Return);
        waitForConnect();
        EXPECT_TRUE(session()->connected) << c.box;
        settle();
        EXPECT_FALSE(window()) << c.box << ": a successful connect closes the window";
        // Checked with contains, since the lines from earlier cases stay in the file.
        EXPECT_TRUE(listBytes().contains(c.line)) << c.box << ": " << listBytes().toStdString();
    }
}

TEST_F(ConnectWindowTest, DeleteOnTheOpenDropDownForgetsAnEntry)
{
    // Two file entries and one ODBC entry, so the Delete can be seen to touch only the file list.
    writeList({"1/data/typo.mbd", "1/data/shop.mdb", "2DSN=old"});
    start();
    QComboBox *files = list("adb");
    ASSERT_EQ(itemsOf(files), QStringList({"/data/typo.mbd", "/data/shop.mdb"}));
    files->setFocus();
    files->showPopup();
    QAbstractItemView *view = files->view();
    view->setCurrentIndex(view->model()->index(0, 0));
    // Delete acts on the highlighted row of the open drop-down, here the first one.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(itemsOf(files), QStringList({"/data/shop.mdb"}));
    EXPECT_TRUE(view->isVisible()) << "the drop-down stays open";
    files->hidePopup();

    menu->mdiArea()->closeAllSubWindows();
    settle();
    EXPECT_FALSE(window());
    // Only the deleted entry is gone; the ODBC line is written back unchanged.
    EXPECT_EQ(listBytes(), QByteArray("1/data/shop.mdb\r\n2DSN=old\r\n"));
}
