/*
 * Checks SafeFileWriter and writeFileSafely, which write into a hidden temporary beside the target
 * and rename it over the target on commit, so a failed, discarded or abandoned write leaves the
 * old file and no temporary. The tests cover the mode of new and replaced files, symbolic links,
 * writes past a file size limit, paths that cannot be replaced, truncation of written and gathered
 * bytes, a temporary written by name, and the sweep of stale temporaries. POSIX calls such as
 * fork, setrlimit, stat, chmod and umask set up these conditions.
 */
#include "app/safe_file_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvala;

namespace {

// Returns a marker rather than empty bytes, so an unreadable file fails the comparison instead of
// matching empty content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// An ASSERT in a void helper returns from the helper only; the calling test goes on.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and System are included so dot-named temporaries are listed; any leftover makes the
    // equality checks fail. Sorting by name gives a fixed order.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    // The mask keeps permission, setuid, setgid and sticky bits and drops the file type; a failed
    // stat gives 0, which fails any mode check.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Runs `body` in a child process whose files may not grow past `limit` bytes, so
// that every write beyond it fails as on a full disk; returns the child's status.
template <typename Body> int withFileSizeLimit(rlim_t limit, Body body)
{
    // Only the child gets the limit; the parent waits and turns a normal exit into the body's
    // result (0 for true, 1 for false) and any other end into -1.
    const pid_t child = ::fork();
    if (child == 0) {
        // Were SIGXFSZ left at its default, exceeding RLIMIT_FSIZE would end the child and the
        // status would read -1.
        std::signal(SIGXFSZ, SIG_IGN); // a failed write instead of a killed process
        // Soft and hard limits are equal, so the body cannot raise the limit back.
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(body() ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(SafeFileWriter, WritesANewFileWithTheUsualMode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    // With umask 022 a new file gets 0666 & ~022 = 0644; the old mask is restored right after the
    // write so later tests see the usual mask.
    const mode_t mask = ::umask(022);
    QString error;
    const bool written = writeFileSafely(path, "hello", &error);
    ::umask(mask);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(fileBytes(path), "hello");
    EXPECT_EQ(modeOf(path), 0644u);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("new.txt")});
}

TEST(SafeFileWriter, ReplacesAFileKeepingItsModeAndFollowsALink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    putFile(real, "old");
    ::chmod(QFile::encodeName(real).constData(), 0640);
    ASSERT_TRUE(QFile::link(real, link));

    // Large enough to pass through the gathering buffer more than once.
    const QByteArray big(3 * 1024 * 1024 + 17, 'x');
    // Writing through the link must replace real.txt, not the link: the link stays a link and
    // real.txt keeps its 0640 mode.
    SafeFileWriter writer(link);
    ASSERT_TRUE(writer.open());
    EXPECT_TRUE(writer.write("a"));
    EXPECT_TRUE(writer.write(big));
    EXPECT_TRUE(writer.write("z"));
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();

    EXPECT_EQ(fileBytes(real), "a" + big + "z");
    EXPECT_EQ(modeOf(real), 0640u);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Exactly these two names show the temporary was renamed away and nothing else was left.
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{QStringLiteral("link.txt"), QStringLiteral("real.txt")}));
}

TEST(SafeFileWriter, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.vb"));
    putFile(path, "old content");

    // At 4096 bytes the 64 KiB write cannot fit. An open that already fails under the limit counts
    // as a pass, so the body returns true then.
    const int status = withFileSizeLimit(4096, [&] {
        SafeFileWriter writer(path);
        if (!writer.open())
            return true;
        // The write's own result is not checked; commit must report the failure, mark the writer
        // failed and name the file.
        writer.write(QByteArray(64 * 1024, 'y'));
        // The failure must be reported, and name the file.
        return !writer.commit() && writer.failed() && writer.errorString().contains(path);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fileBytes(path), "old content");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("kept.vb")});
}

TEST(SafeFileWriter, RefusesWhatCannotBeReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Each path must fail at open; write and commit afterwards must fail too, with a non-empty
    // error.
    const QString cases[] = {
        dir.filePath(QStringLiteral("folder")),             // not a regular file
        dir.filePath(QStringLiteral("missing/inside.txt")), // no such folder
        QString(),                                          // no name at all
    };
    for (const QString &path : cases) {
        SafeFileWriter writer(path);
        EXPECT_FALSE(writer.open()) << path.toStdString();
        EXPECT_FALSE(writer.write("x"));
        EXPECT_FALSE(writer.commit());
        EXPECT_FALSE(writer.errorString().isEmpty());
    }
    // Even the refused opens must leave no temporary in the folder.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{});
}

