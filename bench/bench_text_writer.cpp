// Throughput of the generated-text writer: Windows-1252 encoding and CR LF ends.
#include "app/text_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_WriteGeneratedLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.vb"));
    const QString line = QStringLiteral("        Public Property CUSTOMER_NAME() As String ' Propriétés");
    const auto lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new writer each iteration, so every pass times opening the file, writing all the lines
        // and committing them.
        orvala::TextFileWriter writer(path);
        writer.open();
        for (int i = 0; i < lines; ++i)
            writer.writeLine(line);
        benchmark::DoNotOptimize(writer.commit());
    }
    // Counts each character as one byte plus two for the line end: the line has 62 characters, so
    // 10 000 lines give 640 000 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * lines * (line.size() + 2));
}
BENCHMARK(BM_WriteGeneratedLines)->Arg(10'000)->Arg(100'000);

BENCHMARK_MAIN();
