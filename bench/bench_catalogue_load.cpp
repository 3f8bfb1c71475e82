// Cost of the catalogue load itself (batching, counting, yields) for large
// table lists, apart from the database and the widgets.
#include "../tests/fake_database.h"
#include "app/messages.h"
#include "app/shared_values.h"
#include "data/catalogue_loader.h"

#include <benchmark/benchmark.h>

namespace {

struct ListView : orvala::data::CatalogueLoadView {
    QStringList tables;
    void setConnectedText(const QString &) override {}
    void setProgressText(const QString &) override {}
    void setCountText(const QString &) override {}
    void setBusy(bool) override {}
    void setStatusText(const QString &) override {}
    void setConnectionText(const QString &) override {}
    void clearTables() override { tables.clear(); }
    void appendTables(const QStringList &names) override { tables += names; }
    void clearSchemas() override {}
    void appendSchemas(const QStringList &) override {}
};

} // namespace

static void BM_LoadTableNames(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names.append(QStringLiteral("TABLE_%1").arg(i));
    FakeDatabase db;
    db.answer(20, std::nullopt, FakeDatabase::names(QStringLiteral("TABLE_NAME"), names));
    orvala::SharedValues values;
    orvala::RecordedMessages messages;
    orvala::data::CatalogueLoader loader(db, values, messages);
    for (auto _ : state) {
        ListView view;
        benchmark::DoNotOptimize(loader.load({2, false, {}}, view));
        benchmark::DoNotOptimize(view.tables.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTableNames)->Arg(2'000)->Arg(20'000);

BENCHMARK_MAIN();
