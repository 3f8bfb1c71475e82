/*
 * Writes files by way of a locked temporary beside the target. open() follows links, refuses a
 * non-regular or read-only target and makes the temporary. write() gathers bytes in a 1 MiB buffer
 * and hands larger amounts straight to the file. commit() flushes, sets the mode, syncs as asked,
 * closes and renames. The first failure stops every later step, and discard(), run by the
 * destructor too, removes any temporary left.
 */
#include "app/safe_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvala {

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A mode without any write bit (0444, say) is read-only for every process, root included;
// otherwise the effective user's write access decides.
bool isReadOnlyFile(const QByteArray &path, unsigned mode)
{
    return (mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0;
}

namespace {

constexpr qsizetype kBufferSize = 1 << 20;
const char kTemporaryMark[] = ".orvala-";

// The file mode a new file gets: what open() would give it under the process's umask.
mode_t newFileMode()
{
    // umask() can only be read by setting it, which races with other threads;
    // the kernel also shows it in /proc.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // For a line Umask: 0022, the octal 022 gives 0666 & ~022 = 0644.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666 & ~mask;
            }
        }
    }
    return 0644;
}

// The file a write to `path` should replace: a symbolic link is followed.
QString resolvedTarget(const QString &path)
{
    // An existing path resolves through every link to its real file; a dangling link gives what it
    // points at; any other path is made absolute.
    const QFileInfo info(path);
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical;
    }
    if (info.isSymLink()) // a link to a file not made yet
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

bool writeAll(int fd, const char *data, qsizetype size, int &error)
{
    // write() may take fewer bytes than asked; the loop goes on from where it stopped and retries
    // a call interrupted by a signal.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString &target, Durability durability)
    : requested_(target), durability_(durability)
{
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

void SafeFileWriter::fail(const QString &what, int error)
{
    if (failed_)
        return; // the first failure is the one to report
    failed_ = true;
    reason_ = systemErrorText(error);
    error_ = QStringLiteral("cannot %1 %2: %3").arg(what, QDir::toNativeSeparators(requested_), reason_);
}

bool SafeFileWriter::open()
{
    if (fd_ >= 0)
        return true;
    if (requested_.isEmpty()) {
        fail(QStringLiteral("write"), ENOENT);
        return false;
    }
    target_ = resolvedTarget(requested_);
    const QByteArray target = QFile::encodeName(target_);
    struct stat existing {};
    // A missing target is not a failure, as the rename will create it. The refusal is set here
    // rather than through fail(), since its reason is not a system error number.
    if (::stat(target.constData(), &existing) == 0) {
        // A file its owner made read-only stays as it is, even where the
        // folder would let it be replaced.
        const char *refused = !S_ISREG(existing.st_mode) ? "it is not a regular file"
                              : isReadOnlyFile(target, existing.st_mode) ? "it is read-only"
                                  : nullptr;
        if (refused) {
            failed_ = true;
            reason_ = QString::fromLatin1(refused);
            error_ = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(requested_), reason_);
            return false;
        }
    }
    // For /p/x.vb the temporary is /p/.x.vb.orvala-XXXXXX, in the same folder so that the final
    // rename stays within one file system.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash);
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    for (int attempt = 0; attempt < 5; ++attempt) {
        QByteArray pattern = folder + "/." + name + kTemporaryMark + "XXXXXX";
        // mkostemp() fills in the six X in place and makes the file readable by its owner only, so
        // commit() sets the final mode.
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            fail(QStringLiteral("write"), errno);
            return false;
        }
        // The lock tells removeStaleTemporaries() that this file is in use. A
        // cleaner that unlinked it between its creation and the lock leaves it
        // without a name: then try again.
        struct stat made {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &made) == 0 && made.st_nlink > 0) {
            fd_ = fd;
            temporary_ = pattern;
            return true;
        }
        ::close(fd);
    }
    // Five lost races in a row are reported as a temporary failure.
    fail(QStringLiteral("write"), EAGAIN);
    return false;
}

bool SafeFileWriter::flushBuffer()
{
    if (buffer_.isEmpty() || failed_)
        return !failed_;
    int error = 0;
    const bool written = writeAll(fd_, buffer_.constData(), buffer_.size(), error);
    if (written)
        written_ += buffer_.size();
    buffer_.resize(0);
    if (!written)
        fail(QStringLiteral("write"), error);
    return written;
}

