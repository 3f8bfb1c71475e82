#pragma once

#include "data/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::data {

// One column of a table's primary index.
struct AccessKeyColumn {
    QString table;
    QString column;
    QString name; // the index's name
    int ordinal = 0;
};

// One column pair of a relationship, as the file's relationship table holds it.
struct AccessRelationship {
    QString name;
    QString pkTable;
    QString pkColumn;
    QString pkName; // the referenced table's primary index, "" when it has none
    QString fkTable;
    QString fkColumn;
    int ordinal = 0;
    bool cascadeUpdate = false;
    bool cascadeDelete = false;
};

struct AccessKeys {
    QStringList tables; // user tables, in the file's catalogue order
    QList<AccessKeyColumn> primaryKeys;
    QList<AccessRelationship> relationships;
};

// The keys of an Access file's user tables, read from the file itself (the
// ODBC driver gives none). Relationships that touch a system table are left
// out, as system tables are. nullopt with *error when the file cannot be read.
std::optional<AccessKeys> readAccessKeys(const QString &file, DataError *error);

} // namespace orvala::data
