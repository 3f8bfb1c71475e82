#include "tools/transform/source_list.h"
#include "tools/transform/transform_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace orvala::transform;

namespace {

Rule rule(const char *op, const char *text, const char *position, const char *condition, const char *word,
          const char *place)
{
    return {QString::fromUtf8(op),        QString::fromUtf8(text), QString::fromUtf8(position),
            QString::fromUtf8(condition), QString::fromUtf8(word), QString::fromUtf8(place)};
}

Rule change(const char *x, const char *y) { return rule("0", x, "-1", "0", y, "-1"); }

// A folder of source files for one run.
struct SourceFolder {
    QTemporaryDir dir;

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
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
        return runTransformation(o, hooks);
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

TEST(TransformRun, RulesOnOneFile)
{
    const struct {
        const char *name;
        QList<Rule> rules;
        QByteArray in, out;
        long long before, after;
    } cases[] = {
        {"no rules: every line ends CR LF, a lone LF stays inside", {}, "a\nb\r\nc\rd", "a\nb\r\nc\r\nd\r\n", 3, 3},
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
        {"no line end at all gains CR LF", {}, "abc", "abc\r\n", 1, 1},
        {"an empty text changes nothing", {change("", "z")}, "abc\r\n", "abc\r\n", 1, 1},
        {"a text Windows-1252 cannot hold is not a '?'",
         {change("\u2192", "to"), rule("2", "", "-1", "0", "\u2192", "1")}, "a?b\r\n", "a?b\r\n", 1, 1},
    };
    for (const auto &c : cases) {
        SourceFolder folder;
        folder.write(QStringLiteral("Form1.frm"), c.in);
        const RunResult r = folder.run(c.rules, {QStringLiteral("Form1.frm")});
        EXPECT_EQ(folder.read(QStringLiteral("Form1.frm")), c.out) << c.name;
        EXPECT_EQ(r.linesBefore, c.before) << c.name;
        EXPECT_EQ(r.linesAfter, c.after) << c.name;
        EXPECT_TRUE(r.skipped.isEmpty()) << c.name;
        EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("Form1.frm")}) << c.name << ": nothing left behind";
    }
}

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
    EXPECT_EQ(r.divisor, 2);
    EXPECT_EQ(r.linesBefore, 5);
    EXPECT_EQ(r.linesAfter, 6);
    EXPECT_EQ(figureText(r.averageBefore()), QStringLiteral("2.5"));
    EXPECT_EQ(figureText(r.averageAfter()), QStringLiteral("3"));
    const std::vector<std::vector<long long>> counts{{1, 2}, {0, 0}, {0, 1}};
    EXPECT_EQ(r.counts, counts);
}

TEST(TransformRun, EmptyListAndProgressText)
{
    SourceFolder folder;
    const RunResult empty = folder.run({change("a", "b")}, {}, QStringLiteral("all.txt"));
    EXPECT_EQ(empty.divisor, 1);
    EXPECT_EQ(empty.linesBefore, 0);
    EXPECT_EQ(empty.linesAfter, 0);
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray());
    EXPECT_EQ(figureText(2.0 / 3.0), QStringLiteral("0.666666666666667"));

    for (const char *name : {"1.frm", "2.frm", "3.frm"})
        folder.write(QString::fromLatin1(name), "x\r\n");
    QStringList shown;
    RunHooks hooks;
    hooks.progress = [&](int, const QString &text) { shown << text; };
    folder.run({}, {QStringLiteral("1.frm"), QStringLiteral("2.frm"), QStringLiteral("3.frm")}, QString(), false, false,
               hooks);
    const QString base = folder.dir.path() + QLatin1Char('/');
    EXPECT_EQ(shown, (QStringList{base + QStringLiteral("1.frm .%"), base + QStringLiteral("2.frm 33.3%"),
                                  base + QStringLiteral("3.frm 66.7%")}));

    const struct {
        long long i, n;
        const char *text;
    } percents[] = {{0, 3, "."}, {1, 2, "50."}, {2, 3, "66.7"}, {1, 8, "12.5"}, {1, 1000, ".1"},
                    {1, 3000, "."}, {999, 1000, "99.9"}, {5, 10, "50."}, {1999, 2000, "100."}};
    for (const auto &p : percents)
        EXPECT_EQ(progressPercent(p.i, p.n), QString::fromLatin1(p.text)) << p.i << "/" << p.n;
}

