#pragma once

#include "app/column_type_tables.h"
#include "data/connection_job.h"
#include "gen/generate_run.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvala::gen {

// One generation run in the background, over a connection of its own to the
// database of a session snapshot, as the transformation's BackgroundRun does.
// The progress bar's steps, the tail of the previewed lines and the result
// arrive by signal on the owner's thread, the first two at most every ~30 ms.
class BackgroundGeneration : public QObject {
    Q_OBJECT
public:
    // runGeneration, or a stand-in of a test.
    using Run = std::function<RunResult(const RunInputs &)>;
    // The most lines a preview shows at the end of a run, the latest ones.
    static constexpr int kPreviewLines = 5000;

    BackgroundGeneration(data::Session &session, Run run, QObject *parent = nullptr);
    // A running generation stops at its next table; the file it was writing stays as it was.
    ~BackgroundGeneration() override = default;

    // False, and nothing started, while a run is going.
    bool start(const data::SessionSnapshot &snapshot, RunKind kind, const vbnet::VbNetOptions &options,
               const ColumnTypeTables &types);
    bool isRunning() const { return job_.isRunning(); }
    // Ends the run at its next table; the file being written stays as it was.
    void stop() { job_.requestStop(); }

signals:
    // The bar of the data-access or class run, then, for the pages, a bar of their own.
    void progressStarted(int maximum);
    void progressValue(int value);
    void progressFinished();
    // The latest lines of the run so far (all of its tail when it is over),
    // each after a line end: they replace the preview.
    void previewText(const QString &text);
    // The run is over; when the connection did not open, nothing ran and `connectionError` says why.
    void finished(const gen::RunResult &result, const QString &connectionError);

private:
    data::ConnectionJob job_;
    Run run_;
    std::shared_ptr<RunResult> result_;
};

} // namespace orvala::gen
