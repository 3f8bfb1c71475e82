/*
 * Reads and sets file times on Linux through statx and utimensat, by path and following symbolic
 * links. readFileTimes asks for the birth time too and fills created only when the kernel reports
 * one. setFileTimes reads the mode and the current times first and refuses read-only files. It
 * then sets only the times it was given and reads them back; when the file system stored something
 * else, it restores the old times. The stored value is then formatted for the message through the
 * local-time helpers.
 */
#include "tools/filedates/file_times.h"

#include "app/safe_file_writer.h"
#include "tools/filedates/local_time.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvala::filedates {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool statFile(const QByteArray &path, unsigned mask, struct statx *sx, QString *error)
{
    // The mask only says which fields are wanted, so fields that may be missing, such as the birth
    // time, must be checked in stx_mask.
    if (statx(AT_FDCWD, path.constData(), AT_STATX_SYNC_AS_STAT, mask, sx) == 0)
        return true;
    if (error)
        *error = systemError(errno);
    return false;
}

} // namespace

std::optional<FileTimes> readFileTimes(const QString &path, QString *error)
{
    struct statx sx {};
    if (!statFile(QFile::encodeName(path), STATX_ATIME | STATX_MTIME | STATX_BTIME, &sx, error))
        return std::nullopt;
    FileTimes times;
    if (sx.stx_mask & STATX_BTIME)
        times.created = static_cast<std::time_t>(sx.stx_btime.tv_sec);
    times.accessed = static_cast<std::time_t>(sx.stx_atime.tv_sec);
    times.modified = static_cast<std::time_t>(sx.stx_mtime.tv_sec);
    return times;
}

SetStatus setFileTimes(const QString &path, std::optional<std::time_t> accessed,
                       std::optional<std::time_t> modified, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    struct statx sx {};
    if (!statFile(name, STATX_MODE | STATX_ATIME | STATX_MTIME, &sx, error))
        return SetStatus::Failed;
    if (isReadOnlyFile(name, sx.stx_mode)) {
        if (error)
            *error = QStringLiteral("read-only file");
        return SetStatus::ReadOnly;
    }
    // UTIME_OMIT leaves a time untouched, so an absent optional keeps the file's value; given
    // times are whole seconds.
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (accessed)
        times[0] = {*accessed, 0};
    if (modified)
        times[1] = {*modified, 0};
    if (utimensat(AT_FDCWD, name.constData(), times, 0) != 0) {
        if (error)
            *error = systemError(errno);
        return SetStatus::Failed;
    }
    // A file system keeps times only within its own range (ext4: 1901 to 2446)
    // and puts the nearest it can hold in place of any other, without an error.
    // Such a time is not set: the file gets its old times back.
    struct statx now {};
    if (!statFile(name, STATX_ATIME | STATX_MTIME, &now, error))
        return SetStatus::Failed;
    const auto kept = [](const statx_timestamp &t, const struct timespec &asked) {
        // A requested time counts as kept only if it reads back with the same seconds and zero
        // nanoseconds, since it was set with 0 nanoseconds.
        return asked.tv_nsec == UTIME_OMIT || (t.tv_sec == asked.tv_sec && t.tv_nsec == 0);
    };
    if (!kept(now.stx_atime, times[0]) || !kept(now.stx_mtime, times[1])) {
        const struct timespec old[2] = {{sx.stx_atime.tv_sec, sx.stx_atime.tv_nsec},
                                        {sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec}};
        // The result of this restore is not checked; the call reports Failed either way.
        utimensat(AT_FDCWD, name.constData(), old, 0);
        if (error) {
            const bool accessWrong = !kept(now.stx_atime, times[0]);
            // When both times differ, the message names the access time.
            const std::time_t shown = accessWrong ? now.stx_atime.tv_sec : now.stx_mtime.tv_sec;
            *error = QStringLiteral("the file system cannot hold that time (it would keep %1)")
                         .arg(normalisedForm(toLocalFields(shown)));
        }
        return SetStatus::Failed;
    }
    return SetStatus::Done;
}

QString fileErrorMessage(const QString &path)
{
    return QStringLiteral("Error on / Erreur sur : ") + path;
}

} // namespace orvala::filedates
