// Statements of the database browser's commands, with the values they bind.
#include "tools/browser/browser_query.h"
#include "tools/browser/grid_export.h"

#include <gtest/gtest.h>

using namespace orvala::tools::browser;
using orvala::data::QueryParameter;

namespace {

// Only the quote string is set here; the two flags filled in for kTextDates and kNoEscape keep
// their default values.
const NameQuoting kQuotes{QStringLiteral("\"")};
// SQLite: dates are text.
const NameQuoting kTextDates{QStringLiteral("\""), true, true};
// MDBTools: no ESCAPE.
const NameQuoting kNoEscape{QStringLiteral("`"), false, false};
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Midnight at the start of the given day: the value a time-of-day range binds for its from box.
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

// One command: the query it built (empty when refused), the SQL text it must produce, and the
// values it must bind, in order.
struct Case {
    const char *what;
    std::optional<BrowserQuery> query;
    QString sql;
    QList<QueryParameter> parameters;
};

} // namespace

// Equality on a date column becomes a half-open range over the whole day, so 3/5/2024 binds
// 2024-03-05 and 2024-03-06. With dates kept as text, a moment binds itself and itself plus one
// millisecond. A midnight takes the bare day as its lower end: as text, 2021-01-06 sorts below
// 2021-01-06 00:00:00, so a value stored without a time also matches. A date range ends at the
// start of the day after its last day, so 12/31/2024 gives 2025-01-01.
TEST(BrowserQuery, StatementsAndBoundValuesOfEachCommand)
{
    const QString pct = QStringLiteral("%");
    // A plain name stays bare; a name with a blank, or a reserved word such as Order, gets the
    // driver's quote. Every typed value is bound as a parameter, never spliced into the SQL, so an
    // apostrophe stays part of the value. Like patterns put the wildcard at the start, the end or
    // both, and escape _, [ and ! with !. The chosen wildcard inside the value is left as it is. A
    // driver without ESCAPE gets no escape clause. Bit and GUID columns, or two empty boxes, add
    // no where clause.
    const Case cases[] = {
        {"open", openTableQuery("EMP", kQuotes), "SELECT * from EMP", {}},
        {"open, name with a blank", openTableQuery("Order Details", kQuotes), "SELECT * from \"Order Details\"", {}},
        {"open, non-ASCII name, backquote driver", openTableQuery(QString::fromUtf8("Umsätze"), {"`"}),
         QString::fromUtf8("SELECT * from `Umsätze`"), {}},
        {"sort asc", sortQuery("EMP", "NAME", false, kQuotes), "SELECT * from EMP order by NAME asc", {}},
        {"sort desc, reserved word", sortQuery("EMP", "Order", true, kQuotes),
         "SELECT * from EMP order by \"Order\" desc", {}},
        {"sort without a column", sortQuery("EMP", "", false, kQuotes), "SELECT * from EMP order by  asc", {}},
        {"begin with", selectValueQuery("EMP", "NAME", 200, "Smi", ValueMatch::BeginWith, pct, kQuotes, kUs),
         "SELECT * from EMP where NAME like ? escape '!'", {QueryParameter::textValue("Smi%")}},
        {"end with, trimmed", selectValueQuery("EMP", "NAME", 200, "  ith ", ValueMatch::EndWith, pct, kQuotes, kUs),
         "SELECT * from EMP where NAME like ? escape '!'", {QueryParameter::textValue("%ith")}},
        {"contain, other wildcard", selectValueQuery("EMP", "NAME", 200, "m", ValueMatch::Contain, "*", kQuotes, kUs),
         "SELECT * from EMP where NAME like ? escape '!'", {QueryParameter::textValue("*m*")}},
        {"contain: only the wildcard is one, _ [ and ! stand for themselves",
         selectValueQuery("EMP", "MAIL", 200, "a_b!c[d%e", ValueMatch::Contain, pct, kQuotes, kUs),
         "SELECT * from EMP where MAIL like ? escape '!'", {QueryParameter::textValue("%a!_b!!c![d%e%")}},
        {"begin with, a driver without ESCAPE",
         selectValueQuery("EMP", "NAME", 200, "Smi", ValueMatch::BeginWith, pct, kNoEscape, kUs),
         "SELECT * from EMP where NAME like ?", {QueryParameter::textValue("Smi%")}},
        {"equal, apostrophe stays a value",
         selectValueQuery("EMP", "NAME", 200, "O'Brien", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where NAME = ?", {QueryParameter::textValue("O'Brien")}},
        {"equal, injection attempt is a value",
         selectValueQuery("EMP", "NAME", 202, "x' or '1'='1", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where NAME = ?", {QueryParameter::textValue("x' or '1'='1")}},
        {"equal on a number binds a number", selectValueQuery("EMP", "SAL", 3, "1000", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where SAL = ?", {QueryParameter::number("1000")}},
        {"equal on a date and time binds a timestamp",
         selectValueQuery("EMP", "HIRED", 135, "2024-03-05 10:30:00", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where HIRED = ?", {QueryParameter::dateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 30)))}},
        {"equal on a day finds every time of it",
         selectValueQuery("EMP", "HIRED", 135, "3/5/2024", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where HIRED >= ? and HIRED < ?",
         {QueryParameter::day(QDate(2024, 3, 5)), QueryParameter::day(QDate(2024, 3, 6))}},
        {"equal on a date column takes the day of a time",
         selectValueQuery("EMP", "BORN", 133, "2024-03-05 10:30:00", ValueMatch::Equal, pct, kQuotes, kUs),
         "SELECT * from EMP where BORN >= ? and BORN < ?",
         {QueryParameter::day(QDate(2024, 3, 5)), QueryParameter::day(QDate(2024, 3, 6))}},
        {"equal on a moment, dates kept as text",
         selectValueQuery("EMP", "HIRED", 135, "2024-03-05 10:30:00", ValueMatch::Equal, pct, kTextDates, kUs),
         "SELECT * from EMP where HIRED >= ? and HIRED < ?",
         {QueryParameter::textValue("2024-03-05 10:30:00"), QueryParameter::textValue("2024-03-05 10:30:00.001")}},
        {"equal on a midnight, dates kept as text, takes a bare day",
         selectValueQuery("EMP", "HIRED", 135, "2021-01-06 00:00:00", ValueMatch::Equal, pct, kTextDates, kUs),
         "SELECT * from EMP where HIRED >= ? and HIRED < ?",
         {QueryParameter::textValue("2021-01-06"), QueryParameter::textValue("2021-01-06 00:00:00.001")}},
        {"like on a number stays text", selectValueQuery("EMP", "SAL", 3, "10", ValueMatch::BeginWith, pct, kQuotes, kUs),
         "SELECT * from EMP where SAL like ? escape '!'", {QueryParameter::textValue("10%")}},
        {"range numeric, from only", rangeQuery("EMP", "SAL", 131, "1000", "", kQuotes, kUs),
         "SELECT * from EMP where SAL >= ?", {QueryParameter::number("1000")}},
        {"range integer (type 3), both", rangeQuery("EMP", "SAL", 3, "10", "-2.5", kQuotes, kUs),
         "SELECT * from EMP where SAL >= ? and SAL <= ?", {QueryParameter::number("10"), QueryParameter::number("-2.5")}},
        {"range text, to only", rangeQuery("EMP", "NAME", 200, "", "M", kQuotes, kUs),
         "SELECT * from EMP where NAME <= ?", {QueryParameter::textValue("M")}},
        {"range fixed text (129)", rangeQuery("EMP", "CODE", 129, "A", "C", kQuotes, kUs),
         "SELECT * from EMP where CODE >= ? and CODE <= ?",
         {QueryParameter::textValue("A"), QueryParameter::textValue("C")}},
        {"range date: to the start of the day after the last",
         rangeQuery("EMP", "Hire Date", 133, "03/05/2024", "12/31/2024", kQuotes, kUs),
         "SELECT * from EMP where \"Hire Date\" >= ? and \"Hire Date\" < ?",
         {QueryParameter::day(QDate(2024, 3, 5)), QueryParameter::day(QDate(2025, 1, 1))}},
        {"range time stamp, one day", rangeQuery("EMP", "CHANGED", 135, "03/05/2024", "03/05/2024", kQuotes, kUs),
         "SELECT * from EMP where CHANGED >= ? and CHANGED < ?",
         {QueryParameter::day(QDate(2024, 3, 5)), QueryParameter::day(QDate(2024, 3, 6))}},
        {"range time of day", rangeQuery("EMP", "STARTS", 134, "03/05/2024", "", kQuotes, kUs),
         "SELECT * from EMP where STARTS >= ?", {QueryParameter::dateTime(day(2024, 3, 5))}},
        {"range on a bit column adds nothing", rangeQuery("EMP", "ACTIVE", 11, "0", "1", kQuotes, kUs),
         "SELECT * from EMP", {}},
        {"range on a GUID column adds nothing", rangeQuery("EMP", "ID", 72, "a", "", kQuotes, kUs), "SELECT * from EMP", {}},
        {"range with both boxes empty", rangeQuery("EMP", "SAL", 131, "", "", kQuotes, kUs), "SELECT * from EMP", {}},
    };
    // SCOPED_TRACE labels every failure with its case. ASSERT_TRUE ends the test at a refused
    // query, because the checks that follow would dereference an empty optional.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.query);
        EXPECT_EQ(c.query->sql(), c.sql);
        EXPECT_EQ(c.query->parameters, c.parameters);
    }
}

TEST(BrowserQuery, CountReadsTheSameRowsWithoutTheOrder)
{
    // countSql keeps the where clause and drops the order by, so the count reads the same rows
    // with the same bound values as sql().
    auto q = selectValueQuery("Order Details", "NAME", 200, "a", ValueMatch::Contain, "%", kQuotes, kUs);
    ASSERT_TRUE(q);
    // orderBy is a separate field: taken from a sortQuery result, it is appended by sql() but left
    // out by countSql().
    q->orderBy = sortQuery("Order Details", "NAME", true, kQuotes).orderBy;
    EXPECT_EQ(q->sql(), "SELECT * from \"Order Details\" where NAME like ? escape '!' order by NAME desc");
    EXPECT_EQ(q->countSql(), "SELECT COUNT(*) from \"Order Details\" where NAME like ? escape '!'");
}

TEST(BrowserQuery, ValuesThatDoNotFitTheColumnAreRefused)
{
    QueryError error;
    // A refused value yields an empty optional and fills error.message with the value and the
    // column name. Refused here: a number with trailing text, a word on a numeric column, the
    // impossible date 31/31/2024, and a word on a date column.
    EXPECT_FALSE(rangeQuery("EMP", "SAL", 131, "1000; drop table EMP", "", kQuotes, kUs, &error));
    EXPECT_EQ(error.message, "\"1000; drop table EMP\" is not a number for column SAL");
    EXPECT_FALSE(selectValueQuery("EMP", "SAL", 20, "ten", ValueMatch::Equal, "%", kQuotes, kUs, &error));
    EXPECT_EQ(error.message, "\"ten\" is not a number for column SAL");
    EXPECT_FALSE(rangeQuery("EMP", "HIRED", 135, "", "31/31/2024", kQuotes, kUs, &error));
    EXPECT_EQ(error.message, "\"31/31/2024\" is not a date for column HIRED");
    EXPECT_FALSE(selectValueQuery("EMP", "HIRED", 135, "soon", ValueMatch::Equal, "%", kQuotes, kUs, &error));
    EXPECT_EQ(error.message, "\"soon\" is not a date for column HIRED");
    // MDBTools reads `_` as a wildcard and has no way to escape it.
    EXPECT_FALSE(selectValueQuery("EMP", "MAIL", 200, "a_b", ValueMatch::Contain, "%", kNoEscape, kUs, &error));
    EXPECT_EQ(error.message, "This database driver cannot search for a value holding _");
}

TEST(BrowserQuery, DateBoxesAreRewrittenAsMonthDayYear)
{
    struct DateCase {
        QString typed;
        QLocale locale;
        std::optional<QString> box;
    };
    // A typed date is read in the given locale, or as ISO with or without a time, and rewritten as
    // MM/dd/yyyy; the two-digit year 24 becomes 2024. The rewritten form reads back month first
    // even in the German or C locale, so 01/06/2021 stays unchanged. A word, 2/30/2024 and
    // 13/06/2021 give nullopt, since 13 is no month.
    const DateCase cases[] = {
        {"3/5/2024", kUs, "03/05/2024"},
        {"3/5/24", kUs, "03/05/2024"},
        {"5.3.2024", kGerman, "03/05/2024"},
        {"05.03.24", kGerman, "03/05/2024"},
        {"2024-03-05", kGerman, "03/05/2024"},
        {"2024-03-05T10:00:00", kUs, "03/05/2024"},
        {"2024-03-05 10:00:00", kUs, "03/05/2024"},
        // The form the box is rewritten to reads back, in a locale of its own order or of none.
        {"01/06/2021", kGerman, "01/06/2021"},
        {"01/06/2021", QLocale::c(), "01/06/2021"},
        {"1/6/2021", QLocale::c(), "01/06/2021"},
        {"yesterday", kUs, std::nullopt},
        {"2/30/2024", kUs, std::nullopt},
        {"13/06/2021", QLocale::c(), std::nullopt},
    };
    for (const DateCase &c : cases)
        EXPECT_EQ(dateBoxText(c.typed, c.locale), c.box) << c.typed.toStdString();
}

TEST(BrowserQuery, NumbersAreReadInCAndLocaleForm)
{
    // The result is in C form: a leading + is dropped, an exponent is kept as typed, and a German
    // decimal comma becomes a point. Trailing letters or an empty box give nullopt.
    EXPECT_EQ(readNumber("+12", kUs), "12");
    EXPECT_EQ(readNumber("1e3", kUs), "1e3");
    EXPECT_EQ(readNumber("2,5", kGerman), "2.5");
    EXPECT_EQ(readNumber("12abc", kUs), std::nullopt);
    EXPECT_EQ(readNumber("", kUs), std::nullopt);
}

TEST(BrowserQuery, TypeFamiliesCoverEveryCodeTheDriversReport)
{
    // Each listed driver code maps to one family. Codes 11 and 72, which the range cases show add
    // no clause, are among those in Other.
    for (int code : {2, 3, 4, 5, 6, 14, 16, 17, 18, 19, 20, 21, 131, 139})
        EXPECT_EQ(typeFamily(code), TypeFamily::Numeric) << code;
    for (int code : {129, 130, 200, 201, 202, 203})
        EXPECT_EQ(typeFamily(code), TypeFamily::Text) << code;
    for (int code : {7, 133, 134, 135})
        EXPECT_EQ(typeFamily(code), TypeFamily::Date) << code;
    for (int code : {0, 11, 12, 72, 128, 204, 205})
        EXPECT_EQ(typeFamily(code), TypeFamily::Other) << code;
}

TEST(GridExport, SheetNamesFollowTheSpreadsheetRules)
{
    // A valid sheet name has 1 to 31 characters, none of [ ] : * ? / \, and no apostrophe at its
    // start or end.
    EXPECT_TRUE(isValidSheetName("ORDERS"));
    EXPECT_TRUE(isValidSheetName("Asset Items"));
    EXPECT_TRUE(isValidSheetName(QString(31, QLatin1Char('x'))));
    EXPECT_FALSE(isValidSheetName(QString(32, QLatin1Char('x'))));
    EXPECT_FALSE(isValidSheetName(""));
    for (const char *bad : {"a[b", "a]b", "a:b", "a*b", "a?b", "a/b", "a\\b", "'ab", "ab'"})
        EXPECT_FALSE(isValidSheetName(QString::fromLatin1(bad))) << bad;
}

TEST(GridExport, CsvFieldsAreQuotedOnlyWhenNeeded)
{
    // A field is quoted only if it holds a comma, a double quote or a line break, with each inner
    // quote doubled: say "hi" becomes "say ""hi""". An empty field stays empty rather than
    // becoming "".
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
    EXPECT_EQ(csvField(""), "");
}
