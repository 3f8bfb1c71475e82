/*
 * Turns catalogue foreign-key rows into column pairs between selected tables, then answers per
 * table which tables it references (parents) and which reference it (children). foreignKeyPairs
 * filters the rows by schema and selection. ForeignKeyPairIndex groups the pairs by each table
 * they touch, so parents and children scan only that table's pairs. tableNavigations pairs each
 * related table with its class name and passes both lists to navigationNames.
 */
#include "gen/vbnet/foreign_key_pairs.h"

#include <QSet>

#include <utility>

namespace orvala::gen::vbnet {

QList<ForeignKeyPair> foreignKeyPairs(const QList<data::ForeignKeyRow> &rows, const QStringList &selectedTables,
                                      const QString &selectedSchema)
{
    const QSet<QString> selected(selectedTables.begin(), selectedTables.end());
    QList<ForeignKeyPair> pairs;
    for (const data::ForeignKeyRow &r : rows) {
        // An empty selectedSchema turns the schema filter off; otherwise both ends must be in that
        // schema.
        if (!selectedSchema.isEmpty() && (r.pkSchema != selectedSchema || r.fkSchema != selectedSchema))
            continue;
        // Self-references are dropped, as are pairs with either table outside the selection.
        if (r.pkTable == r.fkTable || !selected.contains(r.pkTable) || !selected.contains(r.fkTable))
            continue;
        pairs.append({r.pkTable, r.pkColumn, r.fkTable, r.fkColumn});
    }
    return pairs;
}

namespace {
void appendCapped(QStringList &list, const QString &name)
{
    // Keeps first-seen order and skips duplicates, since a multi-column key yields one pair per
    // column. Because the list never exceeds kMaxRelatedTables, the linear contains stays bounded.
    if (!list.contains(name) && list.size() < kMaxRelatedTables)
        list.append(name);
}
} // namespace

QStringList parentTableList(const QList<ForeignKeyPair> &pairs, const QString &table)
{
    QStringList parents;
    for (const ForeignKeyPair &p : pairs) {
        if (p.fkTable == table)
            appendCapped(parents, p.pkTable);
    }
    return parents;
}

QStringList childTableList(const QList<ForeignKeyPair> &pairs, const QString &table)
{
    QStringList children;
    for (const ForeignKeyPair &p : pairs) {
        if (p.pkTable == table)
            appendCapped(children, p.fkTable);
    }
    return children;
}

ForeignKeyPairIndex::ForeignKeyPairIndex(QList<ForeignKeyPair> pairs) : pairs_(std::move(pairs))
{
    for (const ForeignKeyPair &p : std::as_const(pairs_)) {
        byTable_[p.fkTable].append(p);
        // A pair from a table to itself is stored once rather than twice under the same key.
        if (p.pkTable != p.fkTable)
            byTable_[p.pkTable].append(p);
    }
}

const QList<ForeignKeyPair> &ForeignKeyPairIndex::pairsOf(const QString &table) const
{
    // The static empty list lets unknown tables get a reference without inserting into byTable_.
    static const QList<ForeignKeyPair> none;
    const auto it = byTable_.constFind(table);
    return it == byTable_.constEnd() ? none : *it;
}

Navigations tableNavigations(const ForeignKeyPairIndex &pairs, const QString &table, const QStringList &columnParts,
                             const std::function<QString(const QString &)> &className)
{
    const auto withClassNames = [&](const QStringList &tables) {
        QList<std::pair<QString, QString>> named;
        named.reserve(tables.size());
        for (const QString &t : tables)
            named.append({t, className(t)});
        return named;
    };
    return navigationNames(columnParts, withClassNames(pairs.parents(table)), withClassNames(pairs.children(table)));
}

} // namespace orvala::gen::vbnet
