// The whole VB.NET generation run on a real database holding the benchmark
// schema (200 and 2 000 tables): connect, read the table list and the catalogue,
// write the scaffold, the table list and the data-access file. Headless.
//
// SQLite databases are built in a temporary folder. PostgreSQL needs a server:
//   scripts/test_server_postgres.sh start build/bench-servers tests/integration/fixtures/postgres.sql
//   ORVALA_BENCH_STATE=build/bench-servers build/bench/bench_generation_run
//   scripts/test_server_postgres.sh stop build/bench-servers
#include "benchmark_schemas.h"

#include "app/column_type_tables.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace orvala;
using namespace orvala::bench;

namespace {

void generationRun(benchmark::State &state, const QString &connection)
{
    if (connection.isEmpty()) {
        state.SkipWithError("no database (see the comment at the top of bench_generation_run.cpp)");
        return;
    }
    QTemporaryDir out;
    qint64 bytes = 0;
    qsizetype tables = 0;
    for (auto _ : state) {
        SettingsStore settings;
        data::OdbcDatabase db(settings);
        if (!db.open(connection)) {
            state.SkipWithError("cannot connect");
            return;
        }
        ColumnTypeTables types;
        types.fill();
        gen::vbnet::VbNetOptions options;
        for (const auto &t : db.catalogue().tables())
            options.tables.append(t.name);
        options.prefix = QStringLiteral("BENCH_");
        options.projectName = QStringLiteral("BenchWeb");
        options.path = out.path() + QDir::separator();
        options.connectionText = connection;
        options.dbTypeValue = QStringLiteral("ODBC");
        options.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
        const auto result = gen::vbnet::runVbNetGeneration(options, db.catalogue(), types);
        if (!result.skipped.isEmpty()) {
            state.SkipWithError(result.skipped.front().toStdString().c_str());
            return;
        }
        tables = options.tables.size();
        bytes = QFileInfo(options.projectFolder() + QStringLiteral("Data_Access/BENCH_Classes.vb")).size();
    }
    state.counters["tables"] = static_cast<double>(tables);
    state.counters["MB written"] = static_cast<double>(bytes) / 1e6;
}

void BM_SqliteGenerationRun(benchmark::State &state)
{
    generationRun(state, sqliteSchema(static_cast<int>(state.range(0))));
}
void BM_PostgresGenerationRun(benchmark::State &state)
{
    generationRun(state, postgresSchema(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_SqliteGenerationRun)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresGenerationRun)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
