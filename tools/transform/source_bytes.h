#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace orvala::transform {

// What a first read of a source file tells about its content.
struct SourceKind {
    bool binary = false;  // holds a NUL byte
    bool utf8 = false;    // starts with a byte-order mark, or is valid UTF-8 with bytes above 127
    bool bom = false;     // starts with the UTF-8 byte-order mark
    bool lfLines = false; // holds no CR but at least one LF
};

// Reads the open file from its current offset to the end; false on a read error.
bool scanSource(int fd, SourceKind &kind);

// Reads lines from an open file in large blocks; memory grows only with the
// longest line. With CR ends a line ends at CR or CR LF (a lone LF stays inside);
// with LF ends at LF.
class LineReader {
public:
    LineReader(int fd, bool lfLines);
    // The next line without its end; false at the end of the file or on an error.
    bool next(std::string_view &line);
    bool failed() const { return failed_; }
    // The end of the line last returned: "\r\n", "\r", "\n" or nothing for a last line without one.
    std::string_view ending() const { return ending_; }
    // Skips bytes at the start (a byte-order mark); call before the first line.
    void skip(size_t count);

private:
    bool refill();

    int fd_;
    char end_;
    std::string buffer_;
    size_t begin_ = 0;
    size_t filled_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    std::string_view ending_;
};

// Collects output bytes; written out to a file descriptor in large blocks, or
// kept whole in memory when no descriptor is given.
class ByteSink {
public:
    explicit ByteSink(int fd = -1) : fd_(fd) {}
    void append(std::string_view bytes)
    {
        if (failed_)
            return; // nothing more reaches a file that could not be written
        data_.append(bytes);
        if (fd_ >= 0 && data_.size() >= kBlock)
            flush();
    }
    bool flush();                       // false once a write failed
    bool failed() const { return failed_; }
    // Bytes appended so far (written or not).
    long long offset() const { return written_ + static_cast<long long>(data_.size()); }
    // Drops what was appended after `offset` (flushed bytes are truncated away).
    bool rewind(long long offset);
    const std::string &memory() const { return data_; }
    QString errorText() const { return error_; }

private:
    static constexpr size_t kBlock = 1 << 20;
    int fd_;
    std::string data_;
    long long written_ = 0;
    bool failed_ = false;
    QString error_;
};

// A new file written beside a target and renamed over it on commit, so that the
// target holds either its old or its whole new content. The temporary file gets
// a fresh unique name: no existing file is ever overwritten as a temporary.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;
    ~ReplacementFile();

    // `target` is the real file (symbolic links already followed).
    bool create(const QString &target, QString &error);
    int fd() const { return fd_; }
    // Gives the new file the mode and owner of the old one, then renames it over the target.
    bool commit(unsigned mode, unsigned owner, unsigned group, QString &error);

private:
    int fd_ = -1;
    std::string temporary_;
    std::string target_;
};

QString systemErrorText(int error);

} // namespace orvala::transform
