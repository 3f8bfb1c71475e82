/*
 * Turns database cell values into UTF-8 text and spreadsheet numbers. readDecimal brings a decimal
 * text to a canonical sign, digit string and exponent. exactNumber uses it to parse a text as a
 * double, print that double in its shortest scientific form, and accept it only when both
 * canonical forms match. appendShortest reuses the same parse to lay out large doubles.
 * appendCellText picks a formatter by the cell's kind, and serialNumber turns date and time fields
 * into a day count plus a fraction of a day through XlsxWriter.
 */
#include "tools/browser/cell_format.h"

#include "app/utf8.h"
#include "app/xlsx_writer.h"

#include <charconv>
#include <cmath>

namespace orvala::tools::browser {

namespace {

// A number as sign, significant digits (no leading or trailing zeros) and the
// power of ten of the last digit; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The value is digits × 10^exponent, so 12.5 is "125" with −1; the defaulted operator==
    // therefore lets two texts that spell one number differently compare equal.
    long exponent = 0;
    bool operator==(const Decimal &) const = default;
};

// Reads [+-]digits[.digits][(e|E)[+-]digits]; nothing for any other text.
std::optional<Decimal> readDecimal(std::string_view s)
{
    Decimal d;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        d.negative = s[i++] == '-';
    bool anyDigit = false;
    long pointShift = 0;
    bool inFraction = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        // Only the first point starts the fraction; a second one ends the scan and, being left
        // over, fails the end check below.
        if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros are dropped but still count in pointShift after the point: "0.05"
            // keeps "5" with pointShift 2.
            if (!(d.digits.empty() && c == '0'))
                d.digits += c;
            if (inFraction)
                ++pointShift;
        } else {
            break;
        }
    }
    // An empty text, or a sign or point without any digit, reads as nothing.
    if (!anyDigit)
        return std::nullopt;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        // from_chars for an integer takes a '-' but no '+', so the '+' is stepped over here.
        if (i < s.size() && s[i] == '+')
            ++i;
        const auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), exponent);
        // A missing exponent, or one too large for a long, rejects the whole text.
        if (ec != std::errc() || end == s.data() + i)
            return std::nullopt;
        i = static_cast<size_t>(end - s.data());
    }
    if (i != s.size())
        return std::nullopt;
    // Trailing zeros are cut and given back to the exponent: "12.50" gives digits "1250" and
    // pointShift 2, keeps "125", and the exponent is 0 − 2 + 1 = −1.
    size_t kept = d.digits.size();
    while (kept > 0 && d.digits[kept - 1] == '0')
        --kept;
    const long trailing = static_cast<long>(d.digits.size() - kept);
    d.digits.resize(kept);
    d.exponent = d.digits.empty() ? 0 : exponent - pointShift + trailing;
    // Zero has no digits, so "-0", "0.00" and "0e7" all read as the same positive zero.
    if (d.digits.empty())
        d.negative = false;
    return d;
}

// A number with leading zeros up to `width` digits.
void appendDigits(std::string &out, long value, int width)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char buffer[24];
    const auto n = static_cast<int>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
    // Padding goes after the sign: 7 at width 2 gives "07", −5 at width 4 gives "-0005".
    if (n < width)
        out.append(static_cast<size_t>(width - n), '0');
    out.append(buffer, static_cast<size_t>(n));
}

} // namespace

std::optional<double> exactNumber(const char16_t *text, qsizetype units)
{
    // More than 64 units is never taken as a number, which also keeps the copy within the fixed
    // buffer.
    if (units <= 0 || units > 64)
        return std::nullopt;
    char ascii[64];
    for (qsizetype i = 0; i < units; ++i) {
        // A non-ASCII unit rules the text out, so each unit maps to exactly one char.
        if (text[i] > 0x7F)
            return std::nullopt;
        ascii[i] = static_cast<char>(text[i]);
    }
    return exactNumber(ascii, units);
}

