/*
 * Lazily fills per-table caches on first request: column probes, VB names of tables and columns,
 * and quoted SQL texts. The foreign-key pairs are set once through setPairs. classColumns joins
 * these caches, per column, with the type tables, while rowKey matches the catalogue's primary-key
 * rows against the probed column list. Dialect-specific choices (SQLite decimals and dates) are
 * made here from the SqlNaming read at construction.
 */
#include "gen/vbnet/generation_context.h"

#include "data/identifier_quote.h"
#include "gen/vbnet/class_columns.h"

#include <algorithm>
#include <utility>

namespace orvala::gen::vbnet {

const VbName &GenerationContext::tableName(const QString &table)
{
    // All selected tables are named in one pass on the first call, so that case clashes are
    // numbered in list order. A table outside the list gets a plain vbName with no suffix.
    if (tableNames_.isEmpty())
        tableNames_ = distinctVbNames(options_.tables);
    auto it = tableNames_.find(table);
    if (it == tableNames_.end())
        it = tableNames_.insert(table, vbName(table));
    return *it;
}

const QList<VbName> &GenerationContext::columnNames(const QString &table)
{
    auto names = columnNames_.find(table);
    if (names == columnNames_.end()) {
        QStringList list;
        // A failed probe caches an empty name list, so the probe is not retried here.
        if (const auto &cols = columns(table)) {
            list.reserve(cols->size());
            for (const data::CatalogueColumn &c : *cols)
                list.append(c.name);
        }
        names = columnNames_.insert(table, distinctVbNameList(list));
    }
    return *names;
}

VbName GenerationContext::columnName(const QString &table, const QString &column)
{
    const QList<VbName> &names = columnNames(table);
    if (const auto &cols = columns(table)) {
        // Bounded by both sizes. A column not found falls back to a plain vbName, without any
        // clash suffix.
        for (qsizetype i = 0; i < cols->size() && i < names.size(); ++i)
            if ((*cols)[i].name == column)
                return names[i];
    }
    return vbName(column);
}

QList<ClassColumn> GenerationContext::classColumns(const QString &table)
{
    QList<ClassColumn> result;
    if (const auto &cols = columns(table)) {
        result.reserve(cols->size());
        const QString connectionClass = QStringLiteral("base_") + options_.projectName;
        const QList<VbName> &names = columnNames(table);
        for (qsizetype i = 0; i < cols->size(); ++i) {
            const data::CatalogueColumn &c = (*cols)[i];
            const auto type = netType(c.type);
            // names[i] is in range because names was built from this same column list.
            result.append({c.name, names[i], type, sqlText(c.name), dbType(c.type),
                           compareArgument(c.type), readExpression(connectionClass, type, vbStringText(c.name))});
        }
    }
    return result;
}

Navigations GenerationContext::navigations(const QString &table, const QStringList &columnParts)
{
    return tableNavigations(pairs_, table, columnParts, [this](const QString &t) { return tableName(t).part; });
}

const QString &GenerationContext::sqlText(const QString &name)
{
    auto it = sqlTexts_.find(name);
    // Cached per name, since the same column and table names recur across every class.
    if (it == sqlTexts_.end())
        it = sqlTexts_.insert(name, vbStringText(data::sqlIdentifier(name, sqlNaming_)));
    return *it;
}

QString GenerationContext::dbType(int adoType) const
{
    const QString type = parameterDbType(adoType);
    if (sqlNaming_.dbms == data::DbmsKind::Sqlite && type == QLatin1String("DbType.Decimal"))
        return QStringLiteral("DbType.Double");
    return type;
}

QString GenerationContext::compareArgument(int adoType) const
{
    // These are the type codes treated as dates or times. They get julianday only on SQLite.
    const bool dateOrTime = adoType == 7 || adoType == 133 || adoType == 134 || adoType == 135;
    if (sqlNaming_.dbms == data::DbmsKind::Sqlite && dateOrTime)
        return QStringLiteral(", \"julianday\"");
    return QString();
}

RowKey GenerationContext::rowKey(const QString &table)
{
    RowKey key;
    const auto &cols = columns(table);
    if (!cols)
        return key;
    // The first key of the rowset, as the edit pages take it.
    const auto rows = catalogue_.primaryKeys(table);
    if (rows && !rows->isEmpty()) {
        for (const data::PrimaryKeyRow &row : *rows) {
            if (row.name != rows->front().name)
                break;
            const auto found = std::find_if(cols->cbegin(), cols->cend(),
                                            [&](const data::CatalogueColumn &c) { return c.name == row.column; });
            if (found == cols->cend()) {
                // If a key column is missing from the probed list, the key is discarded and the
                // every-column fallback below applies.
                key.columns.clear();
                break;
            }
            key.columns.append(static_cast<int>(found - cols->cbegin()));
        }
        key.primary = !key.columns.isEmpty();
    }
    if (!key.primary) {
        key.columns.clear();
        // For a table without a usable key and with 3 columns, the result is columns {0, 1, 2}
        // with primary false.
        for (int i = 0; i < cols->size(); ++i)
            key.columns.append(i);
    }
    return key;
}

} // namespace orvala::gen::vbnet
