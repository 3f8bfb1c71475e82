/*
 * Keeps one QSettings INI file per application name, opened on first use and cached in open_ for
 * the life of the store. Every read and write builds a "section/key" path from encoded names; the
 * Key and LoginKey overloads only convert their fields and forward to the string versions. A write
 * is flushed to disk at once and reports the resulting status.
 */
#include "app/settings_store.h"

#include <QUrl>

namespace orvala {

namespace {
// QSettings treats '/' and '\' as group separators and folds some names; every
// character outside [A-Za-z0-9-._] is percent-encoded, '~' included so that the
// lone "~" can stand for the empty name, which QSettings cannot hold.
const QByteArray kAlsoEncode = "~";
// The only name that can encode to a lone "~", since encodeName always escapes a typed '~'.
const QString kEmptyName = QStringLiteral("~");

// A key that names a password, alone or inside a longer name ("db_password").
bool namesPassword(const QString &key)
{
    // Matching is by substring and ignores case, so "DB_Pwd" and "passwordHint" are both refused.
    for (const QLatin1String word : {QLatin1String("pwd"), QLatin1String("password"), QLatin1String("passwd")})
        if (key.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

QString composedKey(const QString &section, const QString &key)
{
    // Encoded names never contain '/', so the path always has exactly one group level.
    return SettingsStore::encodeName(section) + QLatin1Char('/') + SettingsStore::encodeName(key);
}
} // namespace

QString SettingsStore::encodeName(const QString &name)
{
    if (name.isEmpty())
        return kEmptyName;
    // The text goes to UTF-8 before escaping, so "a b/é" becomes "a%20b%2F%C3%A9".
    return QString::fromLatin1(name.toUtf8().toPercentEncoding(QByteArray(), kAlsoEncode));
}

QString SettingsStore::decodeName(const QString &encoded)
{
    if (encoded == kEmptyName)
        return QString();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

QSettings &SettingsStore::settingsFor(const QString &application) const
{
    // The map entry is created on first lookup; the mutable map lets const reads open a file.
    auto &slot = open_[application];
    if (!slot)
        slot = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Orvala"), application);
    return *slot;
}

QString SettingsStore::read(const QString &application, const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const QVariant v = settingsFor(application).value(composedKey(section, key));
    // A stored empty string is still valid, so it reads back as "" rather than the default.
    return v.isValid() ? v.toString() : defaultValue;
}

bool SettingsStore::write(const QString &application, const QString &section, const QString &key,
                          const QString &value)
{
    // Passwords belong to the keyring; the store never takes one.
    if (namesPassword(key))
        return false;
    QSettings &s = settingsFor(application);
    s.setValue(composedKey(section, key), value);
    s.sync();
    // status() reflects the sync just done.
    return s.status() == QSettings::NoError;
}

QString SettingsStore::read(const settings::Key &k) const
{
    return read(QString::fromUtf8(k.application), QString::fromUtf8(k.section), QString::fromUtf8(k.key),
                QString::fromUtf8(k.defaultValue));
}

bool SettingsStore::write(const settings::Key &k, const QString &value)
{
    return write(QString::fromUtf8(k.application), QString::fromUtf8(k.section), QString::fromUtf8(k.key),
                 value);
}

QString SettingsStore::read(const settings::LoginKey &k, const QString &section) const
{
    return read(QString::fromUtf8(k.application), section, QString::fromUtf8(k.key),
                QString::fromUtf8(k.defaultValue));
}

bool SettingsStore::write(const settings::LoginKey &k, const QString &section, const QString &value)
{
    return write(QString::fromUtf8(k.application), section, QString::fromUtf8(k.key), value);
}

QString SettingsStore::fileName(const QString &application) const
{
    return settingsFor(application).fileName();
}

} // namespace orvala
