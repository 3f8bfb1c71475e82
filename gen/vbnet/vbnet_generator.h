#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/line_sink.h"
#include "gen/vbnet/vbnet_options.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::gen::vbnet {

// How a run reports what it does; every member may be left empty.
struct VbNetProgress {
    std::function<void(int maximum)> start;         // progress bar shown, value 0, maximum
    std::function<void(int value)> value;            // progress bar value
    std::function<void(const QString &table)> table; // a table is about to be written
    std::function<void(const QString &what)> skipped; // a step that failed and was skipped
    std::function<void()> finish;                     // progress bar hidden
};

struct VbNetResult {
    bool noTables = false;       // "Choose at least one table!": only the scaffold was written
    QStringList filesWritten;    // every file the run wrote, in order
    QStringList skipped;         // steps that failed and were skipped
};

// One VB.NET generation run: scaffold, table-list file, data-access file, and
// Web.config when asked for. Lines of the data-access file are echoed to `preview`.
// The caller shows the messages: "Choose at least one table!" when noTables,
// else "End of Generation" unless the generate-all run is driving it.
VbNetResult runVbNetGeneration(const VbNetOptions &options, data::Catalogue &catalogue,
                               const ColumnTypeTables &types, const FileSink::Echo &preview = {},
                               const VbNetProgress &progress = {});

} // namespace orvala::gen::vbnet
