#pragma once

#include "data/catalogue.h"
#include "gen/vbnet/vb_names.h"

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::gen::vbnet {

// One column pair of a foreign key between two selected tables.
struct ForeignKeyPair {
    QString pkTable; // referenced table
    QString pkColumn;
    QString fkTable; // referencing table
    QString fkColumn;
};

// The pairs of a run: rows passing the schema filter (both schemas equal to a
// non-empty selectedSchema), joining two different tables, both selected.
QList<ForeignKeyPair> foreignKeyPairs(const QList<data::ForeignKeyRow> &rows, const QStringList &selectedTables,
                                      const QString &selectedSchema);

inline constexpr int kMaxRelatedTables = 100;

// Tables that `table`'s foreign keys reference, each once, in first-pair order, at most 100.
QStringList parentTableList(const QList<ForeignKeyPair> &pairs, const QString &table);
// Tables whose foreign keys reference `table`, likewise.
QStringList childTableList(const QList<ForeignKeyPair> &pairs, const QString &table);

// The pairs of a run with each table's pairs indexed, so that a run asking for
// every table's stays linear in the number of tables.
class ForeignKeyPairIndex {
public:
    ForeignKeyPairIndex() = default;
    explicit ForeignKeyPairIndex(QList<ForeignKeyPair> pairs);

    const QList<ForeignKeyPair> &pairs() const { return pairs_; }
    // The pairs in which a table is the referencing or the referenced one, in list order.
    const QList<ForeignKeyPair> &pairsOf(const QString &table) const;
    QStringList parents(const QString &table) const { return parentTableList(pairsOf(table), table); }
    QStringList children(const QString &table) const { return childTableList(pairsOf(table), table); }

private:
    QList<ForeignKeyPair> pairs_;
    QHash<QString, QList<ForeignKeyPair>> byTable_;
};

// The navigation members of a table's class whose columns have these VB names
// (see navigationNames); `className` gives the class name of a table.
Navigations tableNavigations(const ForeignKeyPairIndex &pairs, const QString &table, const QStringList &columnParts,
                             const std::function<QString(const QString &)> &className);

} // namespace orvala::gen::vbnet
