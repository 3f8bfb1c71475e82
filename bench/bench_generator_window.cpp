// Generation started from the builder window, beside the same run from the
// command line, on the SQLite benchmark schema: the window's run goes on a
// worker and shows the tail of its preview at most every ~30 ms, so it must cost
// about what the command line's run does (at most 1.2 times: compare the time,
// and on a busy machine the CPU time of the whole process), and the memory it
// takes must come back once it is over ("RSS growth" per run, in MB). Run by hand:
//   build/bench/bench_generator_window --benchmark_filter='Generate/2000/'
#include "window_bench.h"

#include "benchmark_schemas.h"
#include "app/program_paths.h"
#include "cli/generate_command.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "data/odbc_database.h"
#include "data/session.h"
#include "gen/generate_run.h"
#include "ui/fmenu.h"
#include "ui/fvbgen.h"
#include "ui/vbgen_window_registration.h"

#include <QFile>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace orvala;

namespace {

// A connection that opens and serves an empty catalogue.
class NoDatabase : public data::Database {
public:
    bool open(const QString &, data::DataError *) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    std::optional<data::Rowset> openSchema(int, const QStringList &, data::DataError *, int) override
    {
        return std::nullopt;
    }
    data::Catalogue &catalogue() override { return memory; }
    data::MemoryCatalogue memory;
};

// Resident memory of the process, in MB.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// The session as the connection window leaves it after connecting to `connection`.
bool connectSession(data::Session &session, const QString &connection)
{
    std::unique_ptr<data::Database> database = session.newConnection();
    if (!database || !database->open(connection))
        return false;
    data::SessionState state;
    state.texts = data::otherConnection(connection);
    for (const data::CatalogueTable &table : database->catalogue().tables())
        state.tables.append(table.name);
    session.replace(std::move(database), std::move(state));
    return true;
}

// Clicks a run button of the builder and waits, as a user does, for the run's end.
void runFromTheWindow(ui::fvbgen *window, const char *button)
{
    window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    while (window->isBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

ui::GeneratorRunners realRunners(ui::fmenu &frame)
{
    ui::GeneratorRunners runners;
    runners.run = gen::runGeneration;
    runners.fullConnectionText = [&frame] { return frame.connectionText(); };
    return runners;
}

// Both runs copy the same templates into the project.
void useTheTemplates()
{
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
}

} // namespace

// The command line's run: connect, list the tables, generate every one.
static void BM_CommandLineGenerate(benchmark::State &state)
{
    useTheTemplates();
    const QString connection = bench::sqliteSchema(static_cast<int>(state.range(0)));
    QTemporaryDir out;
    const QStringList arguments = {QStringLiteral("--connection"), connection, QStringLiteral("--all"),
                                   QStringLiteral("--prefix"), QStringLiteral("BENCH_"), QStringLiteral("--path"),
                                   out.path()};
    std::FILE *null = std::fopen("/dev/null", "w");
    const double before = residentMegabytes();
    for (auto _ : state) {
        if (cli::runGenerate(arguments, stdin, null, null) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
    }
    state.counters["RSS growth"] = (residentMegabytes() - before) / double(state.iterations());
    std::fclose(null);
}
BENCHMARK(BM_CommandLineGenerate)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

// The same run from the builder: every table moved over, "Generate VB.Net File!",
// until the window shows the end.
static void BM_BuilderGenerate(benchmark::State &state)
{
    useTheTemplates();
    const QString connection = bench::sqliteSchema(static_cast<int>(state.range(0)));
    bench::WindowContext w;
    w.values.columnTypes.fill();
    w.session.setConnectionFactory([] { return std::make_unique<data::OdbcDatabase>(); });
    if (!connectSession(w.session, connection)) {
        state.SkipWithError("the benchmark schema could not be opened");
        return;
    }
    QTemporaryDir out;
    w.settings.write(settings::kProjectPath, out.path() + QLatin1Char('/'));
    ui::fmenu frame(w.context);
    frame.setConnectionText(connection);
    ui::registerGeneratorWindow(frame, realRunners(frame));
    frame.show();
    const double before = residentMegabytes();
    for (auto _ : state) {
        state.PauseTiming();
        frame.leftPanelClick(ui::ToolWindow::Builder);
        auto *window = qobject_cast<ui::fvbgen *>(frame.toolWindow(ui::ToolWindow::Builder));
        window->findChild<QPushButton *>(QStringLiteral("tadd(0)"))->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        runFromTheWindow(window, "Command11");

        state.PauseTiming();
        if (w.messages.texts.value(0) != QLatin1String("End of Generation")) {
            state.SkipWithError("the run did not end well");
            break;
        }
        w.messages.texts.clear();
        // The window is closed between runs, as the user would close it.
        delete window->parentWidget();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["RSS growth"] = (residentMegabytes() - before) / double(state.iterations());
}
BENCHMARK(BM_BuilderGenerate)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

// The preview alone: a run that echoes many lines and writes nothing.
static void BM_PreviewOfARun(benchmark::State &state)
{
    const int lineCount = static_cast<int>(state.range(0));
    const QString line = QStringLiteral("        Public Property CUSTOMER_NAME() As String");
    bench::WindowContext w;
    w.session.setConnectionFactory([] { return std::make_unique<NoDatabase>(); });
    data::SessionState state0;
    state0.tables = {QStringLiteral("CUSTOMERS")};
    w.session.replace(std::make_unique<NoDatabase>(), state0);

    ui::GeneratorRunners runners;
    runners.run = [lineCount, line](const gen::RunInputs &run) {
        for (int i = 0; i < lineCount; ++i)
            run.echo(line);
        return gen::RunResult{};
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<ui::fmenu>(w.context);
        ui::registerGeneratorWindow(*frame, runners);
        frame->show();
        frame->leftPanelClick(ui::ToolWindow::Builder);
        auto *window = qobject_cast<ui::fvbgen *>(frame->toolWindow(ui::ToolWindow::Builder));
        window->findChild<QPushButton *>(QStringLiteral("tadd(0)"))->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        runFromTheWindow(window, "Command11");

        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_PreviewOfARun)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Moving every table of a large catalogue into the builder's list and back
// (">>" then "<<"), and every other table back ("<" over a scattered selection),
// with the window on screen.
static void BM_MoveAllTablesInTheBuilder(benchmark::State &state)
{
    const int tableCount = static_cast<int>(state.range(0));
    bench::WindowContext w;
    data::SessionState listed;
    for (int i = 0; i < tableCount; ++i)
        listed.tables.append((i % 2 ? QStringLiteral("t_%1") : QStringLiteral("T_%1")).arg(i));
    w.session.replace(std::make_unique<NoDatabase>(), listed);
    auto frame = std::make_unique<ui::fmenu>(w.context);
    ui::registerGeneratorWindow(*frame, ui::GeneratorRunners{});
    frame->show();
    frame->leftPanelClick(ui::ToolWindow::Builder);
    auto *window = qobject_cast<ui::fvbgen *>(frame->toolWindow(ui::ToolWindow::Builder));
    QCoreApplication::processEvents();
    auto *chosen = window->findChild<QListView *>(QStringLiteral("tdn1"));
    auto button = [window](int k) { return window->findChild<QPushButton *>(QStringLiteral("tadd(%1)").arg(k)); };

    for (auto _ : state) {
        button(0)->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (chosen->model()->rowCount() != tableCount) {
            state.SkipWithError("not every table was moved");
            break;
        }
        QItemSelection everyOther;
        for (int r = 0; r < chosen->model()->rowCount(); r += 2)
            everyOther.select(chosen->model()->index(r, 0), chosen->model()->index(r, 0));
        chosen->selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);
        state.ResumeTiming();
        button(2)->click();
        button(3)->click();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * tableCount);
}
BENCHMARK(BM_MoveAllTablesInTheBuilder)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return orvala::bench::runWindowBenchmarks(argc, argv); }
