/*
 * Runs one piece of work on its own database connection in the background, and relays its reports
 * and its end back through a queued relay object. JobChannel carries the relay, the job and the
 * stop flag into the work. start refuses while a job is running, and the finished call marks the
 * job idle again.
 */
#include "data/connection_job.h"

#include "data/database.h"

namespace orvala::data {

void JobChannel::post(std::function<void()> report) const
{
    // The report runs queued on the relay's thread, and is dropped if job_ tests false when it
    // arrives.
    QMetaObject::invokeMethod(
        relay_,
        [job = job_, report = std::move(report)] {
            if (job)
                report();
        },
        Qt::QueuedConnection);
}

ConnectionJob::ConnectionJob(Session &session, QObject *parent)
    : QObject(parent), session_(session), stop_(std::make_shared<std::atomic<bool>>(false))
{
}

ConnectionJob::~ConnectionJob()
{
    requestStop();
}

void ConnectionJob::requestStop()
{
    stop_->store(true);
}

bool ConnectionJob::start(const SessionSnapshot &snapshot, Work work)
{
    if (running_ || !snapshot || !snapshot->connected)
        return false;
    std::shared_ptr<Database> connection = session_.newConnection();
    if (!connection)
        return false;
    running_ = true;
    // Each run gets a fresh flag, so requestStop reaches only the current run, and a stop asked of
    // an earlier run does not stop this one.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    JobChannel channel;
    // Created on the calling thread, so queued calls land in that thread's event loop; it is
    // deleted once the finish call has run.
    channel.relay_ = new QObject;
    channel.job_ = this;
    channel.stop_ = stop_;
    session_.runInBackground([channel, connection, work = std::move(work),
                              connectionString = snapshot->texts.connectionString] {
        DataError error;
        // The work runs only if the connection opens; the connection is closed either way, and the
        // text of any open error is passed to finished.
        if (connection->open(connectionString, &error))
            work(*connection, channel);
        connection->close();
        // Last: everything the work posted comes before it.
        QMetaObject::invokeMethod(
            channel.relay_,
            [channel, why = error.text()] {
                if (ConnectionJob *job = channel.job_) {
                    job->running_ = false;
                    emit job->finished(why);
                }
                channel.relay_->deleteLater();
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace orvala::data
