/*
 * Runs the transform command through test::runCli on a temporary folder and checks its standard
 * output, its error text and its exit code: 0 when all went well, 1 when a file was skipped, 2 for
 * usage errors. The tests cover a dry run, JSON figures with per-file counts and a workbook,
 * refused arguments, a pattern that matches nothing, and a read-only file. The rule file holds one
 * change of Text1 into txtName and one count of lines without ' on the left.
 */
#include "cli_run.h"
#include "tools/transform/rules.h"
#include "xlsx_cells.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace orvala;

namespace {

// Builds a fresh folder for each test: b.frm with three CR LF lines, A.frm and c.bas with one line
// each, n.txt, and the rule file beside them.
struct TransformFolder {
    QTemporaryDir dir;
    QString rules;

    TransformFolder()
    {
        write(QStringLiteral("b.frm"), "Text1.Show\r\n' c\r\nx\r\n");
        write(QStringLiteral("A.frm"), "y\r\n");
        write(QStringLiteral("c.bas"), "Text1\r\n");
        write(QStringLiteral("n.txt"), "not listed\r\n");
        rules = dir.filePath(QStringLiteral("rules.txt"));
        // A rule's fields are operation, text, position, condition, word and place. The first rule
        // is operation 0, the change; the second is operation 3, the count.
        transform::writeRuleFile(rules, {{"0", "Text1", "-1", "0", "txtName", "-1"},
                                         {"3", "", "-1", "1", "'", "0"}});
    }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QStringList args(const QStringList &more) const
    {
        return QStringList{QStringLiteral("transform"), QStringLiteral("--rules"), rules, QStringLiteral("--dir"),
                           dir.path()} +
               more;
    }
};

} // namespace

TEST(TransformCommand, DryRunPrintsDiffsThenFiguresAndChangesNothing)
{
    TransformFolder folder;
    // "*.frm; *.BAS" takes b.frm, A.frm and c.bas but not n.txt, so both patterns apply and case
    // does not matter in them.
    const auto run = test::runCli(folder.args(
        {QStringLiteral("--pattern"), QStringLiteral("*.frm; *.BAS"), QStringLiteral("--dry-run"),
         QStringLiteral("--results"), QStringLiteral("all.txt")}));
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    // A diff is printed only for files that the change rule touches, with each line's CR LF kept;
    // A.frm holds no Text1 and gets no diff. The figures count 3 files and 3 + 1 + 1 = 5 lines, so
    // each average is 5 / 3, printed to fifteen significant digits.
    EXPECT_EQ(run.out, QStringLiteral("--- a/b.frm\n+++ b/b.frm\n@@ -1,3 +1,3 @@\n-Text1.Show\r\n+txtName.Show\r\n"
                                      " ' c\r\n x\r\n"
                                      "--- a/c.bas\n+++ b/c.bas\n@@ -1,1 +1,1 @@\n-Text1\r\n+txtName\r\n"
                                      "Nb Files : 3\n"
                                      "Nb Lines before changes : 5\n"
                                      "Nb Lines after changes : 5\n"
                                      "Average Lines / File before changes : 1.66666666666667\n"
                                      "Average Lines / File after changes : 1.66666666666667\n"));
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("Text1.Show\r\n' c\r\nx\r\n"));
    // A dry run writes neither the files nor the results file.
    EXPECT_FALSE(QFile::exists(folder.dir.filePath(QStringLiteral("all.txt"))));
}

TEST(TransformCommand, JsonFiguresCountsSkippedFilesAndCountsWorkbook)
{
    TransformFolder folder;
    // A single NUL byte makes this .frm file binary, so it is skipped.
    folder.write(QStringLiteral("bin.frm"), QByteArray("\0", 1));
    const QString xlsx = folder.dir.filePath(QStringLiteral("counts.xlsx"));
    const auto run = test::runCli(folder.args({QStringLiteral("--json"), QStringLiteral("--counts"), xlsx,
                                               QStringLiteral("--results"), QStringLiteral("all.txt")}));
    // Exit 1 because one file was skipped, even though the others were changed.
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, QStringLiteral("orvala transform: skipped bin.frm: binary file (holds a NUL byte)\n"));
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // The skipped file is not counted as one.
    EXPECT_EQ(o.value(QStringLiteral("files")).toInt(), 2);
    // Without --pattern only the .frm files are taken. A.frm and b.frm give 1 + 3 = 4 lines and an
    // average of 4 / 2 = 2.
    EXPECT_EQ(o.value(QStringLiteral("linesBefore")).toInt(), 4);
    EXPECT_EQ(o.value(QStringLiteral("linesAfter")).toInt(), 4);
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("averageBefore")).toDouble(), 2.0);
    const QJsonArray counts = o.value(QStringLiteral("counts")).toArray();
    ASSERT_EQ(counts.size(), 1);
    // Rule numbers count from 1, so the count rule, second in the file, is rule 2.
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("rule")).toInt(), 2);
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("word")).toString(), QStringLiteral("'"));
    // Counting lines without ' on the left: A.frm's "y" gives 1. In b.frm, "txtName.Show" and "x"
    // give 2, and "' c" is not counted. The skipped bin.frm still appears, with 0.
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("perFile")).toObject(),
              (QJsonObject{{QStringLiteral("A.frm"), 1}, {QStringLiteral("b.frm"), 2}, {QStringLiteral("bin.frm"), 0}}));
    EXPECT_EQ(o.value(QStringLiteral("skipped")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("file"), QStringLiteral("bin.frm")},
                                      {QStringLiteral("reason"), QStringLiteral("binary file (holds a NUL byte)")}}}));
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("txtName.Show\r\n' c\r\nx\r\n"));
    // The results file joins the files' lines after the change, A.frm before b.frm.
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("y\r\ntxtName.Show\r\n' c\r\nx\r\n"));
    // The workbook's Export sheet lists the file names across row 1, starting at column B. Row 2
    // holds the counted word and then one count per file.
    EXPECT_EQ(test::xlsxCells(xlsx),
              (QStringList{QStringLiteral("Export!B1=A.frm"), QStringLiteral("Export!C1=b.frm"),
                           QStringLiteral("Export!D1=bin.frm"), QStringLiteral("Export!A2='"),
                           QStringLiteral("Export!B2=n:1"), QStringLiteral("Export!C2=n:2"),
                           QStringLiteral("Export!D2=n:0")}));
}

