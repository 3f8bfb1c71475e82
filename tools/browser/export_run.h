#pragma once

#include "tools/browser/grid_export.h"

#include <QString>

#include <memory>

namespace orvala::tools::browser {

// The file an export of `table` goes to in `folder`, never an earlier export:
// "T.xlsx", then "T (2).xlsx", "T (3).xlsx", ...
QString freeExportPath(const QString &folder, const QString &table);

// Exports the query to `path` on a streaming connection of its own, so that the
// browsing connection stays free; a failed connection (a server that does not
// answer within loginTimeoutSeconds) ends as ReadFailed.
ExportOutcome exportOnOwnConnection(const QString &odbcConnection, int loginTimeoutSeconds, const BrowserQuery &query,
                                    const QString &path, const ExportProgress &progress = {},
                                    std::shared_ptr<data::CancelToken> token = {});

// The one-line account of a finished export (what was written, where, and what
// was left out), or the failure's own text.
QString exportSummary(const ExportOutcome &outcome, const QString &path);

} // namespace orvala::tools::browser
