#pragma once

#include "data/query_cursor.h"
#include "tools/browser/browser_query.h"

#include <QAbstractTableModel>
#include <QThread>

#include <memory>

namespace orvala::tools::browser {

class QueryWorker;

// The rows of the browser's last query. Statements run on a thread of their own
// with their own connection, so the window never waits on the database: the
// first rows arrive as soon as the query opens, the rest as the view scrolls
// (canFetchMore / fetchMore), and the row count runs beside them on a second
// connection. A new query replaces the shown rows only once it has opened; a
// query that fails leaves the previous rows (and their cursor) in place, except
// after a cancel, which ends the reading of the shown rows too. The model never
// waits for its threads: one that is still busy when the model goes (a server
// that does not answer its login) finishes on its own and is deleted then.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatchRows = 256;

    explicit GridModel(QObject *parent = nullptr);
    ~GridModel() override;

    // The ODBC connection string the queries run on; connections open on first
    // use and give up a server that does not answer after loginTimeoutSeconds.
    void setConnection(const QString &odbcConnectionString, int loginTimeoutSeconds);

    void run(const BrowserQuery &query);
    // Stops a running query and count (SQLCancel).
    void cancel();
    bool isBusy() const { return busy_; }
    bool hasResult() const { return hasResult_; }
    // The query whose rows are shown.
    const BrowserQuery &shownQuery() const { return shownQuery_; }
    const QList<data::ResultColumn> &resultColumns() const { return columns_; }
    const QVariantList &rowValues(int row) const { return rows_.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void busyChanged(bool busy);
    void queryOpened();                     // the new rows are shown
    void queryFailed(const QString &message);
    void counted(qint64 rows);
    void countFailed(const QString &message);

private:
    void opened(int ticket, const QList<data::ResultColumn> &columns, const QList<QVariantList> &rows, bool atEnd);
    void fetched(int ticket, const QList<QVariantList> &rows, bool atEnd);
    void failed(int ticket, const QString &message);
    void countDone(int ticket, std::optional<qint64> rows, const QString &message);
    void setBusy(bool busy);

    QThread *queryThread_ = nullptr;
    QThread *countThread_ = nullptr;
    QueryWorker *queryWorker_ = nullptr;
    QueryWorker *countWorker_ = nullptr;
    std::shared_ptr<data::CancelToken> queryToken_;
    std::shared_ptr<data::CancelToken> countToken_;
    int ticket_ = 0;       // the query asked for last
    int shownTicket_ = 0;  // the query whose rows are shown
    BrowserQuery pendingQuery_;
    std::optional<std::pair<std::optional<qint64>, QString>> pendingCount_;
    BrowserQuery shownQuery_;
    QList<data::ResultColumn> columns_;
    QList<QVariantList> rows_;
    bool hasResult_ = false;
    bool atEnd_ = true;
    bool fetching_ = false;
    bool busy_ = false;
};

// Runs statements on the thread it lives in, over a connection of its own, and
// reports the answers by signal.
class QueryWorker : public QObject {
    Q_OBJECT
public:
    ~QueryWorker() override;

    void setConnection(const QString &odbcConnectionString, int loginTimeoutSeconds);
    // Runs the query; its cursor replaces the previous one only when it opens.
    void open(int ticket, const BrowserQuery &query, int rows, std::shared_ptr<data::CancelToken> token);
    void fetch(int ticket, int rows);
    void count(int ticket, const BrowserQuery &query, std::shared_ptr<data::CancelToken> token);

signals:
    void opened(int ticket, const QList<data::ResultColumn> &columns, const QList<QVariantList> &rows, bool atEnd);
    void fetched(int ticket, const QList<QVariantList> &rows, bool atEnd);
    void failed(int ticket, const QString &message);
    void countDone(int ticket, bool counted, qint64 rows, const QString &message);

private:
    bool ensureConnected(data::DataError *error);
    // Gives up the connection after a cancel reached it: SQLite keeps a
    // connection interrupted for as long as any statement of it is open, so
    // every later query on it would fail. The shown rows end where they are.
    void dropConnectionIfCancelled(std::shared_ptr<data::CancelToken> token);

    QString connectionString_;
    int loginTimeoutSeconds_ = 0;
    std::unique_ptr<data::OdbcConnection> connection_;
    std::unique_ptr<data::QueryCursor> cursor_;
    std::shared_ptr<data::CancelToken> cursorToken_;
    int cursorTicket_ = 0;
};

} // namespace orvala::tools::browser
