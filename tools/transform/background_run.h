#pragma once

#include "tools/transform/transform_run.h"

#include <QObject>

#include <memory>

class QThread;

namespace orvala::transform {

// Runs a transformation on a thread of its own, so that a window keeps
// repainting while the files are rewritten one after the other. `progress` is
// emitted on the run's thread (a receiver object gets it queued on its own
// thread); `finished` comes on the thread that owns this object.
class BackgroundRun : public QObject {
    Q_OBJECT
public:
    explicit BackgroundRun(QObject *parent = nullptr);
    // Waits for a running run: files are never left half rewritten.
    ~BackgroundRun() override;

    // False, and nothing started, while a run is still going.
    bool start(const RunOptions &options);
    bool isRunning() const { return thread_ != nullptr; }
    // The result of the last finished run.
    const RunResult &result() const { return result_; }

signals:
    void progress(const QString &text);
    void finished();

private:
    QThread *thread_ = nullptr;
    std::shared_ptr<RunResult> pending_;
    RunResult result_;
};

} // namespace orvala::transform
