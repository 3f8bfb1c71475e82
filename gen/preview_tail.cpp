#include "gen/preview_tail.h"

#include <algorithm>

namespace orvala::gen {

namespace {

// Reading the clock for every line would cost more than keeping the line.
constexpr int kLinesBetweenClockReads = 64;

} // namespace

PreviewTail::PreviewTail(int limit, int intervalMs) : limit_(limit), intervalMs_(intervalMs)
{
    sinceLook_.start();
}

bool PreviewTail::add(const QString &line)
{
    text_ += line;
    text_ += QLatin1Char('\n');
    ++lines_;
    news_ = true;
    // Dropped in large steps, so that each line costs the same whatever the limit.
    if (lines_ >= 2 * qsizetype(limit_)) {
        qsizetype cut = 0;
        for (qsizetype dropped = 0; dropped < lines_ - limit_; ++dropped)
            cut = text_.indexOf(QLatin1Char('\n'), cut) + 1;
        text_.remove(0, cut);
        lines_ = limit_;
    }
    if (++sinceCheck_ < kLinesBetweenClockReads)
        return false;
    sinceCheck_ = 0;
    return sinceLook_.elapsed() >= intervalMs_;
}

QString PreviewTail::latest(int count)
{
    sinceLook_.restart();
    sinceCheck_ = 0;
    news_ = false;
    const qsizetype wanted = std::min<qsizetype>({count, limit_, lines_});
    if (wanted <= 0)
        return {};
    // The start of the wanted lines: after the line end that precedes them.
    qsizetype start = text_.size() - 1; // the last line's own end
    for (qsizetype found = 0; found < wanted && start >= 0; ++found)
        start = start > 0 ? text_.lastIndexOf(QLatin1Char('\n'), start - 1) : -1;
    // From the line end before the wanted lines (or the start), without the last line end.
    return start >= 0 ? text_.mid(start, text_.size() - 1 - start) : QLatin1Char('\n') + text_.chopped(1);
}

} // namespace orvala::gen
