/*
 * Generates one table's edit page on the connection job's thread and relays its output to the
 * owner's thread. start makes a fresh shared result, and the job body reads the foreign keys when
 * a table is named, gathers markup and code-behind lines in two PreviewTail buffers and posts
 * their text and the status through the channel as signals. The generator fills the shared result,
 * and the connection made in the constructor emits finished with it once the job ends.
 */
#include "gen/background_page.h"

#include "data/database.h"
#include "gen/preview_tail.h"

namespace orvala::gen {

BackgroundPage::BackgroundPage(data::Session &session, QObject *parent) : QObject(parent), job_(session)
{
    connect(&job_, &data::ConnectionJob::finished, this,
            [this](const QString &error) { emit finished(*result_, error); });
}

bool BackgroundPage::start(const data::SessionSnapshot &snapshot, const aspx::AspxOptions &options,
                           const ColumnTypeTables &types)
{
    // Refused while running, so result_ is never replaced under a job that is still filling it.
    if (job_.isRunning())
        return false;
    result_ = std::make_shared<aspx::AspxResult>();
    // Reports run on this object's thread while it exists (it holds the job).
    return job_.start(snapshot, [this, options, types, result = result_](data::Database &database,
                                                                        const data::JobChannel &channel) {
        data::Catalogue &catalogue = database.catalogue();
        aspx::AspxOptions run = options;
        QList<data::ForeignKeyRow> rows;
        if (!run.table.trimmed().isEmpty()) {
            const auto read = catalogue.foreignKeys();
            // A failed read leaves an empty list, and foreignKeysUnread records that it failed.
            rows = read.value_or(QList<data::ForeignKeyRow>{});
            run.foreignKeysUnread = !read;
        }
        PreviewTail markup(kPreviewLines);
        PreviewTail codeBehind(kPreviewLines);
        // Whichever tail asks, both are sent, each only when it holds lines not yet posted.
        const auto flushBoth = [&] {
            if (markup.hasNews())
                channel.post([this, text = markup.latest(kPreviewLines)] { emit markupText(text); });
            if (codeBehind.hasNews())
                channel.post([this, text = codeBehind.latest(kPreviewLines)] { emit codeBehindText(text); });
        };
        aspx::AspxProgress progress;
        progress.begin = [&] {
            channel.post([this] {
                emit markupText(QString());
                emit codeBehindText(QString());
            });
        };
        progress.status = [&](const QString &text) {
            // Flushed first, so the previews hold the lines written up to this step before its
            // status appears.
            flushBoth();
            channel.post([this, text] { emit statusText(text); });
        };
        progress.markup = [&](const QString &line) {
            if (markup.add(line))
                flushBoth();
        };
        progress.codeBehind = [&](const QString &line) {
            if (codeBehind.add(line))
                flushBoth();
        };
        progress.end = [&] {
            flushBoth();
            channel.post([this] { emit statusText(QString()); });
        };
        *result = aspx::runAspxGeneration(run, catalogue, types, rows, progress);
    });
}

} // namespace orvala::gen
