#pragma once

#include "data/session.h"

namespace orvala {
struct AppContext;
}

namespace orvala::ui {

// The session a window generates from, or null when it has no connection or is
// no longer the one whose tables the window lists (it was opened on the state
// numbered `listedGeneration`); the window then says why and nothing is generated.
data::SessionSnapshot liveSession(AppContext &context, int listedGeneration);

// The two reasons, as the window shows them.
QString notConnectedText();
QString connectionChangedText();

} // namespace orvala::ui