bool SafeFileWriter::write(QByteArrayView bytes)
{
    if (fd_ < 0 && !failed_)
        fail(QStringLiteral("write"), EBADF);
    if (failed_)
        return false;
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        if (buffer_.capacity() < kBufferSize)
            buffer_.reserve(kBufferSize);
        buffer_.append(bytes);
        return true;
    }
    // With 900 KiB buffered, 200 KiB more flushes the 900 KiB first and then starts a new buffer;
    // 2 MiB goes to the file directly after the flush, so bytes keep their order.
    if (!flushBuffer())
        return false;
    if (bytes.size() >= kBufferSize) {
        int error = 0;
        if (!writeAll(fd_, bytes.data(), bytes.size(), error)) {
            fail(QStringLiteral("write"), error);
            return false;
        }
        written_ += bytes.size();
        return true;
    }
    buffer_.append(bytes);
    return true;
}

bool SafeFileWriter::truncate(qint64 size)
{
    if (failed_ || fd_ < 0 || size < 0 || size > this->size())
        return false;
    // Only shrinking is allowed. A cut inside the buffer just shortens it: with 1048576 bytes
    // written and 500 buffered, truncate(1048600) keeps 24.
    if (size >= written_) {
        buffer_.resize(size - written_);
        return true;
    }
    buffer_.resize(0);
    // A cut into the file also moves the file offset, or the next write would leave a gap of
    // zeros.
    if (::ftruncate(fd_, size) != 0 || ::lseek(fd_, size, SEEK_SET) != size) {
        fail(QStringLiteral("write"), errno);
        return false;
    }
    written_ = size;
    return true;
}

QString SafeFileWriter::temporaryPath() const
{
    return fd_ >= 0 ? QFile::decodeName(temporary_) : QString();
}

bool SafeFileWriter::commit()
{
    if (fd_ < 0 && !failed_)
        fail(QStringLiteral("write"), EBADF);
    if (!failed_)
        flushBuffer();
    const QByteArray target = QFile::encodeName(target_);
    if (!failed_) {
        struct stat old {};
        // The existing target's permission bits, setuid and sticky included, pass to the new file;
        // a new target gets the umask's mode in place of the temporary's owner-only one.
        if (::stat(target.constData(), &old) == 0) {
            // Keeping the owner needs privileges the process may not have; the
            // file then belongs to whoever wrote it, as any new file does.
            [[maybe_unused]] const int owned = ::fchown(fd_, old.st_uid, old.st_gid);
            if (::fchmod(fd_, old.st_mode & 07777) != 0)
                fail(QStringLiteral("write"), errno);
        } else if (::fchmod(fd_, newFileMode()) != 0) {
            fail(QStringLiteral("write"), errno);
        }
    }
    if (!failed_ && durability_ != Durability::Scratch && ::fsync(fd_) != 0)
        fail(QStringLiteral("write"), errno);
    // The descriptor is closed even after a failure, and a failing close counts as a failed write.
    if (fd_ >= 0) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            fail(QStringLiteral("write"), errno);
    }
    if (!failed_ && ::rename(temporary_.constData(), target.constData()) != 0)
        fail(QStringLiteral("replace"), errno);
    if (failed_) {
        if (!temporary_.isEmpty())
            ::unlink(temporary_.constData());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    if (durability_ != Durability::Synced)
        return true;
    // The rename itself reaches the disk with the folder's entry.
    const qsizetype slash = target.lastIndexOf('/');
    syncFolder(QFile::decodeName(slash <= 0 ? QByteArray("/") : target.left(slash)));
    return true;
}

void SafeFileWriter::discard()
{
    // After commit() no descriptor or temporary is left, so a later discard() or the destructor
    // only resets the buffer and the count.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
    buffer_.clear();
    written_ = 0;
}

bool writeFileSafely(const QString &path, QByteArrayView bytes, QString *error)
{
    SafeFileWriter writer(path);
    // Stops at the first false; each of the three steps sets errorString() when it fails.
    const bool written = writer.open() && writer.write(bytes) && writer.commit();
    if (!written && error)
        *error = writer.errorString();
    return written;
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

int removeStaleTemporaries(const QString &folder)
{
    static const QRegularExpression temporaryName(QStringLiteral("^\\..+\\.orvala-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!temporaryName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        // A link of that name fails to open, and O_NONBLOCK keeps a fifo from blocking the open;
        // the regular-file check below skips anything else.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Unlinking while holding the lock is what open() checks for: a writer that locks after
        // this sees no link left and makes another temporary.
        struct stat info {};
        // A lock that can be taken means no writer holds the file any more.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace orvala
