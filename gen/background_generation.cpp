#include "gen/background_generation.h"

#include "data/database.h"
#include "gen/preview_tail.h"

#include <QElapsedTimer>

namespace orvala::gen {

namespace {

// The bar and the preview are updated at most this often.
constexpr int kStepMilliseconds = 30;
// While the run goes the preview shows its latest lines, as many as a screen
// holds: laying out more, thirty times a second, would cost more than the run.
constexpr int kLiveLines = 60;

} // namespace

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
        PreviewTail tail(kPreviewLines, kStepMilliseconds);
        const auto look = [&](int count) {
            if (tail.hasNews())
                channel.post([this, text = tail.latest(count)] { emit previewText(text); });
        };
        // The bar moves at most as often as the preview: each step repaints the window.
        QElapsedTimer sinceStep;
        int latest = 0;
        int shown = 0;
        const auto showLatest = [&] {
            if (latest != shown)
                channel.post([this, value = latest] { emit progressValue(value); });
            shown = latest;
            sinceStep.restart();
        };
        const auto step = [&](int value) {
            latest = value;
            if (sinceStep.elapsed() >= kStepMilliseconds)
                showLatest();
        };
        const auto startBar = [&](int maximum) {
            latest = shown = 0;
            sinceStep.start();
            channel.post([this, maximum] { emit progressStarted(maximum); });
        };
        const auto endBar = [&] {
            showLatest();
            channel.post([this] { emit progressFinished(); });
        };

        RunInputs inputs(kind, options, database.catalogue(), types);
        inputs.echo = [&](const QString &line) {
            if (tail.add(line))
                look(kLiveLines);
        };
        inputs.progress.start = startBar;
        inputs.progress.value = step;
        inputs.progress.finish = endBar;
        inputs.progress.stopRequested = [&channel] { return channel.stopRequested(); };
        int pages = 0;
        inputs.pagesOf = [&](const QString &) {
            if (pages == 0)
                startBar(int(options.tables.size()));
            step(++pages);
        };
        *result = run(inputs);
        // At the end, the whole tail the preview keeps.
        if (QString text = tail.latest(kPreviewLines); !text.isEmpty())
            channel.post([this, text = std::move(text)] { emit previewText(text); });
        if (pages > 0)
            endBar();
    });
}

} // namespace orvala::gen
