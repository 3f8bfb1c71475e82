/*
 * Streams one worksheet into an .xlsx zip package through ZipWriter and a SafeFileWriter. open()
 * writes the fixed package parts, with the sheet name escaped into the workbook, then begins the
 * sheet entry and leaves it open. Each row is beginRow(), add calls in column order, then
 * endRow(); cell markup is built straight into block_ through room(), and flushBlock() hands full
 * blocks to the zip writer. commit() ends the sheet, finishes the zip and then commits the file;
 * discard(), also run by the destructor, drops the zip writer and the file.
 */
#include "app/xlsx_writer.h"

#include "app/utf8.h"

#include <array>
#include <charconv>
#include <cstring>
#include <memory>

namespace orvala {

namespace {

constexpr size_t kBlockSize = 256 * 1024;
// Room reserved for a cell's markup and, for numbers, their digits; text cells reserve 7 more
// bytes per unit or byte on top.
constexpr size_t kCellOverhead = 96; // tags and a cell reference around a value

constexpr char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

constexpr char kPackageRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

constexpr char kWorkbookRelations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Cell formats in the order of XlsxWriter::Style.
constexpr char kStyles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<numFmts count="3"><numFmt numFmtId="164" formatCode="yyyy-mm-dd hh:mm:ss"/>)"
    R"(<numFmt numFmtId="165" formatCode="yyyy-mm-dd"/><numFmt numFmtId="166" formatCode="hh:mm:ss"/></numFmts>)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="4"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
    R"(<xf numFmtId="166" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

constexpr char kSheetStart[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheetData>)";
constexpr char kSheetEnd[] = "</sheetData></worksheet>";

template<size_t N>
char *put(char *p, const char (&text)[N])
{
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

char *put(char *p, const char *text, size_t size)
{
    std::memcpy(p, text, size);
    return p + size;
}

// ASCII characters that stand for themselves in XML text.
constexpr std::array<bool, 128> kPlain = [] {
    // Only 0x20 to 0x7F start as plain; tab, LF and CR are then added, and the five markup and
    // underscore characters removed for putAscii to handle case by case.
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<size_t>(c)] = true;
    plain['\t'] = plain['\n'] = plain['\r'] = true;
    for (char c : {'&', '<', '>', '"', '_'})
        plain[static_cast<size_t>(c)] = false;
    return plain;
}();

bool isHex(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The spreadsheet's own escape for a character that XML cannot carry: _xHHHH_.
char *putEscapedUnit(char *p, unsigned unit)
{
    // Always four hex digits, top nibble first, so every escape is 7 bytes: 0xFFFE gives
    // "_xFFFE_", which sets the 7-bytes-a-unit worst case.
    static const char hex[] = "0123456789ABCDEF";
    *p++ = '_';
    *p++ = 'x';
    for (int shift = 12; shift >= 0; shift -= 4)
        *p++ = hex[(unit >> shift) & 0xF];
    *p++ = '_';
    return p;
}

// "_xHHHH_" at s[i]: text that the spreadsheet would read as its own escape.
template<typename Unit>
bool looksLikeEscape(const Unit *s, size_t i, size_t n)
{
    // The i + 6 < n test runs first, so no unit past the end is read.
    return i + 6 < n && s[i] == '_' && s[i + 1] == 'x' && isHex(s[i + 2]) && isHex(s[i + 3]) && isHex(s[i + 4])
           && isHex(s[i + 5]) && s[i + 6] == '_';
}

// An ASCII character of text: markup characters as entities, control
// characters as _xHHHH_, an underscore that starts "_xHHHH_" as _x005F_.
char *putAscii(char *p, unsigned c, bool startsEscape)
{
    if (kPlain[c]) {
        *p++ = static_cast<char>(c);
        return p;
    }
    switch (c) {
    case '&': return put(p, "&amp;");
    case '<': return put(p, "&lt;");
    case '>': return put(p, "&gt;");
    case '"': return put(p, "&quot;");
    // "_x0041_" is written as "_x005F_x0041_" and so reads back as typed; an underscore not
    // starting such a pattern stays plain.
    case '_':
        if (startsEscape)
            return putEscapedUnit(p, '_');
        *p++ = '_';
        return p;
    default:
        // A control character such as 0x01 becomes "_x0001_".
        return putEscapedUnit(p, c);
    }
}

// UTF-16 to XML text in UTF-8: ASCII as putAscii() writes it, a
// non-character (U+FFFE, U+FFFF) as _xHHHH_, a lone surrogate as U+FFFD.
// Writes at most 7 bytes a unit.
char *putEscaped(char *p, const char16_t *s, qsizetype count)
{
    const auto n = static_cast<size_t>(count);
    for (size_t i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80)
            p = putAscii(p, u, looksLikeEscape(s, i, n));
        else if (u >= 0xFFFE)
            p = putEscapedUnit(p, u);
        else
            p = putUtf8(p, s, i, n);
    }
    return p;
}

// The same for UTF-8 text, checked as it goes: a byte of no well-formed
// sequence as U+FFFD. Writes at most 7 bytes a byte.
char *putEscaped(char *p, const char *text, size_t n)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    for (size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            p = putAscii(p, b, looksLikeEscape(s, i, n));
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(s + i, n - i);
        // A bad byte is replaced and only that one byte skipped, so the next byte starts a fresh
        // check.
        if (length == 0) {
            p = put(p, "\xEF\xBF\xBD");
            ++i;
        } else if (length == 3 && b == 0xEF && s[i + 1] == 0xBF && s[i + 2] >= 0xBE) {
            p = putEscapedUnit(p, 0xFFC0u | (s[i + 2] & 0x3Fu)); // U+FFFE, U+FFFF
            i += 3;
        } else {
            std::memcpy(p, s + i, static_cast<size_t>(length));
            p += length;
            i += static_cast<size_t>(length);
        }
    }
    return p;
}

