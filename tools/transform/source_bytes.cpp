/*
 * Reads source files through raw POSIX descriptors. scanSource makes one pass over a file to
 * record a UTF-8 BOM, NUL bytes, whether lines end at LF alone, and whether the high bytes form
 * valid UTF-8. LineReader then reads lines through a buffer that can grow. It splits at LF or at
 * CR, keeps CR LF as one ending, reports each line's ending, and stops on lines at or above a
 * length limit. resumeAt moves it on after such a line. bufferAt_ plus begin_ is always the file
 * offset of the unread data.
 */
#include "tools/transform/source_bytes.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orvala::transform {

namespace {

// Incremental UTF-8 check: the state carries an unfinished sequence across blocks.
struct Utf8Check {
    // need counts the continuation bytes still expected, and low and high bound the next one; the
    // state survives between feed calls, so a sequence split across blocks is still checked.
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
                    // UTF-8 limits the first continuation byte here: after E0 it must be A0 to BF
                    // (no overlong forms), after ED 80 to 9F (no surrogates), after F0 at least
                    // 90, and after F4 at most 8F (nothing above U+10FFFF).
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
                // Only the first continuation byte has narrowed bounds, so the full range is
                // restored after each one.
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
    // Eight bytes are tested at a time; memcpy avoids a misaligned load, and the mask picks the
    // top bit of each byte.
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
    // Blocks of 256 KiB.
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
            // The BOM is seen only when the first read returns at least three bytes.
            kind.bom = size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
            first = false;
        }
        if (std::memchr(p, 0, size))
            kind.binary = true;
        hasCr = hasCr || std::memchr(p, '\r', size);
        hasLf = hasLf || std::memchr(p, '\n', size);
        // A block of ASCII only, with no sequence left open, cannot make the text invalid and is
        // not fed. Once the text is invalid, no further block is checked.
        if (utf8.valid && (utf8.need != 0 || hasHighByte(p, size))) {
            hasHigh = true;
            utf8.feed(p, size);
        }
    }
    // A BOM alone makes the file UTF-8. Otherwise at least one high byte is needed, all of them
    // valid and no sequence left unfinished, so a pure ASCII file is not marked UTF-8.
    kind.utf8 = kind.bom || (hasHigh && utf8.valid && utf8.need == 0);
    // Any CR in the file makes CR the line end, with CR LF taken as one ending.
    kind.lfLines = !hasCr && hasLf;
    return true;
}

namespace {
constexpr size_t kReadBlock = 1 << 18;
}

LineReader::LineReader(int fd, bool lfLines, size_t longLine)
    : fd_(fd), end_(lfLines ? '\n' : '\r'), longLine_(longLine), buffer_(kReadBlock, '\0')
{
}

bool LineReader::resumeAt(long long offset)
{
    // failed_ makes every later refill return false.
    if (::lseek(fd_, offset, SEEK_SET) != offset) {
        failed_ = true;
        return false;
    }
    bufferAt_ = offset;
    begin_ = filled_ = 0;
    eof_ = false;
    longLineAt_ = -1;
    // What the long line made the buffer grow to is given back.
    buffer_.assign(kReadBlock, '\0');
    // The buffer goes back to one block after a long line made it grow.
    buffer_.shrink_to_fit();
    return true;
}

void LineReader::skip(size_t count)
{
    // Refills until count bytes are buffered or reading stops; skipping past the end consumes what
    // is left.
    while (filled_ - begin_ < count && refill()) {
    }
    begin_ += std::min(count, filled_ - begin_);
}

bool LineReader::refill()
{
    if (eof_ || failed_)
        return false;
    // Unread bytes move to the front, and bufferAt_ advances by the bytes dropped, so bufferAt_ +
    // begin_ stays the file offset.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, filled_ - begin_);
        filled_ -= begin_;
        bufferAt_ += static_cast<long long>(begin_);
        begin_ = 0;
    }
    // The buffer doubles only when it is full of one unfinished line, so it grows to fit the
    // longest line read, in steps of 256 KiB, 512 KiB and so on.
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

bool LineReader::isLong(size_t length)
{
    // A longLine_ of 0 turns the check off. longLineAt_ records where the long line starts, so
    // that resumeAt can return there.
    if (longLine_ == 0 || length < longLine_)
        return false;
    longLineAt_ = bufferAt_ + static_cast<long long>(begin_);
    return true;
}

LineReader::Next LineReader::next(std::string_view &line)
{
    longLineAt_ = -1;
    size_t searched = begin_;
    for (;;) {
        const char *base = buffer_.data();
        // The search starts at searched, so bytes already scanned are not scanned again after a
        // refill.
        const auto *hit = static_cast<const char *>(std::memchr(base + searched, end_, filled_ - searched));
        if (hit) {
            const size_t at = static_cast<size_t>(hit - base);
            if (isLong(at - begin_))
                return Next::LongLine;
            // A CR that ends the block may be the first half of CR LF: read on first.
            if (end_ == '\r' && at + 1 == filled_ && !eof_) {
                // The CR's distance from begin_ is saved because refill moves the data to the
                // buffer's front; if refill reaches the end of the file, the next turn finds the
                // same CR and takes it as a line ending.
                const size_t offset = at - begin_;
                refill();
                if (failed_)
                    return Next::End;
                searched = begin_ + offset;
                continue;
            }
            line = std::string_view(base + begin_, at - begin_);
            begin_ = at + 1;
            ending_ = end_ == '\n' ? "\n" : "\r";
            // Lines ending in CR LF report that two-byte ending, and both bytes are consumed.
            if (end_ == '\r' && begin_ < filled_ && base[begin_] == '\n') {
                ++begin_;
                ending_ = "\r\n";
            }
            return Next::Line;
        }
        // No line end in the buffer: a part that is already as long as the limit stops here
        // without reading on.
        const size_t offset = filled_ - begin_;
        if (isLong(offset))
            return Next::LongLine;
        if (!refill()) {
            // At the end of the file, leftover bytes without a line end form a last line with an
            // empty ending; nothing left, or a failed read, ends the reading.
            if (failed_ || begin_ == filled_)
                return Next::End;
            if (isLong(filled_ - begin_))
                return Next::LongLine;
            line = std::string_view(buffer_.data() + begin_, filled_ - begin_);
            begin_ = filled_;
            ending_ = {};
            return Next::Line;
        }
        searched = begin_ + offset;
    }
}

} // namespace orvala::transform
