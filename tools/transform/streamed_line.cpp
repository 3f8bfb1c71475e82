/*
 * Answers per-line questions about a line fed in pieces: FirstOccurrence finds where a word first
 * begins, and ReplaceStage replaces each occurrence as the bytes stream through, handing its
 * output to the next stage. Both keep only word-length-minus-one bytes from earlier pieces, so a
 * match that spans two pieces is still caught.
 */
#include "tools/transform/streamed_line.h"

#include <algorithm>

namespace orvala::transform {

void FirstOccurrence::feed(std::string_view piece)
{
    if (found_ < 0 && !word_.empty()) {
        // Searched across the seam with what came before.
        std::string seam = tail_;
        // Only the first word-length-minus-one bytes of the new piece can complete a match begun
        // in tail_; for example, word "abc", tail "ab" and piece "cd" give the seam "abc", found
        // at fed_ minus 2.
        seam.append(piece.substr(0, std::min(piece.size(), word_.size() - 1)));
        const size_t inSeam = seam.find(word_);
        if (inSeam != std::string::npos) {
            found_ = fed_ - static_cast<long long>(tail_.size()) + static_cast<long long>(inSeam);
        } else if (const size_t inPiece = piece.find(word_); inPiece != std::string_view::npos) {
            found_ = fed_ + static_cast<long long>(inPiece);
        } else {
            // With no match, the last word-length-minus-one bytes seen are kept, taken from the
            // piece alone or from tail and piece together.
            const size_t keep = word_.size() - 1;
            if (piece.size() >= keep) {
                tail_.assign(piece.substr(piece.size() - keep));
            } else {
                tail_.append(piece);
                tail_.erase(0, tail_.size() > keep ? tail_.size() - keep : 0);
            }
        }
    }
    fed_ += static_cast<long long>(piece.size());
}

long long FirstOccurrence::position() const
{
    if (fed_ == 0)
        return 0;
    if (word_.empty())
        return 1;
    return found_ < 0 ? 0 : found_ + 1;
}

void ReplaceStage::feed(std::string_view piece)
{
    if (stopped_ || x_.empty() || x_ == y_) {
        passOn(piece);
        return;
    }
    pending_.append(piece);
    size_t from = 0;
    for (;;) {
        const size_t at = pending_.find(x_, from);
        if (at == std::string::npos)
            break;
        const long long occurrence = offset_ + static_cast<long long>(at);
        // With an empty replacement, an occurrence that forms right where the
        // last one was removed ends the replacing; the rest stays as it is.
        if (y_.empty() && occurrence == lastEnd_) {
            stopped_ = true;
            passOn(std::string_view(pending_).substr(from));
            offset_ += static_cast<long long>(pending_.size());
            pending_.clear();
            return;
        }
        passOn(std::string_view(pending_).substr(from, at - from));
        passOn(y_);
        from = at + x_.size();
        lastEnd_ = offset_ + static_cast<long long>(from);
    }
    // The last bytes may begin an occurrence that the next piece completes.
    const size_t keep = std::min(pending_.size() - from, x_.size() - 1);
    const size_t passed = pending_.size() - keep;
    passOn(std::string_view(pending_).substr(from, passed - from));
    // Erasing what was passed on and advancing offset_ by the same amount keeps offset_ plus an
    // index into pending_ equal to the input offset.
    pending_.erase(0, passed);
    offset_ += static_cast<long long>(passed);
}

void ReplaceStage::finish()
{
    // At the end of the line, the held-back bytes can no longer begin an occurrence, so they go on
    // unchanged.
    passOn(pending_);
    offset_ += static_cast<long long>(pending_.size());
    pending_.clear();
}

} // namespace orvala::transform
