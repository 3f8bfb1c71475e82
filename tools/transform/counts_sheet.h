#pragma once

#include "tools/transform/rules.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvala::transform {

struct CountsSheetResult {
    bool written = false;  // the workbook file was written
    bool complete = false; // with every count (not only the names and the words)
    QString error;
};

// Writes the counts grid to a workbook with one sheet "Export": the file names in
// row 1 from column 2, the word of each Count Lines rule in column 1 from row 2,
// the counts as numbers. Without counts (no run, or a stale one) only the names
// and the words are written.
CountsSheetResult writeCountsSheet(const QString &path, const QStringList &files, const QList<Rule> &rules,
                                   const std::vector<std::vector<long long>> *counts);

} // namespace orvala::transform
