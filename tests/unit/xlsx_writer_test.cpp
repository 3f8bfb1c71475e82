// The streamed workbook as other readers see it: Python's zipfile (every
// entry's CRC), unzip, openpyxl, and the sheet's XML itself.
#include "app/xlsx_writer.h"
#include "xlsx_openpyxl.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvala;
using orvala::test::openpyxlCells;
using orvala::test::unzipMember;

namespace {

// Hidden and system entries are included, so a leftover temporary file with a dot name would still
// show.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file gives a marker text instead of an empty array, so it can never match the
    // expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// `unzip -t`: every entry readable, through the central directory and the local headers.
bool unzipTests(const QString &path)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    unzip.waitForFinished(60000);
    // Only a normal exit with code 0 counts as passing; a crash or a non-zero code fails.
    return unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0;
}

// A sheet with every kind of cell, gaps between cells, and text that needs escaping.
void writeSample(XlsxWriter &book)
{
    book.beginRow();
    for (const char *name : {"ID", "Text", "Amount", "When"})
        book.addText(std::string_view(name));
    book.endRow();

    book.beginRow();
    book.addInteger(1);
    book.addText(QStringLiteral("café & <b> \"q\""));
    book.addNumber(12.5);
    // A date-time is the serial day plus the fraction of the day, stored with the DateTime style;
    // openpyxl reads it back as 2024-01-05 09:30.
    book.addNumber(*XlsxWriter::serialDay(2024, 1, 5) + *XlsxWriter::dayFraction(9, 30, 0), XlsxWriter::Style::DateTime);
    book.endRow();

    book.beginRow();
    book.addEmpty();
    book.addText(QStringLiteral("  lead and trail "));
    // In double arithmetic this is 0.30000000000000004, and the checks below expect all 17 digits
    // back.
    book.addNumber(0.1 + 0.2);
    book.addNumber(*XlsxWriter::serialDay(1900, 1, 1), XlsxWriter::Style::Date);
    book.endRow();

    book.beginRow();
    // -2^53 is -9007199254740992, read back as an int with no digits lost.
    book.addInteger(-(qint64(1) << 53));
    // The emoji lies outside the Basic Multilingual Plane: four bytes in UTF-8, a surrogate pair
    // in UTF-16.
    book.addText(QString::fromUtf8("smile \xF0\x9F\x98\x80"));
    book.addEmpty();
    book.addNumber(*XlsxWriter::dayFraction(13, 45, 30), XlsxWriter::Style::Time);
    book.endRow();

    book.beginRow(); // a row of empty cells only
    book.addEmpty();
    book.endRow();

    book.beginRow();
    book.addEmpty();
    book.addEmpty();
    book.addEmpty();
    // The row holds a control character, text shaped like the sheet's own _xHHHH_ escape, and a
    // lone surrogate. The checks expect _x0001_, _x005F_x0041_ and U+FFFD for them.
    book.addText(QStringView(u"ctrl\u0001 _x0041_ lone\xD800 end"));
    book.endRow();
}

} // namespace

TEST(XlsxWriter, SerialNumbersOfDaysAndTimes)
{
    // 1900-03-01 is 61 because the spreadsheet's count includes 29 February 1900. Dates before
    // 1900, impossible dates and years past 9999 give no value.
    const struct {
        int year, month, day;
        std::optional<qint64> serial;
    } days[] = {
        {1900, 1, 1, 1},        {1900, 2, 28, 59},      {1900, 3, 1, 61}, // the spreadsheet's 29 February 1900 is 60
        {2024, 1, 5, 45296},    {2024, 2, 29, 45351},   {9999, 12, 31, 2958465},
        {1899, 12, 31, {}},     {2023, 2, 29, {}},      {2020, 13, 1, {}},
        {2020, 4, 31, {}},      {10000, 1, 1, {}},      {2020, 0, 10, {}},
    };
    for (const auto &d : days)
        EXPECT_EQ(XlsxWriter::serialDay(d.year, d.month, d.day), d.serial) << d.year << "-" << d.month << "-" << d.day;
    EXPECT_DOUBLE_EQ(*XlsxWriter::dayFraction(12, 0, 0), 0.5);
    // 09:30:00.500 is 34200.5 seconds, and dividing by 86400 gives the fraction.
    EXPECT_DOUBLE_EQ(*XlsxWriter::dayFraction(9, 30, 0, 500), (9.5 * 3600 + 0.5) / 86400);
    // Hours above 23 and minutes above 59 give no value.
    EXPECT_FALSE(XlsxWriter::dayFraction(24, 0, 0));
    EXPECT_FALSE(XlsxWriter::dayFraction(99, 0, 0));
    EXPECT_FALSE(XlsxWriter::dayFraction(10, 60, 0));
}

