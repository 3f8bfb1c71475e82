/*
 * Converts file times between text and calendar fields. ParseTimeText and numberThatIsNot find the
 * same five separators: the first reads the six numbers loosely, and the second finds any number
 * that is not plain digits. readTypedTime uses both before any range check. isValidTime limits
 * fields to real dates in the years 1601 to 9999, the three form functions render fields as text,
 * and readDateTime is a separate, looser regex reader that validates its own result.
 */
#include "tools/filedates/time_text.h"

#include <QRegularExpression>

#include <limits>

namespace orvala::filedates {

namespace {

// The number a text begins with: leading spaces skipped, digits up to the first
// other character, 0 without any. Saturates rather than overflowing.
int numberOf(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    long long n = 0;
    // Only ASCII digits count; isDigit alone would also accept digits from other scripts.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        n = n * 10 + (t[i].unicode() - '0');
        // The check runs after each digit, so n never goes beyond INT_MAX * 10 + 9, well inside
        // long long.
        if (n > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return static_cast<int>(n);
}

// Characters of s from 1-based position `from`, at most `count` of them.
QStringView piece(const QString &s, qsizetype from, qsizetype count)
{
    const qsizetype start = from - 1;
    // A start past the end, or a count of zero or less, gives an empty view; mid clips a count
    // that runs past the end.
    if (start >= s.size() || count <= 0)
        return {};
    return QStringView(s).mid(start, count);
}

// 1-based position of `what` in s searching from 1-based `from`; 0 when absent.
qsizetype position(const QString &s, QStringView what, qsizetype from = 1)
{
    // indexOf gives -1 when the text is absent, which the +1 turns into 0.
    return s.indexOf(what, from - 1) + 1;
}

QString two(int n)
{
    // Pads to two digits: 7 becomes "07".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<FileTimeFields> ParseTimeText(const QString &s)
{
    const qsizetype p1 = position(s, u"/");
    const qsizetype p2 = p1 ? position(s, u"/", p1 + 1) : 0;
    // p3 is the first double space anywhere in the text; the two ":" are searched only after it.
    // For "5/3/2004  9:7:2" the positions are 2, 4, 9, 12 and 14.
    const qsizetype p3 = position(s, u"  ");
    const qsizetype p4 = p3 ? position(s, u":", p3 + 1) : 0;
    const qsizetype p5 = p4 ? position(s, u":", p4 + 1) : 0;
    if (!p1 || !p2 || !p3 || !p4 || !p5)
        return std::nullopt;
    FileTimeFields f;
    f.day = numberOf(QStringView(s).left(p1 - 1));
    // The piece includes the closing "/", which numberOf stops at: "3/" gives 3.
    f.month = numberOf(piece(s, p1 + 1, p2 - p1));
    // The year's width follows the month's: p2 - p1 + 2 is 4 after "3/", so "2004" is read;
    // "20045" would also be read as 2004.
    f.year = numberOf(piece(s, p2 + 1, p2 - p1 + 2));
    // " 9:" from position 10 gives 9, since the leading space is skipped.
    f.hour = numberOf(piece(s, p3 + 1, p4 - p3));
    f.minute = numberOf(piece(s, p4 + 1, p5 - p4));
    f.second = numberOf(QStringView(s).mid(p5));
    return f;
}

QString numberThatIsNot(const QString &s)
{
    const qsizetype p1 = position(s, u"/");
    const qsizetype p2 = p1 ? position(s, u"/", p1 + 1) : 0;
    const qsizetype p3 = position(s, u"  ");
    const qsizetype p4 = p3 ? position(s, u":", p3 + 1) : 0;
    const qsizetype p5 = p4 ? position(s, u":", p4 + 1) : 0;
    // A second "/" after the double space is not the text form.
    if (!p1 || !p2 || !p3 || !p4 || !p5 || p2 > p3)
        return s; // not the text form at all
    // Each number as the text holds it, between its separators.
    const QStringView numbers[] = {
        QStringView(s).left(p1 - 1),          QStringView(s).mid(p1, p2 - p1 - 1), QStringView(s).mid(p2, p3 - p2 - 1),
        QStringView(s).mid(p3 + 1, p4 - p3 - 2), QStringView(s).mid(p4, p5 - p4 - 1), QStringView(s).mid(p5),
    };
    // A number may have blanks around it but nothing else; an empty number fails too.
    static const QRegularExpression digits(QStringLiteral("^ *[0-9]+ *$"));
    for (int i = 0; i < 6; ++i) {
        const QStringView n = numbers[i];
        // A year of more than four digits is refused, because ParseTimeText's year piece can cut
        // it short.
        const bool longYear = i == 2 && n.trimmed().size() > 4;
        if (!digits.match(n.toString()).hasMatch() || longYear)
            return n.trimmed().toString();
    }
    // A null string, which callers test with isNull, means every number is plain digits.
    return QString();
}

bool isValidTime(const FileTimeFields &f)
{
    // 1601 is where file times begin; four digits is what the text forms hold.
    if (f.year < 1601 || f.year > 9999)
        return false;
    // QDate checks month lengths and leap years, so 29/2/1900 fails.
    if (!QDate::isValid(f.year, f.month, f.day))
        return false;
    // Second 60 is refused.
    return f.hour >= 0 && f.hour < 24 && f.minute >= 0 && f.minute < 60 && f.second >= 0 && f.second < 60;
}

QString shownForm(const FileTimeFields &f)
{
    return QStringLiteral("%1/%2/%3  %4:%5:%6").arg(f.day).arg(f.month).arg(f.year).arg(f.hour).arg(f.minute).arg(
        f.second);
}

QString normalisedForm(const FileTimeFields &f)
{
    // The year is padded to four digits, so year 999 is shown as "0999".
    return QStringLiteral("%1/%2/%3  %4:%5:%6")
        .arg(two(f.day), two(f.month), QStringLiteral("%1").arg(f.year, 4, 10, QLatin1Char('0')), two(f.hour),
             two(f.minute), two(f.second));
}

QString dayForm(const QDate &date)
{
    // Only the year is padded here; the day and month are not.
    return QStringLiteral("%1/%2/%3  00:00:00")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<FileTimeFields> readDateTime(const QString &text)
{
    // The time part is optional. Missing captures are empty and toInt gives 0, so "5/3/2004" means
    // midnight.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{1,2})[/.-](\d{1,2})[/.-](\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    FileTimeFields f;
    f.day = m.captured(1).toInt();
    f.month = m.captured(2).toInt();
    f.year = m.captured(3).toInt();
    f.hour = m.captured(4).toInt();
    f.minute = m.captured(5).toInt();
    f.second = m.captured(6).toInt();
    // The pattern allows 31/4/2020; this rejects it.
    if (!isValidTime(f))
        return std::nullopt;
    return f;
}

} // namespace orvala::filedates
