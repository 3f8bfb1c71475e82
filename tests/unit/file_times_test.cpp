/*
 * Unit tests for the file-date tool. They cover the strict ParseTimeText reader with its shown,
 * normalised and day forms, the lenient readDateTime, calendar validity and local-to-universal
 * conversion across clock changes. They also cover the messages readTypedTime builds for a named
 * box, and setting and reading access and modification times on real files. Tests that convert
 * first construct FixedTimeZone("Europe/Paris") and expect Paris offsets, so the expected UTC
 * values are fixed. Each disk test works in its own QTemporaryDir.
 */
#include "fixed_time_zone.h"
#include "tools/filedates/file_times.h"
#include "tools/filedates/local_time.h"
#include "tools/filedates/time_text.h"
#include "tools/filedates/typed_time.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvala::filedates;
using orvala::test::FixedTimeZone;

namespace {

std::time_t utc(int y, int mo, int d, int h, int mi, int s)
{
    // Builds the expected seconds since the epoch from a UTC calendar time, so expectations never
    // depend on the machine's local zone.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

} // namespace

TEST(FileTimeText, ParseTimeTextFindsItsNumbersByPosition)
{
    using F = FileTimeFields;
    struct Case {
        const char *text;
        std::optional<F> expected;
    };
    // The text needs two slashes, a run of at least two spaces and two colons. Each field is taken
    // from its position, the year from four characters only ("04" gives 4, "20041" gives 2004),
    // and no range is checked.
    const Case cases[] = {
        {"5/3/2004  9:7:2", F{2004, 3, 5, 9, 7, 2}},
        {"05/03/2004  09:07:02", F{2004, 3, 5, 9, 7, 2}},
        {"12/11/2026     23:59:59", F{2026, 11, 12, 23, 59, 59}}, // more spaces than two
        {"5/3/04  9:7:2", F{4, 3, 5, 9, 7, 2}},                  // the year is four characters
        {"5/3/20041  1:2:3", F{2004, 3, 5, 1, 2, 3}},
        {"31/02/2004  10:00:00", F{2004, 2, 31, 10, 0, 0}},      // read, not checked
        {"a/b/cdef  g:h:i", F{0, 0, 0, 0, 0, 0}},                // a text without digits is 0
        {"05/03/2004 09:07:02", std::nullopt},                   // one space
        {"5/3/2004  9:7", std::nullopt},                         // one colon
        {"5-3-2004  9:7:2", std::nullopt},
        {"5/3/2004", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseTimeText(QString::fromLatin1(c.text));
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            const F &e = *c.expected;
            // The normalised strings are compared first so a failure prints readable dates before
            // the field-wise comparison.
            EXPECT_EQ(normalisedForm(*parsed), normalisedForm(e));
            EXPECT_EQ(*parsed, e);
        }
    }
    // This is also the message readTypedTime gives for a text of the wrong shape.
    EXPECT_EQ(QString::fromLatin1(kFormatMessage), QStringLiteral("Format : dd/mm/aaaa  hh:mm:ss !"));
}

TEST(FileTimeText, FormsAndTheirReadingBack)
{
    const FileTimeFields f{2004, 3, 5, 9, 7, 2};
    // shownForm drops leading zeros, normalisedForm pads every field to two digits, and both put
    // two spaces between date and time; dayForm gives midnight of a QDate.
    EXPECT_EQ(shownForm(f), QStringLiteral("5/3/2004  9:7:2"));
    EXPECT_EQ(normalisedForm(f), QStringLiteral("05/03/2004  09:07:02"));
    EXPECT_EQ(dayForm(QDate(2026, 12, 13)), QStringLiteral("13/12/2026  00:00:00"));
    // Both forms parse back to the same fields, so either can be shown in a box and reread.
    EXPECT_EQ(ParseTimeText(shownForm(f)), f);
    EXPECT_EQ(ParseTimeText(normalisedForm(f)), f);
    EXPECT_EQ(ParseTimeText(dayForm(QDate(2004, 2, 29))), (FileTimeFields{2004, 2, 29, 0, 0, 0}));

    // The lenient reader used when a box is left and by "<" and ">".
    EXPECT_EQ(readDateTime(QStringLiteral("5/3/2004  9:7:2")), f);
    EXPECT_EQ(readDateTime(QStringLiteral("05/03/2004 09:07:02")), f);
    // The lenient reader accepts one space, dots as date separators, missing seconds (" 5.3.2004
    // 9:07 " gives 09:07:00) and a date alone, read as midnight.
    EXPECT_EQ(readDateTime(QStringLiteral(" 5.3.2004 9:07 ")), (FileTimeFields{2004, 3, 5, 9, 7, 0}));
    EXPECT_EQ(readDateTime(QStringLiteral("28/02/2004")), (FileTimeFields{2004, 2, 28, 0, 0, 0}));
    // It refuses a two-digit year, impossible dates and hours, and trailing text, unlike
    // ParseTimeText, which accepts some of these.
    for (const char *unreadable : {"", "hello", "5/3/04  9:7:2", "31/02/2004  10:00:00", "5/3/2004  25:00:00",
                                   "5/3/2004  9:7:2 pm"})
        EXPECT_FALSE(readDateTime(QString::fromLatin1(unreadable))) << unreadable;
}

TEST(FileTimeText, OnlyRealCalendarTimesAreValid)
{
    struct Case {
        FileTimeFields f;
        bool valid;
    };
    // The valid range starts at 1 January 1601, so 31 December 1600 and year 26 fail. Leap years
    // follow the Gregorian rule: 2000 and 2004 have 29 February, 2001 does not.
    const Case cases[] = {
        {{2004, 2, 29, 0, 0, 0}, true},    {{2000, 2, 29, 23, 59, 59}, true}, {{1601, 1, 1, 0, 0, 0}, true},
        {{2001, 2, 29, 0, 0, 0}, false},   {{2004, 2, 31, 0, 0, 0}, false},   {{2004, 13, 1, 0, 0, 0}, false},
        {{2004, 0, 1, 0, 0, 0}, false},    {{2004, 1, 0, 0, 0, 0}, false},    {{2004, 1, 1, 24, 0, 0}, false},
        {{2004, 1, 1, 0, 60, 0}, false},   {{2004, 1, 1, 0, 0, 60}, false},   {{1600, 12, 31, 0, 0, 0}, false},
        {{26, 12, 13, 0, 0, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidTime(c.f), c.valid) << normalisedForm(c.f).toStdString();
}

TEST(FileTimeZones, EachDateTakesItsOwnOffset)
{
    FixedTimeZone paris("Europe/Paris");
    // In 2026 the clocks go forward on 29 March at 02:00 and back on 25 October at 03:00.
    struct Case {
        FileTimeFields local;
        LocalConversion::Status status;
        std::time_t universal;
    };
    // Paris is UTC+1 in winter (12:00 gives 11:00 UTC) and UTC+2 in summer. Local times from 02:00
    // to 02:59 on 29 March are refused, and an hour repeated on 25 October resolves to its first
    // pass at the summer offset (02:30 gives 00:30 UTC).
    const Case cases[] = {
        {{2026, 1, 15, 12, 0, 0}, LocalConversion::Done, utc(2026, 1, 15, 11, 0, 0)},
        {{2026, 7, 15, 12, 0, 0}, LocalConversion::Done, utc(2026, 7, 15, 10, 0, 0)},
        {{2026, 3, 29, 1, 59, 59}, LocalConversion::Done, utc(2026, 3, 29, 0, 59, 59)},
        {{2026, 3, 29, 2, 0, 0}, LocalConversion::SkippedByClockChange, 0},
        {{2026, 3, 29, 2, 30, 0}, LocalConversion::SkippedByClockChange, 0},
        {{2026, 3, 29, 3, 0, 0}, LocalConversion::Done, utc(2026, 3, 29, 1, 0, 0)},
        {{2026, 10, 25, 1, 59, 59}, LocalConversion::Done, utc(2026, 10, 24, 23, 59, 59)},
        {{2026, 10, 25, 2, 30, 0}, LocalConversion::Done, utc(2026, 10, 25, 0, 30, 0)}, // first of the two
        {{2026, 10, 25, 3, 0, 0}, LocalConversion::Done, utc(2026, 10, 25, 2, 0, 0)},
        {{1601, 1, 1, 0, 0, 0}, LocalConversion::Done, utc(1600, 12, 31, 23, 50, 39)}, // Paris mean time
        {{2026, 2, 31, 12, 0, 0}, LocalConversion::InvalidDate, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(normalisedForm(c.local).toStdString());
        const LocalConversion r = toUniversal(c.local);
        EXPECT_EQ(r.status, c.status);
        if (c.status == LocalConversion::Done) {
            EXPECT_EQ(r.universal, c.universal);
            // Every accepted time must convert back to exactly the local fields it came from.
            EXPECT_EQ(toLocalFields(r.universal), c.local);
        }
    }
    // The second pass through the repeated hour reads back as local time too.
    EXPECT_EQ(toLocalFields(utc(2026, 10, 25, 1, 30, 0)), (FileTimeFields{2026, 10, 25, 2, 30, 0}));
}

TEST(FileTimeZones, TypedTimesNameTheirBox)
{
    FixedTimeZone paris("Europe/Paris");
    // 09:07:02 on 5 March is winter time in Paris, so it is one hour ahead of 08:07:02 UTC.
    EXPECT_EQ(readTypedTime(QStringLiteral("Modified:"), QStringLiteral("05/03/2004  09:07:02")).universal,
              utc(2004, 3, 5, 8, 7, 2));
    struct Case {
        const char *text;
        const char *message;
    };
    // A wrong shape gives the bare format message; anything else gives the box label and the
    // quoted text, then the reason. Each field must be digits only, so readTypedTime rejects
    // "20041", which ParseTimeText accepted by reading four characters.
    const Case cases[] = {
        {"05/03/2004 09:07:02", "Format : dd/mm/aaaa  hh:mm:ss !"},
        {"31/02/2004  10:00:00", "Modified: \"31/02/2004  10:00:00\" is not a valid date and time."},
        {"5/3/04  10:00:00", "Modified: \"5/3/04  10:00:00\" is not a valid date and time."},
        {"29/03/2026  02:30:00", "Modified: \"29/03/2026  02:30:00\" does not exist in local time: the clocks skip it."},
        // Every number is digits only: no sign, no trailing letters, no fifth digit of a year.
        {"05/03/2004  -3:00:00", "Modified: \"05/03/2004  -3:00:00\" is not a valid date and time: \"-3\" is not a number."},
        {"05/03/2004  10:00:00xyz",
         "Modified: \"05/03/2004  10:00:00xyz\" is not a valid date and time: \"00xyz\" is not a number."},
        {"01x/01/2024  10:00:00",
         "Modified: \"01x/01/2024  10:00:00\" is not a valid date and time: \"01x\" is not a number."},
        {"5/3/20041  1:2:3", "Modified: \"5/3/20041  1:2:3\" is not a valid date and time: \"20041\" is not a number."},
        {"5/3/2004 x  1:2:3", "Modified: \"5/3/2004 x  1:2:3\" is not a valid date and time: \"2004 x\" is not a number."},
    };
    for (const Case &c : cases) {
        const TypedTime t = readTypedTime(QStringLiteral("Modified:"), QString::fromLatin1(c.text));
        // A refused text has no universal time, only a message.
        EXPECT_FALSE(t.universal) << c.text;
        EXPECT_EQ(t.message, QString::fromUtf8(c.message));
    }
}

TEST(FileTimesOnDisk, SetThenReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a file.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const std::time_t accessed = utc(2004, 3, 5, 8, 7, 2);
    const std::time_t modified = utc(1999, 12, 31, 23, 59, 59);
    // Both times are set in one call and read back to the second.
    ASSERT_EQ(setFileTimes(path, accessed, modified), SetStatus::Done);
    auto times = readFileTimes(path);
    ASSERT_TRUE(times);
    EXPECT_EQ(times->accessed, accessed);
    EXPECT_EQ(times->modified, modified);

    // An absent time is left as it was.
    ASSERT_EQ(setFileTimes(path, std::nullopt, utc(2010, 6, 1, 0, 0, 0)), SetStatus::Done);
    times = readFileTimes(path);
    EXPECT_EQ(times->accessed, accessed);
    EXPECT_EQ(times->modified, utc(2010, 6, 1, 0, 0, 0));

    QString error;
    // A missing file gives no times and fills the error text supplied.
    EXPECT_FALSE(readFileTimes(dir.filePath(QStringLiteral("missing")), &error));
    EXPECT_FALSE(error.isEmpty());
    // Setting times on a missing file reports Failed rather than Done.
    EXPECT_EQ(setFileTimes(dir.filePath(QStringLiteral("missing")), accessed, modified), SetStatus::Failed);
}

TEST(FileTimesOnDisk, ATimeTheFileSystemCannotHoldIsNotSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::time_t kept = utc(2004, 1, 1, 0, 0, 0);
    // Known times are set first so a refused far date can be checked against them.
    ASSERT_EQ(setFileTimes(path, kept, kept), SetStatus::Done);
    // 1 January 1601 and 31 December 9999: ext4, say, holds 1901 to 2446 only.
    for (const std::time_t far : {utc(1601, 1, 1, 0, 0, 0), utc(9999, 12, 31, 0, 0, 0)}) {
        QString error;
        // Either the far time is stored exactly, or setFileTimes fails with an explanation and
        // leaves both times as they were. A Done that rounded the time would fail the exact check
        // below.
        const SetStatus status = setFileTimes(path, std::nullopt, far, &error);
        if (status == SetStatus::Done) {
            // This file system holds it: then it must be exact.
            EXPECT_EQ(readFileTimes(path)->modified, far);
            // Restore the known times before trying the next far date.
            ASSERT_EQ(setFileTimes(path, kept, kept), SetStatus::Done);
            continue;
        }
        EXPECT_EQ(status, SetStatus::Failed);
        EXPECT_TRUE(error.startsWith(QStringLiteral("the file system cannot hold that time (it would keep ")))
            << error.toStdString();
        EXPECT_EQ(readFileTimes(path)->modified, kept);
        EXPECT_EQ(readFileTimes(path)->accessed, kept);
    }
}

TEST(FileTimesOnDisk, ReadOnlyFilesKeepTheirTimes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(setFileTimes(path, utc(2004, 1, 1, 0, 0, 0), utc(2004, 1, 1, 0, 0, 0)), SetStatus::Done);
    // 0444 gives read permission only, for owner, group and others.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0444), 0);

    QString error;
    // The read-only file is reported as ReadOnly with its own message, and its times are left
    // unchanged.
    EXPECT_EQ(setFileTimes(path, utc(2020, 1, 1, 0, 0, 0), utc(2020, 1, 1, 0, 0, 0), &error), SetStatus::ReadOnly);
    EXPECT_EQ(error, QStringLiteral("read-only file"));
    EXPECT_EQ(readFileTimes(path)->modified, utc(2004, 1, 1, 0, 0, 0));
    // The path follows a prefix written in English and French.
    EXPECT_EQ(fileErrorMessage(path), QStringLiteral("Error on / Erreur sur : ") + path);
}
