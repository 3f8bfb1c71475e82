#pragma once

#include "data/connection_strings.h"
#include "data/session.h"

#include <QString>

namespace orvala::data {

// What a connect command of the connection window opens, and the values the
// session takes once that connection has opened. A value a command does not
// set is carried over from the current state.
struct ConnectCommand {
    ConnectionTexts texts;
    SessionValues values;
};

ConnectCommand oracleConnect(const QString &service, const QString &user, const QString &password,
                             const SessionState &current);
// "Select Schema": the current connection again, listing the tables of the schema.
ConnectCommand oracleSchemaSelect(const QString &schema, const SessionState &current);
ConnectCommand sqlServerConnect(const QString &provider, const QString &catalog, const QString &source,
                                const QString &user, const QString &password, const SessionState &current);
ConnectCommand accessConnect(const QString &path, const SessionState &current);
// Also the command line's connection.
ConnectCommand otherConnect(const QString &typed, const SessionState &current);

// The state a session takes when the command's connection opens, before its catalogue is read.
SessionState nextState(const ConnectCommand &command);

} // namespace orvala::data
