#pragma once

#include "app/column_type_tables.h"
#include "gen/aspx/page_model.h"
#include "gen/line_sink.h"

#include <functional>

namespace orvala::gen::aspx {

// Writes the code-behind "edit_" + T + ".aspx.vb" of a page model whose link
// columns are marked. `status` hears where the writing has come to.
void writeCodeBehind(const PageModel &model, const ColumnTypeTables &types, LineSink &sink,
                     const std::function<void(const QString &)> &status = {});

// The expression that turns text box "Txt" + name into the value stored in
// `column`: val( for numbers, left( cut to the defined size for texts.
QString valueExpression(const data::CatalogueColumn &column, const QString &name, const ColumnTypeTables &types);

} // namespace orvala::gen::aspx
