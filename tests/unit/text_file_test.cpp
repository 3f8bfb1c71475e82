#include "app/code_page.h"
#include "app/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
} // namespace

TEST(CodePage, WritesWindows1252Bytes)
{
    EXPECT_EQ(toWindows1252(QStringLiteral("Propriétés")), QByteArray("Propri\xE9t\xE9s"));
    EXPECT_EQ(toWindows1252(QStringLiteral("€ “x” – Œ")), QByteArray("\x80 \x93x\x94 \x96 \x8C"));
    // No place in the code page: one '?' per character.
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

TEST(CodePage, NonAsciiAnywhereInALongLine)
{
    // ASCII is narrowed sixteen characters at a time: a character outside ASCII at
    // the end of such a block, at its start, or in the tail after the last one
    // must still be encoded on its own.
    const QString text = QStringLiteral("0123456789abcde\u00E9") + QStringLiteral("0123456789abcdef")
                         + QStringLiteral("\u01000123456789abcde") + QStringLiteral("\u20ACx\u0153");
    EXPECT_EQ(toWindows1252(text), QByteArray("0123456789abcde\xE9"
                                              "0123456789abcdef"
                                              "?0123456789abcde"
                                              "\x80x\x9C"));
}

TEST(CodePage, EveryByteReadsBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
    EXPECT_EQ(fromWindows1252("\xE9\x80"), QStringLiteral("é€"));
}

TEST(TextFile, SplitsLinesAtCrOrCrLfOnly)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\nb\r\n"), {QStringLiteral("a\nb")}},
        {QStringLiteral("\r\n\r\n"), {QString(), QString()}},
        {QStringLiteral("a\r\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFile, WritesCrLfInCodePageAndReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.vb"));
    ASSERT_TRUE(writeTextFile(path, {QStringLiteral("#Region \"Propriétés\""), QString(), QStringLiteral("x\ny")}));
    EXPECT_EQ(fileBytes(path), QByteArray("#Region \"Propri\xE9t\xE9s\"\r\n\r\nx\ny\r\n"));

    ASSERT_TRUE(writeTextFile(path, {QStringLiteral("short")}));
    EXPECT_EQ(fileBytes(path), QByteArray("short\r\n"));
    EXPECT_EQ(readTextFile(path), QStringList{QStringLiteral("short")});
}

TEST(TextFile, FailedWriteLeavesNothingBehind)
{
    QTemporaryDir dir;
    EXPECT_FALSE(writeTextFile(dir.filePath(QStringLiteral("missing/folder/out.txt")), {QStringLiteral("x")}));
    EXPECT_FALSE(readTextFile(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}

// A file of several megabytes, written line by line: every line arrives once, in
// order, whatever the size of the pieces the writer sends to the disk.
TEST(TextFile, LargeFileKeepsEveryLineInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.vb"));
    TextFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    QByteArray expected;
    for (int i = 0; i < 200'000; ++i) {
        // One line, halfway, is longer than the writer's chunk of 2 MiB.
        const QString line = i == 100'000 ? QString(3 << 20, QLatin1Char('x')) + QStringLiteral("é")
                                          : QStringLiteral("    Private z_COLUMN_%1 As String ' é").arg(i);
        writer.writeLine(line);
        expected += toWindows1252(line) + "\r\n";
    }
    ASSERT_TRUE(writer.commit());
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}
