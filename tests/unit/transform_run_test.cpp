/*
 * Tests the transformation run end to end. Each test builds its source files in a fresh temporary
 * folder through SourceFolder, runs runTransformation with a rule list and options, and then
 * checks three things: the rewritten bytes, the figures and skipped list in RunResult, and that
 * nothing is left behind in the folder. The helpers rule and change build Rule values from C
 * strings, and residentKilobytes reads memory figures from /proc. Further tests cover links,
 * FIFOs, read-only files, unwritable folders, leftovers of a killed writer, memory on one huge
 * line, progress text, summaries and file-list matching.
 */
#include "app/safe_file_writer.h"
#include "tools/transform/run_summary.h"
#include "tools/transform/source_list.h"
#include "tools/transform/transform_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvala::transform;

namespace {

// Each C string is decoded as UTF-8, in the order the Rule fields take them, so literal non-ASCII
// rule text such as "Umsätze" reaches the run as a proper QString.
Rule rule(const char *op, const char *text, const char *position, const char *condition, const char *word,
          const char *place)
{
    return {QString::fromUtf8(op),        QString::fromUtf8(text), QString::fromUtf8(position),
            QString::fromUtf8(condition), QString::fromUtf8(word), QString::fromUtf8(place)};
}

// As the cases show, the second argument is the text sought and the fifth its replacement:
// change("b", "B") turns every b into B.
Rule change(const char *x, const char *y) { return rule("0", x, "-1", "0", y, "-1"); }

// A line of /proc/self/status ("VmRSS:", "VmHWM:"), in kB.
long residentKilobytes(const char *key)
{
    // Returns -1 when the file cannot be opened or no line starts with key. Otherwise it returns
    // the first token after the key, e.g. "VmRSS:   1234 kB" gives 1234.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A folder of source files for one run.
struct SourceFolder {
    // QTemporaryDir removes the folder and its contents when the SourceFolder goes out of scope,
    // so every test starts with an empty folder.
    QTemporaryDir dir;
    // Starts at the run's own default; RulesOnOneFile sets it to 1 to force every line to be read
    // in pieces.
    size_t longLine = RunOptions().longLine;

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        // The "<unreadable>" marker compares unequal to any expected content, including an empty
        // one, so a missing file fails the check rather than passing as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // Copies each argument into a fresh RunOptions, so a test only states what differs from the
    // defaults.
    RunResult run(const QList<Rule> &rules, const QStringList &files, const QString &results = QString(),
                  bool ltrim = false, bool rtrim = false, const RunHooks &hooks = {}) const
    {
        RunOptions o;
        o.rules = rules;
        o.folder = dir.path();
        o.files = files;
        o.resultsName = results;
        o.ltrim = ltrim;
        o.rtrim = rtrim;
        o.longLine = longLine;
        return runTransformation(o, hooks);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Hidden files are listed too, so a dot-named temporary file left by a run would show up in
    // the "nothing left behind" checks.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

// Each case gives the input bytes, the expected output bytes and the line counts before and after.
// Example: "a\nb\r\nc\rd" counts 3 lines ("a\nb", "c", "d"), because CR LF and a lone CR end a
// line while a lone LF stays inside one. Once changed, every line ends in CR LF.
TEST(TransformRun, RulesOnOneFile)
{
    const struct {
        const char *name;
        QList<Rule> rules;
        QByteArray in, out;
        // These are compared with linesBefore and linesAfter. For example, "remove inside" drops
        // one of 3 lines, giving 3 then 2.
        long long before, after;
    } cases[] = {
        {"no rules: the file is left as it is", {}, "a\nb\r\nc\rd", "a\nb\r\nc\rd", 3, 3},
        {"a changed file: every line ends CR LF, a lone LF stays inside", {change("b", "B")}, "a\nb\r\nc\rd",
         "a\nB\r\nc\r\nd\r\n", 3, 3},
        {"no notion of words, case matters", {change("Text1", "txtName")}, "Text1.Text = Text11\r\ntext1\r\n",
         "txtName.Text = txtName1\r\ntext1\r\n", 2, 2},
        {"replacement holding the text", {change("e", "ee")}, "here\r\n", "heeree\r\n", 1, 1},
        {"changes work on each other's result", {change("a", "b"), change("b", "c")}, "ab\r\n", "cc\r\n", 1, 1},
        {"insert before, remove, the inserted line stays",
         {rule("1", "' start", "0", "0", "Sub", "0"), rule("2", "", "-1", "0", "Sub", "0")},
         "Sub A()\r\nx\r\nEnd Sub\r\n", "' start\r\nx\r\nEnd Sub\r\n", 3, 3},
        {"remove inside", {rule("2", "kept text", "-1", "0", "Debug.Print", "1")},
         "a\r\n  Debug.Print x\r\nb\r\n", "a\r\nb\r\n", 3, 2},
        {"after-line rules test the changed line",
         {change("Form1", "frmMain"), rule("1", "DoEvents", "1", "0", "frmMain", "1")},
         "Form1.Show\r\nx\r\n", "frmMain.Show\r\nDoEvents\r\nx\r\n", 2, 3},
        {"after-line rules fire after a removed line",
         {rule("2", "", "-1", "0", "x", "1"), rule("1", "after", "1", "0", "x", "1")}, "x\r\ny\r\n",
         "after\r\ny\r\n", 2, 2},
        {"before-line rules test the line as read",
         {change("a", "b"), rule("2", "", "-1", "0", "b", "1")}, "a\r\n", "b\r\n", 1, 1},
        {"an empty file stays empty", {change("a", "b")}, "", "", 0, 0},
        {"Windows-1252 text and undefined bytes kept",
         {change("Umsätze", "Erlöse")}, "Ums\xE4tze \x81\x8D\x8F\x90\x9D \x80\r\n",
         "Erl\xF6se \x81\x8D\x8F\x90\x9D \x80\r\n", 1, 1},
        {"UTF-8 text: rules matched and written in UTF-8", {change("Umsätze", "Erlöse")},
         "Ums\xC3\xA4tze \xE2\x82\xAC\r\n", "Erl\xC3\xB6se \xE2\x82\xAC\r\n", 1, 1},
        {"byte-order mark kept and not part of line 1",
         {change("Umsätze", "Erlöse"), rule("1", "' top", "0", "0", "Erl", "0"), rule("1", "' Ums", "0", "0", "Ums", "0")},
         "\xEF\xBB\xBFUms\xC3\xA4tze\r\n", "\xEF\xBB\xBF' Ums\r\nErl\xC3\xB6se\r\n", 1, 2},
        {"LF file stays LF, last line gains LF", {rule("1", "added", "1", "0", "a", "0")}, "a\nb",
         "a\nadded\nb\n", 2, 3},
        {"no line end at all gains CR LF", {change("b", "x")}, "abc", "axc\r\n", 1, 1},
        {"changes that undo each other leave the file", {change("a", "b"), change("b", "a")}, "a\ra", "a\ra", 2, 2},
        {"a replacement that empties a line, with the stopping rule", {change("aa", "")}, "aaaa\r\nbaab\r\n",
         "aa\r\nbb\r\n", 2, 2},
        {"on right, only the first occurrence counts", {rule("2", "", "-1", "0", "ab", "2")}, "ab ab\r\nx ab\r\n",
         "ab ab\r\n", 2, 1},
        {"an empty text changes nothing", {change("", "z")}, "abc\r\n", "abc\r\n", 1, 1},
        {"a text Windows-1252 cannot hold is not a '?'",
         {change("\u2192", "to"), rule("2", "", "-1", "0", "\u2192", "1")}, "a?b\r\n", "a?b\r\n", 1, 1},
    };
    // Each case once with its lines held whole, once with every line read in
    // pieces from the file, as a line too long to hold is: the same text comes out.
    for (const size_t longLine : {RunOptions().longLine, size_t(1)}) {
        // A new folder per case keeps one case's files and results from touching the next.
        for (const auto &c : cases) {
            SourceFolder folder;
            folder.longLine = longLine;
            folder.write(QStringLiteral("Form1.frm"), c.in);
            const RunResult r = folder.run(c.rules, {QStringLiteral("Form1.frm")});
            const std::string name = std::string(c.name) + (longLine == 1 ? " (read in pieces)" : "");
            EXPECT_EQ(folder.read(QStringLiteral("Form1.frm")), c.out) << name;
            // A file counts as changed only when its bytes differ. The "changes that undo each
            // other" case rewrites a to b and back, so it counts 0.
            EXPECT_EQ(r.changedFiles, c.in == c.out ? 0 : 1) << name;
            EXPECT_EQ(r.linesBefore, c.before) << name;
            EXPECT_EQ(r.linesAfter, c.after) << name;
            EXPECT_TRUE(r.skipped.isEmpty()) << name;
            // Only the source file may remain after the run; no temporary or backup file is left.
            EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Form1.frm")}) << name << ": nothing left behind";
        }
    }
}

// Both files are trimmed on both sides, so "  ins  " is inserted as "ins" and "  x = 1  " becomes
// "x = 1". b.bas keeps its LF line ends.
TEST(TransformRun, CountsTrimsResultsFileAndFigures)
{
    SourceFolder folder;
    folder.write(QStringLiteral("a.bas"), "' note\r\n  x = 1  \r\n");
    folder.write(QStringLiteral("b.bas"), "y\nz\n' c\n");
    const QList<Rule> rules{rule("3", "", "-1", "1", "'", "0"), rule("1", "  ins  ", "0", "0", "x", "1"),
                            rule("3", "", "-1", "0", "z", "2")};
    const RunResult r = folder.run(rules, {QStringLiteral("a.bas"), QStringLiteral("b.bas")}, QStringLiteral("all.txt"),
                                   true, true);
    EXPECT_EQ(folder.read(QStringLiteral("a.bas")), QByteArray("' note\r\nins\r\nx = 1\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("b.bas")), QByteArray("y\nz\n' c\n"));
    // Each line in the results file keeps the end its own file got.
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("' note\r\nins\r\nx = 1\r\ny\nz\n' c\n"));
    // With two files, the averages are 5 lines / 2 = 2.5 before and 6 / 2 = 3 after; figureText
    // drops a trailing ".0".
    EXPECT_EQ(r.divisor, 2);
    EXPECT_EQ(r.linesBefore, 5);
    EXPECT_EQ(r.linesAfter, 6);
    EXPECT_EQ(figureText(r.averageBefore()), QStringLiteral("2.5"));
    EXPECT_EQ(figureText(r.averageAfter()), QStringLiteral("3"));
    const std::vector<std::vector<long long>> counts{{1, 2}, {0, 0}, {0, 1}};
    EXPECT_EQ(r.counts, counts);
}

// With no files the divisor is 1 rather than the file count 0, and the line totals stay 0.
TEST(TransformRun, EmptyListAndProgressText)
{
    SourceFolder folder;
    const RunResult empty = folder.run({change("a", "b")}, {}, QStringLiteral("all.txt"));
    EXPECT_EQ(empty.divisor, 1);
    EXPECT_EQ(empty.linesBefore, 0);
    EXPECT_EQ(empty.linesAfter, 0);
    // The results file is still created, even though it is empty.
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray());
    // figureText writes 15 significant digits here.
    EXPECT_EQ(figureText(2.0 / 3.0), QStringLiteral("0.666666666666667"));

    for (const char *name : {"1.frm", "2.frm", "3.frm"})
        folder.write(QString::fromLatin1(name), "x\r\n");
    QStringList shown;
    RunHooks hooks;
    // Only the text is kept; the int argument is ignored.
    hooks.progress = [&](int, const QString &text) { shown << text; };
    folder.run({}, {QStringLiteral("1.frm"), QStringLiteral("2.frm"), QStringLiteral("3.frm")}, QString(), false, false,
               hooks);
    const QString base = folder.dir.path() + QLatin1Char('/');
    // Each message is the file's full path and the share of files done before it. For 3 files: 0/3
    // gives ".%", 1/3 gives "33.3%" and 2/3 gives "66.7%".
    EXPECT_EQ(shown, (QStringList{base + QStringLiteral("1.frm .%"), base + QStringLiteral("2.frm 33.3%"),
                                  base + QStringLiteral("3.frm 66.7%")}));

    const struct {
        long long i, n;
        const char *text;
    } percents[] = {{0, 3, "."}, {1, 2, "50."}, {2, 3, "66.7"}, {1, 8, "12.5"}, {1, 1000, ".1"},
                    {1, 3000, "."}, {999, 1000, "99.9"}, {5, 10, "50."}, {1999, 2000, "100."}};
    // There is one decimal, a leading zero is dropped and a trailing zero is dropped but the point
    // kept. Examples: 1/2 gives "50.", 1/1000 gives ".1", 1/3000 (0.033%) rounds to ".", and
    // 1999/2000 (99.95%) rounds to "100.".
    for (const auto &p : percents)
        EXPECT_EQ(progressPercent(p.i, p.n), QString::fromLatin1(p.text)) << p.i << "/" << p.n;
}

// The folder mixes an ordinary file, a user's "Form1.old" that must survive, a file holding a NUL
// byte, a name that does not exist and a symlink, to check that a run loses none of them.
TEST(TransformRun, NeverLosesAFile)
{
    SourceFolder folder;
    folder.write(QStringLiteral("Form1.frm"), "Text1\r\n");
    folder.write(QStringLiteral("Form1.old"), "the user's own file\r\n");
    folder.write(QStringLiteral("Data.frm"), QByteArray("Text1\0binary", 12));
    folder.write(QStringLiteral("Target.txt"), "Text1\r\n");
    // A non-default mode, checked again after the run, shows that the rewritten file keeps its
    // permission bits.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.dir.filePath(QStringLiteral("Form1.frm"))).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("Target.txt"), folder.dir.filePath(QStringLiteral("Link.frm"))));
    const QStringList files{QStringLiteral("Data.frm"), QStringLiteral("Form1.frm"), QStringLiteral("Gone.frm"),
                            QStringLiteral("Link.frm")};
    // Only Form1.frm and Link.frm are read. The change reaches Target.txt through the link, while
    // the link itself stays a symlink.
    const RunResult r = folder.run({change("Text1", "txtName")}, files, QStringLiteral("all.txt"));

    EXPECT_EQ(folder.read(QStringLiteral("Form1.frm")), QByteArray("txtName\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("Form1.old")), QByteArray("the user's own file\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("Data.frm")), QByteArray("Text1\0binary", 12));
    EXPECT_EQ(folder.read(QStringLiteral("Target.txt")), QByteArray("txtName\r\n"));
    EXPECT_TRUE(QFileInfo(folder.dir.filePath(QStringLiteral("Link.frm"))).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.dir.filePath(QStringLiteral("Form1.frm"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Skipped files are listed in the order of the file list: Data.frm comes before Gone.frm.
    ASSERT_EQ(r.skipped.size(), 2);
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("Data.frm"));
    EXPECT_EQ(r.skipped[0].reason, QStringLiteral("binary file (holds a NUL byte)"));
    EXPECT_EQ(r.skipped[1].file, QStringLiteral("Gone.frm"));
    EXPECT_TRUE(r.skipped[1].reason.startsWith(QStringLiteral("cannot read"))) << r.skipped[1].reason.toStdString();
    // A skipped file counts neither as a file nor by its lines.
    EXPECT_EQ(r.fileCount, 2);
    // Two files with one line each give an average of 1. The results file holds the text of both
    // in list order.
    EXPECT_EQ(r.divisor, 2);
    EXPECT_EQ(r.linesBefore, 2);
    EXPECT_EQ(figureText(r.averageBefore()), QStringLiteral("1"));
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("txtName\r\ntxtName\r\n"));
}

// Both files are writable by anyone, but the folder is 0555. Since neither file is rewritten and
// their lines are not counted, the run needs to create a new file in the folder to rewrite one.
TEST(TransformRun, FolderThatCannotTakeANewFileLeavesItsFilesAlone)
{
    SourceFolder folder;
    folder.write(QStringLiteral("a.frm"), "Text1\r\n");
    folder.write(QStringLiteral("b.frm"), "Text1\r\n");
    // The files themselves may be written by anyone: the folder is what refuses.
    for (const char *name : {"a.frm", "b.frm"})
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path(QString::fromLatin1(name))).constData(), 0666), 0);
    const QByteArray path = QFile::encodeName(folder.dir.path());
    ASSERT_EQ(::chmod(path.constData(), 0555), 0);
    // Root writes anywhere: the run is made as an ordinary user then.
    const bool root = ::geteuid() == 0;
    // Running as root would ignore the folder's mode, so the effective user is switched; the test
    // is skipped if that fails.
    if (root && ::seteuid(65534) != 0)
        GTEST_SKIP() << "cannot act as an unprivileged user";
    const RunResult r = folder.run({change("Text1", "txtName")}, {QStringLiteral("a.frm"), QStringLiteral("b.frm")});
    // Privileges are restored before the folder is made writable again with 0700, so QTemporaryDir
    // can remove it at the end.
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(path.constData(), 0700);
    EXPECT_EQ(folder.read(QStringLiteral("a.frm")), QByteArray("Text1\r\n"));
    ASSERT_EQ(r.skipped.size(), 2);
    EXPECT_EQ(r.skipped[0].reason, QStringLiteral("cannot write: Permission denied"));
    // Skipped files add no lines, so the total stays 0.
    EXPECT_EQ(r.linesBefore, 0);
}

TEST(TransformRun, ResultsFileInTheListIsNotTransformed)
{
    SourceFolder folder;
    folder.write(QStringLiteral("a.frm"), "Text1\r\n");
    folder.write(QStringLiteral("all.frm"), "old results\r\n");
    // The pattern "*.FRM" matches lower-case ".frm" names, so matching ignores case. The list
    // therefore includes the results file all.frm.
    const QStringList listed = matchingFiles(folder.dir.path(), QStringLiteral("*.FRM"));
    ASSERT_EQ(listed, (QStringList{QStringLiteral("a.frm"), QStringLiteral("all.frm")}));
    // Whatever name reaches it: the name itself, a path to it, a link to it.
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("all.frm")), folder.path(QStringLiteral("results.txt"))));
    // The results file is reached by its plain name, by a "./" path and through a symlink. Each
    // form must be recognised as the same file, left out of the transformed list, and overwritten
    // with the results.
    for (const QString &results : {QStringLiteral("all.frm"), QStringLiteral("./all.frm"), QStringLiteral("results.txt")}) {
        // Both files are rewritten before each pass, because the previous pass changed them.
        folder.write(QStringLiteral("a.frm"), "Text1\r\n");
        folder.write(QStringLiteral("all.frm"), "old results\r\n");
        const RunResult r = folder.run({change("Text1", "txtName")}, listed, results);
        EXPECT_EQ(r.files, QStringList{QStringLiteral("a.frm")}) << results.toStdString();
        // all.frm ends up holding only a.frm's transformed text, not its own old contents.
        EXPECT_EQ(folder.read(QStringLiteral("all.frm")), QByteArray("txtName\r\n")) << results.toStdString();
        EXPECT_TRUE(r.resultsError.isEmpty()) << r.resultsError.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("results.txt"))).isSymLink());

    // A name that is a path is taken as given, not joined onto the folder.
    QTemporaryDir elsewhere;
    const QString absolute = elsewhere.filePath(QStringLiteral("all.txt"));
    folder.write(QStringLiteral("a.frm"), "Text1\r\n");
    // An absolute results name lands in the other temporary folder, outside the source folder.
    const RunResult r = folder.run({change("Text1", "txtName")}, {QStringLiteral("a.frm")}, absolute);
    EXPECT_TRUE(r.resultsError.isEmpty()) << r.resultsError.toStdString();
    QFile written(absolute);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("txtName\r\n"));
}

