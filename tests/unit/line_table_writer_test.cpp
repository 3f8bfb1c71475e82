/*
 * Tests the line writer, which expands $name$ variables from scoped values and indents each row,
 * using both a memory sink and a file sink. A Scope adds or shadows variables while it lives and
 * restores them when destroyed. "$$" stands for one dollar, and raw lines skip expansion. An
 * unknown or unclosed variable throws and leaves nothing of its line in the sink. The file sink
 * writes Windows-1252 with CRLF line ends and can echo each line as text.
 */
#include "gen/line_table_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala::gen;

TEST(LineTableWriter, WritesIndentedRowsWithVariables)
{
    MemorySink sink;
    LineTableWriter w(sink, {{QStringLiteral("png"), QStringLiteral("Shop")}});
    // The first argument is the indent in spaces: 0, 4 and 8 in this test.
    w.line(0, u"Public Class base_$png$");
    w.blank();
    {
        LineTableWriter::Scope loop(w, {{QStringLiteral("T"), QStringLiteral("ORDERS")}});
        w.line(4, u"Dim y_$T$ As New $T$ ' costs $$5");
    }
    // raw takes finished text, so the $...$ in it is written as it stands.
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
    // An unclosed dollar counts as an unknown variable too.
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
    // In the file "é" becomes the single byte E9 and the line ends with CRLF, while the echo gets
    // the text without a line end.
    EXPECT_EQ(f.readAll(), QByteArray("  #Region \"Propri\xE9t\xE9s\"\r\n"));
    EXPECT_EQ(echoed, QStringList{QStringLiteral("  #Region \"Propriétés\"")});

    FileSink broken(dir.filePath(QStringLiteral("no/such/dir/b.vb")), [&](const QString &l) { echoed.append(l); });
    EXPECT_FALSE(broken.isOpen());
    // A sink that failed to open accepts the line but neither writes nor echoes it, so echoed
    // still holds one entry, and commit reports the failure.
    broken.writeLine(QStringLiteral("lost"));
    EXPECT_FALSE(broken.commit());
    EXPECT_EQ(echoed.size(), 1);
}

TEST(FileSink, WithoutAnEchoTheWriterEncodesEachLineInPlace)
{
    // Without an echo the writer fills the file's bytes itself: indents wider than
    // its blank run, literal text and values outside ASCII, "$$", and an unknown
    // variable, which must leave nothing of its line behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vb"));
    FileSink sink(path);
    ASSERT_TRUE(sink.isOpen());
    LineTableWriter w(sink, {{QStringLiteral("png"), QStringLiteral("Caf\u00E9")}});
    {
        LineTableWriter::Scope column(w, {{QStringLiteral("C"), QStringLiteral("Prix_\u20AC_0123456789abcdef")}});
        // An indent of 40 and a long value holding "€" (written as 0x80) exercise the writer
        // encoding a line in place.
        w.line(40, u"z_$C$ = \"Propriétés\" ' $$ $png$");
        // The expected bytes hold no trace of "lost": the failed line leaves nothing in the file.
        EXPECT_THROW(w.line(2, u"lost $C$ $missing$"), UnknownTemplateVariable);
        w.line(0, u"$C$");
    }
    w.blank();
    // The CJK character has no Windows-1252 form and is written as '?'.
    w.line(1, u"\u4E2D$png$");
    ASSERT_TRUE(sink.commit());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(40, ' ') + "z_Prix_\x80_0123456789abcdef = \"Propri\xE9t\xE9s\" ' $ Caf\xE9\r\n"
                               "Prix_\x80_0123456789abcdef\r\n"
                               "\r\n"
                               " ?Caf\xE9\r\n");
}

TEST(LineTableWriter, NestedScopesRestoreWhatEachShadowed)
{
    MemorySink sink;
    LineTableWriter w(sink, {{QStringLiteral("T"), QStringLiteral("outer")}});
    {
        // Scope a both shadows T and adds U. Leaving it removes U entirely, so a later $U$ throws.
        LineTableWriter::Scope a(w, {{QStringLiteral("T"), QStringLiteral("a")}, {QStringLiteral("U"), QStringLiteral("u")}});
        {
            LineTableWriter::Scope b(w, {{QStringLiteral("T"), QStringLiteral("b")}});
            w.line(0, u"$T$$U$");
        }
        w.line(0, u"$T$$U$");
    }
    w.line(0, u"$T$");
    EXPECT_THROW(w.line(0, u"$U$"), UnknownTemplateVariable);
    EXPECT_EQ(sink.lines, (QStringList{QStringLiteral("bu"), QStringLiteral("au"), QStringLiteral("outer")}));
}
