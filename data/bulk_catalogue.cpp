/*
 * Reads a database's column and key catalogue in a few SQL queries rather than one driver call per
 * table, for SQLite, PostgreSQL and MariaDB; for Access it reads the keys from the database file.
 * Each column row goes through a mapper for its database, which turns the declared type into an
 * ADO type code and size, or into nothing when no mapping is known. ColumnCollector gathers these
 * results and drops every table that had an unmapped column, so readBulkTables returns only tables
 * whose columns could all be typed. The foreign-key reader flattens each dialect's rows into
 * ForeignKeyRow, and fills SQLite's implied parent columns from a second query.
 */
#include "data/bulk_catalogue.h"

#include "data/access_keys.h"
#include "data/ado_types.h"
#include "data/odbc_handles.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace orvala::data {

namespace {

// A mapped column: the ADO type code and the defined size that end up in a CatalogueColumn.
struct TypeAndSize {
    int type;
    qint64 size;
};

// Each database's declared column types, as its ODBC driver describes them by
// default. A type not listed here makes its table go through the probe.

// SQLite: the declared type text of pragma_table_info.
std::optional<TypeAndSize> sqliteColumnType(const QString &declared)
{
    // Splits the declaration into a base name made of letters and spaces, plus an optional first
    // number in parentheses; a second number after a comma is matched and then thrown away. A name
    // with digits or other signs in it, such as "int8", does not match and so yields nothing.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*([a-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
    const auto m = shape.match(declared.toLower());
    if (!m.hasMatch())
        return std::nullopt;
    const QString base = m.captured(1);
    // "varchar(20)" gives base "varchar" and n 20; "decimal(10,2)" gives base "decimal" and n 10,
    // dropping the scale; "text" has no length, so n stays 0 and is not used.
    const bool sized = m.hasCaptured(2) && !m.captured(2).isEmpty();
    const qint64 n = m.captured(2).toLongLong();
    struct Fixed { const char *name; int type; qint64 size; };
    static const Fixed fixed[] = {
        {"integer", adInteger, 10}, {"int", adInteger, 10}, {"mediumint", adInteger, 10}, {"smallint", adSmallInt, 6}, {"tinyint", adTinyInt, 4},
        {"bigint", adBigInt, 20}, {"text", adLongVarChar, 65536}, {"longvarchar", adLongVarChar, 65536}, {"real", adDouble, 54}, {"float", adDouble, 54},
        {"double", adDouble, 54}, {"double precision", adDouble, 54}, {"numeric", adDouble, 54}, {"date", adDBDate, 10}, {"time", adDBTime, 8},
        {"timestamp", adDBTimeStamp, 32}, {"datetime", adDBTimeStamp, 32}, {"boolean", adBoolean, 1}, {"bit", adBoolean, 1}, {"blob", adBinary, 255},
        {"money", adCurrency, 255}, {"smallmoney", adCurrency, 255}, {"currency", adCurrency, 255}, {"varchar", adVarChar, 255}, {"clob", adVarChar, 255},
        {"", adVarChar, 255}};
    struct Sized { const char *name; int type; };
    static const Sized withLength[] = {{"varchar", adVarChar}, {"char", adVarChar}, {"nvarchar", adVarChar}, {"nchar", adVarChar},
                                       {"character varying", adVarChar}, {"numeric", adDouble}, {"decimal", adNumeric},
                                       {"varbinary", adVarBinary}};
    // A length limits the lookup to the sized names: "varchar(20)" maps to adVarChar of size 20,
    // while "integer(5)" finds no sized entry, so its table goes through the probe.
    if (sized) {
        for (const Sized &s : withLength)
            if (base == QLatin1String(s.name))
                return TypeAndSize{s.type, n};
        return std::nullopt;
    }
    // An unsized name takes the fixed size of its entry; an empty declaration matches the "" entry
    // and becomes adVarChar of 255.
    for (const Fixed &f : fixed)
        if (base == QLatin1String(f.name))
            return TypeAndSize{f.type, f.size};
    return std::nullopt;
}

// PostgreSQL: pg_type.typname and pg_attribute.atttypmod (psqlodbc, Unicode driver).
std::optional<TypeAndSize> postgresColumnType(const QString &typeName, int typmod)
{
    struct Fixed { const char *name; int type; qint64 size; };
    static const Fixed fixed[] = {
        {"int4", adInteger, 10},   {"int2", adSmallInt, 5},     {"int8", adBigInt, 19},     {"text", adLongVarWChar, 8190}, {"money", adCurrency, 10},
        {"float8", adDouble, 17}, {"float4", adSingle, 9},   {"bool", adVarChar, 5},     {"date", adDBDate, 10},   {"bytea", adLongVarBinary, 0},
        {"uuid", adGUID, 37}};
    // A negative typmod means the column has no modifier, so only names with a fixed size can be
    // mapped.
    if (typmod < 0) {
        for (const Fixed &f : fixed)
            if (typeName == QLatin1String(f.name))
                return TypeAndSize{f.type, f.size};
        if (typeName == QLatin1String("time"))
            return TypeAndSize{adDBTime, 8};
        if (typeName == QLatin1String("timestamp"))
            return TypeAndSize{adDBTimeStamp, 26};
        return std::nullopt;
    }
    // A varchar or bpchar typmod is the declared length plus 4, so varchar(20) arrives as 24 and
    // is sized 20.
    if (typeName == QLatin1String("varchar"))
        return TypeAndSize{adVarWChar, typmod - 4};
    if (typeName == QLatin1String("bpchar"))
        return TypeAndSize{adWChar, typmod - 4};
    // The precision sits in the high 16 bits of typmod minus 4: numeric(10,2) arrives as 655366,
    // and 655362 shifted right by 16 gives 10, so the size is 10 and the scale is dropped.
    if (typeName == QLatin1String("numeric"))
        return TypeAndSize{adNumeric, ((typmod - 4) >> 16) & 0xffff};
    return std::nullopt;
}

// MariaDB: information_schema.COLUMNS.
std::optional<TypeAndSize> mariadbColumnType(const QString &dataType, const QString &columnType, qint64 charLength,
                                             qint64 precision, qint64 datetimePrecision)
{
    // The unsigned flag comes from the full COLUMN_TYPE text, because DATA_TYPE gives only the
    // base type.
    const bool isUnsigned = columnType.contains(QLatin1String("unsigned"));
    const QString t = dataType.toLower();
    if (t == QLatin1String("int"))
        return TypeAndSize{isUnsigned ? 19 : 3, 10};
    if (t == QLatin1String("smallint"))
        return TypeAndSize{isUnsigned ? 18 : 2, 5};
    if (t == QLatin1String("tinyint"))
        return TypeAndSize{isUnsigned ? 17 : 16, 3};
    if (t == QLatin1String("bigint"))
        return isUnsigned ? TypeAndSize{adUnsignedBigInt, 19} : TypeAndSize{adBigInt, 20};
    if (t == QLatin1String("varchar"))
        return TypeAndSize{adVarWChar, charLength};
    if (t == QLatin1String("char"))
        return TypeAndSize{adWChar, charLength};
    if (t == QLatin1String("text"))
        return TypeAndSize{adLongVarWChar, 65535};
    if (t == QLatin1String("decimal"))
        return TypeAndSize{adNumeric, precision};
    if (t == QLatin1String("double"))
        return TypeAndSize{adDouble, 15};
    if (t == QLatin1String("float"))
        return TypeAndSize{adSingle, 7};
    // Only a one-bit column counts as boolean; wider bit columns fall through to nothing, as do
    // time, datetime and timestamp columns with fractional seconds.
    if (t == QLatin1String("bit") && precision == 1)
        return TypeAndSize{adBoolean, 1};
    if (t == QLatin1String("date"))
        return TypeAndSize{adDBDate, 10};
    if (t == QLatin1String("time") && datetimePrecision == 0)
        return TypeAndSize{adDBTime, 8};
    if ((t == QLatin1String("datetime") || t == QLatin1String("timestamp")) && datetimePrecision == 0)
        return TypeAndSize{adDBTimeStamp, 19};
    if (t == QLatin1String("blob"))
        return TypeAndSize{adLongVarBinary, 65535};
    if (t == QLatin1String("varbinary"))
        return TypeAndSize{adVarBinary, charLength};
    return std::nullopt;
}

// Runs a query and hands each row to f; false with *error when it fails.
template<typename F>
bool queryEachRow(const OdbcConnection &connection, const QString &sql, DataError *error, F f)
{
    // A fresh statement with no bound parameters, so each query stands alone on the connection.
    OdbcStatement statement(connection);
    if (!statement.executeDirect(sql, {}, error))
        return false;
    // The column count is read once, and every row is fetched as that many optional texts, with
    // SQL NULL left empty.
    const int count = statement.resultColumnCount(error);
    if (count < 0)
        return false;
    // The result is false, with *error set by the failing step, when executing, counting or
    // fetching fails.
    return forEachRow(statement, error, [&](OdbcStatement &s) { f(s.texts(count)); });
}

// Returns the text of cell i; both SQL NULL and an index past the end of the row give an empty
// string.
QString at(const QList<std::optional<QString>> &row, int i) { return row.value(i).value_or(QString()); }

// Collects rows (table, column name, type or nothing) and keeps only fully typed tables.
struct ColumnCollector {
    // The tables the caller asked for; rows of any other table are ignored.
    QSet<QString> wanted;
    // Each wanted table's typed columns, in the order they arrive.
    QHash<QString, QList<CatalogueColumn>> columns;
    // Tables with at least one unmapped column.
    QSet<QString> untyped;

