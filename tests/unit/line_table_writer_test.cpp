#include "gen/line_table_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala::gen;

TEST(LineTableWriter, WritesIndentedRowsWithVariables)
{
    MemorySink sink;
    LineTableWriter w(sink, {{QStringLiteral("png"), QStringLiteral("Shop")}});
    w.line(0, u"Public Class base_$png$");
    w.blank();
    {
        LineTableWriter::Scope loop(w, {{QStringLiteral("T"), QStringLiteral("ORDERS")}});
        w.line(4, u"Dim y_$T$ As New $T$ ' costs $$5");
    }
    w.raw(8, QStringLiteral("Value = \"$not a variable$\""));
    EXPECT_EQ(sink.lines, (QStringList{QStringLiteral("Public Class base_Shop"), QString(),
                                       QStringLiteral("    Dim y_ORDERS As New ORDERS ' costs $5"),
                                       QStringLiteral("        Value = \"$not a variable$\"")}));
    EXPECT_FALSE(w.vars().contains(QStringLiteral("T"))); // the scope restored the variables
    {
        LineTableWriter::Scope shadow(w, {{QStringLiteral("png"), QStringLiteral("Other")}});
        EXPECT_EQ(w.expand(u"$png$"), QStringLiteral("Other"));
    }
    EXPECT_EQ(w.expand(u"$png$"), QStringLiteral("Shop")); // a shadowed variable comes back
}

TEST(LineTableWriter, UnknownVariableIsAnError)
{
    MemorySink sink;
    LineTableWriter w(sink);
    EXPECT_THROW(w.line(0, u"Class $missing$"), UnknownTemplateVariable);
    EXPECT_THROW(w.line(0, u"Unclosed $dollar"), UnknownTemplateVariable);
    EXPECT_TRUE(sink.lines.isEmpty());
}

TEST(FileSink, EchoesWhatItWritesAndSkipsWhenTheFileCannotOpen)
{
    QTemporaryDir dir;
    QStringList echoed;
    FileSink sink(dir.filePath(QStringLiteral("a.vb")), [&](const QString &l) { echoed.append(l); });
    ASSERT_TRUE(sink.isOpen());
    LineTableWriter w(sink);
    w.line(2, u"#Region \"Propriétés\"");
    ASSERT_TRUE(sink.commit());
    QFile f(dir.filePath(QStringLiteral("a.vb")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("  #Region \"Propri\xE9t\xE9s\"\r\n"));
    EXPECT_EQ(echoed, QStringList{QStringLiteral("  #Region \"Propriétés\"")});

    FileSink broken(dir.filePath(QStringLiteral("no/such/dir/b.vb")), [&](const QString &l) { echoed.append(l); });
    EXPECT_FALSE(broken.isOpen());
    broken.writeLine(QStringLiteral("lost"));
    EXPECT_FALSE(broken.commit());
    EXPECT_EQ(echoed.size(), 1);
}
