/*
 * Tests TableNameList's ordering, removal and selection. Names sort without regard to case, and
 * names equal but for case come out capital first, whatever batch they arrived in. removeNames
 * takes out one item per name given and returns what it removed. The selection outlives removals
 * and additions, and removeSelected drops the selected items.
 */
#include "ui/table_name_list.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

using orvala::ui::TableNameList;

namespace {

// Selects exactly the rows whose name is in names, first clearing any earlier selection. A name
// present twice gets both its rows selected.
void select(TableNameList &list, const QStringList &names)
{
    list.selectionModel()->clearSelection();
    for (int row = 0; row < list.count(); ++row) {
        if (names.contains(list.nameAt(row)))
            list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
    }
}

} // namespace

TEST(TableNameListTest, OrderIgnoresCaseAndDoesNotDependOnArrival)
{
    // Names equal but for case come out in one order, whichever came first.
    const QStringList batches[][2] = {
        {{"b", "a"}, {"B", "A", "c"}},
        {{"A", "c"}, {"b", "a", "B"}},
    };
    for (const auto &batch : batches) {
        TableNameList list;
        list.addNames(batch[0]);
        list.addNames(batch[1]);
        EXPECT_EQ(list.names(), (QStringList{"A", "a", "B", "b", "c"})) << batch[0].join(',').toStdString();
    }
}

TEST(TableNameListTest, RemovesOneItemPerNameGivenAndKeepsTheSelection)
{
    TableNameList list;
    list.addNames({"X", "Y", "X", "w"});
    // Y and w are selected before the removal, so the checks after it show that the selection is
    // kept.
    select(list, {"Y", "w"});

    // A name given more often than it is present removes what there is; an absent one nothing.
    EXPECT_EQ(list.removeNames({"X", "Z", "X", "X"}), (QStringList{"X", "X"}));
    // Both X items are gone, so the three Xs given return X only twice, and Z returns nothing.
    EXPECT_EQ(list.names(), (QStringList{"w", "Y"}));
    EXPECT_EQ(list.selectedNames(), (QStringList{"w", "Y"}));
    EXPECT_TRUE(list.removeNames({"Z"}).isEmpty());

    list.addNames({"a", "Z"});
    // a and Z slot in around w and Y in the case-blind order, and the selection stays on w and Y.
    EXPECT_EQ(list.names(), (QStringList{"a", "w", "Y", "Z"}));
    EXPECT_EQ(list.selectedNames(), (QStringList{"w", "Y"}));

    select(list, {"a", "Y"});
    // Removing the selected a and Y leaves w and Z, with nothing selected.
    list.removeSelected();
    EXPECT_EQ(list.names(), (QStringList{"w", "Z"}));
    EXPECT_TRUE(list.selectedNames().isEmpty());
}
