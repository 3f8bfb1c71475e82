/*
 * Points the session bus at a socket that does not exist, then checks that the system keyring
 * refuses to store a password, reports this in user-facing text and reads nothing back. It also
 * checks that no file under the XDG config or data folders holds the password, even after the
 * settings store has written the user name.
 */
#include "app/keyring.h"
#include "app/settings_store.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace orvala;

namespace {

// Every file under the test's own configuration and data folders.
bool anyFileContains(const QByteArray &needle)
{
    for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        QDirIterator it(qEnvironmentVariable(var), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Keyring, WithoutAKeyringNothingIsStoredAnywhere)
{
    // No session bus: the Secret Service cannot be reached.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvala-test-bus");

    SystemKeyring keyring(5000);
    const QString password = QStringLiteral("Keyring-Secret-4711");
    const auto result = keyring.store(QString::fromLatin1(settings::kSqlServerPasswordService),
                                      QStringLiteral("SHOP"), password);
    EXPECT_NE(result, PasswordKeyring::Result::Stored);
    EXPECT_EQ(keyringResultText(result), QStringLiteral("No keyring available: password not saved"));
    EXPECT_FALSE(keyring.read(QString::fromLatin1(settings::kSqlServerPasswordService), QStringLiteral("SHOP")));

    SettingsStore store;
    // Writing an ordinary setting means the search below also covers what the settings store puts
    // on disk.
    store.write(settings::kSqlServerUser, QStringLiteral("SHOP"), QStringLiteral("sa"));
    EXPECT_FALSE(anyFileContains(password.toUtf8()));

    // Every check above is an EXPECT, so the test always reaches this line and puts the bus
    // address back for later tests in the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}
