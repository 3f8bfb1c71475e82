#include "app/column_type_tables.h"
#include "data/memory_catalogue.h"
#include "gen/aspx/aspx_generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::aspx;

namespace {

// Every folder under tests/golden/aspx is a case: catalog.json and options.json
// beside the expected pages. ORVALA_UPDATE_GOLDEN=1 rewrites the expected pages.
QString goldenRoot() { return QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/aspx"); }

QStringList caseFolders()
{
    QStringList folders;
    QDirIterator it(goldenRoot(), {QStringLiteral("options.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(QFileInfo(it.next()).absolutePath());
    folders.sort();
    return folders;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &item : v.toArray())
        out.append(item.toString());
    return out;
}

// The first differing line, for a readable failure.
std::string firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> e = expected.split('\n'), a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QByteArray el = e.value(i), al = a.value(i);
        if (el != al)
            return "line " + std::to_string(i + 1) + "\n  expected: " + el.toStdString() + "\n  actual:   " + al.toStdString();
    }
    return "same lines";
}

} // namespace

TEST(AspxGolden, EveryCaseMatchesItsExpectedPages)
{
    const QStringList folders = caseFolders();
    ASSERT_FALSE(folders.isEmpty()) << "no cases under " << goldenRoot().toStdString();
    const bool update = qEnvironmentVariable("ORVALA_UPDATE_GOLDEN") == QLatin1String("1");
    ColumnTypeTables types;
    types.fill();

    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        QString error;
        auto catalogue = data::MemoryCatalogue::fromFile(folder + QStringLiteral("/catalog.json"), &error);
        ASSERT_TRUE(catalogue) << error.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(readAll(folder + QStringLiteral("/options.json"))).object();
        ASSERT_FALSE(json.isEmpty());

        QTemporaryDir out;
        AspxOptions options;
        options.projectName = json.value(QLatin1String("projectName")).toString();
        options.path = out.path() + QDir::separator();
        options.offeredTables = strings(json.value(QLatin1String("offeredTables")));
        options.templateFolder = out.path() + QStringLiteral("/no-templates");
        const auto rows = catalogue->foreignKeys().value_or(QList<data::ForeignKeyRow>{});

        QStringList produced;
        for (const QString &table : strings(json.value(QLatin1String("tables")))) {
            options.table = table;
            const AspxResult result = runAspxGeneration(options, *catalogue, types, rows);
            EXPECT_EQ(result.filesWritten.size(), 2) << table.toStdString();
            produced << markupFileName(table) << codeBehindFileName(table);
        }

        QStringList expectedFiles = QDir(folder).entryList({QStringLiteral("edit_*")}, QDir::Files);
        if (update) {
            for (const QString &name : expectedFiles)
                QFile::remove(folder + QLatin1Char('/') + name);
            for (const QString &name : produced)
                QFile::copy(options.userInterfaceFolder() + name, folder + QLatin1Char('/') + name);
            continue;
        }
        expectedFiles.sort();
        produced.sort();
        EXPECT_EQ(expectedFiles, produced);
        for (const QString &name : produced) {
            const QByteArray expected = readAll(folder + QLatin1Char('/') + name);
            const QByteArray actual = readAll(options.userInterfaceFolder() + name);
            EXPECT_TRUE(expected == actual) << name.toStdString() << ": " << firstDifference(expected, actual);
        }
    }
}