    void add(const QString &table, const QString &name, std::optional<TypeAndSize> type)
    {
        if (!wanted.contains(table))
            return;
        // One unmapped column marks the whole table; its typed columns still pile up but are
        // thrown away in result.
        if (!type)
            untyped.insert(table);
        else
            columns[table].append({name, type->type, type->size});
    }
    // Moves the map out, so a second call returns an empty map.
    QHash<QString, QList<CatalogueColumn>> result()
    {
        for (const QString &t : untyped)
            columns.remove(t);
        return std::move(columns);
    }
};

// Rows come table by table in column order (the join walks sqlite_master, then the pragma).
const char kSqliteColumns[] =
    "SELECT m.name, p.name, p.type, p.pk FROM sqlite_master m JOIN pragma_table_info(m.name) p "
    "WHERE m.type IN ('table', 'view')";

// Attribute numbers above zero leave out system columns, and pg_table_is_visible keeps only the
// relations an unqualified name would reach through the search path.
const char kPostgresColumns[] =
    "SELECT c.relname, a.attname, t.typname, a.atttypmod FROM pg_catalog.pg_class c "
    "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
    "JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
    "WHERE c.relkind IN ('r', 'v', 'm', 'f', 'p') AND pg_catalog.pg_table_is_visible(c.oid) "
    "ORDER BY c.relname, a.attnum";

// Ordinality numbers the positions in conkey, so each table's key columns come in key order.
const char kPostgresPrimaryKeys[] =
    "SELECT c.relname, con.conname, a.attname FROM pg_catalog.pg_constraint con "
    "JOIN pg_catalog.pg_class c ON c.oid = con.conrelid "
    "CROSS JOIN LATERAL unnest(con.conkey) WITH ORDINALITY AS k(att, ord) "
    "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.att "
    "WHERE con.contype = 'p' AND pg_catalog.pg_table_is_visible(c.oid) ORDER BY c.relname, k.ord";

const char kPostgresPrimaryKeyOfTable[] =
    "SELECT con.conname, a.attname FROM pg_catalog.pg_constraint con "
    "JOIN pg_catalog.pg_class c ON c.oid = con.conrelid "
    "CROSS JOIN LATERAL unnest(con.conkey) WITH ORDINALITY AS k(att, ord) "
    "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.att "
    "WHERE con.contype = 'p' AND c.relname = ? AND pg_catalog.pg_table_is_visible(c.oid) ORDER BY k.ord";

// Unnesting both key arrays together pairs each referencing column with the referenced column at
// the same position: one row per column pair, with its 1-based place.
const char kPostgresForeignKeys[] =
    "SELECT pn.nspname, pc.relname, pa.attname, fn.nspname, fc.relname, fa.attname, k.ord "
    "FROM pg_catalog.pg_constraint con "
    "CROSS JOIN LATERAL unnest(con.conkey, con.confkey) WITH ORDINALITY AS k(fk_att, pk_att, ord) "
    "JOIN pg_catalog.pg_class fc ON fc.oid = con.conrelid "
    "JOIN pg_catalog.pg_namespace fn ON fn.oid = fc.relnamespace "
    "JOIN pg_catalog.pg_class pc ON pc.oid = con.confrelid "
    "JOIN pg_catalog.pg_namespace pn ON pn.oid = pc.relnamespace "
    "JOIN pg_catalog.pg_attribute fa ON fa.attrelid = con.conrelid AND fa.attnum = k.fk_att "
    "JOIN pg_catalog.pg_attribute pa ON pa.attrelid = con.confrelid AND pa.attnum = k.pk_att "
    "WHERE con.contype = 'f' AND fn.nspname NOT IN ('pg_catalog', 'information_schema') "
    "ORDER BY fn.nspname, fc.relname, con.conname, k.ord";

const char kMariadbColumns[] =
    "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, "
    "DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
    "ORDER BY TABLE_NAME, ORDINAL_POSITION";

// Primary-key constraints are always named PRIMARY in MariaDB, and that name is what selects them
// here.
const char kMariadbPrimaryKeys[] =
    "SELECT TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
    "WHERE TABLE_SCHEMA = DATABASE() AND CONSTRAINT_NAME = 'PRIMARY' ORDER BY TABLE_NAME, ORDINAL_POSITION";

const char kMariadbForeignKeys[] =
    "SELECT REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION "
    "FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() "
    "AND REFERENCED_TABLE_NAME IS NOT NULL ORDER BY TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION";

const char kSqliteForeignKeys[] =
    "SELECT m.name, f.id, f.seq, f.\"table\", f.\"from\", f.\"to\" FROM sqlite_master m "
    "JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table'"; // table, key and column order as they come

// Used only to fill foreign keys that name no parent column; ordering by pk puts the columns in
// their key order.
const char kSqlitePrimaryKeys[] =
    "SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
    "WHERE m.type = 'table' AND p.pk > 0 ORDER BY m.name, p.pk";

} // namespace

