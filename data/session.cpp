/*
 * Holds the program's open connection beside a state that is replaced whole and never edited. Each
 * replace advances the generation and emits changed(), and background work runs on the session's
 * own thread pool.
 */
#include "data/session.h"

#include "data/database.h"

namespace orvala::data {

Session::Session(ConnectionFactory factory, QObject *parent)
    : QObject(parent), factory_(std::move(factory)), state_(std::make_shared<const SessionState>())
{
    // A connect waiting for its server holds a thread: there must be enough for the others.
    workers_.setMaxThreadCount(64);
}

Session::~Session() = default;

std::unique_ptr<Database> Session::newConnection() const
{
    return factory_ ? factory_() : nullptr;
}

void Session::runInBackground(std::function<void()> work)
{
    workers_.start(std::move(work));
}

void Session::waitForBackground()
{
    workers_.waitForDone();
}

void Session::replace(std::unique_ptr<Database> connection, SessionState state)
{
    // Generation comes from the state in place, not the caller's: the first replace turns 0 into
    // 1, and a following close turns 1 into 2.
    state.generation = state_->generation + 1;
    state.connected = connection != nullptr;
    if (connection_)
        connection_->close();
    connection_ = std::move(connection);
    state_ = std::make_shared<const SessionState>(std::move(state));
    emit changed();
}

void describeConnection(SessionState &state, Database &connection)
{
    state.odbcConnectionString = connection.odbcConnectionString();
    state.identifierQuote = connection.identifierQuote();
    state.dbms = connection.catalogue().sqlNaming().dbms;
}

void Session::close()
{
    // The copy keeps texts, values, tables and schemas; replace() clears connected and advances
    // the generation.
    replace(nullptr, *state_);
}

} // namespace orvala::data
