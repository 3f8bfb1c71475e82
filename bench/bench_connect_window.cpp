// Connecting through the connection window to a SQLite file of many tables:
// open and list every name into the main window, the load running on its
// worker while the window shows the names as they come.
#include "window_bench.h"
#include "app/program_paths.h"
#include "data/odbc_database.h"
#include "data/session.h"
#include "ui/fconnect.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"

#include <QComboBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace orvala;

namespace {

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
    bench::WindowContext w;
    w.session.setConnectionFactory([] { return std::make_unique<data::OdbcDatabase>(); });
    ui::fmenu frame(w.context);
    ui::registerToolWindows(frame);
    frame.show();

    for (auto _ : state) {
        state.PauseTiming();
        frame.leftPanelClick(ui::ToolWindow::Connection);
        auto *window = qobject_cast<ui::fconnect *>(frame.toolWindow(ui::ToolWindow::Connection));
        window->findChild<QComboBox *>(QStringLiteral("adb"))->setEditText(file);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        window->connectAccess();
        // It closes itself once connected.
        for (QPointer<ui::fconnect> open(window); open && open->isConnecting();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        if (frame.tablesList()->count() != tableCount || !w.messages.texts.isEmpty()) {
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

int main(int argc, char **argv) { return orvala::bench::runWindowBenchmarks(argc, argv); }
