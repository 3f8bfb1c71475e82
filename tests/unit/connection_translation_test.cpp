/*
 * Tests toOdbcConnectionString, which turns provider-style connection strings into ODBC strings
 * using driver names read from a SettingsStore. Strings that are already ODBC pass through as
 * typed, and anything it cannot map is refused with a reason in the error text. The provider picks
 * the driver, or for file databases the file's extension picks it. Values are braced where they
 * would otherwise end or reopen an attribute.
 */
#include "app/settings_store.h"
#include "data/connection_translation.h"

#include <gtest/gtest.h>

namespace orvala::data {
namespace {

TEST(ConnectionTranslation, ProviderStringsBecomeOdbcStrings)
{
    SettingsStore settings;
    struct Case {
        const char *provider;
        const char *odbc;
    };
    // Data Source becomes DBQ or Server, Initial Catalog becomes Database, and missing user and
    // password keys still appear empty. Provider names match in any case, with or without a
    // suffix. The .mdb and .accdb extensions match in any case; .db, .sqlite and .sqlite3 get
    // SQLite3 with NoCreat=1. A quoted path is unquoted and then braced when it holds ';'.
    const Case cases[] = {
        {"Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;",
         "Driver={Oracle};DBQ=ORCL;UID=scott;PWD=tiger;"},
        {"Provider=MSDAORA;Data Source=ORCL", "Driver={Oracle};DBQ=ORCL;UID=;PWD=;"},
        {"Provider=SQLOLEDB.1;Initial Catalog=shop;Data Source=db1;User Id=sa;Password=pw;",
         "Driver={FreeTDS};Server=db1;Database=shop;UID=sa;PWD=pw;"},
        {"Provider=sqloledb;Initial Catalog=shop;Data Source=db1\\SQLEXPRESS;User Id=sa;Password=;",
         "Driver={FreeTDS};Server=db1\\SQLEXPRESS;Database=shop;UID=sa;PWD=;"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/shop.mdb", "Driver={MDBTools};DBQ=/data/shop.mdb;"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\data\\Shop.ACCDB", "Driver={MDBTools};DBQ=C:\\data\\Shop.ACCDB;"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/shop.db", "Driver={SQLite3};Database=/data/shop.db;NoCreat=1;"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/a b.sqlite3", "Driver={SQLite3};Database=/data/a b.sqlite3;NoCreat=1;"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/data/x;y.sqlite\"", "Driver={SQLite3};Database={/data/x;y.sqlite};NoCreat=1;"},
        // Values that would end or reopen an attribute are braced.
        {"Provider=SQLOLEDB;Initial Catalog=shop;Data Source=db1;User Id=sa;Password='p;w}x';",
         "Driver={FreeTDS};Server=db1;Database=shop;UID=sa;PWD={p;w}}x};"},
        {"Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password= {x;", "Driver={Oracle};DBQ=ORCL;UID=scott;PWD={{x};"},
        // ODBC strings are used as typed.
        {"Driver={PostgreSQL Unicode};Server=h;Database=d;", "Driver={PostgreSQL Unicode};Server=h;Database=d;"},
        {"DSN=shop;UID=a", "DSN=shop;UID=a"},
        {"filedsn=/etc/x.dsn", "filedsn=/etc/x.dsn"},
    };
    for (const Case &c : cases) {
        QString error;
        const auto odbc = toOdbcConnectionString(QString::fromUtf8(c.provider), settings, &error);
        ASSERT_TRUE(odbc.has_value()) << c.provider << ": " << error.toStdString();
        EXPECT_EQ(odbc->toStdString(), c.odbc) << c.provider;
    }
}

TEST(ConnectionTranslation, DriverNamesComeFromSettings)
{
    SettingsStore settings;
    // Custom names are written before the two conversions. The SQLite name holds braces, so it is
    // braced with its closing brace doubled.
    ASSERT_TRUE(settings.write(settings::kSqliteDriver, QStringLiteral("SQLite3 {custom}")));
    ASSERT_TRUE(settings.write(settings::kSqlServerDriver, QStringLiteral("ODBC Driver 18 for SQL Server")));
    const auto sqlite = toOdbcConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.db"), settings);
    const auto mssql = toOdbcConnectionString(QStringLiteral("Provider=SQLOLEDB;Data Source=h"), settings);
    // Both names are set back, right after the conversions, to the values the other cases expect.
    settings.write(settings::kSqliteDriver, QStringLiteral("SQLite3"));
    settings.write(settings::kSqlServerDriver, QStringLiteral("FreeTDS"));
    EXPECT_EQ(sqlite.value_or(QString()).toStdString(), "Driver={SQLite3 {custom}}};Database=a.db;NoCreat=1;");
    EXPECT_EQ(mssql.value_or(QString()).toStdString(),
              "Driver={ODBC Driver 18 for SQL Server};Server=h;Database=;UID=;PWD=;");
}

TEST(ConnectionTranslation, UnknownProvidersAreRefusedWithAReason)
{
    SettingsStore settings;
    struct Case {
        const char *text;
        const char *error;
    };
    // An unknown provider, a file extension with no known driver, and a string with no provider,
    // Driver or DSN each give their own message.
    const Case cases[] = {
        {"Provider=MSOLAP;Data Source=x", "No ODBC driver is known for the provider 'MSOLAP'"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/book.xls", "No ODBC driver is known for database files of type '.xls'"},
        {"Data Source=x", "The connection string names no provider, driver or data source name"},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(toOdbcConnectionString(QString::fromUtf8(c.text), settings, &error).has_value()) << c.text;
        EXPECT_EQ(error.toStdString(), c.error);
    }
}

} // namespace
} // namespace orvala::data