std::optional<double> exactNumber(const char *text, qsizetype bytes)
{
    if (bytes <= 0 || bytes > 64)
        return std::nullopt;
    const std::string_view s(text, static_cast<size_t>(bytes));
    // The text's own canonical digits, which the double's shortest form must reproduce.
    const auto written = readDecimal(s);
    if (!written)
        return std::nullopt;
    // from_chars for double takes a leading '-' but not a '+'; readDecimal has already vetted the
    // text, so only this sign needs stripping.
    const std::string_view unsigned_ = s.front() == '+' ? s.substr(1) : s;
    double value = 0;
    const auto [end, ec] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
    // The parse must cover the whole text and give a finite value; an exponent beyond a double's
    // range fails here.
    if (ec != std::errc() || end != unsigned_.data() + unsigned_.size() || !std::isfinite(value))
        return std::nullopt;
    char shortest[32];
    // Without a precision, scientific to_chars writes the fewest digits that read back as this
    // double.
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    const auto held = readDecimal(std::string_view(shortest, static_cast<size_t>(r.ptr - shortest)));
    // "0.1" and its shortest form "1e-01" both read as digits "1" with exponent −1, so 0.1 is
    // returned; "0.10000000000000001" parses to the same double, but its 17 digits differ from the
    // one held, so nothing is returned. "-0" and "-0e+00" both read as positive zero and match.
    if (!held || *held != *written)
        return std::nullopt;
    return value;
}

void appendShortest(std::string &out, double value)
{
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    if (value == 0) {
        out += '0'; // also -0, as Qt writes it
        return;
    }
    char buffer[32];
    // The shorter of fixed and scientific, as Qt chooses; the two differ only
    // where the fixed form would have more digits than the shortest ones.
    if (std::fabs(value) < 1e16) {
        out.append(buffer, static_cast<size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
        return;
    }
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // Only the digits and exponent of the shortest form are needed; to_chars's scientific output
    // fits readDecimal's grammar, so d goes unchecked.
    const auto d = readDecimal(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)));
    const std::string &digits = d->digits;
    const long n = static_cast<long>(digits.size());
    const long e = d->exponent + n - 1; // power of ten of the first digit
    // Qt's choice: the fixed form unless the scientific one is shorter.
    const long fixedSize = e >= 0 ? std::max(n, e + 1) + (n > e + 1 ? 1 : 0) : 1 + 1 + (-e - 1) + n;
    // Both sizes leave out the sign they share: fixed has max(n, e+1) digits plus a point when
    // digits fall after it; scientific has the digits, a point when there is more than one, "e", a
    // sign and two or three exponent digits. For 1e20, n = 1 and e = 20 give 21 against 5, so
    // "1e+20" is written.
    const long scientificSize = n + (n > 1 ? 1 : 0) + 2 + (std::labs(e) < 100 ? 2 : 3);
    if (d->negative)
        out += '-';
    // A tie keeps the fixed form: 12 digits with e = 16 come to 17 characters either way, so they
    // are written as those 12 digits and 5 zeros.
    if (fixedSize <= scientificSize) {
        if (e >= 0) {
            const long whole = e + 1;
            // e + 1 digits come before the point: more digits than that put the point among them,
            // fewer are padded with zeros.
            if (n > whole) {
                out.append(digits, 0, static_cast<size_t>(whole));
                out += '.';
                out.append(digits, static_cast<size_t>(whole));
            } else {
                out += digits;
                out.append(static_cast<size_t>(whole - n), '0');
            }
        } else {
            out += "0.";
            out.append(static_cast<size_t>(-e - 1), '0');
            out += digits;
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += e < 0 ? "e-" : "e+";
    // The exponent gets at least two digits, as in "2e+20" and "1.5e+300".
    appendDigits(out, std::labs(e), 2);
}

void appendUtf8(std::string &out, const char16_t *s, qsizetype n)
{
    const size_t old = out.size();
    const auto units = static_cast<size_t>(n);
    // Three bytes per unit is the most UTF-8 needs for one UTF-16 unit (a pair of two takes four),
    // so the buffer is sized once and trimmed afterwards to what putUtf8 wrote.
    out.resize(old + 3 * units);
    char *p = out.data() + old;
    for (size_t i = 0; i < units; ++i)
        p = putUtf8(p, s, i, units);
    out.resize(static_cast<size_t>(p - out.data()));
}

void appendValidUtf8(std::string &out, const char *text, qsizetype bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    const auto *end = p + bytes;
    while (p < end) {
        // Runs of well-formed text are copied whole.
        const auto *run = p;
        int n = 0;
        // A result of zero or less ends the run of well-formed sequences at p.
        while (p < end && (n = utf8SequenceLength(p, static_cast<size_t>(end - p))) > 0)
            p += n;
        out.append(reinterpret_cast<const char *>(run), static_cast<size_t>(p - run));
        if (p < end) {
            // The UTF-8 form of U+FFFD replaces one bad byte, and the scan resumes at the next
            // byte, so two bad bytes give two replacements.
            out += "\xEF\xBF\xBD";
            ++p;
        }
    }
}

qsizetype utf16Length(const char *text, qsizetype bytes)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < bytes;) {
        const int n = utf8SequenceLength(reinterpret_cast<const unsigned char *>(text + i), static_cast<size_t>(bytes - i));
        // Only a four-byte sequence needs a surrogate pair; every other sequence, and each bad
        // byte (later one U+FFFD), is one unit. A two-, a three- and a four-byte sequence count 1
        // + 1 + 2 = 4.
        units += n == 4 ? 2 : 1;
        i += n > 0 ? n : 1;
    }
    return units;
}

