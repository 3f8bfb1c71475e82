#include "gen/vbnet/generation_context.h"

#include <QSet>

#include <utility>

namespace orvala::gen::vbnet {

namespace {

// Names in order, each made a VB name that no earlier one equals but for case. A
// suffix never takes the name of another entry of the list.
QHash<QString, VbName> distinctNames(const QStringList &names)
{
    QHash<QString, VbName> result;
    QSet<QString> own;
    for (const QString &name : names)
        own.insert(vbNamePart(name).toLower());
    QSet<QString> taken;
    for (const QString &name : names) {
        if (result.contains(name))
            continue;
        const QString base = vbNamePart(name);
        QString part = base;
        for (int n = 2; taken.contains(part.toLower()) || (part != base && own.contains(part.toLower())); ++n)
            part = base + QLatin1Char('_') + QString::number(n);
        taken.insert(part.toLower());
        result.insert(name, vbName(name, part));
    }
    return result;
}

} // namespace

void GenerationContext::setPairs(QList<ForeignKeyPair> pairs)
{
    pairs_ = std::move(pairs);
    pairsIndex_.clear();
    for (const ForeignKeyPair &p : std::as_const(pairs_)) {
        pairsIndex_[p.fkTable].append(p);
        if (p.pkTable != p.fkTable)
            pairsIndex_[p.pkTable].append(p);
    }
}

const VbName &GenerationContext::tableName(const QString &table)
{
    if (tableNames_.isEmpty())
        tableNames_ = distinctNames(options_.tables);
    auto it = tableNames_.find(table);
    if (it == tableNames_.end())
        it = tableNames_.insert(table, vbName(table));
    return *it;
}

VbName GenerationContext::columnName(const QString &table, const QString &column)
{
    auto names = columnNames_.find(table);
    if (names == columnNames_.end()) {
        QStringList list;
        if (const auto &cols = columns(table)) {
            list.reserve(cols->size());
            for (const data::CatalogueColumn &c : *cols)
                list.append(c.name);
        }
        names = columnNames_.insert(table, distinctNames(list));
    }
    return names->value(column, vbName(column));
}

} // namespace orvala::gen::vbnet
