/*
 * Runs runTransformation on a new QThread for each run and hands its result back on the owner's
 * thread.
 */
#include "tools/transform/background_run.h"

#include <QThread>

namespace orvala::transform {

BackgroundRun::BackgroundRun(QObject *parent) : QObject(parent) {}

BackgroundRun::~BackgroundRun()
{
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

bool BackgroundRun::start(const RunOptions &options)
{
    if (thread_)
        return false;
    // The thread writes into a shared block, never into result_, which the owner may be reading.
    pending_ = std::make_shared<RunResult>();
    thread_ = QThread::create([this, options, result = pending_] {
        RunHooks hooks;
        // Emitted on the run's thread, delivered queued on the owner's.
        hooks.progress = [this](int, const QString &text) { emit progress(text); };
        *result = runTransformation(options, hooks);
    });
    connect(thread_, &QThread::finished, this, [this] {
        // deleteLater is used because this runs while the thread object is still emitting
        // finished.
        thread_->deleteLater();
        thread_ = nullptr;
        result_ = std::move(*pending_);
        pending_.reset();
        emit finished();
    });
    thread_->start();
    return true;
}

} // namespace orvala::transform
