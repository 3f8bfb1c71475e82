#pragma once

#include "app/column_type_tables.h"
#include "gen/aspx/page_model.h"
#include "gen/line_sink.h"

namespace orvala::gen::aspx {

// Writes the edit page markup "edit_" + T + ".aspx" of a page model whose link
// columns are marked.
void writeMarkup(const PageModel &model, const ColumnTypeTables &types, LineSink &sink);

// The width attribute of a form text box: 15 pixels per character of defined
// size for a column whose VB6 type is String, else empty.
QString textBoxWidth(const data::CatalogueColumn &column, const ColumnTypeTables &types);

} // namespace orvala::gen::aspx
