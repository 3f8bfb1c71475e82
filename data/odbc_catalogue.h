#pragma once

#include "data/catalogue.h"
#include "data/database.h"
#include "data/dbms_kind.h"

#include <QHash>

namespace orvala::data {

class OdbcConnection;

// The catalogue of an open ODBC connection. Columns come from describing the
// probe query (prepare, no fetch); prefetch() reads the columns and primary
// keys of many tables in one query where the database allows it and serves
// them from memory; foreign keys are read once for the whole database.
class OdbcCatalogue : public Catalogue {
public:
    OdbcCatalogue(const OdbcConnection &connection, const DbmsKind &dbms);

    QList<CatalogueTable> tables() override;
    std::optional<QList<CatalogueColumn>> columns(const QString &table, const QString &querySuffix = {}) override;
    std::optional<QList<ForeignKeyRow>> foreignKeys() override;
    std::optional<QList<ForeignKeyRow>> foreignKeysOf(const QStringList &tables) override;
    std::optional<QList<PrimaryKeyRow>> primaryKeys(const QString &table) override;
    void prefetch(const QStringList &tables) override;
    SqlNaming sqlNaming() override;

    // Forgets everything read so far and learnt of the connection (a new connection was opened).
    void reset();

    // The single-table paths, bypassing what prefetch() holds.
    std::optional<QList<CatalogueColumn>> probeColumns(const QString &table, const QString &querySuffix,
                                                       DataError *error = nullptr);
    std::optional<QList<PrimaryKeyRow>> primaryKeysFromRowset(const QString &table, DataError *error = nullptr);
    std::optional<QList<ForeignKeyRow>> foreignKeysFromRowset(DataError *error = nullptr);
    // Table by table, from both ends of each key.
    std::optional<QList<ForeignKeyRow>> foreignKeysOfFromRowset(const QStringList &tables, DataError *error = nullptr);

    DataError lastError() const { return lastError_; }

private:
    const QString &quoteChar();

    const OdbcConnection &connection_;
    const DbmsKind &dbms_;
    QHash<QString, QList<CatalogueColumn>> prefetchedColumns_;
    QHash<QString, QList<PrimaryKeyRow>> prefetchedKeys_;
    std::optional<QList<ForeignKeyRow>> foreignKeys_;
    std::optional<QString> quoteChar_;        // the driver's identifier quote character
    std::optional<bool> bulkTypesConfirmed_;  // whether bulk column types match this connection's probes
    DataError lastError_;
};

} // namespace orvala::data
