#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvala::transform {

// The rules' two questions about a line, asked of a line that comes in pieces
// (one too long to hold in memory): where a word first occurs, and how long the
// line is. Holds no more than the word's length.
class FirstOccurrence {
public:
    explicit FirstOccurrence(std::string_view word) : word_(word) {}
    void feed(std::string_view piece);
    // One-based position of the first occurrence, 0 when there is none; an empty
    // word stands at 1 in a non-empty line (as conditionHolds counts).
    long long position() const;
    long long length() const { return fed_; }

private:
    std::string word_;
    std::string tail_; // the last bytes fed, where an occurrence may begin
    long long fed_ = 0;
    long long found_ = -1;
};

// replaceAll() on a line that comes in pieces: the same occurrences are replaced,
// left to right, with the same stopping rule for an empty replacement. The new
// text goes to `next` piece by piece; only a word's length is held back.
class ReplaceStage {
public:
    using Next = std::function<void(std::string_view)>;
    ReplaceStage(std::string_view x, std::string_view y, Next next) : x_(x), y_(y), next_(std::move(next)) {}
    void feed(std::string_view piece);
    // The end of the line: what was held back goes on.
    void finish();

private:
    void passOn(std::string_view bytes)
    {
        if (!bytes.empty())
            next_(bytes);
    }

    std::string x_, y_;
    Next next_;
    std::string pending_;     // input not yet passed on, from offset_
    long long offset_ = 0;    // input offset of pending_[0]
    long long lastEnd_ = -1;  // input offset just after the last replaced occurrence
    bool stopped_ = false;    // the stopping rule met: the rest passes unchanged
};

} // namespace orvala::transform
