#pragma once

#include <QStringList>

namespace orvala::cli {

// The tables a command-line run generates.
struct TableSelection {
    QStringList tables;   // known to the catalogue, usable in a file name, once each, sorted as the window sorts
    QStringList problems; // one line for each name asked for and left out
};

// Picks the asked names out of the catalogue's names. Linear in the number of
// names (plus the sort), so --all stays fast on a catalogue of many tables.
TableSelection selectTables(const QStringList &known, const QStringList &asked);

} // namespace orvala::cli
