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

// Where the pages of each table go when the page generator is not called here:
// the generator window sends them through its page window. Every member may be
// left empty; without `table` the pages are generated here.
struct PageHook {
    std::function<bool()> begin; // before the first table; false: no pages are made
    // The pages of one table, with the foreign keys read once for the run;
    // nullopt stops the page step (its window is gone).
    std::function<std::optional<aspx::AspxResult>(const QString &table,
                                                  const QList<data::ForeignKeyRow> &foreignKeys)>
        table;
    std::function<void()> end; // after the page step, when begin let it start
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
    PageHook pages;
};

// One generation run. With pages, the pages of every table follow the data-access
// run: their files join the list once each, and refused tables and skipped steps
// join `skipped`. The caller shows the messages.
RunResult runGeneration(const RunInputs &inputs);

} // namespace orvala::gen
