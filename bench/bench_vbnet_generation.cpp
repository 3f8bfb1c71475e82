// The VB.NET generation run over an in-memory catalogue shaped like the benchmark
// schema: N tables of 12 columns, each table k > 1 referencing table k-1 and one
// earlier table chosen by a seeded generator. Headless, written to a temp folder.
#include "data/memory_catalogue.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

using namespace orvala;

namespace {

QString tableName(int k)
{
    // Zero-padded to four digits, so table 7 becomes T0007 and the names sort in creation order up
    // to 9999.
    return QStringLiteral("T%1").arg(k, 4, 10, QLatin1Char('0'));
}

data::MemoryCatalogue benchmarkCatalogue(int tables, QStringList &names)
{
    const QList<data::CatalogueColumn> columns = {
        {QStringLiteral("ID"), 3, 10},          {QStringLiteral("NAME"), 200, 40},
        {QStringLiteral("CODE"), 200, 40},      {QStringLiteral("DESCRIPTION"), 201, 2147483647},
        {QStringLiteral("QTY"), 3, 10},         {QStringLiteral("PRICE"), 131, 10},
        {QStringLiteral("CREATED_ON"), 133, 10}, {QStringLiteral("UPDATED_AT"), 135, 19},
        {QStringLiteral("IS_ACTIVE"), 11, 1},   {QStringLiteral("NOTES"), 201, 2147483647},
        {QStringLiteral("PARENT_ID"), 3, 10},   {QStringLiteral("REF_ID"), 3, 10},
    };
    // A fixed seed draws the same references on every run, so each run generates the same
    // catalogue.
    std::mt19937 random(42);
    data::MemoryCatalogue catalogue;
    for (int k = 1; k <= tables; ++k) {
        const QString t = tableName(k);
        names.append(t);
        catalogue.addTable({t, QStringLiteral("TABLE")});
        catalogue.setColumns(t, columns);
        // Table 1 has no earlier table to reference, so it gets columns but no foreign keys.
        if (k == 1)
            continue;
        // Drawn from 1 to k-1. For k = 2 the only choice is 1, so both keys of T0002 point at
        // T0001.
        const int ref = std::uniform_int_distribution<int>(1, k - 1)(random);
        catalogue.addForeignKey({{}, tableName(k - 1), QStringLiteral("ID"), {}, t, QStringLiteral("PARENT_ID"), 1});
        catalogue.addForeignKey({{}, tableName(ref), QStringLiteral("ID"), {}, t, QStringLiteral("REF_ID"), 1});
    }
    return catalogue;
}

void BM_VbNetGeneration(benchmark::State &state)
{
    QStringList names;
    // The names come back in creation order and become the list of tables to generate.
    data::MemoryCatalogue catalogue = benchmarkCatalogue(static_cast<int>(state.range(0)), names);
    ColumnTypeTables types;
    types.fill();
    QTemporaryDir dir;
    gen::vbnet::VbNetOptions options;
    options.tables = names;
    options.prefix = QStringLiteral("BENCH_");
    options.projectName = QStringLiteral("BenchWeb");
    options.path = dir.path() + QDir::separator();
    // Made once, before the timed loop, so the folder's creation is not measured.
    QDir().mkpath(options.projectFolder() + QStringLiteral("Data_Access"));

    qint64 lines = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter reports the echoed lines of a single run rather than a
        // sum over all iterations.
        lines = 0;
        const auto result = gen::vbnet::runVbNetGeneration(options, catalogue, types, [&](const QString &) { ++lines; });
        benchmark::DoNotOptimize(result.filesWritten.size());
    }
    state.counters["lines"] = static_cast<double>(lines);
    // kIsRate divides by the elapsed time: tables times iterations per second.
    state.counters["tables/s"] = benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VbNetGeneration)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
