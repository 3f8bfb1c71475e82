// Cost of showing a generation run's lines in the generator window's preview:
// lines are echoed one by one and shown in batches, with pending events run
// between batches, as during a real run.
#include "window_bench.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "benchmark_schemas.h"
#include "gen/generate_run.h"
#include "ui/fmenu.h"
#include "ui/fvbgen.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace orvala;

namespace {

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

} // namespace

static void BM_PreviewOfARun(benchmark::State &state)
{
    const int lineCount = static_cast<int>(state.range(0));
    const QString line = QStringLiteral("        Public Property CUSTOMER_NAME() As String");
    bench::WindowContext w;
    NoDatabase database;

    ui::GeneratorRunners runners;
    runners.run = [&](gen::RunKind, const gen::vbnet::VbNetOptions &, const gen::FileSink::Echo &echo,
                      const gen::RunProgress &) {
        for (int i = 0; i < lineCount; ++i)
            echo(line);
        return gen::RunResult{};
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<ui::fmenu>(w.context);
        auto *window = new ui::fvbgen(*frame, database, runners);
        frame->show();
        frame->showChild(window);
        QCoreApplication::processEvents();
        state.ResumeTiming();

        window->generateVbNet();

        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_PreviewOfARun)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A whole VB.NET run from the SQLite benchmark schema, started from the window,
// with every line echoed to its preview.
static void BM_GenerationFromSqliteWithPreview(benchmark::State &state)
{
    const int tables = static_cast<int>(state.range(0));
    bench::WindowContext w;
    w.values.columnTypes.fill();
    data::OdbcDatabase database(w.settings);
    if (!database.open(bench::sqliteSchema(tables))) {
        state.SkipWithError("the benchmark schema could not be opened");
        return;
    }
    QTemporaryDir out;
    w.settings.write(settings::kProjectPath, out.path() + QLatin1Char('/'));

    ui::GeneratorRunners runners;
    runners.run = [&](gen::RunKind kind, const gen::vbnet::VbNetOptions &options, const gen::FileSink::Echo &echo,
                      const gen::RunProgress &progress) {
        gen::RunInputs run(kind, options, database.catalogue(), w.values.columnTypes);
        run.echo = echo;
        run.progress = progress;
        return gen::runGeneration(run);
    };
    QStringList names;
    for (const data::CatalogueTable &t : database.catalogue().tables())
        names.append(t.name);
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<ui::fmenu>(w.context);
        frame->tablesList()->addItems(names);
        auto *window = new ui::fvbgen(*frame, database, runners);
        frame->show();
        frame->showChild(window);
        window->findChild<QPushButton *>(QStringLiteral("tadd(0)"))->click(); // every table
        QCoreApplication::processEvents();
        state.ResumeTiming();

        window->generateVbNet();

        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerationFromSqliteWithPreview)->Arg(200)->Arg(2'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Moving every table of a large catalogue into the builder's list and back
// (">>" then "<<"), and every other table back ("<" over a scattered selection),
// with the window on screen.
static void BM_MoveAllTablesInTheBuilder(benchmark::State &state)
{
    const int tableCount = static_cast<int>(state.range(0));
    bench::WindowContext w;
    NoDatabase database;
    QStringList names;
    for (int i = 0; i < tableCount; ++i)
        names.append((i % 2 ? QStringLiteral("t_%1") : QStringLiteral("T_%1")).arg(i));
    auto frame = std::make_unique<ui::fmenu>(w.context);
    frame->tablesList()->addItems(names);
    auto *window = new ui::fvbgen(*frame, database, ui::GeneratorRunners{});
    frame->show();
    frame->showChild(window);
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
