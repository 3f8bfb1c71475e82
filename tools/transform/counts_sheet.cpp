#include "tools/transform/counts_sheet.h"

#include <QFile>

#include <xlsxwriter.h>

namespace orvala::transform {

CountsSheetResult writeCountsSheet(const QString &path, const QStringList &files, const QList<Rule> &rules,
                                   const std::vector<std::vector<long long>> *counts)
{
    CountsSheetResult result;
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(fileName.constData());
    if (!book) {
        result.error = QStringLiteral("cannot create %1").arg(path);
        return result;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Export");
    const int n = files.isEmpty() ? 1 : static_cast<int>(files.size());
    for (int i = 0; i < n; ++i)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i + 1), files.value(i).toUtf8().constData(), nullptr);
    std::vector<int> countRules;
    for (qsizetype r = 0; r < rules.size(); ++r) {
        if (leadingNumber(rules[r].operation) == CountLines)
            countRules.push_back(static_cast<int>(r));
    }
    for (size_t j = 0; j < countRules.size(); ++j)
        worksheet_write_string(sheet, static_cast<lxw_row_t>(j + 1), 0,
                               rules[countRules[j]].word.toUtf8().constData(), nullptr);
    const bool haveCounts = counts && counts->size() >= static_cast<size_t>(rules.size());
    if (haveCounts) {
        for (int i = 0; i < n; ++i) {
            for (size_t j = 0; j < countRules.size(); ++j) {
                const std::vector<long long> &row = (*counts)[static_cast<size_t>(countRules[j])];
                const long long value = static_cast<size_t>(i) < row.size() ? row[static_cast<size_t>(i)] : 0;
                worksheet_write_number(sheet, static_cast<lxw_row_t>(j + 1), static_cast<lxw_col_t>(i + 1),
                                       static_cast<double>(value), nullptr);
            }
        }
    }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        result.error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromUtf8(lxw_strerror(closed)));
        return result;
    }
    result.written = true;
    result.complete = haveCounts;
    return result;
}

} // namespace orvala::transform
