/*
 * Helpers behind the schema browser: the rowset names, each rowset's restriction columns, the
 * values a criteria drop-down offers and how a cell is displayed.
 */
#include "data/schema_browser_model.h"

#include <algorithm>

namespace orvala::data {

QStringList schemaRowsetNames()
{
    QStringList names;
    // Codes run from 0 without gaps, so a name's index in the list is its code.
    for (int code = 0; code < kSchemaRowsetCount; ++code)
        names.append(schemaRowsetInfo(code).name);
    return names;
}

QStringList restrictionColumns(int code)
{
    return schemaRowsetInfo(code).restrictions;
}

QStringList criteriaChoices(const Rowset &rowset, const QStringList &restrictions, int k,
                            const QStringList &earlierTexts)
{
    QStringList choices;
    if (k < 0 || k >= restrictions.size())
        return choices;
    QList<int> earlierColumns;
    for (int i = 0; i < k; ++i)
        earlierColumns.append(rowset.column(restrictions.at(i)));
    const int column = rowset.column(restrictions.at(k));

    for (const auto &row : rowset.rows) {
        bool qualifies = true;
        for (int i = 0; i < k && qualifies; ++i) {
            // value() gives an empty text past the list's end, so a missing earlier text filters
            // nothing.
            const QString wanted = earlierTexts.value(i);
            if (wanted.isEmpty())
                continue;
            const int c = earlierColumns.at(i);
            if (c < 0 || c >= row.size())
                qualifies = false;
            else if (row.at(c) && *row.at(c) != wanted)
                qualifies = false;
        }
        if (!qualifies || column < 0 || column >= row.size() || !row.at(column))
            continue;
        choices.append(*row.at(column));
    }
    // Case-insensitive order first, plain comparison only to break ties: "abc" and "ABC" fold
    // equal and "ABC" sorts first.
    std::sort(choices.begin(), choices.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    // Identical strings end up adjacent, so unique() drops exact repeats, while values differing
    // only in case both stay.
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    return choices;
}

QString displayText(const std::optional<QString> &value)
{
    return value ? value->trimmed() : QString();
}

} // namespace orvala::data
