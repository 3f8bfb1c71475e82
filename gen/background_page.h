#pragma once

#include "app/column_type_tables.h"
#include "data/connection_job.h"
#include "gen/aspx/aspx_generator.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orvala::gen {

// The edit page of one table generated in the background, over a connection of
// its own to the database of a session snapshot, as BackgroundGeneration runs a
// whole generation. The two previews, the status and the result arrive by signal
// on the owner's thread, the previews at most every ~30 ms and at each status change.
class BackgroundPage : public QObject {
    Q_OBJECT
public:
    // A page is shown whole in its previews.
    static constexpr int kPreviewLines = 100'000;

    explicit BackgroundPage(data::Session &session, QObject *parent = nullptr);

    // False, and nothing started, while a page is being generated or the snapshot has no connection.
    bool start(const data::SessionSnapshot &snapshot, const aspx::AspxOptions &options, const ColumnTypeTables &types);
    bool isRunning() const { return job_.isRunning(); }

signals:
    // The page's markup or code-behind written so far; it replaces the preview
    // (an empty text when a page begins).
    void markupText(const QString &text);
    void codeBehindText(const QString &text);
    // The step under way ("Search Foreign Keys", ...); empty once the page is over.
    void statusText(const QString &text);
    // The run is over; when the connection did not open, nothing ran and `connectionError` says why.
    void finished(const gen::aspx::AspxResult &result, const QString &connectionError);

private:
    data::ConnectionJob job_;
    std::shared_ptr<aspx::AspxResult> result_;
};

} // namespace orvala::gen
