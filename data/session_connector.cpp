/*
 * Runs a connect on the session's threads and brings its reports back to the connector's thread.
 * start() gives each connect a ticket, opens a fresh connection and loads its catalogue in the
 * background. conclude() then installs that connection in the session or closes the session's
 * connection. Only the connect holding the latest ticket may report or conclude.
 */
#include "data/session_connector.h"

#include <QPointer>

namespace orvala::data {

struct SessionConnector::Outcome {
    std::unique_ptr<Database> connection;
    CatalogueLoadOutcome load;
};

SessionConnector::SessionConnector(Session &session, QObject *parent) : QObject(parent), session_(session) {}

void SessionConnector::start(const CatalogueLoadRequest &request, SessionState next)
{
    // A newer start raises ticket_, so from then on every posted report and the conclusion of this
    // connect are dropped.
    const int ticket = ++ticket_;
    running_ = true;
    auto outcome = std::make_shared<Outcome>();
    outcome->connection = session_.newConnection();
    // The reports go through an object of this thread that lives until the last
    // of them; each runs only while this connector exists and the connect is the latest.
    auto *relay = new QObject;
    const QPointer<SessionConnector> self(this);
    auto post = [relay, self, ticket](std::function<void()> report) {
        QMetaObject::invokeMethod(
            relay,
            [self, ticket, report = std::move(report)] {
                if (self && ticket == self->ticket_)
                    report();
            },
            Qt::QueuedConnection);
    };
    session_.runInBackground([post, relay, self, ticket, request, outcome, next = std::move(next)] {
        CatalogueLoadReport report;
        // These callbacks run only during loadCatalogue on the worker thread; each posts copies of
        // its arguments, never a reference into this frame.
        report.progress = [&](const QString &text) { post([self, text] { emit self->progressText(text); }); };
        report.opened = [&] { post([self] { emit self->opened(); }); };
        report.tables = [&](const QStringList &names, int count) {
            post([self, names, count] { emit self->tablesRead(names, count); });
        };
        report.schemas = [&](const QStringList &names, int count) {
            post([self, names, count] { emit self->schemasRead(names, count); });
        };
        // Without a factory there is no connection, so the load is not run and the outcome holds
        // only this message.
        if (outcome->connection)
            outcome->load = loadCatalogue(*outcome->connection, next.texts.connectionString, request, report);
        else
            outcome->load.error = {QString(), QStringLiteral("No database connection can be made")};
        QMetaObject::invokeMethod(
            relay,
            [relay, self, ticket, outcome, next] {
                if (self)
                    self->conclude(ticket, outcome, next);
                relay->deleteLater();
            },
            Qt::QueuedConnection);
    });
}

void SessionConnector::conclude(int ticket, const std::shared_ptr<Outcome> &outcome, const SessionState &next)
{
    if (ticket != ticket_)
        return; // superseded: its connection goes with it
    running_ = false;
    // A load that did not open also closes the session's current connection, and passes on the
    // load's error text.
    if (!outcome->load.opened) {
        session_.close();
        emit finished(false, outcome->load.error.text());
        return;
    }
    // The catalogue and the driver's description fill in the caller's next state; replace() then
    // sets its generation and connected.
    SessionState state = next;
    state.tables = outcome->load.tables;
    state.schemas = outcome->load.schemas;
    describeConnection(state, *outcome->connection);
    session_.replace(std::move(outcome->connection), std::move(state));
    emit finished(true, QString());
}

} // namespace orvala::data