// Link.frm and Target.frm are the same file. It is transformed once, under the first name in the
// list. If it were transformed twice, "e" would become "eeee" instead of "ee".
TEST(TransformRun, EachFileOnceWhateverNameReachesIt)
{
    SourceFolder folder;
    folder.write(QStringLiteral("Target.frm"), "e\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("Target.frm"), folder.path(QStringLiteral("Link.frm"))));
    const RunResult r = folder.run({change("e", "ee")}, {QStringLiteral("Link.frm"), QStringLiteral("Target.frm")});
    EXPECT_EQ(folder.read(QStringLiteral("Target.frm")), QByteArray("ee\r\n"));
    EXPECT_EQ(r.files, QStringList{QStringLiteral("Link.frm")});
    EXPECT_EQ(r.fileCount, 1);
    EXPECT_EQ(r.linesBefore, 1);
}

// The run happens on another thread so the test can give up after 20 seconds instead of hanging if
// the run opens the FIFO.
TEST(TransformRun, ALinkToAFifoIsSkippedWithoutWaiting)
{
    SourceFolder folder;
    const QByteArray fifo = QFile::encodeName(folder.path(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("pipe"), folder.path(QStringLiteral("p.frm"))));
    folder.write(QStringLiteral("q.frm"), "x\r\n");
    auto running = std::async(std::launch::async, [&] {
        return folder.run({change("x", "y")}, {QStringLiteral("p.frm"), QStringLiteral("q.frm")});
    });
    if (running.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let a run stuck on opening the FIFO go, then fail.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        running.wait();
        FAIL() << "the run waited on a FIFO";
    }
    const RunResult r = running.get();
    ASSERT_EQ(r.skipped.size(), 1);
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("p.frm"));
    // The FIFO is skipped by type, and q.frm after it is still transformed.
    EXPECT_EQ(r.skipped[0].reason, QStringLiteral("not a regular file"));
    EXPECT_EQ(folder.read(QStringLiteral("q.frm")), QByteArray("y\r\n"));
}

