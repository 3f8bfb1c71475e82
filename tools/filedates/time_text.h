#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace orvala::filedates {

// A time as typed or shown: local calendar fields. Kept wider than 16 bits so
// that an overlong number in a typed text stays out of range instead of
// wrapping round to a plausible date.
struct FileTimeFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const FileTimeFields &, const FileTimeFields &) = default;
};

// Shown when a time text lacks its two "/", its two-space separator or its two ":".
inline constexpr char kFormatMessage[] = "Format : dd/mm/aaaa  hh:mm:ss !";

// The strict reader of the Change command: "d/m/yyyy  h:m:s" located by the
// first two "/", the first two spaces and the two ":" after them. Each number is
// read up to its first non-digit; nothing is range-checked here.
std::optional<FileTimeFields> ParseTimeText(const QString &text);

// The first of the six numbers of a text that ParseTimeText reads, found where
// it finds them, that is more than digits with blanks around them (a sign, a
// letter, a year of more than four digits); a null string when every one is
// only digits.
QString numberThatIsNot(const QString &text);

// A real calendar date and time of day, in the years a file time can hold.
bool isValidTime(const FileTimeFields &f);

// "5/3/2004  9:7:2": no leading zeros; shown when a file is picked.
QString shownForm(const FileTimeFields &f);
// "05/03/2004  09:07:02": written when a time box is left.
QString normalisedForm(const FileTimeFields &f);
// "5/3/2004  00:00:00": written by "<", ">" and "Today".
QString dayForm(const QDate &date);

// Reads a typed text as day, month, year and an optional time of day, the way a
// user writes it (one or more spaces between date and time, seconds optional,
// "/", "-" or "." between the date's numbers). Only real dates are read.
std::optional<FileTimeFields> readDateTime(const QString &text);

} // namespace orvala::filedates