TEST(TransformCommand, UsageErrorsAndUnreadableRuleFile)
{
    TransformFolder folder;
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{QStringLiteral("transform"), QStringLiteral("--dir"), folder.dir.path()}, "--rules is required"},
        {folder.args({QStringLiteral("--bogus")}), "Unknown option 'bogus'"},
        {{QStringLiteral("transform"), QStringLiteral("--rules"), folder.dir.filePath(QStringLiteral("none.txt")),
          QStringLiteral("--dir"), folder.dir.path()},
         "cannot read the rule file"},
        {{QStringLiteral("transform"), QStringLiteral("--rules"), folder.dir.filePath(QStringLiteral("b.frm")),
          QStringLiteral("--dir"), folder.dir.path()},
         "b.frm': line 1: \"Text1.Show\" is not a rule's operation (a number from -1 to 3)\n"},
        {folder.args({QStringLiteral("--pattern"), QStringLiteral("../*.frm")}), "holds no '/'"},
        {folder.args({QStringLiteral("--pattern"), QStringLiteral("*/*.frm")}), "holds no '/'"},
        {{QStringLiteral("transform"), QStringLiteral("--rules"), folder.rules, QStringLiteral("--dir"),
          folder.dir.filePath(QStringLiteral("nowhere"))},
         "no such folder"},
    };
    // Every case must fail with exit 2, name its problem on standard error and print nothing on
    // standard output.
    for (const auto &c : cases) {
        const auto run = test::runCli(c.args);
        EXPECT_EQ(run.exit, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("Text1.Show\r\n' c\r\nx\r\n"));
}

TEST(TransformCommand, NothingMatchedCountsNoFile)
{
    TransformFolder folder;
    // An empty pattern matches nothing. The JSON still reports 0 files and an average of 0; the -1
    // fallbacks would show if either key were missing.
    const auto run = test::runCli(folder.args({QStringLiteral("--pattern"), QString(), QStringLiteral("--json")}));
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("files")).toInt(-1), 0);
    EXPECT_EQ(o.value(QStringLiteral("averageBefore")).toDouble(-1), 0.0);
    const auto plain = test::runCli(folder.args({QStringLiteral("--pattern"), QStringLiteral("*.none")}));
    EXPECT_TRUE(plain.out.startsWith(QStringLiteral("Nb Files : 0\n"))) << plain.out.toStdString();
}

TEST(TransformCommand, AReadOnlyFileFailsTheRunAndNoRulesIsNothingToDo)
{
    TransformFolder folder;
    // A read-only b.frm is skipped with its reason and left as it was, so the run exits with 1.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.dir.filePath(QStringLiteral("b.frm"))).constData(), 0444), 0);
    const auto run = test::runCli(folder.args({}));
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, QStringLiteral("orvala transform: skipped b.frm: read-only file\n"));
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("Text1.Show\r\n' c\r\nx\r\n"));

    // An empty rule file is not an error: the run exits with 0 and prints a note on standard
    // error. The figures still count A.frm and b.frm, the read-only file included.
    ASSERT_TRUE(transform::writeRuleFile(folder.rules, {}));
    const auto empty = test::runCli(folder.args({}));
    EXPECT_EQ(empty.exit, 0);
    EXPECT_EQ(empty.err, QStringLiteral("orvala transform: the rule file holds no rules: nothing to do\n"));
    EXPECT_TRUE(empty.out.startsWith(QStringLiteral("Nb Files : 2\n"))) << empty.out.toStdString();
}
