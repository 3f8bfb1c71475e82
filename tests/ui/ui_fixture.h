#pragma once

#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "data/session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#include <map>

// A keyring that keeps passwords in memory.
class MemoryKeyring : public orvala::PasswordKeyring {
public:
    Result store(const QString &service, const QString &account, const QString &password) override
    {
        entries[{service, account}] = password;
        return Result::Stored;
    }
    std::optional<QString> read(const QString &service, const QString &account) override
    {
        auto it = entries.find({service, account});
        return it == entries.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    Result remove(const QString &service, const QString &account) override
    {
        entries.erase({service, account});
        return Result::Stored;
    }
    std::map<std::pair<QString, QString>, QString> entries;
};

// One program's shared state with recorded messages, for driving windows in tests.
// The session makes no connection until a test gives it a database.
struct UiFixture {
    orvala::SharedValues values;
    orvala::SettingsStore settings;
    MemoryKeyring keyring;
    orvala::RecordedMessages messages;
    orvala::data::Session session;
    orvala::AppContext context{values, settings, keyring, messages, session};
};

// The texts of a drop-down's entries, in order.
inline QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Saves a picture of a window under the build's test-artifacts folder.
inline QString saveScreenshot(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents(); // pending layout changes
    QDir().mkpath(QStringLiteral(ORVALA_ARTIFACT_DIR));
    const QString path = QStringLiteral(ORVALA_ARTIFACT_DIR "/") + name + QStringLiteral(".png");
    w->grab().save(path);
    return path;
}
