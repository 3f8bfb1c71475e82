/*
 * Holds one process-wide callback in a function-local static; yieldUi() runs it only when one is
 * set.
 */
#include "app/yield_ui.h"

#include <utility>

namespace orvala {

namespace {
std::function<void()> &hook()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void yieldUi()
{
    if (hook())
        hook()();
}

void setYieldUiHook(std::function<void()> h)
{
    hook() = std::move(h);
}

} // namespace orvala
