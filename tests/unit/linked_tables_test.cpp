#include "data/linked_tables.h"

#include <gtest/gtest.h>

namespace orvala::data {
namespace {

// "CHILD>PARENT": the referencing table, then the referenced one.
QList<ForeignKeyRow> keys(const QStringList &links)
{
    QList<ForeignKeyRow> rows;
    for (const QString &link : links) {
        const QStringList ends = link.split(QLatin1Char('>'));
        rows.append({QString(), ends[1], QStringLiteral("ID"), QString(), ends[0], ends[1] + QStringLiteral("_ID"), 1});
    }
    return rows;
}

// Steps written as "A B | C": the tables of each step, the steps in order.
QString written(const QList<QStringList> &steps)
{
    QStringList parts;
    for (const QStringList &step : steps)
        parts.append(step.join(QLatin1Char(' ')));
    return parts.join(QStringLiteral(" | "));
}

TEST(LinkedTables, EachStepAddsTheNewNeighboursOfTheStepBefore)
{
    struct Case {
        const char *what;
        QStringList selection;
        QStringList links;
        const char *steps;
    };
    const Case cases[] = {
        {"nothing selected", {}, {"ORDERS>CUSTOMERS"}, ""},
        {"no link", {"ORDERS"}, {"SUPPLIERS>REGIONS"}, ""},
        {"a chain, one table a step", {"LINES"}, {"ORDERS>CUSTOMERS", "LINES>ORDERS", "CUSTOMERS>REGIONS"},
         "ORDERS | CUSTOMERS | REGIONS"},
        {"both directions, sorted ignoring case", {"orders"}, {"orders>customers", "LINES>orders", "orders>Agents"},
         "Agents customers LINES"},
        {"a key over two columns adds its table once", {"LINES"}, {"LINES>ORDERS", "LINES>ORDERS"}, "ORDERS"},
        {"a key to itself adds nothing", {"EMPLOYEES"}, {"EMPLOYEES>EMPLOYEES"}, ""},
        {"a key to itself beside another key", {"EMPLOYEES"}, {"EMPLOYEES>EMPLOYEES", "EMPLOYEES>DEPTS"}, "DEPTS"},
        {"a cycle ends", {"A"}, {"A>B", "B>C", "C>D", "D>A"}, "B D | C"},
        {"names differing in case are other tables", {"ORDERS"}, {"orders>CUSTOMERS", "ORDERS>Orders"}, "Orders"},
        {"tables already selected are not added again", {"ORDERS", "CUSTOMERS"}, {"ORDERS>CUSTOMERS", "LINES>ORDERS"},
         "LINES"},
        // The keys may name tables the catalogue's list lacks (another schema, a
        // table dropped since): they are added like any other.
        {"a table known only from the keys", {"CUSTOMERS"}, {"ARCHIVE>CUSTOMERS"}, "ARCHIVE"},
    };
    for (const Case &c : cases) {
        const QList<ForeignKeyRow> rows = keys(c.links);
        const QList<QStringList> steps = linkedTableSteps(c.selection, rows);
        EXPECT_EQ(written(steps).toStdString(), c.steps) << c.what;
        // One call is one step: repeated calls walk the same steps and then add nothing.
        QStringList selection = c.selection;
        for (const QStringList &step : steps) {
            const QStringList added = linkedTables(selection, rows);
            EXPECT_EQ(written({added}).toStdString(), written({step}).toStdString()) << c.what;
            selection += added;
        }
        EXPECT_TRUE(linkedTables(selection, rows).isEmpty()) << c.what;
    }
}

} // namespace
} // namespace orvala::data
