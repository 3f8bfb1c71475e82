#include "gen/safe_file_name.h"

#include <gtest/gtest.h>

using orvala::gen::defaultPrefix;
using orvala::gen::isSafeFileNamePart;

TEST(SafeFileName, RefusesNamesThatLeaveTheFolder)
{
    for (const char *ok : {"ORDERS", "Order Lines", "my.table", "t$1", "Société"})
        EXPECT_TRUE(isSafeFileNamePart(QString::fromUtf8(ok))) << ok;
    for (const char *bad : {"", ".", "..", "../etc", "a/b", "a\\b", "x..y", "..\\..\\win"})
        EXPECT_FALSE(isSafeFileNamePart(QString::fromUtf8(bad))) << bad;
}

// A schema or catalog name becomes the default prefix only when it is usable in a file name.
TEST(SafeFileName, DefaultPrefixOnlyFromAUsableDatabaseName)
{
    EXPECT_EQ(defaultPrefix(QStringLiteral("SHOP")), QStringLiteral("SHOP_"));
    EXPECT_EQ(defaultPrefix(QString()), QStringLiteral("_"));
    for (const char *bad : {"../etc", "a/b", "a\\b", "x..y"})
        EXPECT_EQ(defaultPrefix(QString::fromLatin1(bad)), QString()) << bad;
}
