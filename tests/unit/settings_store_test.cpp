/*
 * Checks that SettingsStore keeps values under awkward section and key names, returns defaults for
 * keys never written, and refuses any key that names a password. Values are written with one store
 * and read back with another made afterwards, so each check passes through the file.
 */
#include "app/settings_store.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace orvala;

TEST(SettingsStore, OddSectionAndKeyNamesRoundTrip)
{
    SettingsStore store;
    // These names hold separators, brackets, equals and comment signs, percent escapes, tildes,
    // outer blanks and non-ASCII letters. There is also an empty name and two names that differ
    // only in case; each must come back exactly as written.
    const QString odd[] = {
        QStringLiteral("ORCL"),
        QStringLiteral("db/with\\separators"),
        QStringLiteral("[section] = value; # comment"),
        QStringLiteral("100% ~ tilde"),
        QStringLiteral("General"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("Société Générale €"),
        QStringLiteral("%41"),
        QStringLiteral("~"),
        QString(),
        QStringLiteral("Case"),
        QStringLiteral("case"),
    };
    for (const QString &name : odd) {
        // Each name is used once as a section and once as a key, both in the same file.
        ASSERT_TRUE(store.write(QStringLiteral("tlk_net"), name, QStringLiteral("uid"), QStringLiteral("user of ") + name));
        ASSERT_TRUE(store.write(QStringLiteral("tlk_net"), QStringLiteral("keys"), name, QStringLiteral("key ") + name));
    }
    SettingsStore fresh; // reads the file again
    for (const QString &name : odd) {
        EXPECT_EQ(fresh.read(QStringLiteral("tlk_net"), name, QStringLiteral("uid"), QStringLiteral("-")),
                  QStringLiteral("user of ") + name)
            << name.toStdString();
        EXPECT_EQ(fresh.read(QStringLiteral("tlk_net"), QStringLiteral("keys"), name, QStringLiteral("-")),
                  QStringLiteral("key ") + name)
            << name.toStdString();
    }
    // decodeName undoes encodeName for every one of these names.
    for (const QString &name : odd)
        EXPECT_EQ(SettingsStore::decodeName(SettingsStore::encodeName(name)), name);
}

TEST(SettingsStore, MissingKeysReadTheirDefault)
{
    SettingsStore store;
    EXPECT_EQ(store.read(settings::kFileDatesPattern), QStringLiteral("*.*"));
    EXPECT_EQ(store.read(settings::kOracleSavePassword), QStringLiteral("0"));
    EXPECT_EQ(store.read(settings::kProjectPath), QString());
    // The second argument names a section; a section never written reads as empty.
    EXPECT_EQ(store.read(settings::kSqlServerUser, QStringLiteral("never written")), QString());

    ASSERT_TRUE(store.write(settings::kProjectPath, QStringLiteral("/tmp/projects/")));
    EXPECT_EQ(SettingsStore().read(settings::kProjectPath), QStringLiteral("/tmp/projects/"));
}

TEST(SettingsStore, NeverTakesAPassword)
{
    SettingsStore store;
    ASSERT_TRUE(store.write(settings::kSqlServerUser, QStringLiteral("SHOP"), QStringLiteral("sa")));
    // Any key naming a password, in any case, alone or inside a longer name.
    for (const char *key : {"pwd", "PWD", "Password", "db_password", "SavedPwd", "passwd"})
        EXPECT_FALSE(store.write(QStringLiteral("tlk_nets"), QStringLiteral("SHOP"), QString::fromLatin1(key),
                                 QStringLiteral("s3cret-Passw0rd")))
            << key;
    // The "Save Password" box states are not passwords.
    EXPECT_TRUE(store.write(settings::kSqlServerSavePassword, QStringLiteral("1")));
    // Reads the raw file: the user name is there, and none of the refused password values is.
    QFile file(store.fileName(QStringLiteral("tlk_nets")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("sa"));
    EXPECT_FALSE(content.contains("s3cret-Passw0rd"));
}
