#pragma once

#include "data/catalogue.h"
#include "gen/vbnet/vb_names.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvala::gen::aspx {

using vbnet::VbName;

// The names an edit page gives the data-access classes and their members: those
// the data-access file of the same selection declares (Order Details gives the
// class Order_Details, keywords are bracketed, names equal but for case get "_2").
class PageNames {
public:
    PageNames() = default;
    // `classNames` are those of the selection the data-access file was generated for.
    PageNames(const QHash<QString, VbName> &classNames, const QString &table,
              const QList<data::CatalogueColumn> &columns);

    // The class of a table of the selection.
    VbName classOf(const QString &table) const;
    // A column of the page's table, or of another table whose columns were added.
    VbName column(const QString &column) const { return columnOf(table_, column); }
    VbName columnOf(const QString &table, const QString &column) const;
    void addColumns(const QString &table, const QList<data::CatalogueColumn> &columns);
    // The member of the page table's class that leads to a child table.
    VbName childMember(const QString &child) const;
    void setNavigations(const vbnet::Navigations &navigations);

private:
    QString table_;
    QHash<QString, VbName> classes_;
    QHash<QString, QHash<QString, VbName>> columns_;
    QHash<QString, VbName> children_;
};

} // namespace orvala::gen::aspx
