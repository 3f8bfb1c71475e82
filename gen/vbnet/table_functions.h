#pragma once

#include "gen/line_table_writer.h"
#include "gen/vbnet/class_columns.h"

namespace orvala::gen::vbnet {

// The functions region that ends a table class: order text, conditions, reader,
// Delete, Update, Insert, Search, Save, List and List_free. Expects $T$, $text:T$,
// $sql:T$ and $png$ bound.
void writeTableFunctions(LineTableWriter &w, const QList<ClassColumn> &columns, const RowKey &key);

// The end of a reader function: the order clause, then the command run with the
// connection closed again when it fails. Expects z_sql, cmd and cnx declared
// inside a Try whose body is at indent 12.
void writeReaderEnd(LineTableWriter &w);

// The end of a function returning a list, after each row was added: the reader
// closed whatever happened, and the list returned.
void writeListEnd(LineTableWriter &w);

// The end of a Search sub after the row's values are taken: nothing when no row
// was found, and the reader closed whatever happened.
void writeSearchEnd(LineTableWriter &w);

} // namespace orvala::gen::vbnet
