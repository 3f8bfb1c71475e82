/*
 * Holds the VB names an edit page uses. Class names are passed in, column names are worked out per
 * table by distinctVbNames, and child members come from the navigations. Each lookup falls back to
 * vbName of the raw name when nothing is stored for it.
 */
#include "gen/aspx/page_names.h"

namespace orvala::gen::aspx {

namespace {

QHash<QString, VbName> columnNames(const QList<data::CatalogueColumn> &columns)
{
    QStringList names;
    names.reserve(columns.size());
    for (const data::CatalogueColumn &c : columns)
        names.append(c.name);
    return vbnet::distinctVbNames(names);
}

} // namespace

PageNames::PageNames(const QHash<QString, VbName> &classNames, const QString &table,
                     const QList<data::CatalogueColumn> &columns)
    : table_(table), classes_(classNames)
{
    columns_.insert(table, columnNames(columns));
}

VbName PageNames::classOf(const QString &table) const
{
    return classes_.value(table, vbnet::vbName(table));
}

VbName PageNames::columnOf(const QString &table, const QString &column) const
{
    return columns_.value(table).value(column, vbnet::vbName(column));
}

void PageNames::addColumns(const QString &table, const QList<data::CatalogueColumn> &columns)
{
    // The first column list stored for a table wins. The page table's columns, set in the
    // constructor, are never replaced.
    if (!columns_.contains(table))
        columns_.insert(table, columnNames(columns));
}

VbName PageNames::childMember(const QString &child) const
{
    // A child with no navigation member is named by its class name.
    return children_.value(child, classOf(child));
}

void PageNames::setNavigations(const vbnet::Navigations &navigations)
{
    // QHash::insert replaces existing entries, so a later navigation to the same table overrides
    // an earlier one.
    for (const vbnet::Navigation &n : navigations.children)
        children_.insert(n.table, n.member);
}

} // namespace orvala::gen::aspx
