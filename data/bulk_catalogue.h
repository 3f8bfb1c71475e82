#pragma once

#include "data/catalogue.h"
#include "data/database.h"
#include "data/dbms_kind.h"

#include <QHash>

namespace orvala::data {

class OdbcConnection;

// What one bulk read gives for a set of tables. A table whose columns could not
// all be typed exactly as the driver describes them is left out of `columns`,
// so that the caller probes it instead.
struct BulkTables {
    QHash<QString, QList<CatalogueColumn>> columns;
    QHash<QString, QList<PrimaryKeyRow>> primaryKeys;
};

// nullopt when the database has no bulk path (or the read failed: *error says why).
std::optional<BulkTables> readBulkTables(const OdbcConnection &connection, DbmsKind dbms, const QStringList &tables,
                                         DataError *error);
// The primary key of the one table that "SELECT * from " + table reads, where the
// driver's own primary-key call cannot tell which table that is (PostgreSQL
// looks in the first schema of the search path only). nullopt: no such path.
std::optional<QList<PrimaryKeyRow>> readVisiblePrimaryKey(const OdbcConnection &connection, DbmsKind dbms,
                                                          const QString &table, DataError *error);
std::optional<QList<ForeignKeyRow>> readBulkForeignKeys(const OdbcConnection &connection, DbmsKind dbms,
                                                        DataError *error);

} // namespace orvala::data
