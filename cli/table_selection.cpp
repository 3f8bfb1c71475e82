/*
 * Filters the table names asked for on the command line against the catalogue's names, recording
 * one problem line for each rejected name and sorting the survivors case-insensitively.
 */
#include "cli/table_selection.h"

#include "gen/safe_file_name.h"

#include <QSet>

#include <algorithm>

namespace orvala::cli {

TableSelection selectTables(const QStringList &known, const QStringList &asked)
{
    const QSet<QString> knownSet(known.cbegin(), known.cend());
    QSet<QString> taken;
    TableSelection selection;
    for (const QString &name : asked) {
        // Existence is checked before file-name safety, so an unknown name gets only the "no
        // table" line.
        if (!knownSet.contains(name)) {
            selection.problems.append(QStringLiteral("orvala: no table \"%1\" in the catalogue").arg(name));
            continue;
        }
        if (!gen::isSafeFileNamePart(name)) {
            selection.problems.append(gen::refusedFileNameText(name));
            continue;
        }
        // A duplicate is dropped silently and adds no problem line.
        if (!taken.contains(name)) {
            taken.insert(name);
            selection.tables.append(name);
        }
    }
    // The stable sort keeps names that differ only in case in the order they were asked: asked
    // "b", "a", "A" sorts to "a", "A", "b".
    std::stable_sort(selection.tables.begin(), selection.tables.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return selection;
}

} // namespace orvala::cli
