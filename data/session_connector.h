#pragma once

#include "data/catalogue_loader.h"
#include "data/session.h"

#include <QObject>

#include <memory>

namespace orvala::data {

// Connects the session in the background, so that the window keeps working
// while a server answers and a large catalogue is read: a new connection is
// opened and its catalogue loaded; then it becomes the session, or, when it did
// not open, the session's connection is closed. A connect started while another
// runs supersedes it: what the earlier one still reports is dropped, and it
// changes nothing. Reports arrive on the connector's thread. A connector that
// goes leaves its connects to end on the session's threads, unheard.
class SessionConnector : public QObject {
    Q_OBJECT
public:
    explicit SessionConnector(Session &session, QObject *parent = nullptr);

    // `next` is what the session becomes if the connection opens; its catalogue,
    // translated string and identifier quote are filled in by the load.
    void start(const CatalogueLoadRequest &request, SessionState next);
    // The connect started last has not ended.
    bool isRunning() const { return running_; }

signals:
    void progressText(const QString &text);
    void opened();
    void tablesRead(const QStringList &names, int count);
    void schemasRead(const QStringList &names, int count);
    // The connect is over: the session has the new connection, or (with the
    // driver's diagnostic) its connection was closed.
    void finished(bool connected, const QString &error);

private:
    struct Outcome;
    void conclude(int ticket, const std::shared_ptr<Outcome> &outcome, const SessionState &next);

    Session &session_;
    int ticket_ = 0; // the connect asked for last
    bool running_ = false;
};

} // namespace orvala::data
