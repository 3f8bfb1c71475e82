/*
 * Tracks whether a reload is running and whether another was asked for meanwhile; finished()
 * starts that one queued reload.
 */
#include "tools/css/reload_coalescer.h"

namespace orvala::tools::css {

void ReloadCoalescer::request()
{
    if (running_) {
        pending_ = true;
        return;
    }
    running_ = true;
    start_();
}

void ReloadCoalescer::finished()
{
    running_ = false;
    if (pending_) {
        pending_ = false;
        running_ = true;
        start_();
    }
}

} // namespace orvala::tools::css
