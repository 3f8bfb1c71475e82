// How a connection that cannot be made fails: a server that never answers its
// login, a database file that is not there.
#include "database_fixture.h"
#include "data/streaming_connection.h"
#include "silent_server.h"

#include <QDir>

#include <chrono>
#include <future>

namespace orvala::test {
namespace {

TEST(PostgresLoginTimeout, ServerThatNeverAnswersIsGivenUpAfterTheSetting)
{
    // The fixture must have bound a port before a connection string is built from it; a zero port
    // stops the test here.
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    SettingsStore settings;
    ASSERT_TRUE(settings.write(settings::kLoginTimeout, QStringLiteral("2")));
    data::OdbcDatabase db(settings);
    const QString connection =
        QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=x;UID=u;PWD=p;").arg(server.port());
    // The open runs on its own thread so the test can bound its wait. The lambda captures db and
    // connection by reference, which holds because get() below waits for the thread before they
    // leave scope.
    auto attempt = std::async(std::launch::async, [&] {
        data::DataError error;
        const bool opened = db.open(connection, &error);
        return std::pair(opened, error);
    });
    // Far above the setting, far below the system's TCP timeout.
    const bool gaveUp = attempt.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    // Stopped before get(), which blocks until the attempt has ended, whether or not it ended
    // within the minute.
    server.stop();
    const auto [opened, error] = attempt.get();
    // Writes the default back so the 2 s written above does not stay in the store for later tests.
    settings.write(settings::kLoginTimeout, QString::fromLatin1(settings::kLoginTimeout.defaultValue));
    EXPECT_TRUE(gaveUp) << "still waiting for the server a minute after a 2 s login timeout";
    EXPECT_FALSE(opened);
    // The connection itself must record the 2 s taken from the setting, not merely fail.
    EXPECT_EQ(db.connection().loginTimeout(), 2);
    EXPECT_FALSE(error.message.isEmpty());
}

TEST(PostgresLoginTimeout, ConnectionsCarryTheSettingOrItsDefault)
{
    // A server started and destroyed in the inner scope leaves a port with nothing listening, so
    // every open below fails quickly and only the recorded timeout is checked.
    int closedPort = 0;
    {
        SilentServer server;
        closedPort = server.port();
    }
    ASSERT_GT(closedPort, 0);
    const QString connection =
        QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=x;UID=u;PWD=p;").arg(closedPort);
    SettingsStore settings;
    // Setting text and the timeout it must become: surrounding spaces are dropped (" 30 " gives
    // 30), while an empty, non-numeric or negative value gives 15, the default the test name
    // refers to.
    const std::pair<const char *, int> cases[] = {{"7", 7}, {" 30 ", 30}, {"", 15}, {"soon", 15}, {"-1", 15}};
    for (const auto &[value, seconds] : cases) {
        ASSERT_TRUE(settings.write(settings::kLoginTimeout, QString::fromUtf8(value)));
        // A fresh database object per case, so each one reads the value just written.
        data::OdbcDatabase db(settings);
        EXPECT_FALSE(db.open(connection)) << "nothing listens on port " << closedPort;
        EXPECT_EQ(db.connection().loginTimeout(), seconds) << value;
    }
    settings.write(settings::kLoginTimeout, QString::fromLatin1(settings::kLoginTimeout.defaultValue));
}

// The browser's own connections (queries, counts, exports) give up as the program's does.
TEST(PostgresLoginTimeout, StreamingConnectionsGiveUpAfterTheSetting)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    const QString connection =
        QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=x;UID=u;PWD=p;").arg(server.port());
    data::OdbcConnection streaming;
    auto attempt = std::async(std::launch::async, [&] {
        data::DataError error;
        // Unlike the two tests above, the 2 s timeout is passed in directly, with no settings
        // store involved.
        const bool opened = data::connectForStreaming(streaming, connection, 2, &error);
        return std::pair(opened, error);
    });
    const bool gaveUp = attempt.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    server.stop();
    const auto [opened, error] = attempt.get();
    EXPECT_TRUE(gaveUp) << "still waiting for the server a minute after a 2 s login timeout";
    EXPECT_FALSE(opened);
    EXPECT_EQ(streaming.loginTimeout(), 2);
    EXPECT_FALSE(error.message.isEmpty());
}

// The driver's own words ("connect failed") do not say that the file is missing.
TEST(SqliteMissingFile, ConnectionNotOpenedNamesTheMissingFile)
{
    SettingsStore settings;
    QTemporaryDir dir;
    // One name with each extension, both opened through the same Jet provider string; the
    // temporary folder is empty, so neither file exists.
    for (const char *name : {"no-such-shop.db", "no-such-base.mdb"}) {
        const QString missing = dir.filePath(QString::fromLatin1(name));
        data::OdbcDatabase db(settings);
        data::DataError error;
        EXPECT_FALSE(db.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + missing, &error));
        // The message must open with a sentence naming the full missing path.
        EXPECT_TRUE(error.message.startsWith(QStringLiteral("The database file %1 does not exist").arg(missing)))
            << error.text().toStdString();
        EXPECT_FALSE(QFile::exists(missing)) << "an empty database was made in its place";
    }
    // A file that is there but cannot be opened keeps the driver's own words.
    const QString folder = dir.filePath(QStringLiteral("a-folder.db"));
    // A folder with a database file name: the path exists, so the open fails for a reason other
    // than absence.
    ASSERT_TRUE(QDir().mkdir(folder));
    data::OdbcDatabase db(settings);
    data::DataError error;
    EXPECT_FALSE(db.open(QStringLiteral("Driver={SQLite3};Database=") + folder + QLatin1Char(';'), &error));
    EXPECT_FALSE(error.message.contains(QLatin1String("does not exist"))) << error.text().toStdString();
}

} // namespace
} // namespace orvala::test
