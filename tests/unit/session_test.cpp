// The one session of the program: replaced only by a connection that opened,
// snapshots that never change, and connects run on a worker that a later
// connect supersedes.
#include "data/connect_commands.h"
#include "data/connection_job.h"
#include "data/session.h"
#include "data/session_connector.h"

#include "../fake_database.h"
#include "../session_helpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace orvala;
using namespace orvala::data;
using orvala::test::handlesTo;

namespace {

// Runs events until `done` holds, for at most ten seconds.
bool waitFor(const std::function<bool()> &done)
{
    // Polls under a ten-second limit, processing events in slices of at most 10 ms so that signals
    // queued from other threads reach the test while it waits.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Checks `done` once more after the loop, so a condition met during the last slice still
    // counts; false means the ten seconds ran out.
    return done();
}

// Each test gets a fresh fake database, a session over it and a connector on that session.
// `finished` records each (connected, error) pair the connector reports, and `changes` counts the
// session's changed signals.
struct SessionTest : ::testing::Test {
    FakeDatabase db;
    Session session{handlesTo(db)};
    SessionConnector connector{session};
    QList<std::pair<bool, QString>> finished;
    int changes = 0;

    void SetUp() override
    {
        QObject::connect(&connector, &SessionConnector::finished,
                         [this](bool connected, const QString &error) { finished.append({connected, error}); });
        QObject::connect(&session, &Session::changed, [this] { ++changes; });
        // Primes the fake with a result naming CUSTOMERS and ORDERS, which the first test then
        // finds as the tables of the new snapshot.
        db.answer(20, QStringList{"", "", "", "TABLE"}, FakeDatabase::names("TABLE_NAME", {"CUSTOMERS", "ORDERS"}));
    }
    // Starts one connect and waits until the connector reports one more end than before; a
    // timed-out wait marks the test as failed.
    void connect(const ConnectCommand &command)
    {
        const qsizetype before = finished.size();
        connector.start({command.values.connectMode, false, command.values.selectedSchema}, nextState(command));
        ASSERT_TRUE(waitFor([&] { return finished.size() > before; }));
    }
};

} // namespace

TEST_F(SessionTest, ConnectThatOpensReplacesTheSessionAndOneThatFailsOnlyClosesIt)
{
    const SessionSnapshot before = session.snapshot();
    connect(accessConnect(QStringLiteral("/data/shop.mdb"), *session.snapshot()));
    ASSERT_EQ(finished.last(), std::make_pair(true, QString()));
    const SessionSnapshot shop = session.snapshot();
    EXPECT_TRUE(shop->connected);
    EXPECT_EQ(shop->generation, before->generation + 1);
    EXPECT_EQ(shop->tables, QStringList({"CUSTOMERS", "ORDERS"}));
    EXPECT_EQ(shop->values.databaseName, "shop");
    EXPECT_EQ(shop->values.dbTypeValue, "OleDB");
    EXPECT_TRUE(session.database());
    // The snapshot taken before the connect still reads as disconnected after the session moved
    // on.
    EXPECT_FALSE(before->connected) << "a snapshot never changes";
    EXPECT_EQ(changes, 1);

    // Every later open in the fake now fails, with the login error that `finished` passes on.
    db.opens = false;
    connect(sqlServerConnect(QStringLiteral("SQLOLEDB.1"), QStringLiteral("missing"), QStringLiteral("srv"),
                             QStringLiteral("sa"), QStringLiteral("pw"), *session.snapshot()));
    EXPECT_EQ(finished.last(), std::make_pair(false, QStringLiteral("28000: Login failed for user 'sa'")));
    const SessionSnapshot failed = session.snapshot();
    EXPECT_FALSE(failed->connected);
    EXPECT_FALSE(session.database());
    EXPECT_EQ(db.closes, 1) << "the previous connection is closed";
    EXPECT_EQ(failed->generation, shop->generation + 1);
    // Nothing of the failed connect is taken: the last connection's values and tables stay.
    EXPECT_EQ(failed->texts.connectionString, shop->texts.connectionString);
    EXPECT_EQ(failed->values.databaseName, "shop");
    EXPECT_EQ(failed->values.dbTypeValue, "OleDB");
    EXPECT_EQ(failed->tables, shop->tables);
    EXPECT_TRUE(shop->connected);

}

