// The bundled Access files through MDBTools, opened from copies.
#include "database_fixture.h"
#include "generation_helpers.h"

#include "app/program_paths.h"
#include "data/schema_rowsets.h"

#include <QDirIterator>
#include <QMap>

namespace orvala::test {
namespace {

// Copies the named bundled file into the temporary folder and returns the copy's path, so every
// test works on its own copy. A failed copy is only reported as a test failure and the path is
// still returned, so the open that follows fails on its own. QFile::copy does not overwrite, so
// each name can be copied once per folder.
QString copiedFixture(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVALA_ACCESS_FIXTURES "/") + name, target)) << name.toStdString();
    return target;
}

// A copy of a bundled file, opened through its Jet connection string.
std::unique_ptr<data::OdbcDatabase> openCopy(const SettingsStore &settings, const QTemporaryDir &dir,
                                             const QString &name)
{
    // The copy's path follows "Data Source=" in a Jet provider string; openDatabase gets the whole
    // string, as the program would from a user.
    return openDatabase(settings, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                      copiedFixture(dir, name));
}

// The .accdb holds a single table whose name and column names contain blanks. Each triple gives a
// column name and two numbers that expectColumns checks against the catalogue, in column order.
TEST(AccessCatalogue, AccdbTableWithBlanksInNames)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("ASampleDatabase.accdb"));
    ASSERT_TRUE(db->isOpen());

    data::DataError error;
    // Only the fourth criterion is set, to "TABLE"; the three empty strings leave the other
    // criteria open.
    const auto tables = db->openSchema(20, {QString(), QString(), QString(), QStringLiteral("TABLE")}, &error);
    ASSERT_TRUE(tables.has_value()) << error.text().toStdString();
    // Exactly one row: the file's one table, and no other entry that matches the "TABLE"
    // criterion.
    ASSERT_EQ(tables->rows.size(), 1);
    EXPECT_EQ(tables->value(0, QStringLiteral("TABLE_NAME")), QStringLiteral("Asset Items"));

    expectColumns(db->catalogue(), QStringLiteral("Asset Items"),
                  {{"Asset No", 200, 10}, {"Asset Category", 200, 40}, {"Make", 200, 50}, {"Model", 200, 50},
                   {"Description", 200, 80}, {"Owner", 200, 40}, {"Serial No", 200, 30}, {"Acquired", 135, 8},
                   {"Cost", 6, 8}, {"Warranty", 3, 4}, {"Tax Scale", 200, 2}, {"Supplier No", 200, 10},
                   {"Comments", 200, 0}});
}

TEST(AccessCatalogue, MdbDateTable)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("DateTestDatabase.mdb"));
    ASSERT_TRUE(db->isOpen());
    // tableNames of the whole catalogue holds just "DateTest", so nothing else in this file
    // reaches the catalogue.
    EXPECT_EQ(tableNames(db->catalogue()), QStringList{QStringLiteral("DateTest")});
    expectColumns(db->catalogue(), QStringLiteral("DateTest"),
                  {{"IDCol", 3, 4}, {"DateTimeCol", 135, 8}, {"DateCol", 135, 8}, {"TimeCol", 135, 8},
                   {"LongTextCol", 200, 0}, {"ShortTextCol", 200, 510}});
}

// The tables proper, without the saved queries that the driver lists as views.
QStringList userTables(data::Catalogue &catalogue)
{
    // Keeps only entries whose type equals "TABLE" exactly. Views and every other type are
    // dropped, so the result can be shorter than tableNames.
    QStringList names;
    for (const auto &t : catalogue.tables())
        if (t.type == QLatin1String("TABLE"))
            names.append(t.name);
    return names;
}

