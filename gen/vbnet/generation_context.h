#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/vbnet/class_column.h"
#include "gen/vbnet/foreign_key_pairs.h"
#include "gen/vbnet/vb_names.h"
#include "gen/vbnet/vbnet_options.h"

#include <QHash>

#include <optional>
#include <utility>

namespace orvala::gen::vbnet {

// The columns by which generated code finds the row an object was read from:
// the primary key, or every column of a table without one (or whose key names
// a column the probe does not give), whose rows only their values tell apart.
struct RowKey {
    QList<int> columns; // indexes into the table's column list, in key order
    bool primary = false;
};

// What the class writers of one run share: the options, the catalogue, the type
// tables and the foreign-key pairs read once for the run.
class GenerationContext {
public:
    GenerationContext(const VbNetOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types)
        : options_(options), catalogue_(catalogue), types_(types), sqlNaming_(catalogue.sqlNaming()) {}

    const VbNetOptions &options() const { return options_; }
    data::Catalogue &catalogue() { return catalogue_; }
    const ColumnTypeTables &types() const { return types_; }

    // The foreign-key pairs of the run, set once it has read them. Each table's
    // pairs are indexed here, so that a run stays linear in the number of tables.
    const QList<ForeignKeyPair> &pairs() const { return pairs_.pairs(); }
    void setPairs(QList<ForeignKeyPair> pairs) { pairs_ = ForeignKeyPairIndex(std::move(pairs)); }
    QStringList parents(const QString &table) const { return pairs_.parents(table); }
    QStringList children(const QString &table) const { return pairs_.children(table); }
    // The pairs in which a table is the referencing or the referenced one, in list order.
    const QList<ForeignKeyPair> &pairsOf(const QString &table) const { return pairs_.pairsOf(table); }

    // ColumnList of a table ("SELECT * from " + table + SampleQuerySuffix), read once
    // per run and reused for each class; nullopt when the probe fails.
    const std::optional<QList<data::CatalogueColumn>> &columns(const QString &table)
    {
        auto it = columns_.find(table);
        if (it == columns_.end())
            it = columns_.insert(table, catalogue_.columns(table, options_.sampleQuerySuffix));
        return *it;
    }

    // ColumnList of a table for the class writers. A table whose columns cannot be
    // read gives an empty list, so its classes come out without column members.
    // The last table's list is kept: its classes are written one after the other.
    QList<ClassColumn> classColumns(const QString &table);

    // NetTypeName of a type code; nullopt when the code has no slot, in which case
    // the line that needed it is skipped.
    std::optional<QString> netType(int code) const { return types_.lookup(ColumnTypeTable::NetTypeName, code); }

    // How generated code names a chosen table, and a column of a table. VB does not
    // tell case apart, so a name equal but for case to one met before (a table earlier
    // in the list, a column earlier in its table) gets "_2", "_3", ... to compile.
    const VbName &tableName(const QString &table);
    VbName columnName(const QString &table, const QString &column);
    // The navigation members of a table class whose columns have these VB names.
    Navigations navigations(const QString &table, const QStringList &columnParts);

    // A table or column name as generated SQL text names it (quoted where the
    // database needs it), written inside a VB string literal.
    const QString &sqlText(const QString &name);

    // The DbType values of a column of that type are bound with (see
    // parameterDbType); on SQLite, which stores decimals as binary floating point
    // and whose driver takes no decimal parameter, decimals are bound as Double.
    QString dbType(int adoType) const;

    // How generated conditions compare a column of that type with a value: the
    // argument to pass after the DbType (', "julianday"' for dates on SQLite, which
    // keeps them as text of more than one form, so that they compare by the time
    // they stand for), or nothing.
    QString compareArgument(int adoType) const;

    // The key of a table, over its column list.
    RowKey rowKey(const QString &table);

private:
    // The VB names of a table's columns, in column order.
    const QList<VbName> &columnNames(const QString &table);

    const VbNetOptions &options_;
    data::Catalogue &catalogue_;
    const ColumnTypeTables &types_;
    const data::SqlNaming sqlNaming_;
    ForeignKeyPairIndex pairs_;
    QHash<QString, std::optional<QList<data::CatalogueColumn>>> columns_;
    QHash<QString, VbName> tableNames_;
    QHash<QString, QList<VbName>> columnNames_; // a list, not a hash, per table: 20 000 tables are held at once
    QHash<QString, QString> sqlTexts_;
};

} // namespace orvala::gen::vbnet
