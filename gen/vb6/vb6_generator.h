#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/line_sink.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QString>
#include <QStringList>

namespace orvala::gen::vb6 {

// Everything a VB6 class run reads, gathered by the window or the command line.
struct Vb6Options {
    QStringList tables;    // tdn1: the selected tables, in list order
    QString prefix;        // dbn: shapes the file names only
    QString projectFolder; // ppg: ends with the native separator
};

struct Vb6Result {
    bool noTables = false;    // "Choose at least one table!": only the folder chain was created
    QStringList filesWritten; // every class file the run wrote, in order
    QStringList skipped;      // tables whose file was not written, with the reason
};

// One VB6 class run: the folder chain of projectFolder, then one class module
// projectFolder + prefix + table + ".cls" per selected table. Lines are echoed to
// `preview`. The caller shows "Choose at least one table!" when noTables, else
// "End of Generation".
Vb6Result runVb6Generation(const Vb6Options &options, data::Catalogue &catalogue, const ColumnTypeTables &types,
                           const FileSink::Echo &preview = {}, const vbnet::VbNetProgress &progress = {});

} // namespace orvala::gen::vb6