// Each table's primary key as "PK_NAME: column, column" in ORDINAL order.
QMap<QString, QString> primaryKeysByTable(const data::Rowset &rowset)
{
    // The outer key is the table and the inner key is ORDINAL. QMap keeps keys sorted, so values()
    // later yields each table's columns in ordinal order, and the tables come out in name order.
    QMap<QString, QMap<int, QString>> columns;
    QMap<QString, QString> names;
    for (int r = 0; r < rowset.rows.size(); ++r) {
        // A missing value becomes an empty string, so a row without TABLE_NAME is grouped under
        // "".
        const QString table = rowset.value(r, QStringLiteral("TABLE_NAME")).value_or(QString());
        // ORDINAL arrives as text and goes through toInt, so text that is not a number gives 0.
        // Two rows of one table with the same ordinal keep only the last column, because insert
        // replaces.
        columns[table].insert(rowset.value(r, QStringLiteral("ORDINAL")).value_or(QString()).toInt(),
                              rowset.value(r, QStringLiteral("COLUMN_NAME")).value_or(QString()));
        // Each row of a table overwrites the name, so the last row's PK_NAME is the one kept.
        names[table] = rowset.value(r, QStringLiteral("PK_NAME")).value_or(QString());
    }
    QMap<QString, QString> keys;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        keys[it.key()] = names.value(it.key()) + QStringLiteral(": ") + it.value().values().join(QStringLiteral(", "));
    return keys;
}

const std::vector<std::string> kNorthwindRelationships = {
    ".Categories.CategoryID <- .Products.CategoryID#1",
    ".CustomerDemographics.CustomerTypeID <- .CustomerCustomerDemo.CustomerTypeID#1",
    ".Customers.CustomerID <- .CustomerCustomerDemo.CustomerID#1",
    ".Customers.CustomerID <- .Orders.CustomerID#1",
    ".Employees.EmployeeID <- .EmployeeTerritories.EmployeeID#1",
    ".Employees.EmployeeID <- .Employees.ReportsTo#1",
    ".Employees.EmployeeID <- .Orders.EmployeeID#1",
    ".Orders.OrderID <- .Order Details.OrderID#1",
    ".Products.ProductID <- .Order Details.ProductID#1",
    ".Region.RegionID <- .Territories.RegionID#1",
    ".Shippers.ShipperID <- .Orders.ShipVia#1",
    ".Suppliers.SupplierID <- .Products.SupplierID#1",
    ".Territories.TerritoryID <- .EmployeeTerritories.TerritoryID#1",
};

TEST(AccessCatalogue, AccdbPrimaryKeysComeFromEachTablesPrimaryIndex)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("Northwind.accdb"));
    ASSERT_TRUE(db->isOpen());
    // The catalogue's names are taken here, so the saved queries are included, for the prefetch
    // further down.
    const QStringList tables = tableNames(db->catalogue());
    // The file holds 14 user tables; tableNames can be longer because it also holds the saved
    // queries.
    EXPECT_EQ(userTables(db->catalogue()).size(), 14);

    data::DataError error;
    // Empty criteria ask for the keys of every table in a single rowset.
    const auto all = db->openSchema(28, {}, &error);
    ASSERT_TRUE(all.has_value()) << error.text().toStdString();
    const QMap<QString, QString> keys = primaryKeysByTable(*all);
    // Fourteen keys against fourteen user tables means no table lacks a primary key.
    EXPECT_EQ(keys.size(), 14) << "every table of the file has a primary key";
    // The composite keys check the ordinal order of their columns, e.g. OrderID before ProductID,
    // and not only which columns they hold.
    const std::pair<const char *, const char *> expected[] = {
        {"Order Details", "PK_Order_Details: OrderID, ProductID"},
        {"EmployeeTerritories", "PK_EmployeeTerritories: EmployeeID, TerritoryID"},
        {"CustomerCustomerDemo", "PK_CustomerCustomerDemo: CustomerID, CustomerTypeID"},
        {"Orders", "PK_Orders: OrderID"},
        {"Employees", "PK_Employees: EmployeeID"},
        {"Customers", "PK_Customers: CustomerID"},
    };
    for (const auto &[table, key] : expected)
        EXPECT_EQ(keys.value(QString::fromUtf8(table)), QString::fromUtf8(key)) << table;

    // A table criterion restricts the rowset; the catalogue serves the same rows, bulk or not.
    const auto one = db->openSchema(28, {QString(), QString(), QStringLiteral("Order Details")}, &error);
    // The third criterion names the table, so the rowset must hold only the rows of "Order
    // Details".
    ASSERT_TRUE(one.has_value()) << error.text().toStdString();
    // The restricted rowset must give the same key string as the full rowset for that table.
    EXPECT_EQ(primaryKeysByTable(*one), (QMap<QString, QString>{{"Order Details", keys.value("Order Details")}}));
    // Turns the rows into "key name.column" strings. A nullopt becomes an empty list, so a failed
    // lookup fails the comparison instead of throwing.
    auto columnsOf = [](const std::optional<QList<data::PrimaryKeyRow>> &rows) {
        QStringList out;
        for (const auto &row : rows.value_or(QList<data::PrimaryKeyRow>{}))
            out.append(row.name + QLatin1Char('.') + row.column);
        return out;
    };
    const QStringList orderDetails{QStringLiteral("PK_Order_Details.OrderID"), QStringLiteral("PK_Order_Details.ProductID")};
    // The key is looked up for a single table here, before any prefetch has run.
    EXPECT_EQ(columnsOf(db->catalogue().primaryKeys(QStringLiteral("Order Details"))), orderDetails);
    // The prefetch is given every catalogue name, saved queries included; the lookups after it
    // must give what the single-table lookup gave.
    db->catalogue().prefetch(tables);
    EXPECT_EQ(columnsOf(db->catalogue().primaryKeys(QStringLiteral("Order Details"))), orderDetails);
    // Shippers was not looked up before the prefetch, so its key comes from the prefetched data.
    EXPECT_EQ(columnsOf(db->catalogue().primaryKeys(QStringLiteral("Shippers"))),
              QStringList{QStringLiteral("PK_Shippers.ShipperID")});
}

