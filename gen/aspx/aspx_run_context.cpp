/*
 * Works out once per run what the edit pages share and caches each table's column read, a failed
 * read included, so no table is probed twice.
 */
#include "gen/aspx/aspx_run_context.h"

namespace orvala::gen::aspx {

AspxRunContext::AspxRunContext(data::Catalogue &catalogue, const QStringList &offeredTables,
                               const QString &selectedSchema, const QString &sampleQuerySuffix,
                               const QList<data::ForeignKeyRow> &foreignKeys)
    : catalogue_(catalogue), sampleQuerySuffix_(sampleQuerySuffix),
      offered_(offeredTables.cbegin(), offeredTables.cend()), classNames_(vbnet::distinctVbNames(offeredTables)),
      pairs_(vbnet::foreignKeyPairs(foreignKeys, offeredTables, selectedSchema))
{
    // A row joining a table to itself leads nowhere on a page.
    for (const data::ForeignKeyRow &row : foreignKeys) {
        if (row.fkTable == row.pkTable)
            continue;
        // A row is filed under each end only when the other end is offered: a row from Orders to
        // Customers, with only Customers offered, lands under Orders alone.
        if (offered_.contains(row.pkTable))
            keyRows_[row.fkTable].append(row);
        if (offered_.contains(row.fkTable))
            keyRows_[row.pkTable].append(row);
    }
}

const QList<data::ForeignKeyRow> &AspxRunContext::keyRowsOf(const QString &table) const
{
    // A table without rows gets a reference to this shared empty list.
    static const QList<data::ForeignKeyRow> none;
    const auto it = keyRows_.constFind(table);
    return it == keyRows_.constEnd() ? none : *it;
}

const std::optional<QList<data::CatalogueColumn>> &AspxRunContext::columns(const QString &table)
{
    auto it = columns_.find(table);
    if (it == columns_.end())
        it = columns_.insert(table, catalogue_.columns(table, sampleQuerySuffix_));
    return *it;
}

} // namespace orvala::gen::aspx
