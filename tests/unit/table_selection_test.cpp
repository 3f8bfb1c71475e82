/*
 * Checks selectTables against the catalogue's names. A requested name matches only with the same
 * case, and each table is taken once. The tables come back sorted without regard to case. Names
 * that are unknown or cannot be used in a file name are reported in the order they were asked for.
 */
#include "cli/table_selection.h"

#include <gtest/gtest.h>

using orvala::cli::selectTables;

// Each name asked for is taken once, in the window's order, or reported.
TEST(TableSelection, KnownSafeNamesOnceEachSortedTheRestReported)
{
    const QStringList known{QStringLiteral("orders"), QStringLiteral("CUSTOMERS"), QStringLiteral("a/b"),
                            QStringLiteral("Categories")};
    const auto selection = selectTables(known, {QStringLiteral("orders"), QStringLiteral("NOPE"), QStringLiteral("a/b"),
                                                QStringLiteral("CUSTOMERS"), QStringLiteral("orders"),
                                                QStringLiteral("customers"), QStringLiteral("Categories")});
    EXPECT_EQ(selection.tables,
              (QStringList{QStringLiteral("Categories"), QStringLiteral("CUSTOMERS"), QStringLiteral("orders")}));
    // Asking for "orders" twice gives one entry and no problem.
    EXPECT_EQ(selection.problems,
              (QStringList{QStringLiteral("orvala: no table \"NOPE\" in the catalogue"),
                           QStringLiteral("Skipped: the name \"a/b\" cannot be used in a file name"),
                           QStringLiteral("orvala: no table \"customers\" in the catalogue")}));
}
