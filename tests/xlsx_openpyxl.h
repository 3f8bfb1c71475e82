#pragma once

// Reads a workbook back with openpyxl (Debian's python3-openpyxl), a reader
// stricter than the spreadsheet programs, after Python's zipfile has checked
// every entry's CRC.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvala::test {

// One line per non-empty cell of the first sheet, "A1|type|value" in row
// order, type as openpyxl gives it (int, float, str, datetime, time) and
// value as Python's repr; or one line "<error ...>".
inline QStringList openpyxlCells(const QString &path)
{
    static const char script[] = R"PY(
import sys, zipfile
from openpyxl import load_workbook
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
if bad:
    sys.exit("damaged entry " + bad)
book = load_workbook(sys.argv[1], read_only=True)
sheet = book.worksheets[0]
print("sheet|" + sheet.title)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print("%s|%s|%r" % (cell.coordinate, type(cell.value).__name__, cell.value))
)PY";
    QProcess p;
    // Debian's interpreter, where python3-openpyxl is installed.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    p.waitForFinished(120000);
    if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit)
        return {QStringLiteral("<error %1>").arg(QString::fromUtf8(p.readAllStandardError()))};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace orvala::test
