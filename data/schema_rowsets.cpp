/*
 * Reads a schema rowset from an open ODBC connection into a Rowset, choosing its source by code:
 * the SQL_KEYWORDS list, an information-schema view, or a catalog-function shape, with Access key
 * rowsets read from the database file. readSchemaRowset checks the code and the connection, and
 * for MariaDB fills empty catalog restrictions with the current database before dispatching.
 * Catalog rows go through addDriverRow, which filters them with keep and maps them to rowset
 * columns. RowsetBuilder then applies the criteria and the row cap. When a per-table function has
 * no table criterion, walkTables lists the tables first and calls once per table, and every call
 * shares one builder, so the cap spans all of them.
 */
#include "data/schema_rowsets.h"

#include "data/access_keys.h"
#include "data/information_schema_views.h"
#include "data/odbc_handles.h"
#include "data/schema_rowset_shapes.h"

namespace orvala::data {

namespace {

DataError notOpen() { return {QString(), QStringLiteral("The connection is not open")}; }

// Keeps rows that equal every non-empty criterion in its restriction column.
struct RowsetBuilder {
    Rowset rowset;
    // The value is -1 when the restriction column is not one of the rowset's columns, and that
    // criterion is then ignored.
    QList<int> filterColumns; // per restriction: rowset column index or -1
    QStringList criteria;
    // A negative value means no limit.
    int maxRows = -1;

