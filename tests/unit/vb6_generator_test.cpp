/*
 * Tests the VB6 class generator. makeFolderChain must create every folder named before the last
 * separator, whether the separator is "/" or "\". runVb6Generation writes one .cls file per table
 * from a MemoryCatalogue. It reports each table through the Vb6Progress callbacks and echoes every
 * written line. A table whose columns cannot be read is skipped and its existing file kept. A
 * class file that cannot be written is reported as skipped while the run continues.
 */
#include "data/memory_catalogue.h"
#include "gen/vb6/folder_chain.h"
#include "gen/vb6/vb6_generator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;
using gen::vb6::Vb6Options;
using gen::vb6::runVb6Generation;

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns true only when every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// fill() is called before the tables are handed to the generator.
ColumnTypeTables filledTypes()
{
    ColumnTypeTables types;
    types.fill();
    return types;
}

data::MemoryCatalogue twoTables()
{
    data::MemoryCatalogue c;
    c.setColumns(QStringLiteral("A"), QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10}});
    c.setColumns(QStringLiteral("B"), QList<data::CatalogueColumn>{{QStringLiteral("NAME"), 200, 20}});
    // With nullopt, BROKEN's columns cannot be read, which the generator reports as a skipped
    // table.
    c.setColumns(QStringLiteral("BROKEN"), std::nullopt);
    return c;
}

} // namespace

TEST(Vb6FolderChain, CreatesEveryFolderBeforeASeparator)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Changing the current folder to root keeps the relative cases inside the temporary folder;
    // the previous folder is restored at the end.
    struct Case {
        QString path;        // given to makeFolderChain, relative to the current folder
        QStringList created; // folders that must exist afterwards
        QStringList absent;  // folders that must not
    };
    const Case cases[] = {
        {root + QStringLiteral("/a/b/c/"), {QStringLiteral("a/b/c")}, {}},
        {root + QStringLiteral("/d/e/file.cls"), {QStringLiteral("d/e")}, {QStringLiteral("d/e/file.cls")}},
        {root + QStringLiteral("\\f\\g\\"), {QStringLiteral("f/g")}, {}},
        {QStringLiteral("rel/one/"), {QStringLiteral("rel/one")}, {}},
        {QStringLiteral("noseparator"), {}, {QStringLiteral("noseparator")}},
    };
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    for (const Case &c : cases) {
        gen::vb6::makeFolderChain(c.path);
        for (const QString &f : c.created)
            EXPECT_TRUE(QDir(root).exists(f)) << c.path.toStdString() << " -> " << f.toStdString();
        for (const QString &f : c.absent)
            EXPECT_FALSE(QFileInfo::exists(root + QLatin1Char('/') + f)) << c.path.toStdString();
    }
    // A second call on folders that already exist must not fail.
    gen::vb6::makeFolderChain(root + QStringLiteral("/a/b/c/")); // existing folders are no failure
    QDir::setCurrent(previous);
}

TEST(Vb6Generation, ReportsProgressAndEchoesEveryWrittenLine)
{
    QTemporaryDir dir;
    auto catalogue = twoTables();
    const Vb6Options options{{QStringLiteral("A"), QStringLiteral("BROKEN"), QStringLiteral("B")},
                             QStringLiteral("P_"), dir.path() + QStringLiteral("/Web/")};
    QStringList events;
    QStringList echoed;
    gen::vb6::Vb6Progress progress;
    progress.start = [&](int max) { events.append(QStringLiteral("start %1").arg(max)); };
    progress.value = [&](int v) { events.append(QStringLiteral("value %1").arg(v)); };
    progress.table = [&](const QString &t) { events.append(QStringLiteral("table ") + t); };
    progress.skipped = [&](const QString &why) { events.append(why); };
    progress.finish = [&] { events.append(QStringLiteral("finish")); };

    const auto result = runVb6Generation(options, catalogue, filledTypes(),
                                         [&](const QString &line) { echoed.append(line); }, progress);

    // start receives the table count. Then, for each table in option order, value gets its 1-based
    // index and table its name, and a skip message follows a failed table before finish.
    EXPECT_EQ(events, (QStringList{QStringLiteral("start 3"), QStringLiteral("value 1"), QStringLiteral("table A"),
                                   QStringLiteral("value 2"), QStringLiteral("table BROKEN"),
                                   QStringLiteral("Skipped: the columns of table \"BROKEN\" could not be read"),
                                   QStringLiteral("value 3"), QStringLiteral("table B"), QStringLiteral("finish")}));
    EXPECT_EQ(result.filesWritten,
              (QStringList{dir.path() + QStringLiteral("/Web/P_A.cls"), dir.path() + QStringLiteral("/Web/P_B.cls")}));
    // The preview shows exactly the lines of both files, in order.
    const QByteArray files = readAll(result.filesWritten.value(0)) + readAll(result.filesWritten.value(1));
    // Joining the echoed lines with CR LF and adding one more CR LF gives exactly the two files'
    // bytes. So each echoed line carries no line end, and each written line ends in CR LF.
    EXPECT_EQ(echoed.join(QStringLiteral("\r\n")).toLatin1() + "\r\n", files);
    EXPECT_TRUE(echoed.contains(QStringLiteral("Attribute VB_Name = \"c_B\"")));
}

// The stale A.cls is replaced, while BROKEN.cls keeps "kept" because its table cannot be read. A
// second run writes the same bytes again.
TEST(Vb6Generation, ReplacesClassFilesButKeepsOneWhoseTableCannotBeRead)
{
    QTemporaryDir dir;
    auto catalogue = twoTables();
    const QString folder = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(writeAll(folder + QStringLiteral("A.cls"), "stale"));
    ASSERT_TRUE(writeAll(folder + QStringLiteral("BROKEN.cls"), "kept"));

    const Vb6Options options{{QStringLiteral("A"), QStringLiteral("BROKEN")}, QString(), folder};
    const auto first = runVb6Generation(options, catalogue, filledTypes());
    const QByteArray once = readAll(folder + QStringLiteral("A.cls"));
    EXPECT_TRUE(once.startsWith("VERSION 1.0 CLASS\r\nBEGIN\r\n"));
    EXPECT_EQ(readAll(folder + QStringLiteral("BROKEN.cls")), QByteArray("kept"));
    EXPECT_EQ(first.skipped, QStringList{QStringLiteral("Skipped: the columns of table \"BROKEN\" could not be read")});

    runVb6Generation(options, catalogue, filledTypes());
    EXPECT_EQ(readAll(folder + QStringLiteral("A.cls")), once);
}

TEST(Vb6Generation, AFileThatCannotBeWrittenIsSkippedAndTheRunGoesOn)
{
    QTemporaryDir dir;
    auto catalogue = twoTables();
    // A plain file where the project folder should be: the folder chain fails, so does every class file.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("blocked")), "x"));
    const Vb6Options options{{QStringLiteral("A"), QStringLiteral("B")}, QString(),
                             dir.path() + QStringLiteral("/blocked/")};
    QStringList echoed;
    const auto result = runVb6Generation(options, catalogue, filledTypes(),
                                         [&](const QString &line) { echoed.append(line); });
    EXPECT_TRUE(result.filesWritten.isEmpty());
    EXPECT_TRUE(echoed.isEmpty());
    EXPECT_EQ(result.skipped,
              (QStringList{QStringLiteral("Skipped: the file \"%1/blocked/A.cls\" could not be written").arg(dir.path()),
                           QStringLiteral("Skipped: the file \"%1/blocked/B.cls\" could not be written").arg(dir.path())}));
}
