#pragma once

#include "data/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace orvala::gen::vbnet
