#include "data/connection_strings.h"

#include <gtest/gtest.h>

using namespace orvala::data;

TEST(ConnectionStrings, EachCommandBuildsItsThreeTexts)
{
    struct Case {
        ConnectionTexts built;
        const char *connection;
        const char *status;
        const char *generator;
    };
    const Case cases[] = {
        {oracleConnection("ORCL", "scott", "tiger"),
         "Provider=MSDAORA;Data Source=ORCL;User Id=scott;Password=tiger;",
         "Provider=MSDAORA;Data Source=ORCL",
         "Password=tiger;User ID=scott;Data Source=ORCL;"},
        {sqlServerConnection("SQLOLEDB.1", "Shop", "srv1", "sa", "pw"),
         "Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;",
         "Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv1",
         "Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;"},
        {accessConnection("C:\\data\\shop.mdb"),
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\data\\shop.mdb",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\data\\shop.mdb",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\data\\shop.mdb"},
        {otherConnection(" Driver=SQLite3;Database=/tmp/a.db "),
         " Driver=SQLite3;Database=/tmp/a.db ",
         " Driver=SQLite3;Database=/tmp/a.db ",
         " Driver=SQLite3;Database=/tmp/a.db "},
        // Empty fields still give every key.
        {oracleConnection("", "", ""), "Provider=MSDAORA;Data Source=;User Id=;Password=;",
         "Provider=MSDAORA;Data Source=", "Password=;User ID=;Data Source=;"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.built.connectionString, QString::fromUtf8(c.connection));
        EXPECT_EQ(c.built.statusText, QString::fromUtf8(c.status));
        EXPECT_EQ(c.built.generatorText, QString::fromUtf8(c.generator));
    }
}

TEST(ConnectionStrings, AccessDatabaseNameIsTheFileNameLeftOfItsLastDot)
{
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\data\\shop.mdb", "shop"},
        {"C:\\db\\my.base.mdb", "my.base"},
        {"C:\\db\\noext", ""},
        {"C:\\my.dir\\noext", ""},
        {"shop.mdb", "shop"},
        {"/home/ann/shop.sqlite3", "shop"},
        {"/home/a.b/noext", ""},
        {"*.mdb", "*"},
        {"", ""},
    };
    for (const auto &[path, name] : cases)
        EXPECT_EQ(accessDatabaseName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(ConnectionStrings, TypedStringsWithOdbcKeysAreOdbc)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Driver=SQLite3;Database=/tmp/a.db", "ODBC"},
        {"DSN=shop;UID=me", "ODBC"},
        {"Description=x; filedsn=/etc/a.dsn", "ODBC"},
        {"Provider=SQLOLEDB.1;Data Source=srv", "OleDB"},
        {"Provider=MSDASQL;Extended Properties=\"x\"", "OleDB"},
        {"", "OleDB"},
    };
    for (const auto &[typed, type] : cases)
        EXPECT_EQ(otherDbTypeValue(QString::fromUtf8(typed)), QString::fromUtf8(type)) << typed;
}

TEST(ConnectionStrings, PasswordsAreMaskedOnScreenAndRemovedForStorage)
{
    struct Case {
        const char *text;
        const char *masked;
        const char *stripped;
    };
    const Case cases[] = {
        {"Password=tiger;User ID=scott;", "Password=***;User ID=scott;", "Password=;User ID=scott;"},
        {"Driver=X;UID=a;PWD=secret", "Driver=X;UID=a;PWD=***", "Driver=X;UID=a;PWD="},
        {"Driver=X;pwd={p;w}};x};Server=s", "Driver=X;pwd=***;Server=s", "Driver=X;pwd=;Server=s"},
        {"Jet OLEDB:Database Password=x;Data Source=a", "Jet OLEDB:Database Password=***;Data Source=a",
         "Jet OLEDB:Database Password=;Data Source=a"},
        {"Password=;User Id=pwd;", "Password=;User Id=pwd;", "Password=;User Id=pwd;"},
        {"OldPassword=kept;Data Source=x", "OldPassword=kept;Data Source=x", "OldPassword=kept;Data Source=x"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\a.mdb", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\a.mdb",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\a.mdb"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(maskPasswords(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
        EXPECT_EQ(withoutPasswords(QString::fromUtf8(c.text)), QString::fromUtf8(c.stripped)) << c.text;
    }
}

TEST(ConnectionStrings, EditedMaskedTextKeepsTheRealPasswords)
{
    const QString full = QStringLiteral("Initial Catalog=Shop;Data Source=srv1;User Id=sa;Password=pw;");
    const std::pair<const char *, const char *> cases[] = {
        {"Initial Catalog=Shop;Data Source=srv2;User Id=sa;Password=***;",
         "Initial Catalog=Shop;Data Source=srv2;User Id=sa;Password=pw;"},
        {"Initial Catalog=Shop;User Id=sa;Password=new;", "Initial Catalog=Shop;User Id=sa;Password=new;"},
        {"Initial Catalog=Shop;User Id=sa;", "Initial Catalog=Shop;User Id=sa;"},
        {"", ""},
    };
    for (const auto &[edited, kept] : cases)
        EXPECT_EQ(unmaskPasswords(QString::fromUtf8(edited), full), QString::fromUtf8(kept)) << edited;
    // Two passwords, each keeps its own.
    EXPECT_EQ(unmaskPasswords("PWD=***;x;Password=***", "PWD=a;Password=b"), "PWD=a;x;Password=b");
}
