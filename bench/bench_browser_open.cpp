// Opening a 1 000 000-row table in the database browser's grid model: time
// until the first rows are in the model, and the memory the process holds
// beyond what it held before the open (counter "rss_mb").
// SQLite always; PostgreSQL when ORVALA_BENCH_STATE names a running test server
// (scripts/test_server_postgres.sh start DIR).
#include "benchmark_schemas.h"
#include "data/connection_translation.h"
#include "data/login_timeout.h"
#include "tools/browser/grid_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>

namespace orvala::bench {
namespace {

// Both engines are built from this one definition, so the two benchmarks read the same six
// columns.
const char kSixColumns[] =
    "CREATE TABLE big (id integer PRIMARY KEY, name varchar(40), amount numeric(12,2), weight double precision, "
    "added_on date, note text)";

QString sqliteBig()
{
    // The function-local static builds the file once per process. The recursive CTE inserts 1 000
    // 000 rows, and amount runs 0.00 to 99.99: i = 12345 gives 2345 / 100.0 = 23.45.
    static const QString connection =
        sqliteFile(QStringLiteral("big.sqlite"),
                   QByteArray(kSixColumns) + ";\n"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)\n"
                   "INSERT INTO big SELECT i, 'name ' || i, (i % 10000) / 100.0, i * 0.5, "
                   "date('2020-01-01', '+' || (i % 1500) || ' days'), 'note' FROM n;\n");
    return connection;
}

QString postgresBig()
{
    // This is not a const static: an empty result is asked for again on the next call, and only a
    // non-empty one is kept.
    static QString connection;
    if (connection.isEmpty())
        connection = postgresTables(
            {QStringLiteral("DROP TABLE IF EXISTS big"), QString::fromLatin1(kSixColumns),
             QStringLiteral("INSERT INTO big SELECT i, 'name ' || i, (i % 10000) / 100.0, i * 0.5, "
                            "date '2020-01-01' + (i % 1500), 'note' FROM generate_series(1, 1000000) i"),
             QStringLiteral("VACUUM ANALYZE big")});
    return connection;
}

double residentMb()
{
    // The second field of statm is resident pages, taken here at 4096 bytes each: 25600 pages come
    // to 100 MB.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096.0 / (1024 * 1024);
}

void openBig(benchmark::State &state, const QString &connection)
{
    if (connection.isEmpty()) {
        state.SkipWithError("no database");
        return;
    }
    SettingsStore settings;
    const QString odbc = *data::toOdbcConnectionString(connection, settings);
    double extraMb = 0;
    // Timing is paused around setup and teardown, so each iteration times only run() until the
    // first batch of rows arrives.
    for (auto _ : state) {
        state.PauseTiming();
        const double before = residentMb();
        auto model = std::make_unique<tools::browser::GridModel>();
        model->setConnection(odbc, data::loginTimeoutSeconds(settings));
        QEventLoop loop;
        QObject::connect(model.get(), &tools::browser::GridModel::queryOpened, &loop, &QEventLoop::quit);
        QObject::connect(model.get(), &tools::browser::GridModel::queryFailed, &loop, [&](const QString &m) {
            state.SkipWithError(m.toStdString().c_str());
            loop.quit();
        });
        state.ResumeTiming();
        model->run(tools::browser::openTableQuery(QStringLiteral("big"), {}));
        loop.exec();
        state.PauseTiming();
        // After queryOpened the model should hold exactly one batch of rows and no more.
        if (model->rowCount() != tools::browser::GridModel::kBatchRows)
            state.SkipWithError("the first rows did not arrive");
        // Let the count finish too, then measure what the open holds.
        QEventLoop counted;
        QObject::connect(model.get(), &tools::browser::GridModel::counted, &counted, &QEventLoop::quit);
        // The 30-second timer stops the wait even when counted is never emitted.
        QTimer::singleShot(30000, &counted, &QEventLoop::quit);
        counted.exec();
        // The largest growth over all iterations is kept, and it is reported once after the loop.
        extraMb = std::max(extraMb, residentMb() - before);
        // The model is destroyed while timing is still paused, so its teardown is not counted.
        model.reset();
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = extraMb;
}

void BM_SqliteOpenMillionRows(benchmark::State &state) { openBig(state, sqliteBig()); }
void BM_PostgresOpenMillionRows(benchmark::State &state) { openBig(state, postgresBig()); }

// A fixed five iterations each rebuild the model on the million-row table.
BENCHMARK(BM_SqliteOpenMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PostgresOpenMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace orvala::bench

int main(int argc, char **argv)
{
    // The QCoreApplication must exist before any QEventLoop runs or any queued signal is
    // delivered.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
