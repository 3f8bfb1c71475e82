#pragma once

#include "data/catalogue.h"

#include <QList>
#include <QStringList>

namespace orvala::data {

// The tables one foreign key away from `selection` and not in it: for each row
// whose referencing table is selected its referenced table, and for each row
// whose referenced table is selected its referencing table. Names compare
// exactly (two tables whose names differ only in case are two tables), so a
// key from a table to itself adds nothing. Each name once, sorted ignoring
// case, as a selection list shows them.
QStringList linkedTables(const QStringList &selection, const QList<ForeignKeyRow> &rows);

// What repeated calls of linkedTables add, one entry per step, until a step
// adds nothing (that empty step is left out): the first entry is the direct
// neighbours of `selection`, the next their own new neighbours, and so on.
// Ends on cycles, since a table is added once.
QList<QStringList> linkedTableSteps(const QStringList &selection, const QList<ForeignKeyRow> &rows);

} // namespace orvala::data
