#pragma once

namespace orvala {
class SettingsStore;
}

namespace orvala::data {

// How long a connection may wait for the server to answer its login, in
// seconds: `logintimeout` of the [drivers] settings, 15 when it is not a
// number of seconds.
int loginTimeoutSeconds(const SettingsStore &settings);

} // namespace orvala::data
