#include "tools/filedates/file_times.h"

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
    if (!statFile(name, STATX_MODE, &sx, error))
        return SetStatus::Failed;
    if ((sx.stx_mode & 0222) == 0 || faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        if (error)
            *error = QStringLiteral("read-only file");
        return SetStatus::ReadOnly;
    }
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
    return SetStatus::Done;
}

QString fileErrorMessage(const QString &path)
{
    return QStringLiteral("Error on / Erreur sur : ") + path;
}

} // namespace orvala::filedates
