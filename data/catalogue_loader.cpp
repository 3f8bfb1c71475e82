#include "data/catalogue_loader.h"

#include "app/messages.h"
#include "app/shared_values.h"
#include "app/yield_ui.h"
#include "data/database.h"
#include "data/schema_rowset_table.h"

#include <QElapsedTimer>

namespace orvala::data {

namespace {

// Names are handed to the view and events run at least this often.
constexpr int kBatchMilliseconds = 30;
constexpr int kBatchNames = 2000;

} // namespace

bool CatalogueLoader::superseded(int generation) const
{
    return generation_ != generation;
}

CatalogueLoadResult CatalogueLoader::load(const CatalogueLoadRequest &request, CatalogueLoadView &view)
{
    const int generation = ++generation_;

    view.setConnectedText(QString());
    view.setProgressText(QStringLiteral("Open connection"));
    yieldUi();
    if (superseded(generation))
        return CatalogueLoadResult::Superseded;

    DataError error;
    const bool opened = database_.open(values_.CurrentConnectionString, &error);
    values_.IsConnected = 0;
    if (!opened || !database_.isOpen()) {
        view.setProgressText(QString());
        messages_.info(QStringLiteral("Connection not opened"), error.text());
        view.setStatusText(QStringLiteral("Not connected"));
        view.setConnectionText(QString());
        return CatalogueLoadResult::NotOpened;
    }

    values_.SelectedSchema.clear();
    view.setConnectedText(QStringLiteral("Connected"));
    view.setCountText(QString());
    view.setBusy(true);
    auto stop = [&] {
        view.setBusy(false);
        return CatalogueLoadResult::Superseded;
    };
    view.setProgressText(QStringLiteral("Open Schema Recordset"));
    yieldUi();
    if (superseded(generation))
        return stop();
    view.clearTables();
    int counter = 0;

    if (request.connectMode != 0) {
        view.setProgressText(QStringLiteral("Search Tables"));
        yieldUi();
        if (superseded(generation))
            return stop();
        const QString type = request.views ? QStringLiteral("VIEW") : QStringLiteral("TABLE");
        const QString schema = request.connectMode == 1 ? request.schema : QString();
        if (auto rowset = database_.openSchema(adSchemaTables, {QString(), schema, QString(), type})) {
            if (!appendNames(*rowset, QStringLiteral("TABLE_NAME"), Target::Tables, counter, view, generation))
                return stop();
        }
        if (request.connectMode == 3) {
            // Access: the linked tables follow the tables or views.
            const QStringList links{QString(), QString(), QString(), QStringLiteral("LINK")};
            if (auto rowset = database_.openSchema(adSchemaTables, links)) {
                if (!appendNames(*rowset, QStringLiteral("TABLE_NAME"), Target::Tables, counter, view, generation))
                    return stop();
            }
        }
    }

    if (request.connectMode == 0) {
        view.clearSchemas();
        view.setProgressText(QStringLiteral("Search Schemas"));
        yieldUi();
        if (superseded(generation))
            return stop();
        if (auto rowset = database_.openSchema(adSchemaSchemata)) {
            if (!appendNames(*rowset, QStringLiteral("SCHEMA_NAME"), Target::Schemas, counter, view, generation))
                return stop();
        }
    }

    view.setProgressText(QString());
    view.setCountText(QString());
    view.setBusy(false);
    values_.IsConnected = 1;
    return CatalogueLoadResult::Connected;
}

bool CatalogueLoader::appendNames(const Rowset &rowset, const QString &column, Target target, int &counter,
                                  CatalogueLoadView &view, int generation)
{
    const int c = rowset.column(column);
    QStringList batch;
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    int shownCount = -1;
    auto flush = [&] {
        if (counter == shownCount)
            return true;
        shownCount = counter;
        if (!batch.isEmpty()) {
            if (target == Target::Tables)
                view.appendTables(batch);
            else
                view.appendSchemas(batch);
            batch.clear();
        }
        view.setCountText(QString::number(counter));
        yieldUi();
        sinceFlush.restart();
        return !superseded(generation);
    };

    for (const auto &row : rowset.rows) {
        ++counter;
        // A name that cannot be read is skipped; it still counts as a row read.
        if (c >= 0 && c < row.size() && row.at(c))
            batch.append(*row.at(c));
        if ((batch.size() >= kBatchNames || sinceFlush.elapsed() >= kBatchMilliseconds) && !flush())
            return false;
    }
    return flush();
}

} // namespace orvala::data
