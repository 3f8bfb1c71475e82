#pragma once

#include "tools/css/style_table.h"

#include <QString>
#include <QStringList>

namespace orvala::tools::css {

// A sheet line with every "none" taken out, scanning left to right from the
// place of each removal; a "none" that closes up at that very place stays.
QString removeNone(QString line);

// Stores the property that one lower-cased sheet line declares into `style`;
// a line without ":" declares nothing.
void rempl(const QString &line, CssStyle &style);

// Reads sheet lines into an empty table: a line at brace depth 0 names a new
// style, the lines inside braces declare its properties. Reading stops at the
// table's capacity; the result says whether lines were left unread.
struct SheetReadResult {
    bool complete = true;
};
SheetReadResult readSheetLines(const QStringList &lines, StyleTable &table);

struct SheetFileResult {
    bool ok = false;
    QString error;         // the system's description when the file could not be read or written
    bool complete = true;  // false when styles beyond the table's capacity were left out
};

// Empties the table, then reads the Windows-1252 sheet file into it.
SheetFileResult readSheetFile(const QString &path, StyleTable &table);

// Writes the sheet text of the table (Windows-1252, CR LF). The old file is
// replaced only once the new one is completely written.
SheetFileResult writeSheetFile(const QString &path, const StyleTable &table);

} // namespace orvala::tools::css
