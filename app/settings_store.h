#pragma once

#include "app/settings_index.h"

#include <QSettings>
#include <QString>

#include <map>
#include <memory>

namespace orvala {

// The per-user settings store: one INI file per application name, values
// addressed by section and key. Section and key names are encoded so that any
// text a user typed reads back exactly. Reads never fail (a missing key gives
// the default); a failed write returns false and changes nothing else.
class SettingsStore {
public:
    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultValue) const;
    bool write(const QString &application, const QString &section, const QString &key,
               const QString &value);

    QString read(const settings::Key &k) const;
    bool write(const settings::Key &k, const QString &value);
    QString read(const settings::LoginKey &k, const QString &section) const;
    bool write(const settings::LoginKey &k, const QString &section, const QString &value);

    QString fileName(const QString &application) const;

    static QString encodeName(const QString &name);
    static QString decodeName(const QString &encoded);

private:
    QSettings &settingsFor(const QString &application) const;

    mutable std::map<QString, std::unique_ptr<QSettings>> open_;
};

} // namespace orvala
