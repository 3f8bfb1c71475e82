#include "gen/safe_file_name.h"

#include <gtest/gtest.h>

using orvala::gen::isSafeFileNamePart;

TEST(SafeFileName, RefusesNamesThatLeaveTheFolder)
{
    for (const char *ok : {"ORDERS", "Order Lines", "my.table", "t$1", "Société"})
        EXPECT_TRUE(isSafeFileNamePart(QString::fromUtf8(ok))) << ok;
    for (const char *bad : {"", ".", "..", "../etc", "a/b", "a\\b", "x..y", "..\\..\\win"})
        EXPECT_FALSE(isSafeFileNamePart(QString::fromUtf8(bad))) << bad;
}
