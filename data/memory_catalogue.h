#pragma once

#include "data/catalogue.h"

#include <QByteArray>
#include <QHash>

namespace orvala::data {

// A catalogue held in memory, loaded from or saved as the JSON snapshot format:
// {"tables":[{"name","type"}], "columns":{T:[{"name","type","size"}] | null},
//  "foreignKeys":[{pkSchema,pkTable,pkColumn,fkSchema,fkTable,fkColumn,ordinal}],
//  "primaryKeys":{T:[{"name","column"}]}, "dbms":"PostgreSQL", "identifierQuote":"\""}.
// Unknown members are ignored; without "dbms" and "identifierQuote" the SQL
// names of generated code are those of an unknown database quoting with '"'.
class MemoryCatalogue : public Catalogue {
public:
    QList<CatalogueTable> tables() override { return tables_; }
    std::optional<QList<CatalogueColumn>> columns(const QString &table, const QString &querySuffix = {}) override;
    std::optional<QList<ForeignKeyRow>> foreignKeys() override;
    std::optional<QList<PrimaryKeyRow>> primaryKeys(const QString &table) override;
    SqlNaming sqlNaming() override { return sqlNaming_; }

    void addTable(const CatalogueTable &table) { tables_.append(table); }
    // nullopt: the column probe of that table fails.
    void setColumns(const QString &table, std::optional<QList<CatalogueColumn>> columns);
    void addForeignKey(const ForeignKeyRow &row) { foreignKeys_.append(row); }
    void setForeignKeysReadable(bool readable) { foreignKeysReadable_ = readable; }
    void addPrimaryKey(const QString &table, const PrimaryKeyRow &row) { primaryKeys_[table].append(row); }
    void setSqlNaming(const SqlNaming &naming) { sqlNaming_ = naming; }

    // Fails with a message naming the fault when the text is not a snapshot.
    static std::optional<MemoryCatalogue> fromJson(const QByteArray &json, QString *error = nullptr);
    static std::optional<MemoryCatalogue> fromFile(const QString &path, QString *error = nullptr);

private:
    QList<CatalogueTable> tables_;
    QHash<QString, std::optional<QList<CatalogueColumn>>> columns_;
    QList<ForeignKeyRow> foreignKeys_;
    bool foreignKeysReadable_ = true;
    QHash<QString, QList<PrimaryKeyRow>> primaryKeys_;
    SqlNaming sqlNaming_;
};

// Writes a snapshot of the given tables of any catalogue (all tables when empty).
QByteArray catalogueSnapshot(Catalogue &catalogue, const QStringList &tables, const QString &querySuffix = {});

} // namespace orvala::data
