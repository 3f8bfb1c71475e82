#include "gen/vbnet/foreign_key_pairs.h"

#include <QSet>

namespace orvala::gen::vbnet {

QList<ForeignKeyPair> foreignKeyPairs(const QList<data::ForeignKeyRow> &rows, const QStringList &selectedTables,
                                      const QString &selectedSchema)
{
    const QSet<QString> selected(selectedTables.begin(), selectedTables.end());
    QList<ForeignKeyPair> pairs;
    for (const data::ForeignKeyRow &r : rows) {
        if (!selectedSchema.isEmpty() && (r.pkSchema != selectedSchema || r.fkSchema != selectedSchema))
            continue;
        if (r.pkTable == r.fkTable || !selected.contains(r.pkTable) || !selected.contains(r.fkTable))
            continue;
        pairs.append({r.pkTable, r.pkColumn, r.fkTable, r.fkColumn});
    }
    return pairs;
}

namespace {
void appendCapped(QStringList &list, const QString &name)
{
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

} // namespace orvala::gen::vbnet
