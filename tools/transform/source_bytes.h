#pragma once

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

// Reads lines from an open file in large blocks. With CR ends a line ends at CR
// or CR LF (a lone LF stays inside); with LF ends at LF. Memory grows with the
// longest line, up to `longLine` bytes: a line of that many bytes or more is
// not gathered but reported, to be read in pieces by the caller, who then
// resumes after it.
class LineReader {
public:
    LineReader(int fd, bool lfLines, size_t longLine = 0); // 0: every line is gathered
    enum class Next {
        Line,     // `line` holds the next line, without its end
        LongLine, // the next line is longer than longLine: it begins at longLineAt()
        End,      // the end of the file, or a read error (failed())
    };
    Next next(std::string_view &line);
    long long longLineAt() const { return longLineAt_; }
    // Goes on reading at a file offset (after a long line and its end).
    bool resumeAt(long long offset);
    bool failed() const { return failed_; }
    // The end of the line last returned: "\r\n", "\r", "\n" or nothing for a last line without one.
    std::string_view ending() const { return ending_; }
    // Skips bytes at the start (a byte-order mark); call before the first line.
    void skip(size_t count);

private:
    bool refill();
    // A line of `length` bytes from begin_ on is too long to gather: noted.
    bool isLong(size_t length);

    int fd_;
    char end_;
    size_t longLine_;
    std::string buffer_;
    long long bufferAt_ = 0; // file offset of buffer_[0]
    long long longLineAt_ = -1;
    size_t begin_ = 0;
    size_t filled_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    std::string_view ending_;
};

} // namespace orvala::transform
