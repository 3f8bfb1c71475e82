// Choosing the tables of a command-line run (`orvala generate --all` or a long
// --tables list) on catalogues of 2 000 and 20 000 tables.
#include "cli/table_selection.h"

#include <benchmark/benchmark.h>

namespace {

QStringList tableNames(int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("T%1_ORDERS").arg(count - i, 6, 10, QLatin1Char('0')));
    return names;
}

void selectAll(benchmark::State &state)
{
    const QStringList known = tableNames(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(orvala::cli::selectTables(known, known));
    state.counters["tables"] = static_cast<double>(known.size());
}

// Every name asked twice, with one unknown name: the repeats and the miss cost a look-up each.
void selectListWithRepeats(benchmark::State &state)
{
    const QStringList known = tableNames(static_cast<int>(state.range(0)));
    QStringList asked = known + known;
    asked.append(QStringLiteral("NO_SUCH"));
    for (auto _ : state)
        benchmark::DoNotOptimize(orvala::cli::selectTables(known, asked));
    state.counters["tables"] = static_cast<double>(known.size());
}

} // namespace

BENCHMARK(selectAll)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(selectListWithRepeats)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