// The files are given an old modification time. If a file that no rule changes still has that time
// after the run, it was not rewritten. This holds both for rules that match nothing and for an
// empty rule list.
TEST(TransformRun, AFileThatNoRuleChangesKeepsItsBytesAndTimes)
{
    SourceFolder folder;
    const QByteArray cases[] = {"CR only\rno end", "kept\r\n", "LF\nlines\n"};
    const struct timespec old[2] = {{1078477622, 0}, {1078477622, 0}}; // 5 March 2004
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("%1.frm").arg(i);
        folder.write(name, cases[i]);
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.path(name)).constData(), old, 0), 0);
        files << name;
    }
    const auto modified = [&](const QString &name) {
        struct stat st {};
        ::stat(QFile::encodeName(folder.path(name)).constData(), &st);
        return st.st_mtim.tv_sec;
    };
    // In the first rule set both rules look for "absent", which no file holds. The second set is
    // empty, which sets noRules and changes the summary text.
    for (const QList<Rule> &rules : {QList<Rule>{change("absent", "x"), rule("2", "", "-1", "0", "absent", "1")},
                                     QList<Rule>{}}) {
        const RunResult r = folder.run(rules, files, QStringLiteral("all.txt"));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(folder.read(files[i]), cases[i]) << i;
            EXPECT_EQ(modified(files[i]), 1078477622) << i;
        }
        EXPECT_EQ(r.changedFiles, 0);
        EXPECT_EQ(r.fileCount, 3);
        // The counts are 2 + 1 + 2 = 5: "CR only\rno end" has 2 lines, "kept\r\n" has 1 and
        // "LF\nlines\n" has 2.
        EXPECT_EQ(r.linesBefore, 5);
        EXPECT_EQ(r.noRules, rules.isEmpty());
        EXPECT_EQ(runSummary(r, QStringLiteral("all.txt")),
                  rules.isEmpty() ? QStringLiteral("There are no rules: nothing to do. No file was changed.")
                                  : QStringLiteral("Files successfully changed and analyzed !"));
    }
    // all.txt is the only file the run adds.
    EXPECT_EQ(folder.entries(), (QStringList{QStringLiteral("0.frm"), QStringLiteral("1.frm"), QStringLiteral("2.frm"),
                                             QStringLiteral("all.txt")}));
}

