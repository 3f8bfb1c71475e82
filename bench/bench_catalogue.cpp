// Catalogue reads on SQLite and PostgreSQL for the benchmark schema (200 and
// 2 000 tables), and the column probe on an empty versus a 1 000 000-row table.
//
// SQLite databases are built in a temporary folder. PostgreSQL needs a server:
//   scripts/test_server_postgres.sh start build/bench-servers tests/integration/fixtures/postgres.sql
//   ORVALA_BENCH_STATE=build/bench-servers build/bench/bench_catalogue
//   scripts/test_server_postgres.sh stop build/bench-servers
#include "benchmark_schemas.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace orvala;

namespace {

using namespace orvala::bench;

// The database of one benchmark; none, and the benchmark skipped, without a connection.
struct BenchDatabase {
    // settings is declared first, so it is constructed before db takes it and destroyed after db.
    SettingsStore settings;
    data::OdbcDatabase db{settings};
};

std::unique_ptr<BenchDatabase> openDatabase(benchmark::State &state, const QString &connection)
{
    if (connection.isEmpty()) {
        state.SkipWithError("no database (see the comment at the top of bench_catalogue.cpp)");
        return nullptr;
    }
    auto open = std::make_unique<BenchDatabase>();
    // The database is opened once, outside the loop, so iterations time only catalogue reads and
    // not the connection.
    open->db.open(connection);
    return open;
}

// Everything a generation run reads: table list, then columns and primary keys
// of every table (read in bulk first), then the foreign keys once.
void loadCatalogue(benchmark::State &state, const QString &connection)
{
    const auto open = openDatabase(state, connection);
    if (!open)
        return;
    data::OdbcDatabase &db = open->db;
    for (auto _ : state) {
        // The catalogue is fetched again in each iteration rather than held across them.
        data::Catalogue &catalogue = db.catalogue();
        QStringList names;
        for (const auto &t : catalogue.tables())
            names.append(t.name);
        // The names are handed over before the per-table loop, so that the loop's reads follow the
        // bulk read.
        catalogue.prefetch(names);
        qsizetype columns = 0;
        for (const QString &t : names) {
            // value_or counts a table whose columns cannot be read as zero columns, rather than
            // stopping the run.
            columns += catalogue.columns(t).value_or(QList<data::CatalogueColumn>()).size();
            // DoNotOptimize keeps the primary-key read from being dropped, since its result is not
            // otherwise used.
            benchmark::DoNotOptimize(catalogue.primaryKeys(t));
        }
        const auto keys = catalogue.foreignKeys();
        state.counters["tables"] = static_cast<double>(names.size());
        state.counters["columns"] = static_cast<double>(columns);
        // -1 marks a failed foreign-key read, so it is not mistaken for a schema with no keys.
        state.counters["fkRows"] = static_cast<double>(keys ? keys->size() : -1);
    }
}

void readForeignKeys(benchmark::State &state, const QString &connection)
{
    const auto open = openDatabase(state, connection);
    if (!open)
        return;
    data::OdbcDatabase &db = open->db;
    for (auto _ : state) {
        const auto keys = db.catalogue().foreignKeys();
        state.counters["fkRows"] = static_cast<double>(keys ? keys->size() : -1);
    }
}

// state.range(0) is the table count from the Arg(200) and Arg(2000) registrations below.
void BM_SqliteCatalogueLoad(benchmark::State &state) { loadCatalogue(state, sqliteSchema(static_cast<int>(state.range(0)))); }
void BM_SqliteForeignKeys(benchmark::State &state) { readForeignKeys(state, sqliteSchema(static_cast<int>(state.range(0)))); }
void BM_PostgresCatalogueLoad(benchmark::State &state) { loadCatalogue(state, postgresSchema(static_cast<int>(state.range(0)))); }
void BM_PostgresForeignKeys(benchmark::State &state) { readForeignKeys(state, postgresSchema(static_cast<int>(state.range(0)))); }

// Each benchmark runs twice, once for 200 tables and once for 2 000, so the two sizes can be
// compared.
BENCHMARK(BM_SqliteCatalogueLoad)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteForeignKeys)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresCatalogueLoad)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PostgresForeignKeys)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// SQLite file with an empty table and a table of rows (same shape).
QString sqliteRows()
{
    // Both tables are created with the same four columns, so any difference in timing comes only
    // from the million rows.
    static const QString connection =
        sqliteFile(QStringLiteral("rows.sqlite"),
                   "CREATE TABLE empty_rows (id integer PRIMARY KEY, name varchar(40), price numeric(10,2), added date);\n"
                   "CREATE TABLE many_rows (id integer PRIMARY KEY, name varchar(40), price numeric(10,2), added date);\n"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)\n"
                   "INSERT INTO many_rows SELECT i, 'name ' || i, i * 0.5, '2024-01-01' FROM n;\n");
    return connection;
}

QString postgresRows()
{
    static QString connection;
    // Like postgresBig, the connection is cached only once it is non-empty.
    if (connection.isEmpty())
        connection = postgresTables(
            {QStringLiteral(
                 "DROP TABLE IF EXISTS empty_rows, many_rows;"
                 "CREATE TABLE empty_rows (id integer PRIMARY KEY, name varchar(40), price numeric(10,2), added date);"
                 "CREATE TABLE many_rows (id integer PRIMARY KEY, name varchar(40), price numeric(10,2), added date);"
                 "INSERT INTO many_rows SELECT i, 'name ' || i, i * 0.5, date '2024-01-01' "
                 "FROM generate_series(1, 1000000) AS i;"),
             // Settle the server so that background work after the load does not land in one measurement only.
             QStringLiteral("VACUUM ANALYZE many_rows"), QStringLiteral("CHECKPOINT")});
    return connection;
}

// The probe runs inside the timed loop with an empty second argument, and each iteration checks
// the result.
void probe(benchmark::State &state, const QString &connection, const QString &table)
{
    const auto open = openDatabase(state, connection);
    if (!open)
        return;
    data::OdbcDatabase &db = open->db;
    for (auto _ : state) {
        const auto columns = db.odbcCatalogue().probeColumns(table, QString());
        // Both tables have four columns, so any other count, or no result at all, marks the run as
        // failed.
        if (!columns || columns->size() != 4)
            state.SkipWithError("probe failed");
    }
}

void BM_SqliteProbeEmpty(benchmark::State &state) { probe(state, sqliteRows(), QStringLiteral("empty_rows")); }
void BM_SqliteProbeMillionRows(benchmark::State &state) { probe(state, sqliteRows(), QStringLiteral("many_rows")); }
void BM_PostgresProbeEmpty(benchmark::State &state) { probe(state, postgresRows(), QStringLiteral("empty_rows")); }
void BM_PostgresProbeMillionRows(benchmark::State &state) { probe(state, postgresRows(), QStringLiteral("many_rows")); }

// The probe is short, so times are reported in microseconds rather than milliseconds.
BENCHMARK(BM_SqliteProbeEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteProbeMillionRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostgresProbeEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostgresProbeMillionRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // QCoreApplication is created first, because the Qt code that the benchmarks call expects one
    // to exist.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
