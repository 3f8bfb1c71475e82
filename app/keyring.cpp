/*
 * Puts QtKeychain jobs behind the PasswordKeyring interface as blocking calls. store, read and
 * remove each build a job on the stack. runJob() waits in a local event loop for the job's
 * finished signal or the timeout. resultOf() turns the outcome into Stored or Unavailable and
 * keeps the keyring's message in lastError_.
 */
#include "app/keyring.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace orvala {

namespace {

// Runs a keychain job to its end; QtKeychain reports through a signal.
bool runJob(QKeychain::Job &job, int timeoutMs)
{
    // The job is a stack object of the caller and must not delete itself once finished.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // A timeout quits the loop with the flag still false, which resultOf() reports as no answer.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finished during start() has already called quit(), which would not end an exec()
    // begun afterwards; the flag skips that wait.
    if (!finished)
        loop.exec();
    return finished;
}

// Any failure (no session bus, no Secret Service, a locked or refused keyring)
// means the password was not saved.
PasswordKeyring::Result resultOf(const QKeychain::Job &job, bool finished, QString &error)
{
    if (!finished) {
        error = QStringLiteral("The keyring did not answer");
        return PasswordKeyring::Result::Unavailable;
    }
    if (job.error() == QKeychain::NoError) {
        error.clear();
        return PasswordKeyring::Result::Stored;
    }
    error = job.errorString();
    return PasswordKeyring::Result::Unavailable;
}

} // namespace

QString keyringResultText(PasswordKeyring::Result result)
{
    return result == PasswordKeyring::Result::Stored ? QStringLiteral("Password saved in the keyring")
                                                     : QStringLiteral("No keyring available: password not saved");
}

PasswordKeyring::Result SystemKeyring::store(const QString &service, const QString &account,
                                             const QString &password)
{
    QKeychain::WritePasswordJob job(service);
    job.setKey(account);
    job.setTextData(password);
    const bool finished = runJob(job, timeoutMs_);
    return resultOf(job, finished, lastError_);
}

std::optional<QString> SystemKeyring::read(const QString &service, const QString &account)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(account);
    const bool finished = runJob(job, timeoutMs_);
    // Any failure, a timeout included, reads as nothing stored, so only lastError() tells a
    // missing password from an unreachable keyring.
    if (resultOf(job, finished, lastError_) != Result::Stored)
        return std::nullopt;
    return job.textData();
}

PasswordKeyring::Result SystemKeyring::remove(const QString &service, const QString &account)
{
    QKeychain::DeletePasswordJob job(service);
    job.setKey(account);
    const bool finished = runJob(job, timeoutMs_);
    const Result r = resultOf(job, finished, lastError_);
    // Nothing stored under that name is as good as removed.
    return job.error() == QKeychain::EntryNotFound ? Result::Stored : r;
}

} // namespace orvala
