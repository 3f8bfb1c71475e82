/*
 * Tests the schema browser tool window, opened as tool 7 of a real frame whose tools are wired to
 * a FakeDatabase. Each test gives the fake a rowset for a schema code and chooses a rowset name
 * through the popup of the sch combo. That choice fills the criteria labels lcr(i) and drop-downs
 * vcr(i), and clicking Command2 fills the ss2 list. Assertions read the fake's recorded
 * schemaCalls (code, criteria, maxRows) and the messages the fixture collects.
 */
#include "ui/fschema.h"

#include "../fake_database.h"
#include "ui/fmenu.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

using Row = QList<std::optional<QString>>;

// Builds a Tables rowset of the given size with a null catalog, schema S and names T0, T1 and so
// on.
data::Rowset tablesRowset(int rows)
{
    data::Rowset r;
    r.columns = {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    for (int i = 0; i < rows; ++i)
        r.rows.append(Row{std::nullopt, QStringLiteral("S"), QStringLiteral("T%1").arg(i), QStringLiteral("TABLE")});
    return r;
}

// db is declared above menu, so it is built before the windows wired to it and destroyed after
// them.
struct SchemaBrowserTest : ::testing::Test {
    UiFixture f;
    FakeDatabase db;
    fmenu menu{f.context};

    void SetUp() override
    {
        registerToolWindows(menu, db);
        menu.show();
        QApplication::setActiveWindow(&menu);
        // Index 7 opens the schema browser that window() looks up.
        menu.leftPanelClick(7);
    }
    // Gives null when tool 7 is not open or is not an fschema.
    fschema *window() const { return qobject_cast<fschema *>(menu.toolWindow(7)); }
    QComboBox *criteriaList(int i) const { return window()->findChild<QComboBox *>(QStringLiteral("vcr(%1)").arg(i)); }
    QLabel *criteriaLabel(int i) const { return window()->findChild<QLabel *>(QStringLiteral("lcr(%1)").arg(i)); }
    QTreeWidget *list() const { return window()->findChild<QTreeWidget *>(QStringLiteral("ss2")); }

    // Chooses a rowset the way a user does: open the list, move to the name, Enter.
    void choose(const QString &name)
    {
        // A popup choice followed by Return emits QComboBox::activated, which setCurrentIndex
        // alone would not, so this takes the path a user's choice takes.
        auto *sch = window()->findChild<QComboBox *>(QStringLiteral("sch"));
        sch->setFocus();
        sch->showPopup();
        QAbstractItemView *view = sch->view();
        view->setCurrentIndex(view->model()->index(sch->findText(name), 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
    void display() { QTest::mouseClick(window()->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton); }
    QStringList visibleLabels() const
    {
        // Gathers the texts of the visible labels among the twelve criteria slots, in slot order.
        QStringList labels;
        for (int i = 0; i < 12; ++i)
            if (!criteriaLabel(i)->isHidden())
                labels.append(criteriaLabel(i)->text());
        return labels;
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < list()->topLevelItemCount(); ++r)
            cells.append(list()->topLevelItem(r)->text(c));
        return cells;
    }
};

} // namespace

TEST_F(SchemaBrowserTest, TablesCriteriaArePrefilledAfterASchemaOrCatalogConnect)
{
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->windowTitle(), "Schema Browser");
    data::Rowset tables;
    tables.columns = {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    tables.rows = {Row{"db", "HR", "EMP", "TABLE"}, Row{"db", "SALES", "ORDERS", "TABLE"},
                   Row{"db", "HR", "DEPT", "TABLE"}};
    // The fake answers schema code 20, which the browser uses for Tables, with these three rows.
    db.answer(20, std::nullopt, tables);

    // With ConnectMode 1 the selected schema prefills the schema criterion and goes into the
    // query; four criteria show, so drop-down 3 is visible and drop-down 4 hidden.
    f.values.ConnectMode = 1;
    f.values.SelectedSchema = QStringLiteral("HR");
    choose(QStringLiteral("Tables"));
    EXPECT_EQ(visibleLabels(), QStringList({"table_catalog", "table_schema", "table_name", "table_type"}));
    EXPECT_FALSE(criteriaList(3)->isHidden());
    EXPECT_TRUE(criteriaList(4)->isHidden());
    EXPECT_EQ(criteriaList(1)->currentText(), "HR");
    EXPECT_EQ(db.schemaCalls.last().code, 20);
    // Unset criteria go to the query as empty strings, one for each shown criterion.
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList({"", "HR", "", ""}));

    // The table_name drop-down offers the tables of that schema only.
    criteriaList(2)->showPopup();
    QStringList offered;
    for (int i = 0; i < criteriaList(2)->count(); ++i)
        offered.append(criteriaList(2)->itemText(i));
    criteriaList(2)->hidePopup();
    // Only the HR tables are offered, in name order although EMP comes first in the rows, and none
    // is chosen.
    EXPECT_EQ(offered, QStringList({"DEPT", "EMP"}));
    EXPECT_EQ(criteriaList(2)->currentText(), "");
    // Each schema once, in order, although the rows repeat them apart.
    criteriaList(1)->showPopup();
    EXPECT_EQ(itemsOf(criteriaList(1)), QStringList({"HR", "SALES"}));
    criteriaList(1)->hidePopup();
    EXPECT_EQ(criteriaList(1)->currentText(), "HR");

    // ConnectMode 2 prefills the catalog instead and leaves the schema empty.
    f.values.ConnectMode = 2;
    f.values.SelectedCatalog = QStringLiteral("Shop");
    choose(QStringLiteral("Tables"));
    EXPECT_EQ(criteriaList(0)->currentText(), "Shop");
    EXPECT_EQ(criteriaList(1)->currentText(), "");
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList({"Shop", "", "", ""}));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(SchemaBrowserTest, RowsetWithoutRestrictionsShowsItsFields)
{
    data::Rowset languages;
    languages.columns = {"SQL_LANGUAGE_SOURCE", "SQL_LANGUAGE_YEAR"};
    languages.rows = {Row{"  ISO 9075  ", std::nullopt}, Row{"ANSI", "1992"}};
    db.answer(18, std::nullopt, languages);

    choose(QStringLiteral("SQLLanguages"));
    EXPECT_TRUE(visibleLabels().isEmpty());
    // A rowset with no criteria queries with an empty criteria list, both on choosing and on
    // display.
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList());
    display();
    EXPECT_EQ(db.schemaCalls.last().criteria, QStringList());
    ASSERT_EQ(list()->columnCount(), 2);
    EXPECT_EQ(list()->headerItem()->text(0), "SQL_LANGUAGE_SOURCE");
    EXPECT_EQ(list()->headerItem()->text(1), "SQL_LANGUAGE_YEAR");
    // Values lose their surrounding spaces, and a null cell shows as empty.
    EXPECT_EQ(column(0), QStringList({"ISO 9075", "ANSI"}));
    EXPECT_EQ(column(1), QStringList({"", "1992"}));
    EXPECT_TRUE(f.messages.texts.isEmpty());
}

