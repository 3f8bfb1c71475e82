// The generator window's two table lists: moving tables, searching, linked
// tables, the selection file and the animated move buttons.

#include "fvbgen_fixture.h"

#include "app/text_file.h"

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

using namespace orvala;
using namespace orvala::ui;
using namespace orvala::ui::generator_window_test;

namespace {

// Compares ignoring case and breaks ties case-sensitively, so e.g. "T_5" sorts before "t_5"
// because 'T' has the lower code.
QStringList sortedIgnoringCase(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

TEST_F(GeneratorWindowTest, MoveButtonsMoveSelectedOrAllTables)
{
    open();
    QListView *source = list("tdn");
    QListView *chosen = list("tdn1");

    // With nothing selected, the move does nothing.
    click(QStringLiteral("tadd(1)")); // nothing selected
    EXPECT_EQ(items(source), kShop);

    // tadd(1) moves the selected tables across and tadd(0) moves all of them. tadd(2) and tadd(3)
    // move back the selected tables and all tables. Both lists keep case-insensitive order.
    pick(source, {QStringLiteral("products"), QStringLiteral("Categories")});
    click(QStringLiteral("tadd(1)"));
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("orders")}));
    EXPECT_EQ(items(chosen), (QStringList{QStringLiteral("Categories"), QStringLiteral("products")}));

    click(QStringLiteral("tadd(0)"));
    EXPECT_TRUE(items(source).isEmpty());
    EXPECT_EQ(items(chosen), kShop);

    pick(chosen, {QStringLiteral("orders"), QStringLiteral("CUSTOMERS")});
    click(QStringLiteral("tadd(2)"));
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("orders")}));
    EXPECT_EQ(items(chosen), (QStringList{QStringLiteral("Categories"), QStringLiteral("products")}));

    click(QStringLiteral("tadd(3)"));
    EXPECT_EQ(items(source), kShop);
    EXPECT_TRUE(items(chosen).isEmpty());

    // From the keyboard: Enter moves the selected tables across, and back.
    pick(source, {QStringLiteral("orders")});
    QTest::keyClick(source, Qt::Key_Return);
    EXPECT_EQ(items(chosen), QStringList{QStringLiteral("orders")});
    pick(chosen, {QStringLiteral("orders")});
    QTest::keyClick(chosen, Qt::Key_Return);
    EXPECT_EQ(items(source), kShop);
}

TEST_F(GeneratorWindowTest, SearchSelectsTheFirstTableAtOrAfterTheText)
{
    // Sorted, the source reads ADDRESSES, categories, CUSTOMERS, ORDERS. For example "b" falls
    // between ADDRESSES and categories, so categories is selected.
    open({QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS"), QStringLiteral("categories"),
          QStringLiteral("ADDRESSES")});
    QListView *source = list("tdn");
    struct Case {
        const char *typed;
        const char *selected;
    };
    // ZZZ is after every table: the selection stays where the previous search left it.
    const Case cases[] = {{"c", "categories"}, {"cu", "CUSTOMERS"}, {"ZZZ", "CUSTOMERS"}, {"", "ORDERS"},
                          {"b", "categories"}, {"ORDERS", "ORDERS"}};
    for (const Case &c : cases) {
        retype("s_t", QString::fromLatin1(c.typed));
        // Each search must leave exactly one table selected, and it must be the current one.
        ASSERT_TRUE(source->currentIndex().isValid()) << c.typed;
        EXPECT_EQ(source->currentIndex().data().toString(), QString::fromLatin1(c.selected)) << c.typed;
        EXPECT_EQ(source->selectionModel()->selectedIndexes().size(), 1) << c.typed;
        EXPECT_TRUE(source->selectionModel()->isSelected(source->currentIndex())) << c.typed;
    }
}

