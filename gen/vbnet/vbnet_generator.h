#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/line_sink.h"
#include "gen/run_report.h"
#include "gen/vbnet/vbnet_options.h"

#include <QString>
#include <QStringList>

namespace orvala::gen::vbnet {

// The run reports and result every generator shares; noTables means only the
// scaffold was written.
using VbNetProgress = RunProgress;
using VbNetResult = RunResult;

// One VB.NET generation run: scaffold, table-list file, data-access file, and
// Web.config when asked for. Lines of the data-access file are echoed to `preview`.
// The caller shows the messages: "Choose at least one table!" when noTables,
// else "End of Generation" unless the generate-all run is driving it.
VbNetResult runVbNetGeneration(const VbNetOptions &options, data::Catalogue &catalogue,
                               const ColumnTypeTables &types, const FileSink::Echo &preview = {},
                               const VbNetProgress &progress = {});

} // namespace orvala::gen::vbnet
