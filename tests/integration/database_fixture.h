/*
 * Helpers shared by the integration tests. A test first gets a connection string from a state file
 * left by a server's start script (serverConnection), then opens a database with it
 * (openDatabase). It then checks what the catalogue reads. Column lists and foreign-key rows are
 * flattened into plain strings, so a single equality shows the whole expected and actual lists
 * when they differ. The bulk-read checks compare the one-pass readers against the per-table probe
 * and the rowset walk on the same open connection.
 */
#pragma once

#include "app/settings_store.h"
#include "data/bulk_catalogue.h"
#include "data/odbc_database.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace orvala::test {

// The ODBC connection string a server fixture wrote, or "" (and a test failure) when the server did not start.
inline QString serverConnection(const char *server)
{
    // ORVALA_SERVER_STATE is a string literal pasted in front of the rest, so the file read is
    // "<state folder>/<server>.env", e.g. ".../postgres.env".
    QFile file(QStringLiteral(ORVALA_SERVER_STATE "/%1.env").arg(QLatin1String(server)));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the " << server << " test server is not running (no " << file.fileName().toStdString()
                      << "); its start script failed or was not run";
        return {};
    }
    // The value is whatever follows the first line that begins with "CONNECTION="; mid(11) skips
    // exactly those 11 characters.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("CONNECTION="))
            return QString::fromUtf8(line.mid(11));
    // Returning an empty string lets fixtures stop with ASSERT_FALSE(isEmpty()) instead of trying
    // to connect with nothing.
    ADD_FAILURE() << "no CONNECTION line in " << file.fileName().toStdString();
    return {};
}

inline std::unique_ptr<data::OdbcDatabase> openDatabase(const SettingsStore &settings, const QString &connection)
{
    auto db = std::make_unique<data::OdbcDatabase>(settings);
    data::DataError error;
    // EXPECT rather than ASSERT, so the object is returned even when the open failed; callers
    // check isOpen() themselves.
    EXPECT_TRUE(db->open(connection, &error)) << error.text().toStdString();
    return db;
}

// One expected column: name, type code and size, in the same order describe() prints a catalogue
// column.
struct ColumnCase {
    const char *name;
    int type;
    qint64 size;
};

// Each column becomes "name:type:size " (e.g. "id:3:10 "), so comparing two strings also checks
// column order and count.
inline std::string describe(const QList<data::CatalogueColumn> &columns)
{
    std::string out;
    for (const auto &c : columns)
        out += c.name.toStdString() + ":" + std::to_string(c.type) + ":" + std::to_string(c.size) + " ";
    return out;
}

// Same format as the overload above, so an expected list and a read list compare as equal strings.
inline std::string describe(const std::vector<ColumnCase> &columns)
{
    std::string out;
    for (const auto &c : columns)
        out += std::string(c.name) + ":" + std::to_string(c.type) + ":" + std::to_string(c.size) + " ";
    return out;
}

inline void expectColumns(data::Catalogue &catalogue, const QString &table, const std::vector<ColumnCase> &expected)
{
    const auto columns = catalogue.columns(table);
    // Only this helper returns on failure; the calling test goes on to its next check.
    ASSERT_TRUE(columns.has_value()) << table.toStdString();
    EXPECT_EQ(describe(*columns), describe(expected)) << table.toStdString();
}

// Every table the bulk read serves must read exactly as its column probe, and
// the bulk read must serve all the tables named in mustServe.
inline void expectBulkMatchesProbe(data::OdbcDatabase &db, const QStringList &tables, const QStringList &mustServe)
{
    data::DataError error;
    // The requested tables may be more than the bulk read serves; only those in mustServe are
    // required.
    const auto bulk = data::readBulkTables(db.connection(), db.dbms(), tables, &error);
    ASSERT_TRUE(bulk.has_value()) << error.text().toStdString();
    for (const QString &t : mustServe)
        EXPECT_TRUE(bulk->columns.contains(t)) << "bulk read does not serve " << t.toStdString();
    // Every table the bulk read did serve, required or not, is probed on its own and must describe
    // identically.
    for (auto it = bulk->columns.cbegin(); it != bulk->columns.cend(); ++it) {
        // The same error object is reused, so a probe failure reports its own message, not the
        // bulk read's.
        const auto probed = db.odbcCatalogue().probeColumns(it.key(), QString(), &error);
        ASSERT_TRUE(probed.has_value()) << it.key().toStdString() << ": " << error.text().toStdString();
        EXPECT_EQ(describe(it.value()), describe(*probed)) << it.key().toStdString();
    }
}

// Each key column becomes "schema.table.column <- schema.table.column#ordinal"; an empty schema
// leaves a leading dot, as in ".product.product_id".
inline std::vector<std::string> keyRows(const QList<data::ForeignKeyRow> &rows)
{
    std::vector<std::string> out;
    for (const auto &r : rows)
        out.push_back((r.pkSchema + QLatin1Char('.') + r.pkTable + QLatin1Char('.') + r.pkColumn + QStringLiteral(" <- ")
                       + r.fkSchema + QLatin1Char('.') + r.fkTable + QLatin1Char('.') + r.fkColumn + QLatin1Char('#')
                       + QString::number(r.ordinal))
                          .toStdString());
    // Sorted so two readers that return the same rows in a different order still compare equal.
    std::sort(out.begin(), out.end());
    return out;
}

// The one-pass foreign-key read gives the same rows as the rowset walked table by table.
inline void expectBulkForeignKeysMatchRowset(data::OdbcDatabase &db)
{
    data::DataError error;
    const auto bulk = data::readBulkForeignKeys(db.connection(), db.dbms(), &error);
    ASSERT_TRUE(bulk.has_value()) << error.text().toStdString();
    const auto walked = db.odbcCatalogue().foreignKeysFromRowset(&error);
    ASSERT_TRUE(walked.has_value()) << error.text().toStdString();
    // Both readers must have succeeded before this compare is reached.
    EXPECT_EQ(keyRows(*bulk), keyRows(*walked));
}

// Names are kept in the order the catalogue returns them; callers that need a fixed order sort
// them.
inline QStringList tableNames(data::Catalogue &catalogue)
{
    QStringList names;
    for (const auto &t : catalogue.tables())
        names.append(t.name);
    return names;
}

} // namespace orvala::test
