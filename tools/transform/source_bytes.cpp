#include "tools/transform/source_bytes.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvala::transform {

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

namespace {

// Incremental UTF-8 check: the state carries an unfinished sequence across blocks.
struct Utf8Check {
    int need = 0;
    unsigned char low = 0x80, high = 0xBF;
    bool valid = true;

    void feed(const unsigned char *p, size_t n)
    {
        for (size_t i = 0; i < n && valid; ++i) {
            const unsigned char b = p[i];
            if (need == 0) {
                if (b < 0x80)
                    continue;
                low = 0x80;
                high = 0xBF;
                if (b >= 0xC2 && b <= 0xDF)
                    need = 1;
                else if (b >= 0xE0 && b <= 0xEF) {
                    need = 2;
                    if (b == 0xE0)
                        low = 0xA0; // overlong
                    else if (b == 0xED)
                        high = 0x9F; // surrogates
                } else if (b >= 0xF0 && b <= 0xF4) {
                    need = 3;
                    if (b == 0xF0)
                        low = 0x90;
                    else if (b == 0xF4)
                        high = 0x8F;
                } else {
                    valid = false;
                }
            } else {
                if (b < low || b > high)
                    valid = false;
                --need;
                low = 0x80;
                high = 0xBF;
            }
        }
    }
};

bool hasHighByte(const unsigned char *p, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080ull)
            return true;
    }
    for (; i < n; ++i)
        if (p[i] & 0x80)
            return true;
    return false;
}

} // namespace

bool scanSource(int fd, SourceKind &kind)
{
    kind = {};
    bool hasCr = false, hasLf = false, hasHigh = false, first = true;
    Utf8Check utf8;
    std::string block(1 << 18, '\0');
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        const auto *p = reinterpret_cast<const unsigned char *>(block.data());
        const size_t size = static_cast<size_t>(n);
        if (first) {
            kind.bom = size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
            first = false;
        }
        if (std::memchr(p, 0, size))
            kind.binary = true;
        hasCr = hasCr || std::memchr(p, '\r', size);
        hasLf = hasLf || std::memchr(p, '\n', size);
        if (utf8.valid && (utf8.need != 0 || hasHighByte(p, size))) {
            hasHigh = true;
            utf8.feed(p, size);
        }
    }
    kind.utf8 = kind.bom || (hasHigh && utf8.valid && utf8.need == 0);
    kind.lfLines = !hasCr && hasLf;
    return true;
}

LineReader::LineReader(int fd, bool lfLines) : fd_(fd), end_(lfLines ? '\n' : '\r'), buffer_(1 << 18, '\0') {}

void LineReader::skip(size_t count)
{
    while (filled_ - begin_ < count && refill()) {
    }
    begin_ += std::min(count, filled_ - begin_);
}

bool LineReader::refill()
{
    if (eof_ || failed_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, filled_ - begin_);
        filled_ -= begin_;
        begin_ = 0;
    }
    if (filled_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + filled_, buffer_.size() - filled_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed_ = true;
            return false;
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        filled_ += static_cast<size_t>(n);
        return true;
    }
}

bool LineReader::next(std::string_view &line)
{
    size_t searched = begin_;
    for (;;) {
        const char *base = buffer_.data();
        const auto *hit = static_cast<const char *>(std::memchr(base + searched, end_, filled_ - searched));
        if (hit) {
            const size_t at = static_cast<size_t>(hit - base);
            // A CR that ends the block may be the first half of CR LF: read on first.
            if (end_ == '\r' && at + 1 == filled_ && !eof_) {
                const size_t offset = at - begin_;
                refill();
                if (failed_)
                    return false;
                searched = begin_ + offset;
                continue;
            }
            line = std::string_view(base + begin_, at - begin_);
            begin_ = at + 1;
            ending_ = end_ == '\n' ? "\n" : "\r";
            if (end_ == '\r' && begin_ < filled_ && base[begin_] == '\n') {
                ++begin_;
                ending_ = "\r\n";
            }
            return true;
        }
        const size_t offset = filled_ - begin_;
        if (!refill()) {
            if (failed_ || begin_ == filled_)
                return false;
            line = std::string_view(buffer_.data() + begin_, filled_ - begin_);
            begin_ = filled_;
            ending_ = {};
            return true;
        }
        searched = begin_ + offset;
    }
}

bool ByteSink::flush()
{
    if (fd_ < 0 || failed_)
        return !failed_;
    size_t done = 0;
    while (done < data_.size()) {
        const ssize_t n = ::write(fd_, data_.data() + done, data_.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            error_ = systemErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    written_ += static_cast<long long>(data_.size());
    data_.clear();
    return true;
}

bool ByteSink::rewind(long long offset)
{
    if (offset >= written_) {
        data_.resize(static_cast<size_t>(offset - written_));
        return true;
    }
    data_.clear();
    if (fd_ < 0 || ::ftruncate(fd_, offset) != 0 || ::lseek(fd_, offset, SEEK_SET) < 0)
        return false;
    written_ = offset;
    return true;
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

bool ReplacementFile::create(const QString &target, QString &error)
{
    target_ = QFile::encodeName(target).toStdString();
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target_.substr(0, slash);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string pattern = folder + "/." + name + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error = QStringLiteral("cannot create a temporary file: ") + systemErrorText(errno);
        return false;
    }
    temporary_ = pattern;
    return true;
}

bool ReplacementFile::commit(unsigned mode, unsigned owner, unsigned group, QString &error)
{
    // The owner is kept where the process may set it (running as root, say).
    if (::fchown(fd_, owner, group) != 0 && errno != EPERM) {
        // Not fatal: the file keeps the process's owner.
    }
    if (::fchmod(fd_, mode & 07777) != 0) {
        error = QStringLiteral("cannot set the permissions: ") + systemErrorText(errno);
        return false;
    }
    if (::close(fd_) != 0) {
        fd_ = -1;
        ::unlink(temporary_.c_str());
        error = QStringLiteral("cannot write: ") + systemErrorText(errno);
        return false;
    }
    fd_ = -1;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = QStringLiteral("cannot replace the file: ") + systemErrorText(errno);
        ::unlink(temporary_.c_str());
        return false;
    }
    return true;
}

} // namespace orvala::transform