std::optional<BulkTables> readBulkTables(const OdbcConnection &connection, DbmsKind dbms, const QStringList &tables,
                                         DataError *error)
{
    ColumnCollector collector;
    // Duplicate names in tables collapse to a single entry.
    collector.wanted = QSet<QString>(tables.begin(), tables.end());
    BulkTables bulk;
    // Key rows of tables that were not asked for are dropped, the same filter the columns use.
    auto addKey = [&](const QString &table, const QString &name, const QString &column) {
        if (collector.wanted.contains(table))
            bulk.primaryKeys[table].append({name, column});
    };
    switch (dbms) {
    case DbmsKind::Sqlite: {
        // Columns and primary keys in one pass: pk is the column's place in the key.
        QHash<QString, QMap<int, QString>> keyColumns;
        if (!queryEachRow(connection, QString::fromLatin1(kSqliteColumns), error, [&](const auto &r) {
                collector.add(at(r, 0), at(r, 1), sqliteColumnType(at(r, 2)));
                // pk is 0 for a column outside the key and 1, 2, ... for key columns in key order.
                if (const int place = at(r, 3).toInt(); place > 0)
                    keyColumns[at(r, 0)].insert(place, at(r, 1));
            }))
            return std::nullopt;
        // QMap sorts each table's key columns by place: PRIMARY KEY(b, a) yields b then a,
        // whatever the table's column order. The key name stays empty because this query gives
        // none.
        for (auto it = keyColumns.cbegin(); it != keyColumns.cend(); ++it)
            for (const QString &column : it.value())
                addKey(it.key(), QString(), column);
        break;
    }
    case DbmsKind::PostgreSql:
        if (!queryEachRow(connection, QString::fromLatin1(kPostgresColumns), error, [&](const auto &r) {
                // The typmod arrives as text, and -1 means no modifier.
                collector.add(at(r, 0), at(r, 1), postgresColumnType(at(r, 2), at(r, 3).toInt()));
            }))
            return std::nullopt;
        if (!queryEachRow(connection, QString::fromLatin1(kPostgresPrimaryKeys), error,
                        [&](const auto &r) { addKey(at(r, 0), at(r, 1), at(r, 2)); }))
            return std::nullopt;
        break;
    case DbmsKind::MariaDb:
        if (!queryEachRow(connection, QString::fromLatin1(kMariadbColumns), error, [&](const auto &r) {
                collector.add(at(r, 0), at(r, 1),
                              mariadbColumnType(at(r, 2), at(r, 3), at(r, 4).toLongLong(), at(r, 5).toLongLong(),
                                                at(r, 6).toLongLong()));
            }))
            return std::nullopt;
        if (!queryEachRow(connection, QString::fromLatin1(kMariadbPrimaryKeys), error,
                        [&](const auto &r) { addKey(at(r, 0), at(r, 1), at(r, 2)); }))
            return std::nullopt;
        break;
    // Access returns early with no columns, so every Access table is described by the driver
    // itself.
    case DbmsKind::Access: {
        // Keys only: the columns are described by the driver, table by table.
        const auto keys = readAccessKeys(connection.databaseFile(), error);
        if (!keys)
            return std::nullopt;
        for (const AccessKeyColumn &k : keys->primaryKeys)
            addKey(k.table, k.name, k.column);
        // A wanted table that the file lists with no key row gets an empty list, which records it
        // as having no primary key.
        for (const QString &t : keys->tables)
            if (collector.wanted.contains(t) && !bulk.primaryKeys.contains(t))
                bulk.primaryKeys.insert(t, {});
        return bulk;
    }
    // No bulk path for this database; *error is left untouched.
    default:
        return std::nullopt;
    }
    // Must come after every column row has been added, because it removes the partly typed tables.
    // A table removed here gets no empty key list below, because the loop tests columns.
    bulk.columns = collector.result();
    // A table the bulk read saw but that has no primary key: known to have none.
    for (const QString &t : tables)
        if (bulk.columns.contains(t) && !bulk.primaryKeys.contains(t))
            bulk.primaryKeys.insert(t, {});
    return bulk;
}

