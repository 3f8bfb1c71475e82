// Cost of the catalogue load itself (batching, counting) for large table
// lists, apart from the database and the widgets.
#include "../tests/fake_database.h"
#include "data/catalogue_loader.h"

#include <benchmark/benchmark.h>

static void BM_LoadTableNames(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names.append(QStringLiteral("TABLE_%1").arg(i));
    FakeDatabase db;
    db.answer(20, std::nullopt, FakeDatabase::names(QStringLiteral("TABLE_NAME"), names));
    for (auto _ : state) {
        QStringList shown;
        orvala::data::CatalogueLoadReport report;
        report.tables = [&shown](const QStringList &batch, int) { shown += batch; };
        benchmark::DoNotOptimize(orvala::data::loadCatalogue(db, QStringLiteral("DSN=bench"), {2, false, {}}, report));
        benchmark::DoNotOptimize(shown.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTableNames)->Arg(2'000)->Arg(20'000);

BENCHMARK_MAIN();
