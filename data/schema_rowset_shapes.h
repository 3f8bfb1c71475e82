#pragma once

#include "data/odbc_handles.h"
#include "data/schema_rowset_table.h"

#include <functional>

namespace orvala::data {

// A driver row as a catalog function returns it (column 1 at index 0).
using CatalogRow = QList<std::optional<QString>>;

// One rowset column: its OLE DB name and how to compute it from a driver row.
struct RowsetColumn {
    const char *name;
    std::function<std::optional<QString>(const CatalogRow &)> cell;
};

// One text argument of a catalog function.
struct CatalogArgument {
    int criterion = -1;                            // the criterion passed; empty passes NULL (no restriction)
    const char *fixed = nullptr;                   // else this text, as it is ("" stays an empty string)
    QString (*convert)(const QString &) = nullptr; // turns the criterion into the driver's form
};

// The ODBC catalog functions rowsets are read with (SQLTables ... SQLGetTypeInfo).
enum class CatalogFunction {
    Tables,
    Columns,
    Statistics,
    ColumnPrivileges,
    TablePrivileges,
    Procedures,
    ProcedureColumns,
    ForeignKeys,
    PrimaryKeys,
    TypeInfo,
};

struct CatalogCall {
    CatalogFunction function;
    QList<CatalogArgument> arguments; // the function's text arguments, in order
};

// Runs the catalog function on the statement with the arguments the criteria give.
SQLRETURN callCatalogFunction(SQLHSTMT statement, const CatalogCall &call, const QStringList &criteria);

// A function that takes one table at a time: with no table criterion, the
// reader walks the tables of the catalog and schema criteria.
struct PerTable {
    int table = -1;      // the criterion naming the table; -1: the function needs none
    int catalog = 0;     // the catalog criterion; the schema criterion follows it
    int otherTable = -1; // a criterion that, when given, names a table the driver can start from
};

// How a schema rowset is read through an ODBC catalog function.
struct CatalogShape {
    SchemaRowset code;
    QList<RowsetColumn> columns;
    // For each restriction of the rowset, the rowset column it must equal.
    QList<const char *> restrictionColumns;
    CatalogCall call;
    bool (*keep)(const CatalogRow &) = nullptr; // drops driver rows of other kinds
    PerTable perTable = {};
};

// The shape of a rowset read through a catalog function, or nullptr.
const CatalogShape *catalogShape(int code);

// The tables of a catalog and schema (empty: all) as the walk asks for them.
extern const CatalogCall kTablesToWalk;

} // namespace orvala::data
