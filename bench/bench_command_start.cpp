// Starting a command that opens no window, as a whole process, beside the
// fastest peer measured (`sqlite3 -version`) in the same run: wall time per
// start, and the CPU time of the started process as a counter. The goal is at
// most 10 ms for the commands; run by hand:
//   build/bench/bench_command_start --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

const std::string kOrvala = ORVALA_BINARY_DIR "/orvala";
const std::string kSample = ORVALA_BINARY_DIR "/sample/shop.db";

// Runs the command to its end with its output thrown away; false when it could
// not be started or did not exit with status 0.
bool runOnce(const std::vector<std::string> &command, rusage *usage)
{
    std::vector<char *> argv;
    for (const std::string &a : command)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

void BM_Start(benchmark::State &state, std::vector<std::string> command)
{
    double cpu = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!runOnce(command, &usage)) {
            state.SkipWithError(("failed: " + command.front()).c_str());
            return;
        }
        cpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

const std::string kConnection = "Driver=SQLite3;Database=" + kSample + ";";

} // namespace

BENCHMARK_CAPTURE(BM_Start, sqlite3_version, std::vector<std::string>{"sqlite3", "-version"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, orvala_version, std::vector<std::string>{kOrvala, "--version"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, orvala_help, std::vector<std::string>{kOrvala, "--help"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
// The same small question of the sample database to both.
BENCHMARK_CAPTURE(BM_Start, sqlite3_tables, std::vector<std::string>{"sqlite3", kSample, ".tables"})
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, orvala_tables, std::vector<std::string>{kOrvala, "tables", "--connection", kConnection})
    ->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