TEST_F(SessionTest, LaterConnectSupersedesOneStillWaitingForItsServer)
{
    QSemaphore firstAnswers;
    std::atomic<int> opens = 0;
    // Runs on the thread that opens. The first open blocks on the semaphore until the test
    // releases it, and later opens go straight through. `opens` is atomic because the test's
    // thread reads it too.
    db.onOpen = [&] {
        if (opens++ == 0)
            firstAnswers.acquire();
    };
    connector.start({4, false, {}}, nextState(otherConnect(QStringLiteral("DSN=first"), *session.snapshot())));
    ASSERT_TRUE(waitFor([&] { return opens.load() == 1; }));
    // Started while the first connect is still blocked inside its open; the session takes this
    // connection string.
    connect(otherConnect(QStringLiteral("DSN=second"), *session.snapshot()));
    EXPECT_EQ(session.snapshot()->texts.connectionString, "DSN=second");
    EXPECT_FALSE(connector.isRunning()) << "the window waits for the second connect only";

    // Lets the superseded open finish. No signal marks its end, so events run for a fixed 200 ms.
    // Afterwards the session must still hold the second connection, have changed only once, and
    // `finished` must hold one entry.
    firstAnswers.release();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(finished.size(), 1) << "the superseded connect reported its end";
    EXPECT_EQ(session.snapshot()->texts.connectionString, "DSN=second");
    EXPECT_EQ(changes, 1);
}

TEST_F(SessionTest, CloseKeepsTheLastValuesAndEndsTheConnection)
{
    connect(otherConnect(QStringLiteral("Driver=SQLite3;Database=/data/shop.db"), *session.snapshot()));
    const SessionSnapshot open = session.snapshot();
    // Closing keeps the open snapshot's values and tables, closes the fake's connection once and
    // makes a new, disconnected snapshot.
    session.close();
    EXPECT_EQ(db.closes, 1);
    EXPECT_FALSE(session.isConnected());
    EXPECT_EQ(session.snapshot()->generation, open->generation + 1);
    EXPECT_EQ(session.snapshot()->values.dbTypeValue, "ODBC");
    EXPECT_EQ(session.snapshot()->tables, open->tables);
}

// A job opens a connection of its own to its snapshot's database, reports in
// order on the window's thread, and is refused a snapshot without a connection.
TEST_F(SessionTest, JobWorksOnItsOwnConnectionToItsSnapshot)
{
    ConnectionJob job(session);
    QStringList reports;
    QStringList errors;
    QObject::connect(&job, &ConnectionJob::finished, [&](const QString &error) { errors.append(error); });
    // The job's work posts three reports, each capturing its index and whether the job's database
    // was open at posting; they must arrive in that order.
    auto work = [&reports](Database &database, const JobChannel &channel) {
        for (int i = 0; i < 3; ++i)
            channel.post([&reports, i, open = database.isOpen()] {
                reports.append(QStringLiteral("%1 %2").arg(i).arg(open));
            });
    };
    // Nothing has connected yet, so this snapshot has no connection and start refuses it.
    EXPECT_FALSE(job.start(session.snapshot(), work)) << "never connected";

    connect(otherConnect(QStringLiteral("DSN=shop"), *session.snapshot()));
    const SessionSnapshot shop = session.snapshot();
    // Forgets the open made by the connect, so the check below sees only the job's own open.
    db.openedWith.clear();
    ASSERT_TRUE(job.start(shop, work));
    EXPECT_FALSE(job.start(shop, work)) << "one work at a time";
    // The job's finished signal ends the wait; on success it carries an empty error.
    ASSERT_TRUE(waitFor([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(reports, QStringList({"0 1", "1 1", "2 1"}));
    EXPECT_EQ(errors, QStringList({""}));
    EXPECT_EQ(db.openedWith, QStringList({"DSN=shop"}));
    EXPECT_FALSE(job.isRunning());

    // Its connection does not open: the work does not run, and the job says why.
    db.opens = false;
    reports.clear();
    // Start still accepts a connected snapshot; the failure to open arrives only through finished,
    // carrying the fake's login error.
    ASSERT_TRUE(job.start(shop, work));
    ASSERT_TRUE(waitFor([&] { return errors.size() == 2; }));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(errors.last(), "28000: Login failed for user 'sa'");
}

TEST_F(SessionTest, JobThatGoesStopsItsWorkAndDropsItsReports)
{
    connect(otherConnect(QStringLiteral("DSN=shop"), *session.snapshot()));
    std::atomic<bool> stopSeen = false;
    QSemaphore working;
    int reports = 0;
    {
        ConnectionJob job(session);
        // The work says it has begun, spins until a stop is requested, then posts one report that
        // must never run.
        ASSERT_TRUE(job.start(session.snapshot(), [&](Database &, const JobChannel &channel) {
            working.release();
            while (!channel.stopRequested())
                QThread::msleep(1);
            stopSeen = true;
            channel.post([&reports] { ++reports; });
        }));
        // Waits until the work is running, so the job leaves scope in the middle of its work.
        working.acquire();
    }
    session.waitForBackground();
    EXPECT_TRUE(stopSeen);
    // Delivers anything already queued, so a report that had slipped through would have raised the
    // count.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0) << "a report ran after its job was gone";
}
