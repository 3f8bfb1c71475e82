// The text and number forms of exported cells.
#include "data/query_cursor.h"
#include "tools/browser/browser_query.h"
#include "tools/browser/cell_format.h"
#include "tools/browser/grid_export.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace orvala;
using namespace orvala::tools::browser;

namespace {

// Wraps exactNumber for null-terminated literals, passing the length in UTF-16 code units so each
// case can be a plain u"" string.
std::optional<double> exact(const char16_t *text)
{
    return exactNumber(text, static_cast<qsizetype>(std::char_traits<char16_t>::length(text)));
}

// appendCellText appends to its target, so a fresh string holds only this cell's text.
std::string textOf(const data::RawCell &cell)
{
    std::string out;
    appendCellText(out, cell);
    return out;
}

data::RawCell stampCell(data::RawCell::Kind kind, SQL_TIMESTAMP_STRUCT stamp)
{
    data::RawCell cell;
    cell.kind = kind;
    cell.stamp = stamp;
    return cell;
}

} // namespace

TEST(CellFormat, DecimalsStayNumbersOnlyWhereADoubleGivesTheDigitsBack)
{
    const struct {
        const char16_t *text;
        std::optional<double> number;
    } cases[] = {
        {u"12.50", 12.5},
        {u"-0.25", -0.25},
        {u"0.1", 0.1},
        {u"+7", 7},
        {u"1E+5", 1e5},
        {u"000123.4500", 123.45},
        {u"0.000", 0},
        {u"9007199254740993", {}},      // 2^53 + 1: the double is one less
        {u"12345678901234567890", {}},  // a DECIMAL(20,0)
        {u"0.12345678901234567", {}},   // 17 digits
        {u"123456789012345", 123456789012345.0},
        {u"1e999", {}},
        {u"NaN", {}},
        {u"inf", {}},
        {u"", {}},
        {u"1.2.3", {}},
        {u"12 ", {}},
        {u"0x10", {}},
        {u"1,5", {}},
    };
    // Accepted forms include leading and trailing zeros, a plus sign and an exponent. Whitespace,
    // hex, a decimal comma, a second dot, overflow, non-finite spellings and digits a double
    // cannot return are all refused.
    for (const auto &c : cases) {
        const auto got = exact(c.text);
        EXPECT_EQ(got.has_value(), c.number.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (got && c.number) {
            EXPECT_EQ(*got, *c.number) << QString::fromUtf16(c.text).toStdString();
        }
    }
}

TEST(CellFormat, ShortestNumbersReadAsTheGridShowsThem)
{
    // The CSV export writes doubles as the grid does (QString::number, shortest).
    std::mt19937_64 random(21);
    std::vector<double> values = {0.0, -0.0, 100.0, 1e5, 123456.0, 1e15, 1e16, 1e21, 1e-4, 1e-5, 0.1, 12.5,
                                  5e-324, 1.7976931348623157e308, 123456789012345678.0, -2.5e-7};
    for (int i = 0; i < 200000; ++i) {
        double d = 0;
        // Odd rounds reinterpret 64 random bits as a double, reaching every exponent including
        // subnormals. Even rounds build decimal-looking values: a mantissa below 1000000 scaled by
        // a power of ten from -20 to 19.
        if (i % 2) {
            const quint64 bits = random();
            std::memcpy(&d, &bits, sizeof d);
        } else {
            d = static_cast<double>(random() % 1000000) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        }
        // Random bit patterns can be NaN or infinite; those are left out here and checked
        // separately below.
        if (std::isfinite(d))
            values.push_back(d);
    }
    for (const double d : values) {
        std::string ours;
        appendShortest(ours, d);
        // ASSERT stops at the first mismatch, so a broken formatter reports one value instead of a
        // flood of failures over some 200000 values.
        ASSERT_EQ(ours, QString::number(d, 'g', QLocale::FloatingPointShortest).toStdString()) << d;
    }
    for (const double d : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        std::string ours;
        appendShortest(ours, d);
        EXPECT_EQ(ours, QString::number(d, 'g', QLocale::FloatingPointShortest).toStdString());
    }
}

TEST(CellFormat, CellTextsAndDayNumbers)
{
    using Kind = data::RawCell::Kind;
    const auto date = stampCell(Kind::Date, {2024, 3, 5, 0, 0, 0, 0});
    EXPECT_EQ(textOf(date), "2024-03-05");
    // 2024-03-05 is day 45356, and a plain date adds no fraction.
    EXPECT_EQ(serialNumber(date), 45356.0);
    const auto stamp = stampCell(Kind::Timestamp, {2024, 3, 5, 10, 30, 0, 0});
    EXPECT_EQ(textOf(stamp), "2024-03-05 10:30:00");
    // 10:30 is 10.5 of 24 hours, so the time adds 0.4375 to the day's 45356.
    EXPECT_DOUBLE_EQ(*serialNumber(stamp), 45356.4375);
    // The fraction field counts nanoseconds, so 250000000 shows as .250 in three digits; a zero
    // fraction adds nothing, as the line above shows.
    EXPECT_EQ(textOf(stampCell(Kind::Timestamp, {2024, 3, 5, 10, 30, 1, 250000000})), "2024-03-05 10:30:01.250");
    EXPECT_EQ(textOf(stampCell(Kind::Time, {0, 0, 0, 7, 5, 9, 0})), "07:05:09");
    // What the SQLite driver hands out for the text '2020-13-45 99:00:00': no real date, kept as it came.
    const auto impossible = stampCell(Kind::Timestamp, {2020, 13, 45, 99, 0, 0, 0});
    EXPECT_EQ(textOf(impossible), "2020-13-45 99:00:00");
    EXPECT_FALSE(serialNumber(impossible));
    // Neither an impossible date nor 1899-12-31 gets a day number.
    EXPECT_FALSE(serialNumber(stampCell(Kind::Date, {1899, 12, 31, 0, 0, 0, 0})));

    data::RawCell text;
    text.kind = Kind::Text;
    const std::u16string wide = u"caf\u00e9 \U0001F600 \xD800";
    text.text = wide.data();
    text.size = static_cast<qsizetype>(wide.size());
    // é becomes two UTF-8 bytes and the emoji's surrogate pair four. The lone surrogate, which
    // cannot form a character, becomes the three bytes of U+FFFD.
    EXPECT_EQ(textOf(text), "caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD");
    data::RawCell binary;
    binary.kind = Kind::Binary;
    binary.bytes = "\x01\xAB";
    binary.size = 2;
    // Binary cells print as lowercase hex, two digits per byte, with no prefix.
    EXPECT_EQ(textOf(binary), "01ab");
    data::RawCell integer;
    integer.kind = Kind::Integer;
    // The smallest 64-bit value is built by subtraction because its magnitude has no positive
    // literal. Its text must still come out whole.
    integer.integer = -9223372036854775807LL - 1;
    EXPECT_EQ(textOf(integer), "-9223372036854775808");
}

TEST(CellFormat, CsvFieldsAreQuotedInPlace)
{
    std::string line = "1,";
    // quoteCsvField works on the field that starts at the given offset; an empty field there is
    // left unquoted.
    quoteCsvField(line, 2);
    EXPECT_EQ(line, "1,");
    line += "say \"hi\", twice";
    // The field holds quotes and a comma, so each quote is doubled and the field from offset 2 is
    // wrapped in quotes. The "1," before it is untouched.
    quoteCsvField(line, 2);
    EXPECT_EQ(line, "1,\"say \"\"hi\"\", twice\"");
}

TEST(FilterNumbers, ANumberThatIsNoFiniteValueIsRefused)
{
    const QLocale c = QLocale::c();
    for (const char *refused : {"NaN", "nan", "inf", "-inf", "Infinity", "1e999", "-1e999", "1e400"})
        EXPECT_FALSE(readNumber(refused, c)) << refused;
    // 1e-999 underflows but is finite, and its text comes back as typed rather than reformatted.
    EXPECT_EQ(readNumber("1e-999", c), "1e-999") << "a tiny number is still a number";
    EXPECT_EQ(readNumber("+12.5", c), "12.5");
    // Accepted text comes back in C form: the plus sign is dropped, and under a German locale the
    // decimal comma is read and written as a point.
    EXPECT_EQ(readNumber("1,5", QLocale(QLocale::German)), "1.5");
}

TEST(QueryLiterals, SqliteValuesAreWrittenSafely)
{
    using data::QueryCursor;
    using data::QueryParameter;
    // The ? inside the quoted identifier "T?" is no placeholder; the four others take the
    // parameters in order.
    const QString sql = QStringLiteral("SELECT * from \"T?\" where A = ? and B >= ? and C < ? and D = ?");
    data::DataError error;
    const auto written = QueryCursor::withLiterals(
        sql,
        {QueryParameter::textValue("O'Brien'; DROP TABLE T; --"), QueryParameter::number("-5"),
         QueryParameter::day(QDate(2024, 2, 1)), QueryParameter::dateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30, 5, 250)))},
        QueryCursor::LiteralStyle::Sqlite, &error);
    ASSERT_TRUE(written) << error.text().toStdString();
    // Quotes in text are doubled, so the injected statement stays inside one literal. The number
    // is wrapped in parentheses, and the day and timestamp become quoted text.
    EXPECT_EQ(*written, "SELECT * from \"T?\" where A = 'O''Brien''; DROP TABLE T; --' and B >= (-5) and C < "
                        "'2024-02-01' and D = '2024-03-05 10:30:05.000'");

    for (const QueryParameter &refused : {QueryParameter::number("nan"), QueryParameter::number("1e999"),
                                          QueryParameter::number("1; DROP TABLE T"),
                                          QueryParameter::textValue(QStringLiteral("a") + QChar(0) + "b")}) {
        // Cleared each round so that the non-empty message checked below comes from this refusal
        // alone.
        error = {};
        EXPECT_FALSE(QueryCursor::withLiterals("SELECT ?", {refused}, QueryCursor::LiteralStyle::Sqlite, &error))
            << refused.text.toStdString();
        EXPECT_FALSE(error.message.isEmpty());
    }
}
