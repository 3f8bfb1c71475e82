#pragma once

#include "gen/line_table_writer.h"
#include "gen/vbnet/generation_context.h"
#include "gen/vbnet/vbnet_generator.h"

namespace orvala::gen::vbnet {

// The pieces of a run, each writing one part of the output.

// Head, connection class and namespace opening; the overview comment block.
void writeFileHead(LineTableWriter &w, GenerationContext &ctx);
void writeOverviewComment(LineTableWriter &w);
// Criteria and order classes of a table.
void writeCriteriaAndOrderClasses(LineTableWriter &w, GenerationContext &ctx, const QString &table,
                                  const QList<ClassColumn> &columns);
// The table class: members and data methods.
void writeTableClass(LineTableWriter &w, GenerationContext &ctx, const QString &table,
                     const QList<ClassColumn> &columns);
// The join section of a table (join classes with each parent).
void writeJoinSection(LineTableWriter &w, GenerationContext &ctx, const QString &table);

// Project folders, copied resources, rewritten templates. Appends what it wrote
// and what it skipped to the result.
void writeScaffold(const VbNetOptions &options, VbNetResult &result);
// pn + dbn + "tables.txt", one selected table a line.
void writeTableListFile(const VbNetOptions &options, VbNetResult &result);
// ppg + "Web.config" (not echoed to the preview).
void writeWebConfig(const VbNetOptions &options, VbNetResult &result);

} // namespace orvala::gen::vbnet
