#pragma once
// What every benchmark of a window sets up: the context a window reads, with
// messages recorded (no box may wait for a click) and no password store, and
// an offscreen application whose settings live in a folder of their own.
#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "data/session.h"
#include "ui/application.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace orvala::bench {

class NoKeyring : public PasswordKeyring {
public:
    Result store(const QString &, const QString &, const QString &) override { return Result::Stored; }
    std::optional<QString> read(const QString &, const QString &) override { return std::nullopt; }
    Result remove(const QString &, const QString &) override { return Result::Stored; }
};

struct WindowContext {
    SharedValues values;
    SettingsStore settings;
    NoKeyring keyring;
    RecordedMessages messages;
    data::Session session;
    AppContext context{values, settings, keyring, messages, session};
};

// The main of a window benchmark. Settings of the run go to a folder of their
// own, never to the user's.
inline int runWindowBenchmarks(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvala::bench
