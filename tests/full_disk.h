#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvala::test {

// What a body run on a full disk sent back.
struct FullDiskRun {
    bool ran = false;         // the child ran the body to its end
    bool realDisk = false;    // a small tmpfs was mounted; else file sizes were capped
    QByteArray report;        // what the body returned
};

namespace detail {

inline bool writeWhole(const char *path, const char *text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const size_t size = std::char_traits<char>::length(text);
    const bool written = ::write(fd, text, size) == static_cast<ssize_t>(size);
    return ::close(fd) == 0 && written;
}

// In a child: a mount namespace of its own in which `folder` is a tmpfs of
// `bytes`, as `unshare -rm` and `mount -t tmpfs -o size=...` would make it.
inline bool mountSmallDisk(const QByteArray &folder, long long bytes)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        const QByteArray uidMap = "0 " + QByteArray::number(uid) + " 1";
        const QByteArray gidMap = "0 " + QByteArray::number(gid) + " 1";
        writeWhole("/proc/self/setgroups", "deny");
        if (!writeWhole("/proc/self/uid_map", uidMap.constData())
            || !writeWhole("/proc/self/gid_map", gidMap.constData()))
            return false;
    } else if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) { // root may mount without a user namespace
        return false;
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(bytes);
    return ::mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) == 0;
}

} // namespace detail

// Runs `body` in a child process in which `folder` is a disk that fills up: a
// real tmpfs of `diskBytes` mounted over it where the system lets a test mount
// one, else the folder as it is with every file capped at `fileBytes`
// (RLIMIT_FSIZE), so that writes beyond fail as on a full disk. The folder is
// empty in the first case and as the parent left it in the second; the body
// makes what it still needs inside it, checks what is left there, and returns
// its findings, which come back in `report`.
template <typename Body> FullDiskRun onFullDisk(const QString &folder, long long diskBytes, long long fileBytes, Body body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const bool realDisk = detail::mountSmallDisk(QFile::encodeName(folder), diskBytes);
        if (!realDisk) {
            std::signal(SIGXFSZ, SIG_IGN); // a failed write instead of a killed process
            const rlimit small{static_cast<rlim_t>(fileBytes), static_cast<rlim_t>(fileBytes)};
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const QByteArray report = QByteArray(realDisk ? "1" : "0") + body();
        for (qsizetype done = 0; done < report.size();) {
            const ssize_t n = ::write(channel[1], report.constData() + done, static_cast<size_t>(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(channel[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    FullDiskRun run;
    run.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.isEmpty();
    run.realDisk = report.startsWith('1');
    run.report = report.mid(1);
    return run;
}

} // namespace orvala::test