TEST(AccessCatalogue, IndexRowsetsAreRefusedNotCrashed)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("Northwind.accdb"));
    ASSERT_TRUE(db->isOpen());
    // Indexes (12) and Statistics (19) need SQLStatistics, which the driver cannot answer.
    for (const int code : {12, 19})
        for (const QStringList &criteria : {QStringList{}, QStringList{QString(), QString(), QStringLiteral("Customers")}}) {
            data::DataError error;
            // Each code, with and without a table criterion, must give nullopt and the fixed text
            // of kSchemaRowsetNotSupported, not a driver error.
            EXPECT_FALSE(db->openSchema(code, criteria, &error).has_value()) << code;
            EXPECT_EQ(error.text(), QString::fromLatin1(data::kSchemaRowsetNotSupported)) << code;
        }
    data::DataError error;
    // A refused rowset leaves the connection usable: the rowset with code 20 still opens
    // afterwards.
    EXPECT_TRUE(db->openSchema(20, {}, &error).has_value()) << error.text().toStdString();
}

TEST(AccessCatalogue, AccdbRelationshipsFillTheForeignKeyRowset)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("Northwind.accdb"));
    ASSERT_TRUE(db->isOpen());

    // foreignKeys returns an optional; when it is empty the reason is read from
    // odbcCatalogue().lastError().
    const auto keys = db->catalogue().foreignKeys();
    ASSERT_TRUE(keys.has_value()) << db->odbcCatalogue().lastError().text().toStdString();
    // Comparing the whole list means one extra or one missing relationship fails the test.
    EXPECT_EQ(keyRows(*keys), kNorthwindRelationships);
    expectBulkForeignKeysMatchRowset(*db);

    data::DataError error;
    // The sixth criterion is matched against the foreign-key side of the relationship. Employees
    // is on that side only through ReportsTo, even though three relationships reference Employees.
    const auto rowset = db->openSchema(27, {QString(), QString(), QString(), QString(), QString(), QStringLiteral("Employees")},
                                       &error);
    ASSERT_TRUE(rowset.has_value()) << error.text().toStdString();
    ASSERT_EQ(rowset->rows.size(), 1) << "only the self-reference has Employees as its foreign table";
    // Every field of the single row is checked, including both key names and both rules.
    const std::pair<const char *, const char *> selfReference[] = {
        {"PK_TABLE_NAME", "Employees"}, {"PK_COLUMN_NAME", "EmployeeID"}, {"FK_TABLE_NAME", "Employees"},
        {"FK_COLUMN_NAME", "ReportsTo"}, {"ORDINAL", "1"},                {"FK_NAME", "FK_Employees_Employees"},
        {"PK_NAME", "PK_Employees"},     {"UPDATE_RULE", "NO ACTION"},     {"DELETE_RULE", "NO ACTION"},
    };
    for (const auto &[column, value] : selfReference)
        EXPECT_EQ(rowset->value(0, QString::fromUtf8(column)), QString::fromUtf8(value)) << column;
}

