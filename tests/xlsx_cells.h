/*
 * Turns an .xlsx workbook into plain text lines that tests can compare. It runs an embedded Python
 * script through python3, which reads the zip directly and prints one line per non-empty cell. It
 * then splits that output into a list.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvala::test {

// The sheet names and the non-empty cells of a workbook, one "Sheet!A1=value" a
// line in sheet order, read with Python's standard library.
inline QStringList xlsxCells(const QString &path)
{
    // Shared strings are joined from all their text runs. Numeric cells get an "n:" prefix. Cells
    // with neither inline text nor a <v> are skipped. column_name works in base 26 with no zero
    // digit: 28 gives divmod(27,26)=(1,1), so "B", then n=1 gives "A", so "AB".
    static const char script[] = R"PY(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
import xml.etree.ElementTree as ET
shared = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(ns + 'si'):
        shared.append(''.join(t.text or '' for t in si.iter(ns + 't')))
book = ET.fromstring(z.read('xl/workbook.xml'))

def column_name(n):
    name = ''
    while n:
        n, rest = divmod(n - 1, 26)
        name = chr(65 + rest) + name
    return name

def column_number(ref):
    n = 0
    for ch in re.match('[A-Z]+', ref).group(0):
        n = n * 26 + ord(ch) - 64
    return n

for i, sheet in enumerate(book.iter(ns + 'sheet'), 1):
    name = sheet.get('name')
    row_number = 0
    # A row or cell without its reference follows the one before it.
    for row in ET.fromstring(z.read('xl/worksheets/sheet%d.xml' % i)).iter(ns + 'row'):
        row_number = int(row.get('r')) if row.get('r') else row_number + 1
        column = 0
        for c in row.iter(ns + 'c'):
            column = column_number(c.get('r')) if c.get('r') else column + 1
            if c.get('t') == 'inlineStr':
                value = ''.join(t.text or '' for t in c.iter(ns + 't'))
            else:
                v = c.find(ns + 'v')
                if v is None:
                    continue
                value = shared[int(v.text)] if c.get('t') == 's' else 'n:' + v.text
            print('%s!%s%d=%s' % (name, column_name(column), row_number, value))
)PY";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // A failed script gives a single line holding its stderr, so a test comparing cells fails and
    // shows the Python error.
    if (p.exitCode() != 0)
        return {QStringLiteral("<unreadable: ") + QString::fromUtf8(p.readAllStandardError()) + QLatin1Char('>')};
    // SkipEmptyParts drops the empty piece after the final newline.
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace orvala::test
