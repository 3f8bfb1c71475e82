// Connecting through the connection window to a SQLite file of many tables:
// open, list every name into the main window, with pending events run as a
// real connect does.
#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "data/odbc_database.h"
#include "ui/application.h"
#include "ui/fconnect.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace orvala;

namespace {

class NoKeyring : public PasswordKeyring {
public:
    Result store(const QString &, const QString &, const QString &) override { return Result::Stored; }
    std::optional<QString> read(const QString &, const QString &) override { return std::nullopt; }
    Result remove(const QString &, const QString &) override { return Result::Stored; }
};

// A SQLite file with the given number of one-column tables, made with the sqlite3 tool.
QString makeDatabase(const QTemporaryDir &dir, int tables)
{
    const QString file = dir.filePath(QStringLiteral("tables%1.db").arg(tables));
    QByteArray script = "BEGIN;\n";
    for (int i = 0; i < tables; ++i)
        script += "CREATE TABLE T_" + QByteArray::number(i) + " (ID INTEGER PRIMARY KEY);\n";
    script += "COMMIT;\n";
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file});
    sqlite.waitForStarted();
    sqlite.write(script);
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(-1);
    return sqlite.exitCode() == 0 ? file : QString();
}

} // namespace

static void BM_ConnectThroughTheWindow(benchmark::State &state)
{
    const int tableCount = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString file = makeDatabase(dir, tableCount);
    if (file.isEmpty()) {
        state.SkipWithError("sqlite3 could not make the database");
        return;
    }
    setProgramFolder(dir.path());
    SharedValues values;
    SettingsStore settings;
    NoKeyring keyring;
    RecordedMessages messages;
    AppContext context{values, settings, keyring, messages};
    data::OdbcDatabase database(settings);
    ui::fmenu frame(context);
    ui::registerToolWindows(frame, database);
    frame.show();

    for (auto _ : state) {
        state.PauseTiming();
        frame.leftPanelClick(0);
        auto *window = qobject_cast<ui::fconnect *>(frame.toolWindow(0));
        window->findChild<QComboBox *>(QStringLiteral("adb"))->setEditText(file);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        window->connectAccess();

        state.PauseTiming();
        if (frame.tablesList()->count() != tableCount || !messages.texts.isEmpty()) {
            state.SkipWithError("the connect did not list every table");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * tableCount);
}
BENCHMARK(BM_ConnectThroughTheWindow)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Settings of the run go to a folder of their own, never to the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
