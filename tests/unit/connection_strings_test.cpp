/*
 * Tests the builders that turn dialog fields into three texts per connection: the string that is
 * opened, a status text without credentials, and a generator text with its own key order. Typed
 * values holding separators, braces and quotes must survive translation to ODBC and parsing back.
 * Further cases cover taking a database name from a file path and classing a typed string as ODBC
 * or OleDB. Passwords are masked for display, removed for storage and restored after masked text
 * is edited.
 */
#include "app/settings_store.h"
#include "data/connection_strings.h"
#include "data/connection_translation.h"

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
    // The generator texts use their own key order; the oracleConnection one starts with Password
    // and spells User ID with a capital D. The status texts stop before the user and password.
    // accessConnection and otherConnection give one text three times, and otherConnection keeps
    // its surrounding blanks.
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

// Whatever a user types into the fields, the opened string gives the driver
// exactly those values, and the generated text carries them quoted for .NET.
TEST(ConnectionStrings, TypedValuesAreQuotedWhenTheyNeedIt)
{
    // A default SettingsStore supplies the driver names that toOdbcConnectionString reads.
    orvala::SettingsStore settings;
    // Each value holds something a connection string treats specially: a separator, a closing or
    // opening brace, a leading single or double quote, surrounding blanks, or an inner apostrophe.
    const char *const values[] = {"plain", "p;w", "p}w;", "'lead", "\"dq;", "{brace", " blank ", "it's"};
    for (const char *v : values) {
        const QString value = QString::fromUtf8(v);
        // The suffixes u and p make the user and password differ from the data source, so a value
        // that lands under the wrong key fails.
        const auto oracle = toOdbcConnectionString(oracleConnection(value, value + "u", value + "p").connectionString, settings);
        ASSERT_TRUE(oracle.has_value()) << v;
        const auto odbc = parseConnectionAttributes(*oracle);
        EXPECT_EQ(connectionAttribute(odbc, {"DBQ"}), value) << v;
        EXPECT_EQ(connectionAttribute(odbc, {"UID"}), value + "u") << v;
        EXPECT_EQ(connectionAttribute(odbc, {"PWD"}), value + "p") << v;

        const ConnectionTexts mssql = sqlServerConnection("SQLOLEDB.1", value + "c", value + "s", value + "u", value + "p");
        const auto server = toOdbcConnectionString(mssql.connectionString, settings);
        ASSERT_TRUE(server.has_value()) << v;
        const auto translated = parseConnectionAttributes(*server);
        EXPECT_EQ(connectionAttribute(translated, {"Database"}), value + "c") << v;
        EXPECT_EQ(connectionAttribute(translated, {"Server"}), value + "s") << v;
        EXPECT_EQ(connectionAttribute(translated, {"PWD"}), value + "p") << v;
        // Besides the translated ODBC string, the status and generator texts must also parse back
        // to the exact typed values.
        const auto status = parseConnectionAttributes(mssql.statusText);
        EXPECT_EQ(connectionAttribute(status, {"Data Source"}), value + "s") << v;
        const auto generated = parseConnectionAttributes(mssql.generatorText);
        EXPECT_EQ(connectionAttribute(generated, {"Initial Catalog"}), value + "c") << v;
        EXPECT_EQ(connectionAttribute(generated, {"Password"}), value + "p") << v;
        EXPECT_EQ(connectionAttribute(parseConnectionAttributes(oracleConnection(value, "u", "p").generatorText),
                                      {"Data Source"}),
                  value)
            << v;
    }
    // A password is never seen on screen nor kept, however it is written.
    const ConnectionTexts texts = sqlServerConnection("SQLOLEDB.1", "Shop", "srv", "sa", "x;y}z'");
    // The password holds ';', '}' and a quote, yet it is replaced as one value: by three stars for
    // display and by nothing for storage.
    EXPECT_EQ(maskPasswords(texts.connectionString),
              "Provider=SQLOLEDB.1;Initial Catalog=Shop;Data Source=srv;User Id=sa;Password=***;");
    EXPECT_EQ(withoutPasswords(texts.generatorText), "Initial Catalog=Shop;Data Source=srv;User Id=sa;Password=;");
}

TEST(ConnectionStrings, AccessDatabaseNameIsTheFileNameLeftOfItsLastDot)
{
    // The name is the part after the last slash or backslash, cut at its last dot. When that last
    // part has no dot the name is empty, even if a folder name has one.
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
    // Any of the keys Driver, DSN or filedsn, in any case and after blanks, marks a string as
    // ODBC. Everything else is OleDB, including an empty string.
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
    // Matched keys are Password, PWD in any case, and the longer key ending in Database Password;
    // OldPassword is a different key and stays as it is. An empty password stays empty rather than
    // becoming stars, and pwd written as a value under User Id is untouched.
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
        // Quoted values hide their ';' and quotes as well.
        {"Password='ab;cd';User Id=u", "Password=***;User Id=u", "Password=;User Id=u"},
        {"PWD=\"a'b;c\" ;UID=u", "PWD=***;UID=u", "PWD=;UID=u"},
        {"User Id=u;Password='it''s;x'", "User Id=u;Password=***", "User Id=u;Password="},
        {"Data Source='a;Password=x';Password=y", "Data Source='a;Password=x';Password=***",
         "Data Source='a;Password=x';Password="},
    };
    // A braced value ends only at a single closing brace, since a doubled brace stays inside it.
    // Quoted values may hold ';' or a doubled quote, and blanks after the closing quote are
    // dropped. A Password= inside a quoted Data Source is not a key.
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
    // Stars take the real password of the same key from full, and a newly typed password is kept.
    // A removed key stays removed, and other edits such as a changed server are kept. With two
    // password keys, each is matched by its own name.
    for (const auto &[edited, kept] : cases)
        EXPECT_EQ(unmaskPasswords(QString::fromUtf8(edited), full), QString::fromUtf8(kept)) << edited;
    // Two passwords, each keeps its own.
    EXPECT_EQ(unmaskPasswords("PWD=***;x;Password=***", "PWD=a;Password=b"), "PWD=a;x;Password=b");
}