TEST_F(GeneratorWindowTest, AssociatedTablesAreAddedOneStepAtATime)
{
    // LINES has two key rows to ORDERS, and EMPLOYEES refers to itself.
    data::MemoryCatalogue &c = database.memory;
    c.addForeignKey(foreignKey(QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("ORDERS"), 1));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("ORDERS"), 2));
    c.addForeignKey(foreignKey(QStringLiteral("LINES"), QStringLiteral("PRODUCTS")));
    c.addForeignKey(foreignKey(QStringLiteral("PRODUCTS"), QStringLiteral("CATEGORIES")));
    c.addForeignKey(foreignKey(QStringLiteral("EMPLOYEES"), QStringLiteral("EMPLOYEES")));
    // ARCHIVE is not among the main window's tables.
    c.addForeignKey(foreignKey(QStringLiteral("ARCHIVE"), QStringLiteral("CUSTOMERS")));
    open({QStringLiteral("CATEGORIES"), QStringLiteral("CUSTOMERS"), QStringLiteral("EMPLOYEES"),
          QStringLiteral("LINES"), QStringLiteral("ORDERS"), QStringLiteral("PRODUCTS"), QStringLiteral("SUPPLIERS")});
    QListView *source = list("tdn");
    QListView *chosen = list("tdn1");

    // An empty chosen list adds nothing.
    click(QStringLiteral("intelli")); // nothing selected
    waitForRun();
    EXPECT_TRUE(items(chosen).isEmpty());

    pick(source, {QStringLiteral("EMPLOYEES")});
    click(QStringLiteral("tadd(1)"));
    click(QStringLiteral("intelli")); // a key to itself adds nothing
    waitForRun();
    EXPECT_EQ(items(chosen), QStringList{QStringLiteral("EMPLOYEES")});
    click(QStringLiteral("tadd(3)"));

    pick(source, {QStringLiteral("ORDERS")});
    click(QStringLiteral("tadd(1)"));
    // Each click adds the tables one key away from those already chosen, parents and children
    // alike. ORDERS brings CUSTOMERS and LINES. Those bring ARCHIVE and PRODUCTS, and PRODUCTS
    // brings CATEGORIES. The fourth click finds nothing new, and the two LINES rows add ORDERS
    // only once.
    const QStringList steps[] = {
        {"CUSTOMERS", "LINES", "ORDERS"},
        {"ARCHIVE", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
        {"ARCHIVE", "CATEGORIES", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
        {"ARCHIVE", "CATEGORIES", "CUSTOMERS", "LINES", "ORDERS", "PRODUCTS"},
    };
    for (const QStringList &expected : steps) {
        click(QStringLiteral("intelli"));
        waitForRun();
        EXPECT_EQ(items(chosen), expected);
        for (const QString &name : expected)
            EXPECT_FALSE(items(source).contains(name)) << name.toStdString();
    }
    // Tables with no key path to ORDERS stay in the source list.
    EXPECT_EQ(items(source), (QStringList{QStringLiteral("EMPLOYEES"), QStringLiteral("SUPPLIERS")}));
}

TEST_F(GeneratorWindowTest, ClickOnPrefixReadsTheSelectionFile)
{
    // Names must match exactly; a name no longer in the source list is ignored.
    ASSERT_TRUE(writeTextFile(base + QStringLiteral("SHOP_tables.txt"),
                              {QStringLiteral("orders"), QStringLiteral("GONE"), QStringLiteral("customers"),
                               QStringLiteral("Categories"), QStringLiteral("orders")}));
    // Of the file's names, "customers" fails the case match, GONE is absent, the second "orders"
    // adds nothing and products is already chosen.
    open();
    pick(list("tdn"), {QStringLiteral("products")});
    click(QStringLiteral("tadd(1)"));

    click(QStringLiteral("dbn"));
    EXPECT_EQ(items(list("tdn1")),
              (QStringList{QStringLiteral("Categories"), QStringLiteral("orders"), QStringLiteral("products")}));
    EXPECT_EQ(items(list("tdn")), QStringList{QStringLiteral("CUSTOMERS")});

    // Another prefix names a file that does not exist: nothing changes.
    click(QStringLiteral("tadd(3)"));
    // The prefix picks the file, here NONE_tables.txt.
    retype("dbn", QStringLiteral("NONE_"));
    click(QStringLiteral("dbn"));
    EXPECT_TRUE(items(list("tdn1")).isEmpty());
    EXPECT_EQ(items(list("tdn")), kShop);
}

TEST_F(GeneratorWindowTest, MoveButtonArrowsWalk)
{
    open();
    const char *const names[4] = {"tadd(0)", "tadd(1)", "tadd(2)", "tadd(3)"};
    // Each row gives the four button texts after t steps; each arrow shifts within its padded
    // text.
    const QStringList ticks[] = {
        {">>", ">", "<", "<<"}, // before the first tick
        {" >> ", " >  ", "  < ", " << "},
        {"  >>", "  > ", " <  ", "<<  "},
        {">>  ", "   >", "<   ", "  <<"},
        {" >> ", ">   ", "   <", " << "},
        {"  >>", " >  ", "  < ", "<<  "},
    };
    for (int t = 0; t < int(std::size(ticks)); ++t) {
        // Drives one step of the animation directly.
        if (t > 0)
            window->arrowTick();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(child<QPushButton>(QString::fromLatin1(names[k]))->text(), ticks[t][k]) << t << " " << k;
    }
}

TEST_F(GeneratorWindowTest, ThousandsOfTablesMoveInOneChangeOfEachList)
{
    QStringList many;
    // Every third name is upper-case. The suffix is i * 7919 % 3001, e.g. i = 0 gives "T_0", i = 1
    // "t_1917" and i = 3 "T_2750".
    for (int i = 0; i < 3000; ++i)
        many.append((i % 3 ? QStringLiteral("t_%1") : QStringLiteral("T_%1")).arg(i * 7919 % 3001));
    open(many);
    QListView *source = list("tdn");
    QListView *chosen = list("tdn1");
    EXPECT_EQ(items(source), sortedIgnoringCase(many));

    // The spies require each list to change in at most one insertion or removal, however many rows
    // move.
    QSignalSpy chosenInserted(chosen->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy sourceRemoved(source->model(), &QAbstractItemModel::rowsRemoved);
    click(QStringLiteral("tadd(0)"));
    EXPECT_TRUE(items(source).isEmpty());
    EXPECT_EQ(items(chosen), sortedIgnoringCase(many));
    EXPECT_LE(chosenInserted.count(), 1);
    EXPECT_LE(sourceRemoved.count(), 1);

    // Every other table back: 1 500 separate pieces of selection.
    QItemSelection everyOther;
    QStringList back;
    QStringList stay;
    for (int r = 0; r < chosen->model()->rowCount(); ++r) {
        (r % 2 ? stay : back).append(chosen->model()->index(r, 0).data().toString());
        if (r % 2 == 0)
            everyOther.select(chosen->model()->index(r, 0), chosen->model()->index(r, 0));
    }
    chosen->selectionModel()->select(everyOther, QItemSelectionModel::ClearAndSelect);
    QSignalSpy sourceInserted(source->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy chosenRemoved(chosen->model(), &QAbstractItemModel::rowsRemoved);
    click(QStringLiteral("tadd(2)"));
    EXPECT_EQ(items(source), back);
    EXPECT_EQ(items(chosen), stay);
    EXPECT_LE(sourceInserted.count(), 1);
    EXPECT_LE(chosenRemoved.count(), 1);
}

TEST_F(GeneratorWindowTest, AssociatedTablesReadOnlyTheKeysOfTheSelection)
{
    database.memory.addForeignKey(foreignKey(QStringLiteral("ORDERS"), QStringLiteral("CUSTOMERS")));
    open({QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")});
    click(QStringLiteral("intelli"));
    waitForRun();
    // With nothing chosen, the catalogue must not be asked at all.
    EXPECT_TRUE(database.memory.askedFor.isEmpty()) << "nothing selected: nothing to read";

    pick(list("tdn"), {QStringLiteral("SUPPLIERS"), QStringLiteral("ORDERS")});
    click(QStringLiteral("tadd(1)"));
    click(QStringLiteral("intelli"));
    waitForRun();
    // One request, naming only the chosen tables in list order. CUSTOMERS then comes in through
    // the ORDERS key.
    EXPECT_EQ(database.memory.askedFor, QList<QStringList>{(QStringList{QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")})});
    EXPECT_EQ(items(list("tdn1")), (QStringList{QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("SUPPLIERS")}));
}