// Two files are read-only. locked.frm would be changed, so it is skipped with "read-only file".
// untouched.frm needs no change, so it is read and counted like any other file.
TEST(TransformRun, AReadOnlyFileIsLeftAndListed)
{
    SourceFolder folder;
    folder.write(QStringLiteral("locked.frm"), "Text1\r\n");
    folder.write(QStringLiteral("untouched.frm"), "other\r\n");
    folder.write(QStringLiteral("open.frm"), "Text1\r\n");
    for (const char *name : {"locked.frm", "untouched.frm"})
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path(QString::fromLatin1(name))).constData(), 0444), 0);
    const RunResult r = folder.run({change("Text1", "txtName")},
                                   {QStringLiteral("locked.frm"), QStringLiteral("open.frm"), QStringLiteral("untouched.frm")},
                                   QStringLiteral("all.txt"));
    EXPECT_EQ(folder.read(QStringLiteral("locked.frm")), QByteArray("Text1\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("open.frm")), QByteArray("txtName\r\n"));
    ASSERT_EQ(r.skipped.size(), 1);
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("locked.frm"));
    EXPECT_EQ(r.skipped[0].reason, QStringLiteral("read-only file"));
    // A read-only file that no rule changes is read like any other.
    EXPECT_EQ(r.fileCount, 2);
    // The results file holds open.frm then untouched.frm; locked.frm is absent because it was
    // skipped.
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("txtName\r\nother\r\n"));
    EXPECT_EQ(runSummary(r, QStringLiteral("all.txt")), QStringLiteral("Not every file could be changed and analyzed.\n\n"
                                                                       "Files left unchanged:\nlocked.frm: read-only file"));
}

