/*
 * Gives a window the session to generate from, but only when it is connected and is still the
 * state the window listed; otherwise it shows one message saying why and returns null.
 */
#include "ui/live_session.h"

#include "app/app_context.h"
#include "app/messages.h"

namespace orvala::ui {

QString notConnectedText()
{
    return QStringLiteral("Not connected: nothing was read or generated. Connect to the database first.");
}

QString connectionChangedText()
{
    return QStringLiteral("The connection has changed since this window was opened: nothing was read or "
                          "generated. Open the window again to work on the new connection.");
}

data::SessionSnapshot liveSession(AppContext &context, int listedGeneration)
{
    data::SessionSnapshot session = context.session.snapshot();
    if (!session->connected) {
        context.messages.info(notConnectedText());
        return nullptr;
    }
    // A different number means the session moved on after the window listed its tables.
    if (session->generation != listedGeneration) {
        context.messages.info(connectionChangedText());
        return nullptr;
    }
    return session;
}

} // namespace orvala::ui