bool isXmlBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string escapedAttribute(const QString &text)
{
    // Sized for the worst case of 7 bytes a unit, then cut to what was written; a quote becomes
    // &quot; and cannot end the attribute.
    std::string out(static_cast<size_t>(text.size()) * 7, '\0');
    char *end = putEscaped(out.data(), reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    out.resize(static_cast<size_t>(end - out.data()));
    return out;
}

// "A", "B", ... "Z", "AA", ... "XFD" for columns from 0.
char *putColumnName(char *p, int column)
{
    char letters[4];
    int n = 0;
    // Bijective base 26: column 0 gives "A", 25 gives "Z", 26 gives c = 27, so 'A' then c = 1,
    // 'A', which reads "AA".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters[n++] = static_cast<char>('A' + (c - 1) % 26);
    while (n > 0)
        *p++ = letters[--n];
    return p;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // Years start in March, so January and February count with the year before and a leap day
    // falls at a year's end.
    y -= m <= 2;
    // Rounds toward minus infinity so negative years fall in the right 400-year era.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<qint64>(doe) - 719468;
}

} // namespace

std::optional<qint64> XlsxWriter::serialDay(int year, int month, int day)
{
    // 1900 is not leap (divisible by 100, not by 400), so 1900-02-29 returns nullopt.
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    // Serials count from 1899-12-30 as 0; this epoch is computed once.
    static const qint64 epoch = daysFromCivil(1899, 12, 30);
    // 1900-01-01 gives 2, returned as 1; 1900-03-01 gives 61 and is kept; 2000-01-01 gives 36526.
    const qint64 serial = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - epoch;
    // Before March 1900 the spreadsheet counts from 1900-01-01 as 1 (no 29 February gap yet).
    return serial < 61 ? serial - 1 : serial;
}

std::optional<double> XlsxWriter::dayFraction(int hour, int minute, int second, int milliseconds)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || milliseconds < 0
        || milliseconds > 999)
        return std::nullopt;
    // 12:00:00.000 gives 43200 / 86400 = 0.5.
    return ((hour * 60 + minute) * 60 + second + milliseconds / 1000.0) / 86400.0;
}

XlsxWriter::XlsxWriter(const QString &path, const QString &sheetName, ZipWriter::Options zip)
    : file_(path), sheetName_(sheetName), zipOptions_(zip)
{
}

XlsxWriter::~XlsxWriter()
{
    discard();
}

bool XlsxWriter::open()
{
    // No zip writer is made and open_ stays false, so a later commit() returns false.
    if (!file_.open()) {
        error_ = file_.errorString();
        return false;
    }
    zip_ = std::make_unique<ZipWriter>(file_, zipOptions_);
    zip_->addEntry("[Content_Types].xml", kContentTypes);
    zip_->addEntry("_rels/.rels", kPackageRelations);
    zip_->addEntry("xl/workbook.xml",
                   std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               "\n"
                               R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                               R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                               R"(<sheets><sheet name=")")
                       + escapedAttribute(sheetName_) + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    zip_->addEntry("xl/_rels/workbook.xml.rels", kWorkbookRelations);
    zip_->addEntry("xl/styles.xml", kStyles);
    // Left open: all row output goes into this entry until commit() ends it.
    zip_->beginEntry("xl/worksheets/sheet1.xml");
    // Sized before the first room() call so the sheet start lands in a full block.
    block_.resize(kBlockSize);
    wrote(put(room(sizeof kSheetStart), kSheetStart));
    open_ = true;
    return true;
}

char *XlsxWriter::room(size_t bytes)
{
    // Flushes only when something is pending; a request larger than a block grows it, and
    // flushBlock() returns it to kBlockSize. Callers write at most `bytes` before wrote().
    if (used_ + bytes > block_.size()) {
        if (used_ > 0)
            flushBlock();
        if (bytes > block_.size())
            block_.resize(bytes);
    }
    return block_.data() + used_;
}

void XlsxWriter::flushBlock()
{
    // Trimmed to the written bytes because the whole array goes to the zip writer.
    block_.resize(used_);
    zip_->write(std::move(block_));
    // The array from takeBlock() replaces the one moved out and is resized so room() sees full
    // capacity.
    block_ = zip_->takeBlock();
    block_.resize(kBlockSize);
    used_ = 0;
}

