/*
 * Answers catalogue questions over a live ODBC connection. Table lists, primary keys and foreign
 * keys come from schema rowsets or bulk queries, and columns come from describing a prepared
 * SELECT. prefetch fills per-table caches from one bulk read, but adopts bulk column types only
 * after a single probe shows they match what describing gives. Failures of the public calls are
 * recorded in lastError_. reset empties every cache, including the remembered quote character and
 * the bulk confirmation, so the next calls ask the database again.
 */
#include "data/odbc_catalogue.h"

#include "app/yield_ui.h"
#include "data/ado_types.h"
#include "data/bulk_catalogue.h"
#include "data/identifier_quote.h"
#include "data/odbc_handles.h"
#include "data/schema_rowset_table.h"
#include "data/schema_rowsets.h"

namespace orvala::data {

namespace {

// A missing value reads as an empty string, and a missing or non-numeric ORDINAL reads as 0.
ForeignKeyRow foreignKeyRow(const Rowset &rowset, int r)
{
    auto v = [&](const char *name) { return rowset.value(r, QString::fromLatin1(name)).value_or(QString()); };
    return {v("PK_TABLE_SCHEMA"), v("PK_TABLE_NAME"), v("PK_COLUMN_NAME"), v("FK_TABLE_SCHEMA"),
            v("FK_TABLE_NAME"), v("FK_COLUMN_NAME"), v("ORDINAL").toInt()};
}

// ODBC numbers result columns from 1. Only a failing SQLDescribeColW aborts the description. The
// type name and the unsigned flag are read per column without affecting the result's success.
std::optional<QList<CatalogueColumn>> describeResult(const OdbcStatement &statement, int count, DataError *error)
{
    QList<CatalogueColumn> columns;
    for (int i = 1; i <= count; ++i) {
        SQLWCHAR name[512] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        const SQLRETURN rc = SQLDescribeColW(statement.handle(), static_cast<SQLUSMALLINT>(i), name,
                                             static_cast<SQLSMALLINT>(std::size(name)), &nameLength, &sqlType, &size,
                                             &decimals, &nullable);
        if (!statement.check(rc, error))
            return std::nullopt;
        SQLWCHAR typeName[256] = {};
        SQLSMALLINT typeNameBytes = 0;
        // The buffer length and the returned length of this string attribute are in bytes, which
        // is why typeNameBytes is halved to count SQLWCHAR units below.
        SQLColAttributeW(statement.handle(), static_cast<SQLUSMALLINT>(i), SQL_DESC_TYPE_NAME, typeName,
                         sizeof(typeName), &typeNameBytes, nullptr);
        SQLLEN isUnsigned = SQL_FALSE;
        SQLWCHAR unused[64] = {};
        // SQL_DESC_UNSIGNED is a numeric attribute, so its value arrives through the last argument
        // and the character buffer is only a placeholder.
        SQLColAttributeW(statement.handle(), static_cast<SQLUSMALLINT>(i), SQL_DESC_UNSIGNED, unused, sizeof(unused),
                         nullptr, &isUnsigned);
        const QString type = odbcName(typeName, typeNameBytes / 2, std::size(typeName));
        // Character and integer columns only: the driver flags every non-numeric type unsigned.
        const bool unsignedInteger = isUnsigned == SQL_TRUE
                                     && (sqlType == SQL_TINYINT || sqlType == SQL_SMALLINT || sqlType == SQL_INTEGER
                                         || sqlType == SQL_BIGINT);
        // For example, a SMALLINT flagged unsigned is passed as an unsigned integer, while a
        // VARCHAR flagged unsigned is not.
        columns.append({odbcName(name, nameLength, std::size(name)),
                        adoTypeCode(sqlType, type, unsignedInteger), static_cast<qint64>(size)});
    }
    return columns;
}

// The four-iterator std::equal makes lists of different lengths unequal. Columns are compared by
// name, type and size, position by position.
bool sameColumns(const QList<CatalogueColumn> &a, const QList<CatalogueColumn> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CatalogueColumn &x, const CatalogueColumn &y) {
        return x.name == y.name && x.type == y.type && x.size == y.size;
    });
}

} // namespace

OdbcCatalogue::OdbcCatalogue(const OdbcConnection &connection, const DbmsKind &dbms)
    : connection_(connection), dbms_(dbms)
{
}

void OdbcCatalogue::reset()
{
    prefetchedColumns_.clear();
    prefetchedKeys_.clear();
    foreignKeys_.reset();
    quoteChar_.reset();
    bulkTypesConfirmed_.reset();
    lastError_ = {};
}

