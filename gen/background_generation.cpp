#include "gen/background_generation.h"

#include "data/database.h"
#include "gen/preview_batch.h"

namespace orvala::gen {

BackgroundGeneration::BackgroundGeneration(data::Session &session, Run run, QObject *parent)
    : QObject(parent), job_(session), run_(std::move(run))
{
    connect(&job_, &data::ConnectionJob::finished, this,
            [this](const QString &error) { emit finished(*result_, error); });
}

bool BackgroundGeneration::start(const data::SessionSnapshot &snapshot, RunKind kind,
                                 const vbnet::VbNetOptions &options, const ColumnTypeTables &types)
{
    if (job_.isRunning() || !run_)
        return false;
    result_ = std::make_shared<RunResult>();
    // Reports run on this object's thread while it exists (it holds the job).
    return job_.start(snapshot, [this, kind, options, types, result = result_,
                                 run = run_](data::Database &database, const data::JobChannel &channel) {
        PreviewBatch batch(kPreviewLines);
        const auto flush = [&] {
            const QStringList lines = batch.take();
            if (!lines.isEmpty())
                channel.post([this, lines] { emit previewLines(lines); });
        };
        RunInputs inputs(kind, options, database.catalogue(), types);
        inputs.echo = [&](const QString &line) {
            if (batch.add(line))
                flush();
        };
        inputs.progress.start = [&](int maximum) { channel.post([this, maximum] { emit progressStarted(maximum); }); };
        inputs.progress.value = [&](int value) { channel.post([this, value] { emit progressValue(value); }); };
        inputs.progress.finish = [&] {
            flush();
            channel.post([this] { emit progressFinished(); });
        };
        inputs.progress.stopRequested = [&channel] { return channel.stopRequested(); };
        int pages = 0;
        inputs.pagesOf = [&](const QString &) {
            if (pages == 0)
                channel.post([this, count = int(options.tables.size())] { emit progressStarted(count); });
            channel.post([this, value = ++pages] { emit progressValue(value); });
        };
        *result = run(inputs);
        flush();
        if (pages > 0)
            channel.post([this] { emit progressFinished(); });
    });
}

} // namespace orvala::gen
