/*
 * Turns catalogue key rows into the parts of a PageModel. discoverKeys sorts the table's parent
 * and child key records, and the *Of functions unpack them into links, table lists and key
 * columns. markLinkColumns then pairs each form column with a parent link and sets inForm.
 * formLinksOf reads inForm, so it gives an empty list until markLinkColumns has run.
 */
#include "gen/aspx/page_model.h"

#include "gen/aspx/key_entry.h"

#include <algorithm>

namespace orvala::gen::aspx {

KeyLists discoverKeys(const QList<data::ForeignKeyRow> &rows, const QString &table, const QSet<QString> &offeredTables)
{
    KeyLists lists;
    for (const data::ForeignKeyRow &row : rows) {
        if (row.fkTable == row.pkTable)
            continue;
        if (row.fkTable == table && offeredTables.contains(row.pkTable))
            insertKeyEntry(lists.parents, keyEntry(row));
        if (row.pkTable == table && offeredTables.contains(row.fkTable)) {
            // Only the first row seen from each referencing table is kept. A child referencing the
            // table through a composite key therefore yields one entry, taken in the order of
            // `rows`, not in sorted order.
            const bool known = std::any_of(lists.children.cbegin(), lists.children.cend(), [&](const QString &e) {
                return keyEntryField(e, KeyEntryField::FkTable) == row.fkTable;
            });
            if (!known)
                insertKeyEntry(lists.children, keyEntry(row));
        }
    }
    return lists;
}

KeyLists discoverKeys(const QList<data::ForeignKeyRow> &rows, const QString &table, const QStringList &offeredTables)
{
    return discoverKeys(rows, table, QSet<QString>(offeredTables.cbegin(), offeredTables.cend()));
}

QList<ParentLink> parentLinksOf(const QStringList &parentEntries)
{
    QList<ParentLink> links;
    for (const QString &e : parentEntries)
        links.append({keyEntryField(e, KeyEntryField::FkColumn), keyEntryField(e, KeyEntryField::RefTable),
                      keyEntryField(e, KeyEntryField::RefColumn), false});
    return links;
}

QStringList referencedTablesOf(const QList<ParentLink> &links)
{
    QStringList tables;
    for (const ParentLink &link : links) {
        // Once 100 tables are collected, any further new tables are dropped.
        if (!tables.contains(link.refTable) && tables.size() < kMaxReferencedTables)
            tables.append(link.refTable);
    }
    return tables;
}

QStringList childTablesOf(const QStringList &childEntries)
{
    QStringList tables;
    for (const QString &e : childEntries)
        tables.append(keyEntryField(e, KeyEntryField::FkTable));
    return tables;
}

QStringList keyColumnsOf(const QList<data::PrimaryKeyRow> &rows)
{
    QStringList columns;
    for (const data::PrimaryKeyRow &row : rows) {
        // An empty list never reaches front(), because the loop body does not run.
        if (row.name != rows.front().name)
            break;
        columns.append(row.column);
    }
    return columns;
}

void markLinkColumns(PageModel &model)
{
    model.columnLinks.clear();
    for (const data::CatalogueColumn &column : model.columns) {
        // columnLinks gets one entry per column, in the same order, so isLinkColumn can index it
        // by column position.
        int found = -1;
        // The scan stops at the first link with an empty column. Links after it are never matched
        // or marked.
        for (int i = 0; i < model.parentLinks.size() && !model.parentLinks[i].fkColumn.isEmpty(); ++i) {
            if (model.parentLinks[i].fkColumn == column.name) {
                found = i;
                model.parentLinks[i].inForm = true;
                break;
            }
        }
        model.columnLinks.append(found);
    }
}

std::optional<int> lookupLinkOf(const PageModel &model, const QString &key)
{
    const QList<ParentLink> &links = model.parentLinks;
    for (int i = 0; i < links.size() && !links[i].fkColumn.isEmpty(); ++i) {
        if (links[i].fkColumn != key)
            continue;
        // Parents are sorted by referenced table, so a neighbour with the same table means a
        // composite key. For example, with referenced tables [A, B, B], a key matching index 0
        // returns 0. A key matching index 1 is skipped because index 2 also refers to B.
        const bool beforeDiffers = i == 0 || links[i - 1].refTable != links[i].refTable;
        const bool afterDiffers = i + 1 >= links.size() || links[i + 1].refTable != links[i].refTable;
        if (beforeDiffers && afterDiffers)
            return i;
    }
    return std::nullopt;
}

QList<int> formLinksOf(const PageModel &model)
{
    QList<int> indexes;
    for (int i = 0; i < model.parentLinks.size() && !model.parentLinks[i].fkColumn.isEmpty(); ++i) {
        if (model.parentLinks[i].inForm)
            indexes.append(i);
    }
    return indexes;
}

} // namespace orvala::gen::aspx