TEST(AccessCatalogue, MdbRelationshipsBetweenSystemTablesStayOut)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("DateTestDatabase.mdb"));
    ASSERT_TRUE(db->isOpen());

    // The file relates two of its system tables, and its one user table has no key.
    const auto keys = db->catalogue().foreignKeys();
    // Success here with an empty list (next step) tells "no relationships" apart from a failed
    // read.
    ASSERT_TRUE(keys.has_value()) << db->odbcCatalogue().lastError().text().toStdString();
    EXPECT_EQ(keyRows(*keys), std::vector<std::string>{});
    data::DataError error;
    const auto foreignRowset = db->openSchema(27, {}, &error);
    ASSERT_TRUE(foreignRowset.has_value()) << error.text().toStdString();
    // The foreign-key rowset also leaves out the relationship between the system tables.
    EXPECT_EQ(foreignRowset->rows.size(), 0);
    const auto primaryRowset = db->openSchema(28, {}, &error);
    ASSERT_TRUE(primaryRowset.has_value()) << error.text().toStdString();
    // DateTest has no key, so the primary-key rowset holds no row at all.
    EXPECT_EQ(primaryKeysByTable(*primaryRowset), (QMap<QString, QString>{}));
    const auto primaryKey = db->catalogue().primaryKeys(QStringLiteral("DateTest"));
    // primaryKeys returns a value, not nullopt: a table without a key gives an empty list, and
    // nullopt is kept for a failed lookup.
    ASSERT_TRUE(primaryKey.has_value());
    EXPECT_TRUE(primaryKey->isEmpty());
}

// MDBTools starts its SQLSTATE with a NUL: the diagnostic must not carry it.
TEST(AccessCatalogue, ADriverMessageHoldsNoNul)
{
    SettingsStore settings;
    QTemporaryDir dir;
    auto db = openCopy(settings, dir, QStringLiteral("Northwind.accdb"));
    data::OdbcStatement statement(db->connection());
    data::DataError error;
    // The statement is deliberately malformed, so the driver fails while parsing it.
    EXPECT_FALSE(statement.executeDirect(QStringLiteral("SELECT * FROM \"no such\" WHERE"), {}, &error));
    EXPECT_FALSE(error.text().contains(QChar(0))) << error.text().toStdString();
    // The text is exactly the driver's message, with nothing in front of it from the SQLSTATE.
    EXPECT_EQ(error.text(), QStringLiteral("Couldn't parse SQL"));
}

