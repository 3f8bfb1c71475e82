#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvala::test {

// The sheet names and the non-empty cells of a workbook, one "Sheet!A1=value" a
// line in sheet order, read with Python's standard library.
inline QStringList xlsxCells(const QString &path)
{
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
for i, sheet in enumerate(book.iter(ns + 'sheet'), 1):
    name = sheet.get('name')
    for c in ET.fromstring(z.read('xl/worksheets/sheet%d.xml' % i)).iter(ns + 'c'):
        v = c.find(ns + 'v')
        if v is None:
            continue
        value = shared[int(v.text)] if c.get('t') == 's' else 'n:' + v.text
        print('%s!%s=%s' % (name, c.get('r'), value))
)PY";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitCode() != 0)
        return {QStringLiteral("<unreadable: ") + QString::fromUtf8(p.readAllStandardError()) + QLatin1Char('>')};
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace orvala::test
