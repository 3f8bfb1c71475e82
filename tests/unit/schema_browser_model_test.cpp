/*
 * Checks the list of schema rowset names and their restriction columns, and criteriaChoices, which
 * lists the distinct values a rowset offers for one criterion given the values chosen for the
 * criteria before it.
 */
#include "data/schema_browser_model.h"

#include <gtest/gtest.h>

using namespace orvala::data;

TEST(SchemaRowsets, NamesStandAtTheirCodes)
{
    const QStringList names = schemaRowsetNames();
    // The list index is the rowset code, so 39 names cover codes 0 to 38.
    ASSERT_EQ(names.size(), 39);
    const std::pair<int, const char *> spots[] = {
        {0, "Asserts"}, {4, "Columns"}, {17, "Schemata"}, {18, "SQLLanguages"}, {20, "Tables"},
        {22, "ProviderTypes"}, {27, "ForeignKeys"}, {28, "PrimaryKeys"}, {31, "DBInfoLiterals"}, {38, "Members"},
    };
    for (const auto &[code, name] : spots)
        EXPECT_EQ(names.at(code), QString::fromLatin1(name)) << code;

    EXPECT_EQ(restrictionColumns(20), QStringList({"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"}));
    EXPECT_EQ(restrictionColumns(12), QStringList({"TABLE_CATALOG", "TABLE_SCHEMA", "INDEX_NAME", "TYPE", "TABLE_NAME"}));
    // Codes without restrictions and codes out of range, such as 39 and -1, give an empty list.
    for (int code : {18, 30, 31, 39, -1})
        EXPECT_TRUE(restrictionColumns(code).isEmpty()) << code;
    const QStringList members = restrictionColumns(38);
    // Members fills all kMaxRestrictions restriction columns, ending with TREE OPERATOR.
    ASSERT_EQ(members.size(), kMaxRestrictions);
    EXPECT_EQ(members.last(), "TREE OPERATOR");
}

TEST(SchemaRowsets, CriteriaChoicesFollowEarlierCriteria)
{
    const QStringList restrictions{"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    Rowset r;
    r.columns = {"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"};
    // An empty optional stands for a Null value, distinct from an empty string.
    const std::optional<QString> null;
    auto row = [](std::optional<QString> a, std::optional<QString> b, std::optional<QString> c,
                  std::optional<QString> d) { return QList<std::optional<QString>>{a, b, c, d}; };
    r.rows = {
        row("db", "HR", "EMP", "TABLE"),
        row("db", "HR", "EMP", "VIEW"),
        row("db", "SALES", "ORDERS", "TABLE"),
        row("db", null, "LOOSE", "TABLE"),   // a Null schema agrees with any schema
        row("db", "HR", "DEPT", "TABLE"),
        row("db", "HR", null, "TABLE"),      // a Null name is never offered
        row("db", "HR", "EMP", "TABLE"),     // offered once with the first EMP
        row("db", "HR", "dept", "TABLE"),    // after DEPT: the same letters, lower case
    };
    struct Case {
        int k;
        QStringList earlier;
        QStringList choices;
    };
    // k is the criterion asked for and earlier gives values for the criteria before it, an empty
    // string leaving one open. Choices are distinct, sorted ignoring case with equal names in row
    // order; SALES yields ORDERS and the Null-schema LOOSE; an unknown catalog or k past the
    // restrictions yields nothing.
    const Case cases[] = {
        {0, {}, {"db"}},
        {1, {""}, {"HR", "SALES"}},
        {2, {"", "HR"}, {"DEPT", "dept", "EMP", "LOOSE"}},
        {2, {"", "SALES"}, {"LOOSE", "ORDERS"}},
        {2, {"other", ""}, {}},
        {3, {"", "HR", "EMP"}, {"TABLE", "VIEW"}},
        {4, {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(criteriaChoices(r, restrictions, c.k, c.earlier), c.choices) << c.k << c.earlier.join(',').toStdString();

    // A criterion whose column the rowset lacks rules out every row.
    Rowset lacking = r;
    // TABLE_SCHEMA is no longer a rowset column: with HR as schema no row matches, and with the
    // schema left open all five non-Null names remain: EMP, ORDERS, LOOSE, DEPT and dept.
    lacking.columns[1] = QStringLiteral("OWNER");
    EXPECT_TRUE(criteriaChoices(lacking, restrictions, 2, {"", "HR"}).isEmpty());
    EXPECT_EQ(criteriaChoices(lacking, restrictions, 2, {"", ""}).size(), 5);
}
