#include "gen/preview_batch.h"

#include <utility>

namespace orvala::gen {

PreviewBatch::PreviewBatch(int limit, int intervalMs) : limit_(limit), intervalMs_(intervalMs)
{
    sinceTake_.start();
}

bool PreviewBatch::add(const QString &line)
{
    lines_.append(line);
    // Dropped in large steps, so that each line costs the same whatever the limit.
    if (lines_.size() >= 2 * limit_)
        lines_.remove(0, lines_.size() - limit_);
    return sinceTake_.elapsed() >= intervalMs_;
}

QStringList PreviewBatch::take()
{
    if (lines_.size() > limit_)
        lines_.remove(0, lines_.size() - limit_);
    sinceTake_.restart();
    return std::exchange(lines_, QStringList());
}

} // namespace orvala::gen