    // truncated is set only when a matching row arrives after maxRows rows are already held. With
    // maxRows 2, the third matching row sets it, and readers then stop.
    bool full() const { return rowset.truncated; }
    // Comparison is exact and case-sensitive. A null cell compares as an empty string, so it never
    // equals a non-empty criterion, and criteria shorter than filterColumns read as empty.
    void add(CatalogRow row)
    {
        for (int i = 0; i < filterColumns.size(); ++i) {
            const QString wanted = criteria.value(i);
            if (wanted.isEmpty() || filterColumns.at(i) < 0)
                continue;
            if (row.value(filterColumns.at(i)).value_or(QString()) != wanted)
                return;
        }
        // The cap is checked after the filters, so only an extra row that matches marks the rowset
        // as truncated.
        if (maxRows >= 0 && rowset.rows.size() >= maxRows) {
            rowset.truncated = true;
            return;
        }
        rowset.rows.append(std::move(row));
    }
};

// A row laid out as the catalog function returns it.
void addDriverRow(const CatalogShape &shape, const CatalogRow &driverRow, RowsetBuilder &builder)
{
    // A shape without keep keeps every driver row.
    if (shape.keep && !shape.keep(driverRow))
        return;
    // Each cell is computed from the whole driver row, so the order of shape.columns is the
    // rowset's column order.
    CatalogRow row;
    for (const RowsetColumn &column : shape.columns)
        row.append(column.cell(driverRow));
    builder.add(std::move(row));
}

// The Access primary-key and foreign-key rowsets, from the file itself, laid
// out as SQLPrimaryKeys and SQLForeignKeys return them.
bool addAccessKeyRows(const OdbcConnection &connection, const CatalogShape &shape, RowsetBuilder &builder,
                      DataError *error)
{
    const auto keys = readAccessKeys(connection.databaseFile(), error);
    if (!keys)
        return false;
    // The rows are built in the driver's layout, with null catalog and schema, so the shape's cell
    // functions and keep apply as they do to real driver rows.
    auto text = [](const QString &s) { return std::optional<QString>(s); };
    auto rule = [](bool cascade) { return std::optional(QString::number(cascade ? SQL_CASCADE : SQL_NO_ACTION)); };
    // Any code other than primary keys reads relationships; readCatalogShape calls this only for
    // the two key rowsets.
    if (shape.code == adSchemaPrimaryKeys)
        for (const AccessKeyColumn &k : keys->primaryKeys)
            addDriverRow(shape, {std::nullopt, std::nullopt, text(k.table), text(k.column), text(QString::number(k.ordinal)),
                                 text(k.name)},
                         builder);
    else
        for (const AccessRelationship &r : keys->relationships)
            addDriverRow(shape, {std::nullopt, std::nullopt, text(r.pkTable), text(r.pkColumn), std::nullopt, std::nullopt,
                                 text(r.fkTable), text(r.fkColumn), text(QString::number(r.ordinal)),
                                 rule(r.cascadeUpdate), rule(r.cascadeDelete), text(r.name),
                                 r.pkName.isEmpty() ? std::nullopt : text(r.pkName),
                                 std::optional(QString::number(SQL_NOT_DEFERRABLE))},
                         builder);
    return true;
}

// Runs a catalog function and hands the statement, standing on each row it
// answers, to fn with the number of columns (see forEachRow).
template<typename F>
bool forEachCatalogRow(const OdbcConnection &connection, const CatalogCall &call, const QStringList &criteria,
                       DataError *error, F &&fn)
{
    OdbcStatement statement(connection);
    // An invalid statement skips the call and passes SQL_ERROR to check, so the failure goes
    // through the same error path.
    if (!statement.check(statement.valid() ? callCatalogFunction(statement.handle(), call, criteria) : SQL_ERROR, error))
        return false;
    // The column count is read once and passed for every row; a negative count means failure.
    const int count = statement.resultColumnCount(error);
    if (count < 0)
        return false;
    return forEachRow(statement, error, [&](OdbcStatement &s) { return fn(s, count); });
}

bool runCatalogCall(const OdbcConnection &connection, const CatalogShape &shape, const QStringList &criteria,
                    RowsetBuilder &builder, DataError *error)
{
    return forEachCatalogRow(connection, shape.call, criteria, error, [&](OdbcStatement &s, int count) {
        addDriverRow(shape, s.texts(count), builder);
        // Returning false once the builder is full stops fetching further rows.
        return !builder.full();
    });
}

// The tables a per-table catalog function walks: (catalog, schema, name).
std::optional<QList<QStringList>> tablesToWalk(const OdbcConnection &connection, const QString &catalog,
                                               const QString &schema, DataError *error)
{
    QList<QStringList> tables;
    if (!forEachCatalogRow(connection, kTablesToWalk, {catalog, schema}, error, [&](OdbcStatement &s, int) {
            // Only the first three columns are read. Nulls become empty strings, which
            // CatalogArgument then passes as NULL.
            tables.append({s.text(0).value_or(QString()), s.text(1).value_or(QString()), s.text(2).value_or(QString())});
        }))
        return std::nullopt;
    return tables;
}

// Asks the driver table by table, within the catalog and schema criteria.
bool walkTables(const OdbcConnection &connection, const CatalogShape &shape, const QStringList &criteria,
                RowsetBuilder &builder, DataError *error)
{
    const PerTable &walk = shape.perTable;
    // The schema criterion sits right after the catalog criterion, as PerTable lays them out.
    const auto tables = tablesToWalk(connection, criteria.value(walk.catalog), criteria.value(walk.catalog + 1), error);
    if (!tables)
        return false;
    for (const QStringList &table : *tables) {
        // Stops between tables once the cap has been reached.
        if (builder.full())
            break;
        QStringList perTable = criteria;
        // Pads the list so the table index exists. With criteria {"c","s"} and table 2, the list
        // becomes {"c","s",""} before the listed table's catalog, schema and name overwrite it.
        while (perTable.size() <= walk.table)
            perTable.append(QString());
        perTable[walk.catalog] = table.at(0);
        perTable[walk.catalog + 1] = table.at(1);
        perTable[walk.table] = table.at(2);
        // A failure on any one table fails the whole read.
        if (!runCatalogCall(connection, shape, perTable, builder, error))
            return false;
    }
    return true;
}

// Ignores criteria and maxRows. It splits the comma list, skips empty parts and trims each
// keyword, so an empty info text gives no rows.
std::optional<Rowset> readKeywords(const OdbcConnection &connection)
{
    Rowset rowset;
    rowset.columns = {QStringLiteral("KEYWORD")};
    for (const QString &keyword : connection.infoText(SQL_KEYWORDS).split(QLatin1Char(','), Qt::SkipEmptyParts))
        rowset.rows.append({keyword.trimmed()});
    return rowset;
}

// Each MariaDB database is a catalog: like a SQL Server catalog, the
// connection's own database is the one listed unless another is named.
QStringList withCurrentCatalog(const OdbcConnection &connection, const QStringList &restrictions, QStringList criteria)
{
    const QString current = connection.currentCatalog();
    for (int i = 0; i < restrictions.size() && !current.isEmpty(); ++i)
        if (restrictions.at(i).endsWith(QLatin1String("_CATALOG")) && criteria.value(i).isEmpty()) {
            while (criteria.size() <= i)
                criteria.append(QString());
            criteria[i] = current;
        }
    return criteria;
}

std::optional<Rowset> readCatalogShape(const OdbcConnection &connection, DbmsKind dbms, const CatalogShape &shape,
                                       const QStringList &criteria, DataError *error, int maxRows)
{
    RowsetBuilder builder;
    builder.maxRows = maxRows;
    builder.criteria = criteria;
    for (const RowsetColumn &c : shape.columns)
        builder.rowset.columns.append(QString::fromLatin1(c.name));
    for (const char *name : shape.restrictionColumns)
        builder.filterColumns.append(static_cast<int>(builder.rowset.columns.indexOf(QString::fromLatin1(name))));

    bool read = false;
    const PerTable &walk = shape.perTable;
    // Reads Access keys from the file only when the file path is known; otherwise one of the other
    // branches runs.
    if (dbms == DbmsKind::Access && (shape.code == adSchemaForeignKeys || shape.code == adSchemaPrimaryKeys)
        && !connection.databaseFile().isEmpty())
        read = addAccessKeyRows(connection, shape, builder, error);
    else if (walk.table >= 0 && criteria.value(walk.table).isEmpty()
             && (walk.otherTable < 0 || criteria.value(walk.otherTable).isEmpty()))
        read = walkTables(connection, shape, criteria, builder, error);
    else
        read = runCatalogCall(connection, shape, criteria, builder, error);
    if (!read)
        return std::nullopt;
    // The truncated flag is returned together with the rows.
    return builder.rowset;
}

} // namespace

// Maps two ODBC table types to their OLE DB names; any other type comes back trimmed and
// upper-cased, so " view " gives "VIEW".
QString oleDbTableType(const QString &odbcTableType)
{
    const QString t = odbcTableType.trimmed().toUpper();
    if (t == QLatin1String("FOREIGN TABLE"))
        return QStringLiteral("LINK");
    if (t == QLatin1String("BASE TABLE"))
        return QStringLiteral("TABLE");
    return t;
}

std::optional<Rowset> readSchemaRowset(const OdbcConnection &connection, DbmsKind dbms, int code,
                                       const QStringList &givenCriteria, DataError *error, int maxRows)
{
    auto unsupported = [&]() -> std::optional<Rowset> {
        if (error)
            *error = {QString(), QString::fromLatin1(kSchemaRowsetNotSupported)};
        return std::nullopt;
    };
    const SchemaRowsetInfo info = schemaRowsetInfo(code);
    if (info.code < 0)
        return unsupported();
    if (!connection.isConnected()) {
        if (error)
            *error = notOpen();
        return std::nullopt;
    }
    // Keywords are answered before the criteria are handled, so criteria and maxRows do not apply
    // to them.
    if (code == adSchemaDBInfoKeywords)
        return readKeywords(connection);
    const QStringList criteria =
        dbms == DbmsKind::MariaDb ? withCurrentCatalog(connection, info.restrictions, givenCriteria) : givenCriteria;
    // An information-schema view for the DBMS takes precedence over a catalog shape for the same
    // code.
    if (const InformationSchemaView *view = informationSchemaView(dbms, code))
        return readInformationSchema(connection, *view, info.restrictions, criteria, error, maxRows);
    if (const CatalogShape *shape = catalogShape(code)) {
        // The Access driver (MDBTools) brings the whole process down on SQLStatistics.
        if (dbms == DbmsKind::Access && shape->call.function == CatalogFunction::Statistics)
            return unsupported();
        return readCatalogShape(connection, dbms, *shape, criteria, error, maxRows);
    }
    // Codes with neither a view nor a shape are reported as unsupported.
    return unsupported();
}

} // namespace orvala::data
