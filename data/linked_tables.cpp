#include "data/linked_tables.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace orvala::data {

namespace {

// Ignoring case; names equal but for case keep a fixed order.
void sortForSelection(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

// Appends `name` to `out` unless it is taken already, and marks it taken.
void collectNew(const QString &name, QSet<QString> &taken, QStringList &out)
{
    if (!taken.contains(name)) {
        taken.insert(name);
        out.append(name);
    }
}

} // namespace

QStringList linkedTables(const QStringList &selection, const QList<ForeignKeyRow> &rows)
{
    const QSet<QString> selected(selection.cbegin(), selection.cend());
    QSet<QString> taken = selected;
    QStringList found;
    for (const ForeignKeyRow &row : rows) {
        if (selected.contains(row.fkTable))
            collectNew(row.pkTable, taken, found);
        if (selected.contains(row.pkTable))
            collectNew(row.fkTable, taken, found);
    }
    sortForSelection(found);
    return found;
}

QList<QStringList> linkedTableSteps(const QStringList &selection, const QList<ForeignKeyRow> &rows)
{
    // Each step only reaches the neighbours of what the step before added: the
    // neighbours of older tables are already taken. Walking an index of the
    // links keeps a long chain over thousands of keys linear.
    QHash<QString, QStringList> neighbours;
    for (const ForeignKeyRow &row : rows) {
        neighbours[row.fkTable].append(row.pkTable);
        neighbours[row.pkTable].append(row.fkTable);
    }
    QSet<QString> taken(selection.cbegin(), selection.cend());
    QList<QStringList> steps;
    QStringList frontier = selection;
    for (;;) {
        QStringList step;
        for (const QString &table : frontier) {
            const auto it = neighbours.constFind(table);
            if (it == neighbours.cend())
                continue;
            for (const QString &name : *it)
                collectNew(name, taken, step);
        }
        if (step.isEmpty())
            break;
        sortForSelection(step);
        steps.append(step);
        frontier = step;
    }
    return steps;
}

} // namespace orvala::data
