#pragma once

#include <functional>

namespace orvala {

// "Let pending user-interface events run". The application wires this to
// QCoreApplication::processEvents(); it does nothing in the command line and in
// logic tests.
void yieldUi();
void setYieldUiHook(std::function<void()> hook);

} // namespace orvala