// Only TABLE, VIEW and LINK rows are kept, so other table types such as system tables are skipped.
// A failed read gives an empty list with the failure in lastError_.
QList<CatalogueTable> OdbcCatalogue::tables()
{
    QList<CatalogueTable> tables;
    const auto rowset = readSchemaRowset(connection_, dbms_, adSchemaTables, {}, &lastError_);
    if (!rowset)
        return tables;
    for (int r = 0; r < rowset->rows.size(); ++r) {
        const QString type = rowset->value(r, QStringLiteral("TABLE_TYPE")).value_or(QString());
        if (type == QLatin1String("TABLE") || type == QLatin1String("VIEW") || type == QLatin1String("LINK"))
            tables.append({rowset->value(r, QStringLiteral("TABLE_NAME")).value_or(QString()), type});
    }
    return tables;
}

// The suffix is appended after the quoted name, so it can extend the statement being described.
std::optional<QList<CatalogueColumn>> OdbcCatalogue::probeColumns(const QString &table, const QString &querySuffix,
                                                                  DataError *error)
{
    auto describe = [&](const QString &name, DataError *err) -> std::optional<QList<CatalogueColumn>> {
        OdbcStatement statement(connection_);
        if (!statement.prepare(QStringLiteral("SELECT * from ") + name + querySuffix, err))
            return std::nullopt;
        int count = statement.resultColumnCount(err);
        // A count of 0 is treated like an undescribed statement and triggers one execution. If it
        // is still 0 afterwards, the table is reported with no columns.
        if (count <= 0) {
            // Some drivers describe a statement only once it has run; no row is fetched.
            if (!statement.execute({}, err))
                return std::nullopt;
            count = statement.resultColumnCount(err);
        }
        if (count < 0)
            return std::nullopt;
        return describeResult(statement, count, err);
    };
    // Every name is quoted: a mixed-case name or a reserved word (ORDER, USER)
    // is only found that way, and some drivers do not survive a statement that
    // fails to parse.
    return describe(quoteIdentifier(table, quoteChar()), error);
}

// Asked once per connection and remembered until reset.
const QString &OdbcCatalogue::quoteChar()
{
    if (!quoteChar_) {
        // A driver that does not answer gets the standard quote; one that answers " " quotes nothing.
        const QString quote = connection_.infoText(SQL_IDENTIFIER_QUOTE_CHAR);
        quoteChar_ = quote.isEmpty() ? QStringLiteral("\"") : quote;
    }
    return *quoteChar_;
}

SqlNaming OdbcCatalogue::sqlNaming()
{
    return {dbms_, quoteChar()};
}

std::optional<QList<CatalogueColumn>> OdbcCatalogue::columns(const QString &table, const QString &querySuffix)
{
    // Prefetched columns answer only the plain query. Any suffix can change the result, so it is
    // always probed.
    if (querySuffix.isEmpty()) {
        const auto it = prefetchedColumns_.constFind(table);
        if (it != prefetchedColumns_.constEnd())
            return *it;
    }
    return probeColumns(table, querySuffix, &lastError_);
}

std::optional<QList<PrimaryKeyRow>> OdbcCatalogue::primaryKeysFromRowset(const QString &table, DataError *error)
{
    // The third restriction of the primary-key rowset is the table name. Catalogue and schema stay
    // open.
    const auto rowset = readSchemaRowset(connection_, dbms_, adSchemaPrimaryKeys, {QString(), QString(), table}, error);
    if (!rowset)
        return std::nullopt;
    QList<PrimaryKeyRow> keys;
    for (int r = 0; r < rowset->rows.size(); ++r)
        keys.append({rowset->value(r, QStringLiteral("PK_NAME")).value_or(QString()),
                     rowset->value(r, QStringLiteral("COLUMN_NAME")).value_or(QString())});
    return keys;
}

// The prefetched keys are tried first, then readVisiblePrimaryKey, then the schema rowset. Each
// fallback records its failure in lastError_.
std::optional<QList<PrimaryKeyRow>> OdbcCatalogue::primaryKeys(const QString &table)
{
    const auto it = prefetchedKeys_.constFind(table);
    if (it != prefetchedKeys_.constEnd())
        return *it;
    if (auto keys = readVisiblePrimaryKey(connection_, dbms_, table, &lastError_))
        return keys;
    return primaryKeysFromRowset(table, &lastError_);
}