// A forked child opens a SafeFileWriter on Form1.frm, writes 3 MB and kills itself with SIGKILL.
// This leaves a second entry beside Form1.frm for the next run to remove.
TEST(TransformRun, TheNextRunRemovesWhatAKilledOneLeft)
{
    SourceFolder folder;
    folder.write(QStringLiteral("Form1.frm"), "Text1\r\n");
    // A run killed while it wrote a file's new text.
    const pid_t child = ::fork();
    if (child == 0) {
        orvala::SafeFileWriter writer(folder.path(QStringLiteral("Form1.frm")));
        writer.open();
        writer.write(QByteArray(3 * 1024 * 1024, 'x'));
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The listing includes hidden files, so the leftover is counted even if its name starts with a
    // dot.
    ASSERT_EQ(folder.entries().size(), 2) << folder.entries().join(QLatin1Char(' ')).toStdString();

    folder.run({change("Text1", "txtName")}, {QStringLiteral("Form1.frm")});
    // After a normal run, only the source file remains, and it is transformed.
    EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Form1.frm")});
    EXPECT_EQ(folder.read(QStringLiteral("Form1.frm")), QByteArray("txtName\r\n"));
}

TEST(TransformRun, ALongLineIsReadInPiecesNotHeld)
{
    // One 64 MB line: held whole it would take several times that; read in
    // pieces from its file it takes a few blocks.
    SourceFolder folder;
    // A 'T' is placed every 1000 bytes, so the change rule fires throughout the line: 67109 times
    // in 64 MiB.
    QByteArray line(64 * 1024 * 1024, 'a');
    for (qsizetype i = 0; i < line.size(); i += 1000)
        line[i] = 'T';
    folder.write(QStringLiteral("long.frm"), "Text1\r\n" + line + "\r\nlast\r\n");
    // Freeing the buffer before the fork keeps its 64 MB out of the child's memory figures.
    line.clear();
    line.squeeze();
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    // The child measures its peak resident size against its size before the run. It sends "growth
    // linesBefore linesAfter" through the pipe and exits with _exit.
    if (child == 0) {
        const long before = residentKilobytes("VmRSS:");
        const RunResult r = folder.run({change("T", "tt"), rule("1", "after", "1", "0", "tt", "0")},
                                       {QStringLiteral("long.frm")}, QStringLiteral("all.txt"));
        const QByteArray report = QByteArray::number(residentKilobytes("VmHWM:") - before) + ' ' +
                                  QByteArray::number(r.linesBefore) + ' ' + QByteArray::number(r.linesAfter);
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], report.constData(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    // At most 127 bytes are read into a zeroed buffer, so it stays NUL-terminated for
    // QByteArray(buffer).
    char buffer[128] = {};
    [[maybe_unused]] const ssize_t got = ::read(channel[0], buffer, sizeof buffer - 1);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    const QList<QByteArray> report = QByteArray(buffer).split(' ');
    ASSERT_EQ(report.size(), 3) << buffer;
    EXPECT_LT(report[0].toLong(), 32 * 1024) << "kB of memory for a 64 MB line";
    EXPECT_EQ(report[1], "3");
    EXPECT_EQ(report[2], "5"); // "after" follows the first two lines, whose changed text starts with "tt"

    const QByteArray out = folder.read(QStringLiteral("long.frm"));
    // Every T became "tt"; the short lines around it: "ttext1", "after", the line's end, "after", "last".
    EXPECT_EQ(out.size(), 64 * 1024 * 1024 + (64 * 1024 * 1024 / 1000 + 1) + 8 + 7 + 2 + 7 + 6);
    EXPECT_TRUE(out.startsWith("ttext1\r\nafter\r\nttaaa"));
    EXPECT_TRUE(out.endsWith("aa\r\nafter\r\nlast\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), out);
}

// Several ';'-separated patterns are trimmed, empty ones are dropped and the matches are merged.
// Directories such as sub.frm are excluded. The result is sorted without regard to case, so
// "_x.frm" (0x5F) sorts before "a", and "A.FRM" before "a.frm".
TEST(TransformFileList, MatchesSeveralPatternsInNameOrder)
{
    SourceFolder folder;
    for (const char *name : {"b.frm", "A.FRM", "a.frm", "c.bas", "d.txt", "_x.frm", "Zeta.Bas"})
        folder.write(QString::fromLatin1(name), "x");
    QDir(folder.dir.path()).mkdir(QStringLiteral("sub.frm"));
    EXPECT_EQ(matchingFiles(folder.dir.path(), QStringLiteral(" *.frm ; *.bas;")),
              (QStringList{QStringLiteral("_x.frm"), QStringLiteral("A.FRM"), QStringLiteral("a.frm"),
                           QStringLiteral("b.frm"), QStringLiteral("c.bas"), QStringLiteral("Zeta.Bas")}));
    EXPECT_EQ(matchingFiles(folder.dir.path(), QStringLiteral("?.txt")), QStringList{QStringLiteral("d.txt")});
    EXPECT_TRUE(matchingFiles(folder.dir.path(), QStringLiteral(" ; ")).isEmpty());
}
