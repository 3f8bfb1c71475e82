#pragma once

#include "app/column_type_tables.h"
#include "data/catalogue.h"
#include "gen/vbnet/foreign_key_pairs.h"
#include "gen/vbnet/vbnet_options.h"

#include <QHash>

#include <optional>

namespace orvala::gen::vbnet {

// What the class writers of one run share: the options, the catalogue, the type
// tables and the foreign-key pairs read once for the run.
class GenerationContext {
public:
    GenerationContext(const VbNetOptions &options, data::Catalogue &catalogue, const ColumnTypeTables &types)
        : options_(options), catalogue_(catalogue), types_(types) {}

    const VbNetOptions &options() const { return options_; }
    data::Catalogue &catalogue() { return catalogue_; }
    const ColumnTypeTables &types() const { return types_; }

    QList<ForeignKeyPair> &pairs() { return pairs_; }
    QStringList parents(const QString &table) const { return parentTableList(pairs_, table); }
    QStringList children(const QString &table) const { return childTableList(pairs_, table); }

    // ColumnList of a table ("SELECT * from " + table + SampleQuerySuffix), read once
    // per run and reused for each class; nullopt when the probe fails.
    const std::optional<QList<data::CatalogueColumn>> &columns(const QString &table)
    {
        auto it = columns_.find(table);
        if (it == columns_.end())
            it = columns_.insert(table, catalogue_.columns(table, options_.sampleQuerySuffix));
        return *it;
    }

    // NetTypeName of a type code; nullopt when the code has no slot, in which case
    // the line that needed it is skipped.
    std::optional<QString> netType(int code) const { return types_.lookup(ColumnTypeTable::NetTypeName, code); }

private:
    const VbNetOptions &options_;
    data::Catalogue &catalogue_;
    const ColumnTypeTables &types_;
    QList<ForeignKeyPair> pairs_;
    QHash<QString, std::optional<QList<data::CatalogueColumn>>> columns_;
};

} // namespace orvala::gen::vbnet
