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

void writeColumnProperties(LineTableWriter &w, const QList<ClassColumn> &columns)
{
    w.line(0, u"#Region \"Propriétés\"");
    for (const ClassColumn &c : columns) {
        ColumnScope s(w, c);
        if (c.hasTypeSlot())
            w.line(4, u"Public Property $[C]$() As $type$");
        w.line(8, u"Get");
        w.line(12, u"Return z_$C$");
        w.line(8, u"End Get");
        if (c.hasTypeSlot())
            w.line(8, u"Set(ByVal Value As $type$)");
        w.line(12, u"z_bool.$C$ = True");
        w.line(12, u"z_$C$ = Value");
        w.line(8, u"End Set");
        w.line(4, u"End Property");
    }
}

} // namespace orvala::gen::vbnet
