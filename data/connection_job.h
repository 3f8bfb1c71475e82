#pragma once

#include "data/session.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

namespace orvala::data {

class ConnectionJob;
class Database;

// What a job's work reports through, from its own thread.
class JobChannel {
public:
    // Runs `report` on the job's thread, after what was posted before it, and
    // only while the job exists.
    void post(std::function<void()> report) const;
    // Whether the job was asked to stop (it was, too, when it went).
    bool stopRequested() const { return stop_->load(); }

private:
    friend class ConnectionJob;
    QObject *relay_ = nullptr; // lives on the job's thread until the work's last report
    QPointer<ConnectionJob> job_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

// Runs one piece of work on one of the session's threads, over a connection of
// its own to the database of a session snapshot: the window never waits on the
// database, and the work never shares a connection with another thread nor
// mixes two connections. A job that goes asks its work to stop and does not wait
// for it; what the work reports afterwards is dropped.
class ConnectionJob : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(Database &database, const JobChannel &channel)>;

    explicit ConnectionJob(Session &session, QObject *parent = nullptr);
    ~ConnectionJob() override;

    // False, and nothing started, while a work is still running or the snapshot
    // has no connection.
    bool start(const SessionSnapshot &snapshot, Work work);
    bool isRunning() const { return running_; }
    // Asks the running work to stop; it reads stopRequested() at its own pace.
    void requestStop();

signals:
    // The work is over; `error` says why it did not run when the connection did not open.
    void finished(const QString &error);

private:
    Session &session_;
    bool running_ = false;
    std::shared_ptr<std::atomic<bool>> stop_;
};

} // namespace orvala::data
