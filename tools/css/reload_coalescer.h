#pragma once

#include <functional>

namespace orvala::tools::css {

// Starts a reload at once when none is running; requests made while one runs
// fold into a single further reload, started when the running one finishes, so
// the last state is always shown and at most one reload waits.
class ReloadCoalescer {
public:
    explicit ReloadCoalescer(std::function<void()> startReload) : start_(std::move(startReload)) {}

    void request();
    // The running reload finished (successfully or not).
    void finished();

    bool running() const { return running_; }
    bool pending() const { return pending_; }

private:
    std::function<void()> start_;
    bool running_ = false;
    bool pending_ = false;
};

} // namespace orvala::tools::css
