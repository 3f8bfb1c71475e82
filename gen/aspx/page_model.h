#pragma once

#include "data/catalogue.h"
#include "gen/aspx/page_names.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvala::gen::aspx {

// A foreign-key column pair by which the page's table references another table.
struct ParentLink {
    QString fkColumn;  // column of the page's table
    QString refTable;  // referenced table
    QString refColumn; // referenced column
    bool inForm = false; // the column has a drop-down in the edit form
};

struct ChildTable {
    QString name;
    QList<data::CatalogueColumn> columns; // of its grid
};

// What an edit page is written from.
struct PageModel {
    QString table;   // T
    QString project; // P
    QList<ParentLink> parentLinks;
    QStringList referencedTables; // distinct refTable values, first-appearance order
    QList<ChildTable> childTables;
    QStringList keyColumns;
    QList<data::CatalogueColumn> columns;
    QList<int> columnLinks; // per column: index of its parent link, -1 when it is no link column
    PageNames names;        // the VB names of the data-access classes the page uses

    bool isLinkColumn(int column) const { return columnLinks.value(column, -1) >= 0; }
};

inline constexpr int kMaxReferencedTables = 100;

// The two sorted key lists of a table: the rows where it references an offered
// table, and one row per offered table that references it. Rows joining a
// table to itself are skipped.
struct KeyLists {
    QStringList parents;
    QStringList children;
};
KeyLists discoverKeys(const QList<data::ForeignKeyRow> &rows, const QString &table, const QSet<QString> &offeredTables);
KeyLists discoverKeys(const QList<data::ForeignKeyRow> &rows, const QString &table, const QStringList &offeredTables);

QList<ParentLink> parentLinksOf(const QStringList &parentEntries);
QStringList referencedTablesOf(const QList<ParentLink> &links);
QStringList childTablesOf(const QStringList &childEntries);

// Column names of the first key in the primary-key rows (rows up to the first
// one naming another key).
QStringList keyColumnsOf(const QList<data::PrimaryKeyRow> &rows);

// Decides the link columns: a column links on the first parent link with its
// name (the scan ends at a link without a column), and that link is marked inForm.
void markLinkColumns(PageModel &model);

// The parent link that fills the drop-down of key column `key`: the first link on
// that column whose referenced table differs from both neighbours' (a missing
// neighbour counts as different); nullopt when the table fills it itself.
std::optional<int> lookupLinkOf(const PageModel &model, const QString &key);

// Indexes of the links with a drop-down in the form, in link order.
QList<int> formLinksOf(const PageModel &model);

} // namespace orvala::gen::aspx
