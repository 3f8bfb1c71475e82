#include "tools/transform/counts_sheet.h"

#include "app/xlsx_writer.h"

namespace orvala::transform {

namespace {

// Row 1: the file names from B1 on; column A: the words of the Count Lines
// rules; the counts where they meet.
void fillSheet(XlsxWriter &sheet, const QStringList &files, const QList<Rule> &rules,
               const std::vector<std::vector<long long>> *counts, bool haveCounts)
{
    const qsizetype n = files.isEmpty() ? 1 : files.size();
    sheet.beginRow();
    sheet.addEmpty();
    for (qsizetype i = 0; i < n; ++i) {
        if (files.value(i).isEmpty())
            sheet.addEmpty();
        else
            sheet.addText(files.value(i));
    }
    sheet.endRow();
    for (qsizetype r = 0; r < rules.size(); ++r) {
        if (leadingNumber(rules[r].operation) != CountLines)
            continue;
        sheet.beginRow();
        sheet.addText(rules[r].word);
        if (haveCounts) {
            const std::vector<long long> &row = (*counts)[static_cast<size_t>(r)];
            for (qsizetype i = 0; i < n; ++i)
                sheet.addInteger(static_cast<size_t>(i) < row.size() ? row[static_cast<size_t>(i)] : 0);
        }
        sheet.endRow();
    }
}

} // namespace

CountsSheetResult writeCountsSheet(const QString &path, const QStringList &files, const QList<Rule> &rules,
                                   const std::vector<std::vector<long long>> *counts)
{
    CountsSheetResult result;
    // The workbook replaces the file only once it is whole: a failure leaves an
    // earlier workbook as it was.
    XlsxWriter sheet(path, QStringLiteral("Export"));
    if (!sheet.open()) {
        result.error = sheet.errorString();
        return result;
    }
    const bool haveCounts = counts && counts->size() >= static_cast<size_t>(rules.size());
    fillSheet(sheet, files, rules, counts, haveCounts);
    if (!sheet.commit()) {
        result.error = sheet.errorString();
        return result;
    }
    result.written = true;
    result.complete = haveCounts;
    return result;
}

} // namespace orvala::transform
