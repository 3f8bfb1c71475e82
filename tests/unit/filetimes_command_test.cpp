/*
 * Tests for the filetimes command, run through runCli. They set access and modification times from
 * local-time text on several files, print them back, and check the exit codes and messages for
 * refused input, with each file's times checked on disk afterwards. The fixture constructs
 * FixedTimeZone("Europe/Paris") and creates empty a.txt and b.txt in a temporary folder, keeping
 * their paths.
 */
#include "cli_run.h"
#include "fixed_time_zone.h"
#include "tools/filedates/file_times.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using orvala::test::runCli;

namespace {

std::time_t utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch();
}

class FileTimesCommand : public testing::Test {
protected:
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("b.txt")}) {
            QFile f(dir.filePath(name));
            // The QFile closes at the end of each pass, leaving an empty file.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        a = dir.filePath(QStringLiteral("a.txt"));
        b = dir.filePath(QStringLiteral("b.txt"));
    }

    orvala::test::FixedTimeZone paris{"Europe/Paris"};
    QTemporaryDir dir;
    QString a, b;
};

} // namespace

TEST_F(FileTimesCommand, SetsEveryFileItCanThenPrintsTheTimes)
{
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    // The missing file sits between a and b, so the test shows a failing file does not stop the
    // files after it.
    const auto set = runCli({QStringLiteral("filetimes"), QStringLiteral("--accessed"),
                             QStringLiteral("15/07/2026  12:00:00"), QStringLiteral("--modified"),
                             QStringLiteral("05/03/2004  09:07:02"), a, missing, b});
    // One file failed, so the exit code is 1 even though a and b were set.
    EXPECT_EQ(set.exit, 1);
    EXPECT_TRUE(set.err.contains(QStringLiteral("Error on / Erreur sur : ") + missing)) << set.err.toStdString();
    for (const QString &file : {a, b}) {
        const auto times = orvala::filedates::readFileTimes(file);
        ASSERT_TRUE(times);
        // 15 July is summer time in Paris (UTC+2) and 5 March winter time (UTC+1), so each time
        // gets its own offset.
        EXPECT_EQ(times->accessed, utc(2026, 7, 15, 10, 0, 0)); // summer offset
        EXPECT_EQ(times->modified, utc(2004, 3, 5, 8, 7, 2));   // winter offset
    }

    // With no time options, the command prints one line per file: the path, then tab-separated
    // fields ending with the access and modification times in shown form, without zero padding.
    const auto show = runCli({QStringLiteral("filetimes"), a});
    EXPECT_EQ(show.exit, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.startsWith(a + QLatin1Char('\t'))) << show.out.toStdString();
    EXPECT_TRUE(show.out.endsWith(QStringLiteral("\t15/7/2026  12:0:0\t5/3/2004  9:7:2\n"))) << show.out.toStdString();
    EXPECT_EQ(show.out.count(QLatin1Char('\n')), 1);
}

TEST_F(FileTimesCommand, RefusalsLeaveTheTimesAlone)
{
    ASSERT_EQ(orvala::filedates::setFileTimes(a, utc(2004, 1, 1, 0, 0, 0), utc(2004, 1, 1, 0, 0, 0)),
              orvala::filedates::SetStatus::Done);
    struct Case {
        QStringList options;
        int exit;
        const char *message;
    };
    // Bad text, an impossible or skipped local time and an unknown option exit with 2. Asking for
    // a creation time exits with 1, though with --accessed as well the access time is still set.
    const Case cases[] = {
        {{QStringLiteral("--modified"), QStringLiteral("05/03/2004 09:07:02")}, 2, "Format : dd/mm/aaaa  hh:mm:ss !"},
        {{QStringLiteral("--modified"), QStringLiteral("31/02/2004  10:00:00")}, 2, "is not a valid date"},
        {{QStringLiteral("--accessed"), QStringLiteral("29/03/2026  02:30:00")}, 2, "does not exist in local time"},
        {{QStringLiteral("--changed"), QStringLiteral("05/03/2004  09:07:02")}, 2, "Unknown option 'changed'"},
        {{QStringLiteral("--created"), QStringLiteral("01/01/1990  00:00:00")}, 1,
         "The creation time cannot be changed on this system: no time was set."},
        {{QStringLiteral("--created"), QStringLiteral("01/01/1990  00:00:00"), QStringLiteral("--accessed"),
          QStringLiteral("01/01/1990  00:00:00")},
         1, "only the access time was set"},
        {{QStringLiteral("--modified"), QStringLiteral("05/03/2004  -3:00:00")}, 2, "--modified \"05/03/2004  -3:00:00\""},
        {{QStringLiteral("--accessed"), QStringLiteral("05/03/2004  10:00:00xyz")}, 2, "\"00xyz\" is not a number"},
    };
    for (const Case &c : cases) {
        const auto run = runCli(QStringList{QStringLiteral("filetimes")} + c.options + QStringList{a});
        EXPECT_EQ(run.exit, c.exit) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
        // In every case the modification time set above is untouched.
        EXPECT_EQ(orvala::filedates::readFileTimes(a)->modified, utc(2004, 1, 1, 0, 0, 0)) << c.message;
    }

    ASSERT_EQ(chmod(QFile::encodeName(b).constData(), 0444), 0);
    // The read-only b comes first, so its failure must not stop a from being set.
    const auto readOnly = runCli({QStringLiteral("filetimes"), QStringLiteral("--modified"),
                                  QStringLiteral("05/03/2004  09:07:02"), b, a});
    EXPECT_EQ(readOnly.exit, 1);
    EXPECT_TRUE(readOnly.err.contains(QStringLiteral("Error on / Erreur sur : ") + b)) << readOnly.err.toStdString();
    EXPECT_NE(orvala::filedates::readFileTimes(b)->modified, utc(2004, 3, 5, 8, 7, 2));
    EXPECT_EQ(orvala::filedates::readFileTimes(a)->modified, utc(2004, 3, 5, 8, 7, 2));

    // With no file named the command exits with 2.
    EXPECT_EQ(runCli({QStringLiteral("filetimes")}).exit, 2);
}
