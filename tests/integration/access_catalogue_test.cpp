// The bundled Access files through MDBTools, opened from copies.
#include "database_fixture.h"

namespace orvala::test {
namespace {

QString copiedFixture(const QTemporaryDir &dir, const QString &name)
{
    const QString target = dir.filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(ORVALA_ACCESS_FIXTURES "/") + name, target)) << name.toStdString();
    return target;
}

TEST(AccessCatalogue, AccdbTableWithBlanksInNames)
{
    SettingsStore settings;
    QTemporaryDir dir;
    const QString file = copiedFixture(dir, QStringLiteral("ASampleDatabase.accdb"));
    auto db = openDatabase(settings, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    ASSERT_TRUE(db->isOpen());

    data::DataError error;
    const auto tables = db->openSchema(20, {QString(), QString(), QString(), QStringLiteral("TABLE")}, &error);
    ASSERT_TRUE(tables.has_value()) << error.text().toStdString();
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
    const QString file = copiedFixture(dir, QStringLiteral("DateTestDatabase.mdb"));
    auto db = openDatabase(settings, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file);
    ASSERT_TRUE(db->isOpen());
    EXPECT_EQ(tableNames(db->catalogue()), QStringList{QStringLiteral("DateTest")});
    expectColumns(db->catalogue(), QStringLiteral("DateTest"),
                  {{"IDCol", 3, 4}, {"DateTimeCol", 135, 8}, {"DateCol", 135, 8}, {"TimeCol", 135, 8},
                   {"LongTextCol", 200, 0}, {"ShortTextCol", 200, 510}});
}

} // namespace
} // namespace orvala::test
