#pragma once

#include "data/catalogue.h"
#include "gen/vbnet/foreign_key_pairs.h"
#include "gen/vbnet/vb_names.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::gen::aspx {

// What the edit pages of one run share, worked out once for the run rather than
// once per page: the offered tables, their class names, the foreign keys indexed
// by table and the columns read so far. A run over every table thus stays linear
// in the number of tables, and reads each table's columns once.
class AspxRunContext {
public:
    // `offeredTables`, `selectedSchema` and `sampleQuerySuffix` are those of the
    // run's options; `foreignKeys` the rows the caller read once for the run.
    AspxRunContext(data::Catalogue &catalogue, const QStringList &offeredTables, const QString &selectedSchema,
                   const QString &sampleQuerySuffix, const QList<data::ForeignKeyRow> &foreignKeys);

    data::Catalogue &catalogue() { return catalogue_; }
    const QSet<QString> &offeredTables() const { return offered_; }
    // The class names the data-access file of the same selection declares.
    const QHash<QString, vbnet::VbName> &classNames() const { return classNames_; }
    // The pairs of the data-access file, for the navigation members of its classes.
    const vbnet::ForeignKeyPairIndex &pairs() const { return pairs_; }
    // The foreign-key rows joining a table to another offered table, in read order.
    const QList<data::ForeignKeyRow> &keyRowsOf(const QString &table) const;

    // ColumnList of a table, read once for the run; nullopt when the probe fails.
    const std::optional<QList<data::CatalogueColumn>> &columns(const QString &table);

private:
    data::Catalogue &catalogue_;
    const QString sampleQuerySuffix_;
    QSet<QString> offered_;
    QHash<QString, vbnet::VbName> classNames_;
    vbnet::ForeignKeyPairIndex pairs_;
    QHash<QString, QList<data::ForeignKeyRow>> keyRows_;
    QHash<QString, std::optional<QList<data::CatalogueColumn>>> columns_;
};

} // namespace orvala::gen::aspx