TEST(XlsxWriter, EveryReaderReadsTheCellsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sample.xlsx");
    // The sheet name holds a quote, an ampersand and angle brackets; openpyxl must read it back
    // unchanged.
    XlsxWriter book(path, QStringLiteral("O'Brien & <Co>"));
    ASSERT_TRUE(book.open()) << book.errorString().toStdString();
    writeSample(book);
    // The workbook only appears under its own name once commit() succeeds.
    ASSERT_TRUE(book.commit()) << book.errorString().toStdString();
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"sample.xlsx"}) << "no temporary left";

    EXPECT_TRUE(unzipTests(path));
    EXPECT_EQ(openpyxlCells(path), (QStringList{
        "sheet|O'Brien & <Co>",
        "A1|str|'ID'", "B1|str|'Text'", "C1|str|'Amount'", "D1|str|'When'",
        "A2|int|1", "B2|str|'café & <b> \"q\"'", "C2|float|12.5", "D2|datetime|datetime.datetime(2024, 1, 5, 9, 30)",
        "B3|str|'  lead and trail '", "C3|float|0.30000000000000004", "D3|datetime|datetime.datetime(1900, 1, 1, 0, 0)",
        "A4|int|-9007199254740992", "B4|str|'smile \U0001F600'", "D4|time|datetime.time(13, 45, 30)",
        // openpyxl shows the spreadsheet's escapes as they stand.
        "D6|str|'ctrl_x0001_ _x005F_x0041_ lone\uFFFD end'",
    }));

    // The XML itself: a cell after an empty one names its place, the others follow on.
    const QByteArray sheet = unzipMember(path, "xl/worksheets/sheet1.xml");
    // Row 3 begins with an empty cell, so B3 names its place while C3 and D3 follow without r.
    // xml:space="preserve" keeps the outer spaces. D3 carries s="2" with the value 1.
    EXPECT_TRUE(sheet.contains(R"(<row r="3"><c r="B3" t="inlineStr"><is><t xml:space="preserve">  lead and trail </t></is></c><c><v>0.30000000000000004</v></c><c s="2"><v>1</v></c></row>)"))
        << sheet.toStdString();
    // Row 5's only cell is empty, so the row is written with no cells. D6 names its place because
    // three empty cells come before it.
    EXPECT_TRUE(sheet.contains(R"(<row r="5"></row><row r="6"><c r="D6" t="inlineStr">)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("café &amp; &lt;b&gt; &quot;q&quot;")) << sheet.toStdString();
    // The test's own reader places the cells the same way.
    const test::XlsxSheet cells = test::readXlsx(path);
    EXPECT_EQ(cells.cells.value("D6").value, QStringLiteral("ctrl_x0001_ _x005F_x0041_ lone\uFFFD end"));
    EXPECT_EQ(cells.cells.value("C3").value, "0.30000000000000004");
    // A cell added with addEmpty is not written at all.
    EXPECT_FALSE(cells.cells.contains("A3"));
    EXPECT_EQ(cells.rows, 6);
}

TEST(XlsxWriter, LargeSheetsStreamThroughManyBlocksAndZip64Records)
{
    // zip64 records from the first byte on: the same code as past 4 GiB.
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.xlsx");
    ZipWriter::Options zip64;
    // A threshold this low gives every entry the zip64 form, which otherwise appears only in files
    // past 4 GiB.
    zip64.zip64From = 16;
    XlsxWriter book(path, "Rows", zip64);
    ASSERT_TRUE(book.open());
    constexpr int kRows = 60000; // several blocks of sheet XML
    book.beginRow();
    book.addText(std::string_view("N"));
    book.addText(std::string_view("Text"));
    book.endRow();
    for (int i = 1; i <= kRows; ++i) {
        book.beginRow();
        book.addInteger(i);
        book.addText(QStringLiteral("row %1").arg(i));
        book.endRow();
    }
    ASSERT_TRUE(book.commit()) << book.errorString().toStdString();
    EXPECT_TRUE(unzipTests(path));
    QProcess python;
    // zipfile checks every CRC and openpyxl streams the rows in read-only mode. The expected 60001
    // rows are the header plus kRows.
    python.start("/usr/bin/python3", {"-c", R"PY(
import sys, zipfile
from openpyxl import load_workbook
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
rows = list(load_workbook(sys.argv[1], read_only=True).worksheets[0].iter_rows(values_only=True))
print(len(rows), rows[1], rows[-1])
)PY", path});
    python.waitForFinished(120000);
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "60001 (1, 'row 1') (60000, 'row 60000')")
        << python.readAllStandardError().toStdString();
}

TEST(XlsxWriter, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old workbook");
    }
    // A child whose files cannot grow past 64 KiB: writes fail as on a full disk.
    const pid_t child = ::fork();
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        XlsxWriter book(path, "Full");
        if (!book.open())
            ::_exit(2);
        // Adding stops once the writer reports a failure; 200000 rows is only an upper bound.
        for (int i = 0; i < 200000 && !book.failed(); ++i) {
            book.beginRow();
            book.addText(QStringLiteral("a row that takes room %1").arg(i));
            book.endRow();
        }
        const bool committed = book.commit();
        ::_exit(!committed && book.errorString().contains("kept.xlsx") ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure is reported, naming the file";
    // The old bytes are untouched, and no temporary file is left beside them.
    EXPECT_EQ(fileBytes(path), "the old workbook");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"kept.xlsx"});
}

TEST(XlsxWriter, AnUnfinishedWorkbookLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("never.xlsx");
    {
        XlsxWriter book(path, "Sheet");
        ASSERT_TRUE(book.open());
        book.beginRow();
        book.addInteger(1);
        book.endRow();
    } // destroyed without commit()
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());

    // Opening fails when the folder does not exist, and the error names the file.
    XlsxWriter missing(dir.filePath("no/such/folder/x.xlsx"), "Sheet");
    EXPECT_FALSE(missing.open());
    EXPECT_TRUE(missing.errorString().contains("x.xlsx")) << missing.errorString().toStdString();
}
