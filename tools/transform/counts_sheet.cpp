/*
 * Builds a one-sheet xlsx workbook of line counts with libxlsxwriter: one row per Count Lines rule
 * and one column per file. writeCountsSheet opens a SafeFileWriter and has libxlsxwriter write
 * into that writer's temporary path. It fills the sheet through fillSheet, closes the workbook
 * with standard error silenced, and commits the file only when the close succeeded. The counts
 * vector is indexed first by a rule's place in the full rule list, then by the file's place in the
 * file list.
 */
#include "tools/transform/counts_sheet.h"

#include "app/quiet_standard_error.h"
#include "app/safe_file_writer.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>

namespace orvala::transform {

namespace {

void fillSheet(lxw_worksheet *sheet, const QStringList &files, const QList<Rule> &rules,
               const std::vector<std::vector<long long>> *counts, bool haveCounts)
{
    // With no files, one header column is still written; QStringList::value returns an empty
    // string for an index out of range, so that column's header is empty.
    const int n = files.isEmpty() ? 1 : static_cast<int>(files.size());
    for (int i = 0; i < n; ++i)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i + 1), files.value(i).toUtf8().constData(), nullptr);
    // countRules keeps each rule's index in the full rule list, so counts rows are found by the
    // rule's own place: for the rules Change, Count, Count, countRules is {1, 2}, and sheet rows 2
    // and 3 read counts[1] and counts[2].
    std::vector<int> countRules;
    for (qsizetype r = 0; r < rules.size(); ++r) {
        if (leadingNumber(rules[r].operation) == CountLines)
            countRules.push_back(static_cast<int>(r));
    }
    for (size_t j = 0; j < countRules.size(); ++j)
        worksheet_write_string(sheet, static_cast<lxw_row_t>(j + 1), 0,
                               rules[countRules[j]].word.toUtf8().constData(), nullptr);
    if (!haveCounts)
        return;
    for (int i = 0; i < n; ++i) {
        for (size_t j = 0; j < countRules.size(); ++j) {
            const std::vector<long long> &row = (*counts)[static_cast<size_t>(countRules[j])];
            // A counts row shorter than the file list writes 0 for the files it lacks instead of
            // reading past its end.
            const long long value = static_cast<size_t>(i) < row.size() ? row[static_cast<size_t>(i)] : 0;
            worksheet_write_number(sheet, static_cast<lxw_row_t>(j + 1), static_cast<lxw_col_t>(i + 1),
                                   static_cast<double>(value), nullptr);
        }
    }
}

} // namespace

CountsSheetResult writeCountsSheet(const QString &path, const QStringList &files, const QList<Rule> &rules,
                                   const std::vector<std::vector<long long>> *counts)
{
    CountsSheetResult result;
    // The workbook is made in the safe writer's temporary and replaces the
    // file only once it is whole: a failure leaves an earlier workbook as it was.
    SafeFileWriter file(path);
    if (!file.open()) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray temporary = QFile::encodeName(file.temporaryPath());
    lxw_workbook *book = workbook_new(temporary.constData());
    if (!book) {
        result.error = QStringLiteral("cannot write %1: out of memory").arg(path);
        return result;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Export");
    // counts must hold a row for every rule, because fillSheet indexes it by the rule's place; a
    // shorter vector is treated like no counts at all.
    const bool haveCounts = counts && counts->size() >= static_cast<size_t>(rules.size());
    fillSheet(sheet, files, rules, counts, haveCounts);
    lxw_error closed = LXW_NO_ERROR;
    int error = 0;
    {
        // errno is cleared just before workbook_close and read right after it, so the reason
        // reported belongs to the close; only the close runs with standard error silenced.
        QuietStandardError quiet;
        errno = 0;
        closed = workbook_close(book);
        error = errno;
    }
    if (closed != LXW_NO_ERROR) {
        result.error = QStringLiteral("cannot write %1: %2")
                           .arg(path, error ? systemErrorText(error) : QStringLiteral("the workbook could not be made"));
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.written = true;
    // complete stays false when only the file names and the words were written.
    result.complete = haveCounts;
    return result;
}

} // namespace orvala::transform
