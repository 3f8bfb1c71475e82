#include "gen/vbnet/class_columns.h"

namespace orvala::gen::vbnet {

QList<ClassColumn> classColumns(GenerationContext &ctx, const QString &table)
{
    QList<ClassColumn> result;
    const auto &columns = ctx.columns(table);
    if (!columns)
        return result;
    result.reserve(columns->size());
    for (const data::CatalogueColumn &c : *columns)
        result.append({c.name, ctx.columnName(table, c.name), ctx.netType(c.type)});
    return result;
}

} // namespace orvala::gen::vbnet