TEST(SafeFileWriter, DiscardedOrAbandonedWritesLeaveNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    putFile(path, "before");
    {
        // Destroying the writer without commit must remove its temporary; discard() does the same
        // explicitly, after which commit returns false.
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        writer.write("after");
    } // destroyed without commit
    SafeFileWriter discarded(path);
    ASSERT_TRUE(discarded.open());
    discarded.write("after");
    discarded.discard();
    EXPECT_FALSE(discarded.commit());
    EXPECT_EQ(fileBytes(path), "before");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("t.txt")});
}

TEST(SafeFileWriter, StaleTemporariesAreRemovedButLiveOnesKept)
{
    QTemporaryDir dir;
    // What a killed run leaves: a temporary nobody holds.
    putFile(dir.filePath(QStringLiteral(".a.frm.orvala-Ab12Cd")), "partial");
    // Files that only look alike stay.
    putFile(dir.filePath(QStringLiteral(".a.frm.orvala-short")), "x");
    putFile(dir.filePath(QStringLiteral("b.frm")), "source");

    // The live writer's temporary for c.frm has the same look as the stale one, yet the sweep must
    // keep it because it is held; the return value counts removed files, here 1.
    SafeFileWriter live(dir.filePath(QStringLiteral("c.frm")));
    ASSERT_TRUE(live.open());
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 1);

    QStringList left = folderEntries(dir.path());
    EXPECT_FALSE(left.contains(QStringLiteral(".a.frm.orvala-Ab12Cd")));
    EXPECT_TRUE(left.contains(QStringLiteral(".a.frm.orvala-short")));
    EXPECT_TRUE(left.contains(QStringLiteral("b.frm")));
    // Exactly one temporary for c.frm remains, and the commit below still succeeds after the
    // sweep.
    EXPECT_EQ(left.filter(QStringLiteral(".c.frm.orvala-")).size(), 1);

    live.write("done");
    ASSERT_TRUE(live.commit());
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("c.frm"))), "done");
}

TEST(SafeFileWriter, TruncateDropsTheTailWrittenOrStillGathered)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.txt"));
    const QByteArray big(2 * 1024 * 1024, 'b'); // already handed to the system
    SafeFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    writer.write("kept|");
    writer.write("gathered");
    // size counts bytes handed to the system and those still gathered: 5 + 8 = 13.
    EXPECT_EQ(writer.size(), 13);
    // Truncating to 5 drops "gathered", which was never handed to the system.
    ASSERT_TRUE(writer.truncate(5));
    writer.write(big);
    // This drops only the last byte of big, which was already handed to the system, so truncation
    // also cuts the file itself.
    ASSERT_TRUE(writer.truncate(5 + big.size() - 1));
    writer.write("|end");
    // A length past the current size returns false and leaves the content as it is.
    EXPECT_FALSE(writer.truncate(writer.size() + 1)); // nothing to drop beyond the end
    ASSERT_TRUE(writer.commit()) << writer.errorString().toStdString();
    // Expected: "kept|", big without its last byte, then "|end".
    EXPECT_EQ(fileBytes(path), "kept|" + big.left(big.size() - 1) + "|end");
}

TEST(SafeFileWriter, ALibraryWritingTheTemporaryByNameGetsItsFileInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    putFile(path, "old book");
    SafeFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    // temporaryPath lets code that opens files by name write the temporary; commit then renames
    // whatever that file holds over the target.
    const QString temporary = writer.temporaryPath();
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_NE(temporary, path);
    // As a library would: opened by name, emptied, written, closed.
    std::FILE *f = std::fopen(QFile::encodeName(temporary).constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("new book", f);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(fileBytes(path), "old book"); // not before commit
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(fileBytes(path), "new book");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("book.xlsx")});
}

TEST(SafeFileWriter, AScratchFileIsReplacedWholeToo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.css"));
    putFile(path, "a much longer old rule that must not survive at the end");
    // Scratch durability still replaces the whole file, so nothing of the longer old content
    // remains at the end.
    SafeFileWriter writer(path, SafeFileWriter::Durability::Scratch);
    ASSERT_TRUE(writer.open());
    writer.write(".try\r\n{\r\n}\r\n");
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(fileBytes(path), ".try\r\n{\r\n}\r\n");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("preview.css")});
}

TEST(SafeFileWriter, AReadOnlyFileIsNotReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("locked.vb"));
    putFile(path, "kept");
    // A 0444 target must be refused with an error naming the path, with its content and the folder
    // left unchanged.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    QString error;
    EXPECT_FALSE(writeFileSafely(path, "new", &error));
    EXPECT_EQ(error, QStringLiteral("cannot write %1: it is read-only").arg(path));
    EXPECT_EQ(fileBytes(path), "kept");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("locked.vb")});
}
