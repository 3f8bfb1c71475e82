#pragma once

#include "data/database.h"
#include "data/dbms_kind.h"
#include "data/schema_rowset_table.h"

#include <QStringList>

#include <optional>

namespace orvala::data {

class OdbcConnection;

// An INFORMATION_SCHEMA view that serves a schema rowset on databases that have it.
struct InformationSchemaView {
    SchemaRowset code;
    const char *view;
    // The rowset's columns; the view column of each is its name in lower case.
    QList<const char *> columns;
    // The rowset columns the view does not have: always NULL.
    QList<const char *> missing;
    bool onSqlServer;
};

// The view that serves rowset `code` on this database, or nullptr.
const InformationSchemaView *informationSchemaView(DbmsKind dbms, int code);

// Reads the view, each non-empty criterion a bound parameter on the column of
// its restriction (a restriction the view cannot apply matches nothing).
std::optional<Rowset> readInformationSchema(const OdbcConnection &connection, const InformationSchemaView &view,
                                            const QStringList &restrictions, const QStringList &criteria,
                                            DataError *error, int maxRows);

} // namespace orvala::data
