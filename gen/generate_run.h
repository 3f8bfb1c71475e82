#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/aspx/aspx_generator.h"
#include "gen/line_sink.h"
#include "gen/run_report.h"
#include "gen/vbnet/vbnet_options.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace orvala::gen {

enum class RunKind {
    VbNet,          // the web project, the table-list file and the VB.NET data-access file
    Vb6,            // one VB6 class file per table
    VbNetWithPages, // the VB.NET run with Web.config, then the edit pages of each table
};

// Everything one generation run reads, gathered by the window or the command line.
struct RunInputs {
    RunInputs(RunKind kind, vbnet::VbNetOptions options, data::Catalogue &catalogue, const ColumnTypeTables &types)
        : kind(kind), options(std::move(options)), catalogue(catalogue), types(types)
    {
    }

    RunKind kind;
    vbnet::VbNetOptions options; // the VB6 run reads tables, prefix and the project folder
    data::Catalogue &catalogue;
    const ColumnTypeTables &types;
    FileSink::Echo echo;   // each line of the data-access or class files
    RunProgress progress;  // the data-access or class run
    std::function<void(const QString &table)> pagesOf; // a table's pages are about to be made
};

// One generation run, as the command line and the windows start it. With pages,
// the pages of every table follow the data-access run: their files join the
// list once each, and refused tables and skipped steps join `skipped`. The
// caller shows the messages.
RunResult runGeneration(const RunInputs &inputs);

} // namespace orvala::gen
