// Golden cases of the VB.NET generator: each folder under tests/golden/vbnet holds
// catalog.json, options.json and expected/ (laid out as under the output path:
// the data-access file, and where a case holds them the table list and Web.config).
// Every expected file is compared byte for byte with what the run wrote.
// ORVALA_UPDATE_GOLDEN=1 rewrites the expected files instead (read the diff).
#include "data/memory_catalogue.h"
#include "gen/vbnet/vbnet_generator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::gen::vbnet;

namespace {

const QString kGoldenRoot = QStringLiteral(ORVALA_SOURCE_DIR "/tests/golden/vbnet");

std::vector<std::string> goldenCases()
{
    std::vector<std::string> cases;
    const QStringList names = QDir(kGoldenRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        cases.push_back(name.toStdString());
    return cases;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

VbNetOptions readOptions(const QString &path, const QString &outputPath)
{
    const QJsonObject o = QJsonDocument::fromJson(readAll(path)).object();
    VbNetOptions options;
    for (const QJsonValue &t : o.value(QLatin1String("tables")).toArray())
        options.tables.append(t.toString());
    options.prefix = o.value(QLatin1String("prefix")).toString();
    options.projectName = o.value(QLatin1String("projectName")).toString();
    options.joinClasses = o.value(QLatin1String("joinClasses")).toBool();
    options.webConfig = o.value(QLatin1String("webConfig")).toBool();
    options.connectionText = o.value(QLatin1String("cnxstr")).toString();
    options.dbTypeValue = o.value(QLatin1String("dbType")).toString();
    options.selectedSchema = o.value(QLatin1String("schema")).toString();
    options.sampleQuerySuffix = o.value(QLatin1String("sampleQuerySuffix")).toString();
    options.templateFolder = QStringLiteral(ORVALA_SOURCE_DIR "/resources/Ressources");
    options.path = outputPath + QDir::separator();
    return options;
}

// 1-based number of the first CR LF line where the two texts differ.
int firstDifferingLine(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::min(la.size(), lb.size()); ++i) {
        if (la[i] != lb[i])
            return static_cast<int>(i + 1);
    }
    return static_cast<int>(std::min(la.size(), lb.size()) + 1);
}

class VbNetGolden : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(VbNetGolden, MatchesExpectedFiles)
{
    const QString caseDir = kGoldenRoot + QLatin1Char('/') + QString::fromStdString(GetParam());
    QString error;
    auto catalogue = data::MemoryCatalogue::fromFile(caseDir + QStringLiteral("/catalog.json"), &error);
    ASSERT_TRUE(catalogue) << error.toStdString();

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const VbNetOptions options = readOptions(caseDir + QStringLiteral("/options.json"), out.path());
    // The scaffold makes this folder too; made here so that a case does not depend on the templates.
    ASSERT_TRUE(QDir().mkpath(options.projectFolder() + QStringLiteral("Data_Access")));

    ColumnTypeTables types;
    types.fill();
    runVbNetGeneration(options, *catalogue, types);

    const bool update = qEnvironmentVariable("ORVALA_UPDATE_GOLDEN") == QLatin1String("1");
    const QString expectedDir = caseDir + QStringLiteral("/expected");
    int compared = 0;
    QDirIterator it(expectedDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString expectedPath = it.next();
        const QString relative = QDir(expectedDir).relativeFilePath(expectedPath);
        const QString actualPath = out.path() + QLatin1Char('/') + relative;
        ++compared;
        ASSERT_TRUE(QFile::exists(actualPath)) << "not written: " << relative.toStdString();
        const QByteArray actual = readAll(actualPath);
        if (update) {
            QFile f(expectedPath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(actual);
            continue;
        }
        const QByteArray expected = readAll(expectedPath);
        EXPECT_TRUE(actual == expected) << relative.toStdString() << " differs from line "
                                        << firstDifferingLine(actual, expected);
    }
    EXPECT_GT(compared, 0) << "case without expected files";
}

INSTANTIATE_TEST_SUITE_P(Cases, VbNetGolden, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