TEST_F(SchemaBrowserTest, AtMostAThousandRowsAreShown)
{
    // Each case pairs a row count with whether the too-many-rows warning is expected: 1000 fits,
    // while 1001 and 5000 do not.
    const std::pair<int, bool> cases[] = {{1000, false}, {1001, true}, {5000, true}};
    for (const auto &[rows, warned] : cases) {
        db.answers.clear();
        db.answer(20, std::nullopt, tablesRowset(rows));
        f.messages.texts.clear();
        choose(QStringLiteral("Tables"));
        display();
        // Display asks for 1001 rows: one row beyond the 1000 shown is enough to tell that the
        // criteria match too many, and the list stops at T999.
        EXPECT_EQ(db.schemaCalls.last().maxRows, 1001);
        EXPECT_EQ(list()->topLevelItemCount(), 1000) << rows;
        EXPECT_EQ(list()->topLevelItem(999)->text(2), "T999");
        EXPECT_EQ(f.messages.texts,
                  warned ? QStringList({"You have more than 1000 rows! Please, define another criteria"}) : QStringList())
            << rows;
    }
}

TEST_F(SchemaBrowserTest, UnsupportedRowsetShowsTheProviderError)
{
    db.answer(20, std::nullopt, tablesRowset(3));
    choose(QStringLiteral("Tables"));
    display();
    ASSERT_EQ(list()->topLevelItemCount(), 3);

    // No answer is given for Cubes, so the fake reports it unsupported both when choosing fills
    // the criteria drop-downs and again on display, hence two messages.
    choose(QStringLiteral("Cubes"));
    EXPECT_EQ(visibleLabels(), QStringList({"catalog_name", "schema_name", "cube_name"}));
    display();
    EXPECT_EQ(f.messages.texts, QStringList({"Schema rowset not supported by this provider",
                                             "Schema rowset not supported by this provider"}));
    EXPECT_EQ(list()->topLevelItemCount(), 3) << "the list keeps what it showed";
    saveScreenshot(&menu, QStringLiteral("fschema"));
    // No override cursor is left set after the failed query.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SchemaBrowserTest, ColumnsFitTheirValuesWithinACapAndTheLastStretches)
{
    data::Rowset r;
    r.columns = {"ID", "TABLE_NAME", "DESCRIPTION", "TABLE_TYPE"};
    r.rows = {Row{"1", QStringLiteral("CUSTOMER_ORDER_LINE_HISTORY_ARCHIVE"), QString(400, QLatin1Char('x')), "TABLE"},
              Row{"2", "T", "short", "VIEW"}};
    db.answer(20, std::nullopt, r);
    // The wide frame leaves room, so no column width below is set by the window edge.
    menu.resize(1400, 900);
    choose(QStringLiteral("Tables"));
    display();
    QTreeWidget *grid = list();
    QCoreApplication::processEvents();
    const QFontMetrics metrics(grid->font());

    // A short column narrows to its heading; a long name is shown whole; a very long value is capped.
    EXPECT_LT(grid->columnWidth(0), 100);
    EXPECT_GE(grid->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("ID")));
    EXPECT_GE(grid->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("CUSTOMER_ORDER_LINE_HISTORY_ARCHIVE")));
    EXPECT_GT(grid->columnWidth(2), 200);
    EXPECT_LE(grid->columnWidth(2), 320);
    EXPECT_TRUE(grid->header()->stretchLastSection());
    saveScreenshot(window(), QStringLiteral("fschema_columns"));
}

TEST_F(SchemaBrowserTest, CriteriaValuesAreReadWithinABound)
{
    db.answer(20, std::nullopt, tablesRowset(3));
    choose(QStringLiteral("Tables"));
    ASSERT_EQ(db.schemaCalls.size(), 1);
    // Choosing reads the rowset once for the drop-downs, bounded at 50000 rows; display then uses
    // the 1001-row bound.
    EXPECT_EQ(db.schemaCalls.last().maxRows, 50'000) << "the drop-downs never read a whole rowset";
    display();
    EXPECT_EQ(db.schemaCalls.last().maxRows, 1001);
}
