#include "data/connection_list.h"

#include "app/code_page.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