std::optional<QList<PrimaryKeyRow>> readVisiblePrimaryKey(const OdbcConnection &connection, DbmsKind dbms,
                                                          const QString &table, DataError *error)
{
    // Only PostgreSQL has this path; every other database gets nullopt with *error untouched.
    if (dbms != DbmsKind::PostgreSql)
        return std::nullopt;
    OdbcStatement statement(connection);
    // The table name is bound as the single parameter; the visibility test picks the relation that
    // the unqualified name resolves to.
    if (!statement.executeDirect(QString::fromLatin1(kPostgresPrimaryKeyOfTable), {table}, error))
        return std::nullopt;
    QList<PrimaryKeyRow> keys;
    if (!forEachRow(statement, error, [&](OdbcStatement &s) {
            // Each row is a constraint name and a column, in key order.
            keys.append({s.text(0).value_or(QString()), s.text(1).value_or(QString())});
        }))
        return std::nullopt;
    return keys;
}

std::optional<QList<ForeignKeyRow>> readBulkForeignKeys(const OdbcConnection &connection, DbmsKind dbms,
                                                        DataError *error)
{
    QList<ForeignKeyRow> rows;
    switch (dbms) {
    case DbmsKind::Sqlite: {
        // Set as soon as any key names no parent column.
        bool parentColumnMissing = false;
        if (!queryEachRow(connection, QString::fromLatin1(kSqliteForeignKeys), error, [&](const auto &r) {
                // Column 5 is the "to" column; SQL NULL there means the key refers to the parent's
                // primary key.
                parentColumnMissing = parentColumnMissing || !r.value(5).has_value();
                // seq counts from 0 within a key, so adding 1 gives the 1-based ordinal the other
                // dialects use; both schemas stay empty.
                rows.append({QString(), at(r, 3), at(r, 5), QString(), at(r, 0), at(r, 4), at(r, 2).toInt() + 1});
            }))
            return std::nullopt;
        if (parentColumnMissing) {
            // A key that names no parent column references the parent's primary key.
            QHash<QString, QStringList> primaryKeys;
            // Table names are lowercased on both sides, so a reference whose case differs from the
            // parent's declaration still finds its key.
            if (!queryEachRow(connection, QString::fromLatin1(kSqlitePrimaryKeys), error,
                            [&](const auto &r) { primaryKeys[at(r, 0).toLower()].append(at(r, 1)); }))
                return std::nullopt;
            // The ordinal picks the matching primary-key column: for a parent with primary key (x,
            // y), seq 1 gives ordinal 2, index 1, so y. A parent with fewer key columns leaves the
            // column empty.
            for (ForeignKeyRow &row : rows)
                if (row.pkColumn.isEmpty())
                    row.pkColumn = primaryKeys.value(row.pkTable.toLower()).value(row.ordinal - 1);
        }
        return rows;
    }
    case DbmsKind::PostgreSql:
        if (!queryEachRow(connection, QString::fromLatin1(kPostgresForeignKeys), error, [&](const auto &r) {
                // The selected columns follow ForeignKeyRow's field order: the referenced schema,
                // table and column, then the referencing ones, then the ordinal.
                rows.append({at(r, 0), at(r, 1), at(r, 2), at(r, 3), at(r, 4), at(r, 5), at(r, 6).toInt()});
            }))
            return std::nullopt;
        return rows;
    case DbmsKind::MariaDb:
        if (!queryEachRow(connection, QString::fromLatin1(kMariadbForeignKeys), error, [&](const auto &r) {
                // The REFERENCED_ columns are the primary side; both schemas stay empty because
                // the query only reads the current database.
                rows.append({QString(), at(r, 0), at(r, 1), QString(), at(r, 2), at(r, 3), at(r, 4).toInt()});
            }))
            return std::nullopt;
        return rows;
    case DbmsKind::Access: {
        const auto keys = readAccessKeys(connection.databaseFile(), error);
        if (!keys)
            return std::nullopt;
        // Each relationship from the Access file maps field for field, with no schemas.
        for (const AccessRelationship &r : keys->relationships)
            rows.append({QString(), r.pkTable, r.pkColumn, QString(), r.fkTable, r.fkColumn, r.ordinal});
        return rows;
    }
    default:
        return std::nullopt;
    }
}

} // namespace orvala::data
