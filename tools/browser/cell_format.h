#pragma once

#include "data/row_reader.h"

#include <optional>
#include <string>

namespace orvala::tools::browser {

// The value of a decimal text ("12.50", "-3", "1E+5") when a double holds it
// exactly enough to give back the same number, digit for digit, as its
// shortest form; nothing for any other text (too many digits, not a plain
// number, infinite).
std::optional<double> exactNumber(const char16_t *text, qsizetype units);
std::optional<double> exactNumber(const char *utf8, qsizetype bytes);

// A double in the shortest form that reads back as the same double, fixed or
// scientific, whichever is shorter ("0.1", "1e+20", "123456"): the form of
// QString::number(value, 'g', QLocale::FloatingPointShortest).
void appendShortest(std::string &out, double value);

// UTF-16 as UTF-8 (a lone surrogate as U+FFFD).
void appendUtf8(std::string &out, const char16_t *text, qsizetype units);
// UTF-8 as it is, each byte that belongs to no well-formed sequence as U+FFFD.
void appendValidUtf8(std::string &out, const char *text, qsizetype bytes);
// The UTF-16 units that UTF-8 text takes (as appendValidUtf8 would write it).
qsizetype utf16Length(const char *text, qsizetype bytes);

// A cell in UTF-8 as the grid shows it (data::cellText): numbers in C-locale
// form, "yyyy-MM-dd", "HH:mm:ss", "yyyy-MM-dd HH:mm:ss[.zzz]", binary as hex.
// A date or time that is no real one keeps the driver's fields as they came.
void appendCellText(std::string &out, const data::RawCell &cell);

// A date or time cell as the spreadsheet's serial number, or nothing when it
// cannot show it as one (a day before 1900, no real date).
std::optional<double> serialNumber(const data::RawCell &cell);

} // namespace orvala::tools::browser
