/*
 * Backs a table view with query results read in batches on background threads. GridModel owns two
 * QueryWorker objects, each with its own thread and connection: one opens the query and fetches
 * further batches, the other counts the rows. Each run() takes a new ticket_, and every answer
 * carries its ticket, so answers for a replaced query are dropped. shownTicket_ names the query
 * whose rows are on show, which lags behind ticket_ while a new query opens. Cancel tokens stop
 * statements on the worker threads, and a connection whose statement was cancelled is dropped and
 * opened again on next use.
 */
#include "tools/browser/grid_model.h"

#include "data/streaming_connection.h"

namespace orvala::tools::browser {

namespace {

// Reads up to `count` rows; *atEnd when the cursor has no more.
QList<QVariantList> readRows(data::QueryCursor &cursor, int count, bool *atEnd, data::DataError *error)
{
    QList<QVariantList> rows;
    rows.reserve(count);
    QVariantList row;
    *atEnd = false;
    while (rows.size() < count) {
        // A failed next() ends the batch both at the end of the rows and on a read error; callers
        // tell the two apart by error->message.
        if (!cursor.next(row, error)) {
            *atEnd = true;
            break;
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The workers have no parent, so they can be moved to their threads.
    queryWorker_ = new QueryWorker;
    countWorker_ = new QueryWorker;
    queryThread_ = new QThread;
    countThread_ = new QThread;
    for (auto [worker, thread] : {std::pair{queryWorker_, queryThread_}, std::pair{countWorker_, countThread_}}) {
        worker->moveToThread(thread);
        // Worker and thread delete themselves once the thread's event loop ends, which the
        // destructor starts with quit().
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    }
    // The workers run on other threads, so these signals arrive queued on the model's thread.
    connect(queryWorker_, &QueryWorker::opened, this, &GridModel::opened);
    connect(queryWorker_, &QueryWorker::fetched, this, &GridModel::fetched);
    connect(queryWorker_, &QueryWorker::failed, this, &GridModel::failed);
    connect(countWorker_, &QueryWorker::countDone, this,
            [this](int ticket, bool counted, qint64 rows, const QString &message) {
                countDone(ticket, counted ? std::optional<qint64>(rows) : std::nullopt, message);
            });
}

GridModel::~GridModel()
{
    // The threads end once their statement returns; the window does not wait for that.
    if (queryToken_)
        queryToken_->cancel();
    if (countToken_)
        countToken_->cancel();
    queryThread_->quit();
    countThread_->quit();
}

void GridModel::setConnection(const QString &odbcConnectionString, int loginTimeoutSeconds)
{
    // Each worker keeps its own connection, so both are told; the call runs queued on the worker's
    // thread.
    for (QueryWorker *w : {queryWorker_, countWorker_})
        QMetaObject::invokeMethod(w, [w, odbcConnectionString, loginTimeoutSeconds] {
            w->setConnection(odbcConnectionString, loginTimeoutSeconds);
        });
}

void GridModel::run(const BrowserQuery &query)
{
    // A query still opening, and any count, is cancelled first.
    cancel();
    const int ticket = ++ticket_;
    pendingQuery_ = query;
    // A count still waiting on an older query's rows is dropped along with that query.
    pendingCount_.reset();
    // Fresh tokens, so cancelling this query leaves alone the cursor of the rows on show, which
    // holds the older token.
    queryToken_ = std::make_shared<data::CancelToken>();
    countToken_ = std::make_shared<data::CancelToken>();
    setBusy(true);
    // Open and count run at once on the two threads, and either may answer first.
    QMetaObject::invokeMethod(queryWorker_, [w = queryWorker_, ticket, query, token = queryToken_] {
        w->open(ticket, query, kBatchRows, token);
    });
    QMetaObject::invokeMethod(countWorker_, [w = countWorker_, ticket, query, token = countToken_] {
        w->count(ticket, query, token);
    });
}

void GridModel::cancel()
{
    // Only a query that is still opening: the token of an open one belongs to
    // the cursor the shown rows come from, which some drivers close on a cancel.
    if (busy_ && queryToken_)
        queryToken_->cancel();
    if (countToken_)
        countToken_->cancel();
}

void GridModel::setBusy(bool busy)
{
    // busyChanged fires only on a real change.
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged(busy);
}

void GridModel::opened(int ticket, const QList<data::ResultColumn> &columns, const QList<QVariantList> &rows,
                       bool atEnd)
{
    // Answers for a query that run() has since replaced are ignored.
    if (ticket != ticket_)
        return;
    beginResetModel();
    shownTicket_ = ticket;
    // pendingQuery_ is the query this ticket ran; run() sets it together with ticket_.
    shownQuery_ = pendingQuery_;
    columns_ = columns;
    rows_ = rows;
    atEnd_ = atEnd;
    fetching_ = false;
    hasResult_ = true;
    endResetModel();
    setBusy(false);
    emit queryOpened();
    if (pendingCount_) {
        // A count that arrived before the rows is given out now, after queryOpened, so it applies
        // to the rows on show.
        const auto [count, message] = *std::exchange(pendingCount_, std::nullopt);
        if (count)
            emit counted(*count);
        else
            emit countFailed(message);
    }
}

void GridModel::fetched(int ticket, const QList<QVariantList> &rows, bool atEnd)
{
    // Batches for rows no longer on show are ignored; an empty batch still records atEnd, which is
    // how the worker stops further fetches.
    if (ticket != shownTicket_)
        return;
    fetching_ = false;
    atEnd_ = atEnd;
    if (rows.isEmpty())
        return;
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + rows.size() - 1));
    rows_.append(rows);
    endInsertRows();
}

void GridModel::failed(int ticket, const QString &message)
{
    if (ticket == shownTicket_ && ticket != ticket_) {
        // A later fetch of the rows on show failed: they stay as they are.
        fetching_ = false;
        atEnd_ = true;
        return;
    }
    // Any other stale ticket is dropped.
    if (ticket != ticket_)
        return;
    // The current query's rows failed on a later fetch: they stay, but no more are asked for.
    if (ticket == shownTicket_) {
        fetching_ = false;
        atEnd_ = true;
    }
    // Otherwise the open itself failed and the previous rows stay on show; in both cases the
    // message goes out.
    setBusy(false);
    emit queryFailed(message);
}

void GridModel::countDone(int ticket, std::optional<qint64> rows, const QString &message)
{
    // Counts for a replaced query are dropped.
    if (ticket != ticket_)
        return;
    // The count of rows not yet shown waits for them.
    if (ticket != shownTicket_) {
        pendingCount_.emplace(rows, message);
        return;
    }
    if (rows)
        emit counted(*rows);
    else
        emit countFailed(message);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant &value = rows_.at(index.row()).at(index.column());
    // Display text comes from data::cellText, the form that appendCellText also writes for
    // exports.
    if (role == Qt::DisplayRole)
        return data::cellText(value);
    // Numeric columns are right-aligned.
    if (role == Qt::TextAlignmentRole && columns_.at(index.column()).isNumber())
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columns_.size() ? columns_.at(section).name : QVariant();
    // Row headers number rows from 1.
    return section + 1;
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    // fetching_ keeps one batch in flight at a time; hasResult_ stops fetches before any query has
    // opened.
    return !parent.isValid() && hasResult_ && !atEnd_ && !fetching_;
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    fetching_ = true;
    const int ticket = shownTicket_;
    // The batch is asked for by the shown ticket, so the worker refuses it once its cursor belongs
    // to a newer query.
    QMetaObject::invokeMethod(queryWorker_, [w = queryWorker_, ticket] { w->fetch(ticket, kBatchRows); });
}

QueryWorker::~QueryWorker() = default;

void QueryWorker::setConnection(const QString &odbcConnectionString, int loginTimeoutSeconds)
{
    // The cursor is dropped before the connection it was opened on; the next statement connects
    // again through ensureConnected.
    cursor_.reset();
    cursorToken_.reset();
    connection_.reset();
    connectionString_ = odbcConnectionString;
    loginTimeoutSeconds_ = loginTimeoutSeconds;
}

bool QueryWorker::ensureConnected(data::DataError *error)
{
    // A connection kept from before is reused while it still reports being connected; otherwise a
    // new one replaces it.
    if (connection_ && connection_->isConnected())
        return true;
    connection_ = std::make_unique<data::OdbcConnection>();
    return data::connectForStreaming(*connection_, connectionString_, loginTimeoutSeconds_, error);
}

void QueryWorker::dropConnectionIfCancelled(std::shared_ptr<data::CancelToken> token)
{
    if (!token || !token->cancelled())
        return;
    // An empty last batch tells the model that the rows on show end here, so it stops fetching.
    if (cursor_)
        emit fetched(cursorTicket_, {}, true);
    cursor_.reset();
    cursorToken_.reset();
    // A connection whose statement was cancelled is not used again; the next call opens a new one.
    connection_.reset();
}

void QueryWorker::open(int ticket, const BrowserQuery &query, int rows, std::shared_ptr<data::CancelToken> token)
{
    // A cursor whose query was cancelled takes its connection with it before anything else runs.
    dropConnectionIfCancelled(cursorToken_);
    data::DataError error;
    // A driver may read a statement whole before its first row while another
    // statement of its connection is still being read (SQLite does): while the
    // rows on show have more to read, the query gets a connection of its own,
    // which replaces theirs once it has opened.
    std::unique_ptr<data::OdbcConnection> own;
    auto fail = [&] {
        // A cancel reached the connection the query ran on: a connection of its
        // own goes with it, the shared one is dropped.
        if (own)
            own.reset();
        else
            dropConnectionIfCancelled(token);
        emit failed(ticket, error.text());
    };
    // A query cancelled before it reached the worker does not connect at all.
    if (token->cancelled()) {
        error = {QString(), QStringLiteral("Stopped by the user")};
        fail();
        return;
    }
    if (cursor_) {
        // The rows on show still have more to read, so this query gets a connection of its own.
        own = std::make_unique<data::OdbcConnection>();
        if (!data::connectForStreaming(*own, connectionString_, loginTimeoutSeconds_, &error)) {
            fail();
            return;
        }
    } else if (!ensureConnected(&error)) {
        fail();
        return;
    }
    auto cursor = std::make_unique<data::QueryCursor>(own ? *own : *connection_, token);
    if (!cursor->execute(query.sql(), query.parameters, &error)) {
        cursor.reset();
        fail();
        return;
    }
    bool atEnd = false;
    // Only the first batch is read here; the rest come through fetch().
    const QList<QVariantList> first = readRows(*cursor, rows, &atEnd, &error);
    if (!error.message.isEmpty()) {
        cursor.reset();
        fail();
        return;
    }
    const QList<data::ResultColumn> columns = cursor->columns();
    // Only now, with the new query open, is the cursor of the old rows closed; a connection of its
    // own then replaces the shared one, after that cursor is gone.
    cursor_.reset();
    cursorToken_.reset();
    if (own)
        connection_ = std::move(own);
    // A cursor read to its end is done with: the next query may take its connection.
    if (!atEnd) {
        cursor_ = std::move(cursor);
        cursorToken_ = std::move(token);
        cursorTicket_ = ticket;
    }
    // A cursor read to its end is closed here; a kept one was moved out, so this does nothing.
    cursor.reset();
    emit opened(ticket, columns, first, atEnd);
}

void QueryWorker::fetch(int ticket, int rows)
{
    dropConnectionIfCancelled(cursorToken_);
    // No cursor, or one for a newer query: an empty last batch tells the asker to stop.
    if (!cursor_ || ticket != cursorTicket_) {
        emit fetched(ticket, {}, true);
        return;
    }
    data::DataError error;
    bool atEnd = false;
    const QList<QVariantList> more = readRows(*cursor_, rows, &atEnd, &error);
    // A read error keeps the cursor; the model then marks its rows at their end and stops asking.
    if (!error.message.isEmpty()) {
        emit failed(ticket, error.text());
        return;
    }
    if (atEnd) {
        // Once done, the cursor frees the connection, so the next query needs no connection of its
        // own.
        cursor_.reset();
        cursorToken_.reset();
    }
    emit fetched(ticket, more, atEnd);
}

void QueryWorker::count(int ticket, const BrowserQuery &query, std::shared_ptr<data::CancelToken> token)
{
    data::DataError error;
    std::optional<qint64> rows;
    // A count cancelled before it started sends only the stop message.
    if (token->cancelled())
        error = {QString(), QStringLiteral("Stopped by the user")};
    else if (ensureConnected(&error))
        rows = data::QueryCursor::scalar(*connection_, query.countSql(), query.parameters, &error, token);
    // The count worker has its own connection, so dropping it after a cancel leaves the query
    // worker's connection alone.
    dropConnectionIfCancelled(token);
    // On failure the flag is false and the count 0, and the model reports the message instead.
    emit countDone(ticket, rows.has_value(), rows.value_or(0), error.text());
}

} // namespace orvala::tools::browser
