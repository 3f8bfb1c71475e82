#pragma once

// Reads back the cells of an .xlsx file's first sheet (through `unzip -p`), so
// tests check what a spreadsheet program would see.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace orvala::test {

struct XlsxCell {
    QString type;   // "n" number (dates are numbers with a date style), "s"/"inlineStr"/"str" text
    QString value;  // the number or the text
    int style = 0;  // index of the cell format: non-zero for dates and times
};

struct XlsxSheet {
    bool ok = false;
    QString name;                     // of the first sheet
    QMap<QString, XlsxCell> cells;    // by reference: "A1", "B2", ...
    int rows = 0;                     // highest row number that holds a cell
};

inline QByteArray unzipMember(const QString &file, const QString &member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
    unzip.waitForFinished(60000);
    return unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
}

inline XlsxSheet readXlsx(const QString &file)
{
    XlsxSheet sheet;
    QXmlStreamReader book(unzipMember(file, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet")) {
            sheet.name = book.attributes().value(QLatin1String("name")).toString();
            break;
        }
    }
    QStringList shared;
    QXmlStreamReader strings(unzipMember(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared.append(strings.readElementText());
    }
    const QByteArray xml = unzipMember(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    sheet.ok = !xml.isEmpty();
    QXmlStreamReader r(xml);
    XlsxCell cell;
    QString ref;
    // A row or cell without a reference follows the one before it.
    int rowNumber = 0;
    int column = 0;
    const auto columnName = [](int c) {
        QString name;
        for (int n = c; n > 0; n = (n - 1) / 26)
            name.prepend(QChar('A' + (n - 1) % 26));
        return name;
    };
    static const QRegularExpression place(QStringLiteral("^([A-Z]+)(\\d+)$"));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            const auto number = r.attributes().value(QLatin1String("r"));
            rowNumber = number.isEmpty() ? rowNumber + 1 : number.toInt();
            column = 0;
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            if (ref.isEmpty()) {
                ref = columnName(++column) + QString::number(rowNumber);
            } else {
                column = 0;
                for (const QChar ch : place.match(ref).captured(1))
                    column = column * 26 + (ch.unicode() - 'A' + 1);
            }
            cell = {r.attributes().value(QLatin1String("t")).toString(), QString(),
                    r.attributes().value(QLatin1String("s")).toInt()};
            if (cell.type.isEmpty())
                cell.type = QStringLiteral("n");
        } else if (r.isStartElement() && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t"))) {
            cell.value = r.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = shared.value(cell.value.toInt());
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            sheet.cells.insert(ref, cell);
            static const QRegularExpression digits(QStringLiteral("\\d+$"));
            sheet.rows = std::max(sheet.rows, digits.match(ref).captured().toInt());
        }
    }
    return sheet;
}

} // namespace orvala::test