// --all takes what `orvala tables` lists: the file's saved queries, which the
// driver reports as views, are left out.
TEST(AccessCatalogue, GenerateAllTakesTheTablesNotTheSavedQueries)
{
    SettingsStore settings;
    QTemporaryDir dir;
    const QString connection =
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + copiedFixture(dir, QStringLiteral("Northwind.accdb"));
    // Listing with --views must print something; otherwise there would be no saved queries for
    // --all to leave out and the test would prove nothing.
    const CliRun views = runCli({QStringLiteral("tables"), QStringLiteral("--connection"), connection, QStringLiteral("--views")});
    ASSERT_EQ(views.exit, 0) << views.err.toStdString();
    ASSERT_FALSE(views.out.isEmpty()) << "the file has saved queries";
    const CliRun listed = runCli({QStringLiteral("tables"), QStringLiteral("--connection"), connection});
    ASSERT_EQ(listed.exit, 0) << listed.err.toStdString();
    // One table per output line; SkipEmptyParts drops the empty piece after the final newline.
    QStringList tables = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The comparison below needs nw_tables.txt to list the tables in this case-insensitive order.
    // stable_sort keeps names that differ only in case in the order they were listed.
    std::stable_sort(tables.begin(), tables.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    QTemporaryDir out;
    // The program folder is set for the generate run only and is cleared right after it, before
    // any assertion, so no check can leave it set for later tests.
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
    const CliRun run = runCli({QStringLiteral("generate"), QStringLiteral("--connection"), connection,
                               QStringLiteral("--all"), QStringLiteral("--prefix"), QStringLiteral("nw_"),
                               QStringLiteral("--path"), out.path()});
    setProgramFolder(QString());
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();
    // The written list is read as Latin-1 and split on CRLF; it must equal the names that "tables"
    // prints, with none of the saved queries.
    EXPECT_EQ(QString::fromLatin1(fileBytes(out.filePath(QStringLiteral("nw_tables.txt")))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              tables);
}

TEST(AccessCatalogue, GenerateOnAnAccdbWritesKeyLogicAndJoinClasses)
{
    SettingsStore settings;
    QTemporaryDir dir;
    const QString file = copiedFixture(dir, QStringLiteral("Northwind.accdb"));
    const QString connection = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file;
    QStringList tables;
    {
        auto db = openDatabase(settings, connection);
        tables = userTables(db->catalogue());
    }
    QTemporaryDir out;
    setProgramFolder(QStringLiteral(ORVALA_SOURCE_DIR "/resources"));
    // The user tables go to --tables joined by commas, so the saved queries are never asked for.
    const CliRun run = runCli({QStringLiteral("generate"), QStringLiteral("--connection"), connection,
                               QStringLiteral("--tables"), tables.join(QLatin1Char(',')), QStringLiteral("--prefix"),
                               QStringLiteral("nw_"), QStringLiteral("--path"), out.path(),
                               QStringLiteral("--join-classes"), QStringLiteral("--aspx")});
    setProgramFolder(QString());
    EXPECT_EQ(run.exit, 0) << run.err.toStdString();

    // Files are keyed by bare file name, so two files with the same name in different subfolders
    // would replace each other.
    QMap<QString, QByteArray> written; // file name -> bytes
    for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        written.insert(it.fileName(), fileBytes(path));
    }
    QByteArray dataAccess;
    // The data-access file is the .vb file that declares Employees; if several match, the last in
    // name order is taken.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (it.key().endsWith(QLatin1String(".vb")) && it.value().contains("Public Class Employees"))
            dataAccess = it.value();
    ASSERT_FALSE(dataAccess.isEmpty()) << QStringList(written.keys()).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(dataAccess.contains("'Foreign Keys - Join Classes")) << "no join classes";
    // Each relationship to another table gives a join class (a self-reference gives none);
    // a blank in a table name becomes "_" in the class name.
    QStringList classes;
    // Lines are split on '\n' and still end in '\r'; trimmed() removes it. mid(13) drops the 13
    // characters of "Public Class ", leaving the class name.
    for (const QByteArray &line : dataAccess.split('\n'))
        if (line.startsWith("Public Class "))
            classes.append(QString::fromLatin1(line.trimmed().mid(13)));
    // Example: the relationship from Order Details to Products gives "Order_Details_Products",
    // with the blank made an underscore.
    for (const char *joinClass : {"Orders_Customers", "EmployeeTerritories_Territories", "Order_Details_Products"})
        EXPECT_TRUE(classes.contains(QLatin1String(joinClass))) << joinClass << " not in " << classes.join(' ').toStdString();

    // The edit page of a table with a composite key offers each key column.
    QByteArray codeBehind;
    // The "\r\n" after the class name stops longer class names that merely begin with
    // Edit_EmployeeTerritories from matching.
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (it.value().contains("Public Class Edit_EmployeeTerritories\r\n"))
            codeBehind = it.value();
    ASSERT_FALSE(codeBehind.isEmpty()) << "no edit page for EmployeeTerritories";
    // One drop-down per column of the two-column key EmployeeID, TerritoryID.
    for (const char *key : {"DdlEmployeeID As System.Web.UI.WebControls.DropDownList",
                            "DdlTerritoryID As System.Web.UI.WebControls.DropDownList"})
        EXPECT_TRUE(codeBehind.contains(key)) << key;
}

} // namespace
} // namespace orvala::test