void XlsxWriter::beginRow()
{
    ++row_;
    column_ = 0;
    gap_ = false;
    // Formatted once here and reused by cellStart() for each cell reference in the row.
    rowNumberSize_ = static_cast<size_t>(std::to_chars(rowNumber_, rowNumber_ + sizeof rowNumber_, row_).ptr - rowNumber_);
    char *p = put(room(kCellOverhead), "<row r=\"");
    p = put(p, rowNumber_, rowNumberSize_);
    wrote(put(p, "\">"));
}

void XlsxWriter::endRow()
{
    wrote(put(room(kCellOverhead), "</row>"));
}

void XlsxWriter::addEmpty()
{
    ++column_;
    // Writes nothing: the next cell gets an explicit reference, so addText, addEmpty, addInteger
    // in row 3 give the third call r="C3".
    gap_ = true;
}

// "<c" with the cell's reference when an empty cell came before (otherwise
// the next column is implied), then the given attributes.
char *XlsxWriter::cellStart(char *p, const char *attributes, size_t attributesSize)
{
    p = put(p, "<c");
    if (gap_) {
        p = put(p, " r=\"");
        p = putColumnName(p, column_);
        p = put(p, rowNumber_, rowNumberSize_);
        *p++ = '"';
        gap_ = false;
    }
    // Advanced after the reference is written, so the reference names this cell.
    ++column_;
    return put(p, attributes, attributesSize);
}

void XlsxWriter::addInteger(qint64 value)
{
    char *p = cellStart(room(kCellOverhead), "><v>", std::strlen("><v>"));
    // 24 bytes cover the 20 characters of any qint64 with its sign.
    p = std::to_chars(p, p + 24, value).ptr;
    wrote(put(p, "</v></c>"));
}

void XlsxWriter::addNumber(double value, Style style)
{
    // Index 0 adds no style; 1 to 3 pick cellXfs 1 to 3 of kStyles, the date-time, date and time
    // formats 164 to 166. A style outside 0 to 3 would read past this array.
    static constexpr std::string_view attributes[] = {"><v>", " s=\"1\"><v>", " s=\"2\"><v>", " s=\"3\"><v>"};
    const std::string_view a = attributes[static_cast<int>(style)];
    char *p = cellStart(room(kCellOverhead), a.data(), a.size());
    // The shortest form that reads back as the same double, within 32 bytes.
    p = std::to_chars(p, p + 32, value).ptr;
    wrote(put(p, "</v></c>"));
}

void XlsxWriter::addText(const char16_t *text, qsizetype units)
{
    // Blanks at either end survive only where the text says so.
    const bool preserve = units > 0 && (isXmlBlank(text[0]) || isXmlBlank(text[units - 1]));
    // Reserved before cellStart(): overhead plus 7 bytes a unit, the most putEscaped() can write.
    char *p = room(kCellOverhead + static_cast<size_t>(units) * 7);
    static constexpr std::string_view inlineText = " t=\"inlineStr\"><is><t";
    p = cellStart(p, inlineText.data(), inlineText.size());
    p = preserve ? put(p, " xml:space=\"preserve\">") : put(p, ">");
    p = putEscaped(p, text, units);
    wrote(put(p, "</t></is></c>"));
}

void XlsxWriter::addText(std::string_view utf8)
{
    const bool preserve = !utf8.empty() && (isXmlBlank(utf8.front()) || isXmlBlank(utf8.back()));
    // The same reserve, counted per UTF-8 byte.
    char *p = room(kCellOverhead + utf8.size() * 7);
    static constexpr std::string_view inlineText = " t=\"inlineStr\"><is><t";
    p = cellStart(p, inlineText.data(), inlineText.size());
    p = preserve ? put(p, " xml:space=\"preserve\">") : put(p, ">");
    p = putEscaped(p, utf8.data(), utf8.size());
    wrote(put(p, "</t></is></c>"));
}

bool XlsxWriter::failed() const
{
    // A zip failure shows here before commit() is reached.
    return !error_.isEmpty() || (zip_ && zip_->failed());
}

QString XlsxWriter::errorString() const
{
    // The writer's own error wins over the zip writer's.
    if (!error_.isEmpty())
        return error_;
    return zip_ ? zip_->errorString() : QString();
}

bool XlsxWriter::commit()
{
    if (!open_)
        return false;
    // Cleared first, so a second commit(), even after a failed one, returns false at once.
    open_ = false;
    // The sheet end must reach the entry before it is flushed and closed, and before finish().
    wrote(put(room(sizeof kSheetEnd), kSheetEnd));
    flushBlock();
    zip_->endEntry();
    if (!zip_->finish()) {
        error_ = zip_->errorString();
        // On a zip failure the file is discarded, so nothing half-written is committed.
        file_.discard();
        return false;
    }
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

void XlsxWriter::discard()
{
    open_ = false;
    zip_.reset(); // stops the compressor before its file goes
    file_.discard();
}

} // namespace orvala
