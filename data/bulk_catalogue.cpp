#include "data/bulk_catalogue.h"

namespace orvala::data {

std::optional<BulkTables> readBulkTables(const OdbcConnection &, DbmsKind, const QStringList &, DataError *)
{
    return std::nullopt;
}

std::optional<QList<ForeignKeyRow>> readBulkForeignKeys(const OdbcConnection &, DbmsKind, DataError *)
{
    return std::nullopt;
}

} // namespace orvala::data
