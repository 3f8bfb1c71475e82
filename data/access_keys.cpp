/*
 * Reads the primary keys and relationships of an Access file directly with mdbtools.
 * readAccessKeys opens the file, reads its catalogue and walks the user tables in catalogue order.
 * For each one it collects the primary key with primaryKeyOf and maps the table to its primary
 * index name. readRelationships then reads the MSysRelationships rows, keeps only those linking
 * two user tables, and attaches that index name. The unique_ptr deleters close the handle and free
 * each table definition on every return path.
 */
#include "data/access_keys.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <mdbtools.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace orvala::data {

namespace {

constexpr unsigned char kPrimaryIndex = 1;   // MdbIndex::index_type of a primary key
constexpr long kCascadeUpdate = 0x100;       // relationship flags (grbit)
constexpr long kCascadeDelete = 0x1000;

// These deleters let each early return release the mdbtools handle or table definition without
// explicit cleanup.
struct HandleCloser {
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};
using Handle = std::unique_ptr<MdbHandle, HandleCloser>;
using Table = std::unique_ptr<MdbTableDef, TableFreer>;

// The columns of the table's primary index, in key order.
QList<AccessKeyColumn> primaryKeyOf(MdbCatalogEntry *entry)
{
    QList<AccessKeyColumn> keys;
    Table table(mdb_read_table(entry));
    if (!table)
        return keys;
    // The key column numbers below are looked up in table->columns, which mdb_read_columns fills,
    // so the columns are read first.
    mdb_read_columns(table.get());
    mdb_read_indices(table.get());
    const QString tableName = QString::fromUtf8(entry->object_name);
    for (guint i = 0; table->indices && i < table->indices->len; ++i) {
        const auto *index = static_cast<const MdbIndex *>(g_ptr_array_index(table->indices, i));
        if (index->index_type != kPrimaryIndex)
            continue;
        // k is also capped at MDB_MAX_IDX_COLS so it never indexes past key_col_num.
        for (unsigned k = 0; k < index->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
            const int column = index->key_col_num[k] - 1; // 1-based
            if (column < 0 || static_cast<guint>(column) >= table->columns->len)
                return {}; // an index the library could not read: no key rather than a wrong one
            const auto *c = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, column));
            // The ordinal counts from 1: the key's first column gets 1.
            keys.append({tableName, QString::fromUtf8(c->name), QString::fromUtf8(index->name), static_cast<int>(k) + 1});
        }
        // Only the first primary index found is used.
        break;
    }
    return keys;
}

// Reads the relationship table's rows; false when it has not the expected columns.
bool readRelationships(MdbHandle *mdb, const QSet<QString> &userTables, const QHash<QString, QString> &primaryIndexOf,
                       QList<AccessRelationship> &out)
{
    QByteArray tableName("MSysRelationships");
    Table table(mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE));
    // A missing relationship table is not an error; the result simply has no relationships.
    if (!table)
        return true; // a file without relationships
    mdb_read_columns(table.get());
    mdb_rewind_table(table.get());

    static const char *const names[] = {"szRelationship", "szObject", "szColumn", "szReferencedObject",
                                        "szReferencedColumn", "icolumn", "grbit"};
    constexpr int count = std::size(names);
    // A zero bind_size falls back to MDB_BIND_SIZE; each buffer has one spare byte beyond that
    // size.
    const size_t bindSize = mdb->bind_size ? mdb->bind_size : MDB_BIND_SIZE;
    std::vector<std::vector<char>> buffers(count, std::vector<char>(bindSize + 1));
    int lengths[count] = {};
    for (int i = 0; i < count; ++i) {
        QByteArray name(names[i]);
        // If any expected column cannot be bound, the function returns false and readAccessKeys
        // fails with the relationships message.
        if (mdb_bind_column_by_name(table.get(), name.data(), buffers[i].data(), &lengths[i]) < 0)
            return false;
    }
    auto text = [&](int i) {
        // The reported length is clamped to 0..bindSize, so a negative or oversized length never
        // reads outside the buffer.
        return QString::fromUtf8(buffers[i].data(), std::clamp<qsizetype>(lengths[i], 0, bindSize));
    };
    while (mdb_fetch_row(table.get())) {
        AccessRelationship r;
        r.name = text(0);
        r.fkTable = text(1);
        r.fkColumn = text(2);
        r.pkTable = text(3);
        r.pkColumn = text(4);
        // For example, icolumn "0" becomes ordinal 1.
        r.ordinal = text(5).toInt() + 1; // icolumn counts from 0
        const long flags = text(6).toLong();
        r.cascadeUpdate = flags & kCascadeUpdate;
        r.cascadeDelete = flags & kCascadeDelete;
        // Rows are filtered only after parsing, so a row touching a system table is skipped here.
        if (!userTables.contains(r.fkTable) || !userTables.contains(r.pkTable))
            continue;
        // QHash::value gives an empty string when the referenced table has no primary key.
        r.pkName = primaryIndexOf.value(r.pkTable);
        out.append(r);
    }
    return true;
}

} // namespace

std::optional<AccessKeys> readAccessKeys(const QString &file, DataError *error)
{
    auto fail = [&](const QString &message) -> std::optional<AccessKeys> {
        // The message's %1 receives the path with native separators; the error's first field is
        // left empty.
        if (error)
            *error = {QString(), message.arg(QDir::toNativeSeparators(file))};
        return std::nullopt;
    };
    Handle mdb(mdb_open(QFile::encodeName(file).constData(), MDB_NOFLAGS));
    if (!mdb)
        return fail(QStringLiteral("Cannot read the Access file %1"));
    if (!mdb_read_catalog(mdb.get(), MDB_ANY))
        return fail(QStringLiteral("Cannot read the tables of the Access file %1"));

    AccessKeys keys;
    QSet<QString> userTables;
    QHash<QString, QString> primaryIndexOf;
    // Tables without a primary key are still listed in tables, but they add nothing to primaryKeys
    // or primaryIndexOf.
    for (guint i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (!mdb_is_user_table(entry))
            continue;
        const QString name = QString::fromUtf8(entry->object_name);
        keys.tables.append(name);
        userTables.insert(name);
        const QList<AccessKeyColumn> primaryKey = primaryKeyOf(entry);
        if (!primaryKey.isEmpty())
            primaryIndexOf.insert(name, primaryKey.first().name);
        keys.primaryKeys.append(primaryKey);
    }
    if (!readRelationships(mdb.get(), userTables, primaryIndexOf, keys.relationships))
        return fail(QStringLiteral("Cannot read the relationships of the Access file %1"));
    return keys;
}

} // namespace orvala::data
