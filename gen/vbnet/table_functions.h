#pragma once

#include "gen/line_table_writer.h"
#include "gen/vbnet/class_columns.h"

namespace orvala::gen::vbnet {

// The functions region that ends a table class: order text, reader, Delete,
// Update, Insert, Search, Save, List and List_free. Expects $T$ and $png$ bound.
void writeTableFunctions(LineTableWriter &w, const QList<ClassColumn> &columns);

// The end of a reader function: the order clause, then the command run with the
// connection closed again when it fails. Expects z_sql and cnx declared.
void writeReaderEnd(LineTableWriter &w);

} // namespace orvala::gen::vbnet
