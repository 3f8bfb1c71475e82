#include "data/connection_list.h"

#include "app/code_page.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace orvala::data;

TEST(ConnectionList, LinesBecomeEntriesOfTheirKind)
{
    const ConnectionLists lists = parseConnectionLists({
        "0ORCL", "0ORCL",          // a repeated line gives one item
        "3",                       // an empty catalog item
        "xSERVICE",                // not a digit: Oracle, first character dropped
        "4four", "9nine",          // other kinds ignored
        "",                        // empty lines dropped
        "1C:\\data\\shop.mdb",
        "2  Driver=X;PWD=p  ",     // entries trimmed
        "0ORCL ",                  // a different line, the same entry
        "3Shop",
    });
    EXPECT_EQ(lists[ConnectionLists::OracleServices], QStringList({"ORCL", "SERVICE", "ORCL"}));
    EXPECT_EQ(lists[ConnectionLists::AccessFiles], QStringList({"C:\\data\\shop.mdb"}));
    EXPECT_EQ(lists[ConnectionLists::OtherStrings], QStringList({"Driver=X;PWD=p"}));
    EXPECT_EQ(lists[ConnectionLists::SqlServerCatalogs], QStringList({"", "Shop"}));
}

TEST(ConnectionList, AtMostAThousandDistinctLinesAreRead)
{
    QStringList lines;
    for (int i = 0; i < 999; ++i) {
        lines.append(QStringLiteral("5ignored%1").arg(i)); // count although their kind is ignored
        lines.append(QStringLiteral("5ignored%1").arg(i)); // repeats do not count
    }
    lines << "0kept" << "0dropped" << "0kept";
    const ConnectionLists lists = parseConnectionLists(lines);
    EXPECT_EQ(lists[ConnectionLists::OracleServices], QStringList({"kept"}));
}

TEST(ConnectionList, WrittenInKindOrderWithoutBlankEntriesOrPasswords)
{
    ConnectionLists lists;
    lists[ConnectionLists::SqlServerCatalogs] = {"Shop", ""};
    lists[ConnectionLists::OtherStrings] = {"Driver=X;UID=me;PWD=secret;", "Provider=P;Password=pw"};
    lists[ConnectionLists::AccessFiles] = {"C:\\x.mdb"};
    lists[ConnectionLists::OracleServices] = {"ORCL", "", "   ", " ORA2"};
    EXPECT_EQ(connectionListLines(lists),
              QStringList({"0ORCL", "0 ORA2", "1C:\\x.mdb", "2Driver=X;UID=me;PWD=;", "2Provider=P;Password=", "3Shop"}));
}

TEST(ConnectionList, MissingFileIsCreatedEmptyAndSavedFileReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velmora.ini"));

    const ConnectionLists empty = loadConnectionLists(path);
    for (const QStringList &entries : empty.entries)
        EXPECT_TRUE(entries.isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    ConnectionLists lists;
    lists[ConnectionLists::OracleServices] = {QStringLiteral("Propriétés")};
    lists[ConnectionLists::AccessFiles] = {"/data/shop.mdb"};
    ASSERT_TRUE(saveConnectionLists(path, lists));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0Propri\xE9t\xE9s\r\n1/data/shop.mdb\r\n"));
    EXPECT_EQ(loadConnectionLists(path).entries, lists.entries);
}

// A list file that is there but cannot be read keeps its place: loading reports
// it, and neither loading nor saving writes over it. A link to itself cannot be
// opened even by root; a file without read permission is tried when not root.
TEST(ConnectionList, UnreadableFileIsNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velmora.ini"));
    ConnectionLists lists;
    lists[ConnectionLists::AccessFiles] = {"/data/new.mdb"};

    ASSERT_TRUE(QFile::link(path, path));
    QString problem;
    const ConnectionLists loaded = loadConnectionLists(path, &problem);
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    for (const QStringList &entries : loaded.entries)
        EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(saveConnectionLists(path, lists));
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), path) << "the link was replaced";

    if (geteuid() == 0)
        return; // root reads any file
    ASSERT_TRUE(QFile::remove(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1/data/shop.mdb\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    problem.clear();
    loadConnectionLists(path, &problem);
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(saveConnectionLists(path, lists));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1/data/shop.mdb\r\n"));
}
