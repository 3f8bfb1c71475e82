#pragma once

#include "data/identifier_quote.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::data {

struct CatalogueTable {
    QString name;
    QString type; // "TABLE", "VIEW", "LINK", ...
};

struct CatalogueColumn {
    QString name;
    int type = 0;     // ADO data type code
    qint64 size = 0;  // defined size
};

// One column pair of a foreign key, as the foreign-key rowset gives it.
struct ForeignKeyRow {
    QString pkSchema;
    QString pkTable;
    QString pkColumn;
    QString fkSchema;
    QString fkTable;
    QString fkColumn;
    int ordinal = 0;
};

struct PrimaryKeyRow {
    QString name;   // PK_NAME
    QString column; // COLUMN_NAME
};

// The rows whose referencing or referenced table is one of `tables`, in their order.
inline QList<ForeignKeyRow> foreignKeysTouching(const QList<ForeignKeyRow> &rows, const QStringList &tables)
{
    const QSet<QString> wanted(tables.cbegin(), tables.cend());
    QList<ForeignKeyRow> touching;
    for (const ForeignKeyRow &row : rows)
        if (wanted.contains(row.fkTable) || wanted.contains(row.pkTable))
            touching.append(row);
    return touching;
}

// What the generators read of a database. Failures are reported as nullopt so
// that the caller can skip the step and go on.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    virtual QList<CatalogueTable> tables() = 0;
    // The columns of "SELECT * from " + table + querySuffix, in result order.
    virtual std::optional<QList<CatalogueColumn>> columns(const QString &table, const QString &querySuffix = {}) = 0;
    // The foreign-key rowset without criteria: every foreign key of the database.
    virtual std::optional<QList<ForeignKeyRow>> foreignKeys() = 0;
    // The foreign-key rows whose referencing or referenced table is one of
    // `tables`, so that a caller interested in a few tables need not read every
    // table's keys where the database cannot give them all at once.
    virtual std::optional<QList<ForeignKeyRow>> foreignKeysOf(const QStringList &tables)
    {
        auto rows = foreignKeys();
        if (!rows)
            return rows;
        return foreignKeysTouching(*rows, tables);
    }
    // Primary-key rowset rows of one table.
    virtual std::optional<QList<PrimaryKeyRow>> primaryKeys(const QString &table) = 0;
    // How SQL text names tables and columns on this database, for generated code
    // that builds statements.
    virtual SqlNaming sqlNaming() { return {}; }
    // Announces the tables a run will read, so that an implementation can read
    // them in bulk once instead of once per table.
    virtual void prefetch(const QStringList &tables) { Q_UNUSED(tables); }
};

} // namespace orvala::data