std::optional<QList<ForeignKeyRow>> OdbcCatalogue::foreignKeysFromRowset(DataError *error)
{
    const auto rowset = readSchemaRowset(connection_, dbms_, adSchemaForeignKeys, {}, error);
    if (!rowset)
        return std::nullopt;
    QList<ForeignKeyRow> rows;
    for (int r = 0; r < rowset->rows.size(); ++r)
        rows.append(foreignKeyRow(*rowset, r));
    return rows;
}

std::optional<QList<ForeignKeyRow>> OdbcCatalogue::foreignKeys()
{
    // A failed bulk read only means the rowset is tried instead. Its error is dropped, so
    // lastError_ reflects the rowset path alone.
    DataError bulkError;
    if (auto rows = readBulkForeignKeys(connection_, dbms_, &bulkError))
        return rows;
    return foreignKeysFromRowset(&lastError_);
}

std::optional<QList<ForeignKeyRow>> OdbcCatalogue::foreignKeysOf(const QStringList &tables)
{
    DataError bulkError;
    // The bulk read returns every key of the database, and foreignKeysTouching is given that list
    // together with the tables.
    if (const auto all = readBulkForeignKeys(connection_, dbms_, &bulkError))
        return foreignKeysTouching(*all, tables);
    return foreignKeysOfFromRowset(tables, &lastError_);
}

std::optional<QList<ForeignKeyRow>> OdbcCatalogue::foreignKeysOfFromRowset(const QStringList &tables, DataError *error)
{
    // Asks for the keys of the given tables only, from both ends, instead of
    // walking every table of the database.
    QList<ForeignKeyRow> rows;
    QSet<QString> seen; // a key between two given tables comes from both ends
    const int session = connection_.session();
    for (const QString &table : tables) {
        // In the foreign-key rowset the sixth restriction is the referencing table and the third
        // the referenced table, so the two queries fetch the keys leaving and entering this table.
        for (const QStringList &criteria : {QStringList{{}, {}, {}, {}, {}, table}, QStringList{{}, {}, table}}) {
            const auto rowset = readSchemaRowset(connection_, dbms_, adSchemaForeignKeys, criteria, error);
            if (!rowset)
                return std::nullopt;
            for (int r = 0; r < rowset->rows.size(); ++r) {
                const ForeignKeyRow row = foreignKeyRow(*rowset, r);
                // The fields are joined with a NUL character so that adjacent fields cannot run
                // together. For example, "ab"+"c" and "a"+"bc" give different keys.
                const QString key = QStringList{row.pkSchema, row.pkTable, row.pkColumn, row.fkSchema, row.fkTable,
                                                row.fkColumn, QString::number(row.ordinal)}
                                        .join(QChar(0));
                if (!seen.contains(key)) {
                    seen.insert(key);
                    rows.append(row);
                }
            }
        }
        // Events may run between tables. The session number taken before the loop detects a
        // connection that was closed or reopened meanwhile, and the partial result is then
        // discarded.
        yieldUi();
        if (!connection_.isConnected() || connection_.session() != session) { // closed while events ran
            if (error)
                *error = {QString(), QStringLiteral("The connection is not open")};
            return std::nullopt;
        }
    }
    return rows;
}

// The caches and lastError_ are cleared first, so a failed bulk read leaves no stale entries and
// later calls fall back to per-table reads.
void OdbcCatalogue::prefetch(const QStringList &tables)
{
    prefetchedColumns_.clear();
    prefetchedKeys_.clear();
    lastError_ = {};
    DataError error;
    auto bulk = readBulkTables(connection_, dbms_, tables, &error);
    if (!bulk)
        return;
    // Bulk primary keys are adopted without a check, while bulk columns wait for the confirmation
    // below.
    prefetchedKeys_ = std::move(bulk->primaryKeys);
    // The bulk types follow the driver's default settings; a probe confirms,
    // once for the connection, that it describes columns the same way. A
    // table that cannot be probed tells nothing: the next one is asked.
    for (qsizetype i = 0; !bulkTypesConfirmed_ && i < tables.size(); ++i) {
        // Suppose the tables are [A, B]. A is absent from the bulk result, so it is skipped. If
        // B's probe fails, bulkTypesConfirmed_ stays unset and the next prefetch tries again. Once
        // it is set, true or false, it stays set until reset.
        const auto it = bulk->columns.constFind(tables.at(i));
        if (it == bulk->columns.constEnd())
            continue;
        if (const auto probed = probeColumns(tables.at(i), QString()))
            bulkTypesConfirmed_ = sameColumns(*probed, *it);
    }
    // When confirmation is false or never reached, columns are probed per table on every request.
    if (bulkTypesConfirmed_.value_or(false))
        prefetchedColumns_ = std::move(bulk->columns);
}

} // namespace orvala::data
