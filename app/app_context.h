#pragma once

namespace orvala::data {
class Session;
}

namespace orvala {

struct SharedValues;
class SettingsStore;
class PasswordKeyring;
class Messages;

// What every window and service of one running program shares; owned by main().
struct AppContext {
    SharedValues &values;
    SettingsStore &settings;
    PasswordKeyring &keyring;
    Messages &messages;
    data::Session &session;
};

} // namespace orvala
