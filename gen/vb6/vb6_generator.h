#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/line_sink.h"
#include "gen/run_report.h"

#include <QString>
#include <QStringList>

namespace orvala::gen::vb6 {

// Everything a VB6 class run reads, gathered by the window or the command line.
struct Vb6Options {
    QStringList tables;    // tdn1: the selected tables, in list order
    QString prefix;        // dbn: shapes the file names only
    QString projectFolder; // ppg: ends with the native separator
};

// The run reports and result every generator shares; noTables means only the
// folder chain was created, skipped names the tables whose file was not written.
using Vb6Progress = RunProgress;
using Vb6Result = RunResult;

// One VB6 class run: the folder chain of projectFolder, then one class module
// projectFolder + prefix + table + ".cls" per selected table. Lines are echoed to
// `preview`. The caller shows "Choose at least one table!" when noTables, else
// "End of Generation".
Vb6Result runVb6Generation(const Vb6Options &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                           const FileSink::Echo &preview = {}, const Vb6Progress &progress = {});

} // namespace orvala::gen::vb6
