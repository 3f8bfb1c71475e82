#include "cli_run.h"
#include "tools/transform/rules.h"
#include "xlsx_cells.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;

namespace {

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
    const auto run = test::runCli(folder.args(
        {QStringLiteral("--pattern"), QStringLiteral("*.frm; *.BAS"), QStringLiteral("--dry-run"),
         QStringLiteral("--results"), QStringLiteral("all.txt")}));
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("--- a/b.frm\n+++ b/b.frm\n@@ -1,3 +1,3 @@\n-Text1.Show\r\n+txtName.Show\r\n"
                                      " ' c\r\n x\r\n"
                                      "--- a/c.bas\n+++ b/c.bas\n@@ -1,1 +1,1 @@\n-Text1\r\n+txtName\r\n"
                                      "Nb Files : 3\n"
                                      "Nb Lines before changes : 5\n"
                                      "Nb Lines after changes : 5\n"
                                      "Average Lines / File before changes : 1.66666666666667\n"
                                      "Average Lines / File after changes : 1.66666666666667\n"));
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("Text1.Show\r\n' c\r\nx\r\n"));
    EXPECT_FALSE(QFile::exists(folder.dir.filePath(QStringLiteral("all.txt"))));
}

TEST(TransformCommand, JsonFiguresCountsSkippedFilesAndCountsWorkbook)
{
    TransformFolder folder;
    folder.write(QStringLiteral("bin.frm"), QByteArray("\0", 1));
    const QString xlsx = folder.dir.filePath(QStringLiteral("counts.xlsx"));
    const auto run = test::runCli(folder.args({QStringLiteral("--json"), QStringLiteral("--counts"), xlsx,
                                               QStringLiteral("--results"), QStringLiteral("all.txt")}));
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, QStringLiteral("orvala transform: skipped bin.frm: binary file (holds a NUL byte)\n"));
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("files")).toInt(), 3);
    EXPECT_EQ(o.value(QStringLiteral("linesBefore")).toInt(), 4);
    EXPECT_EQ(o.value(QStringLiteral("linesAfter")).toInt(), 4);
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("averageBefore")).toDouble(), 4.0 / 3.0);
    const QJsonArray counts = o.value(QStringLiteral("counts")).toArray();
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("rule")).toInt(), 2);
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("word")).toString(), QStringLiteral("'"));
    EXPECT_EQ(counts[0].toObject().value(QStringLiteral("perFile")).toObject(),
              (QJsonObject{{QStringLiteral("A.frm"), 1}, {QStringLiteral("b.frm"), 2}, {QStringLiteral("bin.frm"), 0}}));
    EXPECT_EQ(o.value(QStringLiteral("skipped")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("file"), QStringLiteral("bin.frm")},
                                      {QStringLiteral("reason"), QStringLiteral("binary file (holds a NUL byte)")}}}));
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("txtName.Show\r\n' c\r\nx\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("all.txt")), QByteArray("y\r\ntxtName.Show\r\n' c\r\nx\r\n"));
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
        {{QStringLiteral("transform"), QStringLiteral("--rules"), folder.rules, QStringLiteral("--dir"),
          folder.dir.filePath(QStringLiteral("nowhere"))},
         "no such folder"},
    };
    for (const auto &c : cases) {
        const auto run = test::runCli(c.args);
        EXPECT_EQ(run.exit, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(folder.read(QStringLiteral("b.frm")), QByteArray("Text1.Show\r\n' c\r\nx\r\n"));
}
