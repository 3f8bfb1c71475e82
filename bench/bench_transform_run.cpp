// The transformation engine alone: ten Change rules and two Count Lines rules
// over a generated folder of form files, rewritten in place each iteration.
#include "tools/transform/source_list.h"
#include "tools/transform/transform_run.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvala::transform;

namespace {

// Ten Change rules and two Count Lines rules; `back` turns the names back again.
QList<Rule> benchmarkRules(bool back)
{
    const char *pairs[][2] = {{"Text1", "txtName"},   {"Label1", "lblTitle"},  {"Combo1", "cboList"},
                              {"Command1", "cmdOk"},   {"Form1", "frmMain"},    {"List1", "lstItems"},
                              {"Check1", "chkOption"}, {"Option1", "optChoice"}, {"Frame1", "fraGroup"},
                              {"Picture1", "picLogo"}};
    QList<Rule> rules;
    for (const auto &p : pairs)
        rules.append({"0", p[back ? 1 : 0], "-1", "0", p[back ? 0 : 1], "-1"});
    rules.append({"3", "", "-1", "1", "'", "0"});
    rules.append({"3", "", "-1", "0", "Sub", "1"});
    return rules;
}

void BM_TransformRun(benchmark::State &state)
{
    QTemporaryDir dir;
    const int files = static_cast<int>(state.range(0));
    const int megabytes = static_cast<int>(state.range(1));
    QProcess::execute(QStringLiteral("python3"),
                      {QStringLiteral(ORVALA_SOURCE_DIR "/bench/make_source_tree.py"), dir.path(),
                       QString::number(files), QString::number(megabytes)});
    RunOptions options;
    options.folder = dir.path();
    options.files = matchingFiles(dir.path(), QStringLiteral("*.frm"));
    if (options.files.size() != files) {
        state.SkipWithError("the source tree was not generated");
        return;
    }
    long long lines = 0;
    bool back = false;
    // Forth and back in turn, so that every run replaces as much as the first.
    for (auto _ : state) {
        options.rules = benchmarkRules(back);
        back = !back;
        const RunResult r = runTransformation(options);
        lines = r.linesBefore;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(megabytes) * 1024 * 1024);
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

BENCHMARK(BM_TransformRun)->Args({100, 10})->Args({1000, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