TEST(TransformRun, NeverLosesAFile)
{
    SourceFolder folder;
    folder.write(QStringLiteral("Form1.frm"), "Text1\r\n");
    folder.write(QStringLiteral("Form1.old"), "the user's own file\r\n");
    folder.write(QStringLiteral("Data.frm"), QByteArray("Text1\0binary", 12));
    folder.write(QStringLiteral("Target.txt"), "Text1\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(folder.dir.filePath(QStringLiteral("Form1.frm"))).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("Target.txt"), folder.dir.filePath(QStringLiteral("Link.frm"))));
    const QStringList files{QStringLiteral("Data.frm"), QStringLiteral("Form1.frm"), QStringLiteral("Gone.frm"),
                            QStringLiteral("Link.frm")};
    const RunResult r = folder.run({change("Text1", "txtName")}, files, QStringLiteral("all.txt"));

    EXPECT_EQ(folder.read(QStringLiteral("Form1.frm")), QByteArray("txtName\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("Form1.old")), QByteArray("the user's own file\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("Data.frm")), QByteArray("Text1\0binary", 12));
    EXPECT_EQ(folder.read(QStringLiteral("Target.txt")), QByteArray("txtName\r\n"));
    EXPECT_TRUE(QFileInfo(folder.dir.filePath(QStringLiteral("Link.frm"))).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.dir.filePath(QStringLiteral("Form1.frm"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_EQ(r.skipped.size(), 2);
    EXPECT_EQ(r.skipped[0].file, QStringLiteral("Data.frm"));
    EXPECT_EQ(r.skipped[0].reason, QStringLiteral("binary file (holds a NUL byte)"));
    EXPECT_EQ(r.skipped[1].file, QStringLiteral("Gone.frm"));
    EXPECT_TRUE(r.skipped[1].reason.startsWith(QStringLiteral("cannot read"))) << r.skipped[1].reason.toStdString();
    // Skipped files count as files, not their lines.
    EXPECT_EQ(r.divisor, 4);
    EXPECT_EQ(r.linesBefore, 2);
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("txtName\r\ntxtName\r\n"));
}

TEST(TransformRun, FolderThatCannotTakeANewFileLeavesItsFilesAlone)
{
    SourceFolder folder;
    folder.write(QStringLiteral("a.frm"), "Text1\r\n");
    folder.write(QStringLiteral("b.frm"), "Text1\r\n");
    const QByteArray path = QFile::encodeName(folder.dir.path());
    ASSERT_EQ(::chmod(path.constData(), 0555), 0);
    // Root writes anywhere: the run is made as an ordinary user then.
    const bool root = ::geteuid() == 0;
    if (root && ::seteuid(65534) != 0)
        GTEST_SKIP() << "cannot act as an unprivileged user";
    const RunResult r = folder.run({change("Text1", "txtName")}, {QStringLiteral("a.frm"), QStringLiteral("b.frm")});
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(path.constData(), 0700);
    EXPECT_EQ(folder.read(QStringLiteral("a.frm")), QByteArray("Text1\r\n"));
    ASSERT_EQ(r.skipped.size(), 2);
    EXPECT_TRUE(r.skipped[0].reason.startsWith(QStringLiteral("cannot create a temporary file")))
        << r.skipped[0].reason.toStdString();
    EXPECT_EQ(r.linesBefore, 0);
}

TEST(TransformRun, ResultsFileInTheListIsNotTransformed)
{
    SourceFolder folder;
    folder.write(QStringLiteral("a.frm"), "Text1\r\n");
    folder.write(QStringLiteral("all.frm"), "old results\r\n");
    const QStringList listed = matchingFiles(folder.dir.path(), QStringLiteral("*.FRM"));
    ASSERT_EQ(listed, (QStringList{QStringLiteral("a.frm"), QStringLiteral("all.frm")}));
    const RunResult r = folder.run({change("Text1", "txtName")}, listed, QStringLiteral("all.frm"));
    EXPECT_EQ(r.files, QStringList{QStringLiteral("a.frm")});
    EXPECT_EQ(folder.read(QStringLiteral("all.frm")), QByteArray("txtName\r\n"));
}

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