void appendCellText(std::string &out, const data::RawCell &cell)
{
    using Kind = data::RawCell::Kind;
    const SQL_TIMESTAMP_STRUCT &t = cell.stamp;
    switch (cell.kind) {
    // NULL writes nothing, which leaves an empty field.
    case Kind::Null:
        return;
    case Kind::Integer: {
        char buffer[24];
        out.append(buffer, static_cast<size_t>(std::to_chars(buffer, buffer + sizeof buffer, cell.integer).ptr - buffer));
        return;
    }
    case Kind::Real:
        appendShortest(out, cell.real);
        return;
    case Kind::Date:
    case Kind::Timestamp:
        // The driver's fields are written zero-padded, without checking that they form a real
        // date.
        appendDigits(out, t.year, 4);
        out += '-';
        appendDigits(out, t.month, 2);
        out += '-';
        appendDigits(out, t.day, 2);
        if (cell.kind == Kind::Date)
            return;
        out += ' ';
        // A timestamp goes on to the time fields after a space.
        [[fallthrough]];
    case Kind::Time:
        appendDigits(out, t.hour, 2);
        out += ':';
        appendDigits(out, t.minute, 2);
        out += ':';
        appendDigits(out, t.second, 2);
        // fraction counts billionths of a second (ODBC); only whole milliseconds are shown, and
        // only when nonzero: 5 000 000 gives ".005", 999 999 gives nothing. A plain time never
        // shows one.
        if (cell.kind == Kind::Timestamp && t.fraction / 1000000 != 0) {
            out += '.';
            appendDigits(out, static_cast<int>(t.fraction / 1000000), 3);
        }
        return;
    case Kind::Text:
        appendUtf8(out, cell.text, cell.size);
        return;
    case Kind::Utf8Text:
        appendValidUtf8(out, cell.bytes, cell.size);
        return;
    case Kind::Binary: {
        // Two lowercase hex digits per byte, high half first.
        static const char hex[] = "0123456789abcdef";
        for (qsizetype i = 0; i < cell.size; ++i) {
            const auto b = static_cast<unsigned char>(cell.bytes[i]);
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
        return;
    }
    }
}

std::optional<double> serialNumber(const data::RawCell &cell)
{
    using Kind = data::RawCell::Kind;
    const SQL_TIMESTAMP_STRUCT &t = cell.stamp;
    std::optional<qint64> day;
    if (cell.kind == Kind::Date || cell.kind == Kind::Timestamp) {
        day = XlsxWriter::serialDay(t.year, t.month, t.day);
        if (!day)
            return std::nullopt;
        // A date stops at its whole day; a timestamp goes on to add its time.
        if (cell.kind == Kind::Date)
            return static_cast<double>(*day);
    }
    // A time cell has no day, so its serial is the fraction of a day alone (day.value_or(0));
    // billionths are cut to milliseconds first.
    const auto time = XlsxWriter::dayFraction(t.hour, t.minute, t.second, static_cast<int>(t.fraction / 1000000));
    if (!time)
        return std::nullopt;
    return static_cast<double>(day.value_or(0)) + *time;
}

} // namespace orvala::tools::browser
