#pragma once

#include "data/connection_strings.h"
#include "data/dbms_kind.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace orvala::data {

class Database;

// What a connect command sets beside the connection itself, once it has opened.
struct SessionValues {
    int connectMode = 0;       // ConnectMode: 0 Oracle (lists schemas), 1 Oracle schema, 2 SQL Server, 3 Access, 4 other
    QString selectedSchema;    // SelectedSchema: the Oracle schema whose tables are listed
    QString selectedCatalog;   // SelectedCatalog: the catalog of the last SQL Server connect
    QString dbTypeValue;       // DbTypeValue: the database type written into generated configuration
    QString sampleQuerySuffix; // SampleQuerySuffix: appended to the column probes
    QString databaseName;      // DatabaseName: the base of the default prefix
};

// One state of the program's connection. A state never changes once made: a
// new connection, or the closing of one, makes the next state.
struct SessionState {
    int generation = 0;           // counts the states: 0 before the first connection
    bool connected = false;       // IsConnected: open, with its catalogue read
    ConnectionTexts texts;        // CurrentConnectionString as typed or built, its description, the generated-code text
    QString odbcConnectionString; // the connection string as the driver was given it
    QString identifierQuote;      // the driver's identifier quote character, as it answered
    DbmsKind dbms = DbmsKind::Other; // the database product behind the driver
    SessionValues values;
    QStringList tables;           // the catalogue: the tables (or views) listed, in provider order
    QStringList schemas;          // the schemas listed by an Oracle connect
};

using SessionSnapshot = std::shared_ptr<const SessionState>;

// The program's one connection: its current state and its open connection.
// The state is replaced only once a new connection has opened and its catalogue
// has been read, and changed() announces every new state. A window takes a
// snapshot when it starts a job; the job opens a connection of its own to the
// snapshot's database, so that it never mixes two connections and never shares
// one with another thread. The window thread alone uses the session; the work
// of connects and jobs runs on the session's own threads, which it waits for
// when it ends (a window never waits for a server that does not answer).
// Sets what a state says of an opened connection: the string its driver was
// given, the driver's identifier quote and the database product.
void describeConnection(SessionState &state, Database &connection);

class Session : public QObject {
    Q_OBJECT
public:
    // Makes an unopened connection; it is called on any thread.
    using ConnectionFactory = std::function<std::unique_ptr<Database>()>;

    explicit Session(ConnectionFactory factory = {}, QObject *parent = nullptr);
    ~Session() override;

    // Set before the first connection is made.
    void setConnectionFactory(ConnectionFactory factory) { factory_ = std::move(factory); }

    SessionSnapshot snapshot() const { return state_; }
    bool isConnected() const { return state_->connected; }
    // The open connection of the current state, for short reads on the window
    // thread; null when not connected.
    Database *database() const { return connection_.get(); }

    // A new, unopened connection (null without a factory).
    std::unique_ptr<Database> newConnection() const;

    // Runs work on one of the session's threads.
    void runInBackground(std::function<void()> work);
    // Waits until the work given to the session's threads is over.
    void waitForBackground();

    // A connection opened and its catalogue was read: it becomes the session, the
    // previous connection is closed, and the state gets the next generation.
    void replace(std::unique_ptr<Database> connection, SessionState state);
    // The connection is closed (Close Connection, or a connect whose connection
    // did not open): the next state keeps everything else of the last one.
    void close();

signals:
    void changed();

private:
    ConnectionFactory factory_;
    std::unique_ptr<Database> connection_;
    SessionSnapshot state_;
    QThreadPool workers_; // last: it waits for its work before the rest goes
};

} // namespace orvala::data
