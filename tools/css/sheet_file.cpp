/*
 * Reads and writes the style sheet file. readSheetFile empties the table, decodes the file as
 * Windows-1252, splits it into lines and hands them to readSheetLines. readSheetLines lower-cases
 * each line and strips "none" from it, then either starts a new style or passes the line to rempl,
 * which fills one property of the last style begun. writeSheetFile encodes the table's sheet text
 * and writes it through SafeFileWriter, reporting the writer's reason when that fails.
 */
#include "tools/css/sheet_file.h"

#include "app/code_page.h"
#include "app/safe_file_writer.h"
#include "app/text_file.h"

#include <QFile>

namespace orvala::tools::css {

QString removeNone(QString line)
{
    static const QString none = QStringLiteral("none");
    qsizetype p = line.indexOf(none);
    while (p >= 0) {
        line.remove(p, none.size());
        const qsizetype next = line.indexOf(none, p);
        // A "none" that now starts exactly where one was just removed ends the loop: "nonenone"
        // loses its first "none" and returns "none".
        if (next == p)
            break;
        p = next;
    }
    return line;
}

void rempl(const QString &line, CssStyle &style)
{
    const qsizetype p = line.indexOf(QLatin1Char(':'));
    if (p < 0)
        return;
    const QString name = line.left(p).trimmed();
    QString value = line.mid(p + 1).trimmed();
    // Lengths are stored bare, because appendRuleText adds "px;" back when writing: "12px;" is
    // stored as "12".
    if (value.endsWith(QLatin1String("px;"))) {
        value.chop(3);
        value = value.trimmed();
    }
    // Other values lose a trailing ";" the same way; a value ending in "px" without ";" keeps its
    // "px".
    if (value.endsWith(QLatin1Char(';'))) {
        value.chop(1);
        value = value.trimmed();
    }
    // The names as a lower-cased line holds them, computed once.
    static const struct Lowered {
        std::array<QString, kLengthCount> lengths;
        std::array<QString, kListCount> lists;
        std::array<QString, kColourCount> colours;
        std::array<QString, kOptionCount> tags, captions;
        Lowered()
        {
            for (int i = 0; i < kLengthCount; ++i)
                lengths[i] = lengthName(i).toLower();
            for (int i = 0; i < kListCount; ++i)
                lists[i] = listName(i).toLower();
            for (int i = 0; i < kColourCount; ++i)
                colours[i] = colourName(i).toLower();
            for (int k = 0; k < kOptionCount; ++k) {
                tags[k] = QString::fromLatin1(kOptions[k].tag).toLower();
                captions[k] = QString::fromLatin1(kOptions[k].caption).toLower();
            }
        }
    } lowered;
    // Matching is exact against the lower-cased names, so the line must already be lower-cased; a
    // name found in several tables is stored in each.
    for (int i = 0; i < kLengthCount; ++i) {
        if (lowered.lengths[i] == name)
            style.LengthValues[i] = value;
    }
    for (int i = 0; i < kListCount; ++i) {
        if (lowered.lists[i] == name)
            style.ListValues[i] = value;
    }
    for (int i = 0; i < kColourCount; ++i) {
        if (lowered.colours[i] == name)
            style.ColorValues[i] = value;
    }
    // An option is set only when both its tag and its caption match; nothing here clears a flag,
    // so options the sheet leaves out keep their old value.
    for (int k = 0; k < kOptionCount; ++k) {
        if (lowered.tags[k] == name && lowered.captions[k] == value)
            style.OptionFlags[k] = kSelectedFlag;
    }
}

SheetReadResult readSheetLines(const QStringList &lines, StyleTable &table)
{
    SheetReadResult result;
    int depth = 0;
    for (const QString &raw : lines) {
        if (raw.trimmed().isEmpty())
            continue;
        QString line = removeNone(raw.toLower());
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        // Depth rises before the test and falls after it. A line holding "{" is therefore read as
        // a declaration, not a name, and a line holding "}" still reaches rempl.
        if (line.contains(QLatin1Char('{')))
            ++depth;
        if (depth == 0) {
            // The table is full at 1000 styles; reading stops there and complete=false says later
            // lines were dropped.
            if (table.StyleCount >= StyleTable::kMaxStyles) {
                result.complete = false;
                return result;
            }
            ++table.StyleCount;
            table.style(table.StyleCount).Name = line.trimmed();
        } else {
            // Before any name has been read, StyleCount is 0, so declarations land in scratch slot
            // 0.
            rempl(line, table.style(table.StyleCount));
        }
        if (line.contains(QLatin1Char('}')))
            --depth;
    }
    return result;
}

SheetFileResult readSheetFile(const QString &path, StyleTable &table)
{
    SheetFileResult result;
    table.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // The read error is taken before close, and whatever bytes were read are still parsed.
    const bool readFailed = file.error() != QFileDevice::NoError;
    result.error = file.errorString();
    file.close();
    // What was read before a read error stays in the table.
    result.complete = readSheetLines(splitLines(fromWindows1252(bytes)), table).complete;
    result.ok = !readFailed;
    // errorString carries text even without an error, so it is cleared on success.
    if (result.ok)
        result.error.clear();
    return result;
}

SheetFileResult writeSheetFile(const QString &path, const StyleTable &table)
{
    SheetFileResult result;
    SafeFileWriter file(path);
    // Short-circuiting skips commit after a failed open or write, so the old file stays as it was.
    result.ok = file.open() && file.write(toWindows1252(table.sheetText())) && file.commit();
    if (!result.ok)
        result.error = file.reason();
    return result;
}

} // namespace orvala::tools::css
